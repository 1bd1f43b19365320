#include "kernel/tests/ChiSquareTests.h"

#include <cstring>

#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "kernel/common/KernelState.h"
#include "kernel/common/KernelTemporary.h"
#include "kernel/distributions/ContinuousDistributions.h"
#include "kernel/tests/TestElements.h"
#include "kernel/tests/TestSteps.h"
#include "numbers/format/ObcdOperators.h"

using kernum::K;
using kernum::kOne;
using kernum::kZero;
using teststep::errorOf;
using teststep::store;

namespace {

// The upper end of the independence test's integration.
constexpr obcd kChiTop = K("1E+11");
// The scale that keeps the product of two large totals finite.
constexpr obcd kChiScale = K("1E+50");

// The upper-tail probability of χ² with df degrees of freedom up to top.
// A statistic at or beyond top lies so far out that its probability is 0:
// the integral is not asked for an empty range then.
uint16_t chiUpperTail(const obcd& chi2, const obcd& top, const obcd& df, obcd* p) {
    if (kernum::ge(chi2, top)) {
        *p = kZero;
        return 0;
    }
    CalChiRec c{};
    c.lower = chi2;
    c.upper = top;
    c.df = df;
    if (uint16_t e = Cal_ChiCDist(nullptr, &c)) return e;
    *p = c.probability;
    return 0;
}

// Stores p, which must lie in 0..1; one below 1E-99 becomes 0.
uint16_t finishChiP(obcd* field, const obcd& p) {
    *field = p;
    Cal_round_OBC(field);
    Cal_STAT_DTYPE(field);
    if (uint16_t e = Cal_ch_prob(field)) return e;
    return Cal_ch_prlt(field);
}

// χ² and df stored and typed; p = 1 for a statistic of 0.
uint16_t finishStatistic(CalChiTestRec* r, const obcd& chi2, const obcd& df) {
    r->chi2 = chi2;
    r->df = df;
    Cal_round_OBC(&r->chi2);
    Cal_round_OBC(&r->df);
    if (uint16_t e = Cal_STAT_DTYPE(&r->chi2)) return e;
    if (uint16_t e = Cal_STAT_DTYPE(&r->df)) return e;
    if (kernum::le0(chi2)) r->p = kOne;
    return 0;
}

obcd fromCount(uint32_t n) { return kernum::fromInt(static_cast<int32_t>(n)); }

} // namespace

uint16_t GetRowTotal(const char* folder, const char* name, uint16_t row, uint32_t count, obcd* total) {
    const CalListRef m{folder, name};
    obcd sum = kZero;
    for (uint32_t j = 0; j < count; ++j) {
        obcd v{};
        if (uint16_t e = TestMatrixElement(m, row, j, &v)) return e;
        sum = sum + v;
    }
    *total = sum;
    return 0;
}

uint16_t CalculateOneRowChiTest(CalChiTestRec* r, uint32_t k) {
    obcd T{};
    if (uint16_t e = GetRowTotal(r->matrix.folder, r->matrix.name, 0, k, &T)) return e;
    const obcd E = T / fromCount(k);
    obcd chi2 = kZero;
    for (uint32_t i = 0; i < k; ++i) {
        obcd O{};
        if (uint16_t e = TestMatrixElement(r->matrix, 0, i, &O)) return e;
        if (kernum::lt0(O)) return KERR_DOMAIN;
        const obcd d = O - E;
        chi2 = chi2 + d * d / E;
        if (uint16_t e = TestSetMatrixElement(r->matrix, 0, i, E)) return e;
    }
    const obcd df = fromCount(k - 1);
    obcd p{};
    if (uint16_t e = chiUpperTail(chi2, kChiTop, df, &p)) return e;
    if (uint16_t e = finishChiP(&r->p, p)) return e;
    return finishStatistic(r, chi2, df);
}

