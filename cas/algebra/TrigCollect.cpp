/*
 * Gathers products and integer powers of sines and cosines into sums over combined angles by a
 * round trip through complex exponentials. After a shared preamble the command handler enters one
 * of two pipelines, which make complex numbers inert, write tangents as quotients, bring the tree
 * to a common denominator, combine it and undo the inert forms. The recursive walks pick the
 * nodes, combine_node prepares powers, numerators and denominators, and trig_combine_util makes
 * the round trip itself. Folding a*sin(u) + b*cos(u) into one shifted sine is a separate entry
 * that uses none of this pipeline. Non-const trees are taken over by the callee, const ones are
 * borrowed.
 */
#include "cas/algebra/TrigCollect.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/ProductRules.h"
#include "cas/algebra/RewriteWalk.h"
#include "cas/algebra/SumRules.h"
#include "cas/algebra/TrigConversions.h"
#include "cas/algebra/TrigExpand.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/VarList.h"

namespace {

// Powers whose base is not itself a trig function are multiplied out only for exponents of
// magnitude below this limit: a fourth power is expanded, a fifth stays as it is.
constexpr int kPowerExpandLimit = 5;

bool holds_trig(const alg_expr_node* x) { return alg_type_is_present3(x, TAG_SIN, TAG_COS, TAG_TAN); }

bool integer_exponent(const alg_expr_node* x) { return rw_is(x, TAG_POWER) && rw_is(rw_second(x), TAG_INTEGER); }

// Splits an integer power into base^|n| and whether n was negative.
alg_expr_node* unsigned_power(alg_expr_node* x, bool* negative) {
    // The exponent's absolute value goes back into the same slot, so x stays a complete power, and
    // the mark makes the changed node evaluate anew. The caller keeps the flag and undoes the
    // split with signed_back.
    alg_expr_node* n = rw_second(x);
    *negative = alg_numeric_is_minus(n);
    if (*negative) {
        int sign = 1;
        x->rest->operand = alg_numeric_abs_signum(n, &sign);
        alg_mark_reevaluate(x);
    }
    return x;
}

// Undoes unsigned_power after the rewrite: sin(x)^(-2) is combined as sin(x)^2 and the result is
// then raised to -1.
alg_expr_node* signed_back(alg_expr_node* x, bool negative) {
    return negative ? alg_expression_to_power(x, alg_minus_one()) : x;
}

// Steps shared by the full and the light combination on a node that
// involves sin, cos or tan.
alg_expr_node* combine_node(alg_expr_node* x, alg_expr_node* (*combine)(alg_expr_node*), bool full) {
    // In the full walk the terms were combined before their sum gets here, so only the sum node
    // itself is left to process.
    if (x->tag == TAG_PLUS) return alg_plus_top(x);
    if (integer_exponent(x)) {
        bool negative = false;
        x = unsigned_power(x, &negative);
        if (node_is_trig(x->first)) return signed_back(trig_combine_util(alg_evaluate(x)), negative);
        alg_expr_node* limit = alg_num(kPowerExpandLimit);
        // A comparison result of 2 means that the first number is the smaller one, here in
        // magnitude.
        const bool small = alg_numeric_unsigned_compare(rw_second(x), limit) == 2;
        alg_delete(limit);
        if (small && !alg_is_final(x->first)) {
            x = alg_expand(x);
            rw_each_operand(x, combine);
            // The full form makes the round trip here only if the expansion left an integer power
            // of one function; otherwise the operands were combined just above. The light form
            // makes it in either case.
            if (!full || (integer_exponent(x) && node_is_trig(x->first))) x = trig_combine_util(x);
        }
        return signed_back(x, negative);
    }
    if (x->tag == TAG_TIMES) {
        alg_expr_node *num = nullptr, *den = nullptr;
        // Numerator and denominator are combined separately and divided at the end, so no
        // exponentials are formed across the fraction bar. The call takes x over, and only num and
        // den may be used after it.
        alg_comden_num_den_recursive(x, &num, &den);
        auto part = [&](alg_expr_node* p) {
            // A part that is itself a sum, product or power with trig functions is combined as a
            // whole after its operands. Any other part, such as a lone sin(x), only has its
            // operands walked.
            if (member_is_implicit_trig(p)) {
                if (full) p = alg_expand(p);
                rw_each_operand(p, combine);
                return trig_combine_util(p);
            }
            rw_each_operand(p, combine);
            return p;
        };
        num = part(num);
        den = part(den);
        return alg_expression_divided_by_expression(num, den);
    }
    return x;
}

} // namespace

