/*
 * Sets up and runs the sheet half of a picture plot: a grid of x, y and t columns over an entry
 * line. Both constructors put a document in place first, then let InitModule build the widgets and
 * read back the kept document, and fill column t last. UpdateCellInfo carries the cursor's cell
 * into the status line and the entry line, while AcceptEdit takes typed text the other way, into
 * the cell. rowLimit bounds the loops over rows, and timeStart and timeStep give each row its
 * time.
 */
#include "apps/pictureplot/PicturePlotModuleWindow.h"

#include "apps/graph-app/ColorSettings.h"
#include "apps/graph-app/GraphPictures.h"
#include "apps/graph-app/ViewWindowZoom.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/pictureplot/PicturePlotTXTYWindow.h"
#include "apps/pictureplot/TimeSettingDialog.h"
#include "apps/spreadsheet/EllipsisPrompt.h"
#include "apps/spreadsheet/QDAlphaToolbar.h"
#include "apps/spreadsheet/QDCellRange.h"
#include "apps/spreadsheet/QDCellReference.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/QDSpreadSheetEdit.h"
#include "apps/spreadsheet/SheetCommandSteps.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SpreadSheetMemoryChecks.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/obcd.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace {

constexpr unsigned char kSavedDocumentType = 78;
constexpr int kColumnX = 1, kColumnY = 2, kColumnT = 3;
// The shade behind the t cells, which the sheet fills itself.
constexpr unsigned short kTimeCellColour = 0xEF7D;
constexpr unsigned char kAreaColourOnly = 2;

// The window that answers the sheet's row limit (one application runs at
// a time).
PicturePlotModuleWindow* gRowLimitOwner = nullptr;
// Answers -1 while no window is registered.
int RowLimitOfOpenWindow() { return gRowLimitOwner ? gRowLimitOwner->rowLimit : -1; }

SCReal Whole(int n) {
    obcd v;
    Cal_longto_OBC(n, &v);
    return SCReal(v);
}

void WriteMode(int value) {
    char folder[] = "@APLWORK";
    char name[] = "@PPMODE";
    BMCSDeleteVariable(folder, name);
    ClibWriteValINT(folder, name, value);
}

// Earlier versions kept the saved sheet in a folder of its own.
void MoveOldSavedDocument() {
    // The old folder goes only after its document has been moved, or when the variable found there
    // has another type. A failed move returns before the deletion, so the document stays where it
    // was.
    const char oldFolder[] = "PictSys";
    const char name[] = "PictSave";
    unsigned char type = 0;
    if (BMCSSearchVariable(oldFolder, name, &type, nullptr, nullptr, nullptr) != 0) return;
    if (type == kSavedDocumentType) {
        BMCSDeleteVariable("system", name);
        if (BMCSMoveVariable(oldFolder, name, "system", name) != 0) return;
    }
    BMCSDeleteFolder(oldFolder);
}

} // namespace

PicturePlotModuleWindow::PicturePlotModuleWindow(KitRect rect, QDDocument* document, QDMainFrame* frame,
                                                 bool consume)
    : QDModuleWindow(rect, nullptr, document, frame), consumeSaved(consume) {
    type = kModuleType;
    if (!document) {
        // The base version is called by name because this class's own SetDocument resets the edit
        // state and clears ownsDocument.
        QDModuleWindow::SetDocument(new QDSpreadSheetDocument(1, 1));
        ownsDocument = true;
    }
    // The names and the move of an old document have to be settled before InitModule, which calls
    // OpenLast.
    if (consumeSaved) {
        fileName = QDString("PictSave");
        folderName = QDString("system");
        MoveOldSavedDocument();
    }
    InitModule();
    DefaultFileRead();
    // The times stand in the sheet from the start: an eZettel strip opens
    // the sheet without the graph beside it.
    SetTColumnData();
}

PicturePlotModuleWindow::PicturePlotModuleWindow(KitRect rect, QDMainFrame* frame, const char* folder,
                                                 const char* name, bool consume)
    : QDModuleWindow(rect, nullptr, nullptr, frame), consumeSaved(consume) {
    type = kModuleType;
    QDModuleWindow::SetDocument(new QDSpreadSheetDocument(1, 1));
    ownsDocument = true;
    // Folder and name count only as a pair: if either is null, both fall back to the defaults.
    fileName = QDString(name && folder ? name : "PictSave");
    folderName = QDString(name && folder ? folder : "system");
    InitModule();
    DefaultFileRead();
    SetTColumnData();
}

