#include "cas/calculus/LimitMain.h"

#include <utility>

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/ElementWise.h"
#include "cas/algebra/FactorialQuotients.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/MergeLogs.h"
#include "cas/algebra/RewriteWalk.h"
#include "cas/algebra/Simplify.h"
#include "cas/algebra/TrigConversions.h"
#include "cas/algebra/TrigSimplify.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/LimitDominantTerms.h"
#include "cas/calculus/LimitEngine.h"
#include "cas/calculus/LimitGrowthScales.h"
#include "cas/calculus/LimitLeadingTerms.h"
#include "cas/calculus/LimitRewrites.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/calculus/SplitConstant.h"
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
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/FactorLite.h"
#include "cas/solve/RemoveInert.h"
#include "cas/solve/Solve.h"
#include "cas/solve/VarList.h"
#include "cas/algebra/UninertifyFixed.h"

namespace {

int lim_is_power_to_big_integer(const alg_expr_node* e) {
    if (e->tag != TAG_POWER || e->count != 2) return 0;
    const alg_expr_node* k = alg_operand(e, 2);
    if (k->tag != TAG_INTEGER || alg_integer_of(k)->length > 2 || alg_numeric_sign(k) <= 0) return 0;
    const int v = alg_number(k);
    return v >= 251 && v <= 32767;
}

int lim_has_relation(const alg_expr_node* e) { return alg_test_map(e, alg_is_eqn_type); }

alg_expr_node* lim_unevaluated(alg_expr_node* node, bool final) {
    if (final) node->flags |= ALG_FINAL;
    return node;
}

// Logarithms factored and tidied before the limit is taken.
alg_expr_node* lim_prepare_logs(alg_expr_node* f) {
    if (alg_nodecount(f) <= 99) f = alg_factor_lite(f);
    f = alg_remove_inert_no_reeval(alg_simplify_logs(f));
    return alg_uninertify_FIXED_noeval(f);
}

// e^(k x) with the variable replaced by v (borrowed), evaluated.
alg_expr_node* lim_subst_eval(alg_expr_node* f, const alg_expr_node* x, alg_expr_node* with) {
    alg_simple_subst_and_eval(&f, x, with);
    alg_delete(with);
    return f;
}

bool lim_is_trig(const alg_expr_node* e) {
    return (e->tag == TAG_SIN || e->tag == TAG_COS || e->tag == TAG_TAN) && e->count == 1;
}

// The constant terms of each sine, cosine and tangent argument in *f
// simplified into one where that makes them smaller; true when something
// changed (then *f is evaluated again). A point such as 3*pi/(24*pi-2),
// shifted into the argument x/3-4*pi*x, leaves pi/(24*pi-2)-12*pi^2/
// (24*pi-2), which the evaluation keeps as two terms, so that the pole at
// the odd multiple of pi/2 they make would go unseen.
bool lim_tidy_trig_arguments(alg_expr_node** f, const alg_expr_node* x) {
    alg_expr_node* n = *f;
    if (!n || alg_is_leaf(n) || n->count == 0) return false;
    bool changed = false;
    if (lim_is_trig(n) && n->first->tag == TAG_PLUS && alg_type_is_present(n->first, TAG_PI)) {
        alg_expr_node* constant = alg_expand(alg_copy(n->first));
        alg_expr_node* terms = alg_remove_without_x(&constant, x, TAG_PLUS);
        std::swap(constant, terms);
        alg_expr_node* simple = nullptr;
        if (constant->tag == TAG_PLUS && alg_nodecount(constant) <= 99) simple = alg_simplify(alg_copy(constant));
        if (simple && simple->tag != TAG_ERROR && alg_nodecount(simple) < alg_nodecount(constant)) {
            alg_delete(n->first);
            n->first = alg_expression_plus_expression(terms, simple);
            changed = true;
        } else {
            alg_delete(simple);
            alg_delete(terms);
        }
        alg_delete(constant);
    } else {
        changed = lim_tidy_trig_arguments(&n->first, x);
        for (alg_link_node* c = n->rest; c; c = c->next)
            if (lim_tidy_trig_arguments(&c->operand, x)) changed = true;
    }
    if (changed) {
        n->flags = static_cast<uint8_t>(n->flags & ~ALG_FINAL);
        *f = alg_evaluate(n);
    }
    return changed;
}

// 1 when e is x plus a constant.
int lim_is_shift_of(const alg_expr_node* e, const alg_expr_node* x) {
    alg_expr_node* k = alg_expression_minus_expression(alg_copy(e), alg_copy(x));
    const int ok = !alg_contains_var(k, x);
    alg_delete(k);
    return ok;
}

// 1 when e is a number known to be positive.
int lim_is_positive_constant(const alg_expr_node* e) {
    alg_expr_node* v = alg_approximate(alg_copy(e));
    const int ok = (v->tag == TAG_REAL || v->tag == TAG_INTEGER || v->tag == TAG_RATIONAL) && alg_numeric_sign(v) > 0;
    alg_delete(v);
    return ok;
}

// The shape where the ratio test decides: a product of constants,
// polynomials, powers c^(ax+b) with c > 0 and factorials (x+k)!, each
// possibly to a constant power. *positive stays 1 while every factor is
// known to be positive for large x.
int lim_ratio_shape(const alg_expr_node* e, const alg_expr_node* x, int* positive) {
    if (!alg_contains_var(e, x)) {
        if (!lim_is_positive_constant(e)) *positive = 0;
        return 1;
    }
    if (e->tag == TAG_TIMES) {
        for (int i = 1; i <= e->count; ++i)
            if (!lim_ratio_shape(alg_operand(e, i), x, positive)) return 0;
        return 1;
    }
    if (e->tag == TAG_FACTORIAL) return e->count == 1 && lim_is_shift_of(e->first, x);
    if (e->tag == TAG_POWER && e->count == 2) {
        const alg_expr_node* b = e->first;
        const alg_expr_node* g = alg_operand(e, 2);
        if (!alg_contains_var(g, x)) return lim_ratio_shape(b, x, positive);
        if (alg_contains_var(b, x) || (b->tag != TAG_E && !lim_is_positive_constant(b))) return 0;
        alg_expr_node* slope = alg_derivative(alg_copy(g), x);
        const int linear = !alg_contains_var(slope, x) && !alg_type_is_present(slope, TAG_DIFF);
        alg_delete(slope);
        return linear;
    }
    if (alg_type_is_present(e, TAG_FACTORIAL) || !alg_is_polynomial(e, x)) return 0;
    // A polynomial is positive for large x when it tends to +infinity.
    alg_expr_node* at = alg_limit_dispatch_topmost(alg_copy(e), alg_copy(x), alg_infinity(), alg_minus_one(), 0);
    if (!alg_is_infinity(at)) *positive = 0;
    alg_delete(at);
    return 1;
}

// The ratio test at +infinity for a term with factorials (borrowed): 0 when
// f(x+1)/f(x) tends below 1, +infinity when it tends above 1 and f is
// positive; null when it does not decide. 2^n/n! and n^2/n! come here,
// where Stirling's approximation leaves a difference of infinities.
alg_expr_node* lim_ratio_test(const alg_expr_node* f, const alg_expr_node* x) {
    int positive = 1;
    if (!alg_type_is_present(f, TAG_FACTORIAL) || !lim_ratio_shape(f, x, &positive)) return nullptr;
    alg_expr_node* next = lim_subst_eval(alg_copy(f), x, alg_expression_plus_expression(alg_copy(x), alg_one()));
    alg_expr_node* ratio = alg_simplify_factorial(alg_expression_divided_by_expression(next, alg_copy(f)));
    if (alg_type_is_present(ratio, TAG_FACTORIAL)) {
        alg_delete(ratio);
        return nullptr;
    }
    alg_expr_node* l = alg_limit_dispatch_topmost(ratio, alg_copy(x), alg_infinity(), alg_minus_one(), 0);
    alg_expr_node* result = nullptr;
    if (alg_is_infinity(l)) {
        if (positive) result = alg_infinity();
    } else if (!alg_limit_unusable(l) && !alg_limit_has_infinity(l) && !alg_contains_var(l, x)) {
        alg_expr_node* v = alg_approximate(alg_copy(l));
        if (v->tag == TAG_REAL || v->tag == TAG_INTEGER || v->tag == TAG_RATIONAL) {
            alg_expr_node* one = alg_one();
            const int below = alg_numeric_sign(v) >= 0 && alg_numeric_compare(v, one) == 2;
            const int above = alg_numeric_compare(v, one) == 1;
            alg_delete(one);
            if (below) result = alg_zero();
            else if (above && positive) result = alg_infinity();
        }
        alg_delete(v);
    }
    alg_delete(l);
    return result;
}

// 1 when e holds a power whose exponent has x under a negative power
// (2^(1/x)): beside 0 such exponents grow without bound.
int lim_has_reciprocal_exponent(const alg_expr_node* e, const alg_expr_node* x) {
    if (!e || alg_is_leaf(e)) return 0;
    if (e->tag == TAG_POWER && e->count == 2 && alg_contains_var(alg_operand(e, 2), x)) {
        struct Walk {
            static int reciprocal(const alg_expr_node* g, const alg_expr_node* x) {
                if (!g || alg_is_leaf(g)) return 0;
                if (g->tag == TAG_POWER && g->count == 2 && alg_contains_var(g->first, x) &&
                    alg_is_number_tag(alg_operand(g, 2)) && alg_numeric_is_minus(alg_operand(g, 2)))
                    return 1;
                for (int i = 1; i <= g->count; ++i)
                    if (reciprocal(alg_operand(g, i), x)) return 1;
                return 0;
            }
        };
        if (Walk::reciprocal(alg_operand(e, 2), x)) return 1;
    }
    for (int i = 1; i <= e->count; ++i)
        if (lim_has_reciprocal_exponent(alg_operand(e, i), x)) return 1;
    return 0;
}

// Root indices above this are left alone.
constexpr long kMaxRootIndex = 12;

// The least common denominator of the exponents of the powers of x itself
// in the algebraic e (x^(1/2), x^(-2/3)): 1 where there is none, 0 where it
// passes kMaxRootIndex or e holds a logarithm or an exponent with x (the
// driver has failed on those already, and a second pass took as long).
long lim_root_index(const alg_expr_node* e, const alg_expr_node* x) {
    if (!e || alg_is_leaf(e)) return 1;
    if ((e->tag == TAG_LN || e->tag == TAG_LOG) && alg_contains_var(e, x)) return 0;
    if (e->tag == TAG_POWER && e->count == 2 && alg_contains_var(alg_operand(e, 2), x)) return 0;
    if (e->tag == TAG_POWER && e->count == 2 && alg_are_same(e->first, x) && alg_operand(e, 2)->tag == TAG_RATIONAL) {
        const alg_expr_node* q = alg_operand(alg_operand(e, 2), 2);
        if (q->tag != TAG_INTEGER || alg_integer_of(q)->length > 1) return 0;
        const long n = alg_number(q);
        return n >= 2 && n <= kMaxRootIndex ? n : 0;
    }
    long l = 1;
    for (int i = 1; i <= e->count; ++i) {
        const long n = lim_root_index(alg_operand(e, i), x);
        if (!n) return 0;
        long a = l, b = n;
        while (b) {
            const long t = a % b;
            a = b;
            b = t;
        }
        l = l / a * n;
        if (l > kMaxRootIndex) return 0;
    }
    return l;
}

// e (borrowed) at x = t^n, t named x again: x^(p/q) becomes the whole
// power x^(n*p/q), as it is for t > 0.
alg_expr_node* lim_root_substitute(const alg_expr_node* e, const alg_expr_node* x, long n) {
    if (alg_are_same(e, x)) return alg_expression_to_power(alg_copy(x), alg_from_long(static_cast<int32_t>(n)));
    if (alg_is_leaf(e) || !alg_contains_var(e, x)) return alg_copy(e);
    if (e->tag == TAG_POWER && e->count == 2 && alg_are_same(e->first, x) && alg_operand(e, 2)->tag == TAG_RATIONAL)
        return alg_expression_to_power(
            alg_copy(x), alg_expression_times_expression(alg_from_long(static_cast<int32_t>(n)), alg_copy(alg_operand(e, 2))));
    alg_expr_node* r = alg_copy(e);
    for (int i = 1; i <= r->count; ++i) {
        alg_expr_node** slot = rw_slot(r, i);
        alg_expr_node* u = lim_root_substitute(*slot, x, n);
        alg_delete(*slot);
        *slot = u;
    }
    r->flags = static_cast<uint8_t>(r->flags & ~ALG_FINAL);
    return alg_evaluate(r);
}

// The limit of g (taken) at +infinity in x through the whole driver; null
// when it is not found (left as a limit, a failure, or an error other than
// the undefined answer 251).
alg_expr_node* lim_at_infinity_or_null(alg_expr_node* g, const alg_expr_node* x) {
    alg_expr_node* node = alg_create_tagged(TAG_LIM, 0);
    alg_append(node, g);
    alg_append(node, alg_copy(x));
    alg_append(node, alg_infinity());
    alg_expr_node* r = alg_limit_main2(node);
    if (!r || r->tag == TAG_LIM || alg_is_failure_marker(r) ||
        (alg_type_is_present(r, TAG_ERROR) && !(r->tag == TAG_ERROR && alg_error_code_of(r->first) == 251))) {
        alg_delete(r);
        return nullptr;
    }
    return r;
}

// The limit at +infinity of f (borrowed), which holds roots of x, as the
// limit of f(t^n) for the common index n of the roots: sqrt(x + sqrt(x)) -
// sqrt(x) becomes sqrt(t^2 + t) - t, whose roots are of polynomials. Null
// when that limit is not found.
alg_expr_node* lim_by_root_substitution(const alg_expr_node* f, const alg_expr_node* x) {
    const long n = lim_root_index(f, x);
    if (n < 2) return nullptr;
    return lim_at_infinity_or_null(lim_root_substitute(f, x, n), x);
}

// The limit of f (borrowed) at the finite point a from the side s (1 above,
// -1 below) as the limit at +infinity of f(a + s/x): sums of powers such as
// 2^(1/x) + 7^(1/x) become sums of exponentials there, whose dominant term
// decides. Null when that limit is not found.
alg_expr_node* lim_one_side_by_reciprocal(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* a,
                                          int s) {
    alg_expr_node* at = alg_expression_plus_expression(
        alg_copy(a), alg_expression_divided_by_expression(alg_from_long(s), alg_copy(x)));
    alg_expr_node* g = lim_subst_eval(alg_copy(f), x, at);
    return lim_at_infinity_or_null(g, x);
}

// The limit at +infinity of the product f (borrowed) as the product of its
// factors' limits, each taken whole with every fallback: (x - ln(e^x+1))/x,
// where the rules meet the difference inside the product and give up,
// while the difference alone tends to 0. Null where a factor's limit is
// not found or not a value, and for 0 times an infinity.
alg_expr_node* lim_by_factors(const alg_expr_node* f, const alg_expr_node* x) {
    if (f->tag != TAG_TIMES || f->count < 2) return nullptr;
    alg_expr_node* product = alg_one();
    bool zero = false;
    bool infinite = false;
    for (int i = 1; i <= f->count; ++i) {
        alg_expr_node* node = alg_create_tagged(TAG_LIM, 0);
        alg_append(node, alg_copy(alg_operand(f, i)));
        alg_append(node, alg_copy(x));
        alg_append(node, alg_infinity());
        alg_expr_node* r = alg_limit_main2(node);
        if (!r || alg_type_is_present(r, TAG_LIM) || alg_is_failure_marker(r) || alg_type_is_present(r, TAG_ERROR) ||
            alg_has_cos_or_sin_infinity(r) || alg_contains_var(r, x) ||
            (alg_limit_has_infinity(r) && !alg_is_infinity(r) && !alg_is_minus_infinity(r))) {
            alg_delete(r);
            alg_delete(product);
            return nullptr;
        }
        zero = zero || alg_is_numeric_zero(r);
        infinite = infinite || alg_limit_has_infinity(r);
        product = alg_expression_times_expression(product, r);
    }
    if (zero && infinite) {
        alg_delete(product);
        return nullptr;
    }
    return alg_limit_result_eval(product);
}

// One limit from the limits of the two sides (consumed): the value they
// share, Undefined where they differ or a side has none, the failure marker
// where that cannot be told.
alg_expr_node* lim_join_sides(alg_expr_node* above, alg_expr_node* below) {
    if (above->tag == TAG_ERROR || below->tag == TAG_ERROR) {
        // A side without a limit.
        alg_delete(above);
        alg_delete(below);
        return alg_create_error_node(251);
    }
    if (alg_compare(above, below) == 0) {
        alg_delete(below);
        return above;
    }
    // Sides written differently may still agree: their difference decides.
    const bool infinite = alg_limit_has_infinity(above) || alg_limit_has_infinity(below);
    alg_expr_node* delta =
        alg_clean_floats(alg_approximate(alg_expression_minus_expression(alg_copy(above), below)));
    const bool zero = !infinite && alg_is_numeric_zero(delta);
    const bool differs = infinite || (alg_is_number_tag(delta) && !zero);
    alg_delete(delta);
    if (zero) return above;
    alg_delete(above);
    return differs ? alg_create_error_node(251) : alg_failure_marker();
}

// The limit of f (borrowed) at the finite point a in the direction dir (0
// both sides) by lim_one_side_by_reciprocal; sides that differ give
// Undefined. The failure marker when a side is not found.
alg_expr_node* lim_by_reciprocal(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* a, int dir) {
    alg_expr_node* above = dir >= 0 ? lim_one_side_by_reciprocal(f, x, a, 1) : nullptr;
    if (dir > 0) return above ? above : alg_failure_marker();
    if (dir == 0 && !above) return alg_failure_marker();
    alg_expr_node* below = lim_one_side_by_reciprocal(f, x, a, -1);
    if (dir < 0) return below ? below : alg_failure_marker();
    if (!below) {
        alg_delete(above);
        return alg_failure_marker();
    }
    return lim_join_sides(above, below);
}

// Whether the point a is a real number (pi/2 too).
bool lim_real_number(const alg_expr_node* a) {
    alg_expr_node* v = alg_approximate(alg_copy(a));
    const bool real = v && (v->tag == TAG_REAL || v->tag == TAG_INTEGER);
    alg_delete(v);
    return real;
}

// A two-sided limit of logarithms in complex mode at a real point, from its
// two sides (f borrowed): ln(x) - ln(-x) at 0 is pi*i from below and -pi*i
// from above, where the logarithms of either side merge. The failure marker
// when a side is not found.
alg_expr_node* lim_by_sides(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* a) {
    alg_expr_node* above = alg_limit_dispatch_topmost(alg_copy(f), alg_copy(x), alg_copy(a), alg_one(), 0);
    if (alg_limit_failed(above)) return above ? above : alg_failure_marker();
    alg_expr_node* below = alg_limit_dispatch_topmost(alg_copy(f), alg_copy(x), alg_copy(a), alg_minus_one(), 0);
    if (alg_limit_failed(below)) {
        alg_delete(above);
        return below ? below : alg_failure_marker();
    }
    return lim_join_sides(above, below);
}

// 1 when e holds a power whose base and exponent both hold x (ln(x)^x,
// x^(1/x)), other than a power of e.
bool lim_has_tower(const alg_expr_node* e, const alg_expr_node* x) {
    if (alg_is_leaf(e) || !alg_contains_var(e, x)) return false;
    if (e->tag == TAG_POWER && e->count == 2 && e->first->tag != TAG_E && alg_contains_var(e->first, x) &&
        alg_contains_var(alg_operand(e, 2), x))
        return true;
    for (int i = 1; i <= e->count; ++i)
        if (lim_has_tower(alg_operand(e, i), x)) return true;
    return false;
}

} // namespace

