/*
 * Sums polynomials times geometric factors in closed form. The summand is expanded, each term is
 * split into a constant, a power of n and a geometric factor, and terms of equal ratio are
 * gathered into groups whose coefficients are solved from the highest power down. Terms of ratio 1
 * go to the polynomial sum instead. The vanishing test and the single term reader use the same
 * split, so all three entry points agree on what counts as a geometric term.
 */
#include "cas/calculus/GeometricSums.h"

#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/calculus/LimitEngine.h"
#include "cas/calculus/SumCommand.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Interpolation.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/OwnedNode.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// The binomial steps below pass powers as uint8_t, and 255 is the largest degree that fits; a
// higher cap would wrap there.
constexpr int kGeMaxDegree = 255;

alg_expr_node* ge_times(alg_expr_node* a, alg_expr_node* b) { return alg_expression_times_expression(a, b); }
alg_expr_node* ge_plus(alg_expr_node* a, alg_expr_node* b) { return alg_expression_plus_expression(a, b); }

// One term c n^degree g(n) of the summand, g the geometric factor.
struct GeTerm {
    // A fresh term is the neutral 1 * n^0 * 1, so factors can be multiplied in one at a time.
    OwnedNode c{alg_one()};
    int degree = 0;
    OwnedNode g{alg_one()};
};

// b^(alpha n) is (b^alpha)^n for whole n when alpha is an integer or b is
// positive; other powers may leave the principal branch.
bool ge_power_splits(const alg_expr_node* base, const alg_expr_node* alpha) {
    return alpha->tag == TAG_INTEGER || alg_is_positive_real(base);
}

// Takes one factor of a term into it; false when the factor fits no part.
bool ge_take_factor(const alg_expr_node* x, const alg_expr_node* n, GeTerm& t) {
    // When a later factor is refused, t keeps what earlier factors put in, so a term is of no use
    // after a false.
    if (!alg_contains_var(x, n)) {
        t.c.reset(ge_times(t.c.release(), alg_copy(x)));
        return true;
    }
    if (alg_are_same(x, n)) {
        ++t.degree;
        return true;
    }
    if (x->tag != TAG_POWER || x->count != 2) return false;
    const alg_expr_node* base = x->first;
    const alg_expr_node* e = alg_operand(x, 2);
    if (alg_are_same(base, n)) {
        long k = 0;
        // Negative, fractional and symbolic powers of n are refused, since only a polynomial may
        // stand beside the geometric factor.
        if (!alg_sum_small_integer(e, kGeMaxDegree + 1, &k) || k < 0) return false;
        t.degree += static_cast<int>(k);
        return true;
    }
    // A base that moves with n, as in (n+1)^n, has no constant ratio.
    if (alg_contains_var(base, n)) return false;
    // The exponent must be alpha n + beta.
    OwnedNode zero(alg_zero()), one(alg_one());
    // Two samples fix a linear exponent: e(0) is beta and e(1) - e(0) is alpha. For 2^(3n+1) they
    // are 1 and 4, so beta is 1 and alpha is 3; c then gains 2^1 and g gains 2^(3n).
    OwnedNode beta(alg_sum_term_at(e, n, zero.get()));
    OwnedNode alpha(alg_expression_minus_expression(alg_sum_term_at(e, n, one.get()), alg_copy(beta.get())));
    if (alg_sum_is_failure(beta.get()) || alg_sum_is_failure(alpha.get()) || alg_is_numeric_zero(alpha.get()) ||
        !ge_power_splits(base, alpha.get()))
        return false;
    // Two samples also fit exponents that are not linear: n^2 gives alpha 1 and beta 0.
    // Subtracting alpha n + beta leaves n^2 - n, which is not zero, so such a power is refused.
    OwnedNode rest(alg_expand(alg_expression_minus_expression(
        alg_copy(e), ge_plus(ge_times(alg_copy(alpha.get()), alg_copy(n)), alg_copy(beta.get())))));
    if (!alg_is_numeric_zero(rest.get())) return false;
    t.c.reset(ge_times(t.c.release(), alg_expression_to_power(alg_copy(base), beta.release())));
    t.g.reset(ge_times(t.g.release(), alg_expression_to_power(alg_copy(base), ge_times(alpha.release(), alg_copy(n)))));
    return true;
}

