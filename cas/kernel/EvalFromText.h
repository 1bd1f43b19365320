// Calculator text evaluated directly, without the statement interpreter:
// for graph windows, in exact mode with assumptions, and the check whether
// two texts (equations, inequalities, their and/or combinations, or
// expressions) have the same solutions.
#pragma once

#include <cstdint>

#include "cas/kernel/ExternCopy.h"

struct alg_expr_node;

// Statuses of the verification besides CAS codes.
constexpr int VERIFY_NOT_EXPLICIT = 27;   // a solution is no explicit one
constexpr int VERIFY_UNSUPPORTED = 32;    // LU, QR or piecewise in an input
constexpr int VERIFY_MORE_FLAGGED = -1;   // the second text has more solutions (flag set)
constexpr int VERIFY_MORE = -2;           // the same, flag clear

// A caller-owned result from alloc, or null with *code.
alg_expr_node* extern_evaluate_from_string(const char* text, extern_alloc_fn alloc, int* code);
// Exact mode; assume 2 makes symbols positive reals (with mode 2 their
// absolute values instead); *has_with 1 when mode is 0 and the text holds
// the with-operator.
alg_expr_node* extern_evaluate_from_string_w_exact2(const char* text, extern_alloc_fn alloc, int* code, int assume,
                                                    int mode, int* has_with);
// 1 when the texts have the same solutions, else 0; *status as above. A
// solution that is not explicit never counts as the same.
int extern_evaluate_from_string_equation2(const char* text1, const char* text2, int* status, int assume, int flag,
                                          int* has_with);

// CAS-heap helpers of the verification (trees consumed unless stated).
alg_expr_node* alg_make_val_abs2(alg_expr_node* tree);
alg_expr_node* alg_make_val_pos2(alg_expr_node* tree);
// or/and of two parts as a list of them; TRUE as 0=0, FALSE as 1=0. *mode:
// 0 none yet, 1 or, 2 and, 255 both kinds.
alg_expr_node* alg_make_list_from_or_expression2(alg_expr_node* tree, uint8_t* mode);
alg_expr_node* alg_clean_floats_verify2(alg_expr_node* tree);
alg_expr_node* swap_expression2(alg_expr_node* tree);
// Expands the +- character of a converted line into two alternatives
// joined by "or"; the line holds 30720 bytes.
void str_subst_for_plus_minus2(char* text);
int check_nosol_etc2(const alg_expr_node* tree);
int try_subst_constn2(const alg_expr_node* solution, const alg_expr_node* list);
int try_simplify_expression2(const alg_expr_node* equation, const alg_expr_node* list);
alg_expr_node* alg_evaluate_without_evalat(alg_expr_node* tree);
// Step of the verification that compares two solution lists (neither
// consumed): 1 the same, else 0, with *status set as above.
int alg_compare_solution_lists2(const alg_expr_node* sa, const alg_expr_node* sb, int flag, int* status);
