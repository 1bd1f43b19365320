/*
 * Computes binomial, Poisson and geometric probabilities in decimal arithmetic. The density and
 * cumulative functions first refuse error values and arguments out of range, then answer the
 * degenerate cases (p = 0, p = 1, x outside the support) exactly, and only then use logarithms or
 * a special function. That order matters, because the general formulas take log(p) or log(1 - p).
 * The upper tails skip the argument checks and rely on the cumulative function having run first.
 * General results pass through the shared finishing step, while exact 0 and 1 are returned
 * directly.
 */
#include "kernel/distributions/DiscreteDistributions.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/common/KernelChecks.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelState.h"
#include "kernel/distributions/DistributionSteps.h"
#include "kernel/special/CalIncBeta.h"
#include "kernel/special/CalLnGamma.h"
#include "kernel/special/IncGamUniform.h"
#include "kernel/special/SpecialReals.h"
#include "numbers/Cal.h"
#include "numbers/DoubleBackend.h"
#include "numbers/format/ObcdOperators.h"

using diststep::classCheck;
using kernum::K;
using kernum::kOne;
using kernum::kZero;

namespace {

constexpr obcd kDdTinyP = K("1E-15");
constexpr obcd kDdTenth = K("0.1");
constexpr obcd kDdMaxTrials = K("1E+297");
constexpr obcd kDdNinety = K("90");
constexpr obcd kDdHugeMean = K("1E+10");
constexpr obcd kDdSqrt2Pi = K("2.50662827463100");
constexpr obcd kDdGeoSteep = K("0.63");
// e^-230 is about 1.3E-100, already below the 1E-99 at which results become 0, so a power whose
// logarithm lies under this floor need not be computed.
constexpr obcd kDdGeoFloor = K("-230");
// Up to this many trials (the table's limit) the cumulative binomial
// probability is the sum of its terms in extended precision, rounded once
// to 15 digits: exact where the terms are (n = 10, p = 0.5 gives
// 0.623046875), where the incomplete beta function's continued fraction
// stops at an absolute 7.5E-10 and its logarithms cost further digits.
constexpr int32_t kDdSummedTrials = 1000;

constexpr obcd kDdStirlingFrom = K("20");

// e^(-λ)·λ^x/x! for x > 20 as e^(-x·(t - 1 - ln t) - s(x))/√(2πx) with
// t = λ/x and s(x) = ln x! - ln(√(2πx)·(x/e)^x), Stirling's correction:
// formed as -ln Γ(x + 1) - λ + x·ln λ, its terms grow like x·ln x and the
// fifteen digits of each leave ever fewer for the result (at λ = x = 1E+9
// five of ten shown).
obcd poissonTermLarge(const obcd& lambda, const obcd& x) {
    // The relative difference is passed beside the ratio because near λ = x the ratio is close to
    // 1 and subtracting 1 from it afterwards would lose digits. For λ = x = 25 the distance is 0,
    // s is about 0.0033332, and the result is 0.99667/(2.50663·5) = 0.07952.
    const obcd d = x * GammaDistance((lambda - x) / x, lambda / x);
    const obcd w = kOne / x;
    const obcd w2 = kernum::squared(w);
    // 1/(12x) - 1/(360x³) + 1/(1260x⁵) - 1/(1680x⁷) + 1/(1188x⁹); the next
    // term is below 1E-17 from x = 20 on.
    obcd s = kOne / K("1188");
    // Horner's scheme in 1/x², from the highest term down; the last step multiplies by 1/x once
    // more, which turns the even powers into the odd ones of the series.
    s = s * w2 - kOne / K("1680");
    s = s * w2 + kOne / K("1260");
    s = s * w2 - kOne / K("360");
    s = (s * w2 + kOne / K("12")) * w;
    return exp(-(d + s)) / (kDdSqrt2Pi * sqrt(x));
}

// 0 < p < 1E-15: too small for the binomial's logarithms.
bool tinyP(const obcd& p) { return kernum::gt0(p) && kernum::lt(p, kDdTinyP); }

// A result written without the finishing sequence: rounded, typed and
// flushed below 1E-99.
uint16_t finishPlain(obcd* v) {
    Cal_round_OBC(v);
    if (uint16_t e = Cal_STAT_DTYPE(v)) return e;
    return Cal_ch_prlt(v);
}

// Goes through decimal text so that the long double is the one nearest to the decimal digits; the
// buffer must hold the longest text the conversion writes.
long double wide(const obcd& v) {
    char text[24];
    return std::strtold(Cal_toascii_OBC(&v, text), nullptr);
}

// Σ C(n,k)·p^k·q^(n-k) for k = from..to, 0 <= from <= to <= n <= 1000, in
// 64-bit-mantissa arithmetic: C(n,k) = C(n,k-1)·(n-k+1)/k is exact while
// it fits 64 bits, and a thousand roundings lose far less than the 15th
// digit. A sum that rounding lifts above 1 is 1.
uint16_t binomialSum(int32_t n, int32_t from, int32_t to, const obcd& p, const obcd& q, obcd* out) {
    const long double P = wide(p), Q = wide(q);
    long double sum = 0, c = 1;
    // The loop starts at 0 even when from is larger, because each coefficient is built from the
    // one before: for n = 5 it runs 1, 5, 5·4/2 = 10. Multiplying before dividing keeps every
    // quotient whole.
    for (int32_t k = 0; k <= to; ++k) {
        if (k > 0) c = c * static_cast<long double>(n - k + 1) / static_cast<long double>(k);
        // pow(0, 0) is 1, so p = 0 gives the whole weight to k = 0 and p = 1 gives it to k = n
        // without a special case.
        if (k >= from)
            sum += c * (std::pow(P, static_cast<long double>(k)) * std::pow(Q, static_cast<long double>(n - k)));
        if (uint16_t brk = KernelBreakCheck()) return brk;
    }
    if (sum > 1) sum = 1;
    char digits[48];
    // Fourteen decimals after the leading digit make fifteen significant digits. For 0.623046875
    // the text is 6.23046875000000e-01: the mantissa becomes 623046875000000, the exponent read is
    // -1, and 0 is handed on, which counts the point as standing before the first digit.
    std::snprintf(digits, sizeof digits, "%.14Le", sum);
    // "d.dddddddddddddde±x": the fifteen digits, then the exponent.
    const int exponent = std::atoi(std::strchr(digits, 'e') + 1);
    char mantissa[16];
    mantissa[0] = digits[0];
    std::memcpy(mantissa + 1, digits + 2, 14);
    mantissa[15] = 0;
    // Below 1E-99 the probability is 0 in any case.
    if (sum >= 1e-99L)
        Cal_asciito_OBC(mantissa, exponent + 1, 0, out);
    else
        *out = kZero;
    return 0;
}

// Meant for whole values already known to be small: the callers have limited n to 1000 and placed
// x or k between 0 and n, so the conversion's outcome is not examined. The by-value parameter
// gives the conversion a copy to work on.
int32_t wholeOf(obcd v) {
    int32_t n = 0;
    Cal_tolong_OBC(&v, &n);
    return n;
}

} // namespace

