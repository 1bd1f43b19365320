/*
 * Factors a square matrix into L and U and stores both under the names the user gave. alg_lu_main
 * checks the operands and hands the matrix, passed through alg_pivot, to alg_lu_decomp, which
 * turns it into a grid and repeats lu_attempt until a run ends without a row exchange. Exchanges
 * stay in the grid a between runs, while L and U are thrown away and built again from nothing.
 */
#include "cas/linalg/LuDecomposition.h"

#include <optional>
#include <utility>
#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"
#include "cas/linalg/CommandOperands.h"
#include "cas/linalg/EchelonForms.h"
#include "cas/linalg/MatrixAccess.h"
#include "cas/linalg/MatrixArguments.h"
#include "cas/linalg/MatrixGrid.h"
#include "cas/linalg/MatrixScans.h"

namespace {

bool lu_zero(const alg_expr_node* x) { return alg_is_numeric_zero(x); }

// A(i, k) minus the sum over t < upto of L(i, t) * U(t, k), all 0-based.
alg_expr_node* lu_reduced(const MatrixGrid& a, const MatrixGrid& l, const MatrixGrid& u, int i, int k, int upto) {
    // The builders consume their arguments, so they get copies and the three grids stay whole.
    // Every L(i, t) and U(t, k) with t < upto must be filled already.
    alg_expr_node* sum = alg_zero();
    for (int t = 0; t < upto; ++t)
        sum = alg_expression_plus_expression(sum, alg_expression_times_expression(alg_copy(l[i][t]), alg_copy(u[t][k])));
    return alg_expression_minus_expression(alg_copy(a[i][k]), sum);
}

// One attempt at the factors; false when a row exchange of a restarts it.
bool lu_attempt(MatrixGrid& a, MatrixGrid& l, MatrixGrid& u, int m, int n, bool mayExchange) {
    l.assign(m, std::vector<alg_expr_node*>(n, nullptr));
    u.assign(m, std::vector<alg_expr_node*>(n, nullptr));
    l[0][0] = alg_one();
    for (int k = 1; k < n; ++k) l[0][k] = alg_zero();
    for (int k = 0; k < n; ++k) u[0][k] = alg_copy(a[0][k]);
    const alg_expr_node* p = a[0][0];
    const bool firstPivot = !lu_zero(p);
    for (int i = 1; i < m; ++i) {
        l[i][0] = firstPivot ? alg_expression_divided_by_expression(alg_copy(a[i][0]), alg_copy(p)) : alg_copy(p);
        u[i][0] = alg_zero();
    }
    // Going row by row and left to right fills the entries lu_reduced reads before it needs them:
    // the earlier ones of L's row i and the rows of U above. For the rows (2, 1) and (6, 5), L(1,
    // 0) is 6/2 = 3 and U(1, 1) is 5 - 3*1 = 2.
    for (int i = 1; i < m; ++i)
        for (int k = 1; k < n; ++k) {
            CASBreakCheck0();
            if (k >= i) {
                l[i][k] = k == i ? alg_one() : alg_zero();
                u[i][k] = lu_reduced(a, l, u, i, k, i);
                continue;
            }
            const alg_expr_node* piv = u[k][k];
            if (!lu_zero(piv)) {
                u[i][k] = alg_zero();
                l[i][k] = alg_expression_divided_by_expression(lu_reduced(a, l, u, i, k, k), alg_copy(piv));
                continue;
            }
            l[i][k] = alg_copy(piv);
            if (!firstPivot) {
                u[i][k] = alg_zero();
                continue;
            }
            alg_expr_node* r = lu_zero(a[i][0]) ? alg_copy(a[i][k]) : lu_reduced(a, l, u, i, k, k);
            // With the rows (1, 2, 3), (1, 2, 4), (1, 5, 6), counted from 0, U(1, 1) is 2 - 1*2 =
            // 0 and row 2 leaves r = 5 - 1*2 = 3, so rows 1 and 2 change places and the next run
            // finds the pivot 3.
            if (!lu_zero(r) && mayExchange) {
                alg_delete(r);
                std::swap(a[k], a[i]);
                return false;
            }
            u[i][k] = r;
        }
    return true;
}

} // namespace

alg_expr_node* alg_lu_decomp(alg_expr_node* matrix, alg_expr_node** lower, int m, int n) {
    MatrixGrid a = grid_take(matrix);
    MatrixGrid l, u;
    // Each exchange brings a non-zero pivot candidate up; the bound only
    // keeps an expression that never settles from cycling for ever.
    int exchanges = 0;
    // For m = 3 at most 10 exchanges happen; run 11 gets mayExchange false and cannot ask for a
    // restart.
    const int limit = m * m + 1;
    while (!lu_attempt(a, l, u, m, n, exchanges < limit)) {
        grid_free(l);
        grid_free(u);
        ++exchanges;
    }
    grid_free(a);
    alg_expr_node* lm = grid_to_matrix(l);
    alg_expr_node* um = grid_to_matrix(u);
    // Both grids are m x n; for a 2 x 3 matrix the third column of L holds only zeros and is cut
    // off.
    if (m < n) lm = alg_del_col(lm, m + 1);
    if (m > n) um = alg_del_row(um, n + 1);
    if (lm->tag == TAG_ERROR || um->tag == TAG_ERROR) {
        // If both cuts failed, the error of L is the one returned and the other is freed.
        const bool lowerFailed = lm->tag == TAG_ERROR;
        alg_delete(lowerFailed ? um : lm);
        *lower = nullptr;
        return lowerFailed ? lm : um;
    }
    *lower = lm;
    return um;
}

alg_expr_node* alg_lu_main(alg_expr_node* node) {
    Operands ops = cmd_take_operands(node);
    std::optional<OutputNames> names;
    if (const int code = cmd_check_factor_operands(ops, names)) return cmd_error(ops, code);
    alg_expr_node*& m = ops[0];
    const int rows = alg_mat_rows(m), cols = alg_mat_cols(m);
    if (rows != cols) return cmd_error(ops, 9);
    if (alg_mat_has_infinity_type(m)) return cmd_error(ops, 16);
    alg_expr_node* lower = nullptr;
    alg_expr_node* upper = alg_lu_decomp(alg_pivot(m), &lower, rows, cols);
    // m refers to ops[0], whose matrix has been handed over; clearing the slot keeps the frees
    // below from reaching it again.
    m = nullptr;
    if (upper->tag == TAG_ERROR) {
        cmd_free_operands(ops);
        return upper;
    }
    if (const int code = store_as_variable_pair(lower, ops[1], upper, ops[2])) return cmd_error(ops, code);
    cmd_free_operands(ops);
    return alg_create_tagged(TAG_DONE, 0);
}
