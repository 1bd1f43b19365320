// The picture plot's graphs of its sheet: a chart series drawn as points
// over the picture, each point a 19 x 19 marker in the colour of its cell,
// never joined by lines, with the regression curves and graph functions of
// the window's object list over them. A point far outside the view is drawn
// at the edge of a box one view beyond it. The scatter kind plots y (from
// column 1 on) against x (column 0); the single-column kind each column
// against its row number.
#pragma once

#include <string>

#include "apps/charts/CalcGraph.h"
#include "apps/charts/CalcGraphLine.h"

class PPCalcGraph : public CalcGraph {
public:
    static constexpr int kMarkerSize = 19;

    PPCalcGraph(const PCalcGraphData& data, gob_list* objects);

    void AdjustAutoDomain(SWInterval& domain) override;
    void DrawHighlights2(SCWorldWindow& w) override;
    void SetGridDrawn(bool drawn) override { gridDrawn = drawn ? 1 : 0; }
    void AnnotateYTick(SCWorldWindow& w, SCReal x, SCReal y) override;
    void AnnotateXTick(SCWorldWindow& w, SCReal x, SCReal y) override;

    // One series as markers (the lines bit is kept but not drawn).
    void DrawDataSetAsLine(SCWorldWindow& w, int series, int colourSeries);
    void DrawSymbol(SCWorldWindow& w, s_point p, unsigned short colour);
    // Row i of the marker mask: bit (18 - j) set for a drawn pixel j.
    static uint32_t MarkerRow(int i);

    // ---- regression curves (PPCalcGraphRegressions.cpp)
    using CalcGraph::AddRegression;
    // A fit of the kind over the selected or only series, drawn for the
    // graph of mode (0 x-y, 1 t-x, 2 t-y); null when none can be made.
    gobject* AddRegression(int kind, bool showResults, unsigned short colour, int mode);
    // The copy of graph function py<number> (mode 3 with its object).
    gobject* AddRegression(int kind, bool showResults, unsigned short colour, int mode, gobject* source,
                           int number);
    // Every curve fitted again for the graph "@PPMODE" names (none
    // without it); a graph function's copy keeps its text.
    void OnDataChanged(bool recompute) override;
    void OnDataChanged(bool recompute, int mode);
    // The caption of the selection in the x-y graph (view 0), t-x (1) or
    // t-y (2): "y=..." / "x=..." for a curve (x read as t in the t views),
    // "x,y" / "t,x" / "t,y" and the point's value for a point, the view's
    // name without a selection (nothing for hint 3).
    QDString SelectionDescription(int view, int hint);
    using CalcGraph::SelectionDescription;
    // Every x that stands alone (not inside a name such as max or exp)
    // becomes t.
    static std::string XAsT(const std::string& text);
    // The curve remembered by CheckSelection takes the colour; a graph
    // function's curve writes it into its function's record too.
    void ChengeSelection(unsigned short colour);

    // A function graph is the only live object of the list.
    bool HasOnlyOneGraph();
    gobject* GetOnlyOneGraph();
};

// The chart's line and scatter points over the picture plot's graph.
class PPLineCalcGraph : public LinePointsOf<PPCalcGraph> {
public:
    using LinePointsOf<PPCalcGraph>::LinePointsOf;

    void DrawGraphNoAdornments(SCWorldWindow& w) override;
    using CalcGraph::DrawGraphNoAdornments;
    int Type() override { return TypeLine; }
};

class PPScatterCalcGraph : public ScatterPointsOf<PPLineCalcGraph> {
public:
    using ScatterPointsOf<PPLineCalcGraph>::ScatterPointsOf;

    Graph* clone() override;
    // With newY the point moves only up or down (its x stays) and newY
    // takes the new value; without, as the chart's scatter point.
    void MoveSelection(SCReal dx, SCReal dy, SCReal pixel, SCReal* newY);
    using ScatterPointsOf<PPLineCalcGraph>::MoveSelection;
};

class PPSingleColumnScatterCalcGraph : public PPLineCalcGraph {
public:
    using PPLineCalcGraph::PPLineCalcGraph;

    Graph* clone() override;
    bool IsLine() override { return false; }
    int Type() override { return TypeScatter; }
};