uint16_t Cal_BinoPDist(void*, CalBinoRec* r) {
    if (uint16_t e = classCheck(r->n)) return e;
    if (uint16_t e = classCheck(r->x)) return e;
    if (uint16_t e = classCheck(r->p)) return e;
    const obcd n = r->n;
    const obcd x = r->x;
    const obcd p = r->p;
    if (uint16_t e = Cal_ch_prob(&p)) return e;
    if (tinyP(p)) return KERR_STAT;
    if (!diststep::isWhole(x)) return KERR_STAT;
    if (uint16_t e = Cal_ch_posint(&n)) return e;
    if (kernum::gt(n, kDdMaxTrials)) return KERR_STAT;
    // Both ends of p must be settled before the logarithms below: p = 0 would need log(0), and p =
    // 1 would need log(1 - p) = log(0).
    if (kernum::eq0(p)) {
        r->result = kernum::eq0(x) ? kOne : kZero;
        return 0;
    }
    if (kernum::eq(p, kOne)) {
        r->result = kernum::eq(x, n) ? kOne : kZero;
        return 0;
    }
    if (kernum::lt0(x) || kernum::gt(x, n)) {
        r->result = kZero;
        return 0;
    }
    // C(n, x) = 1/((n + 1)·B(x + 1, n - x + 1)), so the logarithm of the coefficient is -ln(n + 1)
    // - lnBeta, and no factorial is ever formed. For n = 10, x = 3: B(4, 8) = 1/1320, and 1320/11
    // = 120.
    obcd h = kZero - log(n + kOne);
    h = h + log(p) * x;
    // ln(1 - p) without losing a small p.
    obcd L{};
    if (kernum::eq(p, kDdTinyP)) {
        L = -p;
    } else if (kernum::le(p, kDdTenth)) {
        // Horner form of p + p²/2 + … + p^13/13, which is -ln(1 - p). The first term left out,
        // p^14/14, is at most about 7E-16, reached at p = 0.1. Forming 1 - p first would round
        // away the low digits of p.
        obcd s = p / K("13");
        for (int k = 12; k >= 2; --k) s = (s + kOne / kernum::fromInt(k)) * p;
        s = (s + kOne) * p;
        L = -s;
    } else {
        L = log(kOne - p);
    }
    h = h + (n - x) * L;
    const obcd a = x + kOne;
    const obcd b = n - x + kOne;
    obcd lnb{};
    Cal_lnBeta(&a, &b, &lnb);
    h = h - lnb;
    r->result = exp(h);
    return diststep::finishProbability(&r->result);
}

