#include "kernel/regression/LineRegressions.h"

#include <utility>
#include <vector>

#include "kernel/common/KernelChecks.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelListReals.h"
#include "kernel/common/KernelState.h"
#include "kernel/regression/ExactLeastSquares.h"
#include "kernel/special/SpecialReals.h"
#include "kernel/statistics/MinMax.h"
#include "kernel/statistics/StatLists.h"
#include "numbers/Cal.h"
#include "numbers/format/ObcdOperators.h"

using kernum::kZero;

namespace {

bool isNumber(obcd v) { return Cal_jdata_OBC(&v) == CNUM; }

// The list checks of the model fits: x, y, then (weighted) f; the counts
// agree and lie in 1..9999.
uint16_t checkLists(const CalListRef* x, const CalListRef* y, const CalListRef* f, uint16_t freqFlag, uint32_t* n) {
    const CalListRef* lists[] = {x, y, f};
    const int k = freqFlag ? 3 : 2;
    for (int i = 0; i < k; ++i)
        if (uint16_t e = StatCheckList(*lists[i])) return e;
    uint32_t counts[3] = {};
    for (int i = 0; i < k; ++i)
        if (StatListCount(*lists[i], &counts[i])) return KERR_MEMORY;
    if (StatCountError(counts[0])) return KERR_DIMENSION;
    for (int i = 1; i < k; ++i)
        if (counts[i] != counts[0]) return KERR_DIMENSION;
    *n = counts[0];
    return 0;
}

enum class Side { Copy, Log };

// The points of a line fit as exact decimals, x and y each as read or as
// its natural logarithm (53 for a value not above 0), one point after the
// other: x, y, then the weight (16 when negative, 9 when every weight is
// 0). *numbers is false when a value is no number (undefined, infinite).
uint16_t readPoints(const CalListRef* x, const CalListRef* y, const CalListRef* f, uint16_t freqFlag, uint32_t n,
                    Side xSide, Side ySide, std::vector<ExactDecimal>* xs, std::vector<ExactDecimal>* ys,
                    std::vector<ExactDecimal>* ws, bool* numbers) {
    xs->resize(n);
    ys->resize(n);
    ws->resize(freqFlag ? n : 0);
    *numbers = true;
    bool anyWeight = false;
    auto side = [numbers](const CalListRef& list, uint32_t i, Side how, ExactDecimal* out) -> uint16_t {
        obcd v{};
        if (uint16_t e = RegListValue(list, i, &v)) return e;
        if (how == Side::Log) {
            if (!isNumber(v) || !kernum::gt(v, kZero) || !ExactLogarithm(v, out)) return KERR_STAT;
        } else if (!isNumber(v) || !ExactDecimalOf(v, out)) {
            *numbers = false;
        }
        return 0;
    };
    for (uint32_t i = 0; i < n; ++i) {
        if (uint16_t e = side(*x, i, xSide, &(*xs)[i])) return e;
        if (uint16_t e = side(*y, i, ySide, &(*ys)[i])) return e;
        if (freqFlag) {
            obcd w{};
            if (uint16_t e = RegListValue(*f, i, &w)) return e;
            if (kernum::lt0(w)) return KERR_DOMAIN;
            if (kernum::ne(w, kZero)) anyWeight = true;
            if (!isNumber(w) || !ExactDecimalOf(w, &(*ws)[i])) *numbers = false;
        }
        if (KernelBreakCheck()) return KERR_BREAK;
    }
    if (freqFlag && !anyWeight) return KERR_DIMENSION;
    return 0;
}

// The line through the points in exact arithmetic (data far from 0 keep
// every digit) into the record: a the slope, b the intercept, r and r².
// All x equal, or a value that is no number, leave a, b, r and r²
// undefined, for the callers to judge.
uint16_t lineThrough(const std::vector<ExactDecimal>& xs, const std::vector<ExactDecimal>& ys,
                     const std::vector<ExactDecimal>* ws, bool numbers, obcd* record) {
    obcd fit[2], r{}, r2{};
    ExactLeastSquares sums;
    uint16_t e = numbers ? sums.load(xs, ys, ws, 1) : static_cast<uint16_t>(KERR_NO_SOLUTION);
    if (!e) e = sums.coefficients(fit);
    if (e == KERR_NO_SOLUTION) {
        Cal_setundef_OBC(&fit[0]);
        fit[1] = r = r2 = fit[0];
    } else if (e) {
        return e;
    } else {
        sums.correlation(&r, &r2);
    }
    record[REG_A] = fit[1];
    record[REG_B] = fit[0];
    record[REG_C] = record[REG_D] = record[REG_E] = kZero;
    record[REG_R] = r;
    record[REG_R2] = r2;
    return 0;
}

// The model fits: the line through the linearised points, then the
// conversion of its slope and intercept.
template <typename Convert>
uint16_t modelFit(const CalListRef* x, const CalListRef* y, const CalListRef* f, uint16_t freqFlag, obcd* record,
                  Side xSide, Side ySide, Convert convert) {
    KernelBusyOn();
    for (int k = 0; k < REG_FIELDS; ++k) record[k] = kZero;
    uint32_t n = 0;
    if (uint16_t e = checkLists(x, y, f, freqFlag, &n)) return e;
    if (n == 1) return KERR_STAT;
    std::vector<ExactDecimal> xs, ys, ws;
    bool numbers = true;
    if (uint16_t e = readPoints(x, y, f, freqFlag, n, xSide, ySide, &xs, &ys, &ws, &numbers)) return e;
    if (uint16_t e = lineThrough(xs, ys, freqFlag ? &ws : nullptr, numbers, record)) return e;
    if (uint16_t e = convert(record)) return e;
    for (int k = 0; k < REG_FIELDS; ++k) {
        Cal_round_OBC(&record[k]);
        const uint16_t e = Cal_STAT_DTYPE(&record[k]);
        if (e == KERR_OVERFLOW || e == KERR_DIVISION_BY_0 || e == KERR_STAT) return e;
        if (e) return KERR_STAT;
    }
    return 0;
}

// e^v into *out; 53 when it is no number.
uint16_t exponential(const obcd& v, obcd* out) {
    *out = exp(v);
    return isNumber(*out) ? 0 : static_cast<uint16_t>(KERR_STAT);
}

} // namespace

