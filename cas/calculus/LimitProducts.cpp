// Limits of products: each factor's limit classified in a status word and
// combined; zero times infinity through the series limit of the quotient
// and then l'Hospital's rule, bounded by depth, size and a history of the
// quotients already tried.
#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/SignTests.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/LimitEngine.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/linalg/ListOps.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/Degree.h"

namespace {

enum : int {
    kBoundedFailed = 1,
    kUnboundedFailed = 2,
    kZero = 4,
    kInfinite = 8,
    kFinite = 16,
    kHeavisideZero = 32,
    kSignedOscillation = 64,
    // A bounded factor whose limit failed while some attempt met the depth
    // limit: it may have a limit after all.
    kBoundedFailedByDepth = 128,
};

constexpr int kLhospitalMaxNodes = 200;

int lp_is_real_number(const alg_expr_node* e) {
    return e && (e->tag == TAG_INTEGER || e->tag == TAG_RATIONAL || e->tag == TAG_REAL);
}

int lp_is_even_integer(const alg_expr_node* k) {
    return k && k->tag == TAG_INTEGER && (alg_integer_of(k)->digit[0] & 1) == 0;
}

int node_is_arc_trig(const alg_expr_node* e) {
    switch (e->tag) {
    case TAG_SIN:
    case TAG_COS:
    case TAG_ARCSIN:
    case TAG_ARCCOS:
    case TAG_ARCTAN:
    case TAG_ARCSINH:
    case TAG_ARCCOSH:
        return 1;
    default:
        return 0;
    }
}

int lp_has_arc_trig(const alg_expr_node* e) { return alg_test_map(e, node_is_arc_trig); }

int lp_nonnegative_exponents(const alg_expr_node* list) {
    for (int i = 1; i <= list->count; ++i) {
        const alg_expr_node* e = alg_operand(list, i)->first;
        if (e->tag != TAG_INTEGER || alg_numeric_sign(e) < 0) return 0;
    }
    return 1;
}

int lp_is_polynomial_not_linear(const alg_expr_node* e, const alg_expr_node* x) {
    if (!alg_is_rational_function(e, x) || alg_poly_degree(e, x) < 0) return 0;
    alg_expr_node* l = alg_coefficient_list(alg_copy(e), x);
    const bool poly = l && l->tag == TAG_LIST && !alg_contains_var(l, x) && lp_nonnegative_exponents(l);
    const int degree = poly && l->count > 0 ? alg_number(l->first->first) : -1;
    alg_delete(l);
    return poly && degree != 1;
}

int alg_find_sin_or_cos_infinity(const alg_expr_node* l) {
    alg_expr_node* n = nullptr;
    alg_expr_node* d = nullptr;
    alg_extract_num_denom(alg_copy(l), &n, &d);
    alg_delete(d);
    const int before = alg_limit_has_infinity(n);
    // Each marker stands for a bounded value: 1 is enough to test the rest.
    struct Walk {
        static alg_expr_node* replace(alg_expr_node* e) {
            if (alg_is_oscillation_marker(e) && alg_limit_sign_of(e->first) != 2 && !alg_is_null_infinity(e->first)) {
                alg_delete(e);
                return alg_one();
            }
            if (alg_is_leaf(e)) return e;
            e->first = replace(e->first);
            for (alg_link_node* c = e->rest; c; c = c->next) c->operand = replace(c->operand);
            return e;
        }
    };
    n = Walk::replace(n);
    const int after = alg_limit_has_infinity(n);
    alg_delete(n);
    return before && !after;
}

// Sets the status bits of one factor's limit; 1 when the factor is to be
// replaced by 1.
int alg_set_limit_status(const alg_expr_node* l, const alg_expr_node* factor, const alg_expr_node* x,
                         const alg_expr_node* a, const alg_expr_node* d, int* status) {
    if (alg_limit_unusable(l)) {
        if (has_limited_range(factor, x, a, d)) {
            *status |= kBoundedFailed;
            return 1;
        }
        *status |= kUnboundedFailed;
        return 0;
    }
    if (factor->tag == TAG_HEAVISIDE && alg_is_numeric_zero(l)) {
        *status |= kHeavisideZero;
        return 0;
    }
    if (alg_is_numeric_zero(l)) {
        *status |= kZero;
        return 0;
    }
    if (l->tag == TAG_SIN || l->tag == TAG_COS) {
        *status |= alg_sign_mark(l) == 1 || alg_sign_mark(l) == 2 ? kSignedOscillation : kFinite;
        return 0;
    }
    if (l->tag == TAG_POWER && alg_operand(l, 2)->tag == TAG_INFINITY) {
        *status |= kFinite;
        return 1;
    }
    if (l->tag == TAG_POWER && (l->first->tag == TAG_SIN || l->first->tag == TAG_COS) && alg_limit_has_infinity(l)) {
        if (alg_sign_mark(l->first) != 0) {
            *status |= kSignedOscillation;
            return 0;
        }
        const alg_expr_node* k = alg_operand(l, 2);
        const int ks = alg_limit_sign_of(k);
        if (ks == 1 && lp_is_real_number(k)) {
            if (lp_is_even_integer(k))
                *status |= kSignedOscillation;
            else if (k->tag == TAG_RATIONAL && lp_is_even_integer(alg_operand(k, 2)) && !get_complex_result_ok())
                *status |= kSignedOscillation;
            else
                *status |= kFinite;
        } else if (lp_is_even_integer(k)) {
            *status |= kSignedOscillation;
        } else {
            *status |= kInfinite;
        }
        return 0;
    }
    if (alg_find_sin_or_cos_infinity(l) || !alg_limit_has_infinity(l)) {
        *status |= kFinite;
        return 0;
    }
    if (l->tag == TAG_POWER && l->first->tag == TAG_INFINITY && !alg_limit_has_infinity(alg_operand(l, 2)))
        *status |= kZero;
    *status |= kInfinite;
    return 0;
}

// The product of the limits, with sign-marked oscillations replaced by
// their signs (v consumed).
alg_expr_node* alg_replace_signed_and_eval(alg_expr_node* v) {
    alg_expr_node* product = alg_one();
    bool negate = false;
    bool infinite = false;
    while (v->count > 0) {
        alg_expr_node* l = alg_list_pop(v);
        if (alg_is_oscillation_marker(l) && alg_sign_mark(l) != 0) {
            if (alg_sign_mark(l) == ALG_SIGN_NEGATIVE) negate = !negate;
            alg_delete(l);
            continue;
        }
        if (l->tag == TAG_POWER && alg_is_oscillation_marker(l->first)) {
            const alg_expr_node* k = alg_operand(l, 2);
            if (lp_is_even_integer(k)) {
                if (alg_numeric_sign(k) < 0) infinite = true;
                alg_delete(l);
                continue;
            }
            if (alg_sign_mark(l->first) == ALG_SIGN_NEGATIVE) negate = !negate;
            if (alg_sign_mark(l->first) != 0) {
                alg_delete(l);
                continue;
            }
        }
        product = alg_create_binary_nonnumber(TAG_TIMES, product, l);
    }
    alg_delete(v);
    if (negate) product = alg_create_binary_nonnumber(TAG_TIMES, alg_minus_one(), product);
    if (infinite) product = alg_create_binary_nonnumber(TAG_TIMES, alg_infinity(), product);
    if (alg_has_cos_or_sin_infinity(product)) return product;
    return alg_evaluate(product);
}

alg_expr_node* alg_replace_signed(alg_expr_node* v) {
    alg_expr_node* r = alg_replace_signed_and_eval(v);
    if (r->tag == TAG_ERROR) return r;
    alg_expr_node* marker = alg_create_unary(TAG_SIN, alg_infinity());
    alg_set_sign_mark(marker, ALG_SIGN_POSITIVE);
    if (alg_is_numeric_one(r)) {
        alg_delete(r);
        return marker;
    }
    if (alg_is_numeric_minus_one(r)) {
        alg_delete(r);
        alg_set_sign_mark(marker, ALG_SIGN_NEGATIVE);
        return marker;
    }
    if (r->tag == TAG_INFINITY || alg_is_numeric_zero(r)) {
        alg_delete(marker);
        return r;
    }
    return alg_create_binary_nonnumber(TAG_TIMES, r, marker);
}

// Limits of the factors of p (borrowed; factors that tend nowhere but stay
// bounded become 1 in p), up to the first unbounded failure.
alg_expr_node* alg_ex_take_individual_limits(alg_expr_node* p, const alg_expr_node* x, const alg_expr_node* a,
                                             const alg_expr_node* d, int depth, int* status, int pass) {
    *status = 0;
    alg_expr_node* v = alg_create_tagged(TAG_LIST, 0);
    alg_link_node* cell = p->rest;
    for (int i = 1; i <= p->count; ++i) {
        alg_expr_node** slot = &p->first;
        if (i > 1) {
            slot = &cell->operand;
            cell = cell->next;
        }
        const unsigned stops = alg_limit_depth_stops();
        alg_expr_node* l = alg_limit_of_copy(*slot, x, a, d, depth, pass);
        if (alg_limit_unusable(l) && alg_limit_depth_stops() != stops) *status |= kBoundedFailedByDepth;
        if (alg_set_limit_status(l, *slot, x, a, d, status)) {
            alg_delete(*slot);
            *slot = alg_one();
            alg_delete(l);
            l = alg_one();
        }
        alg_append(v, l ? l : alg_failure_marker());
        if (*status & kUnboundedFailed) break;
    }
    return v;
}

// Splits the factors by their limits: Z tending to 0, I infinite, R the
// limits of the others.
void alg_split_for_lhopital(alg_expr_node* p, alg_expr_node* v, alg_expr_node** z, alg_expr_node** inf,
                            alg_expr_node** r) {
    alg_expr_node* zs = alg_one();
    alg_expr_node* is = alg_one();
    alg_expr_node* rs = alg_one();
    alg_expr_node* os = alg_one();
    while (p->count > 0 && v->count > 0) {
        alg_expr_node* f = alg_list_pop(p);
        alg_expr_node* l = alg_list_pop(v);
        if (l->tag == TAG_POWER && l->first->tag == TAG_INFINITY && !alg_limit_has_infinity(alg_operand(l, 2))) {
            os = alg_expression_times_expression(os, f);
        } else if (alg_is_numeric_zero(l)) {
            zs = alg_expression_times_expression(zs, f);
        } else if (!alg_limit_has_infinity(l) || alg_is_oscillation_marker(l)) {
            rs = alg_expression_times_expression(rs, alg_is_numeric_one(f) ? alg_one() : alg_copy(l));
            alg_delete(f);
        } else {
            is = alg_expression_times_expression(is, f);
        }
        alg_delete(l);
    }
    alg_delete(p);
    alg_delete(v);
    if (alg_is_numeric_one(zs))
        zs = alg_expression_times_expression(zs, os);
    else
        is = alg_expression_times_expression(is, os);
    *z = zs;
    *inf = is;
    *r = rs;
}

alg_expr_node* check_abs_and_diff(alg_expr_node* e, const alg_expr_node* x) {
    const int saved = get_complex_result_ok();
    set_complex_result_ok(alg_type_is_present(e, TAG_ABS) ? 0 : 1);
    ScopedRestore restore([saved] { set_complex_result_ok(saved); });
    return alg_derivativeABS(e, x);
}

// 1 for a number above 1 (or e, or pi), -1 for a positive number below 1, 0
// otherwise: the sign of ln(b), by which b^g grows or vanishes with g.
int lp_base_growth(const alg_expr_node* b) {
    if (b->tag == TAG_E || b->tag == TAG_PI) return 1;
    if (!alg_is_number_tag(b) || b->tag == TAG_COMPLEX || alg_numeric_sign(b) <= 0) return 0;
    alg_expr_node* one = alg_one();
    const int c = alg_numeric_compare(b, one);
    alg_delete(one);
    return c == 1 ? 1 : c == 2 ? -1 : 0;
}

// The limit of the exponent g of e = b^g (borrowed), turned to the side of
// ln(b): +infinity where b^g grows without bound, -infinity where it
// vanishes; anything else as it comes.
alg_expr_node* lp_exponent_limit(const alg_expr_node* e, const alg_expr_node* x, const alg_expr_node* a,
                                 const alg_expr_node* d, int depth, int pass) {
    alg_expr_node* g = alg_limit_of_copy(alg_operand(e, 2), x, a, d, depth, pass);
    if (lp_base_growth(e->first) < 0 && !alg_limit_unusable(g) && (alg_is_infinity(g) || alg_is_minus_infinity(g))) {
        const bool plus = alg_is_infinity(g);
        alg_delete(g);
        return plus ? alg_minus_infinity() : alg_infinity();
    }
    return g;
}

// At an infinite point: v over the reciprocal q when one side is an
// exponential b^g (b = e, or another positive number other than 1) and the
// other a polynomial.
alg_expr_node* alg_try_exp_hack(const alg_expr_node* v, const alg_expr_node* q, const alg_expr_node* x,
                                const alg_expr_node* a, const alg_expr_node* d, int depth, int pass) {
    if (!alg_limit_is_infinity(a)) return nullptr;
    auto is_exp = [x](const alg_expr_node* e) {
        return e->tag == TAG_POWER && lp_base_growth(e->first) != 0 && alg_contains_var(alg_operand(e, 2), x);
    };
    auto free_list = [x](const alg_expr_node* e) {
        alg_expr_node* l = alg_coefficient_list_sp(alg_copy(e), x);
        const bool ok = l && l->tag == TAG_LIST && !alg_contains_var(l, x) && !alg_type_is_present(l, TAG_ERROR);
        alg_delete(l);
        return ok;
    };
    if (is_exp(v) && free_list(q)) {
        alg_expr_node* g = lp_exponent_limit(v, x, a, d, depth, pass);
        alg_expr_node* r = nullptr;
        if (alg_is_infinity(g))
            r = alg_limit_signed_infinity(alg_leading_coefficient_sp(q, x));
        else if (alg_is_minus_infinity(g))
            r = alg_zero();
        alg_delete(g);
        if (r) return r;
    }
    if (is_exp(q) && free_list(v)) {
        alg_expr_node* h = lp_exponent_limit(q, x, a, d, depth, pass);
        alg_expr_node* r = nullptr;
        if (alg_is_infinity(h))
            r = alg_zero();
        else if (alg_is_minus_infinity(h))
            r = alg_limit_signed_infinity(alg_leading_coefficient_sp(v, x));
        alg_delete(h);
        if (r) return r;
    }
    return nullptr;
}

alg_expr_node* lp_inverse(const alg_expr_node* e) { return alg_expression_to_power(alg_copy(e), alg_minus_one()); }

constexpr int kDeterminateCheckMaxNodes = 40;
// A denominator on its own, where both sides are larger: a few nodes more,
// since the rules take long on the limits of larger ones (the quotients of
// ln(x + e^(2x))/ln(x^50 + e^x) went from 0.4 s to 0.7 s at 50).
constexpr int kDeterminateCheckMaxDenominator = 44;

// 1 when the limits of n and den (borrowed) are found and n/den is no 0/0
// or inf/inf form; unknown limits count as indeterminate.
bool lp_known_determinate(const alg_expr_node* n, const alg_expr_node* den, const alg_expr_node* x,
                          const alg_expr_node* a, const alg_expr_node* d, int depth, int pass) {
    // 0: tends to 0, 1: to an infinity, 2: to a finite value other than 0,
    // -1: not known.
    auto kind = [&](const alg_expr_node* e) {
        alg_expr_node* l = alg_limit_of_copy(e, x, a, d, depth, pass);
        int k = -1;
        if (!alg_limit_unusable(l) && !alg_has_cos_or_sin_infinity(l) && !alg_contains_var(l, x)) {
            if (alg_limit_has_infinity(l)) k = alg_limit_is_infinity(l) ? 1 : -1;
            else if (alg_is_numeric_zero(l)) k = 0;
            else if (alg_is_number_tag(l)) k = 2;
        }
        alg_delete(l);
        return k;
    };
    // The sides' limits start afresh (deep inside other limits the depth
    // left would not reach them), nested twice at most and only for small
    // sides, where they are quick.
    const uint8_t nesting = g_cas.calculus.limit_lhospital_sides;
    if (nesting >= 2) return false;
    g_cas.calculus.limit_lhospital_sides = static_cast<uint8_t>(nesting + 1);
    ScopedRestore restore([nesting] { g_cas.calculus.limit_lhospital_sides = nesting; });
    if (alg_nodecount(n) + alg_nodecount(den) > kDeterminateCheckMaxNodes) {
        // Larger sides: a denominator that tends to a number other than 0
        // is no inf/inf form whatever the numerator does, and the steps
        // after it are unfounded (x^2*ln(x)*ln(1 + 5/(2x + 1/2)) went to
        // (3 + 2ln(x))/g'' with g' -> 2/5 and came out -inf). The
        // numerator is not asked.
        return alg_nodecount(den) <= kDeterminateCheckMaxDenominator && kind(den) == 2;
    }
    const int kn = kind(n);
    if (kn < 0) return false;
    const int kd = kind(den);
    if (kd < 0) return false;
    return kn != kd || kn == 2;
}

// Appends g*ln(b) to sum for each factor b^g of p (a product or a single
// factor); 0 when a base is not known to be positive near +infinity.
// *exponential is set when an exponent holds x.
int lp_log_terms(const alg_expr_node* p, const alg_expr_node* x, const alg_expr_node* a, const alg_expr_node* d,
                 int depth, int pass, alg_expr_node* sum, bool* exponential) {
    if (p->tag == TAG_TIMES && !alg_is_leaf(p)) {
        for (int i = 1; i <= p->count; ++i)
            if (!lp_log_terms(alg_operand(p, i), x, a, d, depth, pass, sum, exponential)) return 0;
        return 1;
    }
    const bool power = p->tag == TAG_POWER && p->count == 2;
    const alg_expr_node* b = power ? p->first : p;
    const alg_expr_node* g = power ? alg_operand(p, 2) : nullptr;
    if (g && alg_contains_var(g, x)) *exponential = true;
    if (b->tag != TAG_E) {
        alg_expr_node* at = alg_contains_var(b, x) ? alg_limit_of_copy(b, x, a, d, depth + 1, pass)
                                                    : alg_approximate(alg_copy(b));
        const bool positive = !alg_limit_unusable(at) && !alg_contains_var(at, x) &&
                              (alg_is_infinity(at) || (!alg_limit_is_infinity(at) && alg_limit_sign_of(at) == 1));
        alg_delete(at);
        if (!positive) return 0;
    }
    alg_expr_node* ln = alg_apply_unary_tag(TAG_LN, alg_copy(b));
    alg_append(sum, g ? alg_expression_times_expression(alg_copy(g), ln) : ln);
    return 1;
}

// Zero times infinity at +infinity where every factor is a power with a
// positive base and some exponent holds x (2^n/n! after Stirling's
// formula, e^n/n^n): the limit of the sum of the logarithms decides, where
// quotients for l'Hospital's rule only grow. Null when it does not apply.
alg_expr_node* lp_log_route(const alg_expr_node* p, const alg_expr_node* x, const alg_expr_node* a,
                            const alg_expr_node* d, int depth, int pass) {
    if (!alg_is_infinity(a) || !alg_limit_depth_left(depth + 1)) return nullptr;
    // Sums of the logarithms count their depth from where they stand, as
    // for the logarithm of one power.
    const uint8_t savedLogForm = g_cas.calculus.limit_log_form;
    g_cas.calculus.limit_log_form = 1;
    ScopedRestore restoreLogForm([savedLogForm] { g_cas.calculus.limit_log_form = savedLogForm; });
    alg_expr_node* sum = alg_create_tagged(TAG_PLUS, 0);
    bool exponential = false;
    if (!lp_log_terms(p, x, a, d, depth, pass, sum, &exponential) || !exponential) {
        alg_delete(sum);
        return nullptr;
    }
    sum = alg_evaluate(sum);
    alg_expr_node* l = alg_limit_of_copy(sum, x, a, d, depth + 1, pass);
    alg_delete(sum);
    if (alg_limit_unusable(l) || alg_contains_var(l, x)) {
        alg_delete(l);
        return nullptr;
    }
    if (alg_is_infinity(l)) return l;
    if (alg_is_minus_infinity(l)) {
        alg_delete(l);
        return alg_zero();
    }
    if (alg_limit_has_infinity(l)) {
        alg_delete(l);
        return nullptr;
    }
    return alg_expression_to_power(alg_e(), l);
}

// Every limit in the list v is bounded (a number, an oscillation, or a
// power of one that is not negative).
bool lp_all_bounded(const alg_expr_node* v, const alg_expr_node* x, const alg_expr_node* a, const alg_expr_node* d) {
    for (int i = 1; i <= v->count; ++i)
        if (!has_limited_range(alg_operand(v, i), x, a, d)) return false;
    return true;
}

int lp_power_without_minus(const alg_expr_node* e) {
    return e->tag == TAG_POWER && e->count == 2 && !alg_expression_is_minus(alg_operand(e, 2));
}

} // namespace

