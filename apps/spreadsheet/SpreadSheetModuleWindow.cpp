/*
 * Joins the grid, the entry line, the toolbar, the menus and the status bar into one sheet window.
 * Message offers each message to the entry line first, then handles focus, edit and settings
 * messages, and sends the remaining signals to EchoCommandString, DoCommand or the base class. An
 * edit runs from ActivateEdit to AcceptEdit, CancelEdit or SuspendEdit, which all finish through
 * CloseEditState. UpdateCellInfo brings status, entry line and indicators back in line with the
 * cursor. Buttons and bars come and go with the frame, so their pointers may be null and are
 * tested before use.
 */
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"

#include <cstring>
#include <string>

#include "apps/main/InteractiveMenu.h"
#include "apps/spreadsheet/EllipsisPrompt.h"
#include "apps/spreadsheet/QDAlphaToolbar.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/QDSpreadSheetEdit.h"
#include "apps/spreadsheet/SheetCommandSteps.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SheetDrawingPair.h"
#include "apps/spreadsheet/SheetToolbarArt.h"
#include "apps/spreadsheet/SpreadSheetEditModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetMemoryChecks.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDMultiButton.h"
#include "toolkit/widgets/QDVariables.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/widgets/ToolbarButtons.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "system/Messages.h"
#include "toolkit/kit/KitSignal.h"

