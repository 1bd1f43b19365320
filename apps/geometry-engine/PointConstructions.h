// The steps that place a point from a single constraint: at a given
// distance from another point (keeping its direction from it), and at an
// animation's parameter on its path.
#pragma once

#include "apps/geometry-engine/Construction.h"

class edge;
class gbasic_geomobj;

// A point at the edge's distance from the point at the edge's other end.
class construct_c_d : public construction {
public:
    construct_c_d(gbasic_geomobj* output, edge* d);
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;
    void set_output_dof() override;
    void prepare_construction() override;

private:
    SCGObject m_output;
    SCGObject m_edge;
    SCGObject m_input;
};

// A point at its animation's current parameter on the path.
class construct_p_animation : public construction {
public:
    construct_p_animation(gbasic_geomobj* output, edge* animation);
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;
    void set_output_dof() override;

private:
    SCGObject m_output;
    SCGObject m_edge;
};