// t as c n^degree g(n) into term; the ratio r = g(1), or null when t has
// another shape.
alg_expr_node* ge_split(const alg_expr_node* t, const alg_expr_node* n, GeTerm& term) {
    if (t->tag == TAG_TIMES) {
        for (int i = 1; i <= t->count; ++i)
            if (!ge_take_factor(alg_operand(t, i), n, term)) return nullptr;
    } else if (!ge_take_factor(t, n, term)) {
        return nullptr;
    }
    // The cap is tested on the total, since several powers of n in one term add up.
    if (term.degree > kGeMaxDegree) return nullptr;
    OwnedNode one(alg_one());
    // The constant part beta went into c, so g(0) is 1 and g(1) is the step ratio itself. Without
    // a geometric factor g stays 1 and so does the ratio. A zero ratio is refused because the sum
    // later divides by r.
    OwnedNode ratio(alg_sum_term_at(term.g.get(), n, one.get()));
    if (alg_sum_is_failure(ratio.get()) || alg_is_numeric_zero(ratio.get()) || alg_contains_var(ratio.get(), n))
        return nullptr;
    return ratio.release();
}

// The terms of one ratio r: g(n) and the coefficients of P by power.
struct GeGroup {
    OwnedNode ratio;
    OwnedNode g;
    // Entry i belongs to n^i; a null entry stands for a zero coefficient.
    OwnedNodes p;
};

bool ge_is_exact_number(const alg_expr_node* x) { return x->tag == TAG_INTEGER || x->tag == TAG_RATIONAL; }

// The coefficients s of Q(n+1) below in number arithmetic, for an exact
// ratio and exact coefficients of P: the same values the sums and products
// of the general way give, without their sorting and merging, and the
// binomials C(j, i) each from the one before. False when a value is not an
// exact number (an integer too large).
bool ge_exact_coefficients(const GeGroup& grp, OwnedNodes& s) {
    const alg_expr_node* r = grp.ratio.get();
    if (!ge_is_exact_number(r)) return false;
    for (size_t i = 0; i < grp.p.size(); ++i)
        if (grp.p.get(i) && !ge_is_exact_number(grp.p.get(i))) return false;
    const int d = static_cast<int>(grp.p.size()) - 1;
    // Both inverses exist, because ge_split refuses ratio 0 and terms of ratio 1 are never put
    // into a group.
    OwnedNode overRMinusOne(alg_numeric_invert(alg_numeric_add(alg_copy(r), alg_minus_one())));
    OwnedNode overR(alg_numeric_invert(alg_copy(r)));
    if (!ge_is_exact_number(overRMinusOne.get()) || !ge_is_exact_number(overR.get())) return false;
    OwnedNodes q(grp.p.size());
    s.resize(grp.p.size());
    for (int i = d; i >= 0; --i) {
        CASBreakCheck0();
        OwnedNode later(alg_zero());
        OwnedNode binomial(alg_one());
        // The binomial starts at C(i, i) = 1 and follows j upwards: for i = 2 it runs 1, then 1 *
        // 3 / 1 = 3, then 3 * 4 / 2 = 6. Each division comes out even, so the remainder is
        // ignored.
        for (int j = i + 1; j <= d; ++j) {
            // C(j, i) = C(j - 1, i) j / (j - i), exactly.
            uint8_t remainder = 0;
            ip_integer* c = ip_integer_times_byte(ip_copy(alg_integer_of(binomial.get())), static_cast<uint8_t>(j));
            binomial.reset(exCreateInteger(ip_unsigned_qr_byte(c, static_cast<uint8_t>(j - i), &remainder)));
            later.reset(alg_numeric_add(later.release(),
                                        alg_numeric_multiply(alg_copy(binomial.get()), alg_copy(q.get(static_cast<size_t>(j))))));
        }
        // pi is copied for q_i and then used up by s_i, and q_i has to be stored before s_i reads
        // it.
        alg_expr_node* pi = grp.p.get(static_cast<size_t>(i)) ? alg_copy(grp.p.get(static_cast<size_t>(i))) : alg_zero();
        alg_expr_node* rLater = alg_numeric_neg(alg_numeric_multiply(alg_copy(r), later.release()));
        q.set(static_cast<size_t>(i),
              alg_numeric_multiply(alg_numeric_add(alg_copy(pi), rLater), alg_copy(overRMinusOne.get())));
        s.set(static_cast<size_t>(i),
              alg_numeric_multiply(alg_numeric_add(pi, alg_copy(q.get(static_cast<size_t>(i)))), alg_copy(overR.get())));
        // A false here leaves s half filled; the caller then ignores it and solves the system
        // again with expressions.
        if (!ge_is_exact_number(q.get(static_cast<size_t>(i))) || !ge_is_exact_number(s.get(static_cast<size_t>(i))))
            return false;
    }
    return true;
}