alg_expr_node* alg_failure_marker() { return alg_create_tagged(TAG_EMPTY_MARK, 0); }

int alg_is_failure_marker(const alg_expr_node* n) { return n && n->tag == TAG_EMPTY_MARK && n->count == 0; }

int alg_limit_failed(const alg_expr_node* n) { return !n || alg_is_failure_marker(n); }

int alg_limit_unusable(const alg_expr_node* n) {
    return alg_limit_failed(n) || n->tag == TAG_ERROR || alg_type_is_present(n, TAG_ERROR);
}

int alg_contains_var(const alg_expr_node* e, const alg_expr_node* x) { return alg_is_present(x, e); }

int alg_limit_depth_limit() {
    if (!g_cas.calculus.limit_internal) return 12;
    return g_cas.calculus.limit_sum_depth > 7 ? g_cas.calculus.limit_sum_depth : 7;
}

int alg_limit_depth_left(int depth) {
    if (depth < alg_limit_depth_limit()) return 1;
    ++g_cas.calculus.limit_depth_stops;
    return 0;
}

unsigned alg_limit_depth_stops() { return g_cas.calculus.limit_depth_stops; }

int alg_limit_is_infinity(const alg_expr_node* e) { return e && e->tag == TAG_INFINITY; }

int alg_limit_has_infinity(const alg_expr_node* e) { return alg_type_is_present(e, TAG_INFINITY); }

