// Parsing one line of CAS input text into an expression tree in the CAS
// heap. The text is the CAS's own linear form (after the conversion into
// intermediate code); implicit products have been made explicit there.
//
// Each parse returns the root, or null with its error code (2 for a syntax
// error) and the position of the first error. Nesting deeper than
// CAS_MAX_TREE_DEPTH raises error 7, a token longer than 30,720 bytes or
// exhausted stacks error 4, through the innermost error frame.
#pragma once

#include <cstdint>

struct alg_expr_node;
struct alg_tag_set;

// text is writable: it is rewritten in place (escapes, sign characters).
alg_expr_node* alg_parse(char* text, int* error_position, int16_t* error_code);
// Lite-parse 0, with the checks of an evaluation: no Identity, move, cursor
// or select (code 35), no conversion tags below the top, complex numbers
// only in the complex result mode.
alg_expr_node* alg_evaluate_parse(char* text, int* error_position, int16_t* error_code);
// The same, with every tag of the tree it returns in *tags (as
// alg_gather_tags gives them): the parse gathers them anyway, and the
// evaluation asks them of the tree next.
alg_expr_node* alg_evaluate_parse(char* text, int* error_position, int16_t* error_code, alg_tag_set* tags);
// Lite-parse 1, the same checks but the conversion tags stay.
alg_expr_node* alg_assistant_parse(char* text, int* error_position, int16_t* error_code);
// The assistant parse in the assistant evaluate mode, else the evaluation
// parse; with a code, the result is error node 2.
alg_expr_node* alg_mode_aware_parse(char* text, int* error_position, int16_t* error_code);
// The assistant parse; a code is raised; an explicitly complex result
// carries error 17.
alg_expr_node* alg_tutor_parse(char* text, int* error_position, int16_t* error_code);

// The grammar's driver: 0 accepted, 1 rejected.
int yyparse();

void set_parser_value(alg_expr_node* node);
// The result, after the matrix normalisation.
alg_expr_node* get_parser_value();
// The result as the grammar left it.
alg_expr_node* get_parser_value_raw();
// A single row [a,b] becomes a one-row matrix; nested matrices stay.
alg_expr_node* after_parser(alg_expr_node* node);
// Replace the conversion tags 169 and 170 by their first operand: below the
// root, and anywhere in the tree.
void alg_remove_transs(alg_expr_node** ref);
void alg_remove_transs2(alg_expr_node** ref);
// In every string, byte 0x05 (an escaped quote) becomes '"'.
void alg_escape_string(alg_expr_node** ref);
