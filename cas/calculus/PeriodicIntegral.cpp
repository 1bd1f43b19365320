#include "cas/calculus/PeriodicIntegral.h"

#include <cstdint>
#include <initializer_list>
#include <numeric>

#include "cas/algebra/Builders.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/LimitEngine.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "numbers/Cal.h"
#include "numbers/Primitives.h"

namespace {

// Fewer whole periods than this are left to the ordinary evaluation, whose
// answers over short ranges keep their familiar forms.
constexpr int32_t kPiMinPeriods = 2;
// Whole periods are counted in 32 bits.
constexpr int32_t kPiMaxPeriods = 1000000000;
// Numerators and denominators of the frequency ratios stay small enough for
// their least common multiple to fit.
constexpr int64_t kPiRatioReach = 1000000;
// The error that reads "Undefined".
constexpr int kPiUndefined = 251;

// The BCD value of e in the BCD back end; false when e has no real value.
bool pi_value(const alg_expr_node* e, obcd* out) {
    const int saved = alg_get_obcd_mode();
    alg_set_obcd_mode(1);
    ScopedRestore restore([saved] { alg_set_obcd_mode(saved); });
    int failed = 0;
    *out = alg_approx_value(e, &failed);
    return !failed;
}

bool pi_integer_value(const alg_expr_node* e, int64_t* out) {
    obcd v;
    int32_t n = 0;
    if (!pi_value(e, &v) || Cal_tolong_OBC(&v, &n) != 0) return false;
    *out = n;
    return true;
}

bool pi_is_trig(const alg_expr_node* t) {
    return (t->tag == TAG_SIN || t->tag == TAG_COS || t->tag == TAG_TAN) && t->count == 1;
}

// a for an argument a*x+b with a a real constant other than 0; null otherwise.
alg_expr_node* pi_frequency(const alg_expr_node* arg, const alg_expr_node* x) {
    alg_expr_node* a = alg_evaluate(alg_derivative(alg_copy(arg), x));
    obcd v;
    if (!a || a->tag == TAG_ERROR || alg_type_is_present(a, TAG_SYMBOL) || !pi_value(a, &v) || real_is_zero(v)) {
        alg_delete(a);
        return nullptr;
    }
    // A derivative can hide a dependence (int(x) has 0 almost everywhere):
    // what is left after a*x must be free of x.
    alg_expr_node* rest = alg_expression_minus_expression(
        alg_copy(arg), alg_expression_times_expression(alg_copy(a), alg_copy(x)));
    const bool linear = rest && !alg_contains_var(rest, x);
    alg_delete(rest);
    if (!linear) {
        alg_delete(a);
        return nullptr;
    }
    return a;
}

// The frequencies of the trigonometric functions through which t depends on
// x join the list; false when x also occurs elsewhere.
bool pi_collect(const alg_expr_node* t, const alg_expr_node* x, alg_expr_node* frequencies) {
    if (!t) return true;
    if (alg_is_leaf(t)) return !alg_are_same(t, x);
    alg_check_stack();
    if (pi_is_trig(t) && alg_contains_var(t->first, x)) {
        if (alg_expr_node* a = pi_frequency(t->first, x)) {
            alg_append(frequencies, a);
            return true;
        }
    }
    for (int i = 1; i <= t->count; ++i)
        if (!pi_collect(alg_operand(t, i), x, frequencies)) return false;
    return true;
}

// n/d of the ratio r (consumed) when it is a rational of small terms.
bool pi_ratio(alg_expr_node* r, int64_t* n, int64_t* d) {
    if (!r || (r->tag != TAG_INTEGER && r->tag != TAG_RATIONAL)) {
        alg_delete(r);
        return false;
    }
    alg_expr_node* num = nullptr;
    alg_expr_node* den = nullptr;
    alg_extract_numerator_denominator(r, &num, &den);
    const bool ok = pi_integer_value(num, n) && (den ? pi_integer_value(den, d) : (*d = 1, true));
    alg_delete(num);
    alg_delete(den);
    if (!ok || *d <= 0) return false;
    if (*n < 0) *n = -*n;
    return *n > 0 && *n < kPiRatioReach && *d < kPiRatioReach;
}

// The integral node of integrand f (consumed) in the variable of node
// (borrowed) between the bounds (consumed), not evaluated.
alg_expr_node* pi_integral_of(alg_expr_node* f, const alg_expr_node* node, alg_expr_node* lower,
                              alg_expr_node* upper) {
    alg_expr_node* r = alg_create_tagged(TAG_INTEGRAL, 0);
    alg_append(r, f);
    alg_append(r, alg_copy(alg_operand(node, 2)));
    alg_append(r, lower);
    alg_append(r, upper);
    return r;
}

alg_expr_node* pi_definite(const alg_expr_node* node, alg_expr_node* lower, alg_expr_node* upper) {
    return alg_evaluate(pi_integral_of(alg_copy(node->first), node, lower, upper));
}

// A break, or no value over a part of the interval (then there is none
// over the whole).
bool pi_final(const alg_expr_node* v) {
    return v && v->tag == TAG_ERROR && (alg_contains_error_number(v, 1) || alg_contains_error_number(v, kPiUndefined));
}

// A value the sum may be built from: no integral or limit left inside, no
// error.
bool pi_settled(const alg_expr_node* v) {
    return v && v->tag != TAG_ERROR && !alg_type_is_present(v, TAG_INTEGRAL) && !alg_type_is_present(v, TAG_LIM) &&
           !alg_is_failure_marker(v);
}

} // namespace

