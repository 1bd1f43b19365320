// The with-operator expression | condition (tag 79). An equation
// symbol = value substitutes the value; an inequality or not-equal on a
// symbol filters relation results (a list keeps the elements the condition
// allows, a relation is and-joined with it); a list of conditions, or
// conditions joined by and, applies all of them. TRUE keeps the expression,
// FALSE and No Solution give No Solution. The rewriting of abs, signum,
// powers and logarithms under a sign assumption is not done here: such
// conditions leave the expression as it is.
#pragma once

struct alg_expr_node;

// Before the operands are evaluated: a symbol = value condition is put into
// the expression without evaluation; an and of equations becomes nested
// with nodes. Consumes w, returns what is evaluated in its place.
alg_expr_node* alg_evalat_before_evaluate(alg_expr_node* w);
// Rule of tag 79, operands evaluated; consumes w.
alg_expr_node* alg_evalat_main(alg_expr_node* w);
// One equation condition (consumed) applied to e (consumed).
alg_expr_node* alg_evalat_util(alg_expr_node* e, alg_expr_node* eq);
// One other condition (consumed) applied to e (consumed).
alg_expr_node* alg_evalat_util2(alg_expr_node* e, alg_expr_node* r);
// Nested ands and lists of cond (consumed) appended to *list as single
// conditions; a relation with a symbol only on its right has its sides
// swapped.
void alg_and_sepatate_into_list(alg_expr_node* cond, alg_expr_node** list);
