/*
 * Evaluates nodes of sinh, cosh, tanh and their inverses by trying rules in a fixed order. A
 * prologue takes matrices and the general unary rules; then come exact special values, infinities,
 * decimals, compositions with a related function, a factor i, and for most of them a minus sign.
 * The first rule that fits returns its answer, and a node that no rule fits comes back with its
 * numeric flag recomputed. Results are built from copies, because the operand x is borrowed from
 * the node n and is gone once n is deleted.
 */
#include "cas/algebra/Hyperbolic.h"

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/ElementWise.h"
#include "cas/algebra/ExpandLite.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/FunctionRules.h"
#include "cas/algebra/InverseTrig.h"
#include "cas/algebra/PeriodicParameters.h"
#include "cas/algebra/SignTests.h"
#include "cas/algebra/SymbolicComplex.h"
#include "cas/algebra/Trigonometry.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// The exit for a node that stays as it is: its numeric flag is computed afresh, since the operand
// may have been rewritten on the way.
alg_expr_node* hy_unchanged(alg_expr_node* n) { return alg_compute_numeric_flag(n); }
// Wraps the node in an error expression, used where complex results are switched off and the value
// would not be real.
alg_expr_node* hy_non_real(alg_expr_node* n) { return alg_make_error_expression(hy_unchanged(n), 17); }

// The value is built by the caller before this body runs, so it may be made from copies of parts
// of n, but it must not share nodes with n.
alg_expr_node* hy_replace(alg_expr_node* n, alg_expr_node* value) {
    alg_delete(n);
    return value;
}

bool hy_symbolic(const alg_expr_node* x) { return alg_type_is_present(x, TAG_SYMBOL) != 0; }

// (x + s)^(1/2), expanded unless x holds a symbol.
alg_expr_node* hy_root_shift(const alg_expr_node* x, int s, bool symbolic) {
    // For x = 3, s = -1 gives 2^(1/2) and s = 1 gives 4^(1/2).
    alg_expr_node* v = alg_expression_plus_expression(alg_copy(x), s > 0 ? alg_one() : alg_minus_one());
    return alg_expand_unless_symbolic(alg_expression_to_power(v, alg_half()), symbolic);
}

// (x - 1)^(1/2)*(x + 1)^(1/2)
alg_expr_node* hy_arccosh_root(const alg_expr_node* x, bool symbolic) {
    // Two separate roots keep the sign that (x^2 - 1)^(1/2) would lose. For x = -2 they are
    // i*3^(1/2) and i, with product -3^(1/2), which is sinh(arccosh(-2)); the single root would
    // give +3^(1/2).
    return alg_expand_unless_symbolic(
        alg_expression_times_expression(hy_root_shift(x, -1, symbolic), hy_root_shift(x, 1, symbolic)), symbolic);
}

// (1 + s*x^2)^(1/2), expanded unless symbolic.
alg_expr_node* hy_root_square(const alg_expr_node* x, int s, bool symbolic) {
    return alg_expand_unless_symbolic(alg_sqrt_one_plus_square(alg_copy(x), s), symbolic);
}

// The shared start of sinh, cosh, tanh: 1 when the node was answered.
int hy_direct_prologue(alg_expr_node** slot, uint8_t inverseTag, bool withNotEqual) {
    // Reads the operand without a test, so the handlers check count == 1 before they call this.
    if ((*slot)->first->tag == TAG_MATRIX) {
        *slot = alg_unary_apply_to_mat2(*slot);
        return 1;
    }
    // A nonzero result means that *slot already holds the answer. Only cosh passes false for
    // withNotEqual; it is the one of the three that is not one-to-one on the real numbers.
    return withNotEqual ? basic_unary_simplify_winv_neq(slot, inverseTag) : basic_unary_simplify_winv(slot, inverseTag);
}

int hy_inverse_prologue(alg_expr_node** slot) {
    if ((*slot)->first->tag == TAG_MATRIX) {
        *slot = alg_unary_apply_to_mat2(*slot);
        return 1;
    }
    // No inverse tag is passed here: an inverse does not simply cancel its function for complex
    // arguments, so the handlers treat that case themselves and move the result to the principal
    // branch.
    return basic_unary_simplify_neq(slot);
}

