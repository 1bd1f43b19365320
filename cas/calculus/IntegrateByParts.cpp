// Integration by parts in the pipeline: each product is classified by its
// one transcendental factor (exponential, logarithm, sine or cosine,
// hyperbolic, inverse sine or cosine) and integrated by the rule of that
// kind; a product led by a linear factor gets one by-parts step.
#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/IntegrateEngine.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/Degree.h"
#include "cas/solve/PartialFractions.h"

namespace {

// A coefficient of degree 19, the highest that alg_integrate_by_parts_POWER admits, is used up in
// exactly 20 rounds when the exponent is linear: the degree falls by one a round and the last
// round handles the constant.
constexpr int kMaxRounds = 20;
constexpr int kMaxRoundNodes = 900;
constexpr int kMaxPolyDegree = 20;
constexpr int kMaxLogPower = 10;
// Terms of this many nodes or more are not put over a common denominator in the logarithm rule,
// which bounds the cost of that step.
constexpr int kComdenGuard = 150;

// Reports that nothing was integrated: t goes back whole as the remainder and the integrated part
// is zero, so that the integral of t is still the result plus the integral of *rest. Callers in
// these rules take a zero result as the sign of failure, and t changes owner here, so it must not
// be deleted afterwards.
alg_expr_node* bp_fail(alg_expr_node* t, alg_expr_node** rest) {
    *rest = t;
    return alg_zero();
}

// The size measure of the exponential rule.
int ex_by_parts_power_size(const alg_expr_node* t, const alg_expr_node* x) {
    // For polynomial factors the size is a degree: x^2·(x + 1) gives 2 + 1 = 3, and a factor free
    // of x adds 0. The exponential rule only compares sizes between rounds, to see whether its
    // coefficient still shrinks.
    if (!int_has_x(t, x)) return 0;
    if (alg_is_leaf(t) || t->tag == TAG_PLUS) return alg_poly_degree(t, x);
    if (t->tag == TAG_POWER && t->count == 2 && alg_operand(t, 2)->tag == TAG_INTEGER)
        return ex_by_parts_power_size(t->first, x) * alg_integer_of(alg_operand(t, 2))->digit[0];
    if (t->tag == TAG_TIMES) {
        int s = 0;
        for (int i = 1; i <= t->count; ++i) s += ex_by_parts_power_size(alg_operand(t, i), x);
        return s;
    }
    // Other functions of x have no degree, so their node count serves as the measure of progress.
    return alg_nodecount(t);
}

} // namespace

// Splits t (consumed) into real and imaginary part by structure alone. Whatever is not a sum, a
// product, a complex number or a power is taken as real, symbols and function values included, so
// the caller must know that they are. Example: i·e^(i·x) multiplies (0, 1) by (cos(x), sin(x)) and
// yields -sin(x) and cos(x).
void alg_meek_re_im(alg_expr_node* t, alg_expr_node** re, alg_expr_node** im) {
    if (t->tag == TAG_TIMES || t->tag == TAG_PLUS) {
        const bool times = t->tag == TAG_TIMES;
        alg_expr_node* a = times ? alg_one() : alg_zero();
        alg_expr_node* b = alg_zero();
        while (t->count > 0) {
            alg_expr_node *c = nullptr, *d = nullptr;
            alg_meek_re_im(alg_list_pop(t), &c, &d);
            if (times) {
                // The real part is built from copies because the next line consumes a, b, c and d;
                // the two statements can't be swapped as they stand.
                alg_expr_node* na = int_minus(int_times(alg_copy(a), alg_copy(c)), int_times(alg_copy(b), alg_copy(d)));
                alg_expr_node* nb = int_plus(int_times(a, d), int_times(b, c));
                a = na;
                b = nb;
            } else {
                a = int_plus(a, c);
                b = int_plus(b, d);
            }
        }
        alg_delete(t);
        *re = a;
        *im = b;
        return;
    }
    if (t->tag == TAG_COMPLEX) {
        alg_expr_node* r = nullptr;
        alg_expr_node* i = nullptr;
        alg_split_first_second(t, &r, &i);
        *re = r;
        *im = i;
        return;
    }
    // Uses b^(p + i·q) = b^p·(cos(q·ln(b)) + i·sin(q·ln(b))), where the factor ln(b) drops out for
    // base e. The base itself is not split, so it has to be real, and positive for ln(b) to be
    // real.
    if (t->tag == TAG_POWER && t->count == 2 && !alg_is_number(t->first)) {
        alg_expr_node* base = nullptr;
        alg_expr_node* e = nullptr;
        alg_split_first_second(t, &base, &e);
        alg_expr_node *p = nullptr, *q = nullptr;
        alg_meek_re_im(e, &p, &q);
        if (base->tag != TAG_E) q = int_times(q, int_fn(TAG_LN, alg_copy(base)));
        alg_expr_node* m = int_pow(base, p);
        *re = int_times(alg_copy(m), int_fn(TAG_COS, alg_copy(q)));
        *im = int_times(m, int_fn(TAG_SIN, q));
        return;
    }
    *re = t;
    *im = alg_zero();
}

