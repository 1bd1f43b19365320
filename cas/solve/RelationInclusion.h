// How two relations relate, for the logical connectives: sameness, the
// single relation that replaces their conjunction or disjunction when they
// share a left-hand side, and the inclusion codes the compression steps
// read (0 undecided, 1 and false / or true, 2 the first implies the second,
// 3 the same, 4 the second implies the first, 5 merged into a new one).
#pragma once

struct alg_expr_node;

// a and b consumed: one relation, false (error 297) / true (error 296), or
// the and / or node of the two when nothing is decided.
alg_expr_node* alg_check_and_eqn(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_check_or_eqn(alg_expr_node* a, alg_expr_node* b);
// Borrow a and b; the combination (new) and its code.
alg_expr_node* alg_eqn_and_false_inclution_check(const alg_expr_node* a, const alg_expr_node* b, int* code);
alg_expr_node* alg_eqn_or_true_inclution_check(const alg_expr_node* a, const alg_expr_node* b, int* code);
// 1 when a and b state the same relation (x > 1 and 1 < x).
int alg_are_same_eqn(const alg_expr_node* a, const alg_expr_node* b);
// 1 when a and b count as the same item for the connectives.
int alg_check_same_type(const alg_expr_node* a, const alg_expr_node* b);
// 1 when p and q (both holding constn) are the same up to a shift of the
// parameter by 1 or 2.
int check_constn_iniquality_core(const alg_expr_node* p, const alg_expr_node* q);
// An operand of the inequality solver's connectives (consumed) prepared:
// identities decided, chains split, x on the left.
alg_expr_node* alg_nosol_check(alg_expr_node* rel);
