#include "apps/storage/StorageManager.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "apps/storage/LineItemVisitor.h"
#include "apps/storage/QDFileList.h"
#include "apps/storage/StorageStatusBar.h"
#include "apps/storage/StorageToolbarArt.h"
#include "core/storage/EZettelNames.h"
#include "core/storage/FileValidater.h"
#include "core/streams/QDFileSystem.h"
#include "core/streams/QDZMCSFileSystem.h"
#include "system/Messages.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitTextThing.h"
#include "mathedit/keyboard/AbcKeyboards.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/keyboard/QDKeyboardManager.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/SmartKitWindow.h"
#include "runtime/ErrWin.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/ClibFolders.h"
#include "apps/storage/StorageArrowDialog.h"
#include "mathedit/windows/CMNPUPInputType1.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "mathedit/windows/TextMathWindowQD.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/QDKitString.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"
#include "numbers/QDStringFunctions.h"

namespace {
char gLastFolderPath[265];
char gLastFileName[256];

constexpr unsigned short kButtonWidth = 98;
const char kDrive[] = "\\\\fls0\\";
const char kEllipsis[] = "\xEE\x8F";

StorageChar* widePath(const std::string& s, StorageChar* out) {
    StorageString::flib_scstowcs(out, s.c_str(), StorageAPI::kPathUnits);
    out[StorageAPI::kPathUnits - 1] = 0;
    return out;
}
} // namespace

char* GetLastFolderPath() { return gLastFolderPath; }
char* GetLastFileName() { return gLastFileName; }

namespace {
// Copies text into a buffer of n bytes when it fits with its terminator;
// anything longer leaves the buffer as it was. The length is looked for
// only within the buffer's size, so a text need not end near it.
void setBounded(char* buffer, size_t n, const char* text) {
    if (!text) return;
    const size_t length = strnlen(text, n);
    if (length >= n) return;
    std::memset(buffer, 0, n);
    std::memcpy(buffer, text, length);
}
} // namespace

void SetLastFolderPath(const char* path) { setBounded(gLastFolderPath, sizeof gLastFolderPath, path); }

void SetLastFileName(const char* name) { setBounded(gLastFileName, sizeof gLastFileName, name); }

void InitialLastData() {
    std::memset(gLastFolderPath, 0, sizeof gLastFolderPath);
    std::memset(gLastFileName, 0, sizeof gLastFileName);
}

extern "C" void InitLastData() { InitialLastData(); }

void InitialLastFileName() { std::memset(gLastFileName, 0, sizeof gLastFileName); }

int CheckActionGroup(int group, ActionStates action) {
    static const struct {
        int from, to;
        unsigned members;
    } kGroups[] = {
        {5, 12, 1u << 5 | 1u << 9 | 1u << 10 | 1u << 11 | 1u << 12},
        {6, 21, 1u << 6 | 1u << 7 | 1u << 10 | 1u << 11 | 1u << 12 | 1u << 13 | 1u << 14 | 1u << 15 | 1u << 18 |
                    1u << 20 | 1u << 21},
        {0, 21, 1u << 0 | 1u << 3 | 1u << 7 | 1u << 8 | 1u << 9 | 1u << 10 | 1u << 12 | 1u << 13 | 1u << 15 |
                    1u << 16 | 1u << 17 | 1u << 19 | 1u << 21},
        {1, 20, 1u << 1 | 1u << 4 | 1u << 5 | 1u << 6 | 1u << 11 | 1u << 12 | 1u << 14 | 1u << 15 | 1u << 18 |
                    1u << 20},
    };
    if (group < 1 || group > 4) return 0;
    const auto& g = kGroups[group - 1];
    if (action < g.from || action > g.to) return 0;
    return (g.members >> action) & 1u ? 1 : 0;
}

StorageChar* GetSelectedFilepath(const char* folder, const char* name, StorageChar* out) {
    std::string path = kDrive;
    if (folder && *folder) path += std::string(folder) + "\\";
    path += name ? name : "";
    return widePath(path, out);
}

int StorageManager::GetStorageTypeFromAction(ActionStates a) {
    switch (a) {
    case 5: case 10: case 11: case 12: case 16: return 8;
    case 6: return 2;
    case 13: case 14: case 15: case 17: return 9;
    case 18: case 21: return 10;
    default: return 0;
    }
}

StorageManager::StorageManager(QDString* name, QDString* path, ActionStates a, unsigned type)
    : StorageManager(name, path, a, type, nullptr, false, GetLangText(884), Deferred{}) {
    Start();
}

StorageManager::StorageManager(QDString* name, QDString* path, ActionStates a, unsigned type, const char* title)
    : StorageManager(name, path, a, type, nullptr, false, title, Deferred{}) {
    Start();
}

StorageManager::StorageManager(QDString* name, QDString* path, ActionStates a, unsigned type, KitThing* owner)
    : StorageManager(name, path, a, type, owner, true, GetLangText(884), Deferred{}, true) {
    Start();
}

StorageManager::StorageManager(QDString* name, QDString* path, ActionStates a, unsigned type, KitThing* owner,
                               unsigned)
    : StorageManager(name, path, a, type, owner, true, GetLangText(884), Deferred{}) {
    Start();
}

