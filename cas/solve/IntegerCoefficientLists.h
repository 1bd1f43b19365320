// Polynomials in one variable with big-integer coefficients, and their
// images modulo a prime, for the factorisation over the integers. A list
// (tag 7) of pairs (exponent, coefficient), both integer nodes, exponents
// strictly decreasing, no zero coefficient; the zero polynomial is the
// empty list.
//
// Lists are consumed unless called borrowed; big integers handed in as
// values are consumed, exponents for lookup are borrowed, a modulus is
// consumed. A pair that is not two integers stops the work with error 15
// (a coefficient that outgrew the big integers); a degree beyond 32767
// with error 4.
#pragma once

#include <cstdint>

struct alg_expr_node;
struct alg_link_node;
struct ip_integer;

alg_expr_node* alg_cl_one();
// Iteration, list borrowed: c and e receive the pair's coefficient and
// exponent (borrowed, null past the end); the result is the link of the
// following pair, null at the end.
alg_link_node* alg_cl_first(const alg_expr_node* list, const ip_integer** c, const ip_integer** e);
alg_link_node* alg_cl_next(const alg_link_node* link, const ip_integer** c, const ip_integer** e);
// Copies of coefficients (0 when absent) and the degree, list borrowed.
ip_integer* alg_cl_coefficient(const alg_expr_node* list, int16_t n);
ip_integer* alg_cl_coefficient_ip(const alg_expr_node* list, const ip_integer* e);
int16_t alg_cl_degree(const alg_expr_node* list);
ip_integer* alg_cl_leading_coefficient(const alg_expr_node* list);
alg_expr_node* alg_cl_set_leading_coefficient(alg_expr_node* list, ip_integer* c);
// In place: a zero c removes the pair, a new nonzero one goes in order.
alg_expr_node* alg_cl_set_coefficient(alg_expr_node* list, int16_t n, ip_integer* c);
alg_expr_node* alg_cl_set_coefficient_ip(alg_expr_node* list, const ip_integer* e, ip_integer* c);
alg_expr_node* alg_cl_add_to_coefficient_ip(alg_expr_node* list, const ip_integer* e, ip_integer* c);
// Dense copy for the Berlekamp matrix: buf[i] the coefficient of x^i as 16
// bits; buf must hold degree + 1 entries. List borrowed.
void alg_cl_get_coefficients_as_shorts(const alg_expr_node* list, uint16_t* buf);

alg_expr_node* alg_cl_add(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_cl_multiply(alg_expr_node* a, alg_expr_node* b);
// a -/+ b*c, a changed in place and returned.
alg_expr_node* alg_cl_a_minus_b_times_c(alg_expr_node* a, alg_expr_node* b, alg_expr_node* c);
alg_expr_node* alg_cl_a_plus_b_times_c(alg_expr_node* a, alg_expr_node* b, alg_expr_node* c);
// Every coefficient times (divided by) the expression x, x consumed; any
// coefficient list, expression coefficients too. Products are expanded and
// zero products kept.
alg_expr_node* alg_cl_multiply_coefficients(alg_expr_node* list, alg_expr_node* x);
alg_expr_node* alg_cl_divide_coefficients(alg_expr_node* list, alg_expr_node* x);
// The content (new big integer), the list divided by it in place; list
// borrowed. A null or empty list has content 1.
ip_integer* ip_content_primitive_list(alg_expr_node* list);

// Modulo p.
alg_expr_node* alg_cl_mod(alg_expr_node* list, ip_integer* p);
alg_expr_node* alg_cl_mod_make_symmetric(alg_expr_node* list, ip_integer* p);
alg_expr_node* alg_cl_mod_multiply_coefficients(alg_expr_node* list, alg_expr_node* x, alg_expr_node* p);
alg_expr_node* alg_cl_mod_multiply(alg_expr_node* a, alg_expr_node* b, ip_integer* p);
alg_expr_node* alg_cl_mod_a_minus_b_times_c(alg_expr_node* a, alg_expr_node* b, alg_expr_node* c, ip_integer* p);
// Monic: *inv receives the inverse of the leading coefficient.
alg_expr_node* alg_cl_mod_normalize(alg_expr_node* list, ip_integer* p, ip_integer** inv);
alg_expr_node* alg_cl_mod_remove_lc(alg_expr_node* list, ip_integer* p);
// Quotient (returned) and remainder *r of a by b; b must not be the zero
// polynomial (error 16).
alg_expr_node* alg_cl_mod_qr(alg_expr_node* a, alg_expr_node* b, ip_integer* p, alg_expr_node** r);
alg_expr_node* alg_cl_mod_remainder(alg_expr_node* a, alg_expr_node* b, ip_integer* p);
alg_expr_node* alg_cl_mod_quotient(alg_expr_node* a, alg_expr_node* b, ip_integer* p);
// Monic gcd; the extended form also gives s and t with s*a + t*b = g.
alg_expr_node* alg_cl_mod_gcd(alg_expr_node* a, alg_expr_node* b, ip_integer* p);
alg_expr_node* alg_cl_mod_egcd(alg_expr_node* a, alg_expr_node* b, ip_integer* p, alg_expr_node** s, alg_expr_node** t);
// In place.
alg_expr_node* alg_cl_mod_derivative(alg_expr_node* list, ip_integer* p);
// One pair (e, c) becomes (e - 1, c*e mod p), nothing removed; p consumed.
alg_expr_node* alg_cl_mod_deriv_term(alg_expr_node* pair, ip_integer* p);