int alg_limit_has_null_infinity(const alg_expr_node* e) {
    if (!e) return 0;
    if (alg_is_null_infinity(e)) return 1;
    if (alg_is_leaf(e)) return 0;
    for (int i = 1; i <= e->count; ++i)
        if (alg_limit_has_null_infinity(alg_operand(e, i))) return 1;
    return 0;
}

int alg_is_oscillation_marker(const alg_expr_node* e) {
    return e && (e->tag == TAG_SIN || e->tag == TAG_COS) && e->count == 1 && e->first->tag == TAG_INFINITY;
}

int alg_has_cos_or_sin_infinity(const alg_expr_node* e) {
    if (!e) return 0;
    if (alg_is_oscillation_marker(e)) return 1;
    if (alg_is_leaf(e)) return 0;
    for (int i = 1; i <= e->count; ++i)
        if (alg_has_cos_or_sin_infinity(alg_operand(e, i))) return 1;
    return 0;
}

int alg_limit_sign_of(const alg_expr_node* e) {
    if (!e) return 2;
    switch (e->tag) {
    case TAG_INTEGER:
    case TAG_RATIONAL:
    case TAG_REAL:
        return alg_numeric_sign(e);
    case TAG_PI:
    case TAG_E:
        return 1;
    case TAG_INFINITY:
        if (alg_is_infinity(e)) return 1;
        if (alg_is_minus_infinity(e)) return -1;
        return 2;
    default:
        break;
    }
    if (alg_is_positive_real_nonzero(e)) return 1;
    if (alg_is_negative_real(e) && !alg_is_zero_in_this_mode(e)) return -1;
    return 2;
}

