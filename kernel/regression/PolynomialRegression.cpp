#include "kernel/regression/PolynomialRegression.h"

#include <vector>

#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "kernel/common/KernelChecks.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelState.h"
#include "kernel/common/KernelTemporary.h"
#include "kernel/regression/LineRegressions.h"
#include "kernel/regression/LinearSystems.h"
#include "kernel/regression/RegPoints.h"
#include "kernel/special/SpecialReals.h"
#include "kernel/statistics/MinMax.h"
#include "kernel/statistics/StatLists.h"
#include "numbers/Cal.h"
#include "numbers/format/ObcdOperators.h"

using kernum::kZero;

namespace {

uint16_t carried(obcd v) { return Cal_werror_OBC(&v); }

obcd times(int n, const obcd& v) { return kernum::fromInt(n) * v; }

} // namespace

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
    if (n <= degree) return KERR_STAT;

    if (degree == 1) {
        if (uint16_t e = Cal_Line_Reg(x, y, f, freqFlag, record)) return e;
        if (uint16_t e = RegClassify(record, REG_A, REG_D)) return e;
        for (int k = REG_E; k <= REG_R2; ++k) {
            Cal_round_OBC(&record[k]);
            Cal_STAT_DTYPE(&record[k]);
        }
        return 0;
    }

    const int k = degree, m = degree + 1;
    obcd xmin{}, xmax{}, ymin{}, ymax{};
    if (uint16_t e = Cal_MinMax(x, &xmin, &xmax)) return e;
    if (uint16_t e = Cal_MinMax(y, &ymin, &ymax)) return e;
    // The shifted points are kept in ordinary memory, not in main-memory
    // copies: two more lists of 9999 points would not fit beside the data.
    std::vector<obcd> xv(n), yv(n), fv;
    for (uint32_t i = 0; i < n; ++i) {
        obcd xi{}, yi{};
        if (uint16_t e = RegListValue(*x, i, &xi)) return e;
        if (uint16_t e = RegListValue(*y, i, &yi)) return e;
        xv[i] = xi - xmin;
        yv[i] = yi - ymin;
        if (KernelBreakCheck()) return KERR_BREAK;
    }
    KernelTemporary mata("sim_mata"), matb("sim_matb"), rslt("sim_rslt");
    if (mata.CreateMatrix(sizeof(obcd), m, m, MCS_TYPE_REAL) || matb.CreateMatrix(sizeof(obcd), m, 1, MCS_TYPE_REAL))
        return KERR_MEMORY;
    if (KernelBreakCheck()) return KERR_BREAK;

    obcd S0 = kZero;
    if (freqFlag) {
        fv.resize(n);
        bool anyWeight = false;
        for (uint32_t i = 0; i < n; ++i) {
            if (uint16_t e = RegListValue(*f, i, &fv[i])) return e;
            if (kernum::lt0(fv[i])) return KERR_DOMAIN;
            if (kernum::ne(fv[i], kZero)) anyWeight = true;
            S0 = S0 + fv[i];
            if (carried(S0)) return KERR_STAT;
            if (KernelBreakCheck()) return KERR_BREAK;
        }
        if (!anyWeight) return KERR_DIMENSION;
    } else {
        S0 = kernum::fromInt(static_cast<int32_t>(n));
    }
    // The power sums P(j) = Σ x'^j·w for j = 0..2k: A(r,c) = P(r + c).
    std::vector<obcd> P(2 * k + 1);
    P[0] = S0;
    for (int j = 1; j <= 2 * k; ++j) {
        obcd sum = kZero;
        for (uint32_t i = 0; i < n; ++i) {
            obcd term{};
            Cal_pow2_OBC(&xv[i], j, &term);
            if (freqFlag) term = term * fv[i];
            sum = sum + term;
            if (KernelBreakCheck()) return KERR_BREAK;
        }
        if (uint16_t e = carried(sum)) return j <= k ? static_cast<uint16_t>(KERR_MEMORY) : e;
        P[j] = sum;
    }
    for (int r = 0; r < m; ++r)
        for (int c = 0; c < m; ++c)
            if (ClibSetMatData(mata.Folder(), mata.Name(), sizeof(obcd), r, c, MCS_TYPE_REAL, &P[r + c]))
                return KERR_MEMORY;
    for (int j = 0; j <= k; ++j) {
        obcd sum = kZero;
        for (uint32_t i = 0; i < n; ++i) {
            obcd term = yv[i];
            if (j > 0) {
                Cal_pow2_OBC(&xv[i], j, &term);
                term = term * yv[i];
            }
            if (freqFlag) term = term * fv[i];
            sum = sum + term;
            if (KernelBreakCheck()) return KERR_BREAK;
        }
        if (uint16_t e = carried(sum)) return e;
        if (ClibSetMatData(matb.Folder(), matb.Name(), sizeof(obcd), j, 0, MCS_TYPE_REAL, &sum)) return KERR_MEMORY;
    }

    if (rslt.CreateMatrix(sizeof(obcd), m, 1, MCS_TYPE_REAL)) return KERR_MEMORY;
    const uint16_t solved = Cal_Equa_Siml(static_cast<uint16_t>(m), "@APLWORK", mata.Name(), matb.Name(), rslt.Name());
    mata.Delete();
    matb.Delete();
    if (solved == KERR_ARGUMENT || solved == KERR_NO_SOLUTION || solved == KERR_CANT_SOLVE) return KERR_STAT;
    if (solved) return solved;
    std::vector<obcd> C(m);
    for (int r = 0; r < m; ++r) {
        cbcd z{};
        if (ClibGetCMatData("@APLWORK", rslt.Name(), r, 0, &z)) return KERR_MEMORY;
        if (carried(z.re)) return KERR_STAT;
        C[k - r] = z.re; // renumbered from the highest power down
    }
    for (int field = k + 1; field < REG_FIELDS; ++field) record[field] = kZero;
    record[REG_A] = C[0];
    const obcd p = xmin, q = ymin;
    const obcd p2 = p * p, p3 = p * p2, p4 = p * p3;
    if (k == 2) {
        record[REG_B] = C[1] - times(2, C[0]) * p;
        record[REG_C] = C[2] + (C[0] * p2 - C[1] * p) + q;
    } else if (k == 3) {
        record[REG_B] = C[1] - times(3, C[0]) * p;
        record[REG_C] = C[2] + (times(3, C[0]) * p2 - times(2, C[1]) * p);
        record[REG_D] = C[3] + ((C[1] * p2 - C[0] * p3) - C[2] * p) + q;
    } else {
        record[REG_B] = C[1] - times(4, C[0]) * p;
        record[REG_C] = C[2] + (times(6, C[0]) * p2 - times(3, C[1]) * p);
        record[REG_D] = C[3] + ((times(3, C[1]) * p2 - times(4, C[0]) * p3) - times(2, C[2]) * p);
        record[REG_E] = C[4] + (((C[0] * p4 - C[1] * p3) + C[2] * p2) - C[3] * p) + q;
    }
    return RegClassify(record, 0, k);
}