// A factor i: the circular function of the rest, times i when timesI.
alg_expr_node* hy_circular(alg_expr_node* n, uint8_t tag, bool timesI) {
    // Expects that remove_i has already taken the i out of the operand. sinh(i*y) = i*sin(y) needs
    // the factor back, cosh(i*y) = cos(y) does not.
    alg_expr_node* v = alg_retag_and_evaluate(n, tag);
    return timesI ? alg_expression_times_expression(alg_i(), v) : v;
}

bool hy_is_inf(const alg_expr_node* x) { return alg_is_infinity(x) || alg_is_minus_infinity(x); }

// signum of the leading part of a complex direction a + b*i: a, or b when
// a is zero (bFirst: b, or a when b is zero).
alg_expr_node* hy_direction_sign(const alg_expr_node* d, bool bFirst) {
    const alg_expr_node* a = d->first;
    const alg_expr_node* b = d->rest->operand;
    // For the direction 3 - 2*i the pick is 3, giving 1, or with bFirst -2, giving -1.
    const alg_expr_node* pick = bFirst ? (alg_is_numeric_zero(b) ? a : b) : (alg_is_numeric_zero(a) ? b : a);
    return alg_apply_unary_tag(TAG_SIGNUM, alg_copy(pick));
}

// Checks the shape that hy_direction_sign relies on, an infinity whose operand is a complex node
// with two parts, so it has to be called first.
bool hy_complex_direction(const alg_expr_node* x) {
    return x->tag == TAG_INFINITY && x->count == 1 && x->first->tag == TAG_COMPLEX && x->first->count == 2;
}

alg_expr_node* hy_pi_i_times(alg_expr_node* c) {
    return alg_expression_times_expression(alg_expression_times_expression(c, alg_pi()), alg_i());
}

// For x = k*ln(u) with a constant u and a rational k: u^k, the value of
// e^x, from which sinh, cosh and tanh follow exactly; null otherwise.
alg_expr_node* hy_exp_of_log(const alg_expr_node* x) {
    const alg_expr_node* k = nullptr;
    const alg_expr_node* log = x;
    // 2*ln(3) gives k = 2 and w = 3^2 = 9, from which sinh is 40/9, cosh 41/9 and tanh 40/41. A
    // bare ln(u) leaves k null and gives u itself.
    if (x->tag == TAG_TIMES && x->count == 2 && (x->first->tag == TAG_INTEGER || x->first->tag == TAG_RATIONAL)) {
        k = x->first;
        log = x->rest->operand;
    }
    if (log->tag != TAG_LN || log->count != 1 || hy_symbolic(log->first) || alg_type_is_present(log->first, TAG_COMPLEX))
        return nullptr;
    alg_expr_node* w = alg_copy(log->first);
    return k ? alg_expression_to_power(w, alg_copy(k)) : w;
}

// (w + s/w)/2: cosh for s = 1, sinh for s = -1, with w = e^x.
alg_expr_node* hy_half_sum(alg_expr_node* w, int s) {
    // w is needed twice, so the inverse works on a copy and the sum consumes the original.
    alg_expr_node* inverse = alg_expression_to_power(alg_copy(w), alg_minus_one());
    alg_expr_node* sum = s > 0 ? alg_expression_plus_expression(w, inverse) : alg_expression_minus_expression(w, inverse);
    return alg_expression_divided_by_expression(sum, alg_two());
}

// (w^2 - 1)/(w^2 + 1), tanh with w = e^x.
alg_expr_node* hy_tanh_of(alg_expr_node* w) {
    // With w = 9 this is 80/82 = 40/41. Working with w^2 avoids the fractions that w and 1/w would
    // bring in.
    alg_expr_node* square = alg_expression_to_power(w, alg_two());
    alg_expr_node* below = alg_expression_plus_expression(alg_copy(square), alg_one());
    return alg_expression_divided_by_expression(alg_expression_minus_expression(square, alg_one()), below);
}

} // namespace