// The main-memory form leaves the keypad as it is here: its one call in
// Build notes whether the keypad was on top, which the dialog gives back
// when it goes (noted after an earlier call had put it behind, the keypad
// stayed behind the window and its area blank).
StorageManager::StorageManager(QDString* name, QDString* path, ActionStates a, unsigned type, KitThing* owner,
                               bool storage, const char* title, Deferred, bool owned)
    : QDDialog(title, nullptr, 4, storage ? KeypadBehind : KeypadLeave), fileName(name), pathName(path), action(a),
      dataType(static_cast<unsigned char>(type)), ownerThing(owner), storageForm(storage), ownerForm(owned) {
    FileManager::ListInit(&fileList, 0);
    fileSystem = new QDZMCSFileSystem(dataType, false);
    if (storage) storageType = GetStorageTypeFromAction(a);
    if (a == 3) displayType = 0;
    severalDocuments = a == 16;
    NoteFocusOwner();
    Build(storage, title);
}

void StorageManager::NoteFocusOwner() {
    KitPresentationManager* pm = Presentation();
    if (!pm || !pm->inputThing) return;
    KitThing* owner = pm->inputThing;
    pm->PushSavedStack(owner);
    focusOwnerNoted = true;
    KitMessage m(MsgSaveInputState, owner, this);
    m.pointer = &focusOwnerState.state;
    owner->Message(m);
}

void StorageManager::PutFocusOwnerBack() {
    if (!focusOwnerNoted) return;
    focusOwnerNoted = false;
    KitPresentationManager* pm = Presentation();
    KitThing* owner = pm ? pm->PopSavedStack() : nullptr;
    if (!owner || pm->inputThing) return;
    // The move the popup's closing asked for goes with it.
    pm->inputThing = owner;
    pm->focusMovePending = 0;
}

void StorageManager::PutStatusBarBack() {
    if (!replacedStatusBar) return;
    if (ownStatusBar && ownStatusBar->parent) ownStatusBar->parent->Remove(ownStatusBar, 0);
    delete ownStatusBar;
    ownStatusBar = nullptr;
    // The dialog goes by a queued message after the window's last redraw:
    // the bar put back draws itself over the dialog's "Dir:" line.
    if (replacedStatusParent) replacedStatusParent->Add(replacedStatusBar, 1);
    replacedStatusBar = nullptr;
}

StorageManager::~StorageManager() {
    // Made but never run: the saved stack is left as it was found.
    PutFocusOwnerBack();
    PutStatusBarBack();
    // Names a caller left behind go with the dialog.
    DeleteCheckedFiles();
    FileManager::ListFree(&fileList);
    delete fileSystem;
    delete validator;
}

bool StorageManager::ReadOnlyName() const {
    switch (action) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 8: case 9: case 16: case 17: case 19: return true;
    default: return false;
    }
}

void StorageManager::ReplaceStatusBar() {
    KitStatusBar* bar = FindFirstStatusBar();
    if (!bar || !bar->parent) return;
    replacedStatusBar = bar;
    replacedStatusParent = bar->parent;
    replacedStatusParent->Remove(bar, 0);
    ownStatusBar = new StorageStatusBar();
    replacedStatusParent->Add(ownStatusBar, 0);
}

