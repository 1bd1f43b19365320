// Limits of Heaviside steps, Dirac deltas, gamma functions and piecewise
// expressions: a step beside its jump reads its value just beside the
// point, gamma poles give signed infinities by the side of approach.
#include <functional>

#include "cas/algebra/Builders.h"
#include "cas/algebra/EquationToExpression.h"
#include "cas/algebra/SignTests.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/DiracDelta.h"
#include "cas/calculus/Gamma.h"
#include "cas/calculus/Heaviside.h"
#include "cas/calculus/LimitEngine.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"

namespace {

// Shared exit path for the rules that own f, x, a and d. A null argument is accepted, which the
// piecewise rule uses once f has been consumed.
void ls_free(alg_expr_node* a, alg_expr_node* b, alg_expr_node* c, alg_expr_node* d) {
    alg_delete(a);
    alg_delete(b);
    alg_delete(c);
    alg_delete(d);
}

// Infinite, undefined or an error: the value the rule cannot use as it is.
bool ls_unusable(const alg_expr_node* r) {
    return r->tag == TAG_ERROR || r->tag == TAG_UNDEFINED || r->tag == TAG_INFINITY ||
           alg_type_is_present(r, TAG_ERROR) || alg_limit_has_infinity(r) || alg_type_is_present(r, TAG_UNDEFINED);
}

// Takes ownership of u, wraps it in a node of the given tag and hands that to the matching
// evaluator. Any tag other than the two listed is evaluated as gamma, so a new tag needs its own
// case.
alg_expr_node* ls_apply(uint8_t tag, alg_expr_node* u) {
    alg_expr_node* n = alg_create_unary(tag, u);
    switch (tag) {
    case TAG_HEAVISIDE: return alg_apply_heaviside(n);
    case TAG_DELTA: return alg_apply_delta(n);
    default: return alg_apply_gamma(n);
    }
}

// f applied to the limit of u taken afresh at depth 0.
alg_expr_node* ls_fresh(uint8_t tag, const alg_expr_node* u, const alg_expr_node* x, const alg_expr_node* a,
                        const alg_expr_node* d) {
    // The arguments are borrowed here: u still belongs to the caller's f, so callers release f
    // only after this returns.
    alg_expr_node* t = alg_limit_of_copy(u, x, a, d, 0, 0);
    // A failed limit can be a null pointer as well as a node, so null is turned into a marker and
    // callers always get a node back.
    if (alg_limit_failed(t)) return t ? t : alg_failure_marker();
    return ls_apply(tag, t);
}

// u at a point beside a: a ± eps as a real number (eps 1E-10 for steps and
// conditions), or a·(1 ± 1E-6) for the other rules; null when a is no real.
alg_expr_node* ls_beside(const alg_expr_node* u, const alg_expr_node* x, const alg_expr_node* a, int side,
                         bool step) {
    alg_expr_node* approx = alg_approximate(alg_copy(a));
    if (approx->tag != TAG_REAL && approx->tag != TAG_INTEGER && approx->tag != TAG_RATIONAL) {
        alg_delete(approx);
        return nullptr;
    }
    alg_expr_node* eps;
    // The offset is absolute for steps and for a point at zero, where a relative one would vanish.
    // Otherwise it scales with |a|: at a = 2 without step, eps is 0.000002 and the point is
    // 2.000002 or 1.999998.
    if (step || alg_is_numeric_zero(approx)) {
        eps = exCreateReal(real_from_string(step ? "0.0000000001" : "0.000001"));
    } else {
        int s = 1;
        alg_expr_node* mag = alg_numeric_abs_signum(alg_copy(approx), &s);
        eps = alg_expression_times_expression(mag, exCreateReal(real_from_string("0.000001")));
    }
    // Only a negative side moves left; zero is treated like a positive side, so callers that care
    // must sort out side 0 first.
    if (side < 0) eps = alg_expression_times_expression(alg_minus_one(), eps);
    alg_expr_node* p = alg_expression_plus_expression(approx, eps);
    if (!step) p = alg_exact(p);
    // The substitution consumes the copy of u but not p, which is why p is deleted separately.
    alg_expr_node* v = apply_safe_subst(alg_copy(u), x, p);
    alg_delete(p);
    return alg_limit_result_eval(alg_approximate(v));
}

// Folds the result 2 into 0, so callers need to tell apart only negative, positive and no usable
// side.
int ls_side_sign(const alg_expr_node* d) {
    const int s = alg_limit_sign_of(d);
    return s == 2 ? 0 : s;
}

} // namespace