namespace {

constexpr unsigned short kWinMsgFocusGained = 16, kWinMsgFocusLost = 17;
constexpr unsigned short kWinMsgCursorMoved = 3850, kWinMsgSelectionChanged = 3851, kWinMsgDragObject = 3854;
// The settings-changed message and the set-up commands it names.
constexpr unsigned short kWinMsgSettingsChanged = 3841, kWinDefaultSetup = 1907, kWinBasicFormat = 1911;
// By the rule that a command arrives as 136 + 16 * id, these are the signals of ids 1002 and 1003.
constexpr unsigned short kWinCheckSignal = 16168, kWinCancelSignal = 16184;
// The entry line's text field (id 101) signals Enter (13).
constexpr unsigned short kWinEditDoneSignal = SignalType(QDSpreadSheetEdit::kTextId, 13);
// A plain id, as the menu table needs it; Message wraps it in SignalType. The constant after it is
// already a signal.
constexpr unsigned short kWinRecalculate = 2639;
constexpr unsigned short kWinCellViewer = SignalType(2630);
// Memory the viewer and its math need.
constexpr unsigned kWinViewerMemory = 20480;
// The command that brings a suspended edit back.
constexpr unsigned short kWinResume = SignalType(2634);


constexpr unsigned short kWinMenuItem = 0x8000, kWinMenuSeparator = 0x0100;
// Stands in the message field of entries that have no message number: those named by a literal
// text, and separators.
constexpr uint32_t kWinTextOnly = 0xFFFFFFFF;

// The label comes from the message number, so the text pointer stays null.
constexpr KitMenuDescriptionML Item(uint32_t message, unsigned short id) {
    return {nullptr, message, KitMenuIdStyle(id, kWinMenuItem), nullptr};
}
// Items with a dot (one of their group) or a check mark.
constexpr KitMenuDescriptionML DotItem(uint32_t message, unsigned short id) {
    return {nullptr, message, KitMenuIdStyle(id, kWinMenuItem | 0x0800), nullptr};
}
constexpr KitMenuDescriptionML CheckItem(uint32_t message, unsigned short id) {
    return {nullptr, message, KitMenuIdStyle(id, kWinMenuItem | 0x0200), nullptr};
}
constexpr KitMenuDescriptionML Named(const char* text, unsigned short id) {
    return {text, kWinTextOnly, KitMenuIdStyle(id, kWinMenuItem), nullptr};
}
// The entry that opens a submenu has id 0; the ids belong to the items inside it.
constexpr KitMenuDescriptionML Sub(uint32_t message, KitMenuDescriptionML* sub) {
    return {nullptr, message, KitMenuIdStyle(0, kWinMenuItem), sub};
}
constexpr KitMenuDescriptionML Separator() { return {nullptr, kWinTextOnly, KitMenuIdStyle(0, kWinMenuSeparator), nullptr}; }
// The tables carry no length, so each one must end with this entry.
constexpr KitMenuDescriptionML End() { return {nullptr, 0, 0, nullptr}; }

// Menus show their table from the last entry up (the bar from its last
// entry leftwards): each table lists its items bottom first, the bar its
// menus right first. The commands behind most items come with the sheet's
// operations; until then choosing them does nothing.
KitMenuDescriptionML gCsv[] = {Item(2820, 2657), Item(2819, 2656), Item(2818, 2655), End()};
// Read from the end up, the menu opens with commands 1039, 1040 and 1041, then a separator and the
// gCsv submenu.
KitMenuDescriptionML gFile[] = {
    Item(1639, kWinRecalculate), Separator(), Item(1615, 2638), Item(1613, 2636), Separator(), Sub(3176, gCsv),
    Separator(), Item(1194, 1041), Item(143, 1040), Item(137, 1039), End(),
};
KitMenuDescriptionML gFormat[] = {
    Item(1421, 2630), Separator(), Item(1426, 2623), Item(1427, 2624), Item(1428, 2625), Item(1430, 2627),
    Separator(), CheckItem(2646, 2654), End(),
};
KitMenuDescriptionML gSelect[] = {Item(47, 1030), Item(1419, 2608), Item(1420, 2609), End()};
KitMenuDescriptionML gInsert[] = {Item(1460, 2602), Item(1459, 2601), End()};
KitMenuDescriptionML gDelete[] = {Item(1461, 1029), Item(1460, 2604), Item(1459, 2603), End()};
KitMenuDescriptionML gFill[] = {Item(1417, 2606), Item(1418, 2607), End()};
KitMenuDescriptionML gSortSearch[] = {Item(1599, 2622), Item(146, 2621), Item(1607, 2635), End()};
KitMenuDescriptionML gEdit[] = {
    Item(48, 1031), Separator(), Sub(2748, gSortSearch), Sub(2686, gFill), Separator(), Item(46, 1028),
    Item(45, 1027), Item(44, 1026), Separator(), Sub(123, gDelete), Sub(754, gInsert), Sub(1493, gSelect),
    Separator(), Sub(1861, gFormat), Item(2645, 2653), Separator(), Item(52, 3846), End(),
};
KitMenuDescriptionML gLine[] = {Item(1468, 2259), Item(1469, 2258), Item(1470, 2257), End()};
KitMenuDescriptionML gColumn[] = {Item(1468, 2262), Item(1469, 2261), Item(1470, 2260), End()};
KitMenuDescriptionML gBar[] = {Item(1468, 2265), Item(1469, 2264), Item(1470, 2263), End()};
// The dots of 2291 and 2292 are set in UpdateMenu, which gives one of them the opposite state of
// the other.
KitMenuDescriptionML gGraph[] = {
    DotItem(1492, 2292), DotItem(1491, 2291), Separator(), Item(1632, 2266), Item(1633, 2267), Item(1471, 2255),
    Item(1474, 2256), Sub(1473, gBar), Sub(1475, gColumn), Sub(1472, gLine), End(),
};
KitMenuDescriptionML gRegression[] = {
    Item(555, 1324), Item(554, 1323), Item(553, 1322), Item(552, 1321), Item(551, 1320), Item(550, 1319),
    Item(549, 1318), Item(548, 1317), Item(547, 1316), Item(546, 1315), Item(545, 1314), End(),
};
// These literal names are also what EchoCommandString types into the entry, so changing a label
// changes the typed text. Their ids must stay within 300 to 479 to be echoed.
KitMenuDescriptionML gCellCalc[] = {Named("cellIf", 304), Named("count", 303), Named("col", 301), Named("row", 302),
                                    End()};
KitMenuDescriptionML gListStat[] = {
    Named("variance", 357), Named("stdDev", 358), Separator(), Named("percentile", 414), Named("Q\xEC\xF3", 355),
    Named("Q\xEC\xF1", 356), Named("mode", 363), Named("median", 364), Named("mean", 365), Named("max", 366),
    Named("min", 367), End(),
};
KitMenuDescriptionML gListCalc[] = {
    Named("sumSeq", 351), Named("sequence", 352), Separator(), Named("polyEval", 353), Named("percent", 354),
    Named("\xEE\x78list", 359), Named("cuml", 360), Named("prod", 361), Named("sum", 362), End(),
};
KitMenuDescriptionML gCalc[] = {
    Sub(1249, gListCalc), Sub(2740, gListStat), Sub(2244, gCellCalc), Separator(), Item(569, 1300),
    Item(2239, 3211), Item(1994, 3202), Item(1993, 3201), Item(1991, 3200), Separator(), Sub(2240, gRegression),
    Item(544, 1312), Item(543, 1313), End(),
};
// From left to right the bar reads gFile, gEdit, gGraph, gCalc.
KitMenuDescriptionML gMenus[] = {Sub(116, gCalc), Sub(1490, gGraph), Sub(41, gEdit), Sub(53, gFile), End()};

// The menu items that an open edit disables.
constexpr unsigned short kWinEditList[] = {2601, 2602, 2603, 2604, 2605, 2606, 2607, 2608, 2609, 2611, 2623,
                                        2624, 2625, 2628, 2629, 2630, 1029, 1030, 2633, 2638, 2636, 2639,
                                        2653, 2654};

// The toolbar's tool lists. A multi-state button moves on to its next item
// when pressed and signals that item's id; a drop-down with an id of its
// own at its end signals that id with the chosen item's id as data.
constexpr unsigned short kWinBasicFont = 1035, kWinDecimalOff = 2614, kWinEvalOn = 2631, kWinEvalOff = 2632;
constexpr unsigned short kWinRowSeries = 2291, kWinColumnSeries = 2292, kWinColorLink = 2654;
constexpr unsigned char kWinChartModule = 227;
// The two ids must stay next to each other: ChangeCellIndicator adds 0 or 1 to the first to pick
// the state.
const QDMultiButtonDescription kWinDecimalItems[] = {
    {&gbSheetDecimalOff, kWinDecimalOff, "DecimalOff"}, {&gbSheetDecimalOn, kWinDecimalOff + 1, "DecimalOn"},
    {nullptr, 0, nullptr},
};
// The bold item is listed first but has the higher id. The state is picked by id, so the order in
// the list does not matter to ChangeCellIndicator.
const QDMultiButtonDescription kWinBoldItems[] = {
    {&gbSheetBold, kWinBasicFont + 1, "BoldFont"}, {&gbSheetBasic, kWinBasicFont, "BasicFont"}, {nullptr, 0, nullptr},
};
const QDMultiButtonDescription kWinEvalItems[] = {
    {&gbSheetEvalOn, kWinEvalOn, "EvalOn"}, {&gbSheetEvalOff, kWinEvalOff, "EvalOff"}, {nullptr, 0, nullptr},
};
const QDMultiButtonDescription kWinJustifyItems[] = {
    {&gbSheetJustify[0], 2617, "JustifyDefault"}, {&gbSheetJustify[1], 2618, "JustifyLeft"},
    {&gbSheetJustify[2], 2619, "JustifyCenter"},  {&gbSheetJustify[3], 2620, "JustifyRight"},
    {nullptr, 2616, nullptr},
};
// Chart kinds, their codes as ids.
const QDMultiButtonDescription kWinChartItems[] = {
    {&gbSheetCharts[0], 1, "ChartLine"},           {&gbSheetCharts[1], 2, "ChartStackedLine"},
    {&gbSheetCharts[2], 3, "ChartFullLine"},       {&gbSheetCharts[3], 5, "ChartColumn"},
    {&gbSheetCharts[4], 7, "ChartStackedColumn"},  {&gbSheetCharts[5], 8, "ChartFullColumn"},
    {&gbSheetCharts[6], 6, "ChartBar"},            {&gbSheetCharts[7], 9, "ChartStackedBar"},
    {&gbSheetCharts[8], 10, "ChartFullBar"},       {&gbSheetCharts[9], 11, "ChartPie"},
    {&gbSheetCharts[10], 4, "ChartScatter"},       {&gbSheetCharts[11], 14, "ChartHistogram"},
    {&gbSheetCharts[12], 13, "ChartBoxWhisker"},   {nullptr, 2633, nullptr},
};
// A position in the list, not a chart code: position 3 holds the column chart, whose code is 5.
constexpr int kWinColumnChartIndex = 3;
const QDMultiButtonDescription kWinSearchItems[] = {
    {&gbSheetSearch, 2621, "Search"}, {&gbSheetSearchAgain, 2622, "SearchAgain"}, {nullptr, 0, nullptr},
};
const QDMultiButtonDescription kWinSortItems[] = {
    {&gbSheetSortUp, 2628, "SortAscending"}, {&gbSheetSortDown, 2629, "SortDescending"}, {nullptr, 0, nullptr},
};

} // namespace

