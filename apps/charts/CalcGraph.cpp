/*
 * Holds what the chart kinds share: scaling, drawing a series, hit testing, selection, editing
 * with undo, regressions and conversion between plain and stacked data. Values are read through
 * data, an outer view that may scale or stack; its BasicData holds the unscaled values that an
 * undo restores. Regressions and pasted functions sit in curveList, apart from the data points, so
 * a selection is either a point or a curve, and many methods branch on that. An edit saves the old
 * value, writes the new one and then goes through OnDataChanged, which refits the regressions when
 * asked to.
 */
#include "apps/charts/CalcGraph.h"

#include <string>
#include <utility>
#include <vector>

#include "apps/charts/CGRegressionFunction.h"
#include "apps/charts/CalcGraphDataViews.h"
#include "apps/charts/CalcGraphHistogram.h"
#include "apps/charts/CalcGraphSelections.h"
#include "apps/charts/SpreadGraphData.h"
#include "apps/charts/SpreadsheetGraphDescription.h"
#include "apps/charts/StackedCalcGraphData.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/shared/SheetNumberFormat.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/LinearMathObject.h"
#include "numbers/format/DisplayFormat.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

// The SeparateCount from which a chart counts as split. It also serves as the number of
// categories, and as the x of the last point, when the split runs across points.
constexpr int kBaseSeparateMax = 2;
// The module types OnDataChanged looks for in the two windows before it lets the last refit show
// its results.
constexpr unsigned char kBaseChartModule = 227, kBaseResultModule = 241;

SCReal BaseHalf() { return SCReal(plane::kHalf); }

QDString BaseTickText(SCReal v) {
    unsigned char text[QD_TEXT_SIZE] = {};
    QD_digit_OBC_with_standard_fix(&v.Value(), text, 8, 2, 1);
    return QDString(reinterpret_cast<const char*>(text));
}

} // namespace

// ---- the selection of a data point ------------------------------------------------------

CalcGraphSelection::CalcGraphSelection(const PCalcGraphData& d, int p, int s, int st)
    : data(d), point(p), series(s), style(st) {
    m_display_type = 1;
}

CalcGraphSelection::CalcGraphSelection(const CalcGraphSelection& other)
    : GeometrySelection(), data(other.data), point(other.point), series(other.series), style(other.style) {
    // The base part is default constructed here, so its display type has to be carried over by
    // hand.
    m_display_type = other.m_display_type;
}

QDString CalcGraphSelection::AsString(uint16_t displayType) {
    if (!data) return QDString();
    switch (displayType) {
    case 0: {
        CLinearMathObject math;
        AsMathInput(math);
        return math.IsValidObject() ? math->ConvertToText() : QDString();
    }
    case 1:
        return style == 1 ? data->ScatterPointDescription(point, series) : data->PointDescription(point, series);
    default: return QDString();
    }
}

void CalcGraphSelection::AsMathInput(CLinearMathObject& result) {
    if (!data) return;
    const int t = data->Type();
    // These two kinds hand over their data as it is; for the others the series is first paired
    // with an x column.
    if (t == CalcGraphData::TypeBoxWhisker || t == CalcGraphData::TypeHistogram) {
        data->AsMathInput(result, series);
        return;
    }
    PCalcGraphData xy = SelectionData();
    xy->AsMathInput(result, series);
}

// Builds a two-column view, x first and then the chosen series. With style 1, x is column 0 of the
// data; otherwise it is an index as long as the data has rows. Series 3 with style 0 thus gives
// the index beside column 3.
PCalcGraphData CalcGraphSelection::SelectionData() {
    PCalcGraphData x = style == 1 ? PCalcGraphData(new CalcGraphDataSubinterval(data, 0, 0))
                                  : PCalcGraphData(new CalcGraphDataIndex(data->NRows()));
    return PCalcGraphData(new CalcGraphDataUnion(x, PCalcGraphData(new CalcGraphDataSubinterval(data, series, series))));
}

// ---- construction ------------------------------------------------------------------------

CalcGraph::CalcGraph(const PCalcGraphData& d, gob_list* curves) : curveList(curves), data(d) {
    style = StyleMarkers | StyleLines;
    gridDrawn = 1;
    // Every chart shows outliers at first; only the box-whisker kind has any.
    style |= StyleOutliers;
    if (data) {
        data->FirstColumnSeparate(false);
        data->ResetIndependentRows();
    }
}

// undoSelection is an owned raw pointer. AboutToChangeValue and SaveStateForUndo delete the old
// copy before they replace it.
CalcGraph::~CalcGraph() { delete undoSelection; }

// Carries over the look and both views of the source. The other style bits stay as this object's
// own construction set them. undoSelection is not taken over: both destructors would delete the
// same object.
void CalcGraph::AfterClone(CalcGraph* source) {
    style = static_cast<uint16_t>((style & ~(StyleMarkers | StyleLines)) |
                                  (source->style & (StyleMarkers | StyleLines)));
    SetShowOutliers(source->ShowOutliers());
    view = source->view;
    savedView = source->savedView;
    CopyAttributes(source);
}

