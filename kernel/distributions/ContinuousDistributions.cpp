/*
 * Computes densities and interval probabilities of the normal, t, chi-square and F distributions
 * in decimal arithmetic. Each entry takes a record, checks its parameters and bounds, computes on
 * local copies, writes the result back into the record and returns an error number, 0 for success.
 * The densities of t, chi-square and F are summed as logarithms and raised once at the end, so
 * large gamma and beta values do not overflow. The interval probabilities are differences of tail
 * areas, and the branches choose the tails that lose the fewest digits.
 */
#include "kernel/distributions/ContinuousDistributions.h"

#include "kernel/common/KernelChecks.h"
#include "kernel/common/KernelConstants.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/distributions/DistributionSteps.h"
#include "kernel/special/CalIncBeta.h"
#include "kernel/special/CalErf.h"
#include "kernel/special/CalLnGamma.h"
#include "kernel/special/SpecialReals.h"
#include "kernel/special/StudentT.h"
#include "numbers/Cal.h"
#include "numbers/format/ObcdOperators.h"

using diststep::classCheck;
using kernum::K;
using kernum::kHalf;
using kernum::kOne;
using kernum::kSqrt2;
using kernum::kTwo;

namespace {

constexpr obcd kCdSixteen = K("16");
// Serves both as the distance at which the normal density becomes 0 and as the finite form of an
// infinite chi-square bound. It must stay above kCdChiBig, so that such a bound gets the exact 0
// or 1.
constexpr obcd kCdFarAway = K("1E+50");
constexpr obcd kCdSqrt2Pi = K("2.50662827463100");
constexpr obcd kCdLn2 = K("0.693147180559945");
constexpr obcd kCdChiBig = K("1E+16");
constexpr obcd kCdFBig = K("1E+10");
constexpr obcd kCdDfLimit = K("2000000");

enum class ErfSide { Low, Middle, High };

// u below -0.5, within ±0.5 or above 0.5, with erf(u) for the middle and
// erfc(|u|) otherwise.
ErfSide erfPart(const obcd& u, obcd* value) {
    const obcd magnitude = fabs(u);
    // Exactly ±0.5 belongs to the middle. There u goes in with its sign; outside, the magnitude
    // goes in and the sign survives only in the returned side.
    if (kernum::le(magnitude, kHalf)) {
        Cal_erfcore(&u, 0, value);
        return ErfSide::Middle;
    }
    Cal_erfcore(&magnitude, 1, value);
    return kernum::lt0(u) ? ErfSide::Low : ErfSide::High;
}

// A chi-square bound: infinities become ±1E+50.
obcd chiBound(const obcd& v) {
    obcd r = v;
    // Only the two infinities are replaced; an error value passes through for the caller's errorOf
    // test.
    const uint16_t cls = diststep::classOf(v);
    if (cls == CINFP) r = kCdFarAway;
    else if (cls == CINFM) r = -kCdFarAway;
    return r;
}

// P(χ² <= v) for 0 <= v: exactly 0 at 0 and 1 from 1E+16 on.
obcd chiLower(const obcd& k, const obcd& v) {
    if (kernum::eq0(v)) return kernum::kZero;
    if (kernum::ge(v, kCdChiBig)) return kOne;
    obcd out{};
    // The chi-square area is the incomplete gamma function at half the degrees of freedom and half
    // the bound, so k must already be df/2. For df = 2 and v = 2 it is P(1, 1) = 1 - 1/e = 0.632.
    const obcd half = v * kHalf;
    Cal_IncGamP(&k, &half, &out);
    return out;
}

// P(χ² > v) for 0 <= v: exactly 1 at 0 and 0 from 1E+16 on.
obcd chiUpper(const obcd& k, const obcd& v) {
    if (kernum::eq0(v)) return kOne;
    if (kernum::ge(v, kCdChiBig)) return kernum::kZero;
    obcd out{};
    const obcd half = v * kHalf;
    Cal_IncGamC(&k, &half, &out);
    return out;
}

} // namespace

uint16_t Cal_NormPDist(void*, CalNormRec* r) {
    if (uint16_t e = classCheck(r->x)) return e;
    if (uint16_t e = classCheck(r->sigma)) return e;
    if (uint16_t e = classCheck(r->mu)) return e;
    const obcd sigma = r->sigma;
    const obcd mu = r->mu;
    const obcd x = r->x;
    if (kernum::le0(sigma)) return KERR_STAT;
    // Far from the mean the density is 0; the distance is measured without
    // overflowing.
    const obcd d = kernum::lt(sigma, kCdSixteen) ? fabs(x / kTwo - mu / kTwo) : fabs(x / sigma - mu / sigma);
    if (kernum::gt(d, kCdFarAway)) {
        r->density = kernum::kZero;
    } else {
        // (x - μ)²/(2σ²) from the standardised value: dividing by σ·√2
        // first would carry the rounded √2 into the square, some units
        // of the 15th digit at |x - μ| = σ already.
        obcd e = (x - mu) / sigma;
        e = (e ^ kTwo) / kTwo;
        e = exp(-e);
        r->density = e / (sigma * kCdSqrt2Pi);
    }
    return diststep::finishDensity(&r->density);
}

