/*
 * Turns a source series into stacked values and turns edits of a stacked value back into edits of
 * one source element. The plain cumulative form reads the source on each call, while the percent
 * and bar forms keep tables (rowSum, bounds, absRowSum) that must be refilled after the source
 * changes. Each percent setter solves for the new element, because changing it also changes the
 * total it is measured against.
 */
#include "apps/charts/StackedCalcGraphData.h"

namespace {

SCReal Hundred() { return ChartReal(100); }
SCReal Hundredth() { return ChartReal(1) / ChartReal(100); }

} // namespace

// ---- cumulative sums ---------------------------------------------------------------------

StackedCalcGraphData::StackedCalcGraphData(const PCalcGraphData& s) : source(s) {}

// An empty span gives zero, which SetElement relies on for column 0, where last is -1.
SCReal StackedCalcGraphData::RowSum(int row, int first, int last) {
    SCReal sum;
    for (int i = first; i <= last; ++i)
        if (source->HaveData(row, i)) sum += source->Element(row, i);
    return sum;
}

SCReal StackedCalcGraphData::Element(int row, int col) {
    if (col < 0) return SCReal();
    return RowSum(row, 0, col);
}

// Writes what is left after the segments below. For a row 2, 3, 5, setting column 1 to 9 stores 9
// - 2 = 7, and the stack at column 2 rises from 10 to 14.
void StackedCalcGraphData::SetElement(int row, int col, SCReal value) {
    source->SetElement(row, col, value - RowSum(row, 0, col - 1));
}

// ---- percent of the row ------------------------------------------------------------------

Stacked100CalcGraphData::Stacked100CalcGraphData(const PCalcGraphData& s)
    : StackedCalcGraphData(s), rowSum(static_cast<size_t>(s->NRows() > 0 ? s->NRows() : 0)) {
    Stacked100CalcGraphData::ComputeStoredData();
}

void Stacked100CalcGraphData::ComputeStoredData() {
    const int cols = NCols();
    for (size_t r = 0; r < rowSum.size(); ++r) rowSum[r] = RowSum(static_cast<int>(r), 0, cols - 1);
}

SCReal Stacked100CalcGraphData::Element(int row, int col) {
    // The range test must come before the rowSum lookup; the tiny test keeps the division below
    // away from zero.
    if (row < 0 || static_cast<size_t>(row) >= rowSum.size() || istiny(rowSum[row])) return SCReal();
    return Hundred() * StackedCalcGraphData::Element(row, col) / rowSum[row];
}

void Stacked100CalcGraphData::SetElement(int row, int col, SCReal value) {
    if (row < 0 || static_cast<size_t>(row) >= rowSum.size()) return;
    const SCReal p = value * Hundredth();
    const SCReal cumulative = StackedCalcGraphData::Element(row, col), total = rowSum[row];
    const SCReal rest = ChartReal(1) - p;
    if (istiny(rest)) return;
    // Raising the element by d raises both the cumulative sum and the total, so (cumulative + d) /
    // (total + d) = p gives this d. For a row 2, 3, 5 and 75 % at column 1, d = (7.5 - 5) / 0.25 =
    // 10; the element becomes 13 and the share 15 of 20.
    const SCReal d = (total * p - cumulative) / rest;
    StackedCalcGraphData::SetElement(row, col, cumulative + d);
    ComputeStoredData();
}

bool Stacked100CalcGraphData::CanSetElement(int row, int col) {
    const int cols = NCols();
    // The last column stands at 100 % whatever its value, and so does a column followed by nothing
    // but holes.
    if (col + 1 >= cols) return false;
    bool later = false;
    for (int i = col + 1; i < cols && !later; ++i) later = HaveData(row, i);
    return later && source->CanSetElement(row, col);
}

// ---- bar segments ------------------------------------------------------------------------

StackedColumnCalcGraphData::StackedColumnCalcGraphData(const PCalcGraphData& s)
    : StackedCalcGraphData(s), rows(s->NRows() > 0 ? s->NRows() : 0), cols(s->NCols() > 0 ? s->NCols() : 0),
      bounds(static_cast<size_t>(2) * rows * cols) {
    StackedColumnCalcGraphData::ComputeStoredData();
}

int StackedColumnCalcGraphData::BoundIndex(int row, int col, int which) const {
    if (row < 0 || row >= rows || col < 0 || col >= cols || which < 0 || which > 1) return -1;
    // Start and end lie side by side, row after row: with 3 columns, the end at row 1, column 2 is
    // 2 * (3 + 2) + 1 = 11.
    return 2 * (row * cols + col) + which;
}