void StorageManager::Build(bool storage, const char* title) {
    (void)title;
    if (!storage && (action <= 2 || action == 5)) ReplaceStatusBar();
    keypadWasShown = QDKeyboardInstance::IsKeypadOn() ? 1 : 0;
    const bool sideways = IsSideway();
    // The dialogs that type their names on the keypad's letters: without a
    // keypad the dialog is not built, and Execute shows nothing.
    const bool letters = storage && (action == 6 || action == 7 || action == 10 || action == 12);
    if (storage && (action == 6 || action == 10 || action == 12 || (action == 7 && (!sideways || ownerForm))) &&
        !QDKeyboardInstance::Keypad())
        return;
    if (storage && !ownerForm && sideways && (action == 6 || action == 14)) {
        BuildSideways();
        return;
    }
    const bool aboveKeypad =
        storage ? (action == 11 || action == 14 || action == 18 || (action == 20 && !ownerForm)) : action == 1;
    KitRect area = QDMainFrame::FullAppRectangle();
    if (aboveKeypad) {
        area = QDMainFrame::TopAppKeyboardRectangle();
        keypadState = KeypadPage0 + 5;
        if (storage) InstallSoftKeyboard(0);
        // Whether the keypad was on top was noted as the dialog was made,
        // before that call put it behind: that is what the dialog gives
        // back (noted again here, the keypad stayed behind the window, and
        // its area blank once the focus went back to the window).
        const unsigned char onTop = OriginalKeypadOnTop();
        PerhapsShowKeypad();
        if (storage) OriginalKeypadOnTop(onTop);
    } else if (!storage) {
        keypadState = KeypadBehind;
        PerhapsShowKeypad();
    } else if (sideways && ((action == 7 && !ownerForm) || action == 13 || action == 17 || action == 21)) {
        // Sideways these leave the keypad to the user.
        keypadToggleAllowed = false;
        if (action == 7) PerhapsShowKeypad();
    } else if (letters) {
        InstallSoftKeyboard(0);
        // The keypad's own page is noted before the letters are chosen, so
        // that the user gets it back when the dialog goes.
        if (action == 6 || action == 7) PerhapsShowKeypad();
        SelectLettersPage();
    }
    area.top = 0;
    area.bottom = (short)(area.bottom + 2);
    KitWindow::Resize(area);
    SetMenuBar(action);
    RemoveStatus(0x18);
    InitClient();
    AddToolBar();
    if (action == 5 || action == 9 || action == 10 || action == 11 || action == 12) {
        nameLimit = 20;
        if (fileName) SetLastEZetFileName(fileName->Text());
    }
    const KitRect& c = clientRect;
    if (TreeAndNameLine()) {
        tree = new QDFileWindow(KitRect((short)(c.left + 3), (short)(c.top + 43), (short)(c.right - 3),
                                        (short)(c.bottom - 72 + (action == 4 ? 15 : 0))),
                                this, IdTree, 2);
        tree->SetScrollMode(130);
        Add(tree, 0);
        if (action == 5) {
            // An empty name row in place of the name line.
            const KitRect row((short)(c.left + 3), (short)(tree->fullRect.bottom + 2), (short)(c.right - 3),
                              (short)(tree->fullRect.bottom + 15));
            AddNameRow(row, KitRect((short)(row.left + 2), (short)(row.top + 1), (short)(row.right - 2),
                                    (short)(row.bottom + 1)),
                       "", false);
        } else if (action != 4) {
            // The frame's Undo reaches the typed name.
            nameLine = new QDKitString(KitRect((short)(c.left + 3), (short)(tree->fullRect.bottom + 2), (short)(c.right - 3),
                                               (short)(tree->fullRect.bottom + 27)),
                                       "", 2, 0x8108 | KitString::StyleEditable, 8);
            nameLine->byteMode = 1;  // main-memory names are 8 bytes
            Add(nameLine, 0);
            SetDefaultFocus(nameLine);
        }
    } else {
        const short h = KitTextThing::TextHeight(" ", KitTextThing::GetBasicFont());
        nameLine = new QDKitString((short)(c.left + 3), (short)(c.top + 40), (short)(c.right - c.left - 5), "",
                                   IdPathLine, 0xA008, 1365);
        Add(nameLine, 0);
        tree = new QDFileWindow(KitRect((short)(c.left + 3), (short)(c.top + 51 + h), (short)(c.right - 3),
                                        (short)(c.bottom - 76)),
                                this, IdTree, 2);
        tree->SetScrollMode(129);
        Add(tree, 0);
        const KitRect row((short)(c.left + 3), (short)(tree->fullRect.bottom + 2), (short)(c.right - 3),
                          (short)(tree->fullRect.bottom + 15));
        AddNameRow(row, KitRect((short)(row.left + 2), (short)(row.top + 1), (short)(row.right - 2),
                                (short)(row.bottom + 1)),
                   InitialName(), !ReadOnlyName());
    }
    AddButtons(storage);
}

void StorageManager::AddNameRow(const KitRect& row, const KitRect& inner, const char* text, bool editable) {
    const short limit = (short)(nameLimit > 0x7FFF ? 0x7FFF : nameLimit);
    // A name to type is framed as an edit box, so that the user sees where
    // the name goes, also while it is empty; a read-only row stays blank.
    nameRow = new TabArrowMathWindowQD(row, TabArrowMathWindowQD::JustifyLeft, IdNameInput,
                                       editable ? KitThing::BorderThin : KitThing::BorderNone, !editable,
                                       MathWindowSingleLine, limit, limit, editable ? 1 : 0, 0, 0);
    nameRow->id = IdNameRow;
    KitRect r = inner;
    nameInput = new TextMathWindowQD(r, true, IdNameInput, !editable, MathWindowSingleLine, limit, limit, 0, 0, 0);
    nameInput->SetDisplayBox(false);
    nameRow->SetMathWindow(nameInput);
    if (text && *text) nameInput->SetMathObject(QDString(text), false);
    Add(nameRow, 0);
    SetDefaultFocus(nameRow);
    if (editable) selectNameOnFocus = 1;
}

QDString StorageManager::GetArrowWinString() { return nameInput ? nameInput->GetRawText(false) : QDString(); }

void StorageManager::SetNameText(const char* text) {
    if (!nameInput) return;
    nameInput->UnSelectAll();
    nameInput->SetMathObject(QDString(text ? text : ""), false);
}

void StorageManager::ArrowTextSelectAll() {
    if (!nameInput || GetArrowWinString().IsEmpty()) return;
    nameInput->SetCursorLocation(CursorLocation(nameInput->content, 0));
    nameInput->SelectAll();
}

const char* StorageManager::InitialName() const {
    if (ReadOnlyName()) return "";
    return gLastFileName[0] ? gLastFileName : (action == 6 ? "Default.vqd" : "");
}

void StorageManager::BuildSideways() {
    // Below the status line and above the keypad, with the letters shown.
    KitRect area = QDMainFrame::TopAppKeyboardRectangle();
    keypadState = KeypadPage0 + 5;
    InstallSoftKeyboard(0);
    if (action == 14)
        PerhapsShowKeypad();
    else
        SelectLettersPage();
    area.top = 31;
    KitWindow::Resize(area);
    RemoveStatus(0x18);
    InitClient();
    StorageActionImportInitSide(action);
    AddButtons(true);
}

