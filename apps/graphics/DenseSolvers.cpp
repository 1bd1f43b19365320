/*
 * Solves small dense systems of two kinds: square linear ones, and linear equations joined with
 * one quadratic equation. The first kind uses elimination with row pivoting on flat arrays counted
 * from 0. The second, counted from 1, reduces the linear part until one unknown is a free
 * parameter, writes the others as linear functions of it and solves the resulting quadratic.
 * Unknowns may be renumbered on the way, and a record of the swaps restores their order in the
 * solutions. Matrices and right sides are overwritten in both.
 */
#include "apps/graphics/DenseSolvers.h"

#include "apps/graphics/PlaneReals.h"

// Shared by all calls of s_backsubstitute: true tests the divisor with istiny, false with the
// 1e-30 limit.
bool UseNormalTiny = true;

namespace {

constexpr obcd kPivotTiny = ScConstant({0x01}, 0x0970); // 1e-30
constexpr obcd kMillionth = ScConstant({0x01}, 0x0994); // 1e-6

// Written so that an undefined value counts as too small.
bool PivotBelow(const SCReal& v, const obcd& limit) { return !(fabs(v) >= limit); }

// Largest record the linear-quadratic solver can fill: m - 1 pivots, c + 1
// column choices and n - 1 renumberings, with n <= 4 and c <= 1.
constexpr int kSwapRecordSize = 12;

} // namespace

// ---- Gauss elimination -----------------------------------------------------

int s_newgauss(int n, SCReal* A, SCReal* b, SCReal* x, int* singular, int stride) {
    *singular = 0;
    if (n < 1) {
        *singular = 1;
        return 1;
    }
    if (n == 1) {
        if (PivotBelow(A[0], kPivotTiny)) {
            *singular = 1;
            return 1;
        }
        x[0] = b[0] / A[0];
        return 0;
    }
    // Take 2x + y = 3 and 4x + y = 5. The second row has the larger pivot and moves up,
    // elimination leaves 0.5·y = 0.5, and back substitution gives y = 1 and x = 1.
    for (int k = 0; k <= n - 2; ++k) {
        int r = k;
        s_maxincol(n, A, k, &r, singular, stride);
        if (*singular) return 1;
        if (r != k) s_swaprows(n, A, b, k, r, stride);
        s_eliminate(n, A, b, k, stride);
    }
    // A zero last pivot is as singular as any other: solving on would set
    // that unknown to 0 and report success.
    if (PivotBelow(A[(n - 1) * stride + n - 1], kPivotTiny)) {
        *singular = 1;
        return 1;
    }
    s_backsubstitute(n, A, b, x, stride);
    return 0;
}

void s_maxincol(int n, SCReal* A, int k, int* pivotRow, int* singular, int stride) {
    int best = k;
    SCReal largest = fabs(A[k * stride + k]);
    for (int i = k + 1; i < n; ++i) {
        const SCReal v = fabs(A[i * stride + k]);
        if (v > largest) {
            largest = v;
            best = i;
        }
    }
    *pivotRow = best;
    // The flag is only ever set here, so the caller has to clear it first.
    if (PivotBelow(largest, kPivotTiny)) *singular = 1;
}

void s_swaprows(int n, SCReal* A, SCReal* b, int k, int r, int stride) {
    // Columns left of k are finished and not read again, so they need no swap.
    for (int j = k; j < n; ++j) swaps_scalar(&A[k * stride + j], &A[r * stride + j]);
    swaps_scalar(&b[k], &b[r]);
}

void s_eliminate(int n, SCReal* A, SCReal* b, int k, int stride) {
    const SCReal f = -SCReal(real_one) / A[k * stride + k];
    for (int i = k + 1; i < n; ++i) {
        const SCReal g = A[i * stride + k] * f;
        // Column k below the pivot keeps its old values instead of zeros; the later steps do not
        // look at it.
        b[i] += g * b[k];
        for (int j = k + 1; j < n; ++j) A[i * stride + j] += g * A[k * stride + j];
    }
}

void s_backsubstitute(int n, SCReal* A, SCReal* b, SCReal* x, int stride) {
    // Runs upwards because row i needs each x[j] with j > i.
    for (int i = n - 1; i >= 0; --i) {
        SCReal s;
        for (int j = i + 1; j < n; ++j) s += A[i * stride + j] * x[j];
        const SCReal d = A[i * stride + i];
        const bool zero = UseNormalTiny ? istiny(d) : fabs(d) < kPivotTiny;
        x[i] = zero ? SCReal() : (b[i] - s) / d;
    }
}

