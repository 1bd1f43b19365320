/*
 * Rewrites cell references and ranges after cells have moved, using the inherited corners as the
 * affected region and delta as the offset. A reference either moves, becomes (0, 0) or stays. A
 * range moves whole when it lies past the change; otherwise its columns, then its rows, are
 * stretched or shrunk through AdjustRange. Comparisons use magnitudes, because a negative value
 * marks an absolute part, and changed collects over successive calls.
 */
#include "apps/spreadsheet/QDCellAdjustment.h"

#include <algorithm>

namespace {

using sheetgrid::Clamp;
using sheetgrid::Magnitude;
// Lets a header part (0) compare as the first row or column.
int OneIfZero(int v) { return v == 0 ? 1 : Magnitude(v); }
// Compares signed values, unlike the range's own ==, which ignores marks.
bool Same(const QDCellRange& a, const QDCellRange& b) {
    return a.row0 == b.row0 && a.col0 == b.col0 && a.row1 == b.row1 && a.col1 == b.col1;
}

// Stores a new first value: a header part (0) that keeps its place stays 0.
int NewLow(int old, int value) { return old == 0 && value == 1 ? 0 : QDCellRange::Marked(old, value); }

} // namespace

bool QDCellAdjustment::Adjust(QDCellReference& ref) {
    // The invalid reference stays invalid: moving it would make it name a
    // real cell again.
    if (ref.AllHeader()) return false;
    const int r = Magnitude(ref.row), c = Magnitude(ref.col);
    const int dr = delta.row, dc = delta.col;
    // An insertion also moves cells at its start: inserting rows 3..4 with an offset of 2 sends
    // row 3 to row 5. A deletion moves only what lies beyond its end.
    const bool moves = c > Magnitude(col1) || r > Magnitude(row1) || (dr > 0 && OneIfZero(r) >= AbsRow0()) ||
                       (dc > 0 && OneIfZero(c) >= AbsCol0());
    if (moves) {
        const QDCellReference old = ref;
        ref.Move(delta);
        // Move clamps to the grid, so a cell at the edge may not have moved at all.
        if (ref.row == old.row && ref.col == old.col) return false;
        changed = true;
        return true;
    }
    if (dr > 0 || dc > 0) return false;
    if (r >= Magnitude(row0) && r <= Magnitude(row1) && c >= Magnitude(col0) && c <= Magnitude(col1)) {
        ref.row = ref.col = 0;
        changed = true;
        return true;
    }
    return false;
}

bool QDCellAdjustment::Adjust(QDCellRange& range) {
    const QDCellRange old = range;
    const int dr = delta.row, dc = delta.col;
    if ((dc > 0 && range.AbsCol0() >= AbsCol0()) || (dr > 0 && range.AbsRow0() >= AbsRow0()) ||
        Magnitude(range.col0) > AbsCol1() || Magnitude(range.row0) > AbsRow1()) {
        range.Move(delta);
        if (Same(range, old)) return false;
        changed = true;
        return true;
    }
    // changed tells what the pair rule did before the end was capped.
    const bool savedChanged = changed;
    if (dc != 0) {
        int lo = range.col0, hi = range.col1;
        if (AdjustRange(lo, hi, AbsCol0(), AbsCol1(), dc)) {
            range.col0 = static_cast<short>(lo);
            range.col1 = Marked(hi, std::min(Magnitude(hi), sheetgrid::kCols));
            // A range ending in the last column grows past it and is capped back to its old end;
            // changed then returns to its earlier value.
            changed = savedChanged || !Same(range, old);
            return true;
        }
    }
    if (dr != 0) {
        int lo = range.row0, hi = range.row1;
        if (AdjustRange(lo, hi, AbsRow0(), AbsRow1(), dr)) {
            range.row0 = static_cast<short>(lo);
            range.row1 = Marked(hi, std::min(Magnitude(hi), sheetgrid::kRows));
            const bool altered = !Same(range, old);
            changed = savedChanged || altered;
            return altered;
        }
    }
    if (dr < 0 || dc < 0) {
        const bool both = range.Invalidate(*this);
        if (!Same(range, old)) changed = true;
        return both;
    }
    return false;
}

// Inserting 3..4 turns 2..5 into 2..7, and 3..6 into 5..8. Adjust has already moved ranges
// starting at the region, so from there only the stretching case arises.
bool QDCellAdjustment::ExpandRange(int& lo, int& hi, int a0, int a1) {
    const int c0 = OneIfZero(lo), c1 = Magnitude(hi);
    int newLo, newHi;
    if (c0 == a0) {
        newLo = a1 + 1;
        newHi = a1 + (c1 - c0 + 1);
    } else if (c0 < a0 && a0 <= c1) {
        newLo = c0;
        newHi = c1 + (a1 - a0 + 1);
    } else {
        return false;
    }
    const int oldLo = lo, oldHi = hi;
    lo = NewLow(lo, newLo);
    hi = Marked(hi, newHi);
    if (lo != oldLo || hi != oldHi) changed = true;
    return true;
}

bool QDCellAdjustment::ShrinkRange(int& lo, int& hi, int a0, int a1) {
    const int c0 = OneIfZero(lo), c1 = Magnitude(hi);
    if (c1 < a0 || c0 > a1) return false;
    const int oldLo = lo, oldHi = hi;
    if (c0 < a0) {
        lo = NewLow(lo, c0);
        hi = Marked(hi, a0 - 1 + c1 - std::min(c1, a1));
    } else if (c1 <= a1) {
        lo = hi = 0;
    } else {
        lo = Marked(lo, a0);
        hi = Marked(hi, a0 + c1 - a1 - 1);
    }
    if (lo != oldLo || hi != oldHi) changed = true;
    return true;
}

bool QDCellAdjustment::AdjustRange(int& lo, int& hi, int a0, int a1, int d) {
    if (d > 0) return ExpandRange(lo, hi, a0, a1);
    if (d < 0) return ShrinkRange(lo, hi, a0, a1);
    return false;
}
