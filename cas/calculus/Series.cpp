/*
 * Turns a taylor command into a polynomial and provides the operations on series nodes that the
 * expansion rules share. alg_series_main checks the arguments and calls alg_series_top, which has
 * alg_series_extend compute the coefficients; if a taylor node comes back, alg_series_primitive
 * tries repeated differentiation. alg_series_extend handles infinite centres and Laurent
 * polynomials itself and picks a rule for other sources by their tag; the rules call it again for
 * their operands. The list helpers depend on pairs sorted from the highest exponent down. A failed
 * expansion travels up as the failure marker, and alg_series_top then gives the original node
 * back.
 */
#include "cas/calculus/Series.h"

#include <climits>

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/ElementWise.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/TrigCollect.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/DerivativeNode.h"
#include "cas/calculus/LimitEngine.h"
#include "cas/calculus/SeriesRules.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/linalg/ListOps.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/OwnedNode.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/FactorLite.h"

namespace {

constexpr int kSeriesMaxOrder = 256;

alg_expr_node* series_pair_exponent(const alg_expr_node* pair) { return pair->first; }

// Drops leading pairs above the bound; with a bound that is not negative the
// last pair stays even above it.
alg_expr_node* series_trim(alg_expr_node* list, int bound, bool keepLast) {
    alg_expr_node* b = alg_from_long(bound);
    // alg_numeric_compare answers 1 for greater, 2 for less and 0 for equal. As the exponents fall
    // along the list, the loop can stop at the first pair within the bound. With exponents 5, 3, 1
    // and bound 2 the first two pairs go; with 5, 3 and keepLast the pair of 3 stays, so the
    // leading term is not lost.
    while (list->count > (keepLast ? 1 : 0) && alg_numeric_compare(series_pair_exponent(list->first), b) == 1)
        alg_delete(alg_list_pop(list));
    alg_delete(b);
    return list;
}

} // namespace

// Gives the address of operand i so that a caller can replace it in place. i counts from 1 and
// must not exceed the operand count. It works on other nodes with operands too: the rules use it
// on {exponent, coefficient} pairs. Nothing is freed here, so whoever overwrites the slot must
// first delete the old operand or take it over.
alg_expr_node** alg_series_slot(alg_expr_node* series, int i) {
    if (i == 1) return &series->first;
    alg_link_node* c = series->rest;
    for (int k = 2; k < i && c; ++k) c = c->next;
    return &c->operand;
}

// The infinities come back as LONG_MIN and LONG_MAX, so that orders can be compared and minimised
// as plain numbers. An operand that is neither infinite nor an integer also reads as LONG_MIN, the
// value of a series not yet expanded.
long alg_series_order(const alg_expr_node* series) {
    const alg_expr_node* o = series->first;
    if (o->tag == TAG_INFINITY) return alg_is_minus_infinity(o) ? LONG_MIN : LONG_MAX;
    if (o->tag == TAG_INTEGER) return alg_number(o);
    return LONG_MIN;
}

// Accepts the same two limits that alg_series_order returns, so an order read from one series can
// be written to another. Setting LONG_MIN makes the next alg_series_extend start again from the
// source.
void alg_series_set_order(alg_expr_node* series, long order) {
    alg_expr_node** slot = alg_series_slot(series, 1);
    alg_delete(*slot);
    if (order == LONG_MIN)
        *slot = alg_minus_infinity();
    else if (order == LONG_MAX)
        *slot = alg_infinity();
    else
        *slot = alg_from_long(static_cast<int32_t>(order));
}

// To be asked before a result's operands are read, since the marker is a leaf without a list. An
// error node at any depth counts, also one inside a coefficient.
int alg_series_failed(const alg_expr_node* s) {
    return !s || s->tag == TAG_EMPTY_MARK || alg_type_is_present(s, TAG_ERROR);
}

