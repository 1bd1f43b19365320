// The variable manager's variable screen: its layout, the line signals and
// the variable commands. The list itself is built in VariableDispList.cpp.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "apps/shared/MCSNameCheck.h"
#include "apps/storage/FlashFileDialog.h"
#include "apps/storage/GetDispValType.h"
#include "apps/storage/GetSelectedFolderName.h"
#include "apps/storage/RenameWin.h"
#include "apps/storage/StorageDialogButtons.h"
#include "apps/storage/ValLineControl.h"
#include "apps/storage/VariableDispList.h"
#include "apps/storage/VariableManager.h"
#include "core/storage/ClibMarks.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/ConfirmationWindow.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/widgets/SmartKitWindow.h"

namespace variable_screen {

constexpr unsigned short kOn = 0x8000;

// A null text leaves the wording to the message number beside it, and the row of zeros ends the
// table. The id of a chosen row comes back as a signal to Message, so a new row needs a case
// there.
KitMenuDescriptionML kAllItems[] = {
    {nullptr, 181, KitMenuIdStyle(VariableDispMain::IdDeselectAll, kOn), nullptr},
    {nullptr, 47, KitMenuIdStyle(VariableDispMain::IdSelectAll, kOn), nullptr},
    {nullptr, 0, 0, nullptr},
};
KitMenuDescriptionML kViewItems[] = {
    {nullptr, 180, KitMenuIdStyle(VariableDispMain::IdLibrary, kOn), nullptr},
    {nullptr, 179, KitMenuIdStyle(VariableDispMain::IdVariableType, kOn), nullptr},
    {nullptr, 0, 0, nullptr},
};
KitMenuDescriptionML kEditItems[] = {
    {nullptr, 177, KitMenuIdStyle(VariableDispMain::IdUnlock, kOn), nullptr},
    {nullptr, 176, KitMenuIdStyle(VariableDispMain::IdLock, kOn), nullptr},
    {nullptr, 136, KitMenuIdStyle(VariableDispMain::IdMove, kOn), nullptr},
    {nullptr, 45, KitMenuIdStyle(VariableDispMain::IdCopy, kOn), nullptr},
    {nullptr, 175, KitMenuIdStyle(VariableDispMain::IdRename, kOn), nullptr},
    {nullptr, 123, KitMenuIdStyle(VariableDispMain::IdDelete, kOn), nullptr},
    {nullptr, 0, 0, nullptr},
};
// The three headings carry id 0 because they only open their item tables; no command belongs to
// them.
KitMenuDescriptionML kNormalBar[] = {
    {nullptr, 112, KitMenuIdStyle(0, kOn), kAllItems},
    {nullptr, 178, KitMenuIdStyle(0, kOn), kViewItems},
    {nullptr, 41, KitMenuIdStyle(0, kOn), kEditItems},
    {nullptr, 0, 0, nullptr},
};
// The edit table is left out here, so with this bar lock, move, copy, rename and delete have no
// menu entry.
KitMenuDescriptionML kExportBar[] = {
    {nullptr, 112, KitMenuIdStyle(0, kOn), kAllItems},
    {nullptr, 178, KitMenuIdStyle(0, kOn), kViewItems},
    {nullptr, 0, 0, nullptr},
};

// The stored form of a name the list shows; empty when it has none.
std::string storedName(const char* shown) {
    char out[64] = {};
    int length = 0, at = 0;
    // A null or empty name never reaches the converter, and a conversion error gives the same
    // empty string. Callers with a single variable test for it or hand it on as a name that
    // matches nothing.
    if (!shown || !*shown || InterMediate_ConvertLine(shown, out, &length, &at, sizeof out) != 0) return "";
    // Stored names have at most 8 bytes, so anything the conversion wrote beyond them is cut off.
    out[8] = 0;
    return out;
}

} // namespace variable_screen

std::string VariableDispMain::StoredNameOf(const char* shown) { return variable_screen::storedName(shown); }

// Build is not called here: folderName stays empty and the prompts, scroll bar and list stay null.
// The other methods test for these nulls, and the destructor skips the marks because there is no
// folder.
VariableDispMain::VariableDispMain() : ValLineScreen(KitRect(0, 0, 319, 499), "", nullptr, 4, KeypadLeave) {}

