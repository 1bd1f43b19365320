/*
 * Builds and runs the modal dialog that picks a program's kind, folder and name. The constructor
 * lays out rows according to the mode, and Message then writes the user's choices straight into
 * the caller's buffers as the combo boxes signal them. A typed name is different: it stays in its
 * field until OK is pressed and ProgInputCheck accepts it. Folder choices also change the program
 * application's current folder, which the file list is read from, so the folder has to be set
 * before that list is refilled.
 */
#include "apps/program/ProgInputDialog.h"

#include <cstring>
#include <string>

#include "apps/program/ProgLists.h"
#include "apps/program/ProgramVariables.h"
#include "core/storage/ClibFolders.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateProgram.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "numbers/QDStringFunctions.h"

namespace {

constexpr unsigned short kPidTypeId = 1, kPidFolderId = 2, kPidFileId = 3, kPidNameId = 4;
constexpr unsigned short kPidOkClicked = SignalType(PROG_DIALOG_OK_ID, 8);

// Takes the type combo's item ids: 2 is text, 3 is function, and 1 or anything else falls to the
// normal program's label.
const char* pidTypeText(int n) {
    switch (n) {
    case 2: return GetLangText(1083);
    case 3: return GetLangText(904);
    default: return GetLangText(1082);
    }
}

// The text must be copied by the prompt, since callers pass temporary strings that are gone once
// the call ends. Callers use the returned prompt's right edge as the left edge of the control
// beside it, so that control moves with the length of the translated label.
KitPrompt* pidLabel(const KitRect& c, short top, const std::string& text) {
    return new KitPrompt(static_cast<short>(c.left + 10), top, text.c_str(), 0, 0x6041 | KitPrompt::StyleCopyText,
                         nullptr);
}

// The program kind byte a stored program or function has (1 compressed).
int pidStoredKind(const char* folder, const char* name) {
    unsigned char* data = nullptr;
    uint32_t size = 0;
    unsigned char type = 0;
    // The size test comes before the two reads below, so a variable shorter than a program header
    // gives -1 like one that isn't found.
    if (BMCSSearchVariable(folder, name, &type, nullptr, &data, &size) || size < PROG_HEADER_SIZE) return -1;
    uint32_t textLength = 0, word = 0;
    std::memcpy(&textLength, data, 4);
    std::memcpy(&word, data + 8, 4);
    // A text length of 0 is tested before the header word: a type 71 variable with length 0 and
    // word 0 counts as compressed, not as text. A type 72 variable is a function whatever its word
    // holds.
    if (type == 71 && textLength == 0) return PROG_KIND_COMPRESSED;
    return type == 72 ? PROG_KIND_FUNCTION : word == 0 ? PROG_KIND_TEXT : PROG_KIND_NORMAL;
}

} // namespace

ProgFileDialogHooks& progFileDialogHooks() {
    static ProgFileDialogHooks hooks;
    return hooks;
}

// Checks in an order that decides which error is shown: an empty or null name gives 89 in each
// mode. For opening, a variable that is neither type 71 nor 72 gives 63 and a compressed program
// 108; a locked one still returns 0 and leaves the question to the caller through askLocked, which
// is therefore reset first.
int ProgInputCheck(int mode, const char* folder, const char* name, bool* askLocked) {
    *askLocked = false;
    if (!name || !*name) return 89;
    unsigned char type = 0;
    MCSDirEntry* entry = nullptr;
    const bool exists = BMCSSearchVariable(folder, name, &type, &entry, nullptr, nullptr) == 0;
    if (mode == PROG_DIALOG_OPEN) {
        if (!exists) return 0;
        if (type != 71 && type != 72) return 63;
        if (pidStoredKind(folder, name) == PROG_KIND_COMPRESSED) return 108;
        if (entry && (entry->attr & MCS_ATTR_LOCKED)) *askLocked = true;
        return 0;
    }
    // The name check gets a copy cut to 8 bytes, so the caller's text isn't touched, and the
    // search for an existing variable uses that checked copy.
    char checked[9] = {};
    QD_StringByteCopy(checked, name, 8);
    if (const int e = ClibMCSNameChk(checked)) return e;
    return BMCSSearchVariable(folder, checked, nullptr, nullptr, nullptr, nullptr) == 0 ? 24 : 0;
}