// The composition rules name arccosh and arctanh only, because arcsinh was handed to the prologue
// as the inverse. cosh and tanh leave out their own inverse in the same way.
alg_expr_node* alg_apply_sinh(alg_expr_node* n) {
    if (!n || n->count != 1) return n;
    if (hy_direct_prologue(&n, TAG_ARCSINH, true)) return n;
    const alg_expr_node* x = n->first;
    // A decimal zero is left out on purpose: it goes on to the decimal routine instead of turning
    // into the exact 0.
    if (alg_is_numeric_zero(x) && x->tag != TAG_REAL) return hy_replace(n, alg_zero());
    if (hy_is_inf(x)) return alg_extract_first(n);
    if (x->tag == TAG_REAL) return alg_function_of_decimal(n, real_sinh);
    if (alg_is_decimal_complex(x)) return alg_scomplex_sinh(n);
    // x->first is the argument of a possible inner function, such as u in arccosh(u); whether it
    // holds a symbol decides if the result is expanded.
    const bool symbolic = x->count == 1 && hy_symbolic(x->first);
    if (x->tag == TAG_ARCCOSH && x->count == 1) return hy_replace(n, hy_arccosh_root(x->first, symbolic));
    // sinh(arctanh(x)) = x/(1 - x^2)^(1/2); x = 3/5 gives (3/5)/(4/5) = 3/4.
    if (x->tag == TAG_ARCTANH && x->count == 1)
        return hy_replace(n, alg_expanded_quotient(alg_copy(x->first), hy_root_square(x->first, -1, symbolic), symbolic));
    if (alg_expr_node* w = hy_exp_of_log(x)) return hy_replace(n, hy_half_sum(w, -1));
    // remove_i gets the operand's address and may rewrite it in place, so x must not be read from
    // here on.
    if (remove_i(&n->first)) return hy_circular(n, TAG_SIN, true);
    // sinh is odd, so a minus sign inside can move in front of the function.
    alg_pull_out_minus(&n);
    return hy_unchanged(n);
}

alg_expr_node* alg_apply_cosh(alg_expr_node* n) {
    if (!n || n->count != 1) return n;
    if (hy_direct_prologue(&n, TAG_ARCCOSH, false)) return n;
    const alg_expr_node* x = n->first;
    if (alg_is_numeric_zero(x) && x->tag != TAG_REAL) return hy_replace(n, alg_one());
    // cosh is even, so both infinities give plus infinity.
    if (hy_is_inf(x)) return hy_replace(n, alg_infinity());
    if (x->tag == TAG_REAL) return alg_function_of_decimal(n, real_cosh);
    if (alg_is_decimal_complex(x)) return alg_scomplex_cosh(n);
    const bool symbolic = x->count == 1 && hy_symbolic(x->first);
    // cosh(arcsinh(x)) = (1 + x^2)^(1/2); x = 3/4 gives 5/4.
    if (x->tag == TAG_ARCSINH && x->count == 1) return hy_replace(n, hy_root_square(x->first, 1, symbolic));
    if (x->tag == TAG_ARCTANH && x->count == 1) {
        // cosh(arctanh(x)) = (1 - x^2)^(-1/2); x = 3/5 gives 1/(4/5) = 5/4.
        alg_expr_node* root = hy_root_square(x->first, -1, symbolic);
        return hy_replace(n, alg_expand_unless_symbolic(alg_expression_to_power(root, alg_minus_one()), symbolic));
    }
    if (alg_expr_node* w = hy_exp_of_log(x)) return hy_replace(n, hy_half_sum(w, 1));
    if (remove_i(&n->first)) return hy_circular(n, TAG_COS, false);
    // As cosh(-u) = cosh(u), an inner minus is absorbed and does not come out in front as it does
    // for sinh and tanh.
    alg_absorb_inner_minus(&n);
    return hy_unchanged(n);
}

