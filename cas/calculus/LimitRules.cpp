// Rule-based limits: the constant factor split off, the expression
// rewritten, then a rule by its top operator; logarithms, signum and the
// trigonometric functions by continuity here, sums, products and powers in
// their own files.
#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/SignTests.h"
#include "cas/algebra/TrigConversions.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/LimitEngine.h"
#include "cas/calculus/SplitConstant.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/Degree.h"
#include "cas/solve/FactorDriver.h"
#include "cas/solve/FactorLite.h"
#include "cas/solve/InertForms.h"
#include "cas/solve/PartialFractions.h"

namespace {

// Address of operand i, so that a caller can replace the subtree in place. The first operand sits
// in the node, the others in the linked list behind it. i must lie in 1..count, because the walk
// does not check for the end.
alg_expr_node** lr_slot(alg_expr_node* n, int i) {
    if (i == 1) return &n->first;
    alg_link_node* c = n->rest;
    for (int k = 2; k < i; ++k) c = c->next;
    return &c->operand;
}

// The rules own the variable, the point and the direction they are given; an exit that does not
// hand them on has to free them.
void lr_free3(alg_expr_node* x, alg_expr_node* a, alg_expr_node* d) {
    alg_delete(x);
    alg_delete(a);
    alg_delete(d);
}

// Symbolic constants such as pi are not numbers here; callers that want those accepted approximate
// first.
int lr_is_real_number(const alg_expr_node* e) {
    return e && (e->tag == TAG_INTEGER || e->tag == TAG_RATIONAL || e->tag == TAG_REAL);
}

// The last test of the function rows: Undefined passes, anything that only
// holds it, or the unsigned infinity, is no limit.
alg_expr_node* lr_final_test(alg_expr_node* r) {
    if (!r || alg_is_failure_marker(r)) return r;
    // Has to come before the next test, which is meant for an Undefined deeper in the tree.
    if (r->tag == TAG_ERROR && alg_error_code_of(r->first) == 251) return r;
    if (alg_contains_error_number(r, 251) || alg_is_null_infinity(r)) {
        alg_delete(r);
        return alg_failure_marker();
    }
    return r;
}

// The sign of a limit value as the signum rule needs it: signum(t) for a
// real t, the node evaluated otherwise.
alg_expr_node* lr_signum_of(alg_expr_node* t) {
    // t is consumed on both paths. When no sign can be settled, signum(t) is left to the
    // evaluator.
    const int s = alg_limit_sign_of(t);
    if (s == 1 || s == -1 || s == 0) {
        alg_delete(t);
        return alg_from_long(s);
    }
    return alg_evaluate(alg_create_unary(TAG_SIGNUM, t));
}

// The point moved by a small step to the side of the direction.
alg_expr_node* lr_nearby(const alg_expr_node* a, const alg_expr_node* d, bool tiny) {
    // The result is null when the point has no real approximation, as at a symbolic point.
    alg_expr_node* approx = alg_approximate(alg_copy(a));
    if (!lr_is_real_number(approx)) {
        alg_delete(approx);
        return nullptr;
    }
    alg_expr_node* eps;
    if (tiny) {
        eps = alg_expression_to_power(alg_ten(), alg_from_long(-10));
    } else if (alg_is_numeric_zero(approx)) {
        eps = alg_expression_to_power(alg_ten(), alg_from_long(-6));
    } else {
        // Away from 0 the step is relative: for the point 200 it is 200·10^(-6) = 0.0002, and from
        // below the result is 199.9998. At 0 a relative step would vanish, hence the fixed one
        // above.
        int s = 0;
        alg_expr_node* mag = alg_numeric_abs_signum(alg_copy(approx), &s);
        eps = alg_expression_times_expression(mag, alg_expression_to_power(alg_ten(), alg_from_long(-6)));
    }
    // Whatever is not a positive direction steps to the left.
    if (alg_limit_sign_of(d) != 1) eps = alg_expression_times_expression(alg_minus_one(), eps);
    alg_expr_node* p = alg_expression_plus_expression(approx, eps);
    return alg_exact(p);
}

// The limit of u at the nearby point (x, a and d borrowed).
alg_expr_node* lr_limit_nearby(const alg_expr_node* u, const alg_expr_node* x, const alg_expr_node* a,
                               const alg_expr_node* d, bool tiny, int depth, int pass) {
    alg_expr_node* p = lr_nearby(a, d, tiny);
    // The signum rule takes this marker as the cue to go on to the second derivative.
    if (!p) return alg_failure_marker();
    return alg_limit_dispatch(alg_copy(u), alg_copy(x), p, alg_copy(d), depth, pass);
}

// The limit t of the argument settles the result unless it is 0; then the side from which u
// reaches 0 has to be found. Three sources are tried in turn: the first derivative, u itself a
// small step away, and the second derivative. u points into f, so f is deleted last.
alg_expr_node* lr_signum_rule(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d, int depth,
                              int pass) {
    const alg_expr_node* u = f->first;
    alg_expr_node* t = alg_limit_of_copy(u, x, a, d, depth, pass);
    alg_expr_node* value = nullptr;
    if (alg_limit_unusable(t)) {
        value = t ? t : alg_failure_marker();
    } else if (!alg_is_numeric_zero(t)) {
        value = lr_signum_of(t);
    } else {
        alg_delete(t);
        alg_expr_node* du = alg_derivativeABS(alg_copy(u), x);
        alg_expr_node* s = alg_limit_dispatch(du, alg_copy(x), alg_copy(a), alg_copy(d), depth, pass);
        alg_expr_node* v;
        if (!alg_limit_unusable(s) && !alg_is_numeric_zero(s)) {
            // Near the point u behaves like u'·(x - a), and d carries the sign of x - a. For
            // signum(x - 2) from below, u' is 1 and d is -1, which gives -1.
            v = alg_expression_times_expression(s, alg_copy(d));
        } else {
            alg_delete(s);
            // This is a value of u itself on the right side of the point, so it is not multiplied
            // by d.
            v = lr_limit_nearby(u, x, a, d, false, depth, pass);
            if (alg_is_failure_marker(v)) {
                alg_delete(v);
                // The second-order term u''·(x - a)^2/2 has the sign of u'' on both sides, so d
                // plays no part here.
                alg_expr_node* d2 = alg_derivativeABS(alg_derivativeABS(alg_copy(u), x), x);
                v = alg_limit_dispatch(d2, alg_copy(x), alg_copy(a), alg_copy(d), depth, pass);
            }
        }
        if (alg_limit_unusable(v)) {
            value = v ? v : alg_failure_marker();
        } else if (alg_is_numeric_zero(v)) {
            alg_delete(v);
            value = alg_limit_is_infinity(a) ? alg_expression_times_expression(alg_minus_one(), alg_copy(d))
                                             : alg_copy(d);
        } else {
            value = lr_signum_of(v);
        }
    }
    alg_delete(f);
    lr_free3(x, a, d);
    return value;
}

// The sign u keeps as it tends to 0, read from 1/u: 1 where 1/u tends to
// +infinity, -1 where to -infinity, 0 where neither is found.
int lr_sign_of_vanishing(const alg_expr_node* u, const alg_expr_node* x, const alg_expr_node* a,
                         const alg_expr_node* d, int depth, int pass) {
    // depth + 1 counts this inner limit against the depth allowance, since 1/u may lead back into
    // the same rules.
    alg_expr_node* r = alg_limit_dispatch(alg_expression_divided_by_expression(alg_one(), alg_copy(u)), alg_copy(x),
                                          alg_copy(a), alg_copy(d), depth + 1, pass);
    const int sign = alg_limit_unusable(r) ? 0 : alg_is_infinity(r) ? 1 : alg_is_minus_infinity(r) ? -1 : 0;
    alg_delete(r);
    return sign;
}

// A nonzero limit of the argument is put into the logarithm and evaluated. A zero limit needs its
// side: from above the result is -infinity, from below what the evaluator makes of the logarithm
// at 0. Cases that need no side come first, then 1/u, derivatives and a sample. f stays whole
// until the end because u points into it.
alg_expr_node* lr_ln_rule(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d, int depth,
                          int pass) {
    const alg_expr_node* u = f->first;
    alg_expr_node* t = alg_limit_of_copy(u, x, a, d, depth, pass);
    if (alg_limit_unusable(t)) {
        alg_delete(f);
        lr_free3(x, a, d);
        return t ? t : alg_failure_marker();
    }
    alg_expr_node* value;
    // Works on a copy of f, so a second operand, if there is one, keeps its place beside the 0.
    auto with_zero = [&]() {
        alg_expr_node* g = alg_copy(f);
        alg_delete(*lr_slot(g, 1));
        *lr_slot(g, 1) = alg_zero();
        return alg_evaluate(g);
    };
    if (!alg_is_numeric_zero(t)) {
        alg_expr_node* g = alg_copy(f);
        alg_delete(*lr_slot(g, 1));
        // The evaluation takes t with g (ln of an infinity frees both):
        // what is needed of t is read first.
        const bool infinite = t->tag == TAG_INFINITY;
        const bool plusInfinite = alg_is_infinity(t);
        *lr_slot(g, 1) = t;
        value = alg_evaluate(g);
        // Evaluation may leave the logarithm standing with an argument that has only now become an
        // infinity, so that argument is checked as well as t.
        const alg_expr_node* argument =
            value && (value->tag == TAG_LN || value->tag == TAG_LOG) && value->count >= 1 ? value->first : nullptr;
        if (infinite || alg_limit_is_infinity(argument)) {
            // ln of +infinity is +infinity; of other infinities no real limit.
            const bool plus = plusInfinite || alg_is_infinity(argument);
            alg_delete(value);
            value = plus ? alg_infinity() : alg_failure_marker();
        }
    } else if (get_complex_result_ok()) {
        alg_delete(t);
        value = u->tag == TAG_HEAVISIDE ? alg_failure_marker() : alg_minus_infinity();
    } else if (u->tag == TAG_ABS) {
        alg_delete(t);
        value = alg_minus_infinity();
    } else if (const int sign = alg_limit_is_infinity(a) ? lr_sign_of_vanishing(u, x, a, d, depth, pass) : 0) {
        // At an infinity the derivatives of u tend to 0 as well, and the
        // tests on them below gave ln(1/ln(x)) Undefined and ln(-1/ln(x))
        // -infinity in real mode: 1/u tells the side u reaches 0 from.
        alg_delete(t);
        value = sign > 0 ? alg_minus_infinity() : with_zero();
    } else {
        alg_delete(t);
        alg_expr_node* s = alg_limit_dispatch(alg_derivativeABS(alg_copy(u), x), alg_copy(x), alg_copy(a),
                                              alg_copy(d), depth, pass);
        const int ds = alg_limit_sign_of(d);
        // Equal signs of u' and the direction mean that u comes down to 0 from above. ln(x) from
        // above 0 has 1 and 1, ln(2 - x) from below 2 has -1 and -1, and both give -infinity. From
        // above 2 the signs differ, and the logarithm at 0 is evaluated. sv is consumed.
        auto side_test = [&](alg_expr_node* sv) {
            alg_expr_node* r;
            const int ss = alg_limit_sign_of(sv);
            if ((ds == 1 && ss == 1) || (ds == -1 && ss == -1) || (ss == 0 && alg_limit_is_infinity(a)))
                r = alg_minus_infinity();
            else if (alg_is_failure_marker(sv))
                r = alg_failure_marker();
            else
                r = with_zero();
            alg_delete(sv);
            return r;
        };
        // Where u' vanishes, the first derivative that does not tells the
        // side from which u reaches 0: 1 - cos(x) stays above it.
        const int side = !alg_limit_unusable(s) && alg_is_numeric_zero(s) && !alg_limit_has_infinity(a)
                             ? alg_limit_side_sign(u, x, a, ds)
                             : 0;
        if (!alg_limit_unusable(s) && !alg_is_numeric_zero(s)) {
            value = side_test(s);
        } else if (side != 0) {
            alg_delete(s);
            value = side > 0 ? alg_minus_infinity() : with_zero();
        } else {
            alg_delete(s);
            // Without an answer from the derivatives, a point with a real value is sampled
            // 10^(-10) away, and a positive u there counts as an approach from above.
            alg_expr_node* approx = alg_approximate(alg_copy(a));
            const bool realPoint = lr_is_real_number(approx);
            alg_delete(approx);
            if (realPoint) {
                alg_expr_node* v = lr_limit_nearby(u, x, a, d, true, depth, pass);
                if (alg_limit_sign_of(v) == 1)
                    value = alg_minus_infinity();
                else if (alg_limit_failed(v))
                    value = alg_failure_marker();
                else
                    value = with_zero();
                alg_delete(v);
            } else {
                // Infinities and symbolic points cannot be sampled, so the sign of u'' is used
                // instead. Anything but 1 or -1 goes through the side test, which hands a failure
                // on as a failure.
                alg_expr_node* d2 = alg_derivativeABS(alg_derivativeABS(alg_copy(u), x), x);
                alg_expr_node* w = alg_limit_dispatch(alg_create_unary(TAG_SIGNUM, d2), alg_copy(x), alg_copy(a),
                                                      alg_copy(d), depth, pass);
                if (alg_is_numeric_one(w)) {
                    alg_delete(w);
                    value = alg_minus_infinity();
                } else if (alg_is_numeric_minus_one(w)) {
                    alg_delete(w);
                    value = with_zero();
                } else {
                    value = side_test(w);
                }
            }
        }
    }
    alg_delete(f);
    lr_free3(x, a, d);
    return value;
}

// Sine and cosine are continuous, so the limit of the argument is put straight into the node. x, a
// and d serve that inner limit alone and are freed right after it.
alg_expr_node* lr_trig_rule(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d, int depth,
                            int pass) {
    alg_expr_node* t = alg_limit_of_copy(f->first, x, a, d, depth, pass);
    lr_free3(x, a, d);
    if (alg_limit_unusable(t)) {
        alg_delete(f);
        return t ? t : alg_failure_marker();
    }
    alg_delete(*lr_slot(f, 1));
    *lr_slot(f, 1) = t;
    // An infinite argument keeps the node as the oscillation marker.
    if (t->tag == TAG_INFINITY) return f;
    return alg_make_inert(alg_evaluate(f));
}

// Tries continuity first and turns to sin(u)/cos(u) at a pole. For tan(x) at pi/2 the tangent of
// the limit gives no usable value, while the quotient goes back through the dispatcher with the
// direction still attached.
alg_expr_node* lr_tan_rule(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d, int depth,
                           int pass) {
    alg_expr_node* t = alg_limit_of_copy(f->first, x, a, d, depth, pass);
    if (alg_limit_unusable(t)) {
        alg_delete(f);
        lr_free3(x, a, d);
        return t ? t : alg_failure_marker();
    }
    alg_expr_node* r = alg_evaluate(alg_create_unary(TAG_TAN, t));
    // A result that is Undefined itself is final; one that only contains it, or the unsigned
    // infinity, goes on to the quotient.
    if (r->tag == TAG_ERROR && alg_error_code_of(r->first) == 251) {
        alg_delete(f);
        lr_free3(x, a, d);
        return r;
    }
    if (alg_contains_error_number(r, 251) || alg_is_null_infinity(r)) {
        alg_delete(r);
        // The quotient takes u out of f and the dispatch takes over x, a and d, so only the
        // emptied node is freed here.
        alg_expr_node* u = alg_list_pop(f);
        alg_delete(f);
        alg_expr_node* q = alg_create_binary_nonnumber(
            TAG_TIMES, alg_create_unary(TAG_SIN, alg_copy(u)),
            alg_create_binary_nonnumber(TAG_POWER, alg_create_unary(TAG_COS, u), alg_minus_one()));
        return alg_limit_dispatch(q, x, a, d, depth, pass);
    }
    alg_delete(f);
    lr_free3(x, a, d);
    return r;
}

// Treats the function as continuous in its operands: each is replaced by its limit, then the node
// is evaluated. One operand without a usable limit fails the whole. Limits already put in belong
// to f and are freed with it.
alg_expr_node* lr_function_rule(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d, int depth,
                                int pass) {
    for (int i = 1; i <= f->count; ++i) {
        alg_expr_node** slot = lr_slot(f, i);
        alg_expr_node* t = alg_limit_of_copy(*slot, x, a, d, depth, pass);
        if (alg_limit_unusable(t)) {
            alg_delete(f);
            lr_free3(x, a, d);
            return t ? t : alg_failure_marker();
        }
        alg_delete(*slot);
        *slot = t;
    }
    lr_free3(x, a, d);
    return alg_evaluate(f);
}

// Combinable logarithm term: its argument raised to the x-free factor.
alg_expr_node* lr_extract_log(alg_expr_node* term, const alg_expr_node* x, const alg_expr_node* a,
                              const alg_expr_node* d, int* kind, int* taken) {
    *taken = 0;
    // On success the return value is the factor for the merged logarithm and *taken is 1;
    // otherwise the term comes back unchanged. *kind passes from term to term, so a later
    // logarithm is tested with the kind found before.
    if (alg_can_combine_log(term, x, a, d, kind)) {
        *taken = 1;
        alg_expr_node* u = alg_list_pop(term);
        alg_delete(term);
        return u;
    }
    if (term->tag != TAG_TIMES) return term;
    for (int i = 1; i <= term->count; ++i) {
        const alg_expr_node* f = alg_operand(term, i);
        // The test gets a copy of the kind, so a candidate turned down further on leaves *kind as
        // it was.
        int k = *kind;
        if (!alg_can_combine_log(f, x, a, d, &k)) continue;
        // term is left whole until the cofactor is known to be free of x, because it is returned
        // as it stands otherwise, as with x·ln(x).
        alg_expr_node* rest = alg_copy(term);
        alg_expr_node* log = nullptr;
        // Take the logarithm out of the copy.
        alg_expr_node* c = alg_one();
        int j = 1;
        // j counts the pops along with i, so the i-th factor is kept as the logarithm and the
        // others multiply into c.
        while (rest->count > 0) {
            alg_expr_node* op = alg_list_pop(rest);
            if (j == i)
                log = op;
            else
                c = alg_expression_times_expression(c, op);
            ++j;
        }
        alg_delete(rest);
        if (alg_contains_var(c, x)) {
            alg_delete(c);
            alg_delete(log);
            return term;
        }
        *kind = k;
        *taken = 1;
        alg_delete(term);
        alg_expr_node* u = alg_list_pop(log);
        alg_delete(log);
        // 3·ln(u) gives u^3 and -ln(u) gives u^(-1), ready to be multiplied with the other
        // arguments.
        return alg_expression_to_power(u, alg_limit_result_eval(c));
    }
    return term;
}

// Exponentials of one exponent in a product merged into one:
// 2^x 3^(-x) becomes (2/3)^x, so that its base decides the limit.
alg_expr_node* lr_merge_same_exponents(alg_expr_node* e, const alg_expr_node* x) {
    if (!e || alg_is_leaf(e)) return e;
    // Inner products go first, so a power merged there is already in place when the outer product
    // is compared.
    for (int i = 1; i <= e->count; ++i) {
        alg_expr_node** slot = lr_slot(e, i);
        *slot = lr_merge_same_exponents(*slot, x);
    }
    if (e->tag != TAG_TIMES) return e;
    // x has to stand in the exponent alone: 2^x qualifies, x^x and x^2 do not.
    auto exponential = [x](const alg_expr_node* f) {
        return f->tag == TAG_POWER && f->count == 2 && !alg_contains_var(f->first, x) &&
               alg_contains_var(alg_operand(f, 2), x);
    };
    bool merged = false;
    for (int i = 1; i <= e->count; ++i) {
        alg_expr_node* fi = alg_operand(e, i);
        if (!exponential(fi)) continue;
        for (int j = i + 1; j <= e->count; ++j) {
            alg_expr_node* fj = alg_operand(e, j);
            if (!exponential(fj)) continue;
            alg_expr_node* negated = alg_expression_times_expression(alg_minus_one(), alg_copy(alg_operand(fj, 2)));
            const bool same = alg_are_same(alg_operand(fi, 2), alg_operand(fj, 2));
            const bool opposite = alg_are_same(alg_operand(fi, 2), negated);
            alg_delete(negated);
            if (!same && !opposite) continue;
            // Opposite exponents invert the second base: 6^x·2^(-x) gets the base 6·2^(-1) = 3
            // under the exponent x.
            alg_expr_node* other = opposite ? alg_expression_to_power(alg_copy(fj->first), alg_minus_one())
                                            : alg_copy(fj->first);
            alg_expr_node* base = alg_expression_times_expression(alg_copy(fi->first), other);
            alg_expr_node* power =
                alg_create_binary_nonnumber(TAG_POWER, base, alg_copy(alg_operand(fi, 2)));
            alg_delete(*lr_slot(e, i));
            *lr_slot(e, i) = power;
            // The used factor becomes 1 instead of being removed, which keeps the count and the
            // later positions valid until the final evaluation. fi moves on to the new power
            // because the old node is gone and a third factor may still merge into it.
            alg_delete(*lr_slot(e, j));
            *lr_slot(e, j) = alg_one();
            merged = true;
            fi = power;
        }
    }
    return merged ? alg_evaluate(e) : e;
}

} // namespace

