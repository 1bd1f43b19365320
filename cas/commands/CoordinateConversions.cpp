/*
 * Converts a two- or three-component row or column vector between rectangular, polar, cylindrical
 * and spherical form. For all four commands cc_convert checks the operands, takes the matrix out
 * of the node, makes the components rectangular in place through alg_to_rect2 or alg_to_rect3, and
 * writes the target's radii and angles into the same slots. The slots of CcVector point into the
 * matrix, so its cells must stay in place while they are used. A one-operand polar-angle marker
 * tells an angle from a length.
 */
#include "cas/commands/CoordinateConversions.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/TrigSimplify.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"
#include "cas/linalg/MatrixAccess.h"
#include "cas/solve/FloatCleaning.h"

namespace {

constexpr int kCcRadians = 1;

bool cc_is_marker(const alg_expr_node* x) { return x && x->tag == TAG_POLAR_ANGLE && x->count == 1; }

// The operand of a one-operand ∠ marker (the marker freed).
alg_expr_node* cc_unmark(alg_expr_node* x) { return alg_extract_first(x); }

alg_expr_node* cc_mark(alg_expr_node* theta) { return alg_create_unary(TAG_POLAR_ANGLE, theta); }

// Trig nodes work in radians, whatever unit the user has set. theta is taken over, and comes back
// unchanged in radian mode.
alg_expr_node* cc_to_radians(alg_expr_node* theta) {
    return alg_get_angle_mode() == kCcRadians ? theta : alg_deg_to_rad(theta);
}

alg_expr_node* cc_from_radians(alg_expr_node* theta) {
    return alg_get_angle_mode() == kCcRadians ? theta : alg_rad_to_deg(theta);
}

// A quarter turn in the angle unit.
alg_expr_node* cc_quarter() {
    switch (alg_get_angle_mode()) {
    case kCcRadians:
        return alg_half_pi();
    case 2:
        return alg_num(100);
    default:
        return alg_num(90);
    }
}

// r·f(θ), evaluated; arguments borrowed.
alg_expr_node* cc_times_trig(const alg_expr_node* r, uint8_t trig, const alg_expr_node* theta) {
    return alg_evaluate(alg_create_binary(TAG_TIMES, alg_copy(r), alg_create_unary(trig, alg_copy(theta))));
}

// A component counts as real when its imaginary part is 0 (an error
// component counts as real) and it carries no Non-Real error.
bool cc_is_real(const alg_expr_node* x) {
    if (alg_contains_error_number(x, 17)) return false;
    if (x->tag == TAG_ERROR) return true;
    alg_expr_node* im = alg_im(alg_copy(x));
    const bool real = im && (im->tag == TAG_ERROR || alg_is_zero_in_this_mode(im));
    alg_delete(im);
    return real;
}

alg_expr_node* cc_signum(const alg_expr_node* x) { return alg_apply_unary_tag(TAG_SIGNUM, alg_copy(x)); }

// x (consumed) ^ 1/2 of its trigonometrically simplified form.
alg_expr_node* cc_root(alg_expr_node* squares) {
    // With polar input the squares are (r cos θ)² and (r sin θ)², so the sum is simplified first
    // to let the angle drop out before the root is taken.
    alg_expr_node* s = alg_evaluate(alg_simplify_trig(squares));
    return alg_expression_to_power(s, alg_half());
}

alg_expr_node* cc_square(const alg_expr_node* x) { return alg_expression_to_power(alg_copy(x), alg_two()); }

alg_expr_node* cc_const(int offset) {
    return alg_create_unary(TAG_CONST, alg_from_short(static_cast<int16_t>(get_const_number() + offset)));
}

// The vector's components (slots into the matrix) and its shape.
struct CcVector {
    int size = 0;
    bool row = true;
    alg_expr_node** slot[3] = {};
};

// Takes 1 × n and n × 1 matrices with n in [low, high]; false otherwise.
bool cc_vector(alg_expr_node* m, int low, int high, CcVector* v) {
    const int rows = alg_mat_rows(m), cols = alg_mat_cols(m);
    // The callers pass a low of at least 2, so a matrix cannot match both the row and the column
    // case.
    if (rows == 1 && cols >= low && cols <= high) {
        v->size = cols;
        v->row = true;
        alg_expr_node* r = m->first;
        v->slot[0] = &r->first;
        alg_link_node* c = r->rest;
        for (int i = 1; i < cols; ++i, c = c->next) v->slot[i] = &c->operand;
        return true;
    }
    if (cols == 1 && rows >= low && rows <= high) {
        v->size = rows;
        v->row = false;
        v->slot[0] = &m->first->first;
        alg_link_node* c = m->rest;
        for (int i = 1; i < rows; ++i, c = c->next) {
            if (!c->operand || c->operand->count != 1) return false;
            v->slot[i] = &c->operand->first;
        }
        return true;
    }
    return false;
}

void cc_replace(alg_expr_node** slot, alg_expr_node* x) {
    alg_delete(*slot);
    *slot = x;
}

// The error of a non-real component: one error node with an index, else a
// vector of the input's shape full of them.
alg_expr_node* alg_make_nonreal_result(alg_expr_node* m, const CcVector& v, bool indexed) {
    const int code = get_complex_result_ok() ? 16 : 17;
    if (indexed) {
        alg_delete(m);
        return alg_create_error_node(code);
    }
    for (int i = 0; i < v.size; ++i) cc_replace(v.slot[i], alg_create_error_node(code));
    return m;
}

// The command's operands checked: 0 and the matrix and index (0 for none),
// or an error code.
int cc_arguments(alg_expr_node* node, alg_expr_node** m, int* index) {
    *index = 0;
    if (node->count < 1 || node->count > 2) return 45;
    if (node->count == 2) {
        alg_expr_node* i = node->rest->operand;
        if (alg_is_eqn_type(i) || alg_is_general_eqn_type(i) || i->tag == TAG_LIST || i->tag == TAG_MATRIX)
            return 43;
        // The exact form goes straight back into the node, which therefore still owns its operand
        // when an error is returned.
        i = node->rest->operand = alg_exact(i);
        const int k = i->tag == TAG_INTEGER && i->count <= 2 ? alg_integer_value(i) : -1;
        *index = k >= 1 && k <= 3 ? k : -1;
    }
    *m = node->first;
    if (!*m || (*m)->tag != TAG_MATRIX || alg_mlv_syntax(*m)) return 43;
    return 0;
}

// The result with an index: that component, the rest freed.
alg_expr_node* cc_component(alg_expr_node* m, const CcVector& v, int index) {
    // A zero takes the component's place, so deleting the matrix does not free the tree being
    // returned.
    alg_expr_node* x = *v.slot[index - 1];
    *v.slot[index - 1] = alg_zero();
    alg_delete(m);
    return x;
}

// Takes the matrix out of the node; the node's other operands freed.
alg_expr_node* cc_take_matrix(alg_expr_node* node) { return alg_extract_first(node); }

} // namespace

