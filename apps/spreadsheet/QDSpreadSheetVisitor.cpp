/*
 * Walks ranges of cells and applies a visitor's action to each cell it reaches, making missing
 * cells when the visitor allows it. The data visitors reset, dirty, evaluate or re-reference
 * cells, while the format visitor also handles the column headers, row headers and default cell.
 * Cells are taken into a handle, changed there and then put back through the document. The loops
 * share the stop flag, which a break, low memory or a visitor's own action sets. After a range
 * walk the sheet's dimensions are updated, even when it was stopped.
 */
#include "apps/spreadsheet/QDSpreadSheetVisitor.h"

#include <algorithm>

#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SheetEvaluation.h"
#include "apps/spreadsheet/SheetEvaluationStatus.h"
#include "runtime/HandOver.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

// The room a walk keeps free after each cell.
constexpr unsigned kVisitMemory = 56320;

SheetDataCell* DataCell(PSheetCell& handle) { return handle.AsDataCell(); }

} // namespace

// A break comes from BreakCheck, when breakCheck is on, or from a break expression in the cell
// itself. The cell then gets state 2, the one QDSheetSetDirtyStatusVisitor sets.
bool QDSpreadSheetVisitor::CellBreakCheck(PSheetCell& cell, bool withCell) {
    SheetDataCell* data = withCell ? DataCell(cell) : nullptr;
    const bool broken = (breakCheck && BreakCheck()) || (data && data->HasBreakExpression());
    if (broken && withCell)
        if (SheetCell* c = cell.Get()) c->SetState(2);
    return WalkStops(broken, withCell);
}

// Returns true when the walk must end and sets stop as well, so callers may ignore the result.
// Ending for lack of memory does not set markAllDirty; a break does when markDirty is given.
bool QDSpreadSheetVisitor::WalkStops(bool broken, bool markDirty) {
    if (broken) {
        if (markDirty) document->markAllDirty = true;
        // Run for its warning only: the walk stops anyway.
        QDWindow::MemoryCheck(kVisitMemory, false, false);
        stop = 1;
        return true;
    }
    if (!QDWindow::MemoryCheck(kVisitMemory, true, false)) {
        stop = 1;
        return true;
    }
    return false;
}

void QDSpreadSheetDataVisitor::ApplyToRange(QDCellRange range) {
    QDSpreadSheetDocument* d = document;
    // Kept from before normalising and clipping, because the end of the second marking is restored
    // from it.
    const QDCellRange given = range;
    // A separateCount of 2 means that the range stands for its two edges: rows for kind 1, columns
    // for kind 2. With kind 1 and rows 2 to 5, rows 2 and 5 are visited and rows 3 and 4 are
    // skipped.
    const bool separate = range.separateCount == 2;
    range.Normalize();
    if (clip) {
        d->Clip(range);
        // The cut may not move the second of two separate markings.
        if (separate && given.separateKind == 1) range.AbsRow1(given.AbsRow1());
        if (separate && given.separateKind == 2) range.AbsCol1(given.AbsCol1());
    }
    const int r0 = range.AbsRow0(), r1 = range.AbsRow1();
    const int c0 = range.AbsCol0(), c1 = range.AbsCol1();
    // No progress bar is shown yet: the walks stay quick enough.
    progress = 0;
    stop = 0;
    for (int col = c0; col <= c1 && !stop; ++col) {
        if (separate && given.separateKind == 2 && col != c0 && col != c1) continue;
        // Column and cell arrays are read from index 0 here, while rows and columns count from 1;
        // SetAtCell below takes the numbers as they are.
        QDSpreadCellArray* column = d->GetColumn(col - 1);
        if (!column) {
            // A missing column is made just for a visitor that both creates and writes back. For
            // others the whole column is skipped.
            if (!(create && writeBack)) continue;
            column = new QDSpreadCellArray();
            d->SetColumn(col - 1, column);
        }
        for (int row = r0; row <= r1 && !stop; ++row) {
            if (separate && given.separateKind == 1 && row != r0 && row != r1) continue;
            currentRow = static_cast<short>(row);
            currentCol = static_cast<short>(col);
            PSheetCell handle(column->GetAtCell(row - 1));
            if (!handle && create) {
                SheetDataCell* made = d->CloneDefaultDataCell(QDCellReference(row, col));
                // A new cell takes its colours from its row's format first.
                const SheetCell* from = d->rowHeader.GetAtCell(row);
                if (!from) from = d->columnHeader.GetAtCell(col);
                if (!from) from = d->defaultCell.Get();
                if (from) {
                    made->SetAreaColor(from->GetAreaColor());
                    made->SetCharColor(from->GetCharColor());
                }
                handle = made;
            }
            if (!handle) continue;
            ApplyToCell(handle);
            // The action may have put another cell into the handle, so the handle's cell is
            // stored, not the one read before. Without writeBack nothing is stored here.
            if (writeBack) d->SetAtCell(row, col, handle.Get());
            // The result is not needed, as both loops test stop.
            CellBreakCheck(handle, true);
        }
    }
    d->UpdateDimFromHeaders();
}

