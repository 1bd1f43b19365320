/*
 * Factors a matrix exactly into Q times R by Gram-Schmidt on expression trees and stores both
 * results under the two names given in the command. The command handler checks the operands,
 * brings a usable column to the front, factors, and then undoes that column exchange in R. During
 * the factoring Q starts as the identity and is overwritten column by column, while the grid of
 * the input turns into R in place. Columns that leave no remainder are filled from cofactors or,
 * when those vanish, from a unit vector.
 */
#include "cas/linalg/QrDecomposition.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/Simplify.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"
#include "cas/linalg/CommandOperands.h"
#include "cas/linalg/Determinant.h"
#include "cas/linalg/MatrixAccess.h"
#include "cas/linalg/MatrixGrid.h"
#include "cas/linalg/MatrixScans.h"

namespace {

using Column = std::vector<alg_expr_node*>;

alg_expr_node* qr_conj(const alg_expr_node* x) { return alg_try_conjg(alg_copy(x)); }

// Re(x)^2 + Im(x)^2, x borrowed.
alg_expr_node* qr_modulus_squared(const alg_expr_node* x) {
    return alg_expression_plus_expression(alg_expression_to_power(alg_re(alg_copy(x)), alg_two()),
                                          alg_expression_to_power(alg_im(alg_copy(x)), alg_two()));
}

alg_expr_node* qr_sqrt(alg_expr_node* x) { return alg_expression_to_power(x, alg_half()); }

// The number of leading columns whose sum of squares is 0; the column after
// them exchanged with the first.
int alg_before_qr(MatrixGrid& a) {
    const int n = static_cast<int>(a[0].size());
    for (int c = 0; c < n; ++c) {
        alg_expr_node* s = alg_zero();
        for (const auto& row : a) s = alg_expression_plus_expression(s, alg_expression_to_power(alg_copy(row[c]), alg_two()));
        s = alg_simplify(s);
        const bool zero = alg_is_numeric_zero(s);
        alg_delete(s);
        if (zero) continue;
        // Exchanging pointers in each row moves the whole column without copying, and the same
        // exchange applied to R later restores the order.
        if (c > 0)
            for (auto& row : a) std::swap(row[0], row[c]);
        return c;
    }
    // 0 also covers the case where the first column already qualifies; both need no exchange back.
    return 0;
}

// The factored column of R (consumed) back to its place: columns 1 and
// k + 1 exchanged in the first rows.
alg_expr_node* alg_after_qr(alg_expr_node* r, int k, int rows) {
    // Exchanging the same columns of R makes Q times R equal the matrix as entered. With a leading
    // column of zeros R even stays upper triangular: columns (0, a) are factored as (a, 0), giving
    // the first row (|a|, 0), which becomes (0, |a|).
    MatrixGrid g = grid_take(r);
    for (int i = 0; i < rows; ++i) std::swap(g[i][0], g[i][k]);
    return grid_to_matrix(g);
}

// True when the first rows x columns entries are all exactly zero.
bool alg_check_all_zero(const alg_expr_node* m, int rows, int columns) {
    // alg_mat_entry counts rows and columns from 1, unlike the 0-based grids used elsewhere here.
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= columns; ++j)
            if (!alg_is_numeric_zero(alg_mat_entry(m, i, j))) return false;
    return true;
}

// The first unit vector's part orthogonal to columns 0 .. a - 1 of q that
// is not zero, for when the cofactors of q vanish (columns not yet
// factored are still those of the identity and may repeat a finished one).
Column qr_unit_residual(const MatrixGrid& q, int a) {
    const int m = static_cast<int>(q.size());
    for (int e = 0; e < m; ++e) {
        Column v;
        for (int t = 0; t < m; ++t) v.push_back(t == e ? alg_one() : alg_zero());
        for (int j = 0; j < a; ++j) {
            // The projection on column j is conj(q(e, j)) times that column.
            alg_expr_node* r = qr_conj(q[e][j]);
            for (int t = 0; t < m; ++t)
                v[t] = alg_simplify_mat(
                    alg_expression_minus_expression(v[t], alg_expression_times_expression(alg_copy(r), alg_copy(q[t][j]))));
            alg_delete(r);
        }
        // The vector is returned unscaled; alg_qr_unitary divides it by its length.
        bool zero = true;
        for (const alg_expr_node* x : v) zero = zero && alg_is_numeric_zero(x);
        if (!zero) return v;
        for (alg_expr_node* x : v) alg_delete(x);
    }
    // A null first entry tells the caller that no unit vector left a remainder.
    return Column(m, nullptr);
}

