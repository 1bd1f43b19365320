// Evaluation of CAS trees: operands first, then the node goes to the handler
// of its tag. Tags without a handler come back unchanged; final and error
// nodes are never dispatched.
#pragma once

#include "cas/kernel/CasState.h"

struct alg_expr_node;

alg_expr_node* alg_evaluate(alg_expr_node* n);
alg_expr_node* alg_evaluate_node(alg_expr_node* n);

void alg_set_eval_callback(alg_eval_callback f);
alg_eval_callback alg_get_eval_callback();
void alg_set_evalnode_callback(alg_eval_callback f);
alg_eval_callback alg_get_evalnode_callback();
void alg_reset_callbacks();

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
