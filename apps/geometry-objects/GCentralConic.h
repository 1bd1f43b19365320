// The conic given by two foci and a point on it (an ellipse or a
// hyperbola), or the parabola given by its focus and directrix.
#pragma once

#include "apps/geometry-objects/GConic.h"

class gline;
class gpoint;

class gcentral_conic : public gellipse {
public:
    gcentral_conic() = default;
    gcentral_conic(gpoint* f1, gpoint* f2, gpoint* q, conic_type k);
    // The parabola of focus f and directrix d.
    gcentral_conic(gline* d, gpoint* f);

    // The conic record, the six handles, then the kind.
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    geometry_type type() const override { return gtype::kCentralConic; }
    int get_m_type() override { return kind_made; }
    void perhaps_mark_for_deletion() override;
    void mark_tentative_deletions() override;
    void unmark_used_tentative_deletions() override;
    void clean_for_deletion() override;
    void unmark_used_constraints() override;
    void set_implied_selections() override;
    gobject* copy_to_list(gob_list* target) override;
    // Focus edges (or focus and directrix) and the point's on-curve edge.
    void on_added_to_constraint_engine(constraint_engine* e) override;
    void add_transformed_object(constraint_engine* e, gtransform* t, gpoint* p, unsigned short s1, unsigned short s2,
                                unsigned short s3) override;
    // A segment between the foci when the point lies between them; nothing
    // for a hyperbola whose point lies on the focal line outside them.
    void draw(SCWorldWindow* w) override;
    // Q for an ellipse or hyperbola; never for a parabola.
    bool requires_incidence_with(gpoint* p) override;
    void clear_index_pointers() override;
    virtual gobject* create_same_type(gobject* a, gobject* b, gobject* c);

    // An animation gives back the point's on-curve edge through here.
    void replace_on_curve(gon_curve* e);
    bool is_parabola() const { return kind_made == CONIC_PARABOLA; }

    SCGObject m_focus1;
    SCGObject m_focus2;
    SCGObject m_curve_point;
    SCGObject m_focus_edge1;
    SCGObject m_focus_edge2;
    SCGObject m_on_curve_edge;
    conic_type kind_made = CONIC_ELLIPSE;
};