// Column a (0-based) of q completed by cofactors: orthogonal to the other
// columns, scaled to length 1 so that Q stays unitary.
void alg_qr_unitary(MatrixGrid& q, int a) {
    const int m = static_cast<int>(q.size());
    alg_expr_node* whole = grid_to_matrix(q);
    Column v;
    bool zero = true;
    for (int r = 1; r <= m; ++r) {
        alg_expr_node* d = alg_expand(alg_minor_mat(alg_remake_mat2(whole, r, a + 1)));
        zero = zero && alg_is_numeric_zero(d);
        // Signs alternate by row only. The sign belonging to column a is common to all entries, so
        // leaving it out merely turns the vector around.
        v.push_back((r & 1) ? d : alg_expression_times_expression(alg_minus_one(), d));
    }
    q = grid_take(whole);
    // Example with m = 3 and a = 1: if column 0 became the third unit vector, it equals the
    // untouched column 2, so every cofactor is zero. The first unit vector then has remainder (1,
    // 0, 0) and is taken instead.
    if (zero) {
        Column w = qr_unit_residual(q, a);
        if (w[0]) {
            for (alg_expr_node* x : v) alg_delete(x);
            v = w;
        }
    }
    alg_expr_node* s = alg_zero();
    for (const alg_expr_node* x : v) s = alg_expression_plus_expression(s, qr_modulus_squared(x));
    s = qr_sqrt(alg_simplify(s));
    zero = alg_is_numeric_zero(s);
    for (int r = 0; r < m; ++r)
        grid_set(q, r, a, zero ? v[r] : alg_simplify_mat(alg_expression_divided_by_expression(v[r], alg_copy(s))));
    alg_delete(s);
}

// Here Q is the 1 x 1 matrix x/|x| for the first entry x, and R is the row times conj(x)/|x|. The
// row (-3, 6) gives Q = (-1) and R = (3, -6). The product restores the row only for a nonzero x,
// which alg_before_qr brings forward.
alg_expr_node* qr_one_row(alg_expr_node* a, alg_expr_node** q) {
    MatrixGrid g = grid_take(a);
    alg_expr_node* s = qr_sqrt(alg_simplify(qr_modulus_squared(g[0][0])));
    const bool zero = alg_is_numeric_zero(s);
    // Kept apart because the loop needs the old first entry and the grid slot is replaced by its
    // modulus at the end.
    alg_expr_node* first = alg_copy(g[0][0]);
    *q = alg_ident_e(zero ? alg_zero() : alg_expression_divided_by_expression(alg_copy(first), alg_copy(s)), 1);
    for (size_t j = 1; j < g[0].size(); ++j)
        g[0][j] = zero ? (alg_delete(g[0][j]), alg_zero())
                       : alg_expression_times_expression(
                             alg_expression_divided_by_expression(qr_conj(first), alg_copy(s)), g[0][j]);
    alg_delete(first);
    grid_set(g, 0, 0, s);
    return grid_to_matrix(g);
}

} // namespace

alg_expr_node* alg_try_conjg(alg_expr_node* x) {
    // The imaginary part is taken from a copy first, since alg_re consumes x.
    alg_expr_node* im = alg_im(alg_copy(x));
    alg_expr_node* re = alg_re(x);
    return alg_expression_minus_expression(re, alg_expression_times_expression(im, alg_i()));
}

// Consumes m; null and nodes other than matrices come back unchanged.
alg_expr_node* alg_matrix_conjg(alg_expr_node* m) {
    if (!m || m->tag != TAG_MATRIX) return m;
    MatrixGrid g = grid_take(m);
    for (auto& row : g)
        for (alg_expr_node*& x : row) x = alg_try_conjg(x);
    return grid_to_matrix(g);
}

