// The evaluator of the assistant (unsimplified) mode, as far as it is built.
#pragma once

struct alg_expr_node;

// t consumed. For now the ordinary evaluation; symbols keep themselves in
// the assistant mode there.
alg_expr_node* assist_evaluate(alg_expr_node* t);
// diff and integral nodes of t evaluated in the assistant mode; null when
// nothing was done (always, until the assistant rules exist). t not consumed.
alg_expr_node* assistant_diff_integrate(alg_expr_node* t);
// 1 with the row and column counts when t is matrix-valued: a matrix, or
// matrix arithmetic the assistant mode left unevaluated; else 0 with both
// counts 0. t borrowed. Malformed matrix arithmetic raises error 43 (a
// matrix beside a scalar, a matrix exponent, a factorial of a matrix) or 9
// (sizes that do not fit).
int assistant_is_mat(const alg_expr_node* t, int* rows, int* cols);
// The product rule of the assistant mode (x consumed): one factor stands
// alone, none gives 1; nested products are flattened, error operands passed
// on; an integer times the -1st power of an integer becomes the unreduced
// fraction n/m; everything else stays as written, with the numeric mark
// recomputed. Lists and relations among the factors are kept as they stand
// until the assistant's element-wise rules exist.
alg_expr_node* assistant_times_top(alg_expr_node* x);
