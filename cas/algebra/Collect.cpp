#include "cas/algebra/Collect.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"

namespace {

constexpr int kCollectMaxPower = 32767;

// The power of v that a factor stands for, -1 when it is no power of v.
int collect_power_of(const alg_expr_node* f, const alg_expr_node* v) {
    if (alg_are_same(f, v)) return 1;
    if (f->tag != TAG_POWER || f->count != 2 || !alg_are_same(f->first, v)) return -1;
    const alg_expr_node* e = f->rest->operand;
    if (e->tag != TAG_INTEGER || ip_is_negative(alg_integer_of(e))) return -1;
    if (ip_unsigned_compare_long(alg_integer_of(e), kCollectMaxPower) == 1) return -1;
    return static_cast<int>(ip_integer_to_long(alg_integer_of(e)));
}

// Splits a term into v^k times a coefficient (a new tree).
alg_expr_node* collect_split(const alg_expr_node* term, const alg_expr_node* v, int* k) {
    *k = 0;
    const int whole = collect_power_of(term, v);
    if (whole >= 0) {
        *k = whole;
        return alg_one();
    }
    if (term->tag != TAG_TIMES) return alg_copy(term);
    alg_expr_node* coefficient = alg_one();
    for (int i = 1; i <= term->count; ++i) {
        const alg_expr_node* f = alg_operand(term, i);
        const int p = collect_power_of(f, v);
        if (p >= 0) *k += p;
        else coefficient = alg_expression_times_expression(coefficient, alg_copy(f));
    }
    return coefficient;
}

} // namespace

alg_expr_node* alg_collect(alg_expr_node* e, const alg_expr_node* var) {
    if (!e || e->tag == TAG_ERROR || !var) return e;
    alg_expr_node* pairs = alg_coefficient_list(e, var);
    alg_expr_node* sum = alg_zero();
    for (int i = 1; i <= pairs->count; ++i) {
        const alg_expr_node* pair = alg_operand(pairs, i);
        const alg_expr_node* coefficient = pair->rest->operand;
        if (alg_is_numeric_zero(coefficient)) continue;
        const long k = ip_integer_to_long(alg_integer_of(pair->first));
        alg_expr_node* term = alg_copy(coefficient);
        if (k == 1) term = alg_expression_times_expression(term, alg_copy(var));
        else if (k > 1) term = alg_expression_times_expression(term, alg_expression_to_power(alg_copy(var), alg_from_long(k)));
        sum = alg_expression_plus_expression(sum, term);
    }
    alg_delete(pairs);
    return sum;
}

alg_expr_node* alg_coefficient_list(alg_expr_node* t, const alg_expr_node* v) {
    t = alg_expand(t);
    std::vector<std::pair<int, alg_expr_node*>> pairs;
    const int terms = !t ? 0 : t->tag == TAG_PLUS ? t->count : 1;
    for (int i = 1; i <= terms; ++i) {
        const alg_expr_node* term = t->tag == TAG_PLUS ? alg_operand(t, i) : t;
        if (alg_is_numeric_zero(term)) continue;
        int k = 0;
        alg_expr_node* coefficient = collect_split(term, v, &k);
        auto same = std::find_if(pairs.begin(), pairs.end(), [k](const auto& p) { return p.first == k; });
        if (same != pairs.end()) same->second = alg_expression_plus_expression(same->second, coefficient);
        else pairs.emplace_back(k, coefficient);
    }
    alg_delete(t);
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    for (const auto& [k, coefficient] : pairs) alg_append(list, alg_create_binary(TAG_LIST, alg_from_long(k), coefficient));
    return list;
}
