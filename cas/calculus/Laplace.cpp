/*
 * Computes one-sided Laplace transforms of expression trees, both laplace(g, t, s) and the
 * four-operand form that turns a linear differential equation in y into an algebraic equation in
 * the symbol Lp. alg_apply_laplace checks the node and sends it to lp_three or
 * alg_apply_laplace_ode. lp_three normalises the expression and calls alg_laplace_top, which
 * splits a sum into terms; alg_laplace_term pulls out constant factors and lp_rule picks a rule by
 * tag. The product and delta rules call alg_laplace_top again on simpler input. A rule that fails
 * leaves a final laplace node, which alg_make_pretty_laplace writes as an integral at the very
 * end.
 */
#include "cas/calculus/Laplace.h"

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/ElementWise.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/SignTests.h"
#include "cas/algebra/TrigCollect.h"
#include "cas/algebra/TrigConversions.h"
#include "cas/calculus/CoefficientListTests.h"
#include "cas/calculus/DeltaIntegrate.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/DiracDelta.h"
#include "cas/calculus/SplitConstant.h"
#include "cas/commands/TransformHelpers.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"
#include "cas/linalg/ListOps.h"

namespace {

// These builders take over both operands. Callers therefore pass alg_copy of anything they still
// need or have only borrowed, and do not free what they passed in.
alg_expr_node* lp_plus(alg_expr_node* a, alg_expr_node* b) { return alg_expression_plus_expression(a, b); }
alg_expr_node* lp_minus(alg_expr_node* a, alg_expr_node* b) { return alg_expression_minus_expression(a, b); }
alg_expr_node* lp_times(alg_expr_node* a, alg_expr_node* b) { return alg_expression_times_expression(a, b); }
alg_expr_node* lp_div(alg_expr_node* a, alg_expr_node* b) { return alg_expression_divided_by_expression(a, b); }
alg_expr_node* lp_pow(alg_expr_node* a, alg_expr_node* b) { return alg_expression_to_power(a, b); }

// Adapter with the argument order alg_split_constant_top expects: a piece that holds x belongs to
// the non-constant part.
int lp_holds(const alg_expr_node* piece, const alg_expr_node* x) { return alg_is_present(x, piece); }

// laplace(g, t, s) left standing, marked final so that it is not tried again.
alg_expr_node* lp_unevaluated(alg_expr_node* g, const alg_expr_node* t, const alg_expr_node* s) {
    // g moves into the new node, while t and s are copied. The rules below follow the same
    // convention: they own g, borrow t and s, and either free g or hand it on here.
    alg_expr_node* n = alg_create_tagged(TAG_LAPLACE, 0);
    alg_append(n, g);
    alg_append(n, alg_copy(t));
    alg_append(n, alg_copy(s));
    n->flags = static_cast<uint8_t>((n->flags | ALG_FINAL) & ~ALG_NUMERIC);
    return n;
}

// u = a·t + b: copies of a and b (b 0 when absent).
bool lp_linear(const alg_expr_node* u, const alg_expr_node* t, alg_expr_node** a, alg_expr_node** b) {
    // The list holds (power, coefficient) pairs. Once it is known to be linear, its first pair is
    // the one for t^1, and a second pair, if there is one, is the constant: 3·t + 5 gives a = 3, b
    // = 5. On failure *a and *b are left untouched, so callers have nothing to free.
    alg_expr_node* list = alg_coefficient_list(alg_copy(u), t);
    const bool ok = alg_cl_is_valid_polynomial(list, t) && alg_cl_is_linear(list);
    if (ok) {
        *a = alg_copy(alg_operand(list->first, 2));
        *b = list->count == 2 ? alg_copy(alg_operand(alg_operand(list, 2), 2)) : alg_zero();
    }
    alg_delete(list);
    return ok;
}

// Matches only a power whose base is the constant e; a general base such as 2^t is not taken here.
bool lp_is_exp(const alg_expr_node* g) { return g->tag == TAG_POWER && g->count == 2 && g->first->tag == TAG_E; }

alg_expr_node* alg_laplace_term(alg_expr_node* g, const alg_expr_node* t, const alg_expr_node* s);

// sin(a·t + b): (a·cos b + s·sin b)/(a^2 + s^2); cos(a·t + b):
// (s·cos b - a·sin b)/(a^2 + s^2).
alg_expr_node* lp_sin_or_cos(alg_expr_node* g, const alg_expr_node* t, const alg_expr_node* s, bool cosine) {
    // Example: sin(3·t) has a = 3, b = 0, so the numerator is 3·1 + s·0 and the result 3/(9 +
    // s^2).
    alg_expr_node *a = nullptr, *b = nullptr;
    if (!lp_linear(g->first, t, &a, &b)) return lp_unevaluated(g, t, s);
    alg_delete(g);
    alg_expr_node* below = lp_plus(lp_pow(alg_copy(a), alg_two()), lp_pow(alg_copy(s), alg_two()));
    alg_expr_node* cb = alg_apply_unary_tag(TAG_COS, alg_copy(b));
    // This call takes b itself, so the cosine above has to work from a copy and has to come first.
    alg_expr_node* sb = alg_apply_unary_tag(TAG_SIN, b);
    alg_expr_node* above = cosine ? lp_minus(lp_times(alg_copy(s), cb), lp_times(alg_copy(a), sb))
                                  : lp_plus(lp_times(alg_copy(a), cb), lp_times(alg_copy(s), sb));
    alg_delete(a);
    return lp_div(above, below);
}

alg_expr_node* alg_laplace_sin(alg_expr_node* g, const alg_expr_node* t, const alg_expr_node* s) {
    return lp_sin_or_cos(g, t, s, false);
}

alg_expr_node* alg_laplace_cos(alg_expr_node* g, const alg_expr_node* t, const alg_expr_node* s) {
    return lp_sin_or_cos(g, t, s, true);
}

alg_expr_node* alg_laplace_heaviside(alg_expr_node* g, const alg_expr_node* t, const alg_expr_node* s) {
    alg_expr_node *a = nullptr, *b = nullptr;
    if (!lp_linear(g->first, t, &a, &b)) return lp_unevaluated(g, t, s);
    // The comparison codes used here are 0 for zero, 1 for positive and 2 for negative. Any other
    // answer means the sign is not settled, and no branch below then sets r.
    const int ca = alg_expression_compare_to_zero(a);
    const int cb = alg_expression_compare_to_zero(b);
    alg_expr_node* r = nullptr;
    // With a > 0 and b >= 0 the argument is never negative for t >= 0, so the step is on over the
    // whole range and transforms like 1.
    if (ca == 1 && (cb == 1 || cb == 0)) {
        r = lp_div(alg_one(), alg_copy(s));
    } else if (ca == 2 && (cb == 2 || cb == 0)) {
        // With a < 0 and b <= 0 the argument is negative for all t > 0, and the single point t = 0
        // adds nothing to the integral.
        r = alg_zero();
    } else if ((ca == 1 && cb == 2) || (ca == 2 && cb == 1)) {
        // The step switches on (a > 0) or off (a < 0) at t = -b/a.
        alg_expr_node* shift = lp_pow(alg_e(), lp_div(lp_times(alg_copy(b), alg_copy(s)), alg_copy(a)));
        // H(t - 3) has a = 1, b = -3 and gives e^(-3·s)/s. H(2 - t) has a = -1, b = 2 and gives (1
        // - e^(-2·s))/s, the integral from 0 to 2.
        r = ca == 1 ? lp_div(shift, alg_copy(s)) : lp_div(lp_minus(alg_one(), shift), alg_copy(s));
    }
    alg_delete(a);
    alg_delete(b);
    // g has been kept whole up to here so that it can still go into the unevaluated node when the
    // signs are undecided.
    if (!r) return lp_unevaluated(g, t, s);
    alg_delete(g);
    return r;
}

alg_expr_node* alg_laplace_delta(alg_expr_node* g, const alg_expr_node* t, const alg_expr_node* s) {
    // The second operand is the order of the derivative of the delta; without it the order is 0.
    alg_expr_node* order = g->count >= 2 ? alg_copy(alg_operand(g, 2)) : alg_zero();
    alg_expr_node *a = nullptr, *b = nullptr;
    if (lp_linear(g->first, t, &a, &b)) {
        alg_expr_node* r = nullptr;
        // The rule divides by a and by |a|, so the sign of a must be known and a must not be zero.
        if (alg_is_positive_real_nonzero(a) || alg_is_negative_real(a)) {
            alg_expr_node* t0 = lp_div(lp_times(alg_minus_one(), alg_copy(b)), alg_copy(a));
            const int c = alg_expression_compare_to_zero(t0);
            alg_delete(t0);
            // The impulse sits at t0 = -b/a. An impulse exactly at 0 counts in full, so delta(t)
            // gives 1; one before 0 lies outside the integral and gives 0.
            if (c == 0 || c == 1) {
                alg_expr_node* shift = lp_pow(alg_e(), lp_div(lp_times(alg_copy(s), alg_copy(b)), alg_copy(a)));
                // Scaling the argument by a divides the n-th derivative of the delta by a^n·|a|.
                // For order 1 and argument 2·t - 6 the impulse is at 3, the scale is 2·2, and the
                // result is s·e^(-3·s)/4.
                alg_expr_node* scale = lp_times(lp_pow(alg_copy(a), alg_copy(order)),
                                                alg_apply_unary_tag(TAG_ABS, alg_copy(a)));
                r = lp_div(lp_times(shift, lp_pow(alg_copy(s), alg_copy(order))), scale);
            } else if (c == 2) {
                r = alg_zero();
            }
        }
        alg_delete(a);
        alg_delete(b);
        alg_delete(order);
        if (!r) return lp_unevaluated(g, t, s);
        alg_delete(g);
        return r;
    }
    // The argument is not linear in t. Only a plain delta is tried further, by expanding it; a
    // derivative of a delta stays unevaluated.
    const bool orderZero = alg_is_numeric_zero(order);
    alg_delete(order);
    if (orderZero) {
        alg_expr_node* e = alg_delta_expand_top(alg_copy(g), t);
        // Both tests guard the recursion: an unchanged or only partly expanded delta would come
        // back through alg_laplace_top to this same rule.
        if (alg_compare(e, g) != 0 && alg_delta_is_expanded(e, t)) {
            alg_delete(g);
            return alg_laplace_top(e, t, s);
        }
        alg_delete(e);
    }
    return lp_unevaluated(g, t, s);
}

alg_expr_node* alg_apply_laplace_to_power(alg_expr_node* g, const alg_expr_node* t, const alg_expr_node* s) {
    if (lp_is_exp(g)) {
        alg_expr_node *a = nullptr, *b = nullptr;
        if (lp_linear(alg_operand(g, 2), t, &a, &b)) {
            alg_delete(g);
            // e^(a·t + b) gives e^b/(s - a), so e^(3·t) becomes 1/(s - 3). Both a and b are used
            // up here.
            return lp_div(lp_pow(alg_e(), b), lp_minus(alg_copy(s), a));
        }
        return lp_unevaluated(g, t, s);
    }
    // Only a power of t itself is covered; any other base that holds t stays unevaluated.
    if (!alg_are_same(g->first, t)) return lp_unevaluated(g, t, s);
    alg_expr_node* k1 = lp_plus(alg_copy(alg_operand(g, 2)), alg_one());
    // t^k has a transform only for k > -1, where the integral converges at 0. An exponent whose k
    // + 1 cannot be shown positive is refused too.
    if (!alg_is_positive_real_nonzero(k1)) {
        alg_delete(k1);
        return lp_unevaluated(g, t, s);
    }
    alg_delete(g);
    // t^k gives Gamma(k + 1)/s^(k + 1): t^2 becomes Gamma(3)/s^3 = 2/s^3. gamma is built from a
    // copy because k1 itself becomes the exponent below.
    alg_expr_node* gamma = alg_evaluate(alg_create_unary(TAG_GAMMA, alg_copy(k1)));
    return lp_div(gamma, lp_pow(alg_copy(s), k1));
}

alg_expr_node* alg_apply_laplace_to_product(alg_expr_node* g, const alg_expr_node* t, const alg_expr_node* s) {
    alg_expr_node* list = alg_coefficient_list(alg_copy(g), t);
    // The product has to be one single power of t with an integer exponent, times a coefficient h.
    // That h may still depend on t, for example through e^(a·t) or sin.
    if (!list || list->tag != TAG_LIST || list->count != 1 || list->first->first->tag != TAG_INTEGER) {
        alg_delete(list);
        return lp_unevaluated(g, t, s);
    }
    const int n = alg_number(list->first->first);
    alg_expr_node* h = alg_copy(alg_operand(list->first, 2));
    alg_delete(list);
    // A negative power of t has no rule here; the one covered case, sin(a·t)/t, is picked out by
    // lp_rule before this method runs.
    if (n < 0) {
        alg_delete(h);
        return lp_unevaluated(g, t, s);
    }
    if (n > 0) {
        // The transform of t^n·h(t) is (-1)^n·H^(n)(s).
        alg_expr_node* H = alg_laplace_top(alg_expand(h), t, s);
        // Differentiating a transform that was not found would only bury it deeper, so the whole
        // product is left standing instead. This is why g is freed only after the test.
        if (alg_type_is_present2(H, TAG_INTEGRAL, TAG_LAPLACE) || H->tag == TAG_LAPLACE) {
            alg_delete(H);
            return lp_unevaluated(g, t, s);
        }
        alg_delete(g);
        for (int i = 0; i < n; ++i) {
            CASBreakCheck0();
            // For t·e^(3·t), n = 1 and H = 1/(s - 3). One derivative gives -1/(s - 3)^2, and the
            // sign (-1)^1 turns it into 1/(s - 3)^2.
            H = alg_derivative(H, s);
        }
        return (n & 1) ? lp_times(alg_minus_one(), H) : H;
    }
    // Takes the factors e^(a·t) out of h in place and returns the sum of their rates, leaving the
    // rest in h.
    alg_expr_node* a = alg_extract_u_from_exp_u_t(&h, t, TAG_LAPLACE);
    // With a = 0 the same product would be sent round again without end, so it is given up here.
    if (alg_is_numeric_zero(a) || !alg_is_present(t, h)) {
        // e^(a·t)·c alone is a power the power rule takes; nothing to shift.
        alg_delete(a);
        alg_delete(h);
        return lp_unevaluated(g, t, s);
    }
    alg_delete(g);
    alg_expr_node* R = alg_laplace_top(alg_expand(alg_evaluate(h)), t, s);
    alg_expr_node* shifted = lp_minus(alg_copy(s), a);
    // A factor e^(a·t) shifts the transform from s to s - a. For e^(2·t)·sin(t), h = sin(t) gives
    // 1/(1 + s^2), which becomes 1/(1 + (s - 2)^2).
    alg_safe_subst_and_eval(&R, s, shifted);
    alg_delete(shifted);
    return R;
}

// sin(a·t)/t: arctan(a/s).
alg_expr_node* alg_laplace_trig_t_over_t(const alg_expr_node* g, const alg_expr_node* t, const alg_expr_node* s) {
    // g is only borrowed and null means no match, so lp_rule can go on to the other rules with g
    // intact.
    if (g->tag != TAG_TIMES || g->count != 2) return nullptr;
    const alg_expr_node* sine = nullptr;
    const alg_expr_node* inverse = nullptr;
    // The two factors may stand in either order, so both positions are tested for both roles.
    for (int i = 1; i <= 2; ++i) {
        const alg_expr_node* f = alg_operand(g, i);
        if (f->tag == TAG_SIN) sine = f;
        else if (f->tag == TAG_POWER && alg_are_same(f->first, t) && alg_is_numeric_minus_one(alg_operand(f, 2)))
            inverse = f;
    }
    if (!sine || !inverse) return nullptr;
    alg_expr_node *a = nullptr, *b = nullptr;
    if (!lp_linear(sine->first, t, &a, &b)) return nullptr;
    // The arctan formula holds only without a phase: sin(b) for b other than a multiple of pi
    // would leave a 1/t that does not converge at 0.
    const bool noShift = alg_is_numeric_zero(b);
    alg_delete(b);
    if (!noShift) {
        alg_delete(a);
        return nullptr;
    }
    return alg_apply_unary_tag(TAG_ARCTAN, lp_div(a, alg_copy(s)));
}

alg_expr_node* lp_rule(alg_expr_node* g, const alg_expr_node* t, const alg_expr_node* s) {
    // This has to come before the switch. The node is a product, and the product rule refuses the
    // power t^(-1) in it.
    if (alg_expr_node* r = alg_laplace_trig_t_over_t(g, t, s)) {
        alg_delete(g);
        return r;
    }
    switch (g->tag) {
    case TAG_TIMES: return alg_apply_laplace_to_product(g, t, s);
    case TAG_POWER: return alg_apply_laplace_to_power(g, t, s);
    case TAG_SIN: return alg_laplace_sin(g, t, s);
    case TAG_COS: return alg_laplace_cos(g, t, s);
    case TAG_HEAVISIDE: return alg_laplace_heaviside(g, t, s);
    case TAG_DELTA: return alg_laplace_delta(g, t, s);
    default: break;
    }
    // A bare t is a symbol and not a power node, so the power rule never sees it; it gets 1/s^2
    // here.
    if (alg_are_same(g, t)) {
        alg_delete(g);
        return lp_div(alg_one(), lp_pow(alg_copy(s), alg_two()));
    }
    return lp_unevaluated(g, t, s);
}

alg_expr_node* alg_laplace_term(alg_expr_node* g, const alg_expr_node* t, const alg_expr_node* s) {
    CASBreakCheck0();
    // A term free of t is a constant c with the transform c/s. The rules further down can
    // therefore count on t being present.
    if (!alg_is_present(t, g)) return lp_div(g, alg_copy(s));
    alg_expr_node *c = nullptr, *d = nullptr;
    // g is split into c, free of t, and d, which holds the rest; only d is matched against the
    // rules. 5·t^2 gives c = 5, d = t^2 and in the end 5·(2/s^3).
    alg_delete(alg_split_constant_top(g, t, &c, &d, lp_holds));
    if (!alg_is_present(t, d)) {
        // The split left nothing of t behind (a rewritten quotient).
        return lp_div(lp_times(c, d), alg_copy(s));
    }
    alg_expr_node* r = lp_rule(d, t, s);
    if (alg_is_numeric_one(c)) {
        alg_delete(c);
        return r;
    }
    return lp_times(c, r);
}

// sinh and cosh as exponentials, throughout.
alg_expr_node* lp_hyperbolic_to_exp(alg_expr_node* e) {
    // Pi and e are returned as they are, like leaves.
    if (!e || alg_is_leaf(e) || e->tag == TAG_PI || e->tag == TAG_E) return e;
    // Operands are converted first, so a hyperbolic function nested inside another is already
    // exponential when its parent is rewritten. lp_rule has no case for sinh or cosh, but
    // sinh(2·t) as (e^(2·t) - e^(-2·t))/2 splits into two terms the power rule takes.
    for (int i = 1; i <= e->count; ++i) {
        alg_expr_node* op = alg_operand(e, i);
        alg_set_expression_element(e, i - 1, lp_hyperbolic_to_exp(op));
    }
    if (e->tag == TAG_SINH || e->tag == TAG_COSH) return alg_node_trig_to_exp(e, 1, 1);
    return e;
}

// laplace(g, t, s) nodes left in r as their defining integrals from 0 to
// infinity of e^(-s·t)·g.
alg_expr_node* alg_make_pretty_laplace(alg_expr_node* r) {
    if (!r || alg_is_leaf(r) || r->tag == TAG_PI || r->tag == TAG_E) return r;
    for (int i = 1; i <= r->count; ++i)
        alg_set_expression_element(r, i - 1, alg_make_pretty_laplace(alg_operand(r, i)));
    // Only the three-operand form without derivative markers becomes an integral. A refused
    // differential equation has four operands and stays as it is.
    if (r->tag != TAG_LAPLACE || r->count != 3 || alg_laplace_has_derivative_marker(r)) return r;
    alg_expr_node* g = alg_transform_rewrite_expression(alg_copy(r->first));
    const alg_expr_node* t = alg_operand(r, 2);
    const alg_expr_node* s = alg_operand(r, 3);
    alg_expr_node* kernel = lp_pow(alg_e(), lp_times(alg_minus_one(), lp_times(alg_copy(s), alg_copy(t))));
    alg_expr_node* integral = alg_create_tagged(TAG_INTEGRAL, 0);
    alg_append(integral, lp_times(kernel, g));
    alg_append(integral, alg_copy(t));
    alg_append(integral, alg_zero());
    alg_append(integral, alg_infinity());
    // Marked final like the unevaluated transform it replaces, so that the integral is not tried
    // again either.
    integral->flags = static_cast<uint8_t>((integral->flags | ALG_FINAL) & ~ALG_NUMERIC);
    alg_delete(r);
    return integral;
}

// The transform of y or of one of its derivative markers.
alg_expr_node* alg_laplace_ode_susb_for_order(const alg_expr_node* m, const alg_expr_node* y, const alg_expr_node* s,
                                const alg_expr_node* Lp) {
    // The symbol y itself has order 0. The marker tags are consecutive, so the distance from the
    // first one, plus 1, is the order.
    const int order = m->tag == TAG_SYMBOL ? 0 : m->tag - TAG_DERIV1_MARK + 1;
    // Builds y(0), or the k-th derivative marker of y at 0, as a function call with the argument
    // list {0}.
    auto at0 = [&](int k) {
        alg_expr_node* f = k == 0 ? alg_copy(y) : alg_create_unary(static_cast<uint8_t>(TAG_DERIV1_MARK + k - 1), alg_copy(y));
        alg_expr_node* args = alg_create_tagged(TAG_LIST, 0);
        alg_append(args, alg_zero());
        return alg_evaluate(alg_create_binary(TAG_USERFUNC, f, args));
    };
    // s^n·Lp - s^(n-1)·y(0) - ... - y^(n-1)(0)
    alg_expr_node* r = lp_times(lp_pow(alg_copy(s), alg_from_short(static_cast<int16_t>(order))), alg_copy(Lp));
    // For order 2 this gives s^2·Lp - s·y(0) - y'(0): k = 0 uses s^1 and k = 1 uses s^0. For order
    // 0 the loop does not run and Lp stands alone.
    for (int k = 0; k < order; ++k)
        r = lp_minus(r, lp_times(lp_pow(alg_copy(s), alg_from_short(static_cast<int16_t>(order - 1 - k))), at0(k)));
    return r;
}

bool lp_is_marker_of(const alg_expr_node* m, const alg_expr_node* y) {
    if (alg_are_same(m, y)) return true;
    // Derivatives are recognised up to the third order, and only when taken of y directly.
    return m->tag >= TAG_DERIV1_MARK && m->tag <= TAG_DERIV3_MARK && m->count == 1 && alg_are_same(m->first, y);
}

alg_expr_node* alg_apply_laplace_ode(alg_expr_node* node, const alg_expr_node* Lp) {
    // The operands are the equation, t, y and s, in that order. t and y are borrowed from node, so
    // node may be freed only after their last use.
    const alg_expr_node* t = alg_operand(node, 2);
    const alg_expr_node* y = alg_operand(node, 3);
    alg_expr_node* s = alg_copy(alg_operand(node, 4));
    if (s->tag == TAG_SYMBOL) alg_symbol_assumptions(s) |= ALG_ASSUME_POSITIVE;
    alg_expr_node* ode = alg_expand(alg_transform_rewrite_expression(alg_copy(node->first)));
    // A single term is wrapped in a sum, so that the loop can pop terms in the same way for one or
    // many.
    alg_expr_node* terms = ode->tag == TAG_PLUS ? ode : alg_create_unary(TAG_PLUS, ode);
    alg_expr_node* free = alg_zero();
    alg_expr_node* lhs = alg_zero();
    bool ok = true;
    while (terms->count > 0 && ok) {
        alg_expr_node* term = alg_list_pop(terms);
        // Terms without y are collected as the source part and transformed together after the
        // loop.
        if (!alg_is_present(y, term)) {
            free = lp_plus(free, term);
            continue;
        }
        // c times y or one of its derivative markers, c free of t: y and
        // its markers count as functions of t.
        alg_expr_node* rest = nullptr;
        alg_expr_node* c = alg_one();
        if (term->tag == TAG_TIMES) {
            alg_expr_node* others = alg_create_tagged(TAG_TIMES, 0);
            while (term->count > 0) {
                alg_expr_node* f = alg_list_pop(term);
                // Only the first y or marker becomes rest. In a product such as y·y' the second
                // one lands in c, and the test below refuses it.
                if (!rest && lp_is_marker_of(f, y)) rest = f;
                else alg_append(others, f);
            }
            alg_delete(term);
            alg_delete(c);
            c = others->count == 0 ? (alg_delete(others), alg_one())
                : others->count == 1 ? alg_extract_first(others) : alg_evaluate(others);
        } else {
            rest = term;
        }
        // Each term must be linear in y with a coefficient free of t. y^2 fails because a power is
        // no marker, and t·y' fails because c holds t.
        if (!rest || !lp_is_marker_of(rest, y) || alg_is_present(y, c) || alg_is_present(t, c)) {
            alg_delete(c);
            alg_delete(rest);
            ok = false;
            break;
        }
        lhs = lp_plus(lhs, lp_times(c, alg_laplace_ode_susb_for_order(rest, y, s, Lp)));
        alg_delete(rest);
    }
    alg_delete(terms);
    if (!ok) {
        alg_delete(free);
        alg_delete(lhs);
        alg_delete(s);
        // An equation that cannot be handled comes back unchanged and marked final. node has not
        // been altered so far, since the work was done on copies.
        node->flags |= ALG_FINAL;
        return node;
    }
    // The transform node takes over free and s, which is why neither is freed on the paths below.
    alg_expr_node* transform = alg_create_tagged(TAG_LAPLACE, 0);
    alg_append(transform, free);
    alg_append(transform, alg_copy(t));
    alg_append(transform, s);
    alg_expr_node* R = alg_evaluate(transform);
    // A source part without a closed form makes the whole equation unusable, so the original node
    // is returned. Integrals are tested as well because leftover transforms are written in that
    // form.
    if (alg_type_is_present2(R, TAG_LAPLACE, TAG_INTEGRAL) || R->tag == TAG_ERROR) {
        alg_delete(R);
        alg_delete(lhs);
        node->flags |= ALG_FINAL;
        return node;
    }
    alg_delete(node);
    // The terms sum to zero, so the source moves to the right with its sign changed. For y' + y -
    // 1 the source is -1, R = -1/s, and the result is s·Lp - y(0) + Lp = 1/s.
    alg_expr_node* right = lp_times(alg_minus_one(), R);
    // The terms in y are absent or cancel. What remains is a condition on the source alone: 0, or
    // an equation with 0.
    if (alg_is_numeric_zero(lhs)) {
        alg_delete(lhs);
        if (alg_is_numeric_zero(right)) return right;
        return alg_evaluate(alg_create_binary(TAG_EQUAL, right, alg_zero()));
    }
    return alg_evaluate(alg_create_binary(TAG_EQUAL, lhs, right));
}

alg_expr_node* lp_three(alg_expr_node* node) {
    alg_expr_node* f = alg_transform_rewrite_expression(alg_copy(node->first));
    const alg_expr_node* t = alg_operand(node, 2);
    const alg_expr_node* s = alg_operand(node, 3);
    // The work is done with a fresh positive symbol in place of s, also for
    // a numeric s, so that shifts s - a never meet the user's numbers.
    alg_expr_node* P = alg_transform_token_for_w("LAPLARG", f, exCreateSymbol("LAPLARG"));
    alg_symbol_assumptions(P) |= ALG_ASSUME_POSITIVE;
    f = alg_transform_set_pos_real(f, t, P);
    // The hyperbolic functions must be gone before expanding, so that their exponentials fall
    // apart into separate terms.
    f = alg_expand(alg_evaluate(lp_hyperbolic_to_exp(f)));
    // The product rule has no case for two trigonometric factors, so this step comes before the
    // terms are handed to the rules, with a second expansion for any sums it creates.
    f = alg_expand(trig_combine_lite(f));
    alg_expr_node* R = alg_laplace_top(f, t, P);
    if (R->tag == TAG_LAPLACE) R->flags |= ALG_FINAL;
    // The user's s goes in only after all rules are done: e^(2·t) with s = 5 is worked out as 1/(P
    // - 2) and then becomes 1/3.
    R = alg_transform_substitute(R, P, s);
    alg_delete(P);
    // node is still whole here, both because t and s point into it and because the error is
    // reported on it.
    if (R->tag == TAG_ERROR) {
        alg_delete(R);
        return alg_make_error_expression(node, 43);
    }
    alg_delete(node);
    return R;
}

} // namespace

