/*
 * Edits one stored program at a time: a parameter field and a text box are filled from storage,
 * changed by the user and written back through one store routine. Message turns menu, toolbar and
 * key signals into the actions, and those that close or replace the file first pass through
 * ConfirmAndSave. The two fields exist only while a file is open, so a null editBox means that
 * there is none. The modified flag decides whether work must be asked about or saved, and the left
 * flag tells the destructor that this is already settled. The file is marked in use under its
 * current folder and name, so the mark has to come off before either changes. When message 45
 * arrives, unsaved work goes to temporary variables, which the next editor stores back.
 */
#include "apps/program/ProgEditor.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "apps/shared/LinkToolbarArt.h"
#include "apps/program/ProgComGlue.h"
#include "apps/program/ProgDialogs.h"
#include "apps/program/ProgEditorMenus.h"
#include "apps/program/ProgInputDialog.h"
#include "apps/program/ProgLists.h"
#include "apps/program/ProgLoader.h"
#include "apps/program/ProgStatusBar.h"
#include "apps/program/ProgStoredText.h"
#include "apps/shared/ProgToolbarArt.h"
#include "apps/program/ProgramVariables.h"
#include "core/storage/ClibFolders.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSVariables.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitEditBox.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/RTFHandler.h"
#include "toolkit/kit/KitSignal.h"

namespace {

// The head variable holds the kind, folder and name and has to exist for a restore. The parameter
// and text variables are absent when their strings were empty.
constexpr char kPeTempFolder[] = "@REV3";
constexpr char kPeTempHead[] = "PrgTmpHd";
constexpr char kPeTempParameters[] = "PrgTmpPm";
constexpr char kPeTempText[] = "PrgTmpPg";
constexpr int kPeTextMax = 30720;
// Worked out as id * 16 + 128 + 9, so 48473 belongs to id 3021. The fields send signal 9 because
// Build sets bit 9 in their masks.
constexpr unsigned short kPeParameterEdited = SignalType(ProgEditor::kParameterId, 9); // 48473
constexpr unsigned short kPeTextEdited = SignalType(ProgEditor::kEditId, 9);           // 48489

// Rounds up to a multiple of four: 5 gives 8 and 8 stays 8. The mask also cuts the result to 17
// bits, far above the largest text, where 30721 gives 30724.
uint32_t peRounded(size_t length) { return static_cast<uint32_t>((length + 3) & 0x1FFFC); }

// Lengths count the terminating zero, so "abc" is passed as 4, while an empty string goes as a
// null pointer with length 0. *line receives the fault's position in the text; ProgSvErrWin reads
// it as a character counted from 1.
int peStore(const char* folder, const char* name, int kind, const std::string& text, const std::string& parameters,
            int* line) {
    const int textLength = text.empty() ? 0 : static_cast<int>(text.size()) + 1;
    const int parameterLength = parameters.empty() ? 0 : static_cast<int>(parameters.size()) + 1;
    int errorLine = 0;
    const int e = ClibProgDataSet(folder, name, kind, text.empty() ? nullptr : text.c_str(),
                                  parameters.empty() ? nullptr : parameters.c_str(), textLength, parameterLength,
                                  &errorLine);
    if (line) *line = errorLine;
    return e;
}

std::string peFieldText(const KitTextThing* t) { return t && t->GetText() ? t->GetText() : ""; }

// A name for a backup of folder\name that is free: the name's first bytes
// and a digit.
std::string peBackupName(const char* folder, const char* name) {
    // A name has at most eight bytes, so the base is cut to seven to leave room for the digit.
    // PROGRAM1 becomes PROGRAM, finds PROGRAM1 taken by itself and gets PROGRAM2 if that is free.
    // The result is empty when none of the nine candidates will do.
    std::string base(name, strnlen(name, 8));
    if (base.size() > 7) base.resize(7);
    for (char d = '1'; d <= '9'; ++d) {
        char candidate[9] = {};
        std::strncpy(candidate, (base + d).c_str(), 8);
        if (ClibMCSNameChk(candidate) != 0) continue;
        // A search that answers other than 0 has found nothing, which is what makes the candidate
        // free.
        if (BMCSSearchVariable(folder, candidate, nullptr, nullptr, nullptr, nullptr) != 0) return candidate;
    }
    return {};
}

KitBitmapButton* peButton(KitBitmap* picture, unsigned short id, const char* label) {
    KitRect r(0, 0, 42, 30);
    auto* b = new KitBitmapButton(r, picture, id, 0x8000, KitBitmapButton::TypeToolbarButton, 0);
    b->SetAnalyticsMessage(label);
    return b;
}

} // namespace

