/*
 * Translates column numbers and forwards every other question to the wrapped series, so a view
 * stores no values and a SetElement on it writes into the source. Rows pass through unchanged;
 * only the column mapping differs: an added offset, a split point or a lookup in a sorted list.
 * The index and range series have no source and compute each value from its row. Sources are used
 * without a null check when values are read or written, so a view over a null handle can be built
 * but not queried.
 */
#include "apps/charts/CalcGraphDataViews.h"

#include <algorithm>

// ---- sub-interval ----------------------------------------------------------------------

CalcGraphDataSubinterval::CalcGraphDataSubinterval(const PCalcGraphData& s, int f, int l)
    : source(s), first(f), last(l) {}

// Element(2, 1) on a view of columns 3 .. 5 reads source column 4. The column is shifted but not
// compared with last, so callers must stay below NCols(); a larger number would reach a source
// column outside the view.
SCReal CalcGraphDataSubinterval::Element(int row, int col) { return source->Element(row, col + first); }
SCReal CalcGraphDataSubinterval::ElementForDisplay(int row, int col) {
    return source->ElementForDisplay(row, col + first);
}
void CalcGraphDataSubinterval::SetElement(int row, int col, SCReal value) {
    source->SetElement(row, col + first, value);
}
QDString CalcGraphDataSubinterval::RowCaption(int row) { return source->RowCaption(row); }
QDString CalcGraphDataSubinterval::ColCaption(int col) { return source->ColCaption(col + first); }
QDString CalcGraphDataSubinterval::GraphCaption() { return source->GraphCaption(); }
QDString CalcGraphDataSubinterval::XCaption() { return source->XCaption(); }
QDString CalcGraphDataSubinterval::YCaption() { return source->YCaption(); }
int CalcGraphDataSubinterval::NRows() { return source->NRows(); }
bool CalcGraphDataSubinterval::CanSetElement(int row, int col) { return source->CanSetElement(row, col + first); }
bool CalcGraphDataSubinterval::HaveData(int row, int col) { return source->HaveData(row, col + first); }
bool CalcGraphDataSubinterval::HaveOutsizedData(int row, int col) {
    return source->HaveOutsizedData(row, col + first);
}
int CalcGraphDataSubinterval::Shift() { return source->Shift(); }
int CalcGraphDataSubinterval::XShift() { return first != 0 ? 0 : source->XShift(); }

// ---- union ---------------------------------------------------------------------------------

CalcGraphDataUnion::CalcGraphDataUnion(const PCalcGraphData& a, const PCalcGraphData& b)
    : firstSource(a), secondSource(b), split(a ? a->NCols() : 0) {}

CalcGraphDataUnion::~CalcGraphDataUnion() {
    secondSource.DeleteData();
    firstSource.DeleteData();
}

// With split 1, view column 0 is column 0 of the first source and view column 1 is column 0 of the
// second. A column past the end is not caught here and goes on to the second source. The split is
// taken once, at construction, so the first source must keep its column count while the union
// lives.
int CalcGraphDataUnion::SourceDataAndColumn(int col, PCalcGraphData& data) {
    if (col < split) {
        data = firstSource;
        return col;
    }
    data = secondSource;
    return col - split;
}

namespace {

// f on the source that holds view column col, at its own column; the
// handle keeps that source for the length of the call.
template <class F>
auto OnSource(CalcGraphDataUnion& view, int col, F f) {
    PCalcGraphData d;
    const int c = view.SourceDataAndColumn(col, d);
    // The return type is plain auto, so the result is copied out before the handle d is released.
    return f(*d, c);
}

} // namespace

SCReal CalcGraphDataUnion::Element(int row, int col) {
    return OnSource(*this, col, [&](CalcGraphData& d, int c) { return d.Element(row, c); });
}
SCReal CalcGraphDataUnion::ElementForDisplay(int row, int col) {
    return OnSource(*this, col, [&](CalcGraphData& d, int c) { return d.ElementForDisplay(row, c); });
}
void CalcGraphDataUnion::SetElement(int row, int col, SCReal value) {
    OnSource(*this, col, [&](CalcGraphData& d, int c) { d.SetElement(row, c, value); });
}
QDString CalcGraphDataUnion::ColCaption(int col) {
    return OnSource(*this, col, [&](CalcGraphData& d, int c) { return d.ColCaption(c); });
}
bool CalcGraphDataUnion::CanSetElement(int row, int col) {
    return OnSource(*this, col, [&](CalcGraphData& d, int c) { return d.CanSetElement(row, c); });
}
bool CalcGraphDataUnion::HaveData(int row, int col) {
    return OnSource(*this, col, [&](CalcGraphData& d, int c) { return d.HaveData(row, c); });
}
bool CalcGraphDataUnion::HaveOutsizedData(int row, int col) {
    return OnSource(*this, col, [&](CalcGraphData& d, int c) { return d.HaveOutsizedData(row, c); });
}

// Only the second source is asked from here to NRows, so the union has as many rows as the second
// source even when the first is longer or shorter.
QDString CalcGraphDataUnion::RowCaption(int row) { return secondSource->RowCaption(row); }
QDString CalcGraphDataUnion::GraphCaption() { return secondSource->GraphCaption(); }
QDString CalcGraphDataUnion::XCaption() { return secondSource->XCaption(); }
QDString CalcGraphDataUnion::YCaption() { return secondSource->YCaption(); }
int CalcGraphDataUnion::NRows() { return secondSource->NRows(); }
// Adds the stored split, not the first source's present count, so that the total agrees with the
// mapping in SourceDataAndColumn. The second source's count is read afresh at each call.
int CalcGraphDataUnion::NCols() { return split + secondSource->NCols(); }
int CalcGraphDataUnion::XShift() { return firstSource->XShift(); }

