#include "cas/calculus/DefiniteIntegral.h"

#include <climits>
#include <initializer_list>
#include <utility>

#include "cas/algebra/Builders.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/Simplify.h"
#include "cas/algebra/SymbolicComplex.h"
#include "cas/algebra/UninertifyFixed.h"
#include "cas/calculus/DiscontinuityChecks.h"
#include "cas/calculus/IntegrateEngine.h"
#include "cas/calculus/LimitEngine.h"
#include "cas/calculus/LimitMain.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/calculus/Series.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/RemoveInert.h"
#include "cas/solve/Solve.h"
#include "numbers/Primitives.h"

namespace {

constexpr int kDiLogSimplifyGuard = 299;

// Runs f with the built-in BCD back end, restored afterwards.
template <class F>
auto di_in_bcd(F&& f) {
    const int saved = alg_get_obcd_mode();
    alg_set_obcd_mode(1);
    ScopedRestore restore([saved] { alg_set_obcd_mode(saved); });
    return f();
}

alg_expr_node* di_approx_bcd(alg_expr_node* e) {
    return di_in_bcd([e] { return alg_approximate(e); });
}

bool di_is_real(const alg_expr_node* e) { return e && (e->tag == TAG_REAL || e->tag == TAG_INTEGER); }

// The bounds in increasing order; true when they were swapped.
bool di_order(const alg_expr_node* node, const alg_expr_node** a, const alg_expr_node** b) {
    *a = alg_operand(node, 3);
    *b = alg_operand(node, 4);
    if (alg_expression_compare(*a, *b) != 1) return false;
    const alg_expr_node* t = *a;
    *a = *b;
    *b = t;
    return true;
}

// A value that substitution cannot give: an infinity anywhere, Undefined,
// an error.
bool di_needs_limit(const alg_expr_node* v) {
    return !v || v->tag == TAG_UNDEFINED || v->tag == TAG_ERROR || alg_type_is_present(v, TAG_ERROR) ||
           alg_limit_has_infinity(v) || alg_type_is_present(v, TAG_UNDEFINED);
}

bool di_limit_failed(const alg_expr_node* v) {
    return !v || v->tag == TAG_LIM || alg_is_failure_marker(v) || v->tag == TAG_ERROR;
}

// The limit engine's one-sided limit of G at the point (-1 from below, 1
// from above).
alg_expr_node* di_limit_of(const alg_expr_node* G, const alg_expr_node* x, const alg_expr_node* at, int direction) {
    alg_expr_node* lim = alg_create_tagged(TAG_LIM, 0);
    alg_append(lim, alg_copy(G));
    alg_append(lim, alg_copy(x));
    alg_append(lim, alg_copy(at));
    alg_append(lim, direction < 0 ? alg_minus_one() : alg_one());
    const bool heaviside = alg_type_is_present(G, TAG_HEAVISIDE);
    if (heaviside) g_cas.system.integrated_heaviside = direction > 0 ? 1 : 2;
    ScopedRestore reset([heaviside] {
        if (heaviside) g_cas.system.integrated_heaviside = 0;
    });
    return alg_limit_main(lim);
}

// The coefficient c of a term c·ln(u) with c a rational number, and u in
// *argument; null for any other term.
alg_expr_node* di_log_coefficient(const alg_expr_node* t, const alg_expr_node** argument) {
    if (t->tag == TAG_LN && t->count == 1) {
        *argument = t->first;
        return alg_one();
    }
    if (t->tag != TAG_TIMES || t->count != 2) return nullptr;
    const alg_expr_node* c = t->first;
    const alg_expr_node* l = alg_operand(t, 2);
    if ((c->tag != TAG_INTEGER && c->tag != TAG_RATIONAL) || l->tag != TAG_LN || l->count != 1) return nullptr;
    *argument = l->first;
    return alg_copy(c);
}

constexpr int kDiMergeGuard = 99;
// The error that reads "Undefined".
constexpr int kDiUndefined = 251;

// The logarithms c·ln(u) of G (c rational) as one, (1/k)·ln(Π u^(k·c))
// with k the least common multiple of the denominators, its argument
// simplified: ln((tan(x) + 1)^2/(tan(x)^2 + 1))/4 is ln(sin(2x) + 1)/4,
// which has a value at π/2 where the tangents have none. Real values only
// (each u is positive where G is real). Null when G has no such term or
// nothing changed.
alg_expr_node* di_merged_logs(const alg_expr_node* G0) {
    if (get_complex_result_ok() || !G0 || alg_nodecount(G0) > kDiMergeGuard || !alg_type_is_present(G0, TAG_LN))
        return nullptr;
    alg_expr_node* expanded = alg_expand(alg_copy(G0));
    ScopedRestore release([expanded] { alg_delete(expanded); });
    const alg_expr_node* G = expanded;
    const bool sum = G->tag == TAG_PLUS;
    const int terms = sum ? G->count : 1;
    alg_expr_node* k = alg_one();
    int logs = 0;
    for (int i = 1; i <= terms; ++i) {
        const alg_expr_node* u = nullptr;
        alg_expr_node* c = di_log_coefficient(sum ? alg_operand(G, i) : G, &u);
        if (!c) continue;
        ++logs;
        // k grows to the least common multiple of the denominators.
        alg_expr_node* kc = alg_expression_times_expression(alg_copy(k), c);
        if (kc->tag == TAG_RATIONAL) k = alg_expression_times_expression(k, alg_copy(alg_operand(kc, 2)));
        alg_delete(kc);
    }
    if (!logs) {
        alg_delete(k);
        return nullptr;
    }
    alg_expr_node* rest = alg_zero();
    alg_expr_node* product = alg_one();
    for (int i = 1; i <= terms; ++i) {
        const alg_expr_node* t = sum ? alg_operand(G, i) : G;
        const alg_expr_node* u = nullptr;
        alg_expr_node* c = di_log_coefficient(t, &u);
        if (!c) {
            rest = alg_expression_plus_expression(rest, alg_copy(t));
            continue;
        }
        alg_expr_node* e = alg_expression_times_expression(c, alg_copy(k));
        product = alg_expression_times_expression(product, alg_expression_to_power(alg_copy(u), e));
    }
    alg_expr_node* log = alg_create_unary(TAG_LN, alg_simplify(product));
    alg_expr_node* merged =
        alg_evaluate(alg_expression_plus_expression(rest, alg_expression_divided_by_expression(log, k)));
    if (alg_compare(merged, G0) == 0) {
        alg_delete(merged);
        return nullptr;
    }
    return merged;
}

// The one-sided limit of G at the point (-1 from below, 1 from above).
// Where the limit engine finds none, the logarithms of G merged into one
// are tried, taken only with a value (ln|tan(x) + 1| - ln(tan(x)^2 + 1)/2
// at π/2, each term infinite there): the antiderivative is worth more than
// numbers.
alg_expr_node* di_limit(const alg_expr_node* G, const alg_expr_node* x, const alg_expr_node* at, int direction) {
    alg_expr_node* v = di_limit_of(G, x, at, direction);
    if (!di_limit_failed(v)) return v;
    if (alg_expr_node* merged = di_merged_logs(G)) {
        alg_expr_node* w = di_limit_of(merged, x, at, direction);
        alg_delete(merged);
        if (!di_limit_failed(w) && !alg_type_is_present2(w, TAG_UNDEFINED, TAG_ERROR)) {
            alg_delete(v);
            return w;
        }
        alg_delete(w);
    }
    return v;
}

// The one-sided limit di_value_at took at a bound, if it took one: the
// check for a limit that does not exist asks for the same one again, and
// at an infinite bound that limit is the costliest part of the integral.
struct DiLimitTaken {
    bool taken = false;
    int direction = 0;
    bool undefined = false; // the limit is the error that reads "Undefined"
};

// G at the bound: substituted, in BCD after an overflow, approximated when
// asked or when it holds arctan or arctanh; the one-sided limit where that
// is no value, noted in *taken when given. Null when the limit fails.
alg_expr_node* di_value_at(const alg_expr_node* G, const alg_expr_node* x, const alg_expr_node* at, int direction,
                           bool approximate, DiLimitTaken* taken = nullptr) {
    alg_expr_node* v = alg_copy(G);
    alg_simple_subst_and_eval(&v, x, at);
    if (alg_contains_error_number(v, 15)) {
        alg_delete(v);
        v = alg_copy(G);
        di_in_bcd([&] { return alg_safe_subst_and_eval(&v, x, at); });
    }
    if (approximate || alg_type_is_present2(v, TAG_ARCTAN, TAG_ARCTANH)) {
        alg_expr_node* a = di_approx_bcd(alg_copy(v));
        if (a && a->tag == TAG_ERROR) {
            alg_delete(v);
            v = a;
        } else {
            alg_delete(a);
        }
    }
    if (!di_needs_limit(v)) return v;
    alg_delete(v);
    v = di_limit(G, x, at, direction);
    if (taken) *taken = {true, direction, v && v->tag == TAG_ERROR && alg_contains_error_number(v, kDiUndefined)};
    if (di_limit_failed(v)) {
        alg_delete(v);
        return nullptr;
    }
    return v;
}

// A complex value written with fewer nodes after complex expansion.
alg_expr_node* di_complex_tidy(alg_expr_node* V) {
    if (!alg_type_is_present(V, TAG_COMPLEX) || alg_is_non_cexpandable(V)) return V;
    alg_expr_node* c = alg_expand(alg_remove_scomplex(alg_complex_expand(alg_copy(V))));
    if (c && c->tag != TAG_ERROR && alg_nodecount(c) < alg_nodecount(V)) {
        alg_delete(V);
        return c;
    }
    alg_delete(c);
    return V;
}

alg_expr_node* di_negate(alg_expr_node* V) { return alg_distribute(alg_minus_one(), V); }

bool di_holds_log(const alg_expr_node* G) { return alg_type_is_present2(G, TAG_LN, TAG_LOG); }

alg_expr_node* di_sum(alg_expr_node* a, alg_expr_node* b) {
    alg_expr_node* s = alg_create_tagged(TAG_PLUS, 0);
    alg_append(s, a);
    alg_append(s, b);
    return s;
}

alg_expr_node* di_difference(alg_expr_node* a, alg_expr_node* b) {
    return di_sum(a, alg_create_binary(TAG_TIMES, alg_minus_one(), b));
}

} // namespace

