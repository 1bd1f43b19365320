/*
 * Differentiates by handing a chord slope to the limit finder. At x the slope is zero over zero,
 * so the finder goes on to sample both sides.
 */
#include "apps/graphics/NumericDerivatives.h"

#include "apps/graphics/LimitFinder.h"

SCChordGradient::SCChordGradient(SCFunction* function, SCReal point) : f(function), x0(point) { fx0 = (*f)(x0); }

SCReal SCChordGradient::operator()(SCReal x) { return ((*f)(x) - fx0) / (x - x0); }

SCFunction* SCChordGradient::clone() { return new SCChordGradient(f, x0); }

SCFunction* SCApproximateDerivative::clone() { return new SCApproximateDerivative(f, n); }

SCReal SCApproximateDerivative::Evaluate1(SCReal x) {
    SCChordGradient chord(f, x);
    limit_finder limit(&chord, x, 0);
    numeric_result r;
    return limit.Limit(r);
}

SCReal SCApproximateDerivative::EvaluateN(SCReal x) {
    // Orders below 1 are taken as the first derivative.
    if (n <= 1) return Evaluate1(x);
    // Recurses down to order 1: each sample of this chord runs a whole limit search of the order
    // below, so cost multiplies with n.
    SCApproximateDerivative lower(f, n - 1);
    SCChordGradient chord(&lower, x);
    limit_finder limit(&chord, x, 0);
    numeric_result r;
    return limit.Limit(r);
}
