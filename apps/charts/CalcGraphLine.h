// Line and scatter charts: each series as markers joined by straight
// lines. A line chart puts row r at category r + 1; a scatter chart takes
// column 0 as every point's x and draws the columns from 1 on; a scatter
// of a single column plots row r at x = r + 1 like a line chart.
#pragma once

#include "apps/charts/CalcGraph.h"
#include "apps/charts/CalcGraphDataViews.h"
#include "apps/graphics/SCWorldWindow.h"

// The point selection held by sel, or null.
inline CalcGraphSelection* ChartPointSelection(GeometrySelection* sel) {
    return sel && sel->type() == CalcGraphSelection::kKind ? static_cast<CalcGraphSelection*>(sel) : nullptr;
}

// The category of a line chart's last point when the marking is split
// along the points.
constexpr int kLineSplitCategory = 2;

// The points of a line chart over any calculated graph (the chart's own,
// or one that draws its points in its own way): row r of a series at
// category r + 1 (the far end when the marking is split along the points),
// picked within a region and highlighted by a drag handle.
template <class Base> class LinePointsOf : public Base {
public:
    using Base::Base;

    bool IntersectsRegion(const s_region& region, int point, int series) override {
        return this->HaveData(point, series) && region.contains(this->GetPoint(point, series));
    }
    void HighlightSelection(SCWorldWindow* w, bool on, GeometrySelection* sel) override {
        if (CalcGraphSelection* s = ChartPointSelection(sel)) {
            if (w && s->data.Get() == this->data.Get() && this->HaveData(s->point, s->series))
                w->DragHandle(this->GetPoint(s->point, s->series), on, 3);
            return;
        }
        Base::HighlightSelection(w, on, sel);
    }
    using Base::HighlightSelection;
    bool SelectedEntitiesBoundingBox(s_region& region) override {
        s_point p;
        if (!this->GetSelectionPoint(p)) return false;
        region = s_region(p, p);
        return true;
    }
    bool IsLine() override { return true; }
    s_point GetPoint(int point, int series) override {
        SCReal x = ChartReal(point + 1);
        if (this->SplitAcrossPoints() && this->data && point == this->data->NRows() - 1) x = ChartReal(kLineSplitCategory);
        return s_point(x, this->data ? this->data->Element(point, series) : SCReal());
    }
};

// The points of a scatter chart over a line chart of either kind: column 0
// is every point's x (scaled on its own), a point needs both values, and a
// drag moves both; the regressions fit x against the selected or only
// series.
template <class Line> class ScatterPointsOf : public Line {
public:
    ScatterPointsOf(const PCalcGraphData& data, gob_list* curves) : Line(data, curves) {
        if (this->data) this->data->FirstColumnSeparate(true);
    }

    void AutoDomainRange(SWInterval& d, SWInterval& r) override {
        if (!this->data) {
            d = r = CalcGraph::CreateInterval(SCReal(obcd{}), SCReal(obcd{}));
            return;
        }
        d = CalcGraph::CreateInterval(this->data->ColumnMin(0), this->data->ColumnMax(0));
        r = CalcGraph::CreateInterval(this->data->Min(1, 0), this->data->Max(1));
    }
    int SelectionStyle() override { return 1; }
    bool GetRegressionData(PCalcGraphData& out) override {
        if (!this->data) return false;
        int s = -1;
        if (CalcGraphSelection* sel = ChartPointSelection(this->selection.Get())) s = sel->series;
        else if (NSeries() == 1) s = 1;
        else if (this->SplitAcrossSeries()) s = this->data->NCols() - 1;
        if (s < 0) return false;
        out = PCalcGraphData(new CalcGraphDataUnion(PCalcGraphData(new CalcGraphDataSubinterval(this->data, 0, 0)),
                                                    PCalcGraphData(new CalcGraphDataSubinterval(this->data, s, s))));
        return true;
    }
    void ResetDataShiftSettings() override {
        if (!this->data) return;
        this->data->FirstColumnSeparate(true);
        this->data->ResetIndependentRows();
    }
    int NSeries() override { return this->data ? this->data->NCols() - 1 : 0; }
    bool HaveData(int point, int series) override {
        return this->data && this->data->HaveData(point, series) && this->data->HaveData(point, 0);
    }
    // Both coordinates move; the regressions follow.
    void MoveSelection(SCReal dx, SCReal dy, SCReal) override {
        CalcGraphSelection* s = ChartPointSelection(this->selection.Get());
        if (!s || !this->data) return;
        this->AboutToChangeValue();
        if (this->data->CanSetElement(s->point, s->series))
            this->data->SetElement(s->point, s->series, this->data->Element(s->point, s->series) + dy);
        if (this->data->CanSetElement(s->point, 0))
            this->data->SetElement(s->point, 0, this->data->Element(s->point, 0) + dx);
        this->OnDataChanged(true);
    }
    using Line::MoveSelection;
    bool IsLine() override { return false; }
    int DefaultDragDirections() override { return 3; }
    s_point GetPoint(int point, int series) override {
        if (!this->data) return s_point();
        return s_point(this->data->Element(point, 0), this->data->Element(point, series));
    }
    int FirstSeries() override { return 1; }
    void UnshiftXData(SCReal& value) override {
        if (this->data) this->data->UnshiftXData(value);
    }
    int Type() override { return CalcGraph::TypeScatter; }
};

class LineCalcGraph : public LinePointsOf<CalcGraph> {
public:
    LineCalcGraph(const PCalcGraphData& data, gob_list* curves) : LinePointsOf<CalcGraph>(data, curves) {}

    Graph* clone() override;
    void DrawGraphNoAdornments(SCWorldWindow& w) override;
    using CalcGraph::DrawGraphNoAdornments;
    // 2 over stacked data, 3 over 100 % stacked data, else 1.
    int Type() override;
};

class ScatterCalcGraph : public ScatterPointsOf<LineCalcGraph> {
public:
    using ScatterPointsOf<LineCalcGraph>::ScatterPointsOf;

    Graph* clone() override;
};

class SingleColumnScatterCalcGraph : public LineCalcGraph {
public:
    SingleColumnScatterCalcGraph(const PCalcGraphData& data, gob_list* curves) : LineCalcGraph(data, curves) {}

    Graph* clone() override;
    bool IsLine() override { return false; }
    int Type() override { return TypeScatter; }
    int ButtonType() override { return TypeScatter; }
};
