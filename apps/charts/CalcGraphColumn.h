// Column kinds: every element a box standing on 0. Clustered columns put
// the series' boxes side by side in each category's slot (r + 0.5 to
// r + 1.5), stacked columns one box of segments per category, bars the
// same turned on their side, and the line-and-column chart draws each
// series either as columns or as a line over them.
#pragma once

#include <vector>

#include "apps/charts/CalcGraph.h"

class ColumnCalcGraph : public CalcGraph {
public:
    ColumnCalcGraph(const PCalcGraphData& data, gob_list* curves);

    Graph* clone() override;
    void AutoDomainRange(SWInterval& domain, SWInterval& range) override;
    void DrawGraphNoAdornments(SCWorldWindow& w) override;
    using CalcGraph::DrawGraphNoAdornments;
    bool IntersectsRegion(const s_region& region, int point, int series) override;
    bool IntersectsRegionTight(const s_region& region, int point, int series) override;
    void HighlightSelection(SCWorldWindow* w, bool on, GeometrySelection* sel) override;
    using CalcGraph::HighlightSelection;
    bool SelectedEntitiesBoundingBox(s_region& region) override;
    bool IsColumn() override { return true; }
    CalcGraph* CreateClusteredGraph() override;
    CalcGraph* CreateStackedGraph() override;
    CalcGraph* CreateStacked100Graph() override;
    s_point GetPoint(int point, int series) override;
    void CalculateWidth() override;
    int Type() override { return TypeColumn; }

    // The element's box; valid is set when it has one.
    virtual s_region GetBox(int point, int series);
    virtual void DrawBox(SCWorldWindow& w, s_region& box, unsigned short colour);
    virtual int NDisplayedColumns();
    virtual int ColumnIndex(int series) { return series; }

    // The boxes of one series.
    void DrawDataSet(SCWorldWindow& w, int series, int colourSeries);
    // The left edge of the element's box in its category.
    SCReal BoxLeft(int point, int series);

    SCReal columnWidth;
    SCReal columnOffset;
    PCalcGraphData columnData;

protected:
    // The category slot of a point: 0 or 1 when the marking is split along
    // the points.
    int Slot(int point);
};

class BarCalcGraph : public ColumnCalcGraph {
public:
    BarCalcGraph(const PCalcGraphData& data, gob_list* curves) : ColumnCalcGraph(data, curves) {}

    Graph* clone() override;
    void AutoDomainRange(SWInterval& domain, SWInterval& range) override;
    void AnnotateYTick(SCWorldWindow& w, SCReal x, SCReal y) override;
    void AnnotateXTick(SCWorldWindow& w, SCReal x, SCReal y) override;
    bool GetRegressionData(PCalcGraphData&) override { return false; }
    // The value runs along x.
    void MoveSelection(SCReal dx, SCReal dy, SCReal pixel) override;
    using CalcGraph::MoveSelection;
    bool IsColumn() override { return false; }
    bool AcceptsPaste() override { return false; }
    CalcGraph* CreateClusteredGraph() override;
    CalcGraph* CreateStackedGraph() override;
    CalcGraph* CreateStacked100Graph() override;
    int DefaultDragDirections() override { return 1; }
    s_point GetPoint(int point, int series) override;
    s_region GetBox(int point, int series) override;
    int Type() override { return TypeBar; }
};

class StackedColumnCalcGraph : public ColumnCalcGraph {
public:
    StackedColumnCalcGraph(const PCalcGraphData& data, gob_list* curves);

    Graph* clone() override;
    bool IsColumn() override { return false; }
    s_point GetPoint(int point, int series) override;
    s_region GetBox(int point, int series) override;
    int NDisplayedColumns() override { return 1; }
    // 8 over 100 % stacked column data, else 7.
    int Type() override;
};

class StackedBarCalcGraph : public StackedColumnCalcGraph {
public:
    StackedBarCalcGraph(const PCalcGraphData& data, gob_list* curves) : StackedColumnCalcGraph(data, curves) {}

    Graph* clone() override;
    void AutoDomainRange(SWInterval& domain, SWInterval& range) override;
    void AnnotateYTick(SCWorldWindow& w, SCReal x, SCReal y) override;
    void AnnotateXTick(SCWorldWindow& w, SCReal x, SCReal y) override;
    bool GetRegressionData(PCalcGraphData&) override { return false; }
    void MoveSelection(SCReal dx, SCReal dy, SCReal pixel) override;
    using CalcGraph::MoveSelection;
    bool AcceptsPaste() override { return false; }
    CalcGraph* CreateClusteredGraph() override;
    CalcGraph* CreateStackedGraph() override;
    CalcGraph* CreateStacked100Graph() override;
    int DefaultDragDirections() override { return 1; }
    s_point GetPoint(int point, int series) override;
    s_region GetBox(int point, int series) override;
    // 10 over 100 % stacked column data, else 9.
    int Type() override;
};

class LineAndColumnCalcGraph : public ColumnCalcGraph {
public:
    // isColumn: 1 for a column series, 0 for a line, one per series.
    LineAndColumnCalcGraph(const PCalcGraphData& data, gob_list* curves, const int* isColumn);
    // Every series a column for type 5, else a line.
    LineAndColumnCalcGraph(const PCalcGraphData& data, gob_list* curves, int type);

    Graph* clone() override;
    void DrawGraphNoAdornments(SCWorldWindow& w) override;
    using CalcGraph::DrawGraphNoAdornments;
    bool IntersectsRegion(const s_region& region, int point, int series) override;
    bool IntersectsRegionTight(const s_region& region, int point, int series) override;
    bool MovePointIntersectsRegion(const s_region& region, int point, int series) override {
        return IntersectsRegionTight(region, point, series);
    }
    // Some series is a line.
    bool IsLine() override;
    CalcGraph* CreateStackedGraph() override;
    CalcGraph* CreateStacked100Graph() override;
    s_point GetPoint(int point, int series) override;
    // The line button while fewer than half the series are columns.
    int ButtonType() override;
    void GetDescription(SpreadsheetGraphDescription& description) override;
    int NDisplayedColumns() override { return columnCount; }
    int ColumnIndex(int series) override;
    int Type() override { return TypeLineAndColumn; }
    void SetSeriesColumn(int series, bool column) override;

    void RecomputeColumns();
    void MakeAllSeriesLines();
    bool SeriesIsColumn(int series) const;

    std::vector<int> columnIndex;
    int columnCount = 0;
    std::vector<int> isColumn;
};
