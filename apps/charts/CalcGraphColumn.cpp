/*
 * Lays out and draws the column and bar charts, clustered, stacked or mixed with lines. The
 * clustered column chart does the shared work: it derives a column width from the number of
 * columns side by side, turns point and series into a box, and draws or picks through the virtual
 * GetBox and GetPoint. Stacked charts replace those two so that the segments share one column, and
 * bar charts take the upright result and swap x and y. The mixed chart keeps a flag per series and
 * must recompute its column indexes and width after each change of a flag. Conversions between
 * kinds start from the underlying series and hand on the same curve list.
 */
#include "apps/charts/CalcGraphColumn.h"

#include <algorithm>
#include <utility>

#include "apps/charts/CalcGraphLine.h"
#include "apps/charts/SpreadsheetGraphDescription.h"
#include "apps/charts/StackedCalcGraphData.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/graphics/PlaneReals.h"
#include "mathedit/windows/SCWindow.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/shared/SheetNumberFormat.h"
#include "numbers/format/DisplayFormat.h"
#include "toolkit/kit/KitColor.h"
#include "toolkit/kit/KitScreen.h"

namespace {

// Besides being the number of blocks that makes a split marking, this is the x at which the mixed
// chart puts the last point of a line when the points are split.
constexpr int kColumnSeparateMax = 2;

SCReal ColumnHalf() { return SCReal(plane::kHalf); }
SCReal ColumnZero() { return SCReal(obcd{}); }

CalcGraphSelection* ColumnPointOf(GeometrySelection* s) {
    return s && s->type() == CalcGraphSelection::kKind ? static_cast<CalcGraphSelection*>(s) : nullptr;
}

QDString ColumnTickText(SCReal v) {
    unsigned char text[QD_TEXT_SIZE] = {};
    QD_digit_OBC_with_standard_fix(&v.Value(), text, 8, 2, 1);
    return QDString(reinterpret_cast<const char*>(text));
}

// The box from lo to hi in y over [left, left + width] in x, valid.
s_region ColumnBox(const SCReal& left, const SCReal& width, SCReal lo, SCReal hi) {
    // A negative value reaches below the axis: 0 and -3 become a box from -3 to 0, so ymin never
    // exceeds ymax.
    if (lo > hi) std::swap(lo, hi);
    s_region r(left, lo, left + width, hi);
    r.valid = 1;
    return r;
}

// The same box turned on its side.
s_region TurnedBox(const s_region& b) {
    s_region r(b.ymin, b.xmin, b.ymax, b.xmax);
    // The flag is copied by hand because DrawDataSet skips boxes that are not valid.
    r.valid = b.valid;
    return r;
}

// The value axis runs along x: the category interval comes from the y
// interval of the column kinds' scaling.
void BarDomainRange(CalcGraph& g, SWInterval& d, SWInterval& r) {
    g.CalcGraph::AutoDomainRange(r, d);
    r.hi = r.hi + ColumnHalf();
}

// A bar chart's ticks: the values run along x, the categories along y.
void AnnotateBarXTick(ColumnCalcGraph& g, SCWorldWindow& w, SCReal x, SCReal y) {
    SCReal v = x;
    if (g.columnData) g.columnData->UnshiftData(v);
    w.Annotate(s_point(x, y), ColumnTickText(v), South, 1, 0, 4, true);
}

// The category position is unshifted on a copy, so the label still sits at the tick.
// AnnotateBarXTick does the same with the series' value shift.
void AnnotateBarYTick(ColumnCalcGraph& g, SCWorldWindow& w, SCReal x, SCReal y) {
    SCReal v = y;
    g.UnshiftXData(v);
    w.Annotate(s_point(x, y), ColumnTickText(v), West, 1, 0, 4, true);
}

// A stacked chart of either 100 % or plain segments over u.
PCalcGraphData StackedOver(const PCalcGraphData& u, bool percent) {
    if (percent) {
        // Row independence is set and the data prepared on u itself before the 100 % series is
        // built over it. Keep this order.
        u->SetIndependentRows(true);
        u->PrepareData();
        return PCalcGraphData(new Stacked100ColumnCalcGraphData(u));
    }
    return PCalcGraphData(new StackedColumnCalcGraphData(u));
}

} // namespace

