#include "kernel/regression/ExactLeastSquares.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <utility>

#include "kernel/common/KernelConstants.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelState.h"
#include "numbers/Cal.h"
#include "numbers/DoubleBackend.h"

namespace {

// ln 10 · 10^60, rounded: 15 places more than the logarithms keep, so
// that 999 times it is still right to 45 places.
constexpr const char* kLn10 = "2302585092994045684017991454684364207601101488628772976033328";
constexpr int kLogPlaces = 45, kLn10Places = 60;

// A real as m·10^p: m an integer of at most 15 digits with no trailing
// zero (0 for zero), negative apart.
struct Parts {
    uint64_t m = 0;
    int p = 0;
    bool negative = false;
};

// False for bytes that are no proper decimal: a digit above 9, or an
// exponent word outside its code (data read from a damaged file).
bool partsOf(const obcd& x, Parts* d) {
    *d = Parts{};
    for (int k = 1; k <= 15; ++k) {
        const unsigned char byte = x.b[k / 2];
        const unsigned digit = (k & 1) ? byte & 0x0F : byte >> 4;
        if (digit > 9) return false;
        d->m = d->m * 10 + digit;
    }
    if (d->m == 0) return true;
    uint16_t w = obcd_expword(&x);
    if (!obcd_word_is_coded(w)) return false;
    if (w >= 0x5000) {
        d->negative = true;
        w = static_cast<uint16_t>(w - 0x5000);
    }
    const int e = ((w >> 12) & 15) * 1000 + ((w >> 8) & 15) * 100 + ((w >> 4) & 15) * 10 + (w & 15) - 1000;
    d->p = e - 14;
    while (d->m % 10 == 0) {
        d->m /= 10;
        ++d->p;
    }
    return true;
}

int digitCount(uint64_t m) {
    int n = 1;
    while (m >= 10) {
        m /= 10;
        ++n;
    }
    return n;
}

// The most orders of magnitude that the integers of a list span: below
// that, relative to the largest value, values count only to that place
// (rounded). It bounds the work on data that span the whole range of the
// reals (1E-999 beside 1E999), where no fit means anything anyway.
constexpr int kXSpan = 120, kYSpan = 400;

// The values as integers over their common power of ten, which goes into
// *exp10.
std::vector<ExactInteger> integersOf(const std::vector<ExactDecimal>& values, int span, int* exp10) {
    int lowest = INT_MAX, highest = INT_MIN;
    for (const ExactDecimal& v : values)
        if (!v.m.isZero()) {
            lowest = std::min(lowest, v.p);
            highest = std::max(highest, v.p + v.digits - 1);
        }
    if (lowest == INT_MAX) lowest = 0;
    if (highest != INT_MIN && highest - lowest > span) lowest = highest - span;
    std::vector<ExactInteger> out(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        const ExactDecimal& v = values[i];
        if (v.m.isZero()) continue;
        if (v.p >= lowest) {
            out[i] = v.m.timesPowerOfTen(v.p - lowest);
            continue;
        }
        const ExactInteger unit = ExactInteger::fromUnsigned(1).timesPowerOfTen(lowest - v.p);
        ExactInteger q, r;
        ExactInteger::divide(v.m, unit, &q, &r);
        const ExactInteger twice = r + r;
        if (!(twice.isNegative() ? (-twice - unit) : (twice - unit)).isNegative())
            q += ExactInteger::fromSigned(v.m.isNegative() ? -1 : 1);
        out[i] = q;
    }
    *exp10 = lowest;
    return out;
}

} // namespace

bool ExactDecimalOf(const obcd& x, ExactDecimal* out) {
    Parts d;
    if (!partsOf(x, &d)) return false;
    const ExactInteger m = ExactInteger::fromUnsigned(d.m);
    *out = ExactDecimal{d.negative ? -m : m, d.p, digitCount(d.m)};
    return true;
}

namespace {

// Fixed point with 160 binary places (48 decimal places) for the
// logarithms, and the grid of e^(j/1024) for j = 0..2357 (up to ln 10) on
// which they start: ln t = j/1024 + 2·atanh(z) with z = (t - g)/(t + g)
// below 5E-4, so that the series takes eight terms.
constexpr int kFixed = 160, kGridShift = 10, kGridSize = 2358;

ExactInteger fixedOne() { return ExactInteger::fromUnsigned(1).shiftedLeft(kFixed); }

ExactInteger fixedProduct(const ExactInteger& a, const ExactInteger& b) { return (a * b).shiftedRight(kFixed); }

const std::vector<ExactInteger>& logarithmGrid() {
    static const std::vector<ExactInteger> grid = [] {
        // e^(1/1024) by its series; each step of the grid adds at most a
        // unit of the last place, 2358 of them stay below 1E-44.
        ExactInteger term = fixedOne(), step = term;
        for (uint64_t k = 1; !term.isZero(); ++k) {
            term = term.shiftedRight(kGridShift) / ExactInteger::fromUnsigned(k);
            step += term;
        }
        std::vector<ExactInteger> g(kGridSize);
        g[0] = fixedOne();
        for (int j = 1; j < kGridSize; ++j) g[j] = fixedProduct(g[j - 1], step);
        return g;
    }();
    return grid;
}

} // namespace