VariableDispMain::VariableDispMain(VariableManagerMain* owner, const char* folder)
    : ValLineScreen(3, 0, GetLangText(154), nullptr, 4, KeypadBehind), manager(owner) {
    std::snprintf(folderName, sizeof folderName, "%s", folder ? folder : "");
    Build(154, false);
}

// A nonzero mode picks the export bar and the export button in Build. The keypad toggle is shut
// off after Build, whatever the mode.
VariableDispMain::VariableDispMain(VariableManagerMain* owner, const char* folder, int mode, int titleMessage)
    : ValLineScreen(IsSideway() ? 5 : 3, 0, GetLangText(titleMessage), nullptr, 4, KeypadLeave), exportMode(mode),
      manager(owner) {
    std::snprintf(folderName, sizeof folderName, "%s", folder ? folder : "");
    Build(titleMessage, mode != 0);
    keypadToggleAllowed = false;
}

VariableDispMain::~VariableDispMain() {
    // The cursor mark is kept in main memory, not in this object, so it would outlive the screen.
    // It is taken off only when a folder was named and main memory has an address. Check marks are
    // not touched here.
    if (folderName[0] && MCSGetMCSTopAddress()) ClibVariableCursorOffAll(folderName);
    // The records go back through free, so whatever fills list has to take them from the malloc
    // family.
    std::free(list);
}

void VariableDispMain::Build(int, bool exporting) {
    Add(new KitMenuBar(exporting ? variable_screen::kExportBar : variable_screen::kNormalBar, KitMenuBar::TypeDialogBar), 0);
    InitClient();
    const KitRect& c = clientRect;
    titlePrompt = new KitPrompt((short)(c.left + 10), (short)(c.top + 8), folderName, 0, 0x2041, nullptr);
    Add(titlePrompt, 0);
    // For a folder that cannot be found the screen ends up with menu bar and title alone.
    // countPrompt and scroll then stay null, which is why ShowCount, ReSetData and Message test
    // them.
    if (BMCSSearchFolder(folderName, nullptr, nullptr) != 0) return;
    // Set before the lines are made, since it gives both their number and the height of their
    // area.
    visibleLines = IsSideway() ? 7 : MaxLines;
    countPrompt = new KitPrompt((short)(c.left + (exporting ? 150 : 110)), (short)(c.top + 8),
                                (short)(c.right - 5 - (c.left + (exporting ? 150 : 110))), "", 0, 0x2041, nullptr);
    Add(countPrompt, 0);
    AddBottomButton(this, (short)(c.left + 5), exporting ? 2309 : 97, exporting ? IdExport : IdInput);
    AddBottomButton(this, (short)(c.right - 100), 105, IdClose);
    filter = 1;
    MakeValDispList(folderName, 1);
    const short top = (short)(titlePrompt->fullRect.bottom + 6);
    // The rectangle includes its last row, hence the minus 1: top 40 with 7 lines of height 30
    // would end at 249.
    const short bottom = (short)(top + visibleLines * LineHeight - 1);
    scroll = AddValLines(this, KitRect(c.left, top, c.right, bottom), visibleLines, true, IdScroll, lines);
    // Has to follow AddValLines, which fills lines and returns the scroll bar that are set up
    // here.
    ReSetData();
}

void VariableDispMain::ShowCount() {
    if (!countPrompt) return;
    const std::string text = std::to_string(listedCount) + GetLangText(183);
    countPrompt->DataSet(text.c_str());
}