void QDSheetResetStatusVisitor::ApplyToCell(PSheetCell& cell) {
    SheetCell* c = cell.Get();
    const int s = c->GetState();
    // States 5, 6 and 2 become 2 and any other becomes 0, so a cell that was already dirty stays
    // dirty.
    c->SetState(s == 5 || s == 6 || s == 2 ? 2 : 0);
}

void QDSheetSetDirtyStatusVisitor::ApplyToCell(PSheetCell& cell) { cell.Get()->SetState(2); }

void QDSheetComputeStatusVisitor::ApplyToCell(PSheetCell& cell) {
    // Folds the result of each cell into one status for the range. A combined status of 5 or 6
    // ends the walk, and the remaining cells are not evaluated.
    status = AndStatus(status, EvaluateCell(cell.Get()));
    if (status == 5 || status == 6) stop = 1;
}

void QDSheetEvaluateVisitor::ApplyToCell(PSheetCell& cell) { EvaluateCell(cell.Get()); }

void QDSheetAdjustRefVisitor::ApplyToCell(PSheetCell& cell) { cell.AdjustReferences(adjustment); }

// ---- format visitors --------------------------------------------------------

bool QDSpreadSheetFormatVisitor::PositionCheck() { return WalkStops(breakCheck && BreakCheck(), true); }

// Formats in the order default cell, headers, cells. Whole columns or rows keep their format in
// the headers, and the cell loop then changes just the cells that exist. An ordinary range makes
// its missing cells instead.
void QDSpreadSheetFormatVisitor::FormatRange(QDCellRange range) {
    QDSpreadSheetDocument* d = document;
    const bool fullCols = range.IsFullColSelection();
    const bool fullRows = range.IsFullRowSelection();
    const bool wholeSheet = fullCols && fullRows;
    if (wholeSheet) {
        PSheetCell def(d->defaultCell.Get());
        FormatCell(def);
        d->defaultCell = def.Get();
    }
    // For the whole sheet cross is false: the default cell already carries the format, so no
    // headers are made and no crossings filled.
    if (fullCols) FormatColumnHeaders(range, !wholeSheet);
    if (fullRows) FormatRowHeaders(range, !wholeSheet);
    // Set after the header passes, because FormatColumnHeader and FormatRowHeader read create to
    // decide whether they may make a header.
    create = !fullRows && !fullCols;
    QDCellRange cells(range);
    // Full selections are clipped to the sheet. A plain range is just normalised, so it can reach
    // cells the sheet does not have yet.
    if (fullRows || fullCols) d->Clip(cells);
    else cells.Normalize();
    if (!QDWindow::MemoryCheck(kVisitMemory, true, false)) return;
    progress = 0;
    stop = 0;
    for (int col = cells.AbsCol0(); col <= cells.AbsCol1() && !stop; ++col) {
        QDSpreadCellArray* column = d->GetColumn(col - 1);
        if (!column) {
            if (fullCols || !create) continue;
            column = new QDSpreadCellArray();
            d->SetColumn(col - 1, column);
        }
        for (int row = cells.AbsRow0(); row <= cells.AbsRow1() && !stop; ++row) {
            currentRow = static_cast<short>(row);
            currentCol = static_cast<short>(col);
            PSheetCell handle(column->GetAtCell(row - 1));
            if (!handle && !fullCols && create) handle = d->CloneDefaultDataCell(QDCellReference(row, col));
            if (handle) {
                FormatCell(handle);
                d->SetAtCell(row, col, handle.Get());
            }
            PositionCheck();
        }
    }
    d->UpdateDimFromHeaders();
}

