// Simple interest, and compound interest (the time value of money): one of
// n, I%, PV, PMT and FV from the other four, with P/Y payments and C/Y
// compounding periods a year, payments at the beginning or the end of each
// period and three treatments of a fractional number of periods.
#pragma once

#include "apps/financial/FinancialArithmetic.h"

// Simple interest over n days: SI = -(n ÷ days) × I%/100 × PV and
// SFV = SI - PV. Answer the last kernel operation's error number.
int simp_calc_si(obcd* result, obcd n, obcd rate, int basis, obcd pv);
int simp_calc_sfv(obcd* result, obcd n, obcd rate, int basis, obcd pv);

// Selector 0x21 n, 0x22 I%, 0x23 PV, 0x24 PMT, 0x25 FV, 0x26 the value of
// the equation at the given I%. Answers 0 when a solver ran (the result
// holds the answer or Can't Solve!), else the error number it put in the
// result (16 Domain, 43 Wrong Argument Type).
int comp_calc_main(int selector, obcd* result, obcd n, obcd rate, obcd pv, obcd pmt, obcd fv, obcd perYear,
                   obcd compounds, int timing, int oddMode);
