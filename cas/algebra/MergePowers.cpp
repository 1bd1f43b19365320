#include "cas/algebra/MergePowers.h"

#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"

namespace {

bool mp_is_rational_power(const alg_expr_node* f) {
    return f && f->tag == TAG_POWER && f->count == 2 && f->rest->operand->tag == TAG_RATIONAL;
}

} // namespace

alg_expr_node* alg_merge_rational_power(alg_expr_node* x) {
    if (!x || alg_is_leaf(x)) return x;
    alg_check_stack();
    x->first = alg_merge_rational_power(x->first);
    for (alg_link_node* c = x->rest; c; c = c->next) c->operand = alg_merge_rational_power(c->operand);
    return alg_merge_rational_power_node(x);
}

alg_expr_node* alg_merge_rational_power_node(alg_expr_node* x) {
    if (!x || x->tag != TAG_TIMES || x->count < 2 || (x->flags & ALG_KEEP_FORM)) return x;
    std::vector<alg_expr_node*> factors;
    while (x->count > 0) factors.push_back(alg_list_pop(x));
    bool merged = false;
    for (size_t i = 0; i < factors.size(); ++i) {
        alg_expr_node* p = factors[i];
        if (!mp_is_rational_power(p)) continue;
        bool allPositive = alg_is_positive_real(p->first) != 0;
        for (size_t j = i + 1; j < factors.size(); ++j) {
            alg_expr_node* q = factors[j];
            if (!q || !mp_is_rational_power(q) || !alg_are_same(p->rest->operand, q->rest->operand)) continue;
            const bool positive = alg_is_positive_real(q->first) != 0;
            if (!positive && !allPositive) continue;
            allPositive = allPositive && positive;
            alg_expr_node* base = q->first;
            alg_expr_node* exponent = q->rest->operand;
            alg_free_node_shell(q);
            alg_delete(exponent);
            factors[j] = nullptr;
            p->first = alg_expression_times_expression(p->first, base);
            merged = true;
        }
    }
    for (alg_expr_node* f : factors)
        if (f) alg_append(x, f);
    if (!merged) return x;
    if (x->count == 1) return alg_extract_first(x);
    return alg_compute_numeric_flag(x);
}
