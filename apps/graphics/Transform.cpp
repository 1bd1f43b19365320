/*
 * Builds and applies plane transforms held as a 3 by 3 matrix together with its inverse. The
 * matrices are stored row by row and act on columns, so in a product the right-hand factor is
 * applied first. The builders supply both matrices directly, and composition multiplies both, so
 * inverting is a mere swap. The determinant and scale are derived from the forward matrix and must
 * be refreshed whenever it changes. Lines are carried by the inverse matrix, points and vectors by
 * the forward one.
 */
#include "apps/graphics/Transform.h"

#include "apps/graphics/LineMeets.h"
#include "apps/graphics/PlaneDistances.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/QuadraticForm.h"
#include "apps/graphics/SRegion.h"

namespace {

SCReal UnitReal() { return SCReal(real_one); }

void SetIdentityMatrix(SCReal* m) {
    for (int i = 0; i < 9; ++i) m[i] = SCReal();
    m[0] = m[4] = m[8] = UnitReal();
}

// Both matrices from the linear parts and translations given.
transform MakeTransform(const SCReal& a, const SCReal& b, const SCReal& tx, const SCReal& c, const SCReal& d,
               const SCReal& ty, const SCReal& ia, const SCReal& ib, const SCReal& itx, const SCReal& ic,
               const SCReal& id, const SCReal& ity) {
    // The arguments arrive in matrix order, two linear entries and a translation per row, and are
    // regrouped here into rows and translation vectors.
    return transform(s_vector(a, b), s_vector(c, d), s_vector(tx, ty), s_vector(ia, ib), s_vector(ic, id),
                     s_vector(itx, ity));
}

// out must not be a or b, because entries are written while the factors are still being read.
void MultiplyMatrices(const SCReal* a, const SCReal* b, SCReal* out) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            SCReal s;
            for (int k = 0; k < 3; ++k) s = s + a[3 * i + k] * b[3 * k + j];
            out[3 * i + j] = s;
        }
}

} // namespace

transform::transform() {
    SetIdentityMatrix(fwd);
    SetIdentityMatrix(inv);
    det = UnitReal();
    scl = UnitReal();
}

// u and v are the rows of the linear part, not its columns, and w is the translation. The caller
// answers for the second set being the true inverse; nothing checks it.
transform::transform(const s_vector& u, const s_vector& v, const s_vector& w, const s_vector& iu,
                     const s_vector& iv, const s_vector& iw) {
    fwd[0] = u.x, fwd[1] = u.y, fwd[2] = w.x;
    fwd[3] = v.x, fwd[4] = v.y, fwd[5] = w.y;
    fwd[6] = SCReal(), fwd[7] = SCReal(), fwd[8] = UnitReal();
    inv[0] = iu.x, inv[1] = iu.y, inv[2] = iw.x;
    inv[3] = iv.x, inv[4] = iv.y, inv[5] = iw.y;
    inv[6] = SCReal(), inv[7] = SCReal(), inv[8] = UnitReal();
    setdetandscale();
}

// Swapping involves no division, so inverting twice restores the exact matrices.
void transform::invert() {
    for (int i = 0; i < 9; ++i) {
        const SCReal k = fwd[i];
        fwd[i] = inv[i];
        inv[i] = k;
    }
    setdetandscale();
}

transform transform::inverse() const {
    transform t = *this;
    t.invert();
    return t;
}

void transform::setdetandscale() {
    det = fwd[0] * fwd[4] - fwd[3] * fwd[1];
    const SCReal a = fabs(det);
    // The scale is the factor for lengths that matches the change of area: stretching by 2 and 8
    // gives determinant 16 and scale 4. A determinant within 1e-10 of zero gives scale 0.
    scl = a > plane::kTiny ? sqrt(a) : SCReal();
}

bool transform::is_similarity() const {
    quadratic_form q;
    q.apply_transform(*this);
    const SCReal a = q.m[0], b = q.m[4], c = q.m[1];
    const SCReal four = plane::Int(4);
    // The expression equals (a - b)² + 4c², which vanishes only when a equals b and c is 0, that
    // is, when the form treats all directions alike.
    return istiny((a + b) * (a + b) - four * (a * b - c * c));
}

void transform::getarray(SCReal* out) const {
    for (int i = 0; i < 9; ++i) out[i] = fwd[i];
}

void transform::getinversearray(SCReal* out) const {
    for (int i = 0; i < 9; ++i) out[i] = inv[i];
}

