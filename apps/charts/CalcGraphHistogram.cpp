/*
 * Sorts the values of a source column into bins of equal width and draws the counts as touching
 * columns. ComputeStoredData first settles start, width and number of bins, then builds a table
 * that has entries only for bins holding values; a row of the series is such an entry, not a bin
 * number. The chart asks for a row's bin number and derives its position from start and width. The
 * stored limits are in shifted units and are unshifted just for captions, tick labels and export.
 * New bin parameters take effect in the counts only when ComputeStoredData runs again.
 */
#include "apps/charts/CalcGraphHistogram.h"

#include <string>
#include <utility>

#include "apps/charts/CalcGraphDataViews.h"
#include "apps/charts/SpreadGraphData.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/shared/SheetNumberFormat.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/MatrixMathObject.h"
#include "mathedit/StringMathObject.h"
#include "numbers/format/DisplayFormat.h"

namespace {

constexpr int kHistogramSeparateMax = 2;
constexpr int kHistogramExportBins = 100;

SCReal HistogramHalf() { return SCReal(plane::kHalf); }

// A number that AsInt reports as not valid becomes 0.
int WholeOf(const SCReal& v) {
    bool valid = false;
    const int n = v.AsInt(&valid);
    return valid ? n : 0;
}

CalcGraphSelection* HistogramPointOf(GeometrySelection* s) {
    return s && s->type() == CalcGraphSelection::kKind ? static_cast<CalcGraphSelection*>(s) : nullptr;
}

} // namespace

// ---- the series --------------------------------------------------------------------------

HistogramCalcGraphData::HistogramCalcGraphData(const PCalcGraphData& s) : DerivedCalcGraphData(s) {
    ComputeStoredData();
}

// Looks at column 0 and skips rows without data. With no value at all it returns false and leaves
// min and max untouched, so callers must test the result.
bool HistogramCalcGraphData::ComputeMinMax(SCReal& min, SCReal& max) {
    PCalcGraphData basic = BasicData();
    bool any = false;
    for (int r = 0, rows = basic ? basic->NRows() : 0; r < rows; ++r) {
        if (!basic->HaveData(r, 0)) continue;
        const SCReal v = basic->Element(r, 0);
        if (!any || v < min) min = v;
        if (!any || v > max) max = v;
        any = true;
    }
    return any;
}

bool HistogramCalcGraphData::HaveRemainder(const SCReal& w) {
    PCalcGraphData basic = BasicData();
    for (int r = 0, rows = basic ? basic->NRows() : 0; r < rows; ++r) {
        if (!basic->HaveData(r, 0)) continue;
        const SCReal x = basic->Element(r, 0);
        // The rest after taking out whole multiples of w; a tiny rest counts as none, to allow for
        // rounding. One value that is no multiple of w settles the answer.
        if (!istiny(x - w * floor(x / w))) return true;
    }
    return false;
}

SCReal HistogramCalcGraphData::AutoBinWidth(const SCReal& lo, const SCReal& hi) {
    const SCReal d = hi - lo;
    // One value, or all alike: there is no extent to take a power of ten of.
    if (istiny(d)) return ChartReal(1);
    // The largest power of ten not above the extent, so q below lies between 1 and 10. The values
    // 0, 3 and 37 have the extent 37, which gives w = 10 and q = 3.7.
    const SCReal w = pow(ChartReal(10), floor(log(d) / log(ChartReal(10))));
    const SCReal q = d / w;
    // When all values are multiples of w, finer bins would only add empty ones between them. In
    // the example 3 is no multiple of 10, so the choice goes on and q below 5.1 gives the width 5.
    if (!HaveRemainder(w)) return w;
    const SCReal tenth(plane::kTenth);
    if (q < ChartReal(1) + tenth) return w / ChartReal(10);
    if (q < ChartReal(2) + tenth) return w / ChartReal(5);
    if (q < ChartReal(5) + tenth) return w / ChartReal(2);
    return w;
}

