/*
 * Builds a matrix whose columns are eigenvectors, in the order of the eigenvalue list.
 * alg_eigvc_main gets the values from alg_eigvl_top; alg_eigvc_top passes lambda I - M for each to
 * alg_simul, which eliminates, moves pivots onto the diagonal and reads off one solution of the
 * homogeneous system. The counters zeroCases and freeCount belong to alg_eigvc_top and carry over
 * between columns, so that a repeated eigenvalue can get a different vector. This relies on equal
 * eigenvalues standing next to each other, as they do in the sorted list.
 */
#include "cas/linalg/Eigenvectors.h"

#include <utility>
#include <vector>

#include "cas/algebra/AbsSignum.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"
#include "cas/linalg/Determinant.h"
#include "cas/linalg/EchelonForms.h"
#include "cas/linalg/Eigenvalues.h"
#include "cas/linalg/MatrixAccess.h"
#include "cas/linalg/MatrixGrid.h"
#include "cas/linalg/MatrixScans.h"

namespace {

using Vector = std::vector<alg_expr_node*>;

// w refers to the caller's grid, so each step changes it in place. mode selects the tolerance of
// the almost-zero test by which a diagonal entry counts as a pivot or as a free variable.
struct Solver {
    MatrixGrid& w;  // n rows, n + 1 columns; 0-based
    int n;
    int mode;
    bool zero(int i, int j) const { return alg_is_numeric_almost_zero(w[i][j], mode); }
    alg_expr_node*& at(int i, int j) { return w[i][j]; }
};

// Moves the elements into the list and nulls them in v, so each has one owner.
alg_expr_node* vec_list(Vector& v) {
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    for (alg_expr_node*& x : v) {
        alg_append(list, x);
        x = nullptr;
    }
    return list;
}

alg_expr_node* unit_list(int n, int at) {
    Vector v;
    for (int k = 0; k < n; ++k) v.push_back(k == at ? alg_one() : alg_zero());
    return vec_list(v);
}

void set(MatrixGrid& g, int i, int j, alg_expr_node* x) { grid_set(g, i, j, x); }

// Rows whose diagonal is zero give way to the row that leads in their
// column further right.
void alg_simul_mm(Solver& s) {
    // After elimination a pivot may stand right of its diagonal place. With rows (1,2,0), (0,0,1),
    // (0,0,0), row 1 has a zero diagonal but leads in column 2, so it changes places with row 2
    // and its pivot lands on the diagonal. Later steps look only at diagonal entries to tell
    // pivots from free variables.
    for (int i = 0; i < s.n; ++i) {
        if (!s.zero(i, i)) continue;
        for (int d = i + 1; d < s.n; ++d)
            if (!s.zero(i, d))
                for (int c = i; c < s.n; ++c) std::swap(s.w[i][c], s.w[d][c]);
    }
}

// Entries above the diagonal pivots cleared.
void alg_make_simul_mat(Solver& s) {
    const int n = s.n;
    if (n <= 2) return;
    bool metZero = false;
    // The last column is normally left out, because it holds the coefficients of the last, free
    // variable. Once a zero pivot has shown another variable to be free, the last column is
    // cleared too if it has a pivot of its own.
    for (int i = 1; metZero ? i < n : i < n - 1; ++i) {
        const bool zeroPivot = s.zero(i, i);
        metZero = metZero || zeroPivot;
        for (int j = 0; j < i; ++j) {
            // No division takes place, so pivots must already be scaled to 1. Rows (1,2,3),
            // (0,1,4) give 3 - 2*4 = -5 and the upper row becomes (1,0,-5). The factor in column i
            // is cleared only after this loop, which still reads it.
            for (int k = i + 1; k < n; ++k)
                set(s.w, j, k,
                    alg_expression_minus_expression(
                        alg_copy(s.w[j][k]), alg_expression_times_expression(alg_copy(s.w[j][i]), alg_copy(s.w[i][k]))));
            // The column above a zero pivot is kept: it holds the coefficients of a free variable.
            if (!zeroPivot) set(s.w, j, i, alg_zero());
        }
    }
}

// Columns i + 1 .. c - 1 of each row i folded into column c (0-based c).
void alg_remake_simul_mat(MatrixGrid& w, int c) {
    // Adding the columns up is right only while each free variable has the value 1, as in
    // standard_path; the sum is then their joint contribution to the row.
    for (int i = 0; i + 1 < c; ++i)
        for (int j = i + 1; j < c; ++j) {
            set(w, i, c, alg_expression_plus_expression(alg_copy(w[i][c]), alg_copy(w[i][j])));
            set(w, i, j, alg_zero());
        }
}

void clear_last_column_above(Solver& s) {
    for (int k = 0; k + 1 < s.n; ++k) set(s.w, k, s.n - 1, alg_zero());
}

// Free variables get 1 and each pivot variable the negated sum in the last column. Rows (1,0,-5),
// (0,1,4), (0,0,0) give 5, -4, 1.
alg_expr_node* standard_path(Solver& s) {
    const int n = s.n, last = n - 1;
    Vector v = {alg_one()};  // variables from the last upward, put in front
    int j = last - 1;
    bool free = false;
    for (; j >= 0 && s.zero(j, j); --j) {
        v.insert(v.begin(), alg_one());
        free = true;
    }
    if (free) {
        // A pivot in the last column forces the last variable to 0, so its coefficients are
        // cleared before the fold. Rows (1,2,0), (0,0,0), (0,0,1) fold to 2 in the first row and
        // give -2, 1, 0.
        if (!s.zero(last, last)) {
            alg_delete(v.back());
            v.back() = alg_zero();
            clear_last_column_above(s);
        }
        alg_remake_simul_mat(s.w, last);
    }
    for (; j >= 0; --j) {
        if (!s.zero(j, j)) {
            v.insert(v.begin(), alg_expression_times_expression(alg_minus_one(), alg_copy(s.w[j][last])));
            continue;
        }
        if (!s.zero(last, last)) {
            alg_delete(v.back());
            v.back() = alg_zero();
            clear_last_column_above(s);
        }
        v.insert(v.begin(), alg_one());
        alg_remake_simul_mat(s.w, last);
    }
    return vec_list(v);
}

// Free variables set to -1 while the budget lasts, the rest to 1.
alg_expr_node* repetition_path(Solver& s, int budget, int* freeCount) {
    // Works from the last variable upward, with the last column holding the sum of the terms
    // already fixed. Row (1,2,3) above two zero rows with budget 1 sets the last variable to -1
    // and the middle one to 1; the sum is -3+2 = -1 and the result 1, 1, -1, where standard_path
    // gives -5, 1, 1.
    const int n = s.n, last = n - 1;
    Vector v;
    if (!s.zero(last, last)) {
        v.push_back(alg_zero());
        for (int k = 0; k < n; ++k) set(s.w, k, last, alg_zero());
    } else {
        v.push_back(alg_minus_one());
        for (int k = 0; k < last; ++k) set(s.w, k, last, alg_distribute(alg_minus_one(), alg_copy(s.w[k][last])));
        --budget;
        ++*freeCount;
    }
    for (int j = last - 1; j >= 0; --j) {
        if (!s.zero(j, j)) {
            alg_expr_node* c = alg_expression_times_expression(alg_minus_one(), alg_copy(s.w[j][last]));
            // The value just found is substituted into the rows above, so their last column stays
            // complete before they are solved.
            for (int k = 0; k < j; ++k) {
                set(s.w, k, last,
                    alg_expression_plus_expression(alg_expression_times_expression(alg_copy(s.w[k][j]), alg_copy(c)),
                                                   alg_copy(s.w[k][last])));
                set(s.w, k, j, alg_zero());
            }
            v.insert(v.begin(), c);
            continue;
        }
        const bool minus = budget != 0;
        v.insert(v.begin(), minus ? alg_minus_one() : alg_one());
        for (int k = 0; k < j; ++k) {
            alg_expr_node* x = alg_copy(s.w[k][j]);
            set(s.w, k, last,
                minus ? alg_expression_minus_expression(alg_copy(s.w[k][last]), x)
                      : alg_expression_plus_expression(alg_copy(s.w[k][last]), x));
            set(s.w, k, j, alg_zero());
        }
        if (minus) --budget;
        ++*freeCount;
    }
    return vec_list(v);
}

// The repetition path on a copy of the solver's matrix.
alg_expr_node* repetition_on_copy(Solver& s, int budget, int* freeCount) {
    // repetition_path overwrites its matrix, and alg_simul still needs the original for
    // standard_path when too few variables turn out to be free.
    MatrixGrid copy;
    for (const auto& row : s.w) {
        std::vector<alg_expr_node*> r;
        for (const alg_expr_node* x : row) r.push_back(alg_copy(x));
        copy.push_back(std::move(r));
    }
    Solver t{copy, s.n, s.mode};
    alg_expr_node* v = repetition_path(t, budget, freeCount);
    grid_free(copy);
    return v;
}

alg_expr_node* zero_case(Solver& s, int* zeroCases) {
    const int n = s.n;
    // The count of earlier zero cases picks the unit vector: for the 3 x 3 identity matrix the
    // three columns become the first, second and third unit vectors.
    int c = *zeroCases;
    alg_expr_node* v;
    if (c == 0) {
        v = unit_list(n, 0);
    } else {
        bool someDiagonal = false;
        for (int k = 1; k < n; ++k) someDiagonal = someDiagonal || !s.zero(k, k);
        if (someDiagonal) {
            Vector x = {alg_zero()};
            for (int k = 1; k < n; ++k) {
                if (!s.zero(k, k)) {
                    x.push_back(alg_zero());
                    ++c;
                } else {
                    x.push_back(k == c ? alg_one() : alg_zero());
                }
            }
            v = vec_list(x);
        } else {
            v = unit_list(n, c < n ? c : n - 1);
        }
    }
    ++*zeroCases;
    return v;
}

} // namespace

