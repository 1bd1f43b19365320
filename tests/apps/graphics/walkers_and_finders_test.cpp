/*
 * Checks the walkers that step three samples at a time through an interval, and the finders that
 * look for roots and optima in one. A walker's Advance returns 1 when it has a new triple in
 * samples and values and 0 when the walk is over. A finder returns 2 when it has found its point
 * and 1 when it has not. Much of the testing concerns input that could keep a loop running for
 * ever: useless steps and tolerances, infinite or undefined ends, and a break by the user.
 */
#include "NumericTestSupport.h"

#include <string>
#include <vector>

#include "apps/graphics/StepWalkers.h"
#include "apps/graphics/RootAndMinFinders.h"
#include "core/SCReal.h"
#include "numbers/obcd.h"

using namespace planetest;

namespace {

class Walkers : public NumericTest {};
class Finders : public NumericTest {};

// A function walker whose judgement is set by the test.
class JudgedWalker : public FunctionWalker {
public:
    JudgedWalker(SCFunction* f, SWInterval i, SCReal h, bool two) : FunctionWalker(f, i, h, two) {}
    // Hands out the queued judgements one by one and then repeats the fallback. 1 asks for a
    // larger step, -1 for a smaller one and 0 keeps it, so a test can steer the step without
    // depending on the shape of the function.
    int ScaleChangeDirection() override {
        const int d = judgements.empty() ? fallback : judgements.front();
        if (!judgements.empty()) judgements.erase(judgements.begin());
        return d;
    }
    std::vector<int> judgements;
    int fallback = 0;
};

std::string Triple(const FunctionWalker& w) {
    return S(w.samples[0]) + " " + S(w.samples[1]) + " " + S(w.samples[2]);
}

TEST_F(Walkers, EvenStepsToTheEnd) {
    Fn square([](const SCReal& x) { return Sq(x); });
    // With the two-step flag each Advance moves on by two steps, so neighbouring triples share one
    // sample: 0 to 0.2, then 0.2 to 0.4, which makes five triples up to 1.
    JudgedWalker w(&square, SWInterval(R("0"), R("1")), R("0.1"), true);
    std::vector<std::string> triples;
    while (w.Advance() == 1) {
        triples.push_back(Triple(w));
        EXPECT_EQ(S(w.values[1]), S(Sq(w.samples[1])));
    }
    ASSERT_EQ(triples.size(), 5u);
    EXPECT_EQ(triples.front(), "0 1E-1 2E-1");
    EXPECT_EQ(triples.back(), "8E-1 9E-1 1");
    // The Advance that returned 0 has already changed the samples, so a triple may be read only
    // after a return of 1.
    EXPECT_EQ(Triple(w), "1 1 1.2");
    EXPECT_EQ(w.Finished(), 1);
}

TEST_F(Walkers, StepGrowsAndShrinksWithinItsLimits) {
    Fn f([](const SCReal& x) { return x; });
    JudgedWalker grow(&f, SWInterval(R("0"), R("1")), R("0.1"), true);
    grow.fallback = 1;
    ASSERT_EQ(grow.Advance(), 1);
    // The step doubles three times, 0.1 to 0.8, and stops there although the judgement still asks
    // for more. The last sample may lie beyond the end of the interval, here at 1.6.
    EXPECT_EQ(S(grow.step), "8E-1");
    EXPECT_EQ(Triple(grow), "0 8E-1 1.6");

    JudgedWalker shrink(&f, SWInterval(R("0"), R("1")), R("0.1"), true);
    shrink.fallback = -1;
    ASSERT_EQ(shrink.Advance(), 1);
    // Seven halvings, 0.1 / 128, and then the step is kept although the judgement is still -1.
    EXPECT_EQ(S(shrink.step), "7.8125E-4");

    // Grown once, then judged too far: back to the step before.
    JudgedWalker turn(&f, SWInterval(R("0"), R("1")), R("0.1"), true);
    turn.judgements = {1, 1, -1};
    ASSERT_EQ(turn.Advance(), 1);
    // The step goes 0.1, 0.2, 0.4 and back to 0.2.
    EXPECT_EQ(S(turn.step), "2E-1");
    EXPECT_EQ(Triple(turn), "0 2E-1 4E-1");
    // The values have to go back together with the step; one left over from the larger step would
    // not belong to its sample.
    EXPECT_EQ(S(turn.values[2]), "4E-1");
}

TEST_F(Walkers, FirstTripleWithoutTheTwoStepFlagIsEvaluated) {
    Fn f([](const SCReal& x) { return x + R("10"); });
    JudgedWalker w(&f, SWInterval(R("2"), R("3")), R("0.1"), false);
    ASSERT_EQ(w.Advance(), 1);
    EXPECT_EQ(Triple(w), "2 2.1 2.2");
    EXPECT_EQ(S(w.values[0]) + " " + S(w.values[1]) + " " + S(w.values[2]), "1.2E1 1.21E1 1.22E1");
    ASSERT_EQ(w.Advance(), 1);
    // Without the flag the walk moves one step at a time, so two of the three samples carry over
    // from the triple before.
    EXPECT_EQ(Triple(w), "2.1 2.2 2.3");
}

TEST_F(Walkers, WalksThatCannotMoveEnd) {
    Fn f([](const SCReal& x) { return x; });
    // Steps that are zero, negative or undefined, ends that are infinite, and a step so small that
    // adding it to 1E20 changes nothing.
    const struct {
        const char *lo, *hi, *step;
    } cases[] = {{"0", "1", "0"},     {"0", "1", "-0.1"}, {"0", "1", "undef"},
                 {"-inf", "1", "1"},  {"0", "+inf", "1"}, {"1E20", "1.000000000000001E20", "1E-3"}};
    for (const auto& c : cases) {
        JudgedWalker w(&f, SWInterval(R(c.lo), R(c.hi)), R(c.step), true);
        // The limit of 100 turns a walk without end into a failed check instead of a test that
        // hangs.
        int advances = 0;
        while (w.Advance() == 1 && advances < 100) ++advances;
        EXPECT_LT(advances, 100) << c.lo << " " << c.hi << " " << c.step;
    }
    // An end with bytes that are no digits (as a damaged record gives) does
    // not compare above the start, though the step it gives is positive.
    obcd garbled{};
    for (int i = 4; i < 12; ++i) garbled.b[i] = 0xFF;
    obcd step{};
    step.b[0] = 0x05;
    step.b[10] = 0x49;
    step.b[11] = 0x06;
    JudgedWalker odd(&f, SWInterval(R("0"), SCReal(garbled)), SCReal(step), true);
    int advances = 0;
    while (odd.Advance() == 1 && advances < 100) ++advances;
    EXPECT_LT(advances, 100) << "an end that is no number";
    BreakAfter(2);
    JudgedWalker broken(&f, SWInterval(R("0"), R("1")), R("0.01"), true);
    EXPECT_EQ(broken.Advance(), 1);
    // Unbroken, this walk would give 50 triples; the second break test ends it at once.
    EXPECT_EQ(broken.Advance(), 0);
}

TEST_F(Finders, Roots) {
    Fn f([](const SCReal& x) { return Sq(x) - R("2"); });
    BisectionRootFinder finder(&f, R("1E-10"), R("1E-12"), SWInterval(R("0"), R("5")));
    SCReal root;
    EXPECT_EQ(finder.FindRoot(root), 2);
    EXPECT_TRUE(Near(root, "1.41421356237310", "1E-10"));

    Fn none([](const SCReal& x) { return Sq(x) + R("1"); });
    BisectionRootFinder nothing(&none, R("1E-10"), R("1E-12"), SWInterval(R("0"), R("5")));
    // A search that finds nothing must leave the caller's number alone.
    SCReal kept = R("7");
    EXPECT_EQ(nothing.FindRoot(kept), 1);
    EXPECT_EQ(S(kept), "7");

    Fn shifted([](const SCReal& x) { return sqrt(x) - R("1"); });
    // The function is undefined below 0, so half of the interval has no values, and the root at 1
    // must still be found.
    BisectionRootFinder narrowed(&shifted, R("1E-10"), R("1E-12"), SWInterval(R("-5"), R("5")));
    EXPECT_EQ(narrowed.FindRoot(root), 2);
    EXPECT_TRUE(Near(root, "1", "1E-9"));

    // Roots that the function only touches, from above and from below.
    Fn touch([](const SCReal& x) { return Sq(x - R("0.3")); });
    BisectionRootFinder touching(&touch, R("1E-10"), R("1E-12"), SWInterval(R("-1"), R("2")));
    EXPECT_EQ(touching.FindRoot(root), 2);
    // The value is a square, so it falls within 1E-12 as soon as x is within 1E-6 of the root. The
    // place is therefore less sharp than the width tolerance suggests, and the check allows for
    // that.
    EXPECT_TRUE(Near(root, "0.3", "1E-4"));

    Fn cap([](const SCReal& x) { return -Sq(x - R("0.3")); });
    BisectionRootFinder capped(&cap, R("1E-10"), R("1E-12"), SWInterval(R("-1"), R("2")));
    EXPECT_EQ(capped.FindRoot(root), 2);
    EXPECT_TRUE(Near(root, "0.3", "1E-4"));

    // A root that falls exactly on a sample of the walk (2.3 = 1.5 + 40 ×
    // 0.02) brackets at that sample and is found there.
    Fn exact([](const SCReal& x) { return Sq(x) - R("5.29"); });
    // The square of 2.3 is exactly 5.29, so the sample itself gives 0. Starting at 2.3 makes the
    // root the very first sample, with nothing before it to show a change of sign.
    for (const char* lo : {"1.5", "2.3"}) {
        BisectionRootFinder onSample(&exact, R("0.005"), R("0.00005"), SWInterval(R(lo), R("2.5")));
        EXPECT_EQ(onSample.FindRoot(root), 2) << lo;
        EXPECT_EQ(S(root), "2.3") << lo;
    }

    Fn line([](const SCReal& x) { return x - R("50"); });
    UnknownDomainBisectionRootFinder grow(&line, R("1E-10"), R("1E-12"), SWInterval(R("-1"), R("1")), 3, R("10"));
    EXPECT_EQ(grow.FindRoot(root), 2);
    EXPECT_TRUE(Near(root, "50", "1E-8"));
    // The search widens its own interval, here three times by the factor 10: 1, 10, 100, 1000. It
    // is left that way afterwards and is no tight bound for the root at 50.
    EXPECT_EQ(S(grow.interval.hi), "1E3");
    // With no tries allowed the interval stays too narrow to hold 50.
    UnknownDomainBisectionRootFinder noTries(&line, R("1E-10"), R("1E-12"), SWInterval(R("-1"), R("1")), 0, R("10"));
    EXPECT_EQ(noTries.FindRoot(root), 1);
}

TEST_F(Finders, Optima) {
    Fn bowl([](const SCReal& x) { return Sq(x - R("2")); });
    GoldenSectionMinFinder min(&bowl, R("1E-8"), SWInterval(R("0"), R("5")), -1);
    SCReal x, y;
    EXPECT_EQ(min.FindMin(x, y), 2);
    EXPECT_TRUE(Near(x, "2", "1E-7") && Near(y, "0", "1E-12"));

    Fn line([](const SCReal& t) { return t; });
    // A straight line has no optimum inside the interval, so the code is 1. x and y still receive
    // the better end: the lower one for sign -1, the upper one for sign 1.
    const struct {
        int sign;
        const char *x, *y;
    } ends[] = {{-1, "0", "0"}, {1, "1", "1"}};
    for (const auto& e : ends) {
        GoldenSectionMinFinder f(&line, R("1E-8"), SWInterval(R("0"), R("1")), e.sign);
        EXPECT_EQ(f.FindMin(x, y), 1);
        EXPECT_EQ(S(x) + " " + S(y), std::string(e.x) + " " + e.y) << e.sign;
    }
    // An optimum at the low end is not bracketed from values never taken.
    Fn falling([](const SCReal& t) { return -t; });
    GoldenSectionMinFinder top(&falling, R("1E-8"), SWInterval(R("-3"), R("1")), 1);
    EXPECT_EQ(top.FindMin(x, y), 1);
    EXPECT_EQ(S(x) + " " + S(y), "-3 3");
}

TEST_F(Finders, BadInputEndsWithNotFound) {
    Fn f([](const SCReal& x) { return Sq(x) - R("2"); });
    Fn nowhere([](const SCReal&) { return R("undef"); });
    // Tolerances that can't be met or compared, an interval without width, ends that are not
    // finite, and a function without any value.
    const struct {
        SCFunction* f;
        const char *lo, *hi, *tol;
    } cases[] = {
        {&f, "0", "5", "0"},       {&f, "0", "5", "-1"},      {&f, "0", "5", "undef"}, {&f, "3", "3", "1E-10"},
        {&f, "-inf", "5", "1E-10"}, {&f, "0", "undef", "1E-10"}, {&nowhere, "0", "5", "1E-10"},
    };
    for (const auto& c : cases) {
        SCReal root = R("7");
        BisectionRootFinder roots(c.f, R(c.tol), R("1E-12"), SWInterval(R(c.lo), R(c.hi)));
        EXPECT_EQ(roots.FindRoot(root), 1) << c.lo << " " << c.hi << " " << c.tol;
        SCReal x, y;
        GoldenSectionMinFinder min(c.f, R(c.tol), SWInterval(R(c.lo), R(c.hi)), -1);
        // For optima either end code is accepted; what counts is that the search comes to an end.
        EXPECT_NE(min.FindMin(x, y), 0) << c.lo << " " << c.hi << " " << c.tol;
    }
    BreakAfter(5);
    SCReal root;
    // The same arguments find the root when nothing interrupts them, so the 1 below comes from the
    // break.
    BisectionRootFinder broken(&f, R("1E-10"), R("1E-12"), SWInterval(R("0"), R("5")));
    EXPECT_EQ(broken.FindRoot(root), 1);
}

} // namespace