void HistogramCalcGraphData::ComputeBinSizes() {
    SCReal min, max;
    if (!ComputeMinMax(min, max)) {
        // Without values a width and start chosen by the user are kept; only automatic bins fall
        // back to a single bin from 0 to 1.
        if (autoBin) {
            width = ChartReal(1);
            start = SCReal();
            nBins = 1;
        }
        return;
    }
    if (autoBin) {
        width = AutoBinWidth(min, max);
        const SCReal h = width * HistogramHalf();
        SCReal a = min - h;
        // Positive data does not get an axis that begins below zero merely because of the half bin
        // of margin.
        if (a < SCReal() && min > SCReal()) a = SCReal();
        // The start is rounded down to a multiple of half a width, which puts evenly stepped
        // values in the middle of their bins. For whole numbers 1 .. 10 with width 1, a is 0.5,
        // start is 0.5 and there are 10 bins, the last from 9.5 to 10.5.
        start = h * floor(a / h);
        // Rounding puts start less than h below a, and the h added to max makes up for it, so the
        // largest value still falls inside the last bin.
        nBins = WholeOf(ceil((max + h - a) / width));
        return;
    }
    const SCReal h = width * HistogramHalf();
    // The user's start is taken as given, so values below it are possible and get negative bin
    // numbers from FindBin.
    nBins = WholeOf(ceil((max + h - start) / width));
}

// A bin includes its lower edge and excludes its upper one: with start 0.5 and width 1, the value
// 1.5 goes to bin 1 and 0.4 to bin -1. The width must not be zero.
int HistogramCalcGraphData::FindBin(const SCReal& x) { return WholeOf(floor((x - start) / width)); }

void HistogramCalcGraphData::ComputeStoredData() {
    PCalcGraphData basic = BasicData();
    const int count = SeparateCount(), kind = SeparateKind();
    auto* sheet = dynamic_cast<SpreadGraphData*>(basic.Get());
    const bool inRows = sheet && sheet->seriesInRows;
    // Must come before the loop, because FindBin divides by the width and counts from the start
    // set here.
    ComputeBinSizes();
    unsigned short colour = HistogramData::kDefaultColor;
    // The colour is read from the old table before the next line discards it; otherwise each
    // recount would reset the chart's colour.
    if (bins && bins->Count() > 0) colour = bins->GetDataTable(0)->color;
    bins = std::make_unique<HistogramData>(20, 0);
    const bool rowsSplit = count >= kHistogramSeparateMax && ((kind == 2 && inRows) || (kind == 1 && !inRows));
    for (int r = 0, rows = basic ? basic->NRows() : 0; r < rows; ++r) {
        // When the split applies, only the first and last rows are counted: of five rows, rows 0
        // and 4. The bin sizes above still take in the whole column.
        if (rowsSplit && r != 0 && r != rows - 1) continue;
        if (!basic->HaveData(r, 0)) continue;
        const int bin = FindBin(basic->Element(r, 0));
        if (HistogramBin* b = bins->GetDataPoint(bin)) ++b->count;
        else bins->AddDataPoint(bin, 1, colour);
    }
}

void HistogramCalcGraphData::SetBinParameters(const SCReal& s, const SCReal& w) {
    start = s;
    width = w;
    SCReal min, max;
    // A start beyond the largest value would put all values in negative bins; moving it to max
    // keeps at least that value in bin 0.
    if (ComputeMinMax(min, max) && start > max) start = max;
    autoBin = false;
}

int HistogramCalcGraphData::NRows() { return bins ? bins->Count() : 0; }

bool HistogramCalcGraphData::GetInstantiatedBin(int row, int& bin, int& count) {
    return bins && bins->GetInstantiatedBin(row, bin, count);
}

// A row that does not exist also gives 0, the same as a real bin 0, so callers check the row
// against NRows() where it matters.
int HistogramCalcGraphData::InstantiatedBinIndex(int row) {
    int bin = 0, count = 0;
    return GetInstantiatedBin(row, bin, count) ? bin : 0;
}

int HistogramCalcGraphData::InstantiatedBinValue(int row) {
    int bin = 0, count = 0;
    return GetInstantiatedBin(row, bin, count) ? count : 0;
}

unsigned short HistogramCalcGraphData::BinColor(int row) {
    HistogramBin* b = bins ? bins->GetDataTable(row) : nullptr;
    return b ? b->color : 0;
}

// The height of a row is its count, whatever column is asked for.
SCReal HistogramCalcGraphData::Element(int row, int) { return ChartReal(InstantiatedBinValue(row)); }

// Works for any bin number, including empty and negative bins, because it only does arithmetic on
// start and width.
void HistogramCalcGraphData::BinLimits(int bin, SCReal& lo, SCReal& hi) {
    lo = start + ChartReal(bin) * width;
    hi = lo + width;
}

