// Evaluation of relations: equations (70), the inequalities (71 <, 72 >,
// 73 <=, 74 >=) and not-equal (174). A relation found false becomes the
// error node 18 ("No Solution"); one found true or undecided stays as it is,
// a condition for the solver; only relations between strings give "true"
// (296). Chains a < b < c become the conjunction of their two inequalities.
#pragma once

struct alg_expr_node;

// The evaluation rules; each consumes its node.
alg_expr_node* alg_apply_equal(alg_expr_node* node);
alg_expr_node* alg_apply_inequality(alg_expr_node* node);
alg_expr_node* alg_apply_nequal(alg_expr_node* node);
// The shape check of equations and inequalities (sides borrowed): a
// replacement result, or null when the relation is evaluated as usual.
alg_expr_node* alg_eqn_mlv_syntax(const alg_expr_node* left, const alg_expr_node* right);
// Sides swapped and the tag flipped (a < b becomes b > a); a node that is no
// relation gets error 43. Consumed.
alg_expr_node* alg_exchange(alg_expr_node* r);
// -1 for < and <=, 1 for > and >=, 0 otherwise.
int alg_inequality_direction(const alg_expr_node* n);
// 71 and 72 exchanged, 73 and 74 exchanged; other tags unchanged.
int alg_flip_inequality_tag(int tag);
