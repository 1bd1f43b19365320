/*
 * Marks y' by wrapping a copy, leaving the argument untouched.
 */
#include "cas/commands/DerivativeMarks.h"

#include "cas/kernel/Nodes.h"

alg_expr_node* alg_sdif(const alg_expr_node* e) { return alg_create_unary_nonnumber(TAG_DERIV1_MARK, alg_copy(e)); }
