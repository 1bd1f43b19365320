#include "cas/calculus/LimitMain.h"

alg_expr_node* alg_limit_main(alg_expr_node* node) { return node; }

int alg_outside_domain(const alg_expr_node*, const alg_expr_node*, const alg_expr_node*, int) { return 0; }
