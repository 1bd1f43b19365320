// A real function of one real variable: what the numeric toolkit (searches,
// limits, walkers, root and minimum finders) and the curves evaluate.
// Results are reals of any kind; callers tell numbers from infinities and
// undefined values themselves.
#pragma once

#include "apps/graphics/SWInterval.h"
#include "core/SCReal.h"

class SCFunction {
public:
    SCFunction() = default;
    SCFunction(const SCFunction&) = default;
    SCFunction& operator=(const SCFunction&) = default;

    // The identity here.
    virtual SCReal operator()(SCReal x) { return x; }
    // Two arguments: the first, ignored the second.
    virtual SCReal operator()(SCReal x, SCReal) { return x; }
    virtual ~SCFunction() = default;
    virtual SCFunction* clone() = 0;

    // [min, max] of the values that are numbers at lo, lo + step, ... up to
    // hi; a tiny step means 41 samples. [0, 0] when none is a number.
    SWInterval ApproximateRange(SWInterval interval, SCReal step);
    // The part of the interval on which the function has values, found by
    // bisection to within tol from the ends that have none.
    SWInterval ValidDomainSubset(SWInterval interval, SCReal tol);
};

namespace plane {

// A finite number: not an infinity, undefined, error or logical value.
inline bool IsNumber(const SCReal& v) { return v.IsFinite(); }
// A point of a curve: both coordinates numbers.
inline bool HasPoint(const SCReal& x, const SCReal& y) { return IsNumber(x) && IsNumber(y); }

} // namespace plane
