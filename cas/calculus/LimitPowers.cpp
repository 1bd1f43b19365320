// Limits of powers u^v from the limits of base and exponent: the
// indeterminate forms through e^(v ln u), a vanishing base under a negative
// exponent by the side from which it vanishes, infinite exponents by the
// size of the base; and abs by its argument or its two sides.
#include "cas/algebra/Builders.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/LimitEngine.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/OwnedNode.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"

namespace {

int lw_is_real_number(const alg_expr_node* e) {
    return e && (e->tag == TAG_INTEGER || e->tag == TAG_RATIONAL || e->tag == TAG_REAL);
}

int lw_even_denominator(const alg_expr_node* k) {
    if (!k || k->tag != TAG_RATIONAL) return 0;
    const alg_expr_node* q = alg_operand(k, 2);
    return q->tag == TAG_INTEGER && (alg_integer_of(q)->digit[0] & 1) == 0;
}

int lw_even_numerator(const alg_expr_node* k) {
    const alg_expr_node* n = k->tag == TAG_RATIONAL ? k->first : k;
    return n->tag == TAG_INTEGER && (alg_integer_of(n)->digit[0] & 1) == 0;
}

// A factor f of a product that is positive near the point: its limit is
// +infinity or a positive number (f borrowed).
bool lw_positive_near(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* a, const alg_expr_node* d,
                      int depth, int pass) {
    if (!alg_contains_var(f, x)) return alg_limit_sign_of(f) == 1;
    alg_expr_node* l = alg_limit_of_copy(f, x, a, d, depth, pass);
    const bool positive = !alg_limit_unusable(l) && (alg_is_infinity(l) || (lw_is_real_number(l) && alg_numeric_sign(l) > 0));
    alg_delete(l);
    return positive;
}

// The limit of v ln(u) for u a product of factors positive near an
// infinite point, as the sum of the limits of v ln(f) over its factors f
// (ln(x)^(1/x)·ln(ln(x))^(1/x) as ln(ln(x))/x + ln(ln(ln(x)))/x), each
// taken on its own, where the logarithm of the whole product, or the sum
// of the terms, leaves the rules too deep. Null for another base, where a
// term has no limit or where infinities of both signs meet.
alg_expr_node* lw_log_limit_of_product(const alg_expr_node* p, const alg_expr_node* x, const alg_expr_node* a,
                                       const alg_expr_node* d, int depth, int pass) {
    const alg_expr_node* u = p->first;
    if (u->tag != TAG_TIMES || !alg_limit_is_infinity(a)) return nullptr;
    auto base_of = [](const alg_expr_node* f) {
        const bool power = f->tag == TAG_POWER && f->count == 2 && lw_is_real_number(alg_operand(f, 2));
        return power ? f->first : f;
    };
    for (int i = 1; i <= u->count; ++i)
        if (!lw_positive_near(base_of(alg_operand(u, i)), x, a, d, depth, pass)) return nullptr;
    alg_expr_node* total = alg_zero();
    int infinite = 0; // the sign of an infinite term met
    for (int i = 1; i <= u->count; ++i) {
        const alg_expr_node* f = alg_operand(u, i);
        const alg_expr_node* b = base_of(f);
        alg_expr_node* ln = alg_create_unary(TAG_LN, alg_copy(b));
        if (b != f) ln = alg_create_binary_nonnumber(TAG_TIMES, alg_copy(alg_operand(f, 2)), ln);
        alg_expr_node* term = alg_evaluate(alg_create_binary_nonnumber(TAG_TIMES, alg_copy(alg_operand(p, 2)), ln));
        alg_expr_node* l = alg_limit_dispatch(term, alg_copy(x), alg_copy(a), alg_copy(d), depth, pass);
        const int sign = alg_is_infinity(l) ? 1 : alg_is_minus_infinity(l) ? -1 : 0;
        if (alg_limit_unusable(l) || (!sign && alg_limit_has_infinity(l)) || alg_has_cos_or_sin_infinity(l) ||
            alg_contains_var(l, x) || (sign && infinite && sign != infinite)) {
            alg_delete(l);
            alg_delete(total);
            return nullptr;
        }
        if (sign) {
            infinite = sign;
            alg_delete(l);
        } else {
            total = alg_expression_plus_expression(total, l);
        }
    }
    if (infinite) {
        alg_delete(total);
        return infinite > 0 ? alg_infinity() : alg_minus_infinity();
    }
    return total;
}

// Whether u (borrowed) tends to 1 at the point.
bool lw_tends_to_one(const alg_expr_node* u, const alg_expr_node* x, const alg_expr_node* a, const alg_expr_node* d,
                     int depth, int pass) {
    alg_expr_node* l = alg_limit_of_copy(u, x, a, d, depth, pass);
    const bool one = !alg_limit_unusable(l) && alg_is_numeric_one(l);
    alg_delete(l);
    return one;
}

// The limit of the logarithmic form v ln(u), e raised to it.
alg_expr_node* alg_limit_POWER_hack(const alg_expr_node* p, const alg_expr_node* x, const alg_expr_node* a,
                                    const alg_expr_node* d, int depth, int pass) {
    // The logarithm nests the base a level deeper: its sums count their
    // depth from where they stand (ln(x)^2 - x for x^ln(x)/e^x).
    const uint8_t savedLogForm = g_cas.calculus.limit_log_form;
    g_cas.calculus.limit_log_form = 1;
    ScopedRestore restoreLogForm([savedLogForm] { g_cas.calculus.limit_log_form = savedLogForm; });
    alg_expr_node* l = lw_log_limit_of_product(p, x, a, d, depth, pass);
    if (!l) {
        alg_expr_node* form = alg_create_binary_nonnumber(TAG_TIMES, alg_copy(alg_operand(p, 2)),
                                                          alg_create_unary(TAG_LN, alg_copy(p->first)));
        l = alg_limit_dispatch(alg_evaluate(form), alg_copy(x), alg_copy(a), alg_copy(d), depth, pass);
    }
    const bool undefined = l && l->tag == TAG_ERROR && alg_contains_error_number(l, 251);
    if ((alg_limit_failed(l) || undefined) && lw_tends_to_one(p->first, x, a, d, depth, pass)) {
        // Where u tends to 1, ln(u) = (u-1)(1 + o(1)), so v ln(u) has the
        // limit of v (u-1), which needs no series of u: (1 + x/(n+sin(n)))^n,
        // whose logarithm no expansion in 1/n reaches.
        alg_expr_node* form = alg_create_binary_nonnumber(
            TAG_TIMES, alg_copy(alg_operand(p, 2)),
            alg_create_binary_nonnumber(TAG_PLUS, alg_copy(p->first), alg_minus_one()));
        alg_expr_node* m = alg_limit_dispatch(alg_evaluate(form), alg_copy(x), alg_copy(a), alg_copy(d), depth, pass);
        if (alg_limit_unusable(m)) {
            alg_delete(m);
        } else {
            alg_delete(l);
            l = m;
        }
    }
    if (alg_limit_unusable(l)) return l ? l : alg_failure_marker();
    alg_expr_node* r;
    if (alg_is_infinity(l)) {
        alg_delete(l);
        r = alg_infinity();
    } else if (alg_is_minus_infinity(l)) {
        alg_delete(l);
        r = alg_zero();
    } else {
        r = alg_expression_to_power(alg_e(), l);
    }
    if (alg_contains_error_number(r, 251) || alg_is_null_infinity(r)) {
        alg_delete(r);
        return alg_failure_marker();
    }
    return r;
}

// The real point a moved by 10^-6 (relative, or absolute at 0) to the side
// of d: a decimal, or exact when not decimal (a decimal point turned exact
// loses its scale).
alg_expr_node* lw_beside(const alg_expr_node* a, const alg_expr_node* d, bool decimal) {
    alg_expr_node* ap = decimal ? alg_approximate(alg_copy(a)) : alg_copy(a);
    alg_expr_node* eps = alg_expression_to_power(alg_ten(), alg_from_long(-6));
    if (!alg_is_numeric_zero(ap))
        eps = alg_expression_times_expression(alg_evaluate(alg_create_unary(TAG_ABS, alg_copy(ap))), eps);
    if (alg_limit_sign_of(d) != 1) eps = alg_expression_times_expression(alg_minus_one(), eps);
    alg_expr_node* p = alg_expression_plus_expression(ap, eps);
    return decimal ? alg_approximate(p) : p;
}

// u at x = p (consumed) as a decimal, u's factorials read as gamma, which
// has values between the whole numbers.
alg_expr_node* lw_decimal_value(const alg_expr_node* u, const alg_expr_node* x, alg_expr_node* p) {
    const int saved = get_decimal_calc_ok();
    set_decimal_calc_ok(1);
    ScopedRestore restore([saved] { set_decimal_calc_ok(saved); });
    alg_expr_node* v = apply_safe_subst(alg_factorials_as_gamma(alg_copy(u), nullptr), x, p);
    alg_delete(p);
    return alg_approximate(v);
}

// A base tending to 0 under a negative exponent: an infinity whose sign is
// that of u^E for the sign of u beside the point. The sign comes from the
// first derivative of u that does not vanish there, or, where none tells
// or none can be formed (x! has none), from u just beside a real point. Only where neither tells is the
// logarithmic form taken, which reads the size and not the sign.
alg_expr_node* alg_limit_POWER_hack2(const alg_expr_node* p, const alg_expr_node* x, const alg_expr_node* a,
                                     const alg_expr_node* d, int depth, int pass) {
    const alg_expr_node* u = p->first;
    const alg_expr_node* v = alg_operand(p, 2);
    // r holds the sign of u beside the point.
    auto signed_result = [&](alg_expr_node* r) {
        alg_expr_node* e = alg_limit_of_copy(v, x, a, d, depth, pass);
        const bool negative = alg_limit_sign_of(r) == -1;
        // A negative base has no real power under an exponent that varies
        // or that has an even denominator.
        const bool undefined =
            negative && !get_complex_result_ok() && (lw_even_denominator(e) || alg_contains_var(v, x));
        // An even power is positive whatever the sign of u: also an even
        // numerator over an odd denominator in real mode.
        const bool even = e && (e->tag == TAG_INTEGER || (e->tag == TAG_RATIONAL && !get_complex_result_ok())) &&
                          lw_even_numerator(e);
        alg_delete(e);
        if (undefined) return alg_make_error_expression(r, 251);
        if (negative && even) {
            alg_delete(r);
            return alg_infinity();
        }
        return alg_limit_signed_infinity(r);
    };
    alg_expr_node* du = alg_derivativeABS(alg_copy(u), x);
    bool besideThePoint = true;
    if (!alg_type_is_present(du, TAG_DIFF)) {
        alg_expr_node* s = alg_limit_dispatch(du, alg_copy(x), alg_copy(a), alg_copy(d), depth, pass);
        if (!alg_limit_unusable(s) && !alg_is_numeric_zero(s) && !alg_type_is_present(s, TAG_SYMBOL)) {
            alg_expr_node* r = alg_expression_times_expression(s, alg_copy(d));
            return signed_result(r);
        }
        besideThePoint = !alg_limit_unusable(s) && alg_is_numeric_zero(s);
        alg_delete(s);
    } else {
        alg_delete(du);
    }
    if (besideThePoint && !alg_limit_has_infinity(a)) {
        const int sign = alg_limit_side_sign(u, x, a, alg_limit_sign_of(d));
        if (sign != 0) return signed_result(alg_from_long(sign));
    }
    // Towards an infinity no point lies beside a, but 1/u tends to a signed
    // infinity that is u's sign there: (ln(e+1/x)-1)^(1-sqrt(e+1/x)) has a
    // positive base. Only under an exponent that varies, so that 1/u, a
    // constant power of u, never comes back here.
    if (alg_limit_has_infinity(a) && alg_contains_var(v, x)) {
        alg_expr_node* w = alg_limit_dispatch(alg_evaluate(alg_expression_to_power(alg_copy(u), alg_minus_one())),
                                              alg_copy(x), alg_copy(a), alg_copy(d), depth, pass);
        const int sign = alg_limit_unusable(w) ? 0 : alg_is_infinity(w) ? 1 : alg_is_minus_infinity(w) ? -1 : 0;
        alg_delete(w);
        // A negative base has a power of no real sign in complex mode.
        if (sign > 0 || (sign < 0 && !get_complex_result_ok())) return signed_result(alg_from_long(sign));
    }
    alg_expr_node* approx = alg_approximate(alg_copy(a));
    const bool realPoint = lw_is_real_number(approx);
    alg_delete(approx);
    if (besideThePoint && realPoint) {
        // The base's sign just beside the point: its value there, with
        // factorials read as gamma, which has values between the whole
        // numbers; failing that its limit there.
        alg_expr_node* t = lw_decimal_value(u, x, lw_beside(a, d, false));
        if (!lw_is_real_number(t)) {
            alg_delete(t);
            t = alg_limit_dispatch(alg_copy(u), alg_copy(x), lw_beside(a, d, true), alg_copy(d), depth, pass);
            if (!alg_limit_unusable(t)) t = alg_approximate(t);
        }
        const int sign = !alg_limit_unusable(t) && lw_is_real_number(t) ? alg_numeric_sign(t) : 0;
        alg_delete(t);
        if (sign != 0) return signed_result(alg_from_long(sign));
    }
    const int saved = get_complex_result_ok();
    set_complex_result_ok(1);
    ScopedRestore restore([saved] { set_complex_result_ok(saved); });
    return alg_limit_POWER_hack(p, x, a, d, depth, pass);
}

// Bounds lo <= u <= hi, as numbers, of an expression built from numbers,
// functions that stay between fixed values (sin, cos, tanh and signum
// between -1 and 1, arctan between -pi/2 and pi/2) of real arguments,
// absolute values, sums, products and powers with real exponents; false
// for any other form. Constants that are not rational come as decimals.
bool lw_range(const alg_expr_node* u, OwnedNode* lo, OwnedNode* hi) {
    auto set = [&](alg_expr_node* l, alg_expr_node* h) {
        lo->reset(l);
        hi->reset(h);
        return lw_is_real_number(l) && lw_is_real_number(h);
    };
    auto less = [](const alg_expr_node* p, const alg_expr_node* q) { return alg_numeric_compare(p, q) == 2; };
    auto number = [](alg_expr_node* v) {
        return lw_is_real_number(v) ? v : alg_approximate(v);
    };
    if (alg_is_leaf(u) || u->count == 0 || !alg_type_is_present(u, TAG_SYMBOL)) {
        alg_expr_node* v = number(alg_evaluate(alg_copy(u)));
        return set(v, alg_copy(v));
    }
    if (alg_type_is_present(u, TAG_COMPLEX)) return false;
    switch (u->tag) {
    case TAG_SIN:
    case TAG_COS:
    case TAG_TANH:
    case TAG_SIGNUM:
        return u->count == 1 && set(alg_minus_one(), alg_one());
    case TAG_ARCTAN: {
        alg_expr_node* h = alg_approximate(alg_expression_times_expression(alg_half(), alg_pi()));
        return u->count == 1 && set(alg_numeric_neg(alg_copy(h)), h);
    }
    case TAG_ABS: {
        OwnedNode l, h;
        if (u->count != 1 || !lw_range(u->first, &l, &h)) return false;
        if (alg_numeric_sign(l.get()) >= 0) return set(l.release(), h.release());
        alg_expr_node* nl = alg_numeric_neg(l.release());
        if (alg_numeric_sign(h.get()) <= 0) return set(alg_numeric_neg(h.release()), nl);
        return set(alg_zero(), less(nl, h.get()) ? (alg_delete(nl), h.release()) : nl);
    }
    case TAG_PLUS:
    case TAG_TIMES: {
        OwnedNode l, h;
        if (!lw_range(u->first, &l, &h)) return false;
        for (int i = 2; i <= u->count; ++i) {
            OwnedNode l2, h2;
            if (!lw_range(alg_operand(u, i), &l2, &h2)) return false;
            if (u->tag == TAG_PLUS) {
                l.reset(number(alg_expression_plus_expression(l.release(), l2.release())));
                h.reset(number(alg_expression_plus_expression(h.release(), h2.release())));
                continue;
            }
            // The least and the greatest of the four products of the ends.
            const alg_expr_node* p[2] = {l.get(), h.get()};
            const alg_expr_node* q[2] = {l2.get(), h2.get()};
            OwnedNode least, most;
            for (const alg_expr_node* a : p)
                for (const alg_expr_node* b : q) {
                    alg_expr_node* t = number(alg_expression_times_expression(alg_copy(a), alg_copy(b)));
                    if (!lw_is_real_number(t)) {
                        alg_delete(t);
                        return false;
                    }
                    if (!least || less(t, least.get())) least.reset(alg_copy(t));
                    if (!most || less(most.get(), t)) most.reset(alg_copy(t));
                    alg_delete(t);
                }
            l = std::move(least);
            h = std::move(most);
        }
        return set(l.release(), h.release());
    }
    case TAG_POWER: {
        const alg_expr_node* k = alg_operand(u, 2);
        OwnedNode l, h;
        if (u->count != 2 || !lw_is_real_number(k) || !lw_range(u->first, &l, &h)) return false;
        auto power = [&](const alg_expr_node* b) {
            return number(alg_expression_to_power(alg_copy(b), alg_copy(k)));
        };
        const int ls = alg_numeric_sign(l.get());
        if (ls > 0) {
            // Monotone on positive bases: rising for k > 0, falling for k < 0.
            alg_expr_node* pl = power(l.get());
            alg_expr_node* ph = power(h.get());
            return alg_numeric_sign(k) >= 0 ? set(pl, ph) : set(ph, pl);
        }
        // Otherwise only whole positive powers.
        if (k->tag != TAG_INTEGER || alg_numeric_sign(k) <= 0) return false;
        alg_expr_node* pl = power(l.get());
        alg_expr_node* ph = power(h.get());
        if (!lw_even_numerator(k)) return set(pl, ph);
        if (alg_numeric_sign(h.get()) <= 0) return set(ph, pl);
        return set(alg_zero(), less(pl, ph) ? (alg_delete(pl), ph) : (alg_delete(ph), pl));
    }
    default:
        return false;
    }
}

// The sign of u where it stays away from 0 (its bounds both above or both
// below a margin that decimal constants cannot reach by rounding): 1 or -1;
// 0 where it may come near 0 or its bounds are not known.
int lw_sign_away_from_zero(const alg_expr_node* u, const alg_expr_node* x) {
    // In complex mode other symbols may stand for complex numbers, whose
    // sines are not bounded.
    struct Walk {
        static bool onlyX(const alg_expr_node* e, const alg_expr_node* x) {
            if (e->tag == TAG_SYMBOL) return alg_are_same(e, x);
            if (alg_is_leaf(e)) return true;
            for (int i = 1; i <= e->count; ++i)
                if (!onlyX(alg_operand(e, i), x)) return false;
            return true;
        }
    };
    if (get_complex_result_ok() && !Walk::onlyX(u, x)) return 0;
    OwnedNode lo, hi;
    if (!lw_range(u, &lo, &hi)) return 0;
    OwnedNode margin(alg_expression_to_power(alg_ten(), alg_from_long(-10)));
    auto beyond = [&](const alg_expr_node* v) {
        if (v->tag != TAG_REAL) return alg_numeric_sign(v) > 0;
        return alg_numeric_compare(v, margin.get()) == 1;
    };
    if (beyond(lo.get())) return 1;
    OwnedNode minus(alg_numeric_neg(hi.release()));
    return beyond(minus.get()) ? -1 : 0;
}

// A base such as 2 + cos(x) stays between two positive numbers, so its
// logarithm is bounded and under an exponent tending to 0 the power tends
// to 1, though the base itself may keep oscillating.
bool lw_bounded_above_zero(const alg_expr_node* u, const alg_expr_node* x) {
    return alg_type_is_present2(u, TAG_SIN, TAG_COS) && lw_sign_away_from_zero(u, x) == 1;
}

// The sign of u^k (k a real number) where u stays away from 0; 0 where it
// may not, or where a negative u has no real power k.
int lw_power_sign_away_from_zero(const alg_expr_node* u, const alg_expr_node* k, const alg_expr_node* x) {
    const int sign = lw_sign_away_from_zero(u, x);
    if (sign >= 0) return sign;
    const bool whole = k->tag == TAG_INTEGER;
    const bool oddRoot = k->tag == TAG_RATIONAL && !get_complex_result_ok() && !lw_even_denominator(k);
    if (!whole && !oddRoot) return 0;
    return lw_even_numerator(k) ? 1 : -1;
}

alg_expr_node* lw_general(alg_expr_node* b, alg_expr_node* e) {
    alg_expr_node* r = alg_expression_to_power(b, e);
    if (r->tag == TAG_ERROR && alg_contains_error_number(r, 17)) return alg_make_error_expression(r, 251);
    return r;
}

} // namespace

