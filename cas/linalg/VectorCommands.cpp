/*
 * Computes unit vectors, cross and dot products, and the angle between two vectors. The command
 * handlers take the operands from the node, check their shape and reduce them to lists of borrowed
 * element pointers. Those lists are valid only while the operand trees live, so results are built
 * from copies and the operands are freed afterwards. In evaluate mode 1 the arithmetic helpers
 * build unevaluated nodes, and the finished tree of a unit vector, cross or dot product goes to
 * assist_evaluate as a whole; in other modes each step is computed at once.
 */
#include "cas/linalg/VectorCommands.h"

#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/Simplify.h"
#include "cas/commands/AssistEvaluate.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"
#include "cas/linalg/CommandOperands.h"
#include "cas/linalg/MatrixAccess.h"
#include "cas/linalg/MatrixArguments.h"
#include "cas/linalg/MatrixScans.h"

namespace {

using Elements = std::vector<const alg_expr_node*>;

bool vec_assistant() { return alg_get_evaluate_mode() == 1; }

// Both arguments pass into the result, so callers hand in copies of borrowed elements.
alg_expr_node* vec_times(alg_expr_node* a, alg_expr_node* b) {
    return vec_assistant() ? alg_create_binary_nonnumber(TAG_TIMES, a, b) : alg_expression_times_expression(a, b);
}

alg_expr_node* vec_minus(alg_expr_node* a, alg_expr_node* b) {
    return vec_assistant() ? alg_create_binary_nonnumber(TAG_MINUS, a, b) : alg_expression_minus_expression(a, b);
}

alg_expr_node* vec_plus(alg_expr_node* a, alg_expr_node* b) {
    return vec_assistant() ? alg_create_binary_nonnumber(TAG_PLUS, a, b) : alg_expression_plus_expression(a, b);
}

// Outside mode 1 the helpers have already computed r, so it is returned as it is.
alg_expr_node* vec_finish(alg_expr_node* r) { return vec_assistant() ? assist_evaluate(r) : r; }

// Judges by the first row alone; the count tests come first so that m->first and its elements can
// be read.
bool vec_is_matrix(const alg_expr_node* m) {
    return m && m->tag == TAG_MATRIX && m->count > 0 && m->first->tag == TAG_MATRIX && m->first->count > 0;
}

// Tells a row from a matrix of rows: [1,2] passes, [[1,2]] does not.
bool vec_is_bare_row(const alg_expr_node* r) {
    return r && r->tag == TAG_MATRIX && r->count > 0 && r->first->tag != TAG_MATRIX;
}

// A one-row matrix as its row, a matrix of one-element rows as the bare
// row of those elements (column set); anything else unchanged. m consumed.
alg_expr_node* vec_from_matrix(alg_expr_node* m, bool* column) {
    *column = false;
    // An error node also passes through here, so callers test the result with vec_is_bare_row.
    if (!vec_is_matrix(m)) return m;
    // A 1 x 1 matrix ends here and counts as a row, unlike in vec_matrix_elements.
    if (m->count == 1) return alg_extract_first(m);
    if (m->first->count != 1) return alg_delete_and_error(m, 43);
    alg_expr_node* row = alg_create_tagged(TAG_MATRIX, 0);
    // Copies, because m is deleted right after.
    for (int i = 1; i <= m->count; ++i) alg_append(row, alg_copy(alg_operand(alg_operand(m, i), 1)));
    alg_delete(m);
    *column = true;
    return row;
}

// The nodes move into the new row; the pointers left in the caller's vector must not be freed.
alg_expr_node* vec_row_of(std::vector<alg_expr_node*> xs) {
    alg_expr_node* row = alg_create_tagged(TAG_MATRIX, 0);
    for (alg_expr_node* x : xs) alg_append(row, x);
    return row;
}

// The elements of a bare row, borrowed.
Elements vec_elements(const alg_expr_node* row) {
    Elements xs;
    for (int i = 1; i <= row->count; ++i) xs.push_back(alg_operand(row, i));
    return xs;
}

// The elements of a vector-shaped matrix, borrowed, and whether it is a
// column (a 1 x 1 matrix counts as a column).
Elements vec_matrix_elements(const alg_expr_node* m, bool* column) {
    *column = alg_mat_cols(m) == 1;
    if (!*column) return vec_elements(m->first);
    Elements xs;
    for (int i = 1; i <= m->count; ++i) xs.push_back(alg_operand(alg_operand(m, i), 1));
    return xs;
}

// The shapes that crossP and dotP accept; 0 when they do not fit. The
// result of crossP is a column for 1, a row for 2.
int vec_pair_shape(const alg_expr_node* u, const alg_expr_node* v, bool cross) {
    const int ur = alg_mat_rows(u), uc = alg_mat_cols(u), vr = alg_mat_rows(v), vc = alg_mat_cols(v);
    // The orientation of the first operand decides when they differ: 3 x 1 with 1 x 3 gives 1, 1 x
    // 3 with 3 x 1 gives 2. The limit of 3 acts on two columns only; two 1 x 4 rows pass as 2 and
    // are stopped by the length test in alg_crossp.
    if (uc == 1 && vc == 1 && ur == vr && (!cross || ur <= 3)) return 1;
    if (uc == 1 && vr == 1 && vc == ur) return 1;
    if (ur == 1 && vc == 1 && vr == uc) return 2;
    if (ur == 1 && vr == 1 && uc == vc) return 2;
    return 0;
}

alg_expr_node* vec_conjg(const alg_expr_node* x) { return alg_apply_unary_tag(TAG_CONJG, alg_copy(x)); }

// Reads b up to the length of a, so callers make sure that the lengths agree. The sum starts as
// null rather than 0 to keep a needless 0 + out of the tree built in mode 1. For (1,2) and (3,4)
// it is 1*3 + 2*4 = 11.
alg_expr_node* vec_dot(const Elements& a, const Elements& b) {
    alg_expr_node* sum = nullptr;
    for (size_t i = 0; i < a.size(); ++i) {
        alg_expr_node* t = vec_times(alg_copy(a[i]), vec_conjg(b[i]));
        sum = sum ? vec_plus(sum, t) : t;
    }
    return sum ? sum : alg_zero();
}

// The indices count from 0: i = 1, j = 2 gives the first component of a three-element product.
alg_expr_node* vec_cross_term(const Elements& a, const Elements& b, int i, int j) {
    return vec_minus(vec_times(alg_copy(a[i]), alg_copy(b[j])), vec_times(alg_copy(a[j]), alg_copy(b[i])));
}

// The two vector operands of crossP and dotP, checked and in rectangular
// form; 0 or the error code.
int vec_pair_operands(Operands& ops) {
    if (ops.size() != 2) return 45;
    // By reference, since the conversion replaces the node and ops must hold the new one for the
    // caller to free.
    for (alg_expr_node*& x : ops) {
        if (!mat_arg_is_matrix(x)) return 43;
        x = mat_arg_rectangular(x);
        // Tested again on the converted node, because that is the one whose rows are read later.
        if (!vec_is_matrix(x)) return 43;
    }
    return 0;
}

alg_expr_node* vec_length(const alg_expr_node* row) { return alg_norm_body(alg_copy(row)); }

bool vec_is_zero_or_infinite(const alg_expr_node* x) { return alg_is_numeric_zero(x) || x->tag == TAG_INFINITY; }

// The angle between two bare rows of equal length, u and v consumed.
alg_expr_node* vec_angle(alg_expr_node* u, alg_expr_node* v) {
    const int unit = alg_get_angle_mode();
    // Identical vectors have angle 0 unless they hold an undefined or infinite element or have
    // length 0. A symbolic length not recognised as zero passes, so [a,b] with itself gives 0.
    if (alg_are_same(u, v)) {
        alg_delete(v);
        if (alg_test_map(u, alg_is_null_infinity)) return alg_make_error_expression(u, 251);
        alg_expr_node* length = vec_length(u);
        alg_delete(u);
        if (alg_is_numeric_zero(length) || length->tag == TAG_ERROR) return alg_make_error_expression(length, 251);
        alg_delete(length);
        return alg_zero();
    }
    const Elements a = vec_elements(u), b = vec_elements(v);
    std::vector<alg_expr_node*> sum;
    // The sum u + v has norm 0 exactly when v = -u, as for (1,2) and (-1,-2); the half turn is
    // then returned without an arccosine. (1,0) and (-2,0) take the general way below.
    for (size_t i = 0; i < a.size(); ++i) sum.push_back(alg_expression_plus_expression(alg_copy(a[i]), alg_copy(b[i])));
    alg_expr_node* both = alg_norm_body(vec_row_of(sum));
    const bool opposite = alg_is_numeric_zero(both);
    alg_delete(both);
    if (opposite) {
        alg_delete(u);
        alg_delete(v);
        return unit == 0 ? alg_from_short(180) : unit == 2 ? alg_from_short(200) : alg_pi();
    }
    alg_expr_node* d = vec_dot(a, b);
    alg_expr_node* lengths = alg_expression_times_expression(vec_length(u), vec_length(v));
    // Not earlier: a and b point into u and v until vec_dot has copied the elements.
    alg_delete(u);
    alg_delete(v);
    alg_expr_node* theta = alg_apply_unary_tag(TAG_ARCCOS, alg_expression_divided_by_expression(d, lengths));
    if (unit == 1) return theta;
    // theta is in radians: (1,0) and (1,1) give pi/4, and with unit 0 that becomes pi/4 * 180 / pi
    // = 45.
    alg_expr_node* full = alg_from_short(unit == 0 ? 180 : 200);
    return alg_expression_divided_by_expression(alg_expression_times_expression(theta, full), alg_pi());
}

} // namespace