uint16_t Cal_BinoCDist(void*, CalBinoRec* r) {
    if (uint16_t e = classCheck(r->n)) return e;
    if (uint16_t e = classCheck(r->x)) return e;
    if (uint16_t e = classCheck(r->p)) return e;
    const obcd n = r->n;
    const obcd x = r->x;
    const obcd p = r->p;
    if (uint16_t e = Cal_ch_prob(&p)) return e;
    if (tinyP(p)) return KERR_STAT;
    if (!diststep::isWhole(x)) return KERR_STAT;
    if (uint16_t e = Cal_ch_posint(&n)) return e;
    // Unlike the density, x beyond n is not 0 here: everything from n upwards has cumulative
    // probability 1. Past these two tests 0 <= x < n holds, which the sum and the incomplete beta
    // function both rely on.
    if (kernum::lt0(x)) {
        r->result = kZero;
        return 0;
    }
    if (kernum::ge(x, n)) {
        r->result = kOne;
        return 0;
    }
    if (kernum::eq0(x) && kernum::eq0(p)) {
        r->result = kOne;
        return 0;
    }
    if (kernum::eq0(x) && kernum::eq(p, kOne)) {
        r->result = kZero;
        return 0;
    }
    const obcd q = kOne - p;
    if (kernum::le(n, kernum::fromInt(kDdSummedTrials))) {
        // A break leaves the sum without a result, so the error itself is stored in the result
        // field as well as returned.
        if (uint16_t e = binomialSum(wholeOf(n), 0, wholeOf(x), p, q, &r->result)) {
            Cal_seterr_OBC(e, &r->result);
            return e;
        }
        return diststep::finishProbability(&r->result);
    }
    // P(X <= x) = I_q(n - x, x + 1); for n = 1, x = 0 this is I_q(1, 1) = q. The complement is
    // taken from the rounded q, not from p, so that the two arguments add up to 1. J is not used
    // here.
    const obcd qc = kOne - q;
    const obcd a = n - x;
    const obcd b = x + kOne;
    obcd J{};
    if (uint16_t e = Cal_IncBeta(&a, &b, &q, &qc, &r->result, &J)) return e;
    return diststep::finishProbability(&r->result);
}

