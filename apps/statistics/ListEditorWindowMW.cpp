/*
 * Turns menu, toolbar and system messages into work on the main-memory lists and on the grid that
 * shows them. Message decodes each number and calls one method per command. Most of these cancel
 * the half-typed entry, change the store or the grid's position, then refresh through Finish or
 * their own shorter sequence. Column, line and scroll state live in the grid, which is reached
 * through the child window body along with the input line. Menu marks, cell width and status bar
 * are not kept here but read back from the stored set-up flags and graph entries by ResetSwitchs.
 */
#include "apps/statistics/ListEditorWindowMW.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "apps/graph-app/GraphEditorArt.h"
#include "apps/graph-app/GraphWindowMenuArt.h"
#include "apps/graph-app/GraphWindowQueries.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/graph-app/StatGraphPreparation.h"
#include "apps/graph-app/StatToolbarArt.h"
#include "apps/graph-app/ViewWindowDialog.h"
#include "apps/graph/StatGraphData.h"
#include "apps/stat-engine/ListData.h"
#include "apps/stat-engine/StatCalculation.h"
#include "apps/stat-engine/StatRecords.h"
#include "apps/statistics/CalcResultDisp.h"
#include "apps/statistics/ListEditorChild.h"
#include "apps/statistics/ListEditorStatusBar.h"
#include "apps/statistics/ListEditorToolbarArt.h"
#include "apps/statistics/ListEditorWindow.h"
#include "apps/statistics/SetCalculation.h"
#include "apps/statistics/SetStatGraphs.h"
#include "apps/statistics/SortMessageWindow.h"
#include "apps/storage/CSVFormatDialog.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "numbers/obcd.h"
#include "runtime/ErrWin.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/ClearAll.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDMultiButton.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/widgets/ToolbarButtons.h"
#include "toolkit/kit/KitSignal.h"

