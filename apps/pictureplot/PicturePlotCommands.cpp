// The picture plot's sheet window: its menus and toolbar button, the
// commands they send, the messages of its partner windows and of the start,
// and the sheet editing behind them (entry line, clipboard, import and
// export, style, find and sort, New and Clear All).
#include <memory>

#include "apps/charts/SpreadsheetGraphDescription.h"
#include "apps/graph-app/ViewWindowZoom.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "apps/pictureplot/PicturePlotSheetArt.h"
#include "apps/graph-app/ColorSettings.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/spreadsheet/MCSImportExport.h"
#include "apps/spreadsheet/QDAlphaToolbar.h"
#include "apps/spreadsheet/QDSheetFormatVisitors.h"
#include "apps/spreadsheet/QDSpreadSheetClipboard.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/QDSpreadSheetEdit.h"
#include "apps/spreadsheet/QDSpreadSheetUndoThing.h"
#include "apps/spreadsheet/SheetCommandSteps.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SheetDialogs.h"
#include "apps/spreadsheet/SheetDrawingPair.h"
#include "apps/spreadsheet/SheetErrors.h"
#include "apps/spreadsheet/SheetEvaluation.h"
#include "apps/spreadsheet/SheetFind.h"
#include "apps/spreadsheet/SpreadSheetEditModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetMemoryChecks.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "apps/stat-engine/StatCalculation.h"
#include "apps/stat-engine/StatResultLines.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSVariables.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/ClearAll.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDUndo.h"
#include "toolkit/widgets/QDVariables.h"
#include "toolkit/widgets/ToolbarButtons.h"
#include "toolkit/kit/KitSignal.h"

namespace {


constexpr unsigned short kShOk = 1002;
constexpr unsigned short kShMsgFocusGained = 16, kShMsgFocusLost = 17, kShMsgDropMode = 63;
constexpr unsigned short kShMsgQuit = 44, kShMsgStore = 45, kShMsgQuitSave = 3881;
constexpr unsigned short kShSettingsChanged = 3841, kShUndo = 3846;
constexpr unsigned short kShCursorMoved = 3850, kShSelectionChanged = 3851, kShDragObject = 3854;
constexpr unsigned short kShShowGraphButton = 4024;
// Both values derive from kShDispStatId: 1300 * 16 + 137 when the entry becomes checked and + 138
// when it becomes unchecked.
constexpr unsigned short kShDispStatOn = 20937, kShDispStatOff = 20938;
constexpr unsigned short kShPartnerDispStatOn = 36969, kShPartnerDispStatOff = 36970;
constexpr unsigned short kShResumeEdit = SignalType(2634);
constexpr unsigned short kShEditDone = SignalType(QDSpreadSheetEdit::kTextId, 13);
constexpr unsigned short kShDispStatId = 1300;
constexpr int kShSettingsReEvaluate = 1911, kShSettingsDefault = 1907;
constexpr int kShNoResults = 33, kShInvalidDataType = 32;
constexpr unsigned kShViewerMemory = 20480;
constexpr unsigned char kShPartnerModule = 243, kShCellViewerModule = 229;

// Regression ids of the sheet and the partner's commands they become.
struct ShRegressionRoute {
    unsigned short id;
    unsigned short partnerMessage;
};
// The first number is a menu id, which Message compares through SignalType; the second is a
// finished message type that is posted as it stands. Id 1314, for example, reaches the partner as
// 36632.
constexpr ShRegressionRoute kShRegressions[] = {
    {1312, 168},   {1313, 152},   {1314, 36632}, {1315, 36984}, {1316, 36648}, {1317, 36664}, {1318, 36680},
    {1319, 36744}, {1320, 36712}, {1321, 37000}, {1322, 36728}, {1323, 37016}, {1324, 37032},
};

constexpr unsigned short kShMenuItem = 0x8000, kShMenuSeparator = 0x0100, kShMenuCheck = 0x0200;
constexpr uint32_t kShTextOnly = 0xFFFFFFFF;
constexpr KitMenuDescriptionML ShItem(uint32_t message, unsigned short id) {
    return {nullptr, message, KitMenuIdStyle(id, kShMenuItem), nullptr};
}
constexpr KitMenuDescriptionML ShCheckItem(uint32_t message, unsigned short id) {
    return {nullptr, message, KitMenuIdStyle(id, kShMenuItem | kShMenuCheck), nullptr};
}
constexpr KitMenuDescriptionML ShSub(uint32_t message, KitMenuDescriptionML* sub) {
    return {nullptr, message, KitMenuIdStyle(0, kShMenuItem), sub};
}
// The id is 0 as in the end entry, but the text number is all ones, so a walk over the table does
// not stop here.
constexpr KitMenuDescriptionML ShSeparator() { return {nullptr, kShTextOnly, KitMenuIdStyle(0, kShMenuSeparator), nullptr}; }
// Ends a menu table. GetMenuStringEX stops at an entry whose id and style, text number and text
// are all zero, so every table needs this as its last element.
constexpr KitMenuDescriptionML ShEnd() { return {nullptr, 0, 0, nullptr}; }

// Each table lists its entries bottom first, the bar its menus right first.
KitMenuDescriptionML gShFile[] = {
    ShItem(1615, 2638), ShItem(1613, 2636), ShSeparator(), ShItem(2782, 3024), ShItem(2781, 3023), ShSeparator(),
    ShItem(1194, 3001), ShItem(143, 3000),  ShItem(137, 1039), ShEnd(),
};
KitMenuDescriptionML gShEdit[] = {
    ShItem(48, 1031), ShSeparator(), ShItem(46, 1028), ShItem(45, 1027), ShItem(44, 1026), ShSeparator(),
    ShItem(1426, 2623), ShItem(2645, 2653), ShSeparator(), ShItem(52, kShUndo), ShEnd(),
};
KitMenuDescriptionML gShRegression[] = {
    ShItem(555, 1324), ShItem(554, 1323), ShItem(553, 1322), ShItem(552, 1321), ShItem(551, 1320), ShItem(550, 1319),
    ShItem(549, 1318), ShItem(548, 1317), ShItem(547, 1316), ShItem(546, 1315), ShItem(545, 1314), ShEnd(),
};
KitMenuDescriptionML gShTransform[] = {ShItem(2779, 3017), ShItem(2780, 3016), ShEnd()};
// The check mark of the kShDispStatId entry is not stored in the table; CheckMenu sets it from
// showStats.
KitMenuDescriptionML gShGraph[] = {
    ShItem(2783, 3018), ShSub(2786, gShTransform), ShSeparator(), ShCheckItem(569, kShDispStatId), ShSub(2240, gShRegression), ShEnd(),
};
KitMenuDescriptionML gShMenus[] = {ShSub(1490, gShGraph), ShSub(41, gShEdit), ShSub(53, gShFile), ShEnd()};

// The menu entries an edit in the entry line switches off.
constexpr unsigned short kShEditList[] = {2601, 2602, 2603, 2604, 2605, 2606, 2607, 2608, 2609, 2611, 2623,
                                        2624, 2625, 2628, 2629, 2630, 1029, 1030, 2633, 2638, 2636, 2639,
                                        2653, 2654};

// Records which graph is shown: 0 for x-y, 1 or 2 for the graphs of commands 3017 and 3016. The
// old variable is deleted before the new one is written, and neither result is looked at.
void ShWriteRunningMode(int value) {
    char folder[] = "@APLWORK";
    char name[] = "@PPMODE";
    BMCSDeleteVariable(folder, name);
    ClibWriteValINT(folder, name, value);
}

// The message is queued, not handled on the spot, so a handler can finish its own work before the
// target reacts. Without a message queue nothing is sent.
void ShPost(unsigned short type, KitThing* target, unsigned short data = 0) {
    KitMessage m(type, target, nullptr, data);
    if (KitMessageQueue* q = KitThing::MessageQueue()) q->Push(&m);
}

// Looks for "py1" to "py5" in "system" and stops at the first hit; a search answer of 0 means the
// variable exists. OverwriteIsOK counts such a function as something that could be lost.
bool ShAnyGraphFunction() {
    for (int i = 1; i <= 5; ++i) {
        char name[8] = {'p', 'y', static_cast<char>('0' + i), 0};
        unsigned char type = 0;
        if (BMCSSearchVariable("system", name, &type, nullptr, nullptr, nullptr) == 0) return true;
    }
    return false;
}

} // namespace