// The results are ignored on purpose of use: callers run this whether or not the variables exist.
void ProgTempFileDelete() {
    BMCSDeleteVariable(kPeTempFolder, kPeTempHead);
    BMCSDeleteVariable(kPeTempFolder, kPeTempParameters);
    BMCSDeleteVariable(kPeTempFolder, kPeTempText);
}

ProgEditor::ProgEditor(const KitRect& rect, QDModuleWindow* owner, QDMainFrame* frame, const char* f, const char* n,
                       ProgFileComboBox* combo, int line, int create, int word)
    : QDModuleWindow(rect, owner, nullptr, frame), fileCombo(combo) {
    // Work left unsaved when the application was left goes back first.
    unsigned char* head = nullptr;
    uint32_t headSize = 0;
    // 19 bytes are the least a usable head can have: one for the kind, nine for the folder and
    // nine for the name. WriteTemporary must keep the same layout, with the folder at 1 and the
    // name at 10.
    if (BMCSSearchVariable(kPeTempFolder, kPeTempHead, nullptr, nullptr, &head, &headSize) == 0 && headSize >= 19) {
        const int tempKind = head[0];
        char tf[9] = {}, tn[9] = {};
        std::memcpy(tf, head + 1, 8);
        std::memcpy(tn, head + 10, 8);
        auto read = [](const char* variable) {
            unsigned char* data = nullptr;
            uint32_t size = 0;
            if (BMCSSearchVariable(kPeTempFolder, variable, nullptr, nullptr, &data, &size) != 0) return std::string();
            return std::string(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), size));
        };
        // Both texts are copied into strings, zero padding cut off, because the next step deletes
        // the variables they come from.
        const std::string parameters = read(kPeTempParameters), text = read(kPeTempText);
        ProgTempFileDelete();
        if (tn[0]) peStore(tf, tn, tempKind, text, parameters, nullptr);
    }
    type = kModuleType;
    gotoLine = line;
    ProgStoredText stored;
    bool haveFile = false;
    unsigned char t = 0;
    const bool found = n && *n && BMCSSearchVariable(f, n, &t, nullptr, nullptr, nullptr) == 0;
    if (!found) {
        // A name that is not in storage opens as a new program when the caller allows it. It
        // starts out modified, so leaving asks whether to save it even if nothing was typed.
        if (create && n && *n) {
            std::strncpy(folder, f, 8);
            std::strncpy(name, n, 8);
            headerWord = word;
            modified = true;
            haveFile = true;
        } else {
            headerWord = 1;
        }
    } else if (t == 71 || t == 72) {
        // Kind 1 is what Compress leaves under the program's name. Such a program is not opened
        // for editing, and the window comes up without a file.
        if (ProgReadStored(f, n, stored) == 0 && stored.kind != 1) {
            std::strncpy(folder, f, 8);
            std::strncpy(name, n, 8);
            headerWord = static_cast<int>(stored.headerWord);
            haveFile = true;
        }
    }
    // Here the kind is derived from the header word, so the word must be set on each path above
    // before this point.
    kind = GetDispType();
    const KitRect c = clientRect;
    KitColor blue(0x633F, 0xFFFF);
    namePrompt = new KitPrompt(KitRect(static_cast<short>(c.left + 4), static_cast<short>(c.top - 1),
                                       static_cast<short>(c.left + 119), static_cast<short>(c.top + 21)),
                               name, 0, 0x2041, &blue);
    kindPrompt = new KitPrompt(KitRect(static_cast<short>(c.left + 119), static_cast<short>(c.top - 1),
                                       static_cast<short>(c.left + 139), static_cast<short>(c.top + 21)),
                               "", 0, 0x2082);
    Add(namePrompt, 0);
    Add(kindPrompt, 0);
    if (haveFile) {
        Build(stored.parameters, stored.text);
        UsingOn();
    } else {
        // Nothing is open yet; the call is made for its second half, which puts up the placeholder
        // field and the "no file" prompt.
        ReCloseEditor();
    }
    SetHeader();
    if (gotoLine == 1 && editBox) editBox->SetCursorRowColFromIndex(1 <= editBox->Length() ? 0 : 0);
}

