/*
 * Carries out complex expansion, the real and imaginary parts, and the rewriting of a number as
 * r*e^(theta*i) or r*(cos theta + sin theta*i). Each handler consumes its command node and first
 * lets shared steps deal with simple arguments. The two conversions then evaluate abs and arg on
 * copies and assemble an inert result, or return the argument itself when no such form is given.
 * Angle unit, decimal calculation and the permission for complex results are global modes that
 * steer the outcome, and the conversions also write the r-theta display mode.
 */
#include "cas/algebra/ComplexCommands.h"

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/ElementWise.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/SymbolicComplex.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/InertForms.h"

namespace {

// Any angle mode other than these two is taken below as having 200 units to the half turn.
constexpr int kRadian = 1;
constexpr int kDegree = 0;

bool cc_decimal() { return alg_get_calc_mode() == 1 || get_decimal_calc_ok(); }

bool cc_is_list_or_matrix(const alg_expr_node* n) {
    return n->count == 1 && n->first && (n->first->tag == TAG_LIST || n->first->tag == TAG_MATRIX);
}

alg_expr_node* cc_element_wise(alg_expr_node* node) {
    // Call this only after the list-or-matrix test, since the operand is used without a null
    // check.
    return node->first->tag == TAG_MATRIX ? alg_unary_apply_to_mat(node) : alg_unary_apply_to_list(node);
}

// The common first steps of compToPol and compToTrig; 1 when *node was
// replaced by the answer.
int cc_prepare(alg_expr_node** node) {
    if (cc_is_list_or_matrix(*node)) {
        *node = cc_element_wise(*node);
        return 1;
    }
    if (basic_unary_simplify_neq(node)) return 1;
    // The operand is read only now because the simplification above may have replaced the node.
    alg_expr_node* z = (*node)->first;
    // Zero has no angle, so it is returned without the command around it, as is an argument that
    // cannot be expanded.
    if (alg_is_non_cexpandable(z) || alg_is_numeric_zero(z)) {
        *node = alg_extract_first(*node);
        return 1;
    }
    return 0;
}

// When abs or arg finds no value it comes back under its own tag, and the conversions then give
// up.
bool cc_unevaluated(const alg_expr_node* v, uint8_t tag) { return v->tag == tag || v->tag == TAG_ERROR; }

// The inert product r*t, or t alone when r is 1; kept from evaluation in
// decimal calculation by a compToPol node around it.
alg_expr_node* cc_inert_product(alg_expr_node* r, alg_expr_node* t, bool wrap) {
    alg_expr_node* res;
    if (alg_is_numeric_one(r) || alg_is_real_one(r)) {
        alg_delete(r);
        res = t;
    } else {
        res = alg_create_binary(TAG_FIXED_PRODUCT, r, t);
    }
    if (wrap) res = alg_create_unary(TAG_COMP_TO_POL, res);
    return res;
}

} // namespace

alg_expr_node* alg_complex_expand_top(alg_expr_node* node) {
    if (node->count == 1 && node->first && node->first->tag == TAG_ERROR) return alg_extract_first(node);
    if (basic_unary_simplify_neq(&node)) return node;
    alg_expr_node* u = alg_expand_top(alg_extract_first(node));
    // This exit comes before any mode is touched, so nothing needs restoring.
    if (alg_is_non_cexpandable(u)) return u;
    const int complexWas = get_complex_result_ok();
    const int constWas = get_const_expand();
    // Put back also when an error or a break unwinds through the expansion.
    ScopedRestore restore([complexWas, constWas] {
        set_complex_result_ok(complexWas);
        set_const_expandN(constWas);
    });
    set_complex_result_ok(1);
    // Constant expansion is switched on only when it was off, so another nonzero setting stays in
    // force.
    if (!constWas) set_const_expandN(1);
    return alg_remove_scomplex_raw(alg_complex_expand(u));
}

alg_expr_node* alg_re_main(alg_expr_node* node) {
    if (get_complex_result_ok() ? basic_unary_simplify(&node) : basic_unary_simplify_neq(&node)) return node;
    return alg_rpart(alg_extract_first(node));
}

alg_expr_node* alg_im_main(alg_expr_node* node) {
    if (get_complex_result_ok()) {
        if (basic_unary_simplify(&node)) return node;
    } else {
        if (core_unary_simplify(&node)) return node;
        alg_expr_node* a = node->first;
        if (node->count == 1 && a && (a->tag == TAG_EQUAL || a->tag == TAG_NOT_EQUAL)) {
            // In real mode a not-equal relation is turned into an equation first, so both kinds
            // come out as an equation between imaginary parts.
            a->tag = TAG_EQUAL;
            return alg_unary_apply_to_list(node);
        }
    }
    return alg_ipart(alg_extract_first(node));
}

