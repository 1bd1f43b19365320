/*
 * Draws the sheet's points as markers, with the regression curves and function graphs over them,
 * and lets a point be dragged. Drawing sets the clip limits, then goes series by series and row by
 * row down to DrawSymbol. Positions are in the graph's scaled units; tick labels and the value
 * reported by a drag are unscaled first.
 */
#include "apps/pictureplot/PPCalcGraph.h"

#include "apps/charts/CalcGraphDataViews.h"
#include "apps/geometry-engine/GObject.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/shared/SheetNumberFormat.h"
#include "numbers/format/DisplayFormat.h"

namespace {

constexpr int kSeparateMax = 2;

// The marker, row 0 first: a lattice of diagonal strokes.
constexpr const char* kMarker[PPCalcGraph::kMarkerSize] = {
    "ooooXoooooooooXoooo", "oooXXXoooooooXXXooo", "ooXXXXXoooooXXXXXoo", "oXXXoXXXoooXXXoXXXo",
    "XXXoooXXXoXXXoooXXX", "oXXXoooXXXXXoooXXXo", "ooXXXoooXXXoooXXXoo", "oooXXXoooXoooXXXooo",
    "ooooXXXoXXXoXXXoooo", "oooooXXXXXXXXXooooo", "ooooXXXoXXXoXXXoooo", "oooXXXoooXoooXXXooo",
    "ooXXXoooXXXoooXXXoo", "oXXXoooXXXXXoooXXXo", "XXXoooXXXoXXXoooXXX", "oXXXoXXXoooXXXoXXXo",
    "ooXXXXXoooooXXXXXoo", "oooXXXoooooooXXXooo", "ooooXoooooooooXoooo",
};

QDString XTickText(SCReal v) {
    unsigned char text[QD_TEXT_SIZE] = {};
    QD_digit_OBC_with_standard_fix(&v.Value(), text, 8, 2, 1);
    return QDString(reinterpret_cast<const char*>(text));
}

} // namespace

PPCalcGraph::PPCalcGraph(const PCalcGraphData& d, gob_list* objects) : CalcGraph(d, objects) {
    SetMarkers(true);
    SetLines(true);
    SetShowOutliers(true);
    if (data) {
        data->FirstColumnSeparate(false);
        data->ResetIndependentRows();
    }
}

uint32_t PPCalcGraph::MarkerRow(int i) {
    // The leftmost pixel is the highest bit. Row 0 has pixels 4 and 14 set, which gives bits 14
    // and 4, or 16400. A row outside the mask gives 0.
    uint32_t bits = 0;
    if (i < 0 || i >= kMarkerSize) return 0;
    for (int j = 0; j < kMarkerSize; ++j)
        if (kMarker[i][j] == 'X') bits |= 1u << (kMarkerSize - 1 - j);
    return bits;
}

// An interval 0 to 10 has m = 2 and becomes -2 to 10. One from 6 to 10 stays, as 6 is not below
// half of 10, and so does one from -3 to 10, which already has its room.
void PPCalcGraph::AdjustAutoDomain(SWInterval& d) {
    // The plain graph's adjustment leaves the interval; room is made left
    // of the first point for the value labels.
    const SCReal m = ChartReal(2) * (d.hi - d.lo) * (ChartReal(1) / ChartReal(10));
    if (d.lo > -m && d.lo < (ChartReal(1) / ChartReal(2)) * d.hi) d.lo = -m;
}

void PPCalcGraph::DrawHighlights2(SCWorldWindow& w) {
    if (Flag(axesShown)) DrawAxes(w);
    if (selection) HighlightSelection(&w, true, selection.Get());
}

void PPCalcGraph::AnnotateYTick(SCWorldWindow& w, SCReal x, SCReal y) {
    // Only the label's number is unscaled; the tick is still placed at the y passed in.
    SCReal v = y;
    if (data) data->UnshiftData(v);
    w.Annotate(s_point(x, y), RoundedString(v, 4), West, 1, 0, 4, true);
}

void PPCalcGraph::AnnotateXTick(SCWorldWindow& w, SCReal x, SCReal y) {
    SCReal v = x;
    UnshiftXData(v);
    w.Annotate(s_point(x, y), XTickText(v), South, 1, 0, 4, true);
}

