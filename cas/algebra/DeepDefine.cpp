#include "cas/algebra/DeepDefine.h"

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"

alg_expr_node* alg_deep_define_evaluate(alg_expr_node* tree) {
    if (!tree || alg_is_leaf(tree) || alg_is_final(tree)) return tree;
    alg_check_stack();
    tree->first = alg_deep_define_evaluate(tree->first);
    for (alg_link_node* c = tree->rest; c; c = c->next) c->operand = alg_deep_define_evaluate(c->operand);
    if (tree->tag == TAG_TIMES || tree->tag == TAG_LN || tree->tag == TAG_LOG) return alg_evaluate_node(tree);
    return tree;
}