// ---- clustered columns -------------------------------------------------------------------

ColumnCalcGraph::ColumnCalcGraph(const PCalcGraphData& d, gob_list* curves) : CalcGraph(d, curves), columnData(d) {
    // Virtual calls made from a constructor reach only this class's versions, so derived kinds
    // must work out the width again in their own constructors.
    CalculateWidth();
}

Graph* ColumnCalcGraph::clone() {
    auto* copy = new ColumnCalcGraph(columnData, curveList);
    copy->AfterClone(this);
    return copy;
}

int ColumnCalcGraph::NDisplayedColumns() { return columnData ? columnData->NCols() : 0; }

// Each category is one unit wide and holds c columns plus one column's width of gap, half of it on
// either side. Three series give a width of 0.25 and an offset of 0.125. When the marking splits
// the series, only the first and last are drawn, so clustered kinds count two columns (width 1/3)
// and stacked kinds one (width 1/2). Run this again whenever the number of columns shown changes.
void ColumnCalcGraph::CalculateWidth() {
    int c = NDisplayedColumns();
    if (SplitAcrossSeries()) {
        const int kind = ButtonType();
        if (kind >= TypeStackedColumn && kind <= TypeStacked100Bar) c = 1;
        else if (kind == TypeColumn || kind == TypeBar) c = 2;
    }
    columnWidth = ChartReal(1) / ChartReal(1 + c);
    columnOffset = columnWidth * ColumnHalf();
}

void ColumnCalcGraph::AutoDomainRange(SWInterval& d, SWInterval& r) {
    CalcGraph::AutoDomainRange(d, r);
    // The last category is centred on a whole number, so its columns reach past it; the half unit
    // keeps them in view.
    d.hi = d.hi + ColumnHalf();
}

// With the points split, the first takes place 0 and any other place 1. Only the first and last
// are drawn then, so they stand side by side.
int ColumnCalcGraph::Slot(int point) {
    if (SplitAcrossPoints()) return point == 0 ? 0 : 1;
    return point;
}

// The block of point p is centred on x = p + 1. With three series, point 1 and series 2 give 0.5 +
// 1 + 0.125 + 2 * 0.25 = 2.125, and the column ends at 2.375. A split across the series bypasses
// ColumnIndex and uses places 0 and 1.
SCReal ColumnCalcGraph::BoxLeft(int point, int series) {
    int k = ColumnIndex(series);
    if (SplitAcrossSeries()) k = series == 0 ? 0 : 1;
    return ColumnHalf() + ChartReal(Slot(point)) + columnOffset + ChartReal(k) * columnWidth;
}

s_region ColumnCalcGraph::GetBox(int point, int series) {
    const SCReal v = columnData ? columnData->Element(point, series) : ColumnZero();
    return ColumnBox(BoxLeft(point, series), columnWidth, ColumnZero(), v);
}

// The middle of the column's value end: the top for a positive value, the bottom for a negative
// one.
s_point ColumnCalcGraph::GetPoint(int point, int series) {
    const SCReal v = columnData ? columnData->Element(point, series) : ColumnZero();
    return s_point(BoxLeft(point, series) + columnWidth * ColumnHalf(), v);
}

// Clipping changes the caller's box, so pass one that is not needed afterwards.
void ColumnCalcGraph::DrawBox(SCWorldWindow& w, s_region& box, unsigned short colour) {
    Clip(box);
    KitScreen* screen = KitThing::Screen();
    if (!screen || !w.window) return;
    const QDRect r = w.WorldToScreen(box);
    screen->Rectangle(w.window, KitRect(r), KitColor(0, colour, KitColor::Fill), 1, 0, 0);
}

