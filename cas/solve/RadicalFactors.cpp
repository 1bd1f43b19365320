/*
 * Splits polynomials in x into factors whose coefficients may hold roots, cosines and sines. An
 * expression is taken apart factor by factor, each factor becomes a list of exponent and
 * coefficient pairs, and its degree and number of terms choose between the quadratic formula, the
 * roots of a binomial and a quadratic in a power of x. The lists that come out are joined into a
 * product again. A mode number travels along: 0 takes plain roots, while 2 simplifies them and may
 * drop constant factors and nonreal roots, so its result serves to find roots and need not equal
 * the input.
 */
#include "cas/solve/RadicalFactors.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/SignTests.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/Berlekamp.h"
#include "cas/solve/ExpressionCoefficientLists.h"
#include "cas/solve/FactorDriver.h"
#include "cas/solve/FactorLists.h"
#include "cas/solve/FactorLite.h"
#include "cas/solve/RemoveInert.h"
#include "cas/solve/UnivariateFactor.h"

namespace {

// Binomials of higher degree are left whole: n linear factors of cosines
// and sines are no help past it.
constexpr int kMonomialDegreeLimit = 64;

alg_expr_node* rf_rational(int a, int b) { return alg_evaluate(create_divide(alg_from_long(a), alg_from_long(b))); }

alg_expr_node* rf_half() { return rf_rational(1, 2); }

alg_expr_node* rf_root(alg_expr_node* e) { return alg_expression_to_power(e, rf_half()); }

// The list c1*x + c0.
alg_expr_node* rf_linear(alg_expr_node* c1, alg_expr_node* c0) {
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    list = alg_cl_ex_set_coefficient(list, 1, c1);
    return alg_cl_ex_set_coefficient(list, 0, c0);
}

alg_expr_node* rf_constant(alg_expr_node* c) { return alg_cl_ex_set_coefficient(alg_create_tagged(TAG_LIST, 0), 0, c); }

// A number times a sum distributed over the sum, as the factor's constant
// reads best: (2 - 2*i*3^(1/2))/2 becomes 1 - i*3^(1/2).
alg_expr_node* rf_distribute_number(alg_expr_node* c) {
    if (c->tag == TAG_TIMES && c->count == 2 && (c->first->tag == TAG_INTEGER || c->first->tag == TAG_RATIONAL) &&
        c->rest->operand->tag == TAG_PLUS)
        return alg_expand(c);
    return c;
}

bool rf_is_one(const alg_expr_node* x) { return x->tag == TAG_INTEGER && ip_compare_byte(alg_integer_of(x), 1) == 0; }

// |u| becomes u in a root that only its square matters for.
alg_expr_node* rf_remove_abs(alg_expr_node* r) {
    if (r->tag == TAG_ABS) {
        alg_expr_node* u = alg_copy(r->first);
        alg_delete(r);
        return u;
    }
    if (r->tag == TAG_POWER) {
        alg_expr_node* base = rf_remove_abs(alg_copy(r->first));
        alg_expr_node* e = alg_copy(r->rest->operand);
        alg_delete(r);
        return alg_expression_to_power(base, e);
    }
    if (r->tag == TAG_TIMES) {
        alg_expr_node* product = alg_one();
        while (r->count > 0) product = alg_expression_times_expression(product, rf_remove_abs(alg_list_pop(r)));
        alg_delete(r);
        return product;
    }
    return r;
}

bool rf_symbolic(const alg_expr_node* e) { return alg_type_is_present2(e, TAG_SYMBOL, TAG_CONSTN); }

bool rf_negative_real(const alg_expr_node* e) { return alg_is_number(e) && alg_expression_is_minus(e); }

int rf_exponent(const alg_expr_node* pair) { return alg_integer_value(pair->first); }

alg_expr_node* rf_one_member(alg_expr_node* list) { return alg_create_unary(TAG_LIST, list); }

// Exponents of an expression-coefficient list changed in place.
void rf_scale_exponents(alg_expr_node* list, int num, int den) {
    for (int i = 1; i <= list->count; ++i) {
        alg_expr_node* pair = alg_operand(list, i);
        const int e = rf_exponent(pair) * num / den;
        alg_delete(pair->first);
        pair->first = alg_from_long(e);
    }
}

// Everything that reads exponents through rf_exponent relies on this test having passed. The upper
// bound matters because degrees are later cast to int16_t to look up or set a coefficient.
bool rf_integer_exponents(const alg_expr_node* list) {
    for (int i = 1; i <= list->count; ++i) {
        const alg_expr_node* pair = alg_operand(list, i);
        if (pair->tag != TAG_LIST || pair->count != 2 || pair->first->tag != TAG_INTEGER ||
            ip_is_negative(alg_integer_of(pair->first)) || ip_unsigned_compare_long(alg_integer_of(pair->first), 32767) == 1)
            return false;
    }
    return true;
}

// The common divisor of the exponents (at least 1).
int rf_exponent_gcd(const alg_expr_node* list) {
    // Starting from 0 makes the first nonzero exponent the divisor so far, and an exponent of 0
    // changes nothing: 6, 3, 0 gives 6, then 3, then 3. A list holding only a constant ends at 0
    // and is reported as 1.
    int g = 0;
    for (int i = 1; i <= list->count; ++i) {
        int a = g, b = rf_exponent(alg_operand(list, i));
        while (b) {
            const int t = a % b;
            a = b;
            b = t;
        }
        g = a;
    }
    return g < 1 ? 1 : g;
}

} // namespace