namespace {

// Style bits of a menu entry, joined with its id by KitMenuIdStyle. LeItem adds kLeItem by itself,
// so the tables pass just the extra bits.
constexpr unsigned short kLeItem = 0x8000;
constexpr unsigned short kLeSeparator = 0x0100;
constexpr unsigned short kLeCheckable = 0x0200;
constexpr unsigned short kLeChecked = 0x0400;
constexpr unsigned short kLeDotable = 0x0800;
constexpr unsigned short kLeDotted = 0x1000;
// Stands in the message field of entries that take no text from the message table: separators, and
// the bar title that carries its own string.
constexpr uint32_t kLeTextOnly = 0xFFFFFFFF;
// The dialog result that counts as consent. Any other result leaves the lists alone in LeConfirm
// and ClearAllLists.
constexpr unsigned short kLeOk = 1002;

constexpr KitMenuDescriptionML LeItem(uint32_t message, unsigned short id, unsigned short style = 0) {
    return {nullptr, message, KitMenuIdStyle(id, static_cast<unsigned short>(kLeItem | style)), nullptr};
}
constexpr KitMenuDescriptionML LeSub(uint32_t message, KitMenuDescriptionML* sub) {
    return {nullptr, message, KitMenuIdStyle(0, kLeItem), sub};
}
constexpr KitMenuDescriptionML LeSeparator() { return {nullptr, kLeTextOnly, KitMenuIdStyle(0, kLeSeparator), nullptr}; }
// Ends a table: no text and message 0. A separator also has no text, but its message field is
// kLeTextOnly, so the two stay distinct.
constexpr KitMenuDescriptionML LeEnd() { return {nullptr, 0, 0, nullptr}; }

// Every table lists its entries last first: the toolkit puts each new entry
// in front of those before it.
KitMenuDescriptionML gWindowAuto[] = {
    LeItem(140, ListEditorWindowMW::kWindowAutoOff, kLeDotable),
    LeItem(141, ListEditorWindowMW::kWindowAutoOn, kLeDotable | kLeDotted),
    LeEnd(),
};
KitMenuDescriptionML gSettings[] = {LeSub(275, gWindowAuto), LeEnd()};
// The graph ids count down as the entry number goes up: entry 1 is kStatGraph1, entry 2 is one
// less, and entry 9 is eight less. SetMenuGraphOnOff and Message both compute with this, so the
// ids must stay without gaps. The marks given here are just the starting state, since ResetSwitchs
// sets them from the stored entries.
KitMenuDescriptionML gSetGraph[] = {
    LeItem(565, ListEditorWindowMW::kPreviousReg, kLeCheckable),
    LeSeparator(),
    LeItem(270, ListEditorWindowMW::kGraphFunction, kLeCheckable),
    LeSeparator(),
    LeItem(564, 1402, kLeCheckable), LeItem(563, 1403, kLeCheckable), LeItem(562, 1404, kLeCheckable),
    LeItem(561, 1405, kLeCheckable), LeItem(560, 1406, kLeCheckable), LeItem(559, 1407, kLeCheckable),
    LeItem(558, 1408, kLeCheckable), LeItem(557, 1409, kLeCheckable),
    LeItem(556, ListEditorWindowMW::kStatGraph1, kLeCheckable | kLeChecked),
    LeSeparator(),
    LeItem(571, ListEditorWindowMW::kSetting),
    LeEnd(),
};
// LeCalculationType computes the calculation type from the distance of an id to kLinearReg, so ids
// must not be swapped or inserted without changing that formula.
KitMenuDescriptionML gRegression[] = {
    LeItem(555, 1301), LeItem(554, 1302), LeItem(553, 1303), LeItem(552, 1304), LeItem(551, 1305), LeItem(550, 1306),
    LeItem(549, 1307), LeItem(548, 1308), LeItem(547, 1309), LeItem(546, 1310), LeItem(545, ListEditorWindowMW::kLinearReg),
    LeEnd(),
};
KitMenuDescriptionML gCalc[] = {
    LeItem(569, ListEditorWindowMW::kDispStat),
    LeItem(2239, ListEditorWindowMW::kInvDistribution),
    LeItem(1994, ListEditorWindowMW::kDistribution),
    LeItem(1993, ListEditorWindowMW::kInterval),
    LeItem(1991, ListEditorWindowMW::kTest),
    LeSeparator(),
    LeSub(2240, gRegression),
    LeSeparator(),
    LeItem(544, ListEditorWindowMW::kTwoVariable),
    LeItem(543, ListEditorWindowMW::kOneVariable),
    LeEnd(),
};
KitMenuDescriptionML gCsv[] = {
    LeItem(2820, ListEditorWindowMW::kCSVFormat), LeItem(2819, ListEditorWindowMW::kSaveCSV),
    LeItem(2818, ListEditorWindowMW::kOpenCSV), LeEnd(),
};
KitMenuDescriptionML gJump[] = {LeItem(2693, ListEditorWindowMW::kJumpBottom), LeItem(2692, ListEditorWindowMW::kJumpTop), LeEnd()};
KitMenuDescriptionML gSort[] = {
    LeItem(1611, ListEditorWindowMW::kSortDescending), LeItem(1610, ListEditorWindowMW::kSortAscending), LeEnd(),
};
KitMenuDescriptionML gDelete[] = {
    LeItem(567, ListEditorWindowMW::kDeleteList), LeItem(566, ListEditorWindowMW::kDeleteColumn),
    LeItem(117, ListEditorWindowMW::kDeleteCell), LeEnd(),
};
// Items 1028 and 1026 have no case of their own in Message and go on to QDModuleWindow.
KitMenuDescriptionML gEdit[] = {
    LeItem(48, ListEditorWindowMW::kClearAll),
    LeSeparator(),
    LeItem(47, ListEditorWindowMW::kSelectAll), LeItem(46, 1028), LeItem(45, ListEditorWindowMW::kCopy), LeItem(44, 1026),
    LeSeparator(),
    LeItem(568, ListEditorWindowMW::kInsertCell),
    LeSub(123, gDelete),
    LeSub(1607, gSort),
    LeSub(1092, gJump),
    LeSeparator(),
    LeSub(3176, gCsv),
    LeSeparator(),
    LeItem(658, ListEditorWindowMW::kCloseList),
    LeItem(657, ListEditorWindowMW::kOpenList),
    LeEnd(),
};
const char kSettingsTitle[] = "\xEE\x83";
KitMenuDescriptionML gBar[] = {
    {kSettingsTitle, kLeTextOnly, KitMenuIdStyle(0, kLeItem), gSettings},
    LeSub(570, gSetGraph),
    LeSub(116, gCalc),
    LeSub(41, gEdit),
    LeEnd(),
};

// The order matters: LeWidthOfSetting answers positions in this table, 0 for width 4, 1 for width
// 2 and 2 for width 3. The null row ends it.
const QDMultiButtonDescription kWidthItems[] = {
    {&gbListWidth4, ListEditorWindowMW::kWidth4, "4Cell"},
    {&gbListWidth2, ListEditorWindowMW::kWidth2, "2Cell"},
    {&gbListWidth3, ListEditorWindowMW::kWidth3, "3Cell"},
    {nullptr, 0, nullptr},
};

// The width of set-up flag 6 and its item on the width button.
short LeWidthOfSetting(int* item) {
    // The flag holds the width less 2, as SetWidth stores it: 0 is width 2, 1 is width 3, 2 is
    // width 4. A value outside these falls through to width 3.
    const int flag = GetGSETUP_FLAG(GSETUP_CELL_WIDTH);
    if (flag == 0) {
        *item = 1;
        return 2;
    }
    if (flag == 2) {
        *item = 0;
        return 4;
    }
    *item = 2;
    return 3;
}

bool LeConfirm(int title, int text) {
    KitMessageWindow box(GetLang(title), nullptr, GetLang(text), 0x422, 0, nullptr, 0, MessageWindowPlain);
    return box.Execute() == kLeOk;
}

// The calculation type of a Calc item.
int LeCalculationType(unsigned short id) {
    // One- and two-variable statistics are types 1 and 2. Linear regression has two forms, 3 or
    // 14, chosen by a set-up flag. The others count up as the id goes down: the id just below
    // kLinearReg gives 4 and the one ten below gives 13, so 14 stays free for the second linear
    // form.
    if (id == ListEditorWindowMW::kOneVariable) return 1;
    if (id == ListEditorWindowMW::kTwoVariable) return 2;
    if (id == ListEditorWindowMW::kLinearReg) return GetGSETUP_FLAG(GSETUP_LINREG_FORM) == 1 ? 14 : 3;
    return 4 + (ListEditorWindowMW::kLinearReg - 1 - id);
}

// The calculation dialog run modally: its result code (18 when no
// calculation ran).
int RunCalculationDialog(int type) {
    // The container lives on this stack frame. That is enough because the dialog is run to its end
    // before the method returns.
    StatCalcContainer container;
    container.type = static_cast<short>(type);
    SetCalculation dialog(0, 0, &container);
    dialog.ExecuteFlush(true, false);
    return dialog.ResultCode();
}
// "Sort(Ascending)" or "Sort(Descending)": the lists asked for and sorted.
void RunSortDialog(bool ascending) {
    SortMessageWindow dialog(0, 0, ascending, ascending ? 541 : 542);
    dialog.ExecuteFlush(true, false);
}
void RunCsvFormatDialog() {
    CSVFormatDialog dialog;
    dialog.ExecuteFlush(true, false);
}

} // namespace

