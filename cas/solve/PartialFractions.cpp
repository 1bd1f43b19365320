#include "cas/solve/PartialFractions.h"

#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/RewriteWalk.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"
#include "cas/linalg/ListOps.h"
#include "cas/linalg/ListSets.h"
#include "cas/solve/CommonFactors.h"
#include "cas/solve/DecimalFactors.h"
#include "cas/solve/Degree.h"
#include "cas/solve/FactorDriver.h"
#include "cas/solve/FactorLists.h"
#include "cas/solve/InertForms.h"
#include "cas/solve/OperandVectors.h"
#include "cas/solve/PolynomialGcd.h"
#include "cas/solve/PseudoDivision.h"
#include "cas/solve/RadicalFactors.h"
#include "cas/solve/RemoveInert.h"
#include "cas/solve/VarList.h"

namespace {

constexpr int kAbsNodeLimit = 20;

bool pf_is_one(const alg_expr_node* x) { return x->tag == TAG_INTEGER && ip_compare_byte(alg_integer_of(x), 1) == 0; }

bool pf_is_integer_power(const alg_expr_node* f) {
    return f->tag == TAG_POWER && f->rest->operand->tag == TAG_INTEGER && !ip_is_negative(alg_integer_of(f->rest->operand));
}

// q, r with N/D = q + r/D (D multiplied by the pseudo-division's factor).
// n is consumed only when the division succeeds: the division itself
// frees its dividend on failure, and the caller then keeps N/D whole.
bool pf_divide(alg_expr_node* n, alg_expr_node** d, const alg_expr_node* x, alg_expr_node** q, alg_expr_node** r) {
    alg_expr_node* m = nullptr;
    if (!alg_extended_pseudo_qr(alg_copy(n), alg_copy(*d), x, q, r, &m)) return false;
    alg_delete(n);
    if (!pf_is_one(m)) {
        *q = alg_expression_divided_by_expression(*q, alg_copy(m));
        *d = alg_expression_times_expression(*d, m);
    } else {
        alg_delete(m);
    }
    return true;
}

// P^(k-1) for the power P^k (borrowed): what the other factors' side of a
// coprime split keeps of a repeated factor.
alg_expr_node* decrement_power(const alg_expr_node* power) {
    return alg_expression_to_power(alg_copy(power->first), alg_expression_minus_expression(alg_copy(power->rest->operand), alg_one()));
}

alg_expr_node* pf_add(alg_expr_node* sum, alg_expr_node* t) { return alg_expression_plus_expression(sum, t); }

// The integer common to the coefficients of n and the numeric factor of d
// divided out of both. The pseudo-divisions and the extended gcd multiply
// numerator and denominator by the same numbers at every split, which
// otherwise grow past the integer range on degree 6.
void pf_reduce_content(alg_expr_node** n, alg_expr_node** d) {
    ip_integer* g = ip_recursive_gcd(*n, ip_integer_from_byte(0));
    g = ip_recursive_gcd(*d, g);
    if (ip_is_negative(g) || ip_compare_byte(g, 1) <= 0) {
        ip_delete(g);
        return;
    }
    alg_expr_node* divisor = exCreateInteger(g);
    *n = alg_expand(alg_expression_divided_by_expression(*n, alg_copy(divisor)));
    *d = alg_expression_divided_by_expression(*d, divisor);
}

// One denominator of the decomposition: its factor in x and the sum of the
// numerators over it, each divided by its own constant.
struct PfGroup {
    alg_expr_node* factor;
    alg_expr_node* sum;
    int members;
};

// The decomposition splits off one factor at a time, and each split leaves
// a polynomial part and terms over the same factor power in both of its
// halves; the halves' polynomial parts cancel and their terms over one
// power belong together. The terms over one factor power are added into
// one term, the polynomial parts into one polynomial; a sum that has
// neither kind of repetition is kept as it is.
alg_expr_node* pf_join_like_terms(alg_expr_node* sum, const alg_expr_node* x) {
    if (sum->tag != TAG_PLUS) return sum;
    alg_expr_node* polynomial = alg_zero();
    int polynomialTerms = 0;
    bool repeated = false;
    std::vector<PfGroup> groups;
    for (int i = 1; i <= sum->count; ++i) {
        CASBreakCheck0();
        alg_expr_node* num = nullptr;
        alg_expr_node* den = nullptr;
        alg_extract_numerator_denominator(alg_copy(alg_operand(sum, i)), &num, &den);
        if (!alg_is_present(x, den)) {
            polynomial = alg_expression_plus_expression(polynomial, alg_expression_divided_by_expression(num, den));
            repeated = repeated || ++polynomialTerms > 1;
            continue;
        }
        alg_expr_node* constant = alg_one();
        alg_expr_node* factor = alg_one();
        for (alg_expr_node* f : den->tag == TAG_TIMES ? opvec::operands(den) : opvec::Items{den}) {
            if (alg_is_present(x, f)) factor = alg_expression_times_expression(factor, alg_copy(f));
            else constant = alg_expression_times_expression(constant, alg_copy(f));
        }
        alg_delete(den);
        alg_expr_node* part = alg_expression_divided_by_expression(num, constant);
        PfGroup* group = nullptr;
        for (PfGroup& g : groups)
            if (alg_are_same(g.factor, factor)) group = &g;
        if (group) {
            alg_delete(factor);
            group->sum = alg_expression_plus_expression(group->sum, part);
            ++group->members;
            repeated = true;
        } else {
            groups.push_back({factor, part, 1});
        }
    }
    if (!repeated) {
        alg_delete(polynomial);
        for (PfGroup& g : groups) {
            alg_delete(g.factor);
            alg_delete(g.sum);
        }
        return sum;
    }
    alg_delete(sum);
    alg_expr_node* out = alg_expand(polynomial);
    for (PfGroup& g : groups) {
        alg_expr_node* num = nullptr;
        alg_expr_node* den = nullptr;
        alg_extract_numerator_denominator(alg_comden(alg_expand(g.sum)), &num, &den);
        if (alg_is_numeric_zero(num)) {
            alg_delete(num);
            alg_delete(den);
            alg_delete(g.factor);
            continue;
        }
        out = alg_expression_plus_expression(
            out, alg_expression_divided_by_expression(alg_expand(num), alg_expression_times_expression(den, g.factor)));
    }
    return out;
}

alg_expr_node* alg_pfe_times(alg_expr_node* expr, const alg_expr_node* x) {
    alg_expr_node* n = nullptr;
    alg_expr_node* d = nullptr;
    alg_comden_num_den_recursive(expr, &n, &d);
    if (alg_is_numeric_zero(d) || pf_is_one(d)) {
        alg_delete(d);
        return n;
    }
    return pf_join_like_terms(alg_pfe_qh_top(n, d, x), x);
}

} // namespace