// The order of the appends matters, because readers address the operands by number: 4 is the list,
// 5 the source. A null side is left out, so a count of 6 is what marks a one-sided series.
alg_expr_node* alg_series_make(alg_expr_node* order, alg_expr_node* var, alg_expr_node* centre, alg_expr_node* list,
                               alg_expr_node* source, alg_expr_node* side) {
    alg_expr_node* s = alg_create_tagged(TAG_TAYLOR, 0);
    alg_append(s, order);
    alg_append(s, var);
    alg_append(s, centre);
    alg_append(s, list);
    alg_append(s, source);
    if (side) alg_append(s, side);
    return s;
}

// Tells whether the terms of e can be read off as a finite list of powers, so that no expansion
// rule is needed. Sums and products qualify when each operand does; null and infinity do not.
int alg_is_Laurent_polynomial(const alg_expr_node* e, const alg_expr_node* x, const alg_expr_node* a) {
    if (!e) return 0;
    if (e->tag == TAG_INFINITY) return 0;
    if (e->tag <= TAG_COMPLEX || alg_is_leaf(e)) return 1;
    switch (e->tag) {
    case TAG_PLUS:
    case TAG_TIMES:
        for (int i = 1; i <= e->count; ++i)
            if (!alg_is_Laurent_polynomial(alg_operand(e, i), x, a)) return 0;
        return 1;
    case TAG_POWER: {
        const alg_expr_node* b = e->first;
        const alg_expr_node* k = alg_operand(e, 2);
        if (alg_contains_var(k, x)) return 0;
        if (k->tag == TAG_INTEGER) {
            // About infinity the base of an integer power must be x itself: (x + 1)^2 is turned
            // down here and left to the rules.
            if (a->tag == TAG_INFINITY) return alg_are_same(b, x);
            if (alg_numeric_sign(k) >= 0) return alg_is_Laurent_polynomial(b, x, a);
            if (alg_is_numeric_zero(a)) return alg_are_same(b, x);
            // For a negative exponent the base must be exactly x - a, which is tested by adding a
            // back. With a = 2, (x - 2)^(-3) gives x - 2 + 2 = x and qualifies; (x - 1)^(-3) gives
            // x + 1 and does not.
            alg_expr_node* shifted = alg_expression_plus_expression(alg_copy(b), alg_copy(a));
            const int same = alg_are_same(shifted, x);
            alg_delete(shifted);
            return same;
        }
        // With another exponent, such as 1/2 or a symbol, the power qualifies only as a constant
        // coefficient, so its base must be free of x.
        return !alg_contains_var(b, x);
    }
    default:
        return !alg_contains_var(e, x);
    }
}

// Moves the centre to 0 by putting x + a for x, so that the powers of x in the result stand for
// powers of x - a: x^2 about 3 becomes x^2 + 6*x + 9. e is only read, and the caller owns the
// result.
alg_expr_node* alg_series_center(const alg_expr_node* e, const alg_expr_node* x, const alg_expr_node* a) {
    alg_expr_node* c = alg_copy(e);
    if (alg_is_zero_in_this_mode(a)) return c;
    alg_expr_node* with = alg_expression_plus_expression(alg_copy(x), alg_copy(a));
    const int replaced = alg_simple_subst_and_eval(&c, x, with);
    alg_delete(with);
    // Only an expression that the substitution changed has to be multiplied out.
    return replaced ? alg_expand(c) : c;
}