alg_expr_node* alg_comp_to_exp(alg_expr_node* node) {
    if (cc_prepare(&node)) return node;
    const alg_expr_node* z = node->first;
    alg_expr_node* r = alg_apply_unary_tag(TAG_ABS, alg_copy(z));
    alg_expr_node* theta = alg_apply_unary_tag(TAG_ARG, alg_copy(z));
    if (cc_unevaluated(r, TAG_ABS) || cc_unevaluated(theta, TAG_ARG)) {
        alg_delete(r);
        alg_delete(theta);
        // Giving up returns the argument itself, not the unevaluated command.
        return alg_extract_first(node);
    }
    // The exponential form is built only for radians. In other units the argument is returned
    // unchanged and the r-theta mode is set instead.
    if (alg_get_angle_mode() != kRadian) {
        alg_delete(r);
        alg_delete(theta);
        set_complex_r_theta_mode(1);
        return alg_extract_first(node);
    }
    const bool decimal = cc_decimal();
    if (decimal) {
        theta = alg_approximate(theta);
        r = alg_approximate(r);
    }
    // A zero angle means a non-negative real number, so the modulus alone is the answer.
    if (alg_is_numeric_zero(theta)) {
        alg_delete(theta);
        alg_delete(node);
        return r;
    }
    // The exponent is made inert and the power held, so that it is not evaluated back into a +
    // b*i. For 1 + i this is e^(pi/4*i), with r = sqrt(2) put in front.
    alg_expr_node* power = alg_make_power(alg_e(), alg_make_inert(alg_expression_times_expression(theta, alg_i())));
    alg_expr_node* e = alg_create_unary(TAG_HELD, power);
    // With complex results off, a modulus other than 1 gives the argument back if the held power
    // still contains a complex node.
    if (alg_is_numeric_one(r) || alg_is_real_one(r) || get_complex_result_ok() || !alg_type_is_present(e, TAG_COMPLEX)) {
        alg_delete(node);
        return cc_inert_product(r, e, decimal);
    }
    alg_delete(r);
    alg_delete(e);
    return alg_extract_first(node);
}

alg_expr_node* alg_comp_to_trig(alg_expr_node* node) {
    // Cleared before any early return, so a mode left by an earlier exponential conversion does
    // not linger.
    set_complex_r_theta_mode(0);
    if (cc_prepare(&node)) return node;
    const alg_expr_node* z = node->first;
    alg_expr_node* r = alg_apply_unary_tag(TAG_ABS, alg_copy(z));
    if (cc_unevaluated(r, TAG_ABS)) {
        alg_delete(r);
        return alg_extract_first(node);
    }
    // The angle is taken from the exact value, which lets the half-turn comparison below match
    // even for decimal input.
    alg_expr_node* theta = alg_apply_unary_tag(TAG_ARG, alg_exact(alg_copy(z)));
    if (cc_unevaluated(theta, TAG_ARG) || alg_is_numeric_zero(theta)) {
        alg_delete(r);
        alg_delete(theta);
        return alg_extract_first(node);
    }
    const int angle = alg_get_angle_mode();
    alg_expr_node* half = angle == kRadian ? alg_pi() : alg_num(angle == kDegree ? 180 : 200);
    // A half turn means a negative real number, which is returned as it stands: -3 stays -3. The
    // comparison must precede the approximation of theta.
    const bool halfTurn = alg_expression_compare(theta, half) == 0;
    alg_delete(half);
    if (halfTurn) {
        alg_delete(r);
        alg_delete(theta);
        return alg_extract_first(node);
    }
    const bool decimal = cc_decimal();
    if (decimal) {
        theta = alg_approximate(theta);
        r = alg_approximate(r);
    }
    // The trigonometric form is written in radians whatever the angle mode: 45 degrees becomes
    // 45*pi/180 = pi/4.
    if (angle != kRadian) {
        alg_expr_node* unit = alg_expression_divided_by_expression(alg_pi(), alg_num(angle == kDegree ? 180 : 200));
        theta = alg_expand(alg_expression_times_expression(theta, unit));
    }
    // Kept as written: cos(pi/2) stays, as the user asked for the form.
    alg_expr_node* c = alg_create_unary(TAG_INERT, alg_compute_numeric_flag(alg_create_unary(TAG_COS, alg_copy(theta))));
    // The sine takes over theta itself, so the cosine has to be built first from a copy.
    alg_expr_node* s = alg_create_unary(TAG_INERT, alg_compute_numeric_flag(alg_create_unary(TAG_SIN, theta)));
    alg_expr_node* t = alg_create_binary(TAG_PLUS, c, alg_create_binary(TAG_TIMES, s, alg_i()));
    if (alg_is_numeric_one(r) || alg_is_real_one(r)) {
        alg_delete(r);
        alg_delete(node);
        return t;
    }
    // As in the exponential form, a modulus other than 1 needs complex results to be allowed;
    // otherwise the argument comes back.
    if (!get_complex_result_ok()) {
        alg_delete(r);
        alg_delete(t);
        return alg_extract_first(node);
    }
    alg_delete(node);
    // For 1 + i this is sqrt(2) times (cos(pi/4) + sin(pi/4)*i), kept as an inert product so that
    // it is not multiplied out.
    return alg_create_binary(TAG_FIXED_PRODUCT, r, t);
}
