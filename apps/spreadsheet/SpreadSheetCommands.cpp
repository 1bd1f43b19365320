// The spreadsheet window's menu and toolbar commands that change the sheet
// or ask for their arguments in the sheet dialogs.
#include <memory>

#include "apps/graph-app/ColorSettings.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/spreadsheet/MCSImportExport.h"
#include "apps/spreadsheet/QDSheetFormatVisitors.h"
#include "apps/spreadsheet/QDSheetTraverseVisitor.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/QDSpreadSheetEdit.h"
#include "apps/spreadsheet/SheetDialogs.h"
#include "apps/spreadsheet/SheetDrawingPair.h"
#include "apps/spreadsheet/SheetErrors.h"
#include "apps/spreadsheet/SheetCommandSteps.h"
#include "apps/spreadsheet/SheetEvaluation.h"
#include "apps/spreadsheet/SheetFind.h"
#include "apps/spreadsheet/SheetSeparateMarking.h"
#include "apps/spreadsheet/SpreadSheetMemoryChecks.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/spreadsheet/SpreadSheetWindow.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"

namespace {

// The button id that means a confirmed dialog. It is compared with what KitMessageWindow::Execute
// and SheetOptionsDialog return, while the other dialogs used here answer with a plain true or
// false.
constexpr unsigned short kOk = 1002;
constexpr int kMsgNoDataToExport = 1629;
constexpr int kMsgNotAllExported = 1627;

} // namespace

// Built on first use and then kept in the window, so a repeated search finds the state the
// previous one left.
SheetFind& SpreadSheetModuleWindow::SearchState() {
    if (!search) search = std::make_shared<SheetFind>();
    return *search;
}

// A second marked block shows as a separateCount of 2 or more. Without a grid the answer is false,
// so callers still need their own grid check.
bool SpreadSheetModuleWindow::TwoBlocks() const {
    return grid && grid->GetSelection().separateCount >= 2;
}

// Tells the user and returns true when two blocks are marked, so a caller only has to leave. It
// has to run before anything is changed or an undo step is taken.
bool SpreadSheetModuleWindow::RefuseTwoBlocks() const {
    if (!TwoBlocks()) return false;
    SSErrWin(kSheetInvalidDimension);
    return true;
}

// For commands that accept two marked blocks and treat them as one range. With one block this is
// just the selection; with two, CamouflageCellRange writes the combined range into merged. Without
// a grid a default range comes back.
QDCellRange SpreadSheetModuleWindow::MergedSelection() const {
    if (!grid) return QDCellRange();
    QDCellRange merged = grid->GetSelection();
    if (TwoBlocks()) {
        const QDCellRange pre = grid->GetPreSelection(), sel = grid->GetSelection();
        CamouflageCellRange(&pre, &sel, &merged);
    }
    return merged;
}

// Carries out all four insert and delete commands on the current selection. Each path takes its
// undo step before touching the document, and every change ends in the same evaluation, redraw and
// cell info update at the bottom.
void SpreadSheetModuleWindow::InsertOrDelete(unsigned short id) {
    QDSpreadSheetDocument* d = Document();
    if (!d || !grid || RefuseTwoBlocks()) return;
    const QDCellRange selection = grid->GetSelection();
    // Two flags split the four ids: kCmdDeleteColumns, for example, gives rows false and insert
    // false, and so ends in DeleteColumns.
    const bool rows = id == kCmdInsertRows || id == kCmdDeleteRows;
    const bool insert = id == kCmdInsertRows || id == kCmdInsertColumns;
    if (insert) {
        // Rows cannot go into whole columns, nor columns into whole rows.
        if ((rows && selection.row0 == 0) || (!rows && selection.col0 == 0)) {
            // Refused before SetUndo is called, so an impossible insertion leaves the existing
            // undo step as it was.
            PushErrorMessage(kMsgCannotAddRowOrColumn);
            return;
        }
        SheetDrawingPair pair(this);
        // An insertion without an undo step is dropped, whereas a deletion below may still go
        // ahead once the user agrees.
        if (!grid->SetUndo()) return;
        if (rows) d->InsertRows(selection);
        else d->InsertColumns(selection);
    } else {
        SheetDrawingPair pair(this);
        if (!grid->SetUndo()) {
            // Without a way back the user is asked first; the clipboard is
            // kept, only the undo step that no longer fits goes.
            KitMessageWindow box(GetLang(123), nullptr, GetLang(161), 0x422, 0, nullptr, 0, MessageWindowPlain);
            // Any answer but OK leaves the sheet and the old undo step unchanged.
            if (box.Execute() != kOk) return;
            if (mainFrame && mainFrame->UndoThing()) mainFrame->SetUndoThing(nullptr);
        }
        if (rows) d->DeleteRows(selection);
        else d->DeleteColumns(selection);
    }
    // Moved cells can change what formulas yield, so the sheet is evaluated before it is drawn.
    grid->EvaluateSheet();
    grid->Redraw(false);
    UpdateCellInfo(true);
}