alg_expr_node* alg_definite_value_at(const alg_expr_node* G, const alg_expr_node* x, const alg_expr_node* at,
                                     int direction) {
    return di_value_at(G, x, at, direction, false);
}

namespace {

// Whether the limit engine finds that G has no limit towards an infinite
// bound (the error that reads "Undefined": -cos(x) keeps oscillating), where
// the integral then has no value either.
// The limit di_value_at took there from the same side, when it took one
// (taken), is not asked again.
bool di_no_limit_at_infinity(const alg_expr_node* G, const alg_expr_node* x, const alg_expr_node* bound,
                             const DiLimitTaken& taken) {
    if (!alg_limit_is_infinity(bound) || bound->count != 1) return false;
    const int sign = alg_is_positive_real(bound->first) ? 1 : alg_is_negative_real(bound->first) ? -1 : 0;
    if (!sign) return false;
    if (taken.taken && taken.direction == -sign) return taken.undefined;
    alg_expr_node* v = di_limit(G, x, bound, -sign);
    const bool none = v && v->tag == TAG_ERROR && alg_contains_error_number(v, kDiUndefined);
    alg_delete(v);
    return none;
}

// Whether every symbol of e is x.
bool di_only_x(const alg_expr_node* e, const alg_expr_node* x) {
    if (e->tag == TAG_SYMBOL) return alg_are_same(e, x);
    if (alg_is_leaf(e)) return true;
    for (int i = 1; i <= e->count; ++i)
        if (!di_only_x(alg_operand(e, i), x)) return false;
    return true;
}

// Whether f is a polynomial in x times the sine or cosine of a·x + b, with
// numbers for coefficients and a real a other than 0: its antiderivative is
// such a wave again, of a size that grows with x or stays, and keeps
// turning its sign, so that it has no limit towards an infinity (x·sin(x),
// whose antiderivative sin(x) - x·cos(x) the limit engine leaves open).
bool di_polynomial_wave(const alg_expr_node* f, const alg_expr_node* x) {
    if (!di_only_x(f, x)) return false;
    const alg_expr_node* wave = nullptr;
    if (f->tag == TAG_SIN || f->tag == TAG_COS) {
        wave = f;
    } else if (f->tag == TAG_TIMES) {
        for (int i = 1; i <= f->count; ++i) {
            const alg_expr_node* t = alg_operand(f, i);
            if ((t->tag == TAG_SIN || t->tag == TAG_COS) && alg_contains_var(t, x)) {
                if (wave) return false;
                wave = t;
            } else if (!alg_is_polynomial(t, x)) {
                return false;
            }
        }
    }
    if (!wave || wave->count != 1) return false;
    alg_expr_node* slope = nullptr;
    if (!int_linear_slope(wave->first, x, &slope)) return false;
    slope = alg_approximate(slope);
    const bool real = slope && (slope->tag == TAG_REAL || slope->tag == TAG_INTEGER) && !alg_is_numeric_zero(slope);
    alg_delete(slope);
    return real;
}

} // namespace