alg_expr_node* alg_serialize_polynomial(alg_expr_node* series, const alg_expr_node* order) {
    // The node arrives without its order. Prepending it moves the list to operand 4 and the source
    // to operand 5, which the numbers below count on.
    alg_prepend(series, alg_copy(order));
    alg_expr_node** listSlot = alg_series_slot(series, 4);
    alg_delete(*listSlot);
    const alg_expr_node* x = alg_operand(series, 2);
    const alg_expr_node* a = alg_operand(series, 3);
    const alg_expr_node* src = alg_operand(series, 5);
    alg_expr_node* list;
    if (a->tag == TAG_INFINITY) {
        list = alg_coefficient_list(alg_copy(src), x);
        if (list && list->tag == TAG_LIST && list->count > 0) {
            // About infinity the series runs in 1/x, so powers of x down to -order are wanted. For
            // 1 + x^(-2) + x^(-5) and order 3, m is -3: the pair of -5 is dropped, the exponents 0
            // and -2 become 0 and 2, and the list is turned round to 2, 0.
            alg_expr_node* m = alg_numeric_neg(alg_copy(order));
            if (alg_numeric_compare(series_pair_exponent(list->first), m) == 2) {
                while (list->count > 0) alg_delete(alg_list_pop(list));
            } else {
                // Keep the pairs whose exponent is at least m.
                alg_expr_node* kept = alg_create_tagged(TAG_LIST, 0);
                while (list->count > 0) {
                    alg_expr_node* p = alg_list_pop(list);
                    if (alg_numeric_compare(series_pair_exponent(p), m) == 2) {
                        alg_delete(p);
                        continue;
                    }
                    alg_append(kept, p);
                }
                alg_delete(list);
                list = kept;
            }
            alg_delete(m);
            for (int i = 1; i <= list->count; ++i) {
                alg_expr_node* p = alg_operand(list, i);
                p->first = alg_numeric_neg(p->first);
            }
            // Lowest power of the reciprocal first became highest: restore
            // the highest-first order.
            alg_expr_node* reversed = alg_create_tagged(TAG_LIST, 0);
            while (list->count > 0) alg_prepend(reversed, alg_list_pop(list));
            alg_delete(list);
            list = reversed;
        }
    } else {
        list = alg_coefficient_list(alg_series_center(src, x, a), x);
        // Here the list may end up empty: x^5 to order 3 leaves no pair.
        if (list && list->tag == TAG_LIST) series_trim(list, alg_number(order), false);
    }
    *alg_series_slot(series, 4) = list;
    return series;
}

// The caller owns the result, also the zero returned for an exponent that is not in the list. The
// search ends at the first exponent below e, which is right only while the list is sorted highest
// first.
alg_expr_node* ex_series_ith_coefficient(const alg_expr_node* list, const alg_expr_node* e) {
    for (int i = 1; i <= list->count; ++i) {
        const alg_expr_node* p = alg_operand(list, i);
        const int cmp = alg_numeric_compare(p->first, e);
        if (cmp == 0) return alg_copy(alg_operand(p, 2));
        if (cmp == 2) break;
    }
    return alg_zero();
}

// Sums k * a_(n-k) * b_k for 0 < k < n: the coefficient of x^(n-1) in A * B' without the term that
// needs b_n. For n = 3 this is 1*a2*b1 + 2*a1*b2. The recurrences use it when b_n is the unknown
// they solve for. Pairs of b with a fractional exponent are passed over, so the exponents have to
// be checked beforehand.
alg_expr_node* alg_series_dot_incomplete(const alg_expr_node* a, const alg_expr_node* b, int n) {
    alg_expr_node* sum = alg_zero();
    for (int i = 1; i <= b->count; ++i) {
        const alg_expr_node* p = alg_operand(b, i);
        const alg_expr_node* e = p->first;
        if (e->tag != TAG_INTEGER) continue;
        const int k = alg_number(e);
        if (k <= 0 || k >= n) continue;
        alg_expr_node* other = alg_from_long(n - k);
        alg_expr_node* ak = ex_series_ith_coefficient(a, other);
        alg_delete(other);
        if (alg_is_numeric_zero(ak)) {
            alg_delete(ak);
            continue;
        }
        alg_expr_node* term = alg_expression_times_expression(alg_from_long(k), ak);
        term = alg_expression_times_expression(term, alg_copy(alg_operand(p, 2)));
        sum = alg_expression_plus_expression(sum, term);
    }
    return sum;
}

