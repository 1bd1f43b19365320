// Points, lines and circles: figures with one basic value. Points and
// circles share gcirc (a point is a circle of radius zero to the solver).
#pragma once

#include "apps/geometry-engine/BasicGeomobj.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/graphics/SRegion.h"

class edge;
class gline;

class gcirc : public gbasic_geomobj {
public:
    graph_element_type ce_basic_type() const override { return cetype::kCircle; }
    // By load and the kinds of the edges left: 0 stays where it is; 1 one
    // distance-type edge, a radius or an animation; 2 only a hold stays,
    // else a common centre, a distance and a radius, or two distances; 3
    // (free only) a common centre with a distance or a radius, or three
    // distances.
    bool match_construction(construction*& out, bool create) override;
};

class gpoint : public gcirc {
public:
    // For reading.
    gpoint() { value.set_point(s_point()); }
    // A new point is temporarily fixed.
    explicit gpoint(s_point p);

    geometry_type type() const override { return gtype::kPoint; }
    graph_element_type ce_type() const override { return cetype::kPoint; }
    s_point evaluate(SCReal) override { return as_point(); }
    // A point is a circle of radius zero; its third number is a parameter.
    SCReal radius() const override { return SCReal(); }
    s_circle as_circle() const override { return s_circle(value.a, value.b, SCReal()); }
    gobject* create_transformed_object(gtransform* t) override;
    void add_transformed_object(constraint_engine* e, gtransform* t, gpoint* p, unsigned short s1,
                                unsigned short s2, unsigned short s3) override;
    // An edge puts this point on the line.
    bool on_line(gline* l);
    // The position as the value, marked changed by the user; move adds an
    // offset to it.
    void set_point(s_point p);
    void move(s_point offset);
    s_point location() const { return as_point(); }
    // The point's animation edge, or null.
    edge* get_animation();
    // The line-like figure (line, segment, ray, vector) or arc that this
    // point and q both lie on, or null. A midpoint stands for its two ends.
    gobject* shares_line(gpoint* q);
    // The distance from p, or -1 for a hidden or missing point.
    SCReal distance_to_point(s_point p);
    s_region bounding_box() const;
    bool has_bounding_box(s_region& box, bool) override;
    // Copied once per list copy: the copy of a point shared by several
    // copied figures is the same.
    gobject* copy_to_list(gob_list* target) override;
    // A new free point at the same place.
    gobject* clone() override { return new gpoint(as_point()); }

    // A dot (dot_radius pixels) in the line colour, the name beside it.
    void draw(SCWorldWindow* w) override;
    // Shown, existing, numeric and inside the region.
    bool intersects_region(const s_region& r) override;
    bool intersects_region(const s_region& r, const QDRect&) override { return intersects_region(r); }
    void highlight(SCWorldWindow* w, bool on) override;
    // "Point A"; "Snap toA".
    QDString StringInfo() override;
    QDString SnapToString() override;
    // 2 at thickness 0, else thickness + 1; one more when selected.
    int dot_radius() const;
};

class gline : public gbasic_geomobj {
public:
    gline() { value.set_line(s_line()); }
    explicit gline(s_line l);
    geometry_type type() const override { return gtype::kLine; }
    graph_element_type ce_type() const override { return cetype::kLine; }
    // Stays where it is with nothing on it or with only a hold.
    bool match_construction(construction*& out, bool create) override;
    gobject* create_transformed_object(gtransform* t) override;
    // The foot of the origin on the line.
    virtual s_point seed_point() const;
    // The unit direction (b, -a).
    s_vector as_vector() const override;
    void add_transformed_object(constraint_engine* e, gtransform* t, gpoint* p, unsigned short s1,
                                unsigned short s2, unsigned short s3) override;
    // The point that lies on both lines (by incidence edges), or null.
    gpoint* shares_point(gline* other);
    // The signed distance a x + b y + c, or -1 for a hidden or missing line.
    virtual SCReal distance_to_point(s_point p);
    // When selected, the points on the line go with it.
    void set_implied_selections() override;
    gobject* copy_to_list(gob_list* target) override;
    gobject* clone() override { return new gline(as_line()); }

    // Across the visible region, the name by the middle of the visible part.
    void draw(SCWorldWindow* w) override;
    bool intersects_region(const s_region& r) override;
    bool intersects_region(const s_region& r, const QDRect&) override { return intersects_region(r); }
    // Handles at the one-third points of the visible part.
    void highlight(SCWorldWindow* w, bool on) override;
    // "Line", "Snap to Line": without the name.
    QDString StringInfo() override;
    QDString SnapToString() override;
};

// The pen width of a straight figure: the thickness (1 for 0), two more
// when selected.
int StraightPenWidth(const gobject* o);