// The width passed in need not be the final one: the first activation runs ResetSwitchs, which
// brings the grid to the width of the set-up flag.
ListEditorWindowMW::ListEditorWindowMW(KitRect r, QDMainFrame* frame, short width, short column, short line)
    : QDModuleWindow(r, nullptr, nullptr, frame) {
    // ForEachListEditor casts a window to this class on the strength of this value alone, so no
    // other window class may carry it.
    type = kModuleType;
    body = new ListEditorChild(clientRect, frame, width, column, line);
    Add(body, 0);
    Grid()->SetPosition(column, line);
    SetDefaultFocus(Grid()->DataCell(0, 0));
}

// Goes through body, so it can be called only once the constructor has created the child.
ListEditorWindow* ListEditorWindowMW::Grid() const { return body->Grid(); }

// The base class goes first because the child is given the clientRect that belongs to the new
// size.
void ListEditorWindowMW::Resize(KitRect r) {
    QDModuleWindow::Resize(r);
    body->Resize(clientRect);
}

KitStatusBar* ListEditorWindowMW::CreateStatusBar() { return new ListEditorStatusBar(); }

void ListEditorWindowMW::OnAddToFrame() {
    QDModuleWindow::OnAddToFrame();
    if (auto* bar = dynamic_cast<ListEditorStatusBar*>(statusBar)) bar->UpdateStatus();
}

// Buttons appear in the order they are added, so the width button is put between two calls of
// AddToolbarButtons. If uiWindow is no QDWindow nothing is built and widthButton is not set, which
// is why ResetSwitchs tests it.
void ListEditorWindowMW::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar) return;
    AddToolbarButtons(toolbar,
                      {{kStatDraw, &gbGraphDraw, "StatDraw"},
                       {kModYEditor, &gbGraphWindowEditor, "ModYEditor"},
                       {kModRunCas, &gbStatRun, "ModRunCas"},
                       {kApprox, &gbListApprox, "Approx"},
                       {kStatSetup, &gbStatSetup, "StatSetup"},
                       {kVWindow, &gbGraphViewWindow, "VWindow"}},
                      0);
    KitRect r = GetToolbarButtonRect();
    widthButton = new QDMultiButton(r, kWidthItems, 0x8000, false);
    toolbar->AddToolbarButton(widthButton, 0);
    AddToolbarButtons(toolbar,
                      {{kDelCell, &gbListDelCell, "DelCell"},
                       {kDelColumn, &gbListDelColumn, "DelCol"},
                       {kInsCell, &gbListInsCell, "InsCell"},
                       {kSortA, &gbListSortA, "SortA"},
                       {kSortD, &gbListSortD, "SortD"}},
                      0);
    int item = 0;
    LeWidthOfSetting(&item);
    widthButton->SetIndex(item);
}

KitMenuDescriptionML* ListEditorWindowMW::GetMenuDescriptionML() { return gBar; }

// Entry 0 is the previous regression, and 1 to 9 are the stat graphs with their descending ids:
// entry 3 becomes kStatGraph1 - 2. Other numbers are ignored.
void ListEditorWindowMW::SetMenuGraphOnOff(int entry, bool on) {
    if (entry < 0 || entry > 9) return;
    CheckMenu(static_cast<short>(entry == 0 ? kPreviousReg : kStatGraph1 + 1 - entry), on);
}

// Copies stored state into the widgets and never the other way, so it can be called at any time
// after a flag or a graph entry has been written. Calling it earlier would show the old state.
void ListEditorWindowMW::ResetSwitchs() {
    int item = 0;
    const short width = LeWidthOfSetting(&item);
    if (widthButton) widthButton->SetIndex(item);
    ListEditorWindow* grid = Grid();
    // The layout pass is run just when the width really differs, so callers that set grid and flag
    // together beforehand avoid a second one.
    if (grid->Width() != width) {
        grid->SetWidth(width);
        grid->ReCell(true);
    }
    CheckMenu(static_cast<short>(kGraphFunction), StatMCSSystemDataFlags::IsSelectedGraphFunc());
    for (int entry = 0; entry <= 9; ++entry) {
        StatMCSSystemData e;
        e.ReadMCS(entry);
        SetMenuGraphOnOff(entry, e.draw != 0);
    }
    // The flag is stored the other way round from the menu wording: nonzero dots "Off", zero dots
    // "On". Message writes it in the same sense.
    const bool fixed = GetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO) != 0;
    DotMenu(static_cast<short>(kWindowAutoOff), fixed);
    DotMenu(static_cast<short>(kWindowAutoOn), !fixed);
    grid->DeleteMCSCheck();
    if (auto* bar = dynamic_cast<ListEditorStatusBar*>(statusBar)) bar->UpdateStatus();
}

