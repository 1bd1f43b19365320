#include "kernel/tests/TestListStatistics.h"

#include "core/storage/ClibList.h"
#include "kernel/common/KernelChecks.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelState.h"
#include "kernel/special/SpecialReals.h"
#include "kernel/statistics/OneVariable.h"
#include "kernel/statistics/StatLists.h"
#include "kernel/tests/TestSteps.h"
#include "numbers/format/ObcdOperators.h"

using teststep::errorOf;

namespace {

uint16_t countOf(const CalListRef* list, uint32_t* n) {
    *n = 0;
    return ClibGetListInfo(list->folder, list->name, nullptr, nullptr, nullptr, n) ? KERR_MEMORY : 0;
}

} // namespace

void Cal_varerr(uint16_t e, obcd* record) {
    for (int k = 0; k < VAR_FIELDS; ++k) Cal_seterr_OBC(e, &record[k]);
}

int Cal_APVarF1(const CalListRef* list, obcd* record) { return Cal_VarF1(list, record); }

int Cal_APVarFn(const CalListRef* list, const CalListRef* freq, obcd* record) {
    const int failed = Cal_VarFn(list, freq, record);
    if (failed) {
        // Frequencies that sum to 0 leave a count of 0, which the tests
        // then refuse as no positive count.
        if (errorOf(record[VAR_N]) == KERR_STAT) Cal_setn_OBC(0, &record[VAR_N]);
        return failed;
    }
    // The tests count observations: a frequency must be a whole number.
    // The lists passed the checks of the one-variable record above, so
    // they hold equal counts of 12-byte reals.
    uint32_t n = 0;
    obcd* f = nullptr;
    if (StatListCount(*freq, &n) || StatListValues(*freq, n, &f)) {
        Cal_varerr(KERR_MEMORY, record);
        return 1;
    }
    for (uint32_t i = 0; i < n; ++i) {
        const obcd v = StatPlain(&f[i]);
        if (uint16_t e = Cal_ch_intnotneg(&v)) {
            Cal_varerr(e, record);
            return 1;
        }
    }
    return 0;
}

uint16_t Cal_listat(obcd* n, const CalListRef* list, const CalListRef* freq, uint16_t freqFlag, obcd* mean,
                    obcd* sx) {
    uint32_t count = 0;
    if (uint16_t e = countOf(list, &count)) return e;
    if (count == 0) return KERR_DIMENSION;
    obcd record[VAR_FIELDS];
    if (!freqFlag) {
        Cal_APVarF1(list, record);
        *n = record[VAR_N];
        *mean = record[VAR_MEAN];
        *sx = record[VAR_SAMPLE];
        if (uint16_t e = errorOf(*n)) return e;
    } else {
        uint32_t fcount = 0;
        if (uint16_t e = countOf(freq, &fcount)) return e;
        if (fcount != count) return KERR_DIMENSION;
        Cal_APVarFn(list, freq, record);
        *n = record[VAR_N];
        *mean = record[VAR_MEAN];
        *sx = record[VAR_SAMPLE];
        if (uint16_t e = errorOf(*n)) return e;
        if (uint16_t e = Cal_ch_posint(n)) return e;
    }
    if (errorOf(*mean) == KERR_MEMORY || errorOf(*sx) == KERR_MEMORY) return KERR_MEMORY;
    return 0;
}

uint16_t Cal_covar(const CalListRef* x, const CalListRef* y, const CalListRef* freq, uint16_t freqFlag, obcd xmean,
                   obcd ymean, obcd* result) {
    uint32_t nx = 0, ny = 0, nf = 0;
    if (countOf(x, &nx) || countOf(y, &ny)) return KERR_MEMORY;
    if (nx != ny) return KERR_DIMENSION;
    // The values are read in place only when the lists are plain 12-byte
    // reals throughout, so nothing is read past a list or as the wrong kind.
    obcd* xv = nullptr;
    obcd* yv = nullptr;
    obcd* fv = nullptr;
    if (StatCheckList(*x) || StatCheckList(*y)) return KERR_MEMORY;
    if (StatListValues(*x, nx, &xv) || StatListValues(*y, ny, &yv)) return KERR_MEMORY;
    if (freqFlag) {
        if (countOf(freq, &nf)) return KERR_MEMORY;
        if (nf != nx) return KERR_DIMENSION;
        if (StatCheckList(*freq) || StatListValues(*freq, nf, &fv)) return KERR_MEMORY;
    }
    obcd S = kernum::kZero;
    for (uint32_t i = 0; i < nx; ++i) {
        obcd term = (StatPlain(&xv[i]) - xmean) * (StatPlain(&yv[i]) - ymean);
        if (fv) {
            const obcd f = StatPlain(&fv[i]);
            if (uint16_t e = Cal_ch_intnotneg(&f)) return e;
            term = term * f;
        }
        S = S + term;
        if (KernelBreakCheck()) return KERR_BREAK;
    }
    *result = S;
    return errorOf(S);
}
