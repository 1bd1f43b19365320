// Merging of logarithms for the simplifier: sums of logarithms become the
// logarithm of a product, coefficients move into exponents, log and ln meet
// as ln, and b^(c/ln b) becomes e^c. A merge that would be wrong for
// negative or complex values needs positive arguments: at most one argument
// of unknown sign enters a merged group. Every pass consumes its tree.
#pragma once

#include <cstdint>

struct alg_expr_node;

alg_expr_node* alg_simplify_logs(alg_expr_node* x);
// log(u) as ln(u)/ln(10), throughout.
alg_expr_node* alg_simplify_log_to_ln(alg_expr_node* x);
alg_expr_node* alg_simplify_ln_node(alg_expr_node* x);
alg_expr_node* alg_simplify_log_node(alg_expr_node* x);
// Merges the logarithms of tag (19 ln, 20 log) of one sum.
alg_expr_node* alg_simplify_logs_node(alg_expr_node* sum, uint8_t tag);
// One term of a sum: 1 when it joins the merged group (the term becomes 0,
// its argument goes to *argument); collectedPositive tells whether every
// argument collected so far is positive.
int alg_extract_logs_type(alg_expr_node** slot, alg_expr_node** argument, uint8_t tag, int collectedPositive);
// The number of mergeable logarithmic terms of a sum; 0 for anything else.
int ex_has_mergeable_logs(const alg_expr_node* x);
alg_expr_node* alg_merge_logs(alg_expr_node* x);
alg_expr_node* alg_simplify_comdenom_log(alg_expr_node* x);
alg_expr_node* alg_simplify_power_log(alg_expr_node* x);