transform operator*(const transform& a, const transform& b) {
    transform t;
    MultiplyMatrices(a.fwd, b.fwd, t.fwd);
    // The inverse of a product is the product of the inverses in reverse order.
    MultiplyMatrices(b.inv, a.inv, t.inv);
    t.setdetandscale();
    return t;
}

transform translate(s_vector v) {
    const SCReal o = UnitReal(), z;
    return MakeTransform(o, z, v.x, z, o, v.y, o, z, -v.x, z, o, -v.y);
}

// Both factors must be nonzero, since the inverse holds their reciprocals.
transform scalexy(SCReal kx, SCReal ky) {
    const SCReal o = UnitReal(), z;
    return MakeTransform(kx, z, z, z, ky, z, o / kx, z, z, z, o / ky, z);
}

transform dilate(SCReal k) { return scalexy(k, k); }

transform dilate(SCReal k, s_point centre) {
    const transform away = translate(-centre);
    // Read from the right: bring the centre to the origin, scale, move back. With centre (2, 0)
    // and k = 3, (3, 0) goes to (1, 0), (3, 0) and then (5, 0).
    return (away.inverse() * scalexy(k, k)) * away;
}

transform rotate(SCReal a) { return rotate(cos(a), sin(a)); }

// The inverse given is the transpose, which is right only if c² + s² = 1.
transform rotate(SCReal c, SCReal s) {
    const SCReal z;
    return MakeTransform(c, -s, z, s, c, z, c, s, z, -s, c, z);
}

transform rotate(SCReal a, s_point centre) {
    const transform away = translate(-centre);
    return (away.inverse() * rotate(a)) * away;
}

// Turns b onto a, not a onto b: for a = (1, 0) and b = (0, 1) the cosine is 0 and the sine -1, a
// clockwise quarter turn. Both must have unit length.
transform aligndirections(s_vector a, s_vector b) {
    const SCReal cs = a.x * b.x + a.y * b.y;
    const SCReal sn = a.y * b.x - a.x * b.y;
    return rotate(cs, sn);
}

// Needs a unit normal (a, b). The shift brings the line ax + by + c = 0 through the origin, and
// the turn takes its normal to (1, 0). The line x = 3, with c = -3, is shifted by (-3, 0).
transform align_with_y_axis(s_line l) {
    const transform shift = translate(s_vector(l.c * l.a, l.c * l.b));
    const SCReal z;
    const transform turn = MakeTransform(l.a, l.b, z, -l.b, l.a, z, l.a, -l.b, z, l.b, l.a, z);
    return turn * shift;
}

transform reflect(s_line l) {
    const transform a = align_with_y_axis(l);
    const SCReal o = UnitReal(), z;
    const transform mirror = MakeTransform(-o, z, z, z, o, z, -o, z, z, z, o, z);
    // The line is laid on the y axis, x changes sign there, and the first mapping is undone.
    return (a.inverse() * mirror) * a;
}

transform reflect_in_x_axis() {
    const SCReal o = UnitReal(), z;
    return MakeTransform(o, z, z, z, -o, z, o, z, z, z, -o, z);
}

transform reflect_in_y_axis() {
    const SCReal o = UnitReal(), z;
    return MakeTransform(-o, z, z, z, o, z, -o, z, z, z, o, z);
}

transform reflect_in_x_equals_y() {
    const SCReal o = UnitReal(), z;
    return MakeTransform(z, o, z, o, z, z, z, o, z, o, z, z);
}

transform align(s_line l, s_line m) {
    int fail = 0;
    const s_point p = point_tl_tl(l, m, fail, s_point());
    if (fail == 0) return rotate(angle(s_vector(l.a, l.b), s_vector(m.a, m.b)), p);
    const SCReal d = l.a * m.a + l.b * m.b;
    // Parallel lines with normals the same way need a slide: from x = 1 (c = -1) to x = 4 (c = -4)
    // it is 3 along the normal.
    if (d > real_zero) return translate((l.c - m.c) * s_vector(l.a, l.b));
    // With opposite normals, a mirror in the line midway carries l onto m and reverses its normal
    // as well.
    return reflect(s_line(l.a, l.b, (l.c - m.c) * SCReal(plane::kHalf)));
}