alg_expr_node* alg_integrand_period(const alg_expr_node* integrand, const alg_expr_node* x) {
    alg_expr_node* frequencies = alg_create_tagged(TAG_LIST, 0);
    ScopedRestore release([&frequencies] { alg_delete(frequencies); });
    if (!pi_collect(integrand, x, frequencies) || frequencies->count == 0) return nullptr;
    // Every frequency a rational multiple q of the first: the common period
    // is 2*pi/(a1*g) with g the greatest common divisor of the q, that is
    // gcd of their numerators over lcm of their denominators.
    const alg_expr_node* a1 = frequencies->first;
    int64_t g = 0, l = 1;
    for (int i = 1; i <= frequencies->count; ++i) {
        int64_t n = 0, d = 1;
        alg_expr_node* q = alg_expression_divided_by_expression(alg_copy(alg_operand(frequencies, i)), alg_copy(a1));
        if (!pi_ratio(q, &n, &d)) return nullptr;
        g = std::gcd(g, n);
        l = std::lcm(l, d);
        if (l >= kPiRatioReach) return nullptr;
    }
    alg_expr_node* period = alg_expression_divided_by_expression(
        alg_expression_times_expression(alg_from_long(static_cast<int32_t>(2 * l)), alg_pi()),
        alg_expression_times_expression(alg_copy(a1), alg_from_long(static_cast<int32_t>(g))));
    obcd v;
    if (!period || period->tag == TAG_ERROR || !pi_value(period, &v) || real_is_zero(v)) {
        alg_delete(period);
        return nullptr;
    }
    if (Cal_relat0(&v) == RLT) period = alg_expression_times_expression(alg_minus_one(), period);
    return period;
}

