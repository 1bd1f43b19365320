// The graph through which a world window draws a list of geometry objects
// (the geometry window's drawing, the function graphs under a slope field):
// the axes and grid of the view style, shaded interiors once per draw,
// every shown object with the points on top, and the highlights over all.
#pragma once

#include "apps/graphics/Graph.h"

class gob_list;

class GeometryView : public Graph {
public:
    // The list stays its owner's.
    explicit GeometryView(gob_list* objects) : objects(objects) {}

    using Graph::DrawGraphNoAdornments;
    // The box of the objects, kept within ±100000 and never narrower than
    // the view can show; [-10, 10] both ways without objects.
    void AutoDomainRange(SWInterval& domain, SWInterval& range) override;
    // Whether Zoom to Fit shows all of the region: its ranges keep within
    // -100000 to 100000.
    static bool CanFit(const s_region& box);
    void DrawHighlights(SCWorldWindow& w) override;
    void DrawHighlights2(SCWorldWindow& w) override;
    // The window clears the mark at the start and end of each draw, so
    // interiors are shaded at most once.
    void DrawShaded(SCWorldWindow& w) override;
    void SetAreaDrawn(bool drawn) override { MarkShadingDrawn(drawn); }
    void MarkShadingDrawn(bool drawn) { shading_done = drawn; }
    void DrawGraphNoAdornments(SCWorldWindow& w) override;
    Graph* clone() override { return new GeometryView(objects); }

    gob_list* objects;
    bool shading_done = false;
    // The grid the window shows: 0 dots, 1 none, 2 lines.
    int grid_index = 1;
};