namespace {

// Gathers in list the distinct subexpressions that hold x and are not built from x by sums,
// products and integer powers. Returns 0 as soon as there would be more than capacity of them. It
// does not look inside one it has found: in x·sin(2x) the list receives sin(2x), not its argument.
int alg_integrate_structure_list(const alg_expr_node* n, const alg_expr_node* x, int capacity, alg_expr_node* list) {
    if (!n || alg_is_leaf(n) || alg_is_number(n) || alg_compare(n, x) == 0) return 1;
    if (list->count > capacity) return 0;
    // ln(x)^2 and ln(x) thus count as the same kernel; a fractional power such as x^(1/2) does not
    // pass here and becomes a kernel of its own.
    if (n->tag == TAG_POWER && n->count == 2 && alg_operand(n, 2)->tag == TAG_INTEGER)
        return alg_integrate_structure_list(n->first, x, capacity, list);
    if (n->tag == TAG_PLUS || n->tag == TAG_TIMES) {
        for (int i = 1; i <= n->count; ++i)
            if (!alg_integrate_structure_list(alg_operand(n, i), x, capacity, list)) return 0;
        return 1;
    }
    if (!int_has_x(n, x)) return 1;
    for (int i = 1; i <= list->count; ++i)
        if (alg_compare(alg_operand(list, i), n) == 0) return 1;
    if (list->count >= capacity) return 0;
    // Prepending puts the kernel found last at the front, which is the one
    // alg_integrate_by_parts_term pops.
    alg_prepend(list, alg_copy(n));
    return 1;
}

// c·e^(...) with the numbers: the coefficient of u in t read as it stands.
alg_expr_node* bp_coefficient_of(const alg_expr_node* t, const alg_expr_node* u, int* exponentOne) {
    alg_expr_node* list = alg_coefflist_noexpand(alg_copy(t), u);
    alg_expr_node* c = nullptr;
    *exponentOne = 0;
    // A single pair means t is c·u^n; with several powers of u there is no one coefficient and the
    // result is null. For x^2·e^x and u = e^x this gives c = x^2 and *exponentOne = 1.
    if (list && list->tag == TAG_LIST && list->count == 1 && list->first->tag == TAG_LIST) {
        *exponentOne = alg_is_numeric_one(int_pair_exponent(list->first));
        c = alg_copy(int_pair_coefficient(list->first));
    }
    alg_delete(list);
    return c;
}

// Repeats the step ∫r·u = (r/d)·u - ∫(r/d)'·u with d = u'/u, the derivative of the exponent. For
// x^2·e^(2x), d = 2 and k runs through x^2/2, -x/2 and 1/4, so R = (x^2/2 - x/2 + 1/4)·e^(2x) and
// nothing remains. Consumes t and u.
alg_expr_node* alg_integrate_by_parts_POWER(alg_expr_node* t, alg_expr_node* u, const alg_expr_node* x,
                                            alg_expr_node** rest) {
    int one = 0;
    alg_expr_node* c = bp_coefficient_of(t, u, &one);
    const bool polyOk = c && one && alg_is_polynomial(c, x) && alg_poly_degree(c, x) < kMaxPolyDegree;
    alg_expr_node* d = polyOk ? int_div(alg_derivative(alg_copy(u), x), alg_copy(u)) : nullptr;
    // If u survives in u'/u, or the derivative was left unevaluated, the quotient is not the plain
    // factor the step divides by, so the rule gives up before changing anything.
    if (!polyOk || alg_is_present(u, d) || alg_type_is_present(d, TAG_DIFF)) {
        alg_delete(c);
        alg_delete(d);
        alg_delete(u);
        return bp_fail(t, rest);
    }
    alg_expr_node* r = c;
    int a = ex_by_parts_power_size(r, x);
    alg_expr_node* R = alg_zero();
    int rounds = 0;
    for (; rounds < kMaxRounds; ++rounds) {
        // Stopping between rounds is sound because R and r always match there: the integral of t
        // is R plus the integral of r·u. In round 0 R is still zero, so the case is an ordinary
        // failure and t goes back as it came.
        if (!alg_type_is_present(r, TAG_ERROR) && alg_nodecount(r) > kMaxRoundNodes) {
            if (rounds == 0) {
                alg_delete(r);
                alg_delete(d);
                alg_delete(u);
                alg_delete(R);
                return bp_fail(t, rest);
            }
            break;
        }
        alg_expr_node* k = alg_comden(int_div(r, alg_copy(d)));
        r = nullptr;
        R = int_plus(R, int_times(alg_copy(k), alg_copy(u)));
        // The derivative of a k free of x is zero, so the integral is complete.
        if (!int_has_x(k, x)) {
            alg_delete(k);
            r = alg_zero();
            break;
        }
        r = alg_expand(int_times(alg_minus_one(), alg_derivative(k, x)));
        const int size = ex_by_parts_power_size(r, x);
        // The size must fall strictly, or the rounds would go on without getting nearer an end.
        // With x^2·e^(x^2) the coefficient goes from x^2 to -1/2 and then to a multiple of 1/x^2,
        // where it stops; the term already added to R stays, since r was updated with it.
        if (size >= a) break;
        a = size;
    }
    alg_delete(d);
    alg_delete(t);
    if (int_is_zero(r)) {
        alg_delete(u);
        *rest = r;
    } else {
        *rest = int_times(r, u);
    }
    return R;
}

// Works on t as a polynomial in L, from the leading power down: the coefficient is integrated, the
// product goes to R and its derivative is taken from t. Both t and L are consumed.
alg_expr_node* alg_integrate_by_parts_ln(alg_expr_node* t, alg_expr_node* L, const alg_expr_node* x,
                                         alg_expr_node** rest) {
    int degree = alg_poly_degree(t, L);
    // A negative degree means that t is no polynomial in L.
    if (degree < 0 || degree > kMaxLogPower) {
        alg_delete(L);
        return bp_fail(t, rest);
    }
    alg_expr_node* Q = alg_zero();
    alg_expr_node* R = alg_zero();
    bool ended = false;
    while (degree != 0) {
        alg_expr_node* list = alg_coefflist_noexpand(alg_copy(t), L);
        if (!list || list->tag != TAG_LIST || list->count == 0) {
            alg_delete(list);
            break;
        }
        alg_expr_node* m = alg_copy(int_pair_exponent(list->first));
        alg_expr_node* c = alg_copy(int_pair_coefficient(list->first));
        alg_delete(list);
        alg_expr_node* q = nullptr;
        alg_expr_node* W = alg_integrate_nonrecursive(c, x, &q);
        if (int_is_zero(W)) {
            // Nothing of the leading power integrates: what is left of t,
            // that power included, is the remainder.
            alg_delete(W);
            alg_delete(m);
            alg_delete(q);
            Q = int_plus(Q, t);
            t = nullptr;
            ended = true;
            break;
        }
        if (!int_is_zero(q)) Q = int_plus(Q, int_times(q, int_pow(alg_copy(L), alg_copy(m))));
        else alg_delete(q);
        alg_expr_node* Lm = int_pow(alg_copy(L), alg_copy(m));
        alg_expr_node* P = int_div(Lm, int_plus(m, alg_one()));
        R = int_plus(R, int_times(alg_copy(W), alg_copy(P)));
        alg_expr_node* dt = alg_derivative(int_times(alg_minus_one(), int_times(W, P)), x);
        t = int_plus(t, dt);
        if (alg_nodecount(t) < kComdenGuard) t = alg_comden(t);
        const int nd = alg_poly_degree(t, L);
        // Each pass has to lower the degree in L, otherwise the loop might never end. When it
        // doesn't, what is left of t becomes remainder and R keeps the terms found so far.
        if (nd >= degree) {
            Q = int_plus(Q, t);
            t = nullptr;
            ended = true;
            break;
        }
        degree = nd;
    }
    if (!ended) {
        // Arctangents of x (plain or hyperbolic) are passed on as remainder; logarithms don't
        // count here because TAG_LN is the tag let through.
        if (t && ex_has_other_log_or_arc(t, x, TAG_LN)) {
            Q = int_plus(Q, t);
        } else if (t) {
            alg_expr_node* q = nullptr;
            R = int_plus(R, alg_integrate_nonrecursive(t, x, &q));
            Q = int_plus(Q, q);
        }
    }
    alg_delete(L);
    *rest = Q;
    return R;
}

// Reads sin(v) as the imaginary and cos(v) as the real part of e^(i·v), lets the exponential rule
// integrate, and takes the matching part of the answer. For x·sin(x) that rule gives (1 -
// i·x)·e^(i·x), whose imaginary part is sin(x) - x·cos(x). The other factors must be real for this
// reading to hold.
alg_expr_node* alg_integrate_by_parts_trig(alg_expr_node* t, alg_expr_node* u, const alg_expr_node* x,
                                           alg_expr_node** rest) {
    // A complex constant in front would mix the two parts, so it is taken out first and multiplied
    // back into both result and remainder.
    if (t->tag == TAG_TIMES && t->first->tag == TAG_COMPLEX) {
        alg_expr_node* z = alg_copy(t->first);
        alg_expr_node* inner = alg_copy(t);
        alg_delete(alg_list_pop(inner));
        inner = alg_evaluate(reduce_sum_product_list(inner));
        alg_expr_node* q = nullptr;
        alg_expr_node* r = alg_integrate_by_parts_trig(inner, u, x, &q);
        if (int_is_zero(r)) {
            alg_delete(r);
            alg_delete(q);
            alg_delete(z);
            return bp_fail(t, rest);
        }
        alg_delete(t);
        *rest = int_times(alg_copy(z), q);
        return int_times(z, r);
    }
    if (alg_type_is_present(u, TAG_COMPLEX)) {
        alg_delete(u);
        return bp_fail(t, rest);
    }
    // e^(i·v) needs complex arithmetic; the parts taken at the end are real.
    const int complexOk = get_complex_result_ok();
    set_complex_result_ok(1);
    ScopedRestore restore([complexOk] { set_complex_result_ok(complexOk); });
    const bool isSin = u->tag == TAG_SIN;
    alg_expr_node* w = alg_create_binary(TAG_POWER, alg_e(), int_times(alg_i(), alg_copy(u->first)));
    // Substitution works on a copy, so that on failure the caller gets t back in sines and cosines
    // and not in complex exponentials.
    alg_expr_node* c = alg_copy(t);
    if (!alg_semiliteral_substitution_core(x, u, w, &c, 0)) {
        alg_delete(c);
        alg_delete(w);
        alg_delete(u);
        return bp_fail(t, rest);
    }
    c = alg_evaluate(c);
    alg_expr_node* ew = alg_evaluate(w);
    alg_expr_node* q = nullptr;
    alg_expr_node* r = alg_integrate_by_parts_POWER(c, ew, x, &q);
    alg_delete(u);
    if (int_is_zero(r)) {
        alg_delete(r);
        alg_delete(q);
        return bp_fail(t, rest);
    }
    alg_expr_node *re = nullptr, *im = nullptr;
    alg_meek_re_im(alg_expand(r), &re, &im);
    alg_delete(t);
    if (int_is_zero(q)) {
        *rest = q;
    } else {
        // The remainder of the exponential rule, read back the same way.
        alg_expr_node *qre = nullptr, *qim = nullptr;
        alg_meek_re_im(alg_expand(q), &qre, &qim);
        *rest = isSin ? qim : qre;
        alg_delete(isSin ? qre : qim);
    }
    if (isSin) {
        alg_delete(re);
        return im;
    }
    alg_delete(im);
    return re;
}

// Writes sinh(v) and cosh(v) as half the difference or sum of e^v and e^(-v). A remainder
// therefore comes back in exponentials, except when the substitution changes nothing and t is
// returned itself.
alg_expr_node* alg_integrate_by_parts_hyp(alg_expr_node* t, alg_expr_node* u, const alg_expr_node* x,
                                          alg_expr_node** rest) {
    const alg_expr_node* v = u->first;
    alg_expr_node* ep = int_pow(alg_e(), alg_copy(v));
    alg_expr_node* em = int_pow(alg_e(), int_times(alg_minus_one(), alg_copy(v)));
    alg_expr_node* w = u->tag == TAG_SINH ? int_times(alg_half(), int_minus(ep, em))
                                          : int_times(alg_half(), int_plus(ep, em));
    alg_expr_node* c = alg_copy(t);
    const int changed = alg_semiliteral_substitution_core(x, u, w, &c, 0);
    alg_delete(w);
    alg_delete(u);
    if (!changed) {
        alg_delete(c);
        return bp_fail(t, rest);
    }
    alg_delete(t);
    // Expansion gives separate terms, which the sum rule sends through the classification again:
    // x·cosh(x) becomes x·e^x/2 + x·e^(-x)/2, each with one exponential.
    return alg_integrate_by_parts_sum(alg_expand(c), x, rest);
}

// With W the antiderivative of u, tries T = c·W for t = c·u; the remainder t - T' is then -c'·W.
// For x·arcsin(x), W = x·arcsin(x) + sqrt(1 - x^2), and the remainder is -W.
alg_expr_node* alg_integrate_by_parts_arc(alg_expr_node* t, alg_expr_node* u, const alg_expr_node* x,
                                          alg_expr_node** rest) {
    if (alg_poly_degree(t, u) != 1) {
        alg_delete(u);
        return bp_fail(t, rest);
    }
    alg_expr_node* q = nullptr;
    alg_expr_node* W = alg_integrate_nonrecursive(alg_copy(u), x, &q);
    if (!int_is_zero(q)) {
        alg_delete(q);
        alg_delete(W);
        alg_delete(u);
        return bp_fail(t, rest);
    }
    alg_delete(q);
    int one = 0;
    alg_expr_node* c = bp_coefficient_of(t, u, &one);
    // Falling back to c = 1 stays correct because the remainder is computed as t minus the
    // derivative of T, whatever c is.
    if (!c) c = alg_one();
    alg_expr_node* T = int_times(c, W);
    alg_expr_node* rem = alg_expand(int_minus(alg_copy(t), alg_derivative(alg_copy(T), x)));
    rem = alg_pfe(rem, u);
    alg_expr_node* list = alg_coefficient_list(alg_copy(rem), u);
    // Checks the first pair of the remainder, read in powers of u: if its coefficient isn't a
    // polynomial in x, T is dropped and t returned untouched.
    const bool bad = list && list->tag == TAG_LIST && list->count > 0 &&
                     !alg_is_polynomial(int_pair_coefficient(list->first), x);
    alg_delete(list);
    alg_delete(u);
    if (bad) {
        alg_delete(rem);
        alg_delete(T);
        return bp_fail(t, rest);
    }
    alg_delete(t);
    *rest = rem;
    return T;
}

// One step for a linear first factor e: with V the integral of the other factors and W that of V,
// the result is e·V - e'·W, as e' is constant. For x·e^(2x) this is x·e^(2x)/2 - e^(2x)/4. Unlike
// the other rules it consumes p even on failure and then returns null, so the caller passes a
// copy.
alg_expr_node* alg_by_parts_linear_hack(alg_expr_node* p, const alg_expr_node* x, alg_expr_node** rest) {
    *rest = nullptr;
    if (p->tag != TAG_TIMES || p->count < 2 || alg_poly_degree(p->first, x) != 1 || !alg_is_polynomial(p->first, x)) {
        alg_delete(p);
        return nullptr;
    }
    alg_expr_node* e = alg_copy(p->first);
    alg_expr_node* others = alg_copy(p);
    alg_delete(alg_list_pop(others));
    others = alg_evaluate(reduce_sum_product_list(others));
    alg_expr_node* q = nullptr;
    alg_expr_node* V = alg_integrate_recursive(others, x, '1', &q);
    // V must be complete and must not hold the integrand itself, as x·ln(x) - x does for p =
    // x·ln(x).
    if (!V || alg_is_present(p, V) || !int_is_zero(q)) {
        alg_delete(V);
        alg_delete(q);
        alg_delete(e);
        alg_delete(p);
        return nullptr;
    }
    alg_delete(q);
    alg_expr_node* wq = nullptr;
    alg_expr_node* W = alg_integrate_nonrecursive(alg_copy(V), x, &wq);
    if (!int_is_zero(wq)) {
        alg_delete(wq);
        alg_delete(W);
        alg_delete(V);
        alg_delete(e);
        alg_delete(p);
        return nullptr;
    }
    alg_delete(p);
    alg_expr_node* de = alg_derivative(alg_copy(e), x);
    *rest = wq;
    return int_minus(int_times(e, V), int_times(de, W));
}

} // namespace