alg_expr_node* alg_limit_POWER(alg_expr_node* p, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d, int depth,
                               int pass) {
    if (p->first->tag == TAG_POWER) p = alg_limit_result_eval(p);
    auto done = [&](alg_expr_node* r) {
        alg_delete(p);
        alg_delete(x);
        alg_delete(a);
        alg_delete(d);
        return r;
    };
    if (p->tag != TAG_POWER) return done(alg_limit_dispatch(alg_copy(p), alg_copy(x), alg_copy(a), alg_copy(d), depth, pass));
    const alg_expr_node* u = p->first;
    alg_expr_node* e = alg_limit_of_copy(alg_operand(p, 2), x, a, d, depth, pass);
    if (alg_limit_unusable(e)) {
        alg_delete(e);
        return done(alg_failure_marker());
    }
    alg_expr_node* b = alg_limit_of_copy(u, x, a, d, depth, pass);
    if (alg_limit_failed(b)) {
        alg_delete(e);
        return done(b ? b : alg_failure_marker());
    }
    const bool bZero = alg_is_numeric_zero(b);
    const bool eZero = alg_is_numeric_zero(e);
    const bool eInf = alg_limit_is_infinity(e);
    // The forms 0^0, 0^inf, 1^inf and inf^0 by their logarithms, a base that
    // is itself a logarithm too: ln(x)^(1/x) tends to 1, where the rules for
    // an infinite base below would answer inf.
    if ((bZero && eZero) || (bZero && eInf) || (alg_is_numeric_one(b) && eInf) ||
        ((alg_limit_is_infinity(b) || alg_contains_error_number(b, 251)) && eZero)) {
        alg_delete(b);
        alg_delete(e);
        return done(alg_limit_POWER_hack(p, x, a, d, depth, pass));
    }
    if (b->tag == TAG_ERROR) {
        alg_delete(e);
        return done(b);
    }
    // A base that keeps oscillating while it stays away from 0 (3 + sin(1/x)
    // at 0) under a real exponent: the power is bounded and of one sign
    // away from 0, as a sign-marked oscillation is, so that it vanishes
    // beside a vanishing factor and keeps the sign of an infinite one.
    if (!eInf && !eZero && lw_is_real_number(e) && alg_has_cos_or_sin_infinity(b) &&
        !alg_type_is_present(a, TAG_COMPLEX) && !alg_type_is_present(d, TAG_COMPLEX)) {
        if (const int sign = lw_power_sign_away_from_zero(u, e, x)) {
            alg_delete(b);
            alg_delete(e);
            alg_expr_node* marker = alg_create_unary(TAG_SIN, alg_infinity());
            alg_set_sign_mark(marker, sign > 0 ? ALG_SIGN_POSITIVE : ALG_SIGN_NEGATIVE);
            return done(marker);
        }
    }
    if (eZero && lw_bounded_above_zero(u, x)) {
        alg_delete(b);
        alg_delete(e);
        return done(alg_one());
    }
    // A negative exponent that is a constant but no number (1-sqrt(e)) too.
    const bool eNegative = lw_is_real_number(e) ? alg_numeric_sign(e) < 0
                                                : !alg_type_is_present(e, TAG_INFINITY) && alg_limit_sign_of(e) == -1;
    if (bZero && eNegative) {
        alg_delete(b);
        alg_delete(e);
        return done(alg_limit_POWER_hack2(p, x, a, d, depth, pass));
    }
    if (eInf) {
        if (alg_is_numeric_minus_one(b)) {
            alg_delete(b);
            return done(alg_create_unary(TAG_SIN, e));
        }
        alg_expr_node* m = alg_evaluate(alg_create_unary(TAG_ABS, alg_copy(b)));
        if (lw_is_real_number(m) || m->tag == TAG_PI || m->tag == TAG_E) {
            alg_expr_node* one = alg_one();
            const int cmp = lw_is_real_number(m) ? alg_numeric_compare(m, one) : 1;
            alg_delete(one);
            const bool below = cmp == 2;
            const bool above = cmp == 1;
            const bool plus = alg_is_infinity(e);
            const bool minus = alg_is_minus_infinity(e);
            const bool negativeBase = alg_limit_sign_of(b) == -1;
            alg_delete(m);
            if ((below && plus) || (above && minus)) {
                alg_delete(b);
                alg_delete(e);
                return done(alg_zero());
            }
            if ((above && plus) || (below && minus)) {
                alg_delete(b);
                alg_delete(e);
                // A growing power of a negative base oscillates in sign.
                return done(negativeBase ? alg_failure_marker() : alg_infinity());
            }
        } else {
            alg_delete(m);
        }
        return done(lw_general(b, e));
    }
    if (lw_is_real_number(e) && alg_numeric_sign(e) > 0 && alg_has_cos_or_sin_infinity(b)) {
        if (lw_even_numerator(e)) return done(lw_general(b, e));
        if (get_complex_result_ok()) {
            alg_delete(e);
            return done(b);
        }
        if (lw_even_denominator(e)) {
            const alg_expr_node* base = b->tag == TAG_POWER ? b->first : b;
            if (base->tag == TAG_SIN && alg_sign_mark(base) == ALG_SIGN_POSITIVE) {
                alg_delete(e);
                return done(b);
            }
            return done(alg_create_binary_nonnumber(TAG_POWER, b, e));
        }
        alg_delete(e);
        return done(b);
    }
    if (b->tag == TAG_INFINITY && lw_is_real_number(e)) {
        const int es = alg_numeric_sign(e);
        const int bs = alg_limit_sign_of(b);
        alg_expr_node* r = nullptr;
        if (es < 0)
            r = alg_zero();
        else if (bs == 1)
            r = alg_infinity();
        else if (bs == -1 && e->tag == TAG_INTEGER)
            r = lw_even_numerator(e) ? alg_infinity() : alg_minus_infinity();
        if (r) {
            alg_delete(b);
            alg_delete(e);
            return done(r);
        }
    }
    if (alg_has_cos_or_sin_infinity(b) || alg_has_cos_or_sin_infinity(e))
        return done(alg_create_binary_nonnumber(TAG_POWER, b, e));
    return done(lw_general(b, e));
}