alg_expr_node* alg_continuous_integrate(alg_expr_node* node, alg_expr_node* G, alg_expr_node* A) {
    const alg_expr_node* lower = nullptr;
    const alg_expr_node* upper = nullptr;
    const bool swapped = di_order(node, &lower, &upper);
    const alg_expr_node* x = alg_operand(node, 2);
    alg_expr_node* a = alg_exact(alg_copy(lower));
    alg_expr_node* b = alg_exact(alg_copy(upper));
    bool mark = false;
    if (di_holds_log(G) && alg_weighted_nodecount(G) <= kDiLogSimplifyGuard) {
        G = alg_simplify_lite(G);
        mark =
            alg_type_is_present(alg_operand(node, 3), TAG_REAL) || alg_type_is_present(alg_operand(node, 4), TAG_REAL);
    }
    DiLimitTaken atA, atB;
    alg_expr_node* Fa = di_value_at(G, x, a, 1, mark, &atA);
    alg_expr_node* Fb = nullptr;
    if (Fa) {
        if (mark) b = di_approx_bcd(b);
        Fb = di_value_at(G, x, b, -1, mark, &atB);
    }
    const bool undefined =
        (!Fa || !Fb) &&
        (((alg_limit_is_infinity(a) || alg_limit_is_infinity(b)) && di_polynomial_wave(node->first, x)) ||
         di_no_limit_at_infinity(G, x, a, atA) || di_no_limit_at_infinity(G, x, b, atB));
    alg_delete(a);
    alg_delete(b);
    alg_delete(G);
    if (!Fa || !Fb) {
        alg_delete(Fa);
        alg_delete(Fb);
        alg_delete(A);
        if (!undefined) return node;
        alg_delete(node);
        return alg_create_tagged(TAG_UNDEFINED, 0);
    }
    alg_delete(node);
    alg_expr_node* V = alg_evaluate(di_difference(Fb, Fa));
    V = alg_evaluate(di_sum(V, A));
    V = di_complex_tidy(V);
    return swapped ? di_negate(V) : V;
}

alg_expr_node* alg_discontinuous_integrate(alg_expr_node* node, alg_expr_node* G, alg_expr_node* Z, alg_expr_node* A) {
    const alg_expr_node* lower = nullptr;
    const alg_expr_node* upper = nullptr;
    const bool swapped = di_order(node, &lower, &upper);
    const alg_expr_node* x = alg_operand(node, 2);
    alg_expr_node* a = alg_exact(alg_copy(lower));
    alg_expr_node* b = alg_exact(alg_copy(upper));
    if (di_holds_log(G)) G = alg_simplify_lite(G);
    alg_expr_node* parts = alg_create_tagged(TAG_PLUS, 0);
    bool failed = false;
    alg_expr_node* previous = di_value_at(G, x, a, 1, false);
    if (!previous) failed = true;
    for (int i = 1; !failed && Z && i <= Z->count; ++i) {
        CASBreakCheck0();
        const alg_expr_node* s = alg_operand(Z, i);
        alg_expr_node* below = di_limit(G, x, s, -1);
        alg_expr_node* above = below && !di_limit_failed(below) ? di_limit(G, x, s, 1) : nullptr;
        if (di_limit_failed(below) || di_limit_failed(above)) {
            alg_delete(below);
            alg_delete(above);
            failed = true;
            break;
        }
        for (alg_expr_node** v : {&below, &above}) {
            if (!alg_type_is_present3(*v, TAG_ARCSIN, TAG_ARCCOS, TAG_ARCTAN)) continue;
            alg_expr_node* approx = di_approx_bcd(alg_copy(*v));
            if (approx && approx->tag == TAG_ERROR) {
                alg_delete(*v);
                *v = approx;
            } else {
                alg_delete(approx);
            }
        }
        alg_append(parts, di_difference(below, previous));
        previous = above;
    }
    if (!failed) {
        alg_expr_node* Fb = di_value_at(G, x, b, -1, false);
        if (Fb)
            alg_append(parts, di_difference(Fb, previous));
        else
            failed = true;
        previous = nullptr;
    }
    alg_delete(previous);
    alg_delete(a);
    alg_delete(b);
    alg_delete(G);
    alg_delete(Z);
    if (failed) {
        alg_delete(parts);
        alg_delete(A);
        return node;
    }
    alg_delete(node);
    alg_append(parts, A);
    alg_expr_node* V = alg_simplify(alg_evaluate(parts));
    V = alg_uninertify_FIXED_noeval(alg_remove_inert_no_reeval(V));
    V = di_complex_tidy(V);
    return swapped ? di_negate(V) : V;
}

namespace {

// A bound usable by the pole classification: a real number, pi or e or an
// expression of them.
// 1 for +inf, -1 for -inf, 0 for anything else (the unsigned infinity too).
int di_infinity_sign(const alg_expr_node* b) {
    if (!alg_limit_is_infinity(b) || b->count != 1) return 0;
    if (alg_is_positive_real(b->first)) return 1;
    if (alg_is_negative_real(b->first)) return -1;
    return 0;
}

// c (approximated) against a bound: 0 equal, 1 greater, 2 less, 3 unknown,
// as alg_expression_compare answers; a signed infinity lies beyond every
// real c.
int di_compare_bound(const alg_expr_node* c, const alg_expr_node* bound, const alg_expr_node* approx) {
    const int inf = di_infinity_sign(bound);
    if (inf) return inf > 0 ? 2 : 1;
    if (!di_is_real(approx)) return 3;
    return alg_expression_compare(c, approx);
}

bool di_real_bound(const alg_expr_node* b) {
    if (di_infinity_sign(b)) return true;
    if (alg_limit_is_infinity(b)) return false;
    alg_expr_node* a = di_approx_bcd(alg_copy(b));
    const bool ok = di_is_real(a);
    alg_delete(a);
    return ok;
}

alg_expr_node* di_denominator(const alg_expr_node* e) {
    alg_expr_node* num = nullptr;
    alg_expr_node* den = nullptr;
    alg_extract_numerator_denominator(alg_comden(alg_copy(e)), &num, &den);
    alg_delete(num);
    return den ? den : alg_one();
}

} // namespace

