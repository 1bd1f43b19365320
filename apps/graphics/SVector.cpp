/*
 * Plane vector arithmetic: lengths, unit vectors, text, streaming and the free operators.
 * perpendicular and normalvector go through normalise, so for a vector too short to have a
 * direction they return (1, 0) as well.
 */
#include "apps/graphics/SVector.h"

#include "apps/graphics/PlaneReals.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "numbers/CalArith.h"

SCReal s_vector::length() const { return sqrt(x * x + y * y); }

// Returns the root of the sum, so (3, 4) gives 5, and zero when the result is not finite. Each
// component is copied twice because Cal_mul_OBC leaves the product in its first operand.
SCReal s_vector::length2() const {
    obcd xx = x.Value(), xf = x.Value();
    obcd yy = y.Value(), yf = y.Value();
    Cal_mul_OBC(&xx, &xf);
    Cal_mul_OBC(&yy, &yf);
    Cal_add_OBC(&xx, &yy);
    Cal_sqrt_OBC(&xx);
    SCReal r(xx);
    return r.IsFinite() ? r : SCReal();
}

s_vector s_vector::operator-() const { return s_vector(-x, -y); }

SCReal s_vector::component(int index) const {
    if (index == 0) return x;
    if (index == 1) return y;
    return SCReal();
}

void s_vector::Round() {
    x.Round();
    y.Round();
}

bool s_vector::IsReal() const { return x.IsFinite() && y.IsFinite(); }

void s_vector::Read(QDReadFile& file) {
    x.Read(file);
    y.Read(file);
}

void s_vector::Write(QDWriteFile& file) const {
    // The order must match Read: x, then y.
    x.Write(file);
    y.Write(file);
}

void s_vector::normalise() {
    const SCReal l = length();
    if (l > plane::kTiny) {
        const SCReal f = SCReal(real_one) / l;
        x = x * f;
        y = y * f;
    } else {
        // A fixed direction avoids dividing by a length near zero and keeps the result a unit
        // vector.
        x = SCReal(real_one);
        y = SCReal();
    }
}

void s_vector::normalise2() {
    const SCReal d = length2();
    x = x / d;
    y = y / d;
}

// Gives 0 for x and 1 for y; equal magnitudes give 0 here and in maxcomponent.
int s_vector::mincomponent() const { return fabs(y) < fabs(x) ? 1 : 0; }

int s_vector::maxcomponent() const { return fabs(y) > fabs(x) ? 1 : 0; }

SCReal s_vector::infinitynorm() { return fabs(y) > fabs(x) ? fabs(y) : fabs(x); }

s_vector s_vector::perpendicular() const {
    // A quarter turn counterclockwise: (3, 4) ends as (-0.8, 0.6).
    s_vector n(-y, x);
    n.normalise();
    return n;
}

s_vector s_vector::normalvector() const {
    s_vector n = *this;
    n.normalise();
    return n;
}

QDString s_vector::as_string() {
    QDString text("(");
    text += x.AsRoundedString(4);
    text += ",";
    text += y.AsRoundedString(4);
    text += ")";
    return text;
}

bool s_point::IsIntegerPoint() const {
    // floor rounds down, so -1.5 leaves 0.5 rather than a negative remainder.
    const SCReal fx = x - floor(x);
    const SCReal fy = y - floor(y);
    return istiny(fx) && istiny(fy);
}

s_vector operator+(const s_vector& a, const s_vector& b) { return s_vector(a.x + b.x, a.y + b.y); }
s_vector operator-(const s_vector& a, const s_vector& b) { return s_vector(a.x - b.x, a.y - b.y); }

// This and the next two operators return 1 instead of the vector, so they cannot be chained.
int operator+=(s_vector& a, const s_vector& b) {
    a.x += b.x;
    a.y += b.y;
    return 1;
}

int operator-=(s_vector& a, const s_vector& b) {
    a.x -= b.x;
    a.y -= b.y;
    return 1;
}

int operator*=(s_vector& a, const SCReal& k) {
    a.x = a.x * k;
    a.y = a.y * k;
    return 1;
}

s_vector operator*(const SCReal& k, const s_vector& a) { return s_vector(k * a.x, k * a.y); }
s_vector operator*(const s_vector& a, const SCReal& k) { return s_vector(k * a.x, k * a.y); }
SCReal operator*(const s_vector& a, const s_vector& b) { return a.x * b.x + a.y * b.y; }
// The cross product: positive when b lies counterclockwise from a, as (1, 0) ^ (0, 1) = 1, and
// zero for parallel vectors.
SCReal operator^(const s_vector& a, const s_vector& b) { return a.x * b.y - a.y * b.x; }
bool operator==(const s_vector& a, const s_vector& b) { return !(a.x != b.x) && !(a.y != b.y); }