SpreadSheetModuleWindow::SpreadSheetModuleWindow(KitRect rect, QDDocument* doc, QDMainFrame* frame, bool save)
    : QDModuleWindow(rect, nullptr, doc, frame), systemSave(save) {
    type = kModuleType;
    if (!doc) {
        // The base version is named outright because this class's own SetDocument would reset the
        // window's parts and clear ownsDocument.
        QDModuleWindow::SetDocument(new QDSpreadSheetDocument(1, 1));
        // Only a sheet made here is emptied by the destructor; one passed in stays its owner's.
        ownsDocument = true;
    }
    // Without save the two names are left unset by this constructor.
    if (save) {
        saveName = QDString("SSSave");
        saveFolder = QDString("system");
    }
    // Runs last because it calls OpenLast, and the document and the save names have to be in place
    // by then.
    InitModule();
}

SpreadSheetModuleWindow::SpreadSheetModuleWindow(KitRect rect, QDMainFrame* frame, const char* folder,
                                                 const char* name, bool save)
    : QDModuleWindow(rect, nullptr, nullptr, frame), systemSave(save), ownsDocument(true) {
    type = kModuleType;
    QDModuleWindow::SetDocument(new QDSpreadSheetDocument(1, 1));
    // Both name and folder must be given. A name without a folder falls back to the default pair,
    // so the two are never mixed.
    saveName = QDString(name && folder ? name : "SSSave");
    saveFolder = QDString(name && folder ? folder : "system");
    InitModule();
}

SpreadSheetModuleWindow::~SpreadSheetModuleWindow() {
    // The sheet has to be saved while it still has its cells; Destroy below empties it.
    SaveLast();
    closing = true;
    if (grid) grid->SetWaitForDropMode();
    // A sheet handed in by its owner (an eZettel strip keeps its own copy
    // in memory) is not emptied here: that would empty the strip's data.
    if (ownsDocument)
        if (QDSpreadSheetDocument* d = Document()) d->Destroy();
}

// The cast is unchecked, so every document given to this window must be a QDSpreadSheetDocument. A
// null document stays null.
QDSpreadSheetDocument* SpreadSheetModuleWindow::Document() const {
    return static_cast<QDSpreadSheetDocument*>(GetDocument());
}

KitRect SpreadSheetModuleWindow::EntryLineRect() const {
    KitRect base = clientRect;
    base -= -1;
    return KitRect(base.left, static_cast<short>(base.bottom - 24), base.right, base.bottom);
}