// Gives the angle of the point (x, y) from the positive x axis, above minus a half turn and up to
// a half turn, in the current unit and without a marker. x and y are borrowed.
alg_expr_node* alg_make_1st_angle(const alg_expr_node* x, const alg_expr_node* y) {
    alg_expr_node* yy = alg_copy(y);
    // Cleaning lets a rounding residue in y count as 0, which selects the branch for points on the
    // x axis.
    if (alg_type_is_present(yy, TAG_REAL)) yy = alg_clean_floats_solve(yy);
    alg_expr_node* theta;
    if (!alg_is_zero_in_this_mode(yy)) {
        // sign(y)·90° - arctan(x/y) finds the quadrant without a case for the sign of x: (-1, 1)
        // gives 90° + 45° = 135° and (-1, -1) gives -90° - 45° = -135°.
        alg_expr_node* arc = alg_apply_unary_tag(TAG_ARCTAN, alg_expression_divided_by_expression(alg_copy(x), alg_copy(yy)));
        theta = alg_expression_minus_expression(alg_expression_times_expression(cc_signum(yy), cc_quarter()),
                                                cc_from_radians(arc));
    } else if (!alg_is_zero_in_this_mode(x)) {
        // On the x axis 1 - sign(x) is 0 or 2, so the angle is 0 or a half turn.
        theta = alg_expression_times_expression(alg_expression_minus_expression(alg_one(), cc_signum(x)), cc_quarter());
    } else {
        // The origin has no definite angle, so an arbitrary constant takes its place.
        theta = cc_const(0);
    }
    alg_delete(yy);
    return theta;
}

