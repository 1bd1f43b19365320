// Evaluation inside a user-function body before it is applied.
#pragma once

struct alg_expr_node;

// Bottom-up through a tree holding products or logarithms: every product is
// put through the product rule again and every log(b, x) rewritten into
// natural logarithms (log(x) for b = 10); the tree is consumed and returned.
alg_expr_node* alg_deep_define_evaluate(alg_expr_node* tree);
