/*
 * Computes the coefficients of a series node by the outermost operator of its source. Sums,
 * products, powers, exponentials and logarithms combine the series of their operands, which they
 * get from alg_series_extend. The trigonometric and hyperbolic functions and their inverses are
 * mostly rewritten into these operations and sent back through sr_rewrite. A rule consumes the
 * node it is given and returns it with a new list and reached order, or returns the failure
 * marker. The flag is shared by nested calls: the sum rule and the direct sine and cosine route
 * set it, and the sine rule reads it before its first-order shortcut.
 */
#include "cas/calculus/SeriesRules.h"

#include <climits>
#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/SymbolicComplex.h"
#include "cas/algebra/TrigConversions.h"
#include "cas/algebra/TrigSimplify.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/LimitEngine.h"
#include "cas/calculus/Series.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/linalg/ListOps.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// How many higher orders are tried while an expansion does not yet show the term a rule looks for.
constexpr int kRetryLimit = 8;

// Consumes s, so pointers into it, such as its source or list, are dead afterwards.
alg_expr_node* sr_fail(alg_expr_node* s) {
    alg_delete(s);
    return alg_failure_marker();
}

// This and sr_list lend a part of s; the pointer holds only until that part is replaced or s is
// expanded again.
alg_expr_node* sr_source(alg_expr_node* s) { return alg_operand(s, 5); }
alg_expr_node* sr_list(alg_expr_node* s) { return alg_operand(s, 4); }

// Frees the old list, so whatever is still needed from it must be copied before the call.
void sr_set_list(alg_expr_node* s, alg_expr_node* list) {
    alg_expr_node** slot = alg_series_slot(s, 4);
    alg_delete(*slot);
    *slot = list;
}

void sr_set_source(alg_expr_node* s, alg_expr_node* src) {
    alg_expr_node** slot = alg_series_slot(s, 5);
    alg_delete(*slot);
    *slot = src;
}

// A fresh series of src (consumed) with the variable, centre and side of s.
alg_expr_node* sr_sub(const alg_expr_node* s, alg_expr_node* src) {
    // The side is passed on so that a power deeper in the source still knows it. The order of
    // minus infinity makes the first alg_series_extend do the work.
    return alg_series_make(alg_minus_infinity(), alg_copy(alg_operand(s, 2)), alg_copy(alg_operand(s, 3)),
                           alg_create_tagged(TAG_LIST, 0), src, s->count >= 6 ? alg_copy(alg_operand(s, 6)) : nullptr);
}

alg_expr_node* sr_pair(alg_expr_node* e, alg_expr_node* c) {
    alg_expr_node* p = alg_create_tagged(TAG_LIST, 0);
    alg_append(p, e);
    alg_append(p, c);
    return p;
}

// Consumes both arguments. A zero coefficient gives an empty list, so that no zero pair gets in at
// the start of a recurrence.
alg_expr_node* sr_single(alg_expr_node* e, alg_expr_node* c) {
    alg_expr_node* l = alg_create_tagged(TAG_LIST, 0);
    if (!alg_is_numeric_zero(c))
        alg_append(l, sr_pair(e, c));
    else {
        alg_delete(e);
        alg_delete(c);
    }
    return l;
}

// The last pair, as exponents fall along the list. The result is null for an empty list, which the
// caller has to rule out or test for.
const alg_expr_node* sr_lowest(const alg_expr_node* list) {
    return list->count == 0 ? nullptr : alg_operand(list, list->count);
}

// The dot products skip fractional exponents, so a rule asks this first; otherwise such terms
// would drop out unnoticed. An empty list answers 1.
int sr_integer_exponents(const alg_expr_node* list) {
    for (int i = 1; i <= list->count; ++i)
        if (alg_operand(list, i)->first->tag != TAG_INTEGER) return 0;
    return 1;
}

// The integer part, truncated toward zero; Overflow past 16 bits. A
// rational is truncated as a whole: its numerator and denominator alone may
// be far past 16 bits (-999999999/1000000000).
int sr_int(const alg_expr_node* e) {
    if (e->tag == TAG_INTEGER) return alg_number(e);
    if (e->tag == TAG_RATIONAL) {
        // -7/2 is split into 7/2 and sign -1; the floor is 3 and the result -3. Flooring -7/2
        // itself would give -4.
        int sign = 0;
        alg_expr_node* f = alg_numeric_floor(alg_numeric_abs_signum(alg_copy(e), &sign));
        const int v = alg_number(f);
        alg_delete(f);
        return sign < 0 ? -v : v;
    }
    alg_expr_node* f = alg_numeric_floor(alg_copy(e));
    const int v = alg_number(f);
    alg_delete(f);
    return v;
}

int sr_is_real_number(const alg_expr_node* e) {
    return e->tag == TAG_INTEGER || e->tag == TAG_RATIONAL || e->tag == TAG_REAL;
}

// Expands the series again from its source to order n.
alg_expr_node* sr_reexpand(alg_expr_node* s, int n, int* flag) {
    // Without the reset, alg_series_extend would return a series that already reaches past n as it
    // is.
    alg_series_set_order(s, LONG_MIN);
    return alg_series_extend(s, n, flag);
}

// The rule of an equal source: s's source replaced by src (consumed) for the
// expansion, the original put back afterwards.
alg_expr_node* sr_rewrite(alg_expr_node* s, alg_expr_node* src, int n, int* flag) {
    // The rule is chosen by the tag of the source, so the rewritten form must sit in s during the
    // call. The original goes back afterwards, so that a later sr_reexpand starts from the
    // caller's own function.
    alg_expr_node* original = alg_copy(sr_source(s));
    sr_set_source(s, src);
    s = alg_series_extend(s, n, flag);
    if (alg_series_failed(s)) {
        alg_delete(original);
        alg_delete(s);
        return alg_failure_marker();
    }
    sr_set_source(s, original);
    return s;
}

// Complex intermediate values are allowed while the exponential forms of the
// trigonometric functions are expanded; the caller decides on the result.
class ComplexScope {
public:
    // The destructor puts the old mode back on each way out, and scopes can be nested. An
    // expansion called in a rule's return statement still runs before the scope ends.
    ComplexScope() : saved_(get_complex_result_ok()) { set_complex_result_ok(1); }
    ~ComplexScope() { set_complex_result_ok(saved_); }
    ComplexScope(const ComplexScope&) = delete;
    ComplexScope& operator=(const ComplexScope&) = delete;

private:
    int saved_;
};

alg_expr_node* sr_u(alg_expr_node* s) { return alg_copy(sr_source(s)->first); }

alg_expr_node* sr_i_times(alg_expr_node* u) { return alg_expression_times_expression(alg_i(), u); }

alg_expr_node* sr_exp(alg_expr_node* v) { return alg_expression_to_power(alg_e(), v); }

alg_expr_node* sr_ln(alg_expr_node* u) { return alg_evaluate(alg_create_unary(TAG_LN, u)); }

alg_expr_node* sr_half() { return alg_half(); }

// (1 - u^2)^(1/2) or (1 + u^2)^(1/2).
alg_expr_node* sr_root_one(alg_expr_node* u, bool plus) {
    // The root is written as a power of 1/2, so that the power rule expands it.
    alg_expr_node* sq = alg_expression_to_power(u, alg_two());
    alg_expr_node* inner = plus ? alg_expression_plus_expression(alg_one(), sq)
                                : alg_expression_minus_expression(alg_one(), sq);
    return alg_expression_to_power(inner, alg_half());
}

