// Numeric derivatives of any function of one variable: the chord slope
// from a fixed point, and the derivative as the two-sided limit of chord
// slopes. Neither owns the function it points to.
#pragma once

#include "apps/graphics/SCFunction.h"

class SCChordGradient : public SCFunction {
public:
    // Evaluates f(x0) once.
    SCChordGradient(SCFunction* function, SCReal point);
    using SCFunction::operator();
    // (f(x) - f(x0)) / (x - x0): not a number at x0 itself.
    SCReal operator()(SCReal x) override;
    SCFunction* clone() override;

    SCFunction* f;
    SCReal x0;
    SCReal fx0;
};

class SCApproximateDerivative : public SCFunction {
public:
    SCApproximateDerivative(SCFunction* function, int order) : f(function), n(order) {}
    using SCFunction::operator();
    SCReal operator()(SCReal x) override { return n == 1 ? Evaluate1(x) : EvaluateN(x); }
    SCFunction* clone() override;
    // Undefined where the chord slopes have no limit.
    SCReal Evaluate1(SCReal x);
    SCReal EvaluateN(SCReal x);

    SCFunction* f;
    int n;
};
