/*
 * Evaluates a continued fraction on the side where it converges fast, scales it by a power factor
 * and stores the result with its complement. If a, b and x, y were exchanged for this, the two
 * outputs are exchanged back at the end.
 */
#include "kernel/special/CalIncBeta.h"

#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelState.h"
#include "kernel/special/CalLnGamma.h"
#include "kernel/special/SpecialReals.h"
#include "numbers/Cal.h"
#include "numbers/format/ObcdOperators.h"

using kernum::K;
using kernum::kHalf;
using kernum::kOne;
using kernum::kTwo;

namespace {

constexpr obcd kSumSlack = K("1.5E-11");    // 3 × the method's epsilon 5E-12
constexpr obcd kTolerance = K("7.5E-10");   // 150 × the epsilon, absolute
constexpr obcd kGuard = K("9.99E+99");

} // namespace

uint16_t Cal_IncBeta(const obcd* ain, const obcd* bin, const obcd* xin, const obcd* yin, obcd* I, obcd* J) {
    const obcd a = *ain;
    const obcd b = *bin;
    const obcd x = *xin;
    const obcd y = *yin;
    if (kernum::le0(a) || kernum::le0(b) || kernum::lt0(x) || kernum::gt(x, kOne) || kernum::lt0(y) ||
        kernum::gt(y, kOne) || kernum::gt(fabs((x + y) - kOne), kSumSlack))
        return Cal_seterr_OBC(KERR_STAT, I);
    if (kernum::eq0(x)) {
        Cal_setn_OBC(0, I);
        Cal_setn_OBC(1, J);
        return 0;
    }
    if (kernum::eq0(y)) {
        Cal_setn_OBC(1, I);
        Cal_setn_OBC(0, J);
        return 0;
    }
    // The fraction converges fast below the mean; above it, on the mirror.
    const obcd turn = (a + kOne) / ((a + b) + kTwo);
    // For a = 2, b = 3 the turn is 3/7; x = 0.6 lies above it, so the fraction runs with A = 3, B
    // = 2, X = 0.4.
    const bool kept = kernum::lt(x, turn);
    const obcd A = kept ? a : b;
    const obcd B = kept ? b : a;
    const obcd X = kept ? x : y;
    const obcd Y = kept ? y : x;

    const obcd qab = A + B;
    const obcd qap = A + kOne;
    const obcd qam = A - kOne;
    obcd am = kOne, bm = kOne, az = kOne;
    obcd bz = kOne - (qab / qap) * X;
    obcd aold{};
    for (int m = 1; m <= 500 && kernum::gt(fabs(az - aold), kTolerance); ++m) {
        obcd mm{};
        Cal_longto_OBC(m, &mm);
        const obcd tem = mm + mm;
        // Each pass takes two steps of the recurrence: this d leads to ap and bp, the next to app
        // and bpp.
        obcd d = mm * (B - mm) / (qam + tem) / (A + tem) * X;
        const obcd ap = az + d * am;
        const obcd bp = bz + d * bm;
        d = -((A + mm) / (A + tem));
        d = d * (qab + mm) / ((A + tem) + kOne) * X;
        const obcd app = ap + d * az;
        const obcd bpp = bp + d * bz;
        aold = az;
        // Tests the size of app / bpp before dividing; only a bpp below 1 can enlarge app.
        if (kernum::lt(bpp, kOne) && kernum::gt(fabs(app), kGuard * bpp)) return Cal_seterr_OBC(KERR_STAT, I);
        az = app / bpp;
        // Rescaling by bpp makes the newest denominator 1, which keeps the recurrence from growing
        // pass after pass.
        am = ap / bpp;
        bm = bp / bpp;
        bz = kOne;
        if (KernelBreakCheck()) return Cal_seterr_OBC(KERR_BREAK, I);
    }
    obcd lnb{};
    Cal_lnBeta(&A, &B, &lnb);
    // The powers are joined as logarithms to avoid underflow on the way. For a = b = 1, x = 0.25
    // the factor is 0.1875 and az is 4/3, giving 0.25.
    const obcd front = exp(((A * log(X) + B * log(Y)) - log(A)) - lnb) * az;
    if (kept) {
        *I = front;
        *J = kOne - front;
    } else {
        *J = front;
        *I = kOne - front;
    }
    return Cal_werror_OBC(I);
}
