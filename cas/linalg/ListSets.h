// Lists kept as sets. A sorted set ascends in the structural order of
// alg_compare without repeats (solution sets, variable and symbol lists,
// factor and substitution lists); equations with the same left side are
// ordered by their right sides, real ones before complex ones. An unsorted
// set keeps its members in the order they came, without repeats (the codes
// of an error node). They work on the operands of any node.
#pragma once

struct alg_expr_node;

// Inserts x (consumed) in order unless an equal member is there (x freed);
// returns the set.
alg_expr_node* alg_sorted_list_add(alg_expr_node* set, alg_expr_node* x);
// 1 when the set holds a member equal to x (both borrowed).
int alg_sorted_list_contains(const alg_expr_node* set, const alg_expr_node* x);
// A copy of the first member of a (in a's order) that b holds, or null
// (both borrowed).
alg_expr_node* alg_sorted_list_common_element(const alg_expr_node* a, const alg_expr_node* b);
// A new set of copies of a's members that b holds; both consumed. An empty
// argument is itself the result (the other freed).
alg_expr_node* alg_sorted_list_intersection(alg_expr_node* a, alg_expr_node* b);
// The members up to the first one greater than bound; the rest and the
// bound freed. A set whose first member is greater gives a new empty list.
alg_expr_node* alg_curtail_sorted_list(alg_expr_node* set, alg_expr_node* bound);
// Appends x (consumed) unless a member compares equal to it (x freed).
alg_expr_node* alg_unsorted_list_add(alg_expr_node* set, alg_expr_node* x);
// a with b's members added in b's order; both consumed. An empty a gives b
// as it is.
alg_expr_node* alg_unsorted_list_union(alg_expr_node* a, alg_expr_node* b);