PicturePlotModuleWindow::~PicturePlotModuleWindow() {
    // The document is saved first, while the sheet and the buffers still exist; further down the
    // sheet is destroyed and ClearAllBuff runs.
    SaveLast();
    DropTxtyDocument();
    closed = true;
    if (grid) grid->SetWaitForDropMode();
    // A sheet handed in by an eZettel strip is the strip's data.
    if (ownsDocument)
        if (QDSpreadSheetDocument* d = Document()) d->Destroy();
    ClearAllBuff();
    // The partner outlives this window only for a moment; it must not reach
    // back into it.
    if (graphWindow) graphWindow->application = nullptr;
    if (txtyWindow) txtyWindow->application = nullptr;
    SetSliderVariable(fadeLevel);
    // If a newer window has registered itself since, its registration is left in place.
    if (gRowLimitOwner == this) {
        gRowLimitOwner = nullptr;
        SetPicturePlotRowLimitSource(nullptr);
    }
    BMCSDeleteVariable("@APLWORK", "@PPMODE");
}

QDSpreadSheetDocument* PicturePlotModuleWindow::Document() const {
    return static_cast<QDSpreadSheetDocument*>(GetDocument());
}

void PicturePlotModuleWindow::SetSaveFileName(const char* folder, const char* name) {
    folderName = QDString(folder ? folder : "");
    fileName = QDString(name ? name : "");
}

KitRect PicturePlotModuleWindow::EntryLineRect() const {
    KitRect base = clientRect;
    base -= -1;
    return KitRect(base.left, static_cast<short>(base.bottom - 24), base.right, base.bottom);
}

KitRect PicturePlotModuleWindow::GridRect() const {
    // The grid ends one unit above the entry line: with base.bottom at 200 the entry line runs
    // from 176 to 200 and the grid stops at 175. The top comes from clientRect itself, not from
    // the adjusted base.
    KitRect base = clientRect;
    base -= -1;
    return KitRect(base.left, clientRect.top, base.right, static_cast<short>(base.bottom - 25));
}

void PicturePlotModuleWindow::InitModule() {
    gRowLimitOwner = this;
    SetPicturePlotRowLimitSource(&RowLimitOfOpenWindow);
    entryLine = new QDSpreadSheetEdit(EntryLineRect(), kEntryLineId);
    Add(entryLine, 0);
    grid = new SpreadSheetWindow(GridRect(), Document());
    Add(grid, 0);
    SetDefaultFocus(grid);
    // Defaults are laid down before OpenLast below, so that whatever it restores replaces them and
    // not the other way round.
    InitValue(true);
    secondWindow = 0;
    WriteMode(0);
    Resize(fullRect);
    if (KitScreen* s = Screen()) s->Invalidate(fullRect);
    OpenLast();
    UpdateCellInfo(true);
}

void PicturePlotModuleWindow::InitValue(bool full) {
    if (full) {
        pictureOpened = false;
        isMovie = 0;
        ForgetPicturePath();
        graphStyle = 2;
        QuickZoom(viewWindow, kPresetInitial);
        InitRangeSub(viewWindow);
        YViewWindowWiden_(viewWindow, 0, 1, 0);
    }
    // These values are reset in both cases. Column t is not refilled here, so the times in the
    // sheet stay as they are until SetTColumnData runs; the constructors call it afterwards.
    shownFrame = 0;
    timeStart = Whole(0);
    timeStep = Whole(1);
    plotColour = kDefaultPlotColour;
    if (grid) {
        grid->DoSelect(QDCellRange(1, kColumnX, full ? kDefaultRows : rowLimit, kColumnY));
        grid->UpdateScrollBars();
    }
}

void PicturePlotModuleWindow::ResetBasic(bool dropCopy) {
    suspended.on = false;
    suspended.text = QDString("");
    statusRange = QDCellRange();
    // The edit is closed without being stored, so text still in the entry line is dropped.
    if (editing) CloseEditState();
    if (entryLine) entryLine->DataSet("");
    if (grid) grid->SetCellCursor(QDCellReference(1, 1), true);
    // The frame's undo step is removed only when it belongs to this window; another window's step
    // stays.
    if (mainFrame && mainFrame->UndoWindow() == this && mainFrame->UndoThing()) mainFrame->SetUndoThing(nullptr);
    if (dropCopy) DropTxtyDocument();
}

void PicturePlotModuleWindow::DropTxtyDocument() {
    txtyDescription = PSpreadsheetGraphDescription();
    txtyDocument = nullptr;
    txtyHold.SetObject(nullptr);
}

