// Walking, splicing and shortening the operand chain of any node (lists,
// sums, products, relations, error nodes alike). Operand 1 sits in the
// node's first field, operands 2.. on link cells; a missing cell names the
// place of operand 1. None of these raises an error of its own beyond the
// operand-count limit; each says which inputs its callers must not give.
#pragma once

#include <cstdint>

struct alg_expr_node;
struct alg_link_node;

// The most operands a node can count (its count is 16 bits).
constexpr int ALG_MAX_OPERANDS = 65535;

// Operand 1 into *operand; the first cell (operand 2's), null when the node
// has fewer than two operands.
alg_link_node* alg_list_first(const alg_expr_node* node, alg_expr_node** operand);
// Null for a null cell (*operand untouched); else the cell's operand into
// *operand and the next cell.
alg_link_node* alg_list_next(const alg_link_node* cell, alg_expr_node** operand);
// Stores x in the cell, or in the node's first field when cell is null; the
// old operand stays with the caller.
void alg_list_replace_part(alg_expr_node* node, alg_link_node* cell, alg_expr_node* x);
// Links x (consumed) after the cell, or as operand 2 when cell is null; the
// node must have an operand. Returns the new cell. A node already at the
// operand limit frees x and raises error 4.
alg_link_node* alg_list_insert_after(alg_expr_node* node, alg_link_node* cell, alg_expr_node* x);
// Removes and returns operand 1 (operand 2 moves into first place); null
// for an empty node.
alg_expr_node* alg_list_pop(alg_expr_node* node);
// Removes and returns the last operand; null for an empty node.
alg_expr_node* alg_list_pop_last(alg_expr_node* node);
// A new list of copies of the first n operands (n at most the count).
alg_expr_node* alg_list_copy_first_n(const alg_expr_node* list, int n);
// a with b's operands moved to its end; both consumed. An empty a gives b,
// an empty b gives a. Error node 4 (both freed) when the two together would
// pass the operand limit.
alg_expr_node* alg_append_list(alg_expr_node* a, alg_expr_node* b);
// 1 when a direct operand holds a list or a matrix and no user-function
// call anywhere inside it.
int alg_type_is_present_list_syntax(const alg_expr_node* node);
