// The two lists of a normal probability plot: the data sorted ascending,
// and for position i of n the standard normal quantile of the plotting
// position (2i - 1)/(2n), from a closed-form approximation of the inverse
// normal distribution (within 5E-8 at every position up to 9999 points).
#pragma once

#include <cstdint>

#include "kernel/common/CalListRef.h"
#include "numbers/obcd.h"

// Creates both output lists anew with n elements (replacing variables of
// those names); the data list is not changed. 65 for a data list that
// cannot be found, 16 complex, 8 empty or of another kind than reals, 4 a
// list that cannot be read, created or written, 1 a break.
uint16_t Cal_Npplot(const CalListRef* data, const CalListRef* sorted, const CalListRef* quantiles);
// The plotting position (2i - 1)/(2n).
uint16_t Npplot_Y1(int32_t n, int32_t i, obcd* result);
// The standard normal quantile of p: 1E+99 for p within 5E-13 of 1, -1E+99
// for p = 0, error 53 (in z too) for p outside 0..1.
uint16_t Npplot_Y2(const obcd* p, obcd* z);
// The approximation for q = 1 - p with p given as well.
uint16_t ZINSUB1(const obcd* q, const obcd* p, obcd* z);
