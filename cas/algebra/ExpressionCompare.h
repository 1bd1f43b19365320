// Comparisons of expressions by value, in the system's comparison code: 0
// equal, 1 first greater, 2 first smaller, 3 not comparable (not numeric,
// complex, or holding a constn parameter). Exact numbers are compared
// exactly; anything else that approximates is compared as a decimal, with the
// tolerances 1E-6 and 1E-10. Arguments are borrowed unless said otherwise.
#pragma once

#include "numbers/obcd.h"

struct alg_expr_node;

int alg_expression_compare(const alg_expr_node* a, const alg_expr_node* b);
// Two numbers or infinities.
int alg_extended_numeric_compare(const alg_expr_node* a, const alg_expr_node* b);
int alg_expression_compare_to_one(const alg_expr_node* x);
// |x| against 1, and |a| against |b|.
int alg_expression_unsigned_compare_to_one(const alg_expr_node* x);
int alg_expression_unsigned_compare(const alg_expr_node* a, const alg_expr_node* b);
// 1 when x is known to be at least 0.
int alg_expression_is_ge_zero(const alg_expr_node* x);
// x replaced by the absolute value of its numeric value; 1 when it was.
int alg_force_to_positive_number(alg_expr_node** x);
// The approximations compared (a and b consumed); values within 1E-6 of
// each other that are not equal give 3.
int alg_approximate_compare(alg_expr_node* a, alg_expr_node* b, int unsignedCompare);
// The BCD value of x; *failed set (and 0 returned) when it has none.
obcd alg_approx_value(const alg_expr_node* x, int* failed);
// 1 when a and b agree to the given number of significant digits.
int alg_approximately_same(const alg_expr_node* a, const alg_expr_node* b, int digits);
// a against b decided by rewriting a - b.
int alg_easy_check(const alg_expr_node* a, const alg_expr_node* b);