bool CalcGraph::UsesMarkersAndLines() {
    const int t = Type();
    // The range test relies on the order of the type constants: a kind placed between TypeLine and
    // TypeScatter is taken to have markers and lines.
    if (t >= TypeLine && t <= TypeScatter) return true;
    if (t == TypeLineAndColumn) return IsLine();
    return false;
}

void CalcGraph::SetShowOutliers(bool on) { SetStyleBit(StyleOutliers, on); }

// ---- split markings ----------------------------------------------------------------------

bool CalcGraph::SplitAcrossSeries() {
    // SeparateKind is weighed against the layout of the sheet. Kind 2 splits the series when
    // seriesInRows is 0, kind 1 when it is not, and data that does not come from a sheet counts as
    // 0. Kind 2 with seriesInRows set gives false here and true in SplitAcrossPoints; the two are
    // never true together.
    if (!data || data->SeparateCount() < kBaseSeparateMax) return false;
    PCalcGraphData basic = data->BasicData();
    auto* sheet = dynamic_cast<SpreadGraphData*>(basic.Get());
    const int rows = sheet ? sheet->seriesInRows : 0;
    const int kind = data->SeparateKind();
    return (kind == 2 && rows == 0) || (kind == 1 && rows != 0);
}

bool CalcGraph::SplitAcrossPoints() {
    if (!data || data->SeparateCount() < kBaseSeparateMax) return false;
    PCalcGraphData basic = data->BasicData();
    auto* sheet = dynamic_cast<SpreadGraphData*>(basic.Get());
    const int rows = sheet ? sheet->seriesInRows : 0;
    const int kind = data->SeparateKind();
    return (kind == 2 && rows != 0) || (kind == 1 && rows == 0);
}

// ---- scaling -----------------------------------------------------------------------------

SWInterval CalcGraph::CreateInterval(const SCReal& a, const SCReal& b) {
    // Two values near zero would give an axis without height, so data that is all zero gets -1 to
    // 1 instead.
    if (istiny(a) && istiny(b)) return SWInterval(-ChartReal(1), ChartReal(1));
    return SWInterval(a, b);
}

void CalcGraph::AutoDomainRange(SWInterval& d, SWInterval& r) {
    // The domain runs from 0 to half a step past the last category: 5 rows give 0 to 5.5. A split
    // across points leaves two categories whatever the number of rows, so it gives 0 to 2.5.
    const int n = SplitAcrossPoints() ? kBaseSeparateMax : (data ? data->NRows() : 0);
    d = SWInterval(SCReal(obcd{}), ChartReal(n) + BaseHalf());
    const short rows = 0;
    r = data ? CreateInterval(data->Min(0, rows), data->Max(0)) : CreateInterval(SCReal(obcd{}), SCReal(obcd{}));
}

void CalcGraph::AdjustAutoDomain(SWInterval& d) {
    Graph::AdjustAutoDomain(d);
    // Room left of the first category for the value labels.
    const SCReal m = ChartReal(2) * (d.hi - d.lo) * SCReal(plane::kTenth);
    // The margin is a fifth of the width: for 0 to 5 it is 1, and lo becomes -1. A lo already at
    // or below -m is left alone, and so is one at half of hi or more. The step is not repeatable:
    // -1 to 5 has a margin of 1.2 and would move lo again.
    if (d.lo > -m && d.lo < BaseHalf() * d.hi) d.lo = -m;
}

// ---- drawing -----------------------------------------------------------------------------

void CalcGraph::DrawGraphNoAdornments(SCWorldWindow& w) {
    if (curveList) curveList->draw(&w);
}

void CalcGraph::DrawHighlights2(SCWorldWindow& w) {
    w.AdornmentsHook(0);
    if (Flag(axesShown)) DrawAxes(w);
    w.AdornmentsHook(1);
    // HighlightSelection passes over point selections, so this call marks a selected curve and
    // nothing else.
    if (selection) HighlightSelection(&w, true, selection.Get());
}

void CalcGraph::AnnotateXTick(SCWorldWindow& w, SCReal x, SCReal y) {
    // The tick stays at its place in chart units while the label shows the value in the user's
    // units. AnnotateYTick does the same for y.
    SCReal v = x;
    UnshiftXData(v);
    w.Annotate(s_point(x, y), BaseTickText(v), South, 1, 0, 4, true);
}

void CalcGraph::AnnotateYTick(SCWorldWindow& w, SCReal x, SCReal y) {
    SCReal v = y;
    if (data) data->UnshiftData(v);
    w.Annotate(s_point(x, y), RoundedString(v, 4), West, 1, 0, 4, true);
}

