#include "cas/calculus/NumericIntegration.h"

#include <cstdlib>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/DiscontinuityChecks.h"
#include "cas/calculus/LimitEngine.h"
#include "cas/calculus/SplitConstant.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdTrees.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/FlatBlock.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/NumericKernelHooks.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListEditing.h"
#include "cas/linalg/ListOps.h"
#include "numbers/Cal.h"

namespace {

// A bound (a real or an infinity) or the tolerance (a real) as a BCD value.
bool ni_value(const alg_expr_node* t, obcd* out, bool infinityAllowed) {
    alg_expr_node* a = alg_approximate(alg_copy(t));
    bool ok = false;
    if (a->tag == TAG_REAL || a->tag == TAG_INTEGER)
        ok = expression_convert_OBCD(a, out) == 0;
    else if (infinityAllowed &&
             (a->tag == TAG_INFINITY || (a->tag == TAG_TIMES && alg_type_is_present(a, TAG_INFINITY))))
        ok = special_convert_OBCD(a, out) == 1;
    alg_delete(a);
    return ok;
}

bool ni_is_infinity(const alg_expr_node* t, uint16_t cls) {
    obcd v;
    return ni_value(t, &v, true) && Cal_jdata_OBC(&v) == cls;
}

} // namespace

namespace {

// The kernel on one interval: its answer, the value in *out.
int ni_kernel(const alg_expr_node* integrand, const alg_expr_node* x, const obcd& lower, const obcd& upper,
              const obcd& tolerance, cbcd* out) {
    FlatBlock flatIntegrand(alg_copy(integrand));
    FlatBlock flatVariable(alg_copy(x));
    return numericKernelHooks().Integral(flatIntegrand.p, flatVariable.p, &lower, &upper, &tolerance, 1,
                                         get_complex_result_ok() ? 2 : 1, out);
}

// The bases of the powers in x (consumed) multiplied out, inner ones first,
// then x evaluated: √(1 - (1 - x)²) becomes √(2·x - x²), which keeps its
// digits for x near 0.
alg_expr_node* ni_expand_bases(alg_expr_node* x) {
    if (alg_is_leaf(x)) return x;
    alg_map1(&x, ni_expand_bases);
    if (x->tag == TAG_POWER && x->first && !alg_is_leaf(x->first)) x->first = alg_expand(x->first);
    return alg_evaluate(x);
}

// Whether the integrand has no number at a bound other than 0 (a failure
// elsewhere is not the bounds' to mend).
bool ni_no_value_at_a_bound(const alg_expr_node* node) {
    for (int k = 3; k <= 4; ++k) {
        const alg_expr_node* bound = alg_operand(node, k);
        if (alg_is_numeric_zero(bound)) continue;
        alg_expr_node* v = alg_copy(node->first);
        alg_safe_subst_and_eval(&v, alg_operand(node, 2), bound);
        v = alg_approximate(v);
        const bool number = v && (v->tag == TAG_REAL || v->tag == TAG_INTEGER || v->tag == TAG_RATIONAL ||
                                  v->tag == TAG_COMPLEX);
        alg_delete(v);
        if (!number) return true;
    }
    return false;
}

// An integrand that is no number at a bound other than 0 (e^x/√(1 - x) at
// 1) can be evaluated only as close to it as the bound's digits resolve.
// From both ends towards the middle m instead, with the ends moved to 0:
// ∫ g(p + x) over 0..m - p and ∫ g(q - x) over 0..q - m, the substituted
// integrands simplified first, so that 1 - (1 - x) is x exactly.
int ni_from_the_ends(const alg_expr_node* node, const obcd& lower, const obcd& upper, const obcd& tolerance,
                     cbcd* out) {
    const alg_expr_node* g = node->first;
    const alg_expr_node* x = alg_operand(node, 2);
    obcd middle = lower, two;
    Cal_add_OBC(&middle, const_cast<obcd*>(&upper));
    Cal_setn_OBC(2, &two);
    Cal_div_OBC(&middle, &two);
    obcd zero;
    Cal_setn_OBC(0, &zero);
    cbcd sum{};
    for (int side = 0; side < 2; ++side) {
        const alg_expr_node* bound = alg_operand(node, side ? 4 : 3);
        alg_expr_node* shifted = alg_copy(g);
        alg_expr_node* with = side ? alg_expression_minus_expression(alg_copy(bound), alg_copy(x))
                                   : alg_expression_plus_expression(alg_copy(bound), alg_copy(x));
        alg_simple_subst_and_eval(&shifted, x, with);
        alg_delete(with);
        obcd length = side ? upper : middle;
        Cal_sub_OBC(&length, const_cast<obcd*>(side ? &middle : &lower));
        cbcd part{};
        int e = ni_kernel(shifted, x, zero, length, tolerance, &part);
        if (e == 27 || e == 29) {
            // A power of p + x left whole (√(1 - (1 - x)²)) still cancels
            // near 0; multiplied out, it does not.
            alg_expr_node* expanded = ni_expand_bases(alg_copy(shifted));
            e = ni_kernel(expanded, x, zero, length, tolerance, &part);
            alg_delete(expanded);
        }
        alg_delete(shifted);
        if (e) {
            *out = part;
            return e;
        }
        if (side)
            Cal_add_CMP(&sum, &part);
        else
            sum = part;
    }
    Cal_cintx_OBC(&sum.re, 11);
    Cal_cintx_OBC(&sum.im, 11);
    *out = sum;
    return 0;
}

} // namespace

