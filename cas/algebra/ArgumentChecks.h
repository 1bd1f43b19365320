// The argument checks every operation rule runs first: strings and logical
// values refused where an algebraic operand belongs, error operands passed
// on, lists, matrices and relations handed to the element-wise appliers.
// Each check takes the address of the node and answers 1 when it replaced
// the node (the rule returns it at once), 0 when the rule goes on.
#pragma once

struct alg_expr_node;

// N-ary and binary operations.
int core_general_simplify(alg_expr_node** p);
int basic_general_simplify(alg_expr_node** p);
int basic_general_simplify2(alg_expr_node** p);
int alg_filter_out_nosolution(alg_expr_node** p);
int basic_binary_simplify(alg_expr_node** p, int refuseFirstRelation, int refuseSecondRelation);
int alg_binary_simplify_no_eqns(alg_expr_node** p);
int alg_binary_simplify_with_eqns(alg_expr_node** p);

// Unary operations (p has one operand).
int core_unary_simplify(alg_expr_node** p);
int core_unary_simplify_logic(alg_expr_node** p);
int raw_unary_simplify(alg_expr_node** p);
int general_unary_simplify(alg_expr_node** p);
int general_unary_simplify2(alg_expr_node** p);
// An equation operand is taken side by side; other relations are refused
// with error 43 (the _neq form also takes a not-equal relation side by side).
int basic_unary_simplify(alg_expr_node** node_ref);
int basic_unary_simplify_neq(alg_expr_node** node_ref);
// f(g(x)) with g the inverse tag of f gives x.
int basic_unary_simplify_winv(alg_expr_node** p, int inverseTag);
int basic_unary_simplify_winv_neq(alg_expr_node** p, int inverseTag);
int flag_unevaluated_functions(alg_expr_node** p);

// Predicates.
// 1 when the tree holds TRUE or FALSE, or an error node with 296 or 297.
int alg_has_true_or_false(const alg_expr_node* t);
// Tag (71-74) of the first direct operand that is an inequality, else 0.
int alg_member_has_inequality(const alg_expr_node* x);