// Adds the missing term n * a_0 * b_n, which makes the whole coefficient of x^(n-1) in A * B'. For
// n = 3 that is 3*a0*b3 on top of the incomplete sum.
alg_expr_node* alg_series_dot_complete(const alg_expr_node* a, const alg_expr_node* b, int n) {
    alg_expr_node* sum = alg_series_dot_incomplete(a, b, n);
    alg_expr_node* en = alg_from_long(n);
    alg_expr_node* bn = ex_series_ith_coefficient(b, en);
    alg_delete(en);
    if (alg_is_numeric_zero(bn)) {
        alg_delete(bn);
        return sum;
    }
    alg_expr_node* zero = alg_zero();
    alg_expr_node* a0 = ex_series_ith_coefficient(a, zero);
    alg_delete(zero);
    alg_expr_node* term = alg_expression_times_expression(alg_from_long(n), a0);
    return alg_expression_plus_expression(sum, alg_expression_times_expression(term, bn));
}

// Keeps pairs with a zero coefficient out of the list. A cancelled term left at its end would pass
// for the lowest power, from which the product and power rules work out their shifts. Null, the
// failure marker and a list holding an error pass through unchanged.
alg_expr_node* ex_series_normalize(alg_expr_node* series) {
    if (!series || series->tag != TAG_TAYLOR || series->count < 4) return series;
    alg_expr_node** slot = alg_series_slot(series, 4);
    alg_expr_node* list = *slot;
    if (!list || list->tag != TAG_LIST || alg_type_is_present(list, TAG_ERROR)) return series;
    alg_expr_node* kept = alg_create_tagged(TAG_LIST, 0);
    while (list->count > 0) {
        alg_expr_node* p = alg_list_pop(list);
        if (p->tag == TAG_LIST && p->count == 2 && alg_is_numeric_zero(alg_operand(p, 2))) {
            alg_delete(p);
            continue;
        }
        alg_append(kept, p);
    }
    alg_delete(list);
    *slot = kept;
    return series;
}

alg_expr_node* alg_trim_cl_to_order(alg_expr_node* list, int order) {
    if (!list || list->tag != TAG_LIST) return list;
    return series_trim(list, order, false);
}

alg_expr_node* alg_trim_taylor_to_order(alg_expr_node* series, int order) {
    if (!series || series->tag != TAG_TAYLOR || series->count < 4) return series;
    // The list is trimmed in place and its node stays the same, so the slot needs no update.
    alg_trim_cl_to_order(*alg_series_slot(series, 4), order);
    return series;
}

// Answers 1 when the expansion has a pole. The last pair is enough to tell, since it has the
// lowest exponent; an empty list counts as no pole.
int is_heretical_Laurent_series(const alg_expr_node* series) {
    const alg_expr_node* list = alg_operand(series, 4);
    if (!list || list->tag != TAG_LIST || list->count == 0) return 0;
    return alg_numeric_sign(alg_operand(list, list->count)->first) < 0;
}

// Answers 1 when some exponent is not an integer, as for a square root about its branch point.
// alg_series_top then gives up, since a Taylor polynomial has only whole powers.
int alg_non_taylor_check(const alg_expr_node* series) {
    const alg_expr_node* list = alg_operand(series, 4);
    if (!list || list->tag != TAG_LIST) return 0;
    for (int i = 1; i <= list->count; ++i)
        if (alg_operand(list, i)->first->tag != TAG_INTEGER) return 1;
    return 0;
}

// Searches at all depths for a power whose base is 0, which putting in the centre can leave
// behind. alg_series_primitive rejects a result that holds one.
int alg_find_power_zero(const alg_expr_node* e) {
    if (!e || alg_is_leaf(e)) return 0;
    if (e->tag == TAG_POWER && e->count == 2 && alg_is_numeric_zero(e->first)) return 1;
    for (int i = 1; i <= e->count; ++i)
        if (alg_find_power_zero(alg_operand(e, i))) return 1;
    return 0;
}