// Searches depth first: an entry's submenu is tried before the entry itself, and the first text
// found ends the search. The id sits in the low 16 bits of idStyle, so the style flags are masked
// off before the comparison.
const char* GetMenuStringEX(const KitMenuDescriptionML* menu, unsigned short messageType) {
    for (const KitMenuDescriptionML* e = menu; e && !(e->idStyle == 0 && e->textNumber == 0 && !e->text); ++e) {
        if (e->subMenu)
            if (const char* found = GetMenuStringEX(e->subMenu, messageType)) return found;
        const unsigned short id = static_cast<unsigned short>(e->idStyle & 0xFFFF);
        if (SignalType(id) == messageType) return e->text;
    }
    return nullptr;
}

// Turns a graph command into the graph type that Graph expects; commands other than 2255 give 0.
int GraphClickEX(const KitMessage& m) { return m.type == SignalType(2255) ? 4 : 0; }

// ---- menus and toolbar -------------------------------------------------------------------

KitMenuDescriptionML* PicturePlotModuleWindow::GetMenuDescriptionML() { return gShMenus; }

void PicturePlotModuleWindow::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar) return;
    AddToolbarButtons(toolbar, {{2655, &gbPicturePlotLaunch, "DispPictPlot"}}, 0);
}

void PicturePlotModuleWindow::OnRemoveFromFrame() { QDModuleWindow::OnRemoveFromFrame(); }

void PicturePlotModuleWindow::UpdateMenu() { CheckMenu(static_cast<short>(kShDispStatId), showStats != 0); }

// Undo, Cut, Copy, Paste and Clear All (kShUndo, 1026 to 1028 and 1031) are not in the list, so
// their state is left alone when an edit starts or ends.
void PicturePlotModuleWindow::ActivateMenuEdit(bool editingNow) {
    for (unsigned short id : kShEditList) EnableMenu(static_cast<short>(id), !editingNow);
}

// ---- the entry line ----------------------------------------------------------------------

void PicturePlotModuleWindow::ActivateEdit() {
    ShowAlphaPane(dynamic_cast<QDAlphaToolbar*>(uiWindow));
    ActivateMenuEdit(true);
    // SuspendEdit tests this flag when the focus leaves, to decide whether there is an edit to
    // keep.
    editing = true;
}

