/*
 * Finds greatest common divisors by recursion between two layers. alg_gcd sends products and
 * powers to the alg_remove_gcd_* functions, which split them until plain operands are left, expand
 * those and pass them to alg_gcd_noexpand. That one settles numbers and rationals, picks one
 * shared kernel and hands two coefficient lists to alg_cl_ex_gcd, which calls alg_gcd again on the
 * contents, so the other kernels are dealt with inside the coefficients. alg_pseudo_egcd runs a
 * remainder sequence of its own that also carries the cofactors. Trees are owned by hand: an
 * argument still needed after a consuming call has to be copied first.
 */
#include "cas/solve/PolynomialGcd.h"

#include <utility>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/SignTests.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListSets.h"
#include "cas/solve/ExpressionCoefficientLists.h"
#include "cas/solve/Degree.h"
#include "cas/solve/GcdImage.h"
#include "cas/solve/IntegerCoefficientLists.h"
#include "cas/solve/PseudoDivision.h"
#include "cas/solve/VarList.h"

namespace {

// Powers with more than this many factors are not taken apart.
constexpr long kGcdMaxPowerSplit = 1000;
// Bounds both the exponents that are converted to machine integers and the lower of the two list
// degrees in alg_cl_ex_gcd.
constexpr int kGcdDegreeLimit = 32767;

// The coefficient list of the constant c (consumed).
alg_expr_node* gcd_constant_list(alg_expr_node* c) {
    // The list holds one (degree, coefficient) pair, here (0, c), the same layout from which
    // alg_gcd_noexpand reads the leading coefficient.
    alg_expr_node* constant = alg_create_tagged(TAG_LIST, 0);
    return alg_append(constant, alg_create_binary(TAG_LIST, alg_zero(), c));
}

bool gcd_has_infinity(const alg_expr_node* e) { return alg_type_is_present(e, TAG_INFINITY); }

// The exponent of a power as a machine integer when it is an integer of at
// most 32767 in magnitude; other exponents give false.
bool gcd_small_integer_exponent(const alg_expr_node* p, long* n) {
    if (!p || p->tag != TAG_POWER || p->count != 2) return false;
    const alg_expr_node* e = p->rest->operand;
    // The comparison is on the magnitude, so -5 passes as well as 5, and callers that need a
    // positive exponent must test the sign. On false *n is left untouched.
    if (e->tag != TAG_INTEGER || ip_unsigned_compare_long(alg_integer_of(e), kGcdDegreeLimit) == 1) return false;
    *n = ip_integer_to_long(alg_integer_of(e));
    return true;
}

// x^3 qualifies; x^0, x^-2 and x^n do not.
bool gcd_positive_power(const alg_expr_node* p) {
    long n = 0;
    return gcd_small_integer_exponent(p, &n) && n > 0;
}

// Not the opposite of gcd_positive_power: x^0 and x^40000 fail both tests. Such powers still enter
// the structural layer, but are not taken apart there.
bool gcd_nonpolynomial_power(const alg_expr_node* p) {
    if (!p || p->tag != TAG_POWER || p->count != 2) return false;
    const alg_expr_node* e = p->rest->operand;
    return e->tag != TAG_INTEGER || ip_is_negative(alg_integer_of(e));
}

// Consumes base. An exponent of 1 returns the base itself, so no power node with exponent 1 is
// built.
alg_expr_node* gcd_power(alg_expr_node* base, long n) {
    if (n == 1) return base;
    return alg_expression_to_power(base, alg_from_long(static_cast<int32_t>(n)));
}

// Splits off a power's base; the power shell is freed.
alg_expr_node* gcd_take_base(alg_expr_node* p) {
    // The copy must come before the delete, which frees the base along with the power.
    alg_expr_node* base = alg_copy(p->first);
    alg_delete(p);
    return base;
}

// Operand 1 is the numerator and operand 2 the denominator; the copy outlives the rational, which
// the caller deletes right after.
alg_expr_node* gcd_rational_part(const alg_expr_node* r, int i) { return alg_copy(alg_operand(r, i)); }

} // namespace

