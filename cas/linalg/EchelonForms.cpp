/*
 * Works on a grid of owned entry pointers: each public function takes the matrix node apart,
 * changes the rows and builds a node again, while input that is no matrix goes back untouched. The
 * steps lean on one another. Elimination looks only at the top entry of a column to decide whether
 * the column is zero, so the rows must already be in pivot order, and it restores that order
 * between its own steps. Back elimination does not divide, so it needs leading entries that are
 * already 1.
 */
#include "cas/linalg/EchelonForms.h"

#include <utility>
#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/Simplify.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/MatrixGrid.h"
#include "cas/linalg/MatrixScans.h"

namespace {

using Row = std::vector<alg_expr_node*>;

bool ech_is_matrix(const alg_expr_node* m) { return m && m->tag == TAG_MATRIX && m->count > 0; }

void ech_free_row(Row& row) {
    for (alg_expr_node*& x : row) {
        alg_delete(x);
        x = nullptr;
    }
}

// Only row pointers move, so no entry is copied. The first row with an entry in the leftmost
// usable column wins, and an all-zero remainder leaves found at -1 and the order alone.
void ech_pivot(MatrixGrid& g) {
    const int r = static_cast<int>(g.size());
    const int c = r ? static_cast<int>(g[0].size()) : 0;
    for (int t = 0; t + 1 < r; ++t) {
        int found = -1;
        for (int j = 0; j < c && found < 0; ++j)
            for (int i = t; i < r; ++i)
                if (!alg_is_numeric_zero(g[i][j])) {
                    found = i;
                    break;
                }
        if (found > t) std::swap(g[t], g[found]);
    }
}

void ech_normal_row(Row& row, int zeroMode) {
    const int c = static_cast<int>(row.size());
    int j = 0;
    for (; j < c; ++j) {
        if (!alg_is_numeric_almost_zero(row[j], zeroMode)) break;
        if (!alg_is_numeric_zero(row[j])) {
            alg_delete(row[j]);
            row[j] = alg_zero();
        }
    }
    if (j == c) return;
    // The lead leaves the row before the divisions and is freed after the last one, since each
    // quotient takes a copy of it. A row 0, 2, 6 becomes 0, 1, 3.
    alg_expr_node* lead = row[j];
    row[j] = alg_one();
    for (int l = j + 1; l < c; ++l) {
        alg_expr_node* x = alg_simplify(alg_expression_divided_by_expression(row[l], alg_copy(lead)));
        if (alg_type_is_present2(x, TAG_LN, TAG_LOG)) x = alg_simplify_mat(alg_expand(x));
        if (alg_is_numeric_almost_zero(x, zeroMode)) {
            alg_delete(x);
            x = alg_zero();
        }
        row[l] = x;
    }
    alg_delete(lead);
}

void ech_normal(MatrixGrid& g, int zeroMode) {
    for (Row& row : g) ech_normal_row(row, zeroMode);
}

bool ech_row_has_decimal(const Row& row) {
    for (const alg_expr_node* x : row)
        if (alg_has_fuzzy_type(x)) return true;
    return false;
}

// The first error node of a row, taken out of it; null when none.
alg_expr_node* ech_take_error(Row& row) {
    for (alg_expr_node*& x : row)
        if (x->tag == TAG_ERROR) {
            alg_expr_node* e = x;
            x = alg_zero();
            return e;
        }
    return nullptr;
}

// Declared early because ech_ref and ech_reduced_block call each other.
alg_expr_node* ech_ref(MatrixGrid& g, int r, int c);

// The block of rows k.. and columns k.. of g (0-based k) reduced on its
// own, with k zeros put in front of its rows.
MatrixGrid ech_reduced_block(MatrixGrid& g, int k, int r, int c, alg_expr_node** error) {
    MatrixGrid block;
    for (int i = k; i < r; ++i) {
        Row row;
        for (int j = k; j < c; ++j) row.push_back(alg_copy(g[i][j]));
        block.push_back(std::move(row));
    }
    *error = ech_ref(block, r - k, c - k);
    if (*error) return block;
    for (Row& row : block)
        for (int z = 0; z < k; ++z) row.insert(row.begin(), alg_zero());
    return block;
}

// g reduced in place; an error node (g freed) when a row gave one.
alg_expr_node* ech_ref(MatrixGrid& g, int r, int c) {
    alg_check_stack();
    if (c == 1) {
        // In pivot order a non-zero entry of the column, if there is one, stands in row 0, so the
        // other rows need no test.
        const bool lead = !alg_is_numeric_zero(g[0][0]);
        grid_free(g);
        for (int i = 0; i < r; ++i) g[i][0] = i == 0 && lead ? alg_one() : alg_zero();
        return nullptr;
    }
    if (alg_is_numeric_zero(g[0][0])) {
        MatrixGrid rest;
        for (Row& row : g) {
            alg_delete(row[0]);
            // rest shares its entry pointers with g. On an error the recursive call has already
            // freed them, so g is only cleared; on success g takes the rows back with a zero in
            // front.
            rest.push_back(Row(row.begin() + 1, row.end()));
        }
        if (alg_expr_node* e = ech_ref(rest, r, c - 1)) {
            g.clear();
            return e;
        }
        for (int i = 0; i < r; ++i) {
            rest[i].insert(rest[i].begin(), alg_zero());
            g[i] = std::move(rest[i]);
        }
        return nullptr;
    }
    if (r == 1) return nullptr;
    // Step k (1-based) eliminates below element (k, k).
    for (int k = 1;; ++k) {
        const int p = k - 1;
        if (k > 1 && c - k > 1 && alg_is_numeric_zero(g[p][p])) {
            alg_expr_node* error = nullptr;
            MatrixGrid block = ech_reduced_block(g, p, r, c, &error);
            if (error) {
                grid_free(g);
                return error;
            }
            // Row p stays as it is in g, and block row i - p replaces row i. With p = 1 and r = 4,
            // block rows 1 and 2 become rows 2 and 3, and the unused block row 0 is freed.
            for (int i = p + 1; i < r; ++i) {
                ech_free_row(g[i]);
                g[i] = std::move(block[i - p]);
            }
            grid_free(block);
            return nullptr;
        }
        for (int i = k; i < r; ++i) {
            Row row(c, nullptr);
            for (int l = 0; l < k; ++l) row[l] = alg_zero();
            // Row i becomes pivot times row i minus its entry in column p times row p, which
            // brings in no fractions. Rows 2, 3 and 4, 5 give 2*5 - 3*4 = -2 in the second column.
            for (int l = k; l < c; ++l)
                row[l] = alg_simplify_mat(alg_expression_minus_expression(
                    alg_expression_times_expression(alg_copy(g[p][p]), alg_copy(g[i][l])),
                    alg_expression_times_expression(alg_copy(g[p][l]), alg_copy(g[i][p]))));
            // Large matrices normalise every new row so the entries do not
            // grow from step to step; small ones only rows with decimals.
            if (r >= 11 || ech_row_has_decimal(row)) {
                ech_normal_row(row, 2);
                for (alg_expr_node*& x : row) {
                    x = alg_simplify_mat(x);
                    if (r < 11) x = alg_approximate(x);
                }
                // The error is lifted out before the row is freed, so it outlives both the row and
                // the grid.
                if (alg_expr_node* e = ech_take_error(row)) {
                    ech_free_row(row);
                    grid_free(g);
                    return e;
                }
            }
            ech_free_row(g[i]);
            g[i] = std::move(row);
        }
        // A new row may lead further right than one below it, and the next step trusts the entry
        // at (k, k), so the order is restored first.
        if (k < r - 1) ech_pivot(g);
        if (!(k + 1 < r && k < c)) break;
    }
    return nullptr;
}

void ech_rref(MatrixGrid& g, int r, int c) {
    for (int i = 1; i < r; ++i) {
        // In echelon form row i has no entry left of column i, so the search can start there.
        int j = i;
        while (j < c && alg_is_numeric_zero(g[i][j])) ++j;
        if (j == c) continue;
        for (int k = 0; k < i; ++k) {
            if (alg_is_numeric_zero(g[k][j])) continue;
            // f points into the row being changed, so column j is cleared last. Rows 1, 2, 5 and
            // 0, 1, 3 give 5 - 2*3 = -1, and the upper row ends as 1, 0, -1.
            const alg_expr_node* f = g[k][j];
            for (int l = j + 1; l < c; ++l)
                grid_set(g, k, l,
                         alg_simplify_mat(alg_expression_minus_expression(
                             alg_copy(g[k][l]), alg_expression_times_expression(alg_copy(f), alg_copy(g[i][l])))));
            grid_set(g, k, j, alg_zero());
        }
    }
}

} // namespace

alg_expr_node* alg_pivot(alg_expr_node* m) {
    if (!ech_is_matrix(m) || m->count == 1) return m;
    MatrixGrid g = grid_take(m);
    ech_pivot(g);
    return grid_to_matrix(g);
}

alg_expr_node* alg_reset_mat_normal(alg_expr_node* m, int /*rows*/, int /*columns*/, int zeroMode) {
    if (!ech_is_matrix(m)) return m;
    MatrixGrid g = grid_take(m);
    ech_normal(g, zeroMode);
    return grid_to_matrix(g);
}

alg_expr_node* alg_ref(alg_expr_node* m, int rows, int columns) {
    if (!ech_is_matrix(m)) return m;
    MatrixGrid g = grid_take(m);
    // On an error ech_ref has already freed the entries, so the grid is just dropped.
    if (alg_expr_node* e = ech_ref(g, rows, columns)) return e;
    return grid_to_matrix(g);
}

alg_expr_node* alg_rref(alg_expr_node* m, int rows, int columns) {
    if (!ech_is_matrix(m) || rows == 1 || columns == 1) return m;
    MatrixGrid g = grid_take(m);
    ech_rref(g, rows, columns);
    return grid_to_matrix(g);
}