// The dialog keeps the three pointers and writes through them while it runs, so the buffers must
// outlive it. Folder and name need 9 bytes each, 8 characters and the terminator, and the kind
// byte may not be null.
ProgInputDialog::ProgInputDialog(const char* title, char* folderBuffer, char* nameBuffer, unsigned char* kindByte,
                                 int dialogMode)
    : QDDialog(1, 0, title, nullptr, 4, KeypadBehind), folder(folderBuffer),
      name(nameBuffer), kind(kindByte), mode(dialogMode), listType(PROG_LIST_NORMAL) {
    const KitRect c = clientRect;
    const short right = static_cast<short>(c.right - 10);
    // Type row.
    if (mode == PROG_DIALOG_SAVE_AS) {
        // Save As can't change the kind, only show it. Kind 1 (compressed) becomes 0 and is shown
        // as a normal program, while 4 or 5 is shown as a function and keeps its value.
        if (*kind != 0 && *kind != 2 && (*kind < 3 || *kind > 5)) *kind = 0;
        const int shown = *kind >= 3 ? 3 : *kind == 2 ? 2 : 1;
        Add(pidLabel(c, static_cast<short>(c.top + 10), std::string(GetLangText(152)) + pidTypeText(shown)), 0);
    } else {
        KitPrompt* l = pidLabel(c, static_cast<short>(c.top + 15), GetLangText(152));
        Add(l, 0);
        typeCombo = new KitComboBox(KitRect(l->fullRect.right, static_cast<short>(c.top + 10), right,
                                            static_cast<short>(c.top + 124)),
                                    kPidTypeId, 8);
        typeCombo->SetScrollMode(2);
        for (int i = 1; i <= 3; ++i)
            typeCombo->AddToEnd(new KitComboBoxItemPrompt(KitRect(0, 0, 200, KitComboBoxItemPrompt::Height - 1),
                                                          pidTypeText(i), static_cast<unsigned short>(i), 0x8041),
                                0);
        // The first item, the kind byte and listType all start as the normal program, so they
        // agree even if the user never opens this list.
        typeCombo->SetSelected(static_cast<short>(0));
        *kind = 0;
    }
    // Folder row: a list to choose from, or (mode 4) the folder as text.
    const bool chooseFolder = mode >= PROG_DIALOG_OPEN && mode <= PROG_DIALOG_SAVE_AS;
    if (chooseFolder) {
        KitPrompt* fl = pidLabel(c, static_cast<short>(c.top + 49), GetLangText(129));
        Add(fl, 0);
        folderCombo = new ProgFolderComboBox(KitRect(fl->fullRect.right, static_cast<short>(c.top + 44), right,
                                                     static_cast<short>(c.top + 206)),
                                             kPidFolderId, 8);
        folderCombo->SetScrollMode(2);
        folderCombo->ReSetFolderDataComboBox();
        // In modes 1 to 3 the caller's folder text is not used as input: it is replaced by the
        // combo's selection, or by the current folder if nothing is selected. Clearing 9 bytes and
        // copying at most 8 keeps the text terminated.
        std::memset(folder, 0, 9);
        std::strncpy(folder, folderCombo->GetFolderComboData().c_str(), 8);
        if (!folder[0]) ProgGetCurrentFolder(folder);
    } else {
        Add(pidLabel(c, static_cast<short>(c.top + 44), GetLangText(129) + std::string(folder, strnlen(folder, 8))), 0);
    }
    // Name row.
    if (mode == PROG_DIALOG_OPEN) {
        KitPrompt* nl = pidLabel(c, static_cast<short>(c.top + 83), GetLangText(1065));
        Add(nl, 0);
        fileCombo = new ProgFileComboBox(KitRect(nl->fullRect.right, static_cast<short>(c.top + 78), right,
                                                 static_cast<short>(c.top + 206)),
                                         kPidFileId, 8, PROG_LIST_NORMAL);
        fileCombo->SetScrollMode(2);
        // The first fill ignores any name to keep, because the combo only honours one once it has
        // been filled. That is why a second call below passes the caller's name.
        fileCombo->ReSetFileDataComboBox(PROG_LIST_NORMAL, nullptr);
        if (!fileCombo->Names().empty()) {
            // The name must be handed over before the buffer is cleared. If the list lacks it, the
            // first program is selected and its name replaces the caller's; with an empty list the
            // buffer stays as it was.
            fileCombo->ReSetFileDataComboBox(PROG_LIST_NORMAL, name);
            std::memset(name, 0, 9);
            std::strncpy(name, fileCombo->GetFileComboData().c_str(), 8);
        }
        Add(fileCombo, 0);
    } else if (chooseFolder) {
        KitPrompt* nl = pidLabel(c, static_cast<short>(c.top + 83), GetLangText(1065));
        Add(nl, 0);
        nameField = new KitString(KitRect(nl->fullRect.right, static_cast<short>(c.top + 78), right,
                                          static_cast<short>(c.top + 103)),
                                  "", kPidNameId, 0x0102, 8, 1);
        Add(nameField, 0);
        SetDefaultFocus(nameField);
    } else {
        Add(pidLabel(c, static_cast<short>(c.top + 78), GetLangText(1065) + std::string(name, strnlen(name, 8))), 0);
    }
    // The folder list goes over the name row, the type list over both.
    if (folderCombo) Add(folderCombo, 0);
    // Null in Save As, where the type is only a label.
    if (typeCombo) Add(typeCombo, 0);
    const short top = static_cast<short>(c.bottom - 40);
    Add(new KitTextButton(KitRect(static_cast<short>(c.left + 5), top, static_cast<short>(c.left + 102),
                                  static_cast<short>(top + 34)),
                          GetLangText(93), PROG_DIALOG_OK_ID, 0x8080, 0xFFFF),
        0);
    Add(new KitTextButton(KitRect(static_cast<short>(c.right - 100), top, static_cast<short>(c.right - 3),
                                  static_cast<short>(top + 34)),
                          GetLangText(94), PROG_DIALOG_CANCEL_ID, 0x8080, 0xFFFF),
        0);
}