// Does not build on the coefficients already present: unless the reached order is above n, the
// series is computed again from its source. The recursion through the rules follows the depth of
// the source.
alg_expr_node* alg_series_extend(alg_expr_node* series, int n, int* flag) {
    CASBreakCheck0();
    for (;;) {
        const long reached = alg_series_order(series);
        if (reached != LONG_MIN && reached > n) return series;
        const alg_expr_node* centre = alg_operand(series, 3);
        // After the rewrite below the centre is 0, so the second pass leaves the loop here.
        if (centre->tag != TAG_INFINITY) break;
        // About an infinity: expand the reciprocal substitution about 0.
        const int side = alg_is_minus_infinity(centre) ? -1 : 1;
        alg_expr_node* x = alg_copy(alg_operand(series, 2));
        alg_expr_node* src = alg_copy(alg_operand(series, 5));
        alg_expr_node* inverse = alg_expression_to_power(alg_copy(x), alg_minus_one());
        src = apply_safe_subst(src, x, inverse);
        alg_delete(inverse);
        if (alg_nodecount(src) <= 199) src = alg_comden_recursive(src);
        // x and src were copied above because the originals go with this node.
        alg_delete(series);
        series = alg_series_make(alg_minus_infinity(), x, alg_zero(), alg_create_tagged(TAG_LIST, 0), src,
                                 alg_from_long(side));
    }
    const alg_expr_node* x = alg_operand(series, 2);
    const alg_expr_node* a = alg_operand(series, 3);
    const alg_expr_node* src = alg_operand(series, 5);
    if (alg_is_Laurent_polynomial(src, x, a)) {
        alg_expr_node* list = alg_coefficient_list(alg_series_center(src, x, a), x);
        alg_expr_node** slot = alg_series_slot(series, 4);
        alg_delete(*slot);
        *slot = list;
        // A list that still holds x has coefficients depending on the variable, so it counts as a
        // failure just like an error.
        if (!list || list->tag != TAG_LIST || alg_type_is_present(list, TAG_ERROR) || alg_contains_var(list, x)) {
            alg_delete(series);
            return alg_failure_marker();
        }
        // For n of at least 0 the lowest pair survives even above n, so that a caller can read the
        // leading power: x^3 to order 1 keeps the pair {3, 1}.
        series_trim(list, n, n >= 0);
        alg_series_set_order(series, n);
        return series;
    }
    alg_expr_node* r;
    switch (src->tag) {
    case TAG_TIMES: r = alg_series_extend_TIMES(series, n, flag); break;
    case TAG_PLUS: r = alg_series_extend_PLUS(series, n, flag); break;
    case TAG_POWER: r = alg_series_extend_POWER(series, n, flag); break;
    // These are refused here and do not reach the default rule, which would differentiate them.
    case TAG_ABS:
    case TAG_FACTORIAL:
        alg_delete(series);
        return alg_failure_marker();
    case TAG_LN: r = alg_series_extend_LN(series, n, flag); break;
    case TAG_LOG: r = alg_series_extend_LOG(series, n, flag); break;
    case TAG_SIN: r = alg_series_extend_SIN(series, n, flag); break;
    case TAG_COS: r = alg_series_extend_COS(series, n, flag); break;
    case TAG_TAN: r = alg_series_extend_TAN(series, n, flag); break;
    case TAG_ARCSIN: r = alg_series_extend_ARCSIN(series, n, flag); break;
    case TAG_ARCCOS: r = alg_series_extend_ARCCOS(series, n, flag); break;
    case TAG_ARCTAN: r = alg_series_extend_ARCTAN(series, n, flag); break;
    case TAG_SINH: r = alg_series_extend_SH(series, n, flag); break;
    case TAG_COSH: r = alg_series_extend_CH(series, n, flag); break;
    case TAG_TANH: r = alg_series_extend_TH(series, n, flag); break;
    case TAG_ARCSINH: r = alg_series_extend_ARCSH(series, n, flag); break;
    case TAG_ARCCOSH: r = alg_series_extend_ARCCH(series, n, flag); break;
    case TAG_ARCTANH: r = alg_series_extend_ARCTH(series, n, flag); break;
    default: r = alg_series_extend_default(series, n, flag); break;
    }
    // Terms that cancel in a sum can leave pairs with coefficient 0, which are removed here after
    // whichever rule ran.
    return ex_series_normalize(r);
}