// An even whole power loses half its exponent with no absolute value put around the base: u^6
// becomes u^3 even where u^3 is negative. That suits callers that use the root with both signs.
// Anything else, such as u^3, is raised to 1/2 as it stands.
alg_expr_node* alg_simplify_sqrt_term_sign_indeterminate(alg_expr_node* term) {
    if (term->tag == TAG_POWER && term->rest->operand->tag == TAG_INTEGER && !ip_get_bit(alg_integer_of(term->rest->operand), 0)) {
        alg_expr_node* base = alg_copy(term->first);
        ip_integer* half = ip_half(ip_copy(alg_integer_of(term->rest->operand)));
        alg_delete(term);
        return alg_expression_to_power(base, exCreateInteger(half));
    }
    return rf_root(term);
}

alg_expr_node* alg_simplify_sqrt_sign_indeterminate(alg_expr_node* expr) { return expr; }

// Takes the root factor by factor after a light factoring. With complex results allowed every
// factor gets its own root. Otherwise factors that hold a symbol and are not known to be positive
// are gathered in held and share one root, because (x*y)^(1/2) is real when x and y are both
// negative while x^(1/2) and y^(1/2) are not.
alg_expr_node* alg_simplify_sqrt_sign_indeterminate2(alg_expr_node* expr) {
    expr = alg_factor_lite(expr);
    if (expr->tag == TAG_POWER) return alg_simplify_sqrt_term_sign_indeterminate(expr);
    if (expr->tag != TAG_TIMES) return rf_root(expr);
    const bool complex = get_complex_result_ok();
    alg_expr_node* roots = alg_one();
    alg_expr_node* held = alg_one();
    bool carry_minus = false;
    const int n = expr->count;
    for (int i = 1; i <= n; ++i) {
        alg_expr_node* f = alg_copy(alg_operand(expr, i));
        if (carry_minus) {
            // Expanding works the minus sign into a sum: for -4*(1 - x) the first factor becomes 4
            // and the second becomes x - 1.
            f = alg_expand(alg_expression_times_expression(alg_minus_one(), f));
            carry_minus = false;
        }
        // The last factor is excluded since no later one could take the sign over, so a carried
        // minus is never lost.
        if (i < n && alg_is_number(f) && alg_expression_is_minus(f)) {
            // The sign moves on to the next factor, whose root may absorb it.
            f = alg_expression_times_expression(alg_minus_one(), f);
            carry_minus = true;
        }
        if (!complex && alg_type_is_present(f, TAG_SYMBOL) && !alg_is_positive_real_nonzero(f)) held = alg_expression_times_expression(held, f);
        else roots = alg_expression_times_expression(roots, alg_simplify_sqrt_term_sign_indeterminate(f));
    }
    alg_delete(expr);
    // If one power alone was held, its exponent can still be halved; a product of several goes
    // under a common root.
    alg_expr_node* r = held->tag == TAG_POWER ? alg_simplify_sqrt_term_sign_indeterminate(held) : rf_root(held);
    if (!complex) r = rf_remove_abs(r);
    return alg_expression_times_expression(roots, r);
}

