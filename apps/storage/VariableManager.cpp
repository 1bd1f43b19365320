/*
 * Runs the folder screen of main memory and holds the helpers that lock or delete a folder's
 * variables for both this screen and the variable screen. Check, cursor and found marks live in
 * the folder records of main memory; commands change them there, and ReSetData copies them into
 * list and from there to the lines. Message sends line signals, buttons and menu ids to the
 * commands, each of which has to end in a Refresh for its effect to show. Opening a folder runs
 * the variable screen modally, and its result decides whether this screen closes too.
 * RunVariableManager is the way in, unless a replacement has been set.
 */
#include "apps/storage/VariableManager.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "apps/shared/MCSNameCheck.h"
#include "apps/storage/DebugTestData.h"
#include "apps/storage/FlashFileDialog.h"
#include "apps/storage/RenameWin.h"
#include "apps/storage/StorageDialogButtons.h"
#include "apps/storage/StorageManager.h"
#include "apps/storage/ValLineControl.h"
#include "apps/storage/VariableDispList.h"
#include "core/storage/ClibFolders.h"
#include "core/storage/ClibMarks.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/windows/CMNPUPInputType1.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/ConfirmationWindow.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/widgets/SmartKitWindow.h"

namespace folder_screen {

constexpr unsigned short kOn = 0x8000;
// Both ends are included. The scans for checked, lit and found folders cover only these numbers,
// so a folder outside them is never counted or cleared by those scans.
constexpr int kFirstNamedFolder = 2, kLastNamedFolder = 89;

KitMenuDescriptionML kAllItems[] = {
    {nullptr, 181, KitMenuIdStyle(VariableManagerMain::IdDeselectAll, kOn), nullptr},
    {nullptr, 47, KitMenuIdStyle(VariableManagerMain::IdSelectAll, kOn), nullptr},
    {nullptr, 0, 0, nullptr},
};
KitMenuDescriptionML kViewItems[] = {
    {nullptr, 180, KitMenuIdStyle(VariableManagerMain::IdLibrary, kOn), nullptr},
    {nullptr, 0, 0, nullptr},
};
KitMenuDescriptionML kEditItems[] = {
    {nullptr, 174, KitMenuIdStyle(VariableManagerMain::IdCreateFolder, kOn), nullptr},
    {nullptr, 177, KitMenuIdStyle(VariableManagerMain::IdUnlock, kOn), nullptr},
    {nullptr, 176, KitMenuIdStyle(VariableManagerMain::IdLock, kOn), nullptr},
    {nullptr, 175, KitMenuIdStyle(VariableManagerMain::IdRename, kOn), nullptr},
    {nullptr, 123, KitMenuIdStyle(VariableManagerMain::IdDelete, kOn), nullptr},
    {nullptr, 0, 0, nullptr},
};
// Search carries its own id and no table, so pressing it acts at once; the headings beside it have
// id 0 and open one.
KitMenuDescriptionML kNormalBar[] = {
    {nullptr, 146, KitMenuIdStyle(VariableManagerMain::IdSearch, kOn), nullptr},
    {nullptr, 112, KitMenuIdStyle(0, kOn), kAllItems},
    {nullptr, 178, KitMenuIdStyle(0, kOn), kViewItems},
    {nullptr, 41, KitMenuIdStyle(0, kOn), kEditItems},
    {nullptr, 0, 0, nullptr},
};
// The developer aids: literal texts, no messages.
constexpr unsigned short kNamed = 0x8000 | 0x2000;
// Stands in the message number's place in each row that brings a literal text.
constexpr uint32_t kTextOnly = 0xFFFFFFFF;
// Message passes these ids to DebugCommand, and only while the debug display is on and no export
// is under way.
KitMenuDescriptionML kDebugItems[] = {
    {"Make Big Size Variable", kTextOnly, KitMenuIdStyle(VariableManagerMain::IdBigVariable, kNamed), nullptr},
    {"MCS Free Size", kTextOnly, KitMenuIdStyle(VariableManagerMain::IdFreeSize, kNamed), nullptr},
    {"MemoryFullSet", kTextOnly, KitMenuIdStyle(VariableManagerMain::IdMemoryFull, kNamed), nullptr},
    {"OTHR_MEMSet", kTextOnly, KitMenuIdStyle(VariableManagerMain::IdOtherMemory, kNamed), nullptr},
    {"DataAutoSet", kTextOnly, KitMenuIdStyle(VariableManagerMain::IdDataAutoSet, kNamed), nullptr},
    {"\"@APLWORK\" Folder", kTextOnly, KitMenuIdStyle(VariableManagerMain::IdAplWorkFolder, kNamed), nullptr},
    {"\"system\" Folder", kTextOnly, KitMenuIdStyle(VariableManagerMain::IdSystemFolder, kNamed), nullptr},
    {"\"@REV3\" Folder", kTextOnly, KitMenuIdStyle(VariableManagerMain::IdRev3Folder, kNamed), nullptr},
    {"\"@REV2\" Folder", kTextOnly, KitMenuIdStyle(VariableManagerMain::IdRev2Folder, kNamed), nullptr},
    {"\"@REV1\" Folder", kTextOnly, KitMenuIdStyle(VariableManagerMain::IdRev1Folder, kNamed), nullptr},
    {"HiddenFolderView", kTextOnly, KitMenuIdStyle(VariableManagerMain::IdHiddenFolders, kNamed), nullptr},
    {nullptr, 0, 0, nullptr},
};
KitMenuDescriptionML kSearchItems[] = {
    {nullptr, 146, KitMenuIdStyle(VariableManagerMain::IdSearch, kOn), nullptr},
    {nullptr, 0, 0, nullptr},
};
KitMenuDescriptionML kDebugBar[] = {
    {"Debug", kTextOnly, KitMenuIdStyle(0, kNamed), kDebugItems},
    {nullptr, 146, KitMenuIdStyle(VariableManagerMain::IdSearch, kOn), nullptr},
    {nullptr, 112, KitMenuIdStyle(0, kOn), kAllItems},
    {nullptr, 178, KitMenuIdStyle(0, kOn), kViewItems},
    {nullptr, 41, KitMenuIdStyle(0, kOn), kEditItems},
    {nullptr, 0, 0, nullptr},
};
// The form with a title of its own keeps Search in a menu.
KitMenuDescriptionML kDebugMenuBar[] = {
    {"Debug", kTextOnly, KitMenuIdStyle(0, kNamed), kDebugItems},
    {nullptr, 146, KitMenuIdStyle(0, kOn), kSearchItems},
    {nullptr, 112, KitMenuIdStyle(0, kOn), kAllItems},
    {nullptr, 178, KitMenuIdStyle(0, kOn), kViewItems},
    {nullptr, 41, KitMenuIdStyle(0, kOn), kEditItems},
    {nullptr, 0, 0, nullptr},
};
// Without the edit table, folders cannot be created, renamed, locked or deleted from the menu
// during an export.
KitMenuDescriptionML kExportBar[] = {
    {nullptr, 146, KitMenuIdStyle(VariableManagerMain::IdSearch, kOn), nullptr},
    {nullptr, 112, KitMenuIdStyle(0, kOn), kAllItems},
    {nullptr, 178, KitMenuIdStyle(0, kOn), kViewItems},
    {nullptr, 0, 0, nullptr},
};


// A lookup error, a missing record and a blank name all give null, so callers need a single test.
// The result points at the folder's record itself: writing through it, as ValFoundAllOff does,
// changes the folder.
MCSFolderRecord* namedFolder(int n) {
    MCSFolderRecord* r = nullptr;
    if (GetFolderManagementAdr(n, &r) || !r || !r->name[0]) return nullptr;
    return r;
}

std::string folderName(const MCSFolderRecord* r) {
    // The record's name may fill all 8 bytes without an end mark; the ninth byte provides it.
    char text[9] = {};
    std::memcpy(text, r->name, 8);
    return text;
}

// Null means the built-in screen. SetVariableManagerRun keeps it so that RunVariableManager itself
// is never stored here.
VariableManagerRun gRun = nullptr;

} // namespace folder_screen