// Rebuilds the records from main memory and ties the lines to them again. Each line holds a
// pointer into list, so after any change to the variables, the filter or firstVisible this has to
// run before the lines are used.
void VariableDispMain::ReSetData() {
    MakeValDispList(folderName, filter);
    // Keeps the last page full when the list has shrunk. With 7 lines, 10 variables and
    // firstVisible 5, 10 is less than 12 and firstVisible becomes 3; with 4 variables it becomes
    // 0.
    if (listedCount < firstVisible + visibleLines)
        firstVisible = listedCount < visibleLines ? 0 : listedCount - visibleLines;
    KitScrollInfo info{0, (short)listedCount, (short)firstVisible, 1, (short)visibleLines};
    if (scroll) scroll->Reset(&info);
    for (int k = 0; k < visibleLines; ++k) {
        ValLineControl* line = lines[k];
        if (!line) continue;
        const int entry = firstVisible + k;
        if (list && entry < listedCount && list[entry].name[0]) {
            line->variableRecord = &list[entry];
            line->Enable();
            // Attribute bits: 0x80 is the check mark, 0x40 the cursor and 0x01 the lock. An entry
            // with 0xC1 is checked, lit and locked.
            line->SetChecked(list[entry].attribute & 0x80);
            line->SetSelected(list[entry].attribute & 0x40 ? 1 : 0, 0);
            line->SetLockMark(list[entry].attribute & 0x01);
        } else {
            // A line past the end of the list loses its record, which makes Listed answer false
            // for it, and it can no longer be lit or pressed.
            line->variableRecord = nullptr;
            line->SetSelected(0, 1);
            line->Disable();
        }
    }
    ShowCount();
}

void VariableDispMain::Refresh() {
    ReSetData();
    if (IsVisible()) Draw();
}

std::string VariableDispMain::StoredName(int lineId) const {
    const int entry = firstVisible + lineId - 1;
    if (!list || entry < 0 || entry >= listedCount) return "";
    return variable_screen::storedName(list[entry].name);
}

// Looks at the listed records only, so the result is as fresh as the last ReSetData and leaves out
// what the filter hides. The name is in display form and needs storedName before it goes to the
// store; the buffer must hold 9 bytes. It is empty when no listed entry has the cursor.
int VariableDispMain::GetCheckedValNumber(char* name) {
    int checked = 0;
    if (name) name[0] = 0;
    for (int i = 0; list && i < listedCount; ++i) {
        if (list[i].attribute & 0x80) ++checked;
        if ((list[i].attribute & 0x40) && name) std::snprintf(name, 9, "%s", list[i].name);
    }
    return checked;
}

// Turns a line's signal into marks in main memory; Refresh then reads them back into the lines.
// The lines' own state is therefore never the source of what is checked or lit.
void VariableDispMain::LineSignal(int lineId, int n) {
    const std::string name = StoredName(lineId);
    switch (n) {
    case 2:
        // While maskFocusLost is set, a line losing the focus does not cost its variable the
        // cursor mark.
        if (maskFocusLost) return;
        ClibVariableCursorOffAll(folderName);
        break;
    case 8:
        // Viewing changes no mark, so it leaves without the Refresh below.
        ViewVariableData(folderName, name.c_str());
        return;
    case 9:
        ClibVariableSelectOn(folderName, name.c_str());
        ClibVariableCursorOn(folderName, name.c_str());
        break;
    case 10:
        ClibVariableSelectOff(folderName, name.c_str());
        ClibVariableCursorOn(folderName, name.c_str());
        break;
    case 11:
        ClibVariableCursorOffAll(folderName);
        ClibVariableCursorOn(folderName, name.c_str());
        break;
    default: return;
    }
    Refresh();
}

unsigned short VariableDispMain::HandBack() {
    char name[9] = {};
    // The cursor is asked of main memory and not of the list. Without one nothing is handed back
    // and the screen stays open.
    if (ClibGetCursorValName(folderName, name) != 0 || !name[0]) return 0;
    char current[9] = {};
    BMCSGetCurrentFolder(current, nullptr, nullptr);
    // The folder is put in front only when it is not the current one: variable a of library
    // becomes library\a while main is current, and plain a while library is. Only 8 bytes are
    // compared, the length of a folder name.
    const std::string text =
        std::strncmp(current, folderName, 8) != 0 ? std::string(folderName) + "\\" + name : std::string(name);
    const int r = SetStringInput(text.c_str());
    if (r == 0) {
        // Goes straight to the base class with IdInput as its data. That value comes out of
        // DoModal, and OpenFolder in the folder screen closes that screen too when it sees it.
        KitMessage done(SignalType(1002), this, this, IdInput);
        return QDDialog::Message(done);
    }
    // A negative result is passed over without a message; in both cases the screen stays open for
    // another try.
    if (r > 0) ErrWin(r, 0);
    return 0;
}