void swaps_scalar(SCReal* a, SCReal* b) {
    const SCReal t = *a;
    *a = *b;
    *b = t;
}

int dswapint(int* a, int* b) {
    const int t = *a;
    *a = *b;
    *b = t;
    return t;
}

// ---- linear-quadratic systems ----------------------------------------------

void dfullpivot(int n, SCReal (*A)[5], int k, int* pivotRow, int* pivotCol, int* fail, int m) {
    *pivotRow = 0;
    *pivotCol = 0;
    // Starts at 0, so a search that meets no nonzero entry leaves row and column 0 and sets fail.
    SCReal largest;
    for (int i = k; i <= m && i <= n; ++i)
        for (int j = i; j <= n; ++j) {
            const SCReal v = fabs(A[i][j]);
            if (v > largest) {
                largest = v;
                *pivotRow = i;
                *pivotCol = j;
            }
        }
    if (PivotBelow(largest, plane::kTiny)) *fail = 1;
}

int dmininrow(int n, SCReal (*A)[5], int r, int p) {
    // Asking for more than there are would name a column outside r..n.
    if (r < 1 || n > 4 || p < 1 || p > n - r + 1) return -1;
    SCReal value[5];
    int column[5];
    for (int j = 1; j <= n; ++j) {
        value[j] = fabs(A[r][j]);
        column[j] = j;
    }
    // Each pass carries the smallest value left towards the end, so after p passes the p-th
    // smallest stands at n + 1 - p. Values 5, 1, 3 with r = 1 become 5, 3, 1: p = 1 returns column
    // 2, and p = 2 returns column 3.
    for (int pass = 0; pass < p; ++pass)
        for (int i = r; i < n; ++i)
            if (value[i] < value[i + 1]) {
                swaps_scalar(&value[i], &value[i + 1]);
                dswapint(&column[i], &column[i + 1]);
            }
    return column[n + 1 - p];
}

void dswaprows(int n, SCReal (*A)[5], SCReal* rhs, int k, int r) {
    for (int j = k; j <= n; ++j) swaps_scalar(&A[k][j], &A[r][j]);
    swaps_scalar(&rhs[k], &rhs[r]);
}

void dswapcols(int rows, SCReal (*A)[5], int (*record)[2], int* count, int i, int j) {
    // A swap of a column with itself is left out of the record, which is filled from index 1.
    if (i == j) return;
    ++*count;
    record[*count][0] = i;
    record[*count][1] = j;
    for (int r = 1; r <= rows; ++r) swaps_scalar(&A[r][i], &A[r][j]);
}

void dreswapcols(int, SCReal* x, int (*record)[2], int count) {
    // Undone from last to first, since each later swap was made on an already changed order.
    for (int e = count; e >= 1; --e) swaps_scalar(&x[record[e][0]], &x[record[e][1]]);
}

void dswaprowcol(int size, SCReal (*B)[6], int i, int j) {
    // Renumbering two unknowns of a form takes a column swap and a row swap; one alone would mix
    // up its terms.
    for (int r = 1; r <= size; ++r) swaps_scalar(&B[r][i], &B[r][j]);
    for (int c = 1; c <= size; ++c) swaps_scalar(&B[i][c], &B[j][c]);
}

void lq_swap_order(int n, SCReal (*A)[5], SCReal*, SCReal (*B)[6], int c, SCReal* d, int (*record)[2], int* count,
                   int i, int j) {
    // Equations, prescribed values and form must be renumbered together, or they would speak of
    // different unknowns. The size n + 1 takes in the form's constant row and column.
    dswapcols(n - c - 1, A, record, count, i, j);
    swaps_scalar(&d[i], &d[j]);
    dswaprowcol(n + 1, B, i, j);
}

void deliminate(int m, int n, SCReal (*A)[5], SCReal* rhs, int k) {
    // Column k is only read in this function, so the multipliers stay valid for the right sides
    // and for each column after them.
    for (int i = k + 1; i <= m; ++i) rhs[i] -= A[i][k] * rhs[k] / A[k][k];
    for (int j = k + 1; j <= n; ++j) {
        const SCReal f = A[k][j] / A[k][k];
        for (int i = k + 1; i <= m; ++i) A[i][j] -= A[i][k] * f;
    }
}