// Consumes f, x, a and d on every path. The limit of the argument decides the route: away from
// zero, or without a side, the step is applied to that limit; at zero with a known side, the sign
// of the argument beside the point picks 0 or 1.
alg_expr_node* alg_limit_heaviside_hack(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d,
                                        int depth, int pass) {
    const alg_expr_node* u = f->first;
    alg_expr_node* t = alg_limit_of_copy(u, x, a, d, depth + 1, pass);
    if (alg_limit_failed(t)) {
        ls_free(f, x, a, d);
        return t ? t : alg_failure_marker();
    }
    const int side = ls_side_sign(d);
    alg_expr_node* R = nullptr;
    if (side == 0 || !alg_is_numeric_zero(t)) {
        if (t->tag == TAG_TIMES) {
            // Operands are read with index i from 1 but stored with index i - 1. The old operand
            // must be disposed of by hand when it is replaced, either deleted or consumed by the
            // evaluation, because the product is rebuilt in place.
            for (int i = 1; i <= t->count; ++i) {
                alg_expr_node* op = alg_operand(t, i);
                if (alg_is_null_infinity(op)) {
                    alg_set_expression_element(t, i - 1, alg_infinity());
                    alg_delete(op);
                } else {
                    alg_set_expression_element(t, i - 1, alg_limit_result_eval(op));
                }
            }
            t = alg_evaluate(t);
        }
        R = ls_apply(TAG_HEAVISIDE, t);
    } else {
        alg_delete(t);
        alg_expr_node* v = ls_beside(u, x, a, side, true);
        // The comparison yields 1 for positive and 2 for negative; anything above 2 is undecided.
        // A null v is mapped to 3 so that it takes the same failure exit.
        const int c = v ? alg_expression_compare_to_zero(v) : 3;
        alg_delete(v);
        if (c > 2) {
            ls_free(f, x, a, d);
            return alg_failure_marker();
        }
        // For u = x - 3 at 3 from the left, v is about -1E-10, c is 2 and the value is 0. When
        // get_integrated_heaviside() is 1 the two values are swapped, giving 1.
        int value = c == 1 ? 1 : 0;
        if (get_integrated_heaviside() == 1) value = 1 - value;
        R = value ? alg_one() : alg_zero();
    }
    // The retry still reads u, which lives inside f, so it has to come before f is freed.
    if (ls_unusable(R)) {
        alg_delete(R);
        R = ls_fresh(TAG_HEAVISIDE, u, x, a, d);
    }
    ls_free(f, x, a, d);
    return R;
}