// Only sums, products and integer powers are entered: sin(x)*y gives 1, ln(sin(x)) gives 0. A bare
// sin(x) also gives 0, since a single function has nothing to be combined with. Null gives 0.
int member_is_implicit_trig(const alg_expr_node* x) {
    if (!x) return 0;
    if ((x->tag == TAG_PLUS || x->tag == TAG_TIMES) && x->count >= 2) {
        for (int i = 1; i <= x->count; ++i) {
            const alg_expr_node* o = alg_operand(x, i);
            if (node_is_trig(o) || member_is_implicit_trig(o)) return 1;
        }
        return 0;
    }
    if (integer_exponent(x)) return node_is_trig(x->first) || member_is_implicit_trig(x->first);
    return 0;
}

alg_expr_node* trig_convert_tan(alg_expr_node* x) {
    if (rw_is_atom(x)) return x;
    // Operands go first, so that in tan(tan(x)) the inner tangent is already a quotient when the
    // angle is copied for the sine and the cosine.
    rw_each_operand(x, trig_convert_tan);
    if ((x->tag != TAG_TAN && x->tag != TAG_TANH) || x->count != 1) return x;
    const bool circular = x->tag == TAG_TAN;
    alg_expr_node* top = alg_create_unary(circular ? TAG_SIN : TAG_SINH, alg_copy(x->first));
    alg_expr_node* bottom = alg_create_unary(circular ? TAG_COS : TAG_COSH, x->first);
    // The cosine has taken over the angle, so it is detached before the old node is freed.
    x->first = nullptr;
    alg_delete(x);
    alg_mark_reevaluate(top);
    alg_mark_reevaluate(bottom);
    alg_expr_node* q = alg_create_binary(TAG_TIMES, top, alg_create_binary(TAG_POWER, bottom, alg_minus_one()));
    alg_mark_reevaluate(q->rest->operand);
    alg_mark_reevaluate(q);
    return q;
}

alg_expr_node* alg_basic_expand1(alg_expr_node* x) {
    if (rw_is_atom(x)) return x;
    rw_each_operand(x, alg_basic_expand1);
    if (x->tag == TAG_TIMES) {
        // A product that carries an error is returned untouched, before evaluation and the split
        // into a fraction.
        if (alg_get_first_fatal_error(x)) return x;
        alg_mark_reevaluate(x);
        x = alg_evaluate_node(x);
        alg_expr_node *num = nullptr, *den = nullptr;
        alg_extract_numerator_denominator(x, &num, &den);
        return alg_expression_divided_by_expression(alg_multiply_out(num), alg_multiply_out(den));
    }
    if (x->tag == TAG_POWER && rw_is(x->first, TAG_E)) {
        // With the exponent expanded, e^(i*(a + b)) has the separate terms i*a and i*b in its
        // exponent.
        x->rest->operand = alg_expand(x->rest->operand);
        alg_mark_reevaluate(x);
        return x;
    }
    if (x->tag == TAG_POWER) {
        alg_make_integer_value(x, 1);
        // Integer powers of bases that contain e are multiplied out, for instance (e^(i*x) +
        // e^(-i*x))^2 into e^(2*i*x) + 2 + e^(-2*i*x). A negative exponent is expanded by its
        // magnitude and inverted afterwards.
        if (rw_is(rw_second(x), TAG_INTEGER) && alg_type_is_present(x->first, TAG_E)) {
            bool negative = false;
            x = unsigned_power(x, &negative);
            alg_expr_node* base = x->first;
            alg_expr_node* n = rw_second(x);
            // Base and exponent are unhooked first, because alg_delete on the power would free
            // them too.
            x->first = nullptr;
            x->rest->operand = nullptr;
            alg_delete(x);
            return signed_back(alg_expand_POWER(alg_expand(base), n), negative);
        }
    }
    return x;
}

// The round trip for one node, with anything but a product or power returned as it came. For
// sin(x)^2 the exponential form is -(e^(2*i*x) - 2 + e^(-2*i*x))/4, and going back turns the two
// exponentials into 2*cos(2*x), which leaves 1/2 - cos(2*x)/2.
alg_expr_node* trig_combine_util(alg_expr_node* x) {
    if (!rw_is(x, TAG_TIMES) && !rw_is(x, TAG_POWER)) return x;
    // The copy is made before the rewrite consumes x, and only when complex results are not
    // allowed; a null keep means that the result is accepted as it is.
    alg_expr_node* keep = get_complex_result_ok() ? nullptr : alg_copy(x);
    x = alg_reevaluate(alg_safe_trig_to_exp_util(x));
    x = alg_evaluate(alg_basic_expand1(x));
    x = alg_evaluate(alg_safe_exp_to_trig(x));
    if (rw_is(x, TAG_PLUS)) x = alg_expand(x);
    if (keep) {
        // In real mode a combination that brings complex numbers is not
        // taken.
        if (alg_type_is_present2(x, TAG_COMPLEX, TAG_IMAGINARY)) {
            alg_delete(x);
            return keep;
        }
        alg_delete(keep);
    }
    return x;
}