ProgEditor::~ProgEditor() {
    UsingOff();
    // The last chance to keep work when the window goes away without passing through Leave or
    // Compress, both of which set left.
    if (!left && modified && editBox && name[0]) {
        const std::string text = Text(), parameters = peFieldText(parameterField);
        if (peStore(folder, name, kind, text, parameters, nullptr) != 0) {
            // The runnable program stays as it was: the text goes to a
            // backup as a text program.
            unsigned char t = 0;
            unsigned char* data = nullptr;
            uint32_t size = 0;
            uint32_t word = 0;
            // Runnable means type 72, or type 71 with a nonzero word at byte 8 of its data. Only
            // such a program is spared by using a backup name; otherwise the text is stored under
            // its own name, as kind 2.
            const bool runnable = BMCSSearchVariable(folder, name, &t, nullptr, &data, &size) == 0 &&
                                  (t == 72 || (t == 71 && size >= 12 && (std::memcpy(&word, data + 8, 4), word != 0)));
            const std::string backup = runnable ? peBackupName(folder, name) : std::string(name);
            if (!backup.empty()) peStore(folder, backup.c_str(), 2, text, parameters, nullptr);
        }
    }
    if (fileCombo && mainFrame && mainFrame->GetModuleOfType(ProgLoader::kModuleType))
        fileCombo->ReSetFileDataComboBox(PROG_LIST_PROGRAMS, name);
}

// Expects that neither field exists, since it overwrites both pointers. ReOpenEditor ensures this
// by returning early when a text box is there.
void ProgEditor::Build(const std::string& parameters, const std::string& text) {
    const KitRect c = clientRect;
    parameterField = new KitString(KitRect(static_cast<short>(c.left + 139), static_cast<short>(c.top - 1),
                                           static_cast<short>(c.right + 1), static_cast<short>(c.top + 21)),
                                   "", kParameterId, 0x0102, 1365, 1);
    // Without this bit a change to the parameters would not reach Message and modified would stay
    // false; the text box gets the same below.
    parameterField->signalMask |= 1u << 9;
    parameterField->DataSet(parameters.c_str());
    editBox = new KitEditBox(KitRect(static_cast<short>(c.left - 1), static_cast<short>(c.top + 21),
                                     static_cast<short>(c.right + 1), static_cast<short>(c.bottom + 1)),
                             kEditId, 0x1102, const_cast<char*>(""), kPeTextMax);
    editBox->SetFont(KitTextThing::GetBasicFont());
    editBox->SetShadow(0);
    editBox->SetColor(2, 0);
    editBox->signalMask |= 1u << 9;
    editBox->SetScrollMode(2);
    editBox->DataSet(text.c_str());
    Add(parameterField, 0);
    Add(editBox, 0);
    SetDefaultFocus(editBox);
}

// The pointers are cleared after each delete because ReCloseEditor creates a placeholder only
// where it finds null. The new fields are empty; Load fills them.
void ProgEditor::ReOpenEditor() {
    if (editBox) return;
    if (parameterPlaceholder) {
        Delete(parameterPlaceholder, 0);
        parameterPlaceholder = nullptr;
    }
    if (noFilePrompt) {
        Delete(noFilePrompt, 0);
        noFilePrompt = nullptr;
    }
    Build("", "");
}

// May be called when nothing is open, and twice in a row: each part is removed only if present and
// each placeholder created only if missing.
void ProgEditor::ReCloseEditor() {
    const KitRect c = clientRect;
    if (parameterField) {
        Delete(parameterField, 0);
        parameterField = nullptr;
    }
    if (editBox) {
        Delete(editBox, 0);
        editBox = nullptr;
    }
    if (!parameterPlaceholder) {
        parameterPlaceholder = new KitString(KitRect(static_cast<short>(c.left + 139), static_cast<short>(c.top - 1),
                                                     static_cast<short>(c.right + 1), static_cast<short>(c.top + 21)),
                                             "", 0, 2, 1, 1);
        Add(parameterPlaceholder, 0);
    }
    if (!noFilePrompt) {
        noFilePrompt = new KitPrompt(KitRect(static_cast<short>(c.left - 1), static_cast<short>(c.top + 21),
                                             static_cast<short>(c.right + 1), static_cast<short>(c.bottom + 1)),
                                     GetLangText(1071), 0, 0x0082);
        Add(noFilePrompt, 0);
    }
}

std::string ProgEditor::Text() const { return peFieldText(editBox); }

std::string ProgEditor::GetProgTypeLangStr() const {
    if (kind == 2) return GetLangText(1069);
    if (kind >= 3 && kind <= 5) return GetLangText(1070);
    return GetLangText(1068);
}

// Needs both prompts, so the constructor calls it after creating them. Without a name the kind
// label is blank too.
void ProgEditor::SetHeader() {
    namePrompt->DataSet(name);
    kindPrompt->DataSet(name[0] ? GetProgTypeLangStr().c_str() : "");
}