// Consumes f, x, a and d. Where the argument tends to zero, the limit is 0 unless the argument is
// also zero beside the point, since a limit ignores the value at the point itself.
alg_expr_node* alg_limit_delta_hack(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d, int depth,
                                    int pass) {
    const alg_expr_node* u = f->first;
    alg_expr_node* t = alg_limit_of_copy(u, x, a, d, depth + 1, pass);
    if (alg_limit_failed(t)) {
        ls_free(f, x, a, d);
        return t ? t : alg_failure_marker();
    }
    alg_expr_node* R = nullptr;
    if (alg_is_numeric_zero(t)) {
        alg_delete(t);
        alg_expr_node* v = ls_beside(u, x, a, ls_side_sign(d) < 0 ? -1 : 1, false);
        // For u = x - 2 at 2 from the right, v is about 0.000002, so the result is 0. An argument
        // that is zero on both the point and its neighbour keeps the delta, applied to v. A null v
        // also ends in 0.
        if (v && alg_is_numeric_zero(v)) {
            R = ls_apply(TAG_DELTA, v);
        } else {
            alg_delete(v);
            R = alg_zero();
        }
    } else {
        t = alg_limit_result_eval(t);
        // This test has to precede ls_unusable, which is true for infinities as well and would
        // send them to the retry instead of giving 0.
        if (t->tag == TAG_INFINITY && !alg_is_null_infinity(t)) {
            alg_delete(t);
            R = alg_zero();
        } else if (ls_unusable(t)) {
            alg_delete(t);
            R = ls_fresh(TAG_DELTA, u, x, a, d);
        } else {
            R = ls_apply(TAG_DELTA, t);
        }
    }
    ls_free(f, x, a, d);
    return R;
}

namespace {

// gamma(u) beside a pole, where u tends to t (borrowed), 0 or a negative
// whole number: a signed infinity by the parity of t and the side from
// which u reaches it, the failure marker when the side cannot be told, or
// null when t is no pole.
alg_expr_node* ls_gamma_pole(const alg_expr_node* u, const alg_expr_node* t, const alg_expr_node* x,
                             const alg_expr_node* a, const alg_expr_node* d, int depth, int pass) {
    const int side = ls_side_sign(d);
    const bool zero = alg_is_numeric_zero(t);
    // A zero limit counts as a pole only when d gives a side. A negative whole number counts
    // without one, but not if u contains a signum.
    const bool pole = (side != 0 && zero) ||
                      (alg_is_integer_value(t) && alg_is_negative_real(t) && !alg_type_is_present(u, TAG_SIGNUM));
    if (!pole) return nullptr;
    alg_expr_node* exact = alg_exact(alg_copy(t));
    // The lowest bit of digit[0] gives the parity, so -2 is even and -3 is odd. Zero is even
    // without looking at the digits.
    const bool even = zero || (exact->tag == TAG_INTEGER && !(alg_integer_of(exact)->digit[0] & 1));
    alg_delete(exact);
    // sigma is the side from which u reaches t: 1 from above, -1 from below, 0 while unknown.
    int sigma = 0;
    alg_expr_node* du = alg_derivative(alg_copy(u), x);
    alg_expr_node* s = alg_limit_of_copy(du, x, a, d, depth + 1, pass);
    alg_delete(du);
    // With a nonzero slope of known sign, u - t has the sign of the slope times the side. For u =
    // -x at 0 from the right, the slope is -1 and sigma becomes -1.
    if (!alg_limit_failed(s) && !alg_is_numeric_zero(s) && alg_expression_compare_to_zero(s) < 3) {
        const bool sNeg = alg_expression_compare_to_zero(s) == 2;
        const bool dNeg = side < 0;
        // When the slope is zero or its sign is undecided, u is sampled beside the point instead.
        // For u = x^2 at 0 the sample is about 1E-12, above t, so sigma is 1 from either side. A
        // failed slope limit skips this and leaves sigma 0.
        sigma = sNeg != dNeg ? -1 : 1;
    } else if (!alg_limit_failed(s)) {
        alg_expr_node* v = ls_beside(u, x, a, side < 0 ? -1 : 1, false);
        if (v) {
            alg_expr_node* diff = alg_expression_minus_expression(v, alg_copy(t));
            const int c = alg_expression_compare_to_zero(diff);
            alg_delete(diff);
            if (c == 1) sigma = 1;
            else if (c == 2) sigma = -1;
        }
    }
    alg_delete(s);
    if (sigma == 0) return alg_failure_marker();
    // Even poles go to plus infinity from above and minus infinity from below; odd poles do the
    // reverse. Thus t = 0 with sigma 1 gives plus infinity, and t = -1 with sigma 1 gives minus
    // infinity.
    return (even == (sigma == 1)) ? alg_infinity() : alg_minus_infinity();
}

} // namespace

