#include "kernel/distributions/Hypergeometric.h"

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
