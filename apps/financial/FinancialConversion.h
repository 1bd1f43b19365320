// Interest conversion between the nominal annual rate and the effective
// rate, and the relation of cost, selling price and margin (in percent of
// the selling price). Each answers the last kernel operation's error
// number; a kernel error (a zero n, a zero selling price) is the result.
#pragma once

#include "apps/financial/FinancialArithmetic.h"

// EFF = 100 × ((1 + APR ÷ (100 n))^n - 1) and its inverse.
int conv_calc_eff(obcd* result, obcd apr, obcd n);
int conv_calc_apr(obcd* result, obcd eff, obcd n);
int cost_calc_cst(obcd* result, obcd margin, obcd sell);
int cost_calc_sel(obcd* result, obcd cost, obcd margin);
int cost_calc_mrg(obcd* result, obcd cost, obcd sell);
