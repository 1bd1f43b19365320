#include "kernel/distributions/DiscreteDistributions.h"

#include "kernel/common/KernelChecks.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/distributions/DistributionSteps.h"
#include "kernel/special/BetaRatio.h"
#include "kernel/special/GammaLogs.h"
#include "kernel/special/SpecialReals.h"
#include "numbers/Cal.h"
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
constexpr obcd kDdGeoFloor = K("-230");

// 0 < p < 1E-15: too small for the binomial's logarithms.
bool tinyP(const obcd& p) { return kernum::gt0(p) && kernum::lt(p, kDdTinyP); }

// A result written without the finishing sequence: rounded, typed and
// flushed below 1E-99.
uint16_t finishPlain(obcd* v) {
    Cal_round_OBC(v);
    if (uint16_t e = Cal_STAT_DTYPE(v)) return e;
    return Cal_ch_prlt(v);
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
    obcd h = kZero - log(n + kOne);
    h = h + log(p) * x;
    // ln(1 - p) without losing a small p.
    obcd L{};
    if (kernum::eq(p, kDdTinyP)) {
        L = -p;
    } else if (kernum::le(p, kDdTenth)) {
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
    if (kernum::le(lnLambda, kOne) && kernum::ge(x, kDdNinety)) {
        r->result = kZero;
        return 0;
    }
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
    const obcd a = x + kOne;
    Cal_IncGamC(&a, &lambda, &r->result);
    return diststep::finishProbability(&r->result);
}

uint16_t Cal_GeoPDist(void*, CalPoissonRec* r) {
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
    if (kernum::eq(x, kOne)) {
        r->result = kernum::eq(p, kOne) ? kOne : p;
        return finishPlain(&r->result);
    }
    if (kernum::eq(p, kOne)) {
        r->result = kZero;
        return 0;
    }
    const obcd L = log(kOne - p);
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
    r->result = kOne - exp(x * L);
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
