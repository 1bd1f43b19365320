/*
 * Builds confidence intervals as centre ± critical value × standard error, working in obcd
 * arithmetic so that steps which could pass the largest number are tested before they are formed.
 * A call checks the confidence level and inputs, takes the means and deviations from the lists or
 * the record, asks zStar or tStar for the critical value, and then writes the bounds. Checks
 * return at the first error, so their order decides which error number the caller sees. The
 * one-sample mean intervals share meanBounds, while the two-sample ones combine two standard
 * errors themselves. No state is kept between calls; everything passes through the caller's
 * record.
 */
#include "kernel/tests/IntervalEstimates.h"

#include <initializer_list>

#include "kernel/distributions/InverseContinuous.h"
#include "kernel/tests/TestListStatistics.h"
#include "kernel/tests/TestSteps.h"
#include "numbers/format/ObcdOperators.h"

using kernum::kHalf;
using kernum::kOne;
using kernum::kZero;
using teststep::countCheck;
using teststep::deviationCheck;
using teststep::errorOf;
using teststep::numberCheck;
using teststep::sigmaCheck;
using teststep::store;

namespace {

// Stands for "no sample deviation" in the sx outputs of the Z intervals, since a real deviation is
// never negative.
obcd minusOne() { return -kOne; }

// z* = the standard normal quantile of (1 + C)/2.
uint16_t zStar(const obcd& C, obcd* z) {
    // The area lies to the left of the quantile, so the level is turned into a left-tail area: C =
    // 0.95 gives 0.475 + 0.5 = 0.975 and z* of about 1.96.
    CalNormRec n{};
    n.tail = -1;
    n.area = C * kHalf + kHalf;
    n.sigma = kOne;
    n.mu = kZero;
    if (uint16_t e = Cal_InvNormDist(nullptr, &n)) return e;
    *z = n.inverse1;
    return 0;
}

// t* with P(T > t*) = (1 - C)/2 for df degrees of freedom.
uint16_t tStar(const obcd& C, const obcd& df, obcd* t) {
    // Unlike zStar, the level goes in unchanged as the area, and the second result is the one used
    // as t*.
    CalTRec r{};
    r.area = C;
    r.df = df;
    if (uint16_t e = Cal_InvTcd(nullptr, &r)) return e;
    *t = r.second;
    return 0;
}

// The answer when the margin alone would pass M: no finite bound can be given on either side,
// whatever the mean is.
void wholeLine(obcd* lower, obcd* upper) {
    *lower = teststep::minusInfinity();
    *upper = teststep::plusInfinity();
}

// x̄ ± c·s/√n; a bound that would pass M becomes an infinity.
uint16_t meanBounds(const obcd& mean, const obcd& s, const obcd& c, const obcd& n, obcd* lower, obcd* upper) {
    const obcd M = teststep::plusH();
    // The margin is split as (c/√n)·s, so that its size can be judged before the product is
    // formed.
    const obcd q = c / sqrt(n);
    // q·s can pass M only with s at 1 or above, because a smaller s shrinks q. Testing s first
    // also keeps M / s from overflowing for a small s.
    if (kernum::ge(s, kOne) && kernum::ge(q, M / s)) {
        wholeLine(lower, upper);
        return 0;
    }
    const obcd m = q * s;
    const obcd halfM = M * kHalf;
    // Both sides are halved so that the test itself cannot overflow: with mean and m both at 0.8
    // M, the sum would be 1.6 M, but the halves add to 0.8 M, which is compared with 0.5 M.
    if (kernum::ge(fabs(mean * kHalf + m * kHalf), halfM)) {
        *upper = teststep::plusInfinity();
    } else if (uint16_t e = store(upper, mean + m)) {
        return e;
    }
    // The bounds are judged separately, so one can be infinite while the other stays finite.
    if (kernum::ge(fabs(mean * kHalf - m * kHalf), halfM)) {
        *lower = teststep::minusInfinity();
    } else if (uint16_t e = store(lower, mean - m)) {
        return e;
    }
    return 0;
}




// The data-list form of a Z interval: n into the record's n, x̄ and sx into
// the out fields; sx only informs, so a failed or negative one stays in
// its field as an error value.
uint16_t zListStatistics(obcd* n, const CalListRef* list, const CalListRef* freq, uint16_t flag, obcd* mean,
                         obcd* meanOut, obcd* sxOut, obcd* nOut) {
    obcd sx{};
    if (uint16_t e = Cal_listat(n, list, freq, flag, mean, &sx)) return e;
    *nOut = *n;
    *sxOut = sx;
    Cal_round_OBC(sxOut);
    Cal_STAT_DTYPE(sxOut);
    if (kernum::lt0(*sxOut)) Cal_seterr_OBC(KERR_STAT, sxOut);
    return store(meanOut, *mean);
}

// A bound of the two-sample t interval: rounded; infinities are accepted,
// an undefined bound becomes error 53.
uint16_t tBound(obcd* field, const obcd& v) {
    *field = v;
    Cal_round_OBC(field);
    if (uint16_t e = errorOf(*field)) return e;
    // The kind is read from a copy, so the field keeps its rounded value whatever the call does to
    // its argument.
    obcd c = *field;
    if (Cal_jdata_OBC(&c) == CUNDEF) {
        Cal_seterr_OBC(KERR_STAT, field);
        return KERR_STAT;
    }
    return 0;
}

} // namespace