int alg_is_polynomialy_present(const alg_expr_node* x, const alg_expr_node* expr) {
    if (alg_compare(x, expr) == 0) return 1;
    if (expr->tag != TAG_PLUS && expr->tag != TAG_TIMES && expr->tag != TAG_POWER) return 0;
    for (int i = 1; i <= expr->count; ++i)
        if (alg_is_polynomialy_present(x, alg_operand(expr, i))) return 1;
    return 0;
}

namespace {

// A sum or power holding x polynomially joins the list; any other factor is
// multiplied into c.
alg_expr_node* alg_factor_list_add(alg_expr_node* list, alg_expr_node** c, const alg_expr_node* x, alg_expr_node* f) {
    if ((f->tag == TAG_PLUS || f->tag == TAG_POWER) && alg_is_polynomialy_present(x, f)) return alg_sorted_list_add(list, f);
    *c = alg_expression_times_expression(*c, f);
    return list;
}

} // namespace

alg_expr_node* alg_factor_list(alg_expr_node* factored, alg_expr_node** c, const alg_expr_node* x) {
    alg_expr_node* list = alg_create_tagged(TAG_TIMES, 0);
    if (factored->tag == TAG_TIMES) {
        while (factored->count > 0) list = alg_factor_list_add(list, c, x, alg_list_pop(factored));
        alg_delete(factored);
    } else {
        list = alg_factor_list_add(list, c, x, factored);
    }
    if (alg_is_polynomialy_present(x, *c)) {
        list = alg_sorted_list_add(list, *c);
        *c = alg_one();
    }
    return list;
}