void dbacksubstitute(int n, SCReal (*A)[5], SCReal* rhs, SCReal* x, int q) {
    // The last q unknowns must already be in x; the loop fills the rest from the bottom row up.
    for (int i = n - q; i >= 1; --i) {
        SCReal s;
        for (int j = i + 1; j <= n; ++j) s += A[i][j] * x[j];
        x[i] = (rhs[i] - s) / A[i][i];
    }
}

int s_solvequad(SCReal a, SCReal b, SCReal c, SCReal* t1, SCReal* t2, int& degenerate) {
    degenerate = 0;
    if (fabs(a) > plane::kTiny) {
        const SCReal D = b * b - plane::Int(4) * a * c;
        const SCReal h = SCReal(plane::kHalf) / a;
        // The tolerance grows with |b|. For t² - 2t + 1, D = 0 lies within e = 2e-6 and the single
        // root t = 1 is returned; a D just below zero counts as a double root too.
        const SCReal e = istiny(b) ? SCReal(kMillionth) : SCReal(kMillionth) * fabs(b);
        if (D < -e) return 0;
        if (fabs(D) >= e) {
            const SCReal s = sqrt(D);
            *t1 = (-b + s) * h;
            *t2 = (-b - s) * h;
            return 2;
        }
        // An undefined discriminant falls through to here too; keep it out.
        if (!D.IsFinite()) return 0;
        *t1 = *t2 = -b * h;
        return 1;
    }
    if (fabs(b) > plane::kTiny) {
        *t1 = *t2 = -c / b;
        return 1;
    }
    *t1 = *t2 = SCReal();
    // Neither t² nor t has a usable coefficient, so the equation cannot fix t, whatever c is.
    degenerate = 1;
    return 0;
}

void s_getalphabeta(int n, SCReal (*A)[5], SCReal* rhs, SCReal* beta, SCReal* alpha, int c, SCReal* d, int* fail) {
    const int p = n - c;
    // Each unknown is written as beta·t + alpha. Place n + 1 stands for the constant 1, prescribed
    // unknowns have beta 0, and the parameter has beta 1 and alpha 0. For 2x + y = 4 with y as the
    // parameter, x gets beta -0.5 and alpha 2.
    beta[n + 1] = SCReal();
    alpha[n + 1] = SCReal(real_one);
    for (int i = n - c + 1; i <= n; ++i) {
        beta[i] = SCReal();
        alpha[i] = d[i];
    }
    beta[p] = SCReal(real_one);
    alpha[p] = SCReal();
    for (int i = p - 1; i >= 1; --i) {
        if (PivotBelow(A[i][i], plane::kTiny)) {
            *fail = 1;
            return;
        }
        SCReal sb, sa;
        for (int j = i + 1; j <= n; ++j) {
            sb += A[i][j] * beta[j] / A[i][i];
            sa += A[i][j] * alpha[j] / A[i][i];
        }
        beta[i] = SCReal() - sb;
        alpha[i] = rhs[i] / A[i][i] - sa;
    }
}

void s_getquadcoeffs(int n, SCReal (*B)[6], SCReal* beta, SCReal* alpha, SCReal* qa, SCReal* qb, SCReal* qc) {
    SCReal a, b, c;
    for (int i = 1; i <= n + 1; ++i)
        for (int j = 1; j <= n + 1; ++j) {
            // Expands the form at beta·t + alpha into powers of t. Joining 2x + y = 4 with x² + y²
            // = 4 gives 1.25·t² - 2t + 0, so t is 1.6 or 0 and the points are (1.2, 1.6) and (2,
            // 0).
            a += B[i][j] * beta[i] * beta[j];
            b += B[i][j] * (beta[i] * alpha[j] + alpha[i] * beta[j]);
            c += B[i][j] * alpha[i] * alpha[j];
        }
    *qa = a;
    *qb = b;
    *qc = c;
}

