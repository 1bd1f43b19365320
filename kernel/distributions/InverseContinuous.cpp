#include "kernel/distributions/InverseContinuous.h"

#include "kernel/common/KernelChecks.h"
#include "kernel/common/KernelConstants.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelState.h"
#include "kernel/distributions/ContinuousDistributions.h"
#include "kernel/distributions/ContinuousEntries.h"
#include "kernel/distributions/DistributionSteps.h"
#include "kernel/special/CalErf.h"
#include "kernel/special/SpecialReals.h"
#include "kernel/special/StudentT.h"
#include "numbers/Cal.h"
#include "numbers/Primitives.h"
#include "numbers/format/ObcdOperators.h"

using kernum::K;
using kernum::kHalf;
using kernum::kOne;
using kernum::kSqrt2;
using kernum::kTwo;

namespace {

constexpr obcd kInvTen = K("10");
constexpr obcd kQuarter = K("0.25");
constexpr obcd kNewtonFrom = K("1E-7");
constexpr obcd kNewtonSettled = K("5E-15");
constexpr obcd kNewtonSettledBinary = K("5E-12");
constexpr obcd kThreeQuarters = K("0.75");

obcd plusInfinity() {
    obcd v{};
    Cal_setinfp_OBC(&v);
    return v;
}

obcd minusInfinity() {
    obcd v{};
    Cal_setinfm_OBC(&v);
    return v;
}

// Rounds and types a result in place.
uint16_t finishBound(obcd* v) {
    Cal_round_OBC(v);
    return Cal_STAT_DTYPE(v);
}

// The upper-tail area beyond x of one distribution, and its density there
// (the slope of the area, less its sign).
struct UpperTail {
    virtual ~UpperTail() = default;
    virtual uint16_t at(const obcd& x, obcd* q) const = 0;
    virtual uint16_t density(const obcd& x, obcd* f) const = 0;
};

struct ChiTail final : UpperTail {
    obcd df;
    explicit ChiTail(const obcd& d) : df(d) {}
    uint16_t at(const obcd& x, obcd* q) const override {
        CalChiRec r{};
        r.lower = x;
        Cal_setinfp_OBC(&r.upper);
        r.df = df;
        const uint16_t e = Cal_ChiCDist(nullptr, &r);
        *q = r.probability;
        return e;
    }
    uint16_t density(const obcd& x, obcd* f) const override { return nxpp(x, df, f); }
};

struct FTail final : UpperTail {
    obcd n, d;
    FTail(const obcd& nn, const obcd& dd) : n(nn), d(dd) {}
    uint16_t at(const obcd& x, obcd* q) const override {
        CalFRec r{};
        r.lower = x;
        Cal_setinfp_OBC(&r.upper);
        r.n = n;
        r.d = d;
        const uint16_t e = Cal_FCDist(nullptr, &r);
        *q = r.probability;
        return e;
    }
    uint16_t density(const obcd& x, obcd* f) const override { return nfpp(x, n, d, f); }
};

struct TTail final : UpperTail {
    obcd df;
    explicit TTail(const obcd& d) : df(d) {}
    uint16_t at(const obcd& x, obcd* q) const override {
        CalTRec r{};
        r.lower = x;
        Cal_setinfp_OBC(&r.upper);
        r.df = df;
        const uint16_t e = Cal_tCDist(nullptr, &r);
        *q = r.probability;
        return e;
    }
    uint16_t density(const obcd& x, obcd* f) const override { return ntpp(x, df, f); }
};

// Newton steps x + (Q(x) - p)/f(x) from the middle of a bracket [lo, hi]
// narrowed to a relative 1E-7 by bisection, until a step changes no digit
// that counts (5E-15 of x, 5E-12 in binary floating point, whose steps
// keep 13 digits) or no longer shrinks to half the one before (the area's
// own rounding is reached): two or three steps, where bisection would take
// some thirty midpoints more. 0 with the root in out; kGoOnBisecting when a
// step leaves the bracket or the density is 0 (beyond 1E+10 for F, below
// 1E-99); an error of the area (a break inside it) as it is.
constexpr uint16_t kGoOnBisecting = 0xFFFF;

obcd settledBelow() { return alg_get_obcd_mode() == 1 ? kNewtonSettled : kNewtonSettledBinary; }

uint16_t newtonFinish(const UpperTail& tail, const obcd& p, const obcd& lo, const obcd& hi, obcd* out) {
    obcd x = (lo + hi) * kHalf;
    obcd previousStep{};
    for (int step = 0; step < 8; ++step) {
        obcd q{}, f{};
        if (uint16_t e = tail.at(x, &q)) return e;
        if (tail.density(x, &f) || !kernum::gt0(f)) return kGoOnBisecting;
        const obcd next = x + (q - p) / f;
        if (!kernum::ge(next, lo) || !kernum::le(next, hi)) return kGoOnBisecting;
        const obcd size = fabs(next - x);
        const bool settled = !kernum::gt(size, settledBelow() * fabs(next)) ||
                             (step > 0 && kernum::gt(size, previousStep * kHalf));
        x = next;
        previousStep = size;
        if (settled) {
            *out = x;
            return 0;
        }
    }
    return kGoOnBisecting;
}

// The x >= 0 whose upper tail is p: brackets by tens from 10, then bisects
// until the midpoint no longer moves the bracket (at most 101 midpoints).
uint16_t searchUpperTail(const UpperTail& tail, const obcd& p, obcd* out) {
    obcd lo{};
    obcd x = kInvTen;
    obcd xmax{};
    Cal_set_xmax(&xmax);
    bool bracketed = false;
    while (kernum::lt(x, xmax)) {
        if (KernelBreakCheck()) return Cal_seterr_OBC(KERR_BREAK, out);
        obcd q{};
        if (uint16_t e = tail.at(x, &q)) return e;
        if (kernum::eq0(q)) {
            x = x * kHalf;
            if (uint16_t e = tail.at(x, &q)) return e;
        }
        obcd d = q;
        obcd area = p;
        Cal_subrnd_OBC(&d, &area);
        if (kernum::eq0(d)) {
            *out = x;
            return 0;
        }
        if (kernum::lt0(d)) {
            bracketed = true;
            break;
        }
        lo = x;
        x = x * kInvTen;
    }
    if (!bracketed) return Cal_seterr_OBC(KERR_STAT, out);
    bool newtonTried = false;
    for (int i = -1;;) {
        if (KernelBreakCheck()) return KERR_BREAK;
        const obcd mid = (lo + x) * kHalf;
        obcd q{};
        if (uint16_t e = tail.at(mid, &q)) return e;
        obcd previous{};
        if (kernum::gt(q, p)) {
            previous = lo;
            lo = mid;
        } else {
            previous = x;
            x = mid;
        }
        if (++i > 100) return KERR_STAT;
        if (kernum::eq(previous, mid)) {
            *out = mid;
            return 0;
        }
        if (!newtonTried && !kernum::gt(x - lo, kNewtonFrom * x)) {
            newtonTried = true;
            const uint16_t e = newtonFinish(tail, p, lo, x, out);
            if (e != kGoOnBisecting) return e;
        }
    }
}

// w with erf(w) = y, where y is the area of the centre or 2·area - 1 for a
// tail. Near ±1 y keeps only the digits that the tail beyond it does not
// need (an area of 1E-15 left four digits of the quantile, 1E-30 none):
// there w comes from the area of the tail itself.
obcd inverseErf(const obcd& area, const obcd& y, bool centre) {
    obcd w{};
    if (centre ? kernum::gt(area, kHalf) : kernum::gt(area, kThreeQuarters)) {
        const obcd q = centre ? kOne - area : kTwo * (kOne - area);
        InvErfc(&q, &w);
    } else if (!centre && kernum::lt(area, kQuarter)) {
        const obcd q = kTwo * area;
        InvErfc(&q, &w);
        w = -w;
    } else {
        Cal_InvErf(&y, &w);
    }
    return w;
}

} // namespace