int alg_laplace_has_derivative_marker(const alg_expr_node* e) {
    return alg_type_is_present3(e, TAG_DERIV1_MARK, TAG_DERIV2_MARK, TAG_DERIV3_MARK);
}

// Removes the factors e^(a·t + b) from *e and returns the sum of the a, which the caller owns;
// zero means none was found. *e may be replaced by a new tree. From e^(2·t)·e^(-5·t)·sin(t) the
// result is -3 and sin(t) remains.
alg_expr_node* alg_extract_u_from_exp_u_t(alg_expr_node** e, const alg_expr_node* v, int mode) {
    alg_expr_node* n = *e;
    if (!n) return alg_zero();
    if (lp_is_exp(n)) {
        alg_expr_node *a = nullptr, *b = nullptr;
        if (!lp_linear(alg_operand(n, 2), v, &a, &b)) return alg_zero();
        // For the inverse transform only decaying exponentials, with a known to be negative, are
        // taken; others stay in place.
        if (mode == TAG_INVLAPLACE && !alg_is_negative_real(a)) {
            alg_delete(a);
            alg_delete(b);
            return alg_zero();
        }
        // n goes away with its exponential, and only the constant e^b is left in its place, or 1
        // when b is 0.
        alg_delete(n);
        *e = alg_is_numeric_zero(b) ? (alg_delete(b), alg_one()) : lp_pow(alg_e(), b);
        return a;
    }
    if (n->tag < TAG_RATIONAL || n->tag > TAG_POWER || n->count == 0) return alg_zero();
    alg_expr_node* sum = alg_zero();
    bool changed = false;
    for (int i = 1; i <= n->count; ++i) {
        alg_expr_node* op = alg_operand(n, i);
        alg_expr_node* before = op;
        alg_expr_node* a = alg_extract_u_from_exp_u_t(&op, v, mode);
        // A changed pointer means the call replaced the operand, so the slot has to be refilled
        // before n is used again.
        if (op != before) {
            alg_set_expression_element(n, i - 1, op);
            changed = true;
        }
        sum = lp_plus(sum, a);
    }
    // The operands have changed under a node that may already count as evaluated, so those marks
    // are cleared first; otherwise the new 1 factors might not be simplified away.
    if (changed) *e = alg_evaluate(alg_reset_all_evalated(n));
    return sum;
}