// Shows the name, a line break and the reason. With cancel the user's answer is returned, and
// callers in a loop go on only for 1002; without it there is no choice, so 1002 is returned
// outright.
int VariableManagerTell(int title, const std::string& name, int reason, bool withCancel) {
    const std::string text = name + "\r" + GetLangText(reason);
    if (withCancel) return ConfirmationWindow(GetLangText(title), text.c_str());
    ErrorWindow(GetLangText(title), text.c_str(), true);
    return 1002;
}

VariableManagerMain::VariableManagerMain()
    : ValLineScreen(IsSideway() ? 5 : 3, 0, GetLangText(154), nullptr, 4, KeypadBehind) {
    Build(GetDebugInformationDisplayON() ? folder_screen::kDebugBar : folder_screen::kNormalBar);
}

// A nonzero mode makes this the export form, with its own bar and button, and is handed on to each
// variable screen OpenFolder starts.
VariableManagerMain::VariableManagerMain(int mode, int titleMessage)
    : ValLineScreen(3, 0, GetLangText(titleMessage), nullptr, 4, KeypadBehind), exportMode(mode) {
    Build(mode ? folder_screen::kExportBar
               : GetDebugInformationDisplayON() ? folder_screen::kDebugMenuBar : folder_screen::kNormalBar);
}

