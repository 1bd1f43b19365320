// Constraint edges: a relation between two objects (the second may be
// absent). The ends are plain pointers; each end holds the edge in its
// adjacency list, and the deletion rounds remove an edge with either end.
#pragma once

#include "apps/geometry-engine/GObject.h"

class edge : public gobject {
public:
    edge() = default;
    edge(gobject* a, gobject* b);

    // The common record, then both ends as object-graph entries.
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;

    bool is_edge() const override { return true; }
    bool is_vertex() const { return false; }
    void perhaps_mark_for_deletion() override;
    void perhaps_select() override;
    // Copies the ends first, then the edge between the copies (null when
    // this kind is not copied or an end gives no copy).
    gobject* copy_to_list(gob_list* target) override;
    void unmark_used_tentative_deletions() override;
    void on_mark_constraints_for_deletion() override { set_tentative_deletion(true); }
    void clean_for_deletion() override;
    void on_added_to_constraint_engine(constraint_engine*) override { add_to_adjacent_lists(); }
    void on_restored_from_file() override { add_to_adjacent_lists(); }

    // A new edge of this kind and data between the given objects; null for
    // kinds that are not copied.
    virtual edge* copy_edge(gobject*, gobject*) { return nullptr; }
    virtual void get_first_candidates(SCReal, s_point&, s_point&) {}
    virtual void get_second_candidates(SCReal, s_point&, s_point&) {}
    virtual bool has_two_points() { return false; }
    // The other edge of a pair that goes together (an image pair), or null.
    virtual edge* partner_edge() const { return nullptr; }
    virtual SCReal value() const { return SCReal(); }
    // A first end, both ends in the list, and ends that, followed through
    // ends that are edges, neither come back here nor run 32 deep.
    bool links_within(const gob_list& list) override;

    gobject* other_vertex(gobject* o) const { return o == first ? second : first; }
    void add_to_adjacent_lists();
    // The segment p1-p2 moved sideways by d (along its unit normal; by (d, 0)
    // when the segment or d is below 1e-10).
    static void offset_perpendicular(s_point p1, s_point p2, SCReal d, s_point& q1, s_point& q2);
    gobject* first_object() const { return first; }
    gobject* second_object() const { return second; }

    gobject* first = nullptr;
    gobject* second = nullptr;
};

// A point lies on a line or curve.
class gincidence : public edge {
public:
    gincidence() = default;
    gincidence(gobject* point, gobject* curve) : edge(point, curve) {}
    geometry_type type() const override { return gtype::kIncidence; }
    edge* copy_edge(gobject* a, gobject* b) override { return new gincidence(a, b); }
    graph_element_type ce_type() const override { return cetype::kDistance; }
};

// Two figures touch.
class gtangency : public edge {
public:
    gtangency() = default;
    gtangency(gobject* a, gobject* b) : edge(a, b) {}
    geometry_type type() const override { return gtype::kTangency; }
    edge* copy_edge(gobject* a, gobject* b) override { return new gtangency(a, b); }
    graph_element_type ce_type() const override { return cetype::kDistance; }
};

// A common centre (a point counts as a circle of radius zero); kept when
// the constraints are cleared.
class gconcentric : public edge {
public:
    gconcentric() { set_dof(2); }
    gconcentric(gobject* a, gobject* b) : edge(a, b) { set_dof(2); }
    geometry_type type() const override { return gtype::kConcentric; }
    edge* copy_edge(gobject* a, gobject* b) override { return new gconcentric(a, b); }
    graph_element_type ce_type() const override { return cetype::kConcentric; }
    void on_mark_constraints_for_deletion() override {}
};

// Two points are different intersections of the same two figures.
class gopposite : public edge {
public:
    gopposite() { set_dof(0); }
    gopposite(gobject* a, gobject* b) : edge(a, b) { set_dof(0); }
    geometry_type type() const override { return gtype::kOpposite; }
    graph_element_type ce_type() const override { return cetype::kOpposite; }
    edge* copy_edge(gobject* a, gobject* b) override { return new gopposite(a, b); }
};
