#include "cas/linalg/Determinant.h"

#include <utility>
#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/ProductRules.h"
#include "cas/commands/AssistEvaluate.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/linalg/MatrixAccess.h"
#include "cas/linalg/MatrixGrid.h"
#include "cas/linalg/MatrixScans.h"
#include "cas/linalg/NumericDeterminant.h"

namespace {

bool det_zero(const alg_expr_node* x, int mode) { return alg_is_numeric_almost_zero(x, mode); }

void det_swap_columns(MatrixGrid& g, int a, int b) {
    for (auto& row : g) std::swap(row[a], row[b]);
}

// a * b for the closed forms: unevaluated in the assistant mode.
alg_expr_node* det_times(alg_expr_node* a, alg_expr_node* b, bool assistant) {
    return assistant ? alg_create_binary_nonnumber(TAG_TIMES, a, b) : alg_expression_times_expression(a, b);
}

alg_expr_node* det_times3(const MatrixGrid& g, int a, int b, int c, int d, int e, int f, bool assistant) {
    return det_times(det_times(alg_copy(g[a][b]), alg_copy(g[c][d]), assistant), alg_copy(g[e][f]), assistant);
}

alg_expr_node* det_combine(alg_expr_node* a, alg_expr_node* b, bool minus, bool assistant) {
    if (assistant) return alg_create_binary_nonnumber(minus ? TAG_MINUS : TAG_PLUS, a, b);
    return minus ? alg_expression_minus_expression(a, b) : alg_expression_plus_expression(a, b);
}

alg_expr_node* det_closed_form(const MatrixGrid& g) {
    const bool assistant = alg_get_evaluate_mode() == 1;
    alg_expr_node* d;
    if (g.size() == 2) {
        d = det_combine(det_times(alg_copy(g[0][0]), alg_copy(g[1][1]), assistant),
                        det_times(alg_copy(g[1][0]), alg_copy(g[0][1]), assistant), true, assistant);
    } else {
        d = det_times3(g, 0, 0, 1, 1, 2, 2, assistant);
        d = det_combine(d, det_times3(g, 0, 0, 1, 2, 2, 1, assistant), true, assistant);
        d = det_combine(d, det_times3(g, 0, 1, 1, 0, 2, 2, assistant), true, assistant);
        d = det_combine(d, det_times3(g, 0, 1, 1, 2, 2, 0, assistant), false, assistant);
        d = det_combine(d, det_times3(g, 0, 2, 1, 0, 2, 1, assistant), false, assistant);
        d = det_combine(d, det_times3(g, 0, 2, 1, 1, 2, 0, assistant), true, assistant);
    }
    return assistant ? assist_evaluate(d) : d;
}

// Expansion down the first column.
alg_expr_node* det_cofactors(const alg_expr_node* m, int n) {
    alg_expr_node* sum = alg_zero();
    for (int i = 1; i <= n; ++i) {
        alg_expr_node* minor = alg_minor_mat(alg_remake_mat2(m, i, 1));
        alg_expr_node* a = alg_get_mat(m, i, 1);
        alg_expr_node* term;
        if (i & 1) {
            term = alg_expression_times_expression(minor, a);
        } else {
            term = alg_create_binary(TAG_TIMES, minor, a);
            alg_append(term, alg_minus_one());
            term = alg_times_top(term);
        }
        sum = alg_expression_plus_expression(sum, term);
    }
    return sum;
}

alg_expr_node* det_by_elimination(alg_expr_node* m, int n) {
    alg_mat_zero_append(m);
    for (int i = 1; i <= n; ++i) alg_rset_mat(m, alg_one(), i, n + 1);
    int singular = 0, sign = 1;
    m = alg_fraction_free_gauss(m, n, n + 1, &singular, &sign, 0, 1);
    alg_expr_node* d = singular ? alg_zero() : alg_get_mat(m, n, n);
    alg_delete(m);
    if (sign < 0 && !singular) d = alg_expression_times_expression(alg_minus_one(), d);
    return d;
}

} // namespace

alg_expr_node* alg_fraction_free_gauss(alg_expr_node* m, int n, int end, int* singular, int* sign, int zeroMode,
                                       int stop) {
    *sign = 1;
    *singular = 0;
    if (n == 1) return m;
    MatrixGrid g = grid_take(m);
    std::vector<int> perm(n);
    for (int k = 0; k < n; ++k) perm[k] = k;
    alg_expr_node* p = nullptr;  // the last pivot used: never a zero one
    const int last = end - 1;    // 0-based index of the scratch column
    int i = 0;
    for (int j = 0; end > 1 && n >= 2 && j < last && i < n - 1; ++j) {
        CASBreakCheck0();
        int d = i;
        while (d < n && det_zero(g[d][j], zeroMode)) ++d;
        if (d == n) {
            if (stop) {
                *singular = 1;
                break;
            }
            // Row i takes its next column that has an entry into place j, so
            // the pivot taken at (i, j) is that entry (never a zero one).
            int k = j + 1;
            while (k < last && det_zero(g[i][k], zeroMode)) ++k;
            if (k >= last) continue;
            det_swap_columns(g, j, k);
            std::swap(perm[j], perm[k]);
            d = i;
        }
        if (d != i) {
            for (int l = j; l < last; ++l) std::swap(g[i][l], g[d][l]);
            *sign = -*sign;
        }
        for (int k = i + 1; k < n; ++k) {
            for (int l = j + 1; l <= last; ++l) {
                alg_expr_node* x =
                    alg_expression_minus_expression(alg_expression_times_expression(alg_copy(g[k][l]), alg_copy(g[i][j])),
                                                    alg_expression_times_expression(alg_copy(g[k][j]), alg_copy(g[i][l])));
                if (p) x = alg_comden(alg_expand(alg_expression_divided_by_expression(x, alg_copy(p))));
                grid_set(g, k, l, x);
            }
            grid_set(g, k, j, alg_zero());
        }
        alg_delete(p);
        p = alg_copy(g[i][j]);
        ++i;
    }
    alg_delete(p);
    for (int k = 0; k < n; ++k) {
        if (perm[k] == k) continue;
        int q = k + 1;
        while (perm[q] != k) ++q;
        det_swap_columns(g, k, q);
        std::swap(perm[k], perm[q]);
    }
    return grid_to_matrix(g);
}

alg_expr_node* alg_minor_mat(alg_expr_node* m) {
    const int n = alg_mat_rows(m);
    alg_expr_node* d;
    if ((d = alg_numeric_determinant(m, n))) {
        alg_delete(m);
        return d;
    }
    if (n >= 6) return det_by_elimination(m, n);
    if (n == 1) {
        d = alg_get_mat(m, 1, 1);
    } else if (n == 2 || n == 3) {
        MatrixGrid g = grid_copy(m);
        d = det_closed_form(g);
        grid_free(g);
    } else {
        d = det_cofactors(m, n);
    }
    alg_delete(m);
    return d;
}