void StorageManager::StorageActionImportInitSide(ActionStates) {
    const KitRect& c = clientRect;
    nameLine = new QDKitString((short)(c.left + 3), (short)(c.top + 6), (short)(c.right - c.left - 55), "", IdPathLine,
                               0xA008, 1365);
    Add(nameLine, 0);
    SetDefaultFocus(nameLine);
    // No room for a list: the browse button opens the folders instead.
    tree = new QDFileWindow(KitRect(), this, IdTree, 2);
    tree->SetScrollMode(129);
    Add(tree, 0);
    if (action == 5 || action == 9 || action == 10 || action == 11 || action == 12) nameLimit = 20;
    AddNameRow(KitRect((short)(c.left + 3), (short)(c.bottom - 74), (short)(c.right - 3), (short)(c.bottom - 61)),
               KitRect((short)(c.left + 5), (short)(c.bottom - 73), (short)(c.right - 5), (short)(c.bottom - 60)),
               InitialName(), !ReadOnlyName());
    const short w = (short)gbStorageBrowse.width, h = (short)gbStorageBrowse.height;
    KitRect r((short)(c.right - 10 - w), (short)(c.top + 6), (short)(c.right - 10), (short)(c.top + 6 + h));
    browseButton = new KitBitmapButton(r, &gbStorageBrowse, IdBrowse, 0x8000, KitBitmapButton::TypeToolbarButton, 0);
    Add(browseButton, 0);
}

void StorageManager::AddButtons(bool storage) {
    const KitRect& c = clientRect;
    const short top = (short)(c.bottom - 40);
    const short left = (short)(c.left + 5);
    const short centre = (short)(c.left + (c.right - c.left + 1) / 2 - 48);
    const short right = (short)(c.right - 100);
    const auto add = [&](short x, int message, unsigned short id, unsigned short style) {
        auto* b = new KitTextButton(KitRect(x, top, (short)(x + kButtonWidth - 1), (short)(c.bottom - 6)),
                                    GetLangText(message), id, style, 0xFFFF);
        Add(b, 0);
        return b;
    };
    int leftMessage = 0, saveMessage = 0;
    bool saveCentred = false;
    unsigned short leftStyle = storage ? 0x8000 : 0x8080;
    if (storage) {
        switch (action) {
        case 0: case 7: case 10: case 19: case 17: leftMessage = 143; break;
        case 3: leftMessage = 2304; break;
        case 8: case 9: case 16: leftMessage = 93; leftStyle = 0x8080; break;
        case 12: case 15: leftMessage = 143; saveMessage = 1194; saveCentred = true; break;
        case 13: case 21: leftMessage = 143; break;  // and "View", below
        case 1: case 6: case 11: case 14: case 18: case 20: saveMessage = 1194; break;
        case 4: case 5: saveMessage = 2309; break;
        default: break;
        }
    } else {
        if (action != 1 && action != 4 && action != 5 && action != 6)
            leftMessage = action == 3 ? 2304 : (action == 8 || action == 9) ? 93 : 143;
        if (action == 1 || action == 2 || action == 4 || action == 5 || action == 6) {
            saveMessage = (action == 4 || action == 5) ? 2309 : 1194;
            saveCentred = action == 2;
        }
    }
    if (leftMessage) leftButton = add(left, leftMessage, action == 3 ? IdImport : IdOpen, leftStyle);
    if (saveMessage)
        saveButton = add(saveCentred ? centre : left, saveMessage, saveMessage == 2309 ? IdExport : IdSave, 0x8080);
    if (storage && !ownerForm && (action == 13 || action == 21)) viewButton = add(centre, 1022, IdView, 0x8080);
    cancelButton = add(right, 94, IdCancel, 0x8080);
}

void StorageManager::Start() {
    if (started) return;
    started = true;
    storageFolder[0] = 0;
    if (!nameLine && !nameInput) return;  // not built: Execute shows nothing
    if (storageForm || storageType != 0 || !TreeAndNameLine()) {
        if (pathName && pathName->IsEmpty() && fileName) SetFileName(fileName->Text());
        SetStoragePath();
    } else {
        const QDString name = fileName ? *fileName : QDString();
        const QDString path = pathName ? *pathName : QDString();
        SetFileName(name.Text());
        SetPathName(path.IsEmpty() ? "main" : path.Text());
    }
    SetDirectory(storageFolder);
    SetFilePrompt();
}

void StorageManager::SetLastEZetFileName(const char* name) {
    QDString last(name ? name : "");
    RemoveFlashFileName(last, kEZettelStorageType);
    std::snprintf(lastEZetName, sizeof lastEZetName, "%s", last.Text());
}

void StorageManager::StorageActionImportDelete() {
    const auto drop = [](KitThing* t) {
        if (!t) return;
        if (t->parent) t->parent->Remove(t, 0);
        delete t;
    };
    // The input goes with its row.
    drop(nameRow);
    nameRow = nullptr;
    nameInput = nullptr;
    drop(tree);
    tree = nullptr;
    drop(nameLine);
    nameLine = nullptr;
}

void StorageManager::DeleteCheckedFiles() {
    if (chosenNames)
        for (int i = 0; i < chosenCount; ++i) delete[] chosenNames[i];
    delete[] chosenNames;
    chosenNames = nullptr;
    chosenCount = 0;
}

void StorageManager::SetFileValidator(FileValidater* v) {
    if (v == validator) return;
    delete validator;
    validator = v;
    // A dialog already built has listed its folder without this filter:
    // listed again, it offers only what the caller reads.
    if (started && (nameLine || nameInput)) {
        SetDirectory(storageFolder);
        SetFilePrompt();
    }
}

void StorageManager::SetFileSystem(QDFileSystem* fs) {
    if (fs == fileSystem) return;
    delete fileSystem;
    fileSystem = fs;
}