alg_expr_node* alg_crossp(const alg_expr_node* u, const alg_expr_node* v) {
    const int shape = vec_pair_shape(u, v, true);
    if (!shape) return alg_create_error_node(9);
    bool column = false;
    const Elements a = vec_matrix_elements(u, &column), b = vec_matrix_elements(v, &column);
    // vec_pair_shape lets other lengths through, and the components below index up to element 2.
    if (a.size() != b.size() || (a.size() != 2 && a.size() != 3)) return alg_create_error_node(9);
    std::vector<alg_expr_node*> c;
    if (a.size() == 3) {
        // (1,2,3) and (4,5,6) give 12-15 = -3, 12-6 = 6 and 5-8 = -3.
        c = {vec_cross_term(a, b, 1, 2), vec_cross_term(a, b, 2, 0), vec_cross_term(a, b, 0, 1)};
    } else {
        // Two-element vectors are taken as lying in the plane, so the result still has three
        // elements: (1,2) and (3,4) give (0, 0, -2).
        c = {alg_zero(), alg_zero(), vec_cross_term(a, b, 0, 1)};
    }
    alg_expr_node* r = alg_create_tagged(TAG_MATRIX, 0);
    if (shape == 1) {
        for (alg_expr_node* x : c) alg_append(r, vec_row_of({x}));
    } else {
        alg_append(r, vec_row_of(c));
    }
    return vec_finish(r);
}