KitRect SpreadSheetModuleWindow::GridRect() const {
    KitRect base = clientRect;
    base -= -1;
    // With a base bottom of 200 the grid ends at 175 and the entry line starts at 176, so the two
    // share no row.
    return KitRect(base.left, clientRect.top, static_cast<short>(clientRect.right + 1),
                   static_cast<short>(base.bottom - 25));
}

// Last step of both constructors. The entry line and the grid are created and added first, because
// the steps after them, such as Resize and UpdateCellInfo, work on both.
void SpreadSheetModuleWindow::InitModule() {
    entryLine = new QDSpreadSheetEdit(EntryLineRect(), kEntryLineId);
    Add(entryLine, 0);
    grid = new SpreadSheetWindow(GridRect(), Document());
    Add(grid, 0);
    SetDefaultFocus(grid);
    OpenLast();
    Resize(fullRect);
    if (KitScreen* s = Screen()) s->Invalidate(fullRect);
    // Forced, so that the status text is built even though the cursor has not moved.
    UpdateCellInfo(true);
}

void SpreadSheetModuleWindow::Resize(KitRect r) {
    // The base goes first, since both child rectangles are worked out from clientRect.
    QDModuleWindow::Resize(r);
    if (entryLine) entryLine->Resize(EntryLineRect());
    if (grid) grid->Resize(GridRect());
}

void SpreadSheetModuleWindow::Draw() {
    KitScreen* s = Screen();
    if (s) s->BeginDraw(this);
    DrawFrame(1);
    DrawChildren();
    if (s) s->EndDraw();
}

KitThing* SpreadSheetModuleWindow::CreateUIWindow() {
    // Without a frame to ask, the toolbar gets a fixed strip, 320 wide and from 28 to 63 in
    // height.
    return new QDAlphaToolbar(mainFrame ? mainFrame->AppUIRectangle() : KitRect(0, 28, 320, 63));
}

// Null when there is no toolbar window or when it is of another kind.
QDAlphaToolbar* SpreadSheetModuleWindow::Toolbar() const { return dynamic_cast<QDAlphaToolbar*>(uiWindow); }

KitStatusBar* SpreadSheetModuleWindow::CreateStatusBar() { return new EllipsisKitStatusBar(); }

KitMenuDescriptionML* SpreadSheetModuleWindow::GetMenuDescriptionML() { return gMenus; }

// ---- toolbar and menu marks ---------------------------------------------------

void SpreadSheetModuleWindow::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar) return;
    // Both helpers take the next button rectangle and hand the new button to the toolbar, so the
    // order of the calls below is the order in which buttons claim their places.
    auto multi = [&](const QDMultiButtonDescription* items) {
        KitRect r = GetToolbarButtonRect();
        auto* b = new QDMultiButton(r, items, 0x8000, false);
        toolbar->AddToolbarButton(b, 0);
        return b;
    };
    auto dropDown = [&](const QDMultiButtonDescription* items, char breadth) {
        KitRect r = GetToolbarButtonRect();
        auto* b = new QDDropDownButton(r, items, breadth, 1, 1, 0x8000);
        toolbar->AddToolbarButton(b, 0);
        return b;
    };
    decimalButton = multi(kWinDecimalItems);
    boldButton = multi(kWinBoldItems);
    evalButton = multi(kWinEvalItems);
    justifyButton = dropDown(kWinJustifyItems, 1);
    AddToolbarButtons(toolbar, {{2630, &gbSheetCellViewer, "CellViewer"}}, 0);
    chartButton = dropDown(kWinChartItems, 2);
    // Shows the column chart until UpdateMenu sets the kind from the document.
    chartButton->SetIndex(kWinColumnChartIndex);
    AddToolbarButtons(toolbar,
                      {{2603, &gbSheetDeleteRows, "DeleteRows"},
                       {2604, &gbSheetDeleteColumns, "DeleteColumns"},
                       {2601, &gbSheetInsertRows, "InsertRows"},
                       {2602, &gbSheetInsertColumns, "InsertColumns"}},
                      0);
    searchButton = dropDown(kWinSearchItems, 1);
    // The pointer is not kept, because no later step here sets this button's state.
    dropDown(kWinSortItems, 1);
    // New buttons know nothing of the current cell, so their states are set at once.
    ChangeCellIndicator(GetActiveCursor());
}

void SpreadSheetModuleWindow::OnRemoveFromFrame() {
    // The toolbar goes with its buttons.
    boldButton = decimalButton = evalButton = nullptr;
    // Cleared before the base removes the toolbar. ChangeCellIndicator and UpdateMenu skip null
    // buttons, so a later update touches none that is gone.
    justifyButton = chartButton = searchButton = nullptr;
    QDModuleWindow::OnRemoveFromFrame();
}

// Turns a button id into the justification code kept for cells. The codes do not follow the ids:
// centre, 2619, is 3 and right, 2620, is 2. Any other id gives 0, the default.
short SpreadSheetModuleWindow::IDToJustify(unsigned short id) {
    switch (id) {
    case 2618: return 1;
    case 2619: return 3;
    case 2620: return 2;
    default: return 0;
    }
}