void StorageManager::SetFileName(const char* text) {
    if (fileName) *fileName = QDString(text ? text : "");
}
void StorageManager::SetPathName(const char* text) {
    if (pathName) *pathName = QDString(text ? text : "");
}
QDString StorageManager::GetFileName() { return fileName ? *fileName : QDString(); }
QDString StorageManager::GetPathName() { return pathName ? *pathName : QDString(); }
QDString StorageManager::GetUserFileName() { return GetFileName(); }
QDString StorageManager::GetUserPathName() { return GetPathName(); }

int StorageManager::PopulateFileList(QDFileList* list, const char* folder, int& id, int indent) {
    return PopulateMainMemory(list, folder, id, indent);
}

bool IsNotEZetFolder(const char* name) {
    char lower[16] = {};
    QD_StringByteCopy(lower, name, sizeof lower - 1);
    for (char* p = lower; *p; ++p)
        if (*p >= 'A' && *p <= 'Z') *p = (char)(*p - 'A' + 'a');
    return std::strcmp(lower, "ezet") != 0;
}

int StorageManager::CreateFolder() {
    char name[64] = {};
    SmartKitWindow popup(new CMNPUPInputType1(GetLangText(174), GetLangText(129), name, 8, KeypadPage0 + 5));
    if (popup.DoModal() != 1002) {
        SetPathName("");
        return 0;
    }
    popup.Destroy();
    int message = 0;
    int code = ClibMCSNameChk(name);
    if (code == 38)
        message = 399;
    else if (code == 39)
        message = 398;
    else if (code)
        message = 361;
    else if (!IsNotEZetFolder(name) || ClibSytemFolderNameChk(name))
        message = code = 361;
    if (!code) {
        code = CreateFolder(name);
        if (code == 66)
            message = 358;
        else if (code == 67)
            message = 420;
        else if (code)
            ExceptionErr(code);
    }
    if (message) ErrorWindow(GetLangText(190), (std::string(GetLangText(message)) + "\r" + name).c_str(), true);
    if (code) return code;
    SetPathName(name);
    return 0;
}

int StorageManager::CreateFolder(char* name) {
    unsigned char number = 0;
    return BMCSCreateFolder(name, &number);
}

int StorageManager::OnCreateFolder() {
    if (storageType != 0 && (folderLevel >= 3 || (storageType == kEZettelStorageType && folderLevel >= 1))) {
        ErrorWindow(GetLangText(340), GetLangText(2320), true);
        return 1;
    }
    // A name typed in the save form is the user's: listing the drive again
    // would put the form's proposal in its place.
    const QDString typed = nameInput ? GetArrowWinString() : QDString();
    const int r = CreateFolder();
    if (r != 0) return r;
    if (storageType != 0) {
        // Listed again even at the root, where the folder name stays empty.
        KitScreen* screen = IsVisible() ? Screen() : nullptr;
        if (screen) screen->BeginDraw(this);
        RemakeList(0);
        if (!typed.IsEmpty()) {
            SetNameText(typed.Text());
            if (nameRow && IsVisible()) nameRow->Draw();
        }
        if (screen) screen->EndDraw();
        return 0;
    }
    const QDString made = GetUserPathName();
    if (made.IsEmpty() || !tree) return 0;
    // The new folder goes at the end of the tree, empty, without listing
    // the rest again.
    auto* line = new QDLineItem(made.Text(), static_cast<unsigned short>(nextLineId++), 0, 0xA041, 0);
    tree->AddToEnd(line, 0);
    auto* sub = new QDFileList(tree->fullRect, this, 1, 1);
    sub->PositionAndSize();
    line->SetDirectory(sub);
    const KitRect area = tree->fullRect;
    tree->PositionAndSize();
    tree->KitWindow::Resize(area);
    ResizeLineVisitor fit(tree);
    fit.ApplyToContainer(tree);
    if (tree->IsVisible()) tree->Draw();
    return 0;
}

QDLineItem* StorageManager::SearchStorageFile(const char* name) {
    return tree ? tree->FindString(name, false, false, 0) : nullptr;
}

int StorageManager::SetFolderLevel(const char* path) {
    int level = (path && path[0] && path[0] != '\\') ? 1 : 0;
    for (const char* p = path; p && *p && level < 3; ++p)
        if (*p == '\\' && p[1]) ++level;
    folderLevel = level;
    return level;
}

int StorageManager::IsStorageFile() {
    if (!fileName || fileName->IsEmpty()) return 0;
    std::string path = kDrive;
    if (pathName && !pathName->IsEmpty()) path += std::string(pathName->Text()) + "\\";
    path += fileName->Text();
    StorageChar wide[StorageAPI::kPathUnits];
    const long long h = fileManager.storage.Efile_OpenFile(widePath(path, wide), storageType, 0);
    if (h < 0) return 0;
    fileManager.storage.Efile_CloseFile(h, storageType);
    return 1;
}