namespace {

// One factor holding a fraction, over a common denominator: a denominator
// other than 1 leaves the factored numerator in its place and divides the
// whole product; a power of a fraction becomes the quotient of two powers.
// False when the factor stays as it was.
bool pf_clear_one_fraction(alg_expr_node*& product, int i) {
    alg_expr_node** slot = rw_slot(product, i);
    const alg_expr_node* f = *slot;
    if (f->tag == TAG_RATIONAL || !alg_type_is_present(f, TAG_RATIONAL)) return false;
    alg_expr_node* num = nullptr;
    alg_expr_node* den = nullptr;
    alg_extract_numerator_denominator(alg_comden(alg_copy(f)), &num, &den);
    if (!alg_is_numeric_one(den)) {
        alg_delete(*slot);
        *slot = alg_factor(num);
        product = alg_expression_divided_by_expression(alg_reevaluate(product), den);
        return true;
    }
    alg_delete(num);
    alg_delete(den);
    if (f->tag != TAG_POWER) return false;
    alg_extract_numerator_denominator(alg_comden(alg_copy(f->first)), &num, &den);
    if (alg_is_numeric_one(den)) {
        alg_delete(num);
        alg_delete(den);
        return false;
    }
    alg_expr_node* e = f->rest->operand;
    alg_expr_node* q = alg_expression_divided_by_expression(alg_expression_to_power(num, alg_copy(e)),
                                                           alg_expression_to_power(den, alg_copy(e)));
    alg_delete(*slot);
    *slot = q;
    product = alg_reevaluate(product);
    return true;
}

// Linear factors over radicals often carry fractions (x + 1/2 + 5^(1/2)/2):
// each such factor is brought over its denominator, the scan starting again
// after every change. Bounded, since a form that keeps changing would not
// end.
alg_expr_node* pf_clear_fraction_factors(alg_expr_node* r) {
    for (int round = 0; round < 64 && r->tag == TAG_TIMES && alg_type_is_present(r, TAG_RATIONAL); ++round) {
        CASBreakCheck0();
        bool changed = false;
        for (int i = 1; i <= r->count && !changed; ++i) changed = pf_clear_one_fraction(r, i);
        if (!changed) break;
    }
    return r;
}

// The power of v in a term of an expanded polynomial, 1 or 2, from v or
// v^2; -1 for anything else.
int pf_low_power(const alg_expr_node* p, const alg_expr_node* v) {
    if (alg_compare(p, v) == 0) return 1;
    if (p->tag == TAG_POWER && p->count == 2 && alg_sameas_byte(p->rest->operand, 2) && alg_compare(p->first, v) == 0)
        return 2;
    return -1;
}

bool pf_is_exact_number(const alg_expr_node* n) { return n->tag == TAG_INTEGER || n->tag == TAG_RATIONAL; }

// Integer coefficients with no common factor and a positive first one.
bool pf_primitive_integers(alg_expr_node* const* coefficients, int n) {
    if (coefficients[n - 1]->tag != TAG_INTEGER || ip_is_negative(alg_integer_of(coefficients[n - 1]))) return false;
    ip_integer* g = nullptr;
    for (int i = 0; i < n; ++i) {
        const alg_expr_node* c = coefficients[i];
        if (!c) continue;
        if (c->tag != TAG_INTEGER) {
            ip_delete(g);
            return false;
        }
        g = g ? ip_gcd(g, ip_copy(alg_integer_of(c))) : ip_abs(ip_copy(alg_integer_of(c)));
    }
    const bool one = g && ip_compare_byte(g, 1) == 0;
    ip_delete(g);
    return one;
}

// Whether the expanded sum e is a*v^2 + b*v + c with exact numbers a, b, c
// and b^2 - 4ac < 0: its two factors over the complex numbers are
// conjugate, and pair up again into the real factoring of e. *primitive
// tells whether that factoring is e itself: integer coefficients with no
// common factor, a > 0.
bool pf_quadratic_without_real_roots(const alg_expr_node* e, const alg_expr_node* v, bool* primitive) {
    *primitive = false;
    if (e->tag != TAG_PLUS || e->count < 2 || e->count > 3) return false;
    alg_expr_node* coefficients[3] = {nullptr, nullptr, nullptr};
    bool ok = true;
    for (int i = 1; i <= e->count && ok; ++i) {
        const alg_expr_node* t = alg_operand(e, i);
        int k = 0;
        const alg_expr_node* c = nullptr;
        if (pf_is_exact_number(t)) {
            c = t;
        } else if (t->tag == TAG_TIMES && t->count == 2 && pf_is_exact_number(t->first)) {
            c = t->first;
            k = pf_low_power(t->rest->operand, v);
        } else {
            k = pf_low_power(t, v);
        }
        ok = k >= 0 && !coefficients[k];
        if (ok) coefficients[k] = c ? alg_copy(c) : alg_one();
    }
    bool negative = false;
    if (ok && coefficients[2] && coefficients[0]) {
        alg_expr_node* b = coefficients[1] ? alg_copy(coefficients[1]) : alg_zero();
        alg_expr_node* fourAC = alg_numeric_multiply(
            alg_numeric_multiply(alg_copy(coefficients[2]), alg_copy(coefficients[0])), alg_from_long(4));
        alg_expr_node* discriminant = alg_numeric_add(alg_numeric_multiply(alg_copy(b), b), alg_numeric_neg(fourAC));
        negative = pf_is_exact_number(discriminant) && alg_numeric_sign(discriminant) < 0;
        alg_delete(discriminant);
        *primitive = negative && pf_primitive_integers(coefficients, 3);
    }
    for (alg_expr_node* c : coefficients) alg_delete(c);
    return negative;
}

} // namespace

