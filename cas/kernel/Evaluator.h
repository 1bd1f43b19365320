// Evaluation of CAS trees: operands first, then the node goes to the handler
// of its tag (one table over all 256 tags; a tag whose rules are not built
// yet comes back unchanged). Final and error nodes are never dispatched.
// Re-evaluation after a substitution re-runs only the nodes above what the
// substitution marked.
#pragma once

#include "cas/kernel/CasState.h"

struct alg_expr_node;

using alg_eval_handler = alg_expr_node* (*)(alg_expr_node* n);

// Takes ownership of n (null allowed) and returns its value; may raise CAS
// errors (a user break is error 1, a stack running out error 7).
alg_expr_node* alg_evaluate(alg_expr_node* n);
// n's operands already evaluated.
alg_expr_node* alg_evaluate_node(alg_expr_node* n);
alg_expr_node* alg_reevaluate(alg_expr_node* n);
// Re-evaluates the tree in the slot; 1 when something below was substituted.
int alg_do_reevaluate(alg_expr_node** slot);

// The handler of a tag (tags 0 to 255).
alg_eval_handler alg_eval_handler_of(int tag);

void alg_set_eval_callback(alg_eval_callback f);
alg_eval_callback alg_get_eval_callback();
void alg_set_evalnode_callback(alg_eval_callback f);
alg_eval_callback alg_get_evalnode_callback();
void alg_reset_callbacks();
// Whether either evaluation hook is set: the short cuts that skip an
// evaluation whose result is known run only without hooks, which would see
// every node evaluated.
bool alg_eval_hooks_set();

void clear_inside_ln();
int is_inside_ln_log();
void set_inside_solve();
void clear_inside_solve();
int is_inside_solve();
void clear_inside_solve_fminfmax();
int is_inside_solve_fminfmax();
void clear_inside_list_func();
int is_inside_list_func();
void clear_inside_evalat();
int is_inside_evalat();