// Asks the storage each time, so a new program counts as missing until its first successful save.
// Save and message 45 depend on that difference.
bool ProgEditor::Exists() const {
    return name[0] && BMCSSearchVariable(folder, name, nullptr, nullptr, nullptr, nullptr) == 0;
}

// Acts on the current folder and name. Whoever changes them must call UsingOff before the change
// and UsingOn after it, or the mark stays on the old file.
void ProgEditor::UsingOn() {
    if (name[0]) BMCSVariableUsingOn(folder, name);
}

void ProgEditor::UsingOff() {
    if (name[0]) BMCSVariableUsingOff(folder, name);
}

// Answers 1 when stored and 0 when not, or when no file is open. It leaves modified alone, so each
// caller clears the flag itself once the save counts.
int ProgEditor::DoSave(const char* f, const char* n, int k, int* error) {
    if (!editBox) return 0;
    // The in-use mark is lifted for the store and put back right after it, before the result is
    // looked at, so a failed save leaves the file marked as well.
    UsingOff();
    int line = 0;
    const int e = peStore(f, n, k, Text(), peFieldText(parameterField), &line);
    UsingOn();
    if (e == 0) {
        if (mainFrame)
            if (auto* loader = dynamic_cast<ProgLoader*>(mainFrame->GetModuleOfType(ProgLoader::kModuleType))) {
                loader->SetFileName(name);
                if (KitMessageQueue* q = MessageQueue()) {
                    // The refresh is queued rather than called, so the loader handles it after the
                    // current message is done.
                    KitMessage refresh(SignalType(ProgLoader::kRefresh), loader, this, ProgLoader::kRefresh);
                    q->Push(&refresh);
                }
            }
        return 1;
    }
    ProgSvErrWin(e, line);
    if (error) *error = e;
    return 0;
}

void ProgEditor::ProgSvErrWin(int error, int position) {
    ErrWin(error, 0);
    if (position <= 0 || !editBox) return;
    // The store names the fault by its character (from 1), not by its
    // line: the display line that holds it comes to the top, the cursor at
    // its start, as a run's error shows its line.
    const int at = position - 1;
    // Stops at the last display line that starts at or before the fault. With lines starting at 0,
    // 10 and 25, position 12 is index 11, so row moves to 1 and stays there because 25 is past it.
    short row = 0;
    while (row + 1 < editBox->lineCount && editBox->GetLineIndex(static_cast<short>(row + 1)) <= at) ++row;
    MoveFocusTree(editBox);
    editBox->SetTopLine(row);
    editBox->SetCursorRowColFromIndex(editBox->GetLineIndex(row));
    Redraw();
}

// Header word 0 is text (kind 2), and 2, 3 and 4 give kinds 3, 4 and 5. Word 1, used when no file
// is found, gives the normal kind 0 like any other value.
int ProgEditor::GetDispType() const {
    switch (headerWord) {
    case 0: return 2;
    case 2: return 3;
    case 3: return 4;
    case 4: return 5;
    default: return 0;
    }
}

// Returns the carriage return that ends the line, or the terminating zero when the text ends
// first.
const char* ProgLineCountAdjustSub(const char* text) {
    while (*text && *text != '\r') ++text;
    return text;
}

int ProgEditor::ProgLineCountAdjust(int line) {
    if (line <= 1 || !editBox || editBox->lineCount <= 1) return line;
    const char* text = editBox->GetText();
    if (!text) return line;
    int result = line;
    for (int i = 1; i < editBox->lineCount && result != i; ++i) {
        // Display line i - 1 wraps when no carriage return ends it before
        // display line i starts.
        const char* from = text + editBox->GetLineIndex(static_cast<short>(i - 1));
        const char* next = text + editBox->GetLineIndex(static_cast<short>(i));
        if (ProgLineCountAdjustSub(from) >= next) ++result;
    }
    return result;
}

// 1 means that the caller may drop the text, 0 that it must stop. An unchanged file answers 1
// without asking and leaves *button at 0.
int ProgEditor::ConfirmAndSave(int* button, bool quitting) {
    if (button) *button = 0;
    if (!modified || !editBox) return 1;
    const int pressed = ProgMessageBox(GetLangText(450), GetLangText(1131), quitting ? 0x00C2 : 0x04C2);
    if (button) *button = pressed;
    if (pressed == 1006) {
        int error = 0;
        // While quitting, a save that failed with error 4 does not hold the user back. Other
        // failures return 0 with *button still 1006, by which Leave recognises them.
        if (!DoSave(folder, name, kind, &error) && !(quitting && error == 4)) return 0;
    } else if (pressed != 1007) {
        return 0;
    }
    // Cleared after No as well, so that the destructor does not store what the user chose to
    // discard.
    modified = false;
    ProgTempFileDelete();
    return 1;
}

