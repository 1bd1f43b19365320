/*
 * Computes erf and erfc in one core and inverts them by Newton steps. The core works on |x|: below
 * 0.5 it forms erf, beyond that erfc, which the sign of x and the selector then turn into the
 * value asked for. Cal_InvErf corrects a rational guess with the core; InvErfc passes larger q to
 * it and solves small q in logarithms. Inputs are read before out is written, so both may be the
 * same object.
 */
#include "kernel/special/CalErf.h"

#include "kernel/special/SpecialReals.h"
#include "numbers/Cal.h"
#include "numbers/format/ObcdOperators.h"

using kernum::K;
using kernum::kHalf;
using kernum::kOne;
using kernum::kTwo;

namespace {

// Coefficients of the three ranges, rounded to 15 digits.
constexpr obcd kErfA[] = {K("0.185777706184603"), K("3.16112374387057"), K("113.86415415105"),
                          K("377.485237685302"), K("3209.37758913847")};
constexpr obcd kErfB[] = {K("23.6012909523441"), K("244.024637934444"), K("1282.61652607737"),
                          K("2844.23683343917")};
constexpr obcd kErfC[] = {K("2.15311535474404E-8"), K("0.56418849698867"), K("8.88314979438838"),
                          K("66.1191906371416"),    K("298.6351381974"),   K("881.952221241769"),
                          K("1712.04761263407"),    K("2051.07837782607"), K("1230.339354798")};
constexpr obcd kErfD[] = {K("15.7449261107098"), K("117.693950891313"), K("537.18110186201"),
                          K("1621.38957456669"), K("3290.79923573346"), K("4362.61909014325"),
                          K("3439.36767414372"), K("1230.33935480375")};
constexpr obcd kErfE[] = {K("0.0163153871373021"), K("0.305326634961232"), K("0.360344899949804"),
                          K("0.125781726111229"),  K("0.0160837851487423"), K("0.000658749161529838")};
constexpr obcd kErfF[] = {K("2.56852019228982"), K("1.87295284992346"), K("0.527905102951428"),
                          K("0.0605183413124413"), K("0.00233520497626869")};
constexpr obcd kInvSqrtPi = K("0.564189583547756");
constexpr obcd kTwoBySqrtPi = K("1.12837916709551");

constexpr obcd kFour = K("4");
constexpr obcd kSixteen = K("16");

// N = c0·v, then N = (N + ck)·v for k = 1 .. last.
obcd hornerTimes(const obcd* c, int last, const obcd& v) {
    // The constant term is left for the caller to add. With c = {2, 3}, last = 1 and v = 10 this
    // gives (20 + 3)·10 = 230; adding a further coefficient 4 gives 234, the value of 2v² + 3v +
    // 4.
    obcd n = c[0] * v;
    for (int k = 1; k <= last; ++k) n = (n + c[k]) * v;
    return n;
}

// D = v, then D = (D + ck)·v for k = 0 .. last.
obcd hornerMonic(const obcd* c, int last, const obcd& v) {
    // The leading coefficient is an unwritten 1, so last is one lower than for a numerator of the
    // same degree.
    obcd d = v;
    for (int k = 0; k <= last; ++k) d = (d + c[k]) * v;
    return d;
}

// Coefficients of the inverse's first guess.
constexpr obcd kInvA[] = {K("0.886226899"), K("-1.645349621"), K("0.914624893"), K("-0.140543331")};
constexpr obcd kInvB[] = {K("-2.118377725"), K("1.442710462"), K("-0.329097515"), K("0.012229801")};
constexpr obcd kInvC[] = {K("-1.970840454"), K("-1.624906493"), K("3.429567803"), K("1.641345311")};
constexpr obcd kInvD[] = {K("3.5438892"), K("1.6370678")};
constexpr obcd kSeven10ths = K("0.7");

} // namespace

uint16_t Cal_erfcore(const obcd* xin, int16_t selector, obcd* out) {
    obcd x = *xin;
    // A value that is no number nor infinity has no place in a range: it
    // becomes the result (true and false read as undefined).
    const uint16_t cls = Cal_jdata_OBC(&x);
    if (cls == CERR || cls == CUNDEF || cls == CTRUE || cls == CFALSE) {
        *out = x;
        if (cls != CERR) Cal_setundef_OBC(out);
        return Cal_werror_OBC(out);
    }
    const obcd y = fabs(x);
    // The factor x carries the sign, so this range needs no reflection, and a tiny x keeps its
    // digits in erf. 1 - r loses little, as |erf| stays below 0.53 here.
    if (kernum::lt(y, kHalf)) {
        obcd z = x;
        Cal_square_OBC(&z);
        const obcd n = hornerTimes(kErfA, 3, z);
        const obcd d = hornerMonic(kErfB, 2, z);
        const obcd r = x * (n + kErfA[4]) / (d + kErfB[3]);
        *out = selector == 0 ? r : kOne - r;
        return Cal_werror_OBC(out);
    }
    // From here r is erfc(|x|). It keeps this 0 from 16 on, infinities included, so erf becomes
    // exactly 1 or -1 there.
    obcd r{};
    if (kernum::lt(y, kFour)) {
        const obcd n = hornerTimes(kErfC, 7, y);
        const obcd d = hornerMonic(kErfD, 6, y);
        obcd e = -y;
        e = e * y;
        e = exp(e);
        e = e * (n + kErfC[8]);
        r = e / (d + kErfD[7]);
    } else if (kernum::lt(y, kSixteen)) {
        obcd y2 = y;
        Cal_square_OBC(&y2);
        // The variable is 1/y², at most 1/16 here; s corrects the leading term e^(-y²)/(y√π).
        const obcd q = kOne / y2;
        const obcd n = hornerTimes(kErfE, 4, q);
        const obcd d = hornerMonic(kErfF, 3, q);
        const obcd s = q * (n + kErfE[5]) / (d + kErfF[4]);
        r = exp(-y2) * (kInvSqrtPi - s) / y;
    }
    // Undoes the fabs: for x = -1, r is about 0.1573, so erf is r - 1 = -0.8427 and erfc is 2 - r
    // = 1.8427.
    const bool nonNegative = kernum::ge0(x);
    if (selector == 0)
        *out = nonNegative ? kOne - r : r - kOne;
    else
        *out = nonNegative ? r : kTwo - r;
    return Cal_werror_OBC(out);
}