void StackedColumnCalcGraphData::ComputeStoredDataRow(int row) {
    if (row < 0 || row >= rows) return;
    // Two running sums keep the signs apart: a row 3, -2, 4 gives the segments 0 to 3, 0 to -2 and
    // 3 to 7.
    SCReal positive, negative;
    for (int c = 0; c < cols; ++c) {
        const SCReal v = source->HaveData(row, c) ? source->Element(row, c) : SCReal();
        SCReal& start = bounds[BoundIndex(row, c, 0)];
        SCReal& end = bounds[BoundIndex(row, c, 1)];
        if (v < SCReal()) {
            start = negative;
            negative += v;
            end = negative;
        } else {
            // Holes stack as 0 on the positive side.
            start = positive;
            positive += v;
            end = positive;
        }
    }
}

void StackedColumnCalcGraphData::ComputeStoredData() {
    for (int r = 0; r < rows; ++r) ComputeStoredDataRow(r);
}

SCReal StackedColumnCalcGraphData::GetStoredData(int row, int col, int which) {
    const int i = BoundIndex(row, col, which);
    return i < 0 ? SCReal() : bounds[i];
}

void StackedColumnCalcGraphData::SetStoredData(int row, int col, int which, SCReal value) {
    if (const int i = BoundIndex(row, col, which); i >= 0) bounds[i] = value;
}

SCReal StackedColumnCalcGraphData::Element(int row, int col) { return GetStoredData(row, col, 1); }

void StackedColumnCalcGraphData::GetElementBoundaries(int row, int col, SCReal& start, SCReal& end) {
    start = GetStoredData(row, col, 0);
    end = GetStoredData(row, col, 1);
}

void StackedColumnCalcGraphData::SetElement(int row, int col, SCReal value) {
    // The source holds the segment's length, not its end, so the difference is passed on. With 3,
    // -2, 4, moving the last end from 7 to 10 turns the 4 into 7.
    const SCReal delta = value - Element(row, col);
    source->SetElement(row, col, source->Element(row, col) + delta);
    ComputeStoredData();
}

// ---- segments in percent of the row ------------------------------------------------------

Stacked100ColumnCalcGraphData::Stacked100ColumnCalcGraphData(const PCalcGraphData& s)
    : StackedColumnCalcGraphData(s), absRowSum(static_cast<size_t>(rows)) {
    // The base constructor has already filled bounds unscaled, before absRowSum existed; this pass
    // rebuilds them and scales them to percent.
    Stacked100ColumnCalcGraphData::ComputeStoredData();
}

SCReal Stacked100ColumnCalcGraphData::ComputeRowSum(int row) {
    SCReal sum;
    for (int c = 0; c < cols; ++c)
        if (source->HaveData(row, c)) sum += fabs(source->Element(row, c));
    return sum;
}

void Stacked100ColumnCalcGraphData::ComputeStoredData() {
    // The bounds must be rebuilt from the source first, or a second call would scale values that
    // are already percentages.
    StackedColumnCalcGraphData::ComputeStoredData();
    for (int r = 0; r < rows; ++r) {
        const SCReal total = ComputeRowSum(r);
        absRowSum[r] = total;
        // A row with a tiny total keeps its unscaled bounds, which avoids dividing by about zero.
        if (istiny(total)) continue;
        const SCReal scale = Hundred() / total;
        for (int c = 0; c < cols; ++c)
            for (int which = 0; which < 2; ++which) bounds[BoundIndex(r, c, which)] *= scale;
    }
}

void Stacked100ColumnCalcGraphData::SetElement(int row, int col, SCReal value) {
    if (value >= Hundred() || value <= -Hundred() || row < 0 || row >= rows) return;
    const SCReal lo = GetStoredData(row, col, 0), hi = GetStoredData(row, col, 1), total = absRowSum[row];
    // The bounds are percentages, so the end and the segment's own length go back to source units
    // through the stored total.
    const SCReal end = hi * Hundredth() * total;
    const SCReal own = (hi - lo) * Hundredth() * total;
    SCReal p = value * Hundredth();
    const SCReal num = total * p - end;
    // A negative segment grows as its end moves down.
    if (own < SCReal()) p = -p;
    const SCReal rest = ChartReal(1) - p;
    if (istiny(rest)) return;
    source->SetElement(row, col, own + num / rest);
    ComputeStoredData();
}

bool Stacked100ColumnCalcGraphData::CanSetElement(int row, int col) {
    const SCReal v = Element(row, col);
    // An end at 100 or -100 means one sign fills the row up to here, so enlarging the element
    // would not move its end.
    if (istiny(v - Hundred()) || istiny(v + Hundred())) return false;
    return source->CanSetElement(row, col);
}
