#include "cas/linalg/VerifiedDeterminant.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace {

constexpr double kUnit = 0x1p-53;  // the unit roundoff of round to nearest

// A widening far above the rounding of any one step below, and far below
// the digits the caller wants proven: every bound computed in doubles is
// taken this much larger.
constexpr double kSafety = 1.01;

}  // namespace

bool verified_determinant(const std::vector<int64_t>& entries, int n, long double* low, long double* high) {
    if (n < 1 || entries.size() != static_cast<size_t>(n) * n) return false;
    const size_t order = static_cast<size_t>(n);
    // Each row scaled by a power of two (exact) so that its largest entry
    // lies in [1/2, 1): no overflow however long the entries.
    std::vector<double> a(order * order);
    long exponent2 = 0;
    std::vector<int> rowExponent(order, 0);
    bool exact = true;
    for (size_t i = 0; i < order; ++i) {
        double largest = 0;
        for (size_t j = 0; j < order; ++j) {
            const int64_t v = entries[i * order + j];
            const double d = static_cast<double>(v);
            // 2^63 itself would not convert back: such an entry is inexact.
            exact = exact && std::fabs(d) < 0x1p62 && static_cast<int64_t>(d) == v;
            a[i * order + j] = d;
            largest = std::max(largest, std::fabs(d));
        }
        if (largest == 0) return false;
        int e = 0;
        std::frexp(largest, &e);
        const double power = std::ldexp(1.0, -e);  // 2^-e, at least 2^-64: a product with it is exact
        for (size_t j = 0; j < order; ++j) a[i * order + j] *= power;
        exponent2 += e;
        rowExponent[i] = e;
    }

    // Gaussian elimination with partial pivoting: L below the diagonal
    // (its unit diagonal implied), U on and above it.
    std::vector<double> lu = a;
    std::vector<size_t> rows(order);
    for (size_t i = 0; i < order; ++i) rows[i] = i;
    bool negative = false;
    for (size_t k = 0; k < order; ++k) {
        size_t p = k;
        for (size_t i = k + 1; i < order; ++i)
            if (std::fabs(lu[i * order + k]) > std::fabs(lu[p * order + k])) p = i;
        if (lu[p * order + k] == 0) return false;
        if (p != k) {
            std::swap_ranges(lu.begin() + static_cast<std::ptrdiff_t>(k * order),
                             lu.begin() + static_cast<std::ptrdiff_t>((k + 1) * order),
                             lu.begin() + static_cast<std::ptrdiff_t>(p * order));
            std::swap(rows[k], rows[p]);
            negative = !negative;
        }
        const double pivot = lu[k * order + k];
        const double* top = &lu[k * order];
        for (size_t i = k + 1; i < order; ++i) {
            double* row = &lu[i * order];
            const double f = row[k] / pivot;
            row[k] = f;
            for (size_t j = k + 1; j < order; ++j) row[j] -= f * top[j];
        }
    }

    // XL ~ inverse of L, exactly unit lower triangular, row by row:
    // XL_i = e_i - sum over k < i of L_ik XL_k.
    std::vector<double> xl(order * order, 0.0);
    for (size_t i = 0; i < order; ++i) {
        double* row = &xl[i * order];
        row[i] = 1;
        for (size_t k = 0; k < i; ++k) {
            const double f = lu[i * order + k];
            const double* other = &xl[k * order];
            for (size_t j = 0; j <= k; ++j) row[j] -= f * other[j];
        }
    }
    // XU ~ inverse of U, exactly upper triangular, from the last row up:
    // XU_i = (e_i - sum over k > i of U_ik XU_k) / U_ii.
    std::vector<double> xu(order * order, 0.0);
    for (size_t i = order; i-- > 0;) {
        double* row = &xu[i * order];
        row[i] = 1;
        for (size_t k = i + 1; k < order; ++k) {
            const double f = lu[i * order + k];
            const double* other = &xu[k * order];
            for (size_t j = k; j < order; ++j) row[j] -= f * other[j];
        }
        const double pivot = lu[i * order + i];
        for (size_t j = i; j < order; ++j) row[j] /= pivot;
    }

    // C = XL P A, each entry a sum of at most n products taken in order, so
    // within gamma |XL| |PA| of its value (and for entries a double could
    // not hold, their own rounding u |XL| |PA| more).
    std::vector<double> c(order * order, 0.0);
    for (size_t i = 0; i < order; ++i) {
        double* row = &c[i * order];
        for (size_t k = 0; k <= i; ++k) {
            const double f = xl[i * order + k];
            const double* other = &a[rows[k] * order];
            for (size_t j = 0; j < order; ++j) row[j] += f * other[j];
        }
    }

    // B - I = (C - U) XU + (U XU - I), so the row sums of |B - I| are at
    // most those of |C - U| |XU|, of C's rounding times |XU| and of
    // |U XU - I| with the rounding of U XU, gamma |U| |XU|. Only row sums
    // are needed, so they are taken on the vector w = |XU| e.
    const double m = static_cast<double>(n) + 2;
    if (m * kUnit > 1e-6) return false;
    const double gamma = kSafety * m * kUnit / (1 - m * kUnit);
    const double grow = 1 + 4 * gamma;  // the roundings of these sums of non-negative terms
    std::vector<double> w(order, 0.0), v(order, 0.0), g(order);
    for (size_t i = 0; i < order; ++i)
        for (size_t j = i; j < order; ++j) w[i] += std::fabs(xu[i * order + j]);
    for (size_t i = 0; i < order; ++i)
        for (size_t j = 0; j < order; ++j) v[i] += std::fabs(a[rows[i] * order + j]) * w[j];
    double rho = 0;
    for (size_t i = 0; i < order; ++i) {
        std::fill(g.begin(), g.end(), 0.0);
        double fromU = 0;
        for (size_t k = i; k < order; ++k) {
            const double f = lu[i * order + k];
            const double* other = &xu[k * order];
            for (size_t j = k; j < order; ++j) g[j] += f * other[j];
            fromU += std::fabs(f) * w[k];
        }
        double off = 0, fromA = 0, disc = 0;
        for (size_t k = 0; k < order; ++k) off += std::fabs(c[i * order + k] - (k >= i ? lu[i * order + k] : 0.0)) * w[k];
        for (size_t k = 0; k <= i; ++k) fromA += std::fabs(xl[i * order + k]) * v[k];
        for (size_t j = 0; j < order; ++j) disc += std::fabs(g[j] - (i == j ? 1.0 : 0.0));
        const double radius = (off + (gamma + (exact ? 0 : kSafety * kUnit)) * fromA) * grow * grow + gamma * fromU * grow;
        // Below the normal range a product rounds to within 2^-1074: far
        // below 1E-300 for all n of them.
        rho = std::max(rho, (disc + radius) * grow + 1e-300);
    }
    // With D the diagonal of B, det B = det D det(I + H), H = D^-1 (B - D).
    // H has a zero diagonal and, by Gershgorin's discs, eigenvalues within
    // sigma of 0 that sum to 0, so |det(I + H) - 1| <= (1 + sigma)^n - 1 -
    // n sigma <= (n sigma)^2 / (2 (1 - n sigma)): the rows' bound above is
    // needed to second order only. det D is needed to first order, so the
    // diagonal is taken again, closely.
    if (!(rho < 1e-3)) return false;
    const double ns = static_cast<double>(n) * rho / (1 - rho) * grow;
    if (!(ns < 1e-3)) return false;
    const double second = ns * ns / (2 * (1 - ns)) * kSafety;

    // C_ik for k <= i is sum over j <= i of Y_ij M_jk, with Y = XL times the
    // rows' powers of two and M the integers. Each row of Y is split into
    // Y1 on a grid of 2^(t - s) below its largest power 2^t, whose products
    // with integers below 2^bits and their sums stay below 2^53 (exact),
    // and the small remainder Y2, whose rounding hardly counts.
    if (!exact) return false;
    double largestEntry = 0;
    std::vector<double> column(order, 0.0);  // sum over all rows of |M_jk|
    for (size_t i = 0; i < order; ++i)
        for (size_t j = 0; j < order; ++j) {
            const double v = std::fabs(static_cast<double>(entries[i * order + j]));
            largestEntry = std::max(largestEntry, v);
            column[j] += v;
        }
    int bits = 0;
    std::frexp(largestEntry, &bits);  // largestEntry < 2^bits
    int terms = 0;
    while ((size_t{1} << terms) < order) ++terms;
    // At most 50, so that every |y| < 2^(grid + 50) rounds as below.
    const int split = std::min(53 - bits - terms, 50);
    if (split < 20) return false;
    // The integers row by row in the elimination's order, as doubles.
    std::vector<double> pm(order * order);
    for (size_t i = 0; i < order; ++i)
        for (size_t j = 0; j < order; ++j) pm[i * order + j] = static_cast<double>(entries[rows[i] * order + j]);
    std::vector<double> rowPower(order);
    for (size_t i = 0; i < order; ++i) rowPower[i] = std::ldexp(1.0, -rowExponent[rows[i]]);
    std::vector<double> y1(order), y2(order), c1(order), c2(order);
    double relative = 0;  // the sum of the diagonal's relative radii
    double diagonal = 1;
    long exponentD = 0;
    for (size_t i = 0; i < order; ++i) {
        double largest = 0;
        for (size_t j = 0; j <= i; ++j) {
            y1[j] = xl[i * order + j] * rowPower[j];
            largest = std::max(largest, std::fabs(y1[j]));
        }
        int top = 0;
        std::frexp(largest, &top);
        const int grid = top - split;
        // Adding and taking away 1.5 2^(grid + 52) rounds to a multiple of
        // 2^grid every |y| < 2^(grid + 51).
        const double rounder = std::ldexp(1.5, grid + 52);
        for (size_t j = 0; j <= i; ++j) {
            const double y = y1[j];
            y1[j] = (y + rounder) - rounder;
            y2[j] = y - y1[j];
        }
        std::fill(c1.begin(), c1.begin() + static_cast<std::ptrdiff_t>(i + 1), 0.0);
        std::fill(c2.begin(), c2.begin() + static_cast<std::ptrdiff_t>(i + 1), 0.0);
        for (size_t j = 0; j <= i; ++j) {
            const double* mrow = &pm[j * order];
            const double f1 = y1[j], f2 = y2[j];
            for (size_t k = 0; k <= i; ++k) {
                c1[k] += f1 * mrow[k];
                c2[k] += f2 * mrow[k];
            }
        }
        double s1 = 0, s2 = 0, a1 = 0, a2 = 0, a3 = 0;
        for (size_t k = 0; k <= i; ++k) {
            const double x = xu[k * order + i];
            s1 += c1[k] * x;
            s2 += c2[k] * x;
            a1 += std::fabs(c1[k] * x);
            a2 += std::fabs(c2[k] * x);
            a3 += column[k] * std::fabs(x);
        }
        const double bii = s1 + s2;
        if (!(bii > 0.5)) return false;
        const double halfGrid = std::ldexp(1.0, grid - 1);
        const double radius = (gamma * (a1 + a2 + halfGrid * a3) + kUnit * bii) * grow * grow;
        relative += radius / bii * grow;
        diagonal *= bii;
        int e = 0;
        diagonal = std::frexp(diagonal, &e);
        exponentD += e;
    }
    if (!(relative < 1e-6)) return false;
    const double detB = (relative / (1 - relative) + second) * kSafety;

    // det(XU), kept in [1/2, 1) by powers of two: n roundings.
    double product = 1;
    long exponentXU = 0;
    for (size_t i = 0; i < order; ++i) {
        product *= xu[i * order + i];
        int e = 0;
        product = std::frexp(product, &e);
        exponentXU += e;
    }
    const double centre = (negative ? -diagonal : diagonal) / product;
    // The two products' and the quotient's roundings, the two of low and
    // high, and 1E-18 beyond what the caller's 24-digit conversion may lose.
    const double width = (detB + kSafety * (2 * m + 4) * kUnit) * kSafety + 1e-18;
    if (!(width < 1e-9)) return false;
    double lo = centre * (1 - width), hi = centre * (1 + width);
    if (lo > hi) std::swap(lo, hi);
    const long shift = exponent2 + exponentD - exponentXU;
    if (shift > 16000 || shift < -16000) return false;
    *low = std::ldexp(static_cast<long double>(lo), static_cast<int>(shift));
    *high = std::ldexp(static_cast<long double>(hi), static_cast<int>(shift));
    return std::isfinite(*low) && std::isfinite(*high) && *low != 0 && *high != 0;
}
