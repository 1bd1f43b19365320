/*
 * Builds the log-gamma function from a Lanczos sum and derives log-beta and the incomplete gamma
 * functions from it. P and Q first ask whether the uniform expansion serves the pair; otherwise
 * they take the power series for x < a + 1 and the continued fraction from there on, each scaled
 * by a factor formed in logarithms. The series and fraction routines return bare sums, which mean
 * nothing without that factor.
 */
#include "kernel/special/CalLnGamma.h"

#include "kernel/common/KernelChecks.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelState.h"
#include "kernel/special/IncGamUniform.h"
#include "kernel/special/SpecialReals.h"
#include "numbers/Cal.h"
#include "numbers/format/ObcdOperators.h"

using kernum::K;
using kernum::kHalf;
using kernum::kOne;
using kernum::kTwo;

namespace {

constexpr obcd kLanczos[] = {K("1"),
                             K("5716.40018827434"),
                             K("-14815.3042676841"),
                             K("14291.4927765748"),
                             K("-6348.16021764148"),
                             K("1301.6082860584"),
                             K("-108.176705351664"),
                             K("2.60569650598251"),
                             K("-0.00742345286729904"),
                             K("5.402844018E-8"),
                             K("-4.064632E-9")};
constexpr obcd kSqrt2Pi = K("2.50662827463100");
constexpr obcd kNineHalf = K("9.5");
constexpr obcd kLnSqrtPi = K("0.5723649429247");
constexpr obcd kHalfLimit = K("1E-15");
constexpr obcd kThirty = K("30");
constexpr obcd kSeriesStop = K("5E-16");

obcd lnGamma(const obcd& x) {
    obcd out{};
    Cal_lnGamma(&x, &out);
    return out;
}

} // namespace

uint16_t Cal_lnGamma(const obcd* xin, obcd* out) {
    obcd x = *xin;
    // The marker is an ordinary number and the return value is 0, so a caller can detect a
    // negative x only by testing x or comparing with the marker.
    if (kernum::lt0(x)) {
        Cal_longto_OBC(INT32_MIN, out);
        return 0;
    }
    if (Cal_jdata_OBC(&x) == CUNDEF) {
        *out = x;
        return 0;
    }
    // Γ(1) = Γ(2) = 1: exactly 0, where the series would leave the last
    // digits of the cancelling terms.
    if (kernum::eq(x, kOne) || kernum::eq(x, kTwo)) {
        Cal_setn_OBC(0, out);
        return 0;
    }
    // The result is ln(√(2π)·s/x) + (x + 0.5)·ln t - t. The sum itself belongs to Γ(x + 1); the
    // division by x below brings it down to Γ(x).
    const obcd t = x + kNineHalf;
    obcd u = x + kHalf;
    u = u * log(t);
    const obcd tail = u - t;
    obcd s = kLanczos[0];
    obcd xk = x;
    for (int k = 1; k <= 10; ++k) {
        xk = xk + kOne;
        s = s + kLanczos[k] / xk;
    }
    obcd r = kSqrt2Pi * s;
    r = r / x;
    r = log(r);
    r = r + tail;
    // An undefined r becomes +infinity, the limit at the pole x = 0.
    if (Cal_jdata_OBC(&r) == CUNDEF) Cal_setinfp_OBC(&r);
    *out = r;
    return Cal_werror_OBC(out);
}

uint16_t Cal_lnGammaC(const obcd* x, obcd* out) {
    // The 0 written for a refused x is also the true value at 1 and 2, so the result alone does
    // not show a refusal.
    if (Cal_ch_intnotneg(x) != 0) {
        Cal_setn_OBC(0, out);
        return 0;
    }
    return Cal_lnGamma(x, out);
}

uint16_t Cal_lnBeta(const obcd* a, const obcd* b, obcd* out) {
    // B is symmetric, so whichever argument is 0.5, the other one is passed on.
    if (kernum::eq(*a, kHalf)) return Cal_lnBetaHalf(b, out);
    if (kernum::eq(*b, kHalf)) return Cal_lnBetaHalf(a, out);
    *out = (lnGamma(*a) + lnGamma(*b)) - lnGamma(*a + *b);
    return Cal_werror_OBC(out);
}

uint16_t Cal_lnBetaHalf(const obcd* ain, obcd* out) {
    const obcd a = *ain;
    const obcd w = kTwo * a;
    if (kernum::le(w, kHalfLimit)) {
        *out = -log(a);
    } else if (kernum::gt(w, kThirty)) {
        // For large a the two log-gammas nearly cancel, so their difference is expanded in v =
        // 1/(2a). For a = 100, v is 0.005, p ends near -2.301335 and the result is about
        // -1.728970.
        const obcd v = kOne / w;
        obcd s = v;
        Cal_square_OBC(&s);
        obcd p = (((K("-4340") * s + K("765")) * s - K("252")) * s + K("210")) * s - K("1260");
        p = p * v;
        p = p + K("2520") * log(a);
        p = p / K("-5040");
        *out = kLnSqrtPi + p;
    } else {
        *out = (lnGamma(a) - lnGamma(a + kHalf)) + kLnSqrtPi;
    }
    return Cal_werror_OBC(out);
}