// Expects a negative c and does not check it. When r is an oscillation marker or its reciprocal
// and carries a sign mark, the mark is flipped and c dropped with its size: -3 times a marker
// marked positive is the same marker marked negative. Otherwise the ordinary product is formed.
alg_expr_node* alg_find_swap_flag(alg_expr_node* r, alg_expr_node* c) {
    alg_expr_node* marker = nullptr;
    if (alg_is_oscillation_marker(r))
        marker = r;
    else if (r && r->tag == TAG_POWER && alg_is_oscillation_marker(r->first) && alg_is_numeric_minus_one(alg_operand(r, 2)))
        marker = r->first;
    if (marker && alg_sign_mark(marker) != 0) {
        alg_set_sign_mark(marker, alg_sign_mark(marker) == ALG_SIGN_POSITIVE ? ALG_SIGN_NEGATIVE : ALG_SIGN_POSITIVE);
        alg_delete(c);
        return r;
    }
    return alg_expression_times_expression(c, r);
}

// Puts the split-off constant back onto a limit. A failure or an error node passes through
// unscaled, and c is consumed in each case.
alg_expr_node* alg_times_or_failed(alg_expr_node* c, alg_expr_node* r) {
    if (alg_limit_failed(r) || r->tag == TAG_ERROR) {
        alg_delete(c);
        return r;
    }
    if (alg_is_numeric_one(c)) {
        alg_delete(c);
        return r;
    }
    if (lr_is_real_number(c) && alg_numeric_sign(c) < 0) return alg_find_swap_flag(r, c);
    // The product is built as a node and not computed, so that the marker inside stays as it is.
    if (alg_has_cos_or_sin_infinity(r)) return alg_create_binary_nonnumber(TAG_TIMES, c, r);
    return alg_expression_times_expression(c, r);
}