namespace {

// Whether u is built from x, numbers, constants, sums, products, powers and
// the elementary functions, so that it is continuous wherever it has a
// value.
bool ser_continuous_where_defined(const alg_expr_node* u) {
    if (alg_is_leaf(u) || u->count == 0) return true;
    // ln to artanh: the tags of the logarithms, the trigonometric and the
    // hyperbolic functions and their inverses follow each other.
    const bool elementary = (u->tag >= TAG_LN && u->tag <= TAG_ARCTANH) || u->tag == TAG_SQRT;
    if (!elementary && u->tag != TAG_PLUS && u->tag != TAG_TIMES && u->tag != TAG_POWER) return false;
    for (int i = 1; i <= u->count; ++i)
        if (!ser_continuous_where_defined(alg_operand(u, i))) return false;
    return true;
}

// The sign of u at x = a where it is a real number clearly away from 0: 1
// or -1; 0 otherwise.
int ser_sign_at(const alg_expr_node* u, const alg_expr_node* x, const alg_expr_node* a) {
    alg_expr_node* v = alg_copy(u);
    alg_safe_subst_and_eval(&v, x, a);
    v = alg_approximate(v);
    int sign = 0;
    if (v && (v->tag == TAG_INTEGER || v->tag == TAG_RATIONAL || v->tag == TAG_REAL)) {
        sign = alg_numeric_sign(v);
        // A decimal within 10^(-10) of 0 may be a rounded zero, so it gives no sign: 10^(-12)
        // answers 0 and -0.5 answers -1. Integers and rationals keep their sign however small they
        // are.
        if (v->tag == TAG_REAL) {
            alg_expr_node* m = alg_approximate(alg_expression_to_power(alg_ten(), alg_from_long(-10)));
            alg_expr_node* size = alg_evaluate(alg_create_unary(TAG_ABS, alg_copy(v)));
            if (alg_numeric_compare(size, m) != 1) sign = 0;
            alg_delete(m);
            alg_delete(size);
        }
    }
    alg_delete(v);
    return sign;
}

// In real mode, abs(u) and signum(u) whose argument is continuous at the
// centre a and not 0 there keep its sign about a: they are ±u and ±1 there,
// whose series the engine takes (abs itself it refuses). e is consumed.
alg_expr_node* ser_settle_signs(alg_expr_node* e, const alg_expr_node* x, const alg_expr_node* a) {
    if (!e || alg_is_leaf(e) || !alg_type_is_present2(e, TAG_ABS, TAG_SIGNUM)) return e;
    alg_check_stack();
    // The operands come first, so that an outer abs sees an inner one already settled. In
    // abs(abs(x) - 3) about 1 the inner abs becomes x; x - 3 is then continuous and -2 at the
    // centre, and the result is -1 * (x - 3).
    e->first = ser_settle_signs(e->first, x, a);
    for (alg_link_node* c = e->rest; c; c = c->next) c->operand = ser_settle_signs(c->operand, x, a);
    // The operands may have changed, so the node must not count as final when it is evaluated
    // again.
    e->flags = static_cast<uint8_t>(e->flags & ~ALG_FINAL);
    if ((e->tag != TAG_ABS && e->tag != TAG_SIGNUM) || e->count != 1 || !alg_contains_var(e->first, x) ||
        !ser_continuous_where_defined(e->first))
        return alg_evaluate(e);
    const int sign = ser_sign_at(e->first, x, a);
    // No clear sign at the centre: abs(x) about 0 stays an abs, which alg_series_extend refuses.
    if (!sign) return alg_evaluate(e);
    const bool abs = e->tag == TAG_ABS;
    alg_expr_node* u = alg_extract_first(e);
    if (!abs) {
        alg_delete(u);
        return sign > 0 ? alg_one() : alg_minus_one();
    }
    return sign > 0 ? u : alg_expression_times_expression(alg_minus_one(), u);
}

} // namespace