alg_expr_node* alg_numeric_integrate_core(alg_expr_node* node) {
    obcd lower, upper, tolerance;
    if (node->count != 5 || !ni_value(alg_operand(node, 3), &lower, true) ||
        !ni_value(alg_operand(node, 4), &upper, true) || !ni_value(alg_operand(node, 5), &tolerance, false))
        return node;
    cbcd out{};
    int e = ni_kernel(node->first, alg_operand(node, 2), lower, upper, tolerance, &out);
    if ((e == 27 || e == 29) && Cal_jdata_OBC(&lower) == CNUM && Cal_jdata_OBC(&upper) == CNUM &&
        ni_no_value_at_a_bound(node)) {
        cbcd again{};
        if (ni_from_the_ends(node, lower, upper, tolerance, &again) == 0) {
            e = 0;
            out = again;
        }
    }
    switch (e) {
    case 0: break;
    case 3:
    case 18:
    case 27:
    case 29: return node;
    case 4: do_error(4); return node;
    case 14: return alg_delete_and_error(node, 251);
    default: return alg_delete_and_error(node, e);
    }
    if (Cal_jdata_OBC(&out.re) == CERR) return alg_delete_and_error(node, Cal_werror_OBC(&out.re));
    alg_delete(node);
    int status = 0;
    alg_expr_node* re = convert_OBCD_to_expression(out.re, &status);
    if (re->tag != TAG_REAL || Cal_relateq0(&out.im) == REQ) return re;
    alg_delete(re);
    return exCreateRealComplex(out.re, out.im);
}

namespace {

// C times a value, both consumed; C = 1 leaves the value.
alg_expr_node* ni_times(alg_expr_node* c, alg_expr_node* value) {
    if (alg_is_numeric_one(c)) {
        alg_delete(c);
        return value;
    }
    alg_expr_node* product = alg_create_tagged(TAG_TIMES, 0);
    alg_append(product, c);
    alg_append(product, value);
    return alg_evaluate(product);
}

// 1 when the value of h (a copy is consumed) at the bound is exactly 0.
bool ni_zero_at(const alg_expr_node* h, const alg_expr_node* x, const alg_expr_node* bound) {
    alg_expr_node* v = alg_copy(h);
    alg_safe_subst_and_eval(&v, x, bound);
    const bool zero = alg_is_numeric_zero(v);
    alg_delete(v);
    return zero;
}

// The sign of the derivative of u at the bound: 1, -1, or 0 when it is
// not a nonzero real.
int ni_slope_sign(const alg_expr_node* u, const alg_expr_node* x, const alg_expr_node* bound) {
    alg_expr_node* d = alg_derivative(alg_copy(u), x);
    alg_safe_subst_and_eval(&d, x, bound);
    d = alg_approximate(d);
    int sign = 0;
    if (d && (d->tag == TAG_REAL || d->tag == TAG_INTEGER) && !alg_is_numeric_zero(d))
        sign = alg_numeric_sign(d) < 0 ? -1 : 1;
    alg_delete(d);
    return sign;
}

// N / ln(u) or N / log(u) with N free of x, and ln(u) 0 at a bound: the
// integral diverges logarithmically there. Near the bound ln(u) has the
// sign of u' times the side of the interval, which gives the sign of the
// infinity. The signed infinity, or null.
alg_expr_node* ni_log_divergence(const alg_expr_node* g, const alg_expr_node* node) {
    if (!alg_type_is_present2(g, TAG_LN, TAG_LOG)) return nullptr;
    const alg_expr_node* x = alg_operand(node, 2);
    alg_expr_node* num = nullptr;
    alg_expr_node* den = nullptr;
    alg_extract_num_denom(alg_copy(g), &num, &den);
    alg_expr_node* result = nullptr;
    if (!alg_contains_var(num, x)) {
        alg_expr_node* k = nullptr;
        alg_expr_node* h = nullptr;
        alg_delete(alg_split_constant_top(alg_copy(den), x, &k, &h, alg_contains_var));
        if (h && (h->tag == TAG_LN || h->tag == TAG_LOG) && h->count == 1) {
            int sign = 0;
            if (ni_zero_at(h, x, alg_operand(node, 3)))
                sign = ni_slope_sign(h->first, x, alg_operand(node, 3));
            else if (ni_zero_at(h, x, alg_operand(node, 4)))
                sign = -ni_slope_sign(h->first, x, alg_operand(node, 4));
            if (sign) {
                alg_expr_node* quotient = alg_create_tagged(TAG_DIVIDE, 0);
                alg_append(quotient, alg_copy(num));
                alg_append(quotient, alg_copy(k));
                result = ni_times(alg_evaluate(quotient), sign > 0 ? alg_infinity() : alg_minus_infinity());
            }
        }
        alg_delete(k);
        alg_delete(h);
    }
    alg_delete(num);
    alg_delete(den);
    return result;
}

// The integral of g over [p, q] (a copy of node with its operands set).
alg_expr_node* ni_piece(const alg_expr_node* withG, const alg_expr_node* p, const alg_expr_node* q) {
    alg_expr_node* piece = alg_copy(withG);
    alg_rset_list(piece, alg_copy(p), 2);
    alg_rset_list(piece, alg_copy(q), 3);
    return alg_numeric_integrate_core(piece);
}

} // namespace