namespace {

// Whether the point is an infinity or a real number, where x stays real.
bool lr_real_point(const alg_expr_node* a) {
    // An infinity is accepted without approximation; a point that does not approximate to a real
    // number gives false.
    if (alg_limit_is_infinity(a)) return true;
    alg_expr_node* v = alg_approximate(alg_copy(a));
    const bool real = v && (v->tag == TAG_REAL || v->tag == TAG_INTEGER);
    alg_delete(v);
    return real;
}

// In complex mode and from one side, a term c·ln(u) (c free of x) whose
// real u tends to 0 through negative values, or to -infinity, is
// c·ln(-u) + c·i·pi on the way, and only the
// first part merges with other logarithms (ln(x) - ln(x^2 - x) from above
// 0 is -i·pi; merged whole, ln(x/(x^2 - x)) gave i·pi). The term (consumed)
// so rewritten, its constant part added to *others.
alg_expr_node* lr_log_of_negative(alg_expr_node* term, const alg_expr_node* x, const alg_expr_node* a,
                                  const alg_expr_node* d, alg_expr_node** others) {
    // One side only: a two-sided limit may see u of both signs.
    if (!get_complex_result_ok() || (!alg_is_positive_real_nonzero(d) && !alg_is_negative_real(d))) return term;
    // Looks for the one ln that holds x, either the term itself or a factor of it. A second factor
    // with x returns the term unchanged, because c must be free of x.
    alg_expr_node** slot = nullptr;
    if (term->tag == TAG_LN) {
        slot = &term;
    } else if (term->tag == TAG_TIMES) {
        for (int i = 1; i <= term->count; ++i) {
            alg_expr_node** s = lr_slot(term, i);
            if ((*s)->tag == TAG_LN && alg_contains_var(*s, x)) {
                if (slot) return term;
                slot = s;
            } else if (alg_contains_var(*s, x)) {
                return term;
            }
        }
    }
    // ln(u) = ln(-u) + i·pi describes the approach only if u is real there, which needs a real x
    // as well.
    if (!slot || (*slot)->count != 1 || !alg_contains_var((*slot)->first, x) ||
        !alg_limit_real_for_real_x((*slot)->first, x) || !lr_real_point(a))
        return term;
    const alg_expr_node* u = (*slot)->first;
    alg_expr_node* t = alg_limit_dispatch(alg_copy(u), alg_copy(x), alg_copy(a), alg_copy(d), 0, 0);
    const bool zero = !alg_limit_unusable(t) && alg_is_numeric_zero(t);
    // u tending to -infinity is negative on the way too (1/x below 0).
    bool below = !alg_limit_unusable(t) && alg_is_minus_infinity(t);
    alg_delete(t);
    if (!zero && !below) return term;
    if (zero) {
        // A limit of 0 does not show the side, but 1/u does: for x^2 - x from above 0 it tends to
        // -infinity, so u is negative on the way.
        alg_expr_node* r = alg_limit_dispatch(alg_expression_divided_by_expression(alg_one(), alg_copy(u)),
                                              alg_copy(x), alg_copy(a), alg_copy(d), 0, 0);
        below = !alg_limit_unusable(r) && alg_is_minus_infinity(r);
        alg_delete(r);
    }
    if (!below) return term;
    // The ln is lifted out and i·pi put in its place, so that a copy of the term yields c·i·pi:
    // for -ln(u) the part added is -i·pi. Only then does the slot take ln(-u). slot may point at
    // term itself, so the assignment can also change what is returned.
    alg_expr_node* log = *slot;
    *slot = alg_pi_i();
    // Evaluated at once: i·pi and -(i·pi) left as products in the sum came
    // out as (-1 - i)·pi instead of cancelling.
    *others = alg_evaluate(alg_expression_plus_expression(*others, alg_evaluate(alg_copy(term))));
    alg_delete(*slot);
    *slot = alg_create_unary(TAG_LN, alg_expression_times_expression(alg_minus_one(), alg_list_pop(log)));
    alg_delete(log);
    return alg_evaluate(term);
}

} // namespace

