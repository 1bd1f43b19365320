// The ellipse given by its centre C and two axis points: the first
// semi-axis runs from C to A1, A2 gives the second, which a hidden right
// angle between two hidden segments keeps perpendicular to the first.
#pragma once

#include "apps/geometry-objects/GConic.h"

class gpoint;
class gsegment;

class gellipse3points : public gellipse {
public:
    gellipse3points() = default;
    gellipse3points(gpoint* c, gpoint* a1, gpoint* a2);

    // The conic record, the nine handles, then whether A2 stays put (read
    // from document version 11 on; true before).
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    geometry_type type() const override { return gtype::kEllipse3Points; }
    void perhaps_mark_for_deletion() override;
    void mark_tentative_deletions() override;
    void unmark_used_tentative_deletions() override;
    void clean_for_deletion() override;
    void unmark_used_constraints() override;
    void set_implied_selections() override;
    gobject* copy_to_list(gob_list* target) override;
    // The centre and axis-point edges, the hidden segments and their right
    // angle.
    void on_added_to_constraint_engine(constraint_engine* e) override;
    // Over the images of the three points, without the right angle.
    void add_transformed_object(constraint_engine* e, gtransform* t, gpoint* p, unsigned short s1, unsigned short s2,
                                unsigned short s3) override;
    // A segment through C when an axis point sits on it; afterwards A2 is
    // moved onto the second axis unless it stays put.
    void draw(SCWorldWindow* w) override;
    void draw_shaded(SCWorldWindow* w) override;
    // The new value, then the three points placed on it.
    void copy_data(gobject* other) override;
    bool requires_incidence_with(gpoint* p) override;
    void clear_index_pointers() override;
    virtual gobject* create_same_type(gobject* c, gobject* a1, gobject* a2);

    gpoint* center() const;
    gpoint* axis_point1() const;
    gpoint* axis_point2() const;
    edge* right_angle_edge() const;

    SCGObject m_center;
    SCGObject m_axis_point1;
    SCGObject m_axis_point2;
    SCGObject m_axis_segment1;
    SCGObject m_axis_segment2;
    SCGObject m_center_edge;
    SCGObject m_axis_edge1;
    SCGObject m_axis_edge2;
    SCGObject m_right_angle;
    bool keep_axis_point2 = true;
};
