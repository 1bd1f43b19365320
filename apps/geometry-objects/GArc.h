// Circular arcs: the part of the circle through the start point P about the
// centre C that runs anticlockwise to the direction of the end point Q. A
// semicircle keeps C at the middle of P and Q by a midpoint tie, and owns
// its chord and a hidden anchor point (with its segment and a zero
// distance) that keep Q on the arc.
#pragma once

#include <vector>

#include "apps/geometry-objects/GCircle.h"

class gsegment;

class garc : public gcircle {
public:
    // At most this many points of the curve are drawn.
    static constexpr int kMostDrawnPoints = 500;

    garc() = default;
    garc(gpoint* p, gpoint* q, gpoint* c) : garc(p, q, c, 0, 0) {}
    garc(gpoint* p, gpoint* q, gpoint* c, int semicircle, int kind);

    // The circle's record, the end point and its incidence, then (from
    // document version 10) a bit group with the semicircle flag, the kind,
    // which helpers follow and (from version 11) whether Q is free.
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    geometry_type type() const override { return gtype::kArc; }
    // Its own bit, and both P and Q.
    bool exists() const override;
    void perhaps_mark_for_deletion() override;
    void mark_tentative_deletions() override;
    void unmark_used_tentative_deletions() override;
    void clean_for_deletion() override;
    void after_clear_constraints(constraint_engine* e) override;
    void unmark_used_constraints() override;
    gobject* copy_to_list(gob_list* target) override;
    void on_added_to_constraint_engine(constraint_engine* e) override;
    bool is_duplicate(gobject* o) override;
    void add_transformed_object(constraint_engine* e, gtransform* t, gpoint* p, unsigned short s1, unsigned short s2,
                                unsigned short s3) override;
    void draw(SCWorldWindow* w) override;
    void draw_shaded(SCWorldWindow* w) override;
    // The circle crosses the region and the region's centre projects
    // strictly inside the arc.
    bool intersects_region(const s_region& r) override;
    bool intersects_region(const s_region& r, const QDRect&) override { return intersects_region(r); }
    void set_implied_selections() override;
    // At a third and two thirds of the way.
    void highlight(SCWorldWindow* w, bool on) override;
    // "AB"; "Snap to ArcAB".
    QDString StringInfo() override;
    QDString SnapToString() override;
    bool requires_incidence_with(gpoint* p) override { return p && (p == point() || p == end_point()); }
    void clear_index_pointers() override;
    // t = 0 at P, 1 at the end of the arc.
    s_point evaluate(SCReal t) override;
    // t outside [0, 1] lies off the arc.
    s_point project_point_on_curve(s_point p, SCReal& t) override;
    virtual gobject* create_same_type3(gobject* p, gobject* q, gobject* c);

    // The directions of P and Q from C; a1 lowered by 2 pi above a2.
    void end_point_angles(SCReal& a1, SCReal& a2) const;
    SCReal angle() const;
    SCReal length() const;
    // Between the arc and its chord.
    SCReal segment_area() const;
    // Points to draw: with a window 2 a degree below 15 degrees, else one
    // each 5 degrees; without one each 10 degrees.
    int get_point_count(SCWorldWindow* w) const;
    // n points from P along the arc (from the end of the array backwards
    // with reverse); 0 when n < 2.
    int get_points(s_point* points, int n, bool reverse) const;
    // The chord P Q, made once.
    gsegment* as_segment();

    gpoint* end_point() const;
    edge* end_incidence() const;
    gobject* midpoint_object() const { return as_gobject(m_midpoint); }
    gobject* anchor_point() const { return as_gobject(m_anchor_point); }
    gobject* chord() const { return as_gobject(m_chord); }

    int semicircle = 0;
    int kind = 0;
    unsigned char end_point_free = 1;

private:
    // The span in radians, 2 pi for P and Q in one direction.
    SCReal span() const;
    int point_count(SCWorldWindow* w, const SCReal& span) const;
    // n points from P over the span, each the last turned about the centre.
    void fill_points(s_point* points, int n, const SCReal& span, bool reverse) const;
    // The centre, the n arc points and the centre again.
    std::vector<s_point> sector(int n, const SCReal& span) const;

    SCGObject m_end;
    SCGObject m_end_incidence;
    SCGObject m_chord;
    SCGObject m_midpoint;
    SCGObject m_anchor_point;
    SCGObject m_anchor_distance;
    SCGObject m_anchor_segment;
};
