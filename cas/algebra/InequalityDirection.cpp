/*
 * Sorts a node by its tag alone, so null falls to 0 and strictness is not reported.
 */
#include "cas/algebra/InequalityDirection.h"

#include "cas/kernel/Nodes.h"

int alg_inequality_direction(const alg_expr_node* n) {
    if (!n) return 0;
    switch (n->tag) {
    case TAG_LESS:
    case TAG_LESS_EQUAL:
        return -1;
    case TAG_GREATER:
    case TAG_GREATER_EQUAL:
        return 1;
    default:
        return 0;
    }
}
