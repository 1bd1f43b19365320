// A plane circle by centre and radius (nothing checks that r is positive).
// A plain value without a stored form.
#pragma once

#include "apps/graphics/SVector3D.h"
#include "core/QDString.h"
#include "core/SCReal.h"

class s_ellipse;

class s_circle {
public:
    // The unit circle at the origin.
    s_circle() : r(SCReal(real_one)) {}
    s_circle(const SCReal& x, const SCReal& y, const SCReal& radius) : cx(x), cy(y), r(radius) {}
    // Centre (v.x, v.y), radius v.z.
    explicit s_circle(const s_vector3D& v) : cx(v.x), cy(v.y), r(v.z) {}

    // Centre and the constant term cx² + cy² - r² of the expanded equation:
    // not the inverse of the constructor from a triple.
    s_vector3D as_vector3D() const;
    // "x^2+y^2-2×x+4×y-4=0"; the argument is not used.
    QDString equation_as_string(int);
    // The circle as a conic value; CONIC_INVALID when it has no points (a
    // zero or undefined radius).
    s_ellipse as_ellipse() const;

    SCReal cx;
    SCReal cy;
    SCReal r;
};
