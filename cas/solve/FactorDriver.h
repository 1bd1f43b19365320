// The factoriser's driver: an expression taken apart (products, powers,
// absolute values) and each polynomial sum factored in stages: inert
// wrapping of non-polynomial kernels, homogenisation, content removal,
// square-free decomposition, then the factors of each square-free part in
// one variable or in several. Every function consumes its tree argument.
#pragma once

struct alg_expr_node;

// Factored over the rationals; a tree with a rational number among its
// terms, factors or power bases comes back unchanged.
alg_expr_node* alg_factor(alg_expr_node* expr);
// 1 when alg_factor works on expr (no rational number in its structure).
int alg_can_factor(const alg_expr_node* expr);
// Reals made exact around the factorisation (decimal polynomials in one
// variable factored numerically).
alg_expr_node* alg_factor_top(alg_expr_node* expr);
alg_expr_node* alg_factor_recursive(alg_expr_node* expr);
alg_expr_node* alg_factor_term(alg_expr_node* sum);
// 1 when p (borrowed) is c1*x + c0 in one symbol x with integer
// coefficients of gcd 1, which no factorisation splits; *x is the symbol.
int alg_is_primitive_linear(const alg_expr_node* p, const alg_expr_node** x);
// Every integer leaf of expr marked final, as the factoriser's arithmetic
// leaves the integers of what it gives back; expr returned.
alg_expr_node* alg_mark_integers_final(alg_expr_node* expr);
// Primitive part (returned) and content (*content) of expr, with respect to
// its best variable and then the others.
alg_expr_node* alg_remove_content(alg_expr_node* expr, alg_expr_node** content, int noexpand);
alg_expr_node* alg_primitive_part_content(alg_expr_node* expr, const alg_expr_node* x, alg_expr_node** content, int noexpand);
alg_expr_node* alg_square_free_factor(alg_expr_node* expr);
alg_expr_node* alg_square_free_factor_var(alg_expr_node* p, const alg_expr_node* x);
// Both borrowed.
int alg_is_square_free_var(const alg_expr_node* p, const alg_expr_node* x);
// The factorisation of a homogeneous polynomial through one variable set
// to 1, or a marker node (tag 88) when that does not apply; variables
// borrowed (null: the expression's own).
alg_expr_node* alg_try_homogenization(alg_expr_node* expr, const alg_expr_node* variables);
// Powers of one base whose exponents differ by a positive integer written
// through the lowest of them (x^(n+1) as x*x^n), so that they factor as one
// variable; the tree is left unevaluated.
alg_expr_node* alg_expand_power_factor(alg_expr_node* expr);
int ex_homogeneous_polynomial(const alg_expr_node* expr, const alg_expr_node* x, const alg_expr_node* y);
alg_expr_node* alg_homogenize_polynomial(alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* y, int d);
alg_expr_node* alg_homogenize_factor(alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* y);