// The reverse of IDToJustify, and the two must be changed together: code 3 gives 2619, which goes
// back to 3. An unknown code shows as the default, 2617.
unsigned short SpreadSheetModuleWindow::JustifyToID(short justify) {
    switch (justify) {
    case 1: return 2618;
    case 2: return 2620;
    case 3: return 2619;
    default: return 2617;
    }
}

// Sets the toolbar buttons to the state of one cell. Bold gives 1035 + 1 = 1036 and plain gives
// 1035; decimal works the same way from 2614.
void SpreadSheetModuleWindow::ChangeCellIndicator(QDCellReference cell) {
    if (!grid) return;
    if (justifyButton) justifyButton->ButtonId(JustifyToID(grid->GetJustify(cell)), false);
    if (boldButton) boldButton->ButtonId(static_cast<unsigned short>(kWinBasicFont + (grid->GetBold(cell) ? 1 : 0)));
    if (decimalButton)
        decimalButton->ButtonId(static_cast<unsigned short>(kWinDecimalOff + (grid->GetDecimal(cell) ? 1 : 0)));
    if (evalButton) evalButton->ButtonId(grid->GetEvalMode(cell) ? kWinEvalOn : kWinEvalOff);
}

void SpreadSheetModuleWindow::UpdateMenu() {
    QDSpreadSheetDocument* d = Document();
    if (!mainFrame || !d) return;
    const int chart = d->GraphType();
    if (menuBar) {
        DotMenu(kWinRowSeries, d->GraphAsRows());
        DotMenu(kWinColumnSeries, !d->GraphAsRows());
        CheckMenu(static_cast<short>(kWinColorLink), d->GetColorLink());
    }
    // The drop-down lists the kinds by their codes; a kind it does not
    // list (line and column) leaves it as it is.
    if (chartButton && chartButton->GetIndex(static_cast<short>(chart)) >= 0)
        chartButton->ButtonId(static_cast<unsigned short>(chart), false);
    bool chartShown = false;
    for (QDModuleWindow* w : {mainFrame->TopWindow(), mainFrame->BottomWindow()})
        chartShown = chartShown || (w && w->ModuleType() == kWinChartModule);
    // The item is disabled only while a chart window is on screen and its kind is 13 or 14. Kind
    // 5, or no chart window, leaves it enabled.
    EnableMenu(static_cast<short>(kWinColorLink), !(chartShown && (chart == 13 || chart == 14)));
}

// Brings the window back to a state that refers to no earlier sheet: no suspended edit, no
// selection, an empty entry line, the cursor on A1 and no undo step of its own. ResetWindow and
// SetDocument both build on it.
void SpreadSheetModuleWindow::ResetBasic() {
    // Otherwise the next focus gain would resume an edit that belongs to the old contents.
    suspended.on = false;
    suspended.text = QDString("");
    lastStatusRange = QDCellRange();
    if (grid) {
        // Emptied before the cursor is placed; the test further down relies on row and column 0
        // meaning that the cursor did not move.
        grid->selection = QDCellRange();
        grid->preSelection = QDCellRange();
        grid->freshSelection = true;
    }
    CloseEditState();
    if (entryLine) entryLine->DataSet("");
    if (grid) {
        const QDCellReference a1(1, 1);
        grid->SetCursorOn(a1);
        // A cursor already on A1 does not move, and the selection stays the
        // emptied one: the commands would take it for no cell at all.
        if (grid->selection.row0 == 0 && grid->selection.col0 == 0) {
            grid->selection.SetFirst(a1);
            grid->selection.SetSecond(a1);
        }
    }
    // The step would bring back cells of a sheet that is no longer shown.
    if (mainFrame && mainFrame->UndoWindow() == this && mainFrame->UndoThing()) mainFrame->SetUndoThing(nullptr);
    CloseOtherWindow();
}

void SpreadSheetModuleWindow::SetDefaultToolbar() {
    CloseEditState();
    if (QDAlphaToolbar* toolbar = Toolbar()) toolbar->ActivateFirstPane();
}

void SpreadSheetModuleWindow::ResetWindow() {
    // Messages still waiting may refer to the state that is about to be cleared.
    if (KitMessageQueue* q = MessageQueue()) q->Flush();
    ResetBasic();
    SetDefaultToolbar();
    if (grid) {
        grid->Reset();
        MoveFocusTree(grid);
    }
    RedrawAll();
}

void SpreadSheetModuleWindow::SetDocument(QDDocument* doc) {
    // Queued messages of a shown window refer to the old sheet; while the
    // window is being made the queue holds others' messages.
    if (KitMessageQueue* q = IsVisible() ? MessageQueue() : nullptr) q->Flush();
    // The reset runs while the old document is still attached; the grid gets the new one only
    // after the base has it.
    ResetBasic();
    SetDefaultToolbar();
    QDModuleWindow::SetDocument(doc);
    // The new sheet belongs to the caller, so the destructor must not empty it.
    ownsDocument = false;
    if (grid) {
        grid->SetDocument(Document());
        grid->Reset();
        MoveFocusTree(grid);
    }
    UpdateCellInfo(true);
}