// Sets the limits that both Clip methods use, so it has to run before them and again when the
// window's world changes. They lie one full window beyond each edge: a world of 0 to 10 gives -10
// to 20.
void CalcGraph::SetScreenClipParameters(SCWorldWindow& w) {
    const s_region& v = w.world;
    const SCReal width = v.xmax - v.xmin, height = v.ymax - v.ymin;
    clipLeft = v.xmin - width;
    clipRight = v.xmax + width;
    clipBottom = v.ymin - height;
    clipTop = v.ymax + height;
}

void CalcGraph::Clip(s_point& p) {
    if (p.x < clipLeft) p.x = clipLeft;
    if (p.x > clipRight) p.x = clipRight;
    if (p.y < clipBottom) p.y = clipBottom;
    if (p.y > clipTop) p.y = clipTop;
}

void CalcGraph::Clip(s_region& r) {
    s_point a(r.xmin, r.ymin), b(r.xmax, r.ymax);
    Clip(a);
    Clip(b);
    // The region is rebuilt from its clipped corners, which would lose the caller's valid flag, so
    // it is saved and put back.
    const int32_t valid = r.valid;
    r = s_region(a.x, a.y, b.x, b.y);
    r.valid = valid;
}

bool CalcGraph::GetColorLinkInfo() {
    if (!data) return false;
    PCalcGraphData basic = data->BasicData();
    auto* sheet = dynamic_cast<SpreadGraphData*>(basic.Get());
    return sheet && sheet->GetColorLinkSgd();
}

// Finds the colour stored with the data, or 0 when the data object is not of the cached kind.
// Lines, columns and bars ask for row 0, which stands for the whole series. Stacked kinds, pies
// and box-whisker charts look in the basic data, and histograms ask for the colour of a bin.
unsigned short CalcGraph::GetCachedColor(int point, int series) {
    if (!data) return 0;
    auto colourOf = [](const PCalcGraphData& d, int p, int s) -> unsigned short {
        auto* cached = dynamic_cast<CachedSpreadGraphData*>(d.Get());
        return cached ? cached->ElementColor(p, s) : 0;
    };
    switch (ButtonType()) {
    case TypeLine:
    case TypeColumn:
    case TypeBar: return colourOf(data, 0, series);
    case TypeStackedLine:
    case TypeStacked100Line:
    case TypeStackedColumn:
    case TypeStacked100Column:
    case TypeStackedBar:
    case TypeStacked100Bar: return colourOf(data->BasicData(), 0, series);
    case TypeScatter: return colourOf(data, point, series);
    case TypePie:
    case TypeBoxWhisker: return colourOf(data->BasicData(), point, series);
    case TypeHistogram: {
        auto* histogram = dynamic_cast<HistogramCalcGraphData*>(data.Get());
        return histogram ? histogram->BinColor(point) : 0;
    }
    default: return 0;
    }
}

void CalcGraph::DrawDataSetAsLine(SCWorldWindow& w, int series, int colourSeries) {
    if (!data) return;
    const bool split = data->SeparateCount() >= kBaseSeparateMax;
    const bool alongPoints = SplitAcrossPoints();
    // With linked sheet colours a series looks up its own colour, split or not. colourSeries
    // decides the colour just for a split chart without them.
    const int k = GetColorLinkInfo() || !split ? series : colourSeries;
    int marker = series;
    // In a split chart the marker follows colourSeries. Across series the last column gets marker
    // 1, so with 6 columns the two drawn series, 0 and 5, carry markers 0 and 1.
    if (split) marker = colourSeries == data->NCols() - 1 && SplitAcrossSeries() ? 1 : colourSeries;
    const bool markers = Markers(), lines = Lines();
    const int kind = ButtonType();
    const bool lineKind = kind == TypeLine || kind == TypeStackedLine || kind == TypeStacked100Line;
    // Most kinds colour a whole series alike: its connected pieces are then
    // drawn as polylines, each point mapped once.
    const bool oneColour = kind != TypeScatter && kind != TypePie && kind != TypeBoxWhisker && kind != TypeHistogram;
    const unsigned short seriesColour = oneColour ? GetCachedColor(0, k) : 0;
    std::vector<s_point> run;
    auto flush = [&] {
        // A run of one point has no segment to draw; its marker, if markers are on, has been drawn
        // already.
        if (run.size() >= 2) w.DrawClippedPolyline(run.data(), static_cast<int>(run.size()), seriesColour);
        run.clear();
    };

    s_point previous;
    bool previousHas = HaveData(0, series);
    if (previousHas) {
        previous = GetPoint(0, series);
        if (markers) DrawSymbol(w, marker, previous, oneColour ? seriesColour : GetCachedColor(0, k));
        if (oneColour && lines) run.push_back(previous);
    }
    const int rows = data->NRows();
    if (rows < 2) return;
    for (int r = 1; r < rows; ++r) {
        // A split across points keeps row 0 and the last row. The rows between are skipped before
        // previous changes, so the line joins those two directly.
        if (alongPoints && r != rows - 1) continue;
        const bool has = HaveData(r, series);
        s_point q;
        if (has) {
            const unsigned short colour = oneColour ? seriesColour : GetCachedColor(r, k);
            q = GetPoint(r, series);
            // The last row takes the place of the second category. With 8 rows its x becomes 2,
            // which lies inside the 0 to 2.5 that AutoDomainRange gives.
            if (lineKind && alongPoints) q.x = ChartReal(kBaseSeparateMax);
            if (markers) DrawSymbol(w, marker, q, colour);
            if (lines && oneColour) {
                if (!previousHas) flush();
                run.push_back(q);
            } else if (lines && previousHas) {
                // The segment takes the colour of its end point.
                w.DrawClippedLine(SWLine(previous.x, previous.y, q.x, q.y), colour);
            }
        } else if (oneColour) {
            // A row without data breaks the line.
            flush();
        }
        // After a row without data q is just a default point; previousHas keeps it from being used
        // as the start of a segment.
        previous = q;
        previousHas = has;
    }
    flush();
}

