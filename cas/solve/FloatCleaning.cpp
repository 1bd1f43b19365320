#include "cas/solve/FloatCleaning.h"

#include "cas/kernel/BcdReals.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"

namespace {
alg_expr_node* cleaning_walk(alg_expr_node* t, bool* changed) {
    if (!t) return t;
    if (t->tag == TAG_REAL) {
        const obcd v = alg_real_of(t);
        if (!real_is_zero(v) && is_more_tiny(v)) {
            alg_set_real(t, real_zero);
            *changed = true;
        }
        return t;
    }
    if (alg_is_leaf(t)) return t;
    bool below = false;
    t->first = cleaning_walk(t->first, &below);
    for (alg_link_node* c = t->rest; c; c = c->next) c->operand = cleaning_walk(c->operand, &below);
    if (!below) return t;
    *changed = true;
    t->flags = static_cast<uint8_t>(t->flags & ~ALG_FINAL);
    return alg_evaluate(t);
}
} // namespace

alg_expr_node* alg_clean_floats_solve(alg_expr_node* t) {
    bool changed = false;
    return cleaning_walk(t, &changed);
}
