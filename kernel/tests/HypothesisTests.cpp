/*
 * Turns summary statistics or data lists into a z or t statistic and a p value. The tests share
 * one path: check the inputs or let Cal_listat reduce the lists, form the statistic, get the tail
 * area from a helper for that kind of test, and settle p with finishP. The order of the checks
 * decides which error is answered when several inputs are bad. Fields are stored along the way, so
 * a failed call can leave some results written.
 */
#include "kernel/tests/HypothesisTests.h"

#include <initializer_list>
#include <utility>

#include "kernel/distributions/ContinuousDistributions.h"
#include "kernel/tests/TestListStatistics.h"
#include "kernel/tests/TestSteps.h"
#include "numbers/format/ObcdOperators.h"

using kernum::K;
using kernum::kOne;
using kernum::kZero;
using teststep::countCheck;
using teststep::errorOf;
using teststep::finishP;
using teststep::numberCheck;
using teststep::sigmaCheck;
using teststep::store;

namespace {

// The open lower end of the two-sample Z tests' one-sided probabilities.
constexpr obcd kFarLeft = K("-1E+11");

// The standard normal probability between L and U.
uint16_t normalP(const obcd& L, const obcd& U, obcd* P) {
    CalNormRec n{};
    n.lower = L;
    n.upper = U;
    n.sigma = kOne;
    n.mu = kZero;
    if (uint16_t e = Cal_NormCDist(nullptr, &n)) return e;
    *P = n.probability;
    return 0;
}

// The Student-t probability between L and U for df degrees of freedom.
uint16_t studentP(const obcd& L, const obcd& U, const obcd& df, obcd* P) {
    CalTRec t{};
    t.lower = L;
    t.upper = U;
    t.df = df;
    if (uint16_t e = Cal_tCDist(nullptr, &t)) return e;
    *P = t.probability;
    return 0;
}

// p of a one-sample or one-proportion Z statistic: the two-tailed value
// doubles the upper tail of |z|, so small values survive down to 1E-99.
uint16_t oneSampleZP(int32_t alternative, const obcd& z, obcd* p) {
    // For z = -1.96 the two-tailed branch takes the area above 1.96, about 0.025, and answers
    // 0.05.
    const obcd H = teststep::plusH();
    if (alternative == kTailLower) return normalP(teststep::minusH(), z, p);
    if (alternative == kTailBoth) {
        obcd upper{};
        if (uint16_t e = normalP(fabs(z), H, &upper)) return e;
        *p = kernum::kTwo * upper;
        return 0;
    }
    return normalP(z, H, p);
}

// p of a two-sample or two-proportion Z statistic, as the complement of a
// probability from -1E+11.
uint16_t twoSampleZP(int32_t alternative, const obcd& z, obcd* p) {
    obcd P{};
    // The lower tail is already p and returns at once. The other two branches leave P to be
    // complemented: for z = 1.96, about 0.95 between -z and z gives 0.05, and about 0.975 below z
    // gives 0.025. The else-if condition is itself the upper-tail calculation.
    if (alternative == kTailLower) return normalP(kFarLeft, z, p);
    if (alternative == kTailBoth) {
        const obcd a = fabs(z);
        if (uint16_t e = normalP(-a, a, &P)) return e;
    } else if (uint16_t e = normalP(kFarLeft, z, &P)) {
        return e;
    }
    *p = kOne - P;
    return 0;
}

// The one-sided values come directly as areas out to -H or H, the two-sided one as the complement
// of the area between -|t| and |t|. df may be fractional, as the unpooled two-sample test passes
// it.
uint16_t studentTestP(int32_t alternative, const obcd& t, const obcd& df, obcd* p) {
    if (alternative == kTailBoth) {
        const obcd a = fabs(t);
        obcd P{};
        if (uint16_t e = studentP(-a, a, df, &P)) return e;
        *p = kOne - P;
        return 0;
    }
    if (alternative == kTailLower) return studentP(teststep::minusH(), t, df, p);
    return studentP(t, teststep::plusH(), df, p);
}


// (a - b)/s, or a/s - b/s when s >= 1 so that large means do not overflow.
obcd standardised(const obcd& a, const obcd& b, const obcd& s) {
    // For s >= 1 a quotient is no larger in size than its operand. For smaller s the difference
    // comes first: with a = b = 1E+90 and s = 1E-20 it is 0, while the single quotients would be
    // 1E+110.
    if (kernum::ge(s, kOne)) return a / s - b / s;
    return (a - b) / s;
}

// √(x² + y²) without squaring large values: the larger of the two times
// √((smaller/larger)² + 1). 53 when that would pass H.
uint16_t combined(const obcd& x, const obcd& y, obcd* out) {
    // Takes non-negative values that are not both 0, since the larger one is a divisor. For 3 and
    // 4, M is 4, Q = √(0.5625 + 1) = 1.25 and the result is 5. Q lies between 1 and √2, so H / Q
    // can be compared with M without overflow.
    const bool xFirst = kernum::ge(x, y);
    const obcd M = xFirst ? x : y;
    const obcd m = xFirst ? y : x;
    const obcd Q = sqrt(kernum::squared(m / M) + kOne);
    if (kernum::gt(M, teststep::plusH() / Q)) return KERR_STAT;
    *out = M * Q;
    return 0;
}


} // namespace