int alg_individual_singularity_type(const alg_expr_node* node, const alg_expr_node* solution) {
    const alg_expr_node* x = alg_operand(node, 2);
    if (!solution || solution->tag != TAG_EQUAL || solution->count != 2 || !alg_are_same(solution->first, x)) return 0;
    const alg_expr_node* c = alg_operand(solution, 2);
    if (alg_type_is_present(c, TAG_SYMBOL) || alg_type_is_present(c, TAG_CONSTN)) return 0;
    alg_expr_node* cv = di_approx_bcd(alg_copy(c));
    const alg_expr_node* lower = alg_operand(node, 3);
    const alg_expr_node* upper = alg_operand(node, 4);
    // Bounds in falling order (from +inf, or down to -inf) are taken the
    // other way round, and the sign of the answer turned.
    const bool reversed = di_infinity_sign(lower) > 0 || di_infinity_sign(upper) < 0;
    if (reversed) std::swap(lower, upper);
    alg_expr_node* lo = di_approx_bcd(alg_copy(lower));
    alg_expr_node* hi = di_approx_bcd(alg_copy(upper));
    int where = 2; // 0 at the lower bound, 1 inside, 2 at the upper bound, -1 outside
    if (!di_is_real(cv)) {
        where = -1;
    } else {
        const int cl = di_compare_bound(cv, lower, lo);
        const int ch = di_compare_bound(cv, upper, hi);
        if (cl == 2 || ch == 1 || cl == 3 || ch == 3)
            where = -1;
        else if (cl == 0)
            where = 0;
        else if (ch == 0)
            where = 2;
        else
            where = 1;
    }
    alg_delete(cv);
    alg_delete(lo);
    alg_delete(hi);
    if (where < 0) return 0;
    // The Laurent expansion about c: its most negative exponent is the
    // order of the pole and its coefficient the sign.
    alg_expr_node* series = alg_series_make(alg_minus_infinity(), alg_copy(x), alg_copy(c),
                                            alg_create_tagged(TAG_LIST, 0), alg_copy(node->first), nullptr);
    int flag = 0;
    series = di_in_bcd([&] { return alg_series_extend(series, 0, &flag); });
    int type = 0;
    if (!alg_series_failed(series) && series->tag == TAG_TAYLOR && alg_operand(series, 4)->count > 0) {
        const alg_expr_node* list = alg_operand(series, 4);
        const alg_expr_node* pair = alg_operand(list, list->count);
        const alg_expr_node* e = int_pair_exponent(pair);
        const alg_expr_node* k = int_pair_coefficient(pair);
        alg_expr_node* kv = di_approx_bcd(alg_copy(k));
        if (e->tag == TAG_INTEGER && alg_numeric_sign(e) < 0 && di_is_real(kv) && !alg_is_numeric_zero(kv)) {
            const int sign = alg_numeric_sign(kv);
            alg_expr_node* half = alg_expression_divided_by_expression(alg_copy(e), alg_two());
            const bool even = half->tag == TAG_INTEGER;
            alg_delete(half);
            if (even)
                type = sign;
            else if (where == 0)
                type = sign;
            else if (where == 2)
                type = -sign;
            else
                type = ALG_SINGULARITY_NO_VALUE;
        }
        alg_delete(kv);
    }
    alg_delete(series);
    return reversed && type != ALG_SINGULARITY_NO_VALUE ? -type : type;
}

namespace {

bool di_periodic(const alg_expr_node* solution) {
    return solution->tag == TAG_EQUAL && solution->count == 2 &&
           alg_type_is_present(alg_operand(solution, 2), TAG_CONSTN);
}

// Poles of a periodic family looked at: its first ones inside the interval.
constexpr int kDiPeriodicPoles = 4;

// Whether a periodic family of poles (x = c(n)) has one of odd order inside
// the interval, among its first few there (tan(x) over -2..2: at ±pi/2).
bool di_periodic_pole_without_value(const alg_expr_node* node, const alg_expr_node* solution) {
    alg_expr_node* one = alg_create_unary(TAG_LIST, alg_copy(solution));
    alg_expr_node* points = alg_check_ans_between_bound(one, alg_operand(node, 3), alg_operand(node, 4), 0);
    bool found = false;
    for (int i = 1; points && points->tag == TAG_LIST && i <= points->count && i <= kDiPeriodicPoles && !found; ++i) {
        CASBreakCheck0();
        alg_expr_node* at =
            alg_create_binary(TAG_EQUAL, alg_copy(alg_operand(node, 2)), alg_copy(alg_operand(points, i)));
        found = alg_individual_singularity_type(node, at) == ALG_SINGULARITY_NO_VALUE;
        alg_delete(at);
    }
    alg_delete(points);
    return found;
}

// Whether a tangent of the integrand, whose poles no denominator shows,
// has one of odd order inside the interval (tan(x) over -2..2, which is odd
// and would otherwise be 0).
bool di_tangent_pole_without_value(const alg_expr_node* node) {
    const alg_expr_node* x = alg_operand(node, 2);
    alg_expr_node* T = alg_one();
    alg_tan_check(node->first, &T);
    bool found = false;
    if (alg_contains_var(T, x)) {
        alg_expr_node* S = alg_solve(T, x);
        T = nullptr;
        for (int i = 1; S && S->tag == TAG_LIST && i <= S->count && !found; ++i) {
            CASBreakCheck0();
            const alg_expr_node* solution = alg_operand(S, i);
            found = di_periodic(solution) ? di_periodic_pole_without_value(node, solution)
                                          : alg_individual_singularity_type(node, solution) == ALG_SINGULARITY_NO_VALUE;
        }
        alg_delete(S);
    }
    alg_delete(T);
    return found;
}

} // namespace

int alg_integrate_singularity_type(alg_expr_node** node) {
    const alg_expr_node* n = *node;
    if (!di_real_bound(alg_operand(n, 3)) || !di_real_bound(alg_operand(n, 4))) return 0;
    const alg_expr_node* x = alg_operand(n, 2);
    alg_expr_node* D = di_denominator(n->first);
    int type = 0;
    if (alg_contains_var(D, x)) {
        alg_expr_node* S = alg_solve(D, x);
        if (S && S->tag == TAG_ERROR) {
            if (alg_contains_error_number(S, 17)) {
                alg_delete(S);
                return 17;
            }
            alg_delete(*node);
            *node = S;
            return 2;
        }
        // The first solution's type decides when every other nonzero one
        // agrees; a pole of odd order inside, anywhere in the list, leaves
        // the integral without a value (its principal value is none).
        bool agree = true;
        for (int i = 1; S && S->tag == TAG_LIST && i <= S->count; ++i) {
            CASBreakCheck0();
            const alg_expr_node* solution = alg_operand(S, i);
            if (di_periodic(solution)) {
                if (di_periodic_pole_without_value(n, solution)) {
                    type = ALG_SINGULARITY_NO_VALUE;
                    break;
                }
                if (i == 1) agree = false;
                continue;
            }
            const int t = alg_individual_singularity_type(n, solution);
            if (t == ALG_SINGULARITY_NO_VALUE) {
                type = t;
                break;
            }
            if (i == 1) {
                type = t;
                if (!type) agree = false;
            } else if (t && t != type) {
                agree = false;
            }
        }
        alg_delete(S);
        if (!agree && type != ALG_SINGULARITY_NO_VALUE) type = 0;
    } else {
        alg_delete(D);
    }
    if (type != ALG_SINGULARITY_NO_VALUE && di_tangent_pole_without_value(n)) type = ALG_SINGULARITY_NO_VALUE;
    return type;
}

