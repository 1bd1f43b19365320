/*
 * Computes Fourier transforms and their inverses symbolically, by matching rules under one of five
 * conventions that reduce to two numbers, a and b. fo_apply checks the arguments, and
 * alg_apply_fourier_top expands the integrand and sends each term to alg_fourier_apply_term. That
 * step peels off constants, modulation, scale and shift, lets fo_rule match the rest and puts the
 * factors back; some rules recurse through alg_apply_fourier_top on a simpler integrand. A rule
 * that does not match returns null and leaves its input intact, one that matches consumes it. What
 * no rule takes survives as an unevaluated transform, written at the end as an integral when the
 * result variable is symbolic.
 */
#include "cas/commands/Fourier.h"

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/ElementWise.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/SignTests.h"
#include "cas/algebra/TrigConversions.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/CoefficientListTests.h"
#include "cas/calculus/DiracDelta.h"
#include "cas/commands/TransformHelpers.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"
#include "system/SetupFlags.h"

#include <initializer_list>

namespace {

// Its low seven bits hold the convention number used when the command is given no fourth argument.
constexpr int kFoSetupFlag = 35;

// These short builders take over the trees they are given, so a tree needed again has to go in
// through fo_c. In the rules below the last use of a tree passes it without a copy, which makes
// the order of the statements matter: moving a consuming line up would leave later lines reading a
// deleted tree.
alg_expr_node* fo_plus(alg_expr_node* a, alg_expr_node* b) { return alg_expression_plus_expression(a, b); }
alg_expr_node* fo_minus(alg_expr_node* a, alg_expr_node* b) { return alg_expression_minus_expression(a, b); }
alg_expr_node* fo_times(alg_expr_node* a, alg_expr_node* b) { return alg_expression_times_expression(a, b); }
alg_expr_node* fo_div(alg_expr_node* a, alg_expr_node* b) { return alg_expression_divided_by_expression(a, b); }
alg_expr_node* fo_pow(alg_expr_node* a, alg_expr_node* b) { return alg_expression_to_power(a, b); }
alg_expr_node* fo_c(const alg_expr_node* a) { return alg_copy(a); }
alg_expr_node* fo_sqrt(alg_expr_node* a) { return fo_pow(a, alg_half()); }
alg_expr_node* fo_abs(alg_expr_node* a) { return alg_apply_unary_tag(TAG_ABS, a); }
alg_expr_node* fo_exp(alg_expr_node* a) { return fo_pow(alg_e(), a); }
alg_expr_node* fo_unary(uint8_t tag, alg_expr_node* a) { return alg_evaluate(alg_create_unary(tag, a)); }
// Order 0 is written without a second operand, the same shape that fo_delta_rule reads back as m =
// 0.
alg_expr_node* fo_delta(alg_expr_node* w, int n) {
    if (n == 0) return fo_unary(TAG_DELTA, w);
    return alg_evaluate(alg_create_binary(TAG_DELTA, w, alg_num(n)));
}

// The convention's (a, b); the inverse reads (-a, -b).
struct FoConvention {
    // The number is kept beside a and b because unevaluated nodes carry it as their fourth operand
    // and fo_pair compares it.
    int number;
    alg_expr_node* a;
    alg_expr_node* b;
    // The struct owns both trees, so it is passed by reference or pointer; a plain copy would
    // delete them twice.
    ~FoConvention() {
        alg_delete(a);
        alg_delete(b);
    }
};

// n must lie in 0..4, since it indexes both tables; the callers check this first. The struct
// should arrive empty, because a and b are overwritten without being deleted.
void fo_set_convention(FoConvention* c, int n, bool inverse) {
    static const int as[] = {0, 1, 1, -1, 0};
    static const int bs[] = {1, -1, 1, 1, 0};
    c->number = n;
    c->a = alg_from_short(static_cast<int16_t>(inverse ? -as[n] : as[n]));
    // Convention 4 has b = -2π, which does not fit the table of short integers, so its table entry
    // is a filler that is not read.
    alg_expr_node* b = n == 4 ? fo_times(alg_from_short(-2), alg_pi()) : alg_from_short(static_cast<int16_t>(bs[n]));
    c->b = inverse ? fo_times(alg_minus_one(), b) : b;
}

// K = √(|b|/(2π)^(1-a)).
alg_expr_node* alg_fourier_get_constant(const FoConvention& c) {
    // For n = 1 the forward pair (1, -1) gives √(1/(2π)^0) = 1 and the inverse pair (-1, 1) gives
    // √(1/(2π)²) = 1/(2π). The two constants together make up the 1/(2π) that a round trip needs.
    return fo_sqrt(fo_div(fo_abs(fo_c(c.b)), fo_pow(alg_two_pi(), fo_minus(alg_one(), fo_c(c.a)))));
}

// √((2π)^(1+a)/|b|).
alg_expr_node* alg_fourier_constant_for_poly(const FoConvention& c) {
    // This equals K·2π/|b|, the weight of δ(w) in the transform of 1. For n = 1 it is √((2π)²/1) =
    // 2π.
    return fo_sqrt(fo_div(fo_pow(alg_two_pi(), fo_plus(alg_one(), fo_c(c.a))), fo_abs(fo_c(c.b))));
}

// i·b·w.
alg_expr_node* fo_ibw(const FoConvention& c, const alg_expr_node* w) {
    // The kernel of the integral is e^(i·b·w·t), so this is its exponent without t.
    // Differentiating in t brings the factor down, and a start at t₀ contributes e^(i·b·w·t₀).
    return fo_times(alg_i(), fo_times(fo_c(c.b), fo_c(w)));
}

bool fo_holds(const alg_expr_node* e, const alg_expr_node* v) { return alg_is_present(v, e); }
bool fo_holds_any(const alg_expr_node* e) { return alg_type_is_present(e, TAG_SYMBOL); }

// The coefficients c[0..max] of u as a polynomial in t of degree at most
// max; false otherwise.
bool fo_poly(const alg_expr_node* u, const alg_expr_node* t, int max, alg_expr_node** c) {
    // Every slot starts as an owned zero, so missing powers read as 0 and the caller can free all
    // max + 1 entries alike. The array must have room for max + 1 pointers.
    for (int i = 0; i <= max; ++i) c[i] = alg_zero();
    alg_expr_node* list = alg_coefficient_list(alg_copy(u), t);
    bool ok = list && list->tag == TAG_LIST && alg_cl_is_valid_polynomial(list, t);
    for (int i = 1; ok && i <= list->count; ++i) {
        const alg_expr_node* pair = alg_operand(list, i);
        const alg_expr_node* k = pair->first;
        // A power that is not a one-word integer becomes -1 and fails the range test below, so
        // t^(1/2) is refused here rather than read as some degree.
        const int deg = k->tag == TAG_INTEGER && k->count <= 1 ? alg_number(k) : -1;
        const alg_expr_node* coef = alg_operand(pair, 2);
        ok = deg >= 0 && deg <= max && !fo_holds(coef, t);
        if (ok) {
            alg_delete(c[deg]);
            c[deg] = alg_copy(coef);
        }
    }
    alg_delete(list);
    // On failure the slots are freed and set to null, so a caller that gets false has nothing to
    // release.
    if (!ok)
        for (int i = 0; i <= max; ++i) {
            alg_delete(c[i]);
            c[i] = nullptr;
        }
    return ok;
}

void fo_free(alg_expr_node** c, int n) {
    for (int i = 0; i < n; ++i) alg_delete(c[i]);
}

// u = l1·t + l0 with l1 ≠ 0.
bool fo_linear(const alg_expr_node* u, const alg_expr_node* t, alg_expr_node** l1, alg_expr_node** l0) {
    // On success the caller owns both trees. On false l1 and l0 are not written, so callers must
    // not delete them unless they set them to null beforehand.
    alg_expr_node* c[2];
    if (!fo_poly(u, t, 1, c)) return false;
    if (alg_is_zero_in_this_mode(c[1])) {
        fo_free(c, 2);
        return false;
    }
    *l0 = c[0];
    *l1 = c[1];
    return true;
}

// This looks at the form of the tree and not at its value: a free symbol counts as real, and an
// imaginary node anywhere inside makes the answer false even if the parts would cancel.
bool fo_is_real(const alg_expr_node* x) { return !alg_type_is_present2(x, TAG_COMPLEX, TAG_IMAGINARY); }
// The callers read 1 as positive, 2 as negative and 3 as undecided, and treat what remains as
// zero. Rules that need a definite sign must therefore test for 3 or ask for 1 or 2 outright.
int fo_sign(const alg_expr_node* x) { return alg_expression_compare_to_zero(x); }

// The outer power k of (e^u)^k must be free of symbols, which lets fo_exponent fold it into the
// exponent as u·k without k bringing in t.
bool fo_is_exp(const alg_expr_node* g) {
    if (!g || g->tag != TAG_POWER) return false;
    if (g->first->tag == TAG_E) return true;
    // Expansion writes e^(-u) as (e^u)^-1.
    return g->first->tag == TAG_POWER && g->first->first->tag == TAG_E && !fo_holds_any(alg_operand(g, 2));
}

// The exponent of e^u or (e^u)^k (a new tree).
alg_expr_node* fo_exponent(const alg_expr_node* g) {
    // The node must already have passed fo_is_exp, as its shape is not checked again. For
    // (e^(t²))^-1 the second return gives t²·(-1).
    if (g->first->tag == TAG_E) return alg_copy(alg_operand(g, 2));
    return alg_expression_times_expression(alg_copy(alg_operand(g->first, 2)), alg_copy(alg_operand(g, 2)));
}

// The unevaluated transform, final so that evaluation leaves it.
alg_expr_node* alg_fourier_return_fourier(alg_expr_node* f, const alg_expr_node* t, const alg_expr_node* w, int n,
                                          bool inverse) {
    alg_expr_node* node = alg_create_tagged(inverse ? TAG_INVFOURIER : TAG_FOURIER, 0);
    alg_append(node, f);
    alg_append(node, alg_copy(t));
    alg_append(node, alg_copy(w));
    alg_append(node, alg_num(n));
    node->flags = static_cast<uint8_t>((node->flags | ALG_FINAL) & ~ALG_NUMERIC);
    return node;
}

// All pointers here are borrowed. t and result point into the command's own node, so that node has
// to outlive the last rule that runs.
struct FoContext {
    const alg_expr_node* t;  // integration variable
    const alg_expr_node* w;  // the placeholder of the result variable
    const alg_expr_node* result;  // the user's result variable
    const FoConvention* c;
    bool inverse;
};

alg_expr_node* alg_apply_fourier_top(alg_expr_node* f, const FoContext& x);

// Takes over g and wraps it with the placeholder as result variable; the later substitutions then
// reach the unevaluated transform as well.
alg_expr_node* fo_fail(alg_expr_node* g, const FoContext& x) {
    return alg_fourier_return_fourier(g, x.t, x.w, x.c->number, x.inverse);
}

// Σ cₙ tⁿ → Σ cₙ·(-i/b)ⁿ·√((2π)^(1+a)/|b|)·δ⁽ⁿ⁾(w).
alg_expr_node* fo_polynomial(alg_expr_node* g, const FoContext& x) {
    // Eight slots cover degrees 0 to 7; a higher degree is refused and ends as an unevaluated
    // transform if no other rule takes it.
    alg_expr_node* c[8];
    if (!fo_poly(g, x.t, 7, c)) return nullptr;
    alg_expr_node* sum = alg_zero();
    // Since t·e^(i·b·w·t) is (-i/b) times the w-derivative of the kernel, each power of t costs
    // one such factor and one derivative of δ. For t² with n = 1 the step is i, so the result is
    // i²·2π·δ''(w) = -2π·δ''(w).
    alg_expr_node* step = fo_div(fo_times(alg_minus_one(), alg_i()), fo_c(x.c->b));
    for (int n = 0; n < 8; ++n) {
        if (alg_is_zero_in_this_mode(c[n])) continue;
        sum = fo_plus(sum, fo_times(fo_times(fo_c(c[n]), fo_pow(fo_c(step), alg_num(n))),
                                    fo_times(alg_fourier_constant_for_poly(*x.c), fo_delta(fo_c(x.w), n))));
    }
    alg_delete(step);
    fo_free(c, 8);
    alg_delete(g);
    return sum;
}

// e^(-γt²) → √π·e^(-b²w²/(4γ))/√γ·K.
alg_expr_node* fo_gaussian(alg_expr_node* g, const FoContext& x) {
    if (!fo_is_exp(g)) return nullptr;
    alg_expr_node* u = fo_exponent(g);
    alg_expr_node* c[3];
    // A sum in the exponent is turned away before the coefficients are asked for. The array c is
    // filled just when poly is true, so the early return has nothing to free but u.
    const bool poly = u->tag != TAG_PLUS && fo_poly(u, x.t, 2, c);
    alg_delete(u);
    if (!poly) return nullptr;
    alg_expr_node* gamma = fo_times(alg_minus_one(), fo_c(c[2]));
    // γ must be provably positive, as the integral diverges otherwise; an undecided sign is
    // refused too. With γ = 1 and n = 1 the rule gives √π·e^(-w²/4).
    const bool ok = alg_is_zero_in_this_mode(c[1]) && alg_is_zero_in_this_mode(c[0]) && fo_is_real(gamma) &&
                    fo_sign(gamma) == 1;
    fo_free(c, 3);
    if (!ok) {
        alg_delete(gamma);
        return nullptr;
    }
    alg_delete(g);
    alg_expr_node* bw2 = fo_times(fo_pow(fo_c(x.c->b), alg_two()), fo_pow(fo_c(x.w), alg_two()));
    alg_expr_node* e = fo_exp(fo_times(alg_minus_one(), fo_div(bw2, fo_times(alg_num(4), fo_c(gamma)))));
    return fo_times(fo_div(fo_times(fo_sqrt(alg_pi()), e), fo_sqrt(gamma)), alg_fourier_get_constant(*x.c));
}

// e^(-γ|t|) → 2γ/(γ² + b²w²)·K.
alg_expr_node* fo_two_sided(alg_expr_node* g, const FoContext& x) {
    if (!fo_is_exp(g)) return nullptr;
    alg_expr_node* ex = fo_exponent(g);
    // The exponent is expected as one factor followed by |t|, or as |t| alone. In the second case
    // γ comes out as -1 and the sign test below rejects the growing exponential.
    const alg_expr_node* absT = ex->tag == TAG_TIMES && ex->count == 2 ? alg_operand(ex, 2) : ex;
    if (absT->tag != TAG_ABS || !alg_are_same(absT->first, x.t)) {
        alg_delete(ex);
        return nullptr;
    }
    // absT points into ex, so γ is built from ex before ex is deleted.
    alg_expr_node* gamma = fo_times(alg_minus_one(), ex == absT ? alg_one() : fo_c(ex->first));
    alg_delete(ex);
    if (fo_holds(gamma, x.t) || !fo_is_real(gamma) || fo_sign(gamma) != 1) {
        alg_delete(gamma);
        return nullptr;
    }
    alg_delete(g);
    // For e^(-3|t|) with n = 1, γ = 3 and b² = 1, so the quotient is 6/(9 + w²) and K is 1.
    alg_expr_node* den = fo_plus(fo_pow(fo_c(gamma), alg_two()),
                                 fo_times(fo_pow(fo_c(x.c->b), alg_two()), fo_pow(fo_c(x.w), alg_two())));
    return fo_times(fo_div(fo_times(alg_two(), gamma), den), alg_fourier_get_constant(*x.c));
}

// 1/(q₂t² + q₁t + q₀) by the residues on either side.
alg_expr_node* fo_quadratic_denominator(alg_expr_node* g, const FoContext& x) {
    if (g->tag != TAG_POWER || !alg_is_numeric_minus_one(alg_operand(g, 2))) return nullptr;
    alg_expr_node* q[3];
    if (!fo_poly(g->first, x.t, 2, q)) return nullptr;
    if (alg_is_zero_in_this_mode(q[2])) {
        fo_free(q, 3);
        return nullptr;
    }
    // ρ is the distance between the two poles divided by i: they lie at -q₁/(2q₂) ± i·ρ/2. For t²
    // + 1 this gives √(4·1·1 - 0) = 2, with poles at ±i.
    alg_expr_node* rho = alg_evaluate(fo_sqrt(fo_div(
        fo_minus(fo_times(alg_num(4), fo_times(fo_c(q[0]), fo_c(q[2]))), fo_pow(fo_c(q[1]), alg_two())),
        fo_pow(fo_c(q[2]), alg_two()))));
    alg_expr_node* reRho = alg_apply_unary_tag(TAG_RE, fo_c(rho));
    const int rs = fo_sign(reRho);
    alg_delete(reRho);
    // Without a known sign of re(ρ) it is unclear which pole lies above the real line, so the rule
    // gives up while g is still intact.
    if (rs == 3) {
        alg_delete(rho);
        fo_free(q, 3);
        return nullptr;
    }
    alg_delete(g);
    // σ says on which side of the line the pole with +i·ρ/2 lies; 0 means that both are on the
    // line, and then each half-axis of w receives both exponentials with equal weight.
    const int sigma = rs == 1 ? 1 : rs == 2 ? -1 : 0;
    alg_expr_node* h = fo_times(fo_c(rho), fo_c(x.w));
    alg_expr_node* absB = fo_abs(fo_c(x.c->b));
    alg_expr_node* Hm = fo_unary(TAG_HEAVISIDE, fo_times(alg_minus_one(), fo_c(x.w)));
    alg_expr_node* Hp = fo_unary(TAG_HEAVISIDE, fo_c(x.w));
    alg_expr_node* up = fo_exp(fo_div(fo_times(fo_c(absB), fo_c(h)), alg_two()));
    alg_expr_node* down = fo_exp(fo_times(alg_minus_one(), fo_div(fo_times(absB, h), alg_two())));
    // The steps keep the exponential that decays on each side of w = 0. For 1/(t² + 1) with n = 1,
    // ρ = 2 and σ = 1: first is 2e^w·H(-w), second is -2e^(-w)·H(w), and with the scale π/2 their
    // difference becomes π·e^w·H(-w) + π·e^(-w)·H(w).
    alg_expr_node* first = fo_times(up, fo_minus(fo_times(alg_num(1 + sigma), fo_c(Hm)), fo_times(alg_num(1 - sigma), fo_c(Hp))));
    alg_expr_node* second = fo_times(down, fo_minus(fo_times(alg_num(1 - sigma), Hm), fo_times(alg_num(1 + sigma), Hp)));
    // Completing the square moves the centre of the poles to -q₁/(2q₂), and that move appears as
    // this phase factor.
    alg_expr_node* shift = fo_exp(fo_times(alg_minus_one(), fo_div(fo_times(fo_ibw(*x.c, x.w), fo_c(q[1])),
                                                                  fo_times(alg_two(), fo_c(q[2])))));
    alg_expr_node* scale = fo_div(fo_times(alg_fourier_get_constant(*x.c), alg_pi()), fo_times(fo_c(q[2]), rho));
    fo_free(q, 3);
    return fo_times(fo_times(shift, scale), fo_minus(first, second));
}

// H(l₁t + l₀) → K·e^(-i·b·w·l₀/l₁)·(π·δ(w)/|b| + signum(l₁)·i/(b·w)).
alg_expr_node* fo_heaviside(alg_expr_node* g, const FoContext& x) {
    alg_expr_node *l1, *l0;
    if (g->count != 1 || !fo_linear(g->first, x.t, &l1, &l0)) return nullptr;
    alg_delete(g);
    // The step begins or ends at t = -l₀/l₁, which gives the phase. For H(t - 2) with n = 1 it is
    // e^(-2iw), and the other factor is π·δ(w) - i/w.
    alg_expr_node* shift = fo_exp(fo_times(alg_minus_one(), fo_div(fo_times(fo_ibw(*x.c, x.w), l0), fo_c(l1))));
    // signum(l₁) carries the direction of the step: for negative l₁ the function is 1 to the left
    // of its edge, which flips the sign of the i/(b·w) part and leaves the δ part alone.
    alg_expr_node* part = fo_plus(fo_div(fo_times(alg_pi(), fo_delta(fo_c(x.w), 0)), fo_abs(fo_c(x.c->b))),
                                  fo_div(fo_times(fo_unary(TAG_SIGNUM, l1), alg_i()), fo_times(fo_c(x.c->b), fo_c(x.w))));
    return fo_times(fo_times(alg_fourier_get_constant(*x.c), shift), part);
}

// delta(l₁t + l₀, m) → K·(-i·b·w)^m·e^(-i·b·w·l₀/l₁)/|l₁|.
alg_expr_node* fo_delta_rule(alg_expr_node* g, const FoContext& x) {
    // Without a second operand the order is 0. A symbolic order or one of more than one word is
    // refused, as alg_number is relied on for one-word integers here.
    int m = 0;
    if (g->count >= 2) {
        const alg_expr_node* k = alg_operand(g, 2);
        if (k->tag != TAG_INTEGER || k->count > 1) return nullptr;
        m = alg_number(k);
    }
    alg_expr_node *l1, *l0;
    if (!fo_linear(g->first, x.t, &l1, &l0)) return nullptr;
    alg_delete(g);
    alg_expr_node* shift = fo_exp(fo_times(alg_minus_one(), fo_div(fo_times(fo_ibw(*x.c, x.w), l0), fo_c(l1))));
    alg_expr_node* power = fo_pow(fo_times(alg_minus_one(), fo_ibw(*x.c, x.w)), alg_num(m));
    // The factor 1/|l₁| comes from δ(l₁t) = δ(t)/|l₁|. For delta(2t) with n = 1 the result is 1/2.
    return fo_div(fo_times(fo_times(alg_fourier_get_constant(*x.c), power), shift), fo_abs(l1));
}

// abs(l₁t + l₀) → -2·|l₁|/(b²w²)·K, shifted by l₀.
alg_expr_node* fo_abs_rule(alg_expr_node* g, const FoContext& x) {
    alg_expr_node *l1, *l0;
    if (!fo_linear(g->first, x.t, &l1, &l0)) return nullptr;
    alg_delete(g);
    // l1 and l0 go in as copies because the shift below may still need both; they are deleted at
    // the end on either path.
    alg_expr_node* r = fo_times(fo_div(fo_times(alg_from_short(-2), fo_abs(fo_c(l1))),
                                       fo_times(fo_pow(fo_c(x.c->b), alg_two()), fo_pow(fo_c(x.w), alg_two()))),
                                alg_fourier_get_constant(*x.c));
    if (!alg_is_zero_in_this_mode(l0))
        r = fo_times(r, fo_exp(fo_times(alg_minus_one(), fo_div(fo_times(fo_ibw(*x.c, x.w), fo_c(l0)), fo_c(l1)))));
    alg_delete(l0);
    alg_delete(l1);
    return r;
}

// signum(u) as H(u) - H(-u).
alg_expr_node* fo_signum(alg_expr_node* g, const FoContext& x) {
    alg_expr_node *l1, *l0;
    // Just a test: both parts are thrown away. It makes sure that the argument is linear, which is
    // what fo_heaviside will ask of u and of -u.
    if (!fo_linear(g->first, x.t, &l1, &l0)) return nullptr;
    alg_delete(l1);
    alg_delete(l0);
    // The two steps transformed apart: their difference would evaluate back
    // to the signum.
    alg_expr_node* u = alg_extract_first(g);
    alg_expr_node* up = fo_heaviside(alg_create_unary(TAG_HEAVISIDE, fo_c(u)), x);
    alg_expr_node* down = fo_heaviside(alg_create_unary(TAG_HEAVISIDE, alg_evaluate(fo_times(alg_minus_one(), u))), x);
    return alg_expand(fo_minus(up, down));
}

// H(l₁t + l₀)·e^(k₁t + k₀) with l₁, k₁ real of opposite signs: the one-sided
// exponential, started at t₀ = -l₀/l₁. Writing e^(k₁t) = e^(k₁t₀)·e^(k₁(t-t₀))
// the step's start becomes the shift factor e^(-i·b·w·l₀/l₁).
alg_expr_node* fo_step_exponential(alg_expr_node* g, const FoContext& x) {
    // Exactly two factors are accepted, in either order. Constants have been taken out by
    // alg_fourier_apply_term and polynomial factors by fo_polynomial_times before this rule is
    // tried.
    if (g->tag != TAG_TIMES || g->count != 2) return nullptr;
    const alg_expr_node* H = nullptr;
    const alg_expr_node* E = nullptr;
    for (int i = 1; i <= 2; ++i) {
        const alg_expr_node* f = alg_operand(g, i);
        if (f->tag == TAG_HEAVISIDE && f->count == 1) H = f;
        else if (fo_is_exp(f)) E = f;
    }
    if (!H || !E) return nullptr;
    alg_expr_node *l1, *l0, *k1, *k0;
    if (!fo_linear(H->first, x.t, &l1, &l0)) return nullptr;
    alg_expr_node* ek = fo_exponent(E);
    const bool linear = fo_linear(ek, x.t, &k1, &k0);
    alg_delete(ek);
    if (!linear) {
        alg_delete(l1);
        alg_delete(l0);
        return nullptr;
    }
    const int s1 = fo_sign(l1), s2 = fo_sign(k1);
    // The signs must be opposite so that the exponential decays along the half-line where the step
    // is 1: H(t)·e^(-t) and H(-t)·e^t pass, H(t)·e^t diverges and does not.
    const bool ok = fo_is_real(l1) && fo_is_real(k1) && ((s1 == 1 && s2 == 2) || (s1 == 2 && s2 == 1));
    alg_expr_node* t0 = ok ? alg_evaluate(fo_div(fo_times(alg_minus_one(), fo_c(l0)), fo_c(l1))) : nullptr;
    // Without a definite start the transform stays unevaluated.
    if (!ok || !fo_is_real(t0) || fo_holds(t0, x.w)) {
        for (alg_expr_node* e : {l1, l0, k1, k0, t0}) alg_delete(e);
        return nullptr;
    }
    alg_delete(g);
    alg_expr_node* bw = fo_times(fo_c(x.c->b), fo_c(x.w));
    alg_expr_node* ibw = fo_times(alg_i(), fo_c(bw));
    // ∫ e^(-k·t)·e^(i·b·w·t) from 0 to infinity is 1/(k - i·b·w), written here over the real
    // denominator k² + b²w². For a step that runs to the left the sign of i·b·w turns round.
    alg_expr_node* num = s1 == 1 ? fo_plus(fo_abs(fo_c(k1)), fo_c(ibw)) : fo_minus(fo_abs(fo_c(k1)), fo_c(ibw));
    alg_expr_node* den = fo_plus(fo_pow(fo_c(k1), alg_two()), fo_pow(bw, alg_two()));
    // The value of the exponential at the edge. For H(t - 2)·e^(-3t) with n = 1, t₀ = 2: start is
    // e^(-6), shift is e^(-2iw) and the quotient is (3 - iw)/(9 + w²).
    alg_expr_node* start = fo_exp(fo_plus(k0, fo_times(k1, fo_c(t0))));
    alg_expr_node* shift = fo_exp(fo_times(ibw, t0));
    alg_delete(l1);
    alg_delete(l0);
    return fo_times(fo_times(fo_times(alg_fourier_get_constant(*x.c), start), shift), fo_div(num, den));
}

// diff(u(t), t, m) of a user function → (-i·b·w)^m·fourier(u(t), t, w, n).
alg_expr_node* fo_derivative(alg_expr_node* g, const FoContext& x) {
    if (g->count < 2 || !alg_are_same(alg_operand(g, 2), x.t) || g->first->tag != TAG_USERFUNC) return nullptr;
    // A derivative node with two operands has no explicit order and counts as first order.
    int m = 1;
    if (g->count >= 3) {
        const alg_expr_node* k = alg_operand(g, 3);
        if (k->tag != TAG_INTEGER || k->count > 1) return nullptr;
        m = alg_number(k);
    }
    if (g->count > 3) return nullptr;
    alg_expr_node* u = alg_copy(g->first);
    alg_delete(g);
    // The transform of u itself is left unevaluated on purpose: nothing is known of a user
    // function, but the power of -i·b·w can still be taken out by integrating by parts.
    return fo_times(fo_pow(fo_times(alg_minus_one(), fo_ibw(*x.c, x.w)), alg_num(m)), fo_fail(u, x));
}

// fourier(g(u), u, v, m) inside the inverse from v: g with u replaced.
alg_expr_node* fo_pair(alg_expr_node* g, const FoContext& x) {
    // Applies when the inner result variable is the one now integrated over and the convention
    // number agrees, since otherwise the constants and signs of the two would not cancel. So the
    // inverse of fourier(f(u), u, v, 1) from v to w gives f(w).
    if (!x.inverse || g->tag != TAG_FOURIER || g->count != 4) return nullptr;
    const alg_expr_node* u = alg_operand(g, 2);
    const alg_expr_node* v = alg_operand(g, 3);
    const alg_expr_node* m = alg_operand(g, 4);
    if (u->tag != TAG_SYMBOL || v->tag != TAG_SYMBOL || !alg_are_same(v, x.t) || m->tag != TAG_INTEGER ||
        alg_number(m) != x.c->number)
        return nullptr;
    alg_expr_node* body = alg_copy(g->first);
    alg_simple_subst(&body, u, x.w);
    alg_delete(g);
    // The marks of earlier evaluation are cleared first, so that the body is worked out again with
    // the new variable in it.
    return alg_evaluate(alg_reset_all_evalated(body));
}

// 1/(c₁t + c₀)^α, α > 0 real: by the residue above or below the line,
// with σ the side of the pole (the sign of im(c₀/c₁); 0 on the line).
alg_expr_node* fo_power_denominator(alg_expr_node* g, const FoContext& x) {
    if (g->tag != TAG_POWER || g->count != 2) return nullptr;
    alg_expr_node* alpha = alg_evaluate(fo_times(alg_minus_one(), fo_c(alg_operand(g, 2))));
    alg_expr_node *c1 = nullptr, *c0 = nullptr;
    // fo_linear stands last in the chain: c1 and c0 are allocated just when all the other tests
    // have passed, so alpha alone needs deleting on this path.
    if (fo_holds(alpha, x.t) || alg_type_is_present(alpha, TAG_ABS) || !fo_is_real(alpha) || fo_sign(alpha) != 1 ||
        !fo_linear(g->first, x.t, &c1, &c0)) {
        alg_delete(alpha);
        return nullptr;
    }
    // This holds c₀/c₁, while the singularity is at its negative. A positive imaginary part
    // therefore means a pole below the real line.
    alg_expr_node* pole = alg_evaluate(fo_div(fo_c(c0), fo_c(c1)));
    alg_expr_node* im = alg_apply_unary_tag(TAG_IM, fo_c(pole));
    const int side = fo_sign(im);
    alg_delete(im);
    if (side == 3) {
        for (alg_expr_node* e : {alpha, c1, c0, pole}) alg_delete(e);
        return nullptr;
    }
    alg_delete(g);
    alg_delete(c0);
    const int sigma = side == 1 ? 1 : side == 2 ? -1 : 0;
    alg_expr_node* bw = fo_times(fo_c(x.c->b), fo_c(x.w));
    // For 1/(t + i) with n = 1, σ = 1 and b·w = -w, so steps is -2·H(w), shift is e^(-w), and the
    // result is -2πi·e^(-w)·H(w). For 1/t, σ = 0 leaves πi·(H(-w) - H(w)).
    alg_expr_node* steps = fo_minus(fo_times(alg_num(1 - sigma), fo_unary(TAG_HEAVISIDE, fo_c(bw))),
                                    fo_times(alg_num(1 + sigma), fo_unary(TAG_HEAVISIDE, fo_times(alg_minus_one(), fo_c(bw)))));
    alg_expr_node* shift = fo_exp(fo_times(alg_minus_one(), fo_times(fo_ibw(*x.c, x.w), pole)));
    alg_expr_node* rise = fo_pow(fo_times(alg_i(), bw), fo_minus(fo_c(alpha), alg_one()));
    alg_expr_node* scale = fo_times(fo_times(alg_pi(), alg_i()), alg_fourier_get_constant(*x.c));
    alg_expr_node* r = fo_div(fo_times(fo_times(scale, rise), fo_times(shift, steps)),
                              fo_times(fo_unary(TAG_GAMMA, fo_c(alpha)), fo_pow(c1, fo_c(alpha))));
    alg_delete(alpha);
    return r;
}

// An integral counts as unresolved as well, and null gives false, so callers may pass on a result
// untested.
bool fo_transformed(const alg_expr_node* r) {
    return r && !alg_type_is_present3(r, TAG_FOURIER, TAG_INVFOURIER, TAG_INTEGRAL);
}

// f·δ(w - c) products of each term of a sum sifted to f(c)·δ(w - c).
alg_expr_node* fo_sift(alg_expr_node* r, const alg_expr_node* w) {
    if (!alg_type_is_present(r, TAG_DELTA)) return r;
    r = alg_expand(r);
    if (r->tag != TAG_PLUS) {
        alg_expr_node* s = alg_delta_simplify_delta_product(r, w);
        alg_delete(r);
        return alg_evaluate(s);
    }
    alg_expr_node* sum = alg_zero();
    // alg_delta_simplify_delta_product is given a borrowed term and returns a new tree, which is
    // why r is deleted after the loop and not during it.
    for (int i = 1; i <= r->count; ++i) sum = fo_plus(sum, alg_evaluate(alg_delta_simplify_delta_product(alg_operand(r, i), w)));
    alg_delete(r);
    return sum;
}

// dⁿG/dwⁿ; left standing when G is itself an unresolved transform.
alg_expr_node* fo_nth_derivative(const alg_expr_node* G, const alg_expr_node* w, int n) {
    if (n == 0) return alg_copy(G);
    // Differentiating an unevaluated transform would not resolve it, so the derivative is built as
    // a node and flagged final. Order 0 has returned a plain copy above.
    if (!fo_transformed(G)) {
        alg_expr_node* d = alg_create_tagged(TAG_DIFF, 0);
        alg_append(d, alg_copy(G));
        alg_append(d, alg_copy(w));
        alg_append(d, alg_num(n));
        d->flags = static_cast<uint8_t>((d->flags | ALG_FINAL) & ~ALG_NUMERIC);
        return d;
    }
    alg_expr_node* d = alg_copy(G);
    for (int i = 0; i < n; ++i) d = alg_evaluate(alg_derivative(d, w));
    return d;
}

// P(t)·g(t) with P a polynomial: Σ cₙ·(-i/b)ⁿ·dⁿG/dwⁿ, G the transform of g.
alg_expr_node* fo_polynomial_times(alg_expr_node* g, const FoContext& x) {
    // The result is found by differentiating in w, which needs a plain symbol there.
    if (g->tag != TAG_TIMES || x.w->tag != TAG_SYMBOL) return nullptr;
    alg_expr_node* P = alg_one();
    alg_expr_node* rest = alg_one();
    for (int i = 1; i <= g->count; ++i) {
        const alg_expr_node* f = alg_operand(g, i);
        alg_expr_node* c[8];
        // The coefficients are thrown away here; the call just sorts the factor into P or rest.
        // Factors free of t go to rest.
        const bool poly = fo_holds(f, x.t) && fo_poly(f, x.t, 7, c);
        if (poly) fo_free(c, 8);
        if (poly) P = fo_times(P, fo_c(f));
        else rest = fo_times(rest, fo_c(f));
    }
    alg_expr_node* c[8];
    // Both parts must depend on t. If rest did not, g would be a polynomial for fo_polynomial; if
    // P did not, the recursive call below would get the same g again and not end.
    const bool ok = fo_holds(P, x.t) && fo_holds(rest, x.t) && fo_poly(P, x.t, 7, c);
    alg_delete(P);
    if (!ok) {
        alg_delete(rest);
        return nullptr;
    }
    // rest has lost at least one factor that depends on t, so the recursion moves toward simpler
    // input. For t·H(t)·e^(-t) with n = 1, G equals 1/(1 + iw) and i·dG/dw gives 1/(1 + iw)².
    alg_expr_node* G = alg_apply_fourier_top(rest, x);
    alg_delete(g);
    alg_expr_node* step = fo_div(fo_times(alg_minus_one(), alg_i()), fo_c(x.c->b));
    alg_expr_node* sum = alg_zero();
    for (int n = 0; n < 8; ++n) {
        if (alg_is_zero_in_this_mode(c[n])) continue;
        sum = fo_plus(sum, fo_times(fo_times(fo_c(c[n]), fo_pow(fo_c(step), alg_num(n))), fo_nth_derivative(G, x.w, n)));
    }
    alg_delete(step);
    alg_delete(G);
    fo_free(c, 8);
    // Products such as w·δ(w) can come out of the sum; sifting replaces the factor by its value at
    // the spike. It is skipped while an unresolved transform remains inside.
    return fo_transformed(sum) ? fo_sift(sum, x.w) : sum;
}

// ln(u) or log(u): the transform D of its derivative, divided by -i·b·w.
alg_expr_node* fo_logarithm(alg_expr_node* g, const FoContext& x) {
    // The derivative of ln(u) is u'/u, which the rational rules can often take. g is copied, so it
    // is still whole for the unevaluated form if D fails.
    alg_expr_node* D = alg_apply_fourier_top(alg_evaluate(alg_derivative(alg_copy(g), x.t)), x);
    if (!fo_transformed(D)) {
        alg_delete(D);
        return nullptr;
    }
    alg_delete(g);
    return fo_div(D, fo_times(alg_minus_one(), fo_ibw(*x.c, x.w)));
}

// Takes over g and does not return null. The rules for products and powers are tried in turn until
// one answers, which works because a failed rule leaves g as it was; the wrapper at the end picks
// up whatever is left.
alg_expr_node* fo_rule(alg_expr_node* g, const FoContext& x) {

    alg_expr_node* r = nullptr;
    switch (g->tag) {
    case TAG_TIMES:
    case TAG_POWER:
        if (!r) r = fo_gaussian(g, x);
        if (!r) r = fo_polynomial(g, x);
        if (!r) r = fo_two_sided(g, x);
        if (!r) r = fo_polynomial_times(g, x);
        if (!r) r = fo_power_denominator(g, x);
        if (!r) r = fo_quadratic_denominator(g, x);
        if (!r) r = fo_step_exponential(g, x);
        break;
    case TAG_HEAVISIDE:
        r = fo_heaviside(g, x);
        break;
    case TAG_DELTA:
        r = fo_delta_rule(g, x);
        break;
    case TAG_ABS:
        r = fo_abs_rule(g, x);
        break;
    case TAG_SIGNUM:
        r = fo_signum(g, x);
        break;
    case TAG_LN:
    case TAG_LOG:
        r = fo_logarithm(g, x);
        break;
    case TAG_DIFF:
        r = fo_derivative(g, x);
        break;
    case TAG_FOURIER:
        r = fo_pair(g, x);
        break;
    default:
        r = fo_polynomial(g, x);
        break;
    }
    return r ? r : fo_fail(g, x);
}

// Factors e^(i·κ·t + r) shift the transform variable by κ/b (forward).
alg_expr_node* alg_fourier_adjust_w(alg_expr_node** g, const FoContext& x) {
    alg_expr_node* e = *g;
    alg_expr_node* kappa = alg_zero();
    // Takes over one factor and gives back what stays of it, adding its frequency to κ. The real
    // and quadratic parts of the exponent stay in the factor, so e^(3it - t²) leaves e^(-t²) and κ
    // = 3.
    const auto take = [&](alg_expr_node* f) -> alg_expr_node* {
        if (!fo_is_exp(f)) return f;
        alg_expr_node* c[3];
        alg_expr_node* u = fo_exponent(f);
        const bool poly = fo_poly(u, x.t, 2, c);
        alg_delete(u);
        if (!poly) return f;
        alg_expr_node* im = alg_apply_unary_tag(TAG_IM, fo_c(c[1]));
        alg_expr_node* re = alg_apply_unary_tag(TAG_RE, fo_c(c[1]));
        // The coefficient of t must be purely imaginary. A mixed one such as -1 + 2i is left
        // whole.
        const bool pure = !alg_is_zero_in_this_mode(c[1]) && alg_is_zero_in_this_mode(re) && !fo_holds(im, x.t);
        alg_delete(re);
        if (!pure) {
            alg_delete(im);
            fo_free(c, 3);
            return f;
        }
        kappa = fo_plus(kappa, im);
        alg_delete(f);
        alg_delete(c[1]);
        return fo_exp(fo_plus(fo_times(c[2], fo_pow(fo_c(x.t), alg_two())), c[0]));
    };
    if (e->tag == TAG_TIMES) {
        alg_expr_node* out = alg_one();
        for (int i = 1; i <= e->count; ++i) out = fo_times(out, take(alg_copy(alg_operand(e, i))));
        alg_delete(e);
        *g = out;
    } else {
        *g = take(e);
    }
    // The caller adds κ/b to w, since e^(iκt)·e^(i·b·w·t) = e^(i·b·(w + κ/b)·t). For e^(3it) with
    // n = 1 that is w - 3, and the remaining 1 gives 2π·δ(w - 3).
    return kappa;
}

// The argument slot of a function node the scaling steps may rewrite (a
// user function's first argument); null for any other node.
alg_expr_node** fo_argument_slot(alg_expr_node* g, bool similarity) {
    // Returns the address of the pointer inside the tree, so the caller can replace the argument
    // in place. The address is good as long as g is neither deleted nor evaluated again.
    if (!g || alg_is_leaf(g) || g->count < 1) return nullptr;
    if (g->tag == TAG_USERFUNC) {
        alg_expr_node* args = g->count >= 2 ? g->rest->operand : nullptr;
        return args && !alg_is_leaf(args) && args->count >= 1 ? &args->first : nullptr;
    }
    const bool function = (g->tag >= TAG_ABS && g->tag <= TAG_ARCTANH) || g->tag == TAG_HEAVISIDE ||
                          g->tag == TAG_DELTA || g->tag == TAG_GAMMA;
    if (!function) return nullptr;
    // These are left out of scaling because their own rules deal with the factor of t: abs and
    // Heaviside read it as l₁, and the logarithms go through their derivative.
    if (similarity && (g->tag == TAG_ABS || g->tag == TAG_LN || g->tag == TAG_LOG || g->tag == TAG_HEAVISIDE))
        return nullptr;
    return &g->first;
}

// g(α·t), α real other than ±1: g(t)/|α| with w' divided by α.
alg_expr_node* alg_fourier_apply_similarity_theorem(alg_expr_node** g, const FoContext& x, alg_expr_node** wprime) {
    alg_expr_node** slot = fo_argument_slot(*g, true);
    alg_expr_node *l1, *l0;
    if (!slot || !fo_linear(*slot, x.t, &l1, &l0)) return alg_one();
    // A shifted argument is not scaled here; the shift step that follows handles it with the
    // factor still in place. An undecided sign is refused because the result needs |α|.
    const bool ok = alg_is_zero_in_this_mode(l0) && fo_is_real(l1) && fo_sign(l1) != 3 &&
                    !alg_is_numeric_one(l1) && !alg_is_numeric_minus_one(l1);
    alg_delete(l0);
    if (!ok) {
        alg_delete(l1);
        return alg_one();
    }
    alg_delete(*slot);
    *slot = alg_copy(x.t);
    *g = alg_evaluate(alg_reset_all_evalated(*g));
    *wprime = fo_div(*wprime, fo_c(l1));
    // w' already contains the modulation when it is divided. For f(2t)·e^(3it) with n = 1 it
    // becomes (w - 3)/2, and the factor returned is 1/2.
    return fo_div(alg_one(), fo_abs(l1));
}

// g(α·t + β), α > 0 real, β ≠ 0: g(α·t) times e^(-i·b·w·β/α).
alg_expr_node* alg_fourier_apply_shift_property(alg_expr_node** g, const FoContext& x) {
    // fo_signum splits its node into two steps, and fo_heaviside applies the shift to each of
    // them.
    if ((*g) && (*g)->tag == TAG_SIGNUM) return alg_one();
    alg_expr_node** slot = fo_argument_slot(*g, false);
    alg_expr_node *l1, *l0;
    if (!slot || !fo_linear(*slot, x.t, &l1, &l0)) return alg_one();
    if (alg_is_zero_in_this_mode(l0) || !fo_is_real(l1) || fo_sign(l1) != 1) {
        alg_delete(l1);
        alg_delete(l0);
        return alg_one();
    }
    alg_delete(*slot);
    *slot = fo_times(fo_c(l1), fo_c(x.t));
    *g = alg_evaluate(alg_reset_all_evalated(*g));
    // The factor is written in the unmodified w, so the caller has to multiply it in before w is
    // replaced by w'. For delta(2t + 1) with n = 1 it is e^(iw/2).
    return fo_exp(fo_times(alg_minus_one(), fo_div(fo_times(fo_ibw(*x.c, x.w), l0), l1)));
}

// The partial fractions of a rational function of t whose denominator has
// degree 2 or more (a new tree), or null when g is no such function or the
// expansion leaves it whole.
alg_expr_node* fo_partial_fractions(const alg_expr_node* g, const alg_expr_node* t) {
    // Counts the expansions under way, so that evaluating the expand node below cannot start
    // another one from inside. The guard lowers it again on leaving the function.
    static int depth = 0;
    if (depth > 0 || !fo_holds(g, t) || alg_is_numeric_flag(g)) return nullptr;
    alg_expr_node *num = nullptr, *den = nullptr;
    alg_extract_numerator_denominator(alg_copy(g), &num, &den);
    alg_expr_node* cn[8];
    alg_expr_node* cd[8];
    bool rational = fo_poly(num, t, 7, cn);
    if (rational) fo_free(cn, 8);
    int degree = -1;
    alg_expr_node* expanded = rational ? alg_expand(alg_copy(den)) : nullptr;
    if (expanded && fo_poly(expanded, t, 7, cd)) {
        // The highest coefficient that is not zero in the current mode decides the degree, as the
        // list may hold entries that vanish. If the denominator is no polynomial of degree 7 or
        // less, degree stays -1 and the function returns null.
        for (int k = 0; k < 8; ++k)
            if (!alg_is_zero_in_this_mode(cd[k])) degree = k;
        fo_free(cd, 8);
    }
    alg_delete(expanded);
    alg_delete(num);
    alg_delete(den);
    if (degree < 2) return nullptr;
    ++depth;
    ScopedRestore leave([] { --depth; });
    alg_expr_node* parts = alg_evaluate(alg_create_binary(TAG_EXPAND, alg_copy(g), alg_copy(t)));
    if (!parts || parts->tag != TAG_PLUS) {
        alg_delete(parts);
        return nullptr;
    }
    return parts;
}

bool fo_is_polynomial(const alg_expr_node* u, const alg_expr_node* t) {
    // Unlike fo_poly this sets no limit on the degree, so fo_is_rational also recognises quotients
    // that the fixed arrays could not hold.
    alg_expr_node* list = alg_coefficient_list(alg_copy(u), t);
    const bool ok = list && list->tag == TAG_LIST && alg_cl_is_valid_polynomial(list, t);
    alg_delete(list);
    return ok;
}

// A quotient of two polynomials in t, not flagged numeric.
bool fo_is_rational(const alg_expr_node* g, const alg_expr_node* t) {
    if (!fo_holds(g, t) || alg_is_numeric_flag(g)) return false;
    alg_expr_node *num = nullptr, *den = nullptr;
    alg_extract_numerator_denominator(alg_copy(g), &num, &den);
    const bool rational = fo_is_polynomial(num, t) && fo_is_polynomial(den, t);
    alg_delete(num);
    alg_delete(den);
    return rational;
}

// A denominator the rows can take: 1 or, its constant factors set aside, a
// polynomial in t of degree 1 or 2.
bool fo_simple_denominator(const alg_expr_node* part, const alg_expr_node* t) {
    alg_expr_node *num = nullptr, *den = nullptr;
    alg_extract_numerator_denominator(alg_copy(part), &num, &den);
    alg_delete(num);
    // The call replaces den by its part that depends on t and returns the constant, which has no
    // bearing on the degree.
    alg_delete(alg_extract_constants_from_product(&den, t));
    alg_expr_node* c[3];
    const bool simple = alg_is_numeric_one(den) || fo_poly(den, t, 2, c);
    // c was filled just when den is not 1, because the test above stops early otherwise; freeing
    // it in the other case would touch unset pointers.
    if (simple && !alg_is_numeric_one(den)) fo_free(c, 3);
    alg_delete(den);
    return simple;
}

// One term (not a sum) of the expanded expression: whether a row may take
// it. A power of t-dependent base to a negative exponent other than -1 is
// taken only with a linear base; a rational function whose denominator is
// not simple is rewritten into its partial fractions, whose denominators
// must all be simple (a simple one is left whole for its own rows).
bool fo_term_is_solvable(alg_expr_node** term, const alg_expr_node* t) {
    alg_expr_node* rest = *term;
    // The constant is set aside so that 5/(t + 1)² is judged by its power alone, and it is
    // multiplied back at the end whatever the verdict.
    alg_expr_node* constant = alg_extract_constants_from_product(&rest, t);
    bool solvable = true;
    const alg_expr_node* exponent = rest->tag == TAG_POWER ? alg_operand(rest, 2) : nullptr;
    if (exponent && !fo_holds(exponent, t) && !alg_type_is_present(exponent, TAG_ABS) &&
        fo_sign(exponent) == 2 && !alg_is_numeric_minus_one(exponent)) {
        alg_expr_node *l1 = nullptr, *l0 = nullptr;
        // fo_power_denominator needs a linear base: 1/(t + 1)² passes, 1/(t² + 1)² does not.
        solvable = fo_linear(rest->first, t, &l1, &l0);
        if (solvable) {
            alg_delete(l1);
            alg_delete(l0);
        }
    } else if (fo_is_rational(rest, t) && !fo_simple_denominator(rest, t)) {
        // For 1/(t³ - t) the cubic denominator is not simple; the expansion gives terms over t, t
        // - 1 and t + 1, each of them linear, so the term passes and is handed back in its split
        // form.
        alg_expr_node* parts = fo_partial_fractions(rest, t);
        if (parts) {
            alg_delete(rest);
            rest = alg_expand(parts);
        }
        if (rest->tag == TAG_PLUS) {
            for (int i = 1; solvable && i <= rest->count; ++i) solvable = fo_simple_denominator(alg_operand(rest, i), t);
        } else {
            solvable = fo_simple_denominator(rest, t);
        }
    }
    *term = fo_times(constant, rest);
    return solvable;
}

alg_expr_node* alg_fourier_apply_term(alg_expr_node* f, const FoContext& x) {
    CASBreakCheck0();
    alg_expr_node* rest = f;
    alg_expr_node* constant = alg_extract_constants_from_product(&rest, x.t);
    // A pure constant needs no peeling. For 5 with n = 1 the constant is 5 and the rule for 1
    // gives 2π·δ(w), together 10π·δ(w).
    if (!fo_holds(rest, x.t) && alg_is_numeric_one(rest)) {
        alg_delete(rest);
        return fo_times(constant, fo_rule(alg_one(), x));
    }
    // w' = w + κ/b for the modulating factors, then divided by the scale.
    alg_expr_node* kappa = alg_fourier_adjust_w(&rest, x);
    alg_expr_node* wprime = fo_plus(fo_c(x.w), fo_div(kappa, fo_c(x.c->b)));
    // Constants are taken out again after each rewriting step, because removing a modulation, a
    // scale or a shift can leave new ones that would keep the rules from matching.
    constant = fo_times(constant, alg_extract_constants_from_product(&rest, x.t));
    constant = fo_times(constant, alg_fourier_apply_similarity_theorem(&rest, x, &wprime));
    alg_expr_node* shift = alg_fourier_apply_shift_property(&rest, x);
    constant = fo_times(constant, alg_extract_constants_from_product(&rest, x.t));
    // Built before the rules run, since fo_rule takes over rest. It is used just when the direct
    // attempt leaves something unresolved.
    alg_expr_node* fractions = fo_partial_fractions(rest, x.t);
    alg_expr_node* r = fo_rule(rest, x);
    if (fractions && !fo_transformed(r)) {
        // A rational term no row takes: its partial fractions, each with a
        // linear or quadratic denominator, transformed one by one.
        alg_expr_node* parts = alg_apply_fourier_top(fractions, x);
        fractions = nullptr;
        if (fo_transformed(parts)) {
            alg_delete(r);
            r = parts;
        } else {
            alg_delete(parts);
        }
    }
    alg_delete(fractions);
    r = fo_times(r, shift);
    // The result and its shift factor are both functions of the plain w, so replacing w after they
    // are joined moves both by the same amount. The constant is multiplied in afterwards and is
    // not touched by the substitution.
    if (!alg_are_same(wprime, x.w)) alg_safe_subst_and_eval(&r, x.w, wprime);
    alg_delete(wprime);
    return fo_times(constant, r);
}

bool fo_has_trig(const alg_expr_node* e) { return alg_type_is_present2(e, TAG_SIN, TAG_COS); }

alg_expr_node* alg_apply_fourier_top(alg_expr_node* f, const FoContext& x) {
    f = alg_expand(f);
    if (fo_has_trig(f) && !alg_type_is_present3(f, TAG_TAN, TAG_FOURIER, TAG_INTEGRAL)) {
        // Exponentials are what alg_fourier_adjust_w can absorb: cos(3t) becomes (e^(3it) +
        // e^(-3it))/2, and with n = 1 the two terms give π·δ(w - 3) + π·δ(w + 3).
        alg_expr_node* g = alg_expand(alg_safe_trig_to_exp(alg_copy(f)));
        // If the conversion changed nothing, the sine or cosine is in a form it cannot rewrite,
        // and the command ends with an error. Both trees are released first because control does
        // not continue past do_error.
        if (alg_compare(g, f) == 0) {
            alg_delete(g);
            alg_delete(f);
            do_error(4);
        }
        alg_delete(f);
        f = g;
    }
    if (f->tag != TAG_PLUS) return alg_fourier_apply_term(f, x);
    alg_expr_node* sum = alg_zero();
    // The integral is linear, so each term is transformed from its own copy. A term that fails
    // stays as an unevaluated part of the sum and does not stop the others.
    for (int i = 1; i <= f->count; ++i) sum = fo_plus(sum, alg_fourier_apply_term(alg_copy(alg_operand(f, i)), x));
    alg_delete(f);
    return sum;
}

// An unevaluated transform with a symbolic result variable as its integral.
alg_expr_node* alg_make_pretty_fourier_node(alg_expr_node* r) {
    if ((r->tag != TAG_FOURIER && r->tag != TAG_INVFOURIER) || r->count != 4) return r;
    const alg_expr_node* v = alg_operand(r, 2);
    const alg_expr_node* w = alg_operand(r, 3);
    const alg_expr_node* m = alg_operand(r, 4);
    // A result variable with no symbol in it keeps the transform node. The range test below
    // protects the tables in fo_set_convention.
    if (!alg_type_is_present(w, TAG_SYMBOL) || m->tag != TAG_INTEGER) return r;
    const int n = alg_number(m);
    if (n < 0 || n > 4) return r;
    const bool inverse = r->tag == TAG_INVFOURIER;
    FoConvention c{};
    fo_set_convention(&c, n, inverse);
    // This is the defining kernel e^(i·b·v·w), with the inverse flag already worked into b;
    // together with K outside the integral it spells out the meaning of the node under its own
    // convention.
    alg_expr_node* kernel = fo_exp(fo_times(alg_i(), fo_times(fo_c(c.b), fo_times(fo_c(v), fo_c(w)))));
    alg_expr_node* integral = alg_create_tagged(TAG_INTEGRAL, 0);
    alg_append(integral, fo_times(kernel, alg_copy(r->first)));
    alg_append(integral, alg_copy(v));
    alg_append(integral, alg_minus_infinity());
    alg_append(integral, alg_infinity());
    // The final flag keeps later evaluation from trying to work out the integral.
    integral->flags = static_cast<uint8_t>((integral->flags | ALG_FINAL) & ~ALG_NUMERIC);
    alg_delete(r);
    alg_expr_node* out = fo_times(alg_fourier_get_constant(c), integral);
    return out;
}

// Every unevaluated transform in r, innermost first.
alg_expr_node* alg_make_pretty_fourier(alg_expr_node* r) {
    if (!r || alg_is_leaf(r) || r->tag == TAG_PI || r->tag == TAG_E) return r;
    for (int i = 1; i <= r->count; ++i)
        alg_set_expression_element(r, i - 1, alg_make_pretty_fourier(alg_operand(r, i)));
    return alg_make_pretty_fourier_node(r);
}

// The checks of both commands: 0 or an error code.
int alg_fourier_check_expression(const alg_expr_node* node) {
    // The operand count is tested first, because the lines below read operands 2 and 3. The
    // integration variable must be a symbol that does not occur in the result variable.
    if (node->count < 3 || node->count > 4) return 45;
    const alg_expr_node* v = alg_operand(node, 2);
    const alg_expr_node* w = alg_operand(node, 3);
    if (v->tag != TAG_SYMBOL || alg_is_present(v, w)) return 43;
    if (node->first->tag == TAG_MATRIX || w->tag == TAG_MATRIX) return 43;
    for (uint8_t tag = TAG_LESS; tag <= TAG_GREATER_EQUAL; ++tag)
        if (alg_type_is_present(node, tag)) return 43;
    for (uint8_t tag = TAG_DERIV1_MARK; tag <= TAG_DERIV3_MARK; ++tag)
        if (alg_type_is_present(node, tag)) return 43;
    return 0;
}

// A result free of transforms, of at most 100 nodes, in trigonometric form
// when that is not larger.
alg_expr_node* alg_fourier_try_to_simp(alg_expr_node* r) {
    if (r && !alg_is_leaf(r) && !alg_type_is_present2(r, TAG_FOURIER, TAG_INVFOURIER) && alg_nodecount(r) <= 100) {
        alg_expr_node* simpler = alg_evaluate(alg_exp_to_trig(alg_copy(r)));
        if (alg_nodecount(simpler) <= alg_nodecount(r)) {
            alg_delete(r);
            r = simpler;
        } else {
            alg_delete(simpler);
        }
    }
    return r;
}

alg_expr_node* fo_apply(alg_expr_node* node, bool inverse) {
    // The checks run before the simplification so that malformed arguments are reported as given.
    // When basic_general_simplify returns true, the node is taken as the finished answer.
    if (const int code = alg_fourier_check_expression(node)) return alg_make_error_expression(node, code);
    if (basic_general_simplify(&node)) return node;
    if (node->first->tag == TAG_LIST || alg_operand(node, 3)->tag == TAG_LIST)
        return alg_distribute_lists(node, TAG_LIST);
    // The stored setting is read even if a fourth argument follows. It is judged just in the
    // three-operand case, so an explicit number can override an unusable setting.
    int n = GetGSETUP_FLAG(kFoSetupFlag) & 0x7F;
    if (node->count == 3 && n > 4) return alg_make_error_expression(node, 16);
    if (node->count == 4) {
        alg_expr_node* k = alg_exact(alg_copy(alg_operand(node, 4)));
        const bool integer = k->tag == TAG_INTEGER;
        const int sign = integer ? fo_sign(k) : 3;
        // An integer of more than one word becomes 99 and so falls under the range error, instead
        // of being cut down to a number that looks valid.
        n = integer && k->count <= 1 ? alg_number(k) : 99;
        alg_delete(k);
        if (!integer) return alg_make_error_expression(node, 43);
        if (sign == 2 || n > 4) return alg_make_error_expression(node, 16);
    }
    // Both point into node, so node is deleted after their last use on each path below.
    const alg_expr_node* t = alg_operand(node, 2);
    const alg_expr_node* w = alg_operand(node, 3);
    alg_expr_node* f = alg_transform_rewrite_expression(alg_copy(node->first));
    // The forward command asks first whether some term can be solved, which may also rewrite f
    // into its expanded or split form. The inverse is stopped by an integral alone, which lets a
    // nested transform through to fo_pair.
    if (inverse ? alg_type_is_present(f, TAG_INTEGRAL) : !alg_fourier_is_solvable(&f, t, w)) {
        alg_expr_node* r = alg_make_pretty_fourier(alg_fourier_return_fourier(f, t, w, n, inverse));
        alg_delete(node);
        return r;
    }
    FoConvention c{};
    fo_set_convention(&c, n, inverse);
    f = alg_transform_set_pos_real(f, t, w);
    alg_expr_node* placeholder = alg_transform_token_for_w("FOURARG", f, alg_copy(w));
    FoContext x{t, placeholder, w, &c, inverse};
    alg_expr_node* r = alg_apply_fourier_top(f, x);
    // The user's variable comes back once the transform is complete, so the derivatives and
    // substitutions along the way see the placeholder alone.
    r = alg_transform_substitute(r, placeholder, w);
    alg_delete(placeholder);
    alg_delete(node);
    // Simplification comes first because it skips results that still hold transforms. Once these
    // are rewritten as integrals it would no longer recognise them.
    return alg_make_pretty_fourier(alg_fourier_try_to_simp(r));
}

} // namespace

