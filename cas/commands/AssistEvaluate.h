// The evaluator of the assistant (unsimplified) mode, as far as it is built.
#pragma once

struct alg_expr_node;

// t consumed. For now the ordinary evaluation; symbols keep themselves in
// the assistant mode there.
alg_expr_node* assist_evaluate(alg_expr_node* t);
// diff and integral nodes of t evaluated in the assistant mode; null when
// nothing was done (always, until the assistant rules exist). t not consumed.
alg_expr_node* assistant_diff_integrate(alg_expr_node* t);
