// arcsin, arccos and arctan (tags 24-26): principal values in radians, exact
// values at the standard arguments, decimal values, Non-Real (17) or complex
// values outside the real domain, and arcsin(sin z), arccos(cos z),
// arctan(tan z) brought back to the principal branch. The inverse
// hyperbolic rules share the branch corrections and the product check.
#pragma once

struct alg_expr_node;

// Handlers of tags 24, 25, 26 (node consumed).
alg_expr_node* alg_apply_arcsin(alg_expr_node* n);
alg_expr_node* alg_apply_arccos(alg_expr_node* n);
alg_expr_node* alg_apply_arctan(alg_expr_node* n);

// An equal angle to the real angle x (consumed) in [-pi/2, pi/2] under
// x -> pi - x and whole turns; *flag_ref is 1 when it reflected x (the sign
// of an imaginary part then changes).
alg_expr_node* alg_correction_arcsin(alg_expr_node* x, int* flag_ref);
// The same into [0, pi] under x -> -x and whole turns.
alg_expr_node* alg_correction_arccos(alg_expr_node* x, int* flag_ref);
// An equal angle in (-pi/2, pi/2] modulo pi.
alg_expr_node* alg_correction_arctan(alg_expr_node* x);

// Quotients and products of sin, cos, tan (and of sinh, cosh, tanh) of one
// argument in a two-factor product (consumed) combined into one function;
// *flag_ref set when it did.
alg_expr_node* alg_trig_product_sim_check(alg_expr_node* p, int* flag_ref);
// The node in the slot (arcsin or arccos) replaced by the exact arcsine of
// its argument: 1; 0 when there is none.
int alg_arcsin_exact_value(alg_expr_node** slot);
// The exact value of an arctan node (consumed), or the node.
alg_expr_node* alg_arctan_exact_value(alg_expr_node* n);
// c*(a + d*r^(1/2)) with exact rationals distributed to c*a + c*d*r^(1/2);
// anything else as it is. Consumed.
alg_expr_node* alg_trig_simplify_hack(alg_expr_node* x);