void PicturePlotModuleWindow::SetDocument(QDDocument* document) {
    if (KitMessageQueue* q = MessageQueue()) q->Flush();
    ResetBasic(true);
    if (grid) {
        grid->Reset();
        MoveFocusTree(grid);
    }
    // Must come before the base call, after which Document() answers the new sheet and the old one
    // can no longer be reached from here.
    if (QDSpreadSheetDocument* old = Document()) old->SetActiveGraph(nullptr);
    QDModuleWindow::SetDocument(document);
    // A document handed in is not destroyed by the destructor; whoever wants this window to own it
    // must set the flag again after the call.
    ownsDocument = false;
    if (grid) grid->SetDocument(Document());
    UpdateCellInfo(true);
}

void PicturePlotModuleWindow::OnDataChanged() {
    // An open edit is cancelled, not accepted: its text was typed against the data as it was
    // before the change.
    if (editing) CancelEdit();
    Resize(fullRect);
    if (KitScreen* s = Screen()) s->Invalidate(clientRect);
    if (KitMessageQueue* q = MessageQueue()) q->Purge(static_cast<unsigned short>(3887));
    if (grid) grid->EvaluateSheet();
    if (QDSpreadSheetDocument* d = Document()) d->OnChangedData(this);
    CheckForStatUpdate(false);
    UpdateCellInfo(true);
    if (IsVisible()) Draw();
}

bool PicturePlotModuleWindow::SetTimeSetting() {
    auto* dialog = new TimeSettingDialog(timeStart, timeStep);
    const unsigned short answer = dialog->ExecuteFlush(true, false);
    // Both values are read while the dialog still exists, but they are used only after OK. On any
    // other answer the settings stay and the whole frame is redrawn.
    const SCReal start = dialog->Start(), step = dialog->Step();
    delete dialog;
    if (answer == 1002) {
        timeStart = start;
        timeStep = step;
        SetTColumnData();
        return true;
    }
    if (KitMessageQueue* q = MessageQueue()) q->Flush();
    if (mainFrame) {
        if (KitScreen* s = Screen()) s->Invalidate(mainFrame->fullRect);
        mainFrame->Draw();
    }
    return false;
}

int PicturePlotModuleWindow::SetTColumnData() {
    QDSpreadSheetDocument* d = Document();
    if (!d) return 0;
    // Rows count from 1, so row 1 holds the start itself: with start 0.5 and step 0.25, row 3 gets
    // 0.5 + 2 * 0.25 = 1. Whatever stood in column t of these rows is replaced.
    for (int r = 1; r <= rowLimit; ++r) {
        // Each time from the start, so that steps do not add up rounding.
        const SCReal t = timeStart + Whole(r - 1) * timeStep;
        const QDCellReference at(r, kColumnT);
        SheetDataCell* cell = d->CloneDefaultDataCell(at);
        // A row whose text is refused keeps what it held.
        if (cell->SetFromEdit(t.AsString().Text(), nullptr, false, false) != 0) {
            delete cell;
            continue;
        }
        // From here the sheet has the cell, so it is not deleted; only a refused one is, above.
        d->SetCell(at, cell);
    }
    StyleSetting shade;
    shade.Set(StyleAreaColor, 0, kTimeCellColour);
    d->SetCellColor(shade, QDCellRange(1, kColumnT, rowLimit, kColumnT), kAreaColourOnly);
    if (grid) grid->EvaluateSheet();
    d->OnChangedData(this);
    return 0;
}

void PicturePlotModuleWindow::UpdateStatus(bool force) {
    if (!grid) return;
    QDCellRange range;
    if (grid->selectionActive) {
        range = grid->GetSelection();
    } else {
        range.SetFirst(grid->GetCursor());
        range.SetSecond(grid->GetCursor());
    }
    // A new value in the same cell leaves the range equal, so a caller that changed data has to
    // pass force, or the old value stays on the status line.
    if (!force && range == statusRange) return;
    statusRange = range;
    QDString text = range;
    if (range.First() == range.Second()) {
        text = QDString(range.First());
        if (SheetDataCell* cell = Document() ? Document()->GetDataCell(range.First().row, range.First().col) : nullptr) {
            QDString value;
            cell->GetStdCellString(value);
            text = text + QDString(" ") + value;
        }
    }
    statusText = text;
    if (statusBar) statusBar->SetTextField(1, statusText.Text());
}

void PicturePlotModuleWindow::UpdateEdit() {
    if (!entryLine || !grid) return;
    // Stays empty when the cursor is on a cell without data, which clears the entry line of the
    // previous cell's text.
    QDString text;
    const QDCellReference at = grid->GetCursor();
    if (SheetDataCell* cell = Document() ? Document()->GetDataCell(at.row, at.col) : nullptr)
        cell->GetEditString(text);
    entryLine->DataSet(text.Text());
    entryLine->Redraw();
}

void PicturePlotModuleWindow::UpdateCellInfo(bool force) {
    KitScreen* s = Screen();
    if (s) s->BeginDraw(this);
    UpdateStatus(force);
    UpdateEdit();
    if (s) s->EndDraw();
}

