#include "PlaneTestSupport.h"

#include "apps/graphics/ConicMeasures.h"
#include "apps/graphics/SRegion.h"

using namespace planetest;

namespace conic_measures_test {

s_ellipse E(const char* a, const char* b, const char* c, const char* d, const char* e, const char* f) {
    return s_ellipse(R(a), R(b), R(c), R(d), R(e), R(f));
}
s_line L(const char* a, const char* b, const char* c) { return s_line(R(a), R(b), R(c)); }
s_region Box(const char* x0, const char* y0, const char* x1, const char* y1) {
    return s_region(R(x0), R(y0), R(x1), R(y1));
}
bool At(const s_point& p, const char* x, const char* y) { return Near(p.x, x) && Near(p.y, y); }

TEST(ConicMeasure, FociAndDirectrix) {
    s_point f1, f2;
    s_ellipse e = E("1", "4", "0", "0", "0", "-4");
    e.get_foci(f1, f2);
    EXPECT_TRUE(Near(f1.x, -sqrt(R("3"))) && Near(f2.x, sqrt(R("3"))) && Near(f1.y, "0"));
    // The longer axis second: the foci lie across the first one.
    s_ellipse tall(P("1", "1"), P("1", "2"), P("3", "1"), CONIC_ELLIPSE);
    tall.get_foci(f1, f2);
    EXPECT_TRUE(At(f1, "2.73205080756888", "1") && At(f2, "-0.732050807568877", "1"));
    s_ellipse h = E("1", "-1", "0", "0", "0", "-1");
    h.get_foci(f1, f2);
    EXPECT_TRUE(Near(f2.x, sqrt(R("2"))));
    s_ellipse p = E("1", "0", "0", "0", "-0.5", "0");
    p.get_foci(f1, f2);
    EXPECT_TRUE(At(f1, "0", "0") && At(f2, "0", "0"));

    s_point focus;
    s_line directrix;
    p.get_focus_directrix(focus, directrix);
    EXPECT_TRUE(At(focus, "0", "0.25"));
    // y = -0.25 with the focus on the negative side.
    EXPECT_TRUE(Near(directrix.a, "0") && Near(directrix.b, "-1") && Near(directrix.c, "-0.25"));
    EXPECT_TRUE(closer_to_point(P("0", "1"), focus, directrix));
    EXPECT_FALSE(closer_to_point(P("2", "1"), focus, directrix));
}

TEST(ConicMeasure, ParametersAndPointsOfParameters) {
    s_ellipse circle;
    int fail = 9;
    EXPECT_TRUE(Near(circle.get_parameter(P("0", "1")), "0.25"));
    EXPECT_TRUE(Near(circle.get_parameter(P("0", "-1")), "0.75"));
    EXPECT_EQ(S(circle.get_parameter(P("1", "0"))), "0");
    EXPECT_TRUE(At(circle.evaluate(R("0.25"), fail), "0", "1"));
    EXPECT_EQ(fail, 0);

    s_ellipse h = E("1", "-1", "0", "0", "0", "-1");
    EXPECT_TRUE(Near(h.get_parameter(P("1", "0")), "3"));
    EXPECT_TRUE(Near(h.get_parameter(P("-1", "0")), "-3"));
    EXPECT_TRUE(At(h.evaluate(R("3"), fail), "1", "0"));
    EXPECT_TRUE(At(h.evaluate(R("-3"), fail), "-1", "0"));
    // Far out along the branch the parameter stops at the ends.
    EXPECT_TRUE(Near(h.get_parameter(P("500", "499.999")), "6"));
    const s_point start = h.evaluate(R("0"), fail);
    EXPECT_TRUE(start.x > real_zero && start.y < real_zero);

    s_ellipse p = E("1", "0", "0", "0", "-0.5", "0");
    EXPECT_TRUE(Near(p.get_parameter(P("2", "4")), "2"));
    EXPECT_TRUE(At(p.evaluate(R("-3"), fail), "-3", "9"));

    s_ellipse pair = E("1", "-1", "0", "0", "0", "0");
    EXPECT_EQ(S(pair.get_parameter(P("5", "5"))), "0");
    EXPECT_TRUE(At(pair.evaluate(R("0.3"), fail), "0", "0"));
}

TEST(ConicMeasure, ProjectionOntoTheCurve) {
    s_ellipse circle;
    EXPECT_TRUE(At(circle.project_point_on_curve(P("3", "4")), "0.6", "0.8"));
    EXPECT_TRUE(At(circle.project_point_on_curve(P("0", "0")), "1", "0"));
    s_ellipse p = E("1", "0", "0", "0", "-0.5", "0");
    EXPECT_TRUE(At(p.project_point_on_curve(P("2", "7")), "2", "4"));
    s_ellipse h = E("1", "-1", "0", "0", "0", "-1");
    const s_point q = h.project_point_on_curve(P("-0.2", "3"));
    EXPECT_TRUE(Near(q.y, "3") && Near(q.x, -sqrt(R("10"))));
    s_ellipse pair = E("1", "-1", "0", "0", "0", "0");
    EXPECT_TRUE(At(pair.project_point_on_curve(P("5", "2")), "5", "2"));
}

TEST(ConicMeasure, Tangency) {
    s_ellipse circle;
    EXPECT_TRUE(circle.is_tangent(L("1", "0", "-1")));
    EXPECT_TRUE(circle.is_tangent(L("2", "0", "-2")));
    EXPECT_FALSE(circle.is_tangent(L("1", "0", "-0.5")));
    // A line pair has no dual: never tangent, not even to the unit circle's
    // tangents.
    s_ellipse pair = E("1", "-1", "0", "0", "0", "0");
    EXPECT_FALSE(pair.is_tangent(L("1", "0", "-1")));
    EXPECT_FALSE(pair.is_tangent(L("1", "-1", "0")));
}

TEST(ConicMeasure, SegmentsCrossingTheConic) {
    quadratic_form unit;
    s_point r1, r2;
    EXPECT_EQ(intersects(P("-2", "0"), P("2", "0"), unit, r1, r2), 2);
    EXPECT_TRUE((At(r1, "1", "0") && At(r2, "-1", "0")) || (At(r1, "-1", "0") && At(r2, "1", "0")));
    EXPECT_EQ(intersects(P("0", "0"), P("2", "0"), unit, r1, r2), 1);
    EXPECT_TRUE(At(r1, "1", "0"));
    EXPECT_EQ(intersects(P("-2", "0"), P("0", "0"), unit, r1, r2), 1);
    EXPECT_TRUE(At(r1, "-1", "0"));
    EXPECT_EQ(intersects(P("2", "0"), P("3", "0"), unit, r1, r2), 0);
    EXPECT_EQ(intersects(P("-2", "5"), P("2", "5"), unit, r1, r2), 0);
    // A segment of no length has no line: nothing.
    EXPECT_EQ(intersects(P("1", "0"), P("1", "0"), unit, r1, r2), 0);
}

struct RegionCase {
    const char *x0, *y0, *x1, *y1;
    bool hit;
};

TEST(ConicMeasure, RegionsAgainstConics) {
    const s_ellipse ellipse = E("1", "4", "0", "0", "0", "-4"); // semi-axes 2 and 1
    const RegionCase ellipseCases[] = {
        {"-0.5", "-0.2", "0.5", "0.2", false}, // inside, crossed by an axis
        {"-5", "-5", "5", "5", true},          // around the whole curve
        {"10", "10", "11", "11", false},       // far away
        {"1.5", "0.5", "3", "3", true},        // over a piece of the curve, a corner inside
        {"-0.5", "0.9", "0.5", "3", true},     // an edge through the top, no corner inside
        {"1.9", "0.5", "3", "3", false},       // near the curve but off it
    };
    for (const RegionCase& c : ellipseCases)
        EXPECT_EQ(Box(c.x0, c.y0, c.x1, c.y1).intersects(ellipse), c.hit) << c.x0 << " " << c.y0;
    // Turned by 45 degrees (semi-axes 2 and 1): its right-most point is
    // (1.5811, 0.9487), well inside the box of its centre ± (|u.x| + |v.x|).
    const s_ellipse turned = E("5", "5", "-3", "0", "0", "-8");
    EXPECT_TRUE(Box("1.55", "0.9", "1.7", "1").intersects(turned));
    EXPECT_FALSE(Box("1.59", "0.9", "1.7", "1").intersects(turned));
    EXPECT_FALSE(Box("2.2", "-3", "3", "3").intersects(turned));

    const s_ellipse parabola = E("1", "0", "0", "0", "-0.5", "0"); // y = x²
    const RegionCase parabolaCases[] = {
        {"-1", "0.5", "1", "2", true},  // corners on both sides
        {"-0.1", "5", "0.1", "6", false}, // all inside
        {"3", "0", "4", "1", false},    // all outside
    };
    for (const RegionCase& c : parabolaCases) {
        const s_region r = Box(c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(r.intersects(parabola), c.hit) << c.x0 << " " << c.y0;
        EXPECT_EQ(r.intersects_parabola(parabola), c.hit);
    }
    // A hyperbola's box between the branches, and one over a branch.
    const s_ellipse h = E("1", "-1", "0", "0", "0", "-1");
    EXPECT_FALSE(Box("-0.5", "-0.5", "0.5", "0.5").intersects(h));
    EXPECT_TRUE(Box("0.5", "-0.5", "3", "0.5").intersects(h));
    // Beyond the vertex, off the curve that bends away.
    EXPECT_FALSE(Box("1.5", "-0.5", "3", "0.5").intersects(h));
}

} // namespace conic_measures_test