alg_expr_node* sr_normalize(alg_expr_node* s, alg_expr_node* (*fn)(alg_expr_node*)) {
    // The failure marker has no list for fn to work on, so it is passed on as it is.
    if (alg_series_failed(s)) return s;
    return fn(s);
}

// Miller's recurrence: the first count coefficients of U^p for a list U
// whose lowest exponent is 0.
alg_expr_node* sr_power_recurrence(const alg_expr_node* u, const alg_expr_node* p, int count) {
    alg_expr_node* zero = alg_zero();
    // V = U^p satisfies U * V' = p * U' * V. Comparing coefficients gives j * u0 * v_j = p *
    // (complete dot product) - (incomplete one), where the second needs only v_1 to v_(j-1). For U
    // = 1 + x and p = 1/2: v0 = 1, v1 = 1/2, v2 = (1/4 - 1/2) / 2 = -1/8.
    alg_expr_node* u0 = ex_series_ith_coefficient(u, zero);
    alg_delete(zero);
    alg_expr_node* v0 = alg_expression_to_power(alg_copy(u0), alg_copy(p));
    if (alg_type_is_present(v0, TAG_ERROR)) {
        alg_delete(u0);
        alg_delete(v0);
        return nullptr;
    }
    alg_expr_node* v = sr_single(alg_zero(), v0);
    // count is the highest exponent to compute. For 0 or less the loop does not run and v0 alone
    // is returned.
    for (int j = 1; j <= count; ++j) {
        CASBreakCheck0();
        // Each coefficient enters the later ones, so fractions are combined at each step before
        // they pile up.
        alg_expr_node* d = ex_coefficient_needs_garlic(alg_series_dot_complete(v, u, j));
        alg_expr_node* in = ex_coefficient_needs_garlic(alg_series_dot_incomplete(u, v, j));
        alg_expr_node* num = ex_coefficient_needs_garlic(
            alg_expression_minus_expression(alg_expression_times_expression(alg_copy(p), d), in));
        alg_expr_node* den = j == 1 ? alg_copy(u0) : alg_expression_times_expression(alg_from_long(j), alg_copy(u0));
        alg_expr_node* vj = alg_expression_divided_by_expression(num, den);
        if (alg_type_is_present(vj, TAG_ERROR)) {
            alg_delete(vj);
            alg_delete(v);
            alg_delete(u0);
            return nullptr;
        }
        if (!alg_is_numeric_zero(vj))
            alg_prepend(v, sr_pair(alg_from_long(j), vj));
        else
            alg_delete(vj);
    }
    alg_delete(u0);
    return v;
}

// Number nodes owned by index; what is left is freed, also when an error
// unwinds the expansion.
class sr_Numbers {
public:
    // Slots start out null, which stands for an absent term. Whoever moves a node out must set its
    // slot to null, since the destructor deletes what is left.
    explicit sr_Numbers(int n) : nodes_(static_cast<size_t>(n), nullptr) {}
    ~sr_Numbers() {
        for (alg_expr_node* e : nodes_) alg_delete(e);
    }
    sr_Numbers(const sr_Numbers&) = delete;
    sr_Numbers& operator=(const sr_Numbers&) = delete;
    alg_expr_node*& operator[](int i) { return nodes_[static_cast<size_t>(i)]; }

private:
    std::vector<alg_expr_node*> nodes_;
};

// An integer or rational whose parts stay far below the integers' limit:
// the exponential forms multiply numbers of this size, and must not
// overflow into decimals where this route did not.
bool sr_small_exact(const alg_expr_node* e) {
    // The product of two numbers of this length takes at most half the digit limit.
    constexpr int kMost = IP_MAX_DIGITS / 4;
    if (e->tag == TAG_INTEGER) return alg_integer_of(e)->length <= kMost;
    if (e->tag != TAG_RATIONAL) return false;
    return alg_integer_of(e->first)->length <= kMost && alg_integer_of(e->rest->operand)->length <= kMost;
}

// The series of sin u or cos u (by sine) where u is a polynomial in x
// with rational coefficients that vanishes at the centre: the coefficients
// of S = sin u and C = cos u follow from S' = C u' and C' = -S u' in
// rational arithmetic. e^(iu) has the coefficients of C + iS, so these are
// the numbers the exponential forms give, without the complex series of
// both exponentials. Null, with s and *flag untouched, for another
// argument, in decimal or graph calculations (whose quotients the forms
// would make decimal), or where the numbers grow large.
alg_expr_node* sr_trig_of_polynomial(alg_expr_node* s, const alg_expr_node* u, int n, int* flag, bool sine) {
    constexpr int kMostOrder = 64;
    if (n < 1 || n > kMostOrder || get_decimal_calc_ok() || alg_get_graph_calc_ok()) return nullptr;
    const alg_expr_node* x = alg_operand(s, 2);
    const alg_expr_node* a = alg_operand(s, 3);
    if (a->tag == TAG_INFINITY || !alg_is_Laurent_polynomial(u, x, a)) return nullptr;
    // The coefficient list as the forms' exponent gets it: in complex mode.
    alg_expr_node* list;
    {
        // Complex mode is on only inside this block; the recurrence below runs in the caller's
        // mode.
        ComplexScope complex;
        list = alg_coefficient_list(alg_series_center(u, x, a), x);
    }
    // p[j] holds j * u_j, the coefficient of x^(j-1) in u'. A null slot means that u has no such
    // power.
    sr_Numbers p(n + 1);
    bool usable = list && list->tag == TAG_LIST;
    for (int i = 1; usable && i <= list->count; ++i) {
        const alg_expr_node* pair = alg_operand(list, i);
        if (pair->tag != TAG_LIST || pair->count != 2 || pair->first->tag != TAG_INTEGER) {
            usable = false;
            break;
        }
        const alg_expr_node* c = alg_operand(pair, 2);
        if (alg_is_numeric_zero(c)) continue;
        const alg_expr_node* e = pair->first;
        // A constant term other than 0 is refused: the recurrence starts from sin 0 = 0 and cos 0
        // = 1, which would then be wrong. Negative powers are refused by the same test.
        if (!sr_small_exact(c) || alg_numeric_sign(e) <= 0 || alg_integer_of(e)->length > 1) {
            usable = false;
            break;
        }
        const int j = alg_number(e);
        // Terms above the order do not reach the coefficients asked for.
        if (j <= n) {
            // Frees what an earlier pair with the same exponent may have stored, so that nothing
            // leaks.
            alg_delete(p[j]);
            p[j] = alg_numeric_multiply(alg_from_long(j), alg_copy(c));
        }
    }
    alg_delete(list);
    if (!usable) return nullptr;
    sr_Numbers sn(n + 1), cs(n + 1);
    sn[0] = alg_zero();
    cs[0] = alg_one();
    // k S_k is the sum of j u_j C_(k-j), k C_k minus that of j u_j S_(k-j);
    // the sums are built in their own slots.
    for (int k = 1; k <= n; ++k) {
        CASBreakCheck0();
        sn[k] = alg_zero();
        cs[k] = alg_zero();
        // For u = x only p[1] = 1 is set. k = 1 gives S1 = 1 and C1 = 0, k = 2 gives S2 = 0 and C2
        // = -1/2, and k = 3 gives S3 = -1/6.
        for (int j = 1; j <= k; ++j) {
            if (!p[j]) continue;
            if (!alg_is_numeric_zero(cs[k - j]))
                sn[k] = alg_numeric_add(sn[k], alg_numeric_multiply(alg_copy(p[j]), alg_copy(cs[k - j])));
            if (!alg_is_numeric_zero(sn[k - j]))
                cs[k] = alg_numeric_add(cs[k], alg_numeric_multiply(alg_copy(p[j]), alg_copy(sn[k - j])));
            // Leaving here is allowed because s and *flag have not been changed yet; the three
            // arrays free their numbers themselves.
            if (!sr_small_exact(sn[k]) || !sr_small_exact(cs[k])) return nullptr;
        }
        alg_expr_node* inverse = alg_numeric_invert(alg_from_long(k));
        sn[k] = alg_numeric_multiply(sn[k], alg_copy(inverse));
        // Up to here cs[k] holds the sum without its minus sign. The second multiplication uses up
        // inverse, which is why the first one got a copy.
        cs[k] = alg_numeric_neg(alg_numeric_multiply(cs[k], inverse));
        if (!sr_small_exact(sn[k]) || !sr_small_exact(cs[k])) return nullptr;
    }
    sr_Numbers& chosen = sine ? sn : cs;
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    // Running down from n and appending gives the highest-first order.
    for (int k = n; k >= 0; --k) {
        if (alg_is_numeric_zero(chosen[k])) continue;
        alg_append(out, sr_pair(alg_from_long(k), chosen[k]));
        // The pair owns the number now; without the null the destructor would free it a second
        // time.
        chosen[k] = nullptr;
    }
    // The forms are a sum, whose rule marks the flag before it expands
    // anything: so does this route, for what is expanded after it.
    *flag = 1;
    sr_set_list(s, out);
    // n + 1 is the first exponent that was not computed.
    alg_series_set_order(s, n + 1L);
    return s;
}

} // namespace

