/*
 * Computes one-way and two-way analysis of variance on lists of numbers, from sums of squares to F
 * and its upper-tail probability. The one-way test finds the levels and gathers their sums in one
 * walk over the data, then walks again for the error sum. The two-way test sorts and numbers the
 * observations, codes them into a design matrix and derives its sums of squares from the residuals
 * of several fitted models. Those fits share one matrix that is partly overwritten from model to
 * model, so their order is fixed.
 */
#include "kernel/tests/Anova.h"

#include <vector>

#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "kernel/common/KernelState.h"
#include "kernel/common/KernelTemporary.h"
#include "kernel/distributions/ContinuousDistributions.h"
#include "kernel/tests/HouseholderQR.h"
#include "kernel/tests/TestElements.h"
#include "kernel/tests/TestSteps.h"
#include "numbers/format/ObcdOperators.h"

using kernum::K;
using kernum::kOne;
using kernum::kZero;
using teststep::errorOf;

namespace {

// The open upper end of the two-way analysis' F tails, in every mode.
constexpr obcd kFTop = K("9.99E+99");

obcd fromCount(int64_t n) { return kernum::fromInt(static_cast<int32_t>(n)); }

uint16_t createList(KernelTemporary& t, uint32_t count) {
    return t.CreateList(sizeof(obcd), count, MCS_TYPE_REAL);
}

// Stores the values into their fields, rounds and types each in order.
uint16_t storeAll(std::initializer_list<std::pair<obcd*, obcd>> fields) {
    for (const auto& [field, value] : fields) *field = value;
    // Rounding begins once all values are in place, so when one field fails, the fields behind it
    // are stored but still unrounded.
    for (const auto& f : fields) {
        Cal_round_OBC(f.first);
        if (uint16_t e = Cal_STAT_DTYPE(f.first)) return e;
    }
    return 0;
}

} // namespace

