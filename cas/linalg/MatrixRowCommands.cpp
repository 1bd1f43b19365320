/*
 * Carries out the row operations, echelon forms, rank, determinant and norms on matrices. A
 * handler takes its operands off the command node, checks them in a fixed order that decides which
 * error code is answered, makes the matrix rectangular where the command needs it, and then builds
 * the result. Operands stay owned by the operand list until they are freed together, so a matrix
 * that is handed on has its slot cleared first. In assistant mode, products and sums are left as
 * plain nodes and the finished result goes through assist_evaluate.
 */
#include "cas/linalg/MatrixRowCommands.h"

#include <utility>

#include "cas/algebra/AbsSignum.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/commands/AssistEvaluate.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"
#include "cas/linalg/ApproxType.h"
#include "cas/linalg/CommandOperands.h"
#include "cas/linalg/DecimalDeterminant.h"
#include "cas/linalg/Determinant.h"
#include "cas/linalg/EchelonForms.h"
#include "cas/linalg/MatrixAccess.h"
#include "cas/linalg/MatrixArguments.h"
#include "cas/linalg/MatrixGrid.h"
#include "cas/linalg/MatrixScans.h"

namespace {

// Above this many nodes a decimal determinant is approximated before it is
// expanded, which would otherwise multiply out a huge exact expression.
constexpr int kDecimalDeterminantNodes = 1000;

bool row_assistant() { return alg_get_evaluate_mode() == 1; }

// Row numbers at positions of ops: relations, lists and matrices are 43,
// values that are no integer (integer-valued decimals made exact) or below
// 1 are 16.
int row_check_numbers(Operands& ops, std::initializer_list<int> positions, bool belowOne) {
    // All positions are tested for containers before any value is looked at, so row numbers 2.5
    // and a list answer 43, not 16.
    for (int p : positions)
        if (mat_arg_is_container(ops[p])) return 43;
    for (int p : positions) {
        // A decimal 2. becomes the integer 2 and passes; 2.5 stays a decimal and answers 16.
        if (ops[p]->tag == TAG_REAL && alg_is_integer_value(ops[p])) ops[p] = alg_exact(ops[p]);
        if (ops[p]->tag != TAG_INTEGER) return 16;
        // With belowOne false a row number of 0 passes here and is left to row_check_range, so
        // that rowSwap reports a bad matrix argument first.
        if (belowOne && alg_numeric_sign(ops[p]) < 1) return 16;
    }
    return 0;
}

// Needs row_check_numbers to have run, so that the operands are integers. The comparison is made
// on CAS integers, so a number too large for an int is refused before mat_arg_value is asked for
// it. With 3 rows, 3 passes while 0 and 4 answer 16.
int row_check_range(const Operands& ops, std::initializer_list<int> positions, int rows) {
    for (int p : positions) {
        if (alg_numeric_sign(ops[p]) < 1) return 16;
        alg_expr_node* limit = alg_from_long(rows);
        const bool beyond = alg_numeric_compare(ops[p], limit) == 1;
        alg_delete(limit);
        if (beyond) return 16;
    }
    return 0;
}

// The element (row i, every column) of a matrix rewritten as f(column).
template <class F>
alg_expr_node* row_rewrite(alg_expr_node* m, int i, F f) {
    // The row number i counts from 1 and must already be checked, as nothing here guards the
    // index. f takes over the old element and answers its replacement, which goes into the same
    // place.
    MatrixGrid g = grid_take(m);
    for (size_t j = 0; j < g[i - 1].size(); ++j) g[i - 1][j] = f(g[i - 1][j], j);
    alg_expr_node* r = grid_to_matrix(g);
    return row_assistant() ? assist_evaluate(r) : r;
}

alg_expr_node* row_times(alg_expr_node* a, alg_expr_node* b) {
    // The plain node waits here until row_rewrite hands the whole matrix to assist_evaluate.
    return row_assistant() ? alg_create_binary_nonnumber(TAG_TIMES, a, b) : alg_expression_times_expression(a, b);
}

alg_expr_node* row_plus(alg_expr_node* a, alg_expr_node* b) {
    return row_assistant() ? alg_create_binary_nonnumber(TAG_PLUS, a, b) : alg_expression_plus_expression(a, b);
}

// The single matrix argument of ref, rref, norm and the like.
alg_expr_node* row_single(alg_expr_node* node, int* code) {
    *code = 0;
    // On a wrong count the node is already freed and the answer is null, so callers must look at
    // code before they touch the matrix.
    if (node->count != 1) {
        alg_delete(node);
        *code = 45;
        return nullptr;
    }
    return alg_extract_first(node);
}

// The single argument of ref, rref, colNorm and rowNorm as a rectangular
// matrix, or the error to answer (45 for another count of arguments, 43
// for anything but a matrix).
alg_expr_node* row_matrix_argument(alg_expr_node* node) {
    int code = 0;
    alg_expr_node* m = row_single(node, &code);
    if (code) return alg_create_error_node(code);
    if (!mat_arg_is_matrix(m)) return alg_delete_and_error(m, 43);
    m = mat_arg_rectangular(m);
    // Making the matrix rectangular can itself answer an error node, which is passed on as it is;
    // anything else that is no matrix becomes 43.
    if (!mat_arg_is_matrix(m)) return m->tag == TAG_ERROR ? m : alg_delete_and_error(m, 43);
    return m;
}

alg_expr_node* row_echelon(alg_expr_node* m, int lastMode) {
    // The size is read before alg_pivot takes m over, because the later steps need it again.
    const int rows = alg_mat_rows(m), cols = alg_mat_cols(m);
    m = alg_reset_mat_normal(alg_pivot(m), rows, cols, 0);
    m = alg_ref(m, rows, cols);
    return alg_reset_mat_normal(m, rows, cols, lastMode);
}

alg_expr_node* row_echelon_main(alg_expr_node* node, bool reduced) {
    alg_expr_node* m = row_matrix_argument(node);
    if (m->tag == TAG_ERROR) return m;
    const int rows = alg_mat_rows(m), cols = alg_mat_cols(m);
    m = row_echelon(m, 2);
    // The reduced form is made from the finished echelon form, not from the argument.
    return reduced ? alg_rref(m, rows, cols) : m;
}

// The sum of the absolute values of the elements of a bare row.
alg_expr_node* row_abs_sum(const std::vector<alg_expr_node*>& xs) {
    // The elements are only borrowed: copies go into the sum, so the grid still has to free its
    // own.
    alg_expr_node* s = alg_zero();
    for (const alg_expr_node* x : xs) s = alg_expression_plus_expression(s, alg_apply_unary_tag(TAG_ABS, alg_copy(x)));
    return s;
}

alg_expr_node* row_largest_sum(alg_expr_node* node, bool byColumns) {
    alg_expr_node* m = row_matrix_argument(node);
    if (m->tag == TAG_ERROR) return m;
    MatrixGrid g = grid_take(m);
    // Every element must be of approximate type before any sum is built; one that is not ends the
    // command with 43.
    for (const auto& row : g)
        for (const alg_expr_node* x : row)
            if (!alg_is_approx_type(x)) {
                grid_free(g);
                return alg_create_error_node(43);
            }
    const size_t lines = byColumns ? g[0].size() : g.size();
    alg_expr_node* largest = nullptr;
    for (size_t k = 0; k < lines; ++k) {
        std::vector<alg_expr_node*> xs;
        // xs holds the grid's own pointers in both cases and is never freed itself.
        if (byColumns)
            for (const auto& row : g) xs.push_back(row[k]);
        else
            xs = g[k];
        alg_expr_node* s = row_abs_sum(xs);
        if (!largest) {
            largest = s;
            continue;
        }
        // An answer of 3 gives no order to work with and ends the command with 43. At 2 the new
        // sum is the larger, so it is swapped in, and the loser is freed either way.
        const int c = alg_expression_compare(largest, s);
        if (c == 3) {
            alg_delete(s);
            alg_delete(largest);
            grid_free(g);
            return alg_create_error_node(43);
        }
        if (c == 2) std::swap(largest, s);
        alg_delete(s);
    }
    grid_free(g);
    return largest;
}

// Adds the row named by the operand after the matrix (times k when given)
// to the row named by the one after that; ops[at] is the matrix. Checks
// the row numbers and consumes the operands.
alg_expr_node* row_add(Operands& ops, int at, const alg_expr_node* k) {
    if (const int code = row_check_numbers(ops, {at + 1, at + 2}, true)) return cmd_error(ops, code);
    if (!mat_arg_is_matrix(ops[at])) return cmd_error(ops, 43);
    // The range check reads the row count, so it can run only once the operand is known to be a
    // matrix.
    if (const int code = row_check_range(ops, {at + 1, at + 2}, alg_mat_rows(ops[at]))) return cmd_error(ops, code);
    alg_expr_node* m = mat_arg_rectangular(ops[at]);
    // The matrix now belongs to m; leaving it in the slot would have it freed a second time with
    // the other operands.
    ops[at] = nullptr;
    if (m->tag != TAG_MATRIX) {
        cmd_free_operands(ops);
        return m;
    }
    // The source row is fetched before row_rewrite consumes m. With k = 3, source row 1, 2 and
    // target row 3, 4 the target becomes 3*1 + 3 = 6 and 3*2 + 4 = 10.
    alg_expr_node* from = alg_get_mat_n_row(m, mat_arg_value(ops[at + 1]));
    alg_expr_node* r = row_rewrite(m, mat_arg_value(ops[at + 2]), [&](alg_expr_node* x, size_t j) {
        alg_expr_node* add = alg_copy(alg_operand(from, static_cast<int>(j) + 1));
        return row_plus(k ? row_times(alg_copy(k), add) : add, x);
    });
    alg_delete(from);
    cmd_free_operands(ops);
    return r;
}

} // namespace

