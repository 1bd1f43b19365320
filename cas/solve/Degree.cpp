/*
 * Measures how high a variable occurs in an expression tree by recursion over sums, products and
 * powers, in two readings. The first counts from 0 upward and gives every number, zero included,
 * degree 0. The second serves polynomial code, where zero lies below the constants and negative
 * exponents lower the degree. Entry points built on the first reading rely on the clamping inside
 * the recursion to make their 16-bit casts exact. The leading coefficient is instead read off a
 * coefficient list built from a copy.
 */
#include "cas/solve/Degree.h"

#include "cas/algebra/Collect.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Modes.h"
#include "cas/solve/ExpressionCoefficientLists.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"

namespace {

constexpr int kDegreeCap = 32767;

// A non-negative integer exponent, -1 for anything else; large values come
// back as kDegreeCap + 1.
long degree_exponent(const alg_expr_node* e) {
    if (!e || e->tag != TAG_INTEGER) return -1;
    const ip_integer* v = alg_integer_of(e);
    if (ip_is_negative(v)) return -1;
    // The size is tested before the conversion, so an integer of any length becomes a long only
    // when it fits.
    if (ip_unsigned_compare_long(v, kDegreeCap) == 1) return kDegreeCap + 1L;
    return ip_integer_to_long(v);
}

long degree_clamp(long d) { return d > kDegreeCap ? kDegreeCap : d; }

} // namespace

int alg_recursive_degree(const alg_expr_node* expr, const alg_expr_node* x, int cap) {
    if (!expr) return 0;
    alg_check_stack();
    switch (expr->tag) {
    case TAG_TIMES: {
        long sum = 0;
        // Clamping after each factor holds the running sum at 32767 however many factors follow.
        for (int i = 1; i <= expr->count; ++i) sum = degree_clamp(sum + alg_recursive_degree(alg_operand(expr, i), x, cap));
        return static_cast<int>(sum);
    }
    case TAG_PLUS: {
        int best = 0;
        for (int i = 1; i <= expr->count; ++i) {
            const int d = alg_recursive_degree(alg_operand(expr, i), x, cap);
            if (d > best) best = d;
        }
        return best;
    }
    case TAG_POWER: {
        if (expr->count != 2) return 0;
        const int d = alg_recursive_degree(expr->first, x, cap);
        const long n = degree_exponent(expr->rest->operand);
        if (d == 0 || n < 0) return 0;
        if (cap && n > kDegreeCap) return kDegreeCap;
        // The operands are at most 32767 and 32768, so the product fits even a 32-bit long before
        // it is clamped: (x^2)^20000 gives 40000 and comes back as 32767.
        return static_cast<int>(degree_clamp(static_cast<long>(d) * n));
    }
    case TAG_INTEGER:
    case TAG_REAL:
    case TAG_RATIONAL:
    case TAG_COMPLEX:
        return 0;
    default:
        // The node is compared whole, so sin(x) has degree 0 in x but degree 1 in sin(x).
        if (x && x->tag == TAG_LIST) return alg_is_member(expr, x) ? 1 : 0;
        return alg_are_same(expr, x) ? 1 : 0;
    }
}

int16_t alg_degree(const alg_expr_node* expr, const alg_expr_node* x) {
    return static_cast<int16_t>(alg_recursive_degree(expr, x, 0));
}

int16_t alg_degree_max(const alg_expr_node* expr, const alg_expr_node* x) {
    return static_cast<int16_t>(alg_recursive_degree(expr, x, 1));
}

int16_t alg_poly_degree(const alg_expr_node* expr, const alg_expr_node* x) {
    if (!expr || alg_is_numeric_zero(expr)) return -kDegreeCap;
    alg_check_stack();
    switch (expr->tag) {
    case TAG_TIMES: {
        if (expr->count == 0) break;
        long sum = 0;
        for (int i = 1; i <= expr->count; ++i) {
            sum += alg_poly_degree(alg_operand(expr, i), x);
            if (sum > kDegreeCap - 1) return kDegreeCap;
        }
        return static_cast<int16_t>(sum);
    }
    case TAG_POWER: {
        if (expr->count != 2) return 0;
        const long b = alg_poly_degree(expr->first, x);
        if (b == 0) return 0;
        // Any integer exponent up to 32767 in magnitude counts, so that x^300
        // is no constant.
        const alg_expr_node* e = expr->rest->operand;
        if (e->tag == TAG_INTEGER && ip_unsigned_compare_long(alg_integer_of(e), kDegreeCap) != 1) {
            const long d = b * ip_integer_to_long(alg_integer_of(e));
            if (d >= -(kDegreeCap - 1) && d <= kDegreeCap - 1) return static_cast<int16_t>(d);
        }
        break;
    }
    case TAG_PLUS: {
        if (expr->count == 0) return 0;
        // Starting from the first term instead of 0 keeps the degree of a sum of negative powers:
        // x^-1 + x^-2 gives -1.
        int16_t best = alg_poly_degree(expr->first, x);
        for (int i = 2; i <= expr->count; ++i) {
            const int16_t d = alg_poly_degree(alg_operand(expr, i), x);
            if (d > best) best = d;
        }
        return best;
    }
    default:
        break;
    }
    if (alg_are_same(expr, x)) return 1;
    // With decimals allowed, expr may already hold x in approximated form, so x is approximated
    // too before the two count as different. The tag test spares that work for nodes of another
    // kind.
    if (alg_is_numeric_flag(expr) || !get_decimal_calc_ok() || !x || expr->tag != x->tag) return 0;
    alg_expr_node* approx = alg_approximate(alg_copy(x));
    const bool same = alg_are_same(expr, approx);
    alg_delete(approx);
    return same ? 1 : 0;
}

int16_t alg_maxdegree(const alg_expr_node* expr, const alg_expr_node* point) {
    int best = 0;
    bool any = false;
    if (point)
        for (int i = 1; i <= point->count; ++i) {
            const alg_expr_node* pair = alg_operand(point, i);
            // An entry without operands is taken as the variable itself.
            const alg_expr_node* v = pair->count > 0 ? pair->first : pair;
            const int d = alg_recursive_degree(expr, v, 0);
            if (!any || d > best) best = d;
            any = true;
        }
    return static_cast<int16_t>(best);
}

alg_expr_node* alg_leading_coefficient(const alg_expr_node* expr, const alg_expr_node* x) {
    alg_expr_node* list = alg_coefficient_list(alg_copy(expr), x);
    alg_expr_node* lc = alg_cl_ex_leading_coefficient(list);
    alg_delete(list);
    return lc;
}
