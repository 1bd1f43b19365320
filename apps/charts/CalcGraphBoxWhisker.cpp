/*
 * Draws one horizontal box plot per column and serves its figures as an ordinary chart series. The
 * series wrapper computes statistics for every source column when it is built and again when an
 * element changes, and answers rows 0 to 4 with the summary and later rows with outliers. The
 * chart asks that series for values, places column c between y = c and c + 1, and draws the boxes,
 * whiskers and outlier dots before the curves. Both sides share the outlier switch held in the
 * series, since it decides where the whiskers end as well as whether dots appear.
 */
#include "apps/charts/CalcGraphBoxWhisker.h"

#include <string>

#include "apps/charts/SpreadGraphData.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/shared/SheetNumberFormat.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/MatrixMathObject.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/windows/SCWindow.h"
#include "numbers/format/DisplayFormat.h"
#include "toolkit/kit/KitColor.h"
#include "toolkit/kit/KitScreen.h"

namespace {

constexpr int kBoxSeparateMax = 2;
constexpr int kBoxRows = 5;

SCReal BoxHalf() { return SCReal(plane::kHalf); }

CalcGraphSelection* BoxPointOf(GeometrySelection* s) {
    return s && s->type() == CalcGraphSelection::kKind ? static_cast<CalcGraphSelection*>(s) : nullptr;
}

} // namespace

// ---- the series --------------------------------------------------------------------------

BoxWhiskerCalcGraphData::BoxWhiskerCalcGraphData(const PCalcGraphData& s) : DerivedCalcGraphData(s) {
    ComputeStoredData();
}

// Rebuilds everything from the source, so old statistics never survive a change in the number of
// columns. A missing source or a negative count leaves the list empty, and Box then answers null
// for any column.
void BoxWhiskerCalcGraphData::ComputeStoredData() {
    const int cols = source ? source->NCols() : 0;
    boxes.assign(static_cast<size_t>(cols > 0 ? cols : 0), BoxWhiskerData());
    for (int c = 0; c < cols; ++c) boxes[static_cast<size_t>(c)].ComputeStatistics(source, c);
}

// The pointer reaches into the vector and is good only until the next ComputeStoredData, which
// reassigns it.
const BoxWhiskerData* BoxWhiskerCalcGraphData::Box(int col) const {
    return col >= 0 && static_cast<size_t>(col) < boxes.size() ? &boxes[static_cast<size_t>(col)] : nullptr;
}

// Rows 0 and 4 depend on showOutliers: with outliers hidden the whiskers stretch to the column's
// minimum and maximum, otherwise they stop at the stored whisker ends. Row 5 is outlier 0, row 6
// outlier 1, and so on.
SCReal BoxWhiskerCalcGraphData::Element(int row, int col) {
    const BoxWhiskerData* b = Box(col);
    if (!b) return SCReal();
    switch (row) {
    case 0: return showOutliers ? b->lowerWhisker : b->minimum;
    case 1: return b->q1;
    case 2: return b->median;
    case 3: return b->q3;
    case 4: return showOutliers ? b->upperWhisker : b->maximum;
    default: return b->Outlier(row - kBoxRows);
    }
}

QDString BoxWhiskerCalcGraphData::RowCaption(int row) {
    static const char* const kCaptions[] = {"Min", "Q1", "Median", "Q3", "Max"};
    return QDString(row >= 0 && row < kBoxRows ? kCaptions[row] : "Outlier");
}

// Outliers are counted even while hidden: two low and one high give 8, so rows 5 to 7 are
// outliers. NRows stays at the five summary rows.
int BoxWhiskerCalcGraphData::NRowsInCol(int col) {
    const BoxWhiskerData* b = Box(col);
    return kBoxRows + (b ? b->lowOutliers + b->highOutliers : 0);
}

// The row is ignored, because one value in the column is enough to give all five summary figures.
bool BoxWhiskerCalcGraphData::HaveData(int, int col) {
    const BoxWhiskerData* b = Box(col);
    return b && b->Count() > 0;
}

SCReal BoxWhiskerCalcGraphData::ColumnMax(int col) {
    const BoxWhiskerData* b = Box(col);
    return b ? b->maximum : SCReal();
}

SCReal BoxWhiskerCalcGraphData::ColumnMin(int col) {
    const BoxWhiskerData* b = Box(col);
    return b ? b->minimum : SCReal();
}

SCReal BoxWhiskerCalcGraphData::Outlier(int k, int col) {
    const BoxWhiskerData* b = Box(col);
    return b ? b->Outlier(k) : SCReal();
}

// The comparison is strict, so a value lying exactly on an outer fence is an ordinary outlier.
bool BoxWhiskerCalcGraphData::IsExtremeOutlier(int k, int col) {
    const BoxWhiskerData* b = Box(col);
    if (!b) return false;
    const SCReal v = b->Outlier(k);
    return v < b->lowerOuterFence || v > b->upperOuterFence;
}

