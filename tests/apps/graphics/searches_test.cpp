/*
 * Runs bisection and golden-section searches, limits, numeric derivatives and domain narrowing on
 * small functions whose answers can be worked out by hand. A searcher gets pointers to a function
 * and an evaluator, so both are declared ahead of it, and the evaluator's fields are filled in
 * before the search starts. Refine makes one step and returns 0 while the search goes on; Search
 * goes on to an end code, 2 for a result and 1 for none. The place found is then read from the
 * searcher's own members, and the limit finder reports the same two codes in its result's status.
 */
#include "NumericTestSupport.h"

#include "apps/graphics/BracketingSearch.h"
#include "apps/graphics/LimitFinder.h"
#include "apps/graphics/NumericDerivatives.h"
#include "apps/graphics/SearchEvaluators.h"

using namespace planetest;

namespace {

class Searches : public NumericTest {};

// Takes the tolerances as text because R also turns words such as undef and +inf into numbers,
// which the ending tests need.
RootEvaluator Roots(const char* width, const char* value) {
    RootEvaluator e;
    e.widthTolerance = R(width);
    e.valueTolerance = R(value);
    return e;
}

TEST_F(Searches, BisectionFindsARootOnlyWhereThereIsOne) {
    Fn f([](const SCReal& x) { return Sq(x) - R("2"); });
    RootEvaluator e = Roots("1E-10", "1E-12");
    // The ends give -2 and 2, so the signs differ and halving closes in on the square root of 2.
    BisectionSearcher s(R("0"), R("2"), &f, &e);
    EXPECT_EQ(s.Search(), 2);
    EXPECT_TRUE(Near(s.m, "1.41421356237310", "1E-10"));

    // No sign change: the width test alone reports nothing.
    Fn g([](const SCReal& x) { return Sq(x) + R("1"); });
    RootEvaluator e2 = Roots("1E-10", "1E-12");
    BisectionSearcher none(R("0"), R("2"), &g, &e2);
    EXPECT_EQ(none.Search(), 1);

    // A touching root is still found once the midpoint value is tiny.
    Fn touch([](const SCReal& x) { return Sq(x - R("1")); });
    RootEvaluator e3 = Roots("1E-10", "0");
    // The value is 0.25 at one end and 0 at the other and is nowhere negative. The place is
    // checked only to 1E-5 because the value is a square: an x that is off by 1E-5 still gives
    // 1E-10.
    BisectionSearcher t(R("0.5"), R("1"), &touch, &e3);
    EXPECT_EQ(t.Search(), 2);
    EXPECT_TRUE(Near(t.m, "1", "1E-5"));

    Fn undefinedInside([](const SCReal& x) { return x > R("0.5") ? R("undef") : x; });
    RootEvaluator e4 = Roots("1E-10", "1E-12");
    BisectionSearcher u(R("0"), R("2"), &undefinedInside, &e4);
    // The upper end 2 and the first midpoint 1 both lie where the function is undefined, so a
    // single step must already give up.
    EXPECT_EQ(u.Refine(), 1);
}

TEST_F(Searches, EverySearchEnds) {
    Fn f([](const SCReal& x) { return Sq(x) - R("2"); });
    // Widths of 0 or -1 can't be undercut and undef can't be compared. An infinite tolerance would
    // be met at once, yet it too must end with 1 and not count as a find.
    for (const char* width : {"0", "-1", "undef", "+inf"}) {
        RootEvaluator e = Roots(width, "1E-12");
        BisectionSearcher s(R("0"), R("2"), &f, &e);
        EXPECT_EQ(s.Search(), 1) << width;
        OptimumEvaluator o;
        o.widthTolerance = R(width);
        o.sign = R("-1");
        GoldenSectionSearcher g(R("0"), R("3"), &f, &o);
        EXPECT_EQ(g.Search(), 1) << width;
    }
    // With such an end the midpoint is no finite number, so halving could never narrow the
    // interval.
    for (const char* end : {"+inf", "undef"}) {
        RootEvaluator e = Roots("1E-10", "1E-12");
        BisectionSearcher s(R("0"), R(end), &f, &e);
        EXPECT_EQ(s.Search(), 1) << end;
    }
    // A tolerance below the resolution of the numbers near 1e10.
    Fn far([](const SCReal& x) { return x - R("10000000000.5"); });
    RootEvaluator tight = Roots("1E-20", "1E-30");
    BisectionSearcher s(R("1E10"), R("1.0000000001E10"), &far, &tight);
    // Either end code will do here; the search just may not stop at 0, which means still going.
    EXPECT_NE(s.Search(), 0);

    // A break by the user.
    CalcBusyDispON();
    BreakAfter(3);
    RootEvaluator e = Roots("1E-10", "1E-12");
    BisectionSearcher broken(R("0"), R("2"), &f, &e);
    EXPECT_EQ(broken.Search(), 1);
    // The count equals the number set above, so the search stops at the very test that reports the
    // break.
    EXPECT_EQ(breakTests(), 3);
}

TEST_F(Searches, DomainBoundaryKeepsTheEdgeInside) {
    Fn root([](const SCReal& x) { return sqrt(x); });
    DomainBoundaryEvaluator e;
    e.widthTolerance = R("1E-6");
    BisectionSearcher s(R("-1"), R("3"), &root, &e);
    int steps = 0;
    int code = 0;
    // Steps by hand instead of calling Search so that the rule can be checked after each step: a
    // stays on the undefined side and b on the defined side.
    while ((code = s.Refine()) == 0) {
        ++steps;
        EXPECT_TRUE(s.fa.IsNotANumber());
        EXPECT_FALSE(s.fb.IsNotANumber());
    }
    EXPECT_EQ(code, 2);
    // Halving the starting width of 4 down to 1E-6 takes about 22 steps (4 / 2^22 is 9.5E-7), so a
    // count of 10 or fewer would mean the search ended early.
    EXPECT_GT(steps, 10);
    EXPECT_TRUE(Near(s.m, "0", "2E-6"));

    Fn xt([](const SCReal& t) { return sqrt(t); });
    Fn yt([](const SCReal& t) { return sqrt(R("2") - t); });
    GeometricDomainBoundaryEvaluator g;
    g.widthTolerance = R("1E-6");
    // The caller supplies the end values, first both of x and then both of y. At t = 3 only y is
    // undefined, the root of -1, so one missing coordinate is enough to put a point outside. Here
    // a is the defined end, the reverse of the search above.
    BisectionSearcher both(R("1"), R("3"), xt(R("1")), xt(R("3")), yt(R("1")), yt(R("3")), &xt, &yt, &g);
    EXPECT_EQ(both.Search(), 2);
    EXPECT_TRUE(Near(both.m, "2", "2E-6"));
}

TEST_F(Searches, Asymptotes) {
    Fn reciprocal([](const SCReal& x) { return R("1") / x; });
    TwoSidedAsymptoteEvaluator e;
    e.widthTolerance = R("1E-8");
    e.direction = R("1");
    // The signs differ at the ends, -1 and 0.5, but the values grow towards the crossing: the
    // midpoint 0.5 gives 2, the next one, -0.25, gives -4.
    BisectionSearcher s(R("-1"), R("2"), &reciprocal, &e);
    EXPECT_EQ(s.Search(), 2);
    EXPECT_TRUE(Near(s.m, "0", "1E-7"));

    Fn cube([](const SCReal& x) { return x * x * x; });
    TwoSidedAsymptoteEvaluator c;
    c.widthTolerance = R("1E-8");
    c.direction = R("1");
    BisectionSearcher rising(R("-1"), R("2"), &cube, &c);
    // The cube also passes from negative to positive, but its values shrink towards zero (0.5
    // gives 0.125), so the first step must rule out an asymptote.
    EXPECT_EQ(rising.Refine(), 1);

    // A pole that the function runs up to.
    Fn pole([](const SCReal& x) { return R("1") / Sq(x - R("0.3")); });
    OneSidedAsymptoteEvaluator o;
    o.widthTolerance = R("1E-8");
    o.sign = R("1");
    o.previousCurvature = R("-1E99");
    GoldenSectionSearcher g(R("0"), R("1"), &pole, &o);
    EXPECT_EQ(g.Search(), 2);
    // Within 1e-5 of the pole the value is infinite, which ends the search.
    EXPECT_TRUE(g.a < R("0.3") && R("0.3") < g.b && Near(g.x1, "0.3", "1E-4"));
}

TEST_F(Searches, OptimumAndSignChange) {
    Fn bowl([](const SCReal& x) { return Sq(x - R("1")); });
    OptimumEvaluator o;
    o.widthTolerance = R("1E-8");
    // A sign of -1 looks for a minimum.
    o.sign = R("-1");
    GoldenSectionSearcher g(R("0"), R("3"), &bowl, &o);
    EXPECT_EQ(g.Search(), 2);
    EXPECT_TRUE(Near(g.x1, "1", "1E-7"));

    // The lowest value of the function equals the lift. At 0.0001 the curve stays clear of zero
    // and the search ends with 1; at 0 it touches zero and counts as found.
    const struct {
        const char* lift;
        int code;
    } cases[] = {{"0.0001", 1}, {"0", 2}};
    for (const auto& c : cases) {
        const SCReal lift = R(c.lift);
        Fn f([lift](const SCReal& x) { return Sq(x) + lift; });
        SignChangeEvaluator e;
        e.widthTolerance = R("1E-9");
        e.sign = R("-1");
        GoldenSectionSearcher s(R("-1"), R("1"), &f, &e);
        EXPECT_EQ(s.Search(), c.code) << c.lift;
        // This holds for both rows, also where the search ended with 1, so a true answer does not
        // mean that zero was reached.
        EXPECT_TRUE(e.PossibleSignChange(&s));
    }
}

TEST_F(Searches, Limits) {
    Fn sinc([](const SCReal& x) { return sin(x) / x; });
    numeric_result r;
    // At 0 the function is 0 / 0, so the limit has to come from points nearby.
    EXPECT_TRUE(Near(limit_finder(&sinc, R("0"), 0).Limit(r), "1", "1E-6"));
    EXPECT_EQ(r.status, 2);

    Fn reciprocal([](const SCReal& x) { return R("1") / x; });
    // The values run to minus infinity on the left and plus infinity on the right, so the result
    // is no number.
    const SCReal none = limit_finder(&reciprocal, R("0"), 0).Limit(r);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(none.IsNotANumber());

    Fn step([](const SCReal& x) { return x > R("0") ? R("1") : R("2"); });
    // The function has the value 2 at 0 itself, which is returned although the values just to the
    // right are 1.
    EXPECT_EQ(S(limit_finder(&step, R("0"), 0).Limit(r)), "2"); // a value: no sampling
    EXPECT_EQ(r.status, 2);

    // A jump at a point without value: the sides disagree, no limit.
    Fn sign([](const SCReal& x) { return istiny(x) ? R("undef") : x / fabs(x); });
    EXPECT_TRUE(limit_finder(&sign, R("0"), 0).Limit(r).IsNotANumber());
    EXPECT_EQ(r.status, 1);
    // The last argument picks the side: 1 comes from above, -1 from below and 0 asks both sides to
    // agree.
    EXPECT_TRUE(Near(limit_finder(&sign, R("0"), 1).Limit(r), "1"));
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(Near(limit_finder(&sign, R("0"), -1).Limit(r), "-1"));
}

TEST_F(Searches, Derivatives) {
    Fn square([](const SCReal& x) { return Sq(x); });
    SCChordGradient chord(&square, R("1"));
    // The slope from the fixed point 1 to 2 is (4 - 1) / (2 - 1) = 3. At the fixed point itself it
    // becomes 0 / 0, hence the next check.
    EXPECT_EQ(S(chord(R("2"))), "3");
    EXPECT_FALSE(chord(R("1")).IsFinite());

    Fn cube([](const SCReal& x) { return x * x * x; });
    SCApproximateDerivative d(&cube, 1);
    EXPECT_TRUE(Near(d(R("2")), "12", "1E-6"));

    // No tangent at a corner.
    Fn corner([](const SCReal& x) { return fabs(x); });
    SCApproximateDerivative dc(&corner, 1);
    // The slopes on the two sides of 0 are -1 and 1. Away from the corner, at 3, they agree.
    EXPECT_TRUE(dc(R("0")).IsNotANumber());
    EXPECT_TRUE(Near(dc(R("3")), "1", "1E-6"));
}

TEST_F(Searches, ValidDomainSubset) {
    Fn root([](const SCReal& x) { return sqrt(x); });
    const SWInterval r = root.ValidDomainSubset(SWInterval(R("-4"), R("4")), R("1E-6"));
    EXPECT_TRUE(Near(r.lo, "0", "2E-6"));
    // The narrowed end must lie on the defined side of the boundary, so that a caller can evaluate
    // the function there.
    EXPECT_TRUE(root(r.lo).IsFinite());
    EXPECT_EQ(S(r.hi), "4");

    Fn disc([](const SCReal& x) { return sqrt(R("1") - Sq(x)); });
    // Both ends are undefined here, so a defined point has to be found between them before either
    // side can be narrowed.
    const SWInterval d = disc.ValidDomainSubset(SWInterval(R("-3"), R("3")), R("1E-6"));
    EXPECT_TRUE(Near(d.lo, "-1", "2E-6") && Near(d.hi, "1", "2E-6")) << S(d.lo) << " " << S(d.hi);

    const SWInterval whole = root.ValidDomainSubset(SWInterval(R("1"), R("4")), R("1E-6"));
    EXPECT_EQ(S(whole.lo) + " " + S(whole.hi), "1 4");
    Fn nowhere([](const SCReal&) { return R("undef"); });
    const SWInterval none = nowhere.ValidDomainSubset(SWInterval(R("1"), R("4")), R("1E-6"));
    // With no defined point the interval comes back unchanged, just as when it is defined
    // throughout. The caller can't tell the two cases apart from the result.
    EXPECT_EQ(S(none.lo) + " " + S(none.hi), "1 4");
}

} // namespace