void CalcGraph::DrawSymbol(SCWorldWindow& w, int i, s_point p, unsigned short colour) {
    if (i < 0) return;
    // Clipping comes before the mapping to pixels: a point far outside is pulled near the window,
    // which keeps its pixel coordinates small for the casts to short below. The point is passed by
    // value, so the caller's copy stays as it was.
    Clip(p);
    const QDPoint s = w.WorldToScreen(p);
    const int x = s.x, y = s.y;
    auto line = [&](int x1, int y1, int x2, int y2) {
        w.Draw(KitPoint(static_cast<short>(x1), static_cast<short>(y1)),
               KitPoint(static_cast<short>(x2), static_cast<short>(y2)), colour);
    };
    auto triangle = [&](int ax, int ay, int b1x, int b1y, int b2x, int b2y) {
        line(ax, ay, b1x, b1y);
        line(b1x, b1y, b2x, b2y);
        line(ax, ay, b2x, b2y);
    };
    // There are seven shapes, so series 7 looks like series 0 again.
    switch (i % 7) {
    case 0:
        // A filled diamond made of vertical strokes. The strokes grow from one pixel at x - 4 to
        // nine pixels at x, then shrink again to one at x + 4.
        for (int k = 0; k <= 4; ++k) line(x - 4 + k, y - k, x - 4 + k, y + k);
        for (int k = 1; k <= 3; ++k) line(x + k, y - (4 - k), x + k, y + (4 - k));
        line(x + 4, y, x + 4, y);
        break;
    case 1:
        line(x - 4, y, x + 4, y);
        line(x, y - 4, x, y + 4);
        break;
    case 2:
        line(x - 4, y - 4, x + 4, y + 4);
        line(x - 4, y + 4, x + 4, y - 4);
        break;
    case 3: triangle(x, y + 3, x - 5, y - 2, x + 5, y - 2); break;
    case 4: triangle(x, y - 3, x - 5, y + 2, x + 5, y + 2); break;
    case 5: triangle(x + 3, y, x - 2, y - 5, x - 2, y + 5); break;
    default: triangle(x - 3, y, x + 2, y - 5, x + 2, y + 5); break;
    }
}

// ---- data queries ------------------------------------------------------------------------

int CalcGraph::NSeries() { return data ? data->NCols() : 0; }

bool CalcGraph::HaveData(int point, int series) { return data && data->HaveData(point, series); }

void CalcGraph::ResetDataShiftSettings() {
    if (!data) return;
    data->FirstColumnSeparate(false);
    data->ResetIndependentRows();
}

s_point CalcGraph::GetPoint(int, int) { return s_point(SCReal(obcd{}), SCReal(obcd{})); }

void CalcGraph::UnshiftDomainRange(SCReal& xMin, SCReal& xMax, SCReal& yMin, SCReal& yMax) {
    if (!data) return;
    data->UnshiftData(yMin);
    data->UnshiftData(yMax);
    data->UnshiftXData(xMin);
    data->UnshiftXData(xMax);
}

void CalcGraph::ShiftDomainRange(SCReal& xMin, SCReal& xMax, SCReal& yMin, SCReal& yMax) {
    if (!data) return;
    data->ShiftData(yMin);
    data->ShiftData(yMax);
    data->ShiftXData(xMin);
    data->ShiftXData(xMax);
    // Scaling may reverse a pair, so both are put back in order, min before max.
    if (xMin > xMax) std::swap(xMin, xMax);
    if (yMin > yMax) std::swap(yMin, yMax);
}

// ---- selection ---------------------------------------------------------------------------

namespace {

// The kind tag is what makes the static_cast valid. Null and curve selections both give null, so
// callers need a single test.
CalcGraphSelection* PointSelection(GeometrySelection* s) {
    return s && s->type() == CalcGraphSelection::kKind ? static_cast<CalcGraphSelection*>(s) : nullptr;
}

} // namespace