bool PicturePlotModuleWindow::Filled(int row, int col) const {
    QDSpreadSheetDocument* d = Document();
    SheetDataCell* c = d ? d->GetDataCell(row, col) : nullptr;
    return c && c->Formula();
}

int PicturePlotModuleWindow::GetMaxCellRowAnd() const {
    // Only the last matching row counts; gaps above it are not noticed. With x in rows 1 to 5 and
    // y in rows 1 to 3 this gives 3, while GetMaxCellRowOr gives 5.
    for (int r = rowLimit; r >= 1; --r)
        if (Filled(r, kColumnX) && Filled(r, kColumnY)) return r;
    return 0;
}

int PicturePlotModuleWindow::GetMaxCellRowOr() const {
    for (int r = rowLimit; r >= 1; --r)
        if (Filled(r, kColumnX) || Filled(r, kColumnY)) return r;
    return 0;
}

bool PicturePlotModuleWindow::EntryLineHasFocus() const {
    KitPresentationManager* pm = Presentation();
    return pm && entryLine && pm->inputThing && (pm->inputThing == entryLine->text || pm->inputThing == entryLine);
}

void PicturePlotModuleWindow::CloseEditState() {
    editing = false;
    ActivateMenuEdit(false);
    if (auto* toolbar = dynamic_cast<QDAlphaToolbar*>(uiWindow)) toolbar->DisableAlpha();
    // A grid waiting for a drop keeps that mode; resetting it here would end the wait.
    if (grid && !grid->IsWaitForDropMode()) grid->SetDefaultMode();
}

void PicturePlotModuleWindow::CancelEdit() {
    CloseEditState();
    if (grid) MoveFocusTree(grid);
    // Loads the cell's stored text over what was typed, which is what discards the entry.
    UpdateCellInfo(true);
}

bool PicturePlotModuleWindow::AcceptEdit(bool moveFocus, bool fromEntryLine) {
    // Noted before the store and CloseEditState, since the decision at the end about moving the
    // focus needs the state at entry.
    const bool entryHadFocus = EntryLineHasFocus();
    bool changed = false;
    QDSpreadSheetDocument* d = Document();
    if (grid && d && (entryHadFocus || fromEntryLine || grid->InTextEchoMode())) {
        const QDCellReference at = grid->GetCursor();
        const QDString text = entryLine->DataGet();
        SheetCell* old = d->GetCell(at);
        auto* oldData = old && old->IsDataCell() ? static_cast<SheetDataCell*>(old) : nullptr;
        QDString oldText;
        if (oldData) oldData->GetEditString(oldText);
        const bool marked = oldData && oldData->GetState() == 2;
        // Unchanged text is not stored again, so it makes no undo step, unless the cell is in
        // state 2. The memory check comes last in the condition, so it runs only when there is
        // something to store.
        if ((marked || !(text == oldText)) && SpreadSheetMemoryCheckAndError()) {
            const int result = StoreEntryInCell(this, d, grid, entryLine, at, oldData, text, [this] { return SetUndo(); });
            // A negative result means the cell refused the text. Returning before CloseEditState
            // keeps the edit open with the text in the entry line; zero goes on to close it
            // without counting as a change.
            if (result < 0) return false;
            changed = result > 0;
        }
    }
    CloseEditState();
    if (grid) grid->ToggleSelection(false);
    if (moveFocus && entryHadFocus && grid) {
        MoveFocusTree(grid);
        UpdateCellInfo(true);
    }
    if (changed) CheckForStatUpdate(false);
    return true;
}

void PicturePlotModuleWindow::Resize(KitRect r) {
    // The base goes first because EntryLineRect and GridRect are worked out from clientRect.
    QDModuleWindow::Resize(r);
    if (entryLine) entryLine->Resize(EntryLineRect());
    if (grid) grid->Resize(GridRect());
}

void PicturePlotModuleWindow::Draw() {
    KitScreen* s = Screen();
    if (s) s->BeginDraw(this);
    DrawFrame(1);
    DrawChildren();
    if (s) s->EndDraw();
}

KitThing* PicturePlotModuleWindow::CreateUIWindow() {
    // CloseEditState looks for a QDAlphaToolbar in uiWindow to switch alpha entry off; with
    // another type of toolbar it would skip that step. The fixed rectangle serves a window without
    // a frame.
    return new QDAlphaToolbar(mainFrame ? mainFrame->AppUIRectangle() : KitRect(0, 28, 320, 63));
}

KitStatusBar* PicturePlotModuleWindow::CreateStatusBar() { return new EllipsisKitStatusBar(); }