uint16_t Cal_NormCDist(void*, CalNormRec* r) {
    if (uint16_t e = classCheck(r->sigma)) return e;
    if (uint16_t e = classCheck(r->mu)) return e;
    const obcd sigma = r->sigma;
    const obcd mu = r->mu;
    if (kernum::le0(sigma)) return KERR_STAT;
    const obcd L = diststep::finiteBound(r->lower);
    const obcd U = diststep::finiteBound(r->upper);
    if (uint16_t e = diststep::errorOf(L)) return e;
    if (uint16_t e = diststep::errorOf(U)) return e;
    // Equal bounds are accepted and give probability 0; only reversed ones are an error.
    if (kernum::lt(U, L)) return KERR_DOMAIN;

    obcd zL{}, zU{};
    // A σ below 1 enlarges what it divides, so the subtraction comes first; from 1 on, dividing
    // first keeps the difference within range.
    if (kernum::lt(sigma, kOne)) {
        zL = (L - mu) / sigma;
        zU = (U - mu) / sigma;
    } else {
        zL = L / sigma - mu / sigma;
        zU = U / sigma - mu / sigma;
    }
    r->zlower = zL;
    r->zupper = zU;
    r->probability = kernum::kZero;
    // Only the z values shown in the record are rounded; the probability below uses the unrounded
    // zL and zU.
    Cal_round_OBC(&r->zlower);
    Cal_round_OBC(&r->zupper);
    if (!diststep::isInfinite(r->zlower))
        if (uint16_t e = Cal_STAT_DTYPE(&r->zlower)) return e;
    if (!diststep::isInfinite(r->zupper))
        if (uint16_t e = Cal_STAT_DTYPE(&r->zupper)) return e;

    obcd P{};
    const obcd u = zL / kSqrt2;
    const obcd v = zU / kSqrt2;
    // P stays 0 for an empty interval and for one that lies wholly beyond 16 on one side. As L <=
    // U, testing v on the left and u on the right covers both ends.
    if (!kernum::eq(zL, zU) && !kernum::lt(v, -kCdSixteen) && !kernum::gt(u, kCdSixteen)) {
        // erf(v) - erf(u) put together so that no tail cancels: each side
        // enters as erf(w) in the middle and as ±(1 - erfc|w|) outside.
        obcd a{}, c{};
        const ErfSide su = erfPart(u, &a);
        const ErfSide sv = erfPart(v, &c);
        obcd S{};
        // For z from -1.96 to 1.96, u and v are about ∓1.386 and both erfc values 0.05, so S = 2 -
        // 0.1 and P = 0.95. With both ends in one tail the ones cancel on paper and only the small
        // erfc values are subtracted.
        if (su == ErfSide::Low) {
            if (sv == ErfSide::Low) S = c - a;
            else if (sv == ErfSide::Middle) S = kOne + (c - a);
            else S = kTwo - (c + a);
        } else if (su == ErfSide::Middle) {
            if (sv == ErfSide::Middle) S = c - a;
            else S = kOne - (c + a);
        } else {
            // Here v is High as well, because v is not below u.
            S = a - c;
        }
        P = S * kHalf;
    }
    // This runs after P is computed, so the infinities put into the record do not enter the
    // arithmetic.
    if (diststep::isInfinite(r->lower) || diststep::isInfinite(r->upper)) {
        obcd huge{};
        Cal_setPINF1_OBC(&huge);
        const obcd* given[2] = {&r->lower, &r->upper};
        obcd* z[2] = {&r->zlower, &r->zupper};
        for (int i = 0; i < 2; ++i) {
            // An infinite bound stands for itself even when σ > 1 shrank its
            // finite stand-in below the limit.
            if (diststep::isInfinite(*given[i])) *z[i] = *given[i];
            else if (kernum::ge(fabs(*z[i]), huge)) {
                if (kernum::lt0(*z[i])) Cal_setinfm_OBC(z[i]);
                else Cal_setinfp_OBC(z[i]);
            }
        }
    }
    const obcd magnitude = fabs(P);
    if (uint16_t e = Cal_ch_prob(&magnitude)) return e;
    r->probability = P;
    return diststep::finishCumulative(&r->probability);
}

