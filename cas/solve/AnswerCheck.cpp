#include "cas/solve/AnswerCheck.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/Simplify.h"
#include "cas/algebra/TrigCollect.h"
#include "cas/algebra/TrigExpand.h"
#include "cas/algebra/TrigSimplify.h"
#include "cas/calculus/LimitMain.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Approximation.h"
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
#include "cas/solve/Connectives.h"
#include "cas/solve/FactorDriver.h"
#include "cas/solve/FloatCleaning.h"
#include "cas/solve/Inequalities.h"
#include "cas/solve/OperandVectors.h"
#include "cas/solve/PeriodicAnswers.h"
#include "cas/solve/SolveFlags.h"
#include "cas/solve/SystemUnknowns.h"
#include "numbers/Primitives.h"

namespace {

// Node-count limits of the check: expansion below them (exact values may
// grow without bound), trigonometric rewriting below the others.
constexpr int kExpandLimit = 155;
constexpr int kExactExpandLimit = 156;
constexpr int kTrigCombineLimit = 101;
constexpr int kTrigLiteLimit = 141;
constexpr int kTrigExpandTerms = 6;
// The parameter values tried when a residual holds constn: 0..100 first,
// then the negative ones (a family valid only from 0 up is no answer for
// every integer: it is kept on that half-line only).
constexpr int kConstnTrials = 100;

using opvec::Items;

bool ac_has_constn(const alg_expr_node* e) { return alg_type_is_present(e, TAG_CONSTN) != 0; }

bool ac_is_relation(const alg_expr_node* e) {
    return e && e->count == 2 && ((e->tag >= TAG_EQUAL && e->tag <= TAG_GREATER_EQUAL) || e->tag == TAG_NOT_EQUAL);
}

bool ac_is_inequality(const alg_expr_node* e) {
    return e && e->count == 2 && ((e->tag >= TAG_LESS && e->tag <= TAG_GREATER_EQUAL) || e->tag == TAG_NOT_EQUAL);
}

// An inequality, or the and of two (a < x and x < b).
bool ac_is_inequality_like(const alg_expr_node* e) {
    if (ac_is_inequality(e)) return true;
    return e && e->tag == TAG_AND && e->count == 2 && ac_is_inequality(e->first) && ac_is_inequality(alg_operand(e, 2));
}

// Sums and products of rationals, their integer powers and rational powers
// of positive rationals (the roots of quadratics): real, and so is their
// approximation.
bool ac_plainly_real(const alg_expr_node* v) {
    switch (v->tag) {
    case TAG_INTEGER:
    case TAG_RATIONAL:
        return true;
    case TAG_PLUS:
    case TAG_TIMES:
        if (v->count == 0) return false;
        for (int i = 1; i <= v->count; ++i)
            if (!ac_plainly_real(alg_operand(v, i))) return false;
        return true;
    case TAG_POWER: {
        if (v->count != 2) return false;
        const alg_expr_node* base = v->first;
        const alg_expr_node* exponent = v->rest->operand;
        if (exponent->tag == TAG_INTEGER) return ac_plainly_real(base);
        return exponent->tag == TAG_RATIONAL && (base->tag == TAG_INTEGER || base->tag == TAG_RATIONAL) &&
               alg_numeric_sign(base) > 0;
    }
    default:
        return false;
    }
}

// Also a value that real mode refuses to approximate (the root of a
// negative number that no exact rule saw as one: (e^2 - 12e)^(1/2)): it
// is no real answer, and its Non-Real error must not become the result.
bool ac_explicitly_complex(const alg_expr_node* v) {
    if (ac_plainly_real(v)) return false;
    alg_expr_node* a = alg_approximate(alg_copy(v));
    const bool complex = !a || alg_type_is_present(a, TAG_COMPLEX) != 0 || alg_contains_error_number(a, 17) != 0;
    alg_delete(a);
    return complex;
}

bool ac_symbolic(const alg_expr_node* r) { return alg_type_is_present2(r, TAG_SYMBOL, TAG_CONST) != 0; }

alg_expr_node* ac_numeric(alg_expr_node* r) { return alg_clean_floats_solve(alg_approximate(r)); }

// e at x = v (both borrowed), evaluated.
alg_expr_node* ac_at(const alg_expr_node* e, const alg_expr_node* x, const alg_expr_node* v) {
    alg_expr_node* r = alg_copy(e);
    alg_simple_subst_and_eval(&r, x, v);
    return r;
}

bool ac_is_root(const alg_expr_node* r) {
    return r->tag == TAG_POWER && r->count == 2 && alg_operand(r, 2)->tag != TAG_INTEGER;
}

bool ac_has_root(const alg_expr_node* r) {
    if (!r || alg_is_leaf(r)) return false;
    if (ac_is_root(r)) return true;
    for (int i = 1; i <= r->count; ++i)
        if (ac_has_root(alg_operand(r, i))) return true;
    return false;
}

// A root of something that holds a root: its powers multiply out into new
// sums at every even power of the inner root.
bool ac_has_nested_root(const alg_expr_node* r) {
    if (!r || alg_is_leaf(r)) return false;
    if (ac_is_root(r) && ac_has_root(r->first)) return true;
    for (int i = 1; i <= r->count; ++i)
        if (ac_has_nested_root(alg_operand(r, i))) return true;
    return false;
}

// The number of terms r would expand to, up to cap: a power of a sum
// multiplies out to all the products of its terms, which a small tree can
// hide (a sum of ten radicals to the 10th power has 92378 of them), and a
// higher power of nested roots grows past any count.
long ac_expanded_terms(const alg_expr_node* r, long cap) {
    if (!r || alg_is_leaf(r)) return 1;
    switch (r->tag) {
    case TAG_PLUS: {
        long n = 0;
        for (int i = 1; i <= r->count && n < cap; ++i) n += ac_expanded_terms(alg_operand(r, i), cap);
        return n < cap ? n : cap;
    }
    case TAG_TIMES: {
        long n = 1;
        for (int i = 1; i <= r->count && n < cap; ++i) n *= ac_expanded_terms(alg_operand(r, i), cap);
        return n < cap ? n : cap;
    }
    case TAG_POWER: {
        const alg_expr_node* k = alg_operand(r, 2);
        const long t = ac_expanded_terms(r->first, cap);
        if (r->count != 2 || k->tag != TAG_INTEGER || alg_numeric_sign(k) <= 0 || t == 1) return t;
        const ip_integer* v = alg_integer_of(k);
        if (v->length > 1) return cap;
        // C(k + t - 1, t - 1) products of k terms out of t.
        const long e = v->digit[0];
        if (e >= 4 && ac_has_nested_root(r->first)) return cap;
        long n = 1;
        for (long i = 1; i < t && n < cap; ++i) n = n * (e + i) / i;
        return n < cap ? n : cap;
    }
    default: return 1;
    }
}

constexpr long kExpandTermLimit = 2000;

alg_expr_node* ac_expand_below(alg_expr_node* r, int limit) {
    if (!alg_get_first_error(r) && alg_nodecount(r) < limit && ac_expanded_terms(r, kExpandTermLimit) < kExpandTermLimit)
        r = alg_expand(r);
    return r;
}

bool ac_zero(const alg_expr_node* r) { return alg_is_numeric_zero(r) != 0; }

bool ac_is_error(const alg_expr_node* r) { return r->tag == TAG_ERROR || alg_get_first_error(r) != 0; }

// The parameter p of e replaced by the integer i.
alg_expr_node* ac_at_constn(const alg_expr_node* e, const alg_expr_node* p, int i) {
    alg_expr_node* value = alg_from_short(static_cast<int16_t>(i));
    alg_expr_node* r = ac_at(e, p, value);
    alg_delete(value);
    return r;
}

// Relations judged at one parameter value: skipped when one is decided
// false (or holds another error than "true").
bool ac_conditions_fail(const alg_expr_node* cond, const alg_expr_node* p, int i, int mode) {
    if (!cond) return false;
    alg_expr_node* c = ac_numeric(ac_at_constn(cond, p, i));
    if (mode == 0 && ac_has_constn(c)) substitute_constn(&c, nullptr, 0);
    bool fail = false;
    for (const alg_expr_node* k : c->tag == TAG_LIST ? opvec::operands(c) : Items{c}) {
        const int code = k->tag == TAG_ERROR ? alg_get_first_error(k) : 0;
        if (code && code != 296) fail = true;
    }
    alg_delete(c);
    return fail;
}

enum class ac_Verdict { Accept, Reject, Stop };

struct ac_Check {
    const alg_expr_node* E;
    const alg_expr_node* x;
    alg_expr_node* N = nullptr;
    alg_expr_node* D = nullptr;
    const alg_expr_node* C = nullptr;
    bool real = false;
    int fatal = 0;
};

// A factor b^e of a denominator with a non-zero base free of x and a
// polynomial exponent never vanishes nor fails; at a root far from 0 its
// value (2^(12*x - 12) at x = -1) is small enough to read as 0, so it is no
// test of the answer.
bool ac_never_vanishes(const alg_expr_node* f, const alg_expr_node* x) {
    if (f->tag == TAG_EXP && f->count == 1) return alg_is_polynomial(f->first, x) != 0;
    if (f->tag != TAG_POWER || f->count != 2) return false;
    const alg_expr_node* b = f->first;
    if (alg_are_same(b, x) || alg_is_present(x, b) || alg_type_is_present2(b, TAG_SYMBOL, TAG_CONSTN)) return false;
    if (!alg_is_polynomial(alg_operand(f, 2), x)) return false;
    alg_expr_node* a = alg_approximate(alg_copy(b));
    const bool nonzero = alg_is_number_tag(a) && !alg_is_numeric_zero(a);
    alg_delete(a);
    return nonzero;
}

// D without its factors that never vanish; null when none is left.
alg_expr_node* ac_drop_never_vanishing(alg_expr_node* D, const alg_expr_node* x) {
    if (ac_never_vanishes(D, x)) {
        alg_delete(D);
        return nullptr;
    }
    if (D->tag != TAG_TIMES) return D;
    alg_expr_node* kept = alg_one();
    for (int i = 1; i <= D->count; ++i) {
        const alg_expr_node* f = alg_operand(D, i);
        if (!ac_never_vanishes(f, x)) kept = alg_expression_times_expression(kept, alg_copy(f));
    }
    alg_delete(D);
    return kept;
}

// The numerator N and the denominator product D of E: over one
// denominator, tangents as sines over cosines, numerators with
// trigonometric functions factored.
void ac_split(ac_Check* k) {
    alg_expr_node *n1, *d1, *n2, *d2;
    alg_extract_numerator_denominator(alg_comden_recursive(alg_exact(alg_copy(k->E))), &n1, &d1);
    alg_extract_numerator_denominator(alg_comden_recursive(trig_convert_tan(n1)), &n2, &d2);
    if (!solve_conditions_active() &&
        (alg_type_is_present3(n2, TAG_SIN, TAG_COS, TAG_TAN) || alg_type_is_present3(n2, TAG_SINH, TAG_COSH, TAG_TANH)))
        n2 = alg_factor(n2);
    k->N = n2;
    alg_expr_node* D = alg_expression_times_expression(alg_expression_times_expression(d1, d2),
                                                       alg_find_expression_denominator(k->E));
    D = ac_drop_never_vanishing(D, k->x);
    if (D && alg_is_numeric_flag(D)) {
        alg_delete(D);
        D = nullptr;
    }
    k->D = D;
}

// The answer at which a denominator of E vanishes or fails is no answer;
// *usable tells whether the value was numeric (no parameter left in it).
bool ac_denominator_fails(const ac_Check& k, const alg_expr_node* v, bool hasConstn, bool* usable) {
    *usable = true;
    if (!k.D) return false;
    const int check = Is_numeric_poly_check();
    ScopedRestore back([check] { check ? set_numeric_poly_check() : unset_numeric_poly_check(); });
    unset_numeric_poly_check();
    alg_expr_node* value = hasConstn ? alg_copy(v) : alg_approximate(alg_copy(v));
    alg_expr_node* D = alg_copy(k.D);
    if (alg_nodecount(v) < kExactExpandLimit && D->tag != TAG_POWER) D = alg_expand(D);
    alg_expr_node* d = ac_numeric(ac_at(D, k.x, value));
    alg_delete(D);
    alg_delete(value);
    const bool fails = ac_zero(d) || ac_is_error(d);
    if (ac_has_constn(d)) *usable = false;
    alg_delete(d);
    return fails;
}

// The residual r of the numerator at v (null for a complex value in real
// mode): approximated first, then, when the
// value is numeric and r not yet zero, from the exact value, a sum of two
// terms read relative to its size.
alg_expr_node* ac_residual(const ac_Check& k, const alg_expr_node* v, bool hasConstn, bool usable) {
    alg_expr_node* r;
    if (k.real) {
        alg_expr_node* value = hasConstn ? alg_copy(v) : alg_approximate(alg_copy(v));
        r = ac_numeric(ac_at(k.N, k.x, value));
        alg_delete(value);
        if (alg_is_explicitly_complex(r)) {
            alg_delete(r);
            return nullptr;
        }
    } else {
        const alg_expr_node* base = !usable && !alg_is_numeric_one(k.N) ? k.E : k.N;
        alg_expr_node* value = alg_nodecount(v) >= kExactExpandLimit ? alg_simplify(alg_copy(v)) : alg_copy(v);
        r = ac_expand_below(ac_at(base, k.x, value), kExpandLimit);
        alg_delete(value);
        if (!ac_has_constn(r)) r = ac_numeric(r);
    }
    if (!usable || ac_zero(r)) return r;
    alg_delete(r);
    r = ac_expand_below(ac_at(k.N, k.x, v), kExactExpandLimit);
    if (ac_is_error(r)) {
        alg_delete(r);
        alg_expr_node* simpler = alg_simplify(alg_copy(v));
        r = ac_expand_below(ac_at(k.N, k.x, simpler), kExactExpandLimit);
        alg_delete(simpler);
    }
    // Two numbers that nearly cancel: their ratio tells the noise from a
    // real difference, whatever their size.
    if (r->tag == TAG_PLUS && r->count == 2 && alg_is_numeric_flag(r) && !ac_has_constn(r)) {
        alg_expr_node *a, *b;
        alg_split_first_second(r, &a, &b);
        r = alg_expression_plus_expression(alg_one(), alg_expression_divided_by_expression(a, b));
    }
    return ac_numeric(r);
}

// E itself at v decides: 0 accepts.
bool ac_whole_vanishes(const ac_Check& k, const alg_expr_node* v) {
    alg_expr_node* t = ac_at(k.E, k.x, v);
    if (ac_is_error(t)) {
        alg_delete(t);
        alg_expr_node* value = alg_approximate(alg_copy(v));
        t = ac_at(k.E, k.x, value);
        alg_delete(value);
    }
    t = alg_evaluate(ac_numeric(ac_expand_below(t, kExactExpandLimit)));
    const bool zero = ac_zero(t);
    alg_delete(t);
    return zero;
}

// A non-zero numeric residual of the numerator: E itself decides (a root
// u^(1/2) is judged by u, whose residual is the square of r).
bool ac_number_vanishes(const ac_Check& k, const alg_expr_node* v, const alg_expr_node* r) {
    const alg_expr_node* E = k.E;
    if (E->tag == TAG_POWER && E->count == 2) {
        const alg_expr_node* p = alg_operand(E, 2);
        alg_expr_node* below = alg_expression_minus_expression(alg_copy(p), alg_one());
        const bool fraction = alg_is_positive_real(p) && alg_is_negative_real(below);
        alg_delete(below);
        if (fraction) {
            alg_expr_node* t = ac_numeric(alg_expression_to_power(alg_copy(r), alg_expression_divided_by_expression(alg_one(), alg_copy(p))));
            const bool zero = ac_zero(t);
            alg_delete(t);
            return zero;
        }
    }
    alg_expr_node* t = ac_numeric(ac_expand_below(ac_at(E, k.x, v), kExactExpandLimit));
    const bool zero = ac_zero(t);
    alg_delete(t);
    return zero;
}

// E undefined at v: its limit there (from the side the relation keeps)
// decides.
bool ac_limit_vanishes(const ac_Check& k, const alg_expr_node* s) {
    alg_expr_node* lim = alg_create_tagged(TAG_LIM, 0);
    alg_append(lim, alg_copy(k.E));
    alg_append(lim, alg_copy(k.x));
    alg_append(lim, alg_copy(alg_operand(s, 2)));
    if (s->tag == TAG_LESS_EQUAL) alg_append(lim, alg_minus_one());
    if (s->tag == TAG_GREATER_EQUAL) alg_append(lim, alg_one());
    alg_expr_node* t = ac_numeric(alg_limit_main(lim));
    const bool zero = ac_zero(t);
    alg_delete(t);
    return zero;
}

// A symbolic residual with a parameter: rewritten trigonometrically and
// tried at parameter values.
// A root of a sum somewhere in e.
bool ac_has_root_of_sum(const alg_expr_node* e) {
    if (!e || alg_is_leaf(e)) return false;
    if (e->tag == TAG_POWER && e->count == 2 && e->rest->operand->tag != TAG_INTEGER && e->first->tag == TAG_PLUS)
        return true;
    for (int i = 1; i <= e->count; ++i)
        if (ac_has_root_of_sum(alg_operand(e, i))) return true;
    return false;
}

// True when every sine, cosine and tangent in r has an argument of a few
// terms once expanded and no root of a sum: the addition theorems double
// the size for every term, and an argument such as (a + b)^3 with roots of
// sums in a and b (tan(1 - x^3) = 2 in complex mode) once ran memory out.
bool ac_trig_arguments_short(const alg_expr_node* r) {
    if (!r || alg_is_leaf(r)) return true;
    if ((r->tag == TAG_SIN || r->tag == TAG_COS || r->tag == TAG_TAN) && r->count == 1) {
        if (ac_has_root_of_sum(r->first)) return false;
        alg_expr_node* a = alg_expand(alg_copy(r->first));
        const bool shortSum = a->tag != TAG_PLUS || a->count <= kTrigExpandTerms;
        alg_delete(a);
        if (!shortSum) return false;
    }
    for (int i = 1; i <= r->count; ++i)
        if (!ac_trig_arguments_short(alg_operand(r, i))) return false;
    return true;
}

alg_expr_node* ac_decide_periodic(const ac_Check& k, const alg_expr_node* v, alg_expr_node* r,
                                  const alg_expr_node* restriction = nullptr) {
    if (r->tag >= TAG_SIN && r->tag <= TAG_TANH && r->count == 1 &&
        !alg_type_is_present3(r->first, TAG_SIN, TAG_COS, TAG_TAN))
    {
        r->first = alg_simplify(r->first);
        r = alg_reevaluate(r);
    }
    if (alg_nodecount(r) < kTrigCombineLimit) {
        r = trig_combine(r);
        if (ac_trig_arguments_short(r)) r = trig_expand(r);
    }
    alg_expr_node* cond = k.C && k.C->count ? ac_at(k.C, k.x, v) : nullptr;
    if (restriction) {
        if (!cond) cond = alg_create_tagged(TAG_LIST, 0);
        alg_append(cond, alg_copy(restriction));
    }
    substitute_constn(&r, cond, 1);
    if (alg_nodecount(r) < kTrigLiteLimit) r = alg_simplify_trig_lite(r);
    substitute_constn(&r, cond, 0);
    alg_delete(cond);
    return ac_numeric(r);
}

// A family that fails for some parameter values may still hold for every
// value on one side of a bound: a principal root such as x^(1/3) = pi*n (from
// sin(x^(1/3)) = 0 in complex mode) gives x = pi^3*n^3 only for n >= 0.
// Returns that half-line as a relation on the parameter, or null when none
// holds throughout (or the family has more than one parameter).
alg_expr_node* ac_one_sided_family(const ac_Check& k, const alg_expr_node* v, const alg_expr_node* r) {
    alg_expr_node* p = alg_find_system_unknown(v);
    if (!p) return nullptr;
    alg_expr_node* others = alg_copy(v);
    alg_expr_node* zero = alg_zero();
    alg_simple_subst(&others, p, zero);
    alg_delete(zero);
    const bool single = !ac_has_constn(others);
    alg_delete(others);
    if (single) {
        // The widest half-line first; a bound a little off 0 catches the
        // shifted families (cos(x^(1/3)) = 0 holds from -pi/2 + 2*n*pi on
        // for n >= 1 only).
        static const struct {
            uint8_t side;
            int16_t bound;
        } kSides[] = {{TAG_GREATER_EQUAL, -2}, {TAG_GREATER_EQUAL, -1}, {TAG_GREATER_EQUAL, 0},
                      {TAG_GREATER_EQUAL, 1},  {TAG_GREATER_EQUAL, 2},  {TAG_LESS_EQUAL, 2},
                      {TAG_LESS_EQUAL, 1},     {TAG_LESS_EQUAL, 0},     {TAG_LESS_EQUAL, -1},
                      {TAG_LESS_EQUAL, -2}};
        for (const auto& h : kSides) {
            alg_expr_node* restriction = alg_create_binary_nonnumber(h.side, alg_copy(p), alg_from_short(h.bound));
            alg_expr_node* t = ac_decide_periodic(k, v, alg_copy(r), restriction);
            const bool holds = ac_zero(t);
            alg_delete(t);
            if (holds) {
                alg_delete(p);
                return restriction;
            }
            alg_delete(restriction);
        }
    }
    alg_delete(p);
    return nullptr;
}

// The symbolic residual recomputed exactly in real mode.
alg_expr_node* ac_exact_real_residual(const ac_Check& k, const alg_expr_node* v, alg_expr_node* r) {
    alg_delete(r);
    r = ac_expand_below(ac_at(k.N, k.x, v), kExactExpandLimit);
    if (alg_get_first_error(r)) r = alg_evaluate(r);
    if (alg_contains_error_number(r, 15)) {
        alg_delete(r);
        alg_expr_node* simpler = alg_simplify(alg_copy(v));
        r = ac_at(k.N, k.x, simpler);
        alg_delete(simpler);
    }
    if (!alg_type_is_present3(r, TAG_SYMBOL, TAG_CONST, TAG_CONSTN)) r = alg_simplify(r);
    if (alg_contains_error_number(r, 17)) {
        alg_delete(r);
        r = alg_one();
    }
    return r;
}

ac_Verdict ac_decide(ac_Check* k, alg_expr_node** s) {
    const alg_expr_node* v = alg_operand(*s, 2);
    const bool hasConstn = ac_has_constn(*s);
    bool usable = true;
    if (ac_denominator_fails(*k, v, hasConstn, &usable)) return ac_Verdict::Reject;
    alg_expr_node* r = ac_residual(*k, v, hasConstn, usable);
    if (!r) return ac_Verdict::Reject;
    ac_Verdict verdict = ac_Verdict::Reject;
    if (ac_zero(r)) {
        verdict = ac_Verdict::Accept;
    } else if (alg_is_number_tag(r)) {
        verdict = ac_number_vanishes(*k, v, r) ? ac_Verdict::Accept : ac_Verdict::Reject;
    } else if (alg_contains_error_number(r, 251) && !hasConstn) {
        verdict = ac_limit_vanishes(*k, *s) ? ac_Verdict::Accept : ac_Verdict::Reject;
    } else if (ac_is_error(r) || alg_type_is_present(r, TAG_INFINITY)) {
        if ((*s)->tag == TAG_GREATER_EQUAL || (*s)->tag == TAG_LESS_EQUAL) {
            (*s)->tag = (*s)->tag == TAG_GREATER_EQUAL ? TAG_GREATER : TAG_LESS;
            verdict = ac_Verdict::Accept;
        } else if (!alg_contains_error_number(r, 17) && ac_whole_vanishes(*k, v)) {
            verdict = ac_Verdict::Accept;
        }
    } else {
        if (k->real) r = ac_exact_real_residual(*k, v, r);
        if (!ac_has_constn(r)) {
            verdict = ac_zero(r) || ac_symbolic(r) ? ac_Verdict::Accept : ac_Verdict::Reject;
        } else {
            alg_expr_node* before = (*s)->tag == TAG_EQUAL ? alg_copy(r) : nullptr;
            r = ac_decide_periodic(*k, v, r);
            verdict = ac_zero(r) || ac_symbolic(r) ? ac_Verdict::Accept : ac_Verdict::Reject;
            if (verdict == ac_Verdict::Reject && before && !alg_get_first_fatal_error(r)) {
                if (alg_expr_node* side = ac_one_sided_family(*k, v, before)) {
                    *s = alg_create_binary_nonnumber(TAG_AND, side, *s);
                    verdict = ac_Verdict::Accept;
                }
            }
            alg_delete(before);
        }
    }
    const int fatal = alg_get_first_fatal_error(r);
    alg_delete(r);
    if (fatal && fatal != 15) {
        k->fatal = fatal;
        return ac_Verdict::Stop;
    }
    return verdict;
}

bool ac_checkable(const alg_expr_node* s, const alg_expr_node* x) {
    if (!s || s->count != 2) return false;
    if (s->tag != TAG_EQUAL && s->tag != TAG_LESS_EQUAL && s->tag != TAG_GREATER_EQUAL) return false;
    if (s->tag != TAG_EQUAL && ac_has_constn(s)) return false;
    return alg_are_same(s->first, x);
}

// A kept relation larger than E whose left side is no simpler: an
// unsolved form of E.
bool ac_marks(const alg_expr_node* s, const alg_expr_node* E, const alg_expr_node* x) {
    if (!ac_is_relation(s) || alg_nodecount(s->first) <= alg_nodecount(E)) return false;
    return !alg_is_polynomial(s->first, x) || alg_is_polynomial(E, x);
}

// Inequalities and other answers: the first inequality absorbs the answers
// it joins with (x < 0 and x = 0 read x <= 0).
alg_expr_node* ac_join_inequalities(alg_expr_node* A) {
    Items others, inequalities;
    for (alg_expr_node* e : opvec::take(A)) (ac_is_inequality_like(e) ? inequalities : others).push_back(e);
    if (inequalities.empty()) return opvec::make_list(others);
    if (others.empty()) {
        bool andNode = false;
        for (const alg_expr_node* q : inequalities) andNode = andNode || q->tag == TAG_AND;
        if (inequalities.size() == 1 || andNode) return opvec::make_list(inequalities);
        alg_expr_node* chain = inequalities.front();
        for (size_t i = 1; i < inequalities.size(); ++i) chain = alg_create_binary(TAG_OR, chain, inequalities[i]);
        return alg_create_unary(TAG_LIST, alg_evaluate(chain));
    }
    alg_expr_node* q = inequalities.front();
    bool merged = false;
    for (alg_expr_node*& o : others) {
        alg_expr_node* joined = alg_remove_doubles(alg_evaluate(alg_create_binary(TAG_OR, alg_copy(q), alg_copy(o))));
        if (ac_is_error(joined) || joined->tag == TAG_OR) {
            alg_delete(joined);
            continue;
        }
        alg_delete(o);
        o = joined;
        merged = true;
    }
    if (merged)
        alg_delete(q);
    else
        others.push_back(q);
    for (size_t i = 1; i < inequalities.size(); ++i) others.push_back(inequalities[i]);
    return alg_remove_doubles(opvec::make_list(others));
}

alg_expr_node* ac_identity(const alg_expr_node* x) {
    return alg_create_unary(TAG_LIST, alg_create_binary_nonnumber(TAG_EQUAL, alg_copy(x), alg_copy(x)));
}

// x = x under conditions: the conditions themselves, or-combined.
alg_expr_node* ac_identity_under(alg_expr_node* C, const alg_expr_node* x) {
    Items conditions = opvec::take(C);
    for (alg_expr_node*& c : conditions)
        if (alg_get_result_mode() == 2 && ac_is_relation(c)) c->first = alg_create_unary(TAG_RE, c->first);
    alg_expr_node* joined = conditions.front();
    for (size_t i = 1; i < conditions.size(); ++i) joined = alg_apply_or(joined, conditions[i]);
    if (alg_contains_error_number(joined, 296)) {
        alg_delete(joined);
        return ac_identity(x);
    }
    if (alg_contains_error_number(joined, 297)) {
        alg_delete(joined);
        return alg_create_tagged(TAG_LIST, 0);
    }
    return joined->tag == TAG_LIST ? joined : alg_create_unary(TAG_LIST, joined);
}

// The conditions judged under the answer s: s stays unless every condition
// is decided false or fails; a condition left in a parameter
// keeps s for the parameter values that satisfy it.
void ac_apply_conditions_at(alg_expr_node* s, const alg_expr_node* C, Items* kept) {
    alg_expr_node* judged = alg_evaluate(alg_create_binary_nonnumber(TAG_WITH, alg_copy(C), alg_copy(s)));
    const Items items = judged->tag == TAG_LIST ? opvec::operands(judged) : Items{judged};
    bool survives = items.empty();
    const alg_expr_node* periodic = nullptr;
    for (const alg_expr_node* c : items) {
        const int code = c->tag == TAG_ERROR ? alg_get_first_error(c) : 0;
        if (!code || code == 291 || code == 296) survives = true;
        if (!code && !periodic && ac_has_constn(c) && c->tag >= TAG_LESS && c->tag <= TAG_GREATER_EQUAL) periodic = c;
    }
    if (survives && periodic) {
        alg_expr_node* p = alg_find_system_unknown(periodic);
        alg_expr_node* answers = alg_solve_inequality(alg_copy(periodic), p);
        if (answers && answers->tag == TAG_LIST) {
            for (alg_expr_node* a : opvec::operands(answers)) {
                if (a->tag == TAG_EQUAL && alg_are_same(a->first, alg_operand(a, 2)))
                    kept->push_back(alg_copy(s));
                else
                    kept->push_back(alg_create_binary_nonnumber(TAG_AND, alg_copy(s), alg_copy(a)));
            }
            alg_delete(s);
            s = nullptr;
        }
        alg_delete(answers);
        alg_delete(p);
    }
    alg_delete(judged);
    if (!s) return;
    if (survives)
        kept->push_back(s);
    else
        alg_delete(s);
}

// The accepted answers under the conditions gathered while solving.
alg_expr_node* ac_apply_conditions(alg_expr_node* A, alg_expr_node* C, const alg_expr_node* x) {
    if (A->count == 0) {
        alg_delete(C);
        return A;
    }
    if (A->count == 1 && A->first->tag == TAG_EQUAL && alg_are_same(A->first->first, x) &&
        alg_are_same(alg_operand(A->first, 2), x)) {
        alg_delete(A);
        return ac_identity_under(C, x);
    }
    if (C->count == 1 && ac_is_relation(C->first) && alg_are_same(C->first->first, alg_operand(C->first, 2))) {
        alg_delete(C);
        return A;
    }
    if (C->count == 1 && alg_type_is_present(C->first, TAG_AND)) {
        alg_expr_node* r = alg_evaluate(alg_create_binary_nonnumber(TAG_WITH, A, alg_list_pop(C)));
        alg_delete(C);
        return r->tag == TAG_ERROR ? alg_create_unary(TAG_LIST, r) : r;
    }
    Items kept;
    for (alg_expr_node* s : opvec::take(A)) ac_apply_conditions_at(s, C, &kept);
    alg_delete(C);
    return opvec::make_list(kept);
}

} // namespace

