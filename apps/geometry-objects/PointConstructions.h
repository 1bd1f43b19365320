// The step that places an animated point at its animation's parameter on
// its path.
#pragma once

#include "apps/geometry-engine/Construction.h"

class edge;
class gbasic_geomobj;

// A point at its animation's current parameter on the path.
class construct_p_animation : public construction {
public:
    construct_p_animation(gbasic_geomobj* output, edge* animation);
    void prepare_construction() override;
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;
    void set_output_dof() override;

private:
    SCGObject m_output;
    SCGObject m_edge;
    SCGObject m_path;
};

// A point at a fixed vector from another (second = first + d).
class construct_p_vector_difference : public construction {
public:
    construct_p_vector_difference(gbasic_geomobj* point, edge* e);
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;
    void set_output_dof() override;

private:
    SCGObject m_edge;
    SCGObject m_other;
    SCGObject m_point;
    bool m_reversed = false;
};
