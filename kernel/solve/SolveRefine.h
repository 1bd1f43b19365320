// The pieces with which the scan for all roots evaluates its function and
// turns a bracket, a touching point or an integer candidate into a root:
// evaluation at a real point (with an exact check of tiny values), the
// acceptance of a candidate (snapped to a simple value that satisfies the
// equation exactly, and checked against the answers so far), the slope,
// bisection of a sign change, the edge of the real part of the domain, the
// search for a touching point, and the integer checks of discrete
// distributions. f is always the left side alone.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

// Outcomes of SolveSetAnswer.
enum SolveAnswerOutcome {
    SOLVE_REJECTED = 0,
    SOLVE_STORED = 1,    // stored, or the list was full
    SOLVE_SHARE = 2,     // stored; the upward pass has its share of answers
    SOLVE_FULL = 3,      // stored; the list is full
    SOLVE_UNDERFLOW = 4, // stored or rejected with an underflow; ends the pass
    SOLVE_DUPLICATE = 5,
};

// f(x) as a real: overflow gives +infinity, a non-real value undefined;
// another evaluation error comes back as its number (and error value).
int Obcd_expression_substitute(const unsigned char* expression, const unsigned char* variable, const obcd* x,
                               obcd* result);
// The same, then a nonzero value of exponent -13 or less is checked exactly:
// an exact 0 becomes 0 (not for the full residual of a rounded 0, which the
// exact evaluation's rounded sums would cancel again). Returns 4 when the
// exact check ran out of memory.
int Obcd_expression_substitute_fx(const unsigned char* expression, const unsigned char* variable, const obcd* x,
                                  obcd* result);
// The complex evaluation with overflow as (+infinity, 0).
int Cbcd_expression_substitute0(const unsigned char* expression, const unsigned char* variable, cbcd* value);

// Offers the candidate: moves it to the middle of a stretch where f cannot
// be told from 0, snaps it, rejects it, finds it a duplicate (also when it
// is shown alike, to 10 digits) or appends it to answers (at most ten). direction 0 up, 1 down; passKind 1
// for the upward pass of a range that holds 0. marker receives the answer
// that completes the upward pass's share, exponent the decimal exponent of
// a stored answer; flag is set to 0. expressionType 1 with a userAngle
// other than radians also tries the nearby integers.
int SolveSetAnswer(const unsigned char* left, const unsigned char* variable, const obcd* start, obcd* candidate,
                   obcd* answers, int32_t* count, int direction, int passKind, obcd* marker, int16_t* exponent,
                   int32_t* flag, int expressionType, int userAngle);

// The slope of f at x (fx = f(x)), one-sided on the side already scanned
// first (direction 1 downward: x + h first). 0, an evaluation error, or a
// nonzero class code with an undefined slope when no side is a number.
int Cal_Solve_Slope(const unsigned char* left, const unsigned char* variable, const obcd* x, const obcd* fx,
                    obcd* slope, int direction);
// Bisection of a sign change between a and b: 0 exact root, 27 none (root
// is the last midpoint), 17 a midpoint not real, or an evaluation error.
int Cal_Root_2_Div(const unsigned char* left, const unsigned char* variable, const obcd* a, const obcd* fa,
                   const obcd* b, const obcd* fb, obcd* root);
// A sign change that the halvings and the Newton solver did not settle,
// bisected until the midpoint no longer moves, twice: once reading a value
// that cannot be told from 0 (ResidualBlurred) as of b's sign, once as of
// a's. 0 with the root at the middle of the two ends when f has fallen by a
// factor 1000 or more from the larger of its values at a and b (where
// fifteen digits blur f over a stretch, as around a multiple root, the
// middle of the stretch); 27 when it has not (a pole or a jump); 17 for a
// midpoint that is not real; or an evaluation error.
int SettleSignChange(const unsigned char* left, const unsigned char* variable, const obcd* a, const obcd* fa,
                     const obcd* b, const obcd* fb, obcd* root);
// Whether the value of the last evaluation is blurred: a residual within
// the rounding of the terms that cancelled in it (KernelSubstituteSolve).
// Its sign and its zero tell nothing; a root lies in such a stretch only
// where f changes sign across it.
bool ResidualBlurred();
// 20 halvings between a (f not a number) and b (f a number): boundary is
// the real end; a and b come back sorted with their values. 0 or 18.
int Cal_Real_2_Div(const unsigned char* left, const unsigned char* variable, obcd* a, obcd* fa, obcd* b, obcd* fb,
                   obcd* boundary);
// A minimum (maximise 0) or maximum of f between x1 and x2 (mode 1) or
// around point (mode 0) that may touch 0, snapped to a simple value where
// f is 0 there. 0 or 18.
int Cal_Pole_2_Div(int mode, const unsigned char* left, const unsigned char* variable, const obcd* x1,
                   const obcd* f1, const obcd* x2, const obcd* f2, obcd* point, int maximise);

// The integer k: 0 not evaluable, 1 an exact root, 3 |f| of 1E-9 or more,
// 2 a near root (the best pair is kept).
int CheckIntSolveN(const unsigned char* left, const unsigned char* variable, int32_t k, obcd* x, obcd* fx,
                   obcd* bestX, obcd* bestF);
// Bisection over the integers from lo to hi, then a walk of the last
// stretch; 1 for an exact integer root (in x and fx), else the last check.
int BisectionIntSolveN(const unsigned char* left, const unsigned char* variable, int32_t lo, int32_t hi, obcd* x,
                       obcd* fx, obcd* bestX, obcd* bestF);
// 1 at the first integer from..to with f exactly 0, else the last check.
int SubsIntSolveN(const unsigned char* left, const unsigned char* variable, int32_t from, int32_t to, obcd* x,
                  obcd* fx, obcd* bestX, obcd* bestF);
