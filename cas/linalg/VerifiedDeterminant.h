// An enclosure of the determinant of an integer matrix, from an
// elimination in doubles and a bound on everything it may have missed: the
// approximate inverses XL and XU of the computed factors make
// B = XL P A XU close to the identity, B is taken with a bound on every
// rounding, and Gershgorin's discs of B bound its eigenvalues and so its
// determinant. det(XL) is 1 and det(XU) the product of its diagonal, so
// det(A) = sign(P) det(B) / det(XU). The bound is proven whatever the
// rounding did; it is only as tight as the matrix is well conditioned.
#pragma once

#include <cstdint>
#include <vector>

// The n x n matrix of entries (row by row, each below 2^63 in magnitude):
// true with low <= det <= high, both of the determinant's sign and
// relatively within 1E-9 of each other; false when the elimination meets a
// zero pivot or the bound is wider than that.
bool verified_determinant(const std::vector<int64_t>& entries, int n, long double* low, long double* high);
