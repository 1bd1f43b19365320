/*
 * Walks a tree depth first, recalling symbols in place and relinking each child to what the
 * recursion returns.
 */
#include "cas/commands/RecallAllVars.h"

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Variables.h"

alg_expr_node* alg_recall_all_vars(alg_expr_node* t) {
    if (!t) return t;
    if (t->tag == TAG_SYMBOL) {
        alg_recall_variable(&t);
        // The recalled value is not walked again here.
        return t;
    }
    if (alg_is_leaf(t)) return t;
    alg_check_stack();
    t->first = alg_recall_all_vars(t->first);
    for (alg_link_node* c = t->rest; c; c = c->next) c->operand = alg_recall_all_vars(c->operand);
    return t;
}
