#include "PlaneTestSupport.h"

#include <vector>

#include "apps/graphics/QuadraticForm.h"
#include "apps/graphics/Transform.h"

using namespace planetest;

namespace quadratic_forms_test {

quadratic_form Q(const char* a, const char* b, const char* c, const char* d, const char* e, const char* f) {
    return quadratic_form(R(a), R(b), R(c), R(d), R(e), R(f));
}
s_vector3D V(const char* x, const char* y, const char* w) { return s_vector3D(R(x), R(y), R(w)); }

std::string Entries(const quadratic_form& q) {
    std::string s;
    for (int i = 0; i < 9; ++i) s += (i ? " " : "") + S(q.m[i]);
    return s;
}

TEST(QuadraticForm, MatrixAndValues) {
    const quadratic_form unit;
    EXPECT_EQ(Entries(unit), "1 0 0 0 1 0 0 0 -1");
    EXPECT_EQ(S(unit.evaluate(P("1", "0"))), "0");
    EXPECT_EQ(S(unit.evaluate(P("0", "0"))), "-1");
    EXPECT_EQ(S(unit.evaluate(P("2", "0"))), "3");
    // (x - 1)² + (y - 2)² = 4, and the symmetric layout of C, D, E.
    const quadratic_form circle = Q("1", "1", "0", "-1", "-2", "1");
    EXPECT_EQ(S(circle.evaluate(P("1", "0"))), "0");
    EXPECT_EQ(S(circle.evaluate(P("1", "2"))), "-4");
    EXPECT_EQ(Entries(Q("1", "2", "3", "4", "5", "6")), "1 3 4 3 2 5 4 5 6");
    EXPECT_EQ(S(circle.evaluate(V("3", "5", "1"))), S(circle.evaluate(P("3", "5"))));
    EXPECT_EQ(S(circle.evaluate(V("6", "10", "2"))), S(R("4") * circle.evaluate(P("3", "5"))));
    EXPECT_FALSE(Q("undef", "1", "0", "0", "0", "-1").evaluate(P("1", "1")).IsFinite());
}

TEST(QuadraticForm, ClosenessInverseAndTransforms) {
    quadratic_form a, b;
    EXPECT_TRUE(a.is_close_to(b, R("0")));
    b.m[5] = R("0.001");
    EXPECT_TRUE(a.is_close_to(b, R("0.001")));
    EXPECT_FALSE(a.is_close_to(b, R("0.0009")));

    quadratic_form dual = Q("7", "7", "7", "7", "7", "7");
    EXPECT_TRUE(quadratic_form().find_inverse(dual));
    EXPECT_EQ(Entries(dual), "1 0 0 0 1 0 0 0 -1");
    // x·y = 0 has no inverse; the output stays as it was.
    quadratic_form kept = Q("7", "7", "7", "7", "7", "7");
    EXPECT_FALSE(Q("0", "0", "0.5", "0", "0", "0").find_inverse(kept));
    EXPECT_EQ(Entries(kept), "7 7 7 7 7 7 7 7 7");
    EXPECT_FALSE(Q("undef", "1", "0", "0", "0", "-1").find_inverse(kept));

    quadratic_form moved;
    moved.apply_transform(transform());
    EXPECT_EQ(Entries(moved), "1 0 0 0 1 0 0 0 -1");
    moved.apply_transform(translate(P("1", "0")));
    EXPECT_EQ(Entries(moved), "1 0 -1 0 1 0 -1 0 0");
    // A circle stays one under a similarity, not under an axis scaling.
    EXPECT_TRUE(rotate(R("0.4"), P("1", "2")).is_similarity());
    EXPECT_FALSE(scalexy(R("1"), R("2")).is_similarity());
}

TEST(QuadraticForm, LinesMeetingTheConic) {
    quadratic_form unit;
    s_vector p1(R("9"), R("9")), p2(R("9"), R("9"));
    int fail = 5;
    EXPECT_EQ(unit.solve_linear(R("1"), R("0"), R("0"), p1, p2, fail), 2);
    EXPECT_EQ(fail, 0);
    EXPECT_EQ(S(p1.x) + " " + S(p1.y) + " " + S(p2.x) + " " + S(p2.y), "0 1 0 -1");
    p1 = s_vector(R("9"), R("9"));
    EXPECT_EQ(unit.solve_linear(R("1"), R("0"), R("-2"), p1, p2, fail), 0);
    EXPECT_EQ(S(p1.x), "9");
    // No line: failure, nothing written.
    EXPECT_EQ(unit.solve_linear(R("0"), R("0"), R("1"), p1, p2, fail), 0);
    EXPECT_EQ(fail, 1);
    EXPECT_EQ(S(p1.x), "9");

    // Homogeneous: x + y - w = 0 meets x² + y² = w² where one of the
    // coordinates is held at 1.
    s_vector3D h1, h2;
    ASSERT_EQ(unit.solve_linear(R("1"), R("1"), R("-1"), h1, h2, fail), 2);
    EXPECT_EQ(fail, 0);
    for (const s_vector3D& h : {h1, h2}) {
        EXPECT_TRUE(Near(h.x + h.y - h.z, "0"));
        EXPECT_TRUE(Near(unit.evaluate(h), "0"));
    }
    // Two planes and the cone x² + y² = w²: w = 2 and x = 1 give y = ±√3.
    ASSERT_EQ(unit.solve_linears(R("0"), R("0"), R("1"), R("2"), R("1"), R("0"), R("0"), R("1"), h1, h2, fail),
              2);
    EXPECT_EQ(fail, 0);
    EXPECT_TRUE(Near(h1.z, "2") && Near(h1.x, "1") && Near(h1.y * h1.y, "3") && Near(h2.y, -h1.y));
}

// p and q name the same projective point: all 2x2 minors vanish.
bool SamePoint(const s_vector3D& p, const s_vector3D& q) {
    return Near(p.x * q.y - p.y * q.x, "0") && Near(p.y * q.z - p.z * q.y, "0") &&
           Near(p.x * q.z - p.z * q.x, "0") && !(Near(p.x, "0") && Near(p.y, "0") && Near(p.z, "0"));
}

// Homogeneous lines a·x + b·y + c·w = 0, including those with a single
// nonzero coefficient (the axes, the line at infinity), met with conics.
TEST(QuadraticForm, HomogeneousLineMeetsConicTable) {
    const quadratic_form circle;  // x² + y² = w²
    const quadratic_form hyperbola = Q("1", "-1", "0", "0", "0", "-1");
    const quadratic_form offCircle = Q("1", "1", "0", "-2", "0", "3");  // (x - 2)² + y² = 1
    struct Case {
        const char* name;
        const quadratic_form* q;
        const char *a, *b, *c;
        int roots;
        std::vector<s_vector3D> points;  // up to scale, any order
    };
    const Case cases[] = {
        {"circle, x = 0", &circle, "1", "0", "0", 2, {V("0", "1", "1"), V("0", "-1", "1")}},
        {"circle, 3x = 0", &circle, "3", "0", "0", 2, {V("0", "1", "1"), V("0", "-1", "1")}},
        {"circle, y = 0", &circle, "0", "1", "0", 2, {V("1", "0", "1"), V("-1", "0", "1")}},
        {"circle, x - 2y + w = 0", &circle, "1", "-2", "1", 2, {V("-1", "0", "1"), V("0.6", "0.8", "1")}},
        {"circle, x + y - w = 0", &circle, "1", "1", "-1", 2, {V("1", "0", "1"), V("0", "1", "1")}},
        {"hyperbola at infinity", &hyperbola, "0", "0", "1", 2, {V("1", "1", "0"), V("1", "-1", "0")}},
        {"hyperbola, y = 0", &hyperbola, "0", "-2", "0", 2, {V("1", "0", "1"), V("-1", "0", "1")}},
        {"circle at infinity", &circle, "0", "0", "1", 0, {}},
        {"off-centre circle, x = 0", &offCircle, "1", "0", "0", 0, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        quadratic_form q = *k.q;
        s_vector3D h1, h2;
        int fail = 5;
        ASSERT_EQ(q.solve_linear(R(k.a), R(k.b), R(k.c), h1, h2, fail), k.roots);
        EXPECT_EQ(fail, 0);
        if (k.roots != 2) continue;
        const bool straight = SamePoint(h1, k.points[0]) && SamePoint(h2, k.points[1]);
        const bool crossed = SamePoint(h1, k.points[1]) && SamePoint(h2, k.points[0]);
        EXPECT_TRUE(straight || crossed) << S(h1.x) << " " << S(h1.y) << " " << S(h1.z) << " / " << S(h2.x) << " "
                                         << S(h2.y) << " " << S(h2.z);
    }
    // Nothing to meet: an all-zero line still fails.
    quadratic_form q = circle;
    s_vector3D h1, h2;
    int fail = 0;
    EXPECT_EQ(q.solve_linear(R("0"), R("0"), R("0"), h1, h2, fail), 0);
    EXPECT_EQ(fail, 1);
}

} // namespace quadratic_forms_test
