// Editing a list by 0-based position. Positions are not checked against
// the count: callers keep them in range.
#pragma once

struct alg_expr_node;

// Frees the element at pos and stores x (consumed) there; returns the list.
alg_expr_node* alg_rset_list(alg_expr_node* list, alg_expr_node* x, int pos);
// Frees the last element (the list must not be empty); returns the list.
alg_expr_node* alg_delete_last_list(alg_expr_node* list);
// Frees the element at pos with its cell; returns the list.
alg_expr_node* alg_delete_list_n(alg_expr_node* list, int pos);
// x (consumed) becomes the element at pos, 0 to count; returns the list.
alg_expr_node* alg_insert_list_n(alg_expr_node* list, alg_expr_node* x, int pos);