// Start with g = 0 to get the plain content, since gcd(0, n) is n: for 6*x + 4 the running value
// goes 0, 6, 2.
ip_integer* ip_recursive_gcd(const alg_expr_node* expr, ip_integer* g) {
    if (!expr) {
        ip_delete(g);
        return ip_integer_from_byte(1);
    }
    switch (expr->tag) {
    case TAG_TIMES:
        // Only the first factor is looked at, so a numeric coefficient has to stand in front; x*y
        // gives 1.
        if (expr->count > 0) return ip_recursive_gcd(expr->first, g);
        break;
    case TAG_INTEGER:
        return ip_gcd(g, ip_copy(alg_integer_of(expr)));
    case TAG_PLUS:
        for (int i = 1; i <= expr->count; ++i) {
            g = ip_recursive_gcd(alg_operand(expr, i), g);
            // Once the gcd is 1 no further term can change it.
            if (ip_compare_byte(g, 1) == 0) break;
        }
        return g;
    default:
        break;
    }
    ip_delete(g);
    return ip_integer_from_byte(1);
}

namespace {

// The pseudo-remainders grow with every step (a factor of the leading
// coefficient each time, so degree 6 already overflows the integers): the
// integer common to r, s and t is divided out, which keeps s*a + t*b = r.
void egcd_remove_common_content(alg_expr_node** r, alg_expr_node** s, alg_expr_node** t) {
    // A zero r adds nothing to the gcd, so s and t then decide it alone.
    ip_integer* g = ip_recursive_gcd(*r, ip_integer_from_byte(0));
    g = ip_recursive_gcd(*s, g);
    g = ip_recursive_gcd(*t, g);
    // A gcd of 1 leaves nothing to divide out, and 0 arises when all three are zero, where
    // dividing would be invalid.
    if (ip_is_negative(g) || ip_compare_byte(g, 1) <= 0) {
        ip_delete(g);
        return;
    }
    alg_expr_node* divisor = exCreateInteger(g);
    for (alg_expr_node** p : {r, s, t})
        *p = alg_expand(alg_expression_divided_by_expression(*p, alg_copy(divisor)));
    alg_delete(divisor);
}

} // namespace

ip_integer* ip_integer_content(alg_expr_node* expr) {
    ip_integer* g = ip_recursive_gcd(expr, ip_integer_from_byte(0));
    alg_delete(expr);
    return g;
}

alg_expr_node* alg_gcd_integer_expression(alg_expr_node* n, alg_expr_node* expr) {
    // Expanding first brings the integer coefficients to the front of the terms, where
    // ip_recursive_gcd reads them. For n = 4 and 6*x + 10 the content is 2 and so is the result.
    ip_integer* content = ip_integer_content(alg_expand(expr));
    ip_integer* g = ip_gcd(ip_copy(alg_integer_of(n)), content);
    alg_delete(n);
    return exCreateInteger(g);
}

alg_expr_node* alg_gcd(alg_expr_node* a, alg_expr_node* b) {
    if (gcd_has_infinity(a) || gcd_has_infinity(b)) {
        alg_delete(a);
        alg_delete(b);
        return alg_one();
    }
    if (alg_is_numeric_zero(a) || alg_is_numeric_zero(b)) {
        // After the swap a is the zero and b the survivor. A non-numeric survivor gives 1 here,
        // whereas alg_gcd_noexpand(0, x) returns x.
        if (alg_is_numeric_zero(b)) std::swap(a, b);
        alg_delete(a);
        if (alg_is_non_complex_number(b)) return b;
        alg_delete(b);
        return alg_one();
    }
    const bool structural = a->tag == TAG_TIMES || a->tag == TAG_POWER || b->tag == TAG_TIMES || b->tag == TAG_POWER;
    // A top-level power with a negative or non-integer exponent sends both operands to the
    // expanding route instead.
    if (structural && !gcd_nonpolynomial_power(a) && !gcd_nonpolynomial_power(b)) {
        // Only the common factor is wanted; the quotients left in a and b are thrown away.
        alg_expr_node* g = alg_remove_gcd_term_term(&a, &b);
        alg_delete(a);
        alg_delete(b);
        return g;
    }
    return alg_gcd_noexpand(alg_expand(a), alg_expand(b));
}