// Both fields must exist, so NewOrOpen calls ReOpenEditor first. The passed kind holds only for a
// new program; a stored one brings its own kind and header word.
void ProgEditor::Load(const char* newFolder, const char* newName, int newKind, bool /*exists*/) {
    UsingOff();
    std::memset(folder, 0, 9);
    std::memset(name, 0, 9);
    std::strncpy(folder, newFolder, 8);
    std::strncpy(name, newName, 8);
    kind = newKind;
    ProgStoredText stored;
    if (ProgReadStored(folder, name, stored) == 0) {
        kind = stored.kind;
        headerWord = static_cast<int>(stored.headerWord);
        modified = false;
    } else {
        // Nothing could be read, so this is a new program, and it counts as unsaved from the
        // start.
        modified = true;
    }
    SetHeader();
    parameterField->DataSet(stored.parameters.c_str());
    editBox->DataSet("");
    editBox->DataSet(stored.text.c_str());
    editBox->SetTopLine(0);
    editBox->SetCursorRowColFromIndex(0);
    UsingOn();
    Redraw();
}

void ProgEditor::NewOrOpen(bool open) {
    // The dialog works on copies, so cancelling it leaves the open file's name untouched.
    char f[9] = {}, n[9] = {};
    std::memcpy(f, folder, 9);
    std::memcpy(n, name, 9);
    unsigned char k = 0;
    if (ProgRunInputDialog(GetLangText(open ? 1073 : 1072), f, n, &k, open ? PROG_DIALOG_OPEN : PROG_DIALOG_NEW) !=
        PROG_DIALOG_OK_ID)
        return;
    if (open && BMCSSearchVariable(f, n, nullptr, nullptr, nullptr, nullptr) != 0) return;
    int button = 0;
    // The question about unsaved work comes after the dialog, once a target is known, and before
    // anything in the editor changes.
    if (!ConfirmAndSave(&button, false)) return;
    ReOpenEditor();
    Load(f, n, k, open);
    if (open && mainFrame)
        if (auto* loader = dynamic_cast<ProgLoader*>(mainFrame->GetModuleOfType(ProgLoader::kModuleType)))
            loader->SetFileName(name);
    if (editBox) MoveFocusTree(editBox);
}

void ProgEditor::Save() {
    if (!editBox) return;
    // A new program is written even when unmodified, because it is not in storage yet.
    if (Exists() && !modified) return;
    if (DoSave(folder, name, kind, nullptr)) {
        modified = false;
        ProgTempFileDelete();
    }
}

void ProgEditor::SaveAs() {
    if (!editBox) return;
    char f[9] = {}, n[9] = {};
    std::memcpy(f, folder, 9);
    unsigned char k = static_cast<unsigned char>(kind);
    if (ProgRunInputDialog(GetLangText(1076), f, n, &k, PROG_DIALOG_SAVE_AS) != PROG_DIALOG_OK_ID) return;
    // The mark must come off while the old name is still in place. DoSave then marks the file
    // under the new name.
    UsingOff();
    std::memcpy(folder, f, 9);
    std::memcpy(name, n, 9);
    kind = k;
    SetHeader();
    if (DoSave(folder, name, kind, nullptr)) {
        modified = false;
        ProgTempFileDelete();
        Redraw();
    }
}

// The order matters: the mark is lifted while the name is still known, then the name is cleared,
// and only then does SetHeader blank both labels.
void ProgEditor::CloseFile() {
    int button = 0;
    if (!ConfirmAndSave(&button, false)) return;
    UsingOff();
    std::memset(folder, 0, 9);
    std::memset(name, 0, 9);
    SetHeader();
    ReCloseEditor();
    Redraw();
}