// Pops the terms of a sum one by one: arguments of logarithms multiply into m, the rest adds up in
// others. ln(x + 1) - ln(x) gives m = (x + 1)·x^(-1), one logarithm with limit 0 at +infinity in
// place of infinity minus infinity.
alg_expr_node* alg_limit_combine_logs(alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* a,
                                      const alg_expr_node* d) {
    if (!f || f->tag != TAG_PLUS || !alg_type_is_present2(f, TAG_LN, TAG_LOG)) return f;
    int kind = 0;
    alg_expr_node* others = alg_zero();
    alg_expr_node* m = alg_one();
    int any = 0;
    while (f->count > 0) {
        int taken = 0;
        // The rewrite for negative arguments runs first, so its constant part is already in others
        // and the logarithm that reaches the merge has the positive argument.
        alg_expr_node* t = lr_extract_log(lr_log_of_negative(alg_list_pop(f), x, a, d, &others), x, a, d, &kind, &taken);
        if (taken) {
            m = alg_expression_times_expression(m, t);
            any = 1;
        } else {
            others = alg_expression_plus_expression(others, t);
        }
    }
    alg_delete(f);
    // With m equal to 1 the merged logarithm would be 0, so others is the whole result.
    if (!any || alg_is_numeric_one(m)) {
        alg_delete(m);
        return others;
    }
    // kind serves as the node tag here, so the merged node is of the type the test reported.
    alg_expr_node* log = alg_evaluate(alg_create_unary(static_cast<uint8_t>(kind), m));
    return alg_expression_plus_expression(others, log);
}

