/*
 * Builds range probabilities, inverse cumulative values and binomial tables on top of the
 * single-value functions. A small descriptor fixes the distribution and its parameters, so one
 * range routine and one bisection serve all three kinds. A range starts as a difference of
 * cumulative values, moves to upper tails above the median, and falls back to adding single
 * probabilities when the difference vanishes. The inverses settle the lowest possible answer first
 * and then bisect over whole numbers, a bracket that is valid only after that check. The remaining
 * entries work on a private copy of the caller's record.
 */
#include "kernel/distributions/DiscreteRanges.h"

#include "kernel/common/KernelChecks.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelState.h"
#include "kernel/distributions/DiscreteDistributions.h"
#include "kernel/distributions/DistributionSteps.h"
#include "kernel/special/SpecialReals.h"
#include "numbers/Cal.h"
#include "numbers/format/ObcdOperators.h"

using kernum::K;
using kernum::kHalf;
using kernum::kOne;
using kernum::kZero;

namespace {

constexpr obcd kDrUpperLimit = K("1E+10");
constexpr obcd kDrFirstGuess = K("500000");

// One distribution with its parameters fixed: P(X = k) and P(X <= k).
struct Discrete {
    // The kind decides which record is filled: n is used by the binomial alone, and the other
    // kinds carry their parameter in the record's mean field.
    enum Kind { Binomial, Poisson, Geometric } kind;
    obcd n;     // binomial trials
    obcd param; // p, or λ

    // The function of the kind on a record of k: bino for the binomial,
    // other for the Poisson and geometric ones.
    template <class Bino, class Other>
    uint16_t on(const obcd& k, obcd* out, Bino bino, Other other) const {
        if (kind == Binomial) {
            CalBinoRec r{};
            r.n = n;
            r.p = param;
            r.x = k;
            // The result is copied out whatever the error number, so callers must test the return
            // value before they use it.
            const uint16_t e = bino(&r);
            *out = r.result;
            return e;
        }
        CalPoissonRec r{};
        r.mean = param;
        r.x = k;
        const uint16_t e = other(&r);
        *out = r.result;
        return e;
    }

    uint16_t pdf(const obcd& k, obcd* out) const {
        return on(k, out, [](CalBinoRec* r) { return Cal_BinoPDist(nullptr, r); },
                  [this](CalPoissonRec* r) {
                      return kind == Poisson ? Cal_PoissonPDist(nullptr, r) : Cal_GeoPDist(nullptr, r);
                  });
    }

    uint16_t cdf(const obcd& k, obcd* out) const {
        return on(k, out, [](CalBinoRec* r) { return Cal_BinoCDist(nullptr, r); },
                  [this](CalPoissonRec* r) {
                      return kind == Poisson ? Cal_PoissonCDist(nullptr, r) : Cal_GeoCDist(nullptr, r);
                  });
    }

    // P(X >= k).
    uint16_t tail(const obcd& k, obcd* out) const {
        return on(k, out, BinoUpperTail,
                  [this](CalPoissonRec* r) { return kind == Poisson ? PoissonUpperTail(r) : GeoUpperTail(r); });
    }

