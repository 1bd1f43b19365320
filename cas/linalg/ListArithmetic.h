// The list commands that compute with the elements: cuml, sum, prod, the
// list of differences, percent, seq and polyEval. Each handler consumes its
// command node and answers errors as error nodes. In the assistant mode the
// arithmetic is built as unevaluated nodes and handed to the assistant's
// evaluator, which keeps it as written.
#pragma once

struct alg_expr_node;

// The most values a list can hold; seq refuses longer results.
constexpr long ALG_SEQ_LIMIT = 65535;

alg_expr_node* alg_cuml_main(alg_expr_node* node);
// sum(list) or sum(list, frequencies).
alg_expr_node* alg_summ_main(alg_expr_node* node);
// prod(list) or prod(list, frequencies).
alg_expr_node* alg_prodm_main(alg_expr_node* node);
alg_expr_node* alg_dlist_main(alg_expr_node* node);
alg_expr_node* alg_percent_main(alg_expr_node* node);
// seq(expr, var, start, end[, step]).
alg_expr_node* alg_seq2_main(alg_expr_node* node);
// polyEval(coefficients[, x]), highest power first.
alg_expr_node* alg_polyeval_main(alg_expr_node* node);
