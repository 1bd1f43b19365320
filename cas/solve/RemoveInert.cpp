/*
 * Strips inert wrappers from a tree in place, children before parents, relinking each changed
 * operand, and can then re-evaluate the result.
 */
#include "cas/solve/RemoveInert.h"

#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"

alg_expr_node* alg_remove_inert_no_reeval(alg_expr_node* tree) {
    if (!tree || alg_is_leaf(tree)) return tree;
    tree->first = alg_remove_inert_no_reeval(tree->first);
    for (alg_link_node* c = tree->rest; c; c = c->next) c->operand = alg_remove_inert_no_reeval(c->operand);
    if (tree->tag == TAG_INERT && tree->count == 1) {
        alg_expr_node* inner = tree->first;
        // Only the wrapper's own node is freed; inner lives on as the returned tree.
        alg_free_node_shell(tree);
        if (inner) inner->flags = static_cast<uint8_t>((inner->flags & ~ALG_FINAL) | ALG_SUBSTITUTED);
        return inner;
    }
    return tree;
}

alg_expr_node* alg_remove_inert(alg_expr_node* tree) { return alg_reevaluate(alg_remove_inert_no_reeval(tree)); }