// Finds the next match and moves the cursor there. With again set it tries to go on with the
// stored search instead of asking for a new one.
void SpreadSheetModuleWindow::Search(bool again) {
    QDSpreadSheetDocument* d = Document();
    if (!d || !grid) return;
    SheetFind& s = SearchState();
    // The dialog is skipped only when again is set and Again accepts. If again is set but Again
    // refuses, Ask still runs, and a false from Ask ends the command with the selection unchanged.
    if (!(again && s.Again(grid)) && !s.Ask(d, grid)) return;
    const QDCellReference found = s.Next(d);
    // Data cells count from 1, so a row or column of 0 or less means that nothing was found.
    if (found.row <= 0 || found.col <= 0) {
        ShowSearchNotFound();
        return;
    }
    SheetDrawingPair pair(this);
    grid->SetSelectionData(0, 0, true);
    // The marked block the search ran over comes off the screen first: the
    // cursor move only erases the cursor box, so the block's frame stayed
    // and the found cell showed no box.
    grid->ToggleSelection(false);
    grid->SetCellCursor(found, true);
    UpdateCellInfo(true);
}

// Shared by the direct sort commands and the sort dialog. The undo step comes first, and if it
// cannot be taken the cells stay unsorted.
void SpreadSheetModuleWindow::Sort(bool ascending, QDCellRange& range, int column) {
    QDSpreadSheetDocument* d = Document();
    if (!d || !grid || !grid->SetUndo()) return;
    SortSheetRange(d, grid, ascending, range, column);
    UpdateCellInfo(true);
}

// Works out a range to offer, lets the dialog adjust the arguments, then hands them to Sort.
void SpreadSheetModuleWindow::SortCommand() {
    QDSpreadSheetDocument* d = Document();
    if (!d || !grid || RefuseTwoBlocks()) return;
    QDCellRange range = grid->GetSelection();
    // A single marked cell is no useful sort range, so it is replaced by the full range before
    // trimming.
    if (range.First() == range.Second()) range.FullRange();
    // When TrimRange returns true the marked range is given up and the full range is trimmed
    // instead. The second result is not looked at, so the dialog opens with whatever range that
    // leaves.
    if (d->TrimRange(range)) {
        range.FullRange();
        d->TrimRange(range);
    }
    bool ascending = true;
    // The dialog starts with ascending order and the first column of the range that is left after
    // trimming, so this must follow the steps above.
    int column = range.AbsCol0();
    if (SortColDialog(range, ascending, column)) Sort(ascending, range, column);
    else grid->Redraw(false);
}

void SpreadSheetModuleWindow::MCSVarImport() {
    QDCellReference cell;
    QDCellRange area;
    // The undo step is passed as a callback, so the import decides when to take it and learns
    // whether it worked. On failure nothing here is selected.
    if (!ImportVariableIntoSheet(Document(), grid, [this] { return grid->SetUndo(); }, cell, area)) return;
    SheetDrawingPair pair(this);
    grid->DoSelect(area);
    grid->SetSelectionData(0, 0, true);
    UpdateCellInfo(true);
}

void SpreadSheetModuleWindow::MCSVarExport() {
    QDSpreadSheetDocument* d = Document();
    if (!d || !grid) return;
    // Two marked blocks are exported as their combined range instead of being refused.
    QDCellRange range = MergedSelection();
    QDString folder, name;
    int type = 0;
    if (!ExportDialog(range, folder, name, type)) return;
    ExportRangeToMCS(d, grid, range, folder, name, type);
}

// Both d and grid are used without a check, so callers must pass real ones, as MCSVarExport does.
void ExportRangeToMCS(QDSpreadSheetDocument* d, SpreadSheetWindow* grid, const QDCellRange& range,
                      const QDString& folder, const QDString& name, int type) {
    CalcBusyDispON();
    // The values exported are the ones shown.
    grid->EvaluateSheet();
    // Stays in force until the function returns, so it covers the emptiness check as well as the
    // export.
    ActiveSheetScope active(d);
    // CompactRange works on a copy because the export and the later selection need the range as
    // the user gave it. A true result means there is nothing to export.
    QDCellRange content = range;
    if (d->CompactRange(content)) {
        d->warning = kMsgNoDataToExport;
        d->SendChangedData();
        return;
    }
    MCSExport exporting(range, name, folder, type);
    // Full and partial exports both select the range and announce the change; a partial one also
    // stores a warning first. The remaining results only show an error, and a result not listed is
    // reported as a memory error.
    switch (exporting.ExportToMCS()) {
    case MCSExport::Failed: ErrorWindow(GetLangText(340), GetLangText(1624), true); break;
    case MCSExport::Partly:
        d->warning = kMsgNotAllExported;
        grid->DoSelect(range);
        d->SendChangedData();
        break;
    case MCSExport::Exported:
        grid->DoSelect(range);
        d->SendChangedData();
        break;
    case MCSExport::TooLarge: ErrorWindow(GetLangText(340), GetLangText(1630), true); break;
    case MCSExport::MatrixOfStrings: ErrorWindow(GetLangText(340), GetLangText(2114), true); break;
    default: QDWindow::DisplayMemoryError(true); break;
    }
}