// Tries the selected point first, then all points, then the curves. When the selected point is hit
// again, the object the chart already holds comes back. The other hits return a new object, even
// for a curve that sets reselected, so reselected alone does not tell who owns the result.
GeometrySelection* CalcGraph::Select(const s_region& region, const QDRect& rect, bool& reselected, bool& second) {
    reselected = false;
    second = false;
    if (!data) return nullptr;
    if (CalcGraphSelection* current = PointSelection(selection.Get()))
        if (MovePointIntersectsRegion(region, current->point, current->series)) {
            reselected = true;
            return current;
        }
    const int cols = data->NCols(), rows = data->NRows();
    const bool acrossSeries = SplitAcrossSeries(), acrossPoints = SplitAcrossPoints();
    const bool everyPoint = ButtonType() == TypeBoxWhisker;
    // The tight test runs over all points before the loose one starts. A close hit in a later
    // series therefore wins over a near miss in an earlier one.
    for (int pass = 0; pass < 2; ++pass)
        for (int s = FirstSeries(); s < cols; ++s) {
            // Across series a split chart shows the first and the last column; those between
            // cannot be picked.
            if (acrossSeries && s != 0 && s != cols - 1) continue;
            const int n = data->NRowsInCol(s);
            if (n <= 0) continue;
            for (int p = 0; p < n; ++p) {
                // Across points the same holds for rows. Box-whisker charts are exempt, and all
                // their points can be picked.
                if (acrossPoints && !everyPoint && p != 0 && p != rows - 1) continue;
                const bool hit =
                    pass == 0 ? IntersectsRegionTight(region, p, s) : IntersectsRegion(region, p, s);
                if (!hit) continue;
                if (curveList) curveList->select_all(false);
                return new CalcGraphSelection(data, p, s, SelectionStyle());
            }
        }
    if (!curveList) return nullptr;
    curveList->select_all(false);
    for (gobject* o : curveList->live()) {
        if (!o->exists() || !o->visible() || !o->intersects_region(region, rect)) continue;
        auto* current = dynamic_cast<ChartCurveSelection*>(selection.Get());
        // This has to be read before the new selection replaces the old one: it compares the curve
        // hit now with the curve selected so far.
        if (current && current->Object(0) == o) reselected = true;
        o->set_selected(true);
        return new ChartCurveSelection(o);
    }
    return nullptr;
}

// Stands for the series by its point 0, whether or not that point has data.
void CalcGraph::SelectSeries(int series) {
    SetCurrentSelection(new CalcGraphSelection(data, 0, series, 0));
}

bool CalcGraph::SingleSeriesSelected() { return PointSelection(selection.Get()) != nullptr; }

bool CalcGraph::GetSelectionIndexes(int& point, int& series) {
    CalcGraphSelection* s = PointSelection(selection.Get());
    if (!s) return false;
    point = s->point;
    series = s->series;
    return true;
}

bool CalcGraph::GetSelectionPoint(s_point& p) {
    CalcGraphSelection* s = PointSelection(selection.Get());
    if (!s) return false;
    p = GetPoint(s->point, s->series);
    return true;
}

void CalcGraph::HighlightSelection(SCWorldWindow* w, bool on) {
    if (selection) HighlightSelection(w, on, selection.Get());
}

void CalcGraph::HighlightSelection(SCWorldWindow* w, bool on, GeometrySelection* sel) {
    if (!sel || sel->type() != ChartCurveSelection::kKind) return;
    gobject* o = sel->Object(0);
    if (!o || !o->exists() || !o->visible()) return;
    // The curve is drawn highlighted first and then set back to unselected and thickness 3, the
    // state AddRegression and AddFunction give a new curve.
    o->highlight(w, on);
    o->set_selected(false);
    o->set_thickness(3);
}

// Remembers the selected curve and its present colour. ChengeSelection works on this remembered
// curve and not on the selection, so it does nothing until a call here has found one.
bool CalcGraph::CheckSelection() {
    GeometrySelection* s = selection.Get();
    if (!s || s->type() != ChartCurveSelection::kKind || !s->Object(0)) return false;
    selectedCurve = s->Object(0);
    selectedCurveColour = selectedCurve->line_color;
    return true;
}

void CalcGraph::ChengeSelection(unsigned short colour) {
    if (!selectedCurve) return;
    selectedCurve->set_selected(false);
    selectedCurve->set_thickness(3);
    selectedCurve->line_color = colour;
    selectedCurve->chara_color = colour;
}

QDString CalcGraph::SelectionDescription() {
    GeometrySelection* s = selection.Get();
    if (!s) return QDString();
    if (s->type() == ChartCurveSelection::kKind) {
        gobject* o = s->Object(0);
        if (!o) return QDString();
        QDString text;
        // The regression test comes first because a regression is a gfunction too; its own
        // AsString gives the formula rounded to 4 digits.
        if (auto* regression = dynamic_cast<CGRegressionFunction*>(o)) text = regression->AsString();
        else if (auto* f = dynamic_cast<gfunction*>(o)) text = f->AsString();
        o->set_selected(false);
        o->set_thickness(3);
        return text;
    }
    return s->AsString(s->DisplayType());
}

