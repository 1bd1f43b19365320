// Steps that the rules of the elementary functions share: the decimal value
// through a BCD function, re-tagging a node and evaluating it again, and the
// negation that keeps a sum distributed.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

struct alg_expr_node;

using alg_bcd_function = obcd (*)(obcd, int*);

// f of the decimal operand of n (consumed); a failing status gives the
// error node of its code.
alg_expr_node* alg_function_of_decimal(alg_expr_node* n, alg_bcd_function f);
// n (consumed) with the tag changed, evaluated by that tag's rule.
alg_expr_node* alg_retag_and_evaluate(alg_expr_node* n, uint8_t tag);
// n (consumed) with x in place of its operand, evaluated again.
alg_expr_node* alg_reevaluate_with(alg_expr_node* n, alg_expr_node* x);
// -1 times x, distributed over a sum (consumed).
alg_expr_node* alg_negated(alg_expr_node* x);
// 1 for a complex number whose real part is a decimal, or a
// symbolic-complex pair: the arguments the symbolic-complex rules take.
int alg_is_decimal_complex(const alg_expr_node* x);
// x when it holds a symbol, else its complex expansion (consumed).
alg_expr_node* alg_expand_unless_symbolic(alg_expr_node* x, int symbolic);
// (1 + s*x^2)^(1/2) with s = 1 or -1; x consumed.
alg_expr_node* alg_sqrt_one_plus_square(alg_expr_node* x, int s);
// The quotient num/den; unless symbolic, both sides and the quotient
// complex-expanded.
alg_expr_node* alg_expanded_quotient(alg_expr_node* num, alg_expr_node* den, int symbolic);

// x against a fresh tree b (consumed), in the comparison code.
int alg_compare_with(const alg_expr_node* x, alg_expr_node* b);
// The real and imaginary parts of z when z approximates or is a concrete
// complex value: true and the parts; else false.
bool alg_approximable_parts(const alg_expr_node* z, alg_expr_node** re, alg_expr_node** im);
// The argument of n rewritten by the product check of the inverse
// functions; true when it was (n then wants evaluating again).
bool alg_apply_product_check(alg_expr_node* n);
// r^(1/2) made directly as a power node, as the exact-value tables keep it.
alg_expr_node* alg_root_of(int r);
// k + s*r^(1/2), the root made directly, the sum and product by the builders.
alg_expr_node* alg_surd(int k, int s, int r);
// floor(y/period) as an exact integer (both consumed); null when the
// quotient has no decimal value to take it from.
alg_expr_node* alg_whole_periods(alg_expr_node* y, alg_expr_node* period);
