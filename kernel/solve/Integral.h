// Definite integrals of a real or complex function of one real variable by
// an adaptive 15-point Gauss-Kronrod rule with its embedded 7-point Gauss
// rule. The interval is halved as a binary tree walked from one end to the
// other, each accepted piece summed at once, so no list of pending pieces
// is kept. An infinite bound is handled by the substitution x = tan t.
#pragma once

#include "numbers/obcd.h"

// The integral of integrand over variable from lower to upper, each piece
// to the relative tolerance, the integrand evaluated with set-up flags 2
// and 3 at angle and resultMode. Returns 0 (result in out, rounded to 11
// digits), 8 (a tolerance that is no positive number, a logical bound), 27
// (the integrand undefined where it matters), 29 (no convergence: a piece
// of zero width, 3500 pieces or the deepest level), 32 (a logical
// integrand), or an error of the evaluation (1 break, ...). An undefined
// tolerance or bound gives an undefined result and 0.
int Cal_Integral(const unsigned char* integrand, const unsigned char* variable, const obcd* lower,
                 const obcd* upper, const obcd* tolerance, int angle, int resultMode, cbcd* out);

// The integral as Cal_Integral takes it, unrounded, with a bound on what it
// may miss in error and the size of what it summed in magnitude (a sum
// that cancels to 0 is 0 only to the digits of that size). halfPeriod, when
// not null, is that of an integrand oscillating towards the one infinite
// bound: the range is taken one half period after another and the partial
// sums extrapolated. Returns as Cal_Integral; 8 also for a half period that
// is no nonzero number.
int Cal_IntegralEstimate(const unsigned char* integrand, const unsigned char* variable, const obcd* lower,
                         const obcd* upper, const obcd* tolerance, const obcd* halfPeriod, int angle, int resultMode,
                         cbcd* out, obcd* error, obcd* magnitude);

// The integration proper: out receives the integral before the orientation
// sign, which goes into sign.
int Cal_Gauss_Kronrod(const unsigned char* integrand, const unsigned char* variable, const obcd* lower,
                      const obcd* upper, const obcd* tolerance, int angle, int resultMode, cbcd* out, cbcd* sign);

// The integrand at the complex value, in place: infinities become
// undefined, a logical value error 32.
int Cbcd_expression_substitute0i(const unsigned char* integrand, const unsigned char* variable, cbcd* value);
// The same at a point t of the working variable, which with transformed
// set evaluates f(tan t)/cos^2 t.
int Cbcd_expression_substitute0ix(const unsigned char* integrand, const unsigned char* variable, cbcd* value,
                                  int transformed);

// out = (b - a)/2 and out = (a + b)/2.
int Cal_bmadiv2(const cbcd* a, const cbcd* b, cbcd* out);
int Cal_apbdiv2(const cbcd* a, const cbcd* b, cbcd* out);
// 1 when x lies just below pi/2, where tan cannot be taken.
int check_half_pi(obcd x);