alg_expr_node* alg_factor_expand_if_needed(alg_expr_node* expr) {
    ScopedRestore clearPfex([] { set_pfex(0); });
    if (expr->tag == TAG_PLUS) expr = alg_expand(expr);
    if (alg_type_is_present2(expr, TAG_LOG, TAG_LN) || get_pfex() == 0) return alg_cancel_minuses(alg_factor(expr));
    const int complex = get_complex_result_ok();
    set_complex_result_ok(1);
    ScopedRestore restoreComplex([complex] { set_complex_result_ok(complex); });
    alg_expr_node* vars = alg_var_list(expr);
    const bool small = vars->count == 1 && alg_poly_degree(expr, vars->first) < 4;
    if (!small) {
        alg_delete(vars);
        set_complex_result_ok(complex);
        return alg_factor(expr);
    }
    bool primitive = false;
    if (!complex && pf_quadratic_without_real_roots(expr, vars->first, &primitive)) {
        // The conjugate factors would be found and multiplied out again;
        // the real factoring is what that leaves, and a primitive
        // quadratic without real roots is its own.
        alg_delete(vars);
        set_complex_result_ok(complex);
        alg_expr_node* r = primitive ? expr : alg_factor(expr);
        return alg_cancel_minuses(pf_clear_fraction_factors(r));
    }
    alg_expr_node* r = alg_reevaluate(alg_remove_inert_no_reeval(alg_factor_x(alg_copy(expr), vars->first)));
    alg_delete(vars);
    if (!complex || get_pfex() == 2) {
        r = alg_multiply_complex_factors(r);
        if (alg_is_explicitly_complex(r)) {
            alg_delete(r);
            set_complex_result_ok(complex);
            r = alg_factor(alg_copy(expr));
        }
    }
    alg_delete(expr);
    return alg_cancel_minuses(pf_clear_fraction_factors(r));
}

