/*
 * Runs the searches for maxima, minima and inflection points on small functions whose answers are
 * known by hand. GraphSolveM gets a target holding f and its slope, while GraphSolveFM and
 * GraphSolveInflection take the formula as text. Calls within a test are chained: the origin and
 * result, or the point and its state, left by one call are where the next one starts, so their
 * order matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "apps/graph/EvaluateXToOBCD.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphSolveCas.h"
#include "apps/graph/GraphSolveExtremum.h"
#include "cas/support/NumericFixture.h"
#include "kernel/solve/SolveNumbers.h"
#include "support/BcdText.h"

using namespace ksolve;

namespace {

// The searches' grid over [lo, hi]: 308 steps, as on a 320-pixel screen.
GraphSolveGrid extremumGrid(const char* lo, const char* hi) {
    GraphSolveGrid g;
    g.lo = bcdtest::X(lo);
    g.hi = bcdtest::X(hi);
    // From -5 to 5 the step is 10/308, about 0.0325: 0 falls on step 154, while 1 lies between
    // steps 184 and 185. The cases below thus cover extrema on and off the grid.
    g.step = graphbcd::Div(graphbcd::Sub(g.hi, g.lo), graphbcd::Num(308));
    g.band = scaled(1, -2);
    return g;
}

// f and its derivative given as calculator texts in x.
GraphSolveTarget extremumTarget(const std::string& f, const std::string& df) {
    GraphSolveTarget t;
    // The lambdas hold their own copies of the texts, so the target may outlive the strings it was
    // made from. The evaluator's status becomes the return value, which lets an error reach the
    // search.
    t.value = [f](const obcd& x, obcd* v) {
        int status = 0;
        *v = EvaluateXToOBCD(QDString(f.c_str()), x, &status);
        return status;
    };
    t.slope = [df](const obcd& x, obcd* d) {
        int status = 0;
        *d = EvaluateXToOBCD(QDString(df.c_str()), x, &status);
        return status;
    };
    return t;
}

// v with 6 significant digits, as the coordinate box shows it.
std::string sixDigits(const obcd& v) {
    bool ok = false;
    // The argument 7 yields six digits here: pi/2 = 1.570796... comes out as 1.5708, its sixth
    // digit being a dropped zero.
    return bcdtest::T(roundDigits(v, 7, &ok));
}

class GraphSolveExtremum : public castest::NumericTest {};

TEST_F(GraphSolveExtremum, MaximaOfASineStepRightThenBackAndEndWithNone) {
    const GraphSolveGrid grid = extremumGrid("-6.28", "6.28");
    const GraphSolveTarget g = extremumTarget("sin(x)", "cos(x)");
    // Both carry over from call to call. The origin starts at the left edge, and the error value
    // stands for no solution yet.
    obcd origin = grid.lo, result = errorValue(3);
    ASSERT_EQ(GraphSolveM(GSOLVE_CODE_MAX, GSOLVE_KEY_RIGHT, grid, origin, result, g), GSOLVE_FOUND);
    EXPECT_EQ(sixDigits(result), "-4.71239");
    ASSERT_EQ(GraphSolveM(GSOLVE_CODE_MAX, GSOLVE_KEY_RIGHT, grid, origin, result, g), GSOLVE_FOUND);
    EXPECT_EQ(sixDigits(result), "1.5708");
    const obcd last = result;
    // The window holds two maxima, -3pi/2 and pi/2; the next, 5pi/2 = 7.85, lies outside. A search
    // that finds nothing must leave the last result in place.
    EXPECT_EQ(GraphSolveM(GSOLVE_CODE_MAX, GSOLVE_KEY_RIGHT, grid, origin, result, g), GSOLVE_NONE);
    EXPECT_TRUE(eq(result, last));
    // Turning round skips the maximum at 1.5708 still held in result and goes on to the one before
    // it.
    ASSERT_EQ(GraphSolveM(GSOLVE_CODE_MAX, GSOLVE_KEY_LEFT, grid, origin, result, g), GSOLVE_FOUND);
    EXPECT_EQ(sixDigits(result), "-4.71239");
}

TEST_F(GraphSolveExtremum, SnapsToExactValuesAndRefusesFlatGraphs) {
    struct Case {
        const char* f;
        const char* df;
        int code;
        int answer;
        const char* want;
    } cases[] = {
        // The slope vanishes exactly at 0 and at 1: the snaps find them.
        {"x^2-2", "2*x", GSOLVE_CODE_MIN, GSOLVE_FOUND, "0"},
        {"(x-1)^2", "2*(x-1)", GSOLVE_CODE_MIN, GSOLVE_FOUND, "1"},
        {"-(x+2)^2+3", "-2*(x+2)", GSOLVE_CODE_MAX, GSOLVE_FOUND, "-2"},
        // A constant has no maximum: every bracket is flat.
        {"3", "0", GSOLVE_CODE_MAX, GSOLVE_NONE, nullptr},
        // A monotone graph has none either.
        {"x", "1", GSOLVE_CODE_MIN, GSOLVE_NONE, nullptr},
    };
    for (const Case& c : cases) {
        const GraphSolveGrid grid = extremumGrid("-5", "5");
        // Each case starts afresh, so that no position found for one function steers the search on
        // the next.
        obcd origin = grid.lo, result = errorValue(3);
        ASSERT_EQ(GraphSolveM(c.code, GSOLVE_KEY_RIGHT, grid, origin, result, extremumTarget(c.f, c.df)), c.answer) << c.f;
        if (c.want) { EXPECT_EQ(bcdtest::T(result), c.want) << c.f; }
    }
}

TEST_F(GraphSolveExtremum, EvaluationErrorsComeBackAsTheyAre) {
    const GraphSolveGrid grid = extremumGrid("-5", "5");
    GraphSolveTarget g = extremumTarget("x^2", "2*x");
    int calls = 0;
    // Replaces f only; the slope stays 2*x. The search must evaluate f at least five times, or
    // this test never reaches the error it expects back.
    g.value = [&calls](const obcd&, obcd* v) {
        *v = num(1);
        return ++calls == 5 ? 1 : 0; // a break in the middle of the scan
    };
    obcd origin = grid.lo, result = errorValue(3);
    EXPECT_EQ(GraphSolveM(GSOLVE_CODE_MAX, GSOLVE_KEY_RIGHT, grid, origin, result, g), 1);
}

TEST_F(GraphSolveExtremum, FMaxTakesTheCandidateBeyondTheComparisonPoint) {
    const GraphSolveGrid grid = extremumGrid("-6.28", "6.28");
    obcd origin = grid.lo, result = errorValue(3);
    // Key 0 makes the first search; the arrow keys then browse on from the origin and result it
    // leaves.
    ASSERT_EQ(GraphSolveFM(GSOLVE_CODE_FMAX, 0, grid, QDString("sin(x)"), origin, result), GSOLVE_FOUND);
    EXPECT_EQ(sixDigits(result), "-4.71239");
    // The origin waits just past the result.
    EXPECT_TRUE(gt(origin, result) && lt(sub(origin, grid.step), result));
    ASSERT_EQ(GraphSolveFM(GSOLVE_CODE_FMAX, GSOLVE_KEY_RIGHT, grid, QDString("sin(x)"), origin, result),
              GSOLVE_FOUND);
    EXPECT_EQ(sixDigits(result), "1.5708");
    ASSERT_EQ(GraphSolveFM(GSOLVE_CODE_FMAX, GSOLVE_KEY_LEFT, grid, QDString("sin(x)"), origin, result),
              GSOLVE_FOUND);
    EXPECT_EQ(sixDigits(result), "-4.71239");

    obcd o2 = grid.lo, r2 = errorValue(3);
    ASSERT_EQ(GraphSolveFM(GSOLVE_CODE_FMIN, 0, grid, QDString("x^2-2"), o2, r2), GSOLVE_FOUND);
    EXPECT_EQ(bcdtest::T(r2), "0");
    // A constant's extremum is no real x.
    obcd o3 = grid.lo, r3 = errorValue(3);
    EXPECT_EQ(GraphSolveFM(GSOLVE_CODE_FMAX, 0, grid, QDString("3"), o3, r3), GSOLVE_NONE);
}

TEST_F(GraphSolveExtremum, InflectionPointsWhereTheSecondDerivativeChangesSign) {
    // The second derivatives are 6x, 6x-6, 12x^2 and 2. Only the first two change sign, at 0 and
    // at 1.
    struct Case {
        const char* f;
        int answer;
        const char* want;
    } cases[] = {
        {"x^3", GSOLVE_FOUND, "0"},
        {"x^3-3*x^2", GSOLVE_FOUND, "1"},
        // 12x^2 touches zero without a sign change.
        {"x^4", GSOLVE_NONE, nullptr},
        // No x left in the second derivative.
        {"x^2", GSOLVE_NONE, nullptr},
    };
    const GraphSolveGrid grid = extremumGrid("-5", "5");
    for (const Case& c : cases) {
        obcd x = errorValue(3);
        GraphInflectionState state;
        EXPECT_EQ(GraphSolveInflection(GSOLVE_KEY_RIGHT, x, true, grid, QDString(c.f), state), c.answer) << c.f;
        if (c.want) { EXPECT_EQ(bcdtest::T(x), c.want) << c.f; }
    }
}

TEST_F(GraphSolveExtremum, InflectionsOfASineAreBrowsedInOrder) {
    const GraphSolveGrid grid = extremumGrid("-5", "5");
    obcd x = errorValue(3);
    // The same x and state serve all the calls below. Only the first passes true; the later ones
    // move on from the point reached.
    GraphInflectionState state;
    ASSERT_EQ(GraphSolveInflection(GSOLVE_KEY_RIGHT, x, true, grid, QDString("sin(x)"), state), GSOLVE_FOUND);
    EXPECT_EQ(sixDigits(x), "-3.14159");
    ASSERT_EQ(GraphSolveInflection(GSOLVE_KEY_RIGHT, x, false, grid, QDString("sin(x)"), state), GSOLVE_FOUND);
    EXPECT_EQ(bcdtest::T(x), "0");
    ASSERT_EQ(GraphSolveInflection(GSOLVE_KEY_RIGHT, x, false, grid, QDString("sin(x)"), state), GSOLVE_FOUND);
    EXPECT_EQ(sixDigits(x), "3.14159");
    // Past the last one browsing keeps the point.
    EXPECT_EQ(GraphSolveInflection(GSOLVE_KEY_RIGHT, x, false, grid, QDString("sin(x)"), state), GSOLVE_FOUND);
    EXPECT_EQ(sixDigits(x), "3.14159");
    // The extra press to the right has not moved the position, so one press to the left leads from
    // pi to 0.
    ASSERT_EQ(GraphSolveInflection(GSOLVE_KEY_LEFT, x, false, grid, QDString("sin(x)"), state), GSOLVE_FOUND);
    EXPECT_EQ(bcdtest::T(x), "0");
}

} // namespace