// Draws the grid at once instead of waiting for a later paint. Without a screen it does nothing.
void ListEditorWindowMW::DrawGrid() {
    ListEditorWindow* grid = Grid();
    if (KitScreen* scr = Screen()) {
        scr->Invalidate(grid->fullRect);
        scr->BeginDraw(grid);
        grid->Draw();
        scr->EndDraw();
    }
}

// The common end of commands that changed a list or the position. The focus and the input line
// follow the new position first, then the cells are read again. Drawing comes last, or the grid
// would show the contents from before the change.
void ListEditorWindowMW::Finish() {
    ListEditorWindow* grid = Grid();
    grid->AutoMoveFocus(true);
    body->TargetStringIndicate();
    grid->SetDatas();
    DrawGrid();
}

void ListEditorWindowMW::ScrollIntoView(bool redraw) { Grid()->DispPositionMove(redraw); }

bool ListEditorWindowMW::HasList() const { return DispListData::SearchName(Grid()->Column()); }

// A column without a list is refused silently, while a locked list also shows error 47. Callers
// can therefore simply return on false.
bool ListEditorWindowMW::UnlockedList() const {
    if (!HasList()) return false;
    if (!DispListData::LockCheck(Grid()->Column())) return true;
    ErrWin(47, 0);
    return false;
}

void ListEditorWindowMW::CancelEntry() { body->EditKaizyo(false); }

// Brings the position display back after a refresh, in three cases. With the focus in the input
// line the element being typed is marked, unless it is marked already. With a mark showing but the
// focus elsewhere, the cell focus is taken off. Otherwise the focus goes to the cell of the
// current position.
void ListEditorWindowMW::RestoreMarkOrFocus() {
    ListEditorWindow* grid = Grid();
    grid->SetDatas();
    if (body->EditorHasFocus()) {
        if (!grid->IsRevercePositionIndicate()) grid->InputtingElementDisplay();
    } else if (grid->IsRevercePositionIndicate()) {
        grid->ForcusOff();
    } else {
        grid->AutoMoveFocus(true);
    }
}

void ListEditorWindowMW::OnGetFocus() {
    QDModuleWindow::OnGetFocus();
    ResetSwitchs();
    ListEditorWindow* grid = Grid();
    // Lists may have grown while another window had the focus. The maximum is only raised here,
    // never lowered: with a maximum of 50 and an answer of 120 it becomes 120, with an answer of
    // 30 it stays 50.
    const int most = grid->GetMaxLine();
    if (grid->VerticalBar() && grid->VerticalBar()->info.maximum < most) {
        grid->SetLines(grid->FirstLine(), static_cast<short>(most));
        grid->ReDrawLineNo(true);
    }
    body->TargetStringIndicate();
}

void ListEditorWindowMW::OnLoseFocus() {
    QDModuleWindow::OnLoseFocus();
    ListEditorWindow* grid = Grid();
    // The focus returns to the grid cell only if EditKaizyo reports true. The cells and the input
    // line are refreshed either way.
    if (body->EditKaizyo(false)) grid->AutoMoveFocus(true);
    grid->SetDatas();
    body->TargetStringIndicate();
}

// Runs on message 16. The first activation also sets up what depends on stored state: the list
// check, the menu marks and the cell width.
void ListEditorWindowMW::Activate() {
    ListEditorWindow* grid = Grid();
    inputLineCleared = false;
    if (firstActivation) {
        firstActivation = false;
        grid->AutoMoveFocus(true);
        grid->EmptyListCheck(false, false, true);
        if (DispListData::Check()) grid->SetDatas();
        ResetSwitchs();
    }
    notCurrent = false;
    // OnGraph sets this while it builds the graph data. An activation that arrives in that time
    // must not touch the entry, the position or the focus.
    if (graphInPreparation) return;
    bool clearLine = false;
    if (body->noOverwriteQuestion) {
        // EmptyListCheck has to run before DispListData::Check, but its answer counts only if
        // Check answers false. The input line is then cleared when the list was not found. If
        // Check answers true, the cells are read again and the line is cleared regardless.
        const bool found = grid->EmptyListCheck(false, true, false);
        if (DispListData::Check()) {
            grid->SetDatas();
            clearLine = true;
        } else {
            clearLine = !found;
        }
    }
    if (clearLine) {
        body->TargetStringIndicate();
        body->EditKaizyo(true);
        // Remembered for SettingsChanged: a 1904 notice that follows clears the line once more and
        // drops the flag. The next activation drops it as well.
        inputLineCleared = true;
    }
    // While the mark is showing, the grid as a whole takes the focus, not one of its cells.
    if (grid->IsRevercePositionIndicate()) {
        grid->ForcusOff();
        SetDefaultFocus(grid);
        MoveFocusTree(grid);
    } else {
        if (!body->EditorHasFocus()) grid->AutoMoveFocus(true);
    }
}

void ListEditorWindowMW::SettingsChanged(unsigned short what) {
    if (auto* bar = dynamic_cast<ListEditorStatusBar*>(statusBar)) bar->UpdateStatus();
    ListEditorWindow* grid = Grid();
    QDMainFrame* frame = QDWindow::GetMainFrame();
    // The menus and the toolbar are brought up to date for the active window alone. An inactive
    // editor catches up when OnGetFocus calls ResetSwitchs.
    const bool active = frame && frame->ActiveWindow() == this;
    // This notice also renews the vertical range and the line numbers. The other notices just read
    // the cells again and, in the active window, put the focus back on the position.
    if (what == 1904) {
        if (inputLineCleared) {
            body->EditKaizyo(true);
            inputLineCleared = false;
        }
        if (active) ResetSwitchs();
        const int most = grid->GetMaxLine();
        if (grid->VerticalBar()->info.maximum < most) grid->SetLines(grid->FirstLine(), static_cast<short>(most));
        grid->ReDrawLineNo(true);
        grid->SetDatas();
    } else {
        if (active) ResetSwitchs();
        grid->SetDatas();
        if (active) grid->AutoMoveFocus(true);
    }
    RestoreMarkOrFocus();
    DrawGrid();
}