// Picks the split by the shape of the operands, swapping their roles so that the one to be taken
// apart comes first. The invariant is that the returned factor times the new *a is the old *a, and
// likewise for *b.
alg_expr_node* alg_remove_gcd_term_term(alg_expr_node** a, alg_expr_node** b) {
    if ((*a)->tag == TAG_TIMES) return alg_remove_gcd_product_term(a, b);
    if (gcd_positive_power(*a)) {
        if ((*b)->tag == TAG_TIMES) return alg_remove_gcd_product_term(b, a);
        if (gcd_positive_power(*b)) return alg_remove_gcd_power_power(a, b);
        return alg_remove_gcd_power_term(a, b);
    }
    if ((*b)->tag == TAG_TIMES) return alg_remove_gcd_product_term(b, a);
    long n = 0;
    if (gcd_small_integer_exponent(*b, &n)) return alg_remove_gcd_power_term(b, a);
    *a = alg_expand(*a);
    *b = alg_expand(*b);
    // An error from either expansion ends up in *a, with *b set to 1 and 0 returned as the common
    // factor.
    if ((*a)->tag == TAG_ERROR) {
        alg_delete(*b);
        *b = alg_one();
        return alg_zero();
    }
    if ((*b)->tag == TAG_ERROR) {
        alg_delete(*a);
        *a = *b;
        *b = alg_one();
        return alg_zero();
    }
    // alg_gcd_noexpand consumes its arguments, while the originals are still needed for the
    // quotients.
    alg_expr_node* g = alg_gcd_noexpand(alg_copy(*a), alg_copy(*b));
    if (alg_is_numeric_one(g)) return g;
    *a = alg_quotient(*a, alg_copy(g));
    *b = alg_quotient(*b, alg_copy(g));
    return g;
}

// Each factor is matched against what the earlier ones left of *b, so no common part is counted
// twice. For 6*x and 4*x, the factor 6 takes out 2 and leaves 3 and 2*x; then x takes out x. The
// result is 2*x, with quotients 3 and 2.
alg_expr_node* alg_remove_gcd_product_term(alg_expr_node** p, alg_expr_node** b) {
    alg_expr_node* product = *p;
    alg_expr_node* rest = alg_one();
    alg_expr_node* common = alg_one();
    for (int i = 1; i <= product->count; ++i) {
        alg_expr_node* f = alg_copy(alg_operand(product, i));
        alg_expr_node* c = alg_remove_gcd_term_term(&f, b);
        rest = alg_expression_times_expression(rest, f);
        common = alg_expression_times_expression(common, c);
    }
    alg_delete(product);
    *p = rest;
    return common;
}

alg_expr_node* alg_remove_gcd_power_term(alg_expr_node** p, alg_expr_node** b) {
    long n = 0;
    // An exponent outside 1 to kGcdMaxPowerSplit returns 1 with both operands unchanged.
    if (!gcd_small_integer_exponent(*p, &n) || n <= 0 || n > kGcdMaxPowerSplit) return alg_one();
    // This frees *p, which must not be read again until rest is stored in it.
    alg_expr_node* u = gcd_take_base(*p);
    alg_expr_node* rest = alg_one();
    alg_expr_node* common = alg_one();
    for (long i = 1; i <= n; ++i) {
        alg_expr_node* t = alg_copy(u);
        alg_expr_node* c = alg_remove_gcd_term_term(&t, b);
        rest = alg_expression_times_expression(rest, t);
        if (alg_is_numeric_one(c)) {
            alg_delete(c);
            // Once one copy of the base shares nothing with *b, the remaining copies cannot either
            // and go back as one power. For (x+1)^5 against x^2 + 2*x + 1, two copies match, the
            // third gives 1, and rest becomes (x+1)*(x+1)^2.
            if (i < n) rest = alg_expression_times_expression(rest, gcd_power(alg_copy(u), n - i));
            break;
        }
        common = alg_expression_times_expression(common, c);
    }
    alg_delete(u);
    *p = rest;
    return common;
}

