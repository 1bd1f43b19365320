#include "cas/calculus/LogarithmSeriesIntegrals.h"

#include <utility>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/calculus/KnownSeries.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/OwnedNode.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// Larger powers, exponents and shifts are left to the numeric value: their
// sums grow long.
constexpr int kMaxLogPower = 15;
constexpr int kMaxStep = 24;
constexpr int kMaxNumeratorDegree = 100;

alg_expr_node* ls_plus(alg_expr_node* a, alg_expr_node* b) { return alg_expression_plus_expression(a, b); }
alg_expr_node* ls_minus(alg_expr_node* a, alg_expr_node* b) { return alg_expression_minus_expression(a, b); }
alg_expr_node* ls_times(alg_expr_node* a, alg_expr_node* b) { return alg_expression_times_expression(a, b); }
alg_expr_node* ls_div(alg_expr_node* a, alg_expr_node* b) { return alg_expression_divided_by_expression(a, b); }
alg_expr_node* ls_pow(alg_expr_node* a, int k) { return alg_expression_to_power(a, alg_from_long(k)); }
alg_expr_node* ls_factorial(int m) { return alg_evaluate(alg_create_unary(TAG_FACTORIAL, alg_from_long(m))); }

bool ls_rational_number(const alg_expr_node* e) { return e && (e->tag == TAG_INTEGER || e->tag == TAG_RATIONAL); }

// The value of a small whole number node.
bool ls_small(const alg_expr_node* e, int limit, int* out) {
    if (!e || e->tag != TAG_INTEGER || ip_unsigned_compare_short(alg_integer_of(e), limit + 1) != 2) return false;
    const int v = ip_integer_to_short(alg_integer_of(e));
    if (v < 0) return false;
    *out = v;
    return true;
}

// zeta(s) for an even s >= 2: (2 pi)^s |B_s| / (2 s!).
alg_expr_node* ls_zeta_even(int s) {
    return ls_times(ls_div(ls_pow(ls_times(alg_two(), alg_pi()), s), ls_times(alg_two(), ls_factorial(s))),
                    alg_calc_bernoulli_number(s));
}

// The Hurwitz zeta value zeta(s, a2/2), s even, a2 >= 1: zeta(s) less the
// first terms for a whole a, (2^s - 1)·zeta(s) less them for a half one.
alg_expr_node* ls_hurwitz(int s, int a2) {
    alg_expr_node* v = nullptr;
    if (a2 % 2 == 0) {
        v = ls_zeta_even(s);
        for (int i = 1; i < a2 / 2; ++i) v = ls_minus(v, ls_pow(alg_from_long(i), -s));
    } else {
        v = ls_times(ls_minus(ls_pow(alg_two(), s), alg_one()), ls_zeta_even(s));
        // (i + 1/2)^-s = 2^s/(2i + 1)^s
        for (int i = 0; i < a2 / 2; ++i)
            v = ls_minus(v, ls_div(ls_pow(alg_two(), s), ls_pow(alg_from_long(2 * i + 1), s)));
    }
    return alg_evaluate(v);
}

// ∫ x^j·ln(x)^m/(1 ∓ x^k) over 0..1 (plus for 1 + x^k): (-1)^m·m!/k^s
// times sum over n of (±1)^n/(n + a)^s, s = m + 1, a = (j + 1)/k; null
// where a is not of the kind the values are known for.
alg_expr_node* ls_unit_interval(bool plus, int j, int k, int m) {
    const int s = m + 1;
    alg_expr_node* scale = ls_div(ls_times(ls_pow(alg_minus_one(), m), ls_factorial(m)), ls_pow(alg_from_long(k), s));
    if (!plus) {
        if ((2 * (j + 1)) % k != 0) {
            alg_delete(scale);
            return nullptr;
        }
        return ls_times(scale, ls_hurwitz(s, 2 * (j + 1) / k));
    }
    // sum (-1)^n/(n + a)^s = 2^-s·(zeta(s, a/2) - zeta(s, (a + 1)/2))
    if ((j + 1) % k != 0) {
        alg_delete(scale);
        return nullptr;
    }
    const int a = (j + 1) / k;
    alg_expr_node* alternating = ls_div(ls_minus(ls_hurwitz(s, a), ls_hurwitz(s, a + 1)), ls_pow(alg_two(), s));
    return ls_times(scale, alternating);
}

enum class Range { UnitInterval, BeyondOne, HalfLine };

// The same over the range: 1..inf through x = 1/t is (∓1)·(-1)^m times
// the unit interval's for j' = k - j - 2, which must be >= 0 for the
// integral to converge.
alg_expr_node* ls_term(bool plus, int j, int k, int m, Range range) {
    alg_expr_node* v = range == Range::BeyondOne ? alg_zero() : ls_unit_interval(plus, j, k, m);
    if (!v || range == Range::UnitInterval) return v;
    const int mirrored = k - j - 2;
    if (mirrored < 0) {
        alg_delete(v);
        return nullptr;
    }
    alg_expr_node* w = ls_unit_interval(plus, mirrored, k, m);
    if (!w) {
        alg_delete(v);
        return nullptr;
    }
    const bool negated = plus ? m % 2 == 1 : m % 2 == 0;
    return negated ? ls_minus(v, w) : ls_plus(v, w);
}