alg_expr_node* alg_dotp(const alg_expr_node* u, const alg_expr_node* v) {
    if (!vec_pair_shape(u, v, false)) return alg_create_error_node(9);
    bool column = false;
    const Elements a = vec_matrix_elements(u, &column), b = vec_matrix_elements(v, &column);
    if (a.size() != b.size()) return alg_create_error_node(9);
    return vec_finish(vec_dot(a, b));
}

alg_expr_node* alg_crossp_main(alg_expr_node* node) {
    Operands ops = cmd_take_operands(node);
    if (const int code = vec_pair_operands(ops)) return cmd_error(ops, code);
    alg_expr_node* r = alg_crossp(ops[0], ops[1]);
    // alg_crossp only borrows the operands, so they are freed here once the result stands.
    cmd_free_operands(ops);
    return r;
}

alg_expr_node* alg_dotp_main(alg_expr_node* node) {
    Operands ops = cmd_take_operands(node);
    if (const int code = vec_pair_operands(ops)) return cmd_error(ops, code);
    alg_expr_node* r = alg_dotp(ops[0], ops[1]);
    cmd_free_operands(ops);
    return r;
}

alg_expr_node* alg_unitv_main(alg_expr_node* node) {
    if (node->count != 1) return alg_delete_and_error(node, 45);
    alg_expr_node* v = alg_extract_first(node);
    if (get_decimal_calc_ok()) v = alg_approximate(v);
    if (v->tag == TAG_MATRIX && alg_mlv_syntax(v)) {
        // Freed before do_error, which is relied on not to return.
        alg_delete(v);
        do_error(43);
    }
    if (!vec_is_matrix(v)) return alg_delete_and_error(v, 43);
    v = mat_arg_rectangular(v);
    bool column = false;
    alg_expr_node* row = vec_from_matrix(v, &column);
    if (!vec_is_bare_row(row)) return row->tag == TAG_ERROR ? row : alg_delete_and_error(row, 43);
    alg_expr_node* length = vec_length(row);
    const bool undefined = vec_is_zero_or_infinite(length);
    std::vector<alg_expr_node*> xs;
    for (int i = 1; i <= row->count; ++i) {
        alg_expr_node* x = alg_copy(alg_operand(row, i));
        if (undefined) {
            alg_delete(x);
            // With a zero or infinite length each element becomes error 251, so the result keeps
            // the shape of the input; it is returned below without simplification.
            xs.push_back(alg_make_error_expression(alg_one(), 251));
        } else {
            // Each quotient needs its own copy of the length: [3,4] has length 5 and gives 3/5 and
            // 4/5.
            xs.push_back(vec_assistant() ? alg_create_binary_nonnumber(TAG_DIVIDE, x, alg_copy(length))
                                         : alg_expression_divided_by_expression(x, alg_copy(length)));
        }
    }
    alg_delete(row);
    alg_delete(length);
    alg_expr_node* r = alg_create_tagged(TAG_MATRIX, 0);
    if (column) {
        for (alg_expr_node* x : xs) alg_append(r, vec_row_of({x}));
    } else {
        alg_append(r, vec_row_of(xs));
    }
    if (undefined) return r;
    if (vec_assistant()) return assist_evaluate(r);
    return column ? alg_simplify(r) : alg_expand(r);
}

alg_expr_node* alg_angle_main(alg_expr_node* node) {
    if (mat_arg_complex_refused(node)) return alg_make_error_expression(node, 17);
    Operands ops = cmd_take_operands(node);
    if (ops.size() != 2) return cmd_error(ops, 45);
    for (const alg_expr_node* x : ops)
        if (x->tag == TAG_MATRIX && alg_mlv_syntax(x)) {
            cmd_free_operands(ops);
            do_error(43);
        }
    for (alg_expr_node*& x : ops) {
        bool column = false;
        // Bare rows are accepted as well as matrices. The column flag is dropped, so a row and a
        // column may be paired.
        if (vec_is_matrix(x)) x = vec_from_matrix(mat_arg_rectangular(x), &column);
        if (!vec_is_bare_row(x)) return cmd_error(ops, 43);
    }
    // vec_angle adds and multiplies element by element and needs equal counts.
    if (ops[0]->count != ops[1]->count) return cmd_error(ops, 9);
    // vec_angle consumes both operands, so they are not freed here.
    return vec_angle(ops[0], ops[1]);
}