// True when t holds a logarithm, arctangent or hyperbolic arctangent of an argument with x whose
// tag differs from the given one. Arguments are searched too, even those of a function with the
// permitted tag; constants such as ln(2) don't count.
int ex_has_other_log_or_arc(const alg_expr_node* t, const alg_expr_node* x, int tag) {
    if (!t || alg_is_leaf(t) || alg_is_number(t)) return 0;
    if ((t->tag == TAG_LN || t->tag == TAG_ARCTAN || t->tag == TAG_ARCTANH) && t->tag != tag && int_has_x(t, x))
        return 1;
    for (int i = 1; i <= t->count; ++i)
        if (ex_has_other_log_or_arc(alg_operand(t, i), x, tag)) return 1;
    return 0;
}

// Tries the cheap and complete ways first (rational functions, then the linear step) and only then
// looks for a kernel to choose a rule by. Consumes t; a t that is no product goes back as
// remainder.
alg_expr_node* alg_integrate_by_parts_term(alg_expr_node* t, const alg_expr_node* x, alg_expr_node** rest) {
    if (!t || t->tag != TAG_TIMES) return bp_fail(t, rest);
    if (alg_is_rational_function(t, x)) return alg_integrate_rational_function(t, x, rest);
    alg_expr_node* hq = nullptr;
    if (alg_expr_node* r = alg_by_parts_linear_hack(alg_copy(t), x, &hq)) {
        alg_delete(t);
        *rest = hq;
        return r;
    }
    // A product led by a logarithm may hold a second kernel. If it does, the rule is chosen by
    // that later one: ln(x)·ln(x + 1) is treated as a polynomial in ln(x + 1).
    const int capacity = t->first->tag == TAG_LN ? 2 : 1;
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    if (!alg_integrate_structure_list(t, x, capacity, list) || list->count == 0) {
        alg_delete(list);
        return bp_fail(t, rest);
    }
    // Popping hands ownership of u to this function, and the chosen rule consumes it along with t.
    alg_expr_node* u = alg_list_pop(list);
    alg_delete(list);
    if (u->tag == TAG_POWER && u->count == 2 && !int_has_x(u->first, x))
        return alg_integrate_by_parts_POWER(t, u, x, rest);
    if (u->tag == TAG_LN && u->count == 1) return alg_integrate_by_parts_ln(t, u, x, rest);
    if ((u->tag == TAG_SIN || u->tag == TAG_COS) && u->count == 1) return alg_integrate_by_parts_trig(t, u, x, rest);
    if ((u->tag == TAG_ARCSIN || u->tag == TAG_ARCCOS || u->tag == TAG_ARCSINH || u->tag == TAG_ARCCOSH) &&
        u->count == 1)
        return alg_integrate_by_parts_arc(t, u, x, rest);
    if ((u->tag == TAG_SINH || u->tag == TAG_COSH) && u->count == 1) return alg_integrate_by_parts_hyp(t, u, x, rest);
    alg_delete(u);
    return bp_fail(t, rest);
}

// Integrates a sum term by term, so a term that fails only adds itself to the remainder while the
// others keep their results. Consumes f; null gives zero and a null remainder.
alg_expr_node* alg_integrate_by_parts_sum(alg_expr_node* f, const alg_expr_node* x, alg_expr_node** rest) {
    if (!f) {
        *rest = nullptr;
        return alg_zero();
    }
    if (f->tag != TAG_PLUS) return alg_integrate_by_parts_term(f, x, rest);
    alg_expr_node* results = alg_create_tagged(TAG_PLUS, 0);
    alg_expr_node* rests = alg_create_tagged(TAG_PLUS, 0);
    while (f->count > 0) {
        alg_expr_node* q = nullptr;
        alg_append(results, alg_integrate_by_parts_term(alg_list_pop(f), x, &q));
        alg_append(rests, q);
    }
    alg_delete(f);
    *rest = alg_evaluate(reduce_sum_product_list(rests));
    return alg_evaluate(reduce_sum_product_list(results));
}
