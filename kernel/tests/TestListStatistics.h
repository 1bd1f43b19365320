// The summary values that the tests and intervals draw from their data
// lists: n, the mean and the sample standard deviation of a list (with an
// optional frequency list), and the sum of cross products of two lists
// about their means.
#pragma once

#include <cstdint>

#include "kernel/common/CalListRef.h"
#include "numbers/obcd.h"

// n, x̄ and sx of a data list; with a nonzero flag each element counts as
// often as its frequency, which must be a whole number 0 or above (16).
// Answers an error number: a failure of the whole list, or 4 when the
// values cannot be read. Other failures stay in x̄ and sx as error values
// (sx of a single value is error 53), for the caller to judge.
uint16_t Cal_listat(obcd* n, const CalListRef* list, const CalListRef* freq, uint16_t freqFlag, obcd* mean,
                    obcd* sx);

// The six-value one-variable record (n, x̄, Σx, Σx², σx, sx) of a data list,
// with whole non-negative frequencies in the second form. 1 when all six
// values are error values (after frequencies that sum to 0, n is then 0),
// else 0 with single values possibly errors.
int Cal_APVarF1(const CalListRef* list, obcd* record);
int Cal_APVarFn(const CalListRef* list, const CalListRef* freq, obcd* record);
// All six values become error values carrying e.
void Cal_varerr(uint16_t e, obcd* record);

// S = Σ (x - x̄)(y - ȳ), each term times its frequency when the flag is set
// (whole and non-negative, else 16). S is not rounded; answers its error
// number, 4 or 9 for lists that cannot be read or differ in length, 1 for
// a break.
uint16_t Cal_covar(const CalListRef* x, const CalListRef* y, const CalListRef* freq, uint16_t freqFlag, obcd xmean,
                   obcd ymean, obcd* result);
