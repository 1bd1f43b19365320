// Ties: invisible objects that keep a relation among three figures through
// three dependency edges, and place whichever of them is left to place
// from the other two. A midpoint M of A and B (or an end mirrored through
// M), the perpendicular bisector L of A and B (or one point mirrored in
// L), the bisector of two lines (or one line mirrored in it), and the
// tangent T of a curve C at a point P (one way only: T from C and P).
#pragma once

#include "apps/geometry-engine/GObject.h"

class gline;
class gpoint;

class gtie : public vertex {
public:
    // The common record, then the three figures and the three dependency
    // edges as object-graph entries.
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    void on_added_to_constraint_engine(constraint_engine* e) override;
    void clean_for_deletion() override;
    void perhaps_mark_for_deletion() override;
    void on_mark_constraints_for_deletion() override { set_marked_for_deletion(true); }
    // Selected by implication when all three figures are.
    void perhaps_select() override;
    // Over copies of the three figures; its edges come when the copy enters
    // an engine.
    gobject* copy_to_list(gob_list* target) override;
    graph_element_type ce_basic_type() const override { return cetype::kConstructed; }
    // With two of its edges left.
    bool match_construction(construction*& out, bool create) override;
    virtual gobject* create_same_type(gobject* a, gobject* b, gobject* c) = 0;
    virtual construction* create_construction() = 0;

    gobject* object1() const { return as_gobject(m_objects[0]); }
    gobject* object2() const { return as_gobject(m_objects[1]); }
    gobject* result() const { return as_gobject(m_objects[2]); }
    edge* dependency(int i) const;

protected:
    gtie() = default;
    gtie(gobject* a, gobject* b, gobject* c);
    // The tie is the source of its three edges unless overridden.
    virtual bool feeds(int) const { return true; }
    // Whether a record may give o as figure i: a figure with a value or a
    // curve, narrowed by each kind (so a record cannot make a tie hold the
    // arc that holds the tie).
    virtual bool fits(int i, gobject* o) const;

    SCGObject m_objects[3];
    SCGObject m_dependencies[3];
};

class gmidpoint : public gtie {
public:
    gmidpoint() = default;
    gmidpoint(gpoint* a, gpoint* b, gpoint* m);
    geometry_type type() const override { return gtype::kMidpoint; }
    gobject* create_same_type(gobject* a, gobject* b, gobject* c) override;
    construction* create_construction() override;

protected:
    bool fits(int i, gobject* o) const override;
};

class gperpendicular_bisector : public gtie {
public:
    // With no line, one is made when the tie enters an engine.
    gperpendicular_bisector() = default;
    gperpendicular_bisector(gpoint* a, gpoint* b, gline* l);
    geometry_type type() const override { return gtype::kPerpendicularBisector; }
    void on_added_to_constraint_engine(constraint_engine* e) override;
    gobject* create_same_type(gobject* a, gobject* b, gobject* c) override;
    construction* create_construction() override;

protected:
    bool fits(int i, gobject* o) const override;
};

class gangle_bisector : public gtie {
public:
    // which +1 or −1 picks one of the two bisectors; the lines may be
    // segments (their middles decide the signs).
    gangle_bisector() = default;
    gangle_bisector(gobject* l1, gobject* l2, int which);
    // The tie's record, then both signs.
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    gangle_bisector(gobject* l1, gobject* l2, gobject* bisector, int s1, int s2);
    geometry_type type() const override { return gtype::kAngleBisector; }
    void on_added_to_constraint_engine(constraint_engine* e) override;
    gobject* create_same_type(gobject* a, gobject* b, gobject* c) override;
    construction* create_construction() override;

    int sign1 = 1;
    int sign2 = 1;

protected:
    bool fits(int i, gobject* o) const override;
};

class gcurve_tangent : public gtie {
public:
    gcurve_tangent() = default;
    gcurve_tangent(gobject* curve, gpoint* point, gobject* line);
    geometry_type type() const override { return gtype::kCurveTangent; }
    // With the curve, the point or the line: the tie, its edges and the line.
    void perhaps_mark_for_deletion() override;
    // The curve and the line chosen choose the point and the tie.
    void perhaps_select() override;
    gobject* create_same_type(gobject* a, gobject* b, gobject* c) override;
    construction* create_construction() override;

protected:
    bool feeds(int i) const override { return i == 2; }
    bool fits(int i, gobject* o) const override;
};
