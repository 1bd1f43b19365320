/*
 * Checks the bisector, reflection and conic solvers against results that can be worked out by
 * hand. Lines are coefficient triples of ax + by + c = 0 and are compared coefficient by
 * coefficient, so the direction of the normal counts as well as the place of the line. The solvers
 * are plain functions, so no engine is needed.
 */
#include <gtest/gtest.h>

#include "apps/geometry-engine/BisectorSolvers.h"
#include "apps/graphics/PlaneTestSupport.h"

using planetest::Near;
using planetest::P;
using planetest::R;

namespace {

s_line BLn(const char* a, const char* b, const char* c) { return s_line(R(a), R(b), R(c)); }

bool BPointIs(const s_point& p, const char* x, const char* y) { return Near(p.x, x) && Near(p.y, y); }
bool BLineIs(const s_line& l, const char* a, const char* b, const char* c) {
    return Near(l.a, a) && Near(l.b, b) && Near(l.c, c);
}

// Each component of a unit vector at 45 degrees, kept as text so that it is not rounded to a
// double first.
const char* kHalfRoot2 = "0.7071067811865475244008";

} // namespace

TEST(BisectorSolvers, PerpendicularBisectorsAndMirrorImages) {
    EXPECT_TRUE(BLineIs(perpendicular_bisector(P("0", "0"), P("2", "0"), BLn("0", "1", "0")), "1", "0", "-1"));
    // Coinciding points have no direction between them, so the third argument gives it: a parallel
    // to y = 0 through (3, 4).
    EXPECT_TRUE(BLineIs(perpendicular_bisector(P("3", "4"), P("3", "4"), BLn("0", "1", "0")), "0", "1", "-4"));
    EXPECT_TRUE(BPointIs(reflect_point_in_line(P("1", "2"), BLn("0", "1", "0")), "1", "-2"));
    EXPECT_TRUE(BPointIs(reflect_point_in_line(P("3", "0"), BLn("1", "0", "-1")), "-1", "0"));
}

TEST(BisectorSolvers, BisectorsOfDirectionsAndLines) {
    // Starts true, so the false expected below must have been written by the call.
    bool opposite = true;
    const s_vector diagonal = bisector_vector(s_vector(R("1"), R("0")), s_vector(R("0"), R("1")), opposite);
    EXPECT_FALSE(opposite);
    EXPECT_TRUE(Near(diagonal.x, kHalfRoot2) && Near(diagonal.y, kHalfRoot2));
    // Opposite vectors add up to zero; the answer is then the first one turned a quarter left, and
    // the flag reports it.
    const s_vector turned = bisector_vector(s_vector(R("1"), R("0")), s_vector(R("-1"), R("0")), opposite);
    EXPECT_TRUE(opposite);
    EXPECT_TRUE(Near(turned.x, "0") && Near(turned.y, "1"));

    // y = 0 and x = 0: x + y = 0, or y = x with the second normal reversed.
    EXPECT_TRUE(BLineIs(angle_bisector(BLn("0", "1", "0"), 1, BLn("1", "0", "0"), 1, opposite), kHalfRoot2, kHalfRoot2,
                       "0"));
    // (0, 1) - (1, 0) = (-1, 1), divided by its length √2.
    const s_line other = angle_bisector(BLn("0", "1", "0"), 1, BLn("1", "0", "0"), -1, opposite);
    EXPECT_TRUE(Near(other.a, "-0.7071067811865475244008") && Near(other.b, kHalfRoot2) && Near(other.c, "0"));
    // Parallels y = 0 and y = 2: midway; with opposite normals the
    // perpendicular through the midpoint of the feet.
    EXPECT_TRUE(BLineIs(angle_bisector(BLn("0", "1", "0"), 1, BLn("0", "1", "-2"), 1, opposite), "0", "1", "-1"));
    EXPECT_FALSE(opposite);
    EXPECT_TRUE(BLineIs(angle_bisector(BLn("0", "1", "0"), 1, BLn("0", "-1", "2"), 1, opposite), "-1", "0", "0"));
    EXPECT_TRUE(opposite);
}

TEST(BisectorSolvers, ConicsFromTheirFoci) {
    // Both distances to (0, 4) are 5, so a = 5; with c = 3, b = √(25 - 9) = 4.
    const s_ellipse e = ellipse_foci_point(P("-3", "0"), P("3", "0"), P("0", "4"), CONIC_ELLIPSE);
    EXPECT_EQ(e.type, CONIC_ELLIPSE);
    EXPECT_TRUE(BPointIs(e.p0, "0", "0"));
    EXPECT_TRUE(BPointIs(e.p1, "5", "0"));
    EXPECT_TRUE(BPointIs(e.p2, "0", "4"));
    // |d1 − d2| = 4 at (2, 0) → (−3, 0), (3, 0): a = 2, b = √5.
    const s_ellipse h = ellipse_foci_point(P("-3", "0"), P("3", "0"), P("2", "0"), CONIC_HYPERBOLA);
    EXPECT_TRUE(BPointIs(h.p1, "2", "0"));
    EXPECT_TRUE(Near(h.p2.y, "2.236067977499789696409"));
    // A hyperbola with b > c has no real semi-axis.
    const s_ellipse bad = ellipse_foci_semi_minor_axis(P("-1", "0"), P("1", "0"), R("2"), CONIC_HYPERBOLA);
    // The coordinates carry the failure: a² = 1 - 4 is negative, which IsReal reveals.
    EXPECT_FALSE(bad.p1.IsReal());
    EXPECT_EQ(parabola_focus_directrix(P("0", "1"), BLn("0", "1", "1")).type, CONIC_PARABOLA);
}