void StorageManager::SetStoragePath() {
    if (action == 10 || action == 11 || action == 12) storageType = kEZettelStorageType;
    const bool probe = pathName && !pathName->IsEmpty() &&
                       (action == 6 || action == 7 || action == 13 || action == 14 || action == 15 || action == 18 ||
                        action == 21 || storageType == kEZettelStorageType);
    if (probe) {
        StorageChar wide[StorageAPI::kPathUnits];
        widePath(std::string(kDrive) + pathName->Text(), wide);
        const int r = fileManager.storage.Efile_CreateEntry(wide, storageType, 5, nullptr);
        if (r == DFILE_ERR_EXISTS) {
            QDString folder(pathName->Text());
            RemoveFlashFolderName(folder, storageType);
            std::snprintf(storageFolder, sizeof storageFolder, "%s", folder.Text());
            SetFolderLevel(storageFolder);
            if (IsStorageFile()) {
                SetFileName(fileName->Text());
            } else {
                SetFileName("");
                if (storageType == kEZettelStorageType)
                    lastEZetName[0] = 0;
                else
                    gLastFileName[0] = 0;
            }
        } else {
            // Only a folder the probe made is taken away again: a probe
            // that failed must not delete what it did not create.
            if (r == 0) fileManager.storage.Efile_DeleteEntry(wide, storageType);
            SetPathName("");
            SetFileName("");
            if (storageType == kEZettelStorageType)
                lastEZetName[0] = 0;
            else
                InitialLastData();
        }
    } else if (pathName && !pathName->IsEmpty()) {
        const QDString path = *pathName, name = fileName ? *fileName : QDString();
        SetPathName(path.Text());
        SetFileName(name.Text());
    } else {
        SetPathName("");
        if (action == 6 || action == 7 || storageType == kEZettelStorageType) {
            if (!IsStorageFile()) SetFileName("");
        } else if (fileName) {
            const QDString name = *fileName;
            SetFileName(name.Text());
        }
    }
    MakePathName();
}

const char* StorageManager::MakePathName() {
    std::string text = "\\";
    if (!storageFolder[0]) {
        text += " ";
        text += GetLangText(2286);
    } else {
        text += storageFolder;
        KitFont* font = KitTextThing::GetBasicFont();
        const int w = clientRect.right - clientRect.left - 11;
        if (KitTextThing::TextWidth(text.c_str(), font) > w) {
            const std::string folder = storageFolder;
            const std::string pair = std::string(kEllipsis) + "\\";
            const int pairWidth = KitTextThing::TextWidth(pair.c_str(), font);
            int running = KitTextThing::TextWidth("\\", font);
            std::string shortened = "\\";
            bool fits = true;
            for (char ch : folder) {
                if (ch != '\\') continue;
                shortened += pair;
                running += pairWidth;
                if (running + pairWidth > w) {
                    fits = false;
                    break;
                }
            }
            const std::string last = folder.substr(folder.rfind('\\') == std::string::npos ? 0 : folder.rfind('\\') + 1);
            if (fits && KitTextThing::TextWidth(last.c_str(), font) < w - running) {
                text = shortened + last;
            } else {
                text = kEllipsis;
                while (KitTextThing::TextWidth((text + kEllipsis).c_str(), font) < w) text += kEllipsis;
            }
        }
    }
    std::snprintf(pathText, sizeof pathText, "%s", text.c_str());
    if (nameLine && nameInput) {
        nameLine->DataSet(pathText);
        // The line shows the new folder at once: the dialog's own drawing
        // leaves its children's old pixels standing.
        if (nameLine->IsVisible()) nameLine->Draw();
    }
    return pathText;
}

int StorageManager::SetDirectory(const char* folder) {
    nextLineId = 2;
    if (tree) {
        tree->selected = nullptr;
        ClearFileList(tree);
    }
    int r = 1;
    if (tree) {
        r = PopulateFileList(tree, folder ? folder : "", nextLineId, folderLevel);
        const KitRect area = tree->fullRect;
        tree->PositionAndSize();
        // The list keeps its place in the dialog however many lines it has.
        tree->KitWindow::Resize(area);
        if (!storageForm && storageType == 0) SelectMainMemoryPath();
    }
    if (IsVisible()) Draw();
    // The storage forms bring their name input in line themselves, after
    // the folder they enter is set.
    if (!storageForm && storageType == 0) UpdateFilePrompt();
    return r;
}

void StorageManager::RemakeList(int showError) {
    if (!storageForm && storageType == 0) return;
    const int r = SetDirectory(storageFolder);
    if (showError == 1 && r == 0) {
        ErrorWindow(GetLangText(340), GetLangText(2317), true);
    }
    SetFilePrompt();
}

void StorageManager::StorageMoveFolder(const char* name) {
    std::string folder = storageFolder;
    if (name) {
        // The drive's paths hold four folders at most: say so rather than
        // leave the tap without an answer.
        if (folderLevel >= 3) {
            ErrorWindow(GetLangText(340), GetLangText(2316), true);
            return;
        }
        folder = folder.empty() ? std::string(name) : folder + "\\" + name;
    } else {
        const size_t at = folder.rfind('\\');
        folder = at == std::string::npos ? std::string() : folder.substr(0, at);
    }
    // A name typed in a save form is the user's, whether the folder it goes
    // into is chosen before or after it: the listing of the folder would
    // put the form's proposal in its place.
    const QDString typed = nameInput && saveButton && saveButton->id == IdSave ? GetArrowWinString() : QDString();
    std::snprintf(storageFolder, sizeof storageFolder, "%s", folder.c_str());
    SetFolderLevel(storageFolder);
    SetPathName(storageFolder);
    SetFileName("");
    MakePathName();
    RemakeList(1);
    if (!typed.IsEmpty()) {
        SetNameText(typed.Text());
        if (nameRow && IsVisible()) nameRow->Draw();
    }
}

