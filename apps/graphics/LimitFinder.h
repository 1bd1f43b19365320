// Numeric one- and two-sided limits: samples towards the point with halving
// steps, extrapolated to step zero by the interpolating polynomial.
#pragma once

#include "core/SCReal.h"

class SCFunction;

// 2 the limit was found, 1 it was not (the value then means nothing).
struct numeric_result {
    int status = 1;
};

class limit_finder {
public:
    // side: 0 two-sided, -1 from the left, +1 from the right.
    limit_finder(SCFunction* function, SCReal point, int fromSide) : f(function), x0(point), side(fromSide) {}

    // The value at the point when it has one; otherwise the limit. Two
    // one-sided limits that differ by more than the acceptance tolerance
    // give no limit.
    SCReal Limit(numeric_result& r);
    SCReal OneSidedLimit(numeric_result& r, int fromSide);

    SCFunction* f;
    SCReal x0;
    int side;
};
