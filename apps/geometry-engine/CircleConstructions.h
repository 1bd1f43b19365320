// The steps that place a circle-like object (a circle, or a point as a
// circle of radius zero) from distance-type constraints (distance,
// tangency, incidence), a common centre or a fixed radius. Each step
// records from the drawing as it is which configuration the user drew
// (outside or inside a circle, which side of a line, which of two meets),
// so that replays keep it.
#pragma once

#include "apps/geometry-engine/Construction.h"
#include "apps/graphics/SCircle.h"

class edge;
class gbasic_geomobj;

// Neither centre lies inside the other circle.
bool circles_are_exterior(s_circle a, s_circle b);
// −1 or +1: the configuration of an edge's two objects as they lie.
int c_distance_sign(edge* e);
// The centre-to-centre or centre-to-line distance the edge asks for.
SCReal c_distance_value(edge* e, int s);
SCReal distance_c_c_value(edge* e, gobject* c1, gobject* c2, int s);
SCReal distance_c_l_value(edge* e, gobject* c, gobject* l, int s);
// The coefficient of the output's radius in the edge's condition.
int radius_coefficient(edge* e, gobject* out, int s);
SCReal c_exterior_distance_value(edge* e, gobject* out, gobject* other, int s);
SCReal adjust_for_exterior_distance(edge* e, gobject* out, gobject* other, int s);
bool constraint_is_exterior(edge* e, gobject* other);
SCReal exterior_distance_c_l_value(edge* e, gobject* out, gobject* other, int s);

// Circle-like: a circle or a point; line-like: a line or a segment.
bool circle_like(const gobject* o);
bool line_like(const gobject* o);

class construct_c_radius : public construction {
public:
    construct_c_radius(gbasic_geomobj* out, edge* radius);
    void do_construction() override;
    void set_output_dof() override;
    void make_outputs_non_existant() override;

private:
    SCGObject m_radius;
    SCGObject m_output;
};

class construct_c_d : public construction {
public:
    construct_c_d(gbasic_geomobj* out, edge* e);
    void prepare_construction() override;
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;
    void set_output_dof() override;

protected:
    gbasic_geomobj* out() const;

    int m_sign = -1;
    SCGObject m_edge;
    SCGObject m_other;
    SCGObject m_output;
};

class construct_c_d_radius : public construct_c_d {
public:
    construct_c_d_radius(gbasic_geomobj* out, edge* e, edge* radius);
    void do_construction() override;

private:
    SCGObject m_radius;
};

class construct_c_d_d : public construction {
public:
    construct_c_d_d(gbasic_geomobj* out, edge* e1, edge* e2, edge* e3);
    void prepare_construction() override;
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;
    bool is_constructible() override;
    void set_output_dof() override;

protected:
    gbasic_geomobj* out() const;
    // The side of the two meets that q lies on.
    virtual int compute_sign(s_point q);
    // The centre by the recorded side; status 0 when there is one.
    virtual s_point find_point(int& status);

    int m_side = 1;
    int m_s1 = -1;
    int m_s2 = -1;
    SCGObject m_e1;
    SCGObject m_e2;
    SCGObject m_e3;
    SCGObject m_o1;
    SCGObject m_o2;
    SCGObject m_output;
};

// The circle's radius is free: it changes as little as needed for the two
// conditions to meet.
class construct_c_d_d_free_radius : public construct_c_d_d {
public:
    using construct_c_d_d::construct_c_d_d;
    void prepare_construction() override;
    void do_construction() override;
    bool is_constructible() override;

private:
    s_point find_with_radius(int& status, SCReal& radius);
    SCReal m_r0;
};

class construct_c_d_d_d : public construction {
public:
    construct_c_d_d_d(gbasic_geomobj* out, edge* e1, edge* e2, edge* e3);
    void prepare_construction() override;
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;
    bool is_constructible() override;
    void set_output_dof() override;

private:
    s_circle find_circle(int& status);

    int m_sel = 1;
    int m_s[3] = {-1, -1, -1};
    SCGObject m_e[3];
    SCGObject m_o[3];
    SCGObject m_output;
};

class construct_c_concentric : public construction {
public:
    construct_c_concentric(gbasic_geomobj* out, edge* concentric);
    void prepare_construction() override;
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;
    void set_output_dof() override;

protected:
    SCGObject m_edge;
    SCGObject m_other;
    SCGObject m_output;
};

class construct_c_concentric_radius : public construct_c_concentric {
public:
    construct_c_concentric_radius(gbasic_geomobj* out, edge* concentric, edge* radius);
    void do_construction() override;

private:
    SCGObject m_radius;
};

class construct_c_concentric_d : public construction {
public:
    construct_c_concentric_d(gbasic_geomobj* out, edge* concentric, edge* e);
    void prepare_construction() override;
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;
    void set_output_dof() override;

private:
    int m_sign = -1;
    SCGObject m_e1;
    SCGObject m_e2;
    SCGObject m_o1;
    SCGObject m_o2;
    SCGObject m_output;
};