QDString HistogramCalcGraphData::RowCaption(int row) {
    SCReal lo, hi;
    BinLimits(InstantiatedBinIndex(row), lo, hi);
    UnshiftData(lo);
    UnshiftData(hi);
    const std::string text = std::string(lo.AsControlledLengthString(8).Text()) + ".." +
                             hi.AsControlledLengthString(8).Text();
    return QDString(text.c_str());
}

void HistogramCalcGraphData::AsMathInput(CLinearMathObject& result, int col) {
    auto edges = [&](int bin, QDString& lo, QDString& hi) {
        SCReal a, b;
        BinLimits(bin, a, b);
        UnshiftData(a);
        UnshiftData(b);
        lo = RoundedString(a, 4);
        hi = RoundedString(b, 4);
    };
    auto text = [](const QDString& t) { return CLinearMathObject(new StringMathObject(t)); };
    const int rows = NRows();
    SMathInputArray* cells = nullptr;
    // Up to the limit the table has a line for each bin, empty ones included. Above it there is
    // one line for each bin that holds values, so that many narrow bins do not produce a huge
    // table.
    if (nBins <= kHistogramExportBins) {
        cells = new SMathInputArray(static_cast<short>(nBins > 0 ? nBins : 0), 3);
        for (int k = 0; k < nBins; ++k) {
            QDString lo, hi;
            edges(k, lo, hi);
            cells->SetElement(static_cast<short>(k), 0, text(lo));
            cells->SetElement(static_cast<short>(k), 1, text(hi));
            // A zero for each bin first; the loop below overwrites it where the series has an
            // entry.
            cells->SetElement(static_cast<short>(k), 2, text(QDString("0")));
        }
        for (int r = 0; r < rows; ++r) {
            const int k = InstantiatedBinIndex(r);
            // Values outside the range of bins, such as those below a start set by the user, have
            // no line in this layout.
            if (k < 0 || k >= nBins) continue;
            const QDString count = HaveData(r, col) ? RoundedString(ElementForDisplay(r, col), 4) : QDString("");
            cells->SetElement(static_cast<short>(k), 2, text(count));
        }
    } else {
        cells = new SMathInputArray(static_cast<short>(rows), 3);
        for (int r = 0; r < rows; ++r) {
            QDString lo, hi;
            edges(InstantiatedBinIndex(r), lo, hi);
            cells->SetElement(static_cast<short>(r), 0, text(lo));
            cells->SetElement(static_cast<short>(r), 1, text(hi));
            cells->SetElement(static_cast<short>(r), 2, text(RoundedString(ElementForDisplay(r, col), 4)));
        }
    }
    result = CLinearMathObject(new MatrixMathObject(CLinearMathObject(cells)));
}

// ---- the chart ---------------------------------------------------------------------------

HistogramCalcGraph::HistogramCalcGraph(const PCalcGraphData& d, gob_list* curves) : ColumnCalcGraph(d, curves) {
    CalculateWidth();
}

Graph* HistogramCalcGraph::clone() {
    auto* copy = new HistogramCalcGraph(columnData, curveList);
    copy->AfterClone(this);
    return copy;
}

// Null when the chart's series is of another kind; the methods that use it test for that and fall
// back or do nothing.
HistogramCalcGraphData* HistogramCalcGraph::Histogram() const {
    return dynamic_cast<HistogramCalcGraphData*>(columnData.Get());
}

bool HistogramCalcGraph::AutoBinSizes() {
    HistogramCalcGraphData* h = Histogram();
    return h && h->autoBin;
}

void HistogramCalcGraph::GetBinParameters(SCReal& start, SCReal& width) {
    if (HistogramCalcGraphData* h = Histogram()) {
        start = h->start;
        width = h->width;
    }
}

void HistogramCalcGraph::SetBinParameters(const SCReal& start, const SCReal& width) {
    if (HistogramCalcGraphData* h = Histogram()) h->SetBinParameters(start, width);
}

bool HistogramCalcGraph::ComputeMinMax(SCReal& min, SCReal& max) {
    HistogramCalcGraphData* h = Histogram();
    return h && h->ComputeMinMax(min, max);
}

void HistogramCalcGraph::CalculateWidth() {
    HistogramCalcGraphData* h = Histogram();
    const int n = NDisplayedColumns();
    // The displayed columns share the bin evenly: a bin 6 wide with three columns gives each a
    // width of 2. With an offset of 0 they fill the bin without a gap.
    columnWidth = h && n > 0 ? h->width / ChartReal(n) : ChartReal(1);
    columnOffset = SCReal();
}

