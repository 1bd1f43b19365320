#include "kernel/distributions/Hypergeometric.h"

#include <vector>

#include "kernel/common/KernelChecks.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelState.h"
#include "kernel/distributions/DistributionSteps.h"
#include "kernel/special/SpecialReals.h"
#include "numbers/Cal.h"
#include "numbers/Primitives.h"
#include "numbers/format/ObcdOperators.h"

using kernum::K;
using kernum::kOne;
using kernum::kZero;

namespace {

constexpr obcd kHgExactBelow = K("20");

bool notCount(const obcd& v) { return Cal_ch_intnotneg(&v) != 0; }

// n, M and N are counts with n <= N and M <= N.
uint16_t checkSizes(const obcd& n, const obcd& M, const obcd& N) {
    if (uint16_t e = Cal_ch_intnotneg(&n)) return e;
    if (uint16_t e = Cal_ch_intnotneg(&M)) return e;
    if (uint16_t e = Cal_ch_intnotneg(&N)) return e;
    if (kernum::gt(n, N) || kernum::gt(M, N)) return KERR_DOMAIN;
    return 0;
}

// |v| is whole; an error value answers its own number.
uint16_t wholeBound(const obcd& v) {
    if (uint16_t e = diststep::errorOf(v)) return e;
    return diststep::isWhole(fabs(v)) ? 0 : KERR_DOMAIN;
}

obcd smaller(const obcd& a, const obcd& b) { return kernum::lt(b, a) ? b : a; }

// From N = 20 on the probabilities are taken relative to the one at the
// mode, each from its neighbour by their ratio,
//   P(k + 1)/P(k) = (M - k)(n - k) / ((k + 1)(N - M - n + k + 1)),
// and divided by the sum of them all: no logarithms, a few multiplications
// per value, and only the values that count. They fall off faster than
// geometrically beyond a few standard deviations (at most 250 for N up to
// 1E+6), so a walk stops once a value is below 1E-17 of the sums it feeds
// (or below 1E-300 of the whole, where nothing further shows).
constexpr obcd kHgNegligible = K("1E-17");
constexpr obcd kHgNothing = K("1E-300");

struct HyperWalk {
    obcd n, M, N;
    int64_t lo = 0, hi = 0, mode = 0; // the support and the mode

    // The support max(0, n - (N - M)) .. min(n, M) and the mode
    // floor((n + 1)(M + 1)/(N + 2)) within it; 16 when a bound does not fit
    // 32 bits.
    uint16_t setUp() {
        int32_t top = 0, bottom = 0, m = 0;
        obcd most = smaller(n, M);
        if (uint16_t e = Cal_tolong_OBC(&most, &top)) return e;
        obcd least = n - (N - M);
        if (kernum::gt0(least))
            if (uint16_t e = Cal_tolong_OBC(&least, &bottom)) return e;
        obcd peak = (n + kOne) * (M + kOne) / (N + kernum::kTwo);
        Cal_intg_OBC(&peak);
        if (uint16_t e = Cal_tolong_OBC(&peak, &m)) return e;
        lo = bottom;
        hi = top;
        mode = m < lo ? lo : m > hi ? hi : m;
        return 0;
    }

    // Walks from the mode up (step 1) or down (step -1), calling
    // visit(k, value) for each further value until visit returns false or
    // the support ends. A break ends it with 1.
    template <class Visit>
    uint16_t walk(int step, Visit visit) const {
        const obcd k0 = fromWide(mode);
        // Up: (M - k)(n - k) / ((k + 1)(N - M - n + k + 1));
        // down: k(N - M - n + k) / ((M - k + 1)(n - k + 1)).
        obcd a = step > 0 ? M - k0 : k0;
        obcd b = step > 0 ? n - k0 : N - M - n + k0;
        obcd c = step > 0 ? k0 + kOne : M - k0 + kOne;
        obcd d = step > 0 ? N - M - n + k0 + kOne : n - k0 + kOne;
        obcd r = kOne;
        for (int64_t k = mode; step > 0 ? k < hi : k > lo;) {
            if (uint16_t brk = KernelBreakCheck()) return brk;
            r = r * (a * b) / (c * d);
            a = a - kOne;
            b = b - kOne;
            c = c + kOne;
            d = d + kOne;
            k += step;
            if (!visit(k, r)) break;
        }
        return 0;
    }