// Lays out the screen from the top down, then fills it. The lines have to exist before ReSetData,
// which uses them without a null test.
void VariableManagerMain::Build(KitMenuDescriptionML* menus) {
    auto* bar = new KitMenuBar(menus, KitMenuBar::TypeDialogBar);
    Add(bar, 0);
    InitClient();
    const KitRect& c = clientRect;
    // Fewer lines fit when the display lies sideways.
    visibleLines = IsSideway() ? 7 : MaxLines;
    auto* current = new KitPrompt((short)(c.left + 5), (short)(c.top + 8), GetLangText(182), 0, 0x2041, nullptr);
    Add(current, 0);
    folderBox = new KitComboBox(KitRect((short)(current->fullRect.right + 5), (short)(c.top + 3), (short)(c.right - 5),
                                        (short)(c.top + 183)),
                                IdFolderBox, 2);
    folderBox->SetScrollMode(2);
    const short top = (short)(c.top + 3 + KitComboBox::ClosedHeight + 4);
    const short bottom = (short)(top + visibleLines * LineHeight - 1);
    scroll = AddValLines(this, KitRect(c.left, top, c.right, bottom), visibleLines, false, IdScroll, lines);
    AddBottomButton(this, (short)(c.left + 5), exportMode ? 2309 : 97, exportMode ? IdExport : IdInput);
    AddBottomButton(this, (short)(c.right - 100), 105, IdClose);
    // The folder box goes last so that its open list lies over the lines.
    Add(folderBox, 0);
    // MakeFolderDispList is given no size, so the array must have the full kFolderDispListEntries.
    // It is allocated once and refilled in place, and the zeroed entries count as blank names,
    // which end the loops over it.
    list = static_cast<_FOLDERDISPLISTSTRUCT*>(std::calloc(kFolderDispListEntries, sizeof(_FOLDERDISPLISTSTRUCT)));
    // Without the array the screen still opens, with empty lines: the methods that read list test
    // it first.
    if (!list) {
        ErrWin(4, 0);
        return;
    }
    listedCount = MakeFolderDispList(list, 0);
    systemFolderMode = 0;
    // The box is filled from list, so the list has to be complete before ReSetDataComboBox runs.
    ReSetData();
    ReSetDataComboBox();
}

VariableManagerMain::~VariableManagerMain() {
    // The marks are kept in main memory and would show up again the next time the screen opens.
    // The library folder's check mark is taken off by name in addition to the general call.
    ClibFolderSelectOffAll();
    ClibFolderSelectOff("library");
    ClibFolderCursorOffAll();
    ValFoundAllOff();
    std::free(list);
}

// Fetches the folders again and ties the lines to the entries. Run it after any change to folders
// or marks, since lines and commands work from this copy.
void VariableManagerMain::ReSetData() {
    if (!list) return;
    listedCount = MakeFolderDispList(list, systemFolderMode ? 2 : 0);
    // Moves the view back when it would run past the end. With 7 lines, 12 folders and
    // firstVisible 8, 12 is less than 15, so firstVisible becomes 5.
    if (listedCount < firstVisible + visibleLines)
        firstVisible = listedCount < visibleLines ? 0 : listedCount - visibleLines;
    KitScrollInfo info{0, (short)listedCount, (short)firstVisible, 1, (short)visibleLines};
    if (scroll) scroll->Reset(&info);
    for (int k = 0; k < visibleLines; ++k) {
        ValLineControl* line = lines[k];
        const int entry = firstVisible + k;
        if (entry < listedCount && list[entry].name[0]) {
            line->folderRecord = &list[entry];
            line->Enable();
            // Bits of attribute: 0x80 checked, 0x40 cursor, 0x01 locked. The found mark of a
            // search is bit 0 of secondAttribute instead.
            line->SetChecked(list[entry].attribute & 0x80);
            line->SetSelected(list[entry].attribute & 0x40 ? 1 : 0, 0);
            line->SetLockMark(list[entry].attribute & 0x01);
            line->SetFoundMark(list[entry].secondAttribute & 0x01);
        } else {
            // A line below the last folder must not keep the entry it showed before, or Listed
            // would still count it.
            line->folderRecord = nullptr;
            line->SetSelected(0, 1);
            line->Disable();
        }
    }
}

