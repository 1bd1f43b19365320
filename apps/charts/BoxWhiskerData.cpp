/*
 * Gathers the usable values of one column into a private vector, sorts them and derives the
 * summary from positions in it. The two-argument ComputeStatistics runs the steps in the order
 * they need: fill, sort, compute. The last step reads the vector by rank and does not check the
 * order itself.
 */
#include "apps/charts/BoxWhiskerData.h"

#include <utility>

#include "apps/charts/SpreadsheetGraphLocation.h"
#include "system/SetupFlags.h"

namespace {

constexpr int kQuartileFlag = 34;

// The orientation of the sheet series a series comes from (0 for any
// other series).
short SeriesInRows(const PCalcGraphData& series) {
    SpreadsheetGraphLocation location;
    if (PCalcGraphData basic = series->BasicData()) basic->GetSpreadsheetLocation(location);
    return location.seriesInRows;
}

// The k-th smallest value, k counted from 1.
int Ceiling(int a, int b) { return (a + b - 1) / b; }

} // namespace

void BoxWhiskerData::ComputeStatistics(const PCalcGraphData& series, int column) {
    CreateData(series, column);
    SortData();
    ComputeStatistics();
}

void BoxWhiskerData::CreateData(const PCalcGraphData& series, int column) {
    values.clear();
    if (!series) return;
    const short rows = SeriesInRows(series);
    const int n = series->CountUsableDataPoints(column, rows);
    values.reserve(static_cast<size_t>(n > 0 ? n : 0));
    const int kind = series->SeparateKind();
    // The kind that runs along the series depends on the sheet orientation: 2 for series in rows,
    // 1 otherwise.
    const bool ends = (kind == (rows ? 2 : 1)) && series->SeparateCount() >= SpreadsheetGraphLocation::kSeparateMax;
    for (int r = 0, last = series->NRows() - 1; r <= last; ++r) {
        if (ends && r != 0 && r != last) continue;
        if (series->IsUsable(r, column)) values.push_back(series->Element(r, column));
    }
}

void BoxWhiskerData::SortData() {
    const size_t n = values.size();
    // Each pass carries the largest remaining value to its place, so the inner loop can end one
    // step earlier.
    for (size_t pass = 1; pass < n; ++pass)
        for (size_t i = 0; i + pass < n; ++i)
            if (values[i] > values[i + 1]) std::swap(values[i], values[i + 1]);
}

bool BoxWhiskerData::IsSorted() const {
    for (size_t i = 1; i < values.size(); ++i)
        if (values[i - 1] > values[i]) return false;
    return true;
}

SCReal BoxWhiskerData::Median(int first, int last) const {
    const int m = last - first + 1, mid = first + m / 2;
    if (m <= 0 || first < 0 || last >= Count()) return SCReal();
    if (m % 2) return values[mid];
    // For the range 0 .. 3, mid is 2 and the result is half of values[1] plus half of values[2].
    const SCReal half = ChartReal(1) / ChartReal(2);
    return half * values[mid - 1] + half * values[mid];
}

void BoxWhiskerData::ComputeStatistics() {
    lowOutliers = highOutliers = 0;
    const int n = Count();
    // An empty column leaves the outlier counts at 0 and the other fields as they were.
    if (n == 0) return;
    if (n == 1) {
        minimum = maximum = q1 = q3 = median = lowerWhisker = upperWhisker = values[0];
    } else {
        minimum = values[0];
        maximum = values[n - 1];
        median = Median(0, n - 1);
        if (GetGSETUP_FLAG(kQuartileFlag)) {
            // By rank: n = 10 gives ranks 3 and 8, so values[2] and values[7].
            q1 = values[Ceiling(n, 4) - 1];
            q3 = values[Ceiling(3 * n, 4) - 1];
        } else {
            // Medians of the halves; an odd count leaves out the middle value, so n = 5 uses 0 ..
            // 1 and 3 .. 4.
            q1 = Median(0, n / 2 - 1);
            q3 = n % 2 ? Median(n / 2 + 1, n - 1) : Median(n / 2, n - 1);
        }
    }
    const SCReal iqr = q3 - q1, three = ChartReal(3), half = ChartReal(1) / ChartReal(2);
    upperOuterFence = q3 + three * iqr;
    lowerOuterFence = q1 - three * iqr;
    // With q1 = 2 and q3 = 6 the inner fences are -4 and 12.
    upperInnerFence = q3 + iqr * three * half;
    lowerInnerFence = q1 - iqr * three * half;
    int i = 0;
    // The comparison is strict: a value exactly on the fence is no outlier.
    for (; i < n && values[i] < lowerInnerFence; ++i) ++lowOutliers;
    if (i < n) lowerWhisker = values[i];
    int j = n - 1;
    for (; j >= 0 && values[j] > upperInnerFence; --j) ++highOutliers;
    if (j >= 0) upperWhisker = values[j];
}

SCReal BoxWhiskerData::Outlier(int k) const {
    const int n = Count();
    // High outliers sit at the end: n = 10 with 1 low and 2 high maps k = 1 to index 8.
    const int at = k < lowOutliers ? k : k + n - lowOutliers - highOutliers;
    return at >= 0 && at < n ? values[at] : SCReal();
}