    // The most terms the direct sum of a range may take.
    int32_t sumLimit() const { return kind == Binomial ? 4000 : kind == Poisson ? 15000 : 50000; }
};

// |v| is whole.
bool wholeMagnitude(const obcd& v) { return diststep::isWhole(fabs(v)); }

uint16_t rangeProbability(const Discrete& dist, const obcd* lowerIn, obcd upper, obcd* R) {
    if (!lowerIn) {
        // Without a lower bound the range is plainly P(X <= upper), and a negative upper bound is
        // refused here, whereas a range with both bounds accepts negative ones.
        if (uint16_t e = Cal_ch_intnotneg(&upper)) return e;
        return dist.cdf(upper, R);
    }
    *R = kZero;
    obcd lower = *lowerIn;
    if (uint16_t e = diststep::errorOf(lower)) return e;
    if (!wholeMagnitude(lower)) return KERR_DOMAIN;
    if (uint16_t e = diststep::errorOf(upper)) return e;
    if (!wholeMagnitude(upper)) return KERR_DOMAIN;
    if (kernum::gt(lower, upper)) return KERR_DOMAIN;
    // No value below 0 can occur, so a negative lower bound is moved to 0 and a range entirely
    // below 0 keeps the 0 already stored: -3 to 2 is treated as 0 to 2.
    if (kernum::lt0(lower)) lower = kZero;
    if (kernum::lt0(upper)) return 0;
    if (uint16_t e = dist.cdf(upper, R)) return e;
    obcd m = lower;
    obcd one = kOne;
    Cal_subrnd_OBC(&m, &one);
    // A lower bound of 0 has nothing beneath it to take away, so P(X <= upper) stands as the
    // answer.
    if (kernum::lt0(m)) return 0;
    obcd B{};
    const uint16_t pending = dist.cdf(m, &B);
    Cal_subrnd_OBC(R, &B);
    // A failed lower value ends here with its error, never as a sum.
    if (pending) return pending;
    // Above the median the range is the difference of the upper tails:
    // 1E-12 beyond lower, taken as P(X <= upper) - P(X <= lower - 1), kept
    // three digits.
    if (kernum::gt(B, kHalf)) {
        obcd from{}, beyond{};
        if (uint16_t e = dist.tail(lower, &from)) return e;
        if (uint16_t e = dist.tail(upper + kOne, &beyond)) return e;
        *R = from;
        Cal_subrnd_OBC(R, &beyond);
    }
    // With B = 0 nothing was subtracted, so even a result of 0 is the cumulative value itself;
    // otherwise only a difference of exactly 0 goes on to the sum.
    if (kernum::eq0(B) || kernum::ne(*R, kZero)) return pending;
    // Both cumulative values agree in every digit: add the range's
    // probabilities one by one.
    if (kernum::eq(B, kOne)) {
        obcd first{};
        if (uint16_t e = dist.pdf(lower, &first)) return e;
        if (kernum::eq0(first)) {
            *R = kZero;
            return 0;
        }
    }
    // The span is one less than the number of terms: 5 to 8 has span 3 and four terms, hence the
    // inclusive loop below. A span at the limit or above gives 0 without summing.
    const obcd span = upper - lower;
    if (kernum::ge(span, kernum::fromInt(dist.sumLimit()))) {
        *R = kZero;
        return 0;
    }
    int32_t count = 0;
    obcd spanCopy = span;
    Cal_tolong_OBC(&spanCopy, &count);
    *R = kZero;
    obcd k = lower;
    for (int32_t i = 0; i <= count; ++i, k = k + kOne) {
        if (uint16_t b = KernelBreakCheck()) return b;
        obcd term{};
        if (uint16_t e = dist.pdf(k, &term)) return e;
        Cal_add_OBC(R, &term);
    }
    return 0;
}

// An error a cumulative value carries (one that cannot be compared).
uint16_t cdfError(uint16_t returned, const obcd& value) {
    if (returned) return returned;
    const uint16_t cls = diststep::classOf(value);
    if (cls == CERR) return diststep::errorOf(value);
    if (cls != CNUM) return KERR_STAT;
    return 0;
}

// Bisection between lo and hi from x on: hi is the answer once the bracket
// closes, x itself when its cumulative value is α exactly.
uint16_t bisect(const Discrete& dist, const obcd& alpha, obcd lo, obcd hi, obcd x, obcd* R) {
    // While the loop runs, the cumulative value is below α at lo and not below it at hi. For n =
    // 10, p = 0.5, α = 0.6 the tries 5, 2, 3, 4 leave lo = 4 and hi = 5, and the answer is 5.
    for (;;) {
        if (uint16_t b = KernelBreakCheck()) return b;
        obcd F{};
        if (uint16_t e = cdfError(dist.cdf(x, &F), F)) return e;
        obcd d = F;
        obcd a = alpha;
        Cal_subrnd_OBC(&d, &a);
        if (kernum::gt0(d)) {
            hi = x;
        } else if (kernum::lt0(d)) {
            lo = x;
        } else {
            *R = x;
            return 0;
        }
        // The midpoint is cut to a whole number, so it equals lo exactly when no whole number is
        // left between the two ends; without this test the loop would try lo forever.
        obcd next = (lo + hi) * kHalf;
        Cal_int_OBC(&next);
        if (kernum::eq(next, lo)) {
            *R = hi;
            return 0;
        }
        x = next;
    }
}

// Whether α <= P(X <= at): 1 yes, 0 no, or the error of the value.
int atOrBelow(const Discrete& dist, const obcd& alpha, const obcd& at, uint16_t* error) {
    obcd F{};
    if (uint16_t e = cdfError(dist.cdf(at, &F), F)) {
        *error = e;
        return -1;
    }
    return kernum::le(alpha, F) ? 1 : 0;
}

// P(X = x) at x, the finishing steps of the density applied.
uint16_t binomialAt(const obcd& n, const obcd& p, int16_t x, obcd* out) {
    CalBinoRec r{};
    r.n = n;
    r.p = p;
    r.x = kernum::fromInt(x);
    const uint16_t e = Cal_BinoPDist(nullptr, &r);
    *out = r.result;
    return e;
}

// Each value of a table is its own density (a value from its neighbour by
// their ratio would carry the rounding of all those before it).
uint16_t tableOf(obcd n, obcd p, obcd** table, bool cumulative) {
    if (uint16_t e = Cal_ch_intnotneg(&n)) return e;
    int16_t k = 0;
    if (uint16_t e = Cal_toshort_OBC(&n, &k)) return e;
    // The caller's table must have room for n + 1 entries, at most 1000. On an error the entries
    // before the failing one are already written.
    if (k > 999) return KERR_DOMAIN;
    obcd* A = *table;
    for (int16_t x = 0; x <= k; ++x) {
        const uint16_t e = binomialAt(n, p, x, &A[x]);
        if (e) return e;
        // The entry before is already cumulative, so one addition is enough: for n = 2, p = 0.5
        // the densities 0.25, 0.5, 0.25 become 0.25, 0.75, 1.
        if (cumulative && x >= 1) Cal_addrnd_OBC(&A[x], &A[x - 1]);
    }
    return 0;
}

} // namespace