void VariableManagerMain::Refresh() {
    ReSetData();
    if (IsVisible()) Draw();
}

void VariableManagerMain::ReSetDataComboBox() {
    if (!folderBox || !list) return;
    folderBox->Clear();
    char current[9] = {};
    BMCSGetCurrentFolder(current, nullptr, nullptr);
    KitThing* shown = nullptr;
    // The last entry of the array is never used for an item, and a blank name ends the list early.
    for (int i = 0; i < listedCount && i < kFolderDispListEntries - 1 && list[i].name[0]; ++i) {
        // The item's id is its list position plus 1. Message turns it back with list[m.data - 1],
        // so the box has to keep the order of the list.
        auto* item = new KitComboBoxItemPrompt(KitRect(0, 0, 200, KitComboBoxItemPrompt::Height - 1), list[i].name,
                                               (unsigned short)(i + 1), 41025);
        folderBox->AddToEnd(item, 0);
        if (std::strncmp(list[i].name, current, 8) == 0) shown = item;
    }
    // When the current folder is not in the list, nothing is selected in the box.
    if (shown) folderBox->SetSelected(shown);
    if (KitThing* close = Find(IdClose, 1)) {
        // The close button is made able to take the focus first, then gets it.
        close->status |= StatusAcceptsFocus;
        MoveFocusTree(close);
    }
}

// Reads the folder records directly and not the list, so it is right even before a Refresh.
// Returns the number of checked folders; name, if given, needs 9 bytes and receives the cursor
// folder or an empty string. Should several carry the cursor, the one with the highest number
// wins.
int VariableManagerMain::ChkFolderDsipState(char* name) {
    int checked = 0;
    if (name) name[0] = 0;
    for (int n = folder_screen::kFirstNamedFolder; n <= folder_screen::kLastNamedFolder; ++n) {
        const MCSFolderRecord* r = folder_screen::namedFolder(n);
        if (!r) continue;
        if (r->attr & 0x80) ++checked;
        if ((r->attr & 0x40) && name) std::snprintf(name, 9, "%s", folder_screen::folderName(r).c_str());
    }
    return checked;
}

void VariableManagerMain::ValFoundAllOff() {
    // Only bit 0 is cleared; the other bits of the byte are kept.
    for (int n = folder_screen::kFirstNamedFolder; n <= folder_screen::kLastNamedFolder; ++n)
        if (MCSFolderRecord* r = folder_screen::namedFolder(n)) r->zero = (unsigned char)(r->zero & ~1);
}

int VariableManagerMain::ValSerachAllFolders(const char* name) {
    // Marks of the last search go first, so that the screen never shows the hits of two names
    // together.
    ValFoundAllOff();
    int found = 0;
    if (!list) return 0;
    // Only listed folders are searched, so hidden ones count only once the list shows them. If the
    // name is in two of five listed folders, those two are marked and the result is 2.
    for (int i = 0; i < listedCount && list[i].name[0]; ++i) {
        MCSFolderRecord* record = nullptr;
        if (BMCSSearchFolder(list[i].name, &record, nullptr) || !record) continue;
        if (BMCSSearchVariable(list[i].name, name, nullptr, nullptr, nullptr, nullptr) != 0) continue;
        // The mark is set in main memory; it reaches the lines with the next ReSetData, which
        // SearchCommand brings about.
        record->zero = (unsigned char)(record->zero | 1);
        ++found;
    }
    return found;
}

const char* VariableManagerMain::EntryName(int lineId) const {
    const int entry = firstVisible + lineId - 1;
    return list && entry >= 0 && entry < listedCount ? list[entry].name : "";
}