s_region HistogramCalcGraph::GetBox(int row, int col) {
    HistogramCalcGraphData* h = Histogram();
    s_region r;
    if (!h) return r;
    const int k = h->InstantiatedBinIndex(row);
    // Bins before the start get no box.
    if (k < 0) return r;
    const SCReal left = h->start + ChartReal(k) * h->width + columnOffset;
    // One edge of the box is lo, which starts at zero; the swap keeps the lower edge first if the
    // height is negative.
    SCReal lo, hi = columnData->Element(row, col);
    if (hi < lo) std::swap(lo, hi);
    r = s_region(left, lo, left + columnWidth, hi);
    r.valid = 1;
    return r;
}

s_point HistogramCalcGraph::GetPoint(int row, int col) {
    HistogramCalcGraphData* h = Histogram();
    if (!h) return s_point();
    const int k = h->InstantiatedBinIndex(row);
    // The middle of the column: with start 0.5, width 1 and a single column, bin 2 gives 0.5 + 2 +
    // 0.5 = 3.
    const SCReal x = h->start + ChartReal(k) * h->width + columnOffset + ChartReal(ColumnIndex(col)) * columnWidth +
                     HistogramHalf() * columnWidth;
    return s_point(x, columnData->Element(row, col));
}

void HistogramCalcGraph::AutoDomainRange(SWInterval& d, SWInterval& r) {
    HistogramCalcGraphData* h = Histogram();
    const int rows = h ? h->NRows() : 0;
    if (!h || rows == 0) {
        // No value: one empty bin from the start.
        const SCReal s = h ? h->start : SCReal(), w = h ? h->width : ChartReal(1);
        d = SWInterval(s, s + w);
        r = SWInterval(SCReal(), ChartReal(1));
        return;
    }
    SCReal lo, hi, lo2, hi2;
    h->BinLimits(h->InstantiatedBinIndex(0), lo, hi);
    h->BinLimits(h->InstantiatedBinIndex(rows - 1), lo2, hi2);
    // Reaches from the lower edge of the first listed bin to the upper edge of the last, which
    // relies on the table being in ascending order of bins. Empty bins at either end are left out
    // of the view.
    d = SWInterval(lo, hi2);
    r = SWInterval(SCReal(), h->Max(0));
}

void HistogramCalcGraph::AnnotateXTick(SCWorldWindow& w, SCReal x, SCReal y) {
    SCReal v = x;
    // Only the text is unshifted; the label is still placed at the shifted x, where the tick is
    // drawn.
    if (columnData) columnData->UnshiftData(v);
    unsigned char text[QD_TEXT_SIZE] = {};
    QD_digit_OBC_with_standard_fix(&v.Value(), text, 8, 2, 1);
    w.Annotate(s_point(x, y), QDString(reinterpret_cast<const char*>(text)), South, 1, 0, 4, true);
}

void HistogramCalcGraph::AnnotateYTick(SCWorldWindow& w, SCReal x, SCReal y) {
    w.Annotate(s_point(x, y), RoundedString(y, 4), West, 1, 0, 4, true);
}

void HistogramCalcGraph::OnDataChanged(bool) {
    CalcGraph::OnDataChanged(true);
    // After the base class, so that the column width follows the bin width as it stands once the
    // change has been handled.
    CalculateWidth();
}

bool HistogramCalcGraph::GetRegressionData(PCalcGraphData& out) {
    HistogramCalcGraphData* h = Histogram();
    if (!h) return false;
    int c = FirstSeries();
    // A selected point or curve decides the series. Without one the choice is clear only if the
    // chart has a single series; otherwise the method gives up and leaves out as it was.
    if (CalcGraphSelection* s = HistogramPointOf(selection.Get())) c = s->series;
    else if (NSeries() != 1) return false;
    // The centres of the bins that hold values.
    const int rows = h->NRows();
    auto* centres = new SimpleCalcGraphData(rows, 1);
    for (int r = 0; r < rows; ++r)
        centres->SetElement(r, 0, h->start + (ChartReal(h->InstantiatedBinIndex(r)) + HistogramHalf()) * h->width);
    // Row r of the centres belongs to row r of the histogram, so x and y pair up by row and empty
    // bins take no part in the fit. With start 0.5, width 1 and values in bins 0 and 2, the x
    // values are 1 and 3.
    out = PCalcGraphData(new CalcGraphDataUnion(PCalcGraphData(centres),
                                                PCalcGraphData(new CalcGraphDataSubinterval(data, c, c))));
    return true;
}
