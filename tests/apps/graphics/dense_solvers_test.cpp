#include "PlaneTestSupport.h"

#include "apps/graphics/DenseSolvers.h"

using namespace planetest;

namespace dense_solvers_test {

struct Gauss {
    int n;
    const char* a[9];
    const char* b[3];
    int result;
    const char* x[3];
};

TEST(DenseSolvers, GaussEliminationAndSingularSystems) {
    const Gauss cases[] = {
        {2, {"2", "1", "1", "3"}, {"3", "5"}, 0, {"0.8", "1.4"}},
        // Pivoting brings the second row up.
        {2, {"0", "1", "1", "1"}, {"2", "3"}, 0, {"1", "2"}},
        {3, {"1", "1", "1", "0", "2", "5", "2", "5", "-1"}, {"6", "-4", "27"}, 0, {"5", "3", "-2"}},
        {1, {"4"}, {"2"}, 0, {"0.5"}},
        {1, {"0"}, {"2"}, 1, {"*"}},
        {2, {"0", "0", "0", "1"}, {"1", "1"}, 1, {"*", "*"}},
        // A zero last pivot is singular too; x stays unwritten.
        {2, {"1", "1", "1", "1"}, {"1", "2"}, 1, {"*", "*"}},
        {3, {"1", "2", "3", "2", "4", "6", "1", "0", "1"}, {"1", "2", "3"}, 1, {"*", "*", "*"}},
    };
    for (const Gauss& g : cases) {
        SCReal a[9], b[3], x[3];
        for (int i = 0; i < g.n * g.n; ++i) a[i] = R(g.a[i]);
        for (int i = 0; i < g.n; ++i) b[i] = R(g.b[i]), x[i] = R("77");
        int singular = 5;
        EXPECT_EQ(s_newgauss(g.n, a, b, x, &singular, g.n), g.result) << g.a[0] << " n=" << g.n;
        EXPECT_EQ(singular, g.result);
        for (int i = 0; i < g.n; ++i)
            EXPECT_TRUE(Near(x[i], g.result ? "77" : g.x[i])) << g.a[0] << " x" << i << " " << S(x[i]);
    }
}

TEST(DenseSolvers, GaussWithWiderRowsAndTheBackSubstitutionThreshold) {
    // Rows of 4 in the caller's storage, a 2×2 system in its corner.
    SCReal a[8] = {R("2"), R("1"), R("99"), R("99"), R("1"), R("3"), R("99"), R("99")};
    SCReal b[2] = {R("3"), R("5")}, x[2];
    int singular = 0;
    EXPECT_EQ(s_newgauss(2, a, b, x, &singular, 4), 0);
    EXPECT_TRUE(Near(x[0], "0.8") && Near(x[1], "1.4"));

    // A 1e-12 last pivot: zero by the normal threshold; without it the
    // diagonal is divided by (and the reals make that undefined).
    for (bool normal : {true, false}) {
        SCReal c[4] = {R("1"), R("0"), R("0"), R("1E-12")};
        SCReal d[2] = {R("1"), R("1E-12")}, y[2];
        UseNormalTiny = normal;
        EXPECT_EQ(s_newgauss(2, c, d, y, &singular, 2), 0);
        EXPECT_EQ(S(y[1]) == "0", normal);
    }
    UseNormalTiny = true;
}

struct Quad {
    const char *a, *b, *c;
    int roots;
    const char *t1, *t2;
    int degenerate;
};

TEST(DenseSolvers, QuadraticEquations) {
    const Quad cases[] = {
        {"1", "-3", "2", 2, "2", "1", 0},         {"1", "2", "1", 1, "-1", "-1", 0},
        {"1", "0", "1", 0, "9", "9", 0},          {"0", "2", "-4", 1, "2", "2", 0},
        {"0", "0", "5", 0, "0", "0", 1},          {"1", "2", "1.0000001", 1, "-1", "-1", 0},
        {"1", "0", "-4", 2, "2", "-2", 0},        {"undef", "1", "1", 1, "-1", "-1", 0},
    };
    for (const Quad& q : cases) {
        SCReal t1 = R("9"), t2 = R("9");
        int degenerate = 7;
        EXPECT_EQ(s_solvequad(R(q.a), R(q.b), R(q.c), &t1, &t2, degenerate), q.roots) << q.a << q.b << q.c;
        EXPECT_TRUE(Near(t1, q.t1) && Near(t2, q.t2)) << q.a << q.b << q.c << ": " << S(t1) << " " << S(t2);
        EXPECT_EQ(degenerate, q.degenerate);
    }
}

// A line a·x + b·y = r against a circle about the origin.
struct LineCircle {
    SCReal A[2][5], rhs[2], B[4][6], d[5], x1[5], x2[5];
    LineCircle(const char* a, const char* b, const char* r, const char* radius2) {
        A[1][1] = R(a), A[1][2] = R(b), rhs[1] = R(r);
        B[1][1] = B[2][2] = R("1");
        B[3][3] = -R(radius2);
    }
    int Solve(int& fail) { return s_linearquad(2, A, rhs, x1, x2, &fail, B, 0, d); }
};

TEST(DenseSolvers, LineMeetsCircle) {
    LineCircle unit("1", "1", "1", "1");
    int fail = 5;
    EXPECT_EQ(unit.Solve(fail), 2);
    EXPECT_EQ(fail, 0);
    EXPECT_EQ(S(unit.x1[1]) + " " + S(unit.x1[2]) + " " + S(unit.x2[1]) + " " + S(unit.x2[2]), "0 1 1 0");

    LineCircle small("1", "1", "1", "0.25");
    EXPECT_EQ(small.Solve(fail), 0);
    EXPECT_EQ(fail, 0);

    // Touching: one point, in both answers.
    LineCircle touch("0", "1", "1", "1");
    EXPECT_EQ(touch.Solve(fail), 1);
    EXPECT_TRUE(Near(touch.x1[1], "0") && Near(touch.x1[2], "1") && Near(touch.x2[2], "1"));

    // No line at all: the elimination fails and the caller must look.
    LineCircle none("0", "0", "1", "1");
    none.Solve(fail);
    EXPECT_EQ(fail, 1);
}

TEST(DenseSolvers, SphereAndHyperboloidChords) {
    SCReal A[2][5], rhs[2], x1[5], x2[5];
    A[1][1] = R("1"), rhs[1] = R("0.6");
    SCReal centre[5] = {R("0"), R("0"), R("0"), R("3"), R("3")};
    int fail = 5;
    EXPECT_EQ(s_spherechord(2, A, rhs, x1, x2, &fail, 0, 2, centre, R("1")), 2);
    EXPECT_EQ(fail, 0);
    EXPECT_TRUE(Near(x1[1], "0.6") && Near(x1[2], "0.8") && Near(x2[1], "0.6") && Near(x2[2], "-0.8"));

    // x² - y² = 1 on the line x = 2: y = ±√3.
    SCReal H[2][5], hr[2];
    H[1][1] = R("1"), hr[1] = R("2");
    SCReal origin[5];
    EXPECT_EQ(s_hyperboloidchord(2, H, hr, x1, x2, &fail, 0, 2, origin, R("1")), 2);
    EXPECT_EQ(fail, 0);
    EXPECT_TRUE(Near(x1[2] * x1[2], "3") && Near(x1[1], "2") && Near(x2[2], -x1[2]));

    // A cylinder in space: the line x = 0.6, y = z, about the z axis.
    SCReal S3[3][5], s3r[3], c3[5] = {R("0"), R("0"), R("0"), R("9"), R("9")};
    S3[1][1] = R("1"), s3r[1] = R("0.6");
    S3[2][2] = R("1"), S3[2][3] = R("-1");
    EXPECT_EQ(s_spherechord(3, S3, s3r, x1, x2, &fail, 0, 2, c3, R("1")), 2);
    EXPECT_EQ(fail, 0);
    EXPECT_EQ(S(c3[3]), "0");
    EXPECT_TRUE(Near(x1[1], "0.6") && Near(fabs(x1[2]), "0.8") && Near(x1[3], x1[2]));

    // Shapes the arrays cannot hold are refused, not run.
    EXPECT_EQ(s_spherechord(5, A, rhs, x1, x2, &fail, 0, 2, centre, R("1")), 0);
    EXPECT_EQ(fail, 1);
    EXPECT_EQ(s_spherechord(2, A, rhs, x1, x2, &fail, 0, 3, centre, R("1")), 0);
    EXPECT_EQ(fail, 1);
}

TEST(DenseSolvers, TwoPrescribedValuesAreRefused) {
    // n = 4, c = 2 would ask for the third smallest of two columns.
    SCReal A[2][5], rhs[2], B[6][6], d[5], x1[5], x2[5];
    for (int j = 1; j <= 4; ++j) A[1][j] = R("1"), B[j][j] = R("1");
    B[5][5] = R("-1");
    int fail = 0;
    EXPECT_EQ(s_linearquad(4, A, rhs, x1, x2, &fail, B, 2, d), 0);
    EXPECT_EQ(fail, 1);
    EXPECT_EQ(dmininrow(2, A, 1, 3), -1);
    // Within range: the p-th smallest magnitude.
    SCReal M[2][5];
    M[1][1] = R("-5"), M[1][2] = R("1"), M[1][3] = R("3");
    EXPECT_EQ(dmininrow(3, M, 1, 1), 2);
    EXPECT_EQ(dmininrow(3, M, 1, 2), 3);
    EXPECT_EQ(dmininrow(3, M, 1, 3), 1);
}

TEST(DenseSolvers, PlaneMeetsSphereWithFullPivoting) {
    // x + y + z = 1 and x - y = 0 with the unit sphere: n = 3, two equations.
    SCReal A[3][5], rhs[3], x1[5], x2[5], centre[5];
    A[1][1] = R("1"), A[1][2] = R("1"), A[1][3] = R("1"), rhs[1] = R("1");
    A[2][1] = R("1"), A[2][2] = R("-1"), rhs[2] = R("0");
    int fail = 5;
    ASSERT_EQ(s_spherechord(3, A, rhs, x1, x2, &fail, 0, 3, centre, R("1")), 2);
    EXPECT_EQ(fail, 0);
    for (SCReal* x : {x1, x2}) {
        EXPECT_TRUE(Near(x[1] + x[2] + x[3], "1"));
        EXPECT_TRUE(Near(x[1], x[2]));
        EXPECT_TRUE(Near(x[1] * x[1] + x[2] * x[2] + x[3] * x[3], "1"));
    }
    EXPECT_FALSE(Near(x1[3], x2[3]));
}

} // namespace dense_solvers_test
