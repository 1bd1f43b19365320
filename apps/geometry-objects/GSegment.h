// A segment between two points. Its value is the line through its ends;
// it carries the congruence number that the engine gives the segments that
// congruence marks declare equal (0: in no class).
#pragma once

#include "apps/geometry-objects/GPoint.h"

class gsegment : public gline {
public:
    gsegment() = default;
    // Placed by the engine as the line through its ends, which two
    // incidence edges tie to it once it is filed.
    gsegment(gpoint* p1, gpoint* p2);

    // The value record, the two ends and the two incidence edges as
    // object-graph entries, then the congruence number.
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    geometry_type type() const override { return gtype::kSegment; }
    bool exists() const override;
    bool end_points(s_point& a, s_point& b) const override;
    int* congruence_number_slot() override { return &congruence_number; }
    // Deleted with either end; a deleted segment takes its ends along
    // unless something that stays uses them.
    void perhaps_mark_for_deletion() override;
    void mark_tentative_deletions() override;
    void unmark_used_tentative_deletions() override;
    void clean_for_deletion() override;
    // Clearing the constraints keeps the incidences of the ends.
    void unmark_used_constraints() override;
    // The ends first (each copied once), then a segment of this class
    // between the copies.
    gobject* copy_to_list(gob_list* target) override;
    // The incidence edges of both ends.
    void on_added_to_constraint_engine(constraint_engine* e) override;
    bool is_duplicate(gobject* o) override;
    // P2 - P1.
    s_vector as_vector() const override;
    // The image between the images of the ends, named with a dash.
    void add_transformed_object(constraint_engine* e, gtransform* t, gpoint* p, unsigned short s1,
                                unsigned short s2, unsigned short s3) override;
    bool has_bounding_box(s_region& box, bool) override;
    void set_implied_selections() override;
    bool requires_incidence_with(gpoint* p) override { return p && (p == p1() || p == p2()); }
    void clear_index_pointers() override;
    // t P2 + (1 - t) P1.
    s_point evaluate(SCReal t) override;
    // The foot of p on the line, and its parameter from P1 (0) to P2 (1),
    // not bounded (0 for coincident ends).
    s_point project_point_on_curve(s_point p, SCReal& t) override;
    // The congruence number is saved and exchanged with the undo value.
    void set_old_value() override;
    void swap_old_and_new_values() override;
    s_point seed_point() const override;
    // A new figure of this class from a to b.
    virtual gsegment* create_same_type(gpoint* a, gpoint* b) { return new gsegment(a, b); }

    gpoint* p1() const;
    gpoint* p2() const;
    gobject* incidence1() const { return as_gobject(m_incidence1); }
    gobject* incidence2() const { return as_gobject(m_incidence2); }
    // The end shared with another segment, or null.
    gpoint* shared_point(gsegment* other) const;
    s_point location() const;
    s_region bounding_box() const;
    // From p to the piece between the ends, or -1 when hidden or missing.
    SCReal distance_to_point(s_point p) override;

    // The piece between the ends, clipped to the view, the name by its
    // middle.
    void draw(SCWorldWindow* w) override;
    void special_highlight(SCWorldWindow* w, int) override { draw(w); }
    bool intersects_region(const s_region& r) override;
    bool intersects_region(const s_region& r, const QDRect&) override { return intersects_region(r); }
    // Handles at the one-third points.
    void highlight(SCWorldWindow* w, bool on) override;
    // The ends' names joined ("AB"); "Snap toAB".
    QDString StringInfo() override;
    QDString SnapToString() override;

    int congruence_number = 0;
    int saved_congruence_number = 0;

private:
    SCGObject m_p1;
    SCGObject m_p2;
    SCGObject m_incidence1;
    SCGObject m_incidence2;
};

// A segment with a direction, from p1 to p2, drawn with an arrowhead. AB
// and BA are different vectors.
class gvector : public gsegment {
public:
    gvector() = default;
    gvector(gpoint* p1, gpoint* p2) : gsegment(p1, p2) {}
    gsegment* create_same_type(gpoint* a, gpoint* b) override;
    // Never offered as a hot link.
    QDLinkableObject* get_linkable_object() override { return nullptr; }

    geometry_type type() const override { return gtype::kVector; }
    bool is_duplicate(gobject* o) override;
    // The shaft; longer than 5 pixels also the two barbs and the name.
    void draw(SCWorldWindow* w) override;
    // "Vector r"; "Snap to Vectorr".
    QDString StringInfo() override;
    QDString SnapToString() override;
    // The barbs' outer ends for a pixel of that world length: 12 pixels
    // back from the tip and 6 to each side, times 1, 1.5 and 2 at
    // thickness 1, 3 and 5 (else the thickness). False for a vector of 5
    // pixels or less, which has none.
    bool barb_ends(const SCReal& pixel, s_point& left, s_point& right) const;
};

// The half-line from p1 through p2.
class gsemi_infinite_line : public gvector {
public:
    gsemi_infinite_line() = default;
    gsemi_infinite_line(gpoint* p1, gpoint* p2) : gvector(p1, p2) {}
    gsegment* create_same_type(gpoint* a, gpoint* b) override;
    QDLinkableObject* get_linkable_object() override { return this; }
    bool has_bounding_box(s_region&, bool) override { return false; }

    geometry_type type() const override { return gtype::kRay; }
    bool is_duplicate(gobject* o) override { return gsegment::is_duplicate(o); }
    // From p1 to the edge of the view, towards p2.
    void draw(SCWorldWindow* w) override;
    // Its line crosses the region, and the region's centre lies ahead of p1.
    bool intersects_region(const s_region& r) override;
    // "Ray r"; "Snap to Liner".
    QDString StringInfo() override;
    QDString SnapToString() override;
};