void ListEditorWindowMW::OpenList() {
    CancelEntry();
    ListEditorWindow* grid = Grid();
    grid->SetPosition(grid->Column(), ListEditorWindow::kNameRow);
    grid->SetLines(1, grid->VerticalBar()->info.maximum);
    ScrollIntoView(false);
    grid->ListDataDraw(grid->Column(), true);
    body->TargetStringIndicate();
    grid->SetDatas();
    DrawGrid();
    // The cell focus is taken off before the input line gets the focus, so that two places do not
    // both look active.
    grid->ForcusOff();
    MoveFocusTree(body->Editor());
}

// Takes the column off the grid by removing its record; this method does not delete the list
// variable itself. DeleteListVariable does that first and then comes here for the rest.
void ListEditorWindowMW::CloseList() {
    CancelEntry();
    ListEditorWindow* grid = Grid();
    const short c = grid->Column();
    grid->SetPosition(c, ListEditorWindow::kNameRow);
    grid->SetLines(1, grid->VerticalBar()->info.maximum);
    ScrollIntoView(true);
    DispListData::DelListMCS(c);
    grid->CellInpData(c, nullptr);
    grid->DeleteMCSCheck();
    // Asked after the record is gone, since the closed list may have been the longest. Unlike
    // OnGetFocus, this can also lower the maximum.
    grid->SetLines(1, static_cast<short>(grid->GetMaxLine()));
    Finish();
}

void ListEditorWindowMW::ListsChanged() {
    CancelEntry();
    Grid()->ReCell(true);
    Finish();
}

void ListEditorWindowMW::MoveToFirstCell() {
    CancelEntry();
    ListEditorWindow* grid = Grid();
    grid->SetColumns(1, grid->HorizontalMaximumFromColumns());
    grid->SetLines(1, grid->VerticalBar()->info.maximum);
    grid->SetPosition(1, 1);
    ScrollIntoView(false);
    Finish();
}

// The frame shows at most two windows. If one window is both top and bottom, the second place
// becomes null so that f is not called twice for it. The type test must come before the cast.
void ForEachListEditor(void (*f)(ListEditorWindowMW*)) {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (!frame)
        return;
    QDModuleWindow* top = frame->TopWindow();
    QDModuleWindow* bottom = frame->BottomWindow();
    for (QDModuleWindow* w : {top, bottom == top ? nullptr : bottom})
        if (w && w->type == ListEditorWindowMW::kModuleType)
            f(static_cast<ListEditorWindowMW*>(w));
}

void ListEditorWindowMW::JumpTop() {
    CancelEntry();
    ListEditorWindow* grid = Grid();
    grid->SetLines(1, grid->VerticalBar()->info.maximum);
    // A column without a list has no element to stand on, so the position goes to its name row.
    grid->SetPosition(grid->Column(), HasList() ? 1 : ListEditorWindow::kNameRow);
    ScrollIntoView(false);
    Finish();
}

void ListEditorWindowMW::JumpBottom() {
    CancelEntry();
    ListEditorWindow* grid = Grid();
    const int n = DispListData::GetListLine(grid->Column());
    // The target is the free row after the last element, where typing appends. A full list of 9999
    // has no such row and gives 9999, and a column without a list gives the name row.
    const int target = !HasList() ? 0 : n > 9998 ? 9999 : n + 1;
    const int view = std::min<int>(grid->VisibleLines(), 99);
    // Puts the target on the last visible row. With 200 elements and 20 visible rows the target is
    // 201 and the first row 182, so 182 to 201 show. With 5 elements the target 6 fits and the
    // view starts at 1.
    const int first = target > view ? target - view + 1 : 1;
    grid->SetLines(static_cast<short>(first), grid->VerticalBar()->info.maximum);
    grid->SetPosition(grid->Column(), static_cast<short>(target));
    ScrollIntoView(false);
    Finish();
}

// The dialog asks for the lists itself, so the current column plays no part. The refresh runs even
// if the dialog was cancelled, which does no harm because it merely reads the lists again.
void ListEditorWindowMW::Sort(bool ascending) {
    CancelEntry();
    RunSortDialog(ascending);
    ListEditorWindow* grid = Grid();
    grid->AutoMoveFocus(true);
    grid->SetDatas();
    body->TargetStringIndicate();
}

void ListEditorWindowMW::DeleteCell() {
    if (!UnlockedList()) return;
    ListEditorWindow* grid = Grid();
    const short c = grid->Column();
    const short l = grid->Line();
    // Tested before CancelEntry, so that a refused command does not throw away what is being
    // typed.
    if (l == ListEditorWindow::kNameRow) return;
    CancelEntry();
    // On the free row below the list and on the formula row nothing is deleted, but the entry is
    // still cancelled and the grid refreshed. The line stays where it was.
    if (l >= 1 && l <= DispListData::GetListLine(c)) {
        char folder[9] = {};
        char name[9] = {};
        DispListData::GetListName(c, folder, name);
        DispListData::DelListData(folder, name, l);
    }
    ScrollIntoView(true);
    Finish();
}