uint16_t Cal_InvNormDist(void*, CalNormRec* r) {
    r->inverse1 = kernum::kZero;
    r->inverse2 = kernum::kZero;
    if (uint16_t e = diststep::classCheck(r->area)) return e;
    if (uint16_t e = diststep::classCheck(r->sigma)) return e;
    if (uint16_t e = diststep::classCheck(r->mu)) return e;
    if (uint16_t e = Cal_ch_prob(&r->area)) return e;
    const obcd sigma = r->sigma;
    const obcd mu = r->mu;
    if (kernum::le0(sigma)) return KERR_STAT;
    const int32_t tail = r->tail;
    const bool centre = tail == 0;
    const bool left = tail == -1;
    const obcd y = centre ? r->area : kTwo * r->area - kOne;
    if (kernum::eq(y, kOne)) {
        if (centre) {
            r->inverse1 = plusInfinity();
            r->inverse2 = minusInfinity();
        } else {
            r->inverse1 = left ? plusInfinity() : minusInfinity();
        }
        return 0;
    }
    // Area 0 on a tail (2·area - 1 is -1 also for any area below 5E-16).
    if (!centre && kernum::eq0(r->area)) {
        r->inverse1 = left ? minusInfinity() : plusInfinity();
        return 0;
    }
    const obcd w = inverseErf(r->area, y, centre);
    obcd big{};
    Cal_setPINF_OBC(&big);
    obcd B = big / kSqrt2;
    obcd t{};
    if (kernum::ge(sigma, kOne)) {
        B = B / sigma;
        t = w;
    } else {
        t = w * sigma;
    }
    // Beyond the finite range: the infinity on the side of the quantile.
    const bool upperSide = kernum::ge0(w);
    if (kernum::ge(fabs(t), B)) {
        if (centre) {
            r->inverse1 = plusInfinity();
            r->inverse2 = minusInfinity();
        } else if (left) {
            r->inverse1 = upperSide ? plusInfinity() : minusInfinity();
        } else {
            r->inverse1 = upperSide ? minusInfinity() : plusInfinity();
        }
        return 0;
    }
    const obcd h = (sigma * w) * kSqrt2;
    const obcd m = mu * kHalf;
    const obcd k = h * kHalf;
    const obcd q = kHalf * big;
    // μ ± h, or the infinity of its sign when it would leave the range.
    auto place = [&](obcd* target, const obcd& halfSum, const obcd& value) -> uint16_t {
        if (kernum::ge(fabs(halfSum), q)) {
            *target = kernum::lt0(halfSum) ? minusInfinity() : plusInfinity();
            return 0;
        }
        *target = value;
        return finishBound(target);
    };
    if (centre) {
        if (uint16_t e = place(&r->inverse1, m + k, mu + h)) return e;
        return place(&r->inverse2, m - k, mu - h);
    }
    if (left) return place(&r->inverse1, m + k, mu + h);
    return place(&r->inverse1, m - k, mu - h);
}

