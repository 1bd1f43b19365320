// Greatest common divisors of expressions read as polynomials: a
// structural layer over products and integer powers that divides the common
// part out of both operands, a polynomial layer that runs a subresultant
// remainder sequence on primitive parts in a common kernel, and the integer
// content. Results are new trees, arguments consumed unless said otherwise.
#pragma once

struct alg_expr_node;
struct ip_integer;

// The general entry: infinities give 1, gcd(0, n) is n for a number n and
// 1 otherwise; products and powers go through the structural layer.
alg_expr_node* alg_gcd(alg_expr_node* a, alg_expr_node* b);
// The polynomial gcd of two expressions expanded as far as wanted.
alg_expr_node* alg_gcd_noexpand(alg_expr_node* a, alg_expr_node* b);
// Gcd of two expression-coefficient lists: a list, or an expression when
// the gcd is only the content gcd.
alg_expr_node* alg_cl_ex_gcd(alg_expr_node* a, alg_expr_node* b);
// The common factor of *a and *b (returned); both replaced by their
// quotients by it.
alg_expr_node* alg_remove_gcd_term_term(alg_expr_node** a, alg_expr_node** b);
alg_expr_node* alg_remove_gcd_product_term(alg_expr_node** p, alg_expr_node** b);
alg_expr_node* alg_remove_gcd_power_term(alg_expr_node** p, alg_expr_node** b);
alg_expr_node* alg_remove_gcd_power_power(alg_expr_node** p, alg_expr_node** q);
// The gcd of g (consumed) and the integer coefficients of expr (borrowed):
// products by their numeric first factor, sums term by term, anything else
// 1.
ip_integer* ip_recursive_gcd(const alg_expr_node* expr, ip_integer* g);
ip_integer* ip_integer_content(alg_expr_node* expr);
alg_expr_node* alg_gcd_integer_expression(alg_expr_node* n, alg_expr_node* expr);
// Pseudo extended gcd in x: g (returned) with s*a + t*b = mu*g, all new
// trees; g is 1 when a and b are coprime, mu then free of x. a and b
// consumed, x borrowed.
alg_expr_node* alg_pseudo_egcd(alg_expr_node* a, alg_expr_node* b, const alg_expr_node* x, alg_expr_node** s,
                               alg_expr_node** t, alg_expr_node** mu);