namespace {

// c > 0 wherever it is defined: a positive number, a negative power of an
// absolute value (1/abs(a) is never 0 or negative), or a product of such.
bool lim_positive_where_defined(const alg_expr_node* c) {
    if (alg_limit_sign_of(c) == 1) return true;
    if (c->tag == TAG_POWER && c->count == 2)
        return c->first->tag == TAG_ABS && alg_is_number(alg_operand(c, 2)) && alg_is_negative_real(alg_operand(c, 2));
    if (c->tag != TAG_TIMES) return false;
    for (int i = 1; i <= c->count; ++i)
        if (!lim_positive_where_defined(alg_operand(c, i))) return false;
    return true;
}

} // namespace

alg_expr_node* alg_limit_signed_infinity(alg_expr_node* c) {
    if (c && lim_positive_where_defined(c)) {
        alg_delete(c);
        return alg_infinity();
    }
    const int s = alg_limit_sign_of(c);
    if (s == 1 || s == -1) {
        alg_delete(c);
        return s > 0 ? alg_infinity() : alg_minus_infinity();
    }
    return alg_expression_times_expression(alg_infinity(), alg_evaluate(alg_create_unary(TAG_SIGNUM, c)));
}

alg_expr_node* alg_limit_result_eval(alg_expr_node* e) {
    if (!e || alg_is_failure_marker(e) || e->tag == TAG_ERROR) return e;
    if (alg_has_cos_or_sin_infinity(e)) return e;
    if (!alg_type_is_present2(e, TAG_LN, TAG_LOG) && lim_is_power_to_big_integer(e)) return e;
    return alg_evaluate(e);
}

alg_expr_node* alg_remove_without_x(alg_expr_node** node, const alg_expr_node* x, int tag) {
    alg_expr_node* n = *node;
    alg_expr_node* without = alg_create_tagged(static_cast<uint8_t>(tag), 0);
    alg_expr_node* with = alg_create_tagged(static_cast<uint8_t>(tag), 0);
    while (n->count > 0) {
        alg_expr_node* op = alg_list_pop(n);
        alg_append(alg_contains_var(op, x) ? with : without, op);
    }
    alg_delete(n);
    auto settle = [tag](alg_expr_node* m) -> alg_expr_node* {
        if (m->count == 0) {
            alg_delete(m);
            return tag == TAG_PLUS ? alg_zero() : alg_one();
        }
        if (m->count == 1) {
            alg_expr_node* only = alg_list_pop(m);
            alg_delete(m);
            return only;
        }
        return m;
    };
    *node = settle(with);
    return settle(without);
}

