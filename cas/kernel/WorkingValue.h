// Decimal values of exact numeric expressions computed on the kernel's
// 23-digit working form, for sums whose terms nearly cancel.
#pragma once

#include "numbers/obcd.h"

struct alg_expr_node;

// The value of e, an expression of integers, fractions, decimals, pi and e
// under sums, products, powers and the real elementary functions, computed
// on the working form with a bound on its relative error, then rounded to
// the digits that bound proves (15 at most). False, *out untouched, for
// other shapes, values outside the real domain, or fewer than 8 proven
// digits.
bool alg_working_value(const alg_expr_node* e, obcd* out);

// e with every sum of such exact terms replaced by its real value where
// alg_working_value gives one (e consumed), for a decimal calculation
// before its terms become 15-digit decimals one by one. The walk goes
// through arithmetic and elementary functions only, never into a command's
// operands, and leaves sums of integers and fractions to the exact
// arithmetic. A tree with complex numbers comes back as it was.
alg_expr_node* alg_working_sums(alg_expr_node* e);

// alg_working_value of tree (caller-owned, trigonometry in the current
// angle unit) at var = value, the value taken as the decimal it is. False
// where alg_working_value gives none; the CAS heap is left as it was.
bool alg_working_value_at(const alg_expr_node* tree, const alg_expr_node* var, const obcd& value, obcd* out);
