// A regular n-gon as a relation: its centre point, its first corner and
// the number of sides. Corner k is the first turned by −2πk/n about the
// centre (clockwise); each corner is tied to the n-gon by an edge carrying
// k, the centre by its own edge. Not drawn: the corners and the segments
// between them are ordinary objects.
#pragma once

#include "apps/geometry-engine/GObject.h"

class gpoint;

class gngon : public vertex {
public:
    // For reading.
    gngon() = default;
    gngon(gpoint* centre, gpoint* corner, int n);

    // The common record, the centre and the first corner as object-graph
    // entries, then the number of sides.
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    geometry_type type() const override { return gtype::kNGon; }
    graph_element_type ce_type() const override { return cetype::kNGon; }
    // Goes with its centre or any corner.
    void perhaps_mark_for_deletion() override;
    void mark_tentative_deletions() override;
    void unmark_used_tentative_deletions() override;
    // Chosen when every corner is; an n-gon without corner edges never is
    // (it would join every copy and map of a selection).
    void perhaps_select() override;
    // Chosen, it chooses its centre.
    void set_implied_selections() override;
    // Over copies of the centre and the first corner, without name or
    // edges (the edges come with the rest of the list).
    gobject* copy_to_list(gob_list* target) override;
    void copy_data(gobject* other) override;
    virtual gobject* create_same_type(gobject* c, gobject* v);
    // By load: 0 stays; 2 from one corner (or stays with only the centre
    // left); 4 from two corners, or from the centre and a corner.
    bool match_construction(construction*& out, bool create) override;

    gpoint* centre() const;
    gpoint* corner() const;
    int sides() const { return m_n; }

private:
    SCGObject m_centre;
    SCGObject m_corner;
    int m_n = 3;
};

class constraint_engine;

// Files a regular n-gon (n at least 3) about a centre with its first corner
// at a point: the centre, the corners, the relation, its edges and the
// segments between consecutive corners. The corners, first one first, go
// to corners when given.
gngon* add_regular_ngon(constraint_engine& e, s_point centre, s_point first, int n,
                        std::vector<gpoint*>* corners = nullptr);