alg_expr_node* alg_pfe_add_term(alg_expr_node* sum, alg_expr_node* n, alg_expr_node* d, const alg_expr_node* x) {
    alg_expr_node* q = nullptr;
    alg_expr_node* r = nullptr;
    if (!pf_divide(n, &d, x, &q, &r)) return pf_add(sum, alg_expression_divided_by_expression(n, d));
    if (!alg_is_numeric_zero(q)) sum = pf_add(sum, q);
    else alg_delete(q);
    if (alg_is_numeric_zero(r)) {
        alg_delete(r);
        if (d->tag == TAG_ERROR) {
            alg_delete(sum);
            return d;
        }
        alg_delete(d);
        return sum;
    }
    alg_remove_gcd(&r, &d);
    return pf_add(sum, alg_expression_divided_by_expression(r, d));
}

alg_expr_node* alg_pfe_qh(alg_expr_node* n, alg_expr_node* d, const alg_expr_node* x) {
    if (alg_type_is_present(d, TAG_ERROR)) {
        alg_delete(n);
        return d;
    }
    CASBreakCheck0();
    alg_expr_node* q = nullptr;
    alg_expr_node* r = nullptr;
    if (!pf_divide(n, &d, x, &q, &r)) return alg_expression_divided_by_expression(n, d);
    if (alg_is_numeric_zero(r)) {
        alg_delete(r);
        alg_delete(d);
        return q;
    }
    pf_reduce_content(&r, &d);
    alg_expr_node* saved = alg_copy(d);
    alg_expr_node* factored = nullptr;
    {
        const int decimal = get_decimal_calc_ok();
        set_decimal_calc_ok(0);
        ScopedRestore restoreDecimal([decimal] { set_decimal_calc_ok(decimal); });
        const int pfex = get_pfex();
        factored = alg_factor_expand_if_needed(d);
        set_pfex(pfex);
    }
    alg_expr_node* c = alg_one();
    alg_expr_node* list = alg_factor_list(factored, &c, x);
    bool polynomialFactors = true;
    for (int i = 1; i <= list->count; ++i) polynomialFactors = polynomialFactors && alg_is_polynomial(alg_operand(list, i), x);
    if (list->count >= 2 && !polynomialFactors) {
        // A factor such as (n+1)^(1/2) has no extended gcd with the others:
        // the split would hand the same denominator on without end.
        alg_delete(list);
        alg_delete(c);
        return alg_expression_plus_expression(q, alg_expression_divided_by_expression(r, saved));
    }
    if (list->count >= 2) {
        alg_expr_node* f = alg_list_pop(list);
        alg_expr_node* g = alg_expand(alg_evaluate(list));
        const bool power = pf_is_integer_power(f);
        alg_expr_node* p = power ? alg_copy(f->first) : alg_copy(f);
        alg_expr_node* s = nullptr;
        alg_expr_node* t = nullptr;
        alg_expr_node* mu = nullptr;
        alg_expr_node* gcd = alg_pseudo_egcd(p, alg_copy(g), x, &s, &t, &mu);
        const bool coprime = gcd->tag == TAG_INTEGER && ip_unsigned_compare_byte(alg_integer_of(gcd), 1) == 0;
        if (!coprime) {
            // Factors that share a divisor: no decomposition is settled for
            // them, and the value is kept as it stands.
            alg_delete(gcd);
            alg_delete(s);
            alg_delete(t);
            alg_delete(mu);
            alg_delete(f);
            alg_delete(g);
            alg_delete(c);
            return alg_expression_plus_expression(q, alg_expression_divided_by_expression(r, saved));
        }
        alg_delete(saved);
        mu = alg_expression_times_expression(mu, gcd);
        alg_expr_node* cm = alg_expression_times_expression(c, mu);
        alg_expr_node* other = alg_expression_times_expression(alg_copy(cm), g);
        if (power) other = alg_expression_times_expression(other, decrement_power(f));
        alg_expr_node* first = alg_pfe_qh(alg_expand(alg_expression_times_expression(t, alg_copy(r))), alg_expression_times_expression(cm, f), x);
        alg_expr_node* second = alg_pfe_qh(alg_expand(alg_expression_times_expression(s, r)), other, x);
        return alg_expression_plus_expression(q, alg_expression_plus_expression(first, second));
    }
    alg_delete(saved);
    alg_expr_node* sum = q;
    if (list->count == 0) {
        alg_delete(list);
        return alg_pfe_add_term(sum, r, c, x);
    }
    alg_expr_node* f = alg_list_pop(list);
    alg_delete(list);
    if (pf_is_integer_power(f) && !alg_type_is_present2(r, TAG_ABS, TAG_ERROR)) {
        const alg_expr_node* p = f->first;
        const int dp = alg_poly_degree(p, x);
        int k = alg_integer_value(f->rest->operand);
        // Each peel lowers k; the count bounds the loop.
        while (k > 1 && alg_poly_degree(r, x) >= dp) {
            alg_expr_node* q2 = nullptr;
            alg_expr_node* r2 = nullptr;
            alg_expr_node* m2 = nullptr;
            if (!alg_extended_pseudo_qr(alg_copy(r), alg_copy(p), x, &q2, &r2, &m2)) break;
            c = alg_expression_times_expression(c, m2);
            sum = alg_pfe_add_term(sum, r2, alg_expression_times_expression(alg_copy(c), alg_expression_to_power(alg_copy(p), alg_from_long(k))), x);
            alg_delete(r);
            r = q2;
            --k;
        }
        alg_expr_node* current = alg_expression_to_power(alg_copy(p), alg_from_long(k));
        alg_delete(f);
        f = current;
    }
    return alg_pfe_add_term(sum, r, alg_expression_times_expression(c, f), x);
}