void substitute_constn(alg_expr_node** e, const alg_expr_node* cond, int mode) {
    alg_expr_node* p = alg_find_system_unknown(*e);
    if (!p) return;
    bool allZero = true;
    for (int step = 0; step <= 2 * kConstnTrials && allZero; ++step) {
        const int i = step <= kConstnTrials ? step : kConstnTrials - step;
        CASBreakCheck0();
        if (ac_conditions_fail(cond, p, i, mode)) continue;
        alg_expr_node* t = ac_numeric(alg_expand(ac_at_constn(*e, p, i)));
        if (!ac_zero(t)) {
            alg_delete(t);
            t = alg_expand(ac_at_constn(*e, p, i));
            if (mode == 0 && ac_has_constn(t)) substitute_constn(&t, nullptr, 0);
        }
        if (!ac_zero(t)) {
            allZero = false;
            // A number or an error: not zero for this parameter value;
            // anything else leaves the residual undecided.
            if (alg_is_number_tag(t) || ac_is_error(t)) {
                alg_delete(*e);
                *e = alg_one();
            }
        }
        alg_delete(t);
    }
    alg_delete(p);
    if (allZero) {
        alg_delete(*e);
        *e = alg_zero();
    }
}

alg_expr_node* alg_find_expression_denominator(const alg_expr_node* e) {
    alg_expr_node* x = alg_expand(alg_copy(e));
    alg_expr_node* d = alg_one();
    if (x->tag == TAG_PLUS) {
        for (int i = 1; i <= x->count; ++i) {
            alg_expr_node *n, *den;
            alg_extract_numerator_denominator(alg_copy(alg_operand(x, i)), &n, &den);
            alg_delete(n);
            d = alg_expression_times_expression(d, den);
        }
    }
    alg_delete(x);
    return d;
}

