// Operand-list helpers of the list commands, also used on error nodes, whose
// operands are lists of codes.
#pragma once

struct alg_expr_node;

// Union of two lists without duplicates: the elements of b missing from a are
// appended to a in order. Both consumed; returns a.
alg_expr_node* alg_unsorted_list_union(alg_expr_node* a, alg_expr_node* b);
// Removes and returns operand 1 of a node (operand 2 moves into first place).
alg_expr_node* alg_list_pop(alg_expr_node* node);
// Removes and returns the last operand.
alg_expr_node* alg_list_pop_last(alg_expr_node* node);
