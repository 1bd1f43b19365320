// The order of two expressions by their decimal values, with an undecided
// outcome, and the larger and smaller of two built on it.
#pragma once

struct alg_expr_node;

// 1 when a >= b, -1 when a < b, 0 when the difference has no real or
// infinite value; a and b consumed.
int alg_comp_two_exp(alg_expr_node* a, alg_expr_node* b);
// Each of *a and *b that is the unsigned infinity, Undefined or an error
// becomes a new unsigned infinity.
void check_undef_type(alg_expr_node** a, alg_expr_node** b);
// The larger (smaller) of a and b, both consumed, or the max (min) node of
// the two left unevaluated. Equal values give a from max, b from min.
alg_expr_node* alg_max_two(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_min_two(alg_expr_node* a, alg_expr_node* b);
