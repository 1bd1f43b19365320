/*
 * Sorts the rows of a range by the contents of one key column. The constructor settles the range
 * and the key; SortRange then reads all keys once, orders row numbers without touching the sheet,
 * and turns that order into a destination for each row. MoveRows applies the destinations column
 * by column and restores the sheet if it is stopped. Both phases share the progress counters and
 * the stop flag, and formulas are evaluated again only after a complete move.
 */
#include "apps/spreadsheet/QDSheetSortColVisitor.h"

#include "apps/spreadsheet/PSheetCell.h"
#include "apps/spreadsheet/QDCellAdjustment.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "numbers/CalRelations.h"
#include "numbers/QDStringFunctions.h"
#include "runtime/HandOver.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

// The room the sort keeps free while it works.
constexpr unsigned kSortMemory = 56320;

} // namespace

QDSheetSortColVisitor::QDSheetSortColVisitor(QDSpreadSheetDocument* doc, const QDCellRange& r, bool ascending,
                                             int key)
    : QDSheetTraverseVisitor(doc, r), keyColumn(key), direction(ascending ? 1 : -1) {
    breakCheck = 1;
    byColumns = 1;
    SetArraySize();
}

void QDSheetSortColVisitor::SetArraySize() {
    QDCellRange r(range);
    // A single cell stands for its whole column: C5 alone sorts column C from row 1. A block of
    // rows chosen explicitly is sorted just as selected.
    const bool single = r.Abs().row0 == r.Abs().row1 && r.Abs().col0 == r.Abs().col1 && r.row0 != 0 && r.col0 != 0;
    if (single) r = QDCellRange(0, r.AbsCol0(), 0, r.AbsCol0());
    if (r.row0 != 0 && !r.IsFullColSelection()) {
        r.Normalize();
    } else {
        document->TrimRange(r);
        r.Normalize();
        r.AbsRow0(1);
    }
    range = r;
    // Key 0 means the first column, and it is looked up after the range has its final form.
    if (keyColumn == 0) keyColumn = range.AbsCol0();
}

void QDSheetSortColVisitor::ReadKeys() {
    const int n = range.AbsRow1() - range.AbsRow0() + 1;
    keys.assign(static_cast<size_t>(n), Key{});
    for (int i = 0; i < n; ++i) {
        // Relies on firstRow, which SortRange sets before it calls this; entry i belongs to row
        // firstRow + i.
        const SheetDataCell* c = document->GetDataCell(firstRow + i, keyColumn);
        if (!c) continue;
        Key& k = keys[static_cast<size_t>(i)];
        k.kind = c->GetDataType();
        if (k.kind == SheetDataCell::KindEmpty) continue;
        c->GetStdCellString(k.shown);
        k.real = k.kind != SheetDataCell::KindText && c->HasRealValue();
        if (k.real) k.value = c->GetRealValue();
    }
}

// Takes row numbers counted from 1 within the range. Ascending, values come before text, and a
// formula that cannot be compared as a real number comes after a value that can. For 5, "x" and an
// empty cell, ascending gives 5, "x", empty and descending gives "x", 5, empty, because the empty
// case answers before direction is applied.
int QDSheetSortColVisitor::Compare(int a, int b, int) const {
    const Key& x = keys[static_cast<size_t>(a - 1)];
    const Key& y = keys[static_cast<size_t>(b - 1)];
    const bool xEmpty = x.kind == SheetDataCell::KindEmpty, yEmpty = y.kind == SheetDataCell::KindEmpty;
    // Empty keys end up last whichever the direction.
    if (xEmpty || yEmpty) return xEmpty == yEmpty ? 0 : (xEmpty ? 1 : -1);
    int answer;
    const bool xText = x.kind == SheetDataCell::KindText, yText = y.kind == SheetDataCell::KindText;
    if (xText && yText) {
        answer = QD_StringCmp(x.shown.Text(), y.shown.Text());
        answer = answer < 0 ? -1 : (answer > 0 ? 1 : 0);
    } else if (xText || yText) {
        answer = xText ? 1 : -1;
    } else if (x.real && y.real) {
        // Copies, because the keys are const here and Cal_relat is given plain pointers.
        obcd p = x.value, q = y.value;
        const uint16_t r = Cal_relat(&p, &q);
        answer = r == RLT ? -1 : (r == RGT ? 1 : 0);
    } else if (x.kind == SheetDataCell::KindFormula && y.kind == SheetDataCell::KindFormula) {
        answer = QD_StringCmp(x.shown.Text(), y.shown.Text());
        answer = answer < 0 ? -1 : (answer > 0 ? 1 : 0);
    } else {
        answer = x.kind == SheetDataCell::KindFormula ? 1 : -1;
    }
    return answer * direction;
}

