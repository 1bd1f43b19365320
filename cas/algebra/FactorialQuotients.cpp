#include "cas/algebra/FactorialQuotients.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/RewriteWalk.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/algebra/TrigConversions.h"
#include "cas/linalg/ListOps.h"

#include <vector>

namespace {

constexpr int kMaxExponent = 32767;

const alg_expr_node* factorial_of(const alg_expr_node* t) {
    if (rw_is(t, TAG_FACTORIAL) && t->count == 1) return t;
    if (rw_is(t, TAG_POWER) && rw_is(t->first, TAG_FACTORIAL) && t->first->count == 1 && rw_is(rw_second(t), TAG_INTEGER))
        return t->first;
    return nullptr;
}

alg_expr_node* exponent_of(const alg_expr_node* t) {
    return rw_is(t, TAG_POWER) ? alg_copy(rw_second(t)) : alg_one();
}

bool small_exponent(const alg_expr_node* t) {
    if (!rw_is(t, TAG_POWER)) return true;
    alg_expr_node* limit = alg_from_long(kMaxExponent);
    const bool ok = alg_numeric_unsigned_compare(rw_second(t), limit) != 1;
    alg_delete(limit);
    return ok;
}

alg_expr_node* pair(alg_expr_node* c, alg_expr_node* k) {
    return alg_create_binary(TAG_LIST, c, k);
}

// Inserts a pair, keeping the list ascending by offset.
alg_expr_node* insert_sorted(alg_expr_node* pairs, alg_expr_node* p) {
    std::vector<alg_expr_node*> items;
    while (pairs->count > 0) items.push_back(alg_list_pop(pairs));
    auto at = items.begin();
    while (at != items.end() && alg_numeric_compare((*at)->first, p->first) != 1) ++at;
    items.insert(at, p);
    for (alg_expr_node* q : items) alg_append(pairs, q);
    return pairs;
}

// Splits an argument into a base and an integer offset (n + c).
void split_offset(const alg_expr_node* m, alg_expr_node** n, alg_expr_node** c) {
    if (rw_is(m, TAG_PLUS) && rw_is(m->first, TAG_INTEGER)) {
        alg_expr_node* rest = alg_copy(m);
        alg_remove_first_element(rest);
        *n = rest->count == 1 ? alg_extract_first(rest) : rest;
        *c = alg_copy(m->first);
        return;
    }
    *n = alg_copy(m);
    *c = alg_zero();
}

bool is_bad(const alg_expr_node* p) {
    return alg_is_null_infinity(p) || rw_is(p, TAG_UNDEFINED) || rw_is(p, TAG_ERROR) || alg_get_first_fatal_error(p);
}

} // namespace

int alg_first_factorial_term(alg_expr_node** slot, alg_expr_node** n, alg_expr_node** pairs) {
    const alg_expr_node* f = factorial_of(*slot);
    if (!f) return 0;
    alg_expr_node* c = nullptr;
    split_offset(f->first, n, &c);
    *pairs = alg_create_unary(TAG_LIST, pair(c, exponent_of(*slot)));
    alg_delete(*slot);
    *slot = alg_one();
    return 1;
}

int alg_factorial_compare(const alg_expr_node* term, const alg_expr_node* n) {
    const alg_expr_node* f = factorial_of(term);
    if (!f || !small_exponent(term)) return 0;
    const alg_expr_node* m = f->first;
    if (alg_are_same(m, n)) return 1;
    if (!rw_is(m, TAG_PLUS) || !rw_is(m->first, TAG_INTEGER)) return 0;
    alg_expr_node *base = nullptr, *c = nullptr;
    split_offset(m, &base, &c);
    const int same = alg_are_same(base, n);
    alg_delete(base);
    alg_delete(c);
    return same;
}

alg_expr_node* alg_extract_factorial_term(alg_expr_node** slot) {
    const alg_expr_node* m = factorial_of(*slot)->first;
    alg_expr_node* c = rw_is(m, TAG_PLUS) && rw_is(m->first, TAG_INTEGER) ? alg_copy(m->first) : alg_zero();
    alg_expr_node* p = pair(c, exponent_of(*slot));
    alg_delete(*slot);
    *slot = alg_one();
    return p;
}

int alg_factorial_compare2(const alg_expr_node* term, const alg_expr_node* n) {
    const alg_expr_node* f = factorial_of(term);
    if (!f || !small_exponent(term)) return 0;
    alg_expr_node* d = alg_expression_minus_expression(alg_copy(f->first), alg_copy(n));
    const int integer = rw_is(d, TAG_INTEGER);
    alg_delete(d);
    return integer;
}

alg_expr_node* alg_extract_factorial_term2(alg_expr_node** slot, const alg_expr_node* n) {
    const alg_expr_node* f = factorial_of(*slot);
    alg_expr_node* p = pair(alg_expression_minus_expression(alg_copy(f->first), alg_copy(n)), exponent_of(*slot));
    alg_delete(*slot);
    *slot = alg_one();
    return p;
}

