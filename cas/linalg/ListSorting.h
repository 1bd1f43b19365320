// Sorting lists by the decimal value of their elements, with a parallel
// list moved along. Every sort works on the approximation table of the
// list: the decimal value of each element, a real or a signed infinity, in
// the list's order; -infinity sorts below every real and +infinity above.
// The sorts are stable.
#pragma once

struct alg_expr_node;

// The approximation table of list (borrowed on success); when an element
// approximates to the unsigned infinity, Undefined or an error the list is
// freed and a new Undefined node returned, and when one approximates to
// anything else that is no real (complex, symbolic) the list is freed and
// error node 16 returned. Runs with the built-in BCD back end.
alg_expr_node* sort_app_table(alg_expr_node* list);
// Sorts *keys ascending and moves *companion's elements (same length) the
// same way. When the table cannot be made, *keys becomes its Undefined or
// error node and *companion is left alone.
void alg_median_sort(alg_expr_node** keys, alg_expr_node** companion);
// list sorted ascending (descending), asking the exact order of the
// elements first and their approximations where it cannot tell; both
// consumed. A break raises error 1.
alg_expr_node* alg_sorta_top(alg_expr_node* list, alg_expr_node* table);
alg_expr_node* alg_sortd_top(alg_expr_node* list, alg_expr_node* table);