// Consumes f, x, a and d. An argument tending to minus infinity fails at once, as gamma passes
// through endless poles there. The pole check runs next, and any non-null answer from it,
// including the failure marker, is final.
alg_expr_node* alg_limit_gamma_hack(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d, int depth,
                                    int pass) {
    const alg_expr_node* u = f->first;
    alg_expr_node* t = alg_limit_of_copy(u, x, a, d, depth + 1, pass);
    if (alg_limit_failed(t) || alg_is_minus_infinity(t)) {
        alg_delete(t);
        ls_free(f, x, a, d);
        return alg_failure_marker();
    }
    if (alg_expr_node* r = ls_gamma_pole(u, t, x, a, d, depth, pass)) {
        alg_delete(t);
        ls_free(f, x, a, d);
        return r;
    }
    alg_expr_node* R;
    if (ls_unusable(t)) {
        alg_delete(t);
        R = ls_fresh(TAG_GAMMA, u, x, a, d);
    } else {
        R = ls_apply(TAG_GAMMA, t);
    }
    ls_free(f, x, a, d);
    return R;
}

// Borrows all its arguments, unlike the rules above, and returns null when there is no pole so the
// caller can go on. For x! at -1 from the right, g tends to 0 from above and the result is plus
// infinity.
alg_expr_node* alg_limit_factorial_pole(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* a,
                                        const alg_expr_node* d, int depth, int pass) {
    // u! is gamma(u + 1): its poles are where u tends to a negative whole
    // number.
    alg_expr_node* g = alg_expression_plus_expression(alg_copy(f->first), alg_one());
    alg_expr_node* t = alg_limit_of_copy(g, x, a, d, depth + 1, pass);
    alg_expr_node* r = nullptr;
    if (!alg_limit_failed(t) && t->tag != TAG_ERROR && (alg_is_numeric_zero(t) || alg_is_negative_real(t)))
        r = ls_gamma_pole(g, t, x, a, d, depth, pass);
    alg_delete(t);
    alg_delete(g);
    return r;
}

// Takes e and returns the tree to use in its place, which may be a different root. Only factorials
// containing x are rewritten, or all of them when x is null: with x given, 5! stays while (2x)!
// becomes gamma(2x + 1).
alg_expr_node* alg_factorials_as_gamma(alg_expr_node* e, const alg_expr_node* x) {
    if (!e || alg_is_leaf(e) || !alg_type_is_present(e, TAG_FACTORIAL)) return e;
    // Children are rewritten before their parent, so nested factorials are already converted when
    // the outer one is wrapped.
    e->first = alg_factorials_as_gamma(e->first, x);
    for (alg_link_node* c = e->rest; c; c = c->next) c->operand = alg_factorials_as_gamma(c->operand, x);
    if (e->tag == TAG_FACTORIAL && e->count == 1 && (!x || alg_contains_var(e, x))) {
        // Popping detaches the operand first, so deleting e releases only the old factorial node.
        alg_expr_node* u = alg_list_pop(e);
        alg_delete(e);
        return alg_create_unary(TAG_GAMMA, alg_expression_plus_expression(u, alg_one()));
    }
    return e;
}

