// Polynomials whose coefficients are expressions: the working form of the
// multivariate algorithms (gcd, pseudo-division, contents). A list (tag 7)
// of pairs (exponent, coefficient), exponents integer nodes in strictly
// decreasing order; the zero polynomial is the empty list. An error node
// given where a list is expected reads as the zero polynomial.
//
// Lists are consumed unless called borrowed; coefficients handed in are
// consumed.
#pragma once

#include <cstdint>

struct alg_expr_node;
struct alg_link_node;
struct ip_integer;

// Iteration, list borrowed, as for integer lists.
alg_link_node* alg_cl_ex_first(const alg_expr_node* list, const alg_expr_node** c, const ip_integer** e);
alg_link_node* alg_cl_ex_next(const alg_link_node* link, const alg_expr_node** c, const ip_integer** e);
// Copies of coefficients (a new 0 when absent), list borrowed.
alg_expr_node* alg_cl_ex_coefficient(const alg_expr_node* list, int16_t n);
alg_expr_node* alg_cl_ex_coefficient_ip(const alg_expr_node* list, const ip_integer* e);
int16_t alg_cl_ex_degree(const alg_expr_node* list);
// The first exponent, borrowed; null for the zero polynomial.
const ip_integer* alg_cl_ex_degree_ip(const alg_expr_node* list);
// The degree against n: 0 equal, 1 greater, 2 less; 0 for the zero list.
int alg_cl_ex_degree_equal_n(const alg_expr_node* list, int16_t n);
alg_expr_node* alg_cl_ex_leading_coefficient(const alg_expr_node* list);
alg_expr_node* alg_cl_ex_set_leading_coefficient(alg_expr_node* list, alg_expr_node* c);
// In place: a zero c removes the pair, a new nonzero one goes in order.
alg_expr_node* alg_cl_ex_set_coefficient(alg_expr_node* list, int16_t n, alg_expr_node* c);
alg_expr_node* alg_cl_ex_set_coefficient_ip(alg_expr_node* list, const ip_integer* e, alg_expr_node* c);
alg_expr_node* alg_cl_ex_add_to_coefficient_ip(alg_expr_node* list, const ip_integer* e, alg_expr_node* c);

alg_expr_node* alg_cl_ex_multiply(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* ex_cl_minus_cl(alg_expr_node* a, alg_expr_node* b);
// Every coefficient divided exactly by c, in place; c consumed.
alg_expr_node* alg_cl_ex_cancel(alg_expr_node* list, alg_expr_node* c);
// The content (gcd of the coefficients), the list made primitive in place;
// list borrowed. The empty list has content 1.
alg_expr_node* alg_content_primitive_list(alg_expr_node* list);
alg_expr_node* alg_cl_ex_content(const alg_expr_node* list);

// lc(b)^(deg a - deg b + 1) * a mod b; *failed is set when the
// coefficients grew past the size guard. b must not be empty.
alg_expr_node* alg_cl_ex_pseudo_remainder(alg_expr_node* a, alg_expr_node* b, int* failed);
// q (returned), *r and *m with m*a = q*b + r.
alg_expr_node* alg_cl_extended_pseudo_qr(alg_expr_node* a, alg_expr_node* b, alg_expr_node** r, alg_expr_node** m);
// (The same for two expressions is alg_extended_pseudo_qr in
// cas/solve/PseudoDivision.)
// Exact quotients, the division taken to leave no remainder: lists, and
// expressions read in their first common kernel.
alg_expr_node* alg_cl_ex_quotient(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_quotient(alg_expr_node* a, alg_expr_node* b);
// Pseudo-quotient of lists with decimal coefficients; tiny decimals left
// alone so that rounding noise does not build up.
alg_expr_node* alg_numeric_cl_quotient(alg_expr_node* a, alg_expr_node* b);

// The polynomial of the list in x (list consumed, x borrowed) with its
// content in front of a primitive part whose leading coefficient is not a
// negative number. (The plain rebuild is in cas/algebra/Collect.)
alg_expr_node* alg_norm_polynomial_from_coefficient_list(alg_expr_node* list, const alg_expr_node* x);