void VariableDispMain::LockCommand(int on) {
    char cursor[9] = {};
    // Check marks win over the cursor: with one checked variable, a lit but unchecked one is left
    // alone. The two zeros keep the folder name out of messages and the folder's own lock flag as
    // it was.
    if (GetCheckedValNumber(cursor) > 0) {
        LockOnOffAllVariable(folderName, on, 0, 0);
        return;
    }
    const std::string name = variable_screen::storedName(cursor);
    if (name.empty()) return;
    const int r = on ? BMCSVariableLockOn(folderName, name.c_str()) : BMCSVariableLockOff(folderName, name.c_str());
    if (r == 52)
        VariableManagerTell(on ? 188 : 189, cursor, 386, true);
    else if (r)
        ExceptionErr(r);
}

namespace variable_screen {
// The message of a failed move or copy; 0 when it was no such failure.
int moveCopyReason(int r, int copy) {
    // Zero sends the single-variable path on to ExceptionErr. Codes 80 and 95 depend on the
    // command: 80 has a text for a copy, 95 for a move.
    switch (r) {
    case 50: case 53: return 357;
    case 52: return 386;
    case 80: return copy ? 353 : 0;
    case 95: return copy ? 0 : 353;
    default: return 0;
    }
}
} // namespace variable_screen

void VariableDispMain::MoveCopyCheckedVal(const char* target, const char* folder, int copy) {
    // The names are copied out first, so the loop holds no pointer into list while variables move
    // and message windows open. They come from the list on show, so folder has to be the folder it
    // was built from.
    std::vector<std::string> checked;
    for (int i = 0; list && i < listedCount; ++i)
        if (list[i].attribute & 0x80) checked.emplace_back(list[i].name);
    for (const std::string& shown : checked) {
        const std::string name = variable_screen::storedName(shown.c_str());
        const int r = copy ? BMCSCopyVariable(folder, name.c_str(), target, name.c_str())
                           : BMCSMoveVariable(folder, name.c_str(), target, name.c_str());
        if (r == 0) continue;
        // Both 80 and 95 are settled here before moveCopyReason is asked.
        const int reason = r == 80 || r == 95 ? 353 : variable_screen::moveCopyReason(r, copy);
        if (reason) {
            // Any answer but 1002 ends the run. Variables already moved or copied stay in the
            // target; nothing is rolled back.
            if (VariableManagerTell(copy ? 193 : 195, shown, reason, true) != 1002) return;
        } else {
            ExceptionErr(r);
        }
    }
}

void VariableDispMain::MoveCopyCommand(int copy) {
    char target[9] = {};
    unsigned short answer;
    {
        // The block ends the chooser's window before the store is changed or a message is shown.
        SmartKitWindow chooser(new GetSelectedFolderName3(target, GetLangText(copy ? 45 : 136),
                                                          GetLangText(copy ? 192 : 194), 0));
        answer = chooser.DoModal();
    }
    // A cancelled chooser, no folder chosen or the folder on show itself ends the command with all
    // marks kept.
    if (answer != 1002 || !target[0] || std::strncmp(target, folderName, 8) == 0) return;
    char cursor[9] = {};
    if (GetCheckedValNumber(cursor) > 0) {
        MoveCopyCheckedVal(target, folderName, copy);
    } else if (cursor[0]) {
        const std::string name = variable_screen::storedName(cursor);
        const int r = copy ? BMCSCopyVariable(folderName, name.c_str(), target, name.c_str())
                           : BMCSMoveVariable(folderName, name.c_str(), target, name.c_str());
        if (const int reason = variable_screen::moveCopyReason(r, copy))
            VariableManagerTell(copy ? 193 : 195, cursor, reason, true);
        else if (r)
            ExceptionErr(r);
    }
    // A line whose variable is still there (locked, or left out of those
    // checked) stays the lit one with the keys: dropped, a refused delete
    // left the user without a place in the list.
    if (cursor[0] && CheckDispType(folderName, variable_screen::storedName(cursor).c_str(), filter) == 1)
        return;
    // Reached when the cursor variable has left the folder or the filter, or when there was none.
    // After a copy the source is still listed, so the cursor normally stays and this is skipped.
    ClibVariableCursorOffAll(folderName);
    MoveFocusTree(this);
}