alg_expr_node* alg_combine_power(alg_expr_node* e, const alg_expr_node* x) {
    (void)x;
    return e;
}

// Prepares the expression in a fixed order, then picks a rule by the operator left on top. Pass 0
// merges logarithms and tries the sum rule on an expanded form first; pass 1 skips both and
// factors small sums instead. f, x, a and d are consumed on each path, and copies are made where
// one attempt may be followed by another.
alg_expr_node* alg_limit_nonserious(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d, int depth,
                                    int pass) {
    CASBreakCheck0();
    if (!f || alg_is_leaf(f) || alg_type_is_present3(f, TAG_INT, TAG_INTG, TAG_FRAC) ||
        !alg_limit_depth_left(depth)) {
        alg_delete(f);
        lr_free3(x, a, d);
        return alg_failure_marker();
    }
    if (pass == 1 && get_complex_result_ok()) {
        // The second pass tries the other form: logarithms of sines through
        // exponentials, complex exponentials as sines and cosines.
        const bool logs = alg_type_is_present2(f, TAG_LN, TAG_LOG);
        if (logs && alg_type_is_present2(f, TAG_SIN, TAG_COS))
            f = alg_trig_to_exp(f);
        else if (!logs && alg_type_is_present(f, TAG_E) && alg_type_is_present(f, TAG_COMPLEX))
            f = alg_exp_to_trig(f);
    }
    alg_expr_node* c = nullptr;
    alg_expr_node* p = nullptr;
    // From here on f is held as c·p with c free of x, and both parts are owned: an exit that
    // passes neither on has to delete both.
    alg_delete(alg_split_constant_top(f, x, &c, &p, alg_contains_var));
    if (pass == 0) p = alg_limit_combine_logs(p, x, a, d);
    if (pass == 0 && p && p->tag == TAG_TIMES) {
        // A factor that is a difference of logarithms merges as one: kept
        // apart, x ln(x) (ln(ln(x+1)) - ln(ln(x))) expanded past the memory.
        for (int i = 1; i <= p->count; ++i) {
            alg_expr_node** slot = lr_slot(p, i);
            if ((*slot)->tag == TAG_PLUS && alg_contains_var(*slot, x)) *slot = alg_limit_combine_logs(*slot, x, a, d);
        }
    }
    p = alg_limit_result_eval(alg_expand(p));
    // Runs after the expansion, which may have placed exponentials side by side in one product.
    if (alg_type_is_present(p, TAG_POWER)) p = lr_merge_same_exponents(p, x);
    if (pass == 0) {
        if (alg_nodecount(p) > 4000) {
            alg_delete(p);
            alg_delete(c);
            lr_free3(x, a, d);
            return alg_failure_marker();
        }
        // e is a second form meant for the sum rule alone: expanded and, if small and simple
        // enough, split into partial fractions. p is kept as it was to fall back on.
        alg_expr_node* e = alg_expand(alg_copy(p));
        if (alg_nodecount(e) < 100 && alg_degree_max(e, x) < 50 && !alg_type_is_present2(e, TAG_ABS, TAG_ARCTANH))
            e = alg_pfe(e, x);
        if (e->tag == TAG_PLUS) {
            alg_expr_node* r = alg_limit_PLUS(e, alg_copy(x), alg_copy(a), alg_copy(d), depth, 0);
            if (!alg_limit_failed(r)) {
                alg_delete(p);
                lr_free3(x, a, d);
                return alg_times_or_failed(c, r);
            }
            alg_delete(r);
            // The sum rule found no limit, so p is factored to get a product that can be taken
            // factor by factor. If it is still a sum after both tries, the attempt fails.
            if (p->tag == TAG_PLUS && alg_nodecount(p) < 200) p = alg_factor_lite(alg_limit_result_eval(p));
            if (p->tag == TAG_PLUS && alg_type_is_present2(p, TAG_SIN, TAG_COS) && alg_nodecount(p) < 240)
                p = alg_factor(p);
            if (p->tag == TAG_PLUS) {
                alg_delete(p);
                alg_delete(c);
                lr_free3(x, a, d);
                return alg_failure_marker();
            }
        } else {
            alg_delete(e);
        }
    } else if (p->tag == TAG_PLUS && alg_nodecount(p) < 200) {
        p = alg_factor_lite(p);
    }
    // Without x the expression is its own limit, and the point no longer matters.
    if (!alg_contains_var(p, x)) {
        lr_free3(x, a, d);
        return alg_times_or_failed(c, p);
    }
    alg_expr_node* r;
    switch (p->tag) {
    // p holds x, as tested above, and is a symbol, so it is x itself and its limit is the point.
    case TAG_SYMBOL:
        alg_delete(p);
        r = alg_copy(a);
        lr_free3(x, a, d);
        return alg_times_or_failed(c, r);
    case TAG_TIMES:
        if (pass == 0) return alg_times_or_failed(c, alg_limit_TIMES(p, x, a, d, depth, 0));
        // Copies are passed because a failure is followed by a second attempt, the expanded
        // product taken as a sum. That one runs at depth + 1, so the detour counts against the
        // depth allowance.
        r = alg_limit_TIMES(alg_copy(p), alg_copy(x), alg_copy(a), alg_copy(d), depth, 1);
        if (alg_limit_failed(r)) {
            alg_expr_node* e = alg_expand(alg_copy(p));
            if (e->tag == TAG_PLUS) {
                alg_delete(r);
                alg_delete(p);
                return alg_times_or_failed(c, alg_limit_PLUS(e, x, a, d, depth + 1, 1));
            }
            alg_delete(e);
        }
        alg_delete(p);
        lr_free3(x, a, d);
        return alg_times_or_failed(c, r);
    case TAG_PLUS:
        return alg_times_or_failed(c, alg_limit_PLUS(p, x, a, d, depth, pass));
    case TAG_POWER:
        return alg_times_or_failed(c, alg_limit_POWER(p, x, a, d, depth, pass));
    case TAG_ABS:
        return alg_times_or_failed(c, alg_limit_ABS(p, x, a, d, depth, pass));
    case TAG_SIGNUM:
        return lr_final_test(alg_times_or_failed(c, lr_signum_rule(p, x, a, d, depth, pass)));
    case TAG_LN:
    case TAG_LOG:
        return lr_final_test(alg_times_or_failed(c, lr_ln_rule(p, x, a, d, depth, pass)));
    case TAG_SIN:
    case TAG_COS:
        return lr_final_test(alg_times_or_failed(c, lr_trig_rule(p, x, a, d, depth, pass)));
    case TAG_TAN:
        return alg_times_or_failed(c, lr_tan_rule(p, x, a, d, depth, pass));
    case TAG_DIFF:
        alg_delete(p);
        alg_delete(c);
        lr_free3(x, a, d);
        return alg_failure_marker();
    default:
        // Putting limits in for the operands does not suit these nodes: integrals, sums and
        // products over a range, limits and series have a variable of their own, and nothing here
        // shows a user function to be continuous.
        if (alg_is_leaf(p) || p->tag == TAG_INTEGRAL || p->tag == TAG_LIM || p->tag == TAG_TAYLOR ||
            p->tag == TAG_SUM_RANGE || p->tag == TAG_PRODUCT_RANGE || p->tag == TAG_USERFUNC) {
            alg_delete(p);
            alg_delete(c);
            lr_free3(x, a, d);
            return alg_failure_marker();
        }
        // Other functions are taken as continuous; the final test then rejects a result that
        // merely contains Undefined.
        return lr_final_test(alg_times_or_failed(c, lr_function_rule(p, x, a, d, depth, pass)));
    }
}