// Factor 1 1 2 2 with data 1 3 5 7 gives level means 2 and 6 and a grand mean of 4. SSE is 1 + 1 +
// 1 + 1 = 4 on 2 degrees of freedom and SSA is 4 * 2 + 4 * 2 = 16 on 1, so F = 16 / 2 = 8.
uint16_t Cal_ANOVA1_test(void*, CalAnova1Rec* r) {
    uint32_t n = 0, nd = 0;
    if (TestListCount(r->factor, &n) || TestListCount(r->data, &nd)) return KERR_MEMORY;
    if (n != nd) return KERR_DIMENSION;
    if (n == 0) return KERR_DIMENSION;
    if (n == 1) return KERR_STAT;

    KernelTemporary levelsT("sta_cam1"), sumsT("sta_cam2"), countsT("sta_cam3");
    // Room for n levels covers a factor in which no value repeats; the first k entries are in use.
    if (createList(levelsT, n) || createList(sumsT, n) || createList(countsT, n)) return KERR_MEMORY;
    const CalListRef levels = levelsT.Ref(), sums = sumsT.Ref(), counts = countsT.Ref();

    // The level of observation i: its index among the first k levels, or k.
    auto findLevel = [&](const obcd& x, uint32_t k, uint32_t* level) -> uint16_t {
        for (uint32_t l = 0; l < k; ++l) {
            obcd v{};
            if (TestListElement(levels, l, &v)) return KERR_MEMORY;
            if (kernum::relation(v, x) == REQ) {
                *level = l;
                return 0;
            }
            if (KernelBreakCheck()) return KERR_BREAK;
        }
        *level = k;
        return 0;
    };

    obcd x{}, y{};
    if (uint16_t e = TestListElement(r->factor, 0, &x)) return e;
    if (uint16_t e = TestListElement(r->data, 0, &y)) return e;
    if (TestSetListElement(levels, 0, x) || TestSetListElement(sums, 0, y) || TestSetListElement(counts, 0, kOne))
        return KERR_MEMORY;
    obcd S = kZero + y;
    uint32_t k = 1;
    for (uint32_t i = 1; i < n; ++i) {
        if (uint16_t e = TestListElement(r->factor, i, &x)) return e;
        if (uint16_t e = TestListElement(r->data, i, &y)) return e;
        uint32_t level = 0;
        if (uint16_t e = findLevel(x, k, &level)) return e;
        // A new level starts with sum and count 0 and then takes the same update as a known one,
        // so the observation that opened it is counted once.
        if (level == k) {
            if (TestSetListElement(levels, k, x) || TestSetListElement(sums, k, kZero) ||
                TestSetListElement(counts, k, kZero))
                return KERR_MEMORY;
            ++k;
        }
        obcd sum{}, count{};
        if (TestListElement(sums, level, &sum) || TestListElement(counts, level, &count)) return KERR_MEMORY;
        sum = sum + y;
        if (uint16_t e = errorOf(sum)) return e;
        if (TestSetListElement(sums, level, sum) || TestSetListElement(counts, level, count + kOne))
            return KERR_MEMORY;
        S = S + y;
        if (uint16_t e = errorOf(S)) return e;
        if (KernelBreakCheck()) return KERR_BREAK;
    }
    const obcd mean = S / fromCount(n);
    // From here on sums holds the level means; counts stays as it is because SSA still needs the
    // weights.
    for (uint32_t l = 0; l < k; ++l) {
        obcd sum{}, count{};
        if (TestListElement(sums, l, &sum) || TestListElement(counts, l, &count)) return KERR_MEMORY;
        if (TestSetListElement(sums, l, sum / count)) return KERR_MEMORY;
        if (KernelBreakCheck()) return KERR_BREAK;
    }
    obcd SSE = kZero;
    // The deviations need the finished means, hence a second walk. Every factor value was entered
    // in the first one, so the search ends below k.
    for (uint32_t i = 0; i < n; ++i) {
        if (uint16_t e = TestListElement(r->factor, i, &x)) return e;
        if (uint16_t e = TestListElement(r->data, i, &y)) return e;
        uint32_t level = 0;
        if (uint16_t e = findLevel(x, k, &level)) return e;
        obcd levelMean{};
        if (TestListElement(sums, level, &levelMean)) return KERR_MEMORY;
        SSE = SSE + kernum::squared(levelMean - y);
        if (KernelBreakCheck()) return KERR_BREAK;
    }
    // With as many levels as observations the error degrees of freedom n - k would be 0 and MSE a
    // division by 0.
    if (n <= k) return KERR_STAT;
    const obcd errorDf = fromCount(n - k);
    const obcd factorDf = fromCount(k - 1);
    obcd SSA = kZero;
    for (uint32_t l = 0; l < k; ++l) {
        obcd levelMean{}, count{};
        if (TestListElement(sums, l, &levelMean) || TestListElement(counts, l, &count)) return KERR_MEMORY;
        SSA = SSA + kernum::squared(levelMean - mean) * count;
        if (KernelBreakCheck()) return KERR_BREAK;
    }
    levelsT.Delete();
    sumsT.Delete();
    countsT.Delete();

    const obcd MSA = SSA / factorDf;
    const obcd MSE = SSE / errorDf;
    const obcd M = teststep::plusH();
    obcd F{}, p{};
    // Two zero mean squares have no ratio, and MSA alone at 0 means F = 0 with p = 1. The next
    // case compares MSA with MSE * M instead of dividing: with MSE below 1 the product stays
    // within M, and MSE = 0 ends there for any positive MSA.
    if (kernum::eq0(MSA)) {
        if (kernum::eq0(MSE)) return KERR_STAT;
        F = kZero;
        p = kOne;
    } else if (kernum::lt(MSE, kOne) && kernum::gt(MSA, MSE * M)) {
        // No spread inside the levels: the ratio is beyond every number.
        F = M;
        p = kZero;
    } else {
        F = MSA / MSE;
        if (uint16_t e = errorOf(F)) return e;
        CalFRec f{};
        f.lower = F;
        f.upper = M;
        f.n = factorDf;
        f.d = errorDf;
        if (uint16_t e = Cal_FCDist(nullptr, &f)) return e;
        p = f.probability;
        if (uint16_t e = errorOf(p)) return e;
    }
    if (uint16_t e = storeAll({{&r->factorDf, factorDf},
                               {&r->factorSS, SSA},
                               {&r->factorMS, MSA},
                               {&r->F, F},
                               {&r->p, p},
                               {&r->errorDf, errorDf},
                               {&r->errorSS, SSE},
                               {&r->errorMS, MSE}}))
        return e;
    if (uint16_t e = Cal_ch_prlt(&r->p)) return e;
    // The record is already filled at this point, so this error can come with all fields stored.
    if (kernum::lt0(p) || kernum::gt(p, kOne) || kernum::lt0(SSA) || kernum::lt0(MSA) || kernum::lt0(SSE) ||
        kernum::lt0(MSE))
        return KERR_STAT;
    return 0;
}