uint16_t Cal_ChiTest(void*, CalChiTestRec* r) {
    const CalListRef& m = r->matrix;
    unsigned char state = 0;
    if (int e = ClibChkMatState(m.folder, m.name, &state)) return e == 48 || e == 64 ? KERR_UNDEFINED_VAR : KERR_MEMORY;
    if (state & 0x02) return KERR_DOMAIN;
    if (state == 0 || (state & (0x04 | 0x08))) return KERR_ARGUMENT;
    uint32_t rows = 0, columns = 0;
    if (ClibGetMatInfo(m.folder, m.name, nullptr, nullptr, nullptr, &rows, &columns)) return KERR_MEMORY;
    if (rows == 0 || columns == 0) return KERR_DIMENSION;
    if (columns == 1) return KERR_DOMAIN;

    // Row totals in its last column, then the expected counts; deleted on
    // every way out.
    KernelTemporary expected("sta_camt");
    if (expected.CreateMatrix(sizeof(obcd), rows, columns, MCS_TYPE_REAL)) return KERR_MEMORY;
    const CalListRef tmp = expected.Ref();
    if (rows == 1) return CalculateOneRowChiTest(r, columns);

    const uint32_t last = columns - 1;
    obcd N = kZero;
    for (uint32_t i = 0; i < rows; ++i) {
        obcd R = kZero;
        for (uint32_t j = 0; j < columns; ++j) {
            obcd O{};
            if (uint16_t e = TestMatrixElement(m, i, j, &O)) return e;
            if (uint16_t e = Cal_ch_intnotneg(&O)) return e;
            R = R + O;
            if (uint16_t e = errorOf(R)) return e;
            if (KernelBreakCheck()) return KERR_BREAK;
        }
        if (kernum::eq0(R)) return KERR_STAT;
        if (uint16_t e = TestSetMatrixElement(tmp, i, last, R)) return e;
        N = N + R;
        if (uint16_t e = errorOf(N)) return e;
    }

    const obcd M = teststep::plusH();
    obcd chi2 = kZero;
    for (uint32_t j = 0; j < columns; ++j) {
        obcd C = kZero;
        for (uint32_t i = 0; i < rows; ++i) {
            obcd O{};
            if (uint16_t e = TestMatrixElement(m, i, j, &O)) return e;
            C = C + O;
            if (KernelBreakCheck()) return KERR_BREAK;
        }
        if (kernum::eq0(C)) return KERR_STAT;
        for (uint32_t i = 0; i < rows; ++i) {
            obcd R{};
            if (uint16_t e = TestMatrixElement(tmp, i, last, &R)) return e;
            // The row totals of the last column are read before this pass
            // overwrites them with expected counts.
            obcd E = kernum::lt(C, M / R) ? C * R / N
                                          : (R / kChiScale) * (C / kChiScale) / N * kChiScale * kChiScale;
            // Totals beyond the reach of the scale: the share of the row
            // in the whole, which cannot overflow.
            if (teststep::numberCheck(E)) E = C * (R / N);
            if (uint16_t e = TestSetMatrixElement(tmp, i, j, E)) return e;
            obcd O{};
            if (uint16_t e = TestMatrixElement(m, i, j, &O)) return e;
            // (O - E)²/E without squaring O - E.
            const obcd s = sqrt(E);
            chi2 = chi2 + kernum::squared(O / s - s);
            if (uint16_t e = errorOf(chi2)) return e;
            if (KernelBreakCheck()) return KERR_BREAK;
        }
    }
    const obcd df = fromCount(rows - 1) * fromCount(columns - 1);
    obcd p{};
    if (uint16_t e = chiUpperTail(chi2, kChiTop, df, &p)) return e;
    if (uint16_t e = finishChiP(&r->p, p)) return e;

    // The observed table becomes the expected one only now that p passed.
    for (uint32_t i = 0; i < rows; ++i)
        for (uint32_t j = 0; j < columns; ++j) {
            obcd E{};
            if (TestMatrixElement(tmp, i, j, &E)) return KERR_MEMORY;
            if (uint16_t e = TestSetMatrixElement(m, i, j, E)) return e;
            if (KernelBreakCheck()) return KERR_BREAK;
        }
    expected.Delete();
    return finishStatistic(r, chi2, df);
}

uint16_t Cal_ChiGOFTest(uint16_t, CalChiGOFRec* r) {
    uint32_t n = 0, ne = 0;
    if (TestListCount(r->observed, &n) || TestListCount(r->expected, &ne)) return KERR_MEMORY;
    if (n == 0 || n != ne) return KERR_DIMENSION;
    if (uint16_t e = Cal_ch_posint(&r->dfIn)) return e;

    char folder[9] = {}, name[9] = {};
    std::strncpy(folder, r->contributions.folder, 8);
    std::strncpy(name, r->contributions.name, 8);
    const CalListRef out{folder, name};
    // The contribution list is the caller's result: it is deleted on a
    // failure up to the checks of p and kept afterwards.
    auto fail = [&](uint16_t e) {
        BMCSDeleteVariable(folder, name);
        return e;
    };
    if (ClibCreateList(folder, name, sizeof(obcd), n, MCS_TYPE_REAL)) return fail(KERR_MEMORY);

    obcd chi2 = kZero;
    for (uint32_t i = 0; i < n; ++i) {
        obcd O{}, E{};
        if (uint16_t e = TestListElement(r->observed, i, &O)) return fail(e);
        if (uint16_t e = TestListElement(r->expected, i, &E)) return fail(e);
        if (uint16_t e = Cal_ch_intnotneg(&O)) return fail(e);
        if (uint16_t e = errorOf(E)) return fail(e);
        if (kernum::le0(E)) return fail(KERR_STAT);
        obcd d = O;
        Cal_subrnd_OBC(&d, &E);
        if (uint16_t e = errorOf(d)) return fail(e);
        if (KernelBreakCheck()) return fail(KERR_BREAK);
        d = d * d / E;
        if (uint16_t e = errorOf(d)) return fail(e);
        if (uint16_t e = TestSetListElement(out, i, d)) return fail(e);
        Cal_addrnd_OBC(&chi2, &d);
        if (uint16_t e = errorOf(chi2)) return fail(e);
    }
    obcd p{};
    if (uint16_t e = chiUpperTail(chi2, teststep::plusH(), r->dfIn, &p)) return fail(e);
    if (uint16_t e = finishChiP(&r->p, p)) return fail(e);
    r->chi2 = chi2;
    r->df = r->dfIn;
    Cal_round_OBC(&r->chi2);
    Cal_round_OBC(&r->df);
    if (uint16_t e = Cal_STAT_DTYPE(&r->chi2)) return e;
    return Cal_STAT_DTYPE(&r->df);
}