void PPCalcGraph::DrawSymbol(SCWorldWindow& w, s_point p, unsigned short colour) {
    // The point is a by-value copy, so clipping it moves the marker and leaves the caller's point
    // alone.
    Clip(p);
    const QDPoint s = w.WorldToScreen(p);
    const int half = kMarkerSize / 2;
    for (int i = 0; i < kMarkerSize; ++i) {
        const char* row = kMarker[i];
        const int y = s.y + i - half;
        // Runs of set pixels as short strokes.
        for (int j = 0; j < kMarkerSize;) {
            if (row[j] != 'X') {
                ++j;
                continue;
            }
            // Row 1 has pixels 3 to 5 and 13 to 15 set and takes two strokes, from -6 to -4 and
            // from 4 to 6 around the centre.
            int k = j;
            while (k + 1 < kMarkerSize && row[k + 1] == 'X') ++k;
            w.Draw(KitPoint(static_cast<short>(s.x + j - half), static_cast<short>(y)),
                   KitPoint(static_cast<short>(s.x + k - half), static_cast<short>(y)), colour);
            j = k + 1;
        }
    }
}

void PPCalcGraph::DrawDataSetAsLine(SCWorldWindow& w, int s, int colourSeries) {
    if (!data || !Markers()) return;
    const int c = data->SeparateCount() >= kSeparateMax ? colourSeries : s;
    const int n = data->NRows();
    const bool reduced = SplitAcrossPoints();
    for (int row = 0; row < n; ++row) {
        // When the graph is split across points, just the first and last rows get markers: rows 0
        // and 7 of 8.
        if (reduced && row != 0 && row != n - 1) continue;
        if (HaveData(row, s)) DrawSymbol(w, GetPoint(row, s), GetCachedColor(row, c));
    }
}

// Counts the function graphs among the live objects; objects of other types do not affect the
// answer.
bool PPCalcGraph::HasOnlyOneGraph() {
    if (!curveList) return false;
    int n = 0;
    for (gobject* o : curveList->live())
        if (o->type() == 17) ++n;
    return n == 1;
}

// Gives the first function graph in list order, even if there are more. HasOnlyOneGraph tells
// whether it is the only one.
gobject* PPCalcGraph::GetOnlyOneGraph() {
    if (!curveList) return nullptr;
    for (gobject* o : curveList->live())
        if (o->type() == 17) return o;
    return nullptr;
}

// ---- the point kinds ---------------------------------------------------------------------

void PPLineCalcGraph::DrawGraphNoAdornments(SCWorldWindow& w) {
    // The clip limits come first, since DrawSymbol clips each point.
    SetScreenClipParameters(w);
    if (data) {
        const int cols = data->NCols();
        const bool lastOnly = SplitAcrossSeries();
        for (int s = FirstSeries(); s < cols; ++s)
            if (!lastOnly || s == cols - 1) DrawDataSetAsLine(w, s, s);
    }
    // The object list is drawn last, so curves lie over the markers.
    if (curveList) curveList->draw(&w);
}

Graph* PPScatterCalcGraph::clone() {
    // The copy is built on the same data and object list; AfterClone brings over the rest from
    // this graph.
    auto* copy = new PPScatterCalcGraph(data, curveList);
    copy->AfterClone(this);
    return copy;
}

void PPScatterCalcGraph::MoveSelection(SCReal dx, SCReal dy, SCReal pixel, SCReal* newY) {
    if (!newY) {
        ScatterPointsOf<PPLineCalcGraph>::MoveSelection(dx, dy, pixel);
        return;
    }
    CalcGraphSelection* s = ChartPointSelection(selection.Get());
    if (!s || !data) return;
    // The announcement has to precede SetElement, while the old value is still in place.
    AboutToChangeValue();
    // If the element cannot be set, newY keeps what the caller had in it. The change notice below
    // is sent either way.
    if (data->CanSetElement(s->point, s->series)) {
        const SCReal moved = data->Element(s->point, s->series) + dy;
        data->SetElement(s->point, s->series, moved);
        // In the sheet's units, past the drawing's scaling.
        *newY = moved;
        data->UnshiftData(*newY);
    }
    // True asks for the curves to be fitted again to the moved point.
    OnDataChanged(true);
}

Graph* PPSingleColumnScatterCalcGraph::clone() {
    auto* copy = new PPSingleColumnScatterCalcGraph(data, curveList);
    copy->AfterClone(this);
    return copy;
}