alg_expr_node* alg_apply_tanh(alg_expr_node* n) {
    if (!n || n->count != 1) return n;
    if (hy_direct_prologue(&n, TAG_ARCTANH, true)) return n;
    const alg_expr_node* x = n->first;
    if (alg_is_numeric_zero(x) && x->tag != TAG_REAL) return hy_replace(n, alg_zero());
    // tanh tends to 1 and -1 at the two infinities, which is the signum of the operand, so the
    // node is retagged and evaluated as that.
    if (hy_is_inf(x)) return alg_retag_and_evaluate(n, TAG_SIGNUM);
    if (x->tag == TAG_REAL) return alg_function_of_decimal(n, real_tanh);
    if (alg_is_decimal_complex(x)) return alg_scomplex_tanh(n);
    const bool symbolic = x->count == 1 && hy_symbolic(x->first);
    // tanh(arccosh(x)) is the quotient of sinh and cosh; x = 2 gives 3^(1/2)/2.
    if (x->tag == TAG_ARCCOSH && x->count == 1)
        return hy_replace(n, alg_expanded_quotient(hy_arccosh_root(x->first, symbolic), alg_copy(x->first), symbolic));
    // x/(1 + x^2)^(1/2); x = 3/4 gives (3/4)/(5/4) = 3/5.
    if (x->tag == TAG_ARCSINH && x->count == 1)
        return hy_replace(n, alg_expanded_quotient(alg_copy(x->first), hy_root_square(x->first, 1, symbolic), symbolic));
    if (alg_expr_node* w = hy_exp_of_log(x)) return hy_replace(n, hy_tanh_of(w));
    if (remove_i(&n->first)) return hy_circular(n, TAG_TAN, true);
    alg_pull_out_minus(&n);
    return hy_unchanged(n);
}

alg_expr_node* alg_apply_arcsinh(alg_expr_node* n) {
    if (!n || n->count != 1) return n;
    if (hy_inverse_prologue(&n)) return n;
    const alg_expr_node* x = n->first;
    if (alg_is_numeric_zero(x) && x->tag != TAG_REAL) return hy_replace(n, alg_zero());
    if (x->tag == TAG_INFINITY && x->count == 1) {
        if (hy_is_inf(x)) return alg_extract_first(n);
        if (alg_is_null_infinity(x)) return alg_make_error_expression(hy_unchanged(n), 251);
        if (hy_complex_direction(x))
            return hy_replace(n, alg_expression_times_expression(hy_direction_sign(x->first, false), alg_infinity()));
    }
    if (x->tag == TAG_REAL) return alg_function_of_decimal(n, real_asinh);
    if (alg_is_decimal_complex(x)) return alg_remove_scomplex(alg_scomplex_arcsinh(n));
    alg_expr_node *a, *b;
    // arcsinh(sinh(a + b*i)). The two parts are new trees owned here, so each path below has to
    // use them up or delete them.
    if (x->tag == TAG_SINH && x->count == 1 && alg_approximable_parts(x->first, &a, &b)) {
        // On the real axis sinh is one-to-one, so the argument itself is the answer.
        if (alg_is_numeric_zero(b)) {
            alg_delete(a);
            alg_delete(b);
            alg_expr_node* z = alg_copy(x->first);
            return hy_replace(n, z);
        }
        int flag = 0;
        // r takes the place of b within the principal range of arcsin. The call takes b over, so b
        // is not deleted afterwards.
        alg_expr_node* r = alg_correction_arcsin(b, &flag);
        alg_delete(n);
        if (alg_is_numeric_zero(a)) {
            alg_delete(a);
            return alg_expression_times_expression(alg_i(), r);
        }
        const bool halfPi = alg_compare_with(r, alg_half_pi()) == 0;
        const bool minusHalfPi = alg_compare_with(r, alg_negated(alg_half_pi())) == 0;
        const int ca = alg_expression_compare_to_zero(a);
        // sinh(z) = sinh(pi*i - z), so reflecting the imaginary part negates the real part: 1 +
        // (3*pi/4)*i with r = pi/4 and the flag set becomes -1 + (pi/4)*i. At r = pi/2 or -pi/2
        // the sign of a is free, and the rule settles on a positive a at pi/2 and a negative a at
        // -pi/2.
        if ((!halfPi && !minusHalfPi && flag) || (minusHalfPi && ca == 1) || (halfPi && ca == 2)) a = alg_negated(a);
        return alg_expression_plus_expression(a, alg_expression_times_expression(alg_i(), r));
    }
    if (alg_apply_product_check(n)) return alg_evaluate_node(n);
    if (remove_i(&n->first)) return hy_circular(n, TAG_ARCSIN, true);
    alg_pull_out_minus(&n);
    return hy_unchanged(n);
}

