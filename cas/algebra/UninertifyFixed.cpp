/*
 * Both functions work from the leaves up, so the operands of a marker are already free of markers
 * when it is removed, and the returned pointer takes the place of the one passed in.
 */
#include "cas/algebra/UninertifyFixed.h"

#include "cas/algebra/ProductRules.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"

alg_expr_node* alg_uninertify_FIXED_noeval(alg_expr_node* tree) {
    if (!tree || alg_is_leaf(tree)) return tree;
    tree->first = alg_uninertify_FIXED_noeval(tree->first);
    for (alg_link_node* c = tree->rest; c; c = c->next) c->operand = alg_uninertify_FIXED_noeval(c->operand);
    if (tree->tag == TAG_FIXED_PRODUCT) {
        tree->tag = TAG_TIMES;
    } else if (tree->tag == TAG_HELD && tree->count == 1) {
        alg_expr_node* inner = tree->first;
        alg_free_node_shell(tree);
        return inner;
    }
    return tree;
}

alg_expr_node* alg_uninertify_FIXED(alg_expr_node* tree) {
    if (!tree || alg_is_leaf(tree)) return tree;
    tree->first = alg_uninertify_FIXED(tree->first);
    for (alg_link_node* c = tree->rest; c; c = c->next) c->operand = alg_uninertify_FIXED(c->operand);
    if (tree->tag == TAG_FIXED_PRODUCT) {
        tree->tag = TAG_TIMES;
        // Operands may have been replaced above, so the numeric flag is computed anew before the
        // product rule gets the node.
        return alg_times_top(alg_compute_numeric_flag(tree));
    }
    if (tree->tag == TAG_HELD && tree->count == 1) {
        alg_expr_node* inner = tree->first;
        alg_free_node_shell(tree);
        return alg_evaluate(inner);
    }
    // Any other node comes back unevaluated, even when an operand beneath it changed.
    return tree;
}