uint16_t Cal_tPDist(void*, CalTRec* r) {
    if (uint16_t e = classCheck(r->x)) return e;
    if (uint16_t e = classCheck(r->df)) return e;
    const obcd df = r->df;
    if (kernum::le0(df)) return KERR_STAT;
    const obcd half = df * kHalf;
    obcd lnB{};
    // Only the logarithm of the beta function is taken; it is subtracted from the logarithm of the
    // power factor before the single exp.
    Cal_lnBetaHalf(&half, &lnB);
    obcd fac{};
    if (uint16_t e = Cal_lnTpdFac(&r->x, &df, &fac)) return e;
    r->density = exp(fac - lnB);
    return diststep::finishDensity(&r->density);
}

uint16_t Cal_tCDist(void*, CalTRec* r) {
    if (uint16_t e = classCheck(r->df)) return e;
    const obcd df = r->df;
    const obcd L = diststep::finiteBound(r->lower);
    const obcd U = diststep::finiteBound(r->upper);
    if (uint16_t e = diststep::errorOf(L)) return e;
    if (uint16_t e = diststep::errorOf(U)) return e;
    // The order of the bounds is tested before df, so reversed bounds answer KERR_DOMAIN even when
    // df is not positive.
    if (kernum::lt(U, L)) return KERR_DOMAIN;
    if (kernum::le0(df)) return KERR_STAT;
    // The record repeats the bounds as given, infinities included, not their finite forms.
    r->first = r->lower;
    r->second = r->upper;
    if (kernum::eq(L, U)) {
        r->probability = kernum::kZero;
        return 0;
    }
    obcd Pu{};
    if (uint16_t e = Cal_student(&U, &df, &Pu)) return e;
    // For an interval symmetric about 0 one tail is enough: the area is 1 less twice the tail
    // beyond U. This path rounds and checks its result itself and does not go through
    // finishCumulative.
    if (kernum::eq(-L, U)) {
        r->probability = kOne - kTwo * Pu;
        Cal_round_OBC(&r->probability);
        return Cal_STAT_DTYPE(&r->probability);
    }
    obcd Pl{};
    if (uint16_t e = Cal_student(&L, &df, &Pl)) return e;
    obcd P{};
    // Pu and Pl are the areas beyond |U| and |L|, so the side of 0 decides how they combine. With
    // df = 1, L = 0 and U = 1 they are 0.25 and 0.5, and the middle case gives (1 - 0.5) - 0.25 =
    // 0.25.
    if (kernum::le0(U)) P = Pu - Pl;
    else if (kernum::le0(L)) P = (kOne - Pl) - Pu;
    else P = Pl - Pu;
    if (kernum::gt(fabs(P), kOne)) return KERR_STAT;
    r->probability = P;
    return diststep::finishCumulative(&r->probability);
}

uint16_t Cal_ChiPDist(void*, CalChiRec* r) {
    if (uint16_t e = classCheck(r->x)) return e;
    if (uint16_t e = classCheck(r->df)) return e;
    if (uint16_t e = Cal_ch_posint(&r->df)) return e;
    const obcd x = r->x;
    const obcd df = r->df;
    // Returning here also keeps log(x) below to positive arguments.
    if (kernum::le0(x)) {
        r->density = kernum::kZero;
        return 0;
    }
    const obcd h = df * kHalf;
    obcd lg{};
    Cal_lnGamma(&h, &lg);
    // A collects ln f = -h·ln 2 + (h - 1)·ln x - x/2 - lnΓ(h). For df = 2 and x = 2, h is 1 and A
    // = -0.693 - 1, so the density is 0.184.
    obcd A = -h * kCdLn2;
    A = A + (h - kOne) * log(x);
    A = A - x * kHalf;
    A = A - lg;
    r->density = exp(A);
    return diststep::finishDensity(&r->density);
}

uint16_t Cal_FPDist(void*, CalFRec* r) {
    if (uint16_t e = classCheck(r->x)) return e;
    if (uint16_t e = classCheck(r->n)) return e;
    if (uint16_t e = classCheck(r->d)) return e;
    if (uint16_t e = Cal_ch_posint(&r->n)) return e;
    if (uint16_t e = Cal_ch_posint(&r->d)) return e;
    const obcd x = r->x;
    const obcd n = r->n;
    const obcd d = r->d;
    // Degrees of freedom of 1E+10 or more are an error, while an x that large only makes the
    // density 0.
    if (kernum::ge(n, kCdFBig) || kernum::ge(d, kCdFBig)) return KERR_STAT;
    if (kernum::le0(x) || kernum::ge(x, kCdFBig)) {
        r->density = kernum::kZero;
        return 0;
    }
    const obcd a = n * kHalf;
    const obcd b = d * kHalf;
    const obcd s = a + b;
    obcd lnb{};
    Cal_lnBeta(&a, &b, &lnb);
    // With n = d = 2 and x = 1, a and b are 1 and s is 2: T = 2·ln 2 - 2·ln 4 = -1.386, a density
    // of 0.25.
    obcd T = a * log(n) + b * log(d);
    T = T - lnb;
    T = T + (a - kOne) * log(x);
    T = T - s * log(n * x + d);
    r->density = exp(T);
    return diststep::finishDensity(&r->density);
}