bool alg_integrate_tail_against(const alg_expr_node* node, const alg_expr_node* G, int type) {
    const alg_expr_node* x = alg_operand(node, 2);
    for (int k = 3; k <= 4; ++k) {
        const alg_expr_node* bound = alg_operand(node, k);
        const int at = di_infinity_sign(bound);
        if (!at) continue;
        alg_expr_node* v = di_value_at(G, x, bound, -at, false);
        // The bound adds G there at the upper bound and takes it away at
        // the lower.
        const int sign = v ? di_infinity_sign(v) * (k == 4 ? 1 : -1) : 0;
        alg_delete(v);
        if (sign == -type) return true;
    }
    return false;
}

int ex_is_odd_function(const alg_expr_node* t, const alg_expr_node* x) {
    if (!t) return 0;
    if (alg_are_same(t, x)) return 1;
    if (t->tag == TAG_INTEGER && alg_is_numeric_zero(t)) return 1;
    if (alg_is_leaf(t)) return 0;
    switch (t->tag) {
    case TAG_POWER: {
        const alg_expr_node* k = alg_operand(t, 2);
        if (k->tag != TAG_INTEGER || alg_numeric_sign(k) <= 0) return 0;
        alg_expr_node* half = alg_expression_divided_by_expression(alg_copy(k), alg_two());
        const bool odd = half->tag != TAG_INTEGER;
        alg_delete(half);
        return odd && ex_is_odd_function(t->first, x);
    }
    case TAG_PLUS:
        for (int i = 1; i <= t->count; ++i)
            if (!ex_is_odd_function(alg_operand(t, i), x)) return 0;
        return 1;
    case TAG_TIMES: {
        int odd = 0;
        for (int i = 1; i <= t->count; ++i) {
            const alg_expr_node* f = alg_operand(t, i);
            if (!alg_contains_var(f, x)) continue;
            if (!ex_is_odd_function(f, x)) return 0;
            ++odd;
        }
        return odd % 2;
    }
    case TAG_SIN:
    case TAG_TAN:
    case TAG_SINH:
    case TAG_TANH: return t->count == 1 && ex_is_odd_function(t->first, x);
    default: return 0;
    }
}

namespace {

enum DiParity { kDiNoParity = 0, kDiOdd = 1, kDiEven = 2 };

// The parity in x of t: odd, even (a constant too), or neither as far as
// its form tells. Wider than ex_is_odd_function: even factors such as
// e^(-x^2) and cos(x^3) keep a product's parity.
int di_parity(const alg_expr_node* t, const alg_expr_node* x) {
    if (!alg_contains_var(t, x)) return kDiEven;
    if (alg_are_same(t, x)) return kDiOdd;
    if (alg_is_leaf(t)) return kDiNoParity;
    switch (t->tag) {
    case TAG_POWER: {
        if (t->count != 2) return kDiNoParity;
        const alg_expr_node* k = alg_operand(t, 2);
        const int base = di_parity(t->first, x);
        if (alg_contains_var(k, x)) return base == kDiEven && di_parity(k, x) == kDiEven ? kDiEven : kDiNoParity;
        if (base == kDiEven) return kDiEven;
        if (base != kDiOdd || k->tag != TAG_INTEGER) return kDiNoParity;
        return (alg_integer_of(k)->digit[0] & 1) ? kDiOdd : kDiEven;
    }
    case TAG_PLUS: {
        const int first = di_parity(t->first, x);
        for (int i = 2; i <= t->count; ++i)
            if (di_parity(alg_operand(t, i), x) != first) return kDiNoParity;
        return first;
    }
    case TAG_TIMES: {
        int odd = 0;
        for (int i = 1; i <= t->count; ++i) {
            const int p = di_parity(alg_operand(t, i), x);
            if (p == kDiNoParity) return kDiNoParity;
            odd += p == kDiOdd;
        }
        return odd % 2 ? kDiOdd : kDiEven;
    }
    case TAG_SIN:
    case TAG_TAN:
    case TAG_SINH:
    case TAG_TANH:
    case TAG_ARCTAN: return t->count == 1 ? di_parity(t->first, x) : kDiNoParity;
    case TAG_COS:
    case TAG_COSH:
    case TAG_ABS: return t->count == 1 && di_parity(t->first, x) != kDiNoParity ? kDiEven : kDiNoParity;
    default: return kDiNoParity;
    }
}

// The whole line: -inf to inf, or inf to -inf.
bool di_whole_line(const alg_expr_node* node) {
    const alg_expr_node* a = alg_operand(node, 3);
    const alg_expr_node* b = alg_operand(node, 4);
    return (alg_is_minus_infinity(a) && alg_is_infinity(b)) || (alg_is_infinity(a) && alg_is_minus_infinity(b));
}

// An odd integrand over the whole line that converges there: x^2·f tends
// to 0 at infinity (x*e^(-x^2)*cos(x^3)); x/(x^2 + 1), whose integral has
// no value, does not.
bool di_odd_over_the_line(const alg_expr_node* node) {
    const alg_expr_node* x = alg_operand(node, 2);
    if (!di_whole_line(node) || alg_type_is_present(node->first, TAG_TAN) || di_parity(node->first, x) != kDiOdd)
        return false;
    // No pole on the line, where the pieces of the integral may have no
    // value (x/(x^2 - 1)^2).
    alg_expr_node* D = di_denominator(node->first);
    if (alg_contains_var(D, x)) {
        const int complexOk = get_complex_result_ok();
        set_complex_result_ok(0);
        alg_expr_node* S = nullptr;
        {
            ScopedRestore restore([complexOk] { set_complex_result_ok(complexOk); });
            S = alg_solve(D, x);
        }
        const bool none = S && (S->tag == TAG_NO_SOLUTION || (S->tag == TAG_LIST && S->count == 0));
        alg_delete(S);
        if (!none) return false;
    } else {
        alg_delete(D);
    }
    alg_expr_node* tail = alg_expression_times_expression(alg_expression_to_power(alg_copy(x), alg_two()),
                                                          alg_copy(node->first));
    alg_expr_node* inf = alg_infinity();
    alg_expr_node* l = di_limit_of(tail, x, inf, -1);
    const bool vanishes = l && alg_is_numeric_zero(l);
    alg_delete(l);
    alg_delete(inf);
    alg_delete(tail);
    return vanishes;
}

} // namespace

