#include "cas/solve/FactorLite.h"

alg_expr_node* alg_factor_lite(alg_expr_node* x) { return x; }