unsigned short VariableManagerMain::LineSignal(int lineId, int n) {
    // Copied, because the Refresh at the end refills the array the name lies in.
    const std::string name = EntryName(lineId);
    switch (n) {
    case 2:
        // With maskFocusLost set, the loss of focus leaves the cursor mark where it is.
        if (maskFocusLost) return 0;
        ClibFolderCursorOffAll();
        break;
    case 8: {
        char cursor[9] = {};
        // The folder to open is the one with the cursor mark, not the one looked up from the
        // line's id.
        ChkFolderDsipState(cursor);
        if (cursor[0]) return OpenFolder(cursor);
        return 0;
    }
    case 9:
        ClibFolderSelectOn(name.c_str());
        ClibFolderCursorOn(name.c_str());
        break;
    case 10:
        ClibFolderSelectOff(name.c_str());
        ClibFolderCursorOn(name.c_str());
        break;
    case 11:
        ClibFolderCursorOffAll();
        ClibFolderCursorOn(name.c_str());
        break;
    default:
        return 0;
    }
    Refresh();
    return 0;
}

bool VariableManagerMain::Listed(const ValLineControl& line) const { return line.folderRecord; }

unsigned short VariableManagerMain::OpenFolder(const char* name) {
    unsigned short r;
    {
        // The window's block ends before the result is used, so the variable screen has already
        // taken off its cursor mark when this screen closes or redraws.
        SmartKitWindow screen(new VariableDispMain(this, name, exportMode, exportMode ? 2300 : 154));
        r = screen.DoModal();
    }
    // IdInput means a name was handed back or an export was run, so this screen has nothing left
    // to do. After any other result it stays and is redrawn, as the variables may have changed.
    if (r == VariableDispMain::IdInput) return Close(IdInput);
    Refresh();
    return 0;
}

unsigned short VariableManagerMain::Close(unsigned short code) {
    // Sent to the base class directly, with code as the data that becomes the dialog's result.
    KitMessage done(SignalType(IdInput), this, this, code);
    return QDDialog::Message(done);
}

unsigned short VariableManagerMain::HandBack() {
    char cursor[9] = {};
    ChkFolderDsipState(cursor);
    if (!cursor[0]) return 0;
    // Only 0 closes the screen. A positive result is shown as an error, a negative one passes
    // silently, and both leave the screen open.
    const int r = SetStringInput(cursor);
    if (r == 0) return Close(IdInput);
    if (r > 0) ErrWin(r, 0);
    return 0;
}

// Returns the popup's answer and not whether a folder was made: Message refreshes on 1002 even
// after a refused name.
int VariableManagerMain::CreateFolderCommand() {
    char name[16] = {};
    unsigned short answer;
    {
        SmartKitWindow popup(new CMNPUPInputType1(GetLangText(174), GetLangText(129), name, 8, KeypadPage0 + 5));
        answer = popup.DoModal();
    }
    if (answer != 1002 || MCSNameCheck(name)) return answer;
    // Names kept for system folders are turned down before anything is created.
    if (ClibSytemFolderNameChk(name)) {
        VariableManagerTell(190, name, 361, false);
        return answer;
    }
    unsigned char number = 0;
    switch (const int r = BMCSCreateFolder(name, &number)) {
    case 0: break;
    case 66: VariableManagerTell(190, name, 358, false); break;
    case 67: VariableManagerTell(190, name, 420, false); break;
    default: ExceptionErr(r); break;
    }
    return answer;
}

// Works on the cursor folder alone and ignores check marks. Returns 0 without one, which keeps
// Message from refreshing; otherwise it returns the popup's answer, even when the rename was
// refused.
int VariableManagerMain::RenameFolderCommand() {
    char old[9] = {};
    ChkFolderDsipState(old);
    if (!old[0]) return 0;
    char typed[9] = {};
    unsigned short answer;
    {
        SmartKitWindow popup(new RenameWin(GetLangText(186), old, typed, sizeof typed));
        answer = popup.DoModal();
    }
    if (answer != 1002 || MCSNameCheck(typed)) return answer;
    switch (const int r = BMCSRenameFolder(old, typed)) {
    case 0:
        ClibFolderCursorOffAll();
        MoveFocusTree(this);
        break;
    // The typed name is shown for 66 and 73, the old one for 70 and 71.
    case 66: VariableManagerTell(187, typed, 358, false); break;
    case 70: case 71: VariableManagerTell(187, old, 357, false); break;
    case 73: VariableManagerTell(187, typed, 386, false); break;
    default: ExceptionErr(r); break;
    }
    return answer;
}