void ProgEditor::Compress() {
    if (!editBox) return;
    if (kind != 0) {
        ErrWin(32, 0);
        return;
    }
    char f[9] = {}, n[9] = {};
    std::memcpy(f, folder, 9);
    unsigned char k = 0;
    if (ProgRunInputDialog(GetLangText(1077), f, n, &k, PROG_DIALOG_SAVE_AS) != PROG_DIALOG_OK_ID) return;
    // The readable source is stored first under the name just asked for. If that fails, the method
    // stops before the program itself is replaced by its kind 1 form.
    if (!DoSave(f, n, k, nullptr)) return;
    BMCSVariableUsingOff(f, n);
    modified = false;
    ProgTempFileDelete();
    if (!DoSave(folder, name, 1, nullptr)) return;
    UsingOff();
    // The constructor does not open kind 1, so the editor has to go. left keeps the destructor
    // from storing the source over the new form, and the close is queued so that this method can
    // finish first.
    left = true;
    if (mainFrame) mainFrame->HideKeypad();
    if (KitMessageQueue* q = MessageQueue()) {
        KitMessage close(SignalType(kCloseWindow), mainFrame, this, kCloseWindow);
        q->Push(&close);
    }
}

// Only normal and text programs can be switched. The change lives in the editor until a save,
// hence the modified flag.
void ProgEditor::ModeChange(int newKind) {
    if (kind != 0 && kind != 2) {
        ErrWin(32, 0);
        return;
    }
    kind = newKind;
    SetHeader();
    modified = true;
    Redraw();
}

void ProgEditor::ClearAll() {
    // Style 0x422 offers no Yes button, so agreement arrives as 1002. Storage keeps the old text
    // until the next save.
    if (ProgMessageBox(GetLangText(450), GetLangText(161), 0x422) == 1002 && editBox) {
        parameterField->DataSet("");
        editBox->DataSet("");
        editBox->SetCursorRowColFromIndex(0);
        modified = true;
    }
    Redraw();
}

void ProgEditor::Search(bool next) {
    if (!editBox) return;
    if (!next) {
        std::string word;
        if (ProgAskText(GetLangText(146), GetLangText(1066), &word) != 0) return;
        searchWord = word;
        noSearchWord = false;
    } else if (noSearchWord) {
        ErrWin(90, 0);
        return;
    }
    const std::string text = Text();
    const size_t cursor = editBox->IndexOf(editBox->Cursor());
    // A cursor at the end of the text, or an empty text, leaves nothing to search and gives the
    // same error 21 as a word that is not there.
    if (cursor >= text.size() || searchWord.empty()) {
        ErrWin(21, 0);
        return;
    }
    // The cursor stands on the previous match, so searching on starts one character later;
    // starting at the cursor would find the same place again.
    const size_t at = text.find(searchWord, next ? cursor + 1 : cursor);
    if (at == std::string::npos) {
        ErrWin(21, 0);
        return;
    }
    int line = 1;
    for (size_t i = 0; i < at; ++i) line += text[i] == '\r';
    const int display = ProgLineCountAdjust(line);
    if (display <= editBox->lineCount) editBox->SetTopLine(static_cast<short>(display - 1));
    editBox->SetCursorRowColFromIndex(static_cast<unsigned short>(at));
    Redraw();
}

void ProgEditor::Jump(bool bottom) {
    if (!editBox) return;
    if (bottom) {
        editBox->SetTopLineToEnd();
        // The index stops at 0, since an empty text would otherwise give -1.
        editBox->SetCursorRowColFromIndex(static_cast<unsigned short>(std::max<int>(0, editBox->Length() - 1)));
    } else {
        editBox->SetTopLine(0);
        editBox->SetCursorRowColFromIndex(0);
    }
    Redraw();
}

void ProgEditor::SelectAll() {
    // The field that has the focus decides; without it on the parameters, the program text is
    // selected.
    if (parameterField && (parameterField->status & StatusCurrent))
        parameterField->SelectAll();
    else if (editBox)
        editBox->SelectAll();
}

void ProgEditor::InsertKeyword(unsigned short messageType) {
    if (!editBox) return;
    std::string keyword;
    if (!GetProgCommandStr(messageType, &keyword)) return;
    KitPresentationManager* pm = Presentation();
    if (!pm) return;
    ClipboardSave save;
    // The keyword is inserted as a paste, so the user's clipboard is put aside first and given
    // back straight after.
    pm->SaveAndSetClipboard(keyword.c_str(), save);
    editBox->PasteFromScratchPad();
    pm->RestoreClipboard(save);
    modified = true;
}

void ProgEditor::GotoLine() {
    if (!editBox) return;
    MoveFocusTree(editBox);
    const int display = ProgLineCountAdjust(gotoLine);
    const int row = display > editBox->lineCount ? 0 : display - 1;
    gotoLine = row;
    editBox->SetTopLine(static_cast<short>(std::max(row, 0)));
    editBox->SetCursorRowColFromIndex(editBox->GetLineIndex(static_cast<short>(std::max(row, 0))));
    // Cleared so that a later message 16 does not queue the jump again and pull the cursor away.
    gotoPending = false;
    Redraw();
}

