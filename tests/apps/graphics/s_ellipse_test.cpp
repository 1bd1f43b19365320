#include "PlaneTestSupport.h"

#include "apps/graphics/SCircle.h"
#include "apps/graphics/PlaneDistances.h"
#include "apps/graphics/SEllipse.h"

using namespace planetest;

namespace s_ellipse_test {

s_ellipse E(const char* a, const char* b, const char* c, const char* d, const char* e, const char* f) {
    return s_ellipse(R(a), R(b), R(c), R(d), R(e), R(f));
}

bool At(const s_point& p, const char* x, const char* y) { return Near(p.x, x) && Near(p.y, y); }

struct Classified {
    const char* coef[6];
    conic_type type;
    const char *p0x = nullptr, *p0y = nullptr, *p1x = nullptr, *p1y = nullptr, *p2x = nullptr,
               *p2y = nullptr; // null: not checked
};

TEST(ConicValue, ClassificationIntoKindsAndPoints) {
    const Classified cases[] = {
        {{"1", "1", "0", "0", "0", "-1"}, CONIC_ELLIPSE, "0", "0", "1", "0", "0", "1"},
        {{"1", "4", "0", "0", "0", "-4"}, CONIC_ELLIPSE, "0", "0", "2", "0", "0", "1"},
        // (x - 1)² + (y - 2)² = 9, off the origin.
        {{"1", "1", "0", "-1", "-2", "-4"}, CONIC_ELLIPSE, "1", "2", "4", "2", "1", "5"},
        {{"1", "-1", "0", "0", "0", "-1"}, CONIC_HYPERBOLA, "0", "0", "1", "0", "0", "1"},
        // y² - x² = 1: the axis that meets the curve comes first.
        {{"1", "-1", "0", "0", "0", "1"}, CONIC_HYPERBOLA, "0", "0", "0", "1", "1", "0"},
        {{"1", "0", "0", "0", "-0.5", "0"}, CONIC_PARABOLA, "0", "0", "0", "0.25", nullptr, nullptr},
        {{"0", "1", "0", "-0.5", "0", "0"}, CONIC_PARABOLA, "0", "0", "0.25", "0", nullptr, nullptr},
        {{"1", "-1", "0", "0", "0", "0"}, CONIC_LINE_PAIR, "0", "0", "1", "-1", "1", "1"},
        {{"0", "0", "0.5", "0", "0", "0"}, CONIC_LINE_PAIR, "0", "0", "0", "1", "1", "0"},
        // A point, a line, no curve, an imaginary ellipse, an undefined term.
        {{"1", "1", "0", "0", "0", "0"}, CONIC_INVALID},
        {{"0", "0", "0", "1", "1", "1"}, CONIC_INVALID},
        {{"0", "0", "0", "0", "0", "1"}, CONIC_INVALID},
        {{"1", "1", "0", "0", "0", "1"}, CONIC_INVALID},
        {{"2", "3", "0", "1", "0", "5"}, CONIC_INVALID},
        {{"1", "undef", "0", "0", "0", "-1"}, CONIC_INVALID},
    };
    for (const Classified& c : cases) {
        const s_ellipse e = E(c.coef[0], c.coef[1], c.coef[2], c.coef[3], c.coef[4], c.coef[5]);
        const std::string name = std::string(c.coef[0]) + "," + c.coef[1] + "," + c.coef[2] + "," + c.coef[3] +
                                 "," + c.coef[4] + "," + c.coef[5];
        EXPECT_EQ(e.type, c.type) << name;
        if (c.p0x) { EXPECT_TRUE(At(e.p0, c.p0x, c.p0y)) << name << " p0 " << S(e.p0.x) << " " << S(e.p0.y); }
        if (c.p1x) { EXPECT_TRUE(At(e.p1, c.p1x, c.p1y)) << name << " p1 " << S(e.p1.x) << " " << S(e.p1.y); }
        if (c.p2x) { EXPECT_TRUE(At(e.p2, c.p2x, c.p2y)) << name << " p2 " << S(e.p2.x) << " " << S(e.p2.y); }
    }
    // set_points itself answers false for the imaginary ellipse.
    s_ellipse e;
    EXPECT_FALSE(e.set_points(R("1"), R("1"), R("0"), R("0"), R("0"), R("1")));
}

TEST(ConicValue, FormsRoundTripThroughPoints) {
    // A turned, shifted ellipse, hyperbola and parabola: the form of the
    // points classifies back to the same conic.
    const s_ellipse conics[] = {E("5", "2", "1.5", "-3", "4", "-20"), E("1", "-3", "2", "1", "1", "-2"),
                                E("1", "1", "1", "2", "-3", "1"), E("2", "-1", "0.5", "1", "1", "0.5")};
    for (const s_ellipse& e : conics) {
        ASSERT_NE(e.type, CONIC_INVALID);
        quadratic_form q;
        e.get_quadratic_form(q);
        const s_ellipse back(q);
        EXPECT_EQ(back.type, e.type);
        EXPECT_TRUE(back.is_close_to(e, R("1E-9"))) << S(back.p0.x);
        // The standard curve's points land on the conic.
        int fail = 7;
        s_ellipse copy = e;
        for (const char* t : {"0.1", "0.4", "2.5"}) {
            const s_point p = copy.evaluate(R(t), fail);
            if (e.type != CONIC_LINE_PAIR) { EXPECT_TRUE(Near(q.evaluate(p), "0", "1E-9")) << t; }
        }
        EXPECT_EQ(fail, 0);
    }
    SCReal a, b, c, d, e, f;
    E("1", "4", "0", "0", "0", "-4").get_coefficients(a, b, c, d, e, f);
    EXPECT_TRUE(Near(a, "0.25") && Near(b, "1") && Near(c, "0") && Near(f, "-1"));
}

TEST(ConicValue, ParabolaFromFocusAndDirectrix) {
    const s_ellipse p(P("0", "1"), s_line(R("0"), R("1"), R("1")));
    EXPECT_EQ(p.type, CONIC_PARABOLA);
    EXPECT_TRUE(At(p.p0, "0", "0") && At(p.p1, "0", "1"));
    quadratic_form q;
    p.get_quadratic_form(q);
    // x² - 4y = 0 up to a factor: the vertex, the focus's level and (2, 1).
    EXPECT_TRUE(Near(q.evaluate(P("2", "1")), "0") && Near(q.evaluate(P("0", "0")), "0"));
    EXPECT_TRUE(Near(q.m[4], "0") && Near(q.m[5] / q.m[0], "-2"));
    EXPECT_TRUE(Near(p.get_transform().determinant(), "16"));
}

TEST(ConicValue, EquationTexts) {
    const std::string times = "\xEE\x92";
    EXPECT_EQ(Text(s_ellipse().equation_as_string()), "x^2+y^2-1=0");
    EXPECT_EQ(Text(E("1", "4", "0", "0", "0", "-4").equation_as_string()), "x^2+4" + times + "y^2-4=0");
    EXPECT_EQ(Text(E("1", "1", "0", "0", "0", "-4").equation_as_string()),
              "4" + times + "x^2+4" + times + "y^2-16=0");
    // The lines -x = 0 and y = 0 through the points given.
    EXPECT_EQ(Text(E("0", "0", "0.5", "0", "0", "0").equation_as_string()), "-x" + times + "y=0");
    EXPECT_EQ(Text(E("1", "-1", "0", "0", "0", "1").equation_as_string()), "-x^2+y^2-1=0");
    // Coinciding points: both lines fall back to x = 0.
    s_ellipse flat(P("0", "0"), P("0", "0"), P("0", "0"), CONIC_LINE_PAIR);
    EXPECT_EQ(Text(flat.equation_as_string()), "x^2=0");
}

TEST(ConicValue, ComparisonMovingAxesAndTransforms) {
    s_ellipse a, b;
    EXPECT_TRUE(a == b);
    b.p1.x = R("1.000000000001");
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a.is_close_to(b, R("1E-9")));
    EXPECT_FALSE(a == s_ellipse(a.p0, a.p1, a.p2, CONIC_HYPERBOLA));