// Consumes m. On entry *freeCount still holds the result for the previous column, so a third or
// later equal eigenvalue tries the repetition path only if the one before found at least two free
// variables.
alg_expr_node* alg_simul(alg_expr_node* m, int* zeroCases, int zeroMode, int repetition, int* freeCount) {
    if (repetition > 1 && *freeCount < 2) repetition = 0;
    *freeCount = 0;
    const int n = alg_mat_rows(m);
    if (n == 1) {
        alg_delete(m);
        return unit_list(1, 0);
    }
    // The appended column of zeros is the right side of the homogeneous system.
    alg_mat_zero_append(m);
    int singular = 0, sign = 1;
    m = alg_fraction_free_gauss(m, n, n + 1, &singular, &sign, zeroMode, 0);
    m = alg_reset_mat_normal(m, n, n + 1, 1);
    MatrixGrid g = grid_take(m);
    Solver s{g, n, zeroMode};
    alg_simul_mm(s);
    alg_expr_node* v;
    // A zero in the first diagonal place leaves the first column empty after elimination, so the
    // first unit vector is a solution. It serves unless all the diagonal and the first row are
    // zero, or a repetition finds a different vector.
    if (s.zero(0, 0)) {
        int k = 1;
        while (k < n && s.zero(0, k) && s.zero(k, k)) ++k;
        if (k == n) {
            v = zero_case(s, zeroCases);
        } else if (repetition == 0) {
            v = unit_list(n, 0);
        } else {
            v = repetition_path(s, repetition, freeCount);
            if (*freeCount < 2) {
                alg_delete(v);
                v = unit_list(n, 0);
            }
        }
    } else {
        alg_make_simul_mat(s);
        v = nullptr;
        if (repetition != 0) {
            v = repetition_on_copy(s, repetition, freeCount);
            // With a single free variable the solutions are multiples of one vector, so nothing
            // new can be gained and the standard vector is used again.
            if (*freeCount < 2) {
                alg_delete(v);
                v = nullptr;
            }
        }
        if (!v) v = standard_path(s);
    }
    grid_free(g);
    return v;
}

