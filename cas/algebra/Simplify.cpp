#include "cas/algebra/Simplify.h"

alg_expr_node* alg_simplify(alg_expr_node* t) { return t; }