void ProgEditor::WriteTemporary() {
    ProgTempFileDelete();
    unsigned char head[20] = {};
    head[0] = static_cast<unsigned char>(kind);
    std::memcpy(head + 1, folder, 9);
    std::memcpy(head + 10, name, 9);
    if (BMCSCreateVariable(kPeTempFolder, kPeTempHead, 78, 20, head) != 0) return;
    auto write = [](const char* variable, const std::string& s) {
        if (s.empty()) return true;
        // The size counts a terminating zero before rounding: four characters need 5 bytes and
        // take 8. The reader finds the end of the text by that zero.
        std::vector<unsigned char> bytes(peRounded(s.size() + 1), 0);
        std::memcpy(bytes.data(), s.c_str(), s.size());
        return BMCSCreateVariable(kPeTempFolder, variable, 78, static_cast<uint32_t>(bytes.size()), bytes.data()) == 0;
    };
    // All or nothing: if either part cannot be written the head goes too, so the next editor does
    // not restore a program with a piece missing.
    if (!write(kPeTempParameters, peFieldText(parameterField)) || !write(kPeTempText, Text())) ProgTempFileDelete();
}

// True means that the window stays and *answer is to be returned; false lets the base class carry
// on with the message.
bool ProgEditor::Leave(const KitMessage& m, unsigned short* answer) {
    int button = 0;
    if (!ConfirmAndSave(&button, m.type == 44)) {
        // Yes was pressed but the save failed while quitting. The text can still be stored under
        // another name, with text preset as the kind.
        if (button == 1006 && m.type == 44) {
            char f[9] = {}, n[9] = {};
            std::memcpy(f, folder, 9);
            unsigned char k = 2;
            if (ProgRunInputDialog(GetLangText(1077), f, n, &k, PROG_DIALOG_SAVE_AS) == PROG_DIALOG_OK_ID)
                peStore(f, n, k, Text(), peFieldText(parameterField), nullptr);
            UsingOff();
            left = true;
        }
        // The close box, Cancel and a failed Yes all refuse to leave.
        if (button == 1000 || button == 1003 || button == 1006) {
            *answer = 0xFFFF;
            return true;
        }
    }
    if (m.type == 3881 && mainFrame) mainFrame->HideKeypad();
    UsingOff();
    // Saving has been settled by now, so the destructor must not store the text again.
    left = true;
    return false;
}

unsigned short ProgEditor::Message(const KitMessage& m) {
    const unsigned short t = m.type;
    // Plain command signals are id * 16 + 136, so the remainder test lets through only those and
    // not, say, signal 9 of an id in the same range. Without the focus in the text box the command
    // is swallowed.
    if (t >= SignalType(PROG_CTRL_FIRST) && t <= SignalType(PROG_MISC_LAST) && (t - 136) % 16 == 0) {
        if (editBox && (editBox->status & StatusCurrent)) InsertKeyword(t);
        return 0;
    }
    switch (t) {
    case 16: {
        const unsigned short answer = QDModuleWindow::Message(m);
        // The jump is queued after the base class has handled the message, and again on each
        // message 16 until GotoLine has run.
        if (gotoPending && gotoLine && editBox)
            if (KitMessageQueue* q = MessageQueue()) {
                KitMessage go(SignalType(kGoto), this, this, kGoto);
                q->Push(&go);
            }
        return answer;
    }
    case SignalType(kGoto): GotoLine(); return 0;
    case kPeParameterEdited:
    case kPeTextEdited: modified = true; return 0;
    case SignalType(kTextOutput): ProgCom_DispText(); return 0;
    case SignalType(kNewFile): NewOrOpen(false); return 0;
    case SignalType(kOpenFile): NewOrOpen(true); return 0;
    case SignalType(kSave): Save(); return 0;
    case SignalType(kSaveAs): SaveAs(); return 0;
    case SignalType(kCloseFile): CloseFile(); return 0;
    case SignalType(kCompress): Compress(); return 0;
    case SignalType(kModeNormal): ModeChange(0); return 0;
    case SignalType(kModeText): ModeChange(2); return 0;
    case SignalType(kClearAll): ClearAll(); return 0;
    case SignalType(kNewSearch): Search(false); return 0;
    case SignalType(kSearchNext): Search(true); return 0;
    case SignalType(kJumpTop): Jump(false); return 0;
    case SignalType(kJumpBottom): Jump(true); return 0;
    case SignalType(kSelectAll): SelectAll(); return 0;
    case 44:
    case 3881: {
        unsigned short answer = 0;
        if (Leave(m, &answer)) return answer;
        return QDModuleWindow::Message(m);
    }
    case 45:
        if (editBox) {
            if (Exists()) {
                // An unchanged stored program needs only its mark lifted. A changed or never
                // stored one also goes to the temporary variables, from which the next constructor
                // restores it.
                UsingOff();
                if (!modified) return QDModuleWindow::Message(m);
            }
            WriteTemporary();
        }
        return QDModuleWindow::Message(m);
    default: return QDModuleWindow::Message(m);
    }
}

