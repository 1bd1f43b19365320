// The distribution functions of finCalc (groups 98 and 99): the tail of the
// normal inverse, the calculation through the numeric kernel and the warning
// that the inverse discrete distributions leave for the application when a
// slightly lower probability gives another answer.
#pragma once

#include "numbers/obcd.h"

struct alg_expr_node;

// -1 for "l", 0 for "c", 1 for "r" (any case), 100 for anything else.
int alg_check_inv_norm_tail(const char* text);
// The calculation on collected values; a real, the list of a binomial
// table, or an error node (errors 16 and 45, the kernel's own).
alg_expr_node* alg_fincalc_distribution(int code, int sub, int tail, const obcd* values, int count);
// Lowers prob by one unit of its last non-zero digit and gives that unit;
// 0 for zero (unchanged, unit equal to it), else 1.
int change_data_minus_one(obcd* prob, obcd* unit);
// The two-byte step on one packed byte: the low digit when not 0, else the
// high digit, down by one.
unsigned char change_data_minus_one_core(unsigned char byte);
// The warning text; buffer holds at least 200 bytes.
void set_fincalc_warning_message(const obcd& prob, const obcd& x, const obcd& lowered, const obcd& xLowered,
                                 const obcd& unit, char* buffer);