// GetBox is virtual, which lets bars and stacked kinds use this loop unchanged. A cell without
// data is skipped and leaves its place empty, as the other columns do not move up.
void ColumnCalcGraph::DrawDataSet(SCWorldWindow& w, int series, int colourSeries) {
    if (!columnData) return;
    const bool split = columnData->SeparateCount() >= kColumnSeparateMax;
    const bool along = SplitAcrossPoints();
    const int rows = columnData->NRows();
    const int k = split ? colourSeries : series;
    for (int p = 0; p < rows; ++p) {
        // The slot of a middle point would coincide with that of the last one, so the middle
        // points must be left out here.
        if (along && p != 0 && p != rows - 1) continue;
        if (!HaveData(p, series)) continue;
        s_region box = GetBox(p, series);
        if (!box.valid) continue;
        DrawBox(w, box, GetCachedColor(p, k));
    }
}

void ColumnCalcGraph::DrawGraphNoAdornments(SCWorldWindow& w) {
    // The clip bounds have to be set for this window before any box is drawn, because DrawBox
    // clips against them.
    SetScreenClipParameters(w);
    if (columnData) {
        const int cols = columnData->NCols();
        const bool across = SplitAcrossSeries();
        for (int s = FirstSeries(); s < cols; ++s) {
            if (across && s != FirstSeries() && s != cols - 1) continue;
            DrawDataSet(w, s, across ? (s == FirstSeries() ? FirstSeries() : cols - 1) : s);
        }
    }
    if (curveList) curveList->draw(&w);
}

// Tests the value point alone, not the body of the column.
bool ColumnCalcGraph::IntersectsRegionTight(const s_region& region, int p, int s) {
    return HaveData(p, s) && region.contains(GetPoint(p, s));
}

// A pick counts when its centre lies inside the column or when the region covers the value point.
// The second test keeps very flat columns, such as one for a value of zero, within reach of the
// pen.
bool ColumnCalcGraph::IntersectsRegion(const s_region& region, int p, int s) {
    if (!HaveData(p, s)) return false;
    const s_point centre((region.xmin + region.xmax) * ColumnHalf(), (region.ymin + region.ymax) * ColumnHalf());
    if (GetBox(p, s).contains(centre)) return true;
    return IntersectsRegionTight(region, p, s);
}

void ColumnCalcGraph::HighlightSelection(SCWorldWindow* w, bool on, GeometrySelection* sel) {
    if (CalcGraphSelection* s = ColumnPointOf(sel)) {
        // The handle is drawn only if the selection belongs to this very series object and its
        // cell still has data, but a point selection ends here in either case.
        if (w && s->data.Get() == data.Get() && HaveData(s->point, s->series))
            w->DragHandle(GetPoint(s->point, s->series), on, 3);
        return;
    }
    CalcGraph::HighlightSelection(w, on, sel);
}

bool ColumnCalcGraph::SelectedEntitiesBoundingBox(s_region& region) {
    s_point p;
    if (!GetSelectionPoint(p)) return false;
    region = s_region(p, p);
    return true;
}

// All three conversions go back to the underlying series, so a chart that is already stacked is
// not stacked a second time. They need a series: columnData is not tested.
CalcGraph* ColumnCalcGraph::CreateClusteredGraph() {
    return new ColumnCalcGraph(columnData->UnderlyingData(), curveList);
}

CalcGraph* ColumnCalcGraph::CreateStackedGraph() {
    return new StackedColumnCalcGraph(StackedOver(columnData->UnderlyingData(), false), curveList);
}

CalcGraph* ColumnCalcGraph::CreateStacked100Graph() {
    return new StackedColumnCalcGraph(StackedOver(columnData->UnderlyingData(), true), curveList);
}

// ---- bars --------------------------------------------------------------------------------

Graph* BarCalcGraph::clone() {
    auto* copy = new BarCalcGraph(columnData, curveList);
    copy->AfterClone(this);
    return copy;
}

void BarCalcGraph::AutoDomainRange(SWInterval& d, SWInterval& r) { BarDomainRange(*this, d, r); }

void BarCalcGraph::AnnotateXTick(SCWorldWindow& w, SCReal x, SCReal y) { AnnotateBarXTick(*this, w, x, y); }

void BarCalcGraph::AnnotateYTick(SCWorldWindow& w, SCReal x, SCReal y) { AnnotateBarYTick(*this, w, x, y); }

