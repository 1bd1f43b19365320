// Congruence marks: two segments declared equal in length, either sharing
// an end point (gcongruence3) or not (gcongruence4). The engine numbers the
// classes of equal segments from the marks.
#pragma once

#include "apps/geometry-engine/BasicGeomobj.h"

class gpoint;
class gsegment;

class gcongruence : public gbasic_geomobj {
public:
    graph_element_type ce_type() const override { return cetype::kCongruence; }
    graph_element_type ce_basic_type() const override { return cetype::kCongruence; }
    bool exists() const override;
    void perhaps_mark_for_deletion() override;
    void on_mark_constraints_for_deletion() override;
    void clean_for_deletion() override;
    // Chosen when both segments are.
    void perhaps_select() override;
    // Ticks across both segments, as many as the congruence number: those
    // on the first in the line colour, on the second in the area colour.
    void draw(SCWorldWindow* w) override;
    // Over the copies of both segments; its edges come when the copy enters
    // an engine.
    gobject* copy_to_list(gob_list* target) override;
    virtual gobject* create_same_type(gsegment* a, gsegment* b) = 0;
    // With all but one of its auxiliary edges left, the step that fixes the
    // end point of that edge; a mark without auxiliary edges stays.
    bool match_construction(construction*& out, bool create) override;
    virtual construction* create_construction() = 0;

    gsegment* l0() const;
    gsegment* l1() const;
    bool congruent_segments(gobject*& a, gobject*& b) const override;
    int congruence_class() const;

    // n ticks 6 pixels long across the segment, filled in from its middle
    // outwards 2 pixels apart (towards the second end first).
    static void draw_congruence(SCWorldWindow* w, gsegment* s, int n, unsigned short colour);

protected:
    gcongruence() { area_color = 0; }
    gcongruence(gsegment* a, gsegment* b);
    void write_segments(QDWriteFile& file);
    void read_segments(QDReadFile& file);
    virtual SCGObject* auxiliary(int& n) = 0;
    virtual int matching_load() const = 0;
    // The points the mark works with are known.
    virtual bool has_ends() const { return true; }

    SCGObject m_a;
    SCGObject m_b;
};

class gcongruence4 : public gcongruence {
public:
    gcongruence4() = default;
    gcongruence4(gsegment* a, gsegment* b) : gcongruence(a, b) {}
    // The value record, both segments, then its four auxiliary distances.
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    geometry_type type() const override { return gtype::kCongruence4; }
    gobject* create_same_type(gsegment* a, gsegment* b) override { return new gcongruence4(a, b); }
    // Distances of length 0 from the four end points to the mark.
    void on_added_to_constraint_engine(constraint_engine* e) override;
    // The mark stands on the other end of the edge's segment.
    void prepare_contents(gobject* e) override;
    construction* create_construction() override;

private:
    SCGObject* auxiliary(int& n) override {
        n = 4;
        return m_dist;
    }
    int matching_load() const override { return 3; }
    SCGObject m_dist[4];
};

class gcongruence3 : public gcongruence {
public:
    gcongruence3() = default;
    gcongruence3(gsegment* a, gsegment* b, gpoint* shared);
    // The value record, both segments, the incidence at the shared point,
    // then its two auxiliary distances. Segments that share no point put
    // the stream in error; such a mark does not exist, draws nothing and
    // makes no edges or steps.
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    geometry_type type() const override { return gtype::kCongruence3; }
    gobject* create_same_type(gsegment* a, gsegment* b) override;
    bool exists() const override;
    gpoint* shared() const { return m_shared; }
    // The shared point on the mark, and distances of length 0 from the far
    // ends to it.
    void on_added_to_constraint_engine(constraint_engine* e) override;
    // The shared point for a distance; the perpendicular bisector of the far
    // ends for the incidence.
    void prepare_contents(gobject* e) override;
    construction* create_construction() override;

private:
    SCGObject* auxiliary(int& n) override {
        n = 3;
        return m_aux;
    }
    int matching_load() const override { return 2; }
    bool has_ends() const override { return m_shared != nullptr; }
    gpoint* far_end(gsegment* s) const;
    gpoint* m_shared = nullptr;
    // The incidence at the shared point, then the two distances.
    SCGObject m_aux[3];
};