alg_expr_node* alg_l_Hospitale_temps(alg_expr_node* p, const alg_expr_node* x, const alg_expr_node* a,
                                     const alg_expr_node* d, int depth, int pass) {
    alg_expr_node* u = alg_list_pop(p);
    alg_expr_node* v = p->count == 1 ? alg_list_pop(p) : alg_copy(p);
    alg_delete(p);
    alg_expr_node* q = lp_inverse(u);
    alg_expr_node* w = lp_inverse(v);
    alg_expr_node* shortcut = alg_try_exp_hack(v, q, x, a, d, depth, pass);
    if (!shortcut) shortcut = alg_try_exp_hack(u, w, x, a, d, depth, pass);
    if (shortcut) {
        alg_delete(u);
        alg_delete(v);
        alg_delete(q);
        alg_delete(w);
        return shortcut;
    }
    alg_expr_node* n;
    alg_expr_node* den;
    const int su = alg_nodecount(u), sv = alg_nodecount(v), sq = alg_nodecount(q), sw = alg_nodecount(w);
    if (sq < su || lp_power_without_minus(q)) {
        if (sv >= sw && (lp_has_arc_trig(w) || lp_is_polynomial_not_linear(w, x))) {
            n = alg_copy(u);
            den = alg_copy(w);
        } else {
            n = alg_copy(v);
            den = alg_copy(q);
        }
    } else if (sw < sv || lp_power_without_minus(w)) {
        n = alg_copy(u);
        den = alg_copy(w);
    } else {
        const bool c1 = u->tag != TAG_POWER || (!alg_is_present(v, alg_operand(u, 2)) &&
                                               !(v->tag == TAG_POWER && v->first->tag == TAG_E &&
                                                 u->first->tag != TAG_E));
        const bool c2 = !alg_are_same(u, x);
        const bool c3 = !alg_type_is_present2(v, TAG_LN, TAG_LOG) || lp_has_arc_trig(u) || u->tag == TAG_SIN;
        const bool c4 = !lp_is_polynomial_not_linear(v, x) || lp_has_arc_trig(u);
        const bool c5 = !lp_has_arc_trig(v) || lp_has_arc_trig(u);
        if (c1 && c2 && c3 && c4 && c5) {
            n = alg_copy(u);
            den = alg_copy(w);
        } else {
            n = alg_copy(v);
            den = alg_copy(q);
        }
    }
    alg_delete(u);
    alg_delete(v);
    alg_delete(q);
    alg_delete(w);
    alg_expr_node* history = g_cas.calculus.limit_internal ? nullptr : alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* result = nullptr;
    bool first = true;
    for (;;) {
        CASBreakCheck0();
        ++depth;
        if (!alg_limit_depth_left(depth)) break;
        // The rule holds again only while the quotient is still 0/0 or
        // inf/inf: e^x/(2/x + 2ln(x)/x) is inf/0, which one more step
        // would turn into -e^x*x^2/(2ln(x)).
        if (!first && lp_known_determinate(n, den, x, a, d, 0, pass)) break;
        first = false;
        n = check_abs_and_diff(n, x);
        den = check_abs_and_diff(den, x);
        if (alg_type_is_present(n, TAG_DIFF) || alg_type_is_present(den, TAG_DIFF) || alg_is_numeric_zero(n) ||
            alg_is_numeric_zero(den) ||
            // An error counts as INT_MAX nodes: the sum is taken wide.
            static_cast<long long>(alg_nodecount(n)) + alg_nodecount(den) > kLhospitalMaxNodes)
            break;
        alg_expr_node* quotient = alg_expression_divided_by_expression(alg_copy(n), alg_copy(den));
        if (history) {
            bool seen = false;
            for (int i = 1; i <= history->count && !seen; ++i) seen = alg_compare(alg_operand(history, i), quotient) == 0;
            if (seen) {
                alg_delete(quotient);
                break;
            }
            alg_append(history, alg_copy(quotient));
        }
        alg_expr_node* t = alg_limit_dispatch(quotient, alg_copy(x), alg_copy(a), alg_copy(d), depth, pass);
        if (!alg_limit_failed(t)) {
            result = t;
            break;
        }
        alg_delete(t);
    }
    alg_delete(history);
    alg_delete(n);
    alg_delete(den);
    return result ? result : alg_create_error_node(249);
}

