#include "cas/algebra/Simplify.h"

alg_expr_node* alg_simplify(alg_expr_node* t) { return t; }
alg_expr_node* alg_simplify_factor(alg_expr_node* t) { return t; }
alg_expr_node* alg_simplify_trig_lite(alg_expr_node* t) { return t; }