// f (borrowed) as ln(x)^m times the rest (new); false where the power of
// the logarithm is not a whole number from 1 to kMaxLogPower.
bool ls_split(const alg_expr_node* f, const alg_expr_node* x, int* m, OwnedNode* rest) {
    *m = 0;
    rest->reset(alg_one());
    const int n = f->tag == TAG_TIMES ? f->count : 1;
    for (int i = 1; i <= n; ++i) {
        const alg_expr_node* g = f->tag == TAG_TIMES ? alg_operand(f, i) : f;
        const bool power = g->tag == TAG_POWER && g->count == 2;
        const alg_expr_node* base = power ? g->first : g;
        if (base->tag == TAG_LN && base->count == 1 && alg_compare(base->first, x) == 0) {
            int e = 1;
            if (power && !ls_small(alg_operand(g, 2), kMaxLogPower, &e)) return false;
            *m += e;
        } else {
            rest->reset(ls_times(rest->release(), alg_copy(g)));
        }
    }
    return *m >= 1 && *m <= kMaxLogPower;
}

// The value over 0..1, 1..inf or 0..inf of the integrand f (borrowed), or
// null.
alg_expr_node* ls_value(const alg_expr_node* f, const alg_expr_node* x, Range range) {
    int m = 0;
    OwnedNode rest;
    if (!ls_split(f, x, &m, &rest) || m % 2 == 0) return nullptr;
    if (!alg_is_rational_function(rest.get(), x) || alg_type_is_present(rest.get(), TAG_LN)) return nullptr;
    alg_expr_node* numerator = nullptr;
    alg_expr_node* denominator = nullptr;
    alg_extract_numerator_denominator(alg_comden(rest.release()), &numerator, &denominator);
    OwnedNode n(numerator), d(denominator);
    if (!n || !d) return nullptr;
    // d = dk·x^k + d0 with d0 = ±dk.
    OwnedNode dl(alg_coefficient_list(alg_copy(d.get()), x));
    if (!dl || dl->tag != TAG_LIST || dl->count != 2) return nullptr;
    const alg_expr_node* high = dl->first;
    const alg_expr_node* low = alg_operand(dl.get(), 2);
    int k = 0, zero = 1;
    if (!ls_small(high->first, kMaxStep, &k) || k < 1 || !ls_small(low->first, 0, &zero) ||
        !ls_rational_number(alg_operand(high, 2)) || !ls_rational_number(alg_operand(low, 2)))
        return nullptr;
    OwnedNode ratio(alg_evaluate(ls_div(alg_copy(alg_operand(low, 2)), alg_copy(alg_operand(high, 2)))));
    bool plus = false;
    if (alg_is_numeric_one(ratio.get())) {
        plus = true;
    } else {
        OwnedNode negated(alg_evaluate(ls_times(alg_minus_one(), ratio.release())));
        if (!alg_is_numeric_one(negated.get())) return nullptr;
    }
    // 1 - x^k is -d/dk, 1 + x^k is d/dk.
    OwnedNode scale(plus ? alg_copy(alg_operand(high, 2))
                         : alg_evaluate(ls_times(alg_minus_one(), alg_copy(alg_operand(high, 2)))));
    OwnedNode nl(alg_coefficient_list(alg_copy(n.get()), x));
    if (!nl || nl->tag != TAG_LIST || nl->count == 0) return nullptr;
    OwnedNode total(alg_zero());
    for (int i = 1; i <= nl->count; ++i) {
        CASBreakCheck0();
        const alg_expr_node* pair = alg_operand(nl.get(), i);
        int j = 0;
        if (!ls_small(pair->first, kMaxNumeratorDegree, &j) || !ls_rational_number(alg_operand(pair, 2)))
            return nullptr;
        alg_expr_node* t = ls_term(plus, j, k, m, range);
        if (!t) return nullptr;
        total.reset(ls_plus(total.release(), ls_times(ls_div(alg_copy(alg_operand(pair, 2)), alg_copy(scale.get())), t)));
    }
    return alg_evaluate(total.release());
}

} // namespace

alg_expr_node* alg_logarithm_series_integral(const alg_expr_node* node) {
    if (!node || node->tag != TAG_INTEGRAL || node->count != 4) return nullptr;
    const alg_expr_node* x = alg_operand(node, 2);
    const alg_expr_node* f = node->first;
    if (x->tag != TAG_SYMBOL || !alg_type_is_present(f, TAG_LN) || alg_type_is_present(f, TAG_COMPLEX)) return nullptr;
    const alg_expr_node* lo = alg_operand(node, 3);
    const alg_expr_node* hi = alg_operand(node, 4);
    bool reversed = false;
    if ((alg_is_numeric_one(lo) && alg_is_numeric_zero(hi)) || alg_is_infinity(lo)) {
        std::swap(lo, hi);
        reversed = true;
    }
    Range range;
    if (alg_is_numeric_zero(lo) && alg_is_numeric_one(hi))
        range = Range::UnitInterval;
    else if (alg_is_numeric_one(lo) && alg_is_infinity(hi))
        range = Range::BeyondOne;
    else if (alg_is_numeric_zero(lo) && alg_is_infinity(hi))
        range = Range::HalfLine;
    else
        return nullptr;
    alg_expr_node* v = ls_value(f, x, range);
    if (!v || !reversed) return v;
    return alg_evaluate(ls_times(alg_minus_one(), v));
}