// Subtracts v from each exponent in place; v is only read. All exponents move by the same amount,
// so the order of the list holds. With v = 2 the exponents 3, 2 become 1, 0.
alg_expr_node* ex_bump_coefficient_list(alg_expr_node* list, const alg_expr_node* v) {
    for (int i = 1; i <= list->count; ++i) {
        alg_expr_node* p = alg_operand(list, i);
        p->first = alg_numeric_add(p->first, alg_numeric_neg(alg_copy(v)));
    }
    return list;
}

// Adds two lists and consumes both. The result may be a, b or a new node, so callers must go on
// with the returned pointer. a has to be sorted highest first, while the pairs of b may come in
// another order. Terms that cancel remain as pairs with coefficient 0 until a later normalising
// step removes them.
alg_expr_node* ex_cl_plus_cl(alg_expr_node* a, alg_expr_node* b) {
    if (a->count == 0) {
        alg_delete(a);
        return b;
    }
    while (b->count > 0) {
        alg_expr_node* p = alg_list_pop(b);
        // Find the place of p's exponent in the highest-first order.
        int i = 1;
        int cmp = 1;
        for (; i <= a->count; ++i) {
            cmp = alg_numeric_compare(alg_operand(a, i)->first, p->first);
            if (cmp != 1) break;
        }
        if (i <= a->count && cmp == 0) {
            alg_expr_node* q = alg_operand(a, i);
            // The addition takes over the old coefficient, so the slot is overwritten without
            // deleting it first.
            alg_expr_node** c = alg_series_slot(q, 2);
            *c = alg_expression_plus_expression(*c, alg_copy(alg_operand(p, 2)));
            alg_delete(p);
            continue;
        }
        // Insert before position i.
        if (i == 1) {
            alg_prepend(a, p);
        } else if (i > a->count) {
            alg_append(a, p);
        } else {
            // A place in the middle is reached by building the list anew. For a with exponents 3,
            // 1 and a new exponent 2 the search stops at i = 2, and the result is 3, 2, 1.
            alg_expr_node* rebuilt = alg_create_tagged(TAG_LIST, 0);
            int k = 1;
            while (a->count > 0) {
                if (k == i) alg_append(rebuilt, p);
                alg_append(rebuilt, alg_list_pop(a));
                ++k;
            }
            alg_delete(a);
            a = rebuilt;
        }
    }
    alg_delete(b);
    return a;
}

// Looks at the exponents and not at the coefficients: 1 when the list has a pair for the power 0
// or 1. The power rule takes this as a sign that the lowest term has come into view.
int coefficient_has_zero_point(const alg_expr_node* list) {
    for (int i = 1; i <= list->count; ++i) {
        const alg_expr_node* e = alg_operand(list, i)->first;
        if (alg_is_numeric_zero(e) || alg_is_numeric_one(e)) return 1;
    }
    return 0;
}

alg_expr_node* ex_coefficient_needs_garlic(alg_expr_node* c) {
    // Coefficients without a rational, or with more than 100 nodes, are passed through unchanged.
    if (alg_type_is_present(c, TAG_RATIONAL) && alg_nodecount(c) <= 100) return alg_comden(alg_evaluate(c));
    return c;
}

namespace {

// A coefficient such as 1 - sin(a)^2 - cos(a)^2 is zero though no sum rule
// sees it; kept, it would pass for the leading term, and a quotient whose
// denominator vanishes would get a finite limit.
bool sr_is_pythagorean_zero(const alg_expr_node* c) {
    // Only a sum holding both a sine and a cosine can be such a zero, so other coefficients are
    // spared the copy and the simplification.
    if (c->tag != TAG_PLUS || !alg_type_is_present(c, TAG_SIN) || !alg_type_is_present(c, TAG_COS)) return false;
    alg_expr_node* t = alg_simplify_trig_lite(alg_copy(c));
    const bool zero = alg_is_numeric_zero(t);
    alg_delete(t);
    return zero;
}

// The coefficient list without the pairs whose coefficient is such a zero.
alg_expr_node* sr_drop_pythagorean_zeros(alg_expr_node* list) {
    // Needed besides ex_series_normalize, which recognises only coefficients that are plainly the
    // number 0.
    alg_expr_node* kept = alg_create_tagged(TAG_LIST, 0);
    while (list->count > 0) {
        alg_expr_node* p = alg_list_pop(list);
        if (p->tag == TAG_LIST && p->count == 2 && sr_is_pythagorean_zero(alg_operand(p, 2))) {
            alg_delete(p);
            continue;
        }
        alg_append(kept, p);
    }
    alg_delete(list);
    return kept;
}

} // namespace

// Tries two other forms of the coefficient and keeps one only if it has fewer nodes, so the
// coefficient never grows. The second form is made from whatever the first attempt left in the
// slot. A null pointer or a node that is not a pair is returned unchanged.
alg_expr_node* alg_normalize_trig_coef(alg_expr_node* pair) {
    if (!pair || pair->tag != TAG_LIST || pair->count != 2) return pair;
    alg_expr_node** slot = alg_series_slot(pair, 2);
    alg_expr_node* c1 = alg_expand(alg_exp_to_trig(alg_expand(alg_copy(*slot))));
    if (alg_nodecount(c1) < alg_nodecount(*slot)) {
        alg_delete(*slot);
        *slot = c1;
    } else {
        alg_delete(c1);
    }
    if (!alg_is_non_cexpandable(*slot)) {
        alg_expr_node* c2 = alg_comden_recursive(alg_remove_scomplex(alg_complex_expand(alg_copy(*slot))));
        if (alg_nodecount(c2) < alg_nodecount(*slot)) {
            alg_delete(*slot);
            *slot = c2;
        } else {
            alg_delete(c2);
        }
    }
    return pair;
}