// Deletes the folder's checked variables and, with withFolder, the folder after them. The result
// tells a caller with several folders whether to go on: 1 for done, also for a folder that is not
// there, and 0 when the user stopped or the folder's deletion failed with an unlisted error.
int DeleteFolderAll(const char* folder, int withFolderName, int withFolder) {
    MCSFolderRecord* record = nullptr;
    if (BMCSSearchFolder(folder, &record, nullptr) || !record) return 1;
    // The count is taken once, before anything goes. Each step deals with one of the original
    // entries, by deleting or passing it, so the loop ends after all have been seen.
    const int steps = record->count;
    int position = 0;
    for (int step = 0; step < steps; ++step) {
        uint32_t count = 0;
        // Looked up anew in each step, because a deletion shifts the directory. With A checked, B
        // not and C checked: A goes at position 0, B moves there and is passed, then C is found at
        // position 1 and goes.
        const MCSDirEntry* entries = FolderDirectory(record, count);
        if (!entries || position >= (int)count) break;
        const MCSDirEntry& e = entries[position];
        if (!(e.attr & 0x80)) {
            ++position;
            continue;
        }
        char name[9] = {};
        // Copied out, since e points into the directory that the deletion changes.
        std::memcpy(name, e.name, 8);
        const int r = BMCSDeleteVariable(folder, name);
        if (r == 0) continue;  // the entries behind move up
        // The entry stayed, so it has to be stepped over or the next step would try it again.
        ++position;
        if (r == 50 || r == 52) {
            std::string shown = withFolderName ? std::string(folder) + "\\" + name : std::string(name);
            if (shown.size() > 26) shown.resize(26);
            if (VariableManagerTell(185, shown, r == 50 ? 357 : 386, true) != 1002) return 0;
        } else {
            ExceptionErr(r);
        }
    }
    if (!withFolder) return 1;
    // Unchecked or refused variables are still in the folder at this point; it is left to this
    // call to refuse.
    const int r = BMCSDeleteFolder(folder);
    int reason = 0;
    switch (r) {
    case 0: return 1;
    case 69: reason = 381; break;
    case 70: case 71: reason = 357; break;
    case 72: reason = 121; break;
    default: ExceptionErr(r); return 0;
    }
    // Pressing on after the message counts as going on to the next folder, though this one still
    // exists.
    return VariableManagerTell(185, folder, reason, true) == 1002 ? 1 : 0;
}

// Locks or unlocks the checked variables of a folder. The result is 0 only when the user stops at
// a message; a missing folder and other errors still give 1, so a caller's loop carries on.
int LockOnOffAllVariable(const char* folder, int on, int withFolderName, int setFolderFlag) {
    MCSFolderRecord* record = nullptr;
    if (BMCSSearchFolder(folder, &record, nullptr) || !record) return 1;
    // The folder's own flag changes before its variables and stays changed even if the user stops
    // among them.
    if (setFolderFlag) record->attr = (unsigned char)(on ? record->attr | 0x01 : record->attr & ~0x01);
    uint32_t count = 0;
    const MCSDirEntry* entries = FolderDirectory(record, count);
    // Locking changes no entry's place: the names are taken first.
    std::vector<std::string> checked;
    for (uint32_t i = 0; entries && i < count; ++i)
        if (entries[i].attr & 0x80) {
            char name[9] = {};
            std::memcpy(name, entries[i].name, 8);
            checked.emplace_back(name);
        }
    for (const std::string& name : checked) {
        const int r = on ? BMCSVariableLockOn(folder, name.c_str()) : BMCSVariableLockOff(folder, name.c_str());
        if (r == 0) continue;
        if (r == 52) {
            const std::string shown = withFolderName ? std::string(folder) + "\\" + name : name;
            if (VariableManagerTell(on ? 188 : 189, shown, 386, true) != 1002) return 0;
        } else {
            ExceptionErr(r);
        }
    }
    return 1;
}

