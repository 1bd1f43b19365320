// Approximation of whole expressions (exact numbers and pi and e become BCD
// reals, and what changed is evaluated again) and the way back from reals to
// exact integers and fractions. Trees are consumed and the result returned.
#pragma once

#include "numbers/obcd.h"

struct alg_tag_set;

struct alg_expr_node;

// Modes: 0 everything, 1 after evaluation in decimal calculation, 255 the
// decimal calculation's own (pi and e kept), 2 inside fixed-form products.
alg_expr_node* alg_fuzzify(alg_expr_node* e, int* changed, int mode);
alg_expr_node* alg_approximate(alg_expr_node* e);
alg_expr_node* alg_approximate_top(alg_expr_node* node);
alg_expr_node* alg_approximate_after_eval(alg_expr_node* e);
alg_expr_node* alg_clean_floats(alg_expr_node* e);
alg_expr_node* alg_make_coeffs_floats(alg_expr_node* e);
alg_expr_node* alg_make_coeffs_rationals(alg_expr_node* e);
alg_expr_node* alg_float_to_rational(alg_expr_node* x);
alg_expr_node* alg_fraction3(obcd a);
alg_expr_node* expression_from_real(obcd a);
alg_expr_node* expression_from_mantissa(obcd a, int* digits);
alg_expr_node* alg_exact(alg_expr_node* e);
alg_expr_node* alg_exact_by_mode(alg_expr_node* e);
// The same for a tree whose tags are known (alg_gather_tags), without a
// walk to look for them.
alg_expr_node* alg_exact_by_mode_known(alg_expr_node* e, const alg_tag_set& tags);
alg_expr_node* alg_exact_by_flag(alg_expr_node* e, int flag);
alg_expr_node* alg_exact_main(alg_expr_node* node);