alg_expr_node* alg_pfe_qh_top(alg_expr_node* n, alg_expr_node* d, const alg_expr_node* x) { return alg_pfe_qh(n, alg_expand(d), x); }

namespace {

// Each term expanded on its own, the sum evaluated again.
alg_expr_node* alg_pfe_plus(alg_expr_node* expr, const alg_expr_node* x) {
    alg_expr_node* sum = alg_from_byte(0);
    while (expr->count > 0) sum = alg_expression_plus_expression(sum, alg_pfe(alg_list_pop(expr), x));
    alg_delete(expr);
    return sum;
}

} // namespace

alg_expr_node* alg_pfe(alg_expr_node* expr, const alg_expr_node* x) {
    if (!expr || alg_is_leaf(expr) || !alg_is_rationaly_present(x, expr)) return expr;
    if (alg_type_is_present(expr, TAG_ABS) && alg_nodecount(expr) > kAbsNodeLimit) return expr;
    expr = alg_make_inert_rational(expr);
    switch (expr->tag) {
    case TAG_TIMES:
    case TAG_POWER:
        expr = alg_pfe_times(expr, x);
        break;
    case TAG_PLUS:
        expr = alg_pfe_plus(expr, x);
        break;
    default:
        break;
    }
    return alg_remove_inert(expr);
}