bool alg_limit_real_for_real_x(const alg_expr_node* u, const alg_expr_node* x) {
    switch (u->tag) {
    case TAG_INTEGER:
    case TAG_RATIONAL:
    case TAG_REAL:
    case TAG_PI:
    case TAG_E:
        return true;
    case TAG_SYMBOL:
        return alg_are_same(u, x);
    case TAG_PLUS:
    case TAG_TIMES:
        for (int i = 1; i <= u->count; ++i)
            if (!alg_limit_real_for_real_x(alg_operand(u, i), x)) return false;
        return true;
    case TAG_POWER: {
        if (u->count != 2) return false;
        const alg_expr_node* b = u->first;
        const alg_expr_node* k = alg_operand(u, 2);
        if (k->tag == TAG_INTEGER) return alg_limit_real_for_real_x(b, x);
        return (b->tag == TAG_E || (alg_is_number_tag(b) && alg_numeric_sign(b) > 0)) && alg_limit_real_for_real_x(k, x);
    }
    default:
        return false;
    }
}

namespace {

// Towards an infinity, each logarithm ln(u) of a real u that tends to
// -infinity as ln(-u) + i·π, its principal value on the way there
// (ln(x + e^(2x)) towards -infinity, which the rules took for ln of a
// positive sum). f is consumed.
alg_expr_node* lim_logs_of_negatives(alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* a,
                                     const alg_expr_node* d, int depth) {
    if (!f || alg_is_leaf(f) || !alg_type_is_present(f, TAG_LN)) return f;
    alg_expr_node* rebuilt = alg_create_tagged(f->tag, 0);
    while (f->count > 0) alg_append(rebuilt, lim_logs_of_negatives(alg_list_pop(f), x, a, d, depth));
    rebuilt->flags = f->flags;
    alg_delete(f);
    if (rebuilt->tag != TAG_LN || rebuilt->count != 1 || !alg_contains_var(rebuilt->first, x) ||
        !alg_limit_real_for_real_x(rebuilt->first, x))
        return rebuilt;
    alg_expr_node* v = apply_safe_subst(alg_copy(rebuilt->first), x, a);
    // Infinities that the substitution leaves against each other (x - x^3
    // towards infinity) are settled by the limit of the argument.
    if (v && v->tag != TAG_INFINITY && (v->tag == TAG_ERROR || alg_limit_has_infinity(v)) &&
        alg_limit_depth_left(depth)) {
        alg_delete(v);
        v = alg_limit_of_copy(rebuilt->first, x, a, d, depth + 1, 0);
    }
    const bool negative = v && alg_is_minus_infinity(v);
    alg_delete(v);
    if (!negative) return rebuilt;
    alg_expr_node* u = alg_list_pop(rebuilt);
    alg_delete(rebuilt);
    return alg_evaluate(alg_expression_plus_expression(
        alg_create_unary(TAG_LN, alg_expression_times_expression(alg_minus_one(), u)), alg_pi_i()));
}

bool lim_is_hyperbolic_of(const alg_expr_node* e, const alg_expr_node* x) {
    return e && (e->tag == TAG_SINH || e->tag == TAG_COSH || e->tag == TAG_TANH) && alg_contains_var(e, x);
}

bool lim_has_hyperbolic_of(const alg_expr_node* f, const alg_expr_node* x) {
    if (lim_is_hyperbolic_of(f, x)) return true;
    if (rw_is_atom(f)) return false;
    for (int i = 1; i <= f->count; ++i)
        if (lim_has_hyperbolic_of(alg_operand(f, i), x)) return true;
    return false;
}

// sinh, cosh and tanh of x as exponentials, bottom up (f consumed).
alg_expr_node* lim_hyperbolic_as_exp(alg_expr_node* f, const alg_expr_node* x) {
    if (rw_is_atom(f)) return f;
    rw_each_operand(f, [x](alg_expr_node* o) { return lim_hyperbolic_as_exp(o, x); });
    return lim_is_hyperbolic_of(f, x) ? alg_node_trig_to_exp(f, 1, 1) : f;
}

} // namespace

alg_expr_node* alg_limit_dispatch_topmost(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d,
                                          int depth) {
    if (get_complex_result_ok() && alg_limit_is_infinity(a) && alg_type_is_present(f, TAG_LN)) {
        // Taken only where it is finite: ln(x) towards -infinity is no
        // positive infinity (its imaginary part stays π).
        alg_expr_node* g = lim_logs_of_negatives(alg_copy(f), x, a, d, depth);
        if (alg_compare(g, f) != 0) {
            alg_expr_node* r = alg_limit_dispatch_top(g, alg_copy(x), alg_copy(a), alg_copy(d), depth);
            if (!alg_limit_unusable(r) && !alg_limit_has_infinity(r) && !alg_has_cos_or_sin_infinity(r)) {
                alg_delete(f);
                alg_delete(x);
                alg_delete(a);
                alg_delete(d);
                return r;
            }
            alg_delete(r);
        } else {
            alg_delete(g);
        }
    }
    if (!get_complex_result_ok()) {
        const int dir = alg_limit_sign_of(d);
        if (alg_outside_domain(f, x, a, dir == 2 ? 0 : dir)) {
            alg_delete(f);
            alg_delete(x);
            alg_delete(a);
            alg_delete(d);
            return alg_create_error_node(251);
        }
    }
    return alg_limit_dispatch_top(f, x, a, d, depth);
}

