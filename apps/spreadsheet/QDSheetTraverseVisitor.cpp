/*
 * Walks the stored cells of a block, either to find the smallest block around those with content
 * or to stop at the first one a subclass accepts. Trimming runs through the base visitor's
 * ApplyToRange and gathers its answer in result. Searching has its own loop, in which Traverse
 * calls VisitCell and shares currentRow, currentCol, found and stop with the subclass. Traverse
 * trims whole rows and columns through the document before it starts, so a search over them covers
 * only the part in use. Range, direction and start position must be set before the walk.
 */
#include "apps/spreadsheet/QDSheetTraverseVisitor.h"

#include <cstring>

#include "apps/spreadsheet/PSheetCell.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"

// The cast relies on the IsDataCell test before it; a cell that carries only a format counts as
// having no content.
bool CellHasContent(const SheetCell* c) {
    return c && c->IsDataCell() && static_cast<const SheetDataCell*>(c)->GetDataType() != SheetDataCell::KindEmpty;
}

// ---- trimming -------------------------------------------------------------

QDSheetTrimRangeVisitor::QDSheetTrimRangeVisitor(QDSpreadSheetDocument* doc, const QDCellRange& range)
    : QDSpreadSheetDataVisitor(doc), wholeRowsOrColumns(1), given(range) {
    create = 0;
}

void QDSheetTrimRangeVisitor::ApplyToCell(PSheetCell& cell) {
    if (!CellHasContent(cell.Get())) return;
    const QDCellReference at(currentRow, currentCol);
    if (found) {
        result.Union(at);
        return;
    }
    found = 1;
    if (!wholeRowsOrColumns) {
        result.Set(at.row, at.col, at.row, at.col);
        return;
    }
    // Whole rows or columns keep their own extent and lose only the unused tail. For whole columns
    // 2 to 3 with the first content at (5, 3), the block starts as rows 1 to 5 of columns 2 to 3,
    // and later cells can only enlarge it.
    const bool rows = given.IsFullRowSelection(), cols = given.IsFullColSelection();
    QDCellReference second = at;
    if (rows && cols) second = QDCellReference(1, 1);
    else if (rows) second = QDCellReference(cut.AbsRow1(), at.col);
    else if (cols) second = QDCellReference(at.row, cut.AbsCol1());
    result.Set(cut.AbsRow0(), cut.AbsCol0(), second.row, second.col);
    result.Union(at);
}

// Clip lowers only the far corner, so rows 20 to 30 of a sheet with 10 rows become 20 to 10. Such
// a reversed block is not walked and counts as empty.
bool QDSheetTrimRangeVisitor::Walk() {
    cut = given;
    cut.Normalize();
    document->Clip(cut);
    found = 0;
    if (cut.AbsRow1() >= cut.AbsRow0() && cut.AbsCol1() >= cut.AbsCol0()) ApplyToRange(cut);
    return !found;
}

// A range that is neither whole rows nor whole columns is left as it is, and false then says
// nothing about its content. An empty one shrinks to its first cell, so the caller still has a
// valid range.
bool QDSpreadSheetDocument::TrimRange(QDCellRange& range) {
    if (!range.IsFullRowSelection() && !range.IsFullColSelection()) return false;
    QDSheetTrimRangeVisitor visitor(this, range);
    const bool empty = visitor.Walk();
    QDCellRange answer = empty ? QDCellRange() : visitor.result;
    if (empty) {
        const QDCellReference first(visitor.cut.AbsRow0(), visitor.cut.AbsCol0());
        answer.Set(first.row, first.col, first.row, first.col);
    }
    range.Set(answer.row0, answer.col0, answer.row1, answer.col1);
    return empty;
}

// Unlike TrimRange this takes any range and pulls in all four sides to the content.
bool QDSpreadSheetDocument::CompactRange(QDCellRange& range) {
    QDSheetCompactRangeVisitor visitor(this, range);
    const bool empty = visitor.Walk();
    if (empty) {
        const QDCellReference first(visitor.cut.AbsRow0(), visitor.cut.AbsCol0());
        range.Set(first.row, first.col, first.row, first.col);
    } else {
        range.Set(visitor.result.row0, visitor.result.col0, visitor.result.row1, visitor.result.col1);
    }
    return empty;
}

// Goes from the right and ends at the first column with a cell array or a header of its own.
// Column 1 is never deleted.
void QDSpreadSheetDocument::CompactDocument() {
    for (int col = columns; col > 1; --col) {
        if (GetColumn(col - 1) || columnHeader.GetAtCell(col)) break;
        DeleteColumns(col, 1);
    }
}