void VariableDispMain::RenameCommand() {
    char old[9] = {};
    // This name is already in stored form, unlike the one from GetCheckedValNumber, so it goes to
    // the rename call unconverted. Check marks play no part: only the cursor variable is renamed.
    if (ClibGetCursorValName(folderName, old) != 0 || !old[0]) return;
    char typed[9] = {};
    unsigned short answer;
    {
        SmartKitWindow popup(new RenameWin(GetLangText(197), old, typed, sizeof typed));
        answer = popup.DoModal();
    }
    if (answer != 1002 || MCSNameCheck(typed)) return;
    // The message names the side at fault: the typed name for 49, the old one for 50, 52 and 95.
    // There is no cancel, as nothing follows that could be stopped.
    switch (const int r = BMCSRenameVariable(folderName, old, typed)) {
    case 0:
        ClibVariableCursorOffAll(folderName);
        MoveFocusTree(this);
        break;
    case 49: VariableManagerTell(187, typed, 358, false); break;
    case 50: VariableManagerTell(187, old, 357, false); break;
    case 52: VariableManagerTell(187, old, 386, false); break;
    case 95: VariableManagerTell(187, old, 353, false); break;
    default: ExceptionErr(r); break;
    }
}

void VariableDispMain::DeleteCommand() {
    if (ConfirmationWindow(GetLangText(123), GetLangText(196)) != 1002) return;
    char cursor[9] = {};
    if (GetCheckedValNumber(cursor) > 0) {
        // Deletes the checked variables only. The zeros leave the folder name out of messages and
        // keep the folder itself.
        DeleteFolderAll(folderName, 0, 0);
    } else if (cursor[0]) {
        const std::string name = variable_screen::storedName(cursor);
        const int r = BMCSDeleteVariable(folderName, name.c_str());
        if (r == 50)
            VariableManagerTell(185, cursor, 357, true);
        else if (r == 52)
            VariableManagerTell(185, cursor, 386, true);
        else if (r)
            ExceptionErr(r);
    }
    // A line whose variable is still there (locked, or left out of those
    // checked) stays the lit one with the keys: dropped, a refused delete
    // left the user without a place in the list.
    if (cursor[0] && CheckDispType(folderName, variable_screen::storedName(cursor).c_str(), filter) == 1)
        return;
    ClibVariableCursorOffAll(folderName);
    MoveFocusTree(this);
}

void VariableDispMain::ShowFolder(const char* name) {
    // Has to come before folderName changes: afterwards neither this method nor the destructor
    // knows the old folder, and its cursor mark would stay behind.
    ClibVariableCursorOffAll(folderName);
    std::snprintf(folderName, sizeof folderName, "%s", name);
    if (titlePrompt) {
        titlePrompt->DataSet(folderName);
        // The title was as wide as the folder shown before.
        KitRect r = titlePrompt->fullRect;
        r.right = (short)(r.left + KitTextThing::TextWidth(folderName, titlePrompt->GetFont()) + 2);
        titlePrompt->Resize(r);
    }
    // The new folder starts unfiltered and at its top, because the old scroll position means
    // nothing in it.
    filter = 1;
    firstVisible = 0;
    Refresh();
}

namespace variable_screen {
// Checks (on) or unchecks every variable of folder that passes filter.
int markByType(const char* folder, unsigned char filter, bool on) {
    MCSFolderRecord* record = nullptr;
    // The caller gets the lookup's error, or 1 when the lookup succeeds without giving a record.
    if (const int r = BMCSSearchFolder(folder, &record, nullptr); r || !record) return r ? r : 1;
    uint32_t count = 0;
    const MCSDirEntry* entries = FolderDirectory(record, count);
    // The loop runs over a copy, since the calls inside it change marks in main memory. An empty
    // folder gives null and 0, which makes an empty vector.
    std::vector<MCSDirEntry> copy(entries, entries + count);
    for (const MCSDirEntry& e : copy) {
        char name[9] = {};
        // A stored name of full 8 bytes has no end mark; the zeroed ninth byte supplies it.
        std::memcpy(name, e.name, 8);
        if (!VariableDispMain::CheckDispType(folder, name, filter)) continue;
        if (on)
            ClibVariableSelectOn(folder, name);
        else
            ClibVariableSelectOff(folder, name);
    }
    return 0;
}
} // namespace variable_screen