uint16_t Cal_IncGamS(const obcd* ain, const obcd* xin, obcd* out) {
    const obcd a = *ain;
    const obcd x = *xin;
    obcd term = kOne;
    obcd sum = kOne;
    obcd threshold = kSeriesStop;
    for (int n = 1; n < 500; ++n) {
        if (KernelBreakCheck()) return Cal_seterr_OBC(KERR_BREAK, out);
        const obcd previous = term;
        obcd an{};
        Cal_longto_OBC(n, &an);
        const obcd r = x / (a + an);
        term = term * r;
        sum = sum + term;
        // The threshold shrinks with the ratio r, because terms that fall slowly leave a larger
        // remainder; x < a + 1 keeps r below 1 and the threshold positive. For a = x = 1 the terms
        // 1, 1/2, 1/6, ... add up to e - 1.
        threshold = threshold * (kOne - r);
        if (kernum::lt(previous, threshold)) break;
    }
    *out = sum;
    return Cal_werror_OBC(out);
}

uint16_t Cal_IncGamCF(const obcd* ain, const obcd* xin, obcd* out) {
    const obcd a = *ain;
    const obcd x = *xin;
    const obcd xa = x - a;
    obcd u{};
    obcd v = (xa - kOne) * (xa + kOne);
    obcd w = K("4") * (xa + kOne);
    obcd s = kOne - a;
    obcd rho{};
    obcd term = kOne;
    obcd sum = kOne;
    for (int k = 1; k <= 100; ++k) {
        const obcd previous = term;
        // After k steps u is k·(k - a), built by additions alone. For a = 1 the first u is 0,
        // which makes each later term 0 and leaves F = 1/x.
        u = u + s;
        v = v + w;
        w = w + K("8");
        s = s + kTwo;
        const obcd t = u * (kOne + rho);
        rho = t / (v - t);
        term = term * rho;
        sum = sum + term;
        // While k < a, u is negative and terms may change sign, so a small term proves nothing
        // yet; the test counts only once term and ratio are positive.
        if (kernum::gt0(previous) && kernum::gt0(rho) && kernum::lt(previous, kSeriesStop * (kOne - rho)))
            break;
    }
    *out = sum / (xa + kOne);
    return Cal_werror_OBC(out);
}

uint16_t Cal_IncGamP(const obcd* ain, const obcd* xin, obcd* out) {
    const obcd a = *ain;
    const obcd x = *xin;
    // For a large a near x the series and the fraction stop long before
    // they converge (P(50000, 50000) came out as 0.4877 for 0.5006).
    if (IncGamUniformServes(a, x)) return IncGamUniform(a, x, false, out);
    // The series goes with Γ(a + 1), the fraction with Γ(a); exchanging them would put the result
    // off by a factor a. For a = x = 1 the factor is e^(-1), and e^(-1)·(e - 1) = 0.6321.
    if (kernum::lt(x, a + kOne)) {
        obcd s{};
        Cal_IncGamS(&a, &x, &s);
        const obcd g = lnGamma(a + kOne);
        *out = exp((-x + a * log(x)) - g) * s;
    } else {
        obcd f{};
        Cal_IncGamCF(&a, &x, &f);
        const obcd g = lnGamma(a);
        *out = kOne - exp((-x + a * log(x)) - g) * f;
    }
    return Cal_werror_OBC(out);
}

uint16_t Cal_IncGamC(const obcd* ain, const obcd* xin, obcd* out) {
    const obcd a = *ain;
    const obcd x = *xin;
    if (IncGamUniformServes(a, x)) return IncGamUniform(a, x, true, out);
    // Here Q is the complement of the series, while for larger x the fraction gives it directly,
    // so a small upper tail is not lost in a subtraction from 1. For a = 1, x = 3 the factor
    // 3·e^(-3) times F = 1/3 gives 0.0498.
    if (kernum::lt(x, a + kOne)) {
        obcd s{};
        Cal_IncGamS(&a, &x, &s);
        *out = kOne - exp((a * log(x) - x) - lnGamma(a + kOne)) * s;
    } else {
        obcd f{};
        Cal_IncGamCF(&a, &x, &f);
        *out = exp((a * log(x) - x) - lnGamma(a)) * f;
    }
    return Cal_werror_OBC(out);
}