uint16_t Cal_FTail(const obcd* MS, const obcd* df1, const obcd* MSE, const obcd* df2, obcd* F, obcd* p) {
    if (kernum::eq0(*MS)) {
        if (kernum::ne(*MSE, kZero)) {
            *F = kZero;
            *p = kOne;
            return 0;
        }
        // F is not written on this path; the error is carried by p.
        Cal_seterr_OBC(KERR_STAT, p);
        return KERR_STAT;
    }
    // The quotient is not formed when it would pass the cap. For MS = 5 and MSE = 0 the product is
    // 0, so F becomes 9.99E+99 and p becomes 0.
    if (kernum::lt(*MSE, kOne) && kernum::gt(*MS, *MSE * kFTop)) {
        *F = kFTop;
        *p = kZero;
        return 0;
    }
    *F = *MS / *MSE;
    if (errorOf(*F)) {
        Cal_seterr_OBC(KERR_STAT, p);
        return KERR_STAT;
    }
    CalFRec f{};
    f.lower = *F;
    f.upper = kFTop;
    f.n = *df1;
    f.d = *df2;
    if (uint16_t e = Cal_FCDist(nullptr, &f)) {
        Cal_seterr_OBC(e, p);
        return e;
    }
    *p = f.probability;
    return errorOf(*p);
}

// With a = 3 and b = 2 there are u = 2 interaction positions, so the row holds the constant, two
// products, two A entries and one B entry. Levels i = 3, j = 1 give 1 -1 -1 -1 -1 1, and i = 2, j
// = 2 give 1 0 -1 0 1 -1. The caller provides room for a * b numbers.
uint16_t Cal_buildRow2w(int16_t i, int16_t j, int16_t a, int16_t b, int32_t* row) {
    const int u = (a - 1) * (b - 1);
    const int cells = a * b;
    for (int k = 0; k < cells; ++k) row[k] = 0;
    row[0] = 1;
    // Positions are 1-based: position q lives in row[q - 1].
    for (int p = 1; p < a; ++p) row[u + p] = i < a ? (p == i ? 1 : 0) : -1;
    for (int q = 1; q < b; ++q) row[u + a - 1 + q] = j < b ? (q == j ? 1 : 0) : -1;
    // The products come last because they read the A and B entries set above.
    for (int q = 1; q < b; ++q)
        for (int p = 1; p < a; ++p) row[(a - 1) * (q - 1) + p] = row[u + p] * row[u + a - 1 + q];
    return 0;
}

// A bottom-up merge sort of the indices; the list itself is not changed. The indices must be valid
// on entry, in any order, and fit 16 bits because of the mask on each read. For values 3 1 2 and
// order 0 1 2, the pass of width 1 gives 1 0 2 and that of width 2 gives 1 2 0.
uint16_t Cal_listSort(const CalListRef* list, int32_t* order) {
    uint32_t n = 0;
    if (TestListCount(*list, &n)) return KERR_MEMORY;
    std::vector<int32_t> work(n + 1);
    for (uint32_t width = 1; width < n; width *= 2) {
        for (uint32_t i = 0; i < n; ++i) work[i] = order[i];
        for (uint32_t left = 0; left < n; left += 2 * width) {
            // The clamps handle the end of the list: a last run without a partner has mid equal to
            // right and is copied unchanged.
            const uint32_t mid = std::min(left + width, n), right = std::min(left + 2 * width, n);
            uint32_t a = left, b = mid, out = left;
            while (a < mid && b < right) {
                obcd va{}, vb{};
                if (TestListElement(*list, static_cast<uint32_t>(work[a] & 0xFFFF), &va) ||
                    TestListElement(*list, static_cast<uint32_t>(work[b] & 0xFFFF), &vb))
                    return KERR_MEMORY;
                // On equal values the left run goes first, which keeps the sort stable; setup2
                // depends on that.
                order[out++] = kernum::le(va, vb) ? work[a++] : work[b++];
            }
            while (a < mid) order[out++] = work[a++];
            while (b < right) order[out++] = work[b++];
            if (uint16_t e = KernelBreakCheck()) return e;
        }
    }
    return 0;
}

