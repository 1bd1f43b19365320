// Output order and output signs: the order in which terms and factors of a
// result are shown (numbers first in products, x, y and z last; terms by
// falling degree), the pulling out of negative leading terms and the move of
// the factor i to the end of a product. Trees are taken by ownership and the
// result returned, as in OutputForm.h.
#pragma once

struct alg_expr_node;

// Terms and factors in output order, bottom-up; nodes with the as-written
// mark and everything while output_as_is_flag is set keep their order.
alg_expr_node* alg_sort_for_output(alg_expr_node* t);
// The same with numbers ordered among themselves.
alg_expr_node* alg_sort_for_assistant_output(alg_expr_node* t);
// Factor order: -1 puts p first.
int alg_compare_for_TIMES(const alg_expr_node* p, const alg_expr_node* q);
// Term order (held terms last once sorted descending).
int alg_compare_PLUS_for_output(const alg_expr_node* p, const alg_expr_node* q);

// 1 when the tree's leading term is negative (its value when it can be
// approximated, else its first operand's sign).
int alg_is_leading_term_negative_for_output(const alg_expr_node* t);
// -t in output form.
alg_expr_node* alg_negate_for_output(alg_expr_node* t);
// Negative leading terms of factors, bases and function arguments pulled out
// where the sign can move (odd functions, odd powers) or drop (even ones).
alg_expr_node* alg_leading_terms_positive_for_ouput(alg_expr_node* t);
// A leading imaginary factor b*i of a product becomes b with i last.
alg_expr_node* alg_clean_i_nodes(alg_expr_node* t);