alg_expr_node* alg_limit_dispatch_top(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d,
                                      int depth) {
    if (alg_is_numeric_zero(d) && !alg_limit_is_infinity(a)) {
        alg_expr_node* r = alg_limit_dispatch_top(alg_copy(f), alg_copy(x), alg_copy(a), alg_one(), depth);
        if (alg_is_failure_marker(r) || !r) {
            alg_delete(f);
            alg_delete(x);
            alg_delete(a);
            alg_delete(d);
            return r;
        }
        alg_expr_node* q = alg_limit_dispatch_top(f, alg_copy(x), a, alg_minus_one(), depth);
        if (alg_limit_failed(q) || alg_compare(q, r) == 0) {
            alg_delete(r);
            alg_delete(x);
            alg_delete(d);
            return q;
        }
        if (q->tag == TAG_ERROR || r->tag == TAG_ERROR) {
            alg_delete(q);
            alg_delete(r);
            alg_delete(x);
            alg_delete(d);
            return alg_create_error_node(251);
        }
        alg_delete(d);
        alg_expr_node* delta = alg_expression_minus_expression(alg_copy(q), alg_copy(r));
        alg_expr_node* vars = alg_var_list(delta);
        if (vars && vars->count == 1) {
            alg_expr_node* sol = alg_solve(alg_create_binary_nonnumber(TAG_EQUAL, delta, alg_zero()), vars->first);
            delta = sol;
            if (delta && delta->tag == TAG_LIST && delta->count == 0) {
                alg_delete(delta);
                delta = alg_create_error_node(251);
            }
        }
        alg_delete(vars);
        alg_delete(x);
        if (delta && delta->tag == TAG_ERROR) {
            alg_delete(q);
            alg_delete(r);
            if (alg_error_code_of(delta->first) == 251) return delta;
            alg_delete(delta);
            return alg_failure_marker();
        }
        if (alg_limit_has_infinity(delta) && !alg_has_cos_or_sin_infinity(delta)) {
            alg_delete(delta);
            alg_delete(q);
            alg_delete(r);
            return alg_create_error_node(251);
        }
        delta = alg_clean_floats(alg_approximate(delta));
        if (alg_is_numeric_zero(delta)) {
            alg_delete(delta);
            alg_delete(r);
            return q;
        }
        alg_delete(q);
        alg_delete(r);
        const bool differs = alg_is_number_tag(delta) || delta->tag == TAG_INFINITY;
        const bool undefined = delta->tag == TAG_ERROR && alg_error_code_of(delta->first) == 251;
        alg_delete(delta);
        if (differs || undefined) return alg_create_error_node(251);
        return alg_failure_marker();
    }
    alg_expr_node* q = alg_limit_dispatch(alg_copy(f), alg_copy(x), alg_copy(a), alg_copy(d), depth, 0);
    if (q && alg_type_is_present2(q, TAG_SIN, TAG_COS) && alg_limit_has_infinity(q) && !alg_has_cos_or_sin_infinity(q))
        q = alg_evaluate(q);
    if (q && (alg_contains_error_number(q, 249) || alg_contains_error_number(q, 16))) {
        alg_delete(q);
        q = alg_failure_marker();
    }
    if (alg_limit_failed(q)) {
        alg_delete(q);
        q = alg_limit_dispatch(f, x, a, d, depth, 1);
        if (q && alg_contains_error_number(q, 249)) {
            alg_delete(q);
            return alg_failure_marker();
        }
        return q;
    }
    alg_delete(f);
    alg_delete(x);
    alg_delete(a);
    alg_delete(d);
    return q;
}

