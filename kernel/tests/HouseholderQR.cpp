/*
 * Factors a matrix column by column with Householder reflections and uses the stored reflections
 * to solve least-squares problems. Cal_qrFactor leaves the reflection vectors in the matrix and
 * the diagonal of R in a separate list, and Cal_qrSolve needs both from a factorisation that
 * covers columns 1 to last. Matrix and lists are changed in place in one work folder, so a break
 * or a failed element access can leave them partly updated.
 */
#include "kernel/tests/HouseholderQR.h"

#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "kernel/common/KernelState.h"
#include "kernel/common/KernelTemporary.h"
#include "kernel/tests/TestElements.h"
#include "kernel/tests/TestSteps.h"
#include "numbers/format/ObcdOperators.h"

using kernum::K;
using kernum::kOne;
using kernum::kZero;
using teststep::errorOf;

namespace {

constexpr const char* kWork = "@APLWORK";
// The two scales are reciprocals, applied before squaring: 1E+60 becomes 1E+10, whose square is
// 1E+20 instead of 1E+120.
constexpr obcd kBig = K("1E+50");
constexpr obcd kTiny = K("1E-50");
constexpr obcd kMinusTwo = K("-2");

// A column of the matrix or a list, addressed by 1-based rows.
struct Vector {
    CalListRef ref;
    bool matrix;
    uint32_t column; // 1-based, matrices only

    // Rows and columns are 1-based here while the element functions count from 0, hence the
    // subtractions; row 0 would wrap around.
    uint16_t get(uint32_t row, obcd* x) const {
        return matrix ? TestMatrixElement(ref, row - 1, column - 1, x) : TestListElement(ref, row - 1, x);
    }
    uint16_t put(uint32_t row, const obcd& x) const {
        return matrix ? TestSetMatrixElement(ref, row - 1, column - 1, x) : TestSetListElement(ref, row - 1, x);
    }
};

uint16_t dimensions(const char* matrix, uint32_t* rows, uint32_t* columns) {
    return ClibGetMatInfo(kWork, matrix, nullptr, nullptr, nullptr, rows, columns) ? KERR_MEMORY : 0;
}

// x := H_k x over rows k..m, H_k = I - 2 v vᵀ with v in rows k..m of
// column k.
uint16_t reflect(const char* matrix, uint32_t k, uint32_t m, const Vector& x) {
    // The first pass gathers d = v·x, the second adds -2d·v. For v = (0.6, 0.8) and x = (3, 4), d
    // is 5, s is -10 and x becomes (-3, -4). x must not be column k itself, since v is read again
    // while x is being written.
    const Vector v{{kWork, matrix}, true, k};
    obcd d = kZero;
    for (uint32_t r = k; r <= m; ++r) {
        obcd a{}, b{};
        if (v.get(r, &a) || x.get(r, &b)) return KERR_MEMORY;
        d = d + a * b;
        if (KernelBreakCheck()) return KERR_BREAK;
    }
    const obcd s = kMinusTwo * d;
    for (uint32_t r = k; r <= m; ++r) {
        obcd a{}, b{};
        if (v.get(r, &a) || x.get(r, &b)) return KERR_MEMORY;
        const obcd y = s * a + b;
        if (uint16_t e = errorOf(y)) return e;
        if (x.put(r, y)) return KERR_MEMORY;
        if (KernelBreakCheck()) return KERR_BREAK;
    }
    return 0;
}

} // namespace

uint16_t Cal_vecNorm(const char* folder, const char* matrix, uint32_t row, uint32_t column, int32_t count,
                     obcd* result) {
    if (count < 0) {
        Cal_seterr_OBC(KERR_DIMENSION, result);
        return KERR_DIMENSION;
    }
    *result = kZero;
    if (count == 0) return 0;
    const CalListRef m{folder, matrix};
    if (count == 1) {
        obcd x{};
        if (TestMatrixElement(m, row, column, &x)) return KERR_MEMORY;
        *result = fabs(x);
        return errorOf(*result);
    }
    obcd big = kZero, mid = kZero, small = kZero;
    for (int32_t i = 0; i < count; ++i) {
        obcd x{};
        if (TestMatrixElement(m, row + static_cast<uint32_t>(i), column, &x)) return KERR_MEMORY;
        x = fabs(x);
        if (kernum::ge(x, kBig)) big = big + kernum::squared(kTiny * x);
        else if (kernum::gt(x, kTiny)) mid = mid + kernum::squared(x);
        // Once a large element is seen, tiny ones cannot change the sum.
        else if (kernum::eq0(big) && kernum::ne(x, kZero)) small = small + kernum::squared(kBig * x);
        if (uint16_t e = KernelBreakCheck()) {
            Cal_seterr_OBC(e, result);
            return e;
        }
    }
    // The sums are brought to one scale before the root. Elements 3E+60 and 4E+60 give big =
    // 25E+20, whose root 5E+10 times 1E+50 is 5E+60.
    if (kernum::ne(big, kZero)) *result = sqrt(big + (kTiny * mid) * kTiny) * kBig;
    else if (kernum::ne(mid, kZero)) *result = sqrt(mid + (small * kTiny) * kTiny);
    else *result = sqrt(small) * kTiny;
    return errorOf(*result);
}