uint16_t RegListValue(const CalListRef& list, uint32_t index, obcd* value) {
    const uint16_t e = KernelListReal(list, index, value);
    return e == KERR_WRONG_TYPE ? static_cast<uint16_t>(KERR_ARGUMENT) : e;
}

uint16_t Cal_Line_Reg(const CalListRef* x, const CalListRef* y, const CalListRef* f, uint16_t freqFlag,
                      obcd* record) {
    uint32_t n = 0;
    if (StatListCount(*x, &n)) return KERR_MEMORY;
    if (StatCountError(n)) return KERR_DIMENSION;
    // The walk for the extremes refuses what cannot be ordered, with the
    // element's own error number, before any point is used.
    obcd low{}, high{};
    if (uint16_t e = Cal_MinMax(x, &low, &high)) return e;
    if (uint16_t e = Cal_MinMax(y, &low, &high)) return e;
    std::vector<ExactDecimal> xs, ys, ws;
    bool numbers = true;
    if (uint16_t e = readPoints(x, y, f, freqFlag, n, Side::Copy, Side::Copy, &xs, &ys, &ws, &numbers)) return e;
    return lineThrough(xs, ys, freqFlag ? &ws : nullptr, numbers, record);
}

uint16_t Cal_Log_Reg(const CalListRef* x, const CalListRef* y, const CalListRef* f, uint16_t freqFlag,
                     obcd* record) {
    return modelFit(x, y, f, freqFlag, record, Side::Log, Side::Copy, [](obcd* rec) -> uint16_t {
        std::swap(rec[REG_A], rec[REG_B]);
        return 0;
    });
}

uint16_t Cal_Exp_Reg(const CalListRef* x, const CalListRef* y, const CalListRef* f, uint16_t freqFlag,
                     obcd* record) {
    return modelFit(x, y, f, freqFlag, record, Side::Copy, Side::Log, [](obcd* rec) -> uint16_t {
        const obcd slope = rec[REG_A];
        if (uint16_t e = exponential(rec[REG_B], &rec[REG_A])) return e;
        rec[REG_B] = slope;
        return 0;
    });
}

uint16_t Cal_bExp_Reg(const CalListRef* x, const CalListRef* y, const CalListRef* f, uint16_t freqFlag,
                      obcd* record) {
    return modelFit(x, y, f, freqFlag, record, Side::Copy, Side::Log, [](obcd* rec) -> uint16_t {
        const obcd slope = rec[REG_A];
        if (uint16_t e = exponential(rec[REG_B], &rec[REG_A])) return e;
        return exponential(slope, &rec[REG_B]);
    });
}

uint16_t Cal_Power_Reg(const CalListRef* x, const CalListRef* y, const CalListRef* f, uint16_t freqFlag,
                       obcd* record) {
    return modelFit(x, y, f, freqFlag, record, Side::Log, Side::Log, [](obcd* rec) -> uint16_t {
        const obcd slope = rec[REG_A];
        if (uint16_t e = exponential(rec[REG_B], &rec[REG_A])) return e;
        rec[REG_B] = slope;
        return 0;
    });
}
