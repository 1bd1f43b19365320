// The list commands that reorder or cut a list without computing with its
// elements: sortA, sortD, subList, rotate, shift and the empty-list
// builder. Positions are 1-based. Each handler consumes its command node
// and answers errors as error nodes.
#pragma once

#include <vector>

struct alg_expr_node;

alg_expr_node* alg_sorta_main(alg_expr_node* node);
alg_expr_node* alg_sortd_main(alg_expr_node* node);
alg_expr_node* alg_sublist_main(alg_expr_node* node);
// rotate(list, n): left by n places; one place to the right without n.
alg_expr_node* alg_rotate_main(alg_expr_node* node);
// shift(list, n): left by n places, the freed places Undefined; one place to
// the right without n.
alg_expr_node* alg_shift_main(alg_expr_node* node);
// A new empty list; the operand is freed.
alg_expr_node* alg_nlist_main(alg_expr_node* node);

// Shared with the statistics commands: 1 for a relation or a list, the
// kinds no list element may be.
int alg_is_relation_or_list(const alg_expr_node* x);
// An operand made exact; 1 and its value in *v when it is an integer node
// that fits in 32 bits (x borrowed).
int alg_exact_small_integer(const alg_expr_node* x, long* v);
// The operands of a node in order, borrowed: one walk of the operand
// chain instead of a walk per position.
std::vector<alg_expr_node*> alg_list_items(const alg_expr_node* list);
