// A polygon of the drawing: a closed outline through points that already
// exist, some of its sides replaced by arcs. It draws no outline (its sides
// are the drawing's segments and arcs), only its fill, and it is measured
// (area, perimeter). Selections build one from selected segments, arcs or
// points.
#pragma once

#include "apps/geometry-engine/GobList.h"

class garc;
class gpoint;

class gpolygon : public vertex, public closed_figure {
public:
    // How an arc side adds to the outline after its start vertex: nothing
    // (its chord), its point at parameter 0.5, or its drawing points.
    enum ARC_MODE { ARC_CHORD = 0, ARC_MIDPOINT = 1, ARC_POINTS = 2 };

    gpolygon() = default;

    geometry_type type() const override { return gtype::kPolygon; }
    graph_element_type ce_basic_type() const override { return cetype::kNGon; }
    bool is_closed() const { return true; }
    // Never a selected object of its own.
    bool selected() const override { return false; }

    // The common record, the vertex count and vertices, then (from object
    // version 3) the arc count and arcs.
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;

    // Points get_points writes for the mode, the closing point included; the
    // window sets the arcs' sampling (it may be null).
    int get_point_count(ARC_MODE mode, SCWorldWindow* w);
    // The outline into points, at most capacity; the index after the last
    // point written (for two arcs alone, the index of the last point).
    int get_points(s_point* points, int capacity, ARC_MODE mode, SCWorldWindow* w);
    // The side arc from v to w (with more than two vertices also the one
    // from w to v), or null.
    garc* get_arc(gpoint* v, gpoint* w);
    // 0 while a vertex is hidden or missing; arc sides add or take away
    // their segment areas.
    SCReal area() override;
    SCReal perimeter() override;
    // Two sides that are not neighbours cross.
    bool self_intersects();
    // The same vertices and arcs, in any order.
    bool same_polygon(gpolygon* other);
    // The arc of a circular sector (one arc, three vertices: its centre,
    // start and end), or null.
    garc* is_arc_polygon();

    bool has_bounding_box(s_region& r, bool selected_only) override;
    bool intersects_region(const s_region&) override { return false; }
    bool intersects_region(const s_region&, const QDRect&) override { return false; }
    void draw(SCWorldWindow*) override {}
    void highlight(SCWorldWindow*, bool) override {}
    // The fill only, over the outline with its arcs' points.
    void draw_shaded(SCWorldWindow* w) override;
    bool IsDrawShaded();

    // Chosen when every vertex is; a polygon without vertices never is (it
    // would join every copy and map of a selection).
    void perhaps_select() override;
    void unmark_used_tentative_deletions() override;
    void perhaps_mark_for_deletion() override;
    bool match_construction(construction*& out, bool create) override;
    gobject* copy_to_list(gob_list* target) override;
    gob_list* arc_sides() override { return &arcs; }

    // From the selected objects of a list: a closed chain of selected
    // segments and arcs, else three (or a closed chain of more) selected
    // points; null when the selection is no polygon. The caller owns it.
    static gpolygon* create_from_selection(gob_list* list);
    static gpolygon* create_from_segment_selection(gob_list* list);
    static gpolygon* create_from_point_selection(gob_list* list);

    gob_list vertices;
    gob_list arcs;
    int arcs_only = 0;

private:
    // Two vertices, two arcs and none from the second vertex to the first.
    void compute_arcs_only();
    gpoint* vertex_at(size_t i) const;
    size_t vertex_count() const { return vertices.items().size(); }
};