alg_expr_node* alg_integrate_periodic_range(const alg_expr_node* node) {
    if (!node || node->tag != TAG_INTEGRAL || node->count != 4) return nullptr;
    const alg_expr_node* x = alg_operand(node, 2);
    const alg_expr_node* a = alg_operand(node, 3);
    const alg_expr_node* b = alg_operand(node, 4);
    if (x->tag != TAG_SYMBOL || alg_limit_is_infinity(a) || alg_limit_is_infinity(b)) return nullptr;
    obcd va, vb;
    if (alg_type_is_present(a, TAG_SYMBOL) || alg_type_is_present(b, TAG_SYMBOL) || !pi_value(a, &va) ||
        !pi_value(b, &vb))
        return nullptr;
    alg_expr_node* period = alg_integrand_period(node->first, x);
    if (!period) return nullptr;
    ScopedRestore releasePeriod([&period] { alg_delete(period); });
    // The number of whole periods between the bounds. It only has to be
    // near the truth: over any whole number of periods the integral is the
    // same, so a count one off still gives the exact value.
    obcd span = vb, vp;
    if (!pi_value(period, &vp) || Cal_sub_OBC(&span, &va) || Cal_div_OBC(&span, &vp)) return nullptr;
    const bool downwards = Cal_relat0(&span) == RLT;
    Cal_abs_OBC(&span);
    obcd whole = real_floor(span);
    int32_t count = 0;
    if (Cal_tolong_OBC(&whole, &count) != 0 || count < kPiMinPeriods || count >= kPiMaxPeriods) return nullptr;
    alg_expr_node* step = downwards ? alg_expression_times_expression(alg_minus_one(), alg_copy(period))
                                    : alg_copy(period);
    alg_expr_node* middle =
        alg_expression_plus_expression(alg_copy(a), alg_expression_times_expression(alg_from_long(count), alg_copy(step)));
    alg_expr_node* from0 = alg_copy(step);
    alg_expr_node* one = pi_definite(node, alg_copy(a), alg_expression_plus_expression(alg_copy(a), step));
    if (pi_settled(one) && alg_type_is_present(one, TAG_REAL) && !alg_is_numeric_zero(a)) {
        // A numeric period is taken from 0, where its points keep more
        // digits than beside a bound far out (x = 3200) and its error
        // proves them.
        alg_expr_node* near = pi_definite(node, alg_zero(), from0);
        from0 = nullptr;
        if (pi_final(near) && alg_contains_error_number(near, 1)) {
            alg_delete(one);
            alg_delete(middle);
            return near;
        }
        if (pi_settled(near) && alg_type_is_present(near, TAG_REAL)) {
            alg_delete(one);
            one = near;
        } else {
            alg_delete(near);
        }
    }
    alg_delete(from0);
    alg_expr_node* rest = pi_final(one) || !pi_settled(one) ? nullptr : pi_definite(node, middle, alg_copy(b));
    if (!rest) alg_delete(middle);
    // A break ends it; an integral that has no value over a part of the
    // interval has none over the whole; one left unevaluated gives up.
    for (alg_expr_node** part : {&one, &rest}) {
        if (pi_final(*part)) {
            alg_expr_node* r = *part;
            *part = nullptr;
            alg_delete(one);
            alg_delete(rest);
            return r;
        }
    }
    if (!pi_settled(one) || !pi_settled(rest)) {
        alg_delete(one);
        alg_delete(rest);
        return nullptr;
    }
    return alg_expression_plus_expression(alg_expression_times_expression(alg_from_long(count), one), rest);
}

alg_expr_node* alg_integrate_periodic_terms(const alg_expr_node* node) {
    if (!node || node->tag != TAG_INTEGRAL || node->count != 4 || node->first->tag != TAG_PLUS) return nullptr;
    const alg_expr_node* x = alg_operand(node, 2);
    if (x->tag != TAG_SYMBOL) return nullptr;
    if (alg_expr_node* whole = alg_integrand_period(node->first, x)) {
        alg_delete(whole);
        return nullptr;
    }
    alg_expr_node* periodic = alg_create_tagged(TAG_PLUS, 0);
    alg_expr_node* others = alg_create_tagged(TAG_PLUS, 0);
    for (int i = 1; i <= node->first->count; ++i) {
        const alg_expr_node* term = alg_operand(node->first, i);
        alg_expr_node* period = alg_contains_var(term, x) ? alg_integrand_period(term, x) : nullptr;
        alg_append(period ? periodic : others, alg_copy(term));
        alg_delete(period);
    }
    // Only jumps and kinks (abs, signum) make the whole range costly; other
    // sums keep the answers the ordinary evaluation gives.
    if (periodic->count == 0 || others->count == 0 || !alg_type_is_present2(periodic, TAG_ABS, TAG_SIGNUM)) {
        alg_delete(periodic);
        alg_delete(others);
        return nullptr;
    }
    alg_expr_node* part =
        pi_integral_of(alg_evaluate(periodic), node, alg_copy(alg_operand(node, 3)), alg_copy(alg_operand(node, 4)));
    alg_expr_node* first = alg_integrate_periodic_range(part);
    alg_delete(part);
    if (!first) {
        alg_delete(others);
        return nullptr;
    }
    if (pi_final(first)) {
        alg_delete(others);
        return first;
    }
    alg_expr_node* rest = alg_evaluate(
        pi_integral_of(alg_evaluate(others), node, alg_copy(alg_operand(node, 3)), alg_copy(alg_operand(node, 4))));
    if (pi_final(rest)) {
        alg_delete(first);
        return rest;
    }
    if (!pi_settled(first) || !pi_settled(rest)) {
        alg_delete(first);
        alg_delete(rest);
        return nullptr;
    }
    return alg_expression_plus_expression(first, rest);
}
