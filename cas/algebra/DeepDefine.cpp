/*
 * Applies the product rule and the logarithm rewrite again from the leaves of a tree upwards,
 * leaving alone any subtree that holds neither kind of node.
 */
#include "cas/algebra/DeepDefine.h"

#include "cas/algebra/Logarithms.h"
#include "cas/algebra/ProductRules.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"

alg_expr_node* alg_deep_define_evaluate(alg_expr_node* tree) {
    if (!tree || alg_is_leaf(tree) || tree->tag == TAG_PI || tree->tag == TAG_E) return tree;
    if (!alg_type_is_present2(tree, TAG_TIMES, TAG_LOG)) return tree;
    alg_check_stack();
    // Operands go first, so the rule for this node works on their rewritten forms.
    alg_map1(&tree, alg_deep_define_evaluate);
    if (tree->tag == TAG_TIMES) return alg_times_top(tree);
    if (tree->tag == TAG_LOG) return alg_logAB_to_log_core(tree);
    return tree;
}