void StorageManager::SetFilePrompt() {
    if (!nameInput) {
        if (nameLine) {
            nameLine->DataSet(GetUserFileName().Text());
            if (IsVisible()) nameLine->Draw();
        }
        if (ownStatusBar) ownStatusBar->SetPathField(GetUserPathName().Text());
        return;
    }
    QDLineItem* line = tree && QDFileList::IsLine(tree->selected) ? static_cast<QDLineItem*>(tree->selected) : nullptr;
    if (line) {
        if (line->IsDirectory() && (storageType == 2 || storageType == 3))
            SetNameText(gLastFileName[0] ? gLastFileName : "Default.vqd");
        else
            SetNameText(storageType != 0 && line->secondName[0] ? line->secondName : line->GetName());
    } else {
        const char* text = "";
        if ((storageType == 2 || storageType == 3) && gLastFileName[0]) text = gLastFileName;
        else if (storageType == 2) text = "Default.vqd";
        else if ((storageType == 9 || storageType == 10) && gLastFileName[0]) text = gLastFileName;
        else if (storageType == kEZettelStorageType && lastEZetName[0]) text = lastEZetName;
        SetNameText(text);
    }
    if (IsVisible()) nameRow->Draw();
    if (action == 5 && ownStatusBar) ownStatusBar->SetPathField(GetUserPathName().Text());
}

void StorageManager::UpdateFilePrompt() {
    VerifyUserPath();
    if (tree && !tree->selected) SetFileName("");
    if (GetPathName().IsEmpty() && !storageForm && storageType == 0) SetPathName("main");
    SetFilePrompt();
}

void StorageManager::SetFileAndPath(QDLineItem* line) {
    if (!line) return;
    const char* name = storageType != 0 && line->secondName[0] ? line->secondName : line->GetName();
    if (line->IsDirectory()) {
        SetPathName(name);
    } else {
        SetFileName(name);
        const char* folder = line->GetFolderName();
        if (storageType != kEZettelStorageType || folder[0]) SetPathName(folder[0] ? folder : storageFolder);
    }
    if (!storageForm && storageType == 0 && tree) {
        ResizeLineVisitor fit(tree);
        fit.ApplyToContainer(tree);
    }
    SetFilePrompt();
}

unsigned short StorageManager::Message(const KitMessage& m) {
    switch (m.type) {
    case QDLineItem::MsgSelected: {
        if (!QDFileList::IsLine(m.source)) return 0;
        auto* line = static_cast<QDLineItem*>(m.source);
        if (line->mode != 0 && line->IsDirectory()) {
            if (line->suppressFolderEntry) {
                line->suppressFolderEntry = 0;
                return 0;
            }
            // Entering the folder rebuilds the tree under the sender.
            std::string name = line->secondName[0] ? line->secondName : line->GetName();
            if (folderLevel < 3) tree->marker = QDFileList::MarkerRebuilt;
            StorageMoveFolder(name.c_str());
            return 0;
        }
        SetFileAndPath(line);
        return 0;
    }
    // The entry commands from the menus and the tool bar; those that
    // change entries redraw the dialog after them.
    case MsgKeyCommand2:
    case SignalType(101):
        OnDelete();
        if (IsVisible()) Draw();
        return 0;
    case SignalType(102):
        OnRename();
        if (IsVisible()) Draw();
        return 0;
    case SignalType(103):
        OnMove();
        if (IsVisible()) Draw();
        return 0;
    case SignalType(104):
        OnSearch();
        return 0;
    case SignalType(105):
        OnSearchAgain();
        return 0;
    case SignalType(106):
        OnCreateFolder();
        if (IsVisible()) Draw();
        return 0;
    case SignalType(107):
    case SignalType(108):
        OnLock(m.type == SignalType(107) ? 1 : 0);
        return 0;
    case SignalType(1030):
    case SignalType(2707):
        SetAllChecked(m.type == SignalType(1030) ? 1 : 0);
        return 0;
    case MsgSelectLast:
        if (tree) tree->SelectLast();
        return 0;
    case MsgActivateSelection: {
        // As the default button would.
        KitMessage ok(SignalType(IdOpen), tree, this, IdOpen);
        return Message(ok);
    }
    case SignalType(IdImport):
        if (m.source == this || !storageForm) return QDDialog::Message(m);
        return OnImport() ? CloseWith(IdImport, IdImport) : 0;
    case SignalType(IdExport):
        if (m.source == this || !storageForm) return QDDialog::Message(m);
        if (storageType >= 4 && storageType <= 6) return (unsigned short)DoOpen_Export();
        return OnExport() ? CloseWith(IdExport, IdExport) : 0;
    case SignalType(IdView):
        PreviewPicture();
        return 0;
    case SignalType(IdBrowse):
        BrowseFolder();
        return 0;
    case StorageArrowDialog::MsgTextEnter:
        if (!storageForm || storageType == 0) return QDDialog::Message(m);
        switch (storageType) {
        case 1: return OnImport() ? CloseWith(IdImport, IdImport) : QDDialog::Message(m);
        case 2: return OnSaveAs();
        case 3: return OnOpen();
        case 4: case 5: case 6: return (unsigned short)DoOpen_Export();
        default:
            if (IsSaveAsType(storageType) && saveButton && saveButton->id == IdSave) return OnSaveAs();
            return QDDialog::Message(m);
        }
    case MsgKeyDown:
        return OnKey(m.data);
    case StorageArrowDialog::MsgTextChanged:
        if (nameInput && m.source == nameInput) KeepNameByteLimit(nameInput, nameLimit);
        return QDDialog::Message(m);
    case MsgGainFocus: {
        const unsigned short r = QDDialog::Message(m);
        SelectNameOnFocus();
        return r;
    }
    case QDLineItem::MsgParentFolder:
        // Up one folder; main memory shows its tree from the top, "main"
        // chosen and no name.
        if (!storageForm && storageType == 0) {
            ActivateDirectory("", "main");
            ClearFileName();
        } else if (folderLevel > 0) {
            StorageMoveFolder(nullptr);
        }
        return 0;
    // The views are radio items: choosing one dots it (signal 11).
    case SignalType(IdListView, 11):
    case SignalType(IdListView):
        UpdateShowList(1);
        return 0;
    case SignalType(IdDetailView, 11):
    case SignalType(IdDetailView):
        UpdateShowList(0);
        return 0;
    case SignalType(IdOpen):
        // The folder choice of an export exports at once.
        if (storageType >= 4 && storageType <= 6 && m.source != this) return (unsigned short)DoOpen_Export();
        if (storageForm && nameRow && m.source != this && IsOpenType(storageType)) return OnOpen();
        [[fallthrough]];
    case SignalType(IdSave):
        if (m.type == SignalType(IdSave) && storageForm && nameRow && m.source != this && IsSaveAsType(storageType))
            return OnSaveAs();
        if (storageForm && nameInput && m.source != this) {
            // The other storage forms check the chosen name first; a folder
            // line that did not pass opens instead.
            if (GetArrowWinString().IsEmpty()) return 0;
            if (CheckFile(m.type)) return QDDialog::Message(m);
            if (storageType != kEZettelStorageType) OpenDirectory();
            return 0;
        }
        // The main-memory form's name line: the name typed there is the
        // one chosen, checked before the dialog closes.
        if (!storageForm && nameLine && !nameInput && m.source != this && TreeAndNameLine()) {
            if (!CheckFile(m.type)) return 0;
            return QDDialog::Message(m);
        }
        if (nameInput && m.source != this) {
            const QDString text = GetArrowWinString();
            if (text.IsEmpty()) return 0;
            SetFileName(text.Text());
            if (storageForm || storageType != 0) SetPathName(storageFolder);
        }
        return QDDialog::Message(m);
    default:
        return QDDialog::Message(m);
    }
}