// Leaves out the first attempt of alg_normalize_trig_coef, the one through alg_exp_to_trig, and
// makes just the complex expansion.
alg_expr_node* alg_normalize_arctrig_coef(alg_expr_node* pair) {
    if (!pair || pair->tag != TAG_LIST || pair->count != 2) return pair;
    alg_expr_node** slot = alg_series_slot(pair, 2);
    if (!alg_is_non_cexpandable(*slot)) {
        alg_expr_node* c1 = alg_remove_scomplex(alg_complex_expand(alg_copy(*slot)));
        if (alg_nodecount(c1) < alg_nodecount(*slot)) {
            alg_delete(*slot);
            *slot = c1;
        } else {
            alg_delete(c1);
        }
    }
    return pair;
}

// Only coefficients change, in place, so the list keeps its pairs and their order.
alg_expr_node* alg_normalize_trig_coefs(alg_expr_node* list) {
    for (int i = 1; i <= list->count; ++i) alg_normalize_trig_coef(alg_operand(list, i));
    return list;
}

alg_expr_node* alg_normalize_arctrig_coefs(alg_expr_node* list) {
    for (int i = 1; i <= list->count; ++i) alg_normalize_arctrig_coef(alg_operand(list, i));
    return list;
}

// Needs a series with a list; sr_normalize keeps the failure marker away from it.
alg_expr_node* alg_normalize_trig_series(alg_expr_node* series) {
    alg_normalize_trig_coefs(sr_list(series));
    return series;
}

alg_expr_node* alg_normalize_arctrig_series(alg_expr_node* series) {
    alg_normalize_arctrig_coefs(sr_list(series));
    return series;
}

// Expands each addend to the same order and adds the lists. The sum is known only as far as its
// least known addend, hence the minimum of the orders. The flag is set before the first addend, so
// that a sine inside it does not take its first-order shortcut.
alg_expr_node* alg_series_extend_PLUS(alg_expr_node* s, int n, int* flag) {
    *flag = 1;
    const alg_expr_node* sum = sr_source(s);
    alg_expr_node* list = nullptr;
    long reached = LONG_MAX;
    for (int i = 1; i <= sum->count; ++i) {
        alg_expr_node* t = alg_series_extend(sr_sub(s, alg_copy(alg_operand(sum, i))), n, flag);
        if (alg_series_failed(t)) {
            alg_delete(t);
            alg_delete(list);
            return sr_fail(s);
        }
        const long o = alg_series_order(t);
        if (o < reached) reached = o;
        alg_expr_node* tl = alg_copy(sr_list(t));
        alg_delete(t);
        list = list ? ex_cl_plus_cl(list, tl) : tl;
    }
    if (list) list = sr_drop_pythagorean_zeros(list);
    sr_set_list(s, list ? list : alg_create_tagged(TAG_LIST, 0));
    alg_series_set_order(s, reached);
    return s;
}

// Multiplies s by the factor f and consumes both. A pole in one factor uses up orders of the
// other: if s starts at x^(-2), the x^(n+2) term of f still contributes to x^n, so f is expanded
// to n + 2.
alg_expr_node* alg_series_extend_TIMES2(alg_expr_node* f, alg_expr_node* s, int n, int* flag) {
    const alg_expr_node* lowS = sr_lowest(sr_list(s));
    const int sS = lowS && alg_numeric_sign(lowS->first) < 0 ? sr_int(lowS->first) : 0;
    alg_expr_node* t = alg_series_extend(sr_sub(s, f), n - sS, flag);
    if (alg_series_failed(t)) {
        alg_delete(t);
        return sr_fail(s);
    }
    const alg_expr_node* lowT = sr_lowest(sr_list(t));
    const int sT = lowT && alg_numeric_sign(lowT->first) < 0 ? sr_int(lowT->first) : 0;
    // The pole of f is known only now. If it has one, s was not expanded far enough and is
    // computed again to the higher order.
    if (sT != 0) {
        s = sr_reexpand(s, n - sT, flag);
        if (alg_series_failed(s)) {
            alg_delete(t);
            return s;
        }
    }
    // Every pair of one list times every pair of the other.
    alg_expr_node* product = alg_create_tagged(TAG_LIST, 0);
    const alg_expr_node* a = sr_list(s);
    const alg_expr_node* b = sr_list(t);
    for (int i = 1; i <= a->count; ++i) {
        const alg_expr_node* pa = alg_operand(a, i);
        for (int j = 1; j <= b->count; ++j) {
            const alg_expr_node* pb = alg_operand(b, j);
            alg_expr_node* e = alg_numeric_add(alg_copy(pa->first), alg_copy(pb->first));
            alg_expr_node* c =
                alg_expression_times_expression(alg_copy(alg_operand(pa, 2)), alg_copy(alg_operand(pb, 2)));
            alg_expr_node* one = alg_create_tagged(TAG_LIST, 0);
            alg_append(one, sr_pair(e, c));
            product = ex_cl_plus_cl(product, one);
        }
    }
    alg_expr_node* bound = alg_from_long(n);
    // The lowest term may stay even above n, so that the leading power of the product remains
    // visible. As sS and sT are never positive, the condition can fail only for a negative n.
    const bool keepLast = n - sS - sT >= 0;
    while (product->count > (keepLast ? 1 : 0) && alg_numeric_compare(product->first->first, bound) == 1)
        alg_delete(alg_list_pop(product));
    alg_delete(bound);
    // The source must become the product so far. If the next factor has a pole, sr_reexpand
    // computes this series again from its source, and the old source would lose f.
    alg_expr_node* src = alg_create_binary_nonnumber(TAG_TIMES, alg_copy(sr_source(s)), alg_copy(sr_source(t)));
    alg_delete(t);
    sr_set_list(s, product);
    sr_set_source(s, src);
    alg_series_set_order(s, n + 1);
    return ex_series_normalize(s);
}

// Consumes s and factors. On failure the remaining factors are freed and the marker goes back to
// the caller.
alg_expr_node* alg_series_extend_longtimes(alg_expr_node* s, alg_expr_node* factors, int n, int* flag) {
    while (factors->count > 0) {
        alg_expr_node* f = alg_list_pop(factors);
        s = alg_series_extend_TIMES2(f, s, n, flag);
        if (alg_series_failed(s)) {
            alg_delete(factors);
            return s;
        }
    }
    alg_delete(factors);
    return s;
}