bool CalcGraph::DeleteSelection() {
    GeometrySelection* s = selection.Get();
    if (!s || s->type() != ChartCurveSelection::kKind || !curveList) return false;
    gobject* o = s->Object(0);
    curveList->unmark_all();
    if (o) {
        o->set_selected(false);
        o->set_tentative_deletion(true);
    }
    curveList->make_tentative_deletions_permanent();
    // ChengeSelection would otherwise write to a curve that has been removed from the chart.
    if (o == selectedCurve) selectedCurve = nullptr;
    ClearCurrentSelection();
    return true;
}

QDClipboard* CalcGraph::CopySelection() {
    GeometrySelection* s = selection.Get();
    // The clipboard gets a selection object of its own, so the chart can drop or replace its
    // selection without touching the copied one.
    if (CalcGraphSelection* point = PointSelection(s))
        return new SingleGeometrySelectionClipboard(new CalcGraphSelection(*point));
    if (s && s->type() == ChartCurveSelection::kKind && s->Object(0))
        return new SingleGeometrySelectionClipboard(new ChartCurveSelection(s->Object(0)));
    return nullptr;
}

// Gives the series that an operation on one series should use. A selected curve does not count as
// a series, so with several series and no point selected the result is -1, which callers take as a
// refusal.
int CalcGraph::SelectedOrOnlySeries() {
    if (CalcGraphSelection* s = PointSelection(selection.Get())) return s->series;
    if (NSeries() == 1) return FirstSeries();
    return -1;
}

// ---- dragging and undo -------------------------------------------------------------------

int CalcGraph::DragDirections() {
    CalcGraphSelection* s = PointSelection(selection.Get());
    // Returns 0, no dragging, unless a point is selected and its element can be written. Otherwise
    // the result holds bits: DragStatusString reads 1 as x and 2 as y.
    if (!s || !data || !data->CanSetElement(s->point, s->series)) return 0;
    return DefaultDragDirections();
}

// Must run before the value is written, since it reads the old one from the data. One step is
// kept: each call replaces what the last one saved. Style 1 also has its x in column 0, which is
// saved as well.
void CalcGraph::AboutToChangeValue() {
    CalcGraphSelection* s = PointSelection(selection.Get());
    if (!s) return;
    delete undoSelection;
    undoSelection = new CalcGraphSelection(*s);
    // Kept in the sheet's units: a drag may change the series' scaling
    // before it is undone.
    savedValue = s->data->BasicData()->ElementForDisplay(s->point, s->series);
    if (s->style == 1) savedX = s->data->ElementForDisplay(s->point, 0);
}

void CalcGraph::MoveSelection(SCReal d) {
    CalcGraphSelection* s = PointSelection(selection.Get());
    // A selection made on another data object is refused. This happens once MakeStacked has
    // replaced data, because the selection still refers to the former one.
    if (!s || s->data.Get() != data.Get() || !data->CanSetElement(s->point, s->series)) return;
    AboutToChangeValue();
    // Element and d are both in chart units here, unlike savedValue.
    data->SetElement(s->point, s->series, data->Element(s->point, s->series) + d);
}

void CalcGraph::MoveSelection(SCReal, SCReal dy, SCReal) {
    MoveSelection(dy);
    // With false the regressions are not refitted on this step, though a selection that has lost
    // its data is still dropped.
    OnDataChanged(false);
}

namespace {

// Writes a value in the sheet's units straight into the element's cell
// (and the cached copy), past any scaling of the series.
void SetUnscaled(CalcGraphData& d, int row, int col, const SCReal& value) {
    // The cached type is tested first because it is a sheet type too and would otherwise miss its
    // cache update. The qualified calls to SetElement bypass overrides, and with them the scaling.
    if (auto* cached = dynamic_cast<CachedSpreadGraphData*>(&d)) {
        cached->SetCacheElement(row, col, value);
        cached->SpreadGraphData::SetElement(row, col, value);
    } else if (auto* sheet = dynamic_cast<SpreadGraphData*>(&d)) {
        sheet->SpreadGraphData::SetElement(row, col, value);
    } else {
        d.SetElement(row, col, value);
    }
}

} // namespace

void CalcGraph::Undo() {
    // Without a saved point there is just the view to swap back.
    if (!undoSelection || !undoSelection->data) {
        std::swap(view, savedView);
        return;
    }
    CalcGraphSelection& s = *undoSelection;
    PCalcGraphData basic = s.data->BasicData();
    // The present value is read before it is overwritten and then kept as the saved one, so a
    // second undo restores the change. A point dragged from 5 to 8 goes back to 5 with 8 saved,
    // and the next call writes 8 again.
    const SCReal now = basic->ElementForDisplay(s.point, s.series);
    SetUnscaled(*basic, s.point, s.series, savedValue);
    s.data->OnChangedElement();
    savedValue = now;
    if (s.style == 1) {
        const SCReal x = s.data->ElementForDisplay(s.point, 0);
        SetUnscaled(*basic, s.point, 0, savedX);
        s.data->OnChangedElement();
        savedX = x;
    }
    std::swap(view, savedView);
}