namespace {

constexpr long kFractionalPowerLcmLimit = 12;

long pf_gcd(long a, long b) { return b == 0 ? (a < 0 ? -a : a) : pf_gcd(b, a % b); }

// The exponent p/q of x^(p/q) (x itself: 1/1); false for another power of
// x or a small rational beyond the limits.
bool pf_power_of(const alg_expr_node* e, const alg_expr_node* x, long* p, long* q) {
    if (alg_are_same(e, x)) {
        *p = *q = 1;
        return true;
    }
    if (e->tag != TAG_POWER || e->count != 2 || !alg_are_same(e->first, x)) return false;
    const alg_expr_node* k = e->rest->operand;
    if (k->tag != TAG_INTEGER && k->tag != TAG_RATIONAL) return false;
    const alg_expr_node* n = k->tag == TAG_RATIONAL ? k->first : k;
    const alg_expr_node* d = k->tag == TAG_RATIONAL ? k->rest->operand : nullptr;
    if (alg_integer_of(n)->length > 1 || (d && alg_integer_of(d)->length > 1)) return false;
    *p = alg_integer_value(n);
    *q = d ? alg_integer_value(d) : 1;
    return *q > 0 && *q <= kFractionalPowerLcmLimit && *p >= -64 && *p <= 64;
}

// The common denominator of the exponents of x in e; 0 when x stands
// anywhere other than as x or x^(p/q) with a small rational p/q.
long pf_exponent_lcm(const alg_expr_node* e, const alg_expr_node* x) {
    long p = 0, q = 0;
    if (pf_power_of(e, x, &p, &q)) return q;
    if (alg_is_leaf(e) || !alg_is_present(x, e)) return 1;
    alg_check_stack();
    long l = 1;
    for (int i = 1; i <= e->count; ++i) {
        const long k = pf_exponent_lcm(alg_operand(e, i), x);
        if (k == 0) return 0;
        l = l / pf_gcd(l, k) * k;
        if (l > kFractionalPowerLcmLimit) return 0;
    }
    return l;
}

// e with every x^(p/q) replaced by t^(p*l/q) (e consumed).
alg_expr_node* pf_to_kernel(alg_expr_node* e, const alg_expr_node* x, const alg_expr_node* t, long l) {
    long p = 0, q = 0;
    if (pf_power_of(e, x, &p, &q)) {
        alg_delete(e);
        return alg_create_binary(TAG_POWER, alg_copy(t), alg_from_long(p * (l / q)));
    }
    if (alg_is_leaf(e)) return e;
    alg_check_stack();
    e->first = pf_to_kernel(e->first, x, t, l);
    for (alg_link_node* c = e->rest; c; c = c->next) c->operand = pf_to_kernel(c->operand, x, t, l);
    return e;
}

} // namespace

alg_expr_node* alg_pfe_fractional_powers(alg_expr_node* expr, const alg_expr_node* x) {
    const long l = expr && !alg_is_leaf(expr) ? pf_exponent_lcm(expr, x) : 0;
    if (l < 2) return alg_pfe(expr, x);
    // A placeholder no stored variable may stand for during the rewrite.
    alg_expr_node* t = exCreateSymbol("__102");
    alg_expr_node* refused = alg_protect(t);
    alg_expr_node* kernel = alg_evaluate(alg_reset_all_evalated(pf_to_kernel(alg_copy(expr), x, t, l)));
    alg_expr_node* result = nullptr;
    if (!alg_is_present(x, kernel) && alg_is_rationaly_present(t, kernel)) {
        result = alg_pfe(kernel, t);
        alg_expr_node* back = alg_expression_to_power(alg_copy(x), alg_rational_from_shorts(1, static_cast<int16_t>(l)));
        alg_simple_subst_and_eval(&result, t, back);
        alg_delete(back);
    } else {
        alg_delete(kernel);
    }
    if (refused) alg_delete(refused);
    else alg_unprotect(t);
    alg_delete(t);
    if (!result || alg_type_is_present(result, TAG_ERROR)) {
        alg_delete(result);
        return alg_pfe(expr, x);
    }
    alg_delete(expr);
    return result;
}