uint16_t Cal_ZTest_1s(uint16_t dataForm, CalZTest1sRec* r) {
    if (uint16_t e = sigmaCheck(r->sigma)) return e;
    obcd mean{};
    if (dataForm) {
        obcd sx{};
        if (uint16_t e = Cal_listat(&r->n, &r->list, &r->freq, r->freqFlag, &mean, &sx)) return e;
        // sx only informs here: a single value leaves it error 53.
        store(&r->sx, sx);
        r->nOut = r->n;
    } else {
        if (uint16_t e = numberCheck(r->mean)) return e;
        if (uint16_t e = numberCheck(r->n)) return e;
        if (uint16_t e = Cal_ch_posint(&r->n)) return e;
        mean = r->mean;
    }
    if (uint16_t e = store(&r->meanOut, mean)) return e;
    // With mean 52, mu0 50, sigma 10 and n 25, SE is 2 and z = 26 - 25 = 1.
    const obcd SE = r->sigma / sqrt(r->n);
    const obcd z = standardised(mean, r->mu0, SE);
    if (store(&r->z, z)) return KERR_STAT;
    obcd p{};
    if (uint16_t e = oneSampleZP(r->alternative, z, &p)) return e;
    return finishP(&r->p, p);
}

uint16_t Cal_ZTest_2s(uint16_t dataForm, CalZTest2sRec* r) {
    if (uint16_t e = sigmaCheck(r->sigma1)) return e;
    if (uint16_t e = sigmaCheck(r->sigma2)) return e;
    obcd mean1{}, mean2{};
    if (dataForm) {
        // One sx serves both lists in turn because it is only copied to the record; the test
        // itself uses the given sigmas.
        obcd sx{};
        if (uint16_t e = Cal_listat(&r->n1, &r->list1, &r->freq1, r->freqFlag1, &mean1, &sx)) return e;
        store(&r->sx1, sx);
        r->n1Out = r->n1;
        if (uint16_t e = Cal_listat(&r->n2, &r->list2, &r->freq2, r->freqFlag2, &mean2, &sx)) return e;
        store(&r->sx2, sx);
        r->n2Out = r->n2;
    } else {
        for (const obcd* v : {&r->mean1, &r->n1, &r->mean2, &r->n2})
            if (uint16_t e = numberCheck(*v)) return e;
        if (uint16_t e = Cal_ch_posint(&r->n1)) return e;
        if (uint16_t e = Cal_ch_posint(&r->n2)) return e;
        mean1 = r->mean1;
        mean2 = r->mean2;
    }
    if (uint16_t e = store(&r->mean1Out, mean1)) return e;
    if (uint16_t e = store(&r->mean2Out, mean2)) return e;
    obcd SE{};
    // The standard error is √(sigma1²/n1 + sigma2²/n2): sigmas 6 and 8 with 4 values each give 3
    // and 4, hence 5.
    if (uint16_t e = combined(r->sigma1 / sqrt(r->n1), r->sigma2 / sqrt(r->n2), &SE)) return e;
    const obcd z = standardised(mean1, mean2, SE);
    if (store(&r->z, z)) return KERR_STAT;
    obcd p{};
    if (uint16_t e = twoSampleZP(r->alternative, z, &p)) return e;
    return finishP(&r->p, p);
}