namespace {

// Mode 0 leaves the root as a plain power of 1/2; any other mode goes through the factoring above.
alg_expr_node* rf_mode_root(alg_expr_node* e, int mode) { return mode ? alg_simplify_sqrt_sign_indeterminate2(e) : rf_root(e); }

} // namespace

// The roots are cos(t) + i*sin(t) with t = (2*k + 1)*pi/n. For n = 3 the angles are pi/3, pi and
// 5*pi/3, the middle one being -1. With real_only an odd n yields just -1 and an even n an empty
// list.
alg_expr_node* complex_roots_of_minus_one(int n, int real_only) {
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    if (real_only) {
        if (n % 2) alg_append(list, alg_minus_one());
        return list;
    }
    for (int k = 0; k < n; ++k) {
        // A fresh tree is built per call because the cosine and the sine each need an angle of
        // their own.
        auto angle = [&] { return alg_expression_times_expression(rf_rational(2 * k + 1, n), alg_pi()); };
        alg_expr_node* c = alg_apply_unary_tag(TAG_COS, angle());
        alg_expr_node* s = alg_apply_unary_tag(TAG_SIN, angle());
        alg_append(list, alg_expression_plus_expression(c, alg_expression_times_expression(alg_i(), s)));
    }
    return list;
}

// Factors a*x^2 + c as a difference of squares and consumes both coefficients. The sign of a
// decides which part goes under which root, so that a leading minus does not make the root of a
// imaginary.
alg_expr_node* alg_cl_factor_binomial_quadratic_term_x(alg_expr_node* a, alg_expr_node* c, int mode) {
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    if (alg_expression_is_minus(a)) {
        // Here the factors are (t*x + r)*(-t*x + r) with r^2 = c and t^2 = -a: for -4*x^2 + 9, r =
        // 3 and t = 2 give (2*x + 3)*(-2*x + 3).
        alg_expr_node* r = rf_mode_root(c, mode);
        alg_expr_node* t = rf_mode_root(alg_expression_times_expression(alg_minus_one(), a), mode);
        alg_append(out, rf_linear(alg_copy(t), alg_copy(r)));
        alg_append(out, rf_linear(alg_expression_times_expression(alg_minus_one(), t), r));
        return out;
    }
    // Dividing by a leaves the zeros where they are but drops the factor a from the result, which
    // only mode 2 permits.
    if (mode == 2 && (rf_symbolic(a) || rf_symbolic(c)) && alg_is_positive_real_nonzero(c)) {
        c = alg_expression_divided_by_expression(c, a);
        a = alg_one();
    }
    // Here the factors are (t*x + r)*(t*x - r) with r^2 = -c and t^2 = a; 4*x^2 - 9 gives (2*x +
    // 3)*(2*x - 3).
    alg_expr_node* r = rf_mode_root(alg_expression_times_expression(alg_minus_one(), c), mode);
    alg_expr_node* t = rf_mode_root(a, mode);
    alg_append(out, rf_linear(alg_copy(t), alg_copy(r)));
    alg_append(out, rf_linear(t, alg_expression_times_expression(alg_minus_one(), r)));
    return out;
}