uint16_t Cal_ZInterval_1s(uint16_t dataForm, CalZInt1sRec* r) {
    if (uint16_t e = Cal_ch_clev(&r->C)) return e;
    if (uint16_t e = sigmaCheck(r->sigma)) return e;
    obcd mean{};
    // The list form also overwrites r->n with the list's count, so the check of n further down
    // covers both forms.
    if (dataForm) {
        if (uint16_t e = zListStatistics(&r->n, &r->list, &r->freq, r->freqFlag, &mean, &r->meanOut, &r->sx, &r->nOut))
            return e;
    } else {
        if (uint16_t e = numberCheck(r->mean)) return e;
        mean = r->mean;
        r->sx = minusOne();
    }
    if (uint16_t e = Cal_ch_posint(&r->n)) return e;
    obcd z{};
    if (uint16_t e = zStar(r->C, &z)) return e;
    return meanBounds(mean, r->sigma, z, r->n, &r->lower, &r->upper);
}

uint16_t Cal_tInterval_1s(uint16_t dataForm, CalTInt1sRec* r) {
    if (uint16_t e = Cal_ch_clev(&r->C)) return e;
    obcd mean{}, sx{};
    if (dataForm) {
        if (uint16_t e = Cal_listat(&r->n, &r->list, &r->freq, r->freqFlag, &mean, &sx)) return e;
        r->nOut = r->n;
        if (uint16_t e = store(&r->meanOut, mean)) return e;
        if (uint16_t e = store(&r->sxOut, sx)) return e;
    } else {
        if (uint16_t e = numberCheck(r->mean)) return e;
        if (uint16_t e = numberCheck(r->sx)) return e;
        mean = r->mean;
        sx = r->sx;
    }
    if (uint16_t e = deviationCheck(sx)) return e;
    if (uint16_t e = Cal_ch_posint(&r->n)) return e;
    // One observation leaves n - 1 = 0 degrees of freedom, for which there is no t distribution.
    if (kernum::eq(r->n, kOne)) return KERR_STAT;
    obcd t{};
    if (uint16_t e = tStar(r->C, r->n - kOne, &t)) return e;
    return meanBounds(mean, sx, t, r->n, &r->lower, &r->upper);
}