uint16_t Cal_ZTest_1p(uint16_t, CalZTest1pRec* r) {
    for (const obcd* v : {&r->p0, &r->x, &r->n})
        if (uint16_t e = numberCheck(*v)) return e;
    // Both ends are excluded because √p0 and √(1 - p0) are divisors below.
    if (kernum::le0(r->p0) || kernum::ge(r->p0, kOne)) return KERR_STAT;
    if (uint16_t e = countCheck(r->x)) return e;
    if (uint16_t e = Cal_ch_posint(&r->n)) return e;
    if (kernum::gt(r->x, r->n)) return KERR_STAT;
    const obcd phat = r->x / r->n;
    if (uint16_t e = store(&r->phat, phat)) return e;
    if (uint16_t e = Cal_ch_prob(&r->phat)) return e;
    const obcd H = teststep::plusH();
    // z = (phat - p0)·√n / √(p0·(1 - p0)) is reached by two divisions. Before each one the
    // numerator is compared with root·H, which tells whether the quotient would reach H without
    // forming it. For x = 60, n = 100 and p0 = 0.5, d is 1 and z is 2.
    const obcd d = sqrt(r->n) * (phat - r->p0);
    const obcd root0 = sqrt(r->p0);
    if (kernum::ge(fabs(d), root0 * H)) return KERR_STAT;
    obcd z = d / root0;
    const obcd root1 = sqrt(kOne - r->p0);
    if (kernum::ge(fabs(z), root1 * H)) return KERR_STAT;
    z = z / root1;
    if (uint16_t e = store(&r->z, z)) return e;
    obcd p{};
    if (uint16_t e = oneSampleZP(r->alternative, z, &p)) return e;
    return finishP(&r->p, p);
}

uint16_t Cal_ZTest_2p(uint16_t, CalZTest2pRec* r) {
    for (const obcd* v : {&r->x1, &r->x2, &r->n1, &r->n2})
        if (uint16_t e = numberCheck(*v)) return e;
    if (uint16_t e = countCheck(r->x1)) return e;
    if (uint16_t e = Cal_ch_posint(&r->n1)) return e;
    if (kernum::gt(r->x1, r->n1)) return KERR_STAT;
    if (uint16_t e = countCheck(r->x2)) return e;
    if (uint16_t e = Cal_ch_posint(&r->n2)) return e;
    if (kernum::gt(r->x2, r->n2)) return KERR_STAT;
    const obcd phat = (r->x1 + r->x2) / (r->n1 + r->n2);
    const obcd phat1 = r->x1 / r->n1;
    const obcd phat2 = r->x2 / r->n2;
    const std::pair<obcd*, const obcd*> stores[] = {{&r->phat, &phat}, {&r->phat1, &phat1}, {&r->phat2, &phat2}};
    for (const auto& [field, value] : stores) {
        if (uint16_t e = store(field, *value)) return e;
        if (uint16_t e = Cal_ch_prob(field)) return e;
    }
    // The pooled phat stands for both samples, as under equal proportions. 30 of 50 against 20 of
    // 50 gives phat 0.5, spread 0.25, sizes 0.04 and z = 0.2 / 0.1 = 2.
    const obcd spread = phat * (kOne - phat);
    const obcd sizes = inv(r->n1) + inv(r->n2);
    const obcd z = (phat1 - phat2) / sqrt(spread * sizes);
    if (uint16_t e = store(&r->z, z)) return e;
    obcd p{};
    if (uint16_t e = twoSampleZP(r->alternative, z, &p)) return e;
    return finishP(&r->p, p);
}

uint16_t Cal_tTest_1s(uint16_t dataForm, CalTTest1sRec* r) {
    obcd mean{}, sx{};
    if (dataForm) {
        if (uint16_t e = Cal_listat(&r->n, &r->list, &r->freq, r->freqFlag, &mean, &sx)) return e;
        // These are raw copies, so the list statistics stay in the record when a check below
        // fails; once the checks pass they are written again through store.
        r->meanOut = mean;
        r->sxOut = sx;
        r->nOut = r->n;
    } else {
        if (uint16_t e = numberCheck(r->mean)) return e;
        if (uint16_t e = numberCheck(r->sx)) return e;
        mean = r->mean;
        sx = r->sx;
    }
    if (uint16_t e = errorOf(sx)) return e;
    // Zero spread would make SE a zero divisor, and n = 1 would leave no degree of freedom.
    if (!kernum::gt0(sx)) return KERR_STAT;
    if (uint16_t e = Cal_ch_posint(&r->n)) return e;
    if (kernum::eq(r->n, kOne)) return KERR_STAT;
    if (dataForm) {
        if (uint16_t e = store(&r->meanOut, mean)) return e;
        if (uint16_t e = store(&r->sxOut, sx)) return e;
    }
    const obcd SE = sx / sqrt(r->n);
    const obcd t = standardised(mean, r->mu0, SE);
    if (store(&r->t, t)) return KERR_STAT;
    obcd p{};
    if (uint16_t e = studentTestP(r->alternative, t, r->n - kOne, &p)) return e;
    return finishP(&r->p, p);
}