alg_expr_node* alg_series_extend_TIMES(alg_expr_node* s, int n, int* flag) {
    alg_expr_node* factors = alg_copy(sr_source(s));
    // Once its first operand is popped, the copied product serves as the list of the remaining
    // factors.
    alg_expr_node* first = alg_list_pop(factors);
    alg_expr_node* running = alg_series_extend(sr_sub(s, first), n, flag);
    // An empty list hides the leading power of the first factor, so orders up to n + 8 are tried.
    // If it is still empty after that, the multiplication goes on with the empty list.
    for (int k = 1; !alg_series_failed(running) && sr_list(running)->count == 0 && k <= kRetryLimit; ++k)
        running = sr_reexpand(running, n + k, flag);
    if (alg_series_failed(running)) {
        alg_delete(running);
        alg_delete(factors);
        return sr_fail(s);
    }
    running = alg_series_extend_longtimes(running, factors, n, flag);
    if (alg_series_failed(running)) {
        alg_delete(running);
        return sr_fail(s);
    }
    // Only the list and the order are taken from running, so s keeps its own source.
    sr_set_list(s, alg_copy(sr_list(running)));
    alg_series_set_order(s, alg_series_order(running));
    alg_delete(running);
    return s;
}

// With x in both base and exponent, b^p is written as e^(p * ln b). The new base is free of x, so
// alg_series_extend_POWER hands it to the exponential rule and does not come back here. Where p *
// ln b has no series the rule fails, as for x^x about 0.
alg_expr_node* alg_series_extend_HARDPOWER(alg_expr_node* s, int n, int* flag) {
    const alg_expr_node* src = sr_source(s);
    alg_expr_node* l = alg_create_unary(TAG_LN, alg_copy(src->first));
    alg_expr_node* v = alg_expression_times_expression(alg_copy(alg_operand(src, 2)), l);
    return sr_rewrite(s, alg_create_binary_nonnumber(TAG_POWER, alg_e(), v), n, flag);
}

// E = b^V satisfies E' = ln(b) * E * V', so k * e_k is ln(b) times the complete dot product of E
// and V. For e^x this gives e0 = 1, e1 = 1, e2 = 1/2 and e3 = 1/6.
alg_expr_node* alg_series_extend_EXP(alg_expr_node* s, int n, int* flag) {
    const alg_expr_node* src = sr_source(s);
    const alg_expr_node* b = src->first;
    const bool natural = b->tag == TAG_E;
    alg_expr_node* v = alg_series_extend(sr_sub(s, alg_copy(alg_operand(src, 2))), n, flag);
    if (alg_series_failed(v)) {
        alg_delete(v);
        return sr_fail(s);
    }
    const alg_expr_node* vl = sr_list(v);
    if (vl->count == 0) {
        alg_delete(v);
        sr_set_list(s, sr_single(alg_zero(), alg_one()));
        alg_series_set_order(s, LONG_MAX);
        return s;
    }
    const alg_expr_node* low = sr_lowest(vl);
    // A pole in the exponent, as in e^(1/x) about 0, would give powers without a lowest one.
    // Fractional exponents would be skipped by the dot products.
    if (!sr_integer_exponents(vl) || alg_numeric_sign(low->first) < 0) {
        alg_delete(v);
        return sr_fail(s);
    }
    alg_expr_node* e;
    if (alg_is_numeric_zero(low->first)) {
        // The constant term of the exponent enters through the starting coefficient b^v0, because
        // the dot products use only the positive powers of V.
        alg_expr_node* bc = alg_expression_to_power(alg_copy(b), alg_copy(alg_operand(low, 2)));
        if (alg_type_is_present(bc, TAG_ERROR)) {
            alg_delete(bc);
            alg_delete(v);
            return sr_fail(s);
        }
        if (vl->count == 1) {
            alg_delete(v);
            sr_set_list(s, sr_single(alg_zero(), bc));
            alg_series_set_order(s, LONG_MAX);
            return s;
        }
        e = sr_single(alg_zero(), bc);
    } else {
        e = sr_single(alg_zero(), alg_one());
    }
    // A base other than e brings one more factor ln(b) with each step: 2^x begins with 1, ln(2),
    // ln(2)^2/2.
    alg_expr_node* lnb = natural ? alg_one() : sr_ln(alg_copy(b));
    for (int k = 1; k <= n; ++k) {
        CASBreakCheck0();
        alg_expr_node* c = alg_series_dot_complete(e, vl, k);
        if (alg_is_numeric_zero(c)) {
            alg_delete(c);
            continue;
        }
        if (!natural) c = alg_expression_times_expression(c, alg_copy(lnb));
        if (k != 1) c = alg_expression_divided_by_expression(c, alg_from_long(k));
        if (alg_type_is_present(c, TAG_ERROR)) {
            alg_delete(c);
            alg_delete(e);
            alg_delete(lnb);
            alg_delete(v);
            return sr_fail(s);
        }
        // k grows and each new pair goes in front, so the list stays sorted and the next dot
        // product finds the earlier coefficients.
        alg_prepend(e, sr_pair(alg_from_long(k), c));
    }
    alg_delete(lnb);
    alg_delete(v);
    sr_set_list(s, e);
    alg_series_set_order(s, n + 1L);
    return s;
}