uint16_t Cal_ZInterval_2s(uint16_t dataForm, CalZInt2sRec* r) {
    if (uint16_t e = Cal_ch_clev(&r->C)) return e;
    if (uint16_t e = sigmaCheck(r->sigma1)) return e;
    if (uint16_t e = sigmaCheck(r->sigma2)) return e;
    obcd mean1{}, mean2{};
    if (dataForm) {
        if (uint16_t e = zListStatistics(&r->n1, &r->list1, &r->freq1, r->freqFlag1, &mean1, &r->mean1Out, &r->sx1,
                                         &r->n1Out))
            return e;
        if (uint16_t e = zListStatistics(&r->n2, &r->list2, &r->freq2, r->freqFlag2, &mean2, &r->mean2Out, &r->sx2,
                                         &r->n2Out))
            return e;
    } else {
        if (uint16_t e = numberCheck(r->mean1)) return e;
        if (uint16_t e = numberCheck(r->mean2)) return e;
        mean1 = r->mean1;
        mean2 = r->mean2;
        r->sx1 = minusOne();
        r->sx2 = minusOne();
    }
    if (uint16_t e = Cal_ch_posint(&r->n1)) return e;
    if (uint16_t e = Cal_ch_posint(&r->n2)) return e;
    obcd z{};
    if (uint16_t e = zStar(r->C, &z)) return e;

    const obcd M = teststep::plusH();
    const obcd s1 = r->sigma1 / sqrt(r->n1);
    const obcd s2 = r->sigma2 / sqrt(r->n2);
    // The standard error √(s1² + s2²) is formed as b·√((a/b)² + 1) with b the larger part, so no
    // large value is squared. For s1 = 3 and s2 = 4, the ratio is √(0.5625 + 1) = 1.25 and SE is 4
    // · 1.25 = 5.
    const bool firstLarger = kernum::ge(s1, s2);
    const obcd b = firstLarger ? s1 : s2;
    const obcd a = firstLarger ? s2 : s1;
    const obcd ratio = sqrt(kernum::squared(a / b) + kOne);
    // The root lies between 1 and √2, so M / ratio is a plain number, and the test tells whether b
    // · ratio would reach M before it is multiplied.
    if (kernum::ge(b, M / ratio)) {
        wholeLine(&r->lower, &r->upper);
        return 0;
    }
    const obcd SE = b * ratio;
    if (kernum::ge(SE, kOne) && kernum::ge(z, M / SE)) {
        wholeLine(&r->lower, &r->upper);
        return 0;
    }
    const obcd m = z * SE;
    const obcd halfM = M * kHalf;
    const obcd h = mean1 * kHalf - mean2 * kHalf;
    // Only the bounds may become infinite. A difference of means that itself reaches M is an
    // error, tested on halves before d is formed.
    if (kernum::ge(fabs(h), halfM)) return KERR_STAT;
    const obcd d = mean1 - mean2;
    // No absolute value is needed here: h is above -M/2 and the margin is not negative, so the sum
    // can only leave the range upwards.
    if (kernum::ge(h + m * kHalf, halfM)) {
        r->upper = teststep::plusInfinity();
    } else if (uint16_t e = store(&r->upper, d + m)) {
        return e;
    }
    if (kernum::ge(fabs(h - m * kHalf), halfM)) {
        r->lower = teststep::minusInfinity();
    } else if (uint16_t e = store(&r->lower, d - m)) {
        return e;
    }
    return 0;
}

uint16_t Cal_ZInterval_1p(void*, CalZInt1pRec* r) {
    if (uint16_t e = numberCheck(r->x)) return e;
    if (uint16_t e = numberCheck(r->n)) return e;
    if (uint16_t e = Cal_ch_clev(&r->C)) return e;
    if (uint16_t e = countCheck(r->x)) return e;
    if (uint16_t e = Cal_ch_posint(&r->n)) return e;
    // Keeps x/n within 0 to 1, so that 1 - phat below is never negative under the root.
    if (kernum::gt(r->x, r->n)) return KERR_STAT;
    obcd z{};
    if (uint16_t e = zStar(r->C, &z)) return e;
    const obcd phat = r->x / r->n;
    if (uint16_t e = store(&r->phat, phat)) return e;
    const obcd SE = (sqrt(phat) * sqrt(kOne - phat)) / sqrt(r->n);
    const obcd m = z * SE;
    // The bounds are not clipped to 0 and 1: x = 1, n = 10 and C = 0.95 give 0.1 ± 0.186, a lower
    // bound of about -0.086.
    if (uint16_t e = store(&r->lower, phat - m)) return e;
    return store(&r->upper, phat + m);
}