uint16_t Cal_PoissonPDist(void*, CalPoissonRec* r) {
    if (uint16_t e = classCheck(r->mean)) return e;
    if (uint16_t e = classCheck(r->x)) return e;
    const obcd lambda = r->mean;
    const obcd x = r->x;
    if (kernum::le0(lambda)) return KERR_STAT;
    if (!diststep::isWhole(x)) return KERR_STAT;
    if (kernum::lt0(x)) {
        r->result = kZero;
        return 0;
    }
    if (kernum::eq0(x)) {
        r->result = exp(-lambda);
        return diststep::finishProbability(&r->result);
    }
    const obcd lnLambda = log(lambda);
    // For λ up to e and x from 90 on the term is at most e^90/90!·e^-e, about 5E-101, and so
    // counts as 0.
    if (kernum::le(lnLambda, kOne) && kernum::ge(x, kDdNinety)) {
        r->result = kZero;
        return 0;
    }
    if (kernum::gt(x, kDdStirlingFrom)) {
        r->result = poissonTermLarge(lambda, x);
        return diststep::finishProbability(&r->result);
    }
    // The logarithm of the term, -ln x! - λ + x·ln λ, for x from 1 to 20. With λ = 2, x = 3 it is
    // -1.79176 - 2 + 2.07944 = -1.71232, and its exponential is 0.18045.
    const obcd x1 = x + kOne;
    obcd lg{};
    Cal_lnGamma(&x1, &lg);
    obcd h = -lg;
    h = h - lambda;
    h = h + x * lnLambda;
    if (kernum::eq0(h) && kernum::ge(lambda, kDdHugeMean))
        r->result = kOne / (kDdSqrt2Pi * sqrt(x));
    else
        r->result = exp(h);
    return diststep::finishProbability(&r->result);
}

uint16_t Cal_PoissonCDist(void*, CalPoissonRec* r) {
    if (uint16_t e = classCheck(r->mean)) return e;
    if (uint16_t e = classCheck(r->x)) return e;
    const obcd lambda = r->mean;
    const obcd x = r->x;
    if (kernum::le0(lambda)) return KERR_STAT;
    if (!diststep::isWhole(x)) return KERR_STAT;
    if (kernum::lt0(x)) {
        r->result = kZero;
        return 0;
    }
    // P(X <= x) is the upper regularised incomplete gamma function at x + 1 and λ; for x = 0 it
    // reduces to e^-λ.
    const obcd a = x + kOne;
    Cal_IncGamC(&a, &lambda, &r->result);
    return diststep::finishProbability(&r->result);
}

uint16_t Cal_GeoPDist(void*, CalPoissonRec* r) {
    if (uint16_t e = classCheck(r->mean)) return e;
    if (uint16_t e = classCheck(r->x)) return e;
    // The geometric functions share the Poisson record and read the success probability p from its
    // mean field.
    const obcd p = r->mean;
    const obcd x = r->x;
    if (uint16_t e = Cal_ch_prob(&p)) return e;
    if (!diststep::isWhole(x)) return KERR_STAT;
    if (kernum::le0(x) || kernum::eq0(p)) {
        r->result = kZero;
        return 0;
    }
    if (kernum::eq(x, kOne)) {
        r->result = kernum::eq(p, kOne) ? kOne : p;
        return finishPlain(&r->result);
    }
    if (kernum::eq(p, kOne)) {
        r->result = kZero;
        return 0;
    }
    const obcd L = log(kOne - p);
    // Since L is negative, x - 1 > -230/L means (x - 1)·L < -230. For p = 0.9 the limit is 99.9,
    // so x = 101 gives 0. Testing p first keeps the division away from an L of 0, which a p too
    // small to change 1 - p would produce.
    if (kernum::gt(p, kDdGeoSteep) && kernum::gt(x - kOne, kDdGeoFloor / L)) {
        r->result = kZero;
        return 0;
    }
    r->result = exp((x - kOne) * L) * p;
    return diststep::finishProbability(&r->result);
}

uint16_t Cal_GeoCDist(void*, CalPoissonRec* r) {
    if (uint16_t e = classCheck(r->mean)) return e;
    if (uint16_t e = classCheck(r->x)) return e;
    const obcd p = r->mean;
    const obcd x = r->x;
    if (uint16_t e = Cal_ch_prob(&p)) return e;
    if (!diststep::isWhole(x)) return KERR_STAT;
    if (kernum::le0(x) || kernum::eq0(p)) {
        r->result = kZero;
        return 0;
    }
    if (kernum::eq(p, kOne)) {
        r->result = kOne;
        return 0;
    }
    if (kernum::eq(x, kOne)) {
        r->result = p;
        return finishPlain(&r->result);
    }
    const obcd L = log(kOne - p);
    if (kernum::gt(p, kDdGeoSteep) && kernum::gt(x, kDdGeoFloor / L)) {
        r->result = kOne;
        return 0;
    }
    // One minus the chance of x failures in a row: p = 0.5, x = 3 gives 1 - 0.125 = 0.875.
    r->result = kOne - exp(x * L);
    return diststep::finishProbability(&r->result);
}

