// Symbols and main memory: recall of stored values (unless protected), the
// preparation of a recalled value before it is evaluated, ans, storing
// results, list and matrix elements (tag 166), and the syntax checks that
// other parts apply to stored values.
#pragma once

struct alg_expr_node;

// *ref a symbol node; 1 when it was replaced by its value (or an error node).
int alg_recall_variable(alg_expr_node** ref);
// 1 when alg_recall_variable is known to leave the node as it is without
// looking into main memory (not a symbol, output as typed, or a letter the
// cache has found undefined); a read only, the cheap half of that answer.
int alg_recall_known_empty(const alg_expr_node* n);
// Handler of symbols: the node or its value; a value that is a symbol is
// flagged final.
alg_expr_node* alg_evaluate_variable(alg_expr_node* node);

// Recalled values (trees consumed).
alg_expr_node* alg_after_unserialize_node(alg_expr_node* tree);
alg_expr_node* alg_after_unserialize(alg_expr_node* tree);
alg_expr_node* alg_after_unserialize_with_check(alg_expr_node* tree, const alg_expr_node* variable, int local);
// Parses the text in the kernel text buffer (assistant or evaluation parse
// by the evaluate mode) and prepares the value.
alg_expr_node* alg_recall_parse_buffer();

alg_expr_node* alg_ans_top();
alg_expr_node* alg_ans_main(alg_expr_node* node);

// Store the tree under the printed name of name_node: the main-memory
// status (0 success). A tree without a flat form gives its error (4 too
// large) and stores nothing. store_as_variable frees the tree.
int store_as_variable(alg_expr_node* tree, const alg_expr_node* name_node);
// Both trees stored (both consumed) or neither: the first variable keeps
// its value when the second store fails. The status of the failed store.
int store_as_variable_pair(alg_expr_node* a, const alg_expr_node* nameA, alg_expr_node* b,
                           const alg_expr_node* nameB);
int store_as_variable_local(const alg_expr_node* tree, const alg_expr_node* name_node, const char* folder);

// Handler of tag 166 (flag 0).
alg_expr_node* alg_element_main(alg_expr_node* node, int flag);
// Copy of the n-th leaf (from 1, left to right) of a chain of and, or and
// xor nodes, or null.
alg_expr_node* alg_search_logical_element(const alg_expr_node* tree, int n);
// Copy of the node reached from tree by following depth operand indices
// (each from 1) of path, or null.
alg_expr_node* alg_make_expression_from_list_bit(const alg_expr_node* tree, const int* path, int depth);

alg_expr_node* alg_reset_all_evalated(alg_expr_node* tree);
alg_expr_node* alg_check_syntax(alg_expr_node* tree);
alg_expr_node* remove_unary_minuses_minus_divide(alg_expr_node* tree);
int alg_last_syntax(const alg_expr_node* node);
int alg_mlv_syntax(const alg_expr_node* node);
int alg_mlv_syntax2(const alg_expr_node* node);
int alg_mlv_syntax3(const alg_expr_node* node);
int alg_mlv_syntax_extended(const alg_expr_node* node);
