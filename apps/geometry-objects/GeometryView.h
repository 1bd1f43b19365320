// The graph the geometry window's view draws: the axes and grid of the view
// style, then every shown object of the document's drawing in list order.
#pragma once

#include "apps/graphics/Graph.h"

class gob_list;

class GeometryView : public Graph {
public:
    // The list stays the document's.
    explicit GeometryView(gob_list* objects) : objects(objects) {}

    using Graph::DrawGraphNoAdornments;
    void DrawGraphNoAdornments(SCWorldWindow& w) override;
    Graph* clone() override { return new GeometryView(objects); }
    // The view's region comes from the document, never from the curve.
    void AutoDomainRange(SWInterval&, SWInterval&) override {}

    gob_list* objects;
};
