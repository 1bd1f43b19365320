/*
 * Finds the first factor (a + r)^-1 of a product in which exactly one term holds a square root,
 * and rebuilds the quotient with a - r above and the expanded (a + r)(a - r) below.
 */
#include "cas/algebra/ConjugateQuotient.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// The denominator 2 is what counts, so x^(3/2) is a root as well. A product such as 3*x^(1/2)
// counts through any of its factors; sums are not searched.
bool cq_is_root(const alg_expr_node* e) {
    if (e->tag == TAG_TIMES) {
        for (int i = 1; i <= e->count; ++i)
            if (cq_is_root(alg_operand(e, i))) return true;
        return false;
    }
    if (e->tag != TAG_POWER || e->count != 2) return false;
    const alg_expr_node* k = e->rest->operand;
    if (k->tag != TAG_RATIONAL || k->count != 2) return false;
    return alg_sameas_byte(k->rest->operand, 2) != 0;
}

// The operand index of a denominator a + r, r a term with a square root and
// a free of one, under the power -1; 0 when there is none.
int cq_denominator(const alg_expr_node* x) {
    for (int i = 1; i <= x->count; ++i) {
        const alg_expr_node* f = alg_operand(x, i);
        if (f->tag != TAG_POWER || f->count != 2 || !alg_is_numeric_minus_one(f->rest->operand)) continue;
        const alg_expr_node* d = f->first;
        if (d->tag != TAG_PLUS || d->count != 2) continue;
        // Unequal means exactly one root term; x^(1/2) + y^(1/2) is passed over.
        if (cq_is_root(d->first) != cq_is_root(d->rest->operand)) return i;
    }
    return 0;
}

} // namespace

alg_expr_node* alg_conjugate_quotient(alg_expr_node* x) {
    if (!x || x->tag != TAG_TIMES) return x;
    const int at = cq_denominator(x);
    if (!at) return x;
    const alg_expr_node* d = alg_operand(x, at)->first;
    const bool firstIsRoot = cq_is_root(d->first);
    const alg_expr_node* a = firstIsRoot ? d->rest->operand : d->first;
    const alg_expr_node* r = firstIsRoot ? d->first : d->rest->operand;
    // For y - x^(1/2), a is y and r is -x^(1/2), so the conjugate is y + x^(1/2) and the new
    // denominator y^2 - x. Both a and r point into x, which must live until the copies are made.
    alg_expr_node* conjugate =
        alg_expression_minus_expression(alg_copy(a), alg_copy(r));
    alg_expr_node* below = alg_expand(alg_expression_times_expression(alg_copy(d), alg_copy(conjugate)));
    alg_expr_node* above = conjugate;
    for (int i = 1; i <= x->count; ++i)
        if (i != at) above = alg_expression_times_expression(above, alg_copy(alg_operand(x, i)));
    alg_delete(x);
    return alg_expression_divided_by_expression(above, below);
}