// A base without x goes to the exponential rule and an exponent with x to the rewrite by ln. For a
// constant exponent p the base is split into x^e0 * W, where W does not vanish at the centre; the
// recurrence gives W^p, and its exponents are then shifted by e0 * p.
alg_expr_node* alg_series_extend_POWER(alg_expr_node* s, int n, int* flag) {
    const alg_expr_node* x = alg_operand(s, 2);
    const alg_expr_node* src = sr_source(s);
    if (!alg_contains_var(src->first, x)) return alg_series_extend_EXP(s, n, flag);
    if (alg_contains_var(alg_operand(src, 2), x)) return alg_series_extend_HARDPOWER(s, n, flag);
    alg_expr_node* p = alg_copy(alg_operand(src, 2));
    alg_expr_node* base = alg_series_extend(sr_sub(s, alg_copy(src->first)), n, flag);
    // Captures by reference, so it frees base as it stands at the call, also after a new
    // expansion. Other locals must be freed before it is called, and s is gone afterwards.
    auto fail = [&]() {
        alg_delete(base);
        alg_delete(p);
        return sr_fail(s);
    };
    if (alg_series_failed(base)) return fail();
    // A base without a term up to the order gives a power without one, too. With a negative or
    // fractional exponent the leading term has to be found first.
    if (sr_list(base)->count == 0 && p->tag == TAG_INTEGER && alg_numeric_sign(p) >= 0) {
        alg_series_set_order(s, alg_series_order(base));
        sr_set_list(s, alg_create_tagged(TAG_LIST, 0));
        alg_delete(base);
        alg_delete(p);
        return s;
    }
    if (!sr_integer_exponents(sr_list(base)) || !sr_is_real_number(p)) return fail();
    // The lowest term is to be factored out, so it must be in view. 1 - cos(x) to order 1 shows
    // nothing, and order 2 brings x^2/2. Without a power 0 or 1 the tries run up to n + 8, and the
    // lowest term seen by then is used.
    for (int k = 1; k <= kRetryLimit &&
                    (sr_list(base)->count == 0 || !coefficient_has_zero_point(sr_list(base)));
         ++k) {
        base = sr_reexpand(base, n + k, flag);
        if (alg_series_failed(base)) return fail();
    }
    if (sr_list(base)->count == 0) return fail();
    const alg_expr_node* bl = sr_list(base);
    if (bl->count == 1 && alg_is_numeric_zero(bl->first->first)) {
        alg_expr_node* cp = alg_expression_to_power(alg_copy(alg_operand(bl->first, 2)), alg_copy(p));
        if (alg_type_is_present(cp, TAG_ERROR)) {
            alg_delete(cp);
            return fail();
        }
        sr_set_list(s, sr_single(alg_zero(), cp));
        alg_series_set_order(s, n + 1L);
        alg_delete(base);
        alg_delete(p);
        return s;
    }
    // Copied because bl points into base, and expanding base again further down frees that list.
    alg_expr_node* e0 = alg_copy(sr_lowest(bl)->first);
    alg_expr_node* e0p = nullptr;
    alg_expr_node* sign = nullptr;
    alg_expr_node* u = nullptr;
    int count = n;
    if (!alg_is_numeric_zero(e0)) {
        e0p = alg_numeric_multiply(alg_copy(e0), alg_copy(p));
        // With a decimal exponent the lowest power cannot be factored out;
        // coefficients computed without the shift would mean nothing.
        if (e0p->tag != TAG_INTEGER && e0p->tag != TAG_RATIONAL) {
            alg_delete(e0p);
            alg_delete(e0);
            return fail();
        }
        const alg_expr_node* side = s->count >= 6 ? alg_operand(s, 6) : nullptr;
        // For an integer p the factor would be 1, so it is worked out only for a rational one.
        if (side && alg_is_numeric_minus_one(side) && p->tag == TAG_RATIONAL) {
            // From below x^k stands for (-1)^k |x|^k, and (x^e0 w)^p is
            // ((-1)^e0 w)^p |x|^(e0 p): the principal values differ from
            // u0^p x^(e0 p) by this factor.
            ComplexScope complex;
            const alg_expr_node* u0 = alg_operand(sr_lowest(bl), 2);
            alg_expr_node* signedBase =
                alg_expression_times_expression(alg_expression_to_power(alg_minus_one(), alg_copy(e0)), alg_copy(u0));
            alg_expr_node* outer = alg_expression_to_power(signedBase, alg_copy(p));
            alg_expr_node* inner = alg_expression_to_power(alg_minus_one(), alg_numeric_neg(alg_copy(e0p)));
            alg_expr_node* plain = alg_expression_to_power(alg_copy(u0), alg_copy(p));
            // For (x^2)^(1/2) from below, e0 = 2 and u0 = 1: outer is 1, inner is (-1)^(-1) = -1
            // and plain is 1. The factor is -1 and the result -x, which is positive on that side.
            sign = alg_expression_divided_by_expression(alg_expression_times_expression(outer, inner), plain);
        }
        // The recurrence has to reach n - e0*p, and the base must be known e0 further. For (x^2 +
        // x^3)^(-1) to order 2, e0*p is -2: count is 4 and need is 6.
        count = n - sr_int(e0p);
        const int need = count + sr_int(e0);
        base = sr_reexpand(base, need, flag);
        // For (x + x^2)^3 to order 1, count is -2 and need is -1, which leaves the base empty. The
        // next try, order 0, keeps the lowest pair {1, 1}, and the single-term case below turns it
        // into {3, 1}.
        for (int k = 1; !alg_series_failed(base) && sr_list(base)->count == 0 && k <= kRetryLimit; ++k)
            base = sr_reexpand(base, need + k, flag);
        if (alg_series_failed(base) || sr_list(base)->count == 0) {
            alg_delete(e0p);
            alg_delete(e0);
            alg_delete(sign);
            return fail();
        }
        // Divides the base by x^e0, so that the lowest exponent becomes 0 as the recurrence
        // requires.
        u = ex_bump_coefficient_list(alg_copy(sr_list(base)), e0);
        // A single term needs no recurrence: its coefficient is raised to p and its exponent is
        // moved from 0 to e0 * p.
        if (u->count == 1) {
            alg_expr_node* c = alg_expression_to_power(alg_copy(alg_operand(u->first, 2)), alg_copy(p));
            alg_expr_node* e = alg_numeric_add(alg_copy(u->first->first), alg_copy(e0p));
            if (sign) c = alg_expression_times_expression(c, sign);
            alg_delete(u);
            alg_delete(e0);
            alg_delete(e0p);
            if (alg_type_is_present(c, TAG_ERROR)) {
                alg_delete(c);
                alg_delete(e);
                return fail();
            }
            sr_set_list(s, sr_single(e, c));
            alg_series_set_order(s, n + 1L);
            alg_delete(base);
            alg_delete(p);
            return s;
        }
    } else {
        // base has not been expanded again on this branch, so bl still points to its list.
        u = alg_copy(bl);
    }
    alg_delete(e0);
    // A large e0 * p can move count far away from n; beyond 32767 in either direction the rule
    // fails.
    if (count < -32767 || count > 32767) {
        alg_delete(u);
        alg_delete(e0p);
        alg_delete(sign);
        return fail();
    }
    alg_expr_node* v = sr_power_recurrence(u, p, count);
    alg_delete(u);
    if (!v) {
        alg_delete(e0p);
        alg_delete(sign);
        return fail();
    }
    if (e0p) {
        // The helper subtracts, so the shift is passed with its sign changed: with e0 * p = -2 the
        // exponents 0 to 4 become -2 to 2.
        alg_expr_node* back = alg_numeric_neg(e0p);
        ex_bump_coefficient_list(v, back);
        alg_delete(back);
    }
    if (sign) {
        // The factor belongs to the whole power and not just to its leading term, so each
        // coefficient gets its own copy.
        for (int i = 1; i <= v->count; ++i) {
            alg_expr_node** c = alg_series_slot(alg_operand(v, i), 2);
            *c = alg_expression_times_expression(*c, alg_copy(sign));
        }
        alg_delete(sign);
    }
    sr_set_list(s, v);
    alg_series_set_order(s, n + 1L);
    alg_delete(base);
    alg_delete(p);
    return s;
}

// L = ln(U) satisfies U * L' = U', so i * u0 * l_i is i * u_i minus the incomplete dot product of
// U and L, which uses only l_1 to l_(i-1). For U = 1 + x this gives l1 = 1 and l2 = (0 - 1) / 2 =
// -1/2.
alg_expr_node* alg_series_extend_LN(alg_expr_node* s, int n, int* flag) {
    alg_expr_node* u = alg_series_extend(sr_sub(s, sr_u(s)), n, flag);
    if (alg_series_failed(u) || sr_list(u)->count == 0 || !sr_integer_exponents(sr_list(u))) {
        alg_delete(u);
        return sr_fail(s);
    }
    const alg_expr_node* ul = sr_list(u);
    const alg_expr_node* low = sr_lowest(ul);
    // A lowest power other than 0 means that U vanishes or has a pole at the centre; the logarithm
    // would then need a term in ln(x), which the list cannot hold.
    if (!alg_is_numeric_zero(low->first)) {
        alg_delete(u);
        return sr_fail(s);
    }
    // Copied because u is freed before the last use of this coefficient.
    alg_expr_node* u0 = alg_copy(alg_operand(low, 2));
    if (ul->count == 1) {
        alg_delete(u);
        sr_set_list(s, sr_single(alg_zero(), sr_ln(u0)));
        alg_series_set_order(s, LONG_MAX);
        return s;
    }
    alg_expr_node* l = sr_single(alg_zero(), sr_ln(alg_copy(u0)));
    for (int i = 1; i <= n; ++i) {
        CASBreakCheck0();
        alg_expr_node* ei = alg_from_long(i);
        alg_expr_node* ui = ex_series_ith_coefficient(ul, ei);
        alg_delete(ei);
        alg_expr_node* num = alg_expression_minus_expression(alg_expression_times_expression(alg_from_long(i), ui),
                                                             alg_series_dot_incomplete(ul, l, i));
        alg_expr_node* den = i == 1 ? alg_copy(u0) : alg_expression_times_expression(alg_from_long(i), alg_copy(u0));
        alg_expr_node* li = alg_expression_divided_by_expression(num, den);
        if (alg_type_is_present(li, TAG_ERROR)) {
            alg_delete(li);
            alg_delete(l);
            alg_delete(u0);
            alg_delete(u);
            return sr_fail(s);
        }
        if (!alg_is_numeric_zero(li))
            alg_prepend(l, sr_pair(alg_from_long(i), li));
        else
            alg_delete(li);
    }
    alg_delete(u0);
    alg_delete(u);
    sr_set_list(s, l);
    alg_series_set_order(s, n + 1L);
    return s;
}