// Keeps the caller's buffers in step with the controls. Signals dealt with here return 0; the
// rest, including an accepted OK, go on to QDDialog.
unsigned short ProgInputDialog::Message(const KitMessage& m) {
    if (m.type == MsgGainFocus && nameField) {
        MoveFocusTree(nameField);
        return QDDialog::Message(m);
    }
    if (m.type == SignalType(kPidTypeId, 13)) {
        const int chosen = typeCombo ? typeCombo->GetSelectedId() : 1;
        *kind = chosen == 2 ? PROG_KIND_TEXT : chosen == 3 ? PROG_KIND_FUNCTION : PROG_KIND_NORMAL;
        listType = chosen == 2 ? PROG_LIST_TEXT : chosen == 3 ? PROG_LIST_FUNCTIONS : PROG_LIST_NORMAL;
        if (fileCombo) {
            // With no name given, the list tries to keep the present selection. If the new list is
            // empty, the name buffer ends up empty too, and OK then answers with error 89.
            fileCombo->ReSetFileDataComboBox(listType, nullptr);
            std::memset(name, 0, 9);
            std::strncpy(name, fileCombo->GetFileComboData().c_str(), 8);
            Redraw();
        }
        return 0;
    }
    if (m.type == SignalType(kPidFolderId, 13) && folderCombo) {
        std::memset(folder, 0, 9);
        std::strncpy(folder, folderCombo->GetFolderComboData().c_str(), 8);
        // This must come before the refill, as the file list reads the current folder. It may also
        // rewrite the folder buffer to "main" when the chosen folder can't be set.
        ProgSetCurrentFolder(folder);
        if (fileCombo) {
            fileCombo->ReSetFileDataComboBox(listType, nullptr);
            // The refill has just cleared the change flag, so it is raised again for whoever asks
            // for it later.
            ProgCurrentFolderChangeFlagSet();
            std::memset(name, 0, 9);
            std::strncpy(name, fileCombo->GetFileComboData().c_str(), 8);
            Redraw();
        }
        return 0;
    }
    if (m.type == SignalType(kPidFileId, 13)) {
        if (fileCombo && !fileCombo->Names().empty()) {
            std::memset(name, 0, 9);
            std::strncpy(name, fileCombo->GetFileComboData().c_str(), 8);
        }
        return 0;
    }
    if (m.type == SignalType(kPidNameId, 13)) {
        MoveFocusTree(this);
        return 0;
    }
    // Mode 4 has no folder or name to check, so its OK goes directly to QDDialog.
    if (m.type == kPidOkClicked && mode >= PROG_DIALOG_OPEN && mode <= PROG_DIALOG_SAVE_AS) {
        char typed[9] = {};
        if (nameField && nameField->GetText()) std::strncpy(typed, nameField->GetText(), 8);
        // The typed text is checked from a local copy, so a refused name never reaches the
        // caller's buffer.
        const char* chosen = mode == PROG_DIALOG_OPEN ? name : typed;
        bool askLocked = false;
        int e = ProgInputCheck(mode, folder, chosen, &askLocked);
        if (!e && askLocked) {
            KitMessageWindow ask(GetLangText(450), nullptr, GetLangText(1063), 0x422, 0, nullptr, 0,
                                 MessageWindowPlain);
            // Any answer but OK leaves the dialog open with nothing changed.
            if (ask.Execute() != PROG_DIALOG_OK_ID) return 0;
        }
        if (!e) {
            if (mode != PROG_DIALOG_OPEN) {
                std::memset(name, 0, 9);
                std::memcpy(name, typed, strnlen(typed, 8));
                // ProgInputCheck ran this check on its own copy, so it is repeated here to give
                // the caller's buffer the same treatment. Its result is already known to be 0.
                ClibMCSNameChk(name);
            }
            return QDDialog::Message(m);
        }
        ErrWin(e, 0);
        // The cast gives both branches one pointer type. Focus returns to the name field if there
        // is one, so the user can correct the entry.
        MoveFocusTree(nameField ? static_cast<KitThing*>(nameField) : this);
        return 0;
    }
    return QDDialog::Message(m);
}

// A hook, when set, replaces the dialog entirely and its answer is returned as it is. Otherwise
// every result but OK becomes Cancel. The buffers and the current folder may have changed even
// after Cancel, since choices are written as they are made.
int ProgRunInputDialog(const char* title, char* folder, char* name, unsigned char* kind, int mode) {
    if (progFileDialogHooks().run) return progFileDialogHooks().run(mode, folder, name, kind);
    auto* d = new ProgInputDialog(title, folder, name, kind, mode);
    const unsigned short r = d->ExecuteFlush(true, false);
    delete d;
    return r == PROG_DIALOG_OK_ID ? PROG_DIALOG_OK_ID : PROG_DIALOG_CANCEL_ID;
}
