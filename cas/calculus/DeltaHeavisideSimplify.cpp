#include "cas/calculus/DeltaHeavisideSimplify.h"

alg_expr_node* alg_apply_delta_simplify(alg_expr_node* x, const alg_expr_node*) { return x; }

alg_expr_node* alg_apply_heaviside_simplify(alg_expr_node* x) { return x; }
