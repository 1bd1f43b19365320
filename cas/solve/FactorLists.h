// Small services on factors that factorisation and solving share: leading
// coefficients made 1 with the value kept, products as lists of factors,
// minus signs pulled out of sum factors, and substitution restricted to
// polynomial structure. Trees consumed unless said otherwise.
#pragma once

struct alg_expr_node;

// expr with the leading coefficient of every factor in its variable made
// 1, the coefficients collected in front; expressions in more than two
// variables come back unchanged.
alg_expr_node* alg_make_unit_lc(alg_expr_node* expr);
alg_expr_node* alg_make_unit_lc_wrt(alg_expr_node* expr, const alg_expr_node* x);
alg_expr_node* alg_make_term_unit_lc_wrt(alg_expr_node* sum, const alg_expr_node* x);
alg_expr_node* alg_make_product_unit_lc_wrt(alg_expr_node* product, const alg_expr_node* x);
alg_expr_node* alg_make_power_unit_lc_wrt(alg_expr_node* power, const alg_expr_node* x);
// *lc receives the leading coefficient of expr in x; expr divided by it
// (distributed) unless it is 1.
alg_expr_node* alg_make_factor_unit(alg_expr_node* expr, const alg_expr_node* x, alg_expr_node** lc);
// The distinct factor bases of a product (powers with non-negative integer
// exponents by their bases), or expr itself, as a list.
alg_expr_node* alg_expression_as_factor_list(alg_expr_node* expr);
// A product's factors as they stand, as a list; anything else the one
// member.
alg_expr_node* alg_expression_as_factor_list_multiplicities_intact(alg_expr_node* expr);
// Sum factors carrying a leading minus negated, an odd count of them
// giving -1 in front.
alg_expr_node* alg_cancel_minuses(alg_expr_node* product);
// A sum carrying a leading minus replaced by its negation: 1; else 0.
int alg_extracted_minus(alg_expr_node** expr);
// b for every a inside sums, products and integer powers of expr, nothing
// evaluated; a and b borrowed.
alg_expr_node* alg_poly_subst(alg_expr_node* expr, const alg_expr_node* a, const alg_expr_node* b);
// a * b^-1 distributed over a sum a.
alg_expr_node* alg_dist_expression_divided_by_expression(alg_expr_node* a, alg_expr_node* b);

// Every operand u of node replaced in place by f(u, a, b) (node returned);
// leaves and nodes without operands are left alone. a and b stay with the
// caller.
using alg_map3_fn = alg_expr_node* (*)(alg_expr_node*, alg_expr_node*, alg_expr_node*);
using alg_map2_int_fn = alg_expr_node* (*)(alg_expr_node*, alg_expr_node*, int);
alg_expr_node* alg_map3_nd(alg_expr_node* node, alg_map3_fn f, alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_map2_plus_int_nd(alg_expr_node* node, alg_map2_int_fn f, alg_expr_node* a, int b);
