// The steps that place a line from distance-type, angle and direction
// constraints. Side, branch and orientation choices are taken from the
// drawing when the sequence is built and kept across replays.
#pragma once

#include "apps/geometry-engine/Construction.h"
#include "apps/graphics/SLine.h"

class edge;
class gbasic_geomobj;

// Parallel to its present direction at the edge's distance.
class construct_l_d : public construction {
public:
    construct_l_d(gbasic_geomobj* out, edge* e);
    void prepare_construction() override;
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;

private:
    int m_sign = -1;
    SCGObject m_edge;
    SCGObject m_other;
    SCGObject m_output;
};

// Parallel to another line at the distance between them, on the side and
// with the orientation drawn.
class construct_l_parallel_d : public construction {
public:
    construct_l_parallel_d(gbasic_geomobj* out, edge* e);
    void prepare_construction() override;
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;

private:
    int m_orientation = 1;
    int m_side = 1;
    SCGObject m_edge;
    SCGObject m_other;
    SCGObject m_output;
};

// A common tangent of two circles of centres, on the branch drawn.
class construct_l_d_d : public construction {
public:
    construct_l_d_d(gbasic_geomobj* out, edge* e1, edge* e2);
    void prepare_construction() override;
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;
    bool is_constructible() override;

private:
    s_line find_line(int& status);

    int m_branch = 1;
    int m_s1 = -1;
    int m_s2 = -1;
    SCGObject m_e1;
    SCGObject m_e2;
    SCGObject m_o1;
    SCGObject m_o2;
    SCGObject m_output;
};

// At an angle to another line, turning about its present crossing.
class construct_l_a : public construction {
public:
    construct_l_a(gbasic_geomobj* out, edge* angle);
    void prepare_construction() override;
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;

private:
    int m_orientation = 0;
    SCGObject m_angle;
    SCGObject m_other;
    SCGObject m_output;
};

// At an angle to one line and at a distance from a point or circle; asks
// to be eliminated before the others.
class construct_l_a_d : public construction {
public:
    construct_l_a_d(gbasic_geomobj* out, edge* angle, edge* e);
    bool seek_early_resolution() override { return true; }
    void prepare_construction() override;
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;

private:
    int m_sign = -1;
    int m_orientation = 0;
    SCGObject m_angle;
    SCGObject m_edge;
    SCGObject m_o1;
    SCGObject m_o2;
    SCGObject m_output;
};

// Along a fixed direction through its seed point.
class construct_l_dir : public construction {
public:
    construct_l_dir(gbasic_geomobj* out, edge* direction);
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;

private:
    SCGObject m_direction;
    SCGObject m_output;
};

// Along a fixed direction at a distance from a point or circle.
class construct_l_dir_d : public construction {
public:
    construct_l_dir_d(gbasic_geomobj* out, edge* direction, edge* e);
    void prepare_construction() override;
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;

private:
    int m_sign = -1;
    SCGObject m_direction;
    SCGObject m_edge;
    SCGObject m_other;
    SCGObject m_output;
};