// Values run along x in a bar chart, so only the horizontal part of the drag changes the cell.
void BarCalcGraph::MoveSelection(SCReal dx, SCReal, SCReal) { CalcGraph::MoveSelection(dx); }

// Calls the column version by name and swaps the result: a column point at (1, 5) becomes a bar
// point at (5, 1). Drawing, picking and the drag handle all follow from this and GetBox.
s_point BarCalcGraph::GetPoint(int point, int series) {
    const s_point p = ColumnCalcGraph::GetPoint(point, series);
    return s_point(p.y, p.x);
}

s_region BarCalcGraph::GetBox(int point, int series) { return TurnedBox(ColumnCalcGraph::GetBox(point, series)); }

CalcGraph* BarCalcGraph::CreateClusteredGraph() { return new BarCalcGraph(columnData->UnderlyingData(), curveList); }

CalcGraph* BarCalcGraph::CreateStackedGraph() {
    return new StackedBarCalcGraph(StackedOver(columnData->UnderlyingData(), false), curveList);
}

CalcGraph* BarCalcGraph::CreateStacked100Graph() {
    return new StackedBarCalcGraph(StackedOver(columnData->UnderlyingData(), true), curveList);
}

// ---- stacked columns ---------------------------------------------------------------------

StackedColumnCalcGraph::StackedColumnCalcGraph(const PCalcGraphData& d, gob_list* curves)
    : ColumnCalcGraph(d, curves) {
    // Repeated after the base constructor, whose own call could not yet see this class's
    // overrides.
    CalculateWidth();
}

Graph* StackedColumnCalcGraph::clone() {
    auto* copy = new StackedColumnCalcGraph(columnData, curveList);
    copy->AfterClone(this);
    return copy;
}

// One class serves both stacked kinds, and the series decides which it is. Without a series the
// answer is the plain stacked kind.
int StackedColumnCalcGraph::Type() {
    return columnData && columnData->Type() == CalcGraphData::TypeStacked100Column ? TypeStacked100Column
                                                                                   : TypeStackedColumn;
}

// No column index enters the left edge, so all series of a point share one column and differ only
// in y. The stacked series supplies both ends of the segment; with any other series the element's
// value is used as the end.
s_region StackedColumnCalcGraph::GetBox(int point, int series) {
    const SCReal left = ColumnHalf() + ChartReal(Slot(point)) + columnOffset;
    SCReal start, end;
    if (auto* stacked = dynamic_cast<StackedColumnCalcGraphData*>(data.Get())) {
        stacked->GetElementBoundaries(point, series, start, end);
    } else if (columnData) {
        end = columnData->Element(point, series);
    }
    return ColumnBox(left, columnWidth, start, end);
}

// Marks the element's own value in the middle of the shared column, which is the point that
// picking and the drag handle use.
s_point StackedColumnCalcGraph::GetPoint(int point, int series) {
    const SCReal left = ColumnHalf() + ChartReal(Slot(point)) + columnOffset;
    return s_point(left + columnWidth * ColumnHalf(), columnData ? columnData->Element(point, series) : ColumnZero());
}

// ---- stacked bars ------------------------------------------------------------------------

Graph* StackedBarCalcGraph::clone() {
    auto* copy = new StackedBarCalcGraph(columnData, curveList);
    copy->AfterClone(this);
    return copy;
}

int StackedBarCalcGraph::Type() {
    return columnData && columnData->Type() == CalcGraphData::TypeStacked100Column ? TypeStacked100Bar
                                                                                   : TypeStackedBar;
}

// Stacked bars build on the stacked columns, not on the clustered bars, so the turned axes, ticks
// and dragging are set up again here through the same helpers.
void StackedBarCalcGraph::AutoDomainRange(SWInterval& d, SWInterval& r) { BarDomainRange(*this, d, r); }

void StackedBarCalcGraph::AnnotateXTick(SCWorldWindow& w, SCReal x, SCReal y) { AnnotateBarXTick(*this, w, x, y); }

void StackedBarCalcGraph::AnnotateYTick(SCWorldWindow& w, SCReal x, SCReal y) { AnnotateBarYTick(*this, w, x, y); }

