// The result printer: CAS trees as linear text of the calculator's
// character set, in two passes that share one set of rules (a precedence
// per node kind, an operand level per operator, a printing rule per kind).
// The length pass counts the bytes, the write pass fills a buffer of that
// size plus one. Trees are expected in output normal form (OutputForm.h).
#pragma once

#include <string>

struct alg_expr_node;

// Bytes of the text (without the terminator). More than 30,719 bytes raise
// error 4.
int alg_ex_string_length(alg_expr_node* tree);
// Writes the text and its terminator into buffer (room for the length plus
// one); returns the end of the text. More than 30,719 bytes raise error 4.
char* alg_ex_as_string(alg_expr_node* tree, char* buffer);
// The same text in one pass, for a caller that sizes its own block after
// the text is made: a result printed with the two calls above is printed
// twice. More than 30,719 bytes raise error 4.
std::string alg_ex_text(alg_expr_node* tree);
// An evaluated result into a buffer of 30,720 bytes: in real mode an
// explicitly complex result becomes error 17 and prints its message;
// otherwise error nodes are resolved (a fatal code prints its message), the
// output form applied with `sort`, and the text written. *tree is replaced
// by the tree printed; the caller still owns it. Returns the end.
char* alg_ex_as_string_after_eval(alg_expr_node** tree, char* buffer, int sort);

// The precedence of a node where it stands as an operand (9 binds most).
int alg_ex_precedence(const alg_expr_node* node);
// Levels at which an operator's first and further operands are printed.
int alg_ex_parenthesis_level_first_operand(const alg_expr_node* node);
int alg_ex_parenthesis_level_second_operand(const alg_expr_node* node);
// The sign written between the node's operands into buffer (at least 8
// bytes); returns the end of the text.
char* alg_ex_infix_symbol(const alg_expr_node* node, char* buffer);
int alg_ex_infix_symbol_length(const alg_expr_node* node);
// The printed name of the node's tag into buffer (at least 32 bytes);
// returns the end of the text.
char* alg_ex_node_name(const alg_expr_node* node, char* buffer);
int alg_ex_node_name_length(const alg_expr_node* node);
// 1 for the kinds printed bare as a power's base: numbers but rationals,
// symbols, strings, complex numbers, lists, pi, e and matrices.
int alg_is_argument(const alg_expr_node* node);