int VariableDispMain::DsipTypeSelectAll(const char* folder, unsigned char filter) {
    return variable_screen::markByType(folder, filter, true);
}

int VariableDispMain::DsipTypeDeSelectAll(const char* folder, unsigned char filter) {
    return variable_screen::markByType(folder, filter, false);
}

unsigned short VariableDispMain::ExportCommand() {
    char cursor[9] = {};
    const int checked = GetCheckedValNumber(cursor);
    if (!checked && !cursor[0]) return 0;
    // Set before the chooser opens, because the export runs while its window is up and can reach
    // this screen through variableScreen.
    std::snprintf(exportName, sizeof exportName, "%s", cursor);
    {
        // The drive folder's OK writes the files.
        QDString name, folder;
        // The chooser keeps the addresses of name and folder, so both are declared before its
        // window and outlive it.
        auto* chooser = new FlashFileDialog(&name, &folder, 8, 2335, 5, this);
        chooser->several = checked;
        chooser->variableScreen = this;
        SmartKitWindow run(chooser);
        run.DoModal();
    }
    // The screen ends with IdInput whatever the chooser answered, which closes the folder screen
    // behind it as well.
    KitMessage done(SignalType(1002), this, this, IdInput);
    return QDDialog::Message(done);
}

bool VariableDispMain::Listed(const ValLineControl& line) const { return line.variableRecord; }

unsigned short VariableDispMain::Message(const KitMessage& m) {
    unsigned short lineId = 0, n = 0;
    // The id range is tested before lines is indexed, and the source has to be that very line. A
    // signal from another control that happens to split into the same id goes on to the switch.
    if (SeparateSignal((short)m.type, lineId, n) && lineId >= 1 && lineId <= visibleLines &&
        m.source == lines[lineId - 1]) {
        LineSignal(lineId, n);
        return 0;
    }
    switch (m.type) {
    case MsgKeyDown:
        if ((m.data == 606 || m.data == 607) && LineKey(m.data)) return 0;
        return QDDialog::Message(m);
    case SignalType(IdScroll):
        // Only the position is taken over; the Refresh ties the lines to the entries there.
        if (scroll) firstVisible = scroll->info.current;
        Refresh();
        return 0;
    case SignalType(IdInput):
        // A message this screen sent itself is the closing one and belongs to the base class; one
        // from the button starts HandBack.
        if (m.source == this) return QDDialog::Message(m);
        return HandBack();
    case SignalType(IdExport):
        if (m.source == this || !exportMode) return QDDialog::Message(m);
        return ExportCommand();
    case SignalType(IdUnlock):
    case SignalType(IdLock):
        LockCommand(m.type == SignalType(IdLock) ? 1 : 0);
        Refresh();
        return 0;
    case SignalType(IdMove):
    case SignalType(IdCopy):
        MoveCopyCommand(m.type == SignalType(IdCopy) ? 1 : 0);
        Refresh();
        return 0;
    case SignalType(IdRename):
        RenameCommand();
        Refresh();
        return 0;
    case SignalType(IdDelete):
        DeleteCommand();
        Refresh();
        return 0;
    case SignalType(IdLibrary):
        ShowFolder("library");
        return 0;
    case SignalType(IdVariableType): {
        unsigned char chosen = filter;
        unsigned short answer;
        {
            SmartKitWindow popup(new GetDispValType(&chosen));
            answer = popup.DoModal();
        }
        if (answer == 1002) {
            filter = chosen;
            // Lock and delete work on every checked variable of the folder, listed or not. Marks
            // kept from the old filter could make them reach variables no longer in view.
            ClibVariableSelectOffAll(folderName);
            ClibVariableCursorOffAll(folderName);
            MoveFocusTree(this);
        }
        Refresh();
        return 0;
    }
    case SignalType(IdDeselectAll):
        // Only variables that pass the current filter lose their check mark.
        DsipTypeDeSelectAll(folderName, filter);
        Refresh();
        return 0;
    case SignalType(IdSelectAll):
        DsipTypeSelectAll(folderName, filter);
        Refresh();
        return 0;
    default:
        return QDDialog::Message(m);
    }
}