void PicturePlotModuleWindow::DeactivateEdit() { CloseEditState(); }

// The edit is saved into suspended before CloseEditState ends it. When the sheet gets the focus
// back, Message posts kShResumeEdit and ResumeEdit restores the saved edit; until then the cursor
// and selection getters answer with the suspended cell.
void PicturePlotModuleWindow::SuspendEdit() {
    if (editing) suspended.Suspend(entryLine, grid);
    CloseEditState();
}

void PicturePlotModuleWindow::ResumeEdit() {
    if (!suspended.Resume(this, entryLine, grid)) return;
    // The cursor's move made on the way is not news.
    if (KitMessageQueue* q = MessageQueue()) q->Purge(kShCursorMoved);
}

int PicturePlotModuleWindow::SetCellFromString(QDCellReference cell, const char* text, int* errorPos, bool asEdit,
                                               bool withUndo) {
    QDSpreadSheetDocument* d = Document();
    if (!d || !text) return 0;
    SheetDataCell* old = d->GetDataCell(cell.row, cell.col);
    // The text goes into a copy of the cell, or of the document's default cell when the place is
    // empty. A text that fails to convert therefore leaves the document as it was, and the error
    // number goes back to the caller.
    SheetDataCell* copy = old ? static_cast<SheetDataCell*>(old->Clone()) : d->CloneDefaultDataCell(cell);
    if (const int error = copy->SetFromEdit(text, errorPos, asEdit, false)) {
        delete copy;
        return error;
    }
    // The undo step is taken after the text has converted and before the cell is replaced, so a
    // failed entry leaves no step behind. When the step is refused the cell stays unchanged, yet
    // the answer is still 0.
    if (withUndo && !SetUndo()) {
        delete copy;
        return 0;
    }
    // From here on the copy is the document's; this method frees it on the two early ways out
    // alone.
    d->SetCell(cell, copy);
    return 0;
}

bool PicturePlotModuleWindow::ShouldInsertCellText() const { return entryLine && entryLine->ShouldInsertCellText(); }

QDSpreadString* PicturePlotModuleWindow::GetEdit() const { return entryLine ? entryLine->text : nullptr; }

// Puts text where the focus is: into the grid's edit when the grid has it, else through the frame
// into the focused control. The answer says whether the undo step was taken, not whether a control
// accepted the text.
bool PicturePlotModuleWindow::EchoCommandString(const QDString& text) {
    if (!SetUndo()) return false;
    KitPresentationManager* pm = Presentation();
    KitThing* focus = pm ? pm->inputThing : nullptr;
    if (grid && focus == grid) grid->PasteEdit(text.Text());
    else if (mainFrame && focus) mainFrame->PasteStringInput(focus, text.Text());
    return true;
}

// ---- clipboard ---------------------------------------------------------------------------

void PicturePlotModuleWindow::OnCopy() {
    if (!grid || grid->InTextEchoMode() || !SpreadSheetMemoryCheckAndError() || !mainFrame) return;
    // The clipboard object is built from the active range and handed to the frame, which keeps it;
    // it is still used once more afterwards, to make the CSV copy.
    auto* copied = new QDSpreadSheetClipboard(Document(), grid->GetActiveRange());
    mainFrame->SetClipboard(copied);
    copied->CopyCSV();
}

void PicturePlotModuleWindow::OnCut() {
    if (!grid || grid->InTextEchoMode() || !SpreadSheetMemoryCheckAndError()) return;
    // The copy has to come before Clear, which empties the cells it reads.
    OnCopy();
    // While the movie plays the points stay: cut only copies them.
    if (mode == 1) return;
    grid->Clear();
    OnDataChanged();
}

void PicturePlotModuleWindow::OnPaste() {
    if (mode == 1 || !mainFrame || !grid) return;
    QDClipboard* clip = mainFrame->GetClipboard();
    if (!clip || !SpreadSheetMemoryCheckAndError()) return;
    // There are three ways to paste, tried in turn: as text into a cell being typed, as cells into
    // the grid, and, when the grid does not take the clipboard, as text into the entry line.
    if (grid->InTextEchoMode()) {
        QDString text;
        if (clip->AsString(text)) EchoCommandString(text);
        return;
    }
    if (grid->Paste(clip, true)) {
        grid->NotifyCursorChanged();
        return;
    }
    KitPresentationManager* pm = Presentation();
    QDString text;
    // AsString serves here as a test that the clipboard has a text form; the text itself is not
    // used. The entry line gets the focus first and then a queued MsgPaste.
    if (pm && pm->inputThing == grid && entryLine && entryLine->text && clip->AsString(text)) {
        MoveFocusTree(entryLine->text);
        ShPost(MsgPaste, entryLine->text);
    }
}

// ---- import and export -------------------------------------------------------------------

void PicturePlotModuleWindow::MCSVarImport() {
    QDCellReference cell;
    QDCellRange area;
    // The undo step is passed in as a function, so the import decides when to take it. The cell
    // and the area come back as results and are shown only if the import succeeded.
    if (!ImportVariableIntoSheet(Document(), grid, [this] { return SetUndo(); }, cell, area)) return;
    SheetDrawingPair pair(this);
    grid->DoSelect(area);
    grid->SetCellCursor(cell, true);
    UpdateCellInfo(true);
}