// Starts a new undo step that covers the view alone. With the old point copy gone, Undo leaves the
// data as it is.
void CalcGraph::SaveStateForUndo() {
    delete undoSelection;
    undoSelection = nullptr;
    savedView = view;
}

QDString CalcGraph::DragStatusString(SCReal x, SCReal y, SCReal) {
    const int directions = DragDirections();
    // Data of the two 100 types is shown without unscaling.
    if (data && data->Type() != CalcGraphData::TypeStacked100 && data->Type() != CalcGraphData::TypeStacked100Column) {
        const int kind = ButtonType();
        if (kind == TypeBar || kind == TypeStackedBar || kind == TypeStacked100Bar) {
            // Bars lie on their side: x carries the value and y the category, so the two
            // conversions change places.
            data->UnshiftData(x);
            data->UnshiftXData(y);
        } else {
            data->UnshiftXData(x);
            data->UnshiftData(y);
        }
    }
    std::string text;
    if (directions & 1) text += RoundedString(x, 4).Text();
    // With directions 3, x = 1.5 and y = 20 the text is 1.5,20; a single direction gives one
    // number without the comma.
    if (directions & 2) {
        if (!text.empty()) text += ",";
        text += RoundedString(y, 4).Text();
    }
    return QDString(text.c_str());
}

void CalcGraph::OnDataChanged(bool recompute) {
    if (recompute && curveList) {
        bool showLast = false;
        if (QDMainFrame* frame = QDWindow::GetMainFrame()) {
            QDModuleWindow* first = frame->TopWindow();
            QDModuleWindow* other = first ? frame->OtherWindow(first) : nullptr;
            showLast = first && first->ModuleType() == kBaseChartModule && other && other->ModuleType() == kBaseResultModule &&
                       showStatistics;
        }
        // The regressions are collected before any is evaluated, as the last one must be known in
        // advance. Of three curves the third alone is asked to show results, and only if showLast
        // is set.
        std::vector<CGRegressionFunction*> regressions;
        for (gobject* o : curveList->live())
            if (o->ce_type() == CGRegressionFunction::kRegressionCurve)
                regressions.push_back(static_cast<CGRegressionFunction*>(o));
        for (size_t i = 0; i < regressions.size(); ++i)
            regressions[i]->EvaluateFunction(showLast && i + 1 == regressions.size());
    }
    // Runs whether or not curves were refitted, so a selected point whose value is gone does not
    // stay selected.
    if (CalcGraphSelection* s = PointSelection(selection.Get()))
        if (!HaveData(s->point, s->series)) ClearCurrentSelection();
}

// ---- regressions -------------------------------------------------------------------------

bool CalcGraph::GetRegressionData(PCalcGraphData& out) {
    if (!data) return false;
    const int s = SelectedOrOnlySeries();
    if (s < 0) return false;
    // The fit gets two columns: the row index as x and the series as y.
    out = PCalcGraphData(new CalcGraphDataUnion(PCalcGraphData(new CalcGraphDataIndex(data->NRows())),
                                                PCalcGraphData(new CalcGraphDataSubinterval(data, s, s))));
    return true;
}

CGRegressionFunction* CalcGraph::AddRegression(int type, bool showResults, unsigned short colour) {
    PCalcGraphData d;
    if (!GetRegressionData(d)) return nullptr;
    CGRegressionCalculator* calculator = NewRegressionCalculator(type, d);
    if (!calculator) return nullptr;
    // Up to here the calculator belongs to this method, so it is deleted on refusal. From the next
    // step on the curve owns it. A fit that fails later still gives a curve, which exists but is
    // not visible.
    if (!calculator->HasEnoughData()) {
        delete calculator;
        return nullptr;
    }
    auto* curve = new CGRegressionFunction(calculator);
    calculator->resultDisplay = resultDisplay;
    curve->EvaluateFunction(showResults);
    // Later refits show nothing.
    calculator->resultDisplay = nullptr;
    curve->set_selected(false);
    curve->set_thickness(3);
    curve->line_color = colour;
    curve->chara_color = colour;
    // New since the last saved state: an undo takes it away again.
    curve->set_deletion_state(gobject::kAdded);
    if (curveList) curveList->add(curve);
    return curve;
}

void CalcGraph::AddFunction(gfunction* f) {
    if (!f) return;
    f->set_selected(false);
    f->set_thickness(3);
    f->set_deletion_state(gobject::kAdded);
    if (curveList) curveList->add(f);
}

bool CalcGraph::HasRegression(int type) {
    if (!curveList) return false;
    const int s = SelectedOrOnlySeries();
    if (s < 0) return false;
    for (gobject* o : curveList->live()) {
        if (o->ce_type() != CGRegressionFunction::kRegressionCurve) continue;
        auto* curve = static_cast<CGRegressionFunction*>(o);
        RegressionDescription d;
        curve->GetDescription(d, false);
        // A fit that failed or is hidden does not count, so the same type can be added again for
        // that series.
        if (d.type == type && d.series == s && curve->exists() && curve->visible()) return true;
    }
    return false;
}

