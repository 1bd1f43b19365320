/*
 * Searches an expression tree depth first for constn nodes, to compare them all with the first or
 * to replace that first one in place.
 */
#include "cas/commands/ConstnParameters.h"

#include "cas/kernel/Compare.h"
#include "cas/kernel/Nodes.h"

namespace {

// The first constn node of e, or null.
const alg_expr_node* cn_first(const alg_expr_node* e) {
    if (!e) return nullptr;
    if (e->tag == TAG_CONSTN) return e;
    if (alg_is_leaf(e)) return nullptr;
    for (int i = 1; i <= e->count; ++i)
        if (const alg_expr_node* c = cn_first(alg_operand(e, i))) return c;
    return nullptr;
}

bool cn_all_same(const alg_expr_node* e, const alg_expr_node* c) {
    if (!e) return true;
    if (e->tag == TAG_CONSTN) return alg_are_same(e, c);
    if (alg_is_leaf(e)) return true;
    for (int i = 1; i <= e->count; ++i)
        if (!cn_all_same(alg_operand(e, i), c)) return false;
    return true;
}

} // namespace

int alg_has_one_constn(const alg_expr_node* e) {
    const alg_expr_node* c = cn_first(e);
    // The null test matters: cn_all_same is also true for an expression without any constn.
    return c && cn_all_same(e, c);
}

int alg_subst_const_to_sym(alg_expr_node** slot, const alg_expr_node* sym) {
    alg_expr_node* e = *slot;
    if (!e) return 0;
    if (e->tag == TAG_CONSTN) {
        // The old node is freed before sym is copied, so sym must not point into it.
        alg_delete(e);
        *slot = alg_copy(sym);
        return 1;
    }
    if (alg_is_leaf(e)) return 0;
    // Stopping at the first success leaves later occurrences, even identical ones, untouched.
    if (alg_subst_const_to_sym(&e->first, sym)) return 1;
    for (alg_link_node* c = e->rest; c; c = c->next)
        if (alg_subst_const_to_sym(&c->operand, sym)) return 1;
    return 0;
}