// g(n+1) Q(n+1), the antidifference of g(n) P(n): from the top down,
// q_i = (p_i - r sum_{j>i} C(j, i) q_j) / (r - 1), and the coefficients of
// Q(n+1) are (p_i + q_i) / r.
alg_expr_node* ge_group_sum(const GeGroup& grp, const alg_expr_node* n) {
    // For n*2^n, r is 2 and P has p_1 = 1, p_0 = 0. Then q_1 = 1 and s_1 = (1 + 1) / 2 = 1, next
    // q_0 = (0 - 2 * 1) / 1 = -2 and s_0 = -1. The result is 2 * 2^n * (n - 1), whose step from n
    // - 1 to n is n*2^n.
    const int d = static_cast<int>(grp.p.size()) - 1;
    OwnedNodes exact;
    const bool numbers = ge_exact_coefficients(grp, exact);
    OwnedNodes q(grp.p.size());
    OwnedNode rMinusOne(alg_expression_minus_expression(alg_copy(grp.ratio.get()), alg_one()));
    OwnedNode poly(alg_zero());
    for (int i = d; i >= 0; --i) {
        CASBreakCheck0();
        alg_expr_node* si = nullptr;
        if (numbers) {
            si = exact.release(static_cast<size_t>(i));
        } else {
            // Only q_j with j above i are read here, which is why i must run downwards.
            OwnedNode later(alg_zero());
            for (int j = i + 1; j <= d; ++j) {
                alg_expr_node* c = exCreateInteger(ip_binomial_byte(static_cast<uint8_t>(j), static_cast<uint8_t>(i)));
                later.reset(ge_plus(later.release(), ge_times(c, alg_copy(q.get(j)))));
            }
            alg_expr_node* pi = grp.p.get(i) ? alg_copy(grp.p.get(i)) : alg_zero();
            q.set(i, alg_expression_divided_by_expression(
                         alg_expression_minus_expression(pi, ge_times(alg_copy(grp.ratio.get()), later.release())),
                         alg_copy(rMinusOne.get())));
            si = alg_expression_divided_by_expression(
                ge_plus(grp.p.get(i) ? alg_copy(grp.p.get(i)) : alg_zero(), alg_copy(q.get(i))), alg_copy(grp.ratio.get()));
        }
        poly.reset(ge_plus(poly.release(), ge_times(si, alg_expression_to_power(alg_copy(n), alg_from_long(i)))));
    }
    // g(n+1) as r g(n), which merges into one power.
    return ge_times(ge_times(alg_copy(grp.ratio.get()), alg_copy(grp.g.get())), poly.release());
}

} // namespace

