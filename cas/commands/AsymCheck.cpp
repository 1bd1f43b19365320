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
#include "cas/linalg/MatrixAccess.h"
#include "cas/solve/FloatCleaning.h"

namespace {

bool asym_has_marker(const alg_expr_node* e) { return alg_type_is_present(e, TAG_POLAR_ANGLE); }

// A component that is exactly ∠θ with a θ free of markers.
bool asym_is_angle_component(const alg_expr_node* e) {
    return e && e->tag == TAG_POLAR_ANGLE && e->count == 1 && !asym_has_marker(e->first);
}

// Where a vector may hold ∠θ: [r, ∠θ], [r, ∠θ, z] and [ρ, ∠θ, ∠φ], as a row
// or a column; no other matrix holds a marker.
bool asym_matrix_is_valid(const alg_expr_node* m) {
    const int rows = alg_mat_rows(m), cols = alg_mat_cols(m);
    const int size = rows == 1 ? cols : cols == 1 ? rows : 0;
    if (size != 2 && size != 3) return !asym_has_marker(m);
    const auto entry = [&](int i) { return rows == 1 ? alg_mat_entry(m, 1, i) : alg_mat_entry(m, i, 1); };
    if (asym_has_marker(entry(1))) return false;
    const alg_expr_node* second = entry(2);
    const bool angle = asym_is_angle_component(second);
    if (!angle && asym_has_marker(second)) return false;
    if (size == 2) return true;
    const alg_expr_node* third = entry(3);
    if (!asym_has_marker(third)) return true;
    return angle && asym_is_angle_component(third);
}

// Walks the tree; returns the code of an error the check put in (the
// caller's node is then replaced by it), else 0.
int asym_walk(alg_expr_node** slot);

int asym_walk_operands(alg_expr_node* t) {
    int code = asym_walk(&t->first);
    for (alg_link_node* c = t->rest; c && !code; c = c->next) code = asym_walk(&c->operand);
    return code;
}

int alg_asym_check2(alg_expr_node** slot) {
    alg_expr_node* m = *slot;
    if (!asym_matrix_is_valid(m)) {
        *slot = alg_make_error_expression(m, 43);
        return 43;
    }
    // The angle components are in place; look inside them and the rest.
    for (int r = 1; r <= m->count; ++r) {
        alg_expr_node* row = alg_operand(m, r);
        if (!row || alg_is_leaf(row)) continue;
        alg_link_node* c = row->rest;
        for (alg_expr_node** e = &row->first; e; e = c ? &c->operand : nullptr, c = c ? c->next : nullptr) {
            const int code = asym_is_angle_component(*e) ? asym_walk(&(*e)->first) : asym_walk(e);
            if (code) return code;
        }
    }
    return 0;
}

int asym_walk(alg_expr_node** slot) {
    alg_expr_node* t = *slot;
    if (!t || alg_is_leaf(t) || t->count == 0) return 0;
    alg_check_stack();
    if (t->tag == TAG_MATRIX) return alg_asym_check2(slot);
    if (t->tag == TAG_POLAR_ANGLE) {
        if (t->count == 1) {
            *slot = alg_make_error_expression(t, 43);
            return 43;
        }
        if (get_complex_r_theta_mode() != 2) set_complex_r_theta_mode(1);
    }
    const int code = asym_walk_operands(t);
    if (code) *slot = alg_delete_and_error(t, code);
    return code;
}

} // namespace

alg_expr_node* alg_asym_check(alg_expr_node* tree) {
    // Only a marker is ever refused or changes the mode: a tree without one
    // (nearly every line) needs no walk through its matrices.
    if (!asym_has_marker(tree)) return tree;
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