alg_expr_node* alg_numeric_integrate(alg_expr_node* node) {
    const int savedPiecewise = get_not_eval_piecewise();
    set_not_eval_piecewise(1);
    ScopedRestore restore([savedPiecewise] { set_not_eval_piecewise(savedPiecewise); });
    // The factor free of the variable comes out: C times the integral of g.
    const alg_expr_node* x = alg_operand(node, 2);
    alg_expr_node* C = nullptr;
    alg_expr_node* g = nullptr;
    alg_delete(alg_split_constant_top(alg_copy(node->first), x, &C, &g, alg_contains_var));
    ScopedRestore release([&C, &g] {
        alg_delete(C);
        alg_delete(g);
    });
    // A part that depends on another variable has no numeric value.
    alg_expr_node* probe = alg_copy(g);
    alg_expr_node* zero = alg_zero();
    alg_simple_subst(&probe, x, zero);
    alg_delete(zero);
    const bool otherVariable = alg_type_is_present(probe, TAG_SYMBOL);
    alg_delete(probe);
    if (otherVariable) return node;
    if (alg_expr_node* infinite = ni_log_divergence(g, node)) {
        alg_delete(node);
        alg_expr_node* c = C;
        C = nullptr;
        return ni_times(c, infinite);
    }
    alg_expr_node* withG = alg_copy(node);
    alg_delete(withG->first);
    withG->first = alg_copy(g);
    ScopedRestore releaseWithG([&withG] { alg_delete(withG); });
    // The points where g jumps split the interval; one that cannot be
    // located, a delta inside, or a failed search leaves the integral alone.
    alg_expr_node* points = nullptr;
    {
        alg_expr_node* probeNode = alg_copy(withG);
        if (probeNode->count == 5) alg_delete(alg_list_pop_last(probeNode));
        int unsure = 0;
        points = alg_check_discontinuous_numeric_integrate(probeNode, &unsure);
        alg_delete(probeNode);
        if (unsure || (points && points->tag == TAG_ERROR)) {
            const bool broke = points && alg_contains_error_number(points, 1);
            if (broke) {
                alg_delete(node);
                return points;
            }
            alg_delete(points);
            return node;
        }
    }
    if (points) points = alg_approximate(points);
    // The whole real line in two pieces, split at 1E-5.
    if (!points && ni_is_infinity(alg_operand(node, 3), CINFM) && ni_is_infinity(alg_operand(node, 4), CINFP)) {
        obcd split;
        Cal_setn_OBC(1, &split);
        Cal_shift_OBC(&split, -5);
        int status = 0;
        points = alg_create_unary(TAG_LIST, convert_OBCD_to_expression(split, &status));
    }
    if (!points) {
        alg_expr_node* r = alg_numeric_integrate_core(withG);
        withG = nullptr;
        if (r->tag == TAG_INTEGRAL) {
            alg_delete(r);
            return node;
        }
        alg_delete(node);
        if (r->tag == TAG_ERROR) return r;
        alg_expr_node* c = C;
        C = nullptr;
        return ni_times(c, r);
    }
    // The points come in increasing order; bounds written downwards take
    // them the other way.
    const bool downwards = alg_expression_compare(alg_operand(node, 3), alg_operand(node, 4)) == 1;
    const int n = points->count;
    alg_expr_node* sum = alg_zero();
    const alg_expr_node* p = alg_operand(node, 3);
    for (int i = 1; i <= n + 1; ++i) {
        CASBreakCheck0();
        const alg_expr_node* q = i <= n ? alg_operand(points, downwards ? n + 1 - i : i) : alg_operand(node, 4);
        alg_expr_node* part = ni_piece(withG, p, q);
        if (part->tag == TAG_INTEGRAL || part->tag == TAG_ERROR) {
            alg_delete(sum);
            alg_delete(points);
            if (part->tag == TAG_INTEGRAL) {
                alg_delete(part);
                return node;
            }
            alg_delete(node);
            return part;
        }
        alg_expr_node* s2 = alg_create_tagged(TAG_PLUS, 0);
        alg_append(s2, sum);
        alg_append(s2, part);
        sum = alg_evaluate(s2);
        p = q;
    }
    alg_delete(points);
    alg_delete(node);
    alg_expr_node* c = C;
    C = nullptr;
    return ni_times(c, sum);
}