    a.move(P("2", "3"));
    EXPECT_TRUE(At(a.p0, "2", "3") && At(a.p1, "3", "3") && At(a.p2, "2", "4"));

    SCReal u, v;
    const s_ellipse h(P("0", "0"), P("1", "0"), P("0", "2"), CONIC_HYPERBOLA);
    h.semi_principal_axes(u, v);
    EXPECT_EQ(S(u) + " " + S(v) + " " + S(h.semi_minor_axis()), "1 -2 -2");
    const s_ellipse e(P("0", "0"), P("1", "0"), P("0", "2"), CONIC_ELLIPSE);
    e.semi_principal_axes(u, v);
    EXPECT_EQ(S(u) + " " + S(v) + " " + S(e.semi_minor_axis()), "1 2 1");
    s_vector d1, d2;
    e.principal_axes(d1, d2);
    EXPECT_EQ(S(d2.y), "2");

    // A circle stays a circle under a turn and a shift; an axis scaling
    // makes it an ellipse with the new axes.
    s_ellipse c = s_circle(R("1"), R("0"), R("2")).as_ellipse();
    ASSERT_EQ(c.type, CONIC_ELLIPSE);
    c.apply_transform(translate(P("-1", "5")));
    EXPECT_TRUE(At(c.p0, "0", "5"));
    const s_ellipse wide = scalexy(R("3"), R("1")) * s_ellipse();
    EXPECT_EQ(wide.type, CONIC_ELLIPSE);
    EXPECT_TRUE(Near(wide.semi_minor_axis(), "1"));
    SCReal ax, bx;
    wide.semi_principal_axes(ax, bx);
    EXPECT_TRUE(Near(ax, "3") || Near(bx, "3"));
    // Squashed flat: no conic left.
    EXPECT_EQ((scalexy(R("0"), R("1")) * s_ellipse()).type, CONIC_INVALID);
    s_ellipse squashed;
    squashed.apply_transform(scalexy(R("1E-12"), R("1")));
    EXPECT_EQ(squashed.type, CONIC_INVALID);
}

TEST(ConicValue, CircleAsConic) {
    const s_ellipse e = s_circle(R("1"), R("2"), R("3")).as_ellipse();
    EXPECT_EQ(e.type, CONIC_ELLIPSE);
    EXPECT_TRUE(At(e.p0, "1", "2") && Near(distance(e.p0, e.p1), "3") && Near(distance(e.p0, e.p2), "3"));
    EXPECT_EQ(s_circle(R("1"), R("2"), R("0")).as_ellipse().type, CONIC_INVALID);
    EXPECT_EQ(s_circle(R("1"), R("undef"), R("1")).as_ellipse().type, CONIC_INVALID);
}

} // namespace s_ellipse_test