void PicturePlotModuleWindow::MCSVarExport() {
    QDSpreadSheetDocument* d = Document();
    if (!d || !grid) return;
    QDCellRange range = grid->GetSelection();
    QDString folder, name;
    int type = 0;
    // The dialog takes its arguments by reference: it may change the range and fills in the
    // folder, name and type, which have no meaning when it is cancelled.
    if (!ExportDialog(range, folder, name, type)) return;
    ExportRangeToMCS(d, grid, range, folder, name, type);
}

// ---- New, Clear All and the question before data go --------------------------------------

bool PicturePlotModuleWindow::OverwriteIsOK(int operation) {
    QDSpreadSheetDocument* d = Document();
    // Pending cells are evaluated before the document's modified state is read.
    if (grid) grid->EvaluateSheet();
    const bool data = d && d->modified && d->IsModified();
    PPCalcGraph* g = graphWindow ? graphWindow->GetCalcGraph() : nullptr;
    const bool objects = graphWindow && g && graphWindow->objects.count_live() > 0;
    // An operation without a case below asks in every situation. With a changed sheet all the
    // listed ones ask; with nothing but a stored py function, 1, 2, 4 and 5 ask while 3, 6 and 7
    // go ahead silently.
    bool ask = true;
    switch (operation) {
    case 1:
    case 2:
    case 4:
    case 5: ask = data || objects || ShAnyGraphFunction() || pictureOpened; break;
    case 3:
    case 6: ask = data || objects; break;
    case 7: ask = data; break;
    default: break;
    }
    if (!ask) return true;
    return ClearAll() == kShOk;
}

void PicturePlotModuleWindow::OnFileNew(int data) {
    // The mark is set before the branches, so it stays set when the graph window takes over the
    // job and also when the user declines.
    newFileMark = true;
    if (graphWindow) {
        // The graph window clears the graph and its picture with the sheet.
        ShPost(kClearAllFromGraph, graphWindow, static_cast<unsigned short>(data));
        return;
    }
    // The t-x / t-y graph draws a copy of the old sheet: the x-y graph of
    // the new one takes its place.
    const bool timeView = txtyWindow != nullptr;
    if (!OverwriteIsOK(4)) {
        if (grid) grid->Redraw(false);
        return;
    }
    CalcBusyDispON();
    SheetDrawingPair pair(this);
    InitValue(true);
    rowLimit = kDefaultRows;
    ResetBasic(true);
    // New installs a fresh document and marks the window as its owner, whereas Clear All empties
    // the document it already has.
    SetDocument(new QDSpreadSheetDocument(1, 1));
    ownsDocument = true;
    SetTColumnData();
    if (grid) grid->UpdateScrollBars();
    if (KitPresentationManager* pm = Presentation()) pm->Draw();
    // Posted rather than called, so the graph opens after the new sheet is in place and the
    // drawing pair has ended.
    if (timeView) ShPost(kShowGraph, this);
}

// Answers 1 when the sheet was cleared and 0 when the user declined or there is no document.
// Message uses the answer to decide whether a graph has to be opened again.
int PicturePlotModuleWindow::OnFileClearAll() {
    if (!OverwriteIsOK(7)) return 0;
    QDSpreadSheetDocument* d = Document();
    if (!d) return 0;
    CalcBusyDispON();
    {
        // The block limits the drawing pair's life: it ends before OnDataChanged runs.
        SheetDrawingPair pair(this);
        ResetBasic(true);
        if (grid) {
            grid->Reset();
            MoveFocusTree(grid);
        }
        // The same document object lives on, so pointers to it stay valid; its content goes and
        // Validate prepares it for use before the column settings are made again.
        d->Destroy();
        d->Validate();
        InitValue(false);
        SetTColumnData();
        if (KitPresentationManager* pm = Presentation()) pm->Draw();
    }
    OnDataChanged();
    plotColour = kDefaultPlotColour;
    // An undo step kept for this window describes cells that are gone now, so it is dropped. A
    // step that belongs to another window stays.
    if (mainFrame && mainFrame->UndoWindow() == this && mainFrame->UndoThing()) mainFrame->SetUndoThing(nullptr);
    return 1;
}

// ---- style, find, sort and the grid ------------------------------------------------------

void PicturePlotModuleWindow::StyleCommand() {
    QDSpreadSheetDocument* d = Document();
    if (!d || !grid) return;
    QDCellRange range = grid->GetSelection();
    // Only x and y take colours: whole rows stop at y, whole columns at
    // the rows in use.
    if (range.col0 == 0) {
        // Index 0 marks a whole row or column. Whole rows 3 to 5 become columns 1 to 2 of those
        // rows, and a selection from column 1 to 4 is cut to 1 to 2; a whole column becomes rows 1
        // to rowLimit.
        range.col0 = 1;
        range.col1 = 2;
    }
    if (range.AbsCol1() > 2) range.col1 = 2;
    if (range.row0 == 0) {
        range.row0 = 1;
        range.row1 = static_cast<short>(rowLimit);
    }
    StyleSheetRange(this, d, grid, range, [this] { return SetUndo(); });
}

SheetDataCell* PicturePlotModuleWindow::GetCell(QDCellReference cell) const {
    QDSpreadSheetDocument* d = Document();
    return d ? d->GetDataCell(cell.row, cell.col) : nullptr;
}