// Looks for the viewer in the frame's other half and knows it by its module type. Null when there
// is no frame, no other window, or a window of another kind there.
QDModuleWindow* SpreadSheetModuleWindow::CellViewer() const {
    QDModuleWindow* other = mainFrame ? mainFrame->OtherWindow(const_cast<SpreadSheetModuleWindow*>(this)) : nullptr;
    return other && other->ModuleType() == SpreadSheetEditModuleWindow::kModuleType ? other : nullptr;
}

// Works as a switch. With a viewer present it hides the keypad if that is showing, else closes the
// viewer in layout state 3, else brings the second window into view. With none it creates one,
// provided the memory check passes.
void SpreadSheetModuleWindow::OpenOrShowEditModule() {
    if (!mainFrame) return;
    QDMainFrame* frame = mainFrame;
    {
        SheetDrawingPair pair(frame);
        if (QDModuleWindow* viewer = CellViewer()) {
            if (frame->KeypadOn()) frame->HideKeypad();
            else if (frame->LayoutState() == 3) frame->CloseWindow(viewer);
            else frame->ShowSecondWindow();
            KitPresentationManager* pm = Presentation();
            bool focused = false;
            // Climbs from the focused thing through its parents. If this window is among them the
            // focus stays put, so an entry line in use keeps it; otherwise it goes to the grid.
            for (KitThing* t = pm ? pm->inputThing : nullptr; t && !focused; t = t->parent) focused = t == this;
            if (!focused && grid) MoveFocusTree(grid);
            if (KitScreen* s = Screen()) s->Invalidate(frame->fullRect);
            frame->Draw();
        } else if (QDWindow::MemoryCheck(kWinViewerMemory, true, false)) {
            auto* viewer =
                new SpreadSheetEditModuleWindow(frame->AccompanyWindowRectangle(this), this, Document(), frame);
            viewer->SetCompanion(true);
            frame->AccompanyWindow(this, viewer, 0);
            if (grid) MoveFocusTree(grid);
            if (KitScreen* s = Screen()) s->Invalidate(frame->fullRect);
            frame->Draw();
        }
    }
    // Opening or closing the second window can change whether a chart is on screen, and the Color
    // Link item depends on that.
    UpdateMenu();
}

void SpreadSheetModuleWindow::SetSaveFileName(const char* folder, const char* name) {
    saveFolder = QDString(folder ? folder : "");
    saveName = QDString(name ? name : "");
}

QDSpreadString* SpreadSheetModuleWindow::GetEdit() const { return entryLine ? entryLine->text : nullptr; }

bool SpreadSheetModuleWindow::ShouldInsertCellText() const {
    return entryLine && entryLine->ShouldInsertCellText();
}

// The focus may sit on the entry line or on the text field inside it; both count as typing.
bool SpreadSheetModuleWindow::EntryLineHasFocus() const {
    KitPresentationManager* pm = Presentation();
    return pm && entryLine && pm->inputThing && (pm->inputThing == entryLine->text || pm->inputThing == entryLine);
}

QDCellReference SpreadSheetModuleWindow::GetActiveCursor() const {
    return grid ? grid->GetCursor() : QDCellReference(1, 1);
}

QDCellRange SpreadSheetModuleWindow::GetActiveSelection() const {
    if (!grid) return QDCellRange();
    // Without an active selection the cursor's cell stands in as a range whose two ends are equal,
    // which UpdateStatus takes as a single cell.
    if (grid->selectionActive) return grid->GetSelection();
    const QDCellReference c = grid->GetCursor();
    QDCellRange r;
    r.SetFirst(c);
    r.SetSecond(c);
    return r;
}

// Null for a header position, an empty place or a cell that holds no data. UpdateStatus then shows
// no value and UpdateEdit clears the entry line.
SheetDataCell* SpreadSheetModuleWindow::GetActiveCell() const {
    const QDCellReference c = GetActiveCursor();
    QDSpreadSheetDocument* d = Document();
    if (!d || c.InHeader()) return nullptr;
    SheetCell* cell = d->GetCell(c);
    return cell && cell->IsDataCell() ? static_cast<SheetDataCell*>(cell) : nullptr;
}

// ---- edit life cycle ----------------------------------------------------------

void SpreadSheetModuleWindow::ActivateMenuEdit(bool on) {
    // The flag means that an edit is open, so true disables the listed commands and false enables
    // them again.
    for (unsigned short id : kWinEditList) EnableMenu(static_cast<short>(id), !on);
}

void SpreadSheetModuleWindow::ActivateEdit() {
    ShowAlphaPane(Toolbar());
    ActivateMenuEdit(true);
    editing = true;
}

// The common end of every edit. It stores nothing and leaves the typed text alone, so callers that
// need either must see to it first.
void SpreadSheetModuleWindow::CloseEditState() {
    editing = false;
    ActivateMenuEdit(false);
    if (QDAlphaToolbar* toolbar = Toolbar()) toolbar->DisableAlpha();
    if (grid) grid->SetDefaultMode();
}

void SpreadSheetModuleWindow::DeactivateEdit() { CloseEditState(); }

