// Numeric solving for all roots of left(x) = 0 in a range: a scan from the
// start value toward both bounds whose brackets and touching points are
// refined to roots.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

// Up to ten roots between lower and upper, in the order found; count
// receives their number. kind: 2 a discrete distribution (integers 0 to
// 300 are tried too), 1 the expression holds sin, cos or tan, else 0.
// angle and complexSetting are set-up flags 2 and 3 during the scan; start
// is clamped into the range and replaced by the root from which the scan
// starts again when it had to fall back on the Newton solver. Returns 0
// (also with no answer when the bounds are equal and f is not real there),
// 16 (bounds not in order), 18 (the evaluation budget ran out before any
// root), 27 (no root, or zero on a whole stretch), or 1 and 4 (break,
// memory).
int Cal_Solve_w_ConditionMulti(const unsigned char* exprFlat, const unsigned char* rhsFlat,
                               const unsigned char* varFlat, const obcd* lower, const obcd* upper, int angle,
                               int complexSetting, obcd* start, obcd* roots, int32_t* count, const obcd* tolerance,
                               int kind);
