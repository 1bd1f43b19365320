/*
 * Draws line charts series by series and copies the line and scatter charts. Each clone() builds a
 * chart over the same series and the same curve list and leaves the rest of its state to
 * AfterClone(). The kind of a line chart is not stored but read from its data, so handing it a
 * stacked series is enough to make it a stacked line.
 */
#include "apps/charts/CalcGraphLine.h"

#include "apps/geometry-engine/GobList.h"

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

void LineCalcGraph::DrawGraphNoAdornments(SCWorldWindow& w) {
    SetScreenClipParameters(w);
    if (data) {
        const int cols = data->NCols(), kind = ButtonType();
        const bool across = SplitAcrossSeries();
        // With the marking split across the series the inner ones are left out: over columns 0 to
        // 3 a stacked line draws series 0 and 3, a scatter chart series 3 alone.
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
    // Drawn last, so the curves lie over the series.
    if (curveList) curveList->draw(&w);
}

// ---- scatter chart -----------------------------------------------------------------------

Graph* ScatterCalcGraph::clone() {
    auto* copy = new ScatterCalcGraph(data, curveList);
    copy->AfterClone(this);
    return copy;
}

// ---- scatter of one column -----------------------------------------------------------------

Graph* SingleColumnScatterCalcGraph::clone() {
    auto* copy = new SingleColumnScatterCalcGraph(data, curveList);
    copy->AfterClone(this);
    return copy;
}