uint16_t Cal_InvTcd(void*, CalTRec* r) {
    const obcd df = r->df;
    if (uint16_t e = diststep::errorOf(df)) return e;
    if (kernum::le0(df)) return KERR_STAT;
    if (uint16_t e = Cal_ch_prob(&r->area)) return e;
    const obcd q = kHalf * (kOne - r->area);
    obcd t{};
    if (uint16_t e = Cal_invStudent(&q, &df, &t)) return e;
    if (kernum::lt0(t)) return KERR_STAT;
    r->second = t;
    if (uint16_t e = finishBound(&r->second)) return e;
    r->first = -t;
    return finishBound(&r->first);
}

uint16_t pxn(int32_t tail, obcd area, obcd sigma, obcd mu, obcd* out1, obcd* out2) {
    CalNormRec r{};
    r.tail = tail;
    r.area = area;
    r.sigma = sigma;
    r.mu = mu;
    const uint16_t e = Cal_InvNormDist(nullptr, &r);
    *out1 = r.inverse1;
    if (tail == 0 && out2) {
        if (kernum::lt(r.inverse1, r.inverse2)) {
            *out2 = r.inverse2;
        } else {
            *out1 = r.inverse2;
            *out2 = r.inverse1;
        }
    }
    return e;
}

uint16_t pxtbyTCD(obcd p, obcd df, obcd* out) { return searchUpperTail(TTail(df), p, out); }

uint16_t pxt(obcd p, obcd df, obcd* out) {
    if (uint16_t e = Cal_ch_prob(&p)) return e;
    if (uint16_t e = diststep::errorOf(df)) return e;
    if (kernum::le0(df)) return KERR_STAT;
    if (kernum::eq0(p)) {
        Cal_setinfp_OBC(out);
        return 0;
    }
    if (kernum::eq(p, kOne)) {
        Cal_setinfm_OBC(out);
        return 0;
    }
    if (kernum::eq(p, kHalf)) {
        *out = kernum::kZero;
        return 0;
    }
    if (kernum::lt(p, kHalf)) return pxtbyTCD(p, df, out);
    const uint16_t e = pxtbyTCD(kOne - p, df, out);
    if (e == 0) *out = -*out;
    return e;
}

uint16_t pxx(obcd p, obcd df, obcd* out) {
    if (uint16_t e = Cal_ch_posint(&df)) return e;
    uint16_t error = 0;
    switch (Cal_ch_prob_for_InvChiF(&p, out, &error)) {
    case -1: return error;
    case 0: return 0;
    default: break;
    }
    return searchUpperTail(ChiTail(df), p, out);
}

uint16_t pxf(obcd p, obcd n, obcd d, obcd* out) {
    if (uint16_t e = Cal_ch_posint(&n)) return e;
    if (uint16_t e = Cal_ch_posint(&d)) return e;
    uint16_t error = 0;
    switch (Cal_ch_prob_for_InvChiF(&p, out, &error)) {
    case -1: return error;
    case 0: return 0;
    default: break;
    }
    return searchUpperTail(FTail(n, d), p, out);
}
