/*
 * Walks a tree bottom-up and replaces tiny nonzero reals by 0.0. Only the ancestors of a replaced
 * real are evaluated again, so an untouched subtree keeps its nodes as they are.
 */
#include "cas/solve/FloatCleaning.h"

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "numbers/CalArith.h"
#include "numbers/CalRelations.h"

namespace {

alg_expr_node* cleaning_walk(alg_expr_node* t, bool* changed) {
    if (!t) return t;
    if (t->tag == TAG_REAL) {
        const obcd v = alg_real_of(t);
        // An exact zero is passed over, since reporting it as a change would evaluate its
        // ancestors again for nothing.
        if (!real_is_zero(v) && is_almost_tiny(v)) {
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

int is_almost_tiny(obcd v) {
    // 1E-4 and 1E-5, made from 1E-6 by exact decimal shifts.
    int err = 0;
    // Both bounds are built once, on the first call; which one applies is decided anew at each
    // call.
    static obcd bound = real_mult(smallnumber(), real_ten, &err);
    static obcd numericBound = real_mult(bound, real_ten, &err);
    Cal_abs_OBC(&v);
    return Cal_relat(&v, Is_numeric_poly_check() ? &numericBound : &bound) == RLT ? 1 : 0;
}

alg_expr_node* alg_clean_floats_solve(alg_expr_node* t) {
    bool changed = false;
    return cleaning_walk(t, &changed);
}