// Consumes the list. Without a linear term the work passes to the binomial case; otherwise the
// result is a2*(x + c1)*(x + c2), where c1 and c2 are (a1 - r)/(2*a2) and (a1 + r)/(2*a2) and r is
// the root of the discriminant.
alg_expr_node* alg_cl_factor_quadratic_term_x(alg_expr_node* list, int mode) {
    alg_expr_node* a2 = alg_cl_ex_coefficient(list, 2);
    alg_expr_node* a1 = alg_cl_ex_coefficient(list, 1);
    alg_expr_node* a0 = alg_cl_ex_coefficient(list, 0);
    alg_delete(list);
    if (alg_is_numeric_zero(a1)) {
        alg_delete(a1);
        // In mode 2 the leading coefficient is divided out, and not kept, when both coefficients
        // are symbolic or when both carry a minus sign and one is a number. The signs then cancel
        // before a root is taken: -k*x^2 - 4 turns into x^2 + 4/k.
        if (mode == 2 && ((rf_symbolic(a2) && rf_symbolic(a0)) ||
                          (alg_type_is_present(a2, TAG_SYMBOL) && alg_expression_is_minus(a2) && rf_negative_real(a0)) ||
                          (alg_type_is_present(a0, TAG_SYMBOL) && a0->tag == TAG_TIMES && alg_is_number(a0->first) &&
                           alg_expression_is_minus(a0->first) && rf_negative_real(a2)))) {
            a0 = alg_comden_recursive(alg_expression_divided_by_expression(a0, a2));
            a2 = alg_one();
        }
        return alg_cl_factor_binomial_quadratic_term_x(a2, a0, mode);
    }
    // For 2*x^2 + 3*x + 1 the discriminant is 9 - 8 = 1, so r = 1, s = 1/4, c1 = 1/2 and c2 = 1,
    // which gives 2*(x + 1/2)*(x + 1).
    alg_expr_node* d = alg_expression_minus_expression(alg_expression_times_expression(alg_copy(a1), alg_copy(a1)),
                                                       alg_expression_times_expression(alg_from_byte(4), alg_expression_times_expression(alg_copy(a2), a0)));
    alg_expr_node* r = rf_mode_root(d, mode);
    alg_expr_node* s = alg_expression_divided_by_expression(rf_half(), alg_copy(a2));
    alg_expr_node* c1 = alg_expression_times_expression(alg_expression_minus_expression(alg_copy(a1), alg_copy(r)), alg_copy(s));
    alg_expr_node* c2 = alg_expression_times_expression(alg_expression_plus_expression(a1, r), s);
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    if (!rf_is_one(a2)) alg_append(out, rf_constant(a2));
    else alg_delete(a2);
    alg_append(out, rf_linear(alg_one(), rf_distribute_number(c1)));
    alg_append(out, rf_linear(alg_one(), rf_distribute_number(c2)));
    return out;
}

// Factors c1*x^n + c0 by solving x^n = d with d = -c0/c1: each factor is x - w*r, where r is an
// nth root of d or -d and w runs through the roots of 1 or of -1. For 2*x^3 + 16, d = -8, so r
// comes from 8 and w = -1 contributes x + 2. With real_roots_only the nonreal factors are left
// out, and the list no longer multiplies out to the binomial.
alg_expr_node* alg_cl_factor_monomial_term_x(alg_expr_node* list, int real_roots_only) {
    const int n = alg_cl_ex_degree(list);
    alg_expr_node* c1 = alg_remove_inert(alg_cl_ex_coefficient(list, static_cast<int16_t>(n)));
    alg_expr_node* c0 = alg_remove_inert(alg_cl_ex_coefficient(list, 0));
    alg_expr_node* d = alg_expression_times_expression(alg_minus_one(), alg_expression_divided_by_expression(c0, alg_copy(c1)));
    alg_expr_node* roots = nullptr;
    if (!alg_expression_is_minus(d)) {
        roots = complex_roots_of_one(alg_from_long(n), real_roots_only);
    } else if (real_roots_only && alg_type_is_present(d, TAG_SYMBOL)) {
        // A minus in front of a symbol does not settle the sign of d, so d keeps it: x^3 + k gives
        // x - (-k)^(1/3).
        roots = alg_create_unary(TAG_LIST, alg_one());
    } else {
        d = alg_expression_times_expression(alg_minus_one(), d);
        roots = complex_roots_of_minus_one(n, real_roots_only);
    }
    alg_expr_node* r = alg_expression_to_power(d, rf_rational(1, n));
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    while (roots->count > 0) {
        alg_expr_node* w = alg_list_pop(roots);
        alg_append(out, rf_linear(alg_one(), alg_expression_times_expression(alg_minus_one(), alg_expression_times_expression(w, alg_copy(r)))));
    }
    alg_delete(roots);
    alg_delete(r);
    alg_delete(list);
    if (!rf_is_one(c1)) alg_append(out, rf_constant(c1));
    else alg_delete(c1);
    return out;
}