void QDSpreadSheetFormatVisitor::FormatReference(const QDCellReference& ref, bool makeIt) {
    QDSpreadSheetDocument* d = document;
    PSheetCell handle(d->GetCell(ref));
    if (!handle) {
        // Both the caller and the visitor must allow a new cell; otherwise an empty position stays
        // empty.
        if (!(makeIt && create)) return;
        handle = d->CloneDefaultDataCell(ref);
    }
    FormatCell(handle);
    d->SetAtCell(ref.row, ref.col, handle.Get());
}

void QDSpreadSheetFormatVisitor::FormatColumnHeader(int col, bool makeIt) {
    QDSpreadSheetDocument* d = document;
    PSheetCell handle(d->columnHeader.GetAtCell(col));
    if (!handle) {
        if (!(makeIt && create)) return;
        handle = d->CloneDefaultCell();
    }
    FormatCell(handle);
    // A header affects cells all along its column, so the whole sheet is marked as modified.
    d->SetAllModified(true);
    d->columnHeader.SetAtCell(col, handle.Get());
}

void QDSpreadSheetFormatVisitor::FormatRowHeader(int row, bool makeIt) {
    QDSpreadSheetDocument* d = document;
    PSheetCell handle(d->rowHeader.GetAtCell(row));
    if (!handle) {
        if (!(makeIt && create)) return;
        SheetCell* made = d->CloneDefaultCell();
        // A new row header gets width 22 in place of the one cloned from the default cell.
        made->SetWidth(22);
        handle = made;
    }
    FormatCell(handle);
    d->SetAllModified(true);
    d->rowHeader.SetAtCell(row, handle.Get());
}

void QDSpreadSheetFormatVisitor::FormatColumnHeaders(const QDCellRange& range, bool cross) {
    QDCellRange r(range);
    r.Normalize();
    int last = r.AbsCol1();
    // Without cross the pass ends at the sheet's last used column: a range over all columns of a
    // sheet with 5 visits headers 1 to 5.
    if (!cross) last = std::min(last, document->columns);
    stop = 0;
    for (int col = r.AbsCol0(); col <= last && !stop; ++col) {
        FormatColumnHeader(col, cross);
        // Comes after the header is formatted, since the crossing cells are built from the
        // header's new format.
        if (cross) CopyFormattingToIntersectingRow(col);
        PositionCheck();
    }
}

void QDSpreadSheetFormatVisitor::FormatRowHeaders(const QDCellRange& range, bool cross) {
    QDCellRange r(range);
    r.Normalize();
    int last = r.AbsRow1();
    if (!cross) last = std::min(last, document->rows);
    stop = 0;
    for (int row = r.AbsRow0(); row <= last && !stop; ++row) {
        FormatRowHeader(row, cross);
        if (cross) CopyFormattingToIntersectingCol(row);
        PositionCheck();
    }
}

// Where this column crosses a row with its own format, a cell is stored that combines both
// headers. Existing cells there are updated and missing ones made, whatever create says. Index 0
// of the headers is not visited.
void QDSpreadSheetFormatVisitor::CopyFormattingToIntersectingRow(int col) {
    QDSpreadSheetDocument* d = document;
    for (int r = 1; r < d->rowHeader.GetSize(); ++r) {
        const SheetCell* rowFormat = d->rowHeader.GetAtCell(r);
        if (!rowFormat) continue;
        PSheetCell handle(d->GetAtCell(r, col));
        const bool made = !handle;
        if (made) handle = d->CloneDefaultDataCell(QDCellReference(r, col));
        // The order of the two headers counts: the one just formatted goes first and the crossing
        // one second.
        FormatUnionFromHeaders(handle, d->columnHeader.GetAtCell(col), rowFormat, made);
        d->SetAtCell(r, col, handle.Get());
    }
}