// ---- computed columns ----------------------------------------------------------------------

SCReal CalcGraphDataIndex::Element(int row, int) { return ChartReal(row + 1); }

// Each value is computed from its row instead of being added to the one before, so rounding errors
// do not build up down the column. Start 2 and step 0.5 give 3.5 in row 3.
SCReal CalcGraphDataRange::Element(int row, int) { return ChartReal(row) * step + start; }

// ---- subset ---------------------------------------------------------------------------------

CalcGraphDataSubset::CalcGraphDataSubset(const PCalcGraphData& s, int first, int last)
    : source(s), capacity(s ? static_cast<size_t>(std::max(s->NCols(), 0)) : 0) {
    // Counting upwards gives the ascending, distinct order that the other methods rely on. A null
    // source has capacity 0 and a first above last never enters the loop; both leave the list
    // empty.
    for (int c = first; c <= last && columns.size() < capacity; ++c) columns.push_back(c);
}

// Starts with no column chosen; IncludeColumn fills the list up to the capacity.
CalcGraphDataSubset::CalcGraphDataSubset(const PCalcGraphData& s)
    : source(s), capacity(s ? static_cast<size_t>(std::max(s->NCols(), 0)) : 0) {}

// The base part is built anew, not copied. Both subsets refer to the same source, but each has its
// own list, which is what lets AddColumn and RemoveColumn change the copy alone. The capacity is
// carried over, not measured again.
CalcGraphDataSubset::CalcGraphDataSubset(const CalcGraphDataSubset& other)
    : CalcGraphData(), source(other.source), columns(other.columns), capacity(other.capacity) {}

// With the list {0, 2, 5}, view column 1 is source column 2 and view column 3 gives -1. The
// methods below hand a -1 on as it is, so the answer for such a column is whatever the source
// gives for -1.
int CalcGraphDataSubset::SourceColumn(int col) const {
    return col >= 0 && static_cast<size_t>(col) < columns.size() ? columns[static_cast<size_t>(col)] : -1;
}

SCReal CalcGraphDataSubset::Element(int row, int col) { return source->Element(row, SourceColumn(col)); }
// Goes through this class's own Element; the source's ElementForDisplay is not consulted, unlike
// in the sub-interval and the union.
SCReal CalcGraphDataSubset::ElementForDisplay(int row, int col) { return Element(row, col); }
void CalcGraphDataSubset::SetElement(int row, int col, SCReal value) {
    source->SetElement(row, SourceColumn(col), value);
}
QDString CalcGraphDataSubset::RowCaption(int row) { return source->RowCaption(row); }
QDString CalcGraphDataSubset::ColCaption(int col) { return source->ColCaption(SourceColumn(col)); }
QDString CalcGraphDataSubset::GraphCaption() { return source->GraphCaption(); }
QDString CalcGraphDataSubset::XCaption() { return source->XCaption(); }
QDString CalcGraphDataSubset::YCaption() { return source->YCaption(); }
int CalcGraphDataSubset::NRows() { return source->NRows(); }
bool CalcGraphDataSubset::CanSetElement(int row, int col) { return source->CanSetElement(row, SourceColumn(col)); }
bool CalcGraphDataSubset::HaveData(int row, int col) { return source->HaveData(row, SourceColumn(col)); }
bool CalcGraphDataSubset::HaveOutsizedData(int row, int col) {
    return source->HaveOutsizedData(row, SourceColumn(col));
}
// The list is ascending, so source column 0 can only stand at its front; testing the first entry
// is enough to know whether the x column is included.
int CalcGraphDataSubset::XShift() { return !columns.empty() && columns[0] == 0 ? source->XShift() : 0; }

bool CalcGraphDataSubset::ColumnIncluded(int col) const {
    return std::find(columns.begin(), columns.end(), col) != columns.end();
}

// A column already in the list, or a full list, leaves the subset unchanged and the caller is not
// told. Otherwise the column goes in at its sorted place: 3 added to {1, 4} gives {1, 3, 4}.
// Appending it instead would break the search here and the test in XShift.
void CalcGraphDataSubset::IncludeColumn(int col) {
    if (ColumnIncluded(col) || columns.size() >= capacity) return;
    columns.insert(std::lower_bound(columns.begin(), columns.end(), col), col);
}

// A column that is not in the list is ignored; erasing keeps the order of the others.
void CalcGraphDataSubset::ExcludeColumn(int col) {
    if (auto at = std::find(columns.begin(), columns.end(), col); at != columns.end()) columns.erase(at);
}

// The copy is made with new and returned as a bare pointer, so the caller must take charge of it.
// It is a new object even when the column was already there and nothing changed.
CalcGraphDataSubset* CalcGraphDataSubset::AddColumn(int col) const {
    auto* copy = new CalcGraphDataSubset(*this);
    copy->IncludeColumn(col);
    return copy;
}

CalcGraphDataSubset* CalcGraphDataSubset::RemoveColumn(int col) const {
    auto* copy = new CalcGraphDataSubset(*this);
    copy->ExcludeColumn(col);
    return copy;
}