// Both operands must be positive powers, because the results of the exponent conversions are not
// checked. The bases are compared once instead of factor by factor, as r^m divides both u^m and
// v^n when r divides u and v and m <= n.
alg_expr_node* alg_remove_gcd_power_power(alg_expr_node** p, alg_expr_node** q) {
    long m = 0;
    long n = 0;
    gcd_small_integer_exponent(*p, &m);
    gcd_small_integer_exponent(*q, &n);
    if (m > n) {
        // Swaps only the local pointers, so each quotient still lands in the caller's own
        // variable.
        std::swap(p, q);
        std::swap(m, n);
    }
    alg_expr_node* u = gcd_take_base(*p);
    alg_expr_node* v = gcd_take_base(*q);
    // v itself is kept undivided for the n - m factors that the first match does not cover.
    alg_expr_node* v2 = alg_copy(v);
    alg_expr_node* r = alg_remove_gcd_term_term(&u, &v2);
    *p = gcd_power(u, m);
    if (alg_is_numeric_one(r)) {
        *q = gcd_power(v2, n);
        alg_delete(v);
        return r;
    }
    *q = gcd_power(v2, m);
    alg_expr_node* result = gcd_power(r, m);
    if (n > m) {
        // The surplus v^(n-m) may still share factors with what is left of u^m. For x^2 and x^5
        // the first match gives x^2, and the surplus x^3 meets 1, so the quotients are 1 and x^3.
        alg_expr_node* w = gcd_power(alg_copy(v), n - m);
        alg_expr_node* c = alg_remove_gcd_term_term(&w, p);
        result = alg_expression_times_expression(result, c);
        *q = alg_expression_times_expression(*q, w);
    }
    alg_delete(v);
    return result;
}

alg_expr_node* alg_gcd_noexpand(alg_expr_node* a, alg_expr_node* b) {
    if (alg_is_numeric_zero(a)) {
        alg_delete(a);
        return b;
    }
    if (alg_is_numeric_zero(b)) {
        alg_delete(b);
        return a;
    }
    if (alg_are_same(a, b)) {
        alg_delete(b);
        // Equal negative numbers give a positive gcd, -3 and -3 giving 3; other equal operands
        // come back as they are.
        if (alg_is_number(a) && alg_expression_is_minus(a)) return alg_expression_times_expression(a, alg_minus_one());
        return a;
    }
    // The gcd of p/q and r/s is gcd(p, r) over lcm(q, s): 4/3 and 2/9 give 2/9. Against a
    // non-rational b it is gcd(p, b)/q, so 4/3 and 6 give 2/3.
    if (a->tag == TAG_RATIONAL || b->tag == TAG_RATIONAL) {
        if (a->tag != TAG_RATIONAL) std::swap(a, b);
        alg_expr_node* p = gcd_rational_part(a, 1);
        alg_expr_node* q = gcd_rational_part(a, 2);
        alg_delete(a);
        if (b->tag == TAG_RATIONAL) {
            alg_expr_node* r = gcd_rational_part(b, 1);
            alg_expr_node* s = gcd_rational_part(b, 2);
            alg_delete(b);
            // The denominator is the lcm q*s / gcd(q, s).
            alg_expr_node* qs = alg_expression_times_expression(alg_copy(q), alg_copy(s));
            alg_expr_node* den = alg_expression_divided_by_expression(qs, alg_gcd_noexpand(q, s));
            alg_expr_node* num = alg_gcd_noexpand(p, r);
            return alg_expression_divided_by_expression(num, den);
        }
        alg_expr_node* num = alg_gcd_noexpand(p, b);
        return alg_expression_divided_by_expression(num, q);
    }
    if (a->tag == TAG_INTEGER && b->tag == TAG_INTEGER) {
        alg_expr_node* g = exCreateInteger(ip_gcd(ip_copy(alg_integer_of(a)), ip_copy(alg_integer_of(b))));
        alg_delete(a);
        alg_delete(b);
        return g;
    }
    if (a->tag == TAG_INTEGER) return alg_gcd_integer_expression(a, b);
    if (b->tag == TAG_INTEGER) return alg_gcd_integer_expression(b, a);
    alg_expr_node* va = alg_var_list(a);
    alg_expr_node* vb = alg_var_list(b);
    // x is a tree of its own that outlives both lists. It is deleted on the early returns and
    // otherwise handed to alg_polynomial_from_coefficient_list.
    alg_expr_node* x = alg_sorted_list_common_element(va, vb);
    alg_delete(va);
    alg_delete(vb);
    // Without a common factor of positive degree the gcd is that of the
    // integer contents, as when no kernel is shared.
    if (!x || alg_coprime_image(a, b)) {
        alg_delete(x);
        ip_integer* g = ip_gcd(ip_integer_content(a), ip_integer_content(b));
        return exCreateInteger(g);
    }
    // Both operands come expanded: they are read as they stand.
    alg_expr_node* la = alg_coefflist_noexpand(a, x);
    alg_expr_node* lb = alg_coefflist_noexpand(b, x);
    alg_expr_node* g = nullptr;
    // An empty list is the zero polynomial, so the other one is the gcd.
    if (la->count == 0) {
        alg_delete(la);
        g = lb;
    } else if (lb->count == 0) {
        alg_delete(lb);
        g = la;
    } else {
        g = alg_cl_ex_gcd(la, lb);
    }
    // alg_cl_ex_gcd may return a bare expression free of x, which needs no rebuilding.
    if (g->tag != TAG_LIST) {
        alg_delete(x);
        return g;
    }
    bool negate = false;
    if (g->count > 0) {
        // The sign must be read before g is handed on. A negative real leading coefficient flips
        // the whole result, so that x - 1 is returned rather than -x + 1.
        const alg_expr_node* lc = g->first->rest->operand;
        negate = alg_is_non_complex_number(lc) && alg_expression_is_minus(lc);
    }
    alg_expr_node* r = alg_polynomial_from_coefficient_list(g, x);
    if (negate) r = alg_distribute(alg_minus_one(), r);
    return r;
}