alg_expr_node* alg_combine_trigs(alg_expr_node* x) {
    if (rw_is_atom(x)) return x;
    // Under the composite flag, which trig_combine_main sets, subtrees already marked final are
    // skipped.
    if (alg_is_final(x) && get_composite()) return x;
    rw_each_operand(x, alg_combine_trigs);
    if (!member_is_implicit_trig(x)) return x;
    return combine_node(x, alg_combine_trigs, true);
}

alg_expr_node* alg_combine_trigs2(alg_expr_node* x) {
    if (rw_is_atom(x)) return x;
    // This walk goes from the top down: a qualifying node is handed to combine_node before its
    // operands are visited, and combine_node decides whether to descend. alg_combine_trigs visits
    // the operands first.
    if (member_is_implicit_trig(x)) return combine_node(x, alg_combine_trigs2, false);
    rw_each_operand(x, alg_combine_trigs2);
    return x;
}

namespace {

alg_expr_node* combine_with(alg_expr_node* x, alg_expr_node* (*combine)(alg_expr_node*)) {
    // Complex numbers stay inert from here until the last line, so both combining passes see them
    // in that form. The inert form has to be undone before the final evaluation.
    alg_expr_node* y = trig_convert_tan(alg_make_complex_inert(x));
    if (holds_trig(y)) y = alg_comden_recursive(alg_evaluate(y));
    y = combine(y);
    if (holds_trig(y)) y = alg_comden_recursive(y);
    return alg_evaluate(alg_remove_complex_inert(y));
}

} // namespace

alg_expr_node* trig_combine(alg_expr_node* x) { return combine_with(x, alg_combine_trigs); }

alg_expr_node* trig_combine_lite(alg_expr_node* x) { return combine_with(x, alg_combine_trigs2); }

alg_expr_node* trig_combine_no_eval(alg_expr_node* x) {
    // Angles are made inert as well, and the tree is not evaluated before the combination. The
    // evaluation further down still runs on the inert forms, which are then undone in the reverse
    // order.
    alg_expr_node* y = trig_convert_tan(alg_make_angle_inert(alg_make_complex_inert(x)));
    if (holds_trig(y)) y = alg_comden_recursive(y);
    y = alg_combine_trigs(y);
    if (holds_trig(y)) y = alg_comden_recursive(y);
    y = alg_evaluate(alg_expand(y));
    return alg_remove_complex_inert(alg_remove_angle_inert(y));
}

alg_expr_node* trig_combine_main(alg_expr_node* node) {
    // A non-zero answer means that the preamble has already put the finished result in node, for
    // example for a list or matrix operand.
    if (alg_trig_command_preamble(&node)) return node;
    alg_expr_node* u = node->first;
    node->first = nullptr;
    alg_delete(node);
    // The composite flag holds for this command only, also when an error
    // unwinds through it.
    set_composite(1);
    ScopedRestore clear([] { clear_composite(); });
    return alg_get_evaluate_mode() == 1 ? trig_combine_no_eval(u) : trig_combine(u);
}

namespace {

// The coefficient of v^1 in x (0 when there is none). x borrowed.
alg_expr_node* linear_coefficient(const alg_expr_node* x, const alg_expr_node* v) {
    alg_expr_node* list = alg_coefficient_list(alg_copy(x), v);
    alg_expr_node* c = nullptr;
    for (int i = 1; list && list->tag == TAG_LIST && i <= list->count; ++i) {
        const alg_expr_node* pair = alg_operand(list, i);
        // The list holds pairs of exponent and coefficient, and the pair with exponent 1 is
        // wanted. For 3*v^2 + 5*v that is {1, 5}, which gives 5.
        if (rw_is(pair, TAG_LIST) && pair->count == 2 && rw_is(pair->first, TAG_INTEGER) && alg_sameas_byte(pair->first, 1))
            c = alg_copy(rw_second(pair));
    }
    alg_delete(list);
    return c ? c : alg_zero();
}

// The approximation of x is a non-zero number; with realOnly a real one,
// otherwise one without an imaginary part anywhere.
bool nonzero_number(const alg_expr_node* x, bool realOnly) {
    // Only a copy is approximated, so that the exact coefficient can still go into the result.
    alg_expr_node* a = alg_approximate(alg_copy(x));
    bool ok = realOnly ? rw_is(a, TAG_REAL) : (alg_is_number(a) && !alg_type_is_present(a, TAG_COMPLEX));
    if (ok) ok = !alg_is_numeric_zero(a);
    alg_delete(a);
    return ok;
}

} // namespace

