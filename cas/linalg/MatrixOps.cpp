#include "cas/linalg/MatrixOps.h"

#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/linalg/MatrixAccess.h"

namespace {

using Grid = std::vector<std::vector<alg_expr_node*>>;

// The entries of m as copies.
Grid mat_grid(const alg_expr_node* m) {
    const int rows = alg_mat_rows(m);
    const int cols = alg_mat_cols(m);
    Grid g(rows, std::vector<alg_expr_node*>(cols, nullptr));
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) g[i][j] = alg_get_mat(m, i + 1, j + 1);
    return g;
}

void mat_free_grid(Grid& g) {
    for (auto& row : g)
        for (alg_expr_node*& x : row) {
            alg_delete(x);
            x = nullptr;
        }
}

// A matrix node over the grid's entries (taken over).
alg_expr_node* mat_from_grid(Grid& g) {
    alg_expr_node* m = alg_create_tagged(TAG_MATRIX, 0);
    for (auto& row : g) {
        alg_expr_node* r = alg_create_tagged(TAG_MATRIX, 0);
        for (alg_expr_node*& x : row) {
            alg_append(r, x);
            x = nullptr;
        }
        alg_append(m, r);
    }
    return m;
}

bool mat_all_numeric(const Grid& g) {
    for (const auto& row : g)
        for (const alg_expr_node* x : row)
            if (!alg_is_number_tag(x)) return false;
    return true;
}

// Determinant of a grid of borrowed entries by expansion along the first
// row; the grid is small or symbolic here.
alg_expr_node* mat_laplace(const std::vector<std::vector<const alg_expr_node*>>& g) {
    alg_check_stack();
    const size_t n = g.size();
    if (n == 1) return alg_copy(g[0][0]);
    if (n == 2)
        return alg_expression_minus_expression(alg_expression_times_expression(alg_copy(g[0][0]), alg_copy(g[1][1])),
                                               alg_expression_times_expression(alg_copy(g[0][1]), alg_copy(g[1][0])));
    alg_expr_node* sum = alg_zero();
    for (size_t j = 0; j < n; ++j) {
        if (alg_is_numeric_zero(g[0][j])) continue;
        std::vector<std::vector<const alg_expr_node*>> minor;
        for (size_t i = 1; i < n; ++i) {
            std::vector<const alg_expr_node*> row;
            for (size_t k = 0; k < n; ++k)
                if (k != j) row.push_back(g[i][k]);
            minor.push_back(row);
        }
        alg_expr_node* term = alg_expression_times_expression(alg_copy(g[0][j]), mat_laplace(minor));
        sum = (j & 1) ? alg_expression_minus_expression(sum, term) : alg_expression_plus_expression(sum, term);
    }
    return sum;
}

std::vector<std::vector<const alg_expr_node*>> mat_view(const Grid& g, int skipRow, int skipCol) {
    std::vector<std::vector<const alg_expr_node*>> v;
    for (size_t i = 0; i < g.size(); ++i) {
        if (static_cast<int>(i) == skipRow) continue;
        std::vector<const alg_expr_node*> row;
        for (size_t j = 0; j < g[i].size(); ++j)
            if (static_cast<int>(j) != skipCol) row.push_back(g[i][j]);
        v.push_back(row);
    }
    return v;
}

// Row reduction of a numeric grid (in place, entries owned); the
// determinant, or 0 when a column has no pivot. With inverse set, the
// grid's right half (the identity beside the matrix) ends up the inverse.
alg_expr_node* mat_eliminate(Grid& g, bool inverse) {
    const size_t n = g.size();
    alg_expr_node* det = alg_one();
    for (size_t k = 0; k < n; ++k) {
        size_t pivot = k;
        while (pivot < n && alg_is_numeric_zero(g[pivot][k])) ++pivot;
        if (pivot == n) {
            alg_delete(det);
            return alg_zero();
        }
        if (pivot != k) {
            std::swap(g[pivot], g[k]);
            det = alg_numeric_neg(det);
        }
        alg_expr_node* p = g[k][k];
        det = alg_expression_times_expression(det, alg_copy(p));
        if (inverse) {
            for (size_t j = 0; j < g[k].size(); ++j)
                if (j != k) g[k][j] = alg_expression_divided_by_expression(g[k][j], alg_copy(p));
            alg_delete(p);
            g[k][k] = alg_one();
        }
        for (size_t i = inverse ? 0 : k + 1; i < n; ++i) {
            if (i == k || alg_is_numeric_zero(g[i][k])) continue;
            alg_expr_node* f = inverse ? alg_copy(g[i][k])
                                       : alg_expression_divided_by_expression(alg_copy(g[i][k]), alg_copy(g[k][k]));
            for (size_t j = k; j < g[i].size(); ++j)
                g[i][j] = alg_expression_minus_expression(
                    g[i][j], alg_expression_times_expression(alg_copy(f), alg_copy(g[k][j])));
            alg_delete(f);
        }
    }
    return det;
}

