// Lines that touch a conic: one that keeps its direction and moves until it
// touches, and one through a point on the side of the conic it was drawn.
// Both solve with the dual conic (the inverse of the quadratic form).
#pragma once

#include "apps/geometry-engine/Construction.h"
#include "apps/graphics/SLine.h"

class edge;
class gbasic_geomobj;

class construct_l_tangent_to_conic : public construction {
public:
    construct_l_tangent_to_conic(gbasic_geomobj* out, edge* tangency);
    void prepare_construction() override;
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;
    void set_output_dof() override;

private:
    SCGObject m_edge;
    SCGObject m_conic;
    SCGObject m_output;
};

class construct_l_tp_tangent_to_conic : public construction {
public:
    construct_l_tp_tangent_to_conic(gbasic_geomobj* out, edge* incidence, edge* tangency);
    void prepare_construction() override;
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;
    void set_output_dof() override;

private:
    // Which side of the conic's centre (or focus) the line passes the point.
    int sign_of_line(s_line l);

    SCGObject m_incidence;
    SCGObject m_tangency;
    SCGObject m_point;
    SCGObject m_conic;
    SCGObject m_output;
    int m_side = 1;
};