alg_expr_node* alg_ex_long_times_limit(alg_expr_node* p, const alg_expr_node* x, const alg_expr_node* a,
                                       const alg_expr_node* d, int depth, int pass) {
    int s = 0;
    alg_expr_node* v = alg_ex_take_individual_limits(p, x, a, d, depth, &s, pass);
    if (s & kUnboundedFailed) {
        alg_delete(v);
        alg_delete(p);
        return alg_failure_marker();
    }
    if (s & kHeavisideZero) {
        alg_delete(v);
        alg_delete(p);
        return alg_zero();
    }
    if ((s & kZero) && (s & kInfinite)) {
        alg_expr_node* z = nullptr;
        alg_expr_node* inf = nullptr;
        alg_expr_node* r = nullptr;
        alg_split_for_lhopital(p, v, &z, &inf, &r);
        if (s & kBoundedFailed) r = alg_limit_result_eval(r);
        alg_expr_node* zi = alg_create_binary_nonnumber(TAG_TIMES, z, inf);
        alg_expr_node* t = alg_limit_serious(alg_evaluate(alg_copy(zi)), alg_copy(x), alg_copy(a), alg_copy(d));
        if (alg_is_failure_marker(t)) {
            alg_delete(t);
            t = lp_log_route(zi, x, a, d, depth, pass);
            if (t)
                alg_delete(zi);
            else
                t = alg_l_Hospitale_temps(zi, x, a, d, depth, pass);
        } else {
            alg_delete(zi);
        }
        if (alg_limit_unusable(t)) {
            alg_delete(r);
            return t;
        }
        if (!alg_is_numeric_one(r) && !alg_is_numeric_zero(t))
            t = alg_expression_times_expression(t, r);
        else
            alg_delete(r);
        if ((s & kBoundedFailed) && !alg_is_numeric_zero(t)) {
            if (s & kBoundedFailedByDepth) {
                alg_delete(t);
                return alg_failure_marker();
            }
            return alg_make_error_expression(t, 251);
        }
        return t;
    }
    alg_delete(p);
    if (s & kBoundedFailed) {
        alg_delete(v);
        if (s & kZero) return alg_zero();
        // A bounded factor without a limit times a nonzero value has none;
        // one that only ran out of depth is not known to have none.
        if (s & kBoundedFailedByDepth) return alg_failure_marker();
        return alg_make_error_expression(alg_one(), 251);
    }
    if ((s & kZero) && (s & kSignedOscillation) && !(s & kInfinite) && lp_all_bounded(v, x, a, d)) {
        // A zero factor beside bounded ones: sqrt(1 - cos(x))/x tends to 0.
        alg_delete(v);
        return alg_zero();
    }
    if (!(s & kZero) || (s & kSignedOscillation)) {
        if ((s & kSignedOscillation) && (s & kInfinite)) return alg_replace_signed_and_eval(v);
        if (s & kSignedOscillation) return alg_replace_signed(v);
        // A bounded oscillation times a nonzero value has no limit.
        alg_expr_node* product = alg_replace_signed_and_eval(v);
        return product;
    }
    alg_delete(v);
    return alg_zero();
}

alg_expr_node* alg_limit_TIMES(alg_expr_node* p, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d, int depth,
                               int pass) {
    alg_expr_node* r;
    if (alg_contains_var(p->first, x)) {
        r = alg_ex_long_times_limit(p, x, a, d, depth, pass);
    } else {
        alg_expr_node* c = alg_list_pop(p);
        if (p->count == 1) {
            alg_expr_node* only = alg_list_pop(p);
            alg_delete(p);
            r = alg_limit_of_copy(only, x, a, d, depth, pass);
            alg_delete(only);
        } else {
            r = alg_ex_long_times_limit(p, x, a, d, depth, pass);
        }
        if (!alg_limit_unusable(r))
            r = alg_times_or_failed(c, r);
        else
            alg_delete(c);
    }
    alg_delete(x);
    alg_delete(a);
    alg_delete(d);
    return r;
}
