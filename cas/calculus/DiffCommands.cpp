/*
 * Carries out the commands that rest on the derivative. Tangent and normal share diff_line_main,
 * which checks the operands, takes them out of the node and hands them to the function that builds
 * the line. Arc length and implicit differentiation build diff-shaped nodes, pass them to the
 * derivative node code and work on from the result with the integrator or the solver. The command
 * handlers own their node, so an early exit either returns it or turns it into an error.
 */
#include "cas/calculus/DiffCommands.h"

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/ElementWise.h"
#include "cas/algebra/EquationToExpression.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/DerivativeNode.h"
#include "cas/calculus/LimitMain.h"
#include "cas/commands/DerivativeMarks.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/Solve.h"

namespace {

using LineFn = alg_expr_node* (*)(alg_expr_node*, alg_expr_node*, alg_expr_node*);

// Error 251 is also the one raised here for an infinite operand and for an implicit equation that
// yields no slope.
int diff_holds_undefined(const alg_expr_node* n) { return alg_contains_error_number(n, 251); }

int diff_is_marker(const alg_expr_node* n) {
    return n->tag == TAG_DERIV1_MARK || n->tag == TAG_DERIV2_MARK || n->tag == TAG_DERIV3_MARK;
}

alg_expr_node* diff_at(alg_expr_node* e, const alg_expr_node* x, const alg_expr_node* a) {
    return apply_safe_evalat(e, x, a);
}

// (v + s x) - s a: the line through (a, v) of slope s; all consumed but x.
alg_expr_node* diff_line(alg_expr_node* v, alg_expr_node* s, const alg_expr_node* x, alg_expr_node* a) {
    // For x^2 at a = 3, v = 9 and s = 6 give (9 + 6x) - 18 = 6x - 9. The slope is needed twice, so
    // the first product takes a copy.
    alg_expr_node* rising = alg_expression_times_expression(alg_copy(s), alg_copy(x));
    alg_expr_node* offset = alg_distribute(alg_minus_one(), alg_expression_times_expression(s, a));
    return alg_expression_plus_expression(alg_expression_plus_expression(v, rising), offset);
}

// The one-sided limit of d (borrowed) at a: direction -1 from below, 1
// from above.
alg_expr_node* diff_side_limit(const alg_expr_node* d, const alg_expr_node* x, const alg_expr_node* a, int direction) {
    alg_expr_node* lim = alg_create_binary_nonnumber(TAG_LIM, alg_copy(d), alg_copy(x));
    alg_append(lim, alg_copy(a));
    alg_append(lim, alg_from_long(direction));
    return alg_limit_main(lim);
}

// Runs the checks common to both lines. Their order matters: the operand count comes before
// operand 2 is read, and lists are distributed before the matrix test looks at the first operand.
alg_expr_node* diff_line_main(alg_expr_node* node, LineFn line) {
    if (basic_general_simplify(&node)) return node;
    if (node->count != 3) return alg_make_error_expression(node, 45);
    if (alg_test_map(node, alg_is_eqn_type) || alg_operand(node, 2)->tag != TAG_SYMBOL)
        return alg_make_error_expression(node, 43);
    if (alg_propagate_error_expression(&node)) return node;
    if (alg_member_has_type(node, TAG_LIST)) return alg_distribute_lists(node, TAG_LIST);
    if (node->first->tag == TAG_MATRIX) return alg_make_error_expression(node, 43);
    // With an unevaluated function inside there is no usable slope yet, so the command stays as it
    // is.
    if (alg_contains_unevaluated_function(node)) return node;
    if (alg_type_is_present(node, TAG_INFINITY)) return alg_make_error_expression(node, 251);
    // Popping hands the three operands to the line function, which must free them; the emptied
    // node is deleted here.
    alg_expr_node* f = alg_list_pop(node);
    alg_expr_node* x = alg_list_pop(node);
    alg_expr_node* a = alg_list_pop(node);
    alg_delete(node);
    return line(f, x, a);
}

} // namespace

alg_expr_node* alg_derivative_top(alg_expr_node* node) { return alg_apply_derivative(node); }

// The derivative is taken from a copy because evaluating f at a consumes it. diff_line only
// borrows x, so x is freed here.
alg_expr_node* alg_tangent(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a) {
    alg_expr_node* d = alg_derivative(alg_copy(f), x);
    alg_expr_node* v = diff_at(f, x, a);
    alg_expr_node* s = diff_at(d, x, a);
    alg_expr_node* line = diff_line(v, s, x, a);
    alg_delete(x);
    return line;
}

// Uses the slope -1/s: for x^2 at 3, s = 6 gives 9 - x/6 + 1/2 = 19/2 - x/6.
alg_expr_node* alg_normal(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a) {
    alg_expr_node* d = alg_comden_recursive(alg_derivative(alg_copy(f), x));
    alg_expr_node* v = diff_at(f, x, a);
    // Evaluated on a copy, since d is needed again for the one-sided limits.
    alg_expr_node* s = diff_at(alg_copy(d), x, a);
    if (alg_test_map(s, diff_holds_undefined)) {
        // An undefined slope may be a vertical tangent: infinite from both
        // sides, the normal is then the horizontal line through the point.
        alg_expr_node* below = diff_side_limit(d, x, a, -1);
        // The limit from above is computed only if the one from below is infinite. For the cube
        // root of x at 0 both are infinite, and the result is the constant 0.
        bool vertical = below->tag == TAG_INFINITY;
        if (vertical) {
            alg_expr_node* above = diff_side_limit(d, x, a, 1);
            vertical = above->tag == TAG_INFINITY;
            alg_delete(above);
        }
        alg_delete(below);
        if (vertical) {
            alg_delete(d);
            alg_delete(s);
            alg_delete(x);
            alg_delete(a);
            return v;
        }
    }
    alg_delete(d);
    alg_expr_node* q = alg_expression_divided_by_expression(alg_minus_one(), s);
    alg_expr_node* line = diff_line(v, q, x, a);
    alg_delete(x);
    return line;
}