uint16_t Cal_ZInterval_2p(void*, CalZInt2pRec* r) {
    for (const obcd* v : {&r->x1, &r->x2, &r->n1, &r->n2})
        if (uint16_t e = numberCheck(*v)) return e;
    if (uint16_t e = Cal_ch_clev(&r->C)) return e;
    if (uint16_t e = countCheck(r->x1)) return e;
    if (uint16_t e = Cal_ch_posint(&r->n1)) return e;
    if (uint16_t e = countCheck(r->x2)) return e;
    if (uint16_t e = Cal_ch_posint(&r->n2)) return e;
    if (kernum::gt(r->x1, r->n1) || kernum::gt(r->x2, r->n2)) return KERR_STAT;
    obcd z{};
    if (uint16_t e = zStar(r->C, &z)) return e;
    const obcd p1 = r->x1 / r->n1;
    const obcd p2 = r->x2 / r->n2;
    // The record receives rounded copies, while p1 and p2 go on unrounded into the standard error
    // and the bounds.
    r->phat1 = p1;
    r->phat2 = p2;
    Cal_round_OBC(&r->phat1);
    Cal_round_OBC(&r->phat2);
    if (uint16_t e = Cal_STAT_DTYPE(&r->phat1)) return e;
    if (uint16_t e = Cal_STAT_DTYPE(&r->phat2)) return e;
    const obcd a = (kOne - p1) * p1;
    const obcd b = (kOne - p2) * p2;
    // The larger sample's variance term is scaled, so the sum is formed on
    // values of one size.
    obcd SE{};
    // Equals √(a/n1 + b/n2) with 1/√n of the larger sample taken out. For a = b = 0.25, n1 = 100
    // and n2 = 25, it is √(0.25 + 1)/10, about 0.112.
    if (kernum::ge(r->n1, r->n2)) SE = sqrt(a + r->n1 * b / r->n2) / sqrt(r->n1);
    else SE = sqrt(r->n2 * a / r->n1 + b) / sqrt(r->n2);
    const obcd m = z * SE;
    const obcd d = p1 - p2;
    if (uint16_t e = store(&r->lower, d - m)) return e;
    return store(&r->upper, d + m);
}