// Takes over f and uses linearity: each term of the expanded sum is transformed alone and the
// results are added, so 3·t + 2 gives 3/s^2 + 2/s.
alg_expr_node* alg_laplace_top(alg_expr_node* f, const alg_expr_node* t, const alg_expr_node* s) {
    f = alg_expand(f);
    if (f->tag != TAG_PLUS) return alg_laplace_term(f, t, s);
    alg_expr_node* sum = alg_zero();
    while (f->count > 0) sum = lp_plus(sum, alg_laplace_term(alg_list_pop(f), t, s));
    alg_delete(f);
    return sum;
}

// Shared by the forward and the inverse transform. It returns the node itself when it is
// acceptable and an error expression otherwise, so callers must go on with the returned pointer.
alg_expr_node* alg_laplace_check_expression(alg_expr_node* node) {
    const bool inverse = node->tag == TAG_INVLAPLACE;
    const int n = node->count;
    if (inverse ? n != 3 : (n != 3 && n != 4)) return alg_make_error_expression(node, 45);
    // With four operands both t (second) and y (third) must be symbols; with three, only the
    // variable in second place. The last operand may be any expression, such as a number.
    if (n == 4 && alg_operand(node, 2)->tag != TAG_SYMBOL) return alg_make_error_expression(node, 43);
    if (alg_operand(node, n == 3 ? 2 : 3)->tag != TAG_SYMBOL) return alg_make_error_expression(node, 43);
    if (node->first->tag == TAG_MATRIX || alg_operand(node, 3)->tag == TAG_MATRIX)
        return alg_make_error_expression(node, 43);
    // Relies on the comparison tags from TAG_LESS to TAG_GREATER_EQUAL being consecutive; an
    // inequality anywhere in the node is refused.
    for (uint8_t tag = TAG_LESS; tag <= TAG_GREATER_EQUAL; ++tag)
        if (alg_type_is_present(node, tag)) return alg_make_error_expression(node, 43);
    // Derivative markers make sense only in the four-operand form, which names y. The forward
    // transform therefore reports the same error as for a wrong number of operands.
    if (n == 3 && alg_laplace_has_derivative_marker(node)) return alg_make_error_expression(node, inverse ? 43 : 45);
    return node;
}