alg_expr_node* alg_geometric_indefinite_sum(const alg_expr_node* f, const alg_expr_node* n) {
    OwnedNode e(alg_expand(alg_copy(f)));
    if (!e || e->tag == TAG_ERROR) return nullptr;
    // These pointers borrow from e, which therefore has to outlive the loop over the terms.
    std::vector<const alg_expr_node*> terms;
    if (e->tag == TAG_PLUS)
        for (int i = 1; i <= e->count; ++i) terms.push_back(alg_operand(e.get(), i));
    else
        terms.push_back(e.get());
    std::vector<GeGroup> groups;
    OwnedNode polynomial(alg_zero());
    for (const alg_expr_node* t : terms) {
        CASBreakCheck0();
        GeTerm term;
        OwnedNode ratio(ge_split(t, n, term));
        if (!ratio) return nullptr;
        // The division by r - 1 would fail for these terms, so they are collected as an ordinary
        // polynomial.
        if (alg_is_numeric_one(ratio.get())) {
            polynomial.reset(ge_plus(polynomial.release(),
                                     ge_times(term.c.release(), alg_expression_to_power(alg_copy(n),
                                                                                        alg_from_long(term.degree)))));
            continue;
        }
        GeGroup* grp = nullptr;
        // The group is looked up anew for each term, because push_back may move the groups and
        // leave an older pointer dangling. Equal ratios mean equal g at whole n, so the g of the
        // first term serves the whole group.
        for (GeGroup& x : groups)
            if (alg_are_same(x.ratio.get(), ratio.get())) grp = &x;
        if (!grp) {
            groups.push_back(GeGroup{std::move(ratio), std::move(term.g), OwnedNodes()});
            grp = &groups.back();
        }
        if (grp->p.size() < static_cast<size_t>(term.degree) + 1) grp->p.resize(static_cast<size_t>(term.degree) + 1);
        // Terms of the same ratio and power add up: 3*2^n and x*2^n share the entry for n^0, which
        // becomes 3 + x.
        alg_expr_node* old = grp->p.release(static_cast<size_t>(term.degree));
        grp->p.set(static_cast<size_t>(term.degree), old ? ge_plus(old, term.c.release()) : term.c.release());
    }
    // A plain polynomial ends here with null, as no geometric factor was found.
    if (groups.empty()) return nullptr;
    OwnedNode S(alg_is_numeric_zero(polynomial.get()) ? alg_zero() : alg_sum_poly(polynomial.release(), n, n));
    for (const GeGroup& grp : groups) S.reset(ge_plus(S.release(), ge_group_sum(grp, n)));
    if (alg_sum_is_failure(S.get())) return nullptr;
    return S.release();
}

bool alg_geometric_sum_vanishes_at_infinity(const alg_expr_node* f, const alg_expr_node* n) {
    OwnedNode e(alg_expand(alg_copy(f)));
    if (!e || e->tag == TAG_ERROR) return false;
    const int count = e->tag == TAG_PLUS ? e->count : 1;
    for (int i = 1; i <= count; ++i) {
        CASBreakCheck0();
        GeTerm term;
        OwnedNode ratio(ge_split(e->tag == TAG_PLUS ? alg_operand(e.get(), i) : e.get(), n, term));
        if (!ratio) return false;
        // The modulus is compared, not r itself, so (-1/2)^n passes with 1/2. A term without a
        // geometric factor has ratio 1 and fails, as does a ratio whose comparison is not decided
        // as below 1.
        OwnedNode modulus(alg_evaluate(alg_create_unary(TAG_ABS, ratio.release())));
        if (alg_expression_unsigned_compare_to_one(modulus.get()) != 2) return false;
    }
    return true;
}

bool alg_geometric_term(const alg_expr_node* t, const alg_expr_node* n, alg_expr_node** c, int* degree,
                        alg_expr_node** r) {
    // Unlike the two functions above, this one does not expand t. The factor g is dropped and only
    // its ratio handed out: 2^(3n+1) gives c = 2, degree 0 and r = 8.
    GeTerm term;
    alg_expr_node* ratio = ge_split(t, n, term);
    if (!ratio) return false;
    *c = term.c.release();
    *degree = term.degree;
    *r = ratio;
    return true;
}