bool QDSheetSortColVisitor::SortRange() {
    firstRow = range.AbsRow0();
    const int n = range.AbsRow1() - firstRow + 1;
    if (n < 1) return false;
    order.resize(static_cast<size_t>(n));
    // One slot more than there are rows: it is indexed by row numbers from 1, and slot 0 stays
    // unused.
    destination.resize(static_cast<size_t>(n) + 1);
    for (int i = 0; i < n; ++i) order[static_cast<size_t>(i)] = static_cast<unsigned short>(i + 1);
    ReadKeys();
    // Ordering counts 50 for each row after the first, and moving counts 1 per cell. Three rows
    // and two columns make 2 * 50 + 3 * 2 = 106.
    progressTotal = (n - 1) * 50 + n * range.Width();
    progressPosition = 0;
    shownPercent = 0;
    // Removed on every way out, a stop included.
    struct ShownProgress {
        ShownProgress() { AddProgressStatusBar(); }
        ~ShownProgress() { RemoveProgressStatusBar(); }
    } shown;
    stop = 0;
    // A stable insertion sort: an element moves left only past greater ones.
    for (int i = 1; i < n; ++i) {
        const unsigned short held = order[static_cast<size_t>(i)];
        int j = i;
        // Strictly greater, so rows with equal keys keep their order.
        while (j > 0 && Compare(order[static_cast<size_t>(j - 1)], held, keyColumn) > 0) {
            order[static_cast<size_t>(j)] = order[static_cast<size_t>(j - 1)];
            --j;
        }
        order[static_cast<size_t>(j)] = held;
        AdvanceProgress(50);
        // Stopping while ordering leaves the sheet untouched.
        if ((breakCheck && BreakCheck()) || !QDWindow::MemoryCheck(kSortMemory, true, false)) {
            stop = 1;
            break;
        }
    }
    bool sorted = false;
    if (!stop) {
        // Inverts the order. Keys 30, 10, 20 ascending give order 2, 3, 1, and so destination[2] =
        // 1, destination[3] = 2 and destination[1] = 3.
        for (int k = 0; k < n; ++k) destination[order[static_cast<size_t>(k)]] = static_cast<unsigned short>(k + 1);
        sorted = MoveRows();
    }
    keys.clear();
    order.clear();
    destination.clear();
    if (sorted) document->ReEvaluate();
    return sorted;
}

void QDSheetSortColVisitor::AdvanceProgress(int by) {
    progressPosition += by;
    if (progressTotal <= 0) return;
    // Widened before multiplying by 100, so a large sort does not overflow int. The bar is redrawn
    // only when the whole percentage grows: 50 of 106 shows 47.
    const int percent = static_cast<int>(static_cast<long long>(progressPosition) * 100 / progressTotal);
    if (percent <= shownPercent) return;
    shownPercent = percent;
    UpdateProgressStatusBar(percent);
}

bool QDSheetSortColVisitor::MoveRows() {
    QDSpreadSheetDocument* d = document;
    // The row count comes from order, so SortRange may clear it only after this returns.
    const int n = static_cast<int>(order.size());
    // The sheet as it was, sharing its cells: a stop half-way puts it back,
    // so rows are never torn apart between columns.
    QDSpreadSheetDocument before(1, 1);
    before.Copy(d);
    const bool wasModified = d->modified, wasAllModified = d->allModified;
    std::vector<PSheetCell> held(static_cast<size_t>(n));
    const QDCellRange everywhere(1, 1, sheetgrid::kRows, sheetgrid::kCols);
    for (int col = range.AbsCol0(); col <= range.AbsCol1(); ++col) {
        // No check before the first column, since nothing has been moved yet.
        if (col > range.AbsCol0() &&
            ((breakCheck && BreakCheck()) || !QDWindow::MemoryCheck(kSortMemory, true, false))) {
            stop = 1;
            break;
        }
        currentColumn = static_cast<short>(col);
        if (!d->GetColumn(col - 1)) continue;
        // The whole column is held before the first write, because a write may land on a row whose
        // cell has yet to be moved.
        for (int i = 0; i < n; ++i) held[static_cast<size_t>(i)] = PSheetCell(d->GetAtCell(firstRow + i, col));
        for (int i = 0; i < n; ++i) {
            const int to = destination[static_cast<size_t>(i) + 1] - 1;
            PSheetCell& cell = held[static_cast<size_t>(i)];
            if (to != i && cell) {
                // OwnContents separates the cell from the one in before, which must stay unchanged
                // for a possible restore.
                cell.OwnContents()->SetState(SheetCell::StateChanged);
                if (SheetDataCell* data = cell.AsDataCell()) {
                    // A cell going from the first row to the third has to - i = 2 - 0, so its
                    // relative references move down 2 rows.
                    QDCellAdjustment moved(everywhere, QDCellReference(to - i, 0));
                    data->Shift(moved);
                }
            }
            // Empty positions are written too; otherwise the cell that stood at the destination
            // would remain there.
            d->SetAtCell(firstRow + to, col, cell.Get());
            AdvanceProgress(1);
        }
        for (PSheetCell& h : held) h.DestroyObject();
    }
    if (!stop) return true;
    d->Copy(&before);
    // The flags return to their earlier values, so a stopped sort does not count as a change.
    d->modified = wasModified;
    d->allModified = wasAllModified;
    return false;
}