// Returns 0 with both slots rectangular, 1 for a missing component or a polar angle in the first
// one, and 2 for a component that is not real. After a 2 the marker may already be stripped, but
// the slots still own their trees.
int alg_to_rect2(alg_expr_node** a, alg_expr_node** b) {
    if (!*a || !*b || alg_type_is_present(*a, TAG_POLAR_ANGLE)) return 1;
    const bool polar = cc_is_marker(*b);
    if (polar) *b = cc_unmark(*b);
    if (!cc_is_real(*a) || !cc_is_real(*b)) return 2;
    if (!polar) return 0;
    // theta takes over the tree in *b and is deleted in its stead, so *b is simply overwritten
    // below while *a has to be freed.
    alg_expr_node* theta = cc_to_radians(*b);
    alg_expr_node* x = cc_times_trig(*a, TAG_COS, theta);
    alg_expr_node* y = cc_times_trig(*a, TAG_SIN, theta);
    alg_delete(theta);
    alg_delete(*a);
    *a = x;
    *b = y;
    return 0;
}

int alg_to_rect3(alg_expr_node** a, alg_expr_node** b, alg_expr_node** c) {
    if (!*a || !*b || !*c || alg_type_is_present(*a, TAG_POLAR_ANGLE)) return 1;
    const bool second = cc_is_marker(*b), third = cc_is_marker(*c);
    // An angle in third place is accepted only with one in second place; the second alone means
    // cylindrical input.
    if (third && !second) return 1;
    if (second) *b = cc_unmark(*b);
    if (third) *c = cc_unmark(*c);
    if (!cc_is_real(*a) || !cc_is_real(*b) || !cc_is_real(*c)) return 2;
    if (!second) return 0;
    alg_expr_node* theta = cc_to_radians(*b);
    // Spherical input becomes cylindrical first, with z = a cos φ and radius a sin φ, φ being
    // measured from the z axis. The steps below then serve both forms. For (2, ∠0°, ∠90°), z = 0
    // and the radius stays 2, so x = 2 and y = 0.
    if (third) {
        alg_expr_node* phi = cc_to_radians(*c);
        alg_expr_node* z = cc_times_trig(*a, TAG_COS, phi);
        alg_expr_node* rho = cc_times_trig(*a, TAG_SIN, phi);
        alg_delete(phi);  // the angle itself, converted
        *c = z;
        alg_delete(*a);
        *a = rho;
    }
    alg_expr_node* x = cc_times_trig(*a, TAG_COS, theta);
    alg_expr_node* y = cc_times_trig(*a, TAG_SIN, theta);
    alg_delete(theta);
    alg_delete(*a);
    *a = x;
    *b = y;
    return 0;
}