alg_expr_node* alg_simplify_factorial_list(const alg_expr_node* n, alg_expr_node* pairs) {
    const alg_expr_node* last = alg_operand(pairs, pairs->count);
    const alg_expr_node* C = last->first;
    alg_expr_node* K = alg_copy(rw_second(last));
    alg_expr_node* Q = alg_one();
    for (int j = 1; j < pairs->count; ++j) {
        const alg_expr_node* pj = alg_operand(pairs, j);
        K = alg_expression_plus_expression(K, alg_copy(rw_second(pj)));
        // S = product of (n + i)^k over i = c+1 .. C.
        alg_expr_node* S = alg_one();
        alg_expr_node* i = alg_expression_plus_expression(alg_copy(pj->first), alg_one());
        while (alg_numeric_compare(i, C) != 1) {
            CASBreakCheck0();
            alg_expr_node* factor = alg_expression_to_power(alg_expression_plus_expression(alg_copy(n), alg_copy(i)),
                                                            alg_copy(rw_second(pj)));
            S = alg_expression_times_expression(S, factor);
            if (alg_is_numeric_zero(S)) break;
            i = alg_expression_plus_expression(i, alg_one());
        }
        alg_delete(i);
        Q = alg_expression_divided_by_expression(Q, S);
    }
    alg_expr_node* f = alg_create_unary(TAG_FACTORIAL, alg_expression_plus_expression(alg_copy(n), alg_copy(C)));
    alg_delete(pairs);
    return alg_evaluate(alg_create_binary(TAG_TIMES, Q, alg_create_binary(TAG_POWER, f, K)));
}

alg_expr_node* alg_simplify_factorial(alg_expr_node* x) {
    if (rw_is_atom(x)) return x;
    alg_map1(&x, alg_simplify_factorial);
    if (!rw_is(x, TAG_TIMES) || x->count < 2) return x;
    alg_expr_node* copy = alg_exact(alg_copy(x));
    if (!rw_is(copy, TAG_TIMES)) {
        alg_delete(copy);
        return x;
    }
    alg_expr_node* P = nullptr;
    for (int i = 1; i < copy->count; ++i) {
        alg_expr_node** slot = rw_slot(copy, i);
        alg_expr_node* kept = alg_copy(*slot);
        alg_expr_node *n = nullptr, *pairs = nullptr;
        if (!alg_first_factorial_term(slot, &n, &pairs)) {
            alg_delete(kept);
            continue;
        }
        for (int j = i + 1; j <= copy->count; ++j) {
            alg_expr_node** other = rw_slot(copy, j);
            if (alg_factorial_compare(*other, n)) pairs = insert_sorted(pairs, alg_extract_factorial_term(other));
            else if (alg_factorial_compare2(*other, n)) pairs = insert_sorted(pairs, alg_extract_factorial_term2(other, n));
        }
        if (pairs->count == 1) {
            alg_delete(*slot);
            *slot = kept;
            alg_delete(pairs);
        } else {
            alg_delete(kept);
            alg_expr_node* group = alg_simplify_factorial_list(n, pairs);
            P = P ? alg_expression_times_expression(P, group) : group;
        }
        alg_delete(n);
    }
    if (!P) {
        alg_delete(copy);
        return x;
    }
    if (is_bad(P)) {
        alg_delete(P);
        alg_delete(copy);
        return x;
    }
    alg_delete(x);
    alg_mark_reevaluate(copy);
    return alg_expression_times_expression(P, alg_evaluate(copy));
}

namespace {

// Quotients of factorials further apart keep their shorter form.
constexpr int kShiftReach = 6;

// A product can reach here holding what an approximation left of a
// damaged operand: nothing is read through a null.
bool fq_is_factorial(const alg_expr_node* t) { return t && t->tag == TAG_FACTORIAL && t->count == 1; }

bool fq_is_reciprocal_factorial(const alg_expr_node* t) {
    return t && t->tag == TAG_POWER && t->count == 2 && fq_is_factorial(t->first) &&
           alg_is_numeric_minus_one(rw_second(t));
}

// top - bottom when it is an integer from -kShiftReach to kShiftReach
// other than 0 (both borrowed); 0 otherwise.
int fq_shift(const alg_expr_node* top, const alg_expr_node* bottom) {
    alg_expr_node* d = alg_expression_minus_expression(alg_copy(top), alg_copy(bottom));
    int k = 0;
    if (d && d->tag == TAG_INTEGER && ip_unsigned_compare_short(alg_integer_of(d), kShiftReach) != 1)
        k = ip_integer_to_short(alg_integer_of(d));
    alg_delete(d);
    return k;
}

// (a+1)*...*(a+k), not evaluated.
alg_expr_node* fq_rising_product(const alg_expr_node* a, int k) {
    alg_expr_node* p = alg_create_tagged(TAG_TIMES, 0);
    for (int m = 1; m <= k; ++m)
        alg_append(p, alg_expression_plus_expression(alg_copy(a), alg_from_short(static_cast<int16_t>(m))));
    return p;
}

} // namespace

alg_expr_node* alg_factorial_shift_quotient(alg_expr_node* n) {
    if (!n || n->tag != TAG_TIMES || get_factorial_shift_hold()) return nullptr;
    for (int i = 1; i <= n->count; ++i) {
        const alg_expr_node* top = alg_operand(n, i);
        if (!fq_is_factorial(top)) continue;
        for (int j = 1; j <= n->count; ++j) {
            const alg_expr_node* bottom = alg_operand(n, j);
            if (!fq_is_reciprocal_factorial(bottom)) continue;
            const int k = fq_shift(top->first, bottom->first->first);
            if (k == 0) continue;
            // (a+k)!/a! = (a+1)*...*(a+k); a!/(a+k)! is its reciprocal.
            alg_expr_node* ratio = k > 0 ? fq_rising_product(bottom->first->first, k)
                                         : alg_create_binary(TAG_POWER, fq_rising_product(top->first, -k),
                                                             alg_minus_one());
            alg_expr_node* product = alg_create_tagged(TAG_TIMES, 0);
            for (int m = 1; m <= n->count; ++m)
                if (m != i && m != j) alg_append(product, alg_copy(alg_operand(n, m)));
            alg_append(product, ratio);
            alg_delete(n);
            return alg_evaluate(product);
        }
    }
    return nullptr;
}