alg_expr_node* alg_rowswap_main(alg_expr_node* node) {
    Operands ops = cmd_take_operands(node);
    if (ops.size() != 3) return cmd_error(ops, 45);
    if (alg_mlv_syntax(ops[0])) return cmd_error(ops, 43);
    if (const int code = row_check_numbers(ops, {1, 2}, false)) return cmd_error(ops, code);
    if (const int code = mat_arg_matrix_valued(&ops[0])) return cmd_error(ops, code);
    if (const int code = row_check_range(ops, {1, 2}, alg_mat_rows(ops[0]))) return cmd_error(ops, code);
    alg_expr_node* m = mat_arg_rectangular(ops[0]);
    ops[0] = nullptr;
    // The row numbers are read out as ints before the operands that hold them are freed.
    int a = mat_arg_value(ops[1]), b = mat_arg_value(ops[2]);
    cmd_free_operands(ops);
    // Swapping a row with itself changes nothing, and an error node from mat_arg_rectangular
    // leaves by the same way.
    if (a == b || m->tag != TAG_MATRIX) return m;
    // alg_remake_mat5 is given the lower row number first, so rows 3 and 1 are passed as 1 and 3.
    if (a > b) std::swap(a, b);
    return alg_remake_mat5(m, a, b);
}

alg_expr_node* alg_mrow_main(alg_expr_node* node) {
    Operands ops = cmd_take_operands(node);
    if (ops.size() != 3) return cmd_error(ops, 45);
    if (mat_arg_is_container(ops[0])) return cmd_error(ops, 43);
    if (const int code = row_check_numbers(ops, {2}, true)) return cmd_error(ops, code);
    if (!mat_arg_is_matrix(ops[1])) return cmd_error(ops, 43);
    if (const int code = row_check_range(ops, {2}, alg_mat_rows(ops[1]))) return cmd_error(ops, code);
    alg_expr_node* m = mat_arg_rectangular(ops[1]);
    ops[1] = nullptr;
    if (m->tag != TAG_MATRIX) {
        cmd_free_operands(ops);
        return m;
    }
    // The factor stays in ops, and each product uses a copy of it, so the operands may be freed
    // only after row_rewrite is done. A factor of 2 turns the row 3, 5 into 6, 10.
    const alg_expr_node* k = ops[0];
    alg_expr_node* r = row_rewrite(m, mat_arg_value(ops[2]), [&](alg_expr_node* x, size_t) { return row_times(alg_copy(k), x); });
    cmd_free_operands(ops);
    return r;
}