namespace {

// The five lists of the two-way analysis and how they are filled: the
// observations sorted by A, then B, then position; their level numbers;
// the distinct levels.
struct TwoWayLists {
    KernelTemporary aLevels{"sta_cal1"}, bLevels{"sta_cal2"}, aNumbers{"sta_cal3"}, bNumbers{"sta_cal4"},
        response{"sta_cal5"};
};

// Numbers the values of list along order: 1 for the first, one more for
// each value above the previous distinct one; the distinct values go to
// levels (created here) and the numbers through put(position, number).
template <typename Put>
uint16_t numberLevels(const CalListRef& list, const std::vector<int32_t>& order, uint32_t n, KernelTemporary& levels,
                      Put put, uint32_t* count) {
    std::vector<obcd> distinct;
    obcd previous{};
    for (uint32_t p = 0; p < n; ++p) {
        obcd v{};
        if (uint16_t e = TestListElement(list, static_cast<uint32_t>(order[p]), &v)) return e;
        // The order must already ascend, so a value not above the previous one equals it. Values 5
        // 5 7 get the numbers 1 1 2 and leave the levels 5 and 7. The test of p spares the first
        // value a comparison with a previous that is not yet set.
        if (p == 0 || kernum::gt(v, previous)) {
            distinct.push_back(v);
            previous = v;
        }
        if (uint16_t e = put(p, static_cast<int32_t>(distinct.size()))) return e;
        if (KernelBreakCheck()) return KERR_BREAK;
    }
    *count = static_cast<uint32_t>(distinct.size());
    if (createList(levels, *count)) return KERR_MEMORY;
    for (uint32_t l = 0; l < *count; ++l)
        if (TestSetListElement(levels.Ref(), l, distinct[l])) return KERR_MEMORY;
    return 0;
}

// Sorts by B first and then by A; since the sort is stable, B still ascends within each A level.
// The lists in t are complete only when 0 is answered.
uint16_t setup2(const CalAnova2Rec* r, TwoWayLists* t) {
    uint32_t na = 0, nb = 0, n = 0;
    if (TestListCount(r->factorA, &na) || TestListCount(r->factorB, &nb) || TestListCount(r->data, &n))
        return KERR_MEMORY;
    if (n == 0 || n != na || n != nb) return KERR_DIMENSION;
    std::vector<int32_t> order(n + 1);
    if (createList(t->aNumbers, n) || createList(t->bNumbers, n) || createList(t->response, n)) return KERR_MEMORY;
    const CalListRef aNum = t->aNumbers.Ref(), bNum = t->bNumbers.Ref(), resp = t->response.Ref();
    for (uint32_t i = 0; i < n; ++i) order[i] = static_cast<int32_t>(i);
    if (uint16_t e = Cal_listSort(&r->factorB, order.data())) return e;
    uint32_t b = 0;
    // B numbers first go to each observation's own index.
    auto putB = [&](uint32_t p, int32_t number) -> uint16_t {
        // The A number list is borrowed here: until the loop below has moved the B numbers into
        // sorted order, entry e holds the B number of observation e.
        return TestSetListElement(aNum, static_cast<uint32_t>(order[p]), fromCount(number));
    };
    if (uint16_t e = numberLevels(r->factorB, order, n, t->bLevels, putB, &b)) return e;
    if (uint16_t e = Cal_listSort(&r->factorA, order.data())) return e;
    for (uint32_t p = 0; p < n; ++p) {
        const uint32_t e = static_cast<uint32_t>(order[p]);
        obcd number{}, y{};
        if (TestListElement(aNum, e, &number)) return KERR_MEMORY;
        if (uint16_t err = TestListElement(r->data, e, &y)) return err;
        if (TestSetListElement(bNum, p, number) || TestSetListElement(resp, p, y)) return KERR_MEMORY;
        if (KernelBreakCheck()) return KERR_BREAK;
    }
    uint32_t a = 0;
    auto putA = [&](uint32_t p, int32_t number) -> uint16_t {
        return TestSetListElement(aNum, p, fromCount(number));
    };
    // This overwrites the borrowed list, so it must come after the loop above has read the B
    // numbers from it.
    if (uint16_t e = numberLevels(r->factorA, order, n, t->aLevels, putA, &a)) return e;
    uint32_t cells = 0;
    obcd lastA{}, lastB{};
    for (uint32_t p = 0; p < n; ++p) {
        obcd ai{}, bi{};
        if (TestListElement(aNum, p, &ai) || TestListElement(bNum, p, &bi)) return KERR_MEMORY;
        // Equal pairs are adjacent after the two sorts, so each change of pair opens one cell. A
        // levels 1 1 2 2 with B levels 1 2 1 1 make 3 cells against 2 * 2 = 4, and the incomplete
        // design is refused.
        if (p == 0 || kernum::ne(ai, lastA) || kernum::ne(bi, lastB)) ++cells;
        lastA = ai;
        lastB = bi;
    }
    if (a < 2 || b < 2 || cells != a * b || n < cells) return KERR_STAT;
    return 0;
}

} // namespace

