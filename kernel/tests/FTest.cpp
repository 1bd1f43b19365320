/*
 * Computes the statistic F = (sx1/sx2)² and its p value. The deviations and counts come from
 * Cal_listat or straight from the record, pass the same range checks either way, and then feed the
 * distribution routine through fLower. Results go into the record as they are reached, so an error
 * met later leaves the earlier fields filled.
 */
#include "kernel/tests/FTest.h"

#include <initializer_list>

#include "kernel/distributions/ContinuousDistributions.h"
#include "kernel/tests/TestListStatistics.h"
#include "kernel/tests/TestSteps.h"
#include "numbers/format/ObcdOperators.h"

using kernum::K;
using kernum::kOne;
using kernum::kZero;
using teststep::errorOf;

namespace {

constexpr obcd kSampleLimit = K("2000000");
constexpr obcd kRatioLimit = K("1E+150");

// P(0 <= F <= upper) for n and d degrees of freedom.
uint16_t fLower(const obcd& upper, const obcd& n, const obcd& d, obcd* P) {
    CalFRec f{};
    f.lower = kZero;
    f.upper = upper;
    f.n = n;
    f.d = d;
    if (uint16_t e = Cal_FCDist(nullptr, &f)) return e;
    *P = f.probability;
    return 0;
}

// Both data forms pass through here, so an error value held in sx surfaces at this point. A
// deviation of 0 is accepted; the caller deals with a zero divisor.
uint16_t deviationAndCount(const obcd& sx, const obcd& n) {
    if (uint16_t e = errorOf(sx)) return e;
    if (kernum::lt0(sx)) return KERR_STAT;
    return Cal_ch_posint(&n);
}

} // namespace

uint16_t Cal_FTest(uint16_t dataForm, CalFTestRec* r) {
    obcd sx1{}, sx2{};
    if (dataForm) {
        obcd mean1{}, mean2{};
        if (uint16_t e = Cal_listat(&r->n1, &r->list1, &r->freq1, r->freqFlag1, &mean1, &sx1)) return e;
        if (uint16_t e = Cal_listat(&r->n2, &r->list2, &r->freq2, r->freqFlag2, &mean2, &sx2)) return e;
        r->sx1Out = sx1;
        r->sx2Out = sx2;
        r->mean1Out = mean1;
        r->mean2Out = mean2;
        r->n1Out = r->n1;
        r->n2Out = r->n2;
        for (obcd* f : {&r->sx1Out, &r->sx2Out, &r->mean1Out, &r->mean2Out}) {
            Cal_round_OBC(f);
            if (uint16_t e = Cal_STAT_DTYPE(f)) return e;
        }
    } else {
        if (uint16_t e = teststep::numberCheck(r->sx1)) return e;
        if (uint16_t e = teststep::numberCheck(r->sx2)) return e;
        sx1 = r->sx1;
        sx2 = r->sx2;
    }
    if (uint16_t e = deviationAndCount(sx1, r->n1)) return e;
    if (uint16_t e = deviationAndCount(sx2, r->n2)) return e;
    if (kernum::gt(r->n1, kSampleLimit) || kernum::gt(r->n2, kSampleLimit)) return KERR_STAT;
    // A zero sx2 ends here: the ratio would be no number.
    if (kernum::lt(sx2, kOne) && kernum::ge(sx1, kRatioLimit * sx2)) return KERR_STAT;
    // With sx1 = 6 and sx2 = 3, q is 2 and F is 4. Keeping q below 1E+150 keeps its square below
    // 1E+300.
    const obcd q = sx1 / sx2;
    if (kernum::ge(q, kRatioLimit)) return KERR_STAT;
    const obcd F = q * q;
    if (uint16_t e = teststep::store(&r->F, F)) return e;

    const obcd df1 = r->n1 - kOne;
    const obcd df2 = r->n2 - kOne;
    obcd P{};
    if (uint16_t e = fLower(F, df1, df2, &P)) return e;
    // The smaller tail is computed directly, the other as its complement.
    obcd L{}, U{}, tail{};
    if (kernum::lt(P, kernum::kHalf)) {
        L = P;
        U = kOne - P;
        tail = L;
    } else {
        // P(F > x) for (df1, df2) equals P(F < 1/x) for (df2, df1), so F = 4 is looked up as 0.25
        // with the degrees swapped. A small upper tail would lose its digits in 1 - P.
        if (uint16_t e = fLower(inv(F), df2, df1, &U)) return e;
        L = kOne - U;
        tail = U;
    }
    obcd p{};
    if (r->alternative == kTailLower) {
        p = L;
    } else if (r->alternative == kTailBoth) {
        // Rounding can carry a doubled tail near 0.5 past 1, hence the cap.
        p = kernum::kTwo * tail;
        if (kernum::gt(p, kOne)) p = kOne;
    } else {
        p = U;
    }
    r->p = p;
    Cal_round_OBC(&r->p);
    Cal_STAT_DTYPE(&r->p);
    if (uint16_t e = Cal_ch_prob(&r->p)) return e;
    return Cal_ch_prlt(&r->p);
}
