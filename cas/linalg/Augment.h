// The augment command: two lists joined end to end, or two matrices of
// equal row counts side by side.
#pragma once

struct alg_expr_node;

alg_expr_node* alg_augment_main(alg_expr_node* node);
