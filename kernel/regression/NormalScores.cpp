/*
 * Builds the two lists of a normal probability plot. Cal_Npplot copies the data into a new list
 * and sorts that copy, then walks the positions 1 to n, where each plotting position p passes
 * through Npplot_Y2, which settles the ends of the range itself and hands the rest to ZINSUB1 for
 * the polynomial. The quantiles depend on n alone, not on the data values.
 */
#include "kernel/regression/NormalScores.h"

#include <cstring>

#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelState.h"
#include "kernel/regression/LineRegressions.h"
#include "kernel/special/SpecialReals.h"
#include "kernel/statistics/HeapSorts.h"
#include "kernel/statistics/StatLists.h"
#include "numbers/Cal.h"
#include "numbers/format/ObcdOperators.h"

using kernum::K;
using kernum::kHalf;
using kernum::kOne;
using kernum::kZero;

namespace {

// z² / w as a polynomial in w = -ln(4·p·(1 - p)), highest power first.
constexpr obcd kQuantileCoefficients[] = {
    K("6.936233982E-13"),  K("3.657763036E-11"),  K("-3.231081277E-9"), K("8.360937017E-8"),
    K("-1.04527497E-6"),   K("5.824238515E-6"),   K("6.841218299E-6"),  K("-2.250947176E-4"),
    K("-8.364353589E-4"),  K("3.706987906E-2"),   K("1.570796288"),
};
constexpr obcd kNearOne = K("5E-13");
constexpr obcd kFarOut = K("1E+99");

// A list variable of n real elements, created anew.
uint16_t freshList(const CalListRef& list, uint32_t n) {
    // Nine bytes for at most eight characters: the last stays 0, so a name of full length is still
    // terminated.
    char folder[9] = {}, name[9] = {};
    std::strncpy(folder, list.folder, 8);
    std::strncpy(name, list.name, 8);
    BMCSDeleteVariable(folder, name);
    return ClibCreateList(folder, name, sizeof(obcd), n, MCS_TYPE_REAL) ? KERR_MEMORY : 0;
}

} // namespace

// Horner evaluation in w = -ln(4·p·q), then z = ±sqrt(s·w). The product p·q is the same for p and
// 1 - p, so the sign has to come from q: p = 0.975 with q = 0.025 gives w of about 2.328 and z of
// about 1.96, the swapped pair -1.96. Both arguments must be above 0 for the logarithm.
uint16_t ZINSUB1(const obcd* q, const obcd* p, obcd* z) {
    if (uint16_t e = KernelBreakCheck()) return e;
    obcd t = *q * *p;
    const obcd t2 = t + t;
    t = t2 + t2;
    const obcd w = -log(t);
    obcd s = kQuantileCoefficients[0];
    for (int k = 1; k <= 10; ++k) s = s * w + kQuantileCoefficients[k];
    s = sqrt(s * w);
    *z = kernum::ge(*q, kHalf) ? -s : s;
    return 0;
}

// For n = 5 the positions are 0.1, 0.3, 0.5, 0.7 and 0.9: with i in 1..n neither 0 nor 1 is
// reached.
uint16_t Npplot_Y1(int32_t n, int32_t i, obcd* result) {
    if (uint16_t e = KernelBreakCheck()) return e;
    *result = kernum::fromInt(2 * i - 1) / kernum::fromInt(2 * n);
    return Cal_werror_OBC(result);
}

uint16_t Npplot_Y2(const obcd* p, obcd* z) {
    if (kernum::lt0(*p) || kernum::gt(*p, kOne)) {
        Cal_seterr_OBC(KERR_STAT, z);
        return KERR_STAT;
    }
    const obcd q = kOne - *p;
    if (kernum::lt(q, kNearOne)) {
        *z = kFarOut;
        return 0;
    }
    // Reached for p = 0 and also for a p too small to change 1 in the subtraction.
    if (kernum::eq(q, kOne)) {
        *z = -kFarOut;
        return 0;
    }
    obcd c = *p;
    if (uint16_t e = Cal_werror_OBC(&c)) return e;
    if (uint16_t e = KernelBreakCheck()) return e;
    return ZINSUB1(&q, p, z);
}

uint16_t Cal_Npplot(const CalListRef* data, const CalListRef* sorted, const CalListRef* quantiles) {
    KernelBusyOn();
    unsigned char state = 0;
    if (ClibChkListState(data->folder, data->name, &state)) return KERR_UNDEFINED_VAR;
    // Stored expressions are refused too: the sort reads 12-byte reals.
    if (uint16_t e = StatStateError(state)) return e;
    uint32_t n = 0;
    if (StatListCount(*data, &n)) return KERR_MEMORY;
    // An old variable of this name is deleted here, before the data is read below, so sorted must
    // not name the data list.
    if (uint16_t e = freshList(*sorted, n)) return e;
    for (uint32_t i = 0; i < n; ++i) {
        obcd v{};
        if (RegListValue(*data, i, &v)) return KERR_MEMORY;
        if (ClibSetListData(sorted->folder, sorted->name, sizeof(obcd), i, MCS_TYPE_REAL, &v)) return KERR_MEMORY;
        if (KernelBreakCheck()) return KERR_BREAK;
    }
    if (int e = Cal_sorta_heap1(n, sorted->folder, sorted->name)) return static_cast<uint16_t>(e);
    if (uint16_t e = freshList(*quantiles, n)) return e;
    const obcd twoN = kernum::fromInt(2 * static_cast<int32_t>(n));
    for (uint32_t i = 1; i <= n; ++i) {
        // i counts from 1 for the formula, while list elements count from 0, hence i - 1 in the
        // store below.
        const obcd p = kernum::fromInt(2 * static_cast<int32_t>(i) - 1) / twoN;
        if (KernelBreakCheck()) return KERR_BREAK;
        obcd c = p;
        if (uint16_t e = Cal_werror_OBC(&c)) return e;
        obcd z{};
        if (uint16_t e = Npplot_Y2(&p, &z)) return e;
        if (ClibSetListData(quantiles->folder, quantiles->name, sizeof(obcd), i - 1, MCS_TYPE_REAL, &z))
            return KERR_MEMORY;
        if (KernelBreakCheck()) return KERR_BREAK;
    }
    return 0;
}