// Stores the typed text in the cursor's cell and closes the edit. False means the entry was
// refused and the edit is still open; true also covers the case where there was nothing to store.
bool SpreadSheetModuleWindow::AcceptEdit(bool moveFocus) {
    // Read at the start, because the steps below may move the focus and the answer is needed again
    // near the end.
    const bool entryHadFocus = EntryLineHasFocus();
    bool stored = false;
    // Without typing in the entry line or on the grid there is nothing to store, and only the edit
    // state is closed.
    if (grid && (entryHadFocus || grid->InTextEchoMode())) {
        QDSpreadSheetDocument* d = Document();
        const QDCellReference at = grid->GetCursor();
        const QDString text = entryLine->DataGet();
        SheetCell* old = d ? d->GetCell(at) : nullptr;
        auto* oldData = old && old->IsDataCell() ? static_cast<SheetDataCell*>(old) : nullptr;
        QDString oldText;
        if (oldData) oldData->GetEditString(oldText);
        // A cell in state 2 is stored again even when its text has not changed.
        const bool marked = oldData && oldData->GetState() == 2;
        if (d && SpreadSheetMemoryCheckAndError() && (marked || !(text == oldText))) {
            // A window outside any frame keeps no undo and takes the entry
            // as it is.
            const int result = StoreEntryInCell(this, d, grid, entryLine, at, oldData, text,
                                                [this] { return grid->SetUndo() || !QDWindow::GetMainFrame(); });
            // Leaves before CloseEditState, so the typed text and the edit stay for another try. A
            // result of 0 closes the edit but counts as nothing stored.
            if (result < 0) return false;
            stored = result > 0;
        }
    }
    CloseEditState();
    if (grid) grid->ToggleSelection(false);
    if (moveFocus && entryHadFocus && grid) {
        MoveFocusTree(grid);
        UpdateCellInfo(true);
    }
    if (stored) CheckForStatUpdate(false);
    return true;
}

void SpreadSheetModuleWindow::SuspendEdit() {
    // Must come before CloseEditState, which clears editing and resets the grid's mode.
    if (editing) suspended.Suspend(entryLine, grid);
    CloseEditState();
}

void SpreadSheetModuleWindow::ResumeEdit() { suspended.Resume(this, entryLine, grid); }

void SpreadSheetModuleWindow::CancelEdit() {
    CloseEditState();
    if (grid) MoveFocusTree(grid);
    // Loads the cell's stored text back over whatever was typed.
    UpdateCellInfo(true);
}

// ---- status -------------------------------------------------------------------

void SpreadSheetModuleWindow::UpdateCellInfo(bool force) {
    KitScreen* s = Screen();
    if (s) s->BeginDraw(this);
    UpdateStatus(force);
    UpdateEdit();
    QDModuleWindow* active = mainFrame ? mainFrame->ActiveWindow() : nullptr;
    // The toolbar and menus serve the frame's active window, so they are left alone while a module
    // of another type is active.
    if (active && active->ModuleType() == kModuleType) {
        ChangeCellIndicator(GetActiveCursor());
        UpdateMenu();
    }
    if (s) s->EndDraw();
}

void SpreadSheetModuleWindow::UpdateStatus(bool force) {
    const QDCellRange range = GetActiveSelection();
    // The last test catches a drop from two separate parts to one on its own, so the text is
    // rebuilt then too.
    const bool changed = force || range != lastStatusRange ||
                         (range.separateCount == 1 && lastStatusRange.separateCount == 2);
    if (!changed) return;
    QDString text = range;
    // A single cell shows its reference, then a space and its value if it holds data; a larger
    // range shows the range alone.
    if (range.First() == range.Second()) {
        text = QDString(range.First());
        if (SheetDataCell* cell = GetActiveCell()) {
            QDString value;
            cell->GetStdCellString(value);
            text = text + QDString(" ") + value;
        }
    }
    statusText = text;
    // The range counts as shown only once there is a bar to show it: the
    // sheet is set up before its bar is made.
    if (!statusBar) return;
    statusBar->SetTextField(1, statusText.Text());
    lastStatusRange = range;
}

void SpreadSheetModuleWindow::UpdateEdit() {
    if (!entryLine) return;
    QDString text;
    // With no data cell the text stays empty, and the line is blanked.
    if (SheetDataCell* cell = GetActiveCell()) cell->GetEditString(text);
    entryLine->DataSet(text.Text());
    entryLine->Redraw();
}

// Called when cells were changed from elsewhere. An open edit is dropped first, because its text
// may no longer match the cell; then the sheet is evaluated, so that the statistics and the cell
// info read new values.
void SpreadSheetModuleWindow::OnDataChanged() {
    if (EntryLineHasFocus() || (grid && grid->InTextEchoMode())) CancelEdit();
    if (grid) grid->EvaluateSheet();
    CheckForStatUpdate(false);
    UpdateCellInfo(true);
    Redraw();
}

// ---- messages -----------------------------------------------------------------

bool SpreadSheetModuleWindow::EchoCommandString(unsigned short signal) {
    // Ids 300 to 479 are the functions that are typed by name.
    if (signal < SignalType(300) || signal > SignalType(479)) return false;
    unsigned short id = 0;
    const char* name = GetMenuString(gCalc, signal, &id);
    // A signal that is not in the gCalc tables, or an undo step that cannot be set, gives false,
    // and Message then tries it as a command.
    if (!name || !grid || !grid->SetUndo()) return false;
    // Choosing id 362 types "sum(", leaving the arguments to the user.
    const std::string text = std::string(name) + "(";
    KitPresentationManager* pm = Presentation();
    KitThing* focus = pm ? pm->inputThing : nullptr;
    // On the grid the text goes in through PasteEdit; any other focused field receives it as
    // pasted input.
    if (focus == grid) grid->PasteEdit(text.c_str());
    else if (mainFrame && focus) mainFrame->PasteStringInput(focus, text.c_str());
    return true;
}