int alg_integrate_odd_hack(const alg_expr_node* node) {
    alg_expr_node* s =
        alg_expand(alg_expression_plus_expression(alg_copy(alg_operand(node, 3)), alg_copy(alg_operand(node, 4))));
    const bool symmetric = s && s->tag == TAG_INTEGER && alg_is_numeric_zero(s);
    alg_delete(s);
    if (symmetric) return ex_is_odd_function(node->first, alg_operand(node, 2));
    return di_odd_over_the_line(node);
}

alg_expr_node* alg_convert_ineq(alg_expr_node* tree) {
    if (!tree || alg_is_leaf(tree)) return tree;
    switch (tree->tag) {
    case TAG_LESS: tree->tag = TAG_LESS_EQUAL; break;
    case TAG_LESS_EQUAL: tree->tag = TAG_LESS; break;
    case TAG_GREATER: tree->tag = TAG_GREATER_EQUAL; break;
    case TAG_GREATER_EQUAL: tree->tag = TAG_GREATER; break;
    default: break;
    }
    for (int i = 1; i <= tree->count; ++i) alg_convert_ineq(alg_operand(tree, i));
    return tree;
}

namespace {

// Whether every point of the list (borrowed) is one of the bounds: a zero
// of u at a bound leaves its sign on the interval as it is (|x| over -2..0
// is -x).
bool di_only_bounds(const alg_expr_node* points, const alg_expr_node* lower, const alg_expr_node* upper) {
    if (!points || points->tag != TAG_LIST || points->count == 0) return false;
    alg_expr_node* lo = alg_approximate(alg_copy(lower));
    alg_expr_node* hi = alg_approximate(alg_copy(upper));
    bool all = true;
    for (int i = 1; i <= points->count && all; ++i) {
        alg_expr_node* v = alg_approximate(alg_copy(alg_operand(points, i)));
        all = alg_is_number_tag(v) && ((alg_is_number_tag(lo) && alg_extended_numeric_compare(v, lo) == 0) ||
                                       (alg_is_number_tag(hi) && alg_extended_numeric_compare(v, hi) == 0));
        alg_delete(v);
    }
    alg_delete(lo);
    alg_delete(hi);
    return all;
}

// The sign of u on the interval: 1 never negative, -1 never positive, 0
// when it changes sign or cannot be told. Its zeros and poles strictly
// inside decide, then its value at a point inside.
int di_sign_on(const alg_expr_node* u, const alg_expr_node* x, const alg_expr_node* lower, const alg_expr_node* upper) {
    if (alg_is_explicitly_complex(u)) return 0;
    alg_expr_node* num = nullptr;
    alg_expr_node* den = nullptr;
    alg_extract_numerator_denominator(alg_comden(alg_copy(u)), &num, &den);
    int sign = 2;
    for (alg_expr_node* part : {num, den}) {
        if (!part || !alg_contains_var(part, x)) continue;
        alg_expr_node* S = alg_solve(alg_copy(part), x);
        if (!S || S->tag != TAG_LIST) {
            alg_delete(S);
            sign = 0;
            break;
        }
        for (int i = 1; i <= S->count; ++i) {
            const alg_expr_node* eq = alg_operand(S, i);
            if (eq->tag != TAG_EQUAL || eq->count != 2 || !alg_are_same(eq->first, x)) sign = 0;
        }
        if (sign == 0) {
            alg_delete(S);
            break;
        }
        // Zeros without end (sin(x) = 0 at every n*pi) on an interval
        // without end are not all listed.
        if (alg_type_is_present(S, TAG_CONSTN) && (alg_limit_is_infinity(lower) || alg_limit_is_infinity(upper))) {
            alg_delete(S);
            sign = 0;
            break;
        }
        alg_expr_node* inside = alg_check_ans_between_bound(S, lower, upper, 0);
        if (inside && di_only_bounds(inside, lower, upper)) {
            alg_delete(inside);
            inside = nullptr;
        }
        if (inside) {
            alg_delete(inside);
            sign = 0;
            break;
        }
    }
    alg_delete(num);
    alg_delete(den);
    if (sign == 0) return 0;
    // A point inside: the midpoint, or next to a finite bound.
    alg_expr_node* lo = nullptr;
    alg_expr_node* hi = nullptr;
    alg_change_infinity(lower, upper, &lo, &hi);
    alg_expr_node* p = nullptr;
    const bool loInf = alg_limit_is_infinity(lower), hiInf = alg_limit_is_infinity(upper);
    if (!loInf && !hiInf)
        p = alg_evaluate(alg_expression_divided_by_expression(
            alg_expression_plus_expression(alg_copy(lower), alg_copy(upper)), alg_two()));
    else if (loInf && hiInf)
        p = alg_zero();
    else if (loInf)
        p = alg_expression_plus_expression(alg_copy(upper),
                                           alg_extended_numeric_compare(lo, hi) == 1 ? alg_one() : alg_minus_one());
    else
        p = alg_expression_plus_expression(alg_copy(lower),
                                           alg_extended_numeric_compare(lo, hi) == 1 ? alg_minus_one() : alg_one());
    alg_delete(lo);
    alg_delete(hi);
    alg_expr_node* v = alg_copy(u);
    alg_safe_subst_and_eval(&v, x, p);
    alg_delete(p);
    v = di_approx_bcd(v);
    // A zero at the point inside means a zero the solver did not list.
    int result = 0;
    if (di_is_real(v) && !alg_is_numeric_zero(v)) result = alg_numeric_sign(v) < 0 ? -1 : 1;
    alg_delete(v);
    return result;
}

} // namespace

