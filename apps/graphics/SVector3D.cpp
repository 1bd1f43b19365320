/*
 * Implements arithmetic on three-component vectors of decimal reals. Magnitudes go through length,
 * which returns zero for very short vectors, and normalise relies on that zero to leave them
 * unscaled. The perpendicular is built from mincomponent, the cross product and normalise in turn.
 */
#include "apps/graphics/SVector3D.h"

#include "apps/graphics/PlaneReals.h"

s_vector3D s_vector3D::operator-() const { return s_vector3D(-x, -y, -z); }

SCReal s_vector3D::length() const {
    const SCReal s = x * x + y * y + z * z;
    // The threshold applies to the sum of squares, so a vector up to about 1e-5 long already
    // counts as having length 0.
    return s > plane::kTiny ? sqrt(s) : SCReal();
}

SCReal s_vector3D::component(int index) const {
    if (index == 0) return x;
    if (index == 1) return y;
    if (index == 2) return z;
    return SCReal();
}

void s_vector3D::normalise() {
    const SCReal l = length();
    if (!(l > plane::kTiny)) return;
    const SCReal f = SCReal(real_one) / l;
    x = x * f;
    y = y * f;
    z = z * f;
}

int s_vector3D::mincomponent() const {
    SCReal m = fabs(x);
    int k = 0;
    if (fabs(y) < m) {
        m = fabs(y);
        k = 1;
    }
    // m holds the smaller of the first two magnitudes by now, so one comparison settles z. The
    // strict test keeps the lower index on a tie.
    if (fabs(z) < m) k = 2;
    return k;
}

int s_vector3D::maxcomponent() const {
    SCReal m = fabs(x);
    int k = 0;
    if (fabs(y) > m) {
        m = fabs(y);
        k = 1;
    }
    if (fabs(z) > m) k = 2;
    return k;
}

SCReal s_vector3D::infinitynorm() const {
    SCReal m = fabs(x);
    if (fabs(y) > m) m = fabs(y);
    if (fabs(z) > m) m = fabs(z);
    return m;
}

// Crossing with the axis of the smallest component keeps the product far from zero. For (0, 0, 2)
// the x axis is chosen, the product is (0, -2, 0) and the result (0, -1, 0). A zero vector gives a
// zero vector back, as normalise leaves it alone.
s_vector3D s_vector3D::perpendicular() const {
    const SCReal one(real_one);
    s_vector3D axis;
    switch (mincomponent()) {
    case 0: axis.x = one; break;
    case 1: axis.y = one; break;
    default: axis.z = one; break;
    }
    s_vector3D p = axis ^ *this;
    p.normalise();
    return p;
}

s_vector3D operator+(const s_vector3D& a, const s_vector3D& b) { return s_vector3D(a.x + b.x, a.y + b.y, a.z + b.z); }
s_vector3D operator-(const s_vector3D& a, const s_vector3D& b) { return s_vector3D(a.x - b.x, a.y - b.y, a.z - b.z); }

int operator+=(s_vector3D& a, const s_vector3D& b) {
    a = a + b;
    return 1;
}

int operator-=(s_vector3D& a, const s_vector3D& b) {
    a = a - b;
    return 1;
}

int operator*=(s_vector3D& a, const SCReal& k) {
    a.x = a.x * k;
    a.y = a.y * k;
    a.z = a.z * k;
    return 1;
}

s_vector3D operator*(const SCReal& k, const s_vector3D& a) { return s_vector3D(k * a.x, k * a.y, k * a.z); }
s_vector3D operator*(const s_vector3D& a, const SCReal& k) { return s_vector3D(k * a.x, k * a.y, k * a.z); }
SCReal operator*(const s_vector3D& a, const s_vector3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

s_vector3D operator^(const s_vector3D& a, const s_vector3D& b) {
    return s_vector3D(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}