void BoxWhiskerCalcGraphData::AsMathInput(CLinearMathObject& result, int col) {
    auto* cells = new SMathInputArray(static_cast<short>(kBoxRows), 2);
    for (int r = 0; r < kBoxRows; ++r) {
        // The quotation marks become part of the caption's text; the value beside it goes in
        // without them, and as empty text for a column with no data.
        const std::string caption = std::string("\"") + RowCaption(r).Text() + "\"";
        const QDString value = HaveData(r, col) ? RoundedString(ElementForDisplay(r, col), 4) : QDString("");
        cells->SetElement(static_cast<short>(r), 0, CLinearMathObject(new StringMathObject(QDString(caption.c_str()))));
        cells->SetElement(static_cast<short>(r), 1, CLinearMathObject(new StringMathObject(value)));
    }
    result = CLinearMathObject(new MatrixMathObject(CLinearMathObject(cells)));
}

// ---- the chart ---------------------------------------------------------------------------

BoxWhiskerCalcGraph::BoxWhiskerCalcGraph(const PCalcGraphData& d, gob_list* curves) : CalcGraph(d, curves) {
    SetShowOutliers(true);
}

Graph* BoxWhiskerCalcGraph::clone() {
    auto* copy = new BoxWhiskerCalcGraph(data, curveList);
    copy->AfterClone(this);
    return copy;
}

// Null when there is no series or it is of another kind, so callers test the result or fall back
// on the base class.
BoxWhiskerCalcGraphData* BoxWhiskerCalcGraph::Boxes() const {
    return dynamic_cast<BoxWhiskerCalcGraphData*>(data.Get());
}

bool BoxWhiskerCalcGraph::ShowOutliers() {
    BoxWhiskerCalcGraphData* b = Boxes();
    return b ? b->showOutliers : CalcGraph::ShowOutliers();
}

// The series holds the working flag because Element reads it there; the style bit is kept in step,
// and ShowOutliers falls back on it when the series is not a box-whisker one.
void BoxWhiskerCalcGraph::SetShowOutliers(bool on) {
    if (BoxWhiskerCalcGraphData* b = Boxes()) b->showOutliers = on;
    SetStyleBit(StyleOutliers, on);
}

void BoxWhiskerCalcGraph::ResetDataShiftSettings() {
    if (!data) return;
    data->FirstColumnSeparate(true);
    data->ResetIndependentRows();
}

// Which kind of separation runs across columns depends on the sheet's layout: kind 2 when the
// series lie in columns, kind 1 when they lie in rows. A basic series that is not a sheet series
// counts as lying in columns.
bool BoxWhiskerCalcGraph::ColumnsSplit() {
    if (!data || data->SeparateCount() < kBoxSeparateMax) return false;
    PCalcGraphData basic = data->BasicData();
    auto* sheet = dynamic_cast<SpreadGraphData*>(basic.Get());
    const bool inRows = sheet && sheet->seriesInRows;
    return (data->SeparateKind() == 2 && !inRows) || (data->SeparateKind() == 1 && inRows);
}

void BoxWhiskerCalcGraph::ComputeMinMax(SCReal& min, SCReal& max) {
    if (!data) return;
    PCalcGraphData basic = data->BasicData();
    auto* sheet = dynamic_cast<SpreadGraphData*>(basic.Get());
    min = data->Min(0, static_cast<short>(sheet ? sheet->seriesInRows : 0));
    max = data->Max(0);
}

// Values run along x here, so the data's extremes give the domain and the column count gives the
// range. Three columns give y from 0 to 3.5.
void BoxWhiskerCalcGraph::AutoDomainRange(SWInterval& d, SWInterval& r) {
    SCReal min, max;
    ComputeMinMax(min, max);
    d = CreateInterval(min, max);
    // One band per column: every plot lies inside the fitted view.
    r = SWInterval(SCReal(), ChartReal(data ? data->NCols() : 0) + BoxHalf());
}

s_point BoxWhiskerCalcGraph::GetPoint(int row, int col) {
    int band = col;
    // With a split over five columns, column 4 moves to band 1 and its points lie at y = 1.5,
    // where DrawDataSet puts its plot.
    if (ColumnsSplit() && data && col == data->NCols() - 1) band = 1;
    return s_point(data ? data->Element(row, col) : SCReal(), ChartReal(band) + BoxHalf());
}

s_region BoxWhiskerCalcGraph::GetBox(int col) {
    return s_region(s_point(data->Element(0, col), ChartReal(col)), s_point(data->Element(4, col), ChartReal(col + 1)));
}