// Here p comes after the result pointer, unlike in npxp and ngxp, so arguments cannot be carried
// over by position.
uint16_t nbxp(const obcd* lower, obcd upper, obcd n, obcd* result, obcd p) {
    return rangeProbability(Discrete{Discrete::Binomial, n, p}, lower, upper, result);
}

uint16_t npxp(const obcd* lower, obcd upper, obcd mean, obcd* result) {
    return rangeProbability(Discrete{Discrete::Poisson, kZero, mean}, lower, upper, result);
}

uint16_t ngxp(const obcd* lower, obcd upper, obcd p, obcd* result) {
    return rangeProbability(Discrete{Discrete::Geometric, kZero, p}, lower, upper, result);
}

uint16_t pxb(obcd alpha, obcd n, obcd p, obcd* result) {
    if (uint16_t e = Cal_ch_prob(&alpha)) return e;
    if (uint16_t e = Cal_ch_prob(&p)) return e;
    if (uint16_t e = Cal_ch_posint(&n)) return e;
    if (kernum::eq(alpha, kOne)) {
        *result = n;
        return 0;
    }
    if (kernum::eq0(alpha)) {
        if (kernum::eq(p, kOne)) return KERR_STAT;
        *result = kZero;
        return 0;
    }
    const Discrete dist{Discrete::Binomial, n, p};
    uint16_t error = 0;
    // A closing bracket yields hi and not lo, so an answer of 0 has to be recognised before the
    // search; this also establishes that the cumulative value at lo is below α.
    const int below = atOrBelow(dist, alpha, kZero, &error);
    if (below < 0) return error;
    if (below) {
        *result = kZero;
        return 0;
    }
    obcd x = n * kHalf;
    Cal_int_OBC(&x);
    return bisect(dist, alpha, kZero, n, x, result);
}

uint16_t pxp(obcd alpha, obcd mean, obcd* result) {
    if (uint16_t e = Cal_ch_pos(&mean)) return e;
    if (uint16_t e = Cal_ch_prob(&alpha)) return e;
    if (kernum::eq0(alpha)) {
        *result = kZero;
        return 0;
    }
    // A Poisson variable has no largest value, so only infinity reaches a cumulative probability
    // of 1.
    if (kernum::eq(alpha, kOne)) {
        Cal_setinfp_OBC(result);
        return 0;
    }
    const Discrete dist{Discrete::Poisson, kZero, mean};
    uint16_t error = 0;
    const int below = atOrBelow(dist, alpha, kZero, &error);
    if (below < 0) return error;
    if (below) {
        *result = kZero;
        return 0;
    }
    obcd top{};
    dist.cdf(kDrUpperLimit, &top);
    // An α above the cumulative value at 1E+10 has its answer outside the bracket; without this
    // test the bisection would close on 1E+10 and return it as the answer.
    if (kernum::gt(alpha, top)) return KERR_STAT;
    return bisect(dist, alpha, kZero, kDrUpperLimit, kDrFirstGuess, result);
}

