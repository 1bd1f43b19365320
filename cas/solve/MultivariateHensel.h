// Multivariate Hensel lifting of a two-factor split: from the factors of
// the image in the main variable (variable 0) at a point for variables
// 1..n, the factors in all variables, lifted one variable at a time modulo
// P^l by Taylor expansion around the point and multivariate Diophantine
// equations.
#pragma once

#include <cstdint>
#include <vector>

#include "cas/solve/SparsePoly.h"

namespace sparse_poly {

// A = U*W lifted from A(point) = U0*W0 (U0, W0 in variable 0 only, coprime
// modulo the prime P, with leading coefficients lcU(point) and
// lcW(point)), the leading coefficients in variable 0 imposed as lcU and
// lcW. point[j - 1] is the value of variable j. True when the lifted pair
// (coefficients read in the symmetric range of m = P^l) multiplies out to A
// exactly. The break key is polled.
bool multivariate_hensel(const Poly& A, const Poly& U0, const Poly& W0, const Poly& lcU, const Poly& lcW,
                     const std::vector<int64_t>& point, int64_t P, int64_t m, Poly* U, Poly* W);

} // namespace sparse_poly
