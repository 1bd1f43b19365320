// The distribution functions of the algebra system's entry line, by group
// (98 densities and cumulative probabilities, 99 inverses) and function
// number, on plain values in the order the functions take them.
#pragma once

#include "numbers/obcd.h"

// values in the function's order; tail (-1 left, 0 centre, 1 right) for the
// normal inverse only. One result in out[0]; the two-value binomial forms
// fill out[0..n] (out holds 1000 values) and set *count to n + 1, the others
// set it to 1. Returns 0 or an error number; 16 for a function number
// outside the group, 45 for a value count the function has no form for.
int Cal_DistributionCommand(int group, int sub, int tail, const obcd* values, int valueCount, obcd* out, int* count);
