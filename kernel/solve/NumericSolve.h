// Numeric solving of one equation left(x) = right(x) in a real variable,
// the sides given as flat CAS trees: a damped Newton iteration from a start
// value with a numerical slope, recovery moves where the equation cannot be
// evaluated, and snapping to 0 or to a 6- or 11-digit value that satisfies
// the equation exactly.
#pragma once

#include "numbers/obcd.h"

// One root between lower and upper from start. caller 1 (the CAS) allows 40
// Newton steps and one attempt; any other caller 100 steps and up to 15
// start values in turn. angle and complexSetting are set-up flags 2 and 3
// during the solve. Returns 0 (root found), 29 (no convergence; an estimate
// inside the bounds is returned), 27 (cannot solve: root error 27, both
// values 0), 16 (bounds not in order), 8 (a logical bound), or the error of
// a bound or of the evaluation (1 break, 4 memory, ...). leftValue and
// rightValue receive the two sides at the root.
int Cal_Solve_w_Condition(int caller, const unsigned char* exprFlat, const unsigned char* rhsFlat,
                          const unsigned char* varFlat, const obcd* lower, const obcd* upper, int angle,
                          int complexSetting, const obcd* start, obcd* root, obcd* leftValue, obcd* rightValue,
                          const obcd* tolerance);
// The same with the tolerance 1E-13.
int Cal_Solve(int caller, const unsigned char* left, const unsigned char* right, const unsigned char* variable,
              const obcd* lower, const obcd* upper, int angle, int complexSetting, const obcd* start, obcd* root,
              obcd* leftValue, obcd* rightValue);

// 1 when the decimal exponent of (a - b)/b (of a - b when b is 0) is below n.
int RelativeError(const obcd* a, const obcd* b, int n);

// The numeric-solve flag: set by every call of the one-root solver, so that
// a caller of the CAS's solve can tell that it fell back to numbers.
void ClrCalSolveFlag();
int GetCalSolveFlag();
