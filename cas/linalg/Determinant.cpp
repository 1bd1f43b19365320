#include "cas/linalg/Determinant.h"

#include <cstdint>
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
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/linalg/MatrixAccess.h"
#include "cas/linalg/MatrixGrid.h"
#include "cas/linalg/MatrixScans.h"
#include "cas/linalg/NumericDeterminant.h"
#include "cas/solve/ExpressionCoefficientLists.h"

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

// The minors of one column step, by row subset; freed once whatever way
// the step is left (a break unwinds through here).
class DetMinors {
public:
    explicit DetMinors(int n) : minors_(size_t{1} << n, nullptr) {}
    ~DetMinors() {
        for (alg_expr_node* x : minors_) alg_delete(x);
    }
    DetMinors(const DetMinors&) = delete;
    DetMinors& operator=(const DetMinors&) = delete;
    alg_expr_node*& operator[](uint32_t rows) { return minors_[rows]; }
    void swap(DetMinors& other) { minors_.swap(other.minors_); }

private:
    std::vector<alg_expr_node*> minors_;
};

// Expansion by minors: the minor on a set of rows and the first k + 1
// columns is the sum over its rows r of +-a(r, k) times the minor on the
// other rows and the first k columns. Each minor is made once and every
// product has a single entry as one factor, so a matrix of symbols costs
// n 2^n small products where elimination multiplies whole minors together.
alg_expr_node* det_by_minors(const MatrixGrid& g, int n) {
    DetMinors level(n);
    level[0] = alg_one();
    for (int k = 0; k < n; ++k) {
        DetMinors next(n);
        for (uint32_t rows = 0; rows < (uint32_t{1} << n); ++rows) {
            if (__builtin_popcount(rows) != k + 1) continue;
            CASBreakCheck0();
            alg_expr_node* sum = alg_zero();
            int index = 0;
            for (int r = 0; r < n; ++r) {
                if (!(rows & (uint32_t{1} << r))) continue;
                const alg_expr_node* minor = level[rows & ~(uint32_t{1} << r)];
                const alg_expr_node* a = g[r][k];
                if (!alg_is_numeric_zero(minor) && !alg_is_numeric_zero(a)) {
                    alg_expr_node* term = alg_expression_times_expression(alg_copy(a), alg_copy(minor));
                    sum = (index + k) & 1 ? alg_expression_minus_expression(sum, term)
                                          : alg_expression_plus_expression(sum, term);
                }
                ++index;
            }
            next[rows] = alg_expand(sum);
        }
        level.swap(next);
    }
    alg_expr_node*& d = level[(uint32_t{1} << n) - 1];
    alg_expr_node* r = d;
    d = nullptr;
    return r;
}

// Expansion by minors pays for symbolic matrices up to this size; beyond
// it (and for numbers) the elimination's cubic count wins, and the minors
// of the middle column (C(n, n/2) of them at once) would fill the heap.
constexpr int kDetMinorsLimit = 8;

bool det_has_symbolic_entry(const MatrixGrid& g) {
    for (const auto& row : g)
        for (const alg_expr_node* x : row)
            if (!alg_is_number(x)) return true;
    return false;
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

// A polynomial with exact rational coefficients in plain symbols: the
// entries whose eliminated values the exact polynomial quotient can divide.
bool det_plain_polynomial(const alg_expr_node* e) {
    switch (e->tag) {
    case TAG_INTEGER:
    case TAG_RATIONAL:
    case TAG_SYMBOL: return true;
    case TAG_PLUS:
    case TAG_TIMES:
        for (int i = 1; i <= e->count; ++i)
            if (!det_plain_polynomial(alg_operand(e, i))) return false;
        return true;
    case TAG_POWER: {
        const alg_expr_node* k = alg_operand(e, 2);
        return e->count == 2 && k->tag == TAG_INTEGER && alg_numeric_sign(k) > 0 && det_plain_polynomial(e->first);
    }
    default: return false;
    }
}

// x / p (x consumed). Without skipped columns the elimination's divisions
// are exact, and the quotient of polynomials cancels p; a quotient put over
// a common denominator does not, and from 6 x 6 on its sums of fractions
// grow past the heap.
alg_expr_node* det_exact_quotient(alg_expr_node* x, const alg_expr_node* p, bool exact) {
    if (exact && det_plain_polynomial(x) && det_plain_polynomial(p))
        return alg_expand(alg_quotient(alg_expand(x), alg_copy(p)));
    return alg_comden(alg_expand(alg_expression_divided_by_expression(x, alg_copy(p))));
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
                if (p) x = det_exact_quotient(x, p, stop);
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
    if (n >= 6 && n <= kDetMinorsLimit) {
        MatrixGrid g = grid_copy(m);
        ScopedRestore release([&] { grid_free(g); });
        if (det_has_symbolic_entry(g)) {
            d = det_by_minors(g, n);
            alg_delete(m);
            return d;
        }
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
