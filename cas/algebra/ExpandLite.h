// The lighter expansion: products distributed over sums at every level,
// bottom-up, in the recursive expansion mode.
#pragma once

struct alg_expr_node;

// t with its products over sums multiplied out (consumed); with
// keepSmaller a product stays when it has fewer nodes than its expansion.
// The previous expansion mode comes back.
alg_expr_node* alg_expand_recursive_lite(alg_expr_node* t, int keepSmaller);
// The worker on a slot: 1 when it met a product over sums (even one it
// kept), so that the parents are evaluated again.
int alg_do_expand_recursive_lite(alg_expr_node** slot, int keepSmaller);