bool alg_fourier_is_solvable(alg_expr_node** f, const alg_expr_node* t, const alg_expr_node*) {
    // *f is left as it is in this case. On the other paths it is replaced by an equal tree even
    // when the answer is false, so the caller must go on with the new pointer.
    if (alg_type_is_present(*f, TAG_FOURIER)) return false;
    *f = alg_expand(*f);
    if ((*f)->tag != TAG_PLUS) return fo_term_is_solvable(f, t);
    // A sum is attempted when any of its terms is: the others stay
    // unevaluated transforms inside the result.
    bool any = false;
    alg_expr_node* sum = alg_zero();
    for (int i = 1; i <= (*f)->count; ++i) {
        alg_expr_node* term = alg_copy(alg_operand(*f, i));
        // The call stands to the left of || so that it runs for each term: it also rewrites the
        // term into partial fractions, and a short circuit would skip that for the terms after the
        // first success.
        any = fo_term_is_solvable(&term, t) || any;
        sum = fo_plus(sum, term);
    }
    alg_delete(*f);
    *f = sum;
    return any;
}

// Takes over node; the caller gets back the answer, an error expression, or the distributed form
// when an operand is a list.
alg_expr_node* alg_apply_fourier(alg_expr_node* node) { return fo_apply(node, false); }

alg_expr_node* alg_apply_inv_fourier(alg_expr_node* node) { return fo_apply(node, true); }
