// The box summary of StatCalculation: quartiles and extremes, and with
// fences the whisker ends and whether values lie beyond them.
#include "apps/stat-engine/StatCalculation.h"
#include "kernel/common/KernelListReals.h"
#include "kernel/common/KernelState.h"
#include "kernel/statistics/MinMax.h"
#include "kernel/statistics/Quartiles.h"
#include "kernel/statistics/StatLists.h"
#include "numbers/CalArith.h"
#include "numbers/CalRelations.h"
#include "runtime/SystemState.h"

namespace {

// Gives 53 when the value carries no error code of its own, so a failed step cannot return 0,
// which means success.
int sbError(const obcd& value) {
    obcd v = value;
    const int e = Cal_werror_OBC(&v);
    return e ? e : 53;
}

// Whether a row counts: without frequencies all do; with them a row whose
// frequency is 0 is passed over.
int sbCounts(const CalListRef& f, bool freq, uint32_t row, bool* counts) {
    *counts = true;
    if (!freq)
        return 0;
    // A frequency that is not a plain number does not exclude its row; only a numeric 0 does.
    obcd w{};
    if (const uint16_t e = KernelListReal(f, row, &w))
        return e;
    *counts = Cal_jdata_OBC(&w) != CNUM || Cal_relat0(&w) != REQ;
    return 0;
}

} // namespace

// Returns 0 or an error code. valid is cleared first and set only just before the two successful
// returns, so after a failure the contents of result must not be used. Without fences the whisker
// ends are the extremes.
int StatCalculation::CalculationMedBox(bool fences) {
    valid = 0;
    CalcBusyDispON();
    const CalListRef x = Ref(0), f = Ref(2);
    const bool freq = UsesFrequency();
    obcd min{}, max{}, q1{}, med{}, q3{};
    if (const uint16_t e = freq ? Cal_MinMax2(&x, &f, &min, &max) : Cal_MinMax(&x, &min, &max))
        return e;
    if ((freq ? Cal_Q1Fn(&x, &f, &q1) : Cal_Q1F1(&x, &q1)) == 1)
        return sbError(q1);
    if ((freq ? Cal_MedFn(&x, &f, &med) : Cal_MedF1(&x, &med)) == 1)
        return sbError(med);
    if ((freq ? Cal_Q3Fn(&x, &f, &q3) : Cal_Q3F1(&x, &q3)) == 1)
        return sbError(q3);
    for (obcd& v : result)
        v = obcd{};
    result[1] = min;
    result[2] = min;
    result[3] = q1;
    result[4] = med;
    result[5] = q3;
    result[6] = max;
    result[7] = max;
    boxFlags[0] = boxFlags[1] = 0;
    if (!fences) {
        valid = 1;
        return 0;
    }
    // 1.5 = 0.5 + 1; d = Q1 - Q3 unrounded; m = 1.5·d; fences Q1 + m, Q3 - m.
    obcd factor{}, one{};
    Cal_set05_OBC(&factor);
    Cal_setn_OBC(1, &one);
    Cal_add_OBC(&factor, &one);
    obcd d = q1;
    Cal_sub_OBC(&d, &q3);
    // d is negative or zero, so adding m lowers the first fence and subtracting it raises the
    // second: Q1 = 10 and Q3 = 20 give d = -10, m = -15 and fences -5 and 35.
    obcd m = factor;
    Stat_Cal_mul(&m, &d);
    obcd lower = q1, upper = q3;
    Stat_Cal_add(&lower, &m);
    Stat_Cal_sub(&upper, &m);
    result[8] = lower;
    result[9] = upper;

    uint32_t count = 0;
    if (const uint16_t e = StatListCount(x, &count))
        return e;
    obcd lowEnd = min, highEnd = max;
    const bool lowBeyond = Cal_relat(&min, &lower) == RLT;
    const bool highBeyond = Cal_relat(&max, &upper) == RGT;
    // An end whose extreme lies beyond its fence restarts at the quartile, and the loop moves it
    // as rows pass both tests. If none does, the whisker ends at the quartile.
    if (lowBeyond)
        lowEnd = q1;
    if (highBeyond)
        highEnd = q3;
    // When both extremes lie within the fences they already are the whisker ends, and the rows
    // need no scan.
    if (lowBeyond || highBeyond) {
        for (uint32_t i = 0; i < count; ++i) {
            // A break returns 1 with valid still 0.
            if (KernelBreakCheck())
                return 1;
            bool counts = true;
            if (const int e = sbCounts(f, freq, i, &counts))
                return e;
            if (!counts)
                continue;
            obcd v{};
            if (const uint16_t e = KernelListReal(x, i, &v))
                return e;
            // The second test uses the current end, so each accepted row narrows what later rows
            // must meet.
            if (lowBeyond && CompOBCD3(&lower, &q1, &v) && CompOBCD3(&lower, &lowEnd, &v)) {
                lowEnd = v;
                boxFlags[0] = 1;
            }
            if (highBeyond && CompOBCD3(&q3, &upper, &v) && CompOBCD3(&highEnd, &upper, &v)) {
                highEnd = v;
                boxFlags[1] = 1;
            }
        }
    }
    result[2] = lowEnd;
    result[6] = highEnd;
    valid = 1;
    return 0;
}