// Goes further than its name: all live objects in the list are marked, pasted functions included.
// selectedCurve is reset because it may point to one of them.
void CalcGraph::RemoveRegressions() {
    if (curveList) {
        for (gobject* o : curveList->live()) {
            o->set_selected(false);
            o->set_tentative_deletion(true);
        }
        curveList->make_tentative_deletions_permanent();
    }
    selectedCurve = nullptr;
    ClearCurrentSelection();
}

void CalcGraph::GetRegressionDescriptions(SpreadsheetGraphDescription& description) {
    std::vector<gobject*> objects = curveList ? curveList->live() : std::vector<gobject*>();
    std::vector<RegressionDescription> found;
    for (gobject* o : objects) {
        if (o->ce_type() != CGRegressionFunction::kRegressionCurve) continue;
        RegressionDescription d;
        static_cast<CGRegressionFunction*>(o)->GetDescription(d, false);
        // The curve's GetDescription fills in type and series; the colour belongs to the drawn
        // object and is added here.
        d.color = o->line_color;
        found.push_back(d);
    }
    // Only regressions are stored: pasted functions have no record.
    description.SetNRegressions(static_cast<int>(found.size()));
    for (size_t i = 0; i < found.size(); ++i) description.SetRegression(static_cast<int>(i), found[i]);
}

// The last regression in the list speaks first: 1499 when it lacks data, then its calculator's own
// code. If neither applies, trouble in the chart's data gives 3, whatever code the data itself
// returned.
int CalcGraph::ComputationWarning() {
    if (curveList) {
        CGRegressionFunction* last = nullptr;
        for (gobject* o : curveList->live())
            if (o->ce_type() == CGRegressionFunction::kRegressionCurve) last = static_cast<CGRegressionFunction*>(o);
        if (last) {
            if (!last->exists()) return 1499;
            if (last->calculator)
                if (const int w = last->calculator->ComputationWarning()) return w;
        }
    }
    return data && data->ComputationWarning() != 0 ? 3 : 0;
}

// ---- conversions -------------------------------------------------------------------------

void CalcGraph::MakeStacked() {
    // Wraps the underlying data and not the present view, so converting a chart that is already
    // stacked replaces the stacking instead of adding a second layer.
    if (data) data = PCalcGraphData(new StackedCalcGraphData(data->UnderlyingData()));
}

void CalcGraph::MakeStacked100() {
    if (data) data = PCalcGraphData(new Stacked100CalcGraphData(data->UnderlyingData()));
}

// The three Create methods convert a clone and leave this chart's data pointer alone. The new
// chart is handed to the caller.
CalcGraph* CalcGraph::CreateClusteredGraph() {
    auto* copy = static_cast<CalcGraph*>(clone());
    if (copy && copy->data) copy->data = copy->data->UnderlyingData();
    return copy;
}

CalcGraph* CalcGraph::CreateStackedGraph() {
    auto* copy = static_cast<CalcGraph*>(clone());
    if (copy) copy->MakeStacked();
    return copy;
}

CalcGraph* CalcGraph::CreateStacked100Graph() {
    auto* copy = static_cast<CalcGraph*>(clone());
    if (copy) copy->MakeStacked100();
    return copy;
}

// ---- description -------------------------------------------------------------------------

void CalcGraph::GetDescription(SpreadsheetGraphDescription& description) {
    if (data) data->GetSpreadsheetLocation(description.location);
    description.graphType = ButtonType();
    // Of the incoming flags just FlagAutoBins survives this line, and AutoBinSizes settles that
    // one below. The style bits go in unshifted, so the style constants and the stored flags must
    // keep the same bit values.
    description.flags = static_cast<unsigned short>(
        (description.flags & SpreadsheetGraphDescription::FlagAutoBins) |
        (style & (StyleMarkers | StyleLines | StyleOutliers)));
    GetRegressionDescriptions(description);
    SCReal start, width;
    GetBinParameters(start, width);
    if (AutoBinSizes()) description.flags |= SpreadsheetGraphDescription::FlagAutoBins;
    else description.flags &= static_cast<unsigned short>(~SpreadsheetGraphDescription::FlagAutoBins);
    description.binStart = start;
    description.binWidth = width;
    // The document comes from the location that data filled in at the top, so that call has to
    // come first. Without a document colorLink is 0.
    QDSpreadSheetDocument* doc = description.location.selection.Document();
    description.location.colorLink = doc && doc->GetColorLink() ? 1 : 0;
}

void CalcGraph::MakeSelectionColumnOrLine(bool column) {
    // Other kinds have no choice between column and line for a single series. With several series
    // and no point selected nothing changes.
    if (Type() != TypeLineAndColumn) return;
    const int s = SelectedOrOnlySeries();
    if (s < 0) return;
    SetSeriesColumn(s, column);
}