alg_expr_node* alg_cl_ex_gcd(alg_expr_node* a, alg_expr_node* b) {
    // Pseudo-division needs the list of higher degree as the dividend.
    if (alg_cl_ex_degree(b) > alg_cl_ex_degree(a)) std::swap(a, b);
    const ip_integer* db = alg_cl_ex_degree_ip(b);
    if (db && ip_unsigned_compare_long(db, kGcdDegreeLimit) == 1) {
        alg_delete(a);
        alg_delete(b);
        return alg_one();
    }
    // Takes the contents out of a and b in place; their gcd c is multiplied back in or returned
    // alone at the end.
    alg_expr_node* c = alg_gcd(alg_content_primitive_list(a), alg_content_primitive_list(b));
    int nb = alg_cl_ex_degree(b);
    if (nb == 0) {
        alg_delete(a);
        alg_delete(b);
        return c;
    }
    int failed = 0;
    // A linear primitive b has no proper factor of positive degree, so a single remainder tells
    // whether the gcd is b or just c.
    if (nb == 1) {
        alg_expr_node* r = alg_cl_ex_pseudo_remainder(a, alg_copy(b), &failed);
        const bool divides = !failed && r->count == 0;
        alg_delete(r);
        if (divides) return alg_cl_multiply_coefficients(b, c);
        alg_delete(b);
        return c;
    }
    if (alg_cl_ex_coprime_image(a, b)) {
        // What the sequence below ends with when the remainders reach degree 0.
        alg_delete(a);
        alg_delete(b);
        return gcd_constant_list(c);
    }
    int delta = alg_cl_ex_degree(a) - nb;
    alg_expr_node* g = alg_one();
    alg_expr_node* h = alg_one();
    for (;;) {
        // Consumes a, but b is copied because it becomes the next dividend, or the answer.
        alg_expr_node* r = alg_cl_ex_pseudo_remainder(a, alg_copy(b), &failed);
        if (!failed && r->count == 0) {
            alg_delete(r);
            alg_delete(g);
            alg_delete(h);
            // The last divisor is the gcd up to its content. That content came from the
            // pseudo-division, so it is discarded and the true one, c, multiplied in.
            alg_delete(alg_content_primitive_list(b));
            return alg_cl_multiply_coefficients(b, c);
        }
        // A nonzero remainder of degree 0 means the primitive parts are coprime; a failed division
        // is answered in the same way.
        if (failed || alg_cl_ex_degree(r) == 0) {
            alg_delete(r);
            alg_delete(g);
            alg_delete(h);
            alg_delete(b);
            return gcd_constant_list(c);
        }
        // Dividing by g*h^delta is the subresultant step that keeps coefficients from growing
        // exponentially. In the first round g and h are 1, so nothing is taken out. g is consumed
        // here and set anew on the next line.
        r = alg_cl_ex_cancel(r, alg_expand(alg_expression_times_expression(alg_expression_to_power(alg_copy(h), alg_from_long(delta)), g)));
        g = alg_cl_ex_leading_coefficient(b);
        // Needs the delta of the step just done, so delta is updated only afterwards. With h = 1,
        // a delta of 1 gives h = g and a delta of 2 gives h = g^2.
        h = alg_expression_times_expression(alg_expression_to_power(h, alg_from_long(1 - delta)),
                                            alg_expression_to_power(alg_copy(g), alg_from_long(delta)));
        a = b;
        delta = alg_cl_ex_degree(a) - alg_cl_ex_degree(r);
        b = r;
    }
}