// Works on copies throughout, so that node can be given back unchanged wherever the expansion
// cannot be used. Only success deletes it.
alg_expr_node* alg_series_top(alg_expr_node* node) {
    const alg_expr_node* expr = node->first;
    const alg_expr_node* x = alg_operand(node, 2);
    const alg_expr_node* order = alg_operand(node, 3);
    alg_expr_node* centre = node->count >= 4 ? alg_copy(alg_operand(node, 4)) : alg_zero();
    if (order->tag != TAG_INTEGER || alg_numeric_sign(order) < 0 || alg_contains_var(centre, x)) {
        alg_delete(centre);
        return node;
    }
    // Owns the rewritten expression until the function returns, because expr points into it from
    // then on.
    OwnedNode settled;
    if (!get_complex_result_ok() && centre->tag != TAG_INFINITY && alg_type_is_present2(expr, TAG_ABS, TAG_SIGNUM)) {
        settled.reset(ser_settle_signs(alg_copy(expr), x, centre));
        expr = settled.get();
    }
    const bool laurent = alg_is_Laurent_polynomial(expr, x, centre);
    // An order that needs more than one integer digit is accepted only for a Laurent polynomial,
    // whose terms are read off and not computed one by one.
    if (!laurent && alg_integer_of(order)->length > 1) {
        alg_delete(centre);
        return node;
    }
    const bool infinite = centre->tag == TAG_INFINITY;
    alg_expr_node* prepared = alg_evaluate(trig_convert_tan(alg_copy(expr)));
    prepared = alg_type_is_present(prepared, TAG_SIN) ? alg_factor_lite(prepared) : alg_expand(prepared);
    alg_expr_node* series;
    if (laurent) {
        alg_expr_node* s = alg_create_tagged(TAG_TAYLOR, 0);
        alg_append(s, alg_copy(x));
        alg_append(s, centre);
        alg_append(s, alg_create_tagged(TAG_LIST, 0));
        alg_append(s, prepared);
        series = alg_serialize_polynomial(s, order);
    } else {
        int flag = 0;
        series = alg_series_make(alg_minus_infinity(), alg_copy(x), centre, alg_create_tagged(TAG_LIST, 0), prepared,
                                 nullptr);
        series = alg_series_extend(series, alg_number(order), &flag);
    }
    if (alg_series_failed(series) || series->tag != TAG_TAYLOR || is_heretical_Laurent_series(series) ||
        alg_non_taylor_check(series)) {
        alg_delete(series);
        return node;
    }
    // The engine may have kept a leading pair above the order, such as x^3 for order 1, which must
    // not appear in the answer.
    alg_trim_taylor_to_order(series, alg_number(order));
    alg_expr_node* list = alg_copy(alg_operand(series, 4));
    alg_delete(series);
    // About an infinity the list counts powers of the reciprocal.
    alg_expr_node* var = infinite ? alg_create_binary_nonnumber(TAG_POWER, alg_copy(x), alg_minus_one())
                                  : alg_copy(x);
    alg_expr_node* poly = alg_polynomial_from_coefficient_list(list, var);
    if (infinite) poly = alg_evaluate(poly);
    // The local centre was handed over to the series and deleted with it, so it is read from node
    // again.
    const alg_expr_node* c = node->count >= 4 ? alg_operand(node, 4) : nullptr;
    // In poly, x still stands for the distance from the centre. About 3, the pairs {2, 1/2} and
    // {1, 1} give 1/2*x^2 + x, which becomes 1/2*(x - 3)^2 + (x - 3).
    if (c && c->tag != TAG_INFINITY && !alg_is_numeric_zero(c)) {
        alg_expr_node* shifted = alg_expression_minus_expression(alg_copy(x), alg_copy(c));
        alg_simple_subst(&poly, x, shifted);
        alg_delete(shifted);
    }
    // The exponential forms of the trigonometric rules bring in complex numbers. In real mode a
    // result that still holds one is dropped.
    if (!get_complex_result_ok() && alg_type_is_present(poly, TAG_COMPLEX)) {
        alg_delete(poly);
        return node;
    }
    alg_delete(node);
    return poly;
}