bool ExactLogarithm(const obcd& x, ExactDecimal* out) {
    // x = t·10^K with t = m/10^(L-1) in [1, 10): ln x = ln t + K·ln 10.
    static const ExactInteger ln10 = ExactInteger::fromDigits(kLn10);
    static const ExactInteger dropped = ExactInteger::fromUnsigned(1).timesPowerOfTen(kLn10Places - kLogPlaces);
    static const ExactInteger scale = ExactInteger::fromUnsigned(1).timesPowerOfTen(kLn10Places);
    const std::vector<ExactInteger>& grid = logarithmGrid();
    Parts d;
    if (!partsOf(x, &d) || d.m == 0 || d.negative) return false;
    const int L = digitCount(d.m), K = d.p + L - 1;
    const double y0 = std::log(static_cast<double>(d.m)) - (L - 1) * std::log(10.0);
    const int j = std::clamp(static_cast<int>(y0 * (1 << kGridShift)), 0, kGridSize - 1);
    // z = (m - 10^(L-1)·g)/(m + 10^(L-1)·g) in fixed point.
    const ExactInteger mt = ExactInteger::fromUnsigned(d.m).shiftedLeft(kFixed);
    const ExactInteger g = grid[j].timesPowerOfTen(L - 1);
    const ExactInteger z = (mt - g).shiftedLeft(kFixed) / (mt + g);
    const ExactInteger z2 = fixedProduct(z, z);
    ExactInteger atanh = z, power = z, product, term; // storage reused by the terms
    for (uint32_t k = 3; !power.isZero(); k += 2) {
        ExactInteger::multiply(power, z2, &product);
        product.shiftRight(kFixed);
        std::swap(power, product);
        term = power;
        term.divideSmall(k);
        atanh += term;
    }
    const ExactInteger lnT = ExactInteger::fromUnsigned(static_cast<uint64_t>(j)).shiftedLeft(kFixed - kGridShift) +
                             atanh.shiftedLeft(1);
    const ExactInteger lnX = (lnT * scale).shiftedRight(kFixed) + ln10 * ExactInteger::fromSigned(K);
    const ExactInteger value = lnX / dropped;
    *out = ExactDecimal{value, -kLogPlaces, static_cast<int>(value.digits().size())};
    return true;
}

uint16_t ExactQuotientToReal(const ExactInteger& n, const ExactInteger& d, int exp10, obcd* out) {
    if (n.isZero()) {
        Cal_setn_OBC(0, out);
        return 0;
    }
    const bool negative = n.isNegative() != d.isNegative();
    const ExactInteger an = n.isNegative() ? -n : n, ad = d.isNegative() ? -d : d;
    // q = |n|/|d| · 10^s with 18 or 19 digits.
    const int s = 18 + static_cast<int>(ad.digits().size()) - static_cast<int>(an.digits().size());
    ExactInteger q;
    if (s >= 0)
        q = an.timesPowerOfTen(s) / ad;
    else
        q = an / ad.timesPowerOfTen(-s);
    bool fits = false;
    uint64_t v = q.magnitude(&fits);
    if (!fits) return KERR_OVERFLOW; // cannot happen: q < 10^19
    std::string digits = std::to_string(v);
    int decpt = static_cast<int>(digits.size()) - s + exp10; // |n/d|·10^exp10 = 0.digits·10^decpt
    const bool up = digits[15] >= '5';
    digits.resize(15);
    if (up) {
        int k = 14;
        for (; k >= 0 && digits[k] == '9'; --k) digits[k] = '0';
        if (k >= 0) {
            ++digits[k];
        } else {
            digits.insert(digits.begin(), '1');
            digits.resize(15);
            ++decpt;
        }
    }
    const int limit = KernelInfiniteExponent();
    if (decpt - 1 > limit) return KERR_OVERFLOW;
    if (decpt - 1 < -limit) {
        Cal_setn_OBC(0, out);
        return 0;
    }
    char buffer[16];
    std::copy(digits.begin(), digits.end(), buffer);
    buffer[15] = 0;
    Cal_asciito_OBC(buffer, decpt, negative ? 1 : 0, out);
    return 0;
}

