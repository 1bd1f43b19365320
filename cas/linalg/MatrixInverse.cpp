/*
 * Inverts a matrix by one of two routes, both of which consume it. alg_inverse_mat sends a matrix
 * from 3 x 3 up to elimination when all its entries are of approximate type; a single entry of
 * another type sends it to the adjugate. The elimination route may test the determinant first,
 * then lets alg_minver work on a grid copy and store the result back into the same nodes. A
 * singular matrix ends as an Undefined node on either route.
 */
#include "cas/linalg/MatrixInverse.h"

#include <utility>
#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ApproxType.h"
#include "cas/linalg/Determinant.h"
#include "cas/linalg/MatrixAccess.h"
#include "cas/linalg/MatrixGrid.h"
#include "cas/linalg/MatrixScans.h"

namespace {

alg_expr_node* inv_undefined() { return alg_create_tagged(TAG_UNDEFINED, 0); }

alg_expr_node* inv_abs(const alg_expr_node* x) { return alg_apply_unary_tag(TAG_ABS, alg_copy(x)); }

bool inv_all_approx(const alg_expr_node* m) {
    for (int i = 1; i <= m->count; ++i) {
        const alg_expr_node* row = alg_operand(m, i);
        for (int j = 1; j <= row->count; ++j)
            if (!alg_is_approx_type(alg_operand(row, j))) return false;
    }
    return true;
}

// Rounding leaves a decimal matrix that is singular with pivots of the
// size of the rounding error rather than 0: a decimal pivot this far below
// the largest element counts as zero. Null for exact matrices.
alg_expr_node* inv_decimal_zero_bound(const MatrixGrid& g) {
    bool decimal = false;
    alg_expr_node* largest = alg_zero();
    for (const auto& row : g)
        for (const alg_expr_node* x : row) {
            decimal = decimal || alg_has_fuzzy_type(x);
            alg_expr_node* a = inv_abs(x);
            // The comparison answers 1 when a is the larger; the swap keeps it and leaves the
            // former largest in a to be freed.
            if (alg_extended_numeric_compare(a, largest) == 1) std::swap(a, largest);
            alg_delete(a);
        }
    if (!decimal) {
        alg_delete(largest);
        return nullptr;
    }
    // With 500 as the largest element the bound is 500 * 10^-10 = 5E-8.
    alg_expr_node* scale = alg_expression_to_power(alg_from_short(10), alg_from_short(-10));
    return alg_approximate(alg_expression_times_expression(largest, scale));
}

bool inv_pivot_is_zero(const alg_expr_node* pivot, const alg_expr_node* bound) {
    if (alg_is_numeric_zero(pivot)) return true;
    // An exact pivot counts as zero only when it is 0, even in a matrix that also holds decimals.
    if (!bound || !alg_has_fuzzy_type(pivot)) return false;
    alg_expr_node* a = inv_abs(pivot);
    const bool tiny = alg_extended_numeric_compare(a, bound) == 2;
    alg_delete(a);
    return tiny;
}

// Works in place: as column j is cleared, its space takes a column of the inverse, so no second
// matrix is needed. For the rows 4, 7 and 2, 6 the first pass leaves 1/4, 7/4 and -1/2, 5/2, the
// second 3/5, -7/10 and -1/5, 2/5; the determinant is 4 * 5/2 = 10.
alg_expr_node* inv_minver(MatrixGrid& g, int n) {
    alg_expr_node* bound = inv_decimal_zero_bound(g);
    alg_expr_node* det = alg_one();
    std::vector<int> record(n);
    // record[k] is the number of the starting row that now stands at place k.
    for (int k = 0; k < n; ++k) record[k] = k;
    for (int j = 0; j < n; ++j) {
        CASBreakCheck0();
        int p = j;
        alg_expr_node* best = alg_zero();
        // When every entry from row j down is 0, p stays at j and the zero pivot ends the run
        // below.
        for (int r = j; r < n; ++r) {
            alg_expr_node* a = inv_abs(g[r][j]);
            if (alg_extended_numeric_compare(a, best) == 1) {
                std::swap(a, best);
                p = r;
            }
            alg_delete(a);
        }
        alg_delete(best);
        alg_expr_node* pivot = alg_copy(g[p][j]);
        det = alg_expression_times_expression(det, alg_copy(pivot));
        if (alg_is_numeric_zero(det) || inv_pivot_is_zero(pivot, bound)) {
            alg_delete(pivot);
            alg_delete(bound);
            alg_delete(det);
            return alg_zero();
        }
        if (p != j) {
            // Each row swap flips the sign of the determinant, which is otherwise the product of
            // the pivots.
            det = alg_distribute(alg_minus_one(), det);
            std::swap(record[j], record[p]);
            std::swap(g[j], g[p]);
        }
        for (int k = 0; k < n; ++k) g[j][k] = alg_expression_divided_by_expression(g[j][k], alg_copy(pivot));
        for (int l = 0; l < n; ++l) {
            if (l == j || alg_is_numeric_zero(g[l][j])) continue;
            // m points into the grid. Column j is left out of the loop below because replacing (l,
            // j) would free m while other columns still need it.
            const alg_expr_node* m = g[l][j];
            for (int k = 0; k < n; ++k) {
                if (k == j) continue;
                // Big exact entries make a column take seconds: Break is
                // asked for at every entry (the shell keeps it up 300 ms).
                CASBreakCheck0();
                grid_set(g, l, k,
                         alg_expression_minus_expression(
                             alg_copy(g[l][k]), alg_expression_times_expression(alg_copy(m), alg_copy(g[j][k]))));
            }
            grid_set(g, l, j,
                     alg_expression_divided_by_expression(alg_expression_times_expression(alg_minus_one(), alg_copy(m)),
                                                          alg_copy(pivot)));
        }
        // This replaces the 1 that dividing row j left here, and it uses up pivot, so it has to
        // come after the last copy.
        grid_set(g, j, j, alg_expression_divided_by_expression(alg_one(), pivot));
    }
    alg_delete(bound);
    // Swapping rows of a matrix swaps columns of its inverse, so column k belongs at place
    // record[k]. Each swap settles one column: record 1, 2, 0 becomes 2, 1, 0 and then 0, 1, 2.
    for (int k = 0; k < n; ++k)
        while (record[k] != k) {
            const int c = record[k];
            std::swap(record[k], record[c]);
            for (auto& row : g) std::swap(row[k], row[c]);
        }
    return det;
}

bool inv_determinant_unusable(const alg_expr_node* d) {
    return alg_is_numeric_zero(d) || alg_is_null_infinity(d) || d->tag == TAG_UNDEFINED || d->tag == TAG_ERROR ||
           alg_test_map(d, alg_is_null_infinity);
}

alg_expr_node* inv_by_gauss_jordan(alg_expr_node* m, int n) {
    if (!alg_is_plain_number_type(m) && (get_decimal_calc_ok() || alg_mat_has_fuzzy(m))) {
        // The determinant is taken before m is approximated, since rounding could turn the zero
        // pivot of a singular matrix into a small nonzero one.
        alg_expr_node* d = alg_expand(alg_minor_mat(alg_copy(m)));
        if (d->tag == TAG_ERROR) {
            alg_delete(m);
            return d;
        }
        const bool zero = alg_is_numeric_zero(d);
        alg_delete(d);
        if (zero) {
            alg_delete(m);
            return inv_undefined();
        }
        m = alg_approximate(m);
    }
    // The determinant serves only as a flag here. At 0 the matrix is half transformed, so it is
    // freed and not returned.
    alg_expr_node* d = alg_minver(m, n);
    const bool zero = alg_is_numeric_zero(d);
    alg_delete(d);
    if (!zero) return m;
    alg_delete(m);
    return inv_undefined();
}

alg_expr_node* inv_by_adjugate(alg_expr_node* m, int n) {
    alg_expr_node* d = alg_expand(alg_minor_mat(alg_copy(m)));
    if (inv_determinant_unusable(d)) {
        alg_delete(d);
        alg_delete(m);
        return inv_undefined();
    }
    alg_expr_node* r;
    // A 1 x 1 matrix has no minors to take; its inverse is the single entry 1/d, and making it
    // uses up d.
    if (n == 1) {
        r = alg_ident_e(alg_expression_divided_by_expression(alg_one(), d), 1);
        alg_delete(m);
        return r;
    }
    MatrixGrid g(n, std::vector<alg_expr_node*>(n, nullptr));
    if (n == 2) {
        // The diagonal entries trade places and the other two change sign: 4, 7 and 2, 6 become 6,
        // -7 and -2, 4, still to be divided by 10.
        g[0][0] = alg_get_mat(m, 2, 2);
        g[0][1] = alg_expression_times_expression(alg_minus_one(), alg_get_mat(m, 1, 2));
        g[1][0] = alg_expression_times_expression(alg_minus_one(), alg_get_mat(m, 2, 1));
        g[1][1] = alg_get_mat(m, 1, 1);
    } else {
        // The minors transposed, each with its cofactor sign.
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) {
                alg_expr_node* x = alg_expand(alg_minor_mat(alg_remake_mat2(m, i, j)));
                if ((i + j) & 1) x = alg_expression_times_expression(alg_minus_one(), x);
                // The minor for row 1, column 2 has the odd index sum 3, so it is negated, and it
                // lands in row 2, column 1.
                g[j - 1][i - 1] = x;
            }
    }
    alg_delete(m);
    // Each entry times 1/d, as dividing by d comes to; 1/d is made once.
    alg_expr_node* reciprocal = alg_expression_to_power(d, alg_minus_one());
    for (auto& row : g)
        for (alg_expr_node*& x : row) x = alg_expression_times_expression(x, alg_copy(reciprocal));
    alg_delete(reciprocal);
    return grid_to_matrix(g);
}

} // namespace

alg_expr_node* alg_minver(alg_expr_node* m, int n) {
    MatrixGrid g = grid_copy(m);
    alg_expr_node* det = inv_minver(g, n);
    // The grid goes back even after a stop at 0, because m then still has to be a whole matrix
    // that the caller can free.
    grid_store(g, m);
    return det;
}

alg_expr_node* alg_inverse_mat(alg_expr_node* m) {
    const int n = alg_mat_rows(m);
    if (n >= 3 && inv_all_approx(m)) return inv_by_gauss_jordan(m, n);
    return inv_by_adjugate(m, n);
}