QDCellReference PicturePlotModuleWindow::GetActiveCursor() const {
    // While an edit is suspended its cell counts as the cursor, wherever the grid's own cursor is.
    // Without a grid the answer is the first cell.
    if (suspended.on) return suspended.cell;
    return grid ? grid->GetCursor() : QDCellReference(1, 1);
}

QDCellRange PicturePlotModuleWindow::GetActiveSelection() const {
    if (suspended.on) {
        QDCellRange r;
        r.SetFirst(suspended.cell);
        r.SetSecond(suspended.cell);
        return r;
    }
    return grid ? grid->GetSelection() : QDCellRange();
}

QDCellRange PicturePlotModuleWindow::GetPreSelection() const {
    if (suspended.on) return GetActiveSelection();
    return grid ? grid->GetPreSelection() : QDCellRange();
}

SheetDataCell* PicturePlotModuleWindow::GetActiveCell() const {
    const QDCellReference c = GetActiveCursor();
    // Row or column 0 stands for a whole column or row and has no cell of its own.
    if (c.row == 0 || c.col == 0) return nullptr;
    return GetCell(c);
}

// Callers must take the step before they change the sheet and give up the change on false. A
// window in a frame but without a grid answers false.
bool PicturePlotModuleWindow::SetUndo() {
    // A window outside any frame keeps no undo and takes the change as it is.
    return (grid && grid->SetUndo()) || !mainFrame;
}

void PicturePlotModuleWindow::Goto(QDCellReference cell) {
    if (!grid) return;
    SheetDrawingPair pair(this);
    grid->SetSelectionData(0, 0, false);
    grid->SetCursorOn(cell);
    grid->SetCellCursor(cell, true);
}

bool PicturePlotModuleWindow::FindDialog() {
    // The search state is made on first use and then kept, which is what lets FindAgain carry on
    // from the previous search.
    if (!findState) findState = std::make_shared<SheetFind>();
    return findState->Ask(Document(), grid);
}

bool PicturePlotModuleWindow::FindAgain() { return findState && findState->Again(grid); }

void PicturePlotModuleWindow::Search(bool again) {
    QDSpreadSheetDocument* d = Document();
    if (!d || !grid) return;
    // A repeated search skips the dialog when FindAgain succeeds; otherwise the dialog opens, and
    // cancelling it ends the command. Either way findState exists by the next line, because
    // FindAgain fails without it and FindDialog creates it.
    if (!(again && FindAgain()) && !FindDialog()) return;
    const QDCellReference found = findState->Next(d);
    if (found.row <= 0 || found.col <= 0) {
        ShowSearchNotFound();
        return;
    }
    Goto(found);
    UpdateCellInfo(true);
}

void PicturePlotModuleWindow::Sort(bool ascending, QDCellRange& range, int column) {
    QDSpreadSheetDocument* d = Document();
    // SetUndo stands last in the test, so no undo step is taken when there is no document or grid
    // to sort.
    if (!d || !grid || !SetUndo()) return;
    SortSheetRange(d, grid, ascending, range, column);
}

void PicturePlotModuleWindow::Select(QDCellRange range) {
    if (!grid) return;
    SheetDrawingPair pair(this);
    grid->DoSelect(range);
}

void PicturePlotModuleWindow::OnJustify(unsigned short id) {
    if (!grid) return;
    SheetDrawingPair pair(this);
    grid->SetJustify(IDToJustify(id));
}

// The two upper values are crossed: id 2619 gives 3 and 2620 gives 2. JustifyToID is the inverse
// and has to be changed along with this.
short PicturePlotModuleWindow::IDToJustify(unsigned short id) {
    switch (id) {
    case 2618: return 1;
    case 2619: return 3;
    case 2620: return 2;
    default: return 0;
    }
}

// Value 0 and unknown values both give 2617, the id that IDToJustify sends to 0 through its
// default case.
unsigned short PicturePlotModuleWindow::JustifyToID(short justify) {
    switch (justify) {
    case 1: return 2618;
    case 2: return 2620;
    case 3: return 2619;
    default: return 2617;
    }
}

void PicturePlotModuleWindow::CloseEditModule() {
    if (!mainFrame) return;
    QDModuleWindow* other = mainFrame->OtherWindow(this);
    // A partner of another kind, such as a graph, is left open.
    if (!other || other->ModuleType() != kShCellViewerModule) return;
    mainFrame->CloseWindow(other);
    if (KitScreen* s = Screen()) s->Invalidate(mainFrame->clientRect);
}

void PicturePlotModuleWindow::OpenOrShowEditModule() {
    if (!mainFrame) return;
    QDMainFrame* frame = mainFrame;
    SheetDrawingPair pair(frame);
    QDModuleWindow* other = frame->OtherWindow(this);
    if (other && other->ModuleType() == kShCellViewerModule) {
        // With the cell viewer already there the command works as a toggle: it hides the keypad if
        // that is up, else closes the viewer in layout state 3, else brings the second window
        // back.
        if (frame->KeypadOn()) frame->HideKeypad();
        else if (frame->LayoutState() == 3) frame->CloseWindow(other);
        else frame->ShowSecondWindow();
        // Rearranging the windows can leave the focus elsewhere, so it goes back to the grid
        // unless this window already has it.
        if (!(flags & FlagFocus) && grid) MoveFocusTree(grid);
    } else if (SpreadSheetMemoryCheckAndError() && QDWindow::MemoryCheck(kShViewerMemory, true, false)) {
        auto* viewer = new SpreadSheetEditModuleWindow(frame->AccompanyWindowRectangle(this), this, Document(), frame);
        viewer->SetCompanion(true);
        frame->AccompanyWindow(this, viewer, 0);
    }
    CheckMenu(static_cast<short>(kShDispStatId), showStats != 0);
}