uint16_t Cal_tTest_2s(uint16_t dataForm, CalTTest2sRec* r) {
    obcd mean1{}, mean2{}, sx1{}, sx2{};
    if (dataForm) {
        if (uint16_t e = Cal_listat(&r->n1, &r->list1, &r->freq1, r->freqFlag1, &mean1, &sx1)) return e;
        if (uint16_t e = Cal_listat(&r->n2, &r->list2, &r->freq2, r->freqFlag2, &mean2, &sx2)) return e;
        r->mean1Out = mean1;
        r->sx1Out = sx1;
        r->n1Out = r->n1;
        r->mean2Out = mean2;
        r->sx2Out = sx2;
        r->n2Out = r->n2;
        // Rounding happens before the checks and the type check of the same fields after them, so
        // an error in sx or n is answered ahead of a type error. The test goes on with the
        // unrounded locals.
        for (obcd* f : {&r->mean1Out, &r->mean2Out, &r->sx1Out, &r->sx2Out}) Cal_round_OBC(f);
    } else {
        for (const obcd* v : {&r->mean1, &r->sx1, &r->mean2, &r->sx2})
            if (uint16_t e = numberCheck(*v)) return e;
        mean1 = r->mean1;
        mean2 = r->mean2;
        sx1 = r->sx1;
        sx2 = r->sx2;
    }
    if (uint16_t e = errorOf(sx1)) return e;
    if (kernum::lt0(sx1)) return KERR_STAT;
    if (uint16_t e = Cal_ch_posint(&r->n1)) return e;
    if (uint16_t e = errorOf(sx2)) return e;
    if (kernum::lt0(sx2)) return KERR_STAT;
    if (uint16_t e = Cal_ch_posint(&r->n2)) return e;
    if (kernum::eq(r->n1, kOne) || kernum::eq(r->n2, kOne)) return KERR_STAT;
    // One deviation may be 0, but with both 0 the helper combined would divide by 0.
    if (kernum::eq0(sx1) && kernum::eq0(sx2)) return KERR_STAT;
    if (dataForm)
        for (obcd* f : {&r->mean1Out, &r->mean2Out, &r->sx1Out, &r->sx2Out})
            if (uint16_t e = Cal_STAT_DTYPE(f)) return e;

    const obcd n1less = r->n1 - kOne;
    const obcd n2less = r->n2 - kOne;
    obcd t{}, df{};
    if (r->pooled) {
        df = r->n1 + r->n2 - kernum::kTwo;
        obcd sp{};
        // The weights go under the root, so combined yields sp = √(((n1-1)·sx1² + (n2-1)·sx2²) /
        // df). Five values each with sx 3 and 4 give df 8 and sp = √12.5.
        if (uint16_t e = combined(sx1 * sqrt(n1less / df), sx2 * sqrt(n2less / df), &sp)) return e;
        const obcd d = standardised(mean1, mean2, sp);
        if (teststep::isError(d)) return KERR_STAT;
        const obcd W = sqrt(inv(r->n1) + inv(r->n2));
        if (kernum::gt(d, W * teststep::plusH())) return KERR_STAT;
        t = d / W;
        if (uint16_t e = store(&r->sp, sp)) return e;
    } else {
        r->sp = kZero;
        const obcd a = sx1 / sqrt(r->n1);
        obcd SE{};
        if (uint16_t e = combined(a, sx2 / sqrt(r->n2), &SE)) return e;
        t = standardised(mean1, mean2, SE);
        if (teststep::isError(t)) return KERR_STAT;
        // Welch-Satterthwaite, on the share c of the first sample's variance.
        const obcd c = kernum::squared(a / SE);
        // The degrees of freedom are 1/S. Two samples of 11 with equal variances give c = 0.5, S =
        // 0.025 + 0.025 = 0.05 and df = 20. The comparison below detects 1/S above H before the
        // division.
        const obcd S = kernum::squared(c) / n1less + kernum::squared(kOne - c) / n2less;
        if (kernum::lt(S * teststep::plusH(), kOne)) return KERR_STAT;
        df = inv(S);
    }
    if (uint16_t e = store(&r->t, t)) return e;
    if (uint16_t e = store(&r->df, df)) return e;
    obcd p{};
    if (uint16_t e = studentTestP(r->alternative, t, df, &p)) return e;
    return finishP(&r->p, p);
}