alg_expr_node* alg_mrowadd_main(alg_expr_node* node) {
    Operands ops = cmd_take_operands(node);
    if (ops.size() != 4) return cmd_error(ops, 45);
    if (mat_arg_is_container(ops[0])) return cmd_error(ops, 43);
    // The factor is lent to row_add, which frees it with the other operands after its last use.
    return row_add(ops, 1, ops[0]);
}

alg_expr_node* alg_rowadd_main(alg_expr_node* node) {
    Operands ops = cmd_take_operands(node);
    if (ops.size() != 3) return cmd_error(ops, 45);
    if (alg_mlv_syntax(ops[0])) return cmd_error(ops, 43);
    // A null factor adds the source row as it stands, without a product.
    return row_add(ops, 0, nullptr);
}

alg_expr_node* alg_ref_main(alg_expr_node* node) { return row_echelon_main(node, false); }

alg_expr_node* alg_rref_main(alg_expr_node* node) { return row_echelon_main(node, true); }

alg_expr_node* alg_rank_main(alg_expr_node* node) {
    int code = 0;
    alg_expr_node* m = row_single(node, &code);
    if (code) return alg_create_error_node(code);
    if (alg_mlv_syntax(m)) return alg_delete_and_error(m, 43);
    // The call gets the address of m, so it may put another node there; the steps below must use m
    // as it stands afterwards.
    if ((code = mat_arg_matrix_valued(&m))) return alg_delete_and_error(m, code);
    m = mat_arg_rectangular(m);
    if (!mat_arg_is_matrix(m)) return m->tag == TAG_ERROR ? m : alg_delete_and_error(m, 43);
    // Decimals are made exact so that rounding leaves no false pivot.
    if (alg_mat_has_fuzzy(m)) m = alg_exact(m);
    m = row_echelon(m, 0);
    if (m->tag != TAG_MATRIX) return m;
    int rank = 0;
    // Echelon form puts the zero rows at the bottom, so the number of the last row with a nonzero
    // entry is the rank. The rows 1, 2 and 2, 4 reduce to one nonzero row and give 1; a matrix of
    // zeros never sets rank and gives 0.
    for (int i = alg_mat_rows(m); i >= 1 && !rank; --i) {
        const alg_expr_node* row = alg_operand(m, i);
        for (int j = 1; j <= row->count; ++j)
            if (!alg_is_numeric_zero(alg_operand(row, j))) {
                rank = i;
                break;
            }
    }
    alg_delete(m);
    return alg_from_long(rank);
}

