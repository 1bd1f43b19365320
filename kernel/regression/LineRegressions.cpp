#include "kernel/regression/LineRegressions.h"

#include <utility>

#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "kernel/common/KernelChecks.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelListReals.h"
#include "kernel/common/KernelState.h"
#include "kernel/common/KernelTemporary.h"
#include "kernel/special/SpecialReals.h"
#include "kernel/statistics/MinMax.h"
#include "kernel/statistics/StatLists.h"
#include "numbers/Cal.h"
#include "numbers/format/ObcdOperators.h"

using kernum::K;
using kernum::kOne;
using kernum::kZero;

namespace {

constexpr obcd kRLimit = K("1.0000000004");

uint16_t errorOf(obcd v) { return Cal_werror_OBC(&v); }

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

// Fills the temporary with the natural logarithms of the source list; 53
// for a value whose logarithm is no number (anything not above 0).
uint16_t fillLogarithms(const CalListRef& source, KernelTemporary& target, uint32_t n) {
    for (uint32_t i = 0; i < n; ++i) {
        obcd v{};
        if (uint16_t e = RegListValue(source, i, &v)) return e;
        Cal_log_OBC(&v);
        if (!isNumber(v)) return KERR_STAT;
        if (ClibSetListData(target.Folder(), target.Name(), sizeof(obcd), i, MCS_TYPE_REAL, &v)) return KERR_MEMORY;
    }
    return 0;
}

enum class Side { Copy, Log };

// The model fits: the two linearised sides in "sta_cal1" and "sta_cal2",
// the line through them, then the conversion of its slope and intercept.
template <typename Convert>
uint16_t modelFit(const CalListRef* x, const CalListRef* y, const CalListRef* f, uint16_t freqFlag, obcd* record,
                  Side xSide, Side ySide, Convert convert) {
    KernelBusyOn();
    for (int k = 0; k < REG_FIELDS; ++k) record[k] = kZero;
    uint32_t n = 0;
    if (uint16_t e = checkLists(x, y, f, freqFlag, &n)) return e;
    if (n == 1) return KERR_STAT;
    if (xSide == Side::Log && KernelBreakCheck()) return KERR_BREAK;
    KernelTemporary xs("sta_cal1"), ys("sta_cal2");
    if (xs.CreateList(sizeof(obcd), n, MCS_TYPE_REAL)) return KERR_MEMORY;
    if (xSide == Side::Log) {
        if (uint16_t e = fillLogarithms(*x, xs, n)) return e;
        if (ys.CreateList(sizeof(obcd), n, MCS_TYPE_REAL)) return KERR_MEMORY;
    } else {
        if (ys.CreateList(sizeof(obcd), n, MCS_TYPE_REAL)) return KERR_MEMORY;
        if (xs.CopyOf(*x)) return KERR_MEMORY;
    }
    if (ySide == Side::Log) {
        if (uint16_t e = fillLogarithms(*y, ys, n)) return e;
    } else if (ys.CopyOf(*y)) {
        return KERR_MEMORY;
    }
    const CalListRef lx = xs.Ref(), ly = ys.Ref();
    if (uint16_t e = Cal_Line_Reg(&lx, &ly, f, freqFlag, record)) return e;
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
    obcd xmin{}, xmax{}, ymin{}, ymax{};
    if (uint16_t e = Cal_MinMax(x, &xmin, &xmax)) return e;
    if (uint16_t e = Cal_MinMax(y, &ymin, &ymax)) return e;
    // Sums of the points shifted by the minima, so that data far from 0
    // keep their digits.
    obcd N = kZero, Sx = kZero, Sy = kZero, Sxy = kZero, Sxx = kZero, Syy = kZero;
    bool anyWeight = false;
    for (uint32_t i = 0; i < n; ++i) {
        obcd xi{}, yi{};
        if (uint16_t e = RegListValue(*x, i, &xi)) return e;
        if (uint16_t e = RegListValue(*y, i, &yi)) return e;
        const obcd xs = xi - xmin, ys = yi - ymin;
        if (!freqFlag) {
            Sx = Sx + xs;
            Sy = Sy + ys;
            Sxy = Sxy + xs * ys;
            Sxx = Sxx + kernum::squared(xs);
            Syy = Syy + kernum::squared(ys);
        } else {
            obcd w{};
            if (uint16_t e = RegListValue(*f, i, &w)) return e;
            if (kernum::lt0(w)) return KERR_DOMAIN;
            if (kernum::ne(w, kZero)) anyWeight = true;
            N = N + w;
            Sx = Sx + xs * w;
            Sy = Sy + ys * w;
            Sxy = Sxy + (xs * ys) * w;
            Sxx = Sxx + kernum::squared(xs) * w;
            Syy = Syy + kernum::squared(ys) * w;
        }
        if (KernelBreakCheck()) return KERR_BREAK;
    }
    if (!freqFlag) N = kernum::fromInt(static_cast<int32_t>(n));
    else if (!anyWeight) return KERR_DIMENSION;
    const obcd A = N * Sxy - Sx * Sy;
    const obcd B = N * Sxx - Sx * Sx;
    const obcd C = N * Syy - Sy * Sy;
    const obcd a = A / B;
    if (uint16_t e = errorOf(a)) return e;
    const obcd b = (Sy - a * Sx) / N - a * xmin + ymin;
    if (uint16_t e = errorOf(b)) return e;
    obcd r = A / sqrt(B * C);
    if (errorOf(r)) return KERR_STAT;
    if (n == 2) {
        if (kernum::lt(r, -kOne)) r = -kOne;
        else if (kernum::gt(r, kOne)) r = kOne;
    }
    if (kernum::gt(fabs(r), kRLimit)) return KERR_STAT;
    obcd r2 = kernum::squared(r);
    if (errorOf(r2)) return KERR_STAT;
    if (n == 2 && kernum::gt(r2, kOne)) r2 = kOne;
    if (kernum::gt(r2, kRLimit)) return KERR_STAT;
    record[REG_A] = a;
    record[REG_B] = b;
    record[REG_C] = record[REG_D] = record[REG_E] = kZero;
    record[REG_R] = r;
    record[REG_R2] = r2;
    return 0;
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