// Empties the list but keeps its column. The confirmation, the lock test and the emptying all come
// before CancelEntry, so a refusal or an error leaves entry and position as they were.
void ListEditorWindowMW::DeleteColumn() {
    if (!HasList()) return;
    if (!LeConfirm(582, 583)) return;
    ListEditorWindow* grid = Grid();
    const short c = grid->Column();
    if (DispListData::LockCheck(c)) {
        ErrWin(47, 0);
        return;
    }
    if (const int error = DispListData::EmptyList(c)) {
        ErrWin(error, 0);
        return;
    }
    CancelEntry();
    // The old line may lie far below an empty list, so the position returns to element 1 and the
    // vertical range is computed anew.
    grid->SetPosition(c, 1);
    grid->SetLines(1, static_cast<short>(grid->GetMaxLine()));
    ScrollIntoView(true);
    Finish();
}

void ListEditorWindowMW::DeleteListVariable() {
    if (!HasList()) return;
    if (!LeConfirm(584, 585)) return;
    CancelEntry();
    ListEditorWindow* grid = Grid();
    const short c = grid->Column();
    // Lists for which CheckBaseList answers true are emptied and not deleted. In both cases the
    // column then leaves the grid, but after an error it stays.
    const int error = grid->CheckBaseList(c) ? DispListData::EmptyList(c) : DispListData::DeleteList(c);
    if (error) {
        ErrWin(error, 0);
        return;
    }
    CloseList();
}

void ListEditorWindowMW::InsertCell() {
    if (!UnlockedList()) return;
    ListEditorWindow* grid = Grid();
    const short c = grid->Column();
    const int n = DispListData::GetListLine(c);
    const short l = grid->Line();
    if (n > 9998 || l == ListEditorWindow::kNameRow || l == ListEditorWindow::kFormulaRow || l > n + 1) return;
    CancelEntry();
    char folder[9] = {};
    char name[9] = {};
    DispListData::GetListName(c, folder, name);
    // The new element starts as the undefined value, not as zero, so it cannot be taken for data
    // before something is typed into it.
    obcd undefined{};
    Cal_setundef_OBC(&undefined);
    if (!DispListData::InsListDataOBCD(folder, name, l, &undefined)) {
        ErrWin(4, 0);
        return;
    }
    grid->SetLines(grid->FirstLine(), static_cast<short>(grid->GetMaxLine()));
    ScrollIntoView(true);
    Finish();
}

// Does nothing while the input line has the focus, so an unfinished entry is neither converted nor
// lost.
void ListEditorWindowMW::Approx() {
    if (body->EditorHasFocus()) return;
    if (!UnlockedList()) return;
    ListEditorWindow* grid = Grid();
    const short c = grid->Column();
    const short l = grid->Line();
    // On an element row that one element is converted, or nothing if the row lies beyond the end.
    // On the name row (0) or the formula row (10000) the whole list is converted.
    if (l >= 1 && l <= ListEditorWindow::kLastElement) {
        if (l <= DispListData::GetListLine(c))
            if (const int error = DispListData::Applox(c, l)) ErrWin(error, 0);
    } else {
        CalcBusyDispON();
        const int n = DispListData::GetListLine(c);
        // Stops at the first error or when the user breaks off, which shows error 1. Rows already
        // converted are not restored. Both exits use break so that the busy display is still
        // switched off after the loop.
        for (int row = 1; row <= n; ++row) {
            if (const int error = DispListData::Applox(c, row)) {
                ErrWin(error, 0);
                break;
            }
            if (BreakCheck()) {
                ErrWin(1, 0);
                break;
            }
        }
        CalcBusyDispOFF();
    }
    body->TargetStringIndicate();
    grid->SetDatas();
    DrawGrid();
}

// Grid, set-up flag and layout change together. If the flag were left out, the next ResetSwitchs
// would put the old width back. Without a screen the width is still changed and stored, just not
// drawn.
void ListEditorWindowMW::SetWidth(short width) {
    ListEditorWindow* grid = Grid();
    KitScreen* scr = Screen();
    if (scr) scr->BeginDraw(this);
    grid->SetWidth(width);
    SetGSETUP_FLAG(GSETUP_CELL_WIDTH, width - 2);
    grid->ReCell(true);
    RestoreMarkOrFocus();
    if (scr) {
        scr->Invalidate(grid->fullRect);
        grid->Draw();
        scr->EndDraw();
    }
}

void ListEditorWindowMW::ClearAllLists() {
    if (ClearAll() != kLeOk) return;
    ResetLists();
}

void ListEditorWindowMW::ResetLists() {
    // list1 to list6 become empty lists of reals, as the statistics group
    // of the system data makes them.
    for (char code = '\x5D'; code <= '\x62'; ++code) {
        char folder[9] = "system";
        char name[9] = {'\xE4', code, 0};
        BMCSDeleteVariable(folder, name);
        ClibCreateList(folder, name, 12, 0, MCS_TYPE_REAL);
    }
    ResetRecordsAndGrid();
}

