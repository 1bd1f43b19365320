#include "cas/algebra/Expansion.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/SumRules.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/linalg/ListOps.h"

namespace {

// Each term t of the sum s becomes make(t, copy of other); the first term
// takes other itself. The sum then goes through the sum rule.
template <class Make>
alg_expr_node* exp_over_terms(alg_expr_node* s, alg_expr_node* other, Make make) {
    alg_expr_node** slot = &s->first;
    alg_link_node* cell = s->rest;
    alg_expr_node* firstOther = other;
    for (alg_link_node* c = cell; c; c = c->next) c->operand = make(c->operand, alg_copy(other));
    *slot = make(*slot, firstOther);
    alg_compute_numeric_flag(s);
    return alg_plus_top(s);
}

} // namespace

alg_expr_node* alg_distribute(alg_expr_node* a, alg_expr_node* b) {
    if (a && a->tag == TAG_PLUS && a->count > 0)
        return exp_over_terms(a, b, [](alg_expr_node* t, alg_expr_node* o) { return alg_distribute(t, o); });
    if (!b || b->tag != TAG_PLUS || b->count == 0) return alg_expression_times_expression(a, b);
    return exp_over_terms(b, a, [](alg_expr_node* t, alg_expr_node* o) { return alg_distribute(o, t); });
}

namespace {
alg_expr_node* build_expand(alg_expr_node* a) {
    if (!a || alg_is_leaf(a)) return a;
    for (int i = 1; i <= a->count; ++i) {
        // Operands first, in place.
        alg_expr_node** slot = &a->first;
        alg_link_node* cell = a->rest;
        for (int k = 1; k < i; ++k) {
            slot = &cell->operand;
            cell = cell->next;
        }
        *slot = build_expand(*slot);
    }
    if (a->tag == TAG_TIMES) {
        alg_expr_node* product = alg_list_pop(a);
        while (a->count > 0) product = alg_distribute(product, alg_list_pop(a));
        alg_delete(a);
        return product;
    }
    if (a->tag == TAG_POWER && a->count == 2 && a->first && a->first->tag == TAG_PLUS &&
        a->rest->operand->tag == TAG_INTEGER && !alg_numeric_is_minus(a->rest->operand) &&
        alg_compare_to_byte(a->rest->operand, 16) <= 0) {
        const int n = alg_integer_of(a->rest->operand)->digit[0];
        alg_expr_node* base = a->first;
        alg_expr_node* product = alg_one();
        for (int k = 0; k < n; ++k) product = alg_distribute(product, alg_copy(base));
        alg_delete(a);
        return product;
    }
    return alg_evaluate_node(a);
}
} // namespace

alg_expr_node* alg_expand(alg_expr_node* a) { return build_expand(alg_evaluate(a)); }
