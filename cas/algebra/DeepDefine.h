// Evaluation inside a user-function body before it is applied.
#pragma once

struct alg_expr_node;

// Products and logarithms deep inside the tree are evaluated (their operands
// as they stand); the tree is consumed and returned.
alg_expr_node* alg_deep_define_evaluate(alg_expr_node* tree);