uint16_t Cal_tTest_lin(uint16_t, CalTTestLinRec* r) {
    obcd n{}, xmean{}, sx{};
    if (uint16_t e = Cal_listat(&n, &r->xlist, &r->freq, r->freqFlag, &xmean, &sx)) return e;
    // The slope test has n - 2 degrees of freedom, which must be above 0.
    if (kernum::le(n, kernum::kTwo)) return KERR_STAT;
    // Sums of squares are recovered from the deviations. For x = 1, 2, 3 and y = 1, 3, 2, Sxx and
    // Syy are 2 and Sxy is 1, so b = 0.5, a = 1, r = 0.5, s = √1.5, t = 0.5 / √0.75, about 0.577,
    // and se is about 0.866.
    const obcd Sxx = kernum::squared(sx) * (n - kOne);
    obcd ny{}, ymean{}, sy{};
    if (uint16_t e = Cal_listat(&ny, &r->ylist, &r->freq, r->freqFlag, &ymean, &sy)) return e;
    if (kernum::ne(ny, n)) return KERR_DIMENSION;
    const obcd Syy = kernum::squared(sy) * (ny - kOne);
    obcd Sxy{};
    if (uint16_t e = Cal_covar(&r->xlist, &r->ylist, &r->freq, r->freqFlag, xmean, ymean, &Sxy)) return e;

    const obcd H = teststep::plusH();
    // The product Sxx·H is needed only for Sxx below 1, where it cannot overflow; from 1 upwards
    // the quotient is no larger than Sxy.
    if (kernum::lt(Sxx, kOne) && kernum::gt(fabs(Sxy), Sxx * H)) return KERR_STAT;
    const obcd b = Sxy / Sxx;
    const obcd a = ymean - b * xmean;
    if (uint16_t e = store(&r->a, a)) return e;
    if (uint16_t e = store(&r->b, b)) return e;

    const obcd rr = Sxy / ((ny - kOne) * sx * sy);
    if (uint16_t e = errorOf(rr)) return e;
    const obcd df = ny - kernum::kTwo;
    // The residual and unexplained sums are squares: on a perfect fit the
    // rounding of the binary mode can leave them a hair below 0, which must
    // not turn into a square root of a negative number.
    obcd residual = Syy - b * Sxy;
    if (kernum::lt0(residual)) residual = kZero;
    if (uint16_t e = store(&r->s, sqrt(residual / df))) return e;
    const obcd r2 = rr * rr;
    if (uint16_t e = errorOf(r2)) return e;

    // A perfect fit would divide by 0: t is capped at the largest number
    // of the mode, and shown as an infinity below.
    const obcd rootDf = sqrt(df);
    obcd unexplained = kOne - r2;
    if (kernum::lt0(unexplained)) unexplained = kZero;
    const obcd rest = sqrt(unexplained);
    obcd t{};
    // Written as a product so that rest = 0 needs no division: the right side is then 0 and the
    // comparison holds.
    const bool capped = kernum::ge(fabs(rr * rootDf), H * rest);
    if (capped) {
        const obcd cap = KernelInfiniteExponent() == 999 ? K("9.99999999999999E+999") : K("9.99999999999999E+299");
        t = sign(rr) * cap;
    } else {
        t = rr * rootDf / rest;
    }
    const obcd se = b / t;

    r->t = t;
    r->df = df;
    r->r = rr;
    r->r2 = r2;
    r->se = se;
    // The cap is not rounded: rounding its trailing nines would carry it
    // past the largest number into an overflow.
    for (obcd* f : {&r->t, &r->df, &r->r, &r->r2, &r->se})
        if (f != &r->t || !capped) Cal_round_OBC(f);
    for (obcd* f : {&r->t, &r->df, &r->r, &r->r2, &r->se})
        if (uint16_t e = Cal_STAT_DTYPE(f)) return e;

    obcd p{};
    // p uses the unrounded t, before the record's t may be replaced by an infinity.
    if (uint16_t e = studentTestP(r->alternative, t, df, &p)) return e;
    if (uint16_t e = finishP(&r->p, p)) return e;
    // The test reads the rounded r2, so a fit that rounds to 1 is shown as infinite even when t
    // was not capped.
    if (kernum::eq(r->r2, kOne)) {
        if (kernum::gt0(rr)) Cal_setinfp_OBC(&r->t);
        else if (kernum::lt0(rr)) Cal_setinfm_OBC(&r->t);
    }
    return 0;
}