alg_expr_node* alg_pseudo_egcd(alg_expr_node* a, alg_expr_node* b, const alg_expr_node* x, alg_expr_node** s,
                               alg_expr_node** t, alg_expr_node** mu) {
    // Remainder sequence with s_i*a + t_i*b = r_i kept for every member.
    alg_expr_node* r0 = a;
    // The starting rows are 1*a + 0*b = a and 0*a + 1*b = b.
    alg_expr_node* r1 = b;
    alg_expr_node* s0 = alg_one();
    alg_expr_node* s1 = alg_from_byte(0);
    alg_expr_node* t0 = alg_from_byte(0);
    alg_expr_node* t1 = alg_one();
    // Each step lowers the degree of r1; the count bounds the loop.
    for (int steps = alg_poly_degree(r0, x) + alg_poly_degree(r1, x) + 2; steps > 0 && !alg_is_numeric_zero(r1) && alg_poly_degree(r1, x) > 0; --steps) {
        alg_expr_node* q = nullptr;
        alg_expr_node* r2 = nullptr;
        alg_expr_node* m = nullptr;
        if (!alg_extended_pseudo_qr(alg_copy(r0), alg_copy(r1), x, &q, &r2, &m)) break;
        // From m*r0 = q*r1 + r2, the same combination of the cofactors keeps s2*a + t2*b = r2.
        // With a = x^2, b = 2*x + 1 and m = 4, q is 2*x - 1 and r2 is 1, so s2 = 4 and t2 = 1 -
        // 2*x. m and q are copied here and consumed by the t2 line.
        alg_expr_node* s2 = alg_expand(alg_expression_minus_expression(alg_expression_times_expression(alg_copy(m), s0),
                                                                       alg_expression_times_expression(alg_copy(q), alg_copy(s1))));
        alg_expr_node* t2 = alg_expand(alg_expression_minus_expression(alg_expression_times_expression(m, t0),
                                                                       alg_expression_times_expression(q, alg_copy(t1))));
        alg_delete(r0);
        r0 = r1;
        r1 = alg_expand(r2);
        s0 = s1;
        s1 = s2;
        t0 = t1;
        t1 = t2;
        // All three members of the newest row are divided by the same integer, which preserves its
        // identity.
        egcd_remove_common_content(&r1, &s1, &t1);
    }
    // A nonzero r1 free of x means the operands are coprime, and r1 itself becomes mu. If b has no
    // x to begin with, the loop is skipped and the result is s = 0, t = 1, mu = b.
    if (!alg_is_numeric_zero(r1) && alg_poly_degree(r1, x) <= 0) {
        alg_delete(r0);
        alg_delete(s0);
        alg_delete(t0);
        *s = s1;
        *t = t1;
        *mu = r1;
        return alg_one();
    }
    // When r1 has become zero, r0 is the last nonzero remainder and its row holds without a
    // multiplier, so mu is 1.
    alg_delete(r1);
    alg_delete(s1);
    alg_delete(t1);
    *s = s0;
    *t = t0;
    *mu = alg_one();
    return r0;
}