alg_expr_node* alg_remove_abs(alg_expr_node* tree, const alg_expr_node* x, const alg_expr_node* lower,
                              const alg_expr_node* upper) {
    if (!tree || alg_is_leaf(tree) || !alg_type_is_present2(tree, TAG_ABS, TAG_SIGNUM)) return tree;
    for (int i = 1; i <= tree->count; ++i) {
        alg_expr_node* op = alg_operand(tree, i);
        alg_expr_node* r = alg_remove_abs(alg_copy(op), x, lower, upper);
        if (alg_compare(r, op) != 0) {
            alg_expr_node* rebuilt = alg_create_tagged(tree->tag, 0);
            for (int j = 1; j <= tree->count; ++j)
                alg_append(rebuilt, j == i ? alg_copy(r) : alg_copy(alg_operand(tree, j)));
            rebuilt->flags = tree->flags;
            alg_delete(tree);
            tree = rebuilt;
        }
        alg_delete(r);
    }
    if ((tree->tag != TAG_ABS && tree->tag != TAG_SIGNUM) || tree->count != 1 || !alg_contains_var(tree->first, x))
        return tree;
    const int sign = di_sign_on(tree->first, x, lower, upper);
    if (!sign) return tree;
    const bool abs = tree->tag == TAG_ABS;
    alg_expr_node* u = alg_extract_first(tree);
    if (!abs) {
        alg_delete(u);
        return sign > 0 ? alg_one() : alg_minus_one();
    }
    return sign > 0 ? u : alg_evaluate(alg_create_binary(TAG_TIMES, alg_minus_one(), u));
}

alg_expr_node* alg_check_delta_zero(alg_expr_node* node) {
    if (!node || node->count != 4 || node->first->tag != TAG_TIMES) return nullptr;
    const alg_expr_node* f = node->first;
    const alg_expr_node* x = alg_operand(node, 2);
    int deltas = 0;
    int at = 0;
    for (int i = 1; i <= f->count; ++i) {
        const alg_expr_node* op = alg_operand(f, i);
        if (op->tag == TAG_DELTA) {
            ++deltas;
            at = i;
        } else if (alg_type_is_present(op, TAG_DELTA)) {
            return nullptr;
        }
    }
    if (deltas != 1) return nullptr;
    const alg_expr_node* d = alg_operand(f, at);
    if (d->count != 1 || !alg_contains_var(d->first, x)) return nullptr;
    alg_expr_node* S = alg_solve(alg_copy(d->first), x);
    if (!S || S->tag != TAG_LIST || S->count != 1 || S->first->tag != TAG_EQUAL || !alg_are_same(S->first->first, x) ||
        alg_type_is_present(S, TAG_CONSTN)) {
        alg_delete(S);
        return nullptr;
    }
    {
        // Only a linear argument: a polynomial of degree 1.
        alg_expr_node* second = alg_copy(d->first);
        for (int k = 0; k < 2; ++k) {
            alg_expr_node* dd = alg_create_binary(TAG_DIFF, second, alg_copy(x));
            second = alg_evaluate(dd);
        }
        const bool linear = alg_is_numeric_zero(second);
        alg_delete(second);
        if (!linear) {
            alg_delete(S);
            return nullptr;
        }
    }
    const alg_expr_node* c = alg_operand(S->first, 2);
    const int cl = alg_extended_numeric_compare(c, alg_operand(node, 3));
    const int ch = alg_extended_numeric_compare(c, alg_operand(node, 4));
    if (cl == 2 || cl == 3 || ch == 1 || ch == 3) {
        alg_delete(S);
        return nullptr;
    }
    alg_expr_node* rest = alg_create_tagged(TAG_TIMES, 0);
    for (int i = 1; i <= f->count; ++i)
        if (i != at) alg_append(rest, alg_copy(alg_operand(f, i)));
    rest = reduce_sum_product_list(rest);
    alg_expr_node* lim = alg_create_tagged(TAG_LIM, 0);
    alg_append(lim, rest);
    alg_append(lim, alg_copy(x));
    alg_append(lim, alg_copy(c));
    alg_delete(S);
    alg_delete(node);
    return alg_limit_main(lim);
}

