/*
 * Judges the current bracket of a bisection or golden section search. An answer of 0 continues the
 * search, 1 gives up and 2 reports a find, while side tells which part to keep: 0 the left, 1 the
 * right. The evaluators read the searcher's sample positions and values and do not change them.
 * The two asymptote evaluators also remember a measure from the previous call, so it needs a
 * suitable starting value before each search.
 */
#include "apps/graphics/SearchEvaluators.h"

#include "apps/graphics/PlaneReals.h"

namespace {

// A width test needs a positive number, or the search would never end.
bool usable(const SCReal& tolerance) { return tolerance.IsFinite() && tolerance > real_zero; }

bool alike(bool p, bool q) { return p == q; }

} // namespace

int RootEvaluator::Evaluate(BisectionSearcher* s, int& side) {
    if (!usable(widthTolerance)) return 1;
    if (!s->fm.IsFinite()) return 1;
    if (fabs(s->fm) < valueTolerance) return 2;
    // A root exactly at a keeps the left half too, so that the search
    // closes in on it rather than running off to b.
    side = s->fa * s->fm <= real_zero ? 0 : 1;
    // m - a is half the bracket, so the bracket itself may still be nearly twice the tolerance
    // wide.
    if (!(s->m - s->a < widthTolerance)) return 0;
    const bool unlikeEnds = s->fa * s->fb < real_zero;
    return unlikeEnds || fabs(s->fm) < plane::kTiny ? 2 : 1;
}

int DomainBoundaryEvaluator::Evaluate(BisectionSearcher* s, int& side) {
    if (!usable(widthTolerance)) return 1;
    // If a and m differ in having a value, the boundary lies between them and the left half stays.
    // If they agree, it is taken to be on the right; b itself is not examined.
    side = alike(s->fa.IsNotANumber(), s->fm.IsNotANumber()) ? 1 : 0;
    return s->m - s->a < widthTolerance ? 2 : 0;
}

int GeometricDomainBoundaryEvaluator::Evaluate(BisectionSearcher* s, int& side) {
    if (!usable(widthTolerance)) return 1;
    // A point counts as inside the common domain only when both functions have a value there.
    const bool aValid = !s->fa.IsNotANumber() && !s->ga.IsNotANumber();
    const bool mValid = !s->fm.IsNotANumber() && !s->gm.IsNotANumber();
    side = alike(aValid, mValid) ? 1 : 0;
    return s->m - s->a < widthTolerance ? 2 : 0;
}

int TwoSidedAsymptoteEvaluator::Evaluate(BisectionSearcher* s, int& side) {
    if (!usable(widthTolerance)) return 1;
    if (s->fm.IsInfinite()) return 2;
    if (s->fm.IsNotANumber()) return 1;
    const SCReal dL = s->fm - s->fa;
    const SCReal dR = s->fb - s->fm;
    SCReal d;
    if (dL * direction > real_zero) {
        // f moves in the wanted direction over both halves, which an ordinary slope does as well,
        // so there is no sign of a pole.
        if (dR * direction > real_zero) return 1;
        d = dL;
        side = 0;
    } else {
        d = dR;
        side = 1;
    }
    // Across a pole the jump grows as the bracket shrinks, while over a continuous stretch it
    // dwindles. For 1/x on [-1, 2] with direction +1, the midpoint 0.5 gives a jump of 3, and the
    // next midpoint -0.25 gives 6.
    if (d * direction < previousJump * direction) return 1;
    previousJump = d;
    return s->m - s->a < widthTolerance ? 2 : 0;
}

int OptimumEvaluator::Evaluate(GoldenSectionSearcher* s, int& side) {
    if (!usable(widthTolerance)) return 1;
    const SCReal p1 = s->f1 * sign;
    const SCReal p2 = s->f2 * sign;
    // Multiplying by sign turns a minimum into a maximum. With the left inner value higher, the
    // peak lies in [a, x2], the part whose width is tested; a tie keeps the right part.
    if (p1 > p2) {
        side = 0;
        if (s->f1.IsInfinite()) return 2;
        return s->x2 - s->a < widthTolerance ? 2 : 0;
    }
    side = 1;
    if (s->f2.IsInfinite()) return 2;
    return s->b - s->x1 < widthTolerance ? 2 : 0;
}

int SignChangeEvaluator::Evaluate(GoldenSectionSearcher* s, int& side) {
    if (!usable(widthTolerance)) return 1;
    const SCReal p1 = s->f1 * sign;
    const SCReal p2 = s->f2 * sign;
    // A function that just touches zero may never compute as positive, so a value above -1e-10 is
    // enough. Running out of width means nothing was found, hence 1 there.
    const SCReal level = -SCReal(plane::kTiny);
    if (p1 > p2) {
        side = 0;
        if (p1 > level) return 2;
        return s->x2 - s->a < widthTolerance ? 1 : 0;
    }
    side = 1;
    if (p2 > level) return 2;
    return s->b - s->x1 < widthTolerance ? 1 : 0;
}

int OneSidedAsymptoteEvaluator::Evaluate(GoldenSectionSearcher* s, int& side) {
    if (!usable(widthTolerance)) return 1;
    const SCReal p1 = s->f1 * sign;
    const SCReal p2 = s->f2 * sign;
    bool done = false;
    SCReal slopeL, slopeR;
    if (p1 > p2) {
        side = 0;
        if (s->f1.IsInfinite()) return 2;
        done = s->x2 - s->a < widthTolerance;
        slopeL = (s->f1 - s->fa) / (s->x1 - s->a);
        slopeR = (s->fb - s->f1) / (s->b - s->x1);
    } else {
        side = 1;
        if (s->f2.IsInfinite()) return 2;
        done = s->b - s->x1 < widthTolerance;
        slopeL = (s->f2 - s->fa) / (s->x2 - s->a);
        slopeR = (s->fb - s->f2) / (s->b - s->x2);
    }
    // This measures how sharply the chords bend at the higher inner point. For a parabola it stays
    // the same on any bracket: -x² at 0, 1 and 4 has slopes -1 and -5, giving 0.5. Near a pole it
    // grows, so a drop ends the search.
    const SCReal c = SCReal(plane::kHalf) * (slopeL - slopeR) * sign / (s->b - s->a);
    if (c < previousCurvature) return 1;
    previousCurvature = c;
    return done ? 2 : 0;
}
