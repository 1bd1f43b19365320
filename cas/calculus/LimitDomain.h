// Real domains of the functions that have one, as the limit driver checks
// them before a limit is taken in real mode (alg_outside_domain itself is
// declared with the limit service in LimitMain.h).
#pragma once

struct alg_expr_node;

// 1 when u at x = a lies outside (lo, hi) (both consumed; null for no bound),
// or on a bound while approaching from outside; u, x, a and d borrowed.
int alg_outside_specific_domain(const alg_expr_node* u, const alg_expr_node* x, const alg_expr_node* a, int d,
                                alg_expr_node* lo, alg_expr_node* hi);
// 1 when u, moving with the direction d, reaches the bound of the side
// (-1 lower, 1 upper) from outside.
int alg_wrong_side_of_domain_boundary(const alg_expr_node* u, const alg_expr_node* x, const alg_expr_node* a, int d,
                                      int side);
