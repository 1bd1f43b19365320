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
    void perhaps_mark_for_deletion() override;
    void unmark_used_tentative_deletions() override;
    void on_mark_constraints_for_deletion() override { set_tentative_deletion(true); }
    void clean_for_deletion() override;
    void on_added_to_constraint_engine(constraint_engine*) override { add_to_adjacent_lists(); }
    void on_restored_from_file() override { add_to_adjacent_lists(); }

    virtual SCReal value() const { return SCReal(); }
    // A first end, and both ends in the list.
    bool links_within(const gob_list& list) override;

    gobject* other_vertex(gobject* o) const { return o == first ? second : first; }
    void add_to_adjacent_lists();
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
    graph_element_type ce_type() const override { return cetype::kDistance; }
};

// Two figures touch.
class gtangency : public edge {
public:
    gtangency() = default;
    gtangency(gobject* a, gobject* b) : edge(a, b) {}
    geometry_type type() const override { return gtype::kTangency; }
    graph_element_type ce_type() const override { return cetype::kDistance; }
};

// A common centre (a point counts as a circle of radius zero); kept when
// the constraints are cleared.
class gconcentric : public edge {
public:
    gconcentric() { set_dof(2); }
    gconcentric(gobject* a, gobject* b) : edge(a, b) { set_dof(2); }
    geometry_type type() const override { return gtype::kConcentric; }
    graph_element_type ce_type() const override { return cetype::kConcentric; }
    void on_mark_constraints_for_deletion() override {}
};
