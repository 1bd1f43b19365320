// The term order of the arrange command: a result sorted for display with
// its divisions made explicit (a*b^-1 shown as a/b), numbers ordered among
// themselves, and ties between equal terms broken by their written form.
// Trees are taken by ownership and the result returned.
#pragma once

struct alg_expr_node;

alg_expr_node* alg_sort_for_arrange(alg_expr_node* tree);
// Products with b^-1 factors after the first: f*b^-1 becomes f/b.
alg_expr_node* normalize_divides(alg_expr_node* tree);
alg_expr_node* alg_arrange_sort_node(alg_expr_node* tree);
int alg_arrange_compare_PLUS_for_output(const alg_expr_node* a, const alg_expr_node* b);
int alg_arrange_compare_TIMES_for_output(const alg_expr_node* a, const alg_expr_node* b);
// A copy of node (borrowed) with a unary minus turned into a product by -1.
alg_expr_node* alg_arrange_unary_minus_as_times(const alg_expr_node* node);
// node (consumed) with a division a/b written as a*b^-1.
alg_expr_node* alg_arrange_divide_as_times(alg_expr_node* node);