uint16_t Cal_ErfC(const obcd* x, obcd* out) { return Cal_erfcore(x, 1, out); }

uint16_t Cal_InvErf(const obcd* yin, obcd* out) {
    const obcd y = *yin;
    obcd x{};
    if (kernum::lt(fabs(y), kSeven10ths)) {
        obcd z = y;
        Cal_square_OBC(&z);
        obcd n = ((kInvA[3] * z + kInvA[2]) * z + kInvA[1]) * z + kInvA[0];
        n = n * y;
        const obcd d = (((kInvB[3] * z + kInvB[2]) * z + kInvB[1]) * z + kInvB[0]) * z + kOne;
        x = n / d;
    } else {
        const bool positive = kernum::gt0(y);
        // The tail guess works on the distance to the nearer of ±1. For y = 0.9, side is 0.1, w =
        // sqrt(-ln 0.05) is about 1.7308 and n / d about 1.1631, close to the root.
        const obcd side = positive ? kOne - y : kOne + y;
        const obcd w = sqrt(-log(side / kTwo));
        const obcd n = ((kInvC[3] * w + kInvC[2]) * w + kInvC[1]) * w + kInvC[0];
        const obcd d = (kInvD[1] * w + kInvD[0]) * w + kOne;
        x = positive ? n / d : -n / d;
    }
    // Newton on erf(x) - y, with g the derivative of erf. Nothing tests for convergence: two steps
    // rely on a first guess that already has several correct digits.
    for (int step = 0; step < 2; ++step) {
        obcd e{};
        Cal_erfcore(&x, 0, &e);
        e = e - y;
        const obcd g = exp(-x * x) * kTwoBySqrtPi;
        x = x - e / g;
    }
    *out = x;
    return Cal_werror_OBC(out);
}

namespace {

constexpr obcd kErfLnSqrtPi = K("0.5723649429247");
constexpr obcd kErfThreeTenths = K("0.3");
constexpr obcd kErfTailStop = K("5E-15");

// ln erfc(x) and (2/√π)·e^(-x²)/erfc(x), the slope of -ln erfc, for x >= 0.
// From 16 on, where erfc is 0 in the rational forms, by the asymptotic
// series erfc(x) = e^(-x²)/(x√π)·Σ (-1)^k (2k-1)!!/(2x²)^k, ten terms
// (below 1E-18 there).
void logErfc(const obcd& x, obcd* lnErfc, obcd* slope) {
    // The core's erfc is 0 from 16 on and has no usable logarithm, so this limit must not lie
    // above the core's.
    if (kernum::lt(x, kSixteen)) {
        obcd c{};
        Cal_erfcore(&x, 1, &c);
        *lnErfc = log(c);
        *slope = kTwoBySqrtPi * exp(-x * x) / c;
        return;
    }
    const obcd v = kOne / (kTwo * kernum::squared(x));
    obcd s = kOne;
    // Sums from the innermost term outward. For x = 20, v is 0.00125 and s about 0.998755, so the
    // slope 2x/s is about 40.05; the factor e^(-x²) has cancelled out of it.
    for (int k = 10; k >= 1; --k) s = kOne - kernum::fromInt(2 * k - 1) * v * s;
    *lnErfc = ((-x * x) - log(x)) - kErfLnSqrtPi + log(s);
    *slope = kTwo * x / s;
}

} // namespace

uint16_t InvErfc(const obcd* qin, obcd* out) {
    const obcd q = *qin;
    // Asked as "not less", so a q that cannot be ordered also leaves here and never enters the
    // loop.
    if (!kernum::lt(q, kErfThreeTenths)) {
        const obcd y = kOne - q;
        return Cal_InvErf(&y, out);
    }
    // The tail form of the first guess, on q itself rather than on a 1 - q
    // that has lost its digits.
    const obcd w = sqrt(-log(q / kTwo));
    obcd x = (((kInvC[3] * w + kInvC[2]) * w + kInvC[1]) * w + kInvC[0]) / ((kInvD[1] * w + kInvD[0]) * w + kOne);
    const obcd target = log(q);
    for (int step = 0; step < 30; ++step) {
        obcd lnErfc{}, slope{};
        logErfc(x, &lnErfc, &slope);
        // slope belongs to -ln erfc, hence the plus below: an x that is too small has ln erfc
        // above target and gets a positive delta.
        const obcd delta = (lnErfc - target) / slope;
        x = x + delta;
        // The tolerance is relative to x, which is positive for q below 0.3. An x that is no
        // longer a number ends the loop and is returned as it is.
        if (Cal_jdata_OBC(&x) != CNUM || kernum::lt(fabs(delta), kErfTailStop * x)) break;
    }
    *out = x;
    return Cal_werror_OBC(out);
}