// Consumes f, x, a and d. Operand 1 is the condition and the others are branches. Each branch is
// replaced by its limit, the condition is settled beside the point if a lies on its boundary, and
// the resulting expression is then evaluated.
alg_expr_node* alg_limit_piecewise_hack(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d,
                                        int depth, int pass) {
    (void)pass;
    if (f->count < 2) {
        ls_free(f, x, a, d);
        return alg_failure_marker();
    }
    for (int i = 2; i <= f->count; ++i) {
        alg_expr_node* op = alg_operand(f, i);
        alg_expr_node* lim = alg_limit_dispatch(op, alg_copy(x), alg_copy(a), alg_copy(d), depth, 0);
        if (alg_limit_failed(lim)) {
            alg_delete(lim);
            lim = alg_failure_marker();
        }
        alg_set_expression_element(f, i - 1, lim);
        // One failing branch fails the whole limit, even if the condition would not have chosen
        // it. The marker is already stored in f, so freeing f releases it too.
        if (alg_is_failure_marker(lim)) {
            ls_free(f, x, a, d);
            return alg_failure_marker();
        }
    }
    // The boundary of the condition: u < v becomes u - v, chains and ands the
    // product of their parts' differences.
    std::function<alg_expr_node*(const alg_expr_node*)> boundary = [&](const alg_expr_node* c) -> alg_expr_node* {
        if (tag_is_inequality(c->tag) && c->count == 2) {
            // A chain is an inequality whose first operand is another inequality. For 0 < x < 3
            // the result is (0 - x)(x - 3), which is zero at either end, so one test covers both.
            if (tag_is_inequality(c->first->tag)) {
                alg_expr_node* left = boundary(c->first);
                alg_expr_node* right = alg_expression_minus_expression(alg_copy(alg_operand(c->first, 2)),
                                                                       alg_copy(alg_operand(c, 2)));
                return alg_expression_times_expression(left, right);
            }
            return alg_equation_to_expression(alg_create_binary(TAG_EQUAL, alg_copy(c->first), alg_copy(alg_operand(c, 2))));
        }
        if (c->tag == TAG_AND && c->count == 2)
            return alg_expression_times_expression(boundary(c->first), boundary(alg_operand(c, 2)));
        return alg_copy(c);
    };
    alg_expr_node* B = boundary(f->first);
    B = alg_limit_result_eval(apply_safe_subst(B, x, a));
    // Conditions that boundary() copies unchanged can evaluate to true at the point; those are
    // treated as boundary cases as well.
    const bool onBoundary = alg_is_numeric_zero(B) || B->tag == TAG_TRUE || alg_contains_error_number(B, 296);
    alg_delete(B);
    if (onBoundary) {
        const int side = ls_side_sign(d);
        alg_expr_node* p = alg_copy(a);
        // Without a side p stays equal to a, so the condition is evaluated at the point itself.
        if (side != 0) {
            alg_expr_node* eps = exCreateReal(real_from_string("0.0000000001"));
            if (side < 0) eps = alg_expression_times_expression(alg_minus_one(), eps);
            p = alg_expression_plus_expression(alg_approximate(p), eps);
        }
        alg_expr_node* c = alg_limit_result_eval(apply_safe_subst(alg_copy(f->first), x, p));
        alg_delete(p);
        // Only the condition is replaced by its value beside the point; the branches already hold
        // their limits.
        alg_delete(f->first);
        f->first = c;
    }
    f = apply_safe_subst(f, x, a);
    // The node's operands were changed in place, so the mark is cleared before the evaluation
    // below.
    f->flags = static_cast<uint8_t>(f->flags & ~ALG_FINAL);
    // The piecewise expression of the point is evaluated branch by branch;
    // later piecewise expressions of the calculation keep the switch as the
    // caller set it.
    const int saved = get_not_eval_piecewise();
    set_not_eval_piecewise(0);
    alg_expr_node* R;
    {
        ScopedRestore restore([saved] { set_not_eval_piecewise(saved); });
        R = alg_limit_result_eval(f);
    }
    // The evaluation has consumed f, so only the other three are released.
    ls_free(nullptr, x, a, d);
    if (R && R->tag == TAG_PIECEWISE) {
        // No branch could be chosen: the limit stays as written.
        alg_delete(R);
        return alg_failure_marker();
    }
    return R;
}