transform similarity(s_point p, s_point q, s_point r, s_point s, int& fail) {
    fail = 0;
    const s_vector d1 = q - p, d2 = s - r;
    const SCReal l1 = sqrt(d1.x * d1.x + d1.y * d1.y);
    const SCReal l2 = sqrt(d2.x * d2.x + d2.y * d2.y);
    // The negated tests also refuse lengths that are not numbers, before l1 is used as a divisor.
    if (!(fabs(l1) >= plane::kTiny) || !(fabs(l2) >= plane::kTiny)) {
        fail = 1;
        return transform();
    }
    s_vector u1 = d1, u2 = d2;
    u1.normalise();
    u2.normalise();
    const SCReal k = l2 / l1;
    // p goes to the origin, is then unaffected by turn and scale, and ends at r. For p = (0, 0), q
    // = (1, 0), r = (2, 2), s = (2, 5), k is 3 and q passes through (0, 1) and (0, 3) to (2, 5).
    transform t = aligndirections(u2, u1) * translate(-p);
    t = scalexy(k, k) * t;
    return translate(r) * t;
}

// Scales each axis on its own without turning, so both pairs must differ in x and in y. fail is
// written only on failure, so the caller clears it beforehand.
transform affine(s_point p, s_point q, s_point r, s_point s, int& fail) {
    const s_vector d1 = q - p, d2 = s - r;
    if (istiny(d1.x) || istiny(d2.x) || istiny(d1.y) || istiny(d2.y)) {
        fail = 1;
        return transform();
    }
    return translate(r) * (scalexy(d2.x / d1.x, d2.y / d1.y) * translate(-p));
}

transform createtransform(const s_vector& u, const s_vector& v, const s_vector& w, int& fail) {
    fail = 1;
    const SCReal det = u.x * v.y - u.y * v.x;
    // With a tiny determinant r stays 1, which avoids the division; fail remains 1, and the
    // inverse part of the result is then not a real inverse.
    SCReal r = UnitReal();
    if (!istiny(det)) {
        r = UnitReal() / det;
        fail = 0;
    }
    return transform(u, v, w, s_vector(v.y * r, -u.y * r), s_vector(-v.x * r, u.x * r),
                     s_vector((u.y * w.y - v.y * w.x) * r, (v.x * w.x - u.x * w.y) * r));
}

s_point operator*(const transform& t, s_point p) {
    return s_point((t.fwd[0] * p.x + t.fwd[1] * p.y) + t.fwd[2], (t.fwd[3] * p.x + t.fwd[4] * p.y) + t.fwd[5]);
}

// A vector has no position, so the translation is left out. The static type picks the overload: an
// s_point is shifted, the same numbers as an s_vector are not.
s_vector operator*(const transform& t, s_vector v) {
    return s_vector(t.fwd[0] * v.x + t.fwd[1] * v.y, t.fwd[3] * v.x + t.fwd[4] * v.y);
}

s_line operator*(const transform& t, s_line l) {
    const SCReal* n = t.inv;
    s_vector normal(n[0] * l.a + n[3] * l.b, n[1] * l.a + n[4] * l.b);
    SCReal c = (n[2] * l.a + n[5] * l.b) + l.c;
    // The length is taken before normalise, as c must be divided by the same factor as the normal.
    // Doubling the plane takes x = 3 to normal (0.5, 0) with c = -3, which becomes (1, 0) with c =
    // -6.
    const SCReal len = sqrt(normal.x * normal.x + normal.y * normal.y);
    normal.normalise();
    if (fabs(len) > plane::kTiny) c = c / len;
    return s_line(normal.x, normal.y, c);
}

s_circle operator*(const transform& t, s_circle c) {
    const s_point centre = t * s_point(c.cx, c.cy);
    // The result is the exact image only for a similarity. Otherwise the radius follows the area:
    // stretching by 2 and 8 turns radius 1 into 4.
    return s_circle(centre.x, centre.y, fabs(t.scl * c.r));
}

// After a turn any corner can be the outermost, so all four are taken in. The result is the
// upright box around the image and can be larger than it.
s_region operator*(const transform& t, const s_region& r) {
    s_region out;
    out.augment(t * s_point(r.xmin, r.ymax));
    out.augment(t * s_point(r.xmin, r.ymin));
    out.augment(t * s_point(r.xmax, r.ymax));
    out.augment(t * s_point(r.xmax, r.ymin));
    return out;
}

SCReal angle(s_vector v) {
    SCReal a = atan2(v.y, v.x);
    // Moves the negative half of atan2's range up a full turn, so (0, -1) gives 3π/2 instead of
    // -π/2.
    if (a < real_zero) a = a + SCReal(real_2pi);
    return a;
}

SCReal angle(s_line l, s_line m) { return angle(s_vector(l.a, l.b), s_vector(m.a, m.b)); }