// Cases that return 0 end the message here, while those that break hand it on to the base class as
// well.
unsigned short SpreadSheetModuleWindow::Message(const KitMessage& m) {
    // The entry line comes first and may answer for the window, in which case nothing below runs.
    if (unsigned short answer = 0; SheetEntryLineMessage(*this, entryLine, grid, m, answer)) return answer;
    switch (m.type) {
    case kWinMsgFocusGained:
        ClearAns(false);
        if (suspended.on) {
            KitMessage resume(kWinResume, this, this, 2634);
            // Queued rather than called, so the edit resumes after this focus message has been
            // dealt with.
            if (KitMessageQueue* q = MessageQueue()) q->Push(&resume);
        } else {
            UpdateCellInfo(false);
        }
        // A failed check has released the pointer captures, and the window is drawn again.
        if (!SpreadSheetMemoryCheck()) Redraw();
        break;
    case kWinMsgFocusLost:
        if (editing) SuspendEdit();
        break;
    case kWinResume:
        ResumeEdit();
        return 0;
    case kWinEditDoneSignal:
        // The cursor moves on only after the entry was accepted; a refused one keeps its cell.
        if (AcceptEdit(true) && grid) grid->AdvanceCursor();
        return 0;
    case kWinCheckSignal:
        AcceptEdit(true);
        UpdateCellInfo(true);
        return 0;
    case kWinCancelSignal:
        CancelEdit();
        return 0;
    case kWinMsgCursorMoved:
        if (QDModuleWindow* viewer = CellViewer()) {
            // The message is const, so a copy is readdressed to the viewer, which thereby follows
            // the cursor.
            KitMessage moved = m;
            moved.target = viewer;
            viewer->Message(moved);
        }
        UpdateCellInfo(false);
        return 0;
    case kWinMsgSelectionChanged:
        UpdateCellInfo(false);
        return 0;
    case kWinCellViewer:
        OpenOrShowEditModule();
        return 0;
    case kWinMsgDragObject:
        return 0;
    case kWinMsgSettingsChanged:
        // Cells hang on the settings (the angle unit, the number format):
        // they are worked out again.
        if (m.data == kWinDefaultSetup) {
            if (grid) grid->ResetOptions();
            ResetWindow();
        }
        if (m.data == kWinDefaultSetup || m.data == kWinBasicFormat) {
            if (QDSpreadSheetDocument* d = Document()) d->ReEvaluate();
            if (grid) grid->EvaluateSheet();
            UpdateCellInfo(true);
        }
        break;
    case MsgStart:
        if (const int warning = memoryWarning) {
            // Cleared before the error window opens, so that the warning is shown once.
            memoryWarning = 0;
            ErrorWindow(GetLangText(450), GetLangText(warning), true);
        }
        break;
    case MsgQuit:
    case MsgPowerOff:
        // The program keeps its state: the sheet goes to main memory first.
        SaveLast();
        break;
    case SignalType(1038):
        File(2);
        return 0;
    case SignalType(1039):
        OnFileNew();
        return 0;
    case SignalType(1040):
        File(0);
        return 0;
    case SignalType(1041):
        File(1);
        return 0;
    case SignalType(1031):
    case SignalType(1914):
        OnFileClearAll();
        return 0;
    case SignalType(kWinRecalculate, 8):
        if (QDSpreadSheetDocument* d = Document()) d->ReEvaluate();
        if (grid) grid->EvaluateSheet();
        UpdateCellInfo(true);
        return 0;
    // The Color Link item's check and the series items' dots.
    case SignalType(kWinColorLink) + 1:
    // Signal + 1 turns the link on and + 2 turns it off. KeepUnmatchedChartColours has to run
    // before the setting changes.
    case SignalType(kWinColorLink) + 2:
        KeepUnmatchedChartColours();
        UpdateColorLink(m.type == SignalType(kWinColorLink) + 1);
        return 0;
    case SignalType(kWinRowSeries) + 3:
    // Either series item sends its signal + 3; the row item sets rows and the column item sets
    // columns.
    case SignalType(kWinColumnSeries) + 3:
        KeepUnmatchedChartColours();
        UpdateGraphAsRows(m.type == SignalType(kWinRowSeries) + 3);
        return 0;
    default:
        // Tried before DoCommand, because function ids have the same signal form: id 362 arrives
        // as 136 + 5792 = 5928 and is typed. Signal 41752 is outside the range and gives (41752 -
        // 136) / 16 = 2601, a command.
        if (EchoCommandString(m.type)) return 0;
        // Commands arrive as signals 136 + 16 * id.
        if (m.type >= 136 && (m.type - 136) % 16 == 0 && DoCommand(static_cast<unsigned short>((m.type - 136) / 16), m))
            return 0;
        break;
    }
    return QDModuleWindow::Message(m);
}