alg_expr_node* alg_det_main(alg_expr_node* node) {
    int code = 0;
    alg_expr_node* m = row_single(node, &code);
    if (code) return alg_create_error_node(code);
    if (!mat_arg_is_matrix(m)) return alg_delete_and_error(m, 43);
    // Only a square matrix has a determinant; 2 rows of 3 columns answer 9.
    if (alg_mat_rows(m) != alg_mat_cols(m)) return alg_delete_and_error(m, 9);
    // Decimal entries in a decimal calculation: their exact determinant
    // rounded once, instead of that of the fractions they would be made.
    if (get_decimal_calc_ok() && !row_assistant()) {
        // The matrix is only lent here: a null answer leaves it for the exact route below, while a
        // result means it has to be freed.
        if (alg_expr_node* d = alg_decimal_determinant(m, alg_mat_rows(m))) {
            alg_delete(m);
            return d;
        }
    }
    m = alg_exact(m);
    if (m->tag == TAG_ERROR) return m;
    alg_expr_node* d = alg_minor_mat(m);
    if (row_assistant()) return assist_evaluate(d);
    // The size has to be tested before alg_expand, since the expansion is the costly step.
    if (get_decimal_calc_ok() && alg_nodecount(d) > kDecimalDeterminantNodes) d = alg_approximate(d);
    d = alg_expand(d);
    // Rotations and their hyperbolic kin expand to cos^2 + sin^2 and
    // cosh^2 - sinh^2 pairs: 1 is their determinant.
    return alg_reduction_trig_where_present(d);
}

alg_expr_node* alg_norm_main(alg_expr_node* node) {
    int code = 0;
    alg_expr_node* m = row_single(node, &code);
    if (code) return alg_create_error_node(code);
    if (alg_mlv_syntax(m)) return alg_delete_and_error(m, 43);
    m = mat_arg_rectangular(m);
    // A matrix without rows, or whose first row is empty, is refused with 43 before the norm is
    // worked out.
    if (m->tag != TAG_MATRIX || m->count == 0 || m->first->tag != TAG_MATRIX || m->first->count == 0)
        return m->tag == TAG_ERROR ? m : alg_delete_and_error(m, 43);
    return alg_norm_body(m);
}

// For the rows 1, -4 and 2, 2 the column sums are 3 and 6, so the answer is 6; by rows they are 5
// and 4, which gives 5.
alg_expr_node* alg_colnorm_main(alg_expr_node* node) { return row_largest_sum(node, true); }

alg_expr_node* alg_rownorm_main(alg_expr_node* node) { return row_largest_sum(node, false); }
