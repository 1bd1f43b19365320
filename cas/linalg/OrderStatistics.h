// The order statistics of the CAS: median, the quartiles Q1 and Q3 and
// percentile, in exact arithmetic over a data list and an optional list of
// frequencies. Set-up flag 34 chooses the quartile rule: 0 the medians of
// the lower and upper halves, any other value the quartiles on the data.
// Each handler consumes its command node and answers errors as error nodes.
#pragma once

struct alg_expr_node;

alg_expr_node* alg_median_main(alg_expr_node* node);
alg_expr_node* alg_q1_main(alg_expr_node* node);
alg_expr_node* alg_q3_main(alg_expr_node* node);
// percentile(list, p) or percentile(list, frequencies, p), p from 0 to 100.
alg_expr_node* alg_percentile_main(alg_expr_node* node);

// 1 when a frequency lies outside what the statistics accept: exactly 0,
// or a real strictly between 1E-10 and 1E10. Clears *allInteger when f is
// no integer node. f borrowed.
int alg_expression_is_freq_outside_domain(const alg_expr_node* f, int* allInteger);
// The mean of a and b (borrowed); in the assistant mode an unevaluated
// quotient.
alg_expr_node* alg_mean_of_two(const alg_expr_node* a, const alg_expr_node* b);
// Replaces both lists by new lists without the pairs whose frequency is
// exactly zero.
void alg_delete_freq_zero(alg_expr_node** data, alg_expr_node** frequencies);