uint16_t Cal_qrFactor(const char* matrix, const char* diagonal, int32_t first, int32_t last) {
    uint32_t m = 0, columns = 0;
    if (dimensions(matrix, &m, &columns)) return KERR_MEMORY;
    if (last < 1 || static_cast<int64_t>(m) < last || first < 1) return KERR_DIMENSION;
    const uint32_t f = static_cast<uint32_t>(first), l = static_cast<uint32_t>(last);
    // Columns first..last must hold unreduced data on entry. The earlier reflections are applied
    // in ascending order, the order in which they were made; with first = 1 nothing runs.
    for (uint32_t k = 1; k < f; ++k)
        for (uint32_t c = f; c <= l; ++c) {
            if (uint16_t e = reflect(matrix, k, m, {{kWork, matrix}, true, c})) return e;
            if (KernelBreakCheck()) return KERR_BREAK;
        }
    const Vector diag{{kWork, diagonal}, false, 0};
    for (uint32_t j = f; j <= l; ++j) {
        const Vector col{{kWork, matrix}, true, j};
        obcd norm{};
        if (uint16_t e = Cal_vecNorm(kWork, matrix, j - 1, j - 1, static_cast<int32_t>(m - j + 1), &norm)) return e;
        // A zero column has no reflection: its scale would be 1/0.
        if (!kernum::gt0(norm)) return KERR_STAT;
        obcd x{};
        if (col.get(j, &x)) return KERR_MEMORY;
        obcd shifted{}, R{};
        // The shift takes the sign of x, so the two terms add and no digits cancel. For the column
        // (3, 4) the norm is 5, the shifted element 8 and R = -5.
        if (kernum::lt0(x)) {
            shifted = x - norm;
            R = norm;
        } else {
            shifted = x + norm;
            R = -norm;
        }
        if (diag.put(j, R) || col.put(j, shifted)) return KERR_MEMORY;
        // w is the length of the shifted column, √(2·norm·|shifted|): for (8, 4) it is √80.
        // Separate roots keep the product from overflowing. The shifted element has to be stored
        // first because the loop below scales it along with the rest.
        const obcd w = kernum::kSqrt2 * sqrt(norm) * sqrt(fabs(shifted));
        const obcd scale = inv(w);
        for (uint32_t r = j; r <= m; ++r) {
            obcd y{};
            if (col.get(r, &y)) return KERR_MEMORY;
            if (col.put(r, y * scale)) return KERR_MEMORY;
        }
        for (uint32_t c = j + 1; c <= l; ++c) {
            if (uint16_t e = reflect(matrix, j, m, {{kWork, matrix}, true, c})) return e;
            if (KernelBreakCheck()) return KERR_BREAK;
        }
    }
    return 0;
}

uint16_t Cal_qrSolve(const char* matrix, const char* diagonal, const char* response, int32_t first, int32_t last,
                     obcd* result, int32_t coefficientFlag, const char* coefficients, int32_t storeFlag,
                     int32_t sumFlag) {
    uint32_t m = 0, columns = 0;
    if (dimensions(matrix, &m, &columns)) return KERR_MEMORY;
    if (last <= 0 || static_cast<int64_t>(m) < last || first < 1) return KERR_DIMENSION;
    const uint32_t f = static_cast<uint32_t>(first), l = static_cast<uint32_t>(last);
    KernelTemporary work("sta_clap");
    // The reflections work on a copy and leave the response list untouched until storeFlag copies
    // z back. With first > 1 the response must already hold the z of reflections 1..first-1.
    if (work.CopyOf({kWork, response})) return KERR_MEMORY;
    const Vector z{work.Ref(), false, 0};
    for (uint32_t c = f; c <= l; ++c) {
        if (uint16_t e = reflect(matrix, c, m, z)) return e;
        if (KernelBreakCheck()) return KERR_BREAK;
    }
    // This copy comes before the solve, which overwrites the first rows of z with coefficients.
    if (storeFlag) {
        const Vector out{{kWork, response}, false, 0};
        for (uint32_t i = 1; i <= m; ++i) {
            obcd v{};
            if (z.get(i, &v) || out.put(i, v)) return KERR_MEMORY;
        }
    }
    if (coefficientFlag) {
        const Vector diag{{kWork, diagonal}, false, 0};
        // Back substitution from the last column up: once x is known, its share is taken out of
        // the rows above. For R = (2 1; 0 4) and z = (5, 12), x2 is 3, z1 drops to 2 and x1 is 1.
        // The diagonal comes from its list because the matrix holds a reflection element there.
        for (uint32_t e = l; e >= 1; --e) {
            obcd ze{}, R{};
            if (z.get(e, &ze) || diag.get(e, &R)) return KERR_MEMORY;
            // A zero diagonal entry would leave an undefined coefficient.
            if (!kernum::ne(R, kZero)) return errorOf(R) ? errorOf(R) : static_cast<uint16_t>(KERR_STAT);
            const obcd x = ze / R;
            if (uint16_t err = teststep::numberCheck(x)) return err == KERR_ARGUMENT ? static_cast<uint16_t>(KERR_STAT) : err;
            if (z.put(e, x)) return KERR_MEMORY;
            for (uint32_t g = 1; g < e; ++g) {
                obcd zg{}, a{};
                if (z.get(g, &zg) || TestMatrixElement({kWork, matrix}, g - 1, e - 1, &a)) return KERR_MEMORY;
                if (z.put(g, zg - a * x)) return KERR_MEMORY;
            }
        }
        const Vector out{{kWork, coefficients}, false, 0};
        for (uint32_t i = 1; i <= l; ++i) {
            obcd v{};
            if (z.get(i, &v) || out.put(i, v)) return KERR_MEMORY;
        }
    }
    uint16_t carried = 0;
    if (sumFlag) {
        // The solve does not touch the rows below last, so their squares give the residual sum
        // with or without it; for m = last it is 0.
        obcd rss = kZero;
        for (uint32_t i = l + 1; i <= m; ++i) {
            obcd v{};
            if (z.get(i, &v)) return KERR_MEMORY;
            rss = rss + v * v;
            if (KernelBreakCheck()) return KERR_BREAK;
        }
        *result = rss;
        carried = errorOf(rss);
    }
    return carried;
}
