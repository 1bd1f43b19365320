/*
 * Tests for null first, then the kind of the root, and searches inside the expression for truth
 * values and connectives only at the end.
 */
#include "cas/commands/RemovedTypes.h"

#include "cas/algebra/ArgumentChecks.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"

int alg_is_removed_type1(const alg_expr_node* x) {
    if (!x) return 0;
    if (alg_is_general_eqn_type(x)) return 1;
    if (x->tag == TAG_STRING || x->tag == TAG_LIST || x->tag == TAG_MATRIX) return 1;
    return alg_has_true_or_false(x) || alg_test_map(x, alg_is_logical_operator) ? 1 : 0;
}