void ProgEditor::Draw() {
    KitScreen* scr = Screen();
    // This test has to come before BeginDraw, so that each BeginDraw is matched by its EndDraw.
    if (!scr || !IsVisible()) return;
    scr->BeginDraw(this);
    scr->Invalidate(fullRect);
    DrawFrame(1);
    DrawChildren();
    scr->EndDraw();
}

void ProgEditor::Resize(KitRect r) {
    QDModuleWindow::Resize(r);
    // Whichever of the two fills the window below the header is stretched. Only its right and
    // bottom edges move, each one pixel past the client area as when it was built.
    KitThing* body = editBox ? static_cast<KitThing*>(editBox) : noFilePrompt;
    if (body) {
        KitRect b = body->fullRect;
        b.right = static_cast<short>(clientRect.right + 1);
        b.bottom = static_cast<short>(clientRect.bottom + 1);
        body->Resize(b);
    }
    if (editBox) editBox->CheckAutoScrollDown();
    Redraw();
}

KitStatusBar* ProgEditor::CreateStatusBar() { return new ProgStatusBar(GetLangText(28)); }

void ProgEditor::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar) return;
    // The list order is the order in which the buttons are added. A button's id comes back to
    // Message as SignalType(id), so a new editor command needs a case there as well.
    for (KitBitmapButton* b : {peButton(&gbb_0011Bitmap, kCloseWindow, "Close"),
                               peButton(&gbProgNewFile, kNewFile, "NewFile"),
                               peButton(&gbb_0162Bitmap, kOpenFile, "PrwdOpenFile"), peButton(&gbProgSave, kSave, "Save"),
                               peButton(&gbProgCut, 1026, "EditCut"), peButton(&gbProgCopy, 1027, "EditCopy"),
                               peButton(&gbProgPaste, 1028, "EditPaste"),
                               peButton(&gbb_0202Bitmap, kNewSearch, "Serach"),
                               peButton(&gbb_0203Bitmap, kSearchNext, "StorageSearchAgain"),
                               peButton(&gbProgTextOutput, kTextOutput, "TextOutput"),
                               peButton(&gbLinkVariableManager, 1904, "SetupValMan")})
        toolbar->AddToolbarButton(b, 0);
}

KitMenuDescriptionML* ProgEditor::GetMenuDescriptionML() { return ProgEditorMenu(); }

int ProgEditor::OutputToRTF(RTFHandler& writer) {
    if (!editBox) return 1;
    const std::string text = Text();
    // A writer that reports 0 for a size gets the size of the edit box on screen.
    const int width = writer.PrintableWidth() ? writer.PrintableWidth() : editBox->fullRect.Width();
    const int height = writer.PrintableHeight() ? writer.PrintableHeight() : editBox->fullRect.Height();
    const KitRect r(editBox->fullRect.left, editBox->fullRect.top, static_cast<short>(editBox->fullRect.left + width - 1),
                    static_cast<short>(editBox->fullRect.top + height - 1));
    // One picture per page of lines; each page's box starts at the first
    // line the page before could not hold.
    size_t start = 0;
    for (int guard = 0; guard < 1000 && start <= text.size(); ++guard) {
        auto* page = new KitEditBox(r, kEditId, 0x1100, const_cast<char*>(""), kPeTextMax);
        page->SetFont(KitTextThing::GetBasicFont());
        page->SetColor(2, 0);
        page->SetShadow(0);
        page->DataSet(text.c_str() + start);
        // At least one line per page, so that a box too small for any line still moves forward.
        const int fits = std::max<int>(1, page->visibleLines);
        const bool more = page->lineCount > fits;
        const size_t next = more ? start + page->GetLineIndex(static_cast<short>(fits)) : text.size();
        writer.AddKitThing(page);
        // Ends after the last page, and also when the start would not advance, which would repeat
        // the same page.
        if (!more || next <= start) break;
        start = next;
    }
    return 1;
}