alg_expr_node* alg_absolute_integrate_hack(const alg_expr_node* node, alg_expr_node** pair) {
    alg_expr_node* R = alg_operand(*pair, 2);
    const alg_expr_node* x = alg_operand(node, 2);
    if (!alg_is_definitely_real(alg_operand(node, 3)) || !alg_is_definitely_real(alg_operand(node, 4)))
        return alg_zero();
    const alg_expr_node* absNode = nullptr;
    alg_expr_node* c = nullptr;
    if (R->tag == TAG_ABS) {
        absNode = R;
    } else if (R->tag == TAG_TIMES) {
        c = alg_create_tagged(TAG_TIMES, 0);
        for (int i = 1; i <= R->count; ++i) {
            const alg_expr_node* op = alg_operand(R, i);
            if (!absNode && op->tag == TAG_ABS)
                absNode = op;
            else
                alg_append(c, alg_copy(op));
        }
        c = reduce_sum_product_list(c);
        if (!absNode || alg_contains_var(c, x)) {
            alg_delete(c);
            return alg_zero();
        }
    }
    if (!absNode || absNode->count != 1) {
        alg_delete(c);
        return alg_zero();
    }
    const alg_expr_node* u = absNode->first;
    {
        alg_expr_node* probe = alg_copy(u);
        alg_expr_node* zero = alg_zero();
        alg_simple_subst(&probe, x, zero);
        alg_delete(zero);
        const bool other = alg_type_is_present(probe, TAG_SYMBOL);
        alg_delete(probe);
        if (other) {
            alg_delete(c);
            return alg_zero();
        }
    }
    const alg_expr_node* lower = nullptr;
    const alg_expr_node* upper = nullptr;
    const bool swapped = di_order(node, &lower, &upper);
    // The zeros and poles of u inside the interval.
    alg_expr_node* points = alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* num = nullptr;
    alg_expr_node* den = nullptr;
    alg_extract_numerator_denominator(alg_comden(alg_copy(u)), &num, &den);
    alg_expr_node* failure = nullptr;
    bool usable = true;
    for (alg_expr_node* part : {num, den}) {
        if (!usable || !part || !alg_contains_var(part, x)) continue;
        alg_expr_node* S = alg_solve(alg_copy(part), x);
        if (S && S->tag == TAG_ERROR) {
            failure = S;
            usable = false;
            break;
        }
        for (int i = 1; S && i <= S->count; ++i) {
            const alg_expr_node* eq = alg_operand(S, i);
            if (eq->tag != TAG_EQUAL || !alg_are_same(eq->first, x) || alg_type_is_present(eq, TAG_CONSTN))
                usable = false;
        }
        if (!usable || !S || S->tag != TAG_LIST) {
            alg_delete(S);
            usable = false;
            break;
        }
        alg_expr_node* inside = alg_check_ans_between_bound(S, lower, upper, 0);
        if (inside && inside->tag == TAG_ERROR) {
            failure = inside;
            usable = false;
            break;
        }
        if (inside) {
            while (inside->count > 0) alg_append(points, alg_list_pop(inside));
            alg_delete(inside);
        }
    }
    alg_delete(num);
    alg_delete(den);
    if (!usable) {
        alg_delete(points);
        alg_delete(c);
        // Only a break travels on; a failed search (a solver error, more
        // zeros than can be listed) leaves |u| to the other strategies.
        if (failure && alg_contains_error_number(failure, 1)) return failure;
        alg_delete(failure);
        return alg_zero();
    }
    if (points->count > 1) {
        // Ascending order of the values.
        for (int i = 1; i < points->count; ++i)
            for (int j = 1; j <= points->count - i; ++j) {
                alg_expr_node* p = alg_operand(points, j);
                alg_expr_node* q = alg_operand(points, j + 1);
                if (alg_expression_compare(p, q) == 1) {
                    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
                    for (int k = 1; k <= points->count; ++k)
                        alg_append(list, alg_copy(alg_operand(points, k == j ? j + 1 : k == j + 1 ? j : k)));
                    alg_delete(points);
                    points = list;
                }
            }
    }
    alg_append(points, alg_copy(upper));
    alg_expr_node* total = alg_zero();
    alg_expr_node* t = alg_copy(lower);
    bool ok = true;
    for (int i = 1; ok && i <= points->count; ++i) {
        CASBreakCheck0();
        const alg_expr_node* w = alg_operand(points, i);
        alg_expr_node* mid = alg_evaluate(
            alg_expression_divided_by_expression(alg_expression_plus_expression(alg_copy(t), alg_copy(w)), alg_two()));
        alg_expr_node* v = alg_copy(u);
        alg_safe_subst_and_eval(&v, x, mid);
        alg_delete(mid);
        v = di_approx_bcd(v);
        if (!di_is_real(v)) {
            alg_delete(v);
            ok = false;
            break;
        }
        alg_expr_node* piece = alg_numeric_sign(v) < 0
                                   ? alg_evaluate(alg_create_binary(TAG_TIMES, alg_minus_one(), alg_copy(u)))
                                   : alg_copy(u);
        alg_delete(v);
        alg_expr_node* P = alg_integrate_recursive_test1(piece, alg_copy(x));
        alg_expr_node* F = alg_list_pop(P);
        alg_expr_node* rest = alg_list_pop(P);
        alg_delete(P);
        if (!int_is_zero(rest)) {
            alg_delete(F);
            alg_delete(rest);
            ok = false;
            break;
        }
        alg_delete(rest);
        alg_expr_node* integral = alg_create_tagged(TAG_INTEGRAL, 0);
        alg_append(integral, alg_copy(u));
        alg_append(integral, alg_copy(x));
        alg_append(integral, alg_copy(t));
        alg_append(integral, alg_copy(w));
        alg_expr_node* value = alg_continuous_integrate(integral, F, alg_zero());
        if (value->tag == TAG_INTEGRAL) {
            alg_delete(value);
            ok = false;
            break;
        }
        total = alg_evaluate(di_sum(total, value));
        alg_delete(t);
        t = alg_copy(w);
    }
    alg_delete(t);
    alg_delete(points);
    if (!ok) {
        alg_delete(total);
        alg_delete(c);
        return alg_zero();
    }
    if (c) total = alg_expression_times_expression(c, total);
    if (swapped) total = di_negate(total);
    alg_delete(alg_operand(*pair, 2));
    (*pair)->rest->operand = alg_zero();
    return total;
}

namespace {

// a for an argument a*x with a free of x and real, not 0; null otherwise.
alg_expr_node* di_sine_frequency(const alg_expr_node* u, const alg_expr_node* x) {
    alg_expr_node* a = alg_expression_divided_by_expression(alg_copy(u), alg_copy(x));
    const bool real = a && a->tag != TAG_ERROR && !alg_contains_var(a, x) && !alg_is_numeric_zero(a) &&
                      !alg_is_explicitly_complex(a) &&
                      (!alg_type_is_present(a, TAG_SYMBOL) || !get_complex_result_ok() || alg_get_variablereal());
    if (!real) {
        alg_delete(a);
        return nullptr;
    }
    return a;
}

} // namespace

alg_expr_node* alg_sine_over_x_integral(const alg_expr_node* node) {
    if (!node || node->tag != TAG_INTEGRAL || node->count != 4) return nullptr;
    const alg_expr_node* x = alg_operand(node, 2);
    const alg_expr_node* lo = alg_operand(node, 3);
    const alg_expr_node* hi = alg_operand(node, 4);
    // Over a half line sin(a*x)/x gives pi/2*signum(a) (the integrand is
    // even, so from -inf to 0 as well), over the whole line twice that;
    // bounds the other way round change the sign.
    auto zero = [](const alg_expr_node* b) { return alg_is_numeric_zero(b) != 0; };
    auto plus = [](const alg_expr_node* b) { return alg_is_infinity(b) != 0; };
    auto minus = [](const alg_expr_node* b) { return alg_is_minus_infinity(b) != 0; };
    int lines = 0, sign = 1;
    if ((zero(lo) && plus(hi)) || (minus(lo) && zero(hi))) {
        lines = 1;
    } else if ((plus(lo) && zero(hi)) || (zero(lo) && minus(hi))) {
        lines = 1;
        sign = -1;
    } else if (minus(lo) && plus(hi)) {
        lines = 2;
    } else if (plus(lo) && minus(hi)) {
        lines = 2;
        sign = -1;
    }
    if (!lines || x->tag != TAG_SYMBOL) return nullptr;
    const alg_expr_node* f = node->first;
    if (f->tag != TAG_TIMES) return nullptr;
    const alg_expr_node* sine = nullptr;
    bool over = false;
    alg_expr_node* c = alg_one();
    for (int i = 1; i <= f->count; ++i) {
        const alg_expr_node* op = alg_operand(f, i);
        if (!alg_contains_var(op, x)) {
            c = alg_expression_times_expression(c, alg_copy(op));
        } else if (!sine && op->tag == TAG_SIN && op->count == 1) {
            sine = op;
        } else if (!over && op->tag == TAG_POWER && op->count == 2 && alg_are_same(op->first, x) &&
                   alg_is_numeric_minus_one(alg_operand(op, 2))) {
            over = true;
        } else {
            alg_delete(c);
            return nullptr;
        }
    }
    alg_expr_node* a = sine && over ? di_sine_frequency(sine->first, x) : nullptr;
    if (!a) {
        alg_delete(c);
        return nullptr;
    }
    alg_expr_node* value = alg_expression_times_expression(
        alg_expression_divided_by_expression(alg_from_long(sign * lines), alg_two()), alg_pi());
    value = alg_expression_times_expression(value, alg_apply_unary_tag(TAG_SIGNUM, a));
    return alg_expression_times_expression(c, value);
}