void StackedBarCalcGraph::MoveSelection(SCReal dx, SCReal, SCReal) { CalcGraph::MoveSelection(dx); }

s_point StackedBarCalcGraph::GetPoint(int point, int series) {
    const s_point p = StackedColumnCalcGraph::GetPoint(point, series);
    return s_point(p.y, p.x);
}

// The segment is worked out upright, boundaries included, and only then turned.
s_region StackedBarCalcGraph::GetBox(int point, int series) {
    return TurnedBox(StackedColumnCalcGraph::GetBox(point, series));
}

// Every conversion of a bar chart yields a bar chart, so the orientation survives a change of
// stacking.
CalcGraph* StackedBarCalcGraph::CreateClusteredGraph() {
    return new BarCalcGraph(columnData->UnderlyingData(), curveList);
}

CalcGraph* StackedBarCalcGraph::CreateStackedGraph() {
    return new StackedBarCalcGraph(StackedOver(columnData->UnderlyingData(), false), curveList);
}

CalcGraph* StackedBarCalcGraph::CreateStacked100Graph() {
    return new StackedBarCalcGraph(StackedOver(columnData->UnderlyingData(), true), curveList);
}

// ---- lines and columns -------------------------------------------------------------------

LineAndColumnCalcGraph::LineAndColumnCalcGraph(const PCalcGraphData& d, gob_list* curves, const int* columns)
    : ColumnCalcGraph(d, curves) {
    const int n = columnData ? std::max(columnData->NCols(), 0) : 0;
    isColumn.assign(static_cast<size_t>(n), 0);
    columnIndex.assign(static_cast<size_t>(n), 0);
    for (int i = 0; i < n && columns; ++i) isColumn[static_cast<size_t>(i)] = columns[i] ? 1 : 0;
    RecomputeColumns();
}

LineAndColumnCalcGraph::LineAndColumnCalcGraph(const PCalcGraphData& d, gob_list* curves, int type)
    : ColumnCalcGraph(d, curves) {
    const int n = columnData ? std::max(columnData->NCols(), 0) : 0;
    isColumn.assign(static_cast<size_t>(n), type == TypeColumn ? 1 : 0);
    columnIndex.assign(static_cast<size_t>(n), 0);
    RecomputeColumns();
}

Graph* LineAndColumnCalcGraph::clone() {
    // The copy gets its flags through the constructor, which stores them in a vector of its own.
    auto* copy = new LineAndColumnCalcGraph(columnData, curveList, isColumn.data());
    copy->AfterClone(this);
    return copy;
}

bool LineAndColumnCalcGraph::SeriesIsColumn(int series) const {
    return series >= 0 && static_cast<size_t>(series) < isColumn.size() && isColumn[static_cast<size_t>(series)];
}

int LineAndColumnCalcGraph::ColumnIndex(int series) {
    return series >= 0 && static_cast<size_t>(series) < columnIndex.size() ? columnIndex[static_cast<size_t>(series)]
                                                                           : 0;
}

// Numbers the column series from left to right without gaps: flags 1, 0, 1 give series 0 index 0
// and series 2 index 1, with a count of 2. A line series keeps whatever index it had, so check
// SeriesIsColumn before relying on ColumnIndex. The width comes last because it depends on the
// columns shown.
void LineAndColumnCalcGraph::RecomputeColumns() {
    columnCount = 0;
    const int n = columnData ? columnData->NCols() : 0;
    for (int i = 0; i < n && static_cast<size_t>(i) < isColumn.size(); ++i)
        if (isColumn[static_cast<size_t>(i)]) columnIndex[static_cast<size_t>(i)] = columnCount++;
    CalculateWidth();
}

void LineAndColumnCalcGraph::MakeAllSeriesLines() {
    for (int& c : isColumn) c = 0;
    RecomputeColumns();
}

// A series number out of range is ignored, and the width and indexes stay as they were.
void LineAndColumnCalcGraph::SetSeriesColumn(int series, bool column) {
    if (series < 0 || static_cast<size_t>(series) >= isColumn.size()) return;
    isColumn[static_cast<size_t>(series)] = column ? 1 : 0;
    RecomputeColumns();
}

