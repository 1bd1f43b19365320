// The rule sets of sums, products and powers: the evaluation handlers of
// tags 13, 12 and 14. Numeric operands are folded by the number tower; other
// operands keep their order.
#pragma once

struct alg_expr_node;

alg_expr_node* alg_plus_top(alg_expr_node* n);
alg_expr_node* alg_times_top(alg_expr_node* n);
alg_expr_node* alg_power_top(alg_expr_node* n);
