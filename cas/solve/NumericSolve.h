// Numeric solving of one equation left(x) = right(x) in a real variable,
// the sides given as flat CAS trees and evaluated through the CAS at BCD
// values: one root by a damped Newton iteration from a start value, or up
// to ten roots found by scanning from the start value toward both bounds.
// Roots that a 6- or 11-digit rounding (or 0) satisfies exactly take that
// rounding; the others are refined to 15 digits.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

// One root between lower and upper from start. caller 1 (the CAS) allows 40
// Newton steps, any other value 100. Returns 0 (root found), 29 (no
// convergence, the estimate inside the bounds is returned), 16 (bounds not
// in order), 18 (no root), 27 (cannot solve), or 1 and 4 (break, memory)
// from the evaluation. left and right values receive the sides at the root.
int Cal_Solve_w_Condition(int caller, const unsigned char* left, const unsigned char* right,
                          const unsigned char* variable, const obcd* lower, const obcd* upper, int angle,
                          int complexSetting, const obcd* start, obcd* root, obcd* leftValue, obcd* rightValue,
                          const obcd* tolerance);

// Up to ten roots of left(x) = 0 between lower and upper, in the order
// found; count receives their number. kind: 2 a discrete distribution
// (integers 0 to 300 are tried too), 1 the expression holds sin, cos or
// tan (the scan keeps short steps and stays within |x| <= 1000), else 0.
// Returns 0, 16 (bounds not in order), 18 (no root after the whole scan),
// or 1 and 4 (break, memory).
int Cal_Solve_w_ConditionMulti(const unsigned char* left, const unsigned char* right,
                               const unsigned char* variable, const obcd* lower, const obcd* upper, int angle,
                               int complexSetting, obcd* start, obcd* roots, int32_t* count, const obcd* tolerance,
                               int kind);

// The numeric-solve flag: set by every call of the one-root solver.
void ClrCalSolveFlag();
int GetCalSolveFlag();