// ---- the partner graphs ------------------------------------------------------------------

void PicturePlotModuleWindow::ShowPictureAgain(bool adopt) {
    if (!graphWindow) return;
    // For a movie the frame to show is set before the picture is opened and redrawn.
    if (isMovie == 1) shownFrame = GetMaxCellRowAnd();
    // A picture that can no longer be read leaves the graph without one
    // (a new graph window's first play step says why).
    graphWindow->OpenPictureFile(fadeLevel, adopt);
    graphWindow->FullRedraw();
}

// Goes one of three ways by mode: in mode 3 it just moves the focus to the graph, in mode 1 it
// turns the existing graph window back into the plot, and otherwise it sets up the data and opens
// the graph. A picture that was open is shown again after each of them.
void PicturePlotModuleWindow::ShowXYGraph() {
    SheetDrawingPair pair(this);
    secondWindow = 0;
    ShWriteRunningMode(0);
    if (mode == 3) {
        if (graphWindow) MoveFocusTree(graphWindow);
    } else if (mode == 1 && graphWindow) {
        mode = 0;
        if (QDSpreadSheetDocument* d = Document(); d && d->GetActiveGraph()) {
            SpreadsheetGraphDescription* chart = d->GetActiveGraph();
            chart->graphType = 4;
            // The conversion works on a copy, so viewWindow keeps its own y range; the chart takes
            // x from viewWindow and y from the converted copy.
            _ViewWindow narrow = viewWindow;
            YViewWindowWiden_(narrow, 0, 0, 1);
            chart->xMin = SCReal(viewWindow.xmin);
            chart->xMax = SCReal(viewWindow.xmax);
            chart->yMin = SCReal(narrow.ymin);
            chart->yMax = SCReal(narrow.ymax);
            graphWindow->LoadGraph(*chart, false, false, false, true);
        }
        MoveFocusTree(graphWindow);
    } else {
        SetSpreadData(0);
        OpenActiveGraph(true, false, 0, false, false, false);
    }
    if (graphWindow && pictureOpened) ShowPictureAgain(false);
}

void PicturePlotModuleWindow::OpenPictureCommand() {
    // The answer decides what follows: 0 is a picture ready to show, 1 returns to the picture that
    // was open before, if there was one, and 32 shows an error. Other answers change nothing here.
    const int result = OnFileOpen();
    if (result == 0) {
        pictureOpened = true;
        SheetDrawingPair pair(this);
        if (mainFrame) {
            QDModuleWindow* active = mainFrame->ActiveWindow();
            QDModuleWindow* other = active ? mainFrame->OtherWindow(active) : nullptr;
            if (other && other->ModuleType() == kShPartnerModule) {
                // A graph already beside the sheet is closed first. The toggle and swap come
                // before CloseOtherWindow so that the graph is the one closed.
                mainFrame->ToggleSecondWindow();
                mainFrame->SwapActiveWindows();
                CloseOtherWindow();
                // Both pointers are cleared because either may refer to the window just closed,
                // and the code below tests them before use.
                txtyWindow = nullptr;
                graphWindow = nullptr;
                if (KitScreen* s = Screen()) s->Invalidate(mainFrame->fullRect);
                mainFrame->Draw();
            }
        }
        secondWindow = 0;
        ShWriteRunningMode(0);
        SetSpreadData(0);
        Graph(4, false, 0, true, false, true);
        if (graphWindow) {
            graphWindow->OpenPictureFile(fadeLevel, true);
            // The view comes from the graph window and is converted with the opposite direction
            // argument to the one ShowXYGraph uses, so the two conversions undo each other's
            // change of height.
            viewWindow = graphWindow->viewWindow;
            YViewWindowWiden_(viewWindow, 0, 1, 1);
            graphWindow->FullRedraw();
        }
        // Opening a picture does not count as a change to the sheet, so OverwriteIsOK will not ask
        // because of it.
        if (QDSpreadSheetDocument* d = Document()) d->modified = false;
    } else if (result == 1) {
        if (pictureOpened) {
            picturePath = pathBuffer;
            DefaultFileRead();
            // When the earlier picture has no buffers after being read back, the window starts
            // over with a new sheet.
            if (!buffersAllocated) OnFileNew(8);
        }
    } else if (result == kShInvalidDataType) {
        ErrWin(kShInvalidDataType, 0);
    }
}

void PicturePlotModuleWindow::RouteUndo() {
    // Set even when there turns out to be nothing to undo.
    undoRouted = true;
    if (!mainFrame || !mainFrame->UndoThing()) return;
    QDModuleWindow* owner = mainFrame->UndoWindow();
    QDModuleWindow* active = mainFrame->ActiveWindow();
    if (!owner || !active) return;
    if (owner != active) {
        // A step of another window is undone only if that window is visible beside the active one
        // and the active window's menu offers Undo. It gets the focus before its change is taken
        // back.
        if (owner != mainFrame->OtherWindow(active) || !owner->IsVisible() ||
            !QDMainFrame::GetFindMenuId(active->GetMenuDescriptionML(), kShUndo, false))
            return;
        MoveFocusTree(owner);
    }
    KitScreen* s = Screen();
    if (s) s->BeginDraw(mainFrame);
    mainFrame->UndoThing()->Undo();
    if (s) s->EndDraw();
}