// Uses log(u) = log(e) * ln(u), so the product and logarithm rules do the work.
alg_expr_node* alg_series_extend_LOG(alg_expr_node* s, int n, int* flag) {
    alg_expr_node* factor = alg_evaluate(alg_create_unary(TAG_LOG, alg_e()));
    alg_expr_node* src = alg_create_binary_nonnumber(TAG_TIMES, factor, alg_create_unary(TAG_LN, sr_u(s)));
    return sr_rewrite(s, src, n, flag);
}

alg_expr_node* alg_series_extend_SIN(alg_expr_node* s, int n, int* flag) {
    alg_expr_node* u = sr_u(s);
    // The shortcut is open only about 0, to order 1, and while no sum has been expanded, which is
    // what a flag of 0 tells.
    if (*flag == 0 && n == 1 && alg_is_numeric_zero(alg_operand(s, 3))) {
        // To first order sin u is u where u vanishes.
        alg_expr_node* at = alg_copy(u);
        const alg_expr_node* x = alg_operand(s, 2);
        alg_simple_subst_and_eval(&at, x, alg_operand(s, 3));
        // Where u has no value at the centre, its limit decides whether it vanishes there.
        if (at && at->tag == TAG_ERROR) {
            alg_delete(at);
            at = alg_limit_dispatch_top(alg_copy(u), alg_copy(x), alg_copy(alg_operand(s, 3)), alg_one(), 0);
        }
        const bool vanishes = at && alg_is_numeric_zero(at);
        alg_delete(at);
        if (vanishes) return sr_normalize(sr_rewrite(s, u, n, flag), alg_normalize_trig_series);
    }
    // The direct route only reads u, so it is freed here on success; on null the exponential forms
    // below use it up.
    if (alg_expr_node* direct = sr_trig_of_polynomial(s, u, n, flag, true)) {
        alg_delete(u);
        return direct;
    }
    ComplexScope complex;
    // sin u = k*e^(iu) - k*e^(-iu) with k = 1/(2i). The sum, product and exponential rules expand
    // this, and the coefficients are brought back to a shorter form afterwards.
    alg_expr_node* k = alg_expression_divided_by_expression(alg_one(), alg_expression_times_expression(alg_two(), alg_i()));
    alg_expr_node* plus = alg_expression_times_expression(alg_copy(k), sr_exp(sr_i_times(alg_copy(u))));
    alg_expr_node* minus = alg_expression_times_expression(k, sr_exp(sr_i_times(alg_expression_times_expression(alg_minus_one(), u))));
    alg_expr_node* src = alg_expression_minus_expression(plus, minus);
    return sr_normalize(sr_rewrite(s, src, n, flag), alg_normalize_trig_series);
}

alg_expr_node* alg_series_extend_COS(alg_expr_node* s, int n, int* flag) {
    alg_expr_node* u = sr_u(s);
    if (alg_expr_node* direct = sr_trig_of_polynomial(s, u, n, flag, false)) {
        alg_delete(u);
        return direct;
    }
    // cos u = (e^(iu) + e^(-iu))/2. The scope has to cover both the building of this form and its
    // expansion.
    ComplexScope complex;
    alg_expr_node* plus = alg_expression_times_expression(sr_half(), sr_exp(sr_i_times(alg_copy(u))));
    alg_expr_node* minus =
        alg_expression_times_expression(sr_half(), sr_exp(sr_i_times(alg_expression_times_expression(alg_minus_one(), u))));
    return sr_normalize(sr_rewrite(s, alg_expression_plus_expression(plus, minus), n, flag), alg_normalize_trig_series);
}

alg_expr_node* alg_series_extend_SH(alg_expr_node* s, int n, int* flag) {
    alg_expr_node* u = sr_u(s);
    // sinh u = (e^u - e^(-u))/2 needs no i, so unlike the sine it is expanded in the caller's
    // mode.
    alg_expr_node* plus = alg_expression_times_expression(sr_half(), sr_exp(alg_copy(u)));
    alg_expr_node* minus =
        alg_expression_times_expression(sr_half(), sr_exp(alg_expression_times_expression(alg_minus_one(), u)));
    return sr_normalize(sr_rewrite(s, alg_expression_minus_expression(plus, minus), n, flag), alg_normalize_trig_series);
}

alg_expr_node* alg_series_extend_CH(alg_expr_node* s, int n, int* flag) {
    alg_expr_node* u = sr_u(s);
    // The same two exponentials as for sinh, but added.
    alg_expr_node* plus = alg_expression_times_expression(sr_half(), sr_exp(alg_copy(u)));
    alg_expr_node* minus =
        alg_expression_times_expression(sr_half(), sr_exp(alg_expression_times_expression(alg_minus_one(), u)));
    return sr_normalize(sr_rewrite(s, alg_expression_plus_expression(plus, minus), n, flag), alg_normalize_trig_series);
}

// Written as sin(u) * cos(u)^(-1), which the product rule takes apart. Where cos(u) vanishes at
// the centre, the power rule finds its lowest exponent and the quotient gets its pole from there.
alg_expr_node* alg_series_extend_TAN(alg_expr_node* s, int n, int* flag) {
    alg_expr_node* u = sr_u(s);
    alg_expr_node* sn = alg_create_unary(TAG_SIN, alg_copy(u));
    alg_expr_node* q = alg_create_binary_nonnumber(
        TAG_TIMES, sn, alg_create_binary_nonnumber(TAG_POWER, alg_create_unary(TAG_COS, u), alg_minus_one()));
    return sr_rewrite(s, q, n, flag);
}

// The hyperbolic twin of the tangent rule: sinh(u) * cosh(u)^(-1).
alg_expr_node* alg_series_extend_TH(alg_expr_node* s, int n, int* flag) {
    alg_expr_node* u = sr_u(s);
    alg_expr_node* sn = alg_create_unary(TAG_SINH, alg_copy(u));
    alg_expr_node* q = alg_create_binary_nonnumber(
        TAG_TIMES, sn, alg_create_binary_nonnumber(TAG_POWER, alg_create_unary(TAG_COSH, u), alg_minus_one()));
    return sr_rewrite(s, q, n, flag);
}