// True as soon as one series is a line, and also when there is no series at all.
bool LineAndColumnCalcGraph::IsLine() { return !columnData || columnCount != columnData->NCols(); }

// The half is an integer division: of five series, one column still counts as a line chart and two
// as a column chart. Of three, a single column is enough. The stacking conversions choose their
// result by this.
int LineAndColumnCalcGraph::ButtonType() {
    if (columnCount == 0) return TypeLine;
    const int n = columnData ? columnData->NCols() : 0;
    return columnCount < n / 2 ? TypeLine : TypeColumn;
}

s_point LineAndColumnCalcGraph::GetPoint(int point, int series) {
    if (SeriesIsColumn(series)) return ColumnCalcGraph::GetPoint(point, series);
    // A line point lies at p + 1, the centre of that category's block of columns, so lines and
    // columns of one category line up.
    SCReal x = ChartReal(point + 1);
    // The last point of a split moves to x = 2, the centre of slot 1 where the last columns stand.
    if (SplitAcrossPoints() && columnData && point == columnData->NRows() - 1) x = ChartReal(kColumnSeparateMax);
    return s_point(x, columnData ? columnData->Element(point, series) : ColumnZero());
}

void LineAndColumnCalcGraph::DrawGraphNoAdornments(SCWorldWindow& w) {
    SetScreenClipParameters(w);
    if (columnData) {
        const int cols = columnData->NCols();
        const bool across = SplitAcrossSeries();
        // The boxes first, so that the lines lie over them.
        for (int pass = 0; pass < 2; ++pass)
            for (int s = FirstSeries(); s < cols; ++s) {
                if (across && s != FirstSeries() && s != cols - 1) continue;
                const int c = across ? (s == FirstSeries() ? FirstSeries() : cols - 1) : s;
                if (pass == 0 && SeriesIsColumn(s)) ColumnCalcGraph::DrawDataSet(w, s, c);
                if (pass == 1 && !SeriesIsColumn(s)) DrawDataSetAsLine(w, s, c);
            }
    }
    if (curveList) curveList->draw(&w);
}

bool LineAndColumnCalcGraph::IntersectsRegionTight(const s_region& region, int p, int s) {
    return HaveData(p, s) && region.contains(GetPoint(p, s));
}

// A line series can be hit only at its points, a column series also anywhere inside its box.
bool LineAndColumnCalcGraph::IntersectsRegion(const s_region& region, int p, int s) {
    if (IntersectsRegionTight(region, p, s)) return true;
    return SeriesIsColumn(s) && ColumnCalcGraph::IntersectsRegion(region, p, s);
}

// A stacked chart does not mix lines and columns: the kind ButtonType reports is applied to all
// series, and the flags per series are not carried over.
CalcGraph* LineAndColumnCalcGraph::CreateStackedGraph() {
    if (ButtonType() == TypeLine)
        return new LineCalcGraph(PCalcGraphData(new StackedCalcGraphData(columnData->UnderlyingData())), curveList);
    return ColumnCalcGraph::CreateStackedGraph();
}

CalcGraph* LineAndColumnCalcGraph::CreateStacked100Graph() {
    if (ButtonType() == TypeLine) {
        PCalcGraphData u = columnData->UnderlyingData();
        // As in StackedOver, the underlying series is set up and prepared before the 100 % series
        // is built over it.
        u->SetIndependentRows(true);
        u->PrepareData();
        return new LineCalcGraph(PCalcGraphData(new Stacked100CalcGraphData(u)), curveList);
    }
    return ColumnCalcGraph::CreateStacked100Graph();
}

void LineAndColumnCalcGraph::GetDescription(SpreadsheetGraphDescription& description) {
    CalcGraph::GetDescription(description);
    // The count matches the entries written below, since each change of the flags also runs
    // RecomputeColumns. The entries are packed: flags 0, 1, 1 store series 1 at place 0 and series
    // 2 at place 1.
    description.SetNSubgraphCols(columnCount);
    int k = 0;
    for (size_t i = 0; i < isColumn.size(); ++i)
        if (isColumn[i]) description.SetSubgraphCol(k++, static_cast<int>(i));
}
