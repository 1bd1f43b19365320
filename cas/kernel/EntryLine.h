// The entry line: one line of calculator text run as one statement of the
// program language, or parsed into a tree without running it (with the
// decimal and degree handling that the printed result of a statement needs
// when it is read again). Results leave the CAS heap as caller-owned trees.
// Also the sibling roads of other applications: graph-function texts into
// flat trees, checked parses without evaluation, and the evaluation of a
// parsed tree in a chosen calculation mode.
//
// None of these writes into the caller's text.
#pragma once

#include "cas/kernel/ExternCopy.h"

struct alg_expr_node;

constexpr int EXTERN_PARSE_STATEMENT = 1;  // run the line as a statement
constexpr int EXTERN_PARSE_NATURAL = 2;    // clean the result for natural input
constexpr int EXTERN_PARSE_KEEP_LITE = 4;  // exactly 4: the lite-parse setting stays

// 0 with *result (from alloc), or an error code (2 for an empty text; 1 a
// break; 41 a line that is only Pause). After a statement the next parse
// with fresh_modes 0 reads its text as that statement's printed result;
// then a parse error gives 0, an error-node result and the code in
// *position.
int extern_parseEx(const char* text, alg_expr_node** result, extern_alloc_fn alloc, int flags, int* position,
                   int fresh_modes);
int extern_parse(const char* text, alg_expr_node** result, extern_alloc_fn alloc, int flags, int* position,
                 int fresh_modes);

// A graph-function text of intermediate code as a serialised flat tree in
// memory from alloc, or null with *code.
unsigned char* extern_str_to_flat(const char* text, extern_alloc_fn alloc, int* code);
// index: 1-based element of a list-valued function, or -1 to check the text
// as a graph formula (16 a bad value or condition, 65 another variable left).
unsigned char* extern_str_to_flat_list(const char* text, extern_alloc_fn alloc, int* code, int index);
// A checked tree of the text without evaluation (from malloc); 0 or a code.
int extern_parse_process(const char* text, alg_expr_node** result, int* position);
// The caller's tree (consumed) evaluated exactly (0) or in decimals (1).
alg_expr_node* extern_evaluate_process(alg_expr_node* tree, int decimal);
// The evaluation of one entry (spreadsheet, sequence commands), CAS heap.
alg_expr_node* alg_evaluate_process(alg_expr_node* tree, int decimal);
// Adapter for extern_apply_with_arg: arg points at the int decimal.
alg_expr_node* alg_evaluate_process_wrapper(alg_expr_node* tree, void* arg);

// The result node of the codes that stand for results (18 No Solution, 106
// done, 251 Undefined, 296 TRUE, 297 FALSE), the code then cleared; null
// otherwise.
alg_expr_node* check_error_after_eval(int* code);
// The string leaves of *tree: mode 0 unescaped, 1 backslashes and quotes
// escaped, 2 quotes only.
void alg_escape_string2(alg_expr_node** tree, int mode);
// Complex numbers wrapped in a product with the real 1 (or -1 for -i) so
// that the printer shows the unit in Fix and Sci display.
alg_expr_node* alg_add_one_nodes(alg_expr_node* tree);
// Every "ans" replaced by the last answer; then the error nodes resolved.
alg_expr_node* parse_cleanup(alg_expr_node* tree);
alg_expr_node* alg_replace_ans(alg_expr_node* tree);
// parse_cleanup on a caller-owned tree (consumed), break checks off.
alg_expr_node* ext_parse_cleanup(alg_expr_node* tree);

// The flag by which a statement asks for the graph functions to be re-read.
void set_graph_function_changed(int on);
int get_graph_function_changed();