int s_linearquad(int n, SCReal (*A)[5], SCReal* rhs, SCReal* x1, SCReal* x2, int* fail, SCReal (*B)[6], int c,
                 SCReal* d) {
    *fail = 0;
    int record[kSwapRecordSize][2];
    int count = 0;
    // m equations, c prescribed values and one parameter account for the n unknowns.
    const int m = n - c - 1;
    // Two or more prescribed values would ask for a column that does not
    // exist; fewer than one equation leaves nothing to eliminate.
    if (n > 4 || c < 0 || c > 1 || m < 1) {
        *fail = 1;
        return 0;
    }
    for (int k = 1; k <= m - 1; ++k) {
        int row = 0, col = 0;
        dfullpivot(n, A, k, &row, &col, fail, m);
        if (*fail) return 0;
        // The pivot's column and row are moved to k first, because deliminate divides by A[k][k].
        lq_swap_order(n, A, rhs, B, c, d, record, &count, col, k);
        dswaprows(n, A, rhs, k, row);
        deliminate(m, n, A, rhs, k);
    }
    // The smallest open coefficient of row m goes to the last column, away from the pivot. For 0·x
    // + 2y = 4 with nothing prescribed, x moves there as the parameter and y becomes the pivot.
    for (int q = 1; q <= c + 1; ++q) {
        const int v = n + 1 - q;
        const int col = dmininrow(v, A, m, q);
        if (col < 0) {
            *fail = 1;
            return 0;
        }
        lq_swap_order(n, A, rhs, B, c, d, record, &count, col, v);
    }
    // With a prescribed value the parameter takes the largest remaining
    // coefficient, which leaves a zero pivot when the last row has only one
    // nonzero entry (x = 0, or w = 0 in homogeneous form); then the pivot and
    // the parameter change places. Earlier pivot columns are not touched.
    const int t = n - c;
    if (PivotBelow(A[m][m], plane::kTiny) && fabs(A[m][t]) > fabs(A[m][m]))
        lq_swap_order(n, A, rhs, B, c, d, record, &count, m, t);
    int roots = 0;
    SCReal beta[6], alpha[6];
    for (int attempt = 0;; ++attempt) {
        s_getalphabeta(n, A, rhs, beta, alpha, c, d, fail);
        if (*fail) return 0;
        SCReal qa, qb, qc;
        s_getquadcoeffs(n, B, beta, alpha, &qa, &qb, &qc);
        int degenerate = 0;
        roots = s_solvequad(qa, qb, qc, &x1[n - c], &x2[n - c], degenerate);
        // Stops at the n-th attempt even if the quadratic is still degenerate; the count is then
        // 0.
        if (!degenerate || attempt == n - 1) break;
        // The quadratic says nothing about this unknown: try another one.
        lq_swap_order(n, A, rhs, B, c, d, record, &count, n - 1 - attempt, n);
    }
    // Both solutions are filled in even for a count of 0, when the parameter's place holds no
    // root, so callers must go by the count.
    for (int i = n - c + 1; i <= n; ++i) x1[i] = x2[i] = d[i];
    dbacksubstitute(n, A, rhs, x1, c + 1);
    dbacksubstitute(n, A, rhs, x2, c + 1);
    dreswapcols(n, x1, record, count);
    dreswapcols(n, x2, record, count);
    return roots;
}

namespace {

int QuadricChord(int n, SCReal (*A)[5], SCReal* rhs, SCReal* x1, SCReal* x2, int* fail, int c, int k, SCReal* centre,
          const SCReal& r, bool hyperboloid) {
    if (n < 1 || n > 4 || k < 0 || k > n) {
        *fail = 1;
        return 0;
    }
    SCReal B[7][6];
    SCReal e;
    for (int i = 1; i <= k; ++i) {
        const SCReal w = hyperboloid && i == k ? -SCReal(real_one) : SCReal(real_one);
        B[i][i] = w;
        // Multiplying out w·(x - centre)² splits the term in x over two mirrored entries. A circle
        // about (1, 2) with radius 3 gives -1 and -2 there, and 1 + 4 - 9 = -4 as the constant.
        B[i][n + 1] = B[n + 1][i] = -w * centre[i];
        e += w * centre[i] * centre[i];
    }
    // Coordinates beyond k do not enter the form. The array also serves as the prescribed values,
    // so with c = 1 the held coordinate takes its centre value, or 0 beyond k. The caller's array
    // is changed by this and by the solver's swaps.
    for (int i = k + 1; i <= n; ++i) centre[i] = SCReal();
    B[n + 1][n + 1] = e - r * r;
    return s_linearquad(n, A, rhs, x1, x2, fail, B, c, centre);
}

} // namespace

int s_spherechord(int n, SCReal (*A)[5], SCReal* rhs, SCReal* x1, SCReal* x2, int* fail, int c, int k,
                  SCReal* centre, SCReal r) {
    return QuadricChord(n, A, rhs, x1, x2, fail, c, k, centre, r, false);
}

int s_hyperboloidchord(int n, SCReal (*A)[5], SCReal* rhs, SCReal* x1, SCReal* x2, int* fail, int c, int k,
                       SCReal* centre, SCReal r) {
    return QuadricChord(n, A, rhs, x1, x2, fail, c, k, centre, r, true);
}
