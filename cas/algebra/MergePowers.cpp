/*
 * Joins factors of a product that are powers with the same exponent, and takes powers apart in the
 * opposite direction. alg_merge_rational_power handles literal rational exponents and leaves the
 * merged power unevaluated; alg_merge_power also takes symbolic exponents and integer powers of
 * such powers, and evaluates the product afterwards. Both track whether the bases gathered so far
 * are positive, since (-1)^(1/2)·(-1)^(1/2) is -1 but ((-1)·(-1))^(1/2) is 1. The separating
 * passes build their result from copies and free the old power last.
 */
#include "cas/algebra/MergePowers.h"

#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/SignTests.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"

namespace {

// The exponent must itself be a rational number node: x^(1/2) qualifies, x^2 and x^a do not.
bool mp_is_rational_power(const alg_expr_node* f) {
    return f && f->tag == TAG_POWER && f->count == 2 && f->rest->operand->tag == TAG_RATIONAL;
}

} // namespace

alg_expr_node* alg_merge_rational_power(alg_expr_node* x) {
    if (!x || alg_is_leaf(x)) return x;
    alg_check_stack();
    // Operands come first, so inner products have their merged form before the bases around them
    // are multiplied.
    x->first = alg_merge_rational_power(x->first);
    for (alg_link_node* c = x->rest; c; c = c->next) c->operand = alg_merge_rational_power(c->operand);
    return alg_merge_rational_power_node(x);
}