namespace {

// A three-term list a·x^(2c) + b·x^c + d with c > 1 the gcd of its
// exponents: true, with the exponents divided by c so that a quadratic is
// left.
bool alg_cl_is_hidden_quadratic(alg_expr_node* list, int* c) {
    *c = rf_exponent_gcd(list);
    // With three distinct exponents, a gcd of c and a top exponent of 2*c leave only 2*c, c and 0.
    // For x^6 + x^4 + 1 the gcd is 2 but the degree is not 4, so the list stays untouched.
    if (*c <= 1 || alg_cl_ex_degree(list) != 2 * *c) return false;
    rf_scale_exponents(list, 1, *c);
    return true;
}

// c1·x^n + c0·x^k with k > 0: both exponents lowered by k in place and the
// list of x^k returned; null when k is 0.
alg_expr_node* alg_change_term_x(alg_expr_node* list) {
    // The second pair must hold the lower exponent, or the first would turn negative. From x^5 +
    // 3*x^2, k = 2 leaves x^3 + 3 and returns the list of x^2.
    const int k = rf_exponent(alg_operand(list, 2));
    if (k <= 0) return nullptr;
    for (int i = 1; i <= list->count; ++i) {
        alg_expr_node* pair = alg_operand(list, i);
        const int e = rf_exponent(pair) - k;
        alg_delete(pair->first);
        pair->first = alg_from_long(e);
    }
    alg_expr_node* power = alg_create_tagged(TAG_LIST, 0);
    return alg_cl_ex_set_coefficient(power, static_cast<int16_t>(k), alg_one());
}

} // namespace

namespace {

bool rf_is_rational(const alg_expr_node* e) { return e->tag == TAG_INTEGER || e->tag == TAG_RATIONAL; }

// A quadratic coefficient list with whole or fractional coefficients and a
// discriminant below 0: no real root. Borrowed.
bool rf_rational_without_real_roots(const alg_expr_node* list) {
    alg_expr_node* a2 = alg_cl_ex_coefficient(list, 2);
    alg_expr_node* a1 = alg_cl_ex_coefficient(list, 1);
    alg_expr_node* a0 = alg_cl_ex_coefficient(list, 0);
    if (!rf_is_rational(a2) || !rf_is_rational(a1) || !rf_is_rational(a0)) {
        alg_delete(a2);
        alg_delete(a1);
        alg_delete(a0);
        return false;
    }
    // x^2 + x + 1 gives 1 - 4 = -3 and counts as having no real root; a discriminant of 0 does
    // not.
    alg_expr_node* d = alg_expression_minus_expression(alg_expression_times_expression(alg_copy(a1), a1),
                                                       alg_expression_times_expression(alg_from_byte(4), alg_expression_times_expression(a2, a0)));
    const bool negative = rf_is_rational(d) && alg_numeric_sign(d) < 0;
    alg_delete(d);
    return negative;
}

} // namespace

// Consumes the list and returns a list of coefficient lists, one for each factor. What fits no
// method comes back whole as the only member, so callers need no failure path.
alg_expr_node* alg_cl_factor_term_x(alg_expr_node* list, const alg_expr_node* x, int mode) {
    if (!list || list->tag != TAG_LIST || !rf_integer_exponents(list)) return rf_one_member(list);
    const int degree = alg_cl_ex_degree(list);
    const bool keepComplexPairs = mode == ALG_FACTOR_REAL_MODE;
    // The real mode differs from mode 0 only in the test at degree 2, which keeps a quadratic
    // without real roots in one piece.
    if (keepComplexPairs) mode = 0;
    if (degree == 2) {
        if (keepComplexPairs && rf_rational_without_real_roots(list)) return rf_one_member(list);
        return alg_cl_factor_quadratic_term_x(list, mode);
    }
    int c = 1;
    if (list->count == 3 && alg_cl_is_hidden_quadratic(list, &c)) {
        // x^6 - 9*x^3 + 8 has c = 3 and is factored as u^2 - 9*u + 8, giving u - 8 and u - 1.
        // Scaling the exponents back makes these x^3 - 8 and x^3 - 1, which are factored in turn.
        // The recursion ends because a part has at most degree c, half of what came in.
        alg_expr_node* parts = alg_cl_factor_quadratic_term_x(list, mode);
        alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
        while (parts->count > 0) {
            alg_expr_node* u = alg_list_pop(parts);
            rf_scale_exponents(u, c, 1);
            alg_expr_node* more = alg_cl_factor_term_x(u, x, mode);
            while (more->count > 0) alg_append(out, alg_list_pop(more));
            alg_delete(more);
        }
        alg_delete(parts);
        return out;
    }
    if (list->count == 2 && degree <= kMonomialDegreeLimit) {
        // A common power of x must come out first, since the binomial method reads its constant
        // term at exponent 0. It rejoins the result as a factor of its own.
        alg_expr_node* power = alg_change_term_x(list);
        alg_expr_node* out = alg_cl_ex_degree(list) >= 1 ? alg_cl_factor_monomial_term_x(list, mode == 2) : rf_one_member(list);
        if (power) alg_append(out, power);
        return out;
    }
    return rf_one_member(list);
}

