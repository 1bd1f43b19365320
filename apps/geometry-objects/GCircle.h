// Circles of a drawing. gbasic_circle is a circle held by its value alone
// (from an expression, or the image of such a circle); gcircle is the circle
// the user draws from a centre point and a point on it, tied to both by a
// concentric and an incidence edge, and the base of arcs.
#pragma once

#include "apps/geometry-objects/GPoint.h"

class gconcentric;
class gincidence;

class gbasic_circle : public gcirc, public closed_figure {
public:
    // The unit circle at the origin, its name shown.
    gbasic_circle();
    explicit gbasic_circle(const s_circle& c);

    geometry_type type() const override { return gtype::kBasicCircle; }
    graph_element_type ce_type() const override { return cetype::kCircle; }
    // 10 (line-like to the engine) while bit 1 of the display word is set,
    // which only stored records and whole-word copies bring.
    geometry_type actual_type() const override;
    s_point center() const { return get_center(); }
    s_point location() const { return get_center(); }
    gobject* copy_to_list(gob_list* target) override;
    void add_transformed_object(constraint_engine* e, gtransform* t, gpoint* p, unsigned short s1, unsigned short s2,
                                unsigned short s3) override;
    void update_transformed_object(gobject* image, const transform& t, int inverse, int mode) override;
    // The square around the circle.
    bool has_bounding_box(s_region& r, bool) override;
    void draw(SCWorldWindow* w) override;
    void draw_shaded(SCWorldWindow* w) override;
    // Whether the circle crosses the region; never for a circle that does
    // not exist or has no numeric value (hidden ones are the caller's).
    bool intersects_region(const s_region& r) override;
    bool intersects_region(const s_region& r, const QDRect&) override { return intersects_region(r); }
    // Handles at 45, 135, 225 and 315 degrees.
    void highlight(SCWorldWindow* w, bool on) override;
    QDString StringInfo() override;
    QDString SnapToString() override;
    // t from 0 to 1 runs once anticlockwise from the point east of the centre.
    s_point evaluate(SCReal t) override;
    s_point project_point_on_curve(s_point p, SCReal& t) override;
    gobject* clone() override;
    // pi r r and 2 pi r, with pi to 15 digits.
    SCReal area() override;
    SCReal perimeter() override;
};

class gcircle : public gbasic_circle {
public:
    gcircle();
    // Through p about centre; it exists while the radius is not negative.
    gcircle(gpoint* centre, gpoint* p);

    // The value, then centre, point, concentric and incidence edges.
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    geometry_type type() const override { return gtype::kCircle; }
    void perhaps_mark_for_deletion() override;
    void mark_tentative_deletions() override;
    void unmark_used_tentative_deletions() override;
    void clean_for_deletion() override;
    void unmark_used_constraints() override;
    gobject* copy_to_list(gob_list* target) override;
    // The incidence of the point and the concentric edge of the centre.
    void on_added_to_constraint_engine(constraint_engine* e) override;
    // A circle through the image points under a similarity, else an
    // ellipse; named with a dash.
    void add_transformed_object(constraint_engine* e, gtransform* t, gpoint* p, unsigned short s1, unsigned short s2,
                                unsigned short s3) override;
    void set_implied_selections() override;
    bool requires_incidence_with(gpoint* p) override { return p && p == point(); }
    void clear_index_pointers() override;
    virtual gobject* create_same_type(gobject* centre, gobject* p);

    void replace_incidence(gincidence* e);
    gpoint* centre_point() const;
    gpoint* point() const;
    edge* concentric_edge() const;
    edge* incidence_edge() const;

protected:
    SCGObject m_centre;
    SCGObject m_point;
    SCGObject m_concentric;
    SCGObject m_incidence;
};