uint16_t Cal_tInterval_2s(uint16_t dataForm, CalTInt2sRec* r) {
    if (uint16_t e = Cal_ch_clev(&r->C)) return e;
    obcd mean1{}, mean2{}, sx1{}, sx2{};
    if (dataForm) {
        if (uint16_t e = Cal_listat(&r->n1, &r->list1, &r->freq1, r->freqFlag1, &mean1, &sx1)) return e;
        if (uint16_t e = Cal_listat(&r->n2, &r->list2, &r->freq2, r->freqFlag2, &mean2, &sx2)) return e;
        r->sx1Out = sx1;
        r->sx2Out = sx2;
        r->mean1Out = mean1;
        r->mean2Out = mean2;
        r->n1Out = r->n1;
        r->n2Out = r->n2;
        for (obcd* f : {&r->sx1Out, &r->sx2Out, &r->mean1Out, &r->mean2Out}) Cal_round_OBC(f);
    } else {
        for (const obcd* v : {&r->mean1, &r->mean2, &r->sx1, &r->sx2})
            if (uint16_t e = numberCheck(*v)) return e;
        mean1 = r->mean1;
        mean2 = r->mean2;
        sx1 = r->sx1;
        sx2 = r->sx2;
    }
    if (uint16_t e = deviationCheck(sx1)) return e;
    if (uint16_t e = Cal_ch_posint(&r->n1)) return e;
    if (uint16_t e = deviationCheck(sx2)) return e;
    if (uint16_t e = Cal_ch_posint(&r->n2)) return e;
    // Both n - 1 values are divisors or weights below, and must not be 0.
    if (kernum::eq(r->n1, kOne) || kernum::eq(r->n2, kOne)) return KERR_STAT;
    // With both deviations 0, the larger part would be 0 and the ratio below 0/0. A single zero is
    // fine: the ratio is 0 and the root 1.
    if (kernum::eq0(sx1) && kernum::eq0(sx2)) return KERR_STAT;
    // The list outputs were rounded earlier but are judged only now, so a bad deviation or count
    // is reported first.
    if (dataForm)
        for (obcd* f : {&r->sx1Out, &r->sx2Out, &r->mean1Out, &r->mean2Out})
            if (uint16_t e = Cal_STAT_DTYPE(f)) return e;

    const obcd M = teststep::plusH();
    const obcd n1less = r->n1 - kOne;
    const obcd n2less = r->n2 - kOne;
    obcd SE{}, t{};
    if (r->pooled) {
        const obcd df = r->n1 + r->n2 - kernum::kTwo;
        if (uint16_t e = store(&r->df, df)) return e;
        // The pooled deviation √(((n1-1)·sx1² + (n2-1)·sx2²)/df) is built from two weighted parts,
        // again without squaring large values. For n1 = n2 = 5, sx1 = 3 and sx2 = 4, the parts are
        // about 2.12 and 2.83, and sp is √12.5, about 3.54.
        const obcd a = sqrt(n1less / df) * sx1;
        const obcd b = sqrt(n2less / df) * sx2;
        const bool firstLarger = kernum::ge(a, b);
        const obcd big = firstLarger ? a : b;
        const obcd ratio = (firstLarger ? b : a) / big;
        const obcd root = sqrt(kernum::squared(ratio) + kOne);
        // Unlike the two-sample Z interval, a deviation past M is an error here, not an infinite
        // interval.
        if (kernum::gt(big, M / root)) return KERR_STAT;
        const obcd sp = big * root;
        r->sp = sp;
        Cal_round_OBC(&r->sp);
        Cal_STAT_DTYPE(&r->sp);
        if (kernum::lt0(r->sp)) Cal_seterr_OBC(KERR_STAT, &r->sp);
        if (uint16_t e = tStar(r->C, df, &t)) return e;
        SE = sp * sqrt(inv(r->n1) + inv(r->n2));
    } else {
        r->sp = kZero;
        const obcd s1 = sx1 / sqrt(r->n1);
        const obcd s2 = sx2 / sqrt(r->n2);
        const bool firstLarger = kernum::ge(s1, s2);
        const obcd big = firstLarger ? s1 : s2;
        const obcd ratio = (firstLarger ? s2 : s1) / big;
        const obcd root = sqrt(kernum::squared(ratio) + kOne);
        if (kernum::gt(big, M / root)) return KERR_STAT;
        SE = big * root;
        // Welch's degrees of freedom, on the share w of the first sample's
        // variance.
        const obcd w = kernum::squared(s1 / SE);
        // The result need not be whole. Equal shares with n1 = n2 = 10 give w = 0.5, u = 0.25/9 +
        // 0.25/9 = 1/18 and df = 18.
        const obcd u = kernum::squared(w) / n1less + kernum::squared(kOne - w) / n2less;
        // Tests whether 1/u would pass M before the inverse is taken.
        if (kernum::gt(kOne, u * M)) return KERR_STAT;
        const obcd df = inv(u);
        if (uint16_t e = store(&r->df, df)) return e;
        if (uint16_t e = tStar(r->C, df, &t)) return e;
    }
    const obcd m = t * SE;
    const obcd d = mean1 - mean2;
    // The lower bound is written first, so it stays in the record if the upper one fails.
    if (uint16_t e = tBound(&r->lower, d - m)) return e;
    return tBound(&r->upper, d + m);
}
