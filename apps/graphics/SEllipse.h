// A plane conic held geometrically: three points and a kind. Ellipses
// (circles included) and hyperbolas keep the centre and the ends of both
// semi-axes, parabolas the vertex and the focus, line pairs the crossing
// and a second point of each line. Each kind is its standard curve (unit
// circle, x² - y² = 1, y = x²) moved into place by get_transform; the
// equation form comes from that map, and six coefficients are classified
// back into points by set_points. A plain value without a stored form.
#pragma once

#include <cstdint>

#include "apps/graphics/QuadraticForm.h"
#include "apps/graphics/SLine.h"
#include "apps/graphics/SVector.h"
#include "apps/graphics/Transform.h"
#include "core/QDString.h"
#include "core/SCReal.h"

enum conic_type : int32_t {
    CONIC_ELLIPSE = 0,
    CONIC_HYPERBOLA = 1,
    CONIC_PARABOLA = 2,
    CONIC_LINE_PAIR = 3,
    // Nothing could be built; the points mean nothing.
    CONIC_INVALID = 4,
};

class s_ellipse {
public:
    // The unit circle.
    s_ellipse();
    // The conic A·x² + B·y² + 2C·xy + 2D·x + 2E·y + F = 0, or CONIC_INVALID.
    s_ellipse(const SCReal& A, const SCReal& B, const SCReal& C, const SCReal& D, const SCReal& E, const SCReal& F);
    explicit s_ellipse(quadratic_form& q);
    // The parabola of a focus and a normalised directrix.
    s_ellipse(const s_point& focus, const s_line& directrix);
    // Taken as given, without any check.
    s_ellipse(const s_point& a, const s_point& b, const s_point& c, conic_type t);

    // Classifies the coefficients and sets the kind and points; false when
    // no real conic has them (a point, no curve, an imaginary ellipse, an
    // undefined coefficient). The kind may be set before it fails.
    bool set_points(const SCReal& A, const SCReal& B, const SCReal& C, const SCReal& D, const SCReal& E, SCReal F);
    // Vertex and focus of a parabola; nothing written when it fails.
    bool set_parabola_points(const SCReal& A, const SCReal& B, const SCReal& C, const SCReal& D, const SCReal& E,
                             const SCReal& F);
    // An invalid conic applies its map to the form passed in.
    void get_quadratic_form(quadratic_form& q) const;
    // The map of the kind's standard curve onto this conic.
    transform get_transform() const;
    void get_coefficients(SCReal& A, SCReal& B, SCReal& C, SCReal& D, SCReal& E, SCReal& F) const;
    // "x^2+4×y^2-4=0": denominators of the axes cleared, 4 digits.
    QDString equation_as_string();
    // Exact.
    bool operator==(const s_ellipse& o) const;
    // The equation forms agree within tol.
    bool is_close_to(const s_ellipse& o, const SCReal& tol) const;
    // Becomes the image under t, its points recomputed from the equation.
    void apply_transform(const transform& t);
    void move(s_point d);
    // The semi-axis lengths; a hyperbola's conjugate one negated.
    void semi_principal_axes(SCReal& a, SCReal& b) const;
    SCReal semi_minor_axis() const;
    void principal_axes(s_vector& u, s_vector& v) const;

    // Focus and directrix of a parabola (the focus on the negative side).
    void get_focus_directrix(s_point& focus, s_line& directrix) const;
    // Both foci; the centre twice for kinds without two.
    void get_foci(s_point& f1, s_point& f2);
    // The curve parameter: an ellipse turns once over [0, 1], a hyperbola
    // runs over [0, 6] on the branch through p1 and [-6, 0] on the other, a
    // parabola over all reals; other kinds give 0.
    SCReal get_parameter(const s_point& p);
    // The point of parameter t; fail is always 0.
    s_point evaluate(const SCReal& t, int& fail);
    // The point of the curve that stands for p (radial for an ellipse,
    // along the standard axis otherwise); p itself where none.
    s_point project_point_on_curve(const s_point& p);
    // The line satisfies the dual conic within 1e-10; false for a conic
    // without a dual (a line pair).
    bool is_tangent(const s_line& l);

    s_point p0;
    s_point p1;
    s_point p2;
    conic_type type = CONIC_ELLIPSE;
};

s_ellipse operator*(const transform& t, const s_ellipse& e);