alg_expr_node* alg_tangent_main(alg_expr_node* node) { return diff_line_main(node, alg_tangent); }

alg_expr_node* alg_normal_main(alg_expr_node* node) { return diff_line_main(node, alg_normal); }

// For f = 2x from 0 to 3 the derivative is 2, the integrand (4 + 1)^(1/2) and the length 3
// sqrt(5).
alg_expr_node* alg_arclen_main(alg_expr_node* node) {
    if (basic_general_simplify(&node)) return node;
    if (node->count != 4) return alg_make_error_expression(node, 45);
    const alg_expr_node* x = alg_operand(node, 2);
    // The integral built below runs over x, so a bound containing x is refused.
    if (alg_is_present(x, alg_operand(node, 3)) || alg_is_present(x, alg_operand(node, 4)))
        return alg_make_error_expression(node, 46);
    if (node->first->tag == TAG_MATRIX) return alg_make_error_expression(node, 43);
    alg_expr_node* d = alg_create_binary_nonnumber(TAG_DIFF, alg_copy(node->first), alg_copy(x));
    alg_append(d, alg_one());
    // Going through the node form brings in the operand checks and the element-by-element handling
    // of lists that alg_apply_derivative does.
    alg_expr_node* r = alg_apply_derivative(d);
    alg_expr_node* integrand = alg_expression_to_power(
        alg_expression_plus_expression(alg_expression_to_power(r, alg_two()), alg_one()), alg_half());
    alg_expr_node* integral = alg_create_binary_nonnumber(TAG_INTEGRAL, integrand, alg_copy(x));
    alg_append(integral, alg_copy(alg_operand(node, 3)));
    alg_append(integral, alg_copy(alg_operand(node, 4)));
    alg_delete(node);
    return alg_evaluate(integral);
}

// For x^2 + y^2 = 1 the partial derivatives are 2x and 2y, so t = 2x + 2y y', and solving for y'
// gives -x/y.
alg_expr_node* alg_impdiff_main(alg_expr_node* node) {
    if (basic_general_simplify(&node)) return node;
    if (node->count != 3) return alg_make_error_expression(node, 45);
    if (alg_member_has_type(node, TAG_LIST)) return alg_distribute_lists(node, TAG_LIST);
    const alg_expr_node* f = node->first;
    if (alg_member_has_type(node, TAG_MATRIX) || f->tag == TAG_NOT_EQUAL || tag_is_inequality(f->tag) ||
        alg_test_map(node, diff_is_marker))
        return alg_make_error_expression(node, 43);
    alg_expr_node* y = alg_list_pop_last(node);
    const bool equation = node->first->tag == TAG_EQUAL;
    if (equation) node->first = alg_equation_to_expression(node->first);
    // With y held constant the two derivatives are the partial ones.
    alg_expr_node* byY = alg_copy(node);
    // With y popped, node has the shape (F, x). Its copy gets y in place of x, so the two nodes
    // ask for the two partial derivatives; byY now owns y.
    alg_delete(byY->rest->operand);
    byY->rest->operand = y;
    // The slope symbol must be made before the next line, which consumes byY and y with it.
    alg_expr_node* slope = alg_sdif(y);
    alg_expr_node* fy = alg_expression_times_expression(alg_nth_derivative(byY, nullptr, 1), alg_copy(slope));
    alg_expr_node* fx = alg_nth_derivative(node, nullptr, 1);
    alg_expr_node* t = alg_expression_plus_expression(fx, fy);
    if (!equation) {
        alg_delete(slope);
        return t;
    }
    // A diff node left in t means a partial derivative was not found, so solving is skipped and
    // the equation is returned in implicit form.
    if (!alg_type_is_present(t, TAG_DIFF)) {
        alg_expr_node* solutions = alg_solve(alg_copy(t), slope);
        // Accepted only as exactly one equation with the slope alone on the left; several
        // solutions or another shape fall back to t = 0.
        if (solutions->tag == TAG_LIST && solutions->count == 1 && alg_is_eqn_type(solutions->first) &&
            alg_are_same(solutions->first->first, slope)) {
            alg_delete(t);
            alg_delete(slope);
            return alg_extract_first(solutions);
        }
        alg_delete(solutions);
    }
    alg_delete(slope);
    // A numeric t contains no slope, so the equation t = 0 would say nothing about y'.
    if (alg_is_numeric_flag(t) || alg_is_null_infinity(t) || t->tag == TAG_UNDEFINED || t->tag == TAG_ERROR)
        return alg_make_error_expression(t, 251);
    return alg_create_binary_nonnumber(TAG_EQUAL, t, alg_zero());
}