// The order matters: the stored flags and records are remade first, and the menus, scroll ranges
// and cells are then read from them.
void ListEditorWindowMW::ResetRecordsAndGrid() {
    StatCalculation::ResetCalc();
    ListEditorWindow* grid = Grid();
    grid->SetWidth(3);
    // Flag 1 means width 3, the same as the grid was just given. ResetSwitchs below therefore
    // finds no difference, and the layout pass is left to the ReCell near the end.
    SetGSETUP_FLAG(GSETUP_CELL_WIDTH, 1);
    grid->SetPosition(1, 1);
    SetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO, 0);
    StatMCSSystemData::ReMakeMCS(10);
    DispListData::ReMakeMCS();
    StatCalcData::NoCalc();
    // Must follow the remaking of the graph entries, as it takes the menu checks from them.
    ResetSwitchs();
    ListCalData::MakeMCS();
    grid->ClearFormulas();
    grid->SetLines(1, static_cast<short>(grid->GetMaxLine()));
    // Computed from the columns in "LISTSYS", so it must come after DispListData::ReMakeMCS.
    grid->SetColumns(1, grid->HorizontalMaximumFromColumns());
    grid->AutoMoveFocus(true);
    body->TargetStringIndicate();
    grid->ReCell(true);
    grid->SetDatas();
    DrawGrid();
}

void ListEditorWindowMW::StatGraphSettings() {
    CancelEntry();
    RunSetStatGraphs();
    // Entry 0, the previous regression, is left out here; Calculate renews its check mark.
    for (int entry = 1; entry <= 9; ++entry) {
        StatMCSSystemData e;
        e.ReadMCS(entry);
        SetMenuGraphOnOff(entry, e.draw != 0);
    }
}

void ListEditorWindowMW::Calculate(int calculationType) {
    // The dialogs take the whole screen; the user's keypad comes back after.
    const bool keypadWasOn = QDKeyboardInstance::IsKeypadOn();
    if (keypadWasOn) QDKeyboardInstance::ToggleKeypad();
    CancelEntry();
    const int result = RunCalculationDialog(calculationType);
    // A regression can change entry 0, so its menu check is read again after the dialog.
    StatMCSSystemData previous;
    previous.ReadMCS(0);
    SetMenuGraphOnOff(0, previous.draw != 0);
    // Compares the keypad with its state before the dialog instead of simply toggling back,
    // because it may have been switched while the dialog was up. If it is already as it was,
    // neither the toggle nor the redraw is needed.
    if (keypadWasOn != QDKeyboardInstance::IsKeypadOn()) {
        QDKeyboardInstance::ToggleKeypad();
        // The window shrank above the keypad: the frame draws its border
        // and the rows between again, or the grid drawn full height while
        // the dialog was up stays there.
        QDMainFrame* frame = GetMainFrame();
        if (KitScreen* scr = Screen(); scr && frame) {
            scr->Invalidate(frame->clientRect);
            scr->BeginDraw(frame);
            frame->Draw();
            scr->EndDraw();
        }
    }
    Grid()->SetDatas();
    DrawGrid();
    body->TargetStringIndicate();
    // A graph follows a regression whose result is 0, never one- or two-variable statistics. It
    // comes last because OnGraph may bring up another window in place of this one.
    if (calculationType != 1 && calculationType != 2 && result == 0) OnGraph();
}

void ListEditorWindowMW::ShowLastResults() {
    StatCalculation calculation;
    // A nonzero answer means there are no stored results to show, so error 33 appears instead of
    // the display.
    if (calculation.GetSystemMeomory() != 0) {
        ErrWin(33, 0);
        return;
    }
    CalcResultDisp display(0, 0, &calculation, false);
    display.Execute();
}

// Reads the whole entry before changing the one field, so its other settings survive the save. An
// entry that cannot be read is not written at all.
void ListEditorWindowMW::SetEntryDrawn(int entry, bool on) {
    StatMCSSystemData e;
    if (e.ReadMCS(entry) != 0) return;
    e.draw = on ? 1 : 0;
    e.SaveMCS(entry);
}

// The graph data belongs to this method until ReplaceModuleWindow accepts it. If that call fails,
// or if there is nothing to draw, the set is deleted here. After a successful handover it must not
// be touched again.
void ListEditorWindowMW::OnGraph() {
    graphInPreparation = true;
    StatGraphData** set = nullptr;
    const bool any = MakeDrawStatGraphData(&set, false, nullptr, false);
    graphInPreparation = false;
    if (any) {
        // The statistics graph window takes the set with the command.
        const short code = StatMCSSystemDataFlags::IsSelectedGraphFunc() ? 3093 : 3091;
        if (!ReplaceModuleWindow(code, set, 1, false)) DeleteDrawStatGraphData(&set);
        return;
    }
    // MakeDrawStatGraphData may have left a set behind even when it answers false, so it is given
    // back here too. The editor stays up and is refreshed.
    DeleteDrawStatGraphData(&set);
    ResetSwitchs();
    Grid()->SetDatas();
    DrawGrid();
}

// With the focus in the input line the command is passed on to the editor. Otherwise the whole
// text of the input line goes to the scratch pad, and an empty text leaves the scratch pad as it
// was.
void ListEditorWindowMW::Copy() {
    ListLineEditor* editor = body->Editor();
    if (body->EditorHasFocus()) {
        KitMessage copy(34, editor, this);
        editor->Message(copy);
        return;
    }
    const char* text = editor->GetText();
    if (text && *text)
        if (KitPresentationManager* pm = Presentation()) pm->SetScratchPad(text);
}

