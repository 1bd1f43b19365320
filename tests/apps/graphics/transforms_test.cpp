/*
 * Checks plane transforms by sending points, vectors, lines, circles and regions through them and
 * comparing the images with hand-worked ones. A transform carries its matrix in fwd and the
 * inverse in inv, nine entries each with the shift at indexes 2 and 5, so products and builders
 * have to keep the two in step. Maps tests the forward matrix at a point and RoundTrips the stored
 * inverse against it. Builders that can fail report it through an int argument.
 */
#include "PlaneTestSupport.h"

#include "apps/graphics/Transform.h"

using namespace planetest;

namespace transforms_test {

// The line a*x + b*y + c = 0, so L("1", "0", "-1") is x = 1.
s_line L(const char* a, const char* b, const char* c) { return s_line(R(a), R(b), R(c)); }
SCReal HalfPi() { return SCReal(real_Pi) * R("0.5"); }

// The image of p is (x, y) within 1e-12.
::testing::AssertionResult Maps(const transform& t, s_point p, const char* x, const char* y) {
    const s_point q = t * p;
    if (Near(q.x, x) && Near(q.y, y)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "gives (" << S(q.x) << ", " << S(q.y) << ")";
}

// The stored inverse undoes the map at p.
::testing::AssertionResult RoundTrips(const transform& t, s_point p) {
    const s_point q = t.inverse() * (t * p);
    if (Near(q.x, p.x) && Near(q.y, p.y)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "comes back as (" << S(q.x) << ", " << S(q.y) << ")";
}

TEST(Transform, CompositionActsRightOperandFirst) {
    // The point is scaled first, to (2, 3), and then shifted to (3, 5). In the other order it is
    // shifted to (2, 3) and then scaled to (4, 9).
    EXPECT_TRUE(Maps(translate(P("1", "2")) * scalexy(R("2"), R("3")), P("1", "1"), "3", "5"));
    EXPECT_TRUE(Maps(scalexy(R("2"), R("3")) * translate(P("1", "2")), P("1", "1"), "4", "9"));
    // The two centres differ, so the order matters, and the product's inverse must undo the turn
    // before the dilation.
    const transform t = rotate(HalfPi(), P("1", "1")) * dilate(R("2"), P("1", "0"));
    EXPECT_TRUE(RoundTrips(t, P("3", "-7")));
}

TEST(Transform, BuildersMapTheStatedPoints) {
    // Positive angles turn counterclockwise.
    EXPECT_TRUE(Maps(rotate(HalfPi()), P("1", "0"), "0", "1"));
    EXPECT_TRUE(Maps(rotate(HalfPi(), P("1", "1")), P("2", "1"), "1", "2"));
    // The point lies 1 to the right of the centre, and three times that distance puts it at 1 + 3
    // = 4.
    EXPECT_TRUE(Maps(dilate(R("3"), P("1", "1")), P("2", "1"), "4", "1"));
    EXPECT_TRUE(Maps(reflect(L("1", "0", "-1")), P("3", "5"), "-1", "5"));
    EXPECT_TRUE(Maps(reflect_in_x_equals_y(), P("2", "5"), "5", "2"));
    EXPECT_TRUE(Maps(reflect_in_x_axis(), P("2", "5"), "2", "-5"));
    EXPECT_TRUE(Maps(reflect_in_y_axis(), P("2", "5"), "-2", "5"));
    EXPECT_TRUE(Maps(align_with_y_axis(L("1", "0", "-1")), P("1", "7"), "0", "7"));
    // The target direction comes first: the turn takes (1, 0) to (0, 1). The align function for
    // lines has the opposite order, source first and then target.
    const transform turn = aligndirections(P("0", "1"), P("1", "0"));
    EXPECT_TRUE(Maps(turn, P("2", "0"), "0", "2"));
    // Every builder's own inverse undoes it.
    const transform all[] = {translate(P("-4", "9")), scalexy(R("2"), R("-5")), rotate(R("0.3")),
                             rotate(R("1.1"), P("2", "-1")), reflect(L("0.6", "0.8", "-2")),
                             align(L("1", "0", "0"), L("0", "1", "-3")), turn};
    for (const transform& t : all) EXPECT_TRUE(RoundTrips(t, P("1.5", "-2.5")));
}

TEST(Transform, DeterminantScaleAndInversion) {
    const transform t = scalexy(R("2"), R("3"));
    EXPECT_EQ(S(t.determinant()), "6");
    // The scale is the square root of the area factor, a mean of the two factors when they differ.
    EXPECT_TRUE(Near(t.scale(), sqrt(R("6"))));
    const transform small = scalexy(R("1E-6"), R("1E-6"));
    EXPECT_EQ(S(small.determinant()), "1E-12");
    // A determinant this small already counts as zero, so the scale is 0 and not 1E-6.
    EXPECT_EQ(S(small.scale()), "0");
    transform u = rotate(R("0.7"), P("1", "2"));
    const transform start = u;
    u.invert();
    EXPECT_FALSE(u.fwd[2] == start.fwd[2]);
    u.invert();
    // Two inversions must give back both matrices exactly, without a tolerance. Exchanging fwd and
    // inv does that; computing an inverse twice could leave rounding errors.
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(u.fwd[i] == start.fwd[i] && u.inv[i] == start.inv[i]) << i;
    SCReal a[9], b[9];
    start.getarray(a);
    start.getinversearray(b);
    EXPECT_TRUE(a[2] == start.fwd[2] && b[5] == start.inv[5]);
    // A zero factor: no failure, an undefined inverse entry.
    const transform flat = scalexy(R("0"), R("1"));
    EXPECT_FALSE(flat.inv[0].IsFinite());
    EXPECT_EQ(S(flat.scale()), "0");
}

TEST(Transform, AlignOneLineOntoAnother) {
    // Crossing lines: the turn about their crossing.
    EXPECT_TRUE(Maps(align(L("1", "0", "0"), L("0", "1", "0")), P("0", "5"), "-5", "0"));
    // Parallels of one direction: a shift.
    EXPECT_TRUE(Maps(align(L("1", "0", "-1"), L("1", "0", "-3")), P("1", "4"), "3", "4"));
    // Opposite normals: the reflection in the middle line x = 2.
    EXPECT_TRUE(Maps(align(L("-1", "0", "1"), L("1", "0", "-3")), P("1", "4"), "3", "4"));
    // The point (1, 4) above would reach (3, 4) by a plain shift of 2 as well. The origin tells
    // the two apart: the reflection sends it to (4, 0), a shift to (2, 0).
    EXPECT_TRUE(Maps(align(L("-1", "0", "1"), L("1", "0", "-3")), P("0", "0"), "4", "0"));
}

TEST(Transform, MapsFromPointPairs) {
    // Starts at neither 0 nor 1, so the check below shows that success writes the flag too.
    int fail = 7;
    // The segment of length 1 along x goes to one of length 2 along y: a quarter turn, a doubling
    // and a shift.
    transform t = similarity(P("0", "0"), P("1", "0"), P("1", "1"), P("1", "3"), fail);
    EXPECT_EQ(fail, 0);
    EXPECT_TRUE(Maps(t, P("0", "0"), "1", "1"));
    EXPECT_TRUE(Maps(t, P("1", "0"), "1", "3"));
    EXPECT_TRUE(t.is_similarity());
    // Two equal source points fix no direction or size. The result is then the identity, with the
    // flag set.
    t = similarity(P("1", "1"), P("1", "1"), P("0", "0"), P("1", "0"), fail);
    EXPECT_EQ(fail, 1);
    EXPECT_TRUE(Maps(t, P("3", "4"), "3", "4"));
    EXPECT_EQ(S(t.determinant()), "1");

    fail = 0;
    // This map scales each axis on its own: x by 4 / 1 and y by 4 / 2. The unequal factors are why
    // it is no similarity.
    t = affine(P("1", "1"), P("2", "3"), P("0", "0"), P("4", "4"), fail);
    EXPECT_EQ(fail, 0);
    EXPECT_TRUE(Maps(t, P("1", "1"), "0", "0"));
    EXPECT_TRUE(Maps(t, P("2", "3"), "4", "4"));
    EXPECT_FALSE(t.is_similarity());
    // Both source points have x = 1, so the x factor would be 4 / 0; again the identity comes
    // back.
    t = affine(P("1", "1"), P("1", "3"), P("0", "0"), P("4", "4"), fail);
    EXPECT_EQ(fail, 1);
    EXPECT_TRUE(Maps(t, P("3", "4"), "3", "4"));

    // The first two points are the images of the unit vectors and the third is the shift, so (1,
    // 1) goes to (2 + 1, 4 + 1) = (3, 5).
    t = createtransform(P("2", "0"), P("0", "4"), P("1", "1"), fail);
    EXPECT_EQ(fail, 0);
    EXPECT_TRUE(Maps(t.inverse(), P("3", "5"), "1", "1"));
    // Singular: fail, and the adjugate stands as the inverse.
    t = createtransform(P("1", "2"), P("2", "4"), P("0", "0"), fail);
    EXPECT_EQ(fail, 1);
    // The determinant is 1 * 4 - 2 * 2 = 0, so these are the adjugate's entries without the
    // division. Such an inverse does not undo the map, and a caller has to look at the flag first.
    EXPECT_EQ(S(t.inv[0]) + " " + S(t.inv[1]), "4 -2");
}

TEST(Transform, ImagesOfVectorsLinesCirclesAndRegions) {
    const transform shift = translate(P("5", "5"));
    // A vector has no position, so the shift leaves it alone.
    const s_vector v = shift * s_vector(R("1"), R("2"));
    EXPECT_EQ(S(v.x) + " " + S(v.y), "1 2");

    // The line x = 1 turns into y = 1.
    s_line l = rotate(HalfPi()) * L("1", "0", "-1");
    EXPECT_TRUE(Near(l.a, "0") && Near(l.b, "1") && Near(l.c, "-1"));
    // The image is normalised, the constant with it.
    l = scalexy(R("2"), R("2")) * L("1", "0", "-1");
    EXPECT_TRUE(Near(l.a, "1") && Near(l.b, "0") && Near(l.c, "-2"));
    // A degenerate map: the normal falls back, the constant stays unscaled.
    int fail = 0;
    const transform flat = createtransform(P("1", "0"), P("0", "0"), P("0", "0"), fail);
    ASSERT_EQ(fail, 1);
    l = flat * L("3", "0", "-1");
    EXPECT_EQ(S(l.a) + " " + S(l.b) + " " + S(l.c), "1 0 -1");

    // The centre goes to (-2, -2) and then to (-1, -2). The radius takes the size of the factor,
    // so it stays positive: 3 * 2 = 6.
    const s_circle c = (translate(P("1", "0")) * dilate(R("-2"))) * s_circle(R("1"), R("1"), R("3"));
    EXPECT_EQ(S(c.cx) + " " + S(c.cy) + " " + S(c.r), "-1 -2 6");

    // The image of a region is the upright box around its turned corners. An eighth of a turn
    // makes the unit square reach from -0.707 to 0.707 in x and up to 1.414 in y.
    const s_region box = rotate(R("0.785398163397448")) * s_region(R("0"), R("0"), R("1"), R("1"));
    EXPECT_TRUE(Near(box.xmin, "-0.707106781186548", "1E-12") && Near(box.xmax, "0.707106781186548", "1E-12"));
    EXPECT_TRUE(Near(box.ymin, "0", "1E-12") && Near(box.ymax, "1.41421356237310", "1E-12"));
}

TEST(Transform, Angles) {
    // Angles run from 0 up to a full turn, so straight down is three quarters of a turn and not
    // minus one quarter.
    EXPECT_TRUE(Near(angle(s_vector(R("0"), R("-1"))), SCReal(real_Pi) * R("1.5")));
    EXPECT_TRUE(Near(angle(s_vector(R("-1"), R("0"))), SCReal(real_Pi)));
    EXPECT_EQ(S(angle(s_vector(R("1"), R("0")))), "0");
    // Measured counterclockwise from the first line's normal (1, 0) to the second's (0, -1). The
    // order of the lines therefore matters.
    EXPECT_TRUE(Near(angle(L("1", "0", "0"), L("0", "-1", "2")), SCReal(real_Pi) * R("1.5")));
}

} // namespace transforms_test