alg_expr_node* alg_limit_main2(alg_expr_node* node) {
    if (basic_general_simplify(&node)) return node;
    if (node->count < 2 || node->count > 4) return alg_make_error_expression(node, 45);
    alg_expr_node* f0 = node->first;
    if (f0->tag == TAG_MATRIX && f0->count == 1 && f0->first->tag == TAG_MATRIX) {
        alg_expr_node* row = alg_list_pop(f0);
        alg_delete(f0);
        row->tag = TAG_LIST;
        node->first = row;
        alg_expr_node* r = alg_distribute_lists(node, TAG_LIST);
        if (r && r->tag == TAG_LIST) {
            r->tag = TAG_MATRIX;
            return alg_create_unary_nonnumber(TAG_MATRIX, r);
        }
        return r;
    }
    if (alg_member_has_type(node, TAG_LIST)) return alg_distribute_lists(node, TAG_LIST);
    if (alg_member_has_type(node, TAG_MATRIX)) return alg_make_error_expression(node, 43);
    const bool piecewise = alg_type_is_present(node, TAG_PIECEWISE);
    if (lim_has_relation(node) && !piecewise) return alg_make_error_expression(node, 43);
    if (alg_contains_unevaluated_function(node)) {
        node->flags |= ALG_FINAL;
        if (alg_contains_var(node->first, alg_operand(node, 2))) return node;
        alg_expr_node* f = alg_list_pop(node);
        alg_delete(node);
        return f;
    }
    if (!piecewise && alg_limit_has_null_infinity(node->first)) {
        alg_delete(node);
        return alg_null_infinity();
    }
    // In real mode a function that came with a part that is not real
    // (ln(-x^2) as ln(x^2) + i*pi) lies outside its real domain for every
    // real x, as the domain check finds of ln(x) at -1: the lim command
    // answers Undefined, not the limit of its real part once a constant is
    // taken out. Limits taken for other commands keep their own handling.
    if (!g_cas.calculus.limit_internal && !get_complex_result_ok() && alg_is_explicitly_complex(node->first)) {
        alg_delete(node);
        return alg_create_error_node(251);
    }
    const alg_expr_node* x = alg_operand(node, 2);
    alg_expr_node* F = alg_copy(node->first);
    alg_expr_node* X = alg_copy(x);
    alg_expr_node* S = alg_zero();
    if (F->tag == TAG_PLUS) {
        alg_delete(S);
        S = alg_remove_without_x(&F, X, TAG_PLUS);
    }
    alg_expr_node* C = alg_one();
    if (!alg_type_is_present(F, TAG_REAL)) {
        alg_delete(C);
        alg_expr_node* d = nullptr;
        alg_expr_node* den = alg_split_constant_top(F, X, &C, &d, alg_contains_var);
        alg_delete(den);
        F = d;
    } else if (F->tag == TAG_TIMES) {
        alg_delete(C);
        C = alg_remove_without_x(&F, X, TAG_TIMES);
    }
    alg_expr_node* A = node->count >= 3 ? alg_copy(alg_operand(node, 3)) : alg_zero();
    if (alg_type_is_present2(F, TAG_LN, TAG_LOG)) F = lim_prepare_logs(F);
    if (alg_type_is_present(F, TAG_SIN) && alg_type_is_present(F, TAG_COS) && alg_nodecount(F) <= 99)
        F = alg_simplify_trig(F);
    if (alg_type_is_present(F, TAG_E) && alg_type_is_present(F, TAG_COMPLEX)) F = alg_exp_to_trig(F);
    // Factorials whose arguments differ by integers cancel first: n!/(n+1)!
    // is 1/(n+1), where their approximations at infinity would not divide.
    if (alg_type_is_present(F, TAG_FACTORIAL)) F = alg_simplify_factorial(F);
    bool flipped = false;
    if (alg_is_minus_infinity(A)) {
        F = lim_subst_eval(F, X, alg_expression_times_expression(alg_minus_one(), alg_copy(X)));
        alg_delete(A);
        A = alg_infinity();
        flipped = true;
    }
    bool outerAbs = false;
    alg_expr_node* ratioTerm = nullptr;
    alg_expr_node* factorials = nullptr;
    if (F->tag == TAG_ABS && F->count == 1 &&
        (alg_is_infinity(A) || (node->count == 4 && !alg_is_numeric_zero(alg_operand(node, 4))))) {
        alg_expr_node* u = alg_list_pop(F);
        alg_delete(F);
        F = u;
        outerAbs = true;
    }
    if (alg_is_infinity(A)) {
        alg_expr_node* hack = alg_special_hack_for_exp(alg_copy(F), X, A, C, S);
        if (hack) {
            alg_delete(F);
            alg_delete(X);
            alg_delete(A);
            alg_delete(C);
            alg_delete(S);
            alg_delete(node);
            return hack;
        }
        F = alg_minus_one_power_by_x(F, X);
        if (!flipped) ratioTerm = alg_copy(F);
        if (alg_type_is_present(F, TAG_FACTORIAL))
            factorials = alg_evaluate(alg_factorials_as_gamma(alg_is_frac_and_power_x(alg_copy(F), X), X));
        F = alg_factorial_convert_power_hack(F, X);
    }
    F = alg_is_frac_and_power_x(F, X);
    if (A->tag != TAG_INFINITY && !alg_is_numeric_zero(A) && A->tag != TAG_REAL && !alg_type_is_present(F, TAG_ABS)) {
        alg_expr_node* shifted =
            lim_subst_eval(alg_copy(F), X, alg_expression_plus_expression(alg_copy(X), alg_copy(A)));
        // Arguments that come out simpler keep the shift even when the
        // rest grew.
        const bool tidied = alg_type_is_present3(shifted, TAG_SIN, TAG_COS, TAG_TAN) &&
                            alg_type_is_present(shifted, TAG_PI) && lim_tidy_trig_arguments(&shifted, X);
        if (tidied || alg_nodecount(shifted) <= alg_nodecount(F)) {
            alg_delete(F);
            F = shifted;
            alg_delete(A);
            A = alg_zero();
        } else {
            alg_delete(shifted);
        }
    }
    auto give_up = [&](int code, bool final) {
        alg_delete(ratioTerm);
        alg_delete(factorials);
        alg_delete(F);
        alg_delete(X);
        alg_delete(A);
        alg_delete(C);
        alg_delete(S);
        if (code) return alg_make_error_expression(node, code);
        return lim_unevaluated(node, final);
    };
    alg_expr_node* D = alg_zero();
    if (node->count >= 4) {
        const alg_expr_node* d = alg_operand(node, 4);
        if (alg_is_eqn_type(d)) {
            alg_delete(D);
            return give_up(43, false);
        }
        alg_expr_node* approx = alg_approximate(alg_copy(d));
        const bool ok = approx && (approx->tag == TAG_REAL || approx->tag == TAG_INTEGER ||
                                   approx->tag == TAG_RATIONAL || approx->tag == TAG_INFINITY);
        alg_delete(approx);
        if (!ok) {
            alg_delete(D);
            return give_up(43, false);
        }
        alg_delete(D);
        D = alg_copy(d);
        if (flipped) D = alg_expression_times_expression(alg_minus_one(), D);
    }
    if (A->tag == TAG_INFINITY) {
        const int ds = alg_limit_sign_of(D);
        if ((alg_is_infinity(A) && ds == 1) || (alg_is_minus_infinity(A) && ds == -1)) {
            alg_delete(D);
            return give_up(16, false);
        }
        alg_delete(D);
        D = alg_is_infinity(A) ? alg_minus_one() : (alg_is_minus_infinity(A) ? alg_one() : alg_zero());
    }
    if (!alg_is_numeric_zero(D)) {
        const int ds = alg_limit_sign_of(D);
        alg_delete(D);
        if (ds != 1 && ds != -1) return give_up(0, true);
        D = ds > 0 ? alg_one() : alg_minus_one();
    }
    // Quotients of polynomials at infinity, beside large powers of sums or
    // exponentials that vanish there: the leading terms decide, where
    // expanding the powers would run out of memory and the rules spend long
    // on the exponentials before they give up. The rules come first
    // otherwise, and these leading terms are their fallback.
    const bool leadingTerms = alg_is_infinity(A) && !alg_type_is_present(F, TAG_REAL);
    alg_expr_node* T = nullptr;
    if (leadingTerms && (alg_limit_has_large_power(F, X, 30) || alg_type_is_present(F, TAG_E)))
        T = alg_limit_by_leading_terms(F, X);
    alg_expr_node* leadF = leadingTerms && !T ? alg_copy(F) : nullptr;
    // The last resort at infinity: sums split at their dominant terms (on
    // the factorials kept as functions, where there are any).
    alg_expr_node* dominantF = alg_is_infinity(A) && !T ? alg_copy(factorials ? factorials : F) : nullptr;
    // At a finite point, exponents with x in a denominator: the limit at
    // infinity of x replaced by A + 1/x (and A - 1/x) decides.
    alg_expr_node* reciprocalF =
        A->tag != TAG_INFINITY && lim_has_reciprocal_exponent(F, X) ? alg_copy(F) : nullptr;
    alg_expr_node* reciprocalA = reciprocalF ? alg_copy(A) : nullptr;
    // Complex logarithms at a real point: each side on its own.
    alg_expr_node* sidesF = alg_is_numeric_zero(D) && A->tag != TAG_INFINITY && get_complex_result_ok() &&
                                    alg_type_is_present2(F, TAG_LN, TAG_LOG) && lim_real_number(A)
                                ? alg_copy(F)
                                : nullptr;
    alg_expr_node* sidesA = sidesF ? alg_copy(A) : nullptr;
    // The last at a real point from both sides: each side on its own, so
    // that sides with different limits give Undefined (arctan(1/x) at 0
    // stayed unevaluated, its sides being pi/2 and -pi/2).
    alg_expr_node* bothF = !sidesF && alg_is_numeric_zero(D) && A->tag != TAG_INFINITY && lim_real_number(A)
                               ? alg_copy(F)
                               : nullptr;
    alg_expr_node* bothA = bothF ? alg_copy(A) : nullptr;
    const int reciprocalDir = alg_limit_sign_of(D) == 1 ? 1 : alg_limit_sign_of(D) == -1 ? -1 : 0;
    // Towards an infinity a hyperbolic function is a sum of two
    // exponentials, whose dominant terms the rules compare: cosh/sinh and
    // 2e^x sinh(x) are ratios and products of infinities that cancel.
    alg_expr_node* hyperbolicF =
        A->tag == TAG_INFINITY && lim_has_hyperbolic_of(F, X) ? alg_evaluate(lim_hyperbolic_as_exp(alg_copy(F), X)) : nullptr;
    alg_expr_node* hyperbolicA = hyperbolicF ? alg_copy(A) : nullptr;
    alg_expr_node* hyperbolicD = hyperbolicF ? alg_copy(D) : nullptr;
    alg_expr_node* factorsF = alg_is_infinity(A) && F->tag == TAG_TIMES ? alg_copy(F) : nullptr;
    // The last of all at infinity: exponentials and logarithms compared by
    // their rates of growth.
    alg_expr_node* scalesF =
        alg_is_infinity(A) && alg_type_is_present2(F, TAG_POWER, TAG_LN) ? alg_copy(F) : nullptr;
    // Sums and products are compared by the rates first: the dominant terms
    // try each term of a sum through the limit of the sum over it, which
    // costs the rules long where the terms grow at different scales
    // (ln(x)^x beside x^2 ln(x)), while the rates tell such sums at once.
    const bool scalesBeforeDominant = scalesF && (F->tag == TAG_PLUS || F->tag == TAG_TIMES);
    // After all of them at +infinity: roots of x made whole powers.
    alg_expr_node* rootsF = alg_is_infinity(A) && lim_root_index(F, X) > 1 ? alg_copy(F) : nullptr;
    // Sums and products that hold towers at +infinity go to the rates at
    // once: the rules take long there and seldom finish (ln(x)^x beside
    // ln(x+1)^x), while the rates answer sure or not at all. Inside the
    // real domain only, which the dispatch checks.
    if (!T && scalesBeforeDominant && alg_is_infinity(A) && lim_has_tower(F, X) &&
        (get_complex_result_ok() || !alg_outside_domain(F, X, A, -1))) {
        alg_expr_node* r = alg_limit_by_growth_scales(F, X);
        if (alg_limit_failed(r))
            alg_delete(r);
        else
            T = r;
    }
    if (T) {
        alg_delete(F);
        alg_delete(X);
        alg_delete(A);
        alg_delete(D);
    } else {
        T = alg_limit_dispatch_topmost(F, X, A, D, 0);
    }
    // Each fallback runs while no limit is found; its input is freed
    // either way, a result other than a failure is taken.
    auto fallback = [&T](alg_expr_node* input, auto&& rule) {
        if (input && alg_limit_failed(T)) {
            alg_expr_node* r = rule(input);
            if (alg_limit_failed(r)) {
                alg_delete(r);
            } else {
                alg_delete(T);
                T = r;
            }
        }
        alg_delete(input);
    };
    fallback(leadF, [x](alg_expr_node* g) { return alg_limit_by_leading_terms(g, x); });
    fallback(ratioTerm, [x](alg_expr_node* g) { return lim_ratio_test(g, x); });
    // Stirling's formula can leave the rules products they cannot finish
    // within their depth, where the factorial itself composes plainly:
    // 1/(2 + 1/n!) tends to 1/2 as 1/n! tends to 0. So the factorials are
    // kept as functions, written as gamma (whose limit at infinity the
    // gamma rule knows), which the rules leave alone.
    fallback(factorials, [x](alg_expr_node* g) {
        return alg_limit_dispatch_topmost(alg_copy(g), alg_copy(x), alg_infinity(), alg_minus_one(), 0);
    });
    auto byScales = [x](alg_expr_node* g) {
        alg_expr_node* r = alg_limit_by_growth_scales(g, x);
        return r ? r : alg_failure_marker();
    };
    if (scalesBeforeDominant) {
        fallback(scalesF, byScales);
        scalesF = nullptr;
    }
    fallback(dominantF, [x](alg_expr_node* g) { return alg_limit_by_dominant_terms(g, x); });
    fallback(reciprocalF, [x, reciprocalA, reciprocalDir](alg_expr_node* g) {
        return lim_by_reciprocal(g, x, reciprocalA, reciprocalDir);
    });
    alg_delete(reciprocalA);
    fallback(sidesF, [x, sidesA](alg_expr_node* g) { return lim_by_sides(g, x, sidesA); });
    alg_delete(sidesA);
    fallback(hyperbolicF, [x, hyperbolicA, hyperbolicD](alg_expr_node* g) {
        if (lim_has_hyperbolic_of(g, x)) return alg_failure_marker();
        return alg_limit_dispatch_topmost(alg_copy(g), alg_copy(x), alg_copy(hyperbolicA), alg_copy(hyperbolicD), 0);
    });
    alg_delete(hyperbolicA);
    alg_delete(hyperbolicD);
    fallback(factorsF, [x](alg_expr_node* g) {
        alg_expr_node* r = lim_by_factors(g, x);
        return r ? r : alg_failure_marker();
    });
    fallback(scalesF, byScales);
    fallback(rootsF, [x](alg_expr_node* g) {
        alg_expr_node* r = lim_by_root_substitution(g, x);
        return r ? r : alg_failure_marker();
    });
    fallback(bothF, [x, bothA](alg_expr_node* g) { return lim_by_sides(g, x, bothA); });
    alg_delete(bothA);
    if (alg_limit_failed(T)) {
        alg_delete(T);
        alg_delete(C);
        alg_delete(S);
        return lim_unevaluated(node, false);
    }
    // A limit that is still an oscillation has no value; the marker never
    // leaves the engine.
    if (alg_has_cos_or_sin_infinity(T)) {
        alg_delete(T);
        alg_delete(C);
        alg_delete(S);
        alg_delete(node);
        return alg_create_error_node(251);
    }
    alg_delete(node);
    if (T->tag == TAG_ERROR) {
        alg_delete(C);
        alg_delete(S);
        return T;
    }
    if (outerAbs) T = alg_evaluate(alg_create_unary(TAG_ABS, T));
    alg_expr_node* R = alg_expression_plus_expression(
        alg_expression_times_expression(C, alg_limit_result_eval(T)), S);
    if (alg_limit_has_infinity(R) && alg_nodecount(R) <= 99 && !alg_type_is_present(R, TAG_SYMBOL) &&
        R->tag != TAG_INFINITY)
        R = alg_limit_signed_infinity(R);
    if (alg_type_is_present2(R, TAG_LN, TAG_LOG) && alg_type_is_present(R, TAG_PLUS)) R = lim_prepare_logs(R);
    return R;
}

alg_expr_node* alg_limit_top(alg_expr_node* node) {
    g_cas.calculus.limit_internal = 0;
    g_cas.calculus.limit_sum_depth = 0;
    g_cas.calculus.limit_log_form = 0;
    LimitScaleMemoScope memo;
    return alg_limit_main2(node);
}

alg_expr_node* alg_limit_main(alg_expr_node* node) {
    g_cas.calculus.limit_internal = 1;
    g_cas.calculus.limit_sum_depth = 0;
    g_cas.calculus.limit_log_form = 0;
    LimitScaleMemoScope memo;
    return alg_limit_main2(node);
}