void VariableManagerMain::LockOnOffCheckedFolder(int on) {
    char cursor[9] = {};
    // The cursor folder is used only when none is checked.
    if (ChkFolderDsipState(cursor) > 0) {
        // Walks the list as it stands, which works because locking neither adds nor removes
        // folders. An answer of 0 stops the remaining folders too.
        for (int i = 0; i < listedCount && i < kFolderDispListEntries && list[i].name[0]; ++i)
            if ((list[i].attribute & 0x80) && !LockOnOffAllVariable(list[i].name, on, 1, 1)) break;
    } else if (cursor[0]) {
        LockOnOffAllVariable(cursor, on, 1, 1);
    }
}

// Returns the answer to the confirmation, so Message refreshes list and box whenever the user
// agreed, even if some folders could not be deleted.
int VariableManagerMain::DeleteCheckedFolder() {
    const int answer = ConfirmationWindow(GetLangText(123), GetLangText(184));
    if (answer != 1002) return answer;
    char cursor[9] = {};
    if (ChkFolderDsipState(cursor) > 0) {
        // The names first: deleting folders moves the list.
        std::vector<std::string> checked;
        for (int i = 0; i < listedCount && i < kFolderDispListEntries - 1 && list[i].name[0]; ++i)
            if (list[i].attribute & 0x80) checked.emplace_back(list[i].name);
        for (const std::string& name : checked)
            if (DeleteFolderAll(name.c_str(), 1, 1) != 1) break;
    } else if (cursor[0]) {
        DeleteFolderAll(cursor, 1, 1);
    }
    // The lit folder may be gone, so the cursor is dropped everywhere and the focus is placed
    // anew.
    ClibFolderCursorOffAll();
    MoveFocusTree(this);
    return answer;
}

void VariableManagerMain::SearchCommand() {
    char name[16] = {};
    unsigned short answer;
    {
        SmartKitWindow popup(new CMNPUPInputType1(GetLangText(146), GetLangText(153), name, 8, KeypadPage0 + 5));
        answer = popup.DoModal();
    }
    // The tests stop at the first that fails: after a cancel or a bad name no search runs, and the
    // found marks of the last one remain.
    if (answer == 1002 && !MCSNameCheck(name) && ValSerachAllFolders(name) == 0) VariableManagerTell(146, name, 370, false);
    Refresh();
}

unsigned short VariableManagerMain::ExportCommand() {
    char cursor[9] = {};
    const int checked = ChkFolderDsipState(cursor);
    // With neither a check mark nor a cursor there is nothing to export, and the screen stays
    // open.
    if (!checked && !cursor[0]) return 0;
    QDString name, folder;
    {
        // The chooser of the drive folder runs the export when OK is pressed.
        auto* chooser = new FlashFileDialog(&name, &folder, 8, 2335, 4, this);
        chooser->several = checked > 0 ? 1 : 0;
        chooser->variableManager = this;
        SmartKitWindow run(chooser);
        run.DoModal();
    }
    // Closes the screen whether or not the export was confirmed.
    return Close(IdInput);
}