alg_expr_node* alg_apply_arccosh(alg_expr_node* n) {
    if (!n || n->count != 1) return n;
    if (hy_inverse_prologue(&n)) return n;
    const bool complexMode = get_complex_result_ok();
    // In real mode an argument known to be below 1 ends here, ahead of the special values, so the
    // imaginary results for 0 and -1 belong to complex mode.
    if (!complexMode && alg_expression_compare_to_one(n->first) == 2) return hy_non_real(n);
    const alg_expr_node* x = n->first;
    if (x->tag != TAG_REAL) {
        if (alg_is_numeric_one(x)) return hy_replace(n, alg_zero());
        if (alg_is_numeric_zero(x)) return hy_replace(n, hy_pi_i_times(alg_half()));
        if (alg_is_numeric_minus_one(x)) return hy_replace(n, hy_pi_i_times(alg_one()));
    }
    if (x->tag == TAG_INFINITY && x->count == 1) {
        if (alg_is_infinity(x) || complexMode) return hy_replace(n, alg_infinity());
        return hy_non_real(n);
    }
    if (x->tag == TAG_REAL) {
        // Below 1 the inverse has no real value, so such a decimal goes to the complex routine.
        if (real_is_less(alg_real_of(x), real_one)) return alg_remove_scomplex(alg_scomplex_arccosh(n));
        return alg_function_of_decimal(n, real_acosh);
    }
    if (alg_is_decimal_complex(x)) return alg_remove_scomplex(alg_scomplex_arccosh(n));
    alg_expr_node *a, *b;
    if (x->tag == TAG_COS && x->count == 1 && alg_approximable_parts(x->first, &a, &b)) {
        if (alg_is_numeric_zero(b)) {
            alg_delete(b);
            // The flag is required by the call but not read: the argument is real, so there is no
            // second part whose sign would have to follow a reflection.
            int flag = 0;
            alg_delete(n);
            return alg_expression_times_expression(alg_i(), alg_correction_arccos(a, &flag));
        }
        // A complex argument of cos is not handled here; its parts are freed and the later rules
        // get their turn.
        alg_delete(a);
        alg_delete(b);
    }
    if (x->tag == TAG_COSH && x->count == 1 && alg_approximable_parts(x->first, &a, &b)) {
        if (alg_is_numeric_zero(b)) {
            alg_delete(a);
            alg_delete(b);
            return hy_replace(n, alg_copy(x->first));
        }
        int flag = 0;
        // r replaces b within 0 to pi, the range of arccos.
        alg_expr_node* r = alg_correction_arccos(b, &flag);
        alg_delete(n);
        if (alg_is_numeric_zero(a)) {
            alg_delete(a);
            return alg_expression_times_expression(alg_i(), r);
        }
        const bool edge = alg_is_numeric_zero(r) || alg_compare_with(r, alg_pi()) == 0;
        // At r = 0 or r = pi the values a + r*i and -a + r*i have the same cosh, so a negative a
        // is simply turned positive and r stays. Elsewhere the flag tells that b was reflected,
        // which negates a.
        if ((edge && alg_expression_compare_to_zero(a) == 2) || (!edge && flag)) a = alg_negated(a);
        // Since cosh(z) = cosh(-z), negating both parts makes the real part positive: 1 +
        // (3*pi/2)*i, with r = pi/2 and the flag set, becomes -1 + (pi/2)*i above and 1 - (pi/2)*i
        // here.
        if (alg_expression_compare_to_zero(a) == 2) {
            a = alg_negated(a);
            r = alg_negated(r);
        }
        return alg_expression_plus_expression(a, alg_expression_times_expression(alg_i(), r));
    }
    if (alg_apply_product_check(n)) return alg_evaluate_node(n);
    return hy_unchanged(n);
}

