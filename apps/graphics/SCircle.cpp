/*
 * Expands (x - cx)² + (y - cy)² = r² into coefficients with the constant term cx² + cy² - r², and
 * gives them out as a triple, as text and as a conic.
 */
#include "apps/graphics/SCircle.h"

#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SEllipse.h"
#include "apps/graphics/SLine.h"

s_vector3D s_circle::as_vector3D() const { return s_vector3D(cx, cy, cx * cx + cy * cy - r * r); }

QDString s_circle::equation_as_string(int) {
    const SCReal minusTwo = -SCReal(plane::kTwo);
    const SCReal p = minusTwo * cx;
    const SCReal q = minusTwo * cy;
    const SCReal s = (cx * cx + cy * cy) - r * r;
    QDString text("x^2+y^2");
    const QDString xs = QDString(plane::kTimes) += "x";
    const QDString ys = QDString(plane::kTimes) += "y";
    plane::AppendTerm(text, p, true, xs.Text());
    plane::AppendTerm(text, q, true, ys.Text());
    plane::AppendTerm(text, s, true, "");
    text += "=0";
    return text;
}

s_ellipse s_circle::as_ellipse() const {
    s_ellipse e(s_point(), s_point(), s_point(), CONIC_ELLIPSE);
    const SCReal one(real_one), z;
    // set_points takes half the x and y coefficients, so -cx goes in where the text shows -2cx.
    // Radius 0 leaves a single point, for which it returns false.
    if (!e.set_points(one, one, z, -cx, -cy, cx * cx + cy * cy - r * r)) e.type = CONIC_INVALID;
    return e;
}