// Consumes factor, borrows x. A power has its base factored and its exponent put back, so (x^2 -
// 2)^3 is handled through x^2 - 2 instead of at degree 6.
alg_expr_node* alg_factor_term_x(alg_expr_node* factor, const alg_expr_node* x, int mode) {
    if (factor->tag == TAG_POWER) {
        alg_expr_node* base = alg_factor_term_x(alg_copy(factor->first), x, mode);
        alg_expr_node* e = alg_copy(factor->rest->operand);
        alg_delete(factor);
        return alg_expression_to_power(base, e);
    }
    if (!alg_is_present(x, factor)) return factor;
    // The list is made from a copy so that a factor that is no polynomial in x can be returned
    // unchanged.
    alg_expr_node* list = alg_coefflist_noexpand(alg_copy(factor), x);
    if (!list || list->tag != TAG_LIST || !rf_integer_exponents(list)) {
        alg_delete(list);
        return factor;
    }
    alg_delete(factor);
    return alg_cl_expression_from_factor_list(alg_cl_factor_term_x(list, x, mode), alg_copy(x));
}

// Only the top-level product is taken apart, and no polynomial factoring happens first: a sum that
// is not already split is treated as one factor.
alg_expr_node* alg_factor_x_as_product_perhaps_simplify(alg_expr_node* expr, const alg_expr_node* x, int mode) {
    if (expr->tag != TAG_TIMES) return alg_factor_term_x(expr, x, mode);
    alg_expr_node* product = alg_one();
    while (expr->count > 0) product = alg_expression_times_expression(product, alg_factor_term_x(alg_list_pop(expr), x, mode));
    alg_delete(expr);
    return product;
}

alg_expr_node* alg_factor_x_as_product(alg_expr_node* expr, const alg_expr_node* x) {
    return alg_factor_x_as_product_perhaps_simplify(expr, x, 0);
}

namespace {

alg_expr_node* rf_factor_x_in_mode(alg_expr_node* expr, const alg_expr_node* x, int mode) {
    // The test has to come before the conversion, which replaces the floating-point coefficients
    // it looks for. alg_factor then works on rationals, and the floats are restored before the
    // roots are taken, so these are formed from floating-point coefficients.
    const bool reals = alg_type_is_present(expr, TAG_REAL);
    if (reals) expr = alg_make_coeffs_rationals(expr);
    alg_expr_node* f = alg_factor(expr);
    if (reals) f = alg_make_coeffs_floats(alg_make_unit_lc(f));
    return alg_factor_x_as_product_perhaps_simplify(f, x, mode);
}

} // namespace

alg_expr_node* alg_factor_x(alg_expr_node* expr, const alg_expr_node* x) { return rf_factor_x_in_mode(expr, x, 0); }

alg_expr_node* alg_factor_x_real(alg_expr_node* expr, const alg_expr_node* x) {
    return rf_factor_x_in_mode(expr, x, ALG_FACTOR_REAL_MODE);
}

// Mode 2 may lose constant and nonreal factors, so the product is meant for reading off roots and
// not as a replacement for expr.
alg_expr_node* alg_factor_x_as_product_solve(alg_expr_node* expr, const alg_expr_node* x) {
    return alg_factor_x_as_product_perhaps_simplify(expr, x, 2);
}

alg_expr_node* alg_factor_quadratic(alg_expr_node* expr, const alg_expr_node* x) {
    return alg_factor_x_as_product_perhaps_simplify(expr, x, 2);
}

// Returns one coefficient list for each factor instead of a product, for callers that go on
// working with coefficients. A result that is not a product gives a list with a single member.
alg_expr_node* alg_factor_x_cl(alg_expr_node* expr, const alg_expr_node* x) {
    alg_expr_node* f = alg_factor_x_as_product_perhaps_simplify(expr, x, 0);
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    if (f->tag == TAG_TIMES) {
        while (f->count > 0) alg_append(out, alg_coefflist_noexpand(alg_list_pop(f), x));
        alg_delete(f);
    } else {
        alg_append(out, alg_coefflist_noexpand(f, x));
    }
    return out;
}
