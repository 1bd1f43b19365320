#include "apps/charts/CalcGraphLine.h"

#include "apps/charts/CalcGraphDataViews.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/graphics/SCWorldWindow.h"

namespace {

constexpr int kLineSeparateMax = 2;

CalcGraphSelection* LinePointOf(GeometrySelection* s) {
    return s && s->type() == CalcGraphSelection::kKind ? static_cast<CalcGraphSelection*>(s) : nullptr;
}

} // namespace

// ---- line chart --------------------------------------------------------------------------

Graph* LineCalcGraph::clone() {
    auto* copy = new LineCalcGraph(data, curveList);
    copy->AfterClone(this);
    return copy;
}

int LineCalcGraph::Type() {
    if (!data) return TypeLine;
    switch (data->Type()) {
    case CalcGraphData::TypeStacked: return TypeStackedLine;
    case CalcGraphData::TypeStacked100: return TypeStacked100Line;
    default: return TypeLine;
    }
}

s_point LineCalcGraph::GetPoint(int point, int series) {
    SCReal x = ChartReal(point + 1);
    if (SplitAcrossPoints() && data && point == data->NRows() - 1) x = ChartReal(kLineSeparateMax);
    return s_point(x, data ? data->Element(point, series) : SCReal());
}

void LineCalcGraph::DrawGraphNoAdornments(SCWorldWindow& w) {
    SetScreenClipParameters(w);
    if (data) {
        const int cols = data->NCols(), kind = ButtonType();
        const bool across = SplitAcrossSeries();
        for (int s = FirstSeries(); s < cols; ++s) {
            int c = s;
            if (across) {
                if (kind == TypeStackedLine || kind == TypeStacked100Line) {
                    if (s == FirstSeries()) c = FirstSeries();
                    else if (s == cols - 1) c = cols - 1;
                    else continue;
                } else if (kind == TypeScatter) {
                    if (s != cols - 1) continue;
                    c = cols - 1;
                }
            }
            DrawDataSetAsLine(w, s, c);
        }
    }
    if (curveList) curveList->draw(&w);
}

bool LineCalcGraph::IntersectsRegion(const s_region& region, int point, int series) {
    return HaveData(point, series) && region.contains(GetPoint(point, series));
}

void LineCalcGraph::HighlightSelection(SCWorldWindow* w, bool on, GeometrySelection* sel) {
    if (CalcGraphSelection* s = LinePointOf(sel)) {
        if (w && s->data.Get() == data.Get() && HaveData(s->point, s->series))
            w->DragHandle(GetPoint(s->point, s->series), on, 3);
        return;
    }
    CalcGraph::HighlightSelection(w, on, sel);
}

bool LineCalcGraph::SelectedEntitiesBoundingBox(s_region& region) {
    s_point p;
    if (!GetSelectionPoint(p)) return false;
    region = s_region(p, p);
    return true;
}

// ---- scatter chart -----------------------------------------------------------------------

ScatterCalcGraph::ScatterCalcGraph(const PCalcGraphData& d, gob_list* curves) : LineCalcGraph(d, curves) {
    if (data) data->FirstColumnSeparate(true);
}

Graph* ScatterCalcGraph::clone() {
    auto* copy = new ScatterCalcGraph(data, curveList);
    copy->AfterClone(this);
    return copy;
}

void ScatterCalcGraph::AutoDomainRange(SWInterval& d, SWInterval& r) {
    if (!data) {
        d = r = CreateInterval(SCReal(obcd{}), SCReal(obcd{}));
        return;
    }
    d = CreateInterval(data->ColumnMin(0), data->ColumnMax(0));
    r = CreateInterval(data->Min(1, 0), data->Max(1));
}

void ScatterCalcGraph::ResetDataShiftSettings() {
    if (!data) return;
    data->FirstColumnSeparate(true);
    data->ResetIndependentRows();
}

int ScatterCalcGraph::NSeries() { return data ? data->NCols() - 1 : 0; }

bool ScatterCalcGraph::HaveData(int point, int series) {
    return data && data->HaveData(point, series) && data->HaveData(point, 0);
}

s_point ScatterCalcGraph::GetPoint(int point, int series) {
    if (!data) return s_point();
    return s_point(data->Element(point, 0), data->Element(point, series));
}

void ScatterCalcGraph::UnshiftXData(SCReal& value) {
    if (data) data->UnshiftXData(value);
}

void ScatterCalcGraph::MoveSelection(SCReal dx, SCReal dy, SCReal) {
    CalcGraphSelection* s = LinePointOf(selection.Get());
    if (!s || !data) return;
    AboutToChangeValue();
    if (data->CanSetElement(s->point, s->series))
        data->SetElement(s->point, s->series, data->Element(s->point, s->series) + dy);
    if (data->CanSetElement(s->point, 0)) data->SetElement(s->point, 0, data->Element(s->point, 0) + dx);
    OnDataChanged(true);
}

bool ScatterCalcGraph::GetRegressionData(PCalcGraphData& out) {
    if (!data) return false;
    int s = -1;
    if (CalcGraphSelection* sel = LinePointOf(selection.Get())) s = sel->series;
    else if (NSeries() == 1) s = 1;
    else if (SplitAcrossSeries()) s = data->NCols() - 1;
    if (s < 0) return false;
    out = PCalcGraphData(new CalcGraphDataUnion(PCalcGraphData(new CalcGraphDataSubinterval(data, 0, 0)),
                                                PCalcGraphData(new CalcGraphDataSubinterval(data, s, s))));
    return true;
}

// ---- scatter of one column -----------------------------------------------------------------

Graph* SingleColumnScatterCalcGraph::clone() {
    auto* copy = new SingleColumnScatterCalcGraph(data, curveList);
    copy->AfterClone(this);
    return copy;
}