    static obcd fromWide(int64_t v) { return kernum::fromInt(static_cast<int32_t>(v)); }
};

// value < 1E-17·sum.
bool negligible(const obcd& value, const obcd& sum) { return kernum::lt(value, kHgNegligible * sum); }

// P(from <= X <= to) for N >= 20, 0 <= from <= to.
uint16_t walkedRange(int64_t from, int64_t to, const obcd& n, const obcd& M, const obcd& N, obcd* result) {
    HyperWalk w{n, M, N};
    if (uint16_t e = w.setUp()) return e;
    if (from < w.lo) from = w.lo;
    if (to > w.hi) to = w.hi;
    *result = kZero;
    if (from > to) return 0;
    obcd total = kOne;
    obcd inside = from <= w.mode && w.mode <= to ? kOne : kZero;
    for (int step : {1, -1}) {
        const uint16_t e = w.walk(step, [&](int64_t k, const obcd& r) {
            total = total + r;
            if (from <= k && k <= to) inside = inside + r;
            if (!negligible(r, total)) return true;
            const bool past = step > 0 ? k > to : k < from;
            return !(past || (kernum::gt0(inside) && negligible(r, inside)) || kernum::lt(r, kHgNothing * total));
        });
        if (e) return e;
    }
    *result = inside / total;
    if (kernum::gt(*result, kOne)) *result = kOne;
    return 0;
}

// The smallest x with P(X <= x) >= alpha, 0 < alpha < 1, for N >= 20; at
// most min(n, M).
uint16_t walkedInverse(const obcd& alpha, const obcd& n, const obcd& M, const obcd& N, obcd* result) {
    HyperWalk w{n, M, N};
    if (uint16_t e = w.setUp()) return e;
    // The whole sum first: up, then down, keeping the values below the
    // mode until they are too small to move P(X <= x) against alpha.
    obcd total = kOne;
    if (uint16_t e = w.walk(1, [&](int64_t, const obcd& r) {
            total = total + r;
            return !negligible(r, total);
        }))
        return e;
    std::vector<obcd> below;
    if (uint16_t e = w.walk(-1, [&](int64_t, const obcd& r) {
            total = total + r;
            below.push_back(r);
            return !(negligible(r, total) && negligible(r, alpha * total)) && !kernum::lt(r, kHgNothing * total);
        }))
        return e;
    // P(X <= x)·total from the lowest value kept upwards.
    const obcd goal = alpha * total;
    obcd sum = kZero;
    auto reached = [&](const obcd& r) {
        sum = sum + r;
        obcd d = sum;
        obcd g = goal;
        Cal_subrnd_OBC(&d, &g);
        return !kernum::lt0(d);
    };
    int64_t x = w.mode - static_cast<int64_t>(below.size());
    for (auto it = below.rbegin(); it != below.rend(); ++it, ++x) {
        if (reached(*it)) {
            *result = HyperWalk::fromWide(x);
            return 0;
        }
    }
    if (reached(kOne)) {
        *result = HyperWalk::fromWide(w.mode);
        return 0;
    }
    int64_t found = w.hi;
    if (uint16_t e = w.walk(1, [&](int64_t k, const obcd& r) {
            if (!reached(r)) return true;
            found = k;
            return false;
        }))
        return e;
    *result = HyperWalk::fromWide(found);
    return 0;
}

} // namespace