// Returns true once an id is recognised, even if the command was refused, cancelled or could not
// take its undo step. False means there is no document or grid, or that nothing here handles the
// id.
bool SpreadSheetModuleWindow::DoCommand(unsigned short id, const KitMessage& m) {
    QDSpreadSheetDocument* d = Document();
    if (!d || !grid) return false;
    switch (id) {
    case 1029: {
        // Delete > Cells: the grid clears the marked cells.
        KitMessage clear(m.type, grid, this);
        grid->Message(clear);
        return true;
    }
    case kCmdSelectAll: {
        grid->SelectAll();
        RedrawAll();
        UpdateCellInfo(true);
        return true;
    }
    case 1035:
    case 1036:
        if (RefuseTwoBlocks()) return true;
        {
            // The inner braces end the drawing pair before UpdateCellInfo runs.
            SheetDrawingPair pair(this);
            grid->SetBold(id == 1036);
        }
        UpdateCellInfo(true);
        return true;
    case 1037: {
        // The cursor cell alone decides the direction: if it is bold, the command turns bold off,
        // even where other marked cells differ.
        const bool bold = !grid->GetBold(grid->GetCursor());
        SheetDrawingPair pair(this);
        grid->SetBold(bold);
        ChangeCellIndicator(grid->GetCursor());
        return true;
    }
    case 2614:
    case 2615:
        if (RefuseTwoBlocks()) return true;
        grid->SetDecimal(id == 2615);
        OnDataChanged();
        return true;
    case 2616:
        if (RefuseTwoBlocks()) return true;
        {
            SheetDrawingPair pair(this);
            // The kind of justification travels in the message data, since one command id serves
            // them all.
            grid->SetJustify(IDToJustify(static_cast<unsigned short>(m.data)));
        }
        return true;
    case 2631:
    case 2632:
        if (RefuseTwoBlocks()) return true;
        grid->SetEvalMode(id == 2631);
        OnDataChanged();
        return true;
    case kCmdInsertRows:
    case kCmdInsertColumns:
    case kCmdDeleteRows:
    case kCmdDeleteColumns: InsertOrDelete(id); return true;
    case 2606: {
        QDCellReference start;
        if (!FillSequenceAtCursor(d, grid, [this] { return grid->SetUndo(); }, start)) return true;
        grid->SetCellCursor(start, true);
        d->SendChangedData();
        UpdateCellInfo(true);
        return true;
    }
    case 2607: {
        QDCellRange range = MergedSelection();
        // The dialog opens with the text of the entry line, or with an empty text when there is no
        // entry line.
        QDString text = entryLine ? entryLine->DataGet() : QDString("");
        if (!FillRangeDialog(range, text)) {
            grid->Redraw(false);
            return true;
        }
        // Taken after the dialog is confirmed, so cancelling does not cost the user the previous
        // undo step.
        if (!grid->SetUndo()) return true;
        d->Fill(range, text);
        grid->EvaluateSheet();
        grid->SetCellCursor(range.First().Abs(), true);
        d->SendChangedData();
        UpdateCellInfo(true);
        return true;
    }
    case 2608: {
        QDCellRange range = MergedSelection();
        if (SelectRangeDialog(range)) {
            SheetDrawingPair pair(this);
            grid->DoSelect(range);
        } else {
            grid->Redraw(false);
        }
        UpdateCellInfo(true);
        return true;
    }
    case 2609: {
        QDCellReference cell = grid->GetCursor();
        if (GotoCellDialog(cell)) {
            // As for a found cell: the marked block goes, the box moves.
            grid->ToggleSelection(false);
            grid->SetCellCursor(cell, true);
        } else {
            grid->Redraw(false);
        }
        UpdateCellInfo(true);
        return true;
    }
    case 2624: {
        QDCellRange range = MergedSelection();
        // Widths belong to columns, so the rows are reduced to row 1: a selection of B3:D7 becomes
        // B1:D1 and still covers columns B to D.
        range.row0 = range.row1 = 1;
        // Marked columns may differ in width, so the one under the cursor supplies the starting
        // value.
        int width = grid->ColWidth(grid->GetCursor().AbsCol());
        if (ColumnWidthDialog(range, width)) {
            SheetDrawingPair pair(this);
            // Without an undo step the widths stay as they are and the grid is merely redrawn.
            if (grid->SetUndo()) {
                QDSheetSetWidthVisitor visitor(d);
                visitor.SetWidth(range, width);
                grid->SetGridRect();
            }
        }
        grid->Redraw(false);
        return true;
    }
    case 2625:
        if (RefuseTwoBlocks()) return true;
        {
            SheetDrawingPair pair(this);
            if (grid->SetUndo()) {
                QDSheetSetWidthVisitor visitor(d);
                visitor.SetOptimumWidth(grid->GetSelection());
                grid->SetGridRect();
            }
            grid->Redraw(false);
        }
        return true;
    case 1905:
    case 2627: {
        bool bars = grid->scrollBarsShown;
        int move = grid->advanceDirection;
        // The dialog edits the local copies bars and move, so the grid's own options change and
        // are saved only after OK.
        if (SheetOptionsDialog(bars, move) == kOk) {
            grid->ToggleScrollBars(bars);
            grid->advanceDirection = move;
            grid->SaveOptions();
        }
        grid->Redraw(false);
        return true;
    }
    case 2628:
    case 2629: {
        if (RefuseTwoBlocks()) return true;
        QDCellRange range = grid->GetSelection();
        // Sorts the selection exactly as marked, by its first column. The trimming and widening
        // done in SortCommand do not apply here.
        Sort(id == 2628, range, range.AbsCol0());
        return true;
    }
    case 2635: SortCommand(); return true;
    case 2623:
        if (RefuseTwoBlocks()) return true;
        NumberFormatDialog(grid);
        UpdateCellInfo(true);
        return true;
    case 2653:
        if (RefuseTwoBlocks()) return true;
        StyleSheetRange(this, d, grid, grid->GetSelection(), [this] { return grid->SetUndo(); });
        return true;
    case 2621:
    case 2622:
        if (RefuseTwoBlocks()) return true;
        Search(id == 2622);
        // The button keeps showing the variant used last: index 1 for the repeated search, 0 for a
        // new one.
        if (searchButton) searchButton->SetIndex(id == 2622 ? 1 : 0);
        return true;
    case 1300: ShowStatResults(3208); return true;
    case 2655: OpenCSV(); return true;
    case 2656: SaveCSV(); return true;
    case 2657: CSVFormat(); return true;
    case 2633:
        // The drop-down's chart also names the range of the statistics.
        CalcBusyDispON();
        statRange = grid->GetSelection();
        statFromChart = false;
        Graph(static_cast<int>(m.data));
        return true;
    case 2640:
        // Scatter of the statistics result window's data.
        Graph(4);
        ShowStatResults(3210);
        return true;
    case 2291:
    case 2292:
        KeepUnmatchedChartColours();
        UpdateGraphAsRows(id == 2291);
        return true;
    case 2654:
        KeepUnmatchedChartColours();
        // Passes the opposite of the current setting, so the same command switches the link on and
        // off.
        UpdateColorLink(!d->GetColorLink());
        return true;
    case 3200:
    case 3201:
    case 3202:
    case 3211:
        // Test, Interval, Distribution and Inverse Distribution: the
        // statistics wizard of that kind beside the sheet.
        ReplaceModuleWindow(static_cast<short>(id), nullptr, 1, false);
        return true;
    case 1913:
        // The default screen: no keypad, the grid from A1 with the focus.
        if (mainFrame && mainFrame->KeypadOn()) mainFrame->HideKeypad();
        grid->Reset();
        MoveFocusTree(grid);
        RedrawAll();
        UpdateCellInfo(true);
        return true;
    // These two ids run against the order of the kinds: 1312 is kind 2 and 1313 is kind 1. Kinds
    // from 3 up follow their ids and are computed in the default branch.
    case 1312: RunStatistics(2); return true;
    case 1313: RunStatistics(1); return true;
    case 2636: MCSVarImport(); return true;
    case 2638: MCSVarExport(); return true;
    default:
        // GraphClick returns 0 when the message is not a chart choice; any other value is the
        // chart to draw.
        if (const int chart = GraphClick(m)) {
            CalcBusyDispON();
            Graph(chart);
            return true;
        }
        if (id >= 1314 && id <= 1324) {
            // Maps 1314 to 1324 onto kinds 3 to 13; id 1316, for example, gives 1316 - 1314 + 3 =
            // 5.
            RunStatistics(id - 1314 + 3);
            return true;
        }
        return false;
    }
}
