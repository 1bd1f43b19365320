// The product command Π(f, n, a, b) (tag 39): short ranges factor by
// factor, 0 when a factor vanishes inside the range, otherwise an
// indefinite product Q (Q(n)/Q(n-1) = f(n) up to a constant factor)
// evaluated at the bounds, with direct multiplication as the fall-back.
#pragma once

struct alg_expr_node;

// Handler of tag 39 and its worker; node consumed.
alg_expr_node* alg_product_top(alg_expr_node* node);
alg_expr_node* alg_product_main(alg_expr_node* node);
// The product of f for n from a to b (all consumed); *status 0 on success.
alg_expr_node* alg_product(alg_expr_node* f, alg_expr_node* n, alg_expr_node* a, alg_expr_node* b, unsigned* status);
alg_expr_node* alg_try_definite_product(alg_expr_node* f, alg_expr_node* n, alg_expr_node* a, alg_expr_node* b,
                                        unsigned* status);
// Q of one factor (consumed), or error node 205 when it has no closed form
// here (1 after a break). n borrowed.
alg_expr_node* alg_indefinite_product_factor(alg_expr_node* t, const alg_expr_node* n);
alg_expr_node* alg_indefinite_product_power(alg_expr_node* t, const alg_expr_node* n);
// The factor rule over each factor of a product; the first error ends it.
alg_expr_node* alg_indefinite_product_times(alg_expr_node* t, const alg_expr_node* n);
alg_expr_node* alg_indefinite_product_plus(alg_expr_node* t, const alg_expr_node* n);
