// Coefficient lists whose exponents are any exact numbers (1/2, -3, 5/3):
// the working form of series with fractional and negative powers. A list
// (tag 7) of pairs (exponent, coefficient), exponents strictly decreasing
// by numeric comparison, no zero coefficients; the empty list is 0.
#pragma once

struct alg_expr_node;
struct alg_link_node;

// Iteration, list borrowed: c the coefficient, e the exponent node (both
// borrowed, null past the end); the result is the next link or null.
alg_link_node* alg_gcl_ex_first(const alg_expr_node* list, const alg_expr_node** c, const alg_expr_node** e);
alg_link_node* alg_gcl_ex_next(const alg_link_node* link, const alg_expr_node** c, const alg_expr_node** e);
// Copy of the coefficient of exponent e (borrowed), or a new 0.
alg_expr_node* alg_gcl_ex_coefficient(const alg_expr_node* list, const alg_expr_node* e);
// Copy of the largest exponent; null for the empty list.
alg_expr_node* alg_gcl_ex_degree(const alg_expr_node* list);
// Copy of the first coefficient, or a new 0.
alg_expr_node* alg_gcl_ex_leading_coefficient(const alg_expr_node* list);
// The first coefficient replaced by c (consumed; deleted for an empty list).
alg_expr_node* alg_gcl_ex_set_leading_coefficient(alg_expr_node* list, alg_expr_node* c);
// In place, e and c consumed: c is expanded unless large (over 199 nodes,
// or 500 and more, or holding a logarithm or e); a zero c removes the pair.
alg_expr_node* alg_gcl_ex_set_coefficient(alg_expr_node* list, alg_expr_node* e, alg_expr_node* c);
// In place: the coefficient of e becomes c + the old one.
alg_expr_node* alg_gcl_ex_add_to_coefficient(alg_expr_node* list, alg_expr_node* e, alg_expr_node* c);
// Product of two lists (consumed): c1*c2 added at e1 + e2 for every pair
// of terms; an empty operand gives the empty list.
alg_expr_node* alg_gcl_ex_multiply(alg_expr_node* a, alg_expr_node* b);
// 1 when some exponent is not an integer node; 0 otherwise and for the
// empty list.
int alg_gcl_has_non_integer_exponent(const alg_expr_node* list);