alg_expr_node* alg_check_answers(alg_expr_node* E, const alg_expr_node* x, alg_expr_node* S, alg_expr_node* C,
                                 int strict) {
    if (!C) C = alg_create_tagged(TAG_LIST, 0);
    if (!S || S->tag != TAG_LIST) {
        alg_delete(C);
        if (S && alg_contains_error_number(S, 1)) {
            alg_delete(E);
            return S;
        }
        alg_delete(S);
        return alg_create_unary(TAG_LIST, alg_create_binary_nonnumber(TAG_EQUAL, E, alg_zero()));
    }
    const int savedMode = alg_get_obcd_mode();
    const int savedExpand = get_const_expand();
    ScopedRestore restore([savedMode, savedExpand] {
        alg_set_obcd_mode(savedMode);
        set_const_expandN(savedExpand);
    });
    alg_set_obcd_mode(1);
    set_const_expandN(1);
    ac_Check k;
    k.E = E;
    k.x = x;
    k.C = C;
    k.real = !get_complex_result_ok();
    // E is split (its numerator factored, which for a high power of a
    // trigonometric function is most of the work) only once an answer needs
    // it: with none to check, or all rejected as complex, it never is.
    bool split = false;
    alg_expr_node* accepted = alg_create_tagged(TAG_LIST, 0);
    bool mark = false;
    while (S->count) {
        alg_expr_node* s = alg_list_pop(S);
        if (s->tag == TAG_EQUAL && s->count == 2 && alg_are_same(s->first, x) && alg_are_same(alg_operand(s, 2), x)) {
            // x = x stands for every answer only when nothing came before.
            mark = false;
            if (accepted->count == 0) {
                alg_append(accepted, s);
                while (S->count) alg_delete(alg_list_pop(S));
            } else {
                alg_delete(s);
            }
            continue;
        }
        if (!ac_checkable(s, x)) {
            mark = ac_marks(s, E, x);
            alg_append(accepted, s);
            continue;
        }
        if (k.real && ac_explicitly_complex(alg_operand(s, 2))) {
            alg_delete(s);
            continue;
        }
        mark = false;
        if (!strict || (ac_has_constn(s) && solve_conditions_active())) {
            alg_append(accepted, s);
            continue;
        }
        if (!split) {
            ac_split(&k);
            split = true;
        }
        const ac_Verdict verdict = ac_decide(&k, &s);
        if (verdict == ac_Verdict::Stop) {
            alg_delete(s);
            alg_delete(accepted);
            accepted = nullptr;
            break;
        }
        if (verdict == ac_Verdict::Accept)
            alg_append(accepted, s);
        else
            alg_delete(s);
        CASBreakCheck0();
    }
    alg_delete(S);
    alg_delete(k.N);
    alg_delete(k.D);
    if (!accepted) {
        alg_delete(C);
        alg_delete(E);
        return alg_create_error_node(k.fatal);
    }
    if (mark && accepted->count == 1) {
        alg_delete(accepted);
        alg_delete(C);
        return alg_create_unary(TAG_LIST, alg_create_binary_nonnumber(TAG_EQUAL, E, alg_zero()));
    }
    alg_delete(E);
    if (C->count == 0) {
        alg_delete(C);
        return ac_join_inequalities(accepted);
    }
    return ac_apply_conditions(accepted, C, x);
}