alg_expr_node* alg_apply_laplace(alg_expr_node* node) {
    if (!node) return node;
    node = alg_laplace_check_expression(node);
    if (node->tag == TAG_ERROR) return node;
    if (basic_general_simplify(&node)) return node;
    // A list is handled by distributing the transform over its elements, so the rules never get a
    // list as a whole.
    if (node->first->tag == TAG_LIST) return alg_distribute_lists(node, TAG_LIST);
    // Lp stands for the transform of y: nobody may store into it meanwhile,
    // and it is released on every way out.
    alg_expr_node* Lp = exCreateSymbol("Lp");
    // A non-null result means the protection was refused. The cleanup then must not lift a
    // protection that was not set here.
    alg_expr_node* refused = alg_protect(Lp);
    ScopedRestore release([Lp, refused] {
        if (!refused) alg_unprotect(Lp);
        alg_delete(refused);
        alg_delete(Lp);
    });
    // If the input already contains Lp, it could not be told apart from the transform of y in the
    // result.
    if (alg_is_present(Lp, node->first)) return alg_make_error_expression(node, 43);
    // Both branches take over node and only borrow Lp. The equation is built from copies of Lp, so
    // releasing it on return leaves the result intact.
    alg_expr_node* R = node->count == 4 ? alg_apply_laplace_ode(node, Lp) : lp_three(node);
    return alg_make_pretty_laplace(R);
}