// ---- the dispatcher ----------------------------------------------------------------------

unsigned short PicturePlotModuleWindow::Message(const KitMessage& m) {
    // The entry line sees each message first; one it handles goes no further, and its answer is
    // returned.
    if (unsigned short answer = 0; SheetEntryLineMessage(*this, entryLine, grid, m, answer)) return answer;
    for (const ShRegressionRoute& r : kShRegressions) {
        if (m.type != SignalType(r.id)) continue;
        if (!graphWindow && !txtyWindow) {
            // The regression needs a graph: the x-y graph opens first.
            secondWindow = 0;
            ShWriteRunningMode(0);
            SetSpreadData(0);
            OpenActiveGraph(true, false, 0, false, false, false);
        }
        // Partner is asked after the graph may have been opened, so a window made just above
        // receives the command as well. It is queued and reaches that window after this handler
        // returns.
        if (QDModuleWindow* partner = Partner()) ShPost(r.partnerMessage, partner);
        return 0;
    }
    switch (m.type) {
    case kShMsgFocusGained: {
        // The sheet takes over: the graph's solve cursor goes, and a movie
        // playing beside it stops.
        if (graphWindow) graphWindow->ClearTraceIcon();
        ClearAns(false);
        // Resuming is posted so that the change of focus completes before the entry line takes the
        // focus again.
        if (suspended.on) ShPost(kShResumeEdit, this);
        else UpdateCellInfo(false);
        if (!SpreadSheetMemoryCheck()) Redraw();
        if (mode == 1 && graphWindow) graphWindow->OnEsc(true);
        break;
    }
    case kShMsgFocusLost:
        if (editing) SuspendEdit();
        else if (grid) grid->SetWaitForDropMode();
        break;
    case MsgCut:
    case SignalType(1026):
        OnCut();
        return 0;
    case MsgCopy:
    case SignalType(1027):
        OnCopy();
        return 0;
    case MsgPaste:
    case SignalType(1028):
        OnPaste();
        return 0;
    case kShMsgQuit:
    case kShMsgQuitSave: {
        // A nonzero code from SaveLast is passed on as the quit code and the window is not marked
        // closed. The base class handles the message in both cases.
        const int code = SaveLast();
        SetQuitCode(code);
        if (code == 0) closed = true;
        break;
    }
    case kShMsgStore:
        SetQuitCode(SaveLast());
        break;
    case kShMsgDropMode:
        if (grid) grid->SetWaitForDropMode();
        return 0;
    case kShEditDone:
        // EXE in the entry line: its text is the entry, wherever the focus
        // has gone meanwhile.
        if (AcceptEdit(true, true) && grid) grid->AdvanceCursor();
        return 0;
    case kShSettingsChanged:
        // 1911 recalculates with the settings as they are; 1907 first puts the grid's and the
        // window's own settings back to their defaults.
        if (m.data == kShSettingsReEvaluate) {
            if (QDSpreadSheetDocument* d = Document()) d->ReEvaluate();
            if (grid) grid->EvaluateSheet();
        } else if (m.data == kShSettingsDefault) {
            if (grid) grid->ResetOptions();
            ResetBasic(false);
            if (QDSpreadSheetDocument* d = Document()) d->ReEvaluate();
            if (grid) grid->EvaluateSheet();
        }
        return 0;
    case kShUndo:
    case SignalType(kShUndo):
        RouteUndo();
        return 0;
    case kShCursorMoved:
    case kShSelectionChanged:
        UpdateCellInfo(false);
        return 0;
    case kShDragObject:
        return 0;
    case kShShowGraphButton:
    case kShowGraph:
        ShowXYGraph();
        return 0;
    case kShowBoth:
        if (mainFrame) {
            SheetDrawingPair pair(mainFrame);
            mainFrame->ShowTopAndBottomWindows();
            MoveFocusTree(grid ? static_cast<KitThing*>(grid) : this);
            if (KitScreen* s = Screen()) s->Invalidate(mainFrame->fullRect);
            mainFrame->Draw();
        }
        UpdateCellInfo(true);
        CheckMenu(static_cast<short>(kShDispStatId), showStats != 0);
        return 0;
    // 16168 and 16184 are the messages of ids 1002 and 1003 (id * 16 + 136), which accept and
    // cancel the edit.
    case 16168:
        AcceptEdit(true);
        UpdateCellInfo(true);
        return 0;
    case 16184:
        CancelEdit();
        return 0;
    case SignalType(1029):
        if (grid) return grid->Message(m);
        return 0;
    case SignalType(1030):
        if (grid) {
            grid->SelectAll();
            if (KitScreen* s = Screen()) s->Invalidate(clientRect);
            Draw();
        }
        return 0;
    case SignalType(1031):
    case kClearAllFromGraph:
        // In mode 2 the graph is opened again after a clear; if the user declined, nothing is
        // posted.
        if (OnFileClearAll() && mode == 2) ShPost(kShowGraph, this);
        return 0;
    case SignalType(1038):
        File(2);
        return 0;
    case SignalType(1039):
        OnFileNew(0);
        return 0;
    case kShDispStatOn:
    case kShDispStatOff: {
        showStats = m.type == kShDispStatOn ? 1 : 0;
        QDModuleWindow* other = mainFrame ? mainFrame->OtherWindow(this) : nullptr;
        // The partner graph is told about the new setting when it stands beside the sheet;
        // otherwise showStats alone holds it.
        if (other && other->ModuleType() == kShPartnerModule) {
            if (QDModuleWindow* partner = Partner()) ShPost(showStats ? kShPartnerDispStatOn : kShPartnerDispStatOff, partner);
        }
        return 0;
    }
    case SignalType(1905):
    case SignalType(2627): {
        if (!grid) return 0;
        // The dialog works on copies, which go back to the grid on OK alone. The grid is redrawn
        // either way.
        bool bars = grid->scrollBarsShown;
        int move = grid->advanceDirection;
        if (SheetOptionsDialog(bars, move) == kShOk) {
            grid->ToggleScrollBars(bars);
            grid->advanceDirection = move;
        }
        grid->Redraw(false);
        return 0;
    }
    case SignalType(1913):
        if (mainFrame && mainFrame->KeypadOn()) mainFrame->HideKeypad();
        ResetBasic(true);
        if (grid) {
            grid->Reset();
            MoveFocusTree(grid);
        }
        UpdateCellInfo(true);
        return 0;
    case SignalType(2255):
        Graph(GraphClickEX(m), true, 0, true, false, false);
        return 0;
    case SignalType(2606): {
        QDCellReference start;
        if (!grid || !FillSequenceAtCursor(Document(), grid, [this] { return SetUndo(); }, start)) return 0;
        Goto(start);
        Document()->SendChangedData();
        return 0;
    }
    case SignalType(2623):
        if (grid) NumberFormatDialog(grid);
        UpdateCellInfo(true);
        return 0;
    case kGraphCommand:
        // The start's command: the x-y graph of the rows in use.
        if (grid) statLink.range = grid->GetSelection();
        Graph(4, true, 0, true, false, false);
        return 0;
    case kShResumeEdit:
        ResumeEdit();
        return 0;
    case SignalType(2636):
        MCSVarImport();
        return 0;
    case SignalType(2638):
        MCSVarExport();
        return 0;
    case SignalType(2640): {
        Graph(4, true, 0, true, false, false);
        StatCalculation stored;
        if (stored.GetSystemMeomory() != 0) {
            ErrWin(kShNoResults, 0);
            return 0;
        }
        KitThing* shown = ReplaceModuleWindow(3210, nullptr, 1, false);
        // The hook may be unset, hence the test. It receives a pointer to a local object, which is
        // gone when this case ends, so it must not keep that pointer.
        if (shown && statResultWindowHooks().picturePlotData)
            statResultWindowHooks().picturePlotData(shown, &stored, secondWindow);
        return 0;
    }
    case SignalType(2653):
        StyleCommand();
        return 0;
    case kSwitchGraph: {
        const int which = m.data;
        SetSpreadData(which);
        if (grid) statLink.range = grid->GetSelection();
        Graph(4, true, which, false, false, false);
        // Drawing the graph can take the focus, so it is given back to the grid: the user switched
        // graphs while working in the sheet.
        if (grid) MoveFocusTree(grid);
        return 0;
    }
    case SignalType(3000):
        OpenPictureCommand();
        return 0;
    case SignalType(3001):
        return OnFileSave() ? 32 : 0;
    case SignalType(3016):
    case SignalType(3017):
        // 3016 selects graph 2 and 3017 graph 1. The number goes to the window, the stored mode
        // and the sheet data before the graph opens.
        secondWindow = m.type == SignalType(3016) ? 2 : 1;
        ShWriteRunningMode(secondWindow);
        SetSpreadData(secondWindow);
        OpenActiveGraph(true, false, 2, false, false, false);
        return 0;
    case SignalType(3018):
        SetTimeSetting();
        return 0;
    case SignalType(3023): {
        // One undo step for the command: the graph as it was before the
        // sheet was read (the reading replaces the sheet and drops the
        // steps taken on the old one, and the graph made over the new one
        // would leave only itself to go back to).
        auto* before = new QDSpreadSheetGraphUndoThing(this, Document());
        if (File(0) != 0) {
            // On failure the prepared step is still owned here and has to be freed; after success
            // KeepGraphUndo takes it over.
            delete before;
            return 0;
        }
        {
            SheetDrawingPair pair(this);
            Graph(4, false, 0, false, true, false);
            if (graphWindow && pictureOpened) ShowPictureAgain(true);
            if (grid) MoveFocusTree(grid);
        }
        // This comes after the graph has been made, so that the prepared step, not the one left by
        // drawing the graph, is the one kept.
        KeepGraphUndo(before);
        return 0;
    }
    case SignalType(3024):
        File(1);
        return 0;
    case SignalType(3200):
    case SignalType(3201):
    case SignalType(3202):
    case SignalType(3211):
        // Recovers the menu id from the message type: 51336 less 136, divided by 16, gives 3200.
        // The arithmetic has to agree with SignalType.
        ReplaceModuleWindow(static_cast<short>((m.type - 136) / 16), nullptr, 1, false);
        return 0;
    default:
        break;
    }
    // Messages that left the switch by break, such as the focus and quit ones, get the base
    // class's handling on top of the work done above.
    return QDModuleWindow::Message(m);
}