// Uses arcsin u = ln(iu + (1 - u^2)^(1/2)) / i. The root goes through the power rule and the whole
// through the logarithm rule, so the argument of ln must not vanish at the centre.
alg_expr_node* alg_series_extend_ARCSIN(alg_expr_node* s, int n, int* flag) {
    alg_expr_node* u = sr_u(s);
    ComplexScope complex;
    alg_expr_node* iu = sr_i_times(alg_copy(u));
    alg_expr_node* arg = alg_expression_plus_expression(iu, sr_root_one(u, false));
    alg_expr_node* src = alg_expression_divided_by_expression(sr_ln(arg), alg_i());
    return sr_normalize(sr_rewrite(s, src, n, flag), alg_normalize_arctrig_series);
}

alg_expr_node* alg_series_extend_ARCCOS(alg_expr_node* s, int n, int* flag) {
    alg_expr_node* u = sr_u(s);
    ComplexScope complex;
    alg_expr_node* iu = sr_i_times(alg_copy(u));
    alg_expr_node* arg = alg_expression_plus_expression(iu, sr_root_one(u, false));
    // arccos u is pi/2 - arcsin u; since -1/i equals i, the logarithm of the arcsine form is here
    // multiplied by i and added.
    alg_expr_node* src = alg_expression_plus_expression(alg_half_pi(), alg_expression_times_expression(sr_ln(arg), alg_i()));
    return sr_normalize(sr_rewrite(s, src, n, flag), alg_normalize_arctrig_series);
}

// Uses arctan u = (i/2) * (ln(1 - iu) - ln(1 + iu)). For small u the difference is about -2iu, and
// i/2 times that is u. At u = i or u = -i one of the logarithms has no series and the rule fails.
alg_expr_node* alg_series_extend_ARCTAN(alg_expr_node* s, int n, int* flag) {
    alg_expr_node* u = sr_u(s);
    ComplexScope complex;
    alg_expr_node* a = sr_ln(alg_expression_minus_expression(alg_one(), sr_i_times(alg_copy(u))));
    alg_expr_node* b = sr_ln(alg_expression_plus_expression(alg_one(), sr_i_times(u)));
    alg_expr_node* k = alg_expression_times_expression(sr_half(), alg_i());
    alg_expr_node* src = alg_expression_times_expression(k, alg_expression_minus_expression(a, b));
    return sr_normalize(sr_rewrite(s, src, n, flag), alg_normalize_trig_series);
}

// Uses arsinh u = ln(u + (1 + u^2)^(1/2)), which stays real for real u, so complex mode is not
// switched on.
alg_expr_node* alg_series_extend_ARCSH(alg_expr_node* s, int n, int* flag) {
    alg_expr_node* u = sr_u(s);
    alg_expr_node* root = sr_root_one(alg_copy(u), true);
    alg_expr_node* src = sr_ln(alg_expression_plus_expression(u, root));
    return sr_rewrite(s, src, n, flag);
}

alg_expr_node* alg_series_extend_ARCCH(alg_expr_node* s, int n, int* flag) {
    alg_expr_node* u = sr_u(s);
    // The two roots are kept apart because their product differs from (u^2 - 1)^(1/2) for negative
    // u: at u = -2 the principal values give i * i*3^(1/2) = -3^(1/2), while the single root gives
    // +3^(1/2).
    alg_expr_node* r1 = alg_expression_to_power(alg_expression_plus_expression(alg_copy(u), alg_one()), alg_half());
    alg_expr_node* r2 = alg_expression_to_power(alg_expression_minus_expression(alg_copy(u), alg_one()), alg_half());
    alg_expr_node* src = sr_ln(alg_expression_plus_expression(u, alg_expression_times_expression(r1, r2)));
    return sr_rewrite(s, src, n, flag);
}

// Uses artanh u = (ln(1 + u) - ln(1 - u)) / 2. At u = 1 or u = -1 one argument vanishes, and the
// logarithm rule refuses it.
alg_expr_node* alg_series_extend_ARCTH(alg_expr_node* s, int n, int* flag) {
    alg_expr_node* u = sr_u(s);
    alg_expr_node* a = sr_ln(alg_expression_plus_expression(alg_one(), alg_copy(u)));
    alg_expr_node* b = sr_ln(alg_expression_minus_expression(alg_one(), u));
    alg_expr_node* src = alg_expression_times_expression(sr_half(), alg_expression_minus_expression(a, b));
    return sr_rewrite(s, src, n, flag);
}

// For a source without a rule of its own: the coefficient of x^i is the i-th derivative at the
// centre divided by i!. It needs a value at the centre and derivatives that can be written out;
// otherwise it fails.
alg_expr_node* alg_series_extend_default(alg_expr_node* s, int n, int* flag) {
    (void)flag;
    const alg_expr_node* x = alg_operand(s, 2);
    const alg_expr_node* a = alg_operand(s, 3);
    alg_expr_node* g = alg_copy(sr_source(s));
    alg_expr_node* value = alg_copy(g);
    // Cleared first, so that a 1 found after the substitution comes from it and not from earlier
    // work.
    g_cas.system.warningNumber = 0;
    alg_simple_subst_and_eval(&value, x, a);
    if (alg_type_is_present(value, TAG_ERROR) || g_cas.system.warningNumber == 1 || alg_limit_has_infinity(value)) {
        alg_delete(value);
        alg_delete(g);
        return sr_fail(s);
    }
    // A value of 0 at the centre leaves the list empty, and the first nonzero coefficient then
    // starts it.
    alg_expr_node* v = sr_single(alg_zero(), value);
    alg_expr_node* factorial = alg_one();
    for (int i = 1; i <= n; ++i) {
        CASBreakCheck0();
        g = alg_derivative(g, x);
        // An unresolved derivative cannot be evaluated at the centre, even if it is only one part
        // of g.
        if (g->tag == TAG_DIFF || g->tag == TAG_EMPTY_MARK || alg_type_is_present(g, TAG_ERROR) ||
            alg_type_is_present(g, TAG_DIFF)) {
            alg_delete(g);
            alg_delete(v);
            alg_delete(factorial);
            return sr_fail(s);
        }
        // Further derivatives are 0 as well, so the coefficients found so far are all there are.
        if (alg_is_numeric_zero(g)) break;
        alg_expr_node* at = alg_copy(g);
        alg_simple_subst_and_eval(&at, x, a);
        // Multiplied up before the zero test, so that i! is right for the next round even when
        // this coefficient is 0.
        factorial = alg_expression_times_expression(factorial, alg_from_long(i));
        if (alg_type_is_present(at, TAG_ERROR) || alg_limit_has_infinity(at)) {
            alg_delete(at);
            alg_delete(g);
            alg_delete(v);
            alg_delete(factorial);
            return sr_fail(s);
        }
        // A third derivative of 12 at the centre, for example, gives 12 / 6 = 2 as the coefficient
        // of x^3.
        alg_expr_node* c = alg_expression_divided_by_expression(at, alg_copy(factorial));
        if (!alg_is_numeric_zero(c))
            alg_prepend(v, sr_pair(alg_from_long(i), c));
        else
            alg_delete(c);
    }
    alg_delete(g);
    alg_delete(factorial);
    sr_set_list(s, v);
    alg_series_set_order(s, n + 1L);
    return s;
}
