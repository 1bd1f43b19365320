/*
 * Finds roots and optima in two stages: a walker steps three samples along the interval until they
 * enclose a candidate, then a bisection or golden section search narrows it. Both finders first
 * cut the interval down to where the function has values, and derive the walker's step from what
 * remains. The root search ends at the first bracket, while the optimum search walks on and keeps
 * the best result. The unknown-domain finder repeats the whole root search on wider intervals.
 */
#include "apps/graphics/RootAndMinFinders.h"

#include "apps/graphics/BracketingSearch.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCFunction.h"
#include "apps/graphics/SearchEvaluators.h"

namespace {

// How far the middle sample lies off the chord, relative to its size.
int curvatureDirection(const SCReal* y, const SCReal& low, const SCReal& high) {
    // For samples 1, 2, 3.2 the chord's midpoint is 2.1, so r = 0.1 / 2 = 0.05. With the limits
    // 0.01 and 0.1 that BracketRoot passes, this lies between them and the step stays as it is.
    const SCReal r = fabs(y[1] - SCReal(plane::kHalf) * (y[0] + y[2])) / fabs(y[1]);
    if (r < low) return 1;
    if (r > high) return -1;
    return 0;
}

} // namespace

RootBracketFinder::RootBracketFinder(SCFunction* function, SWInterval i, SCReal h, SCReal low, SCReal high,
                                     SCReal signChangeTol)
    : FunctionWalker(function, i, h, true), signChangeTolerance(signChangeTol), lowCurvature(low),
      highCurvature(high) {}

int RootBracketFinder::ScaleChangeDirection() { return curvatureDirection(values, lowCurvature, highCurvature); }

// Returns 2 with the bracket set, or 1 to let the walk go on. The left pair is tested before the
// right one, so the bracket spans just one step. A first sample of exactly zero falls to the
// second half; followed by a positive one it brackets with the root on its end, which
// FindBracketedRoot checks for.
int RootBracketFinder::BracketRoot(SWInterval& bracket) {
    const SCReal* t = samples;
    const SCReal* y = values;
    const SCReal tiny(plane::kTiny);
    // A dip towards zero between the samples: look for where s·f comes
    // above zero.
    auto dip = [&](int s) {
        SignChangeEvaluator e;
        e.widthTolerance = signChangeTolerance;
        e.sign = plane::Int(s);
        GoldenSectionSearcher g(t[0], t[2], f, &e);
        if (g.Search() != 2) return 1;
        // Close the bracket at the inner point that came within 1e-10 of
        // zero: the other one need not have.
        const bool first = e.sign * g.f1 > -SCReal(plane::kTiny);
        bracket.Set(t[0], first ? g.x1 : g.x2);
        return 2;
    };
    if (y[0] > real_zero) {
        if (y[1] < real_zero) return bracket.Set(t[0], t[1]), 2;
        if (y[2] < real_zero) return bracket.Set(t[1], t[2]), 2;
        // Three positive samples can still hide two roots between them. With 0.5, 0.1, 0.4 the
        // middle one is lowest, so the search looks for a place where f gets below zero. The tiny
        // margin keeps rounding noise on a flat stretch from starting such a search.
        if (y[1] < y[0] - tiny && y[1] < y[2] - tiny) return dip(-1);
        return 1;
    }
    if (y[1] > real_zero) return bracket.Set(t[0], t[1]), 2;
    if (y[2] > real_zero) return bracket.Set(t[1], t[2]), 2;
    if (y[1] > y[0] + tiny && y[1] > y[2] + tiny) return dip(+1);
    return 1;
}

MinBracketFinder::MinBracketFinder(SCFunction* function, SWInterval i, int s, SCReal h, SCReal low, SCReal high,
                                   SCReal tol)
    : FunctionWalker(function, i, h, false), tolerance(tol), lowCurvature(low), highCurvature(high), sign(s) {}

int MinBracketFinder::ScaleChangeDirection() { return curvatureDirection(values, lowCurvature, highCurvature); }

int MinBracketFinder::BracketMin() {
    // Multiplying by the sign turns both cases into a search for a maximum: for a minimum, 3, 1, 2
    // become -3, -1, -2 and the middle one wins.
    const SCReal s = plane::Int(sign);
    const SCReal p0 = values[0] * s, p1 = values[1] * s, p2 = values[2] * s;
    // A tie on the left still brackets: samples placed symmetrically about
    // the optimum give equal first two values, and no later triple would.
    return p1 >= p0 && p1 > p2 ? 2 : 1;
}