// ---- search walks -----------------------------------------------------------

bool QDSheetTraverseVisitor::VisitCell(int row, int col) {
    QDSpreadCellArray* column = document->GetColumn(col - 1);
    SheetCell* c = column ? column->GetAtCell(row - 1) : nullptr;
    if (!c) return false;
    // The position is set before ApplyToCell, so it already names the cell when the walk stops on
    // it.
    currentRow = static_cast<short>(row);
    currentCol = static_cast<short>(col);
    PSheetCell handle(c);
    ApplyToCell(handle);
    // Only a cell that ApplyToCell exchanged for another is stored.
    if (writeBack && handle.Get() != c) document->SetAtCell(row, col, handle.Get());
    ++progressPosition;
    CellBreakCheck(handle, false);
    return found != 0;
}

void QDSheetTraverseVisitor::Traverse() {
    found = 0;
    stop = 0;
    QDCellRange r(range);
    r.Normalize();
    if (r.IsFullRowSelection() || r.IsFullColSelection()) {
        document->TrimRange(r);
        r.Normalize();
    }
    const int r0 = r.AbsRow0(), r1 = r.AbsRow1(), c0 = r.AbsCol0(), c1 = r.AbsCol1();
    // The outer index runs over columns (by columns) or rows.
    const int outer0 = byColumns ? c0 : r0, outer1 = byColumns ? c1 : r1;
    const int inner0 = byColumns ? r0 : c0, inner1 = byColumns ? r1 : c1;
    int startOuter = outer0, startInner = inner0;
    // Continuing by columns from (8, 2) in rows 3 to 8 gives (9, 2): the inner loop then has
    // nothing to do in column 2 and the walk goes on at (3, 3).
    if (startAfterCurrent) {
        const QDCellReference here(currentRow, currentCol);
        QDCellReference next = here;
        next.Wrap(byColumns ? QDCellReference(1, 0) : QDCellReference(0, 1));
        // The grid's last cell has no cell after it.
        if (next == here) startOuter = outer1 + 1;
        else {
            startOuter = byColumns ? next.col : next.row;
            startInner = byColumns ? next.row : next.col;
            if (startOuter < outer0) {
                startOuter = outer0;
                startInner = inner0;
            }
        }
    }
    progressPosition = 0;
    progressTotal = (r1 - r0 + 1) * (c1 - c0 + 1);
    for (int o = startOuter; o <= outer1 && !stop; ++o) {
        for (int i = o == startOuter ? startInner : inner0; i <= inner1 && !stop; ++i) {
            // After a wrap the start can lie before the range, such as row 1 when the range begins
            // at row 3.
            if (i < inner0) continue;
            if (VisitCell(byColumns ? i : o, byColumns ? o : i)) return;
        }
    }
    // Reached when nothing was accepted or the walk was stopped; an accepted cell returns from
    // inside the loop and keeps its position.
    currentRow = currentCol = -1;
}

QDCellReference QDSheetFindCellVisitor::FindCell(QDString& what) {
    text = what;
    Traverse();
    return QDCellReference(currentRow, currentCol);
}

void QDSheetFindCellVisitor::ApplyToCell(PSheetCell& cell) {
    if (CompareString(cell, text)) found = 1;
}

bool QDSheetFindCellVisitor::CompareString(PSheetCell& cell, const QDString& what) const {
    const SheetDataCell* data = cell.AsDataCell();
    if (!data) return false;
    QDString shown, sought(what);
    if (lookInValues) data->GetStdCellString(shown);
    else data->GetEditString(shown);
    if (!matchCase) {
        shown.UpperCase();
        sought.UpperCase();
    }
    if (entireCell) return shown.Compare(sought) == 0;
    const int n = shown.CharCount(), m = sought.CharCount();
    if (n == m) return shown.Compare(sought) == 0;
    if (n < m) return false;
    const int bytes = sought.ByteLength();
    // Offsets count characters, while the comparison counts bytes. With 5 characters shown and 2
    // sought, offsets 0 to 3 are tried.
    for (int k = 0; k <= n - m; ++k) {
        const char* at = QDString::GetIteratorFromCharOffset(shown.Text(), k);
        // strncmp stops at the end of the shown text.
        if (std::strncmp(at, sought.Text(), static_cast<size_t>(bytes)) == 0) return true;
    }
    return false;
}