obcd factorial(obcd k, uint16_t* error) {
    *error = 0;
    int32_t count = 0;
    if (uint16_t e = Cal_tolong_OBC(&k, &count)) {
        *error = e;
        return k;
    }
    obcd F = kOne;
    for (int32_t i = 2; i <= count; ++i) {
        obcd factor = kernum::fromInt(i);
        if (uint16_t e = Cal_mul_OBC(&F, &factor)) {
            *error = e;
            return F;
        }
    }
    return F;
}

obcd ncx(obcd N, obcd x, uint16_t* error) {
    *error = 0;
    obcd d = N;
    if (uint16_t e = Cal_sub_OBC(&d, &x)) {
        *error = e;
        return d;
    }
    const obcd fd = factorial(d, error);
    if (*error) return fd;
    obcd fN = factorial(N, error);
    if (*error) return fN;
    const obcd fx = factorial(x, error);
    if (*error) return fx;
    obcd product = fd;
    obcd fxc = fx;
    if (uint16_t e = Cal_mul_OBC(&product, &fxc)) {
        *error = e;
        return product;
    }
    if (uint16_t e = Cal_div_OBC(&fN, &product)) *error = e;
    return fN;
}

obcd ncxln(obcd N, obcd x, uint16_t* error) {
    const int mode = alg_get_obcd_mode();
    *error = 0;
    int32_t kx = 0;
    int32_t kN = 0;
    if (uint16_t e = Cal_tolong_OBC(&x, &kx)) {
        *error = e;
        return x;
    }
    if (uint16_t e = Cal_tolong_OBC(&N, &kN)) {
        *error = e;
        return N;
    }
    // C(N, x) = C(N, N - x): the fewer terms.
    const int64_t rest = static_cast<int64_t>(kN) - kx;
    const int64_t k = rest < kx ? rest : kx;
    obcd S = kZero;
    const obcd A = N + kOne;
    obcd j = kOne;
    for (int64_t step = 0; step < k; ++step) {
        if (uint16_t b = KernelBreakCheck()) {
            *error = b;
            break;
        }
        obcd t = log(A - j);
        obcd u = log(j);
        // The running sum always in the decimal arithmetic, whose rounded
        // steps keep it exact to the last place.
        alg_set_obcd_mode(1);
        uint16_t e = Cal_addrnd_OBC(&S, &t);
        if (!e) e = Cal_subrnd_OBC(&S, &u);
        alg_set_obcd_mode(mode);
        if (e) {
            *error = e;
            break;
        }
        j = j + kOne;
    }
    alg_set_obcd_mode(mode);
    return S;
}

uint16_t nhgp_core_normal(obcd x, obcd n, obcd M, obcd N, obcd* result) {
    uint16_t error = 0;
    obcd A = ncx(M, x, &error);
    if (error) return error;
    obcd D = N;
    if (uint16_t e = Cal_sub_OBC(&D, &M)) return e;
    obcd e = n;
    if (uint16_t err = Cal_sub_OBC(&e, &x)) return err;
    if (notCount(e) || kernum::gt(e, D)) {
        *result = kZero;
        return 0;
    }
    obcd other = ncx(D, e, &error);
    if (error) return error;
    if (uint16_t err = Cal_mul_OBC(&A, &other)) return err;
    obcd all = ncx(N, n, &error);
    if (error) return error;
    if (uint16_t err = Cal_div_OBC(&A, &all)) return err;
    *result = A;
    return 0;
}