int RootFinder::BracketRoot(SWInterval& bracket) {
    // The step below is a fiftieth of the narrowed interval, so j has to be known before the
    // walker is built.
    const SWInterval j = f->ValidDomainSubset(interval, widthTolerance);
    RootBracketFinder walker(f, j, SCReal(plane::kFiftieth) * (j.hi - j.lo), SCReal(plane::kHundredth),
                             SCReal(plane::kTenth), widthTolerance);
    while (walker.Advance() == 1)
        if (walker.BracketRoot(bracket) == 2) return 2;
    return 1;
}

int RootFinder::FindRoot(SCReal& root) {
    SWInterval bracket;
    if (BracketRoot(bracket) != 2) return 1;
    return FindBracketedRoot(bracket, root);
}

int BisectionRootFinder::FindBracketedRoot(SWInterval bracket, SCReal& root) {
    // A sample that falls exactly on the root ends the bracket; halving
    // would close in on the other end and give up there.
    for (const SCReal& end : {bracket.lo, bracket.hi})
        if ((*f)(end) == real_zero) {
            root = end;
            return 2;
        }
    RootEvaluator e;
    e.widthTolerance = widthTolerance;
    e.valueTolerance = valueTolerance;
    BisectionSearcher s(bracket.lo, bracket.hi, f, &e);
    const int code = s.Search();
    // root is written on success only, which is what lets FindRoot leave the caller's value alone.
    if (code == 2) root = s.m;
    return code;
}

// An interior optimum is returned without being compared with the ends, even if an end has a
// better value. The ends count only when the walk found nothing; x and y are then filled in
// although the result is 1.
int MinFinder::FindMin(SCReal& x, SCReal& y) {
    const SWInterval j = f->ValidDomainSubset(interval, tolerance);
    const SCReal s = plane::Int(sign);
    bool found = false;
    {
        MinBracketFinder walker(f, j, sign, SCReal(plane::kHundredth) * (j.hi - j.lo), SCReal(plane::kThousandth),
                                SCReal(plane::kHundredth), tolerance);
        if (walker.Advance() != 0) {
            do {
                SCReal bx, by;
                if (walker.BracketMin() == 2 &&
                    FindBracketedMin(walker.samples[0], walker.samples[1], walker.samples[2], bx, by) == 2) {
                    if (!found) {
                        x = bx;
                        y = by;
                        found = true;
                    } else if (by * s > y * s) {
                        x = bx;
                        y = by;
                    }
                }
            } while (walker.Advance() != 0);
        }
    }
    if (found) return 2;
    x = j.lo;
    y = (*f)(j.lo);
    const SCReal atHi = (*f)(j.hi);
    if (atHi * s > y * s) {
        x = j.hi;
        y = atHi;
    }
    return 1;
}

// The walker's middle sample serves as the starting inner point, so the search begins from a
// triple already known to enclose the optimum.
int GoldenSectionMinFinder::FindBracketedMin(SCReal a, SCReal m, SCReal b, SCReal& x, SCReal& y) {
    OptimumEvaluator e;
    e.widthTolerance = tolerance;
    e.sign = plane::Int(sign);
    GoldenSectionSearcher g(a, m, b, f, &e);
    const int code = g.Search();
    if (code == 2) {
        x = g.x1;
        y = g.f1;
    }
    return code;
}

int UnknownDomainRootFinder::FindRoot(SCReal& root) {
    if (attempts < 1) return 1;
    int r = 1;
    for (int k = 1; k <= attempts; ++k) {
        r = FindRootFixedDomain(interval, widthTolerance, valueTolerance, root);
        // Scaling follows every attempt, the successful one included. With growth 2 and a first
        // interval of [-1, 1], success on the third try, at [-4, 4], leaves [-8, 8] behind, and a
        // second call would start there. The tolerances grow by the same factor, so their ratio to
        // the width stays constant.
        interval = interval * growthFactor;
        widthTolerance = widthTolerance * growthFactor;
        valueTolerance = valueTolerance * growthFactor;
        if (r == 2) break;
    }
    return r;
}

int UnknownDomainBisectionRootFinder::FindRootFixedDomain(SWInterval i, SCReal widthTol, SCReal valueTol,
                                                          SCReal& root) {
    // The base class scales its own copies of these settings, not the finder's, so they must be
    // handed over on each attempt.
    finder.interval = i;
    finder.widthTolerance = widthTol;
    finder.valueTolerance = valueTol;
    return finder.FindRoot(root);
}