unsigned short VariableManagerMain::Message(const KitMessage& m) {
    unsigned short lineId = 0, n = 0;
    // A signal counts as a line's only if its source is that line; otherwise the switch gets to
    // judge it.
    if (SeparateSignal((short)m.type, lineId, n) && lineId >= 1 && lineId <= 17 && LineOf(lineId) &&
        m.source == LineOf(lineId)) {
        return LineSignal(lineId, n);
    }
    switch (m.type) {
    case MsgKeyDown:
        // LineKey has the first say on these two keys; if it does not take them, the base class
        // does.
        if ((m.data == 606 || m.data == 607) && LineKey(m.data)) return 0;
        return QDDialog::Message(m);
    case SignalType(IdScroll):
        if (scroll) firstVisible = scroll->info.current;
        Refresh();
        return 0;
    case SignalType(IdFolderBox, 13):
        // The data is the item's id, from 1 up; the range test keeps anything else from indexing
        // the list.
        if (list && m.data >= 1 && m.data <= listedCount) BMCSSetCurrentFolder(list[m.data - 1].name, nullptr, nullptr);
        return 0;
    case SignalType(IdInput):
        // The screen's own closing message goes to the base class, so it does not start HandBack a
        // second time.
        if (m.source == this) return QDDialog::Message(m);
        return HandBack();
    case SignalType(IdExport):
        return ExportCommand();
    case SignalType(IdCreateFolder):
    case SignalType(IdRename):
    case SignalType(IdDelete): {
        const int r = m.type == SignalType(IdCreateFolder) ? CreateFolderCommand()
                      : m.type == SignalType(IdRename)     ? RenameFolderCommand()
                                                           : DeleteCheckedFolder();
        // The folder names may have changed, so the box is rebuilt as well. That happens after
        // Refresh has drawn, hence the second Draw.
        if (r == 1002) {
            Refresh();
            ReSetDataComboBox();
            if (IsVisible()) Draw();
        }
        return 0;
    }
    case SignalType(IdUnlock):
    case SignalType(IdLock):
        LockOnOffCheckedFolder(m.type == SignalType(IdLock) ? 1 : 0);
        Refresh();
        return 0;
    case SignalType(IdLibrary):
        return OpenFolder("library");
    case SignalType(IdDeselectAll):
        ClibFolderSelectOffAll();
        Refresh();
        return 0;
    case SignalType(IdSelectAll):
        ClibFolderSelectOnAll();
        Refresh();
        return 0;
    case SignalType(IdSearch):
        SearchCommand();
        return 0;
    case SignalType(IdHiddenFolders):
    case SignalType(IdAplWorkFolder):
    case SignalType(IdSystemFolder):
    case SignalType(IdRev3Folder):
    case SignalType(IdRev2Folder):
    case SignalType(IdRev1Folder):
    case SignalType(IdDataAutoSet):
    case SignalType(IdOtherMemory):
    case SignalType(IdMemoryFull):
    case SignalType(IdFreeSize):
    case SignalType(IdBigVariable):
        // The aids exist only with the debug information display on.
        if (!GetDebugInformationDisplayON() || exportMode) return QDDialog::Message(m);
        // Recovers the id from the signal type; the division drops the low part. Type 1728 gives
        // (1728 - 128) / 16 = 100, and so does 1735.
        DebugCommand((unsigned short)((m.type - 128) / 16));
        return 0;
    default:
        return QDDialog::Message(m);
    }
}

void VariableManagerMain::DebugCommand(unsigned short id) {
    // Indexed by id - IdAplWorkFolder, so the names must stand in the order of the ids.
    static const char* const systemFolders[] = {"@APLWORK", "system", "@REV3", "@REV2", "@REV1"};
    switch (id) {
    case IdHiddenFolders:
        // Makes ReSetData ask for list mode 2. Nothing in this class turns it off again, so it
        // holds until the screen is closed.
        systemFolderMode = 1;
        firstVisible = 0;
        break;
    case IdAplWorkFolder: case IdSystemFolder: case IdRev3Folder: case IdRev2Folder: case IdRev1Folder: {
        // A name handed back here leaves the folder screen open.
        SmartKitWindow screen(new VariableDispMain(this, systemFolders[id - IdAplWorkFolder]));
        screen.DoModal();
        break;
    }
    case IdDataAutoSet: {
        DebugTestClass data;
        data.Execute();
        ReSetDataComboBox();
        break;
    }
    case IdOtherMemory: MakeOTHR_MEM(); break;
    case IdMemoryFull: FullDataSet(); break;
    case IdFreeSize: ShowMCSFreeSize(); return;
    case IdBigVariable: MakeBigSizeVariable(); break;
    default: return;
    }
    Refresh();
}

int RunVariableManager() {
    if (folder_screen::gRun) return folder_screen::gRun();
    SmartKitWindow screen(new VariableManagerMain());
    return screen.DoModal();
}

// A replacement set with SetVariableManagerRun gets neither mode nor title.
int RunVariableManager(int mode, int titleMessage) {
    if (folder_screen::gRun) return folder_screen::gRun();
    SmartKitWindow screen(new VariableManagerMain(mode, titleMessage));
    return screen.DoModal();
}

VariableManagerRun SetVariableManagerRun(VariableManagerRun run) {
    // The cast picks the overload without parameters.
    const VariableManagerRun screen = static_cast<int (*)()>(RunVariableManager);
    // Never null: with no replacement set, the built-in run is returned, so the caller can hand
    // the result back later to restore the earlier state.
    VariableManagerRun previous = folder_screen::gRun ? folder_screen::gRun : screen;
    // The built-in run is stored as null. Stored as itself, RunVariableManager would call itself
    // through gRun without end.
    folder_screen::gRun = run == screen ? nullptr : run;
    return previous;
}
