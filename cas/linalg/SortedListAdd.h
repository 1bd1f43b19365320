// Lists kept in canonical order without repeats.
#pragma once

struct alg_expr_node;

// Inserts t (consumed) into list (tag 7, kept in the structural order of
// alg_compare) unless an equal element is there; returns the list.
alg_expr_node* alg_sorted_list_add(alg_expr_node* list, alg_expr_node* t);