alg_expr_node* alg_limit_ABS(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d, int depth,
                             int pass) {
    const alg_expr_node* u = f->first;
    alg_expr_node* t = alg_limit_of_copy(u, x, a, d, depth, pass);
    alg_expr_node* result;
    if (alg_limit_unusable(t)) {
        result = t ? t : alg_failure_marker();
    } else {
        alg_expr_node* r;
        if (t->tag == TAG_INFINITY && !alg_is_null_infinity(t)) {
            alg_delete(t);
            r = alg_infinity();
        } else {
            r = alg_evaluate(alg_create_unary(TAG_ABS, t));
        }
        if (alg_contains_error_number(r, 251) || alg_is_null_infinity(r)) {
            alg_delete(r);
            alg_expr_node* one = alg_one();
            alg_expr_node* minusOne = alg_minus_one();
            alg_expr_node* l1 = alg_limit_of_copy(u, x, a, one, depth, pass);
            alg_expr_node* l2 = alg_limit_of_copy(u, x, a, minusOne, depth, pass);
            alg_delete(one);
            alg_delete(minusOne);
            const bool usable = !alg_limit_unusable(l1) && !alg_limit_unusable(l2);
            alg_expr_node* r1 = usable ? alg_evaluate(alg_create_unary(TAG_ABS, l1)) : l1;
            alg_expr_node* r2 = usable ? alg_evaluate(alg_create_unary(TAG_ABS, l2)) : l2;
            if (usable && alg_are_same(r1, r2) && !alg_contains_error_number(r2, 251) && !alg_is_null_infinity(r2) &&
                !alg_limit_unusable(r2)) {
                alg_delete(r1);
                result = r2;
            } else {
                alg_delete(r1);
                alg_delete(r2);
                result = alg_failure_marker();
            }
        } else {
            result = r;
        }
    }
    alg_delete(f);
    alg_delete(x);
    alg_delete(a);
    alg_delete(d);
    return result;
}