uint16_t pxg(obcd alpha, obcd p, obcd* result) {
    if (uint16_t e = Cal_ch_prob(&p)) return e;
    if (uint16_t e = Cal_ch_prob(&alpha)) return e;
    if (kernum::eq0(alpha)) {
        *result = kZero;
        return 0;
    }
    if (kernum::eq(alpha, kOne)) {
        if (kernum::eq(p, kOne)) *result = kOne;
        else Cal_setinfp_OBC(result);
        return 0;
    }
    const Discrete dist{Discrete::Geometric, kZero, p};
    uint16_t error = 0;
    // The search begins at 1, the first possible trial, where the cumulative value is p: any α up
    // to p gives 1. For p = 0.5, α = 0.9 the answer is 4, since 0.875 < 0.9 <= 0.9375.
    const int below = atOrBelow(dist, alpha, kOne, &error);
    if (below < 0) return error;
    if (below) {
        *result = kOne;
        return 0;
    }
    obcd top{};
    dist.cdf(kDrUpperLimit, &top);
    // This also ends the case p = 0 with α between 0 and 1, where the cumulative value stays 0
    // however far the search goes.
    if (kernum::gt(alpha, top)) return KERR_STAT;
    return bisect(dist, alpha, kOne, kDrUpperLimit, kDrFirstGuess, result);
}

uint16_t nbppl(obcd n, obcd p, obcd** table) { return tableOf(n, p, table, false); }

uint16_t nbxpl(obcd n, obcd p, obcd** table) { return tableOf(n, p, table, true); }

uint16_t nbxp10(CalBinoRec* rec) {
    // Works on its own record, so of the caller's fields only the result changes, and not even
    // that when x is refused.
    CalBinoRec own{};
    own.angle = KernelSetupFlag(2);
    own.n = rec->n;
    own.p = rec->p;
    own.x = rec->x;
    if (uint16_t e = Cal_ch_intnotneg(&own.x)) return e;
    const uint16_t e = Cal_BinoCDist(nullptr, &own);
    rec->result = own.result;
    if (e) return e;
    // This last adjustment is applied to a successful result only; after an error the copied
    // result stays as it was.
    return Cal_cintx_OBC(&rec->result, 12);
}

namespace {

uint16_t poissonLike10(CalPoissonRec* rec, uint16_t (*cdf)(void*, CalPoissonRec*)) {
    CalPoissonRec own{};
    own.mean = rec->mean;
    own.x = rec->x;
    if (uint16_t e = Cal_ch_intnotneg(&own.x)) return e;
    const uint16_t e = cdf(nullptr, &own);
    rec->result = own.result;
    if (e) return e;
    return Cal_cintx_OBC(&rec->result, 12);
}

} // namespace

uint16_t npxp10(CalPoissonRec* rec) { return poissonLike10(rec, Cal_PoissonCDist); }

uint16_t ngxp10(CalPoissonRec* rec) { return poissonLike10(rec, Cal_GeoCDist); }

// Tells a zero that stands beside a nonzero B from one where both are zero: A = 0, B = 0.3 gives
// 1, while A = B = 0 gives 0.
int IsUnderflow(obcd A, obcd B) {
    if (kernum::eq0(B)) return 0;
    return kernum::eq0(A) ? 1 : 0;
}

// Stricter than IsUnderflow, since B must be exactly 1: A = 0, B = 0.3 gives 0 here.
int IsUnderflow2(obcd A, obcd B) { return kernum::eq(B, kOne) && kernum::eq0(A) ? 1 : 0; }

// Hands out the same 1E+10 at which the Poisson and geometric searches end.
uint16_t SetUpperLimit(obcd* v) {
    *v = kDrUpperLimit;
    return 0;
}