alg_expr_node* alg_apply_arctanh(alg_expr_node* n) {
    if (!n || n->count != 1) return n;
    if (hy_inverse_prologue(&n)) return n;
    n->first = alg_expand_recursive_lite(n->first, 1);
    const bool complexMode = get_complex_result_ok();
    // Runs again when the product check at the bottom has changed the node, so that the special
    // values and range tests see the newly evaluated operand.
    for (;;) {
        const alg_expr_node* x = n->first;
        if (x->tag != TAG_REAL) {
            if (alg_is_numeric_one(x)) return hy_replace(n, alg_infinity());
            if (alg_is_numeric_minus_one(x)) return hy_replace(n, alg_minus_infinity());
            if (alg_is_numeric_zero(x)) return hy_replace(n, alg_zero());
        }
        if (!complexMode) {
            if (alg_expression_unsigned_compare_to_one(x) == 1) return hy_non_real(n);
            if (alg_type_is_present(x, TAG_CONSTN)) {
                // 0 means the node has no real value, 1 that n already is the answer; otherwise
                // the tests go on, and x is read again because the substitution may have replaced
                // the operand.
                switch (alg_arc_constn_check_and_subst(&n)) {
                case 0: return hy_non_real(n);
                case 1: return n;
                default: break;
                }
                x = n->first;
            }
        }
        if (x->tag == TAG_INFINITY && x->count == 1) {
            if (hy_is_inf(x)) {
                // Plus infinity gives -pi*i/2 and minus infinity pi*i/2.
                alg_expr_node* s = alg_apply_unary_tag(TAG_SIGNUM, alg_copy(x->first));
                return hy_replace(n, alg_expression_times_expression(s, hy_pi_i_times(alg_minus_half())));
            }
            if (hy_complex_direction(x))
                return hy_replace(n, hy_pi_i_times(alg_expression_times_expression(hy_direction_sign(x->first, true),
                                                                                   alg_half())));
        }
        if (x->tag == TAG_REAL) {
            obcd m = real_fabs(alg_real_of(x));
            // The order counts: magnitudes above 1 go to the complex routine first, then values
            // close to 1 become a signed infinity (-1.0 gives minus infinity), and the real
            // routine gets the rest, away from its poles.
            if (real_is_greater(m, real_one)) return alg_remove_scomplex(alg_scomplex_arctanh(n));
            if (real_is_approx_one(&m)) return hy_replace(n, alg_expression_times_expression(alg_copy(x), alg_infinity()));
            return alg_function_of_decimal(n, real_atanh);
        }
        if (alg_is_decimal_complex(x)) return alg_remove_scomplex(alg_scomplex_arctanh(n));
        const alg_expr_node* z = nullptr;
        bool reciprocal = false;
        if (x->tag == TAG_POWER && x->count == 2 && alg_is_numeric_minus_one(x->rest->operand) &&
            x->first->tag == TAG_TANH && x->first->count == 1) {
            z = x->first->first;
            reciprocal = true;
        } else if (x->tag == TAG_TANH && x->count == 1) {
            z = x->first;
        }
        alg_expr_node *a, *b;
        if (z && alg_approximable_parts(z, &a, &b)) {
            // 1/tanh(z) = tanh(z + pi*i/2), so the reciprocal is handled as tanh with b moved up
            // by pi/2.
            if (reciprocal) b = alg_expression_plus_expression(alg_half_pi(), b);
            alg_delete(n);
            if (alg_is_numeric_zero(b)) {
                alg_delete(b);
                return a;
            }
            // tanh repeats after pi*i, so b is shifted and not reflected, and a keeps its sign: b
            // = 3*pi/4 corresponds to r = -pi/4.
            alg_expr_node* r = alg_correction_arctan(b);
            if (alg_is_numeric_zero(a)) {
                alg_delete(a);
                return alg_expression_times_expression(alg_i(), r);
            }
            const int ca = alg_expression_compare_to_zero(a);
            // pi/2 and -pi/2 differ by a whole period, so either would do; a positive a takes
            // -pi/2 and a negative one pi/2.
            if ((alg_compare_with(r, alg_half_pi()) == 0 && ca == 1) ||
                (alg_compare_with(r, alg_negated(alg_half_pi())) == 0 && ca == 2))
                r = alg_negated(r);
            return alg_expression_plus_expression(a, alg_expression_times_expression(alg_i(), r));
        }
        if (!alg_apply_product_check(n)) break;
        n->first = alg_evaluate(n->first);
    }
    if (remove_i(&n->first)) return hy_circular(n, TAG_ARCTAN, true);
    alg_pull_out_minus(&n);
    return hy_unchanged(n);
}
