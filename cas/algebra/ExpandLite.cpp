/*
 * Multiplies products over sums out from the leaves upward: the worker expands the operands of a
 * node, evaluates the node again if one of them reported a change, and then replaces a product
 * that has a sum among its factors. The entry point wraps the worker in the recursive expansion
 * mode.
 */
#include "cas/algebra/ExpandLite.h"

#include "cas/algebra/Expansion.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// The factors of a product multiplied into each other from a copy of the
// first; 0 as soon as the running product is 0.
alg_expr_node* el_multiplied_out(const alg_expr_node* p) {
    alg_expr_node* r = alg_copy(p->first);
    for (const alg_link_node* c = p->rest; c; c = c->next) {
        // Copies are multiplied, so p stays whole for the size comparison in the caller.
        r = alg_distribute(r, alg_copy(c->operand));
        if (r->tag == TAG_INTEGER && alg_is_numeric_zero(r)) break;
    }
    return r;
}

} // namespace

int alg_do_expand_recursive_lite(alg_expr_node** slot, int keepSmaller) {
    alg_expr_node* n = *slot;
    if (!n || alg_is_leaf(n)) return 0;
    CASBreakCheck0();
    alg_check_stack();
    int changed = 0;
    changed |= alg_do_expand_recursive_lite(&n->first, keepSmaller);
    for (alg_link_node* c = n->rest; c; c = c->next) changed |= alg_do_expand_recursive_lite(&c->operand, keepSmaller);
    if (changed) n = alg_evaluate_node(n);
    // Tested after the evaluation above, which can turn n into a node of another tag.
    if (n->tag == TAG_TIMES && n->count > 0 && alg_member_has_type(n, TAG_PLUS)) {
        alg_expr_node* out = el_multiplied_out(n);
        // With equal node counts the expansion wins.
        if (keepSmaller && alg_nodecount(n) < alg_nodecount(out)) {
            alg_delete(out);
        } else {
            alg_delete(n);
            n = out;
        }
        changed = 1;
    }
    *slot = n;
    return changed;
}

alg_expr_node* alg_expand_recursive_lite(alg_expr_node* t, int keepSmaller) {
    ExpansionModeScope mode(EXPAND_RECURSIVE);
    alg_do_expand_recursive_lite(&t, keepSmaller);
    return t;
}