alg_expr_node* alg_merge_rational_power_node(alg_expr_node* x) {
    if (!x || x->tag != TAG_TIMES || x->count < 2 || (x->flags & ALG_KEEP_FORM)) return x;
    // A merge takes two rational powers: a product with fewer (most of
    // them, at every output) is left as it is, unpicked.
    int powers = mp_is_rational_power(x->first) ? 1 : 0;
    // Counts the first operand and the links walked. The early return needs the whole chain to
    // have been passed and its length to agree with count.
    int seen = 1;
    for (const alg_link_node* c = x->rest; c && powers < 2; c = c->next, ++seen)
        if (mp_is_rational_power(c->operand)) ++powers;
    if (powers < 2 && seen == x->count) return x;
    // x is emptied but kept as the shell to refill. A factor that is merged away leaves a null in
    // the vector, which the later loops skip.
    std::vector<alg_expr_node*> factors;
    while (x->count > 0) factors.push_back(alg_list_pop(x));
    bool merged = false;
    for (size_t i = 0; i < factors.size(); ++i) {
        alg_expr_node* p = factors[i];
        if (!mp_is_rational_power(p)) continue;
        // With a and b of unknown sign, 2^(1/2)·a^(1/2)·b^(1/2)·3^(1/2) gathers 2, then a, which
        // clears allPositive, refuses b and still takes 3. The result is (6·a)^(1/2)·b^(1/2).
        bool allPositive = alg_is_positive_real(p->first) != 0;
        for (size_t j = i + 1; j < factors.size(); ++j) {
            alg_expr_node* q = factors[j];
            if (!q || !mp_is_rational_power(q) || !alg_are_same(p->rest->operand, q->rest->operand)) continue;
            const bool positive = alg_is_positive_real(q->first) != 0;
            if (!positive && !allPositive) continue;
            allPositive = allPositive && positive;
            alg_expr_node* base = q->first;
            alg_expr_node* exponent = q->rest->operand;
            // q is taken apart by hand: its base moves into p, its exponent is freed, and the
            // shell goes without its operands. Both pointers must be read before this.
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
    // 2^(1/2)·3^(1/2) leaves the single factor 6^(1/2), which needs no product around it.
    if (x->count == 1) return alg_extract_first(x);
    return alg_compute_numeric_flag(x);
}

namespace {

// Either test is enough; a base that neither can prove positive is treated as of unknown sign.
bool mp_positive(const alg_expr_node* b) {
    return alg_is_positive_real(b) || alg_expression_compare_to_zero(b) == 1;
}

bool mp_is(const alg_expr_node* n, uint8_t tag) { return n && n->tag == tag; }

alg_expr_node* mp_second(const alg_expr_node* n) { return n->rest ? n->rest->operand : nullptr; }

// Gives the address of the i-th operand, counted from 1, so that the caller can replace it in
// place. i must lie within count, as the end of the chain is not tested.
alg_expr_node** mp_slot(alg_expr_node* n, int i) {
    if (i == 1) return &n->first;
    alg_link_node* c = n->rest;
    for (int k = 2; k < i; ++k) c = c->next;
    return &c->operand;
}

// The factor that a power brings to a merged base: b for b^F, c^E for
// (c^F)^E.
alg_expr_node* mp_base_part(const alg_expr_node* p, int nested) {
    if (!nested) return alg_copy(p->first);
    // For a positive c the two exponents can change places: (2^x)^3 brings 2^3 = 8, and x remains
    // as the exponent of the merged power.
    return alg_expression_to_power(alg_copy(p->first->first), alg_copy(mp_second(p)));
}

alg_expr_node* mp_unevaluated(uint8_t tag, alg_expr_node* a, alg_expr_node* b) {
    alg_expr_node* n = alg_create_binary(tag, a, b);
    return n;
}

} // namespace

// An integer exponent qualifies when it stands on a power whose own exponent is not an integer, so
// x^2 and (x^2)^3 are turned down. The pointers handed out lead into p and last no longer than it
// does; on 0 no output is written.
int alg_merg_power_initial(const alg_expr_node* p, const alg_expr_node** exponent, const alg_expr_node** outer,
                           int* nested, int* nonpositive) {
    if (!mp_is(p, TAG_POWER) || p->count != 2) return 0;
    const alg_expr_node* e = mp_second(p);
    if (mp_is(e, TAG_INTEGER)) {
        const alg_expr_node* inner = p->first;
        if (!mp_is(inner, TAG_POWER) || mp_is(mp_second(inner), TAG_INTEGER)) return 0;
        *exponent = mp_second(inner);
        *outer = e;
        *nested = 1;
        *nonpositive = !mp_positive(inner->first);
        return 1;
    }
    *exponent = e;
    *outer = nullptr;
    *nested = 0;
    *nonpositive = !mp_positive(p->first);
    return 1;
}

alg_expr_node* alg_merge_power_node(alg_expr_node* x) {
    if (!x || alg_is_leaf(x) || x->tag == TAG_PI || x->tag == TAG_E) return x;
    // A node that is not a product passes the call on to its operands. A product merges its own
    // factors and does not enter them.
    if (x->tag != TAG_TIMES || x->count < 2) {
        x->first = alg_merge_power_node(x->first);
        for (alg_link_node* c = x->rest; c; c = c->next) c->operand = alg_merge_power_node(c->operand);
        return x;
    }
    bool merged = false;
    for (int i = 1; i <= x->count; ++i) {
        alg_expr_node** ps = mp_slot(x, i);
        const alg_expr_node *key = nullptr, *outer = nullptr;
        int nested = 0, nonpositive = 0;
        if (!alg_merg_power_initial(*ps, &key, &outer, &nested, &nonpositive)) continue;
        bool groupPositive = !nonpositive;
        for (int j = i + 1; j <= x->count; ++j) {
            alg_expr_node** qs = mp_slot(x, j);
            const alg_expr_node* q = *qs;
            const alg_expr_node *qKey = nullptr, *qOuter = nullptr;
            int qNested = 0, qNonpositive = 0;
            if (!alg_merg_power_initial(q, &qKey, &qOuter, &qNested, &qNonpositive)) continue;
            if (!alg_are_same(key, qKey)) continue;
            if (qNonpositive && !groupPositive) continue;
            if (qNonpositive) groupPositive = false;
            // In 5^x·(2^x)^3 both keys are x and the parts are 5 and 8, so the new power is 40^x.
            // The parts are copies, made while both old powers still exist.
            alg_expr_node* base = alg_expression_times_expression(mp_base_part(*ps, nested), mp_base_part(q, qNested));
            // key points into *ps, so it is copied before that power is freed.
            alg_expr_node* F = alg_copy(key);
            alg_delete(*ps);
            *ps = mp_unevaluated(TAG_POWER, base, F);
            // A 1 takes the place of the second power, so count and the indices of both loops stay
            // valid until the product is evaluated.
            alg_delete(*qs);
            *qs = alg_one();
            merged = true;
            // The old key was freed with the old power, and a nested power has become a plain one,
            // so the description is read again. groupPositive is left alone because it speaks for
            // the whole group.
            alg_merg_power_initial(*ps, &key, &outer, &nested, &nonpositive);
        }
    }
    if (!merged) return x;
    // The evaluator leaves a product marked final in its form, so the mark must go before the 1s
    // can be worked away.
    x->flags = static_cast<uint8_t>(x->flags & ~ALG_FINAL);
    return alg_evaluate_node(x);
}

alg_expr_node* alg_merge_power(alg_expr_node* x) {
    if (!x || alg_is_leaf(x) || x->tag == TAG_PI || x->tag == TAG_E) return x;
    alg_check_stack();
    x->first = alg_merge_power_node(x->first);
    for (alg_link_node* c = x->rest; c; c = c->next) c->operand = alg_merge_power_node(c->operand);
    return alg_merge_power_node(x);
}

// With x and y of unknown sign, (4·x·y)^(1/2) becomes 4^(1/2)·(x·y)^(1/2).
alg_expr_node* alg_separate_power_base(alg_expr_node* x) {
    if (!x || alg_is_leaf(x) || x->tag == TAG_PI || x->tag == TAG_E) return x;
    alg_check_stack();
    x->first = alg_separate_power_base(x->first);
    for (alg_link_node* c = x->rest; c; c = c->next) c->operand = alg_separate_power_base(c->operand);
    if (!mp_is(x, TAG_POWER) || !mp_is(x->first, TAG_TIMES)) return x;
    const alg_expr_node* base = x->first;
    const alg_expr_node* E = mp_second(x);
    alg_expr_node* rest = nullptr;
    alg_expr_node* out = alg_create_tagged(TAG_TIMES, 0);
    int positives = 0;
    for (int i = 1; i <= base->count; ++i) {
        const alg_expr_node* f = alg_operand(base, i);
        if (alg_expression_compare_to_zero(f) == 1) {
            ++positives;
            // A factor 1 counts as split off, but no power is written for it since 1^E adds
            // nothing.
            if (!alg_is_numeric_one(f)) out = alg_append(out, mp_unevaluated(TAG_POWER, alg_copy(f), alg_copy(E)));
        } else {
            rest = rest ? alg_append(rest, alg_copy(f)) : alg_create_unary(TAG_TIMES, alg_copy(f));
        }
    }
    if (!positives) {
        alg_delete(out);
        alg_delete(rest);
        return x;
    }
    if (rest && rest->count == 1) rest = alg_extract_first(rest);
    // In real mode an even root of a negative rest stays whole.
    if (rest && !get_complex_result_ok() && mp_is(E, TAG_RATIONAL) &&
        (alg_integer_of(mp_second(E))->digit[0] & 1) == 0 && alg_is_negative_real(rest)) {
        // The lowest digit gives the parity of the denominator: exponents 1/2 and 3/4 can stop
        // here, 1/3 cannot. x is still whole, because the parts were copies.
        alg_delete(out);
        alg_delete(rest);
        return x;
    }
    if (rest) out = alg_append(out, mp_unevaluated(TAG_POWER, rest, alg_copy(E)));
    // base and E point into x, so it is freed after the last copy of E.
    alg_delete(x);
    // Nothing was collected, as for (1·1)^E, where the factors are all 1.
    if (out->count == 0) {
        alg_delete(out);
        return alg_one();
    }
    if (out->count == 1) return alg_extract_first(out);
    return out;
}

alg_expr_node* alg_separate_power_exp(alg_expr_node* x) {
    if (!x || alg_is_leaf(x) || x->tag == TAG_PI || x->tag == TAG_E) return x;
    alg_check_stack();
    x->first = alg_separate_power_exp(x->first);
    for (alg_link_node* c = x->rest; c; c = c->next) c->operand = alg_separate_power_exp(c->operand);
    // 2^(x + 3) becomes 2^x·2^3. Each new power gets its own copy of the base, and no sign is
    // tested.
    if (!mp_is(x, TAG_POWER) || !mp_is(mp_second(x), TAG_PLUS)) return x;
    const alg_expr_node* sum = mp_second(x);
    alg_expr_node* out = alg_create_tagged(TAG_TIMES, 0);
    for (int i = 1; i <= sum->count; ++i)
        out = alg_append(out, mp_unevaluated(TAG_POWER, alg_copy(x->first), alg_copy(alg_operand(sum, i))));
    alg_delete(x);
    return out;
}

// Null or different tags give 0, so an integer and a decimal of the same value do not match.
int alg_unsign_equal(const alg_expr_node* a, const alg_expr_node* b) {
    if (!a || !b || a->tag != b->tag) return 0;
    switch (a->tag) {
    case TAG_INTEGER:
        return ip_unsigned_compare(alg_integer_of(a), alg_integer_of(b)) == 0;
    case TAG_REAL:
        return alg_numeric_unsigned_compare(a, b) == 0;
    case TAG_RATIONAL:
        return alg_unsign_equal(a->first, b->first) && alg_unsign_equal(mp_second(a), mp_second(b));
    case TAG_COMPLEX: {
        if (alg_are_same(a, b)) return 1;
        // Equal parts up to sign are necessary but not enough: 1 + 2i and 1 - 2i pass this test,
        // yet neither is the other's negative, so the comparison with -b decides.
        if (!alg_unsign_equal(a->first, b->first) || !alg_unsign_equal(mp_second(a), mp_second(b))) return 0;
        // b is borrowed, so a copy of it is negated.
        alg_expr_node* minusB = alg_numeric_neg(alg_copy(b));
        const int same = alg_are_same(a, minusB);
        alg_delete(minusB);
        return same;
    }
    default:
        return 0;
    }
}
