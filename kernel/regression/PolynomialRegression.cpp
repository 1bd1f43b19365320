/*
 * Fits a polynomial by least squares and supplies a power function with a fixed order of products.
 * Cal_Reg_Poly checks lists, counts and degree first; degree 1 goes to Cal_Line_Reg, while degrees
 * 2 to 4 read the points into vectors, turn them into exact decimals and let ExactLeastSquares
 * solve for the coefficients. For these higher degrees the record stays untouched until the solver
 * has succeeded, and RegClassify then rounds and checks it.
 */
#include "kernel/regression/PolynomialRegression.h"

#include <vector>

#include "kernel/common/KernelChecks.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelState.h"
#include "kernel/regression/LineRegressions.h"
#include "kernel/regression/ExactLeastSquares.h"
#include "kernel/regression/RegPoints.h"
#include "kernel/special/SpecialReals.h"
#include "kernel/statistics/MinMax.h"
#include "kernel/statistics/StatLists.h"
#include "numbers/Cal.h"
#include "numbers/format/ObcdOperators.h"

using kernum::kZero;

namespace {

bool holdsNumber(obcd v) { return Cal_jdata_OBC(&v) == CNUM; }

} // namespace

// The value is copied before anything is written, so result may point to value itself. With value
// 2 and k = 7 the chain is c = 8, c·c = 64, 64·2 = 128.
uint16_t Cal_pow2_OBC(const obcd* value, int k, obcd* result) {
    const obcd v = *value;
    const obcd v2 = v * v;
    switch (k) {
    case 1: *result = v; return 0;
    case 2: *result = v2; return 0;
    case 3: *result = v2 * v; return 0;
    case 4: *result = v2 * v2; return 0;
    case 5: *result = (v2 * v2) * v; return 0;
    case 6: {
        const obcd c = (v * v) * v;
        *result = c * c;
        return 0;
    }
    case 7: {
        const obcd c = (v * v) * v;
        *result = (c * c) * v;
        return 0;
    }
    case 8: {
        const obcd q = v2 * v2;
        *result = q * q;
        return 0;
    }
    default: *result = v; return KERR_STAT;
    }
}

uint16_t Cal_Reg_Poly(const CalListRef* x, const CalListRef* y, const CalListRef* f, uint16_t freqFlag,
                      uint16_t degree, obcd* record) {
    if (uint16_t e = StatCheckList(*x)) return e;
    if (uint16_t e = StatCheckList(*y)) return e;
    KernelBusyOn();
    uint32_t n = 0, nf = 0, ny = 0;
    if (StatListCount(*x, &n)) return KERR_MEMORY;
    if (StatCountError(n)) return KERR_DIMENSION;
    if (freqFlag) {
        if (StatListCount(*f, &nf)) return KERR_MEMORY;
        if (nf != n) return KERR_DIMENSION;
    }
    if (StatListCount(*y, &ny)) return KERR_MEMORY;
    if (ny != n) return KERR_DIMENSION;
    if (degree < 1 || degree > 4) return KERR_STAT;
    // A polynomial of degree k has k + 1 coefficients and needs at least as many points: a cubic
    // stops here with 3 points and goes on with 4.
    if (n <= degree) return KERR_STAT;

    if (degree == 1) {
        if (uint16_t e = Cal_Line_Reg(x, y, f, freqFlag, record)) return e;
        if (uint16_t e = RegClassify(record, REG_A, REG_D)) return e;
        // The answers of both calls are ignored, so an error value in one of these fields stays in
        // the record without failing the fit, unlike one in REG_A to REG_D.
        for (int k = REG_E; k <= REG_R2; ++k) {
            Cal_round_OBC(&record[k]);
            Cal_STAT_DTYPE(&record[k]);
        }
        return 0;
    }

    const int k = degree;
    // The walk for the extremes refuses what cannot be ordered, with the
    // element's own error number, before any point is used.
    obcd low{}, high{};
    if (uint16_t e = Cal_MinMax(x, &low, &high)) return e;
    if (uint16_t e = Cal_MinMax(y, &low, &high)) return e;
    // The points are kept in ordinary memory, not in main-memory copies:
    // two more lists of 9999 points would not fit beside the data.
    std::vector<obcd> xv(n), yv(n), fv;
    bool numbers = true;
    for (uint32_t i = 0; i < n; ++i) {
        if (uint16_t e = RegListValue(*x, i, &xv[i])) return e;
        if (uint16_t e = RegListValue(*y, i, &yv[i])) return e;
        // A value that is no number is only noted here, so that a read error, a break or a
        // negative frequency met later is answered first.
        numbers = numbers && holdsNumber(xv[i]) && holdsNumber(yv[i]);
        if (KernelBreakCheck()) return KERR_BREAK;
    }
    if (freqFlag) {
        fv.resize(n);
        bool anyWeight = false;
        for (uint32_t i = 0; i < n; ++i) {
            if (uint16_t e = RegListValue(*f, i, &fv[i])) return e;
            if (kernum::lt0(fv[i])) return KERR_DOMAIN;
            if (kernum::ne(fv[i], kZero)) anyWeight = true;
            numbers = numbers && holdsNumber(fv[i]);
            if (KernelBreakCheck()) return KERR_BREAK;
        }
        if (!anyWeight) return KERR_DIMENSION;
    }
    // Clears numbers through the captured reference when a value has no exact form, so the flag
    // must be tested after all three conversions. Without frequencies fv is empty, and ws with it.
    auto exact = [&numbers](const std::vector<obcd>& values) {
        std::vector<ExactDecimal> out(values.size());
        for (size_t i = 0; i < values.size(); ++i)
            if (!ExactDecimalOf(values[i], &out[i])) numbers = false;
        return out;
    };
    const std::vector<ExactDecimal> xs = exact(xv), ys = exact(yv), ws = exact(fv);
    if (!numbers) return KERR_STAT;
    ExactLeastSquares sums;
    if (uint16_t e = sums.load(xs, ys, freqFlag ? &ws : nullptr, k)) return e;
    obcd C[5];
    const uint16_t solved = sums.coefficients(C);
    // A singular system and an overflow both become KERR_STAT; another error keeps its own number.
    if (solved == KERR_NO_SOLUTION || solved == KERR_OVERFLOW) return KERR_STAT;
    if (solved) return solved;
    // C is indexed by power: for degree 2 the record receives C[2], C[1], C[0], and zeros from
    // field 3 on.
    for (int field = k + 1; field < REG_FIELDS; ++field) record[field] = kZero;
    for (int j = 0; j <= k; ++j) record[j] = C[k - j]; // from the highest power down
    return RegClassify(record, 0, k);
}
