#include "apps/graph/GraphSolveSearch.h"

#include <gtest/gtest.h>

#include "apps/graph/GraphBcd.h"
#include "kernel/solve/SolveNumbers.h"
#include "numbers/CalArith.h"

using namespace ksolve;

namespace {

obcd root2(int sign) {
    obcd r = num(2);
    Cal_sqrt_OBC(&r);
    return sign < 0 ? neg(r) : r;
}

// |a - b| < 1E-11
bool near(const obcd& a, const obcd& b) { return lt(absv(sub(a, b)), scaled(1, -11)); }

// A polynomial target c0 + c1 x + c2 x^2 + c3 x^3 with its exact slope.
GraphSolveTarget poly(int c0, int c1, int c2, int c3 = 0) {
    GraphSolveTarget t;
    t.value = [=](const obcd& x, obcd* v) {
        *v = add(add(num(c0), mul(num(c1), x)), add(mul(num(c2), mul(x, x)), mul(num(c3), mul(x, mul(x, x)))));
        return 0;
    };
    t.slope = [=](const obcd& x, obcd* d) {
        *d = add(add(num(c1), mul(num(2 * c2), x)), mul(num(3 * c3), mul(x, x)));
        return 0;
    };
    return t;
}

// The grid of a 305-pixel-wide window from lo to hi: 294 steps.
GraphSolveGrid window(int lo, int hi) {
    GraphSolveGrid g;
    g.lo = num(lo);
    g.hi = num(hi);
    g.step = divide(graphbcd::Num(hi - lo), graphbcd::Num(294));
    g.band = scaled(1, -2);
    return g;
}

obcd noSolution() { return errorValue(3); }

TEST(GraphSolveX, StepsThroughTheRootsInEitherDirectionAndEndsWithNone) {
    const GraphSolveTarget g = poly(-2, 0, 1); // x^2 - 2
    const GraphSolveGrid grid = window(-5, 5);

    obcd origin = grid.lo, result = noSolution();
    ASSERT_EQ(GraphSolveX(GSOLVE_KEY_RIGHT, grid, origin, result, g), GSOLVE_FOUND);
    EXPECT_TRUE(near(result, root2(-1)));
    // The origin waits on the grid point just left of the solution.
    EXPECT_TRUE(lt(origin, result) && gt(add(origin, grid.step), result));
    ASSERT_EQ(GraphSolveX(GSOLVE_KEY_RIGHT, grid, origin, result, g), GSOLVE_FOUND);
    EXPECT_TRUE(near(result, root2(1)));
    const obcd last = result;
    EXPECT_EQ(GraphSolveX(GSOLVE_KEY_RIGHT, grid, origin, result, g), GSOLVE_NONE);
    EXPECT_TRUE(eq(result, last));

    // Back to the left from there finds the first root again.
    ASSERT_EQ(GraphSolveX(GSOLVE_KEY_LEFT, grid, origin, result, g), GSOLVE_FOUND);
    EXPECT_TRUE(near(result, root2(-1)));
    EXPECT_EQ(GraphSolveX(GSOLVE_KEY_LEFT, grid, origin, result, g), GSOLVE_NONE);
}

TEST(GraphSolveX, RootsWithoutASignChangeOnTheGridAreFoundExactly) {
    struct Case {
        const char* what;
        GraphSolveTarget g;
        int lo, hi;
        obcd want;
    };
    const Case cases[] = {
        // A double root touches the axis: the near-zero band brings it in.
        {"(x-1)^2", poly(1, -2, 1), -5, 5, num(1)},
        // x^3 - x has a root on a grid point and two off it; the first from the left.
        {"x^3-x", poly(0, -1, 0, 1), -3, 3, num(-1)},
        // A root exactly at 0 stays exactly 0.
        {"x^2-x", poly(0, -1, 1), -1, 3, zero()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GraphSolveGrid grid = window(c.lo, c.hi);
        obcd origin = grid.lo, result = noSolution();
        ASSERT_EQ(GraphSolveX(GSOLVE_KEY_RIGHT, grid, origin, result, c.g), GSOLVE_FOUND);
        EXPECT_TRUE(eq(result, c.want));
    }
}

TEST(GraphSolveX, APoleIsNoRootAndAnEvaluationErrorIsReturned) {
    GraphSolveTarget pole; // 1/x: changes sign across 0 without a root
    pole.value = [](const obcd& x, obcd* v) {
        *v = isZero(x) ? undefinedValue() : divide(num(1), x);
        return 0;
    };
    pole.slope = [](const obcd& x, obcd* d) {
        *d = isZero(x) ? undefinedValue() : neg(divide(num(1), mul(x, x)));
        return 0;
    };
    GraphSolveGrid grid = window(-5, 5);
    grid.band = zero();
    obcd origin = grid.lo, result = noSolution();
    EXPECT_EQ(GraphSolveX(GSOLVE_KEY_RIGHT, grid, origin, result, pole), GSOLVE_NONE);
    EXPECT_FALSE(isNum(result));

    GraphSolveTarget failing = poly(-2, 0, 1);
    failing.value = [](const obcd&, obcd*) { return 30; };
    origin = grid.lo;
    EXPECT_EQ(GraphSolveX(GSOLVE_KEY_RIGHT, grid, origin, result, failing), 30);
}

TEST(GraphSolveX, AnIntersectionRefusesAnOriginBeyondTheWindow) {
    GraphSolveGrid grid = window(-5, 5);
    grid.refuseOriginBeyondEnd = true;
    obcd origin = num(6), result = noSolution();
    EXPECT_EQ(GraphSolveX(GSOLVE_KEY_RIGHT, grid, origin, result, poly(-2, 0, 1)), GSOLVE_NONE);
    origin = num(-6);
    EXPECT_EQ(GraphSolveX(GSOLVE_KEY_LEFT, grid, origin, result, poly(-2, 0, 1)), GSOLVE_NONE);
}

TEST(GraphSolveHelpers, SameSolutionAndExactChecks) {
    EXPECT_TRUE(SoutaiGosa(num(1), add(num(1), scaled(1, -7))));
    EXPECT_FALSE(SoutaiGosa(num(1), add(num(1), scaled(1, -5))));
    EXPECT_FALSE(SoutaiGosa(zero(), zero())); // the division fails
    EXPECT_FALSE(SoutaiGosa(noSolution(), num(1)));

    // 6 significant digits already make g exactly 0: 1/8 = 0.125.
    const GraphSolveTarget g = poly(-1, 8, 0);
    obcd out;
    EXPECT_EQ(GraphSolve6_11(g, add(graphbcd::Text("0.125"), scaled(3, -12)), out), GSOLVE_FOUND);
    EXPECT_TRUE(eq(out, graphbcd::Text("0.125")));
    EXPECT_EQ(GraphSolve6_11(g, num(2), out), -1);
    EXPECT_TRUE(eq(out, num(2)));

    obcd x = num(7);
    EXPECT_EQ(GraphSolve0(poly(0, 1, 1), x), GSOLVE_FOUND);
    EXPECT_TRUE(isZero(x));
    EXPECT_EQ(GraphSolve0(poly(1, 1, 1), x), -1);
}

} // namespace