uint16_t Cal_ChiCDist(void*, CalChiRec* r) {
    if (uint16_t e = classCheck(r->df)) return e;
    if (uint16_t e = Cal_ch_posint(&r->df)) return e;
    const obcd df = r->df;
    if (kernum::ge(df, kCdChiBig)) return KERR_STAT;
    obcd L = chiBound(r->lower);
    const obcd U = chiBound(r->upper);
    if (uint16_t e = diststep::errorOf(L)) return e;
    if (uint16_t e = diststep::errorOf(U)) return e;
    if (kernum::lt(U, L)) return KERR_DOMAIN;
    // No area lies below 0: an interval wholly there gives 0, and one that reaches across starts
    // at 0, as chiLower and chiUpper expect.
    if (kernum::lt0(L)) {
        if (kernum::lt0(U)) {
            r->probability = kernum::kZero;
            return 0;
        }
        L = kernum::kZero;
    }
    // This comes before the test for equal bounds, so two equal bounds from 1E+16 on give
    // KERR_STAT and not 0.
    if (kernum::ge(L, kCdChiBig) && kernum::ge(U, kCdChiBig)) return KERR_STAT;
    if (kernum::eq(L, U)) {
        r->probability = kernum::kZero;
        return 0;
    }
    const obcd k = df * kHalf;
    const obcd Pl = chiLower(k, L);
    // Above the median the area is taken between the upper tails, which
    // keep their digits where 1 - P would lose them (an area of 1E-12
    // beyond L came out with three).
    if (kernum::gt(Pl, kHalf))
        r->probability = chiUpper(k, L) - chiUpper(k, U);
    else
        r->probability = chiLower(k, U) - Pl;
    if (kernum::gt(r->probability, kOne)) return KERR_STAT;
    return diststep::finishCumulative(&r->probability);
}

uint16_t Cal_FCDist(void*, CalFRec* r) {
    if (uint16_t e = classCheck(r->n)) return e;
    if (uint16_t e = classCheck(r->d)) return e;
    if (uint16_t e = Cal_ch_posint(&r->n)) return e;
    if (uint16_t e = Cal_ch_posint(&r->d)) return e;
    const obcd n = r->n;
    const obcd d = r->d;
    // 2000000 itself is still accepted, a much lower limit than the density's.
    if (kernum::gt(n, kCdDfLimit) || kernum::gt(d, kCdDfLimit)) return KERR_STAT;
    // The early returns below rely on this 0, for equal bounds and for an upper bound at or below
    // 0.
    r->probability = kernum::kZero;
    obcd lower = r->lower;
    obcd upper = r->upper;
    // The bounds are compared as given; infinities are replaced only after the early returns.
    if (!kernum::lt(lower, upper)) return kernum::eq(lower, upper) ? 0 : KERR_DOMAIN;
    if (kernum::le0(upper)) return 0;
    if (kernum::lt0(lower)) lower = kernum::kZero;
    lower = diststep::finiteBound(lower);
    upper = diststep::finiteBound(upper);

    const obcd a = d * kHalf;
    const obcd b = n * kHalf;
    const obcd l = n / d;
    obcd big{};
    Cal_setPINF_OBC(&big);
    // I = P(F > v) and J = 1 - I at each bound.
    obcd I[2]{}, J[2]{};
    const obcd* bounds[2] = {&lower, &upper};
    for (int i = 0; i < 2; ++i) {
        const obcd v = *bounds[i];
        obcd X{}, Y{};
        if (kernum::gt(v, kOne) && kernum::gt(l, big / v)) {
            X = kernum::kZero;
            Y = kOne;
        } else {
            const obcd q = l * v;
            // Y is formed from q and not as 1 - X, which would lose its digits when q is small.
            // For n = d = 2 and v = 3, q is 3, X = 0.25 and Y = 0.75, and P(F > 3) is 0.25.
            X = kOne / (kOne + q);
            Y = q / (kOne + q);
        }
        if (uint16_t e = Cal_IncBeta(&a, &b, &X, &Y, &I[i], &J[i])) return e;
    }
    // The smaller pair of areas is subtracted to keep digits. From 1 to 3 with n = d = 2 the upper
    // tails give 0.5 - 0.25; from 0 to 3 I[0] is 1, so the lower areas give 0.75 - 0.
    const obcd P = kernum::le(I[0], kHalf) ? I[0] - I[1] : J[1] - J[0];
    if (uint16_t e = Cal_ch_prob(&P)) return e;
    r->probability = kOne * P;
    return diststep::finishCumulative(&r->probability);
}
