// Line and scatter charts: each series as markers joined by straight
// lines. A line chart puts row r at category r + 1; a scatter chart takes
// column 0 as every point's x and draws the columns from 1 on; a scatter
// of a single column plots row r at x = r + 1 like a line chart.
#pragma once

#include "apps/charts/CalcGraph.h"

class LineCalcGraph : public CalcGraph {
public:
    LineCalcGraph(const PCalcGraphData& data, gob_list* curves) : CalcGraph(data, curves) {}

    Graph* clone() override;
    void DrawGraphNoAdornments(SCWorldWindow& w) override;
    using CalcGraph::DrawGraphNoAdornments;
    bool IntersectsRegion(const s_region& region, int point, int series) override;
    void HighlightSelection(SCWorldWindow* w, bool on, GeometrySelection* sel) override;
    using CalcGraph::HighlightSelection;
    bool SelectedEntitiesBoundingBox(s_region& region) override;
    bool IsLine() override { return true; }
    s_point GetPoint(int point, int series) override;
    // 2 over stacked data, 3 over 100 % stacked data, else 1.
    int Type() override;
};

class ScatterCalcGraph : public LineCalcGraph {
public:
    // Column 0 keeps a scaling of its own.
    ScatterCalcGraph(const PCalcGraphData& data, gob_list* curves);

    Graph* clone() override;
    void AutoDomainRange(SWInterval& domain, SWInterval& range) override;
    int SelectionStyle() override { return 1; }
    bool GetRegressionData(PCalcGraphData& out) override;
    void ResetDataShiftSettings() override;
    int NSeries() override;
    bool HaveData(int point, int series) override;
    // Both coordinates move; the regressions follow.
    void MoveSelection(SCReal dx, SCReal dy, SCReal pixel) override;
    using CalcGraph::MoveSelection;
    bool IsLine() override { return false; }
    int DefaultDragDirections() override { return 3; }
    s_point GetPoint(int point, int series) override;
    int FirstSeries() override { return 1; }
    void UnshiftXData(SCReal& value) override;
    int Type() override { return TypeScatter; }
};

class SingleColumnScatterCalcGraph : public LineCalcGraph {
public:
    SingleColumnScatterCalcGraph(const PCalcGraphData& data, gob_list* curves) : LineCalcGraph(data, curves) {}

    Graph* clone() override;
    bool IsLine() override { return false; }
    int Type() override { return TypeScatter; }
    int ButtonType() override { return TypeScatter; }
};