void BoxWhiskerCalcGraph::AnnotateXTick(SCWorldWindow& w, SCReal x, SCReal y) {
    // Only the copy is unshifted: the text shows the sheet's value while the label stays at the
    // tick's chart position.
    SCReal v = x;
    if (data) data->UnshiftData(v);
    unsigned char text[QD_TEXT_SIZE] = {};
    QD_digit_OBC_with_standard_fix(&v.Value(), text, 8, 2, 1);
    w.Annotate(s_point(x, y), QDString(reinterpret_cast<const char*>(text)), South, 1, 0, 4, true);
}

void BoxWhiskerCalcGraph::DrawGraphNoAdornments(SCWorldWindow& w) {
    SetScreenClipParameters(w);
    if (data) {
        const int cols = data->NCols();
        const bool split = ColumnsSplit();
        for (int c = FirstSeries(); c < cols; ++c) {
            if (split && c != FirstSeries() && c != cols - 1) continue;
            DrawDataSet(w, c, c);
        }
    }
    if (curveList) curveList->draw(&w);
}

void BoxWhiskerCalcGraph::DrawDataSet(SCWorldWindow& w, int series, int colourSeries) {
    if (!data) return;
    const bool split = data->SeparateCount() >= kBoxSeparateMax;
    const unsigned short colour = GetCachedColor(0, split ? colourSeries : series);
    int k = series;
    if (SplitAcrossSeries()) k = colourSeries == data->NCols() - 1 ? 1 : colourSeries;
    // A fifth of a band stays free on each side, so the plot in band 0 spans y = 0.2 to 0.8 and
    // neighbours do not touch.
    const SCReal inset(plane::kFifth);
    const SCReal low = ChartReal(k) + inset, high = ChartReal(k + 1) - inset;
    DrawBoxWhisker(w, series, low, high, colour);
    if (ShowOutliers()) DrawOutliers(w, series, low, high);
}

void BoxWhiskerCalcGraph::DrawBoxWhisker(SCWorldWindow& w, int series, const SCReal& low, const SCReal& high,
                                         unsigned short colour) {
    if (!data || !data->HaveData(0, series)) return;
    const SCReal L = data->Element(0, series), q1 = data->Element(1, series), m = data->Element(2, series);
    const SCReal q3 = data->Element(3, series), U = data->Element(4, series);
    const SCReal mid = (low + high) * BoxHalf();
    KitScreen* screen = KitThing::Screen();
    auto box = [&](const SCReal& from, const SCReal& to) {
        s_region r(from, low, to, high);
        Clip(r);
        if (!screen || !w.window) return;
        screen->Rectangle(w.window, KitRect(w.WorldToScreen(r)), KitColor(0, colour, KitColor::Fill), 1, 0, 0);
    };
    w.DrawClippedLine(SWLine(L, low, L, high), 0);
    // Two boxes meet at the median. The line at Q1 is drawn after them, since their fill would
    // otherwise cover it.
    box(q1, m);
    box(m, q3);
    w.DrawClippedLine(SWLine(q1, low, q1, high), 0);
    w.DrawClippedLine(SWLine(U, low, U, high), 0);
    // The whiskers stop at the quartiles and leave the inside of the box free.
    w.DrawClippedLine(SWLine(L, mid, q1, mid), 0);
    w.DrawClippedLine(SWLine(q3, mid, U, mid), 0);
}

void BoxWhiskerCalcGraph::DrawOutliers(SCWorldWindow& w, int series, const SCReal& low, const SCReal& high) {
    BoxWhiskerCalcGraphData* b = Boxes();
    if (!b) return;
    const BoxWhiskerData* column = b->Box(series);
    if (!column) return;
    // The middle of the inset band is also the middle of the full one, so the dots lie where
    // GetPoint reports their rows.
    const SCReal mid = (low + high) * BoxHalf();
    for (int i = 0, n = column->lowOutliers + column->highOutliers; i < n; ++i) {
        const s_point p(b->Outlier(i, series), mid);
        if (b->IsExtremeOutlier(i, series)) w.DrawHollowDot(p, 3, 0);
        else w.DrawDot(p, 3, 0);
    }
}

// Only the value points can be hit; a pick inside the box but away from them finds nothing.
bool BoxWhiskerCalcGraph::IntersectsRegion(const s_region& region, int row, int col) {
    return HaveData(row, col) && region.contains(GetPoint(row, col));
}

void BoxWhiskerCalcGraph::HighlightSelection(SCWorldWindow* w, bool on, GeometrySelection* sel) {
    if (CalcGraphSelection* s = BoxPointOf(sel)) {
        // A point selected in another series object gets no handle here, and is not passed on to
        // the base class either.
        if (w && s->data.Get() == data.Get()) w->DragHandle(GetPoint(s->point, s->series), on, 3);
        return;
    }
    CalcGraph::HighlightSelection(w, on, sel);
}

// The box has no size, just the selected point; region is left untouched when there is none.
bool BoxWhiskerCalcGraph::SelectedEntitiesBoundingBox(s_region& region) {
    s_point p;
    if (!GetSelectionPoint(p)) return false;
    region = s_region(p, p);
    return true;
}
