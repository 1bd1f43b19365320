#include "cas/algebra/ExpandLite.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"

alg_expr_node* alg_expand_recursive_lite(alg_expr_node* t, int /*mode*/) { return alg_expand(t); }
