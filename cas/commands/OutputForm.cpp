#include "cas/commands/OutputForm.h"

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/TreeQueries.h"

alg_expr_node* alg_clean_for_output(alg_expr_node* t, int /*simplify*/) {
    if (t && t->tag >= TAG_RATIONAL) t = alg_clean_inert_nodes(t);
    return t;
}

alg_expr_node* alg_clean_inert_nodes(alg_expr_node* t) {
    if (!t || alg_is_leaf(t)) return t;
    alg_check_stack();
    t->first = alg_clean_inert_nodes(t->first);
    for (alg_link_node* c = t->rest; c; c = c->next) c->operand = alg_clean_inert_nodes(c->operand);
    switch (t->tag) {
    case TAG_INERT:
    case TAG_HELD:
    case TAG_PROTECT:
    case TAG_UNPROTECT:
    case TAG_RESULT_WRAPPER:
        return alg_extract_first(t);
    case TAG_FIXED_PRODUCT:
        t->tag = TAG_TIMES;
        break;
    default:
        break;
    }
    return t;
}

alg_expr_node* alg_convert_r_theta_format(alg_expr_node* t) {
    set_complex_r_theta_mode(0);
    return t;
}

int alg_remove_inert_on_func(alg_expr_node** slot, uint8_t tag) {
    alg_expr_node* t = *slot;
    if (!t || alg_is_leaf(t)) return 0;
    alg_check_stack();
    int changed = 0;
    if (t->tag == TAG_INERT && t->count == 1 && t->first && t->first->tag == tag) {
        *slot = alg_extract_first(t);
        t = *slot;
        changed = 1;
        if (alg_is_leaf(t)) return changed;
    }
    changed |= alg_remove_inert_on_func(&t->first, tag);
    for (alg_link_node* c = t->rest; c; c = c->next) changed |= alg_remove_inert_on_func(&c->operand, tag);
    return changed;
}