// Consumes the m x n matrix and returns R of the same size, with the m x m factor Q in *qOut. For
// rows (3, 1) and (4, 2), column 0 has length 5 and gives (3/5, 4/5); column 1 has projection 11/5
// and remainder (-8/25, 6/25) of length 2/5. So R has the rows (5, 11/5) and (0, 2/5).
alg_expr_node* alg_qr_decomp(alg_expr_node* matrix, alg_expr_node** qOut, int m, int n) {
    if (m == 1) return qr_one_row(matrix, qOut);
    MatrixGrid a = grid_take(matrix);
    // A tall matrix is made square with the identity's further columns.
    for (int i = 0; i < m; ++i)
        for (int c = n; c < m; ++c) a[i].push_back(i == c ? alg_one() : alg_zero());
    MatrixGrid q(m, Column(m, nullptr));
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < m; ++j) q[i][j] = i == j ? alg_one() : alg_zero();
    // A wide matrix has columns past m; these are only projected on the finished Q, which yields
    // the rest of R.
    const int columns = std::max(m, n);
    for (int c = 0; c < columns; ++c) {
        CASBreakCheck0();
        // v is a copy because the projections below overwrite column c of a while v is still being
        // reduced.
        Column v;
        for (int t = 0; t < m; ++t) v.push_back(alg_copy(a[t][c]));
        for (int j = 0; j < std::min(c, m); ++j) {
            alg_expr_node* sum = alg_zero();
            for (int t = 0; t < m; ++t)
                sum = alg_expression_plus_expression(sum, alg_expression_times_expression(alg_copy(q[t][j]), qr_conj(v[t])));
            // The sum holds q times conj(v), so its conjugate is the wanted coefficient conj(q)
            // times v.
            alg_expr_node* r = alg_simplify_mat(alg_try_conjg(sum));
            for (int t = 0; t < m; ++t)
                v[t] = alg_simplify_mat(
                    alg_expression_minus_expression(v[t], alg_expression_times_expression(alg_copy(r), alg_copy(q[t][j]))));
            // r is handed to the grid only now, after the loop has made its copies.
            grid_set(a, j, c, r);
        }
        if (c < m) {
            alg_expr_node* s = alg_zero();
            for (const alg_expr_node* x : v) s = alg_expression_plus_expression(s, qr_modulus_squared(x));
            s = qr_sqrt(alg_simplify(s));
            if (!alg_is_numeric_zero(s)) {
                for (int t = 0; t < m; ++t)
                    grid_set(q, t, c, alg_expression_divided_by_expression(alg_copy(v[t]), alg_copy(s)));
            } else if (c > 0) {
                // A dependent column still needs a Q column of length 1, while its diagonal entry
                // in R stays 0. For c = 0 the first unit vector already in q serves.
                alg_qr_unitary(q, c);
            }
            grid_set(a, c, c, s);
        }
        for (alg_expr_node* x : v) alg_delete(x);
    }
    // The appended identity columns served only to complete Q, so they leave R here.
    for (auto& row : a) {
        for (size_t j = n; j < row.size(); ++j) alg_delete(row[j]);
        row.resize(n);
    }
    // Entries below the diagonal still hold the input, as the main loop writes only on and above
    // it.
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < std::min(i, n); ++j) grid_set(a, i, j, alg_zero());
    *qOut = grid_to_matrix(q);
    return grid_to_matrix(a);
}

alg_expr_node* alg_qr_main(alg_expr_node* node) {
    Operands ops = cmd_take_operands(node);
    std::optional<OutputNames> names;
    if (const int code = cmd_check_factor_operands(ops, names)) return cmd_error(ops, code);
    alg_expr_node*& m = ops[0];
    if (alg_mat_has_infinity_type(m)) return cmd_error(ops, 16);
    const int rows = alg_mat_rows(m), cols = alg_mat_cols(m);
    const bool allZero = alg_check_all_zero(m, rows, cols);
    alg_expr_node* q = nullptr;
    alg_expr_node* r;
    int shift = 0;
    if (allZero) {
        // A zero matrix is its own R with Q the identity, so no factoring is needed.
        q = alg_ident_e(alg_one(), rows);
        r = m;
    } else {
        MatrixGrid g = grid_take(m);
        shift = alg_before_qr(g);
        r = alg_qr_decomp(grid_to_matrix(g), &q, rows, cols);
    }
    // m refers to ops[0], whose tree now belongs to r; clearing it keeps cmd_free_operands from
    // freeing that tree again.
    m = nullptr;
    if (r->tag == TAG_ERROR) {
        alg_delete(q);
        cmd_free_operands(ops);
        return r;
    }
    // Rows of R beyond the column count are entirely zero, so exchanging within the first
    // min(rows, cols) rows is enough.
    if (shift) r = alg_after_qr(r, shift, std::min(rows, cols));
    if (const int code = store_as_variable_pair(q, ops[1], r, ops[2])) return cmd_error(ops, code);
    cmd_free_operands(ops);
    return alg_create_tagged(TAG_DONE, 0);
}
