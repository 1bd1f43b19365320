/*
 * Decides from three neighbouring samples whether a curve breaks between them, and narrows down
 * the parameter where it does. Cheap tests on the samples come first, and a numerical search runs
 * only when they point to a break. The functions are evaluated again by the searchers, with an
 * evaluator that defines what is looked for. The result parameter is written only when the answer
 * is true.
 */
#include "apps/graphics/AsymptoteFinders.h"

#include "apps/graphics/BracketingSearch.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCFunction.h"
#include "apps/graphics/SearchEvaluators.h"

namespace {

// Equal values count as downward and give -1.
SCReal direction(const SCReal& from, const SCReal& to) {
    return to > from ? SCReal(real_one) : -SCReal(real_one);
}

} // namespace

SCReal AsymptoteFinder::plane10() { return SCReal(plane::kTen); }
SCReal GeometricAsymptoteFinder::plane10() { return SCReal(plane::kTen); }

// The middle sample is not looked at; two undefined ends are no boundary.
bool AsymptoteFinder::DomainBoundary(SCReal*, SCReal y[3]) { return y[0].IsNotANumber() != y[2].IsNotANumber(); }

bool AsymptoteFinder::PossibleAsymptote(SCReal t[3], SCReal y[3], int& sign, SCReal& curvature) {
    const SCReal s1 = (y[1] - y[0]) / (t[1] - t[0]);
    const SCReal s2 = (y[2] - y[1]) / (t[2] - t[1]);
    // Half the change of slope. Samples 0, 30, 0 at t = 0, 1, 2 have slopes 30 and -30, so c is
    // -30: beyond the limit of 10, with sign 1 for a curve that peaks upwards.
    const SCReal c = SCReal(plane::kHalf) * (s2 - s1);
    if (fabs(c) < minimumJump) return false;
    if (s1 * s2 > SCReal()) return false;
    sign = c < SCReal() ? 1 : -1;
    curvature = fabs(c);
    return true;
}

bool AsymptoteFinder::FindAsymptote(SCReal t[3], SCReal y[3], SCReal& ta) {
    // Must come before the slope test, which needs values at both ends.
    if (DomainBoundary(t, y)) {
        DomainBoundaryEvaluator e;
        e.widthTolerance = tolerance;
        BisectionSearcher s(t[0], t[2], y[0], y[2], f, &e);
        if (s.Search() != 2) return false;
        ta = s.m;
        return true;
    }
    int sign = 0;
    SCReal curvature;
    if (!PossibleAsymptote(t, y, sign, curvature)) return false;
    // An end sample that is itself infinite marks the place, so no search is needed.
    if (y[0].IsInfinite()) {
        ta = t[0];
        return true;
    }
    if (y[2].IsInfinite()) {
        ta = t[2];
        return true;
    }
    {
        // First look for a jump between the two sides; if the bisection finds none, the search
        // below tries a curve that runs off the same way on both sides.
        TwoSidedAsymptoteEvaluator e;
        e.previousJump = y[2] - y[1];
        e.widthTolerance = tolerance;
        e.direction = direction(y[0], y[2]);
        BisectionSearcher s(t[0], t[2], y[0], y[2], f, &e);
        if (s.Search() == 2) {
            ta = s.m;
            return true;
        }
    }
    OneSidedAsymptoteEvaluator e;
    e.previousCurvature = curvature;
    e.widthTolerance = tolerance;
    e.sign = plane::Int(sign);
    GoldenSectionSearcher s(t[0], t[1], t[2], y[0], y[1], y[2], f, &e);
    if (s.Search() != 2) return false;
    ta = s.x1;
    return true;
}

bool GeometricAsymptoteFinder::DomainBoundary(SCReal*, SCReal x[3], SCReal y[3]) {
    return plane::HasPoint(x[0], y[0]) != plane::HasPoint(x[2], y[2]);
}

bool GeometricAsymptoteFinder::PossibleAsymptote(SCReal*, SCReal x[3], SCReal y[3]) {
    // The dot product of the two chords: (3, 4) then (-2, 1) gives -2 and counts as turning back,
    // (3, 4) then (-2, 2) gives 2 and does not.
    return (x[1] - x[0]) * (x[2] - x[1]) + (y[1] - y[0]) * (y[2] - y[1]) < SCReal();
}

bool GeometricAsymptoteFinder::FindAsymptote(SCReal t[3], SCReal x[3], SCReal y[3], SCReal& ta) {
    if (DomainBoundary(t, x, y)) {
        GeometricDomainBoundaryEvaluator e;
        e.widthTolerance = tolerance;
        BisectionSearcher s(t[0], t[2], x[0], x[2], y[0], y[2], xf, yf, &e);
        if (s.Search() != 2) return false;
        ta = s.m;
        return true;
    }
    if (!PossibleAsymptote(t, x, y)) return false;
    if (x[0].IsInfinite() || y[0].IsInfinite()) {
        ta = t[0];
        return true;
    }
    if (x[2].IsInfinite() || y[2].IsInfinite()) {
        ta = t[2];
        return true;
    }
    {
        // The jump is sought in x(t) first; y(t) is searched only when that fails, and its failure
        // is the final answer.
        TwoSidedAsymptoteEvaluator e;
        e.previousJump = x[2] - x[1];
        e.widthTolerance = tolerance;
        e.direction = direction(x[0], x[2]);
        BisectionSearcher s(t[0], t[2], x[0], x[2], xf, &e);
        if (s.Search() == 2) {
            ta = s.m;
            return true;
        }
    }
    TwoSidedAsymptoteEvaluator e;
    e.previousJump = y[2] - y[1];
    e.widthTolerance = tolerance;
    e.direction = direction(y[0], y[2]);
    BisectionSearcher s(t[0], t[2], y[0], y[2], yf, &e);
    if (s.Search() != 2) return false;
    ta = s.m;
    return true;
}
