// Depreciation schedules: the depreciation of year j and the remaining
// depreciable value after it (the book value is that plus FV), by four
// methods, with a first year of YR1 months pushing the schedule into one
// more year when YR1 is not 12.
#pragma once

#include "apps/financial/FinancialArithmetic.h"

// Selector 0x81 straight-line, 0x82 fixed percentage, 0x83 sum of the
// years' digits, 0x84 declining balance. third receives j. Answers 0, 1 on
// a break (error 1 in all three), 15 for an input fault (Can't Solve! in
// all three).
int depr_calc_main(int selector, obcd* depreciation, obcd* rdv, obcd* third, obcd n, obcd rate, obcd pv, obcd fv,
                   obcd j, obcd firstYearMonths);