void QDSpreadSheetFormatVisitor::CopyFormattingToIntersectingCol(int row) {
    QDSpreadSheetDocument* d = document;
    for (int c = 1; c < d->columnHeader.GetSize(); ++c) {
        const SheetCell* colFormat = d->columnHeader.GetAtCell(c);
        if (!colFormat) continue;
        PSheetCell handle(d->GetAtCell(row, c));
        const bool made = !handle;
        if (made) handle = d->CloneDefaultDataCell(QDCellReference(row, c));
        // The same order with the roles turned round: the row header is first, the crossing column
        // header second.
        FormatUnionFromHeaders(handle, d->rowHeader.GetAtCell(row), colFormat, made);
        d->SetAtCell(row, c, handle.Get());
    }
}

// Unlike FormatColumnHeaders, this makes no headers and does not touch crossing cells. The range
// is clipped to the sheet first.
void QDSpreadSheetFormatVisitor::ApplyToColumnHeaders(QDCellRange range) {
    document->Clip(range);
    for (int c = range.AbsCol0(); c <= range.AbsCol1(); ++c) ApplyToColumnHeader(c);
}

void QDSpreadSheetFormatVisitor::ApplyToRowHeaders(QDCellRange range) {
    document->Clip(range);
    for (int r = range.AbsRow0(); r <= range.AbsRow1(); ++r) ApplyToRowHeader(r);
}

void QDSpreadSheetFormatVisitor::ApplyToColumnHeader(int col) {
    PSheetCell handle(document->columnHeader.GetAtCell(col));
    if (!handle) return;
    FormatCell(handle);
    // A visitor that does not write back leaves the sheet without a modified mark.
    if (!writeBack) return;
    document->SetAllModified(true);
    document->columnHeader.SetAtCell(col, handle.Get());
}

void QDSpreadSheetFormatVisitor::ApplyToRowHeader(int row) {
    PSheetCell handle(document->rowHeader.GetAtCell(row));
    if (!handle) return;
    FormatCell(handle);
    if (!writeBack) return;
    document->SetAllModified(true);
    document->rowHeader.SetAtCell(row, handle.Get());
}

// To be called after the ApplyTo header methods, which do not update the dimensions themselves.
void QDSpreadSheetFormatVisitor::ApplyFinish() { document->UpdateDimFromHeaders(); }

void FormatUnionFromHeaders(PSheetCell& cell, const SheetCell* first, const SheetCell* second, bool made) {
    if (!first || !second) return;
    // Takes a private cell before writing, so that other holders of a shared cell do not see the
    // change.
    SheetCell* c = cell.OwnContents();
    // Bold and evaluation are on if either header has them, decimal mode only if both do. The
    // first non-zero justification wins: 0 and 2 give 2, 1 and 2 give 1. The display settings come
    // from the first header alone.
    c->SetBold(first->IsBold() || second->IsBold());
    c->SetJustify(static_cast<short>(first->GetJustify() ? first->GetJustify() : second->GetJustify()));
    c->SetDecimalMode(first->GetDecimalMode() && second->GetDecimalMode());
    c->SetDisplayNumber(first->GetDisplayNumber());
    c->SetDisplayType(first->GetDisplayType());
    c->SetEvalMode(first->GetEvalMode() || second->GetEvalMode());
    // An existing cell keeps its colours; a cell made for the crossing takes those of the second
    // header.
    if (made) {
        c->SetCharColor(second->GetCharColor());
        c->SetAreaColor(second->GetAreaColor());
    }
}

// Neither pointer may be null. Without withWidth, two formats that differ just in width count as
// equal.
bool CompareFormatting(const SheetCell* a, const SheetCell* b, bool withWidth) {
    return a->IsBold() == b->IsBold() && a->GetEvalMode() == b->GetEvalMode() && a->GetJustify() == b->GetJustify() &&
           (!withWidth || a->GetWidth() == b->GetWidth()) && a->GetDecimalMode() == b->GetDecimalMode() &&
           a->GetAreaColor() == b->GetAreaColor() && a->GetCharColor() == b->GetCharColor();
}
