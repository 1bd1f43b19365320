// The set-up and clean-up of every CAS calculation, the numeric-check
// switch, the break checks that long CAS loops poll (a user break becomes
// CAS error 1, a stack running out error 7), and the apply command, which
// evaluates the marked parts of an expression and leaves the rest alone.
#pragma once

#include "system/StackCheck.h"

struct alg_expr_node;

void init_algebra_system();
void init_const_number();
void init_eval_modes();
// init_eval_modes without the variable protection: the modes of a fresh
// calculation over names a caller keeps protected.
void init_eval_mode_flags();
void init_assistant_system();
// Resets the whole CAS heap, the evaluation callbacks and turns automatic
// "ans" insertion on; the second also ends program calls from expressions.
void cleanup_algebra_system();
void cleanup_algebra_system2();
// Prints the evaluated result *tree into text (the kernel text buffer's
// 30,720 bytes) and deletes it; *tree is null afterwards. Returns the end of
// the text.
char* alg_ex_to_korax_string(alg_expr_node** tree, char* text, int mode);

int Is_numeric_poly_check();
void set_numeric_poly_check();
void unset_numeric_poly_check();
void unset_numeric_calc_check();
void set_numeric_calc_check();

// Raises the break as its CAS error, or 7 when the stack runs low.
void CASBreakCheck0();
int CASBreakCheck();
int CASBreakCheck2();
// Only the stack part: raises 7 when the calling thread's stack runs low.
// Recursive walkers over trees poll it at every node, so it is inline.
[[noreturn]] void alg_stack_error();
inline void alg_check_stack() {
    if (StkSizeCheck()) alg_stack_error();
}

// Apply.
alg_expr_node* alg_apply_main(alg_expr_node* node);
alg_expr_node* apply_evaluate_in_apply(alg_expr_node* operand);
alg_expr_node* apply_evaluate_node(alg_expr_node* node);
alg_expr_node* apply_evaluate(alg_expr_node* tree);
// The first apply node in prefix order (not consumed), or null.
alg_expr_node* apply_find_term(alg_expr_node* tree);
// A copy of the node's first operand; error 45 when it has none.
alg_expr_node* apply_remove_inner_apply(alg_expr_node* node);
int alg_strong_subst(alg_expr_node** slot, const alg_expr_node* old, const alg_expr_node* with);
// relation receives 1 for an equation, inequality or logical result.
alg_expr_node* apply_system(alg_expr_node* tree, int* relation);
alg_expr_node* apply_postprocess_check(alg_expr_node* tree);
alg_expr_node* apply_postprocess_check_node(alg_expr_node* node);
alg_expr_node* apply_postprocess_check_plus_node(alg_expr_node* node);