// Looks for a sine and a cosine of the same angle and folds their linear terms into one sine. For
// sin(u) + cos(u), A = B = 1 and S = 2, so R is sqrt(2), phi is arcsin(1/sqrt(2)) = pi/4, and the
// result is sqrt(2)*sin(u + pi/4). If no pair qualifies, the expanded x is returned.
alg_expr_node* alg_combined_trig_func(alg_expr_node* x) {
    x = alg_expand(x);
    alg_expr_node* kernels = alg_var_list(x);
    for (int i = 1; kernels && i <= kernels->count; ++i) {
        const alg_expr_node* v = alg_operand(kernels, i);
        if ((!rw_is(v, TAG_SIN) && !rw_is(v, TAG_COS)) || v->count != 1) continue;
        const bool sine = v->tag == TAG_SIN;
        const alg_expr_node* partner = nullptr;
        for (int j = 1; j <= kernels->count; ++j) {
            const alg_expr_node* w = alg_operand(kernels, j);
            if (rw_is(w, sine ? TAG_COS : TAG_SIN) && w->count == 1 && alg_are_same(w->first, v->first)) partner = w;
        }
        // Coefficients are read only when x is a polynomial in both functions, as
        // linear_coefficient relies on such a form.
        if (!partner || !alg_is_polynomial(x, v) || !alg_is_polynomial(x, partner)) continue;
        alg_expr_node* A = linear_coefficient(x, v);
        alg_expr_node* B = linear_coefficient(x, partner);
        alg_expr_node* S = alg_expression_plus_expression(alg_expression_to_power(alg_copy(A), alg_two()),
                                                          alg_expression_to_power(alg_copy(B), alg_two()));
        // A coefficient that is symbolic, such as t in t*sin(u), fails this test, and the pair is
        // given up with its three trees freed.
        if (!nonzero_number(A, true) || !nonzero_number(B, false) || !nonzero_number(S, false)) {
            alg_delete(A);
            alg_delete(B);
            alg_delete(S);
            continue;
        }
        // A·sin(u) + B·cos(u) = R·sin(u + phi) with cos(phi) the sine's
        // coefficient over R: the angle moves by pi when that is negative.
        alg_expr_node* R = alg_expression_to_power(S, alg_half());
        const alg_expr_node* sineCoefficient = sine ? A : B;
        // A belongs to v, which may be either function, so the cosine's coefficient is picked by
        // the sine flag. It is phi's sine that equals this coefficient over R.
        alg_expr_node* phi = alg_apply_unary_tag(
            TAG_ARCSIN, alg_expression_divided_by_expression(alg_copy(sine ? B : A), alg_copy(R)));
        // For -sin(u) + cos(u), phi starts as pi/4 and becomes -5*pi/4: its sine stays 1/sqrt(2)
        // while its cosine turns to -1/sqrt(2), which matches both coefficients. The sign must be
        // read before A and B are used up below.
        if (rw_approximate_sign(sineCoefficient) < 0)
            phi = alg_expression_times_expression(alg_minus_one(), alg_expression_plus_expression(phi, alg_pi()));
        // Only the two linear terms are taken out, so a term like sin(u)^2 stays in the rest.
        alg_expr_node* rest = alg_expand(alg_expression_minus_expression(
            alg_expression_minus_expression(alg_copy(x), alg_expression_times_expression(A, alg_copy(v))),
            alg_expression_times_expression(B, alg_copy(partner))));
        alg_expr_node* wave = alg_expression_times_expression(
            R, alg_apply_unary_tag(TAG_SIN, alg_expression_plus_expression(alg_copy(v->first), phi)));
        // v and partner point into this list, so it can be freed only after their last copies were
        // taken.
        alg_delete(kernels);
        alg_delete(x);
        // The call on the new sum lets further pairs, for instance with another angle, be folded
        // in turn.
        alg_expr_node* r = alg_combined_trig_func(alg_expression_plus_expression(rest, wave));
        r->flags |= ALG_FINAL;
        return r;
    }
    alg_delete(kernels);
    return x;
}