void StorageManager::SelectNameOnFocus() {
    if ((storageType == 2 || storageType == 3) && errorShownDuringSave) return;
    if (!selectNameOnFocus) return;
    selectNameOnFocus = 0;
    if (!nameRow || !nameRow->inset || !nameInput) return;
    // The whole-state dialogs hand the name over ready to be typed over;
    // an empty name to open waits with the cursor at its start.
    if (storageType == 3 && GetArrowWinString().IsEmpty())
        nameInput->SetCursorLocation(CursorLocation(nameInput->content, 0));
    else if (storageType == 2 || storageType == 3)
        ArrowTextSelectAll();
    else
        return;
    nameInput->tapState = 3;
}

// The turned display has the sideways keypad, whose letters are page 7;
// the landscape window keeps the upright one.
static int lettersPage() { return IsHorizontalDispRotation() ? 7 : 5; }

// A name field gets the whole soft keyboard, its pages and its bottom row
// (back, space, EXE), as the main-memory name dialogs do: on the letters
// page alone a typo could not be mended by pen. Only the picture browser
// keeps a single page.
void StorageManager::InstallSoftKeyboard(int singlePage) {
    const bool turned = IsHorizontalDispRotation() != 0;
    QDKeyboardManager* keypad = QDKeyboardInstance::Keypad(turned ? 0 : 1);
    if (!keypad) return;
    keypad->SetPageClient((unsigned char)lettersPage(),
                          new QDSoftKeyboad_window(QDKeyboardInstance::KeyboardRectangle(), turned ? 0 : 1, singlePage));
}

void StorageManager::SelectLettersPage() {
    if (QDKeyboardManager* keypad = QDKeyboardInstance::Keypad(IsHorizontalDispRotation() ? 0 : 1))
        keypad->SelectTab((unsigned char)lettersPage());
}

unsigned short StorageManager::Execute() {
    PutFocusOwnerBack();
    if (!nameLine && !nameInput) return 0xFFFF;
    unsigned short result = QDDialog::Execute();
    // A command's click can reach the dialog while a focus change flushes
    // the queue, where its answer is lost and the run only learns that the
    // dialog is gone: the code it closed with is the result all the same.
    if (closedWith) result = closedWith;
    if (storageType != 0) {
        if (action == 6 || action == 7) QDKeyboardInstance::HideKeypad();
        // The letters page goes back to the full keyboard (a single page
        // stays for the picture browser).
        InstallSoftKeyboard(action == 17 ? 1 : 0);
        if (action != 6 && action != 7 && keypadWasShown && !IsResizeableMode() && !IsSideway() &&
            !QDKeyboardInstance::IsKeypadOn()) {
            QDKeyboardInstance::ShowKeypad();
            if (QDMainFrame* frame = QDWindow::GetMainFrame()) frame->Draw();
        }
    }
    // The run noted the widget once it had lost the focus to the popup,
    // without its caret: the caret comes from the note made before.
    focusOwnerState.RestoreStateNoMessages();
    if (KitPresentationManager* pm = Presentation()) pm->Draw();
    return result;
}