uint16_t Cal_ANOVA2_test(void*, CalAnova2Rec* r) {
    TwoWayLists t;
    if (uint16_t e = setup2(r, &t)) return e;
    uint32_t n = 0, a = 0, b = 0;
    if (TestListCount(t.aNumbers.Ref(), &n) || TestListCount(t.aLevels.Ref(), &a) ||
        TestListCount(t.bLevels.Ref(), &b))
        return KERR_MEMORY;
    // The factor counts stay far below the 16-bit limits of the coding: a
    // complete design of a × b cells needs a × b observations of 9999.
    const uint32_t cells = a * b;
    std::vector<int32_t> row(cells + 1);
    // With one observation in each cell the full model fits exactly and leaves no error degrees of
    // freedom, so the residual of the additive model serves as the error below.
    r->singleReplicate = n == cells ? 1 : 0;
    if (n < cells) return KERR_DIMENSION;

    KernelTemporary diagT("sta_cal6"), coefT("sta_cal7"), designT("sta_cam1");
    if (createList(diagT, cells) || createList(coefT, cells) ||
        designT.CreateMatrix(sizeof(obcd), n, cells, MCS_TYPE_REAL))
        return KERR_MEMORY;
    const char* design = designT.Name();
    const char* diag = diagT.Name();
    const char* coef = coefT.Name();
    const char* resp = t.response.Name();
    const CalListRef designRef = designT.Ref();
    const int32_t u = static_cast<int32_t>((a - 1) * (b - 1));
    const int32_t A = static_cast<int32_t>(a), B = static_cast<int32_t>(b), AB = static_cast<int32_t>(cells);

    // Writes positions from..to of each observation's coded row into the
    // columns from+shift..to+shift.
    auto fill = [&](int32_t from, int32_t to, int32_t shift) -> uint16_t {
        for (uint32_t i = 0; i < n; ++i) {
            obcd ai{}, bi{};
            if (TestListElement(t.aNumbers.Ref(), i, &ai) || TestListElement(t.bNumbers.Ref(), i, &bi))
                return KERR_MEMORY;
            int16_t li = 0, lj = 0;
            if (uint16_t e = Cal_toshort_OBC(&ai, &li)) return e;
            if (uint16_t e = Cal_toshort_OBC(&bi, &lj)) return e;
            Cal_buildRow2w(li, lj, static_cast<int16_t>(A), static_cast<int16_t>(B), row.data());
            // Position q goes to column q + shift, both counted from 1. Columns outside the range
            // keep what earlier steps left there, which the later models rely on.
            for (int32_t q = from; q <= to; ++q)
                if (TestSetMatrixElement(designRef, i, static_cast<uint32_t>(q + shift - 1), fromCount(row[q - 1])))
                    return KERR_MEMORY;
            if (KernelBreakCheck()) return KERR_BREAK;
        }
        return 0;
    };
    obcd unused{}, rssMain{}, rssNoA{}, rssNoB{}, rssFull{};
    // The constant with the A and B entries: the additive model.
    if (uint16_t e = fill(1, 1, 0)) return e;
    // The shift is -u, which moves the A and B entries to columns 2 to A + B - 1, right behind the
    // constant. For a = 3 and b = 2, positions 4 to 6 go to columns 2 to 4.
    if (uint16_t e = fill(u + 2, AB, 1 - (u + 2) + 1)) return e;
    if (uint16_t e = Cal_qrFactor(design, diag, 1, 1)) return e;
    if (uint16_t e = Cal_qrSolve(design, diag, resp, 1, 1, &unused, 1, coef, 0, 1)) return e;
    if (uint16_t e = Cal_qrFactor(design, diag, 2, A + B - 1)) return e;
    if (uint16_t e = Cal_qrSolve(design, diag, resp, 1, A + B - 1, &rssMain, 0, coef, 0, 1)) return e;
    // The interaction and B: the model without A.
    if (uint16_t e = fill(2, u + 1, 0)) return e;
    // The shift 1 - A closes the gap of the missing A entries, so B follows the interaction in
    // columns u + 2 to u + B.
    if (uint16_t e = fill(u + A + 1, AB, (u + 2) - (u + A + 1))) return e;
    if (uint16_t e = Cal_qrFactor(design, diag, 2, u + B)) return e;
    if (uint16_t e = Cal_qrSolve(design, diag, resp, 1, u + B, &rssNoA, 0, coef, 0, 1)) return e;
    // A in place of B: the model without B; its transformed response is
    // kept so that the full model applies only the B reflections.
    if (uint16_t e = fill(u + 2, AB, 0)) return e;
    // The constant and the interaction in columns 1 to u + 1 stay factored from the model before;
    // just the A columns are new.
    if (uint16_t e = Cal_qrFactor(design, diag, u + 2, u + A)) return e;
    if (uint16_t e = Cal_qrSolve(design, diag, resp, 1, u + A, &rssNoB, 0, coef, 1, 1)) return e;
    // The last fill already wrote the B columns to their own places, so factoring them completes
    // the full model. The solve below starts at column u + A + 1 and therefore has to follow the
    // one that kept the response.
    if (uint16_t e = Cal_qrFactor(design, diag, u + A + 1, AB)) return e;
    if (uint16_t e = Cal_qrSolve(design, diag, resp, u + A + 1, AB, &rssFull, 1, coef, 0, 1)) return e;

    // Each residual sum carries the rounding of its reflections, at most
    // about 1E-15 of the response's squared length: a sum of squares below
    // that is noise, not variation, and counts as 0 (constant data would
    // otherwise give an F of noise over noise).
    obcd total = kZero;
    // The sum runs over the caller's data because the response list has been transformed by now.
    for (uint32_t i = 0; i < n; ++i) {
        obcd v{};
        if (TestListElement(r->data, i, &v)) return KERR_MEMORY;
        total = total + v * v;
    }
    // A total of 1000 sets the limit at 1E-12: a sum of squares of 3E-13 becomes 0, while one of
    // exactly 1E-12 stays.
    const obcd noise = total * K("1E-15");
    auto clean = [&](const obcd& v) { return kernum::lt(fabs(v), noise) ? kZero : v; };

    const bool single = r->singleReplicate == 1;
    // For a = 3 and b = 2, 12 observations leave 12 - 6 = 6 error degrees of freedom; 6
    // observations use the 2 of the interaction.
    const obcd errorDf = single ? fromCount(u) : fromCount(static_cast<int64_t>(n) - AB);
    const obcd SSE = clean(single ? fabs(rssMain) : rssFull);
    const obcd MSE = SSE / errorDf;
    if (uint16_t e = storeAll({{&r->errorDf, errorDf}, {&r->errorSS, SSE}, {&r->errorMS, MSE}})) return e;

    auto factorRow = [&](CalAnova2Row* out, const obcd& df, const obcd& SS) -> uint16_t {
        const obcd MS = SS / df;
        obcd F{}, p{};
        // The answer is not read here: every failing path of Cal_FTail leaves an error value in p,
        // which is stored with the row and reported from there.
        Cal_FTail(&MS, &df, &MSE, &errorDf, &F, &p);
        if (uint16_t e = storeAll({{&out->df, df}, {&out->SS, SS}, {&out->MS, MS}, {&out->F, F}, {&out->p, p}}))
            return e;
        return errorOf(out->p);
    };
    // A factor's sum of squares is the rise of the residual when the factor is left out of the
    // full model. With a single replicate the full residual is 0, so nothing is subtracted.
    if (uint16_t e = factorRow(&r->A, fromCount(A - 1), clean(single ? fabs(rssNoA) : fabs(rssNoA - SSE)))) return e;
    if (uint16_t e = factorRow(&r->B, fromCount(B - 1), clean(single ? fabs(rssNoB) : fabs(rssNoB - SSE)))) return e;
    // A single replicate has no interaction test, so its row keeps these zeros, and a p of 0
    // passes the range check at the end.
    for (obcd* f : {&r->AB.df, &r->AB.SS, &r->AB.MS, &r->AB.F, &r->AB.p}) *f = kZero;
    if (!single)
        if (uint16_t e = factorRow(&r->AB, fromCount(u), clean(fabs(rssMain - SSE)))) return e;
    for (obcd* p : {&r->A.p, &r->B.p, &r->AB.p})
        if (uint16_t e = Cal_ch_prlt(p)) return e;
    for (const obcd* p : {&r->A.p, &r->B.p, &r->AB.p})
        if (kernum::lt0(*p) || kernum::gt(*p, kOne)) return KERR_STAT;
    return 0;
}
