/*
 * Samples a function to learn which values it takes and where it has any. ApproximateRange walks
 * the interval in equal steps and skips results that are not numbers, so the range is only as good
 * as the step. ValidDomainSubset bisects towards the border between points with and without
 * values, starting from the ends or from an inner probe.
 */
#include "apps/graphics/SCFunction.h"

#include "apps/graphics/BracketingSearch.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SearchEvaluators.h"

SWInterval SCFunction::ApproximateRange(SWInterval interval, SCReal step) {
    if (istiny(step)) step = (interval.hi - interval.lo) * SCReal(ScConstant({0x02, 0x50}, 0x0998));
    SCReal lo, hi;
    bool found = false;
    // A step that cannot advance, or ends that are not numbers, would
    // sample for ever: the value at lo is all there is then.
    const bool advances = step > real_zero && plane::IsNumber(interval.lo) && plane::IsNumber(interval.hi);
    // The small allowance keeps the sample at hi from being lost when the added steps overshoot it
    // by a rounding error.
    const SCReal limit = interval.hi + SCReal(plane::kTiny);
    SCReal x = interval.lo;
    for (int guard = 0; guard < 1000000; ++guard) {
        if (advances && !(x <= limit)) break;
        const SCReal y = (*this)(x);
        if (plane::IsNumber(y)) {
            if (!found) {
                lo = hi = y;
                found = true;
            } else {
                if (y > hi) hi = y;
                if (y < lo) lo = y;
            }
        }
        const SCReal next = x + step;
        // A step too small to change x at its current size would repeat the same sample, so the
        // walk ends there.
        if (!advances || !(next > x)) break;
        x = next;
    }
    return SWInterval(lo, hi);
}

SWInterval SCFunction::ValidDomainSubset(SWInterval interval, SCReal tol) {
    if (!plane::IsNumber(interval.lo) || !plane::IsNumber(interval.hi)) return interval;
    const SCReal fa = (*this)(interval.lo);
    const SCReal fb = (*this)(interval.hi);
    const bool aValid = !fa.IsNotANumber();
    const bool bValid = !fb.IsNotANumber();
    // Only the ends are looked at here: a gap in the middle goes unnoticed and the interval comes
    // back whole.
    if (aValid && bValid) return interval;
    DomainBoundaryEvaluator evaluator;
    evaluator.widthTolerance = tol;
    if (aValid != bValid) {
        BisectionSearcher s(interval.lo, interval.hi, fa, fb, this, &evaluator);
        s.Search();
        SCReal p;
        // If the last midpoint has no value, the bracket end on the valid side is taken instead.
        // For a square root on [-1, 4] that is b, giving [p, 4] with p just above or at 0.
        if (!s.fm.IsNotANumber()) p = s.m;
        else p = aValid ? s.a : s.b;
        return aValid ? SWInterval(interval.lo, p) : SWInterval(p, interval.hi);
    }
    // Neither end has a value: look for an inner point that has one.
    const SCReal d = (interval.hi - interval.lo) / plane::Int(20);
    SCReal x, fx;
    bool found = false;
    for (int k = 1; k <= 19 && !found; ++k) {
        x = interval.lo + plane::Int(k) * d;
        fx = (*this)(x);
        found = plane::IsNumber(fx);
    }
    // No probe has a value: nothing to narrow onto.
    if (!found) return interval;
    BisectionSearcher low(interval.lo, x, fa, fx, this, &evaluator);
    low.Search();
    BisectionSearcher high(x, interval.hi, fx, fb, this, &evaluator);
    high.Search();
    return SWInterval(low.fm.IsNotANumber() ? low.b : low.m, high.fm.IsNotANumber() ? high.a : high.m);
}
