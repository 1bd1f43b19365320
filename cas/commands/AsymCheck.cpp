#include "cas/commands/AsymCheck.h"

#include "cas/algebra/Builders.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/FloatCleaning.h"

namespace {

void asym_walk(alg_expr_node** slot) {
    alg_expr_node* t = *slot;
    if (!t || alg_is_leaf(t) || t->count == 0) return;
    alg_check_stack();
    // The vector forms [r,∠θ] belong to the coordinate conversions.
    if (t->tag == TAG_MATRIX) return;
    if (t->tag == TAG_POLAR_ANGLE) {
        if (t->count == 1) {
            *slot = alg_make_error_expression(t, 43);
            return;
        }
        if (get_complex_r_theta_mode() != 2) set_complex_r_theta_mode(1);
    }
    asym_walk(&t->first);
    for (alg_link_node* c = t->rest; c; c = c->next) asym_walk(&c->operand);
}

} // namespace

alg_expr_node* alg_asym_check(alg_expr_node* tree) {
    asym_walk(&tree);
    return tree;
}

alg_expr_node* alg_asym_main(alg_expr_node* node) {
    if (alg_is_leaf(node) || node->count < 1) return node;
    if (alg_type_is_present(node->first, TAG_MATRIX) ||
        (node->count >= 2 && alg_type_is_present(node->rest->operand, TAG_MATRIX)))
        return alg_make_error_expression(node, 43);
    if (node->count == 1) return node;
    alg_expr_node* probe = alg_clean_floats_solve(alg_approximate(alg_copy(node->first)));
    alg_expr_node* angleProbe = alg_clean_floats_solve(alg_approximate(alg_copy(node->rest->operand)));
    const bool complexPart = alg_type_is_present(probe, TAG_COMPLEX) || alg_type_is_present(angleProbe, TAG_COMPLEX);
    const bool zeroRadius = alg_is_zero_in_this_mode(probe);
    const bool zeroAngle = alg_is_zero_in_this_mode(angleProbe);
    alg_delete(probe);
    alg_delete(angleProbe);
    if (complexPart) return alg_make_error_expression(node, 43);
    alg_expr_node* r = alg_copy(node->first);
    if (zeroRadius) {
        alg_delete(node);
        return r;
    }
    if (!get_complex_result_ok() && !zeroAngle) {
        alg_delete(r);
        return alg_make_error_expression(node, 17);
    }
    alg_expr_node* theta = alg_copy(node->rest->operand);
    alg_delete(node);
    if (alg_get_angle_mode() != 1) theta = alg_deg_to_rad(theta);
    return alg_expression_times_expression(
        r, alg_expression_to_power(alg_e(), alg_expression_times_expression(theta, alg_i())));
}