// When the grid has the focus this just moves it to the input line. SelectAll is called on the
// editor only if it already had the focus.
void ListEditorWindowMW::SelectAll() {
    if (body->EditorHasFocus()) {
        body->Editor()->SelectAll();
        return;
    }
    Grid()->ForcusOff();
    MoveFocusTree(body->Editor());
}

// Whole message types are compared first and widget signals are decoded after. The order is needed
// because the ranges overlap: 3400 would also decode as signal 8 of id 204.
unsigned short ListEditorWindowMW::Message(const KitMessage& m) {
    const unsigned short t = m.type;
    switch (t) {
    case 16:
        Activate();
        return QDModuleWindow::Message(m);
    case 17:
        notCurrent = true;
        return QDModuleWindow::Message(m);
    case 34:
        Copy();
        return 0;
    case 3400:
        OnGraph();
        return 0;
    case 3841:
        switch (m.data) {
        case 1904: case 1905: case 1907: case 1908: case 1909: case 1910: case 1911: case 1912: case 1950:
            SettingsChanged(m.data);
            break;
        default: break;
        }
        return 0;
    // A command that opens one of these settings cancels the entry first and is then handled by
    // the base class.
    case SignalType(1905, 8): case SignalType(1907, 8): case SignalType(1908, 8): case SignalType(1909, 8):
    case SignalType(1910, 8): case SignalType(1911, 8): case SignalType(1912, 8): case SignalType(1950, 8):
        CancelEntry();
        return QDModuleWindow::Message(m);
    default: break;
    }
    if (t < 128) return QDModuleWindow::Message(m);
    // A signal is 128 + 16 * id + n. For example 22569 less 128 is 22441, which gives id 1402 and
    // n 9. Here n is 8 for a plain command, 9 and 10 for a check set and removed, and 11 for a
    // dotted choice.
    const unsigned short id = static_cast<unsigned short>((t - 128) >> 4);
    const unsigned short n = static_cast<unsigned short>((t - 128) & 15);
    if (n == 9 || n == 10) {
        const bool on = n == 9;
        if (id == kPreviousReg) {
            SetEntryDrawn(0, on);
            return 0;
        }
        if (id >= 1402 && id <= kStatGraph1) {
            // The reverse of the sum in SetMenuGraphOnOff: kStatGraph1 gives entry 1, and each id
            // below it gives the next higher entry.
            SetEntryDrawn(kStatGraph1 + 1 - id, on);
            return 0;
        }
        if (id == kGraphFunction) {
            StatMCSSystemDataFlags::GraphFuncSelected(on);
            return 0;
        }
    }
    if (n == 11 && (id == kWindowAutoOn || id == kWindowAutoOff)) {
        // "On" is stored as 0 and "Off" as 1, the sense in which ResetSwitchs reads the flag.
        SetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO, id == kWindowAutoOn ? 0 : 1);
        if (auto* bar = dynamic_cast<ListEditorStatusBar*>(statusBar)) bar->UpdateStatus();
        return 0;
    }
    if (n != 8) return QDModuleWindow::Message(m);
    // Every id from kLogisticReg to kOneVariable is taken as a calculation before the switch is
    // reached, so a new command of another kind must not get an id in that range.
    if (id >= kLogisticReg && id <= kOneVariable) {
        Calculate(LeCalculationType(id));
        return 0;
    }
    switch (id) {
    case kSetting:
    case kStatSetup: StatGraphSettings(); return 0;
    case kDispStat: ShowLastResults(); return 0;
    // The statistics wizard opens beside the list editor on the kind.
    case kTest:
    case kInterval:
    case kDistribution:
    // The command id itself serves as the window code, so these ids cannot be renumbered on their
    // own.
    case kInvDistribution: ReplaceModuleWindow(static_cast<short>(id), nullptr, 1, false); return 0;
    case kStatDraw: OnGraph(); return 0;
    case kModYEditor: ReplaceModuleWindow(3204, nullptr, 1, false); return 0;
    case kModRunCas: ReplaceModuleWindow(203, nullptr, 1, false); return 0;
    case kVWindow: RunViewWindowDialog(IsGraphFullScreen(), 0); return 0;
    case kOpenCSV: OpenCSV(); return 0;
    case kSaveCSV: SaveCSV(); return 0;
    case kCSVFormat: RunCsvFormatDialog(); return 0;
    case kOpenList: OpenList(); return 0;
    case kCloseList: CloseList(); return 0;
    case kJumpTop: JumpTop(); return 0;
    case kJumpBottom: JumpBottom(); return 0;
    case kSortAscending:
    case kSortA: Sort(true); return 0;
    case kSortDescending:
    case kSortD: Sort(false); return 0;
    case kDeleteCell:
    case kDelCell: DeleteCell(); return 0;
    case kDeleteColumn:
    case kDelColumn: DeleteColumn(); return 0;
    case kDeleteList: DeleteListVariable(); return 0;
    case kInsertCell:
    case kInsCell: InsertCell(); return 0;
    case kApprox: Approx(); return 0;
    case kWidth2: SetWidth(2); return 0;
    case kWidth3: SetWidth(3); return 0;
    case kWidth4: SetWidth(4); return 0;
    case kCopy: Copy(); return 0;
    case kSelectAll: SelectAll(); return 0;
    case kClearAll: ClearAllLists(); return 0;
    default: return QDModuleWindow::Message(m);
    }
}

QDModuleWindow* CreateListEditorWindow(const KitRect& r, QDMainFrame* frame) {
    return new ListEditorWindowMW(r, frame, 0, 1, 1);
}