namespace {

enum class CcTarget { Pol, Rect, Cyl, Sph };

alg_expr_node* cc_convert(alg_expr_node* node, CcTarget target) {
    alg_expr_node* m = nullptr;
    int index = 0;
    if (const int code = cc_arguments(node, &m, &index)) return alg_make_error_expression(node, code);
    // Polar form takes exactly 2 components, rectangular 2 or 3, cylindrical and spherical exactly
    // 3.
    const int low = target == CcTarget::Pol ? 2 : target == CcTarget::Rect ? 2 : 3;
    const int high = target == CcTarget::Pol ? 2 : 3;
    // From here on m stands alone and node is gone, so the later error returns consume m.
    m = cc_take_matrix(node);
    CcVector v;
    if (!cc_vector(m, low, high, &v)) return alg_delete_and_error(m, 9);
    // Bad index values arrive as -1; an index of 3 on a two-component vector is caught here too.
    if (index < 0 || index > v.size) return alg_delete_and_error(m, 16);
    const bool assumeReal = target != CcTarget::Rect;
    // The old setting is read before it is changed, and back restores it on every later return.
    // The rectangular target leaves the setting alone.
    const int assumed = alg_get_variablereal();
    if (assumeReal) alg_set_variablereal(1);
    ScopedRestore back([assumeReal, assumed] {
        if (assumeReal) alg_set_variablereal(assumed);
    });
    const int status = v.size == 2 ? alg_to_rect2(v.slot[0], v.slot[1]) : alg_to_rect3(v.slot[0], v.slot[1], v.slot[2]);
    if (status == 1) return alg_delete_and_error(m, 16);
    if (status == 2) return alg_make_nonreal_result(m, v, index > 0);
    const alg_expr_node* x = *v.slot[0];
    const alg_expr_node* y = *v.slot[1];
    switch (target) {
    case CcTarget::Rect:
        break;
    case CcTarget::Pol:
    case CcTarget::Cyl: {
        // x and y still point at the trees in the slots, so radius and angle must both be finished
        // before cc_replace frees those trees. In the cylindrical case the third slot already
        // holds z and stays as it is.
        alg_expr_node* r = cc_root(alg_expression_plus_expression(cc_square(x), cc_square(y)));
        alg_expr_node* theta = alg_make_1st_angle(x, y);
        cc_replace(v.slot[0], r);
        cc_replace(v.slot[1], cc_mark(theta));
        break;
    }
    case CcTarget::Sph: {
        const alg_expr_node* z = *v.slot[2];
        alg_expr_node* rho = cc_root(alg_expression_plus_expression(
            alg_expression_plus_expression(cc_square(x), cc_square(y)), cc_square(z)));
        alg_expr_node* theta = alg_make_1st_angle(x, y);
        // rho can be an exact expression whose zero value does not show, so its decimal value
        // decides whether z may be divided by it.
        alg_expr_node* probe = alg_clean_floats_solve(alg_approximate(alg_copy(rho)));
        const bool origin = alg_is_zero_in_this_mode(probe);
        alg_delete(probe);
        // At the origin φ is arbitrary too; its constant is numbered one above the one θ gets,
        // which keeps the two independent. Elsewhere φ = arccos(z/rho): (0, 0, -2) gives rho = 2
        // and a half turn.
        alg_expr_node* phi =
            origin ? cc_const(1)
                   : cc_from_radians(alg_apply_unary_tag(
                         TAG_ARCCOS, alg_expression_divided_by_expression(alg_copy(z), alg_copy(rho))));
        cc_replace(v.slot[0], rho);
        cc_replace(v.slot[1], cc_mark(theta));
        cc_replace(v.slot[2], cc_mark(phi));
        break;
    }
    }
    if (index == 0) return m;
    // An index asks for the plain value of the component.
    if (cc_is_marker(*v.slot[index - 1])) *v.slot[index - 1] = cc_unmark(*v.slot[index - 1]);
    return cc_component(m, v, index);
}

} // namespace

alg_expr_node* alg_to_pol(alg_expr_node* node) { return cc_convert(node, CcTarget::Pol); }
alg_expr_node* alg_to_rect(alg_expr_node* node) { return cc_convert(node, CcTarget::Rect); }
alg_expr_node* alg_to_cyl(alg_expr_node* node) { return cc_convert(node, CcTarget::Cyl); }
alg_expr_node* alg_to_sph(alg_expr_node* node) { return cc_convert(node, CcTarget::Sph); }