bool mat_expands_to_zero(const alg_expr_node* x) {
    alg_expr_node* e = alg_expand(alg_copy(x));
    const bool zero = alg_is_numeric_zero(e);
    alg_delete(e);
    return zero;
}

} // namespace

alg_expr_node* alg_minor_mat(alg_expr_node* m) {
    Grid g = mat_grid(m);
    alg_delete(m);
    alg_expr_node* det;
    if (g.empty()) {
        det = alg_one();
    } else if (g.size() > 2 && mat_all_numeric(g)) {
        det = mat_eliminate(g, false);
    } else {
        det = mat_laplace(mat_view(g, -1, -1));
    }
    mat_free_grid(g);
    return det;
}

alg_expr_node* alg_inverse_mat(alg_expr_node* m) {
    const int n = alg_mat_rows(m);
    Grid g = mat_grid(m);
    alg_delete(m);
    if (n > 2 && mat_all_numeric(g)) {
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) g[i].push_back(i == j ? alg_one() : alg_zero());
        alg_expr_node* det = mat_eliminate(g, true);
        const bool singular = alg_is_numeric_zero(det);
        alg_delete(det);
        if (singular) {
            mat_free_grid(g);
            return alg_create_tagged(TAG_UNDEFINED, 0);
        }
        for (auto& row : g) {
            for (int j = 0; j < n; ++j) alg_delete(row[j]);
            row.erase(row.begin(), row.begin() + n);
        }
        return mat_from_grid(g);
    }
    alg_expr_node* det = mat_laplace(mat_view(g, -1, -1));
    if (det->tag == TAG_ERROR || mat_expands_to_zero(det)) {
        mat_free_grid(g);
        if (det->tag == TAG_ERROR) return det;
        alg_delete(det);
        return alg_create_tagged(TAG_UNDEFINED, 0);
    }
    Grid inv(n, std::vector<alg_expr_node*>(n, nullptr));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            alg_expr_node* cofactor = n == 1 ? alg_one() : mat_laplace(mat_view(g, j, i));
            if ((i + j) & 1) cofactor = alg_expression_times_expression(alg_minus_one(), cofactor);
            inv[i][j] = alg_expression_divided_by_expression(cofactor, alg_copy(det));
        }
    alg_delete(det);
    mat_free_grid(g);
    return mat_from_grid(inv);
}

alg_expr_node* alg_mat_times_mat(const alg_expr_node* a, const alg_expr_node* b) {
    const int rows = alg_mat_rows(a);
    const int inner = alg_mat_cols(a);
    const int cols = alg_mat_cols(b);
    Grid g(rows, std::vector<alg_expr_node*>(cols, nullptr));
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= cols; ++j) {
            alg_expr_node* sum = nullptr;
            for (int k = 1; k <= inner; ++k) {
                alg_expr_node* p = alg_evaluate_node(alg_create_binary(TAG_TIMES, alg_get_mat(a, i, k), alg_get_mat(b, k, j)));
                sum = sum ? alg_evaluate_node(alg_create_binary(TAG_PLUS, sum, p)) : p;
            }
            g[i - 1][j - 1] = sum ? sum : alg_zero();
        }
    return mat_from_grid(g);
}

alg_expr_node* alg_eigvc_top(alg_expr_node* m, alg_expr_node* values, int /*flag*/) {
    alg_delete(values);
    return alg_evaluate_node(alg_create_unary(TAG_EIGVC, m));
}
