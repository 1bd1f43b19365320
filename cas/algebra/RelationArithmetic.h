// Arithmetic on relations: a term added to an inequality goes to both sides,
// a negative factor reverses it, a power keeps, reverses or refuses its
// direction by the signs of the sides and the exponent. Not-equal relations
// combine the same way. Combinations without a sound result are error 16,
// two inequalities or not-equal relations where one is allowed error 43.
#pragma once

struct alg_expr_node;
struct alg_link_node;

// Each consumes its node.
alg_expr_node* alg_inequality_plus(alg_expr_node* sum);
alg_expr_node* alg_nequal_plus(alg_expr_node* sum);
alg_expr_node* alg_inequality_times(alg_expr_node* product);
alg_expr_node* alg_nequal_times(alg_expr_node* product);
alg_expr_node* alg_inequality_to_expression(alg_expr_node* power);
alg_expr_node* alg_nequal_to_expression(alg_expr_node* power);

using alg_relation_combine_fn = alg_expr_node* (*)(alg_expr_node*, alg_expr_node*);
// Takes node apart into one relation (several combined with combine) and a
// node of the other operands; 1 on success, 0 (everything released) when
// there is no relation, a combination is no relation, or an infinity is met.
int alg_split_inequality_term(alg_expr_node* node, alg_expr_node** relation, alg_expr_node** rest,
                              alg_relation_combine_fn combine);
alg_expr_node* alg_inequality_plus_inequality(alg_expr_node* r1, alg_expr_node* r2);
alg_expr_node* alg_inequality_times_inequality(alg_expr_node* r1, alg_expr_node* r2);
// The tag of two relations combined: an inequality over an equation, a
// strict inequality over a non-strict one.
int alg_combine_inequality_tags(int t1, int t2);
// The factors with the numeric flag go to *numeric, the others stay; both
// nodes of the product's tag.
alg_expr_node* alg_split_symbolic_numeric_terms(alg_expr_node* product, alg_expr_node** numeric);
// x with error 43 attached: a relation is no exponent.
alg_expr_node* alg_expression_to_inequality(alg_expr_node* x);
// 1 when no operand of the chain holds a node of the tag.
int alg_rest_is_type_free(const alg_link_node* chain, int tag);
// 1 when the power can go to both sides, *tag the resulting relation tag.
int alg_can_distribute_inequality_power(const alg_expr_node* power, int* tag);
int alg_can_distribute_nequal_power(const alg_expr_node* power, int* tag);
