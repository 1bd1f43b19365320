// The remaining statistics of the CAS: mean and mode (with optional
// frequencies), variance and stdDev (sample, or population with the switch
// 1), and max and min of a list, of two values or element by element. Each
// handler consumes its command node and answers errors as error nodes.
#pragma once

struct alg_expr_node;

alg_expr_node* alg_mean_main(alg_expr_node* node);
alg_expr_node* alg_mode_main(alg_expr_node* node);
alg_expr_node* alg_variance_main(alg_expr_node* node);
alg_expr_node* alg_stddev_main(alg_expr_node* node);
alg_expr_node* alg_max_main(alg_expr_node* node);
alg_expr_node* alg_min_main(alg_expr_node* node);
