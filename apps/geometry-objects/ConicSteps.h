// Steps that place a conic from the points and lines that constrain it
// (centre, axis points, foci, a point on it, a directrix), and the steps
// that place those special points and lines from the conic. A conic step
// starts from the unit circle and keeps what the constraints leave free
// (the other focus, the semi-minor axis, the shape) from the conic's
// current value.
#pragma once

#include <vector>

#include "apps/geometry-engine/Construction.h"
#include "apps/graphics/SEllipse.h"

class edge;
class gellipse;

class conic_placing_step : public construction {
public:
    void prepare_construction() override;
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;
    bool is_constructible() override;
    void set_output_dof() override;
    // The new value of the conic; changes nothing. Answers false.
    virtual bool find_constructed_ellipse(s_ellipse& value) = 0;

protected:
    conic_placing_step(gellipse* conic, std::vector<edge*> edges, conic_type kind = CONIC_ELLIPSE);
    gellipse* conic() const;
    s_ellipse current() const;
    // The point or line at the other end of edge i.
    gobject* input(size_t i) const;
    edge* edge_at(size_t i) const;

    std::vector<SCGObject> m_edges;
    std::vector<SCGObject> m_inputs;
    SCGObject m_conic;
    conic_type m_kind;
};

// Foci F1, F2 and a point P on the curve.
class construct_central_conic_oncurve_focus_focus : public conic_placing_step {
public:
    construct_central_conic_oncurve_focus_focus(gellipse* c, edge* oncurve, edge* f1, edge* f2, conic_type kind)
        : conic_placing_step(c, {oncurve, f1, f2}, kind) {}
    bool find_constructed_ellipse(s_ellipse& v) override;
};

// A focus and a point on the curve; the other focus (or the directrix's
// direction) stays.
class construct_central_conic_oncurve_focus : public conic_placing_step {
public:
    construct_central_conic_oncurve_focus(gellipse* c, edge* oncurve, edge* focus, conic_type kind)
        : conic_placing_step(c, {oncurve, focus}, kind) {}
    bool find_constructed_ellipse(s_ellipse& v) override;
};

// Through a point; the foci (or the focus) stay.
class construct_central_conic_oncurve : public conic_placing_step {
public:
    construct_central_conic_oncurve(gellipse* c, edge* oncurve, conic_type kind)
        : conic_placing_step(c, {oncurve}, kind) {}
    bool find_constructed_ellipse(s_ellipse& v) override;
};

// Both foci; the semi-minor axis stays.
class construct_central_conic_focus_focus : public conic_placing_step {
public:
    construct_central_conic_focus_focus(gellipse* c, edge* f1, edge* f2, conic_type kind)
        : conic_placing_step(c, {f1, f2}, kind) {}
    bool find_constructed_ellipse(s_ellipse& v) override;
};

// One focus; the nearer current focus is the one replaced.
class construct_central_conic_focus : public conic_placing_step {
public:
    construct_central_conic_focus(gellipse* c, edge* focus, conic_type kind)
        : conic_placing_step(c, {focus}, kind) {}
    bool find_constructed_ellipse(s_ellipse& v) override;
};

class construct_parabola_focus_directrix : public conic_placing_step {
public:
    construct_parabola_focus_directrix(gellipse* c, edge* focus, edge* directrix)
        : conic_placing_step(c, {focus, directrix}) {}
    bool find_constructed_ellipse(s_ellipse& v) override { return find_constructed_parabola(v); }
    bool find_constructed_parabola(s_ellipse& v);
};

// The directrix; the focus stays.
class construct_parabola_directrix : public conic_placing_step {
public:
    construct_parabola_directrix(gellipse* c, edge* directrix) : conic_placing_step(c, {directrix}) {}
    bool find_constructed_ellipse(s_ellipse& v) override { return find_constructed_parabola(v); }
    bool find_constructed_parabola(s_ellipse& v);
    void set_output_dof() override;
};

class construct_ellipse_c_ax_ax : public conic_placing_step {
public:
    construct_ellipse_c_ax_ax(gellipse* c, edge* centre, edge* a1, edge* a2) : conic_placing_step(c, {centre, a1, a2}) {}
    bool find_constructed_ellipse(s_ellipse& v) override;
};

// The centre and one axis point; the other semi-axis keeps its length.
class construct_ellipse_c_ax : public conic_placing_step {
public:
    construct_ellipse_c_ax(gellipse* c, edge* centre, edge* axis) : conic_placing_step(c, {centre, axis}) {}
    bool find_constructed_ellipse(s_ellipse& v) override;
};

// Moved onto its centre.
class construct_ellipse_c : public conic_placing_step {
public:
    construct_ellipse_c(gellipse* c, edge* centre) : conic_placing_step(c, {centre}) {}
    bool find_constructed_ellipse(s_ellipse& v) override;
};

// Moved so that its nearer axis end (chosen when prepared) is on the point.
class construct_ellipse_ax : public conic_placing_step {
public:
    construct_ellipse_ax(gellipse* c, edge* axis) : conic_placing_step(c, {axis}) {}
    void prepare_construction() override;
    bool find_constructed_ellipse(s_ellipse& v) override;

private:
    bool m_first_axis = true;
};

// Two axis points; the centre stays on the circle over them on its side.
class construct_ellipse_ax_ax : public conic_placing_step {
public:
    construct_ellipse_ax_ax(gellipse* c, edge* a1, edge* a2) : conic_placing_step(c, {a1, a2}) {}
    bool find_constructed_ellipse(s_ellipse& v) override;
};

// A point on the centre (axis 0) or an end of axis 1 or 2 of a conic; the
// end (this one or the opposite) is kept from when it was prepared.
class construct_c_ellipse_special_point : public construction {
public:
    construct_c_ellipse_special_point(gobject* point, edge* e, bool centre);
    void prepare_construction() override;
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;
    void set_output_dof() override;
    int axis() const { return m_axis; }

private:
    int m_axis = 0;
    int m_sign = 1;
    SCGObject m_e;
    SCGObject m_conic;
    SCGObject m_point;
};

// A point on focus 0 or 1 of a conic.
class construct_c_conic_focus : public construction {
public:
    construct_c_conic_focus(gobject* point, edge* e);
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;
    void set_output_dof() override;

private:
    int m_focus = 0;
    SCGObject m_e;
    SCGObject m_conic;
    SCGObject m_point;
};

// A line on the directrix of a parabola.
class construct_l_parabola_directrix : public construction {
public:
    construct_l_parabola_directrix(gobject* line, edge* e);
    void prepare_construction() override;
    bool inputs_exist() override;
    void make_outputs_non_existant() override;
    void do_construction() override;
    void set_output_dof() override;

private:
    SCGObject m_e;
    SCGObject m_conic;
    SCGObject m_line;
};
