// Weighted least-squares polynomials of degree 1 to 4 in exact arithmetic.
// Every list element is taken as the decimal it holds; the sums of the
// normal equations and their solution are exact rationals, and each result
// is rounded to the reals once at the end. So exact data give their exact
// coefficients however far from 0 they lie (y = x⁴ - 3x² + 7 at x = 1000
// and on), and every digit of a least-squares coefficient is right, where
// the normal equations in 15 digits lose as many digits as the powers of x
// span. The models that become a line through logarithms take the
// logarithms to 45 places for the same reason: rounded to 15 digits, the
// logarithms of x near 1E6 differ from each other in their last 8 digits
// only.
#pragma once

#include <cstdint>
#include <vector>

#include "kernel/regression/ExactInteger.h"
#include "numbers/obcd.h"

// The value m·10^p; m has `digits` digits (1 for 0).
struct ExactDecimal {
    ExactInteger m;
    int p = 0;
    int digits = 1;
};

// A real that is a number, exactly; false for bytes that are no proper
// decimal (a digit above 9, an exponent word outside its code).
bool ExactDecimalOf(const obcd& x, ExactDecimal* out);
// ln x to 45 decimal places (within 1E-43); false as above, and for x not
// above 0.
bool ExactLogarithm(const obcd& x, ExactDecimal* out);

class ExactLeastSquares {
public:
    // The sums of degree 1..4 for the points (x[i], y[i]) of weight w[i]
    // (every weight 1 when w is null), weights not negative (the callers
    // check). x more than 120 orders of magnitude below the largest, and y
    // and weights more than 400, count only to that place. Answers 0 or 1
    // after a break.
    uint16_t load(const std::vector<ExactDecimal>& x, const std::vector<ExactDecimal>& y,
                  const std::vector<ExactDecimal>* w, int degree);

    // The coefficients, the constant term first (degree + 1 of them).
    // Answers 0; 18 for singular normal equations (fewer distinct x of
    // nonzero weight than coefficients); 15 for a coefficient beyond the
    // range of the reals; 1 after a break.
    uint16_t coefficients(obcd* out) const;

    // Degree 1: the correlation coefficient r and r², both undefined when
    // every weighted x or every weighted y is the same.
    void correlation(obcd* r, obcd* r2) const;

private:
    int degree_ = 0;
    // x = X·10^xExp_, y = Y·10^yExp_ with integers X, Y; the weights'
    // common power of ten cancels.
    int xExp_ = 0, yExp_ = 0;
    std::vector<ExactInteger> powerSums_;  // Σ W·X^j, j = 0..2·degree
    std::vector<ExactInteger> momentSums_; // Σ W·X^j·Y, j = 0..degree
    ExactInteger squareSum_;               // Σ W·Y², degree 1 only
};

// n/d · 10^exp10 (d not 0) rounded half away from zero to 15 significant
// digits: 0, or 15 when it lies beyond the range of the reals (a value
// below the range becomes 0).
uint16_t ExactQuotientToReal(const ExactInteger& n, const ExactInteger& d, int exp10, obcd* out);
