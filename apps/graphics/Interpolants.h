// Functions defined by a table of points: the piecewise linear interpolant,
// the interpolating polynomial (Neville's scheme) and the diagonal rational
// interpolant (Bulirsch-Stoer), the last two with an error estimate. The
// limit finder extrapolates its samples to step zero with the polynomial.
#pragma once

#include "apps/graphics/SCFunction.h"

class SCInterpolatingFunction : public SCFunction {
public:
    // Abscissae 0, 1, ... n - 1.
    SCInterpolatingFunction(const SCReal* y, int n);
    SCInterpolatingFunction(const SCReal* x, const SCReal* y, int n);
    SCInterpolatingFunction(const SCInterpolatingFunction&) = delete;
    SCInterpolatingFunction& operator=(const SCInterpolatingFunction&) = delete;
    ~SCInterpolatingFunction() override;

    // The index of the abscissa nearest t, the lowest on a tie; 0 when n <= 1.
    int closest_index(SCReal t) const;

    SCReal* x = nullptr;
    SCReal* y = nullptr;
    int n = 0;
};

class SCLinearInterpolation : public SCInterpolatingFunction {
public:
    SCLinearInterpolation(const SCReal* px, const SCReal* py, int count) : SCInterpolatingFunction(px, py, count) {}
    using SCFunction::operator();
    // Extends the first and last pieces beyond the table; the abscissae
    // must increase.
    SCReal operator()(SCReal t) override;
    SCFunction* clone() override;
};

class SCLagrange : public SCInterpolatingFunction {
public:
    SCLagrange(const SCReal* px, const SCReal* py, int count) : SCInterpolatingFunction(px, py, count) {}
    using SCFunction::operator();
    // The interpolant at t; dy holds the last correction of the tableau.
    SCReal operator()(SCReal t) override;
    SCFunction* clone() override;
    virtual void InitializeCD(SCReal* c, SCReal* d, int count);
    virtual void UpdateCD(SCReal* c, SCReal* d, SCReal t, int i, int m);

    SCReal dy;
};

class SCRationalInterpolant : public SCLagrange {
public:
    SCRationalInterpolant(const SCReal* px, const SCReal* py, int count) : SCLagrange(px, py, count) {}
    SCFunction* clone() override;
    void InitializeCD(SCReal* c, SCReal* d, int count) override;
    void UpdateCD(SCReal* c, SCReal* d, SCReal t, int i, int m) override;
};

SCReal LinInterp(SCReal x1, SCReal y1, SCReal x2, SCReal y2, SCReal x);
