// The result printer as far as the kernel's text roads need it: CAS trees as
// linear text of the calculator's character set (precedence, operand levels
// and infix signs of the full printer; the two-byte product, relation,
// constant and infinity characters). Special-function forms are not built
// yet: such nodes print as name(operands).
#pragma once

struct alg_expr_node;

// Bytes of the text (without the terminator).
int alg_ex_string_length(alg_expr_node* tree);
// Writes the text and its terminator into buffer (room for the length plus
// one); returns the end of the text. More than 30,719 bytes raise error 4.
char* alg_ex_as_string(alg_expr_node* tree, char* buffer);
// An evaluated result: error nodes resolved (a fatal code prints as its
// message), the output form applied, then printed into buffer (the kernel
// text buffer's 30,720 bytes). *tree may be replaced. Returns the end.
char* alg_ex_as_string_after_eval(alg_expr_node** tree, char* buffer, int mode);