uint16_t ExactLeastSquares::load(const std::vector<ExactDecimal>& x, const std::vector<ExactDecimal>& y,
                                 const std::vector<ExactDecimal>* w, int degree) {
    degree_ = degree;
    const std::vector<ExactInteger> X = integersOf(x, kXSpan, &xExp_), Y = integersOf(y, kYSpan, &yExp_);
    int wExp = 0;
    std::vector<ExactInteger> W;
    if (w) W = integersOf(*w, kYSpan, &wExp);
    powerSums_.assign(2 * degree + 1, ExactInteger());
    momentSums_.assign(degree + 1, ExactInteger());
    squareSum_ = ExactInteger();
    const ExactInteger one = ExactInteger::fromUnsigned(1);
    ExactInteger power, next, product; // storage reused from point to point
    for (size_t i = 0; i < X.size(); ++i) {
        const ExactInteger& weight = w ? W[i] : one;
        if (weight.isZero()) continue;
        power = weight; // W·X^j
        for (int j = 0; j <= 2 * degree; ++j) {
            if (j) {
                ExactInteger::multiply(power, X[i], &next);
                std::swap(power, next);
            }
            powerSums_[j] += power;
            if (j <= degree) {
                ExactInteger::multiply(power, Y[i], &product);
                momentSums_[j] += product;
            }
            if (KernelBreakCheck()) return KERR_BREAK;
        }
        if (degree == 1) {
            ExactInteger::multiply(weight, Y[i], &power);
            ExactInteger::multiply(power, Y[i], &next);
            squareSum_ += next;
        }
    }
    return 0;
}

uint16_t ExactLeastSquares::coefficients(obcd* out) const {
    // Fraction-free elimination of S·g = T with S(r, c) = Σ W·X^(r+c) and
    // T(r) = Σ W·X^r·Y; the coefficient of x^c is g(c)·10^(yExp - c·xExp).
    const int m = degree_ + 1;
    std::vector<std::vector<ExactInteger>> a(m, std::vector<ExactInteger>(m + 1));
    for (int r = 0; r < m; ++r) {
        for (int c = 0; c < m; ++c) a[r][c] = powerSums_[r + c];
        a[r][m] = momentSums_[r];
    }
    ExactInteger previous = ExactInteger::fromUnsigned(1);
    for (int k = 0; k < m; ++k) {
        if (a[k][k].isZero()) {
            int p = k + 1;
            while (p < m && a[p][k].isZero()) ++p;
            if (p == m) return KERR_NO_SOLUTION;
            std::swap(a[k], a[p]);
        }
        for (int i = k + 1; i < m; ++i) {
            for (int j = k + 1; j <= m; ++j) a[i][j] = (a[i][j] * a[k][k] - a[i][k] * a[k][j]) / previous;
            a[i][k] = ExactInteger();
            if (KernelBreakCheck()) return KERR_BREAK;
        }
        previous = a[k][k];
    }
    // a(m-1, m-1) is the determinant up to its sign; g(c)·det is an integer
    // (Cramer), so each division below is exact.
    const ExactInteger det = a[m - 1][m - 1];
    std::vector<ExactInteger> g(m);
    g[m - 1] = a[m - 1][m];
    for (int i = m - 2; i >= 0; --i) {
        ExactInteger s = det * a[i][m];
        for (int j = i + 1; j < m; ++j) s = s - a[i][j] * g[j];
        g[i] = s / a[i][i];
    }
    for (int c = 0; c < m; ++c)
        if (uint16_t e = ExactQuotientToReal(g[c], det, yExp_ - c * xExp_, &out[c])) return e;
    return 0;
}

void ExactLeastSquares::correlation(obcd* r, obcd* r2) const {
    const ExactInteger& n = powerSums_[0];
    const ExactInteger A = n * momentSums_[1] - powerSums_[1] * momentSums_[0];
    const ExactInteger B = n * powerSums_[2] - powerSums_[1] * powerSums_[1];
    const ExactInteger C = n * squareSum_ - momentSums_[0] * momentSums_[0];
    if (B.isZero() || C.isZero()) {
        Cal_setundef_OBC(r);
        Cal_setundef_OBC(r2);
        return;
    }
    // r² = A²/(B·C) lies in [0, 1], so it is always in range.
    ExactQuotientToReal(A * A, B * C, 0, r2);
    *r = *r2;
    Cal_sqrt_OBC(r);
    if (A.isNegative()) Cal_minus_OBC(r);
}