// Divides by the Euclidean length, using absolute values so that complex elements count correctly:
// 3, 4 has the sum 25 and the factor 0.2, giving 0.6, 0.8. v is consumed and must not be all
// zeros.
alg_expr_node* alg_init_eigvc(alg_expr_node* v) {
    alg_expr_node* s = alg_zero();
    for (int k = 1; k <= v->count; ++k) {
        alg_expr_node* a = alg_numeric_abs(alg_approximate(alg_copy(alg_operand(v, k))));
        s = alg_expression_plus_expression(s, alg_expression_times_expression(alg_copy(a), a));
    }
    alg_expr_node* scale = alg_expression_to_power(s, alg_minus_half());
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    for (int k = 1; k <= v->count; ++k)
        alg_append(out, alg_approximate(alg_expression_times_expression(alg_copy(alg_operand(v, k)), alg_copy(scale))));
    alg_delete(scale);
    alg_delete(v);
    return out;
}

alg_expr_node* alg_eigvc_top(alg_expr_node* m, alg_expr_node* values, int skip) {
    const int n = alg_mat_rows(m);
    MatrixGrid g(n, std::vector<alg_expr_node*>(values->count, nullptr));
    int zeroCases = 0, freeCount = 0, repetition = 0;
    for (int c = 1; c <= values->count; ++c) {
        const alg_expr_node* lambda = alg_operand(values, c);
        // Counts the equal eigenvalues directly before this one: 3, 3, 3, 1 gives 0, 1, 2, 0.
        repetition = c > 1 && alg_are_same(lambda, alg_operand(values, c - 1)) ? repetition + 1 : 0;
        alg_expr_node* coefficients =
            alg_expression_minus_expression(alg_ident_e(alg_copy(lambda), n), alg_copy(m));
        alg_expr_node* v = alg_simul(coefficients, &zeroCases, 1, repetition, &freeCount);
        // A nonzero skip leaves the vectors unscaled.
        if (!skip) v = alg_init_eigvc(v);
        for (int i = 1; i <= n; ++i) g[i - 1][c - 1] = alg_copy(alg_operand(v, i));
        alg_delete(v);
    }
    alg_delete(values);
    alg_delete(m);
    return grid_to_matrix(g);
}

alg_expr_node* alg_eigvc_main(alg_expr_node* node) {
    if (node->count != 1) return alg_delete_and_error(node, 45);
    alg_expr_node* m = alg_extract_first(node);
    if (m->tag != TAG_MATRIX || m->count == 0 || m->first->tag != TAG_MATRIX || alg_mlv_syntax(m))
        return alg_delete_and_error(m, 43);
    // alg_eigvl_top consumes m, but the matrix is needed again for the vectors.
    alg_expr_node* copy = alg_copy(m);
    alg_expr_node* values = alg_eigvl_top(m, alg_mat_rows(copy));
    if (values->tag != TAG_LIST) {
        alg_delete(copy);
        return values;
    }
    if (values->count == 0) {
        alg_delete(copy);
        return alg_delete_and_error(values, 27);
    }
    if (values->count == 1) {
        alg_delete(copy);
        alg_delete(values);
        return alg_ident_e(alg_one(), 1);
    }
    return alg_eigvc_top(copy, values, 0);
}
