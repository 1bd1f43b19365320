/*
 * Tells whether the argument of a real function leaves its domain at a limit point.
 * alg_outside_domain walks the expression from the operands up and picks the interval for each
 * function; alg_outside_specific_domain puts the point into the argument and compares the value
 * with the bounds. A value on a bound is settled by the direction of approach, through the first
 * derivative there that is not zero. A value that is neither a number nor an infinity counts as
 * inside. Expressions are borrowed throughout, while the bounds are consumed.
 */
#include "cas/calculus/LimitDomain.h"

#include "cas/calculus/Derivative.h"
#include "cas/calculus/LimitEngine.h"
#include "cas/calculus/LimitMain.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"

namespace {

int domain_is_real_number(const alg_expr_node* v) {
    return v && (v->tag == TAG_INTEGER || v->tag == TAG_RATIONAL || v->tag == TAG_REAL);
}

// An exponent p/q with q even.
int domain_even_root(const alg_expr_node* k) {
    if (!k || k->tag != TAG_RATIONAL || k->count != 2) return 0;
    const alg_expr_node* q = alg_operand(k, 2);
    if (q->tag != TAG_INTEGER) return 0;
    const ip_integer* bi = alg_integer_of(q);
    return bi->length >= 1 && (bi->digit[0] & 1) == 0;
}

// Orders of derivatives tried for the side of a bound, and the size past
// which they are not taken.
constexpr int kDomainMaxOrder = 6;
constexpr int kDomainMaxNodes = 300;

} // namespace

// The side from which u reaches its value at a: 1 from above, -1 from below, 0 when not known; c
// is the direction of x. Near a, u(x) - u(a) has the sign of the first nonzero derivative times (x
// - a)^k. For 1 - cos(x) at 0 the first derivative is 0 and the second is 1, so the answer is 1
// from both sides.
int alg_limit_side_sign(const alg_expr_node* u, const alg_expr_node* x, const alg_expr_node* a, int c) {
    alg_expr_node* du = alg_copy(u);
    int sign = 0;
    // At an infinity only the first derivative is read.
    const int orders = alg_limit_has_infinity(a) ? 1 : kDomainMaxOrder;
    for (int k = 1; k <= orders && sign == 0; ++k) {
        du = alg_derivativeABS(du, x);
        if (alg_nodecount(du) > kDomainMaxNodes) break;
        alg_expr_node* r = apply_safe_subst(alg_copy(du), x, a);
        int b = 0;
        bool zero = false;
        if (domain_is_real_number(r)) {
            b = alg_numeric_sign(r);
            zero = b == 0;
        } else if (alg_is_positive_real_heaviside(r)) {
            b = 1;
        } else if (alg_is_negative_real(r)) {
            b = -1;
        }
        alg_delete(r);
        // A higher derivative decides only while all lower ones are known to be zero, so a value
        // of unknown sign ends the search with 0.
        if (!zero && b == 0) break;
        // For x below a, (x - a)^k is negative when k is odd, which turns the sign round.
        sign = (k % 2 == 1 && c < 0) ? -b : b;
    }
    alg_delete(du);
    return sign;
}

int alg_wrong_side_of_domain_boundary(const alg_expr_node* u, const alg_expr_node* x, const alg_expr_node* a, int d,
                                      int side) {
    const int c = d > 0 ? 1 : (d < 0 ? -1 : 0);
    if (c == 0) return 0;
    // For x at 0 from below and the lower bound 0 the product is (-1)·(-1) = 1, so outside. An
    // unknown side gives 0 and counts as inside.
    return side * alg_limit_side_sign(u, x, a, c) > 0;
}

namespace {

// u equals the bound of the side (-1 lower, 1 upper) at a. From one side it
// is outside when u leaves the domain there; from both sides it is inside
// only when u is known to stay in the domain on either side (1 - cos(x)
// at 0 does), since a two-sided limit needs both.
int domain_bound_outside(const alg_expr_node* u, const alg_expr_node* x, const alg_expr_node* a, int d, int side) {
    if (d != 0) return alg_wrong_side_of_domain_boundary(u, x, a, d, side);
    // Unlike the one-sided test, an unknown sign (0) counts as outside here.
    return side * alg_limit_side_sign(u, x, a, 1) >= 0 || side * alg_limit_side_sign(u, x, a, -1) >= 0;
}

} // namespace

int alg_outside_specific_domain(const alg_expr_node* u, const alg_expr_node* x, const alg_expr_node* a, int d,
                                alg_expr_node* lo, alg_expr_node* hi) {
    alg_expr_node* v = apply_safe_subst(alg_copy(u), x, a);
    int outside = 0;
    // Minus infinity breaks a lower bound; every other infinity, one without sign included, is
    // held against the upper bound. A missing bound cannot be broken.
    if (v && v->tag == TAG_INFINITY) {
        if (alg_is_minus_infinity(v))
            outside = lo != nullptr;
        else
            outside = hi != nullptr;
    } else if (domain_is_real_number(v)) {
        if (lo) {
            // The comparison gives 2 for v below the bound, 1 for v above it and 0 for equality;
            // only equality needs the direction.
            const int cmp = alg_numeric_compare(v, lo);
            if (cmp == 2)
                outside = 1;
            else if (cmp == 0)
                outside = domain_bound_outside(u, x, a, d, -1);
        }
        if (hi && !outside) {
            const int cmp = alg_numeric_compare(v, hi);
            if (cmp == 1)
                outside = 1;
            else if (cmp == 0)
                outside = domain_bound_outside(u, x, a, d, 1);
        }
    }
    alg_delete(v);
    alg_delete(lo);
    alg_delete(hi);
    return outside;
}

// One operand outside its domain at any depth settles the answer. A piecewise is not entered, so
// what its branches hold is not counted.
int alg_outside_domain(const alg_expr_node* e, const alg_expr_node* x, const alg_expr_node* a, int d) {
    if (!e || alg_is_leaf(e) || e->tag == TAG_PIECEWISE) return 0;
    for (int i = 1; i <= e->count; ++i)
        if (alg_outside_domain(alg_operand(e, i), x, a, d)) return 1;
    const alg_expr_node* u = e->first;
    switch (e->tag) {
    case TAG_ARCSIN:
    case TAG_ARCCOS:
    case TAG_ARCTANH:
        return alg_outside_specific_domain(u, x, a, d, alg_minus_one(), alg_one());
    case TAG_LN:
    case TAG_LOG:
        // Without a direction each side is tested alone and one bad side is enough. ln(x) at 0 is
        // outside because of the left side, while ln(x^2) stays inside on both. An unknown side
        // counts as inside here, unlike in the two-sided test of the other functions.
        if (d == 0)
            return alg_outside_specific_domain(u, x, a, 1, alg_zero(), nullptr) ||
                   alg_outside_specific_domain(u, x, a, -1, alg_zero(), nullptr);
        return alg_outside_specific_domain(u, x, a, d, alg_zero(), nullptr);
    case TAG_ARCCOSH:
        return alg_outside_specific_domain(u, x, a, d, alg_one(), nullptr);
    case TAG_POWER:
        if (e->count == 2 && domain_even_root(alg_operand(e, 2)))
            return alg_outside_specific_domain(u, x, a, d, alg_zero(), nullptr);
        return 0;
    default:
        return 0;
    }
}