// Sums f^(k)(a)/k! * (x - a)^k for k from 0 to n. Inside the loop a failure is recorded by making
// the result infinity; the common clean-up then runs, and the checks after it give node back.
alg_expr_node* alg_series_primitive(alg_expr_node* node) {
    const alg_expr_node* f = node->first;
    const alg_expr_node* x = alg_operand(node, 2);
    const alg_expr_node* order = alg_operand(node, 3);
    if (x->tag != TAG_SYMBOL || order->tag != TAG_INTEGER || alg_numeric_sign(order) < 0 ||
        alg_integer_of(order)->length > 1)
        return node;
    alg_expr_node* a = node->count >= 4 ? alg_copy(alg_operand(node, 4)) : alg_zero();
    const int n = alg_number(order);
    alg_expr_node* result = alg_copy(f);
    alg_safe_subst_and_eval(&result, x, a);
    if (result && result->tag == TAG_ERROR) {
        alg_delete(result);
        alg_delete(a);
        return node;
    }
    alg_expr_node* g = alg_copy(f);
    alg_expr_node* factorial = alg_one();
    for (int k = 1; k <= n; ++k) {
        alg_expr_node* d = alg_create_binary_nonnumber(TAG_DIFF, g, alg_copy(x));
        alg_append(d, alg_one());
        // d takes over the old g and the new derivative replaces it, so only one derivative is
        // held at a time.
        g = alg_apply_derivative(d);
        if (g->tag == TAG_SYMBOL || g->tag == TAG_REAL || alg_type_is_present(g, TAG_DIFF)) {
            alg_delete(result);
            result = alg_infinity();
            break;
        }
        alg_expr_node* at = alg_copy(g);
        alg_safe_subst_and_eval(&at, x, a);
        if (at && alg_type_is_present(at, TAG_ERROR)) {
            alg_delete(at);
            alg_delete(result);
            result = alg_infinity();
            break;
        }
        // Builds k! step by step: 1, 2, 6 for k = 1, 2, 3.
        factorial = alg_expression_times_expression(factorial, alg_from_long(k));
        alg_expr_node* step = alg_expression_minus_expression(alg_copy(x), alg_copy(a));
        if (k > 1) step = alg_make_power(step, alg_from_long(k));
        alg_expr_node* term = alg_expression_divided_by_expression(at, alg_copy(factorial));
        result = alg_expression_plus_expression(result, alg_expression_times_expression(term, step));
    }
    alg_delete(g);
    alg_delete(factorial);
    alg_delete(a);
    if (alg_contains_error_number(result, 251) || alg_type_is_present(result, TAG_INFINITY) ||
        alg_find_power_zero(result) || alg_type_is_present(result, TAG_ERROR)) {
        alg_delete(result);
        return node;
    }
    if (!get_complex_result_ok() && alg_type_is_present(result, TAG_COMPLEX)) {
        alg_delete(result);
        return node;
    }
    alg_delete(node);
    return result;
}

alg_expr_node* alg_series_main(alg_expr_node* node) {
    if (basic_general_simplify(&node)) return node;
    if (node->count < 3 || node->count > 4) return alg_make_error_expression(node, 45);
    if (alg_test_map(node, alg_is_eqn_type)) return alg_make_error_expression(node, 43);
    if (alg_member_has_type(node, TAG_LIST)) return alg_distribute_lists(node, TAG_LIST);
    if (node->first->tag == TAG_MATRIX) return alg_make_error_expression(node, 43);
    if (flag_unevaluated_functions(&node)) return node;
    alg_make_integer_value(node, 2);
    node = alg_series_top(node);
    // The tag tells the outcome: another tag means a finished result, while a taylor node goes on
    // to the derivatives.
    if (!node || node->tag != TAG_TAYLOR) return node;
    node = alg_series_primitive(node);
    // Neither method worked, so the command stays as it was written and is marked final.
    if (node && node->tag == TAG_TAYLOR) node->flags |= ALG_FINAL;
    return node;
}