uint16_t BinoUpperTail(CalBinoRec* r) {
    const obcd n = r->n;
    const obcd k = r->x;
    const obcd p = r->p;
    if (kernum::le0(k)) {
        r->result = kOne;
        return 0;
    }
    // k may be n + 1 when a range ends at n. This test must stand before the one for p = 1, which
    // would otherwise answer 1 for a value that cannot occur.
    if (kernum::gt(k, n) || kernum::eq0(p)) {
        r->result = kZero;
        return 0;
    }
    if (kernum::eq(p, kOne)) {
        r->result = kOne;
        return 0;
    }
    const obcd q = kOne - p;
    if (kernum::le(n, kernum::fromInt(kDdSummedTrials))) {
        const int32_t trials = wholeOf(n);
        // Sums the terms from k to n themselves: n = 10, p = 0.5, k = 6 gives 386/1024 =
        // 0.376953125.
        if (uint16_t e = binomialSum(trials, wholeOf(k), trials, p, q, &r->result)) {
            Cal_seterr_OBC(e, &r->result);
            return e;
        }
        return diststep::finishProbability(&r->result);
    }
    // P(X <= k - 1) = I_q(n - k + 1, k); the tail is its complement J,
    // which the incomplete beta function forms directly on this side.
    const obcd qc = kOne - q;
    const obcd a = n - k + kOne;
    obcd I{};
    if (uint16_t e = Cal_IncBeta(&a, &k, &q, &qc, &I, &r->result)) return e;
    return diststep::finishProbability(&r->result);
}

uint16_t PoissonUpperTail(CalPoissonRec* r) {
    const obcd k = r->x;
    if (kernum::le0(k)) {
        r->result = kOne;
        return 0;
    }
    // P(X >= k) is the lower regularised incomplete gamma function at k and λ; for k = 1 it is 1 -
    // e^-λ.
    Cal_IncGamP(&k, &r->mean, &r->result);
    return diststep::finishProbability(&r->result);
}

uint16_t GeoUpperTail(CalPoissonRec* r) {
    const obcd p = r->mean;
    const obcd k = r->x;
    // The first success cannot come before trial 1, so the tail from 1 or lower is certain.
    if (kernum::le(k, kOne)) {
        r->result = kOne;
        return 0;
    }
    if (kernum::eq(p, kOne)) {
        r->result = kZero;
        return 0;
    }
    // (1 - p)^(k - 1), the chance of k - 1 failures first.
    const obcd L = log(kOne - p);
    if (kernum::gt(p, kDdGeoSteep) && kernum::gt(k - kOne, kDdGeoFloor / L)) {
        r->result = kZero;
        return 0;
    }
    r->result = exp((k - kOne) * L);
    return diststep::finishProbability(&r->result);
}

uint16_t nbpp(obcd x, obcd n, obcd p, obcd* result) {
    CalBinoRec r{};
    r.n = n;
    r.p = p;
    r.x = x;
    const uint16_t e = Cal_BinoPDist(nullptr, &r);
    *result = r.result;
    return e;
}

uint16_t nppp(obcd x, obcd mean, obcd* result) {
    CalPoissonRec r{};
    r.mean = mean;
    r.x = x;
    const uint16_t e = Cal_PoissonPDist(nullptr, &r);
    *result = r.result;
    return e;
}

uint16_t ngpp(obcd x, obcd p, obcd* result) {
    CalPoissonRec r{};
    r.mean = p;
    r.x = x;
    const uint16_t e = Cal_GeoPDist(nullptr, &r);
    *result = r.result;
    return e;
}
