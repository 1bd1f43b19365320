// Small dense solvers on caller-owned arrays; nothing allocates.
//
// The Gauss family solves n×n systems (indices from 0, row i of A starting
// at i·stride) by elimination with partial pivoting. The linear-quadratic
// family (indices from 1, index 0 unused, n <= 4) finds the up to two
// solutions of n unknowns bound by m = n - c - 1 linear equations, one
// quadratic Σ B[i][j]·x_i·x_j = 0 over i, j <= n + 1 with x_(n+1) = 1, and c
// prescribed values taken from d: the meets of a line or plane with a conic
// or quadric. Callers read fail before the count.
#pragma once

#include "core/SCReal.h"

// Back substitution takes a diagonal below 1e-10 as zero when set, below
// 1e-30 when clear. The polynomial regressions clear it around their call.
extern bool UseNormalTiny;

// 0 solved; 1 singular (*singular = 1), with x not written.
int s_newgauss(int n, SCReal* A, SCReal* b, SCReal* x, int* singular, int stride);
// The row from k down with the largest |A[r][k]| (the first of equals);
// *singular = 1 when that is below 1e-30.
void s_maxincol(int n, SCReal* A, int k, int* pivotRow, int* singular, int stride);
void s_swaprows(int n, SCReal* A, SCReal* b, int k, int r, int stride);
// Clears column k below row k (the column itself is left as it was).
void s_eliminate(int n, SCReal* A, SCReal* b, int k, int stride);
void s_backsubstitute(int n, SCReal* A, SCReal* b, SCReal* x, int stride);
void swaps_scalar(SCReal* a, SCReal* b);
// Returns the former *a.
int dswapint(int* a, int* b);

// The largest |A[i][j]| over rows k..m (up to n) and, in each row i,
// columns i..n; fail 1 when it is below 1e-10.
void dfullpivot(int n, SCReal (*A)[5], int k, int* pivotRow, int* pivotCol, int* fail, int m);
// The column holding the p-th smallest |A[r][j]| among columns r..n; -1
// when there are fewer than p of them.
int dmininrow(int n, SCReal (*A)[5], int r, int p);
void dswaprows(int n, SCReal (*A)[5], SCReal* rhs, int k, int r);
// Exchanges columns i and j in rows 1..rows and records the exchange.
void dswapcols(int rows, SCReal (*A)[5], int (*record)[2], int* count, int i, int j);
// Undoes the recorded exchanges on a solution, last first.
void dreswapcols(int n, SCReal* x, int (*record)[2], int count);
// Renumbers unknown i as j in the quadratic.
void dswaprowcol(int size, SCReal (*B)[6], int i, int j);
// Renumbers unknowns i and j in A (recorded), d and B.
void lq_swap_order(int n, SCReal (*A)[5], SCReal* rhs, SCReal (*B)[6], int c, SCReal* d, int (*record)[2],
                   int* count, int i, int j);
void deliminate(int m, int n, SCReal (*A)[5], SCReal* rhs, int k);
// Rows 1..n-q for x[1..n-q], x[n-q+1..n] being known.
void dbacksubstitute(int n, SCReal (*A)[5], SCReal* rhs, SCReal* x, int q);
// The real roots (0-2) of a·t² + b·t + c = 0; a double root within 1e-6 of
// |b| counts once. degenerate 1 when a and b are both tiny.
int s_solvequad(SCReal a, SCReal b, SCReal c, SCReal* t1, SCReal* t2, int& degenerate);
// Every unknown as alpha[i] + beta[i]·t after elimination, the unknown at
// n - c being t and the last c fixed.
void s_getalphabeta(int n, SCReal (*A)[5], SCReal* rhs, SCReal* beta, SCReal* alpha, int c, SCReal* d, int* fail);
void s_getquadcoeffs(int n, SCReal (*B)[6], SCReal* beta, SCReal* alpha, SCReal* qa, SCReal* qb, SCReal* qc);
// The count of solutions (0-2) in x1, x2 (both the same for one). fail 1
// for a singular linear part, and for shapes outside n <= 4, m >= 1,
// 0 <= c <= 1.
int s_linearquad(int n, SCReal (*A)[5], SCReal* rhs, SCReal* x1, SCReal* x2, int* fail, SCReal (*B)[6], int c,
                 SCReal* d);
// The linear part met with Σ_(i<=k) (x_i - centre_i)² = r² (a cylinder for
// k < n); centre[k+1..n] become 0 and centre serves as d.
int s_spherechord(int n, SCReal (*A)[5], SCReal* rhs, SCReal* x1, SCReal* x2, int* fail, int c, int k,
                  SCReal* centre, SCReal r);
// The same with the k-th square subtracted: a hyperboloid.
int s_hyperboloidchord(int n, SCReal (*A)[5], SCReal* rhs, SCReal* x1, SCReal* x2, int* fail, int c, int k,
                       SCReal* centre, SCReal r);