uint16_t nhgp_core(obcd x, obcd n, obcd M, obcd N, obcd* result) {
    *result = kZero;
    if (notCount(x) || kernum::gt(x, M)) return 0;
    if (kernum::gt(kHgExactBelow, N)) return nhgp_core_normal(x, n, M, N, result);
    uint16_t error = 0;
    obcd A = ncxln(M, x, &error);
    if (error) return error;
    obcd D = N;
    if (uint16_t e = Cal_sub_OBC(&D, &M)) return e;
    obcd e = n;
    if (uint16_t err = Cal_sub_OBC(&e, &x)) return err;
    if (notCount(e) || kernum::gt(e, D)) return 0;
    obcd B = ncxln(D, e, &error);
    if (error) return error;
    obcd C = ncxln(N, n, &error);
    if (error) return error;
    if (uint16_t err = Cal_add_OBC(&A, &B)) return err;
    if (uint16_t err = Cal_sub_OBC(&A, &C)) return err;
    const uint16_t err = Cal_exp_OBC(&A);
    *result = A;
    return err;
}

uint16_t nhgp(obcd x, obcd n, obcd M, obcd N, obcd* result) {
    if (uint16_t e = wholeBound(x)) return e;
    if (uint16_t e = checkSizes(n, M, N)) return e;
    return nhgp_core(x, n, M, N, result);
}

uint16_t nhgc(const obcd* lower, obcd upper, obcd n, obcd* result, obcd M, obcd N) {
    int32_t kL = 0;
    if (lower) {
        if (uint16_t e = wholeBound(*lower)) return e;
        obcd l = *lower;
        if (uint16_t e = Cal_tolong_OBC(&l, &kL)) return e;
    }
    if (uint16_t e = wholeBound(upper)) return e;
    if (uint16_t e = checkSizes(n, M, N)) return e;
    int32_t kU = 0;
    if (uint16_t e = Cal_tolong_OBC(&upper, &kU)) return e;
    *result = kZero;
    if (kU < kL) return KERR_DOMAIN;
    if (kL < 0) kL = 0;
    if (kU < 0) return 0;
    if (!kernum::gt(kHgExactBelow, N)) return walkedRange(kL, kU, n, M, N, result);
    // Beyond min(n, M) every probability is 0: no terms are added there.
    const obcd most = smaller(n, M);
    int32_t kMost = 0;
    obcd mostCopy = most;
    Cal_tolong_OBC(&mostCopy, &kMost);
    if (kU > kMost) kU = kMost;
    for (int32_t k = kL; k <= kU; ++k) {
        if (uint16_t b = KernelBreakCheck()) return b;
        obcd P{};
        if (uint16_t e = nhgp_core(kernum::fromInt(k), n, M, N, &P)) return e;
        Cal_addrnd_OBC(result, &P);
    }
    return 0;
}

uint16_t nxhg(obcd alpha, obcd n, obcd M, obcd N, obcd* result) {
    if (uint16_t e = Cal_ch_prob(&alpha)) return e;
    if (uint16_t e = checkSizes(n, M, N)) return e;
    obcd x = kZero;
    *result = kZero;
    if (kernum::eq(alpha, kOne)) {
        *result = n;
        return 0;
    }
    // The sum of all probabilities may stay a rounding below α: the search
    // ends at the largest possible x, min(n, M).
    const obcd most = smaller(n, M);
    if (uint16_t b = KernelBreakCheck()) return b;
    if (kernum::gt0(alpha) && !kernum::gt(kHgExactBelow, N)) return walkedInverse(alpha, n, M, N, result);
    for (;;) {
        obcd P{};
        if (uint16_t e = nhgp_core(x, n, M, N, &P)) return e;
        Cal_add_OBC(result, &P);
        obcd d = *result;
        obcd a = alpha;
        Cal_subrnd_OBC(&d, &a);
        if (!kernum::lt0(d) || kernum::ge(x, most)) {
            *result = x;
            return 0;
        }
        x = x + kOne;
        if (uint16_t b = KernelBreakCheck()) return b;
    }
}

uint16_t Cal_HypGeoPDist(void*, CalHypGeoRec* r) { return nhgp(r->x, r->n, r->M, r->N, &r->result); }

uint16_t Cal_HypGeoCDist(void*, CalHypGeoRec* r) { return nhgc(nullptr, r->x, r->n, &r->result, r->M, r->N); }
