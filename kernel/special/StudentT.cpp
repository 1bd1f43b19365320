/*
 * Computes the Student t tail and its inverse, with the work split by the size of df and of the
 * tail. Cal_student picks a finite trigonometric series, the incomplete beta function or a normal
 * approximation. Cal_invStudent turns a normal quantile into a first guess, then improves it by
 * Newton steps in which Cal_student gives the tail and Cal_lnTpdFac, less ln B, the log of the
 * slope. The sign of t is dropped on the way in, so callers that need it restore it themselves, as
 * the inverse does in its last step.
 */
#include "kernel/special/StudentT.h"

#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelState.h"
#include "kernel/special/CalIncBeta.h"
#include "kernel/special/CalErf.h"
#include "kernel/special/CalLnGamma.h"
#include "kernel/special/SpecialReals.h"
#include "numbers/Cal.h"
#include "numbers/CalWorking.h"
#include "numbers/Primitives.h"
#include "numbers/format/ObcdOperators.h"

using kernum::K;
using kernum::kHalf;
using kernum::kOne;
using kernum::kTwo;
using kernum::kSqrt2;

namespace {

constexpr obcd kTenth = K("0.1");
constexpr obcd kSeriesLimit = K("500");
constexpr obcd kNormalFrom = K("2000000");
constexpr obcd kNewtonStop = K("5E-13");
constexpr obcd kSeriesTailFrom = K("0.01");

obcd pi() {
    obcd p;
    Cal_setpi_OBC(&p);
    return p;
}

// A value on the working form.
obcd2 Work(obcd v) {
    obcd2 w;
    ext(&v, &w);
    return w;
}

// Three square roots: the eighth root.
obcd root8(const obcd& v) { return sqrt(sqrt(sqrt(v))); }

bool isWhole(obcd v) {
    obcd whole = v;
    Cal_intg_OBC(&whole);
    return kernum::eq(v, whole);
}

} // namespace

uint16_t Cal_lnTpdFac(const obcd* tin, const obcd* dfin, obcd* out) {
    const obcd df = *dfin;
    const obcd s = sqrt(df);
    const obcd y = fabs(*tin);
    // The quotient u is kept at or below 1 in both branches, so its square cannot overflow for a
    // huge t. Here u / c equals s / sqrt(t² + df), whose log is -(1/2)·ln(1 + t²/df), and y * c
    // equals sqrt(t² + df).
    if (kernum::gt(y, s)) {
        const obcd u = s / y;
        const obcd c = sqrt(kOne + kernum::squared(u));
        const obcd r = log(u / c);
        const obcd big = df * r;
        *out = big - log(y * c);
        return Cal_werror_OBC(out);
    }
    const obcd u = y / s;
    const obcd w = kernum::squared(u);
    const obcd c = sqrt(kOne + w);
    obcd r{};
    // For small u, c is so close to 1 that log(c) would lose digits, hence the series. With u
    // below 0.1, w is below 0.01 and the first term left out, w^7/8, is below 1.25E-15.
    if (kernum::lt(u, kTenth)) {
        // ln(1 + w)/w to seven terms.
        obcd p = w / K("7");
        // Horner's scheme from the highest term down: k = 6 gives (w/7 - 1/6)·w, k = 5 adds 1/5,
        // and k = 2 ends with -1/2, so that with the final 1 p is 1 - w/2 + w²/3 - ... + w^6/7.
        for (int k = 6; k >= 2; --k) {
            const obcd inv = kOne / kernum::fromInt(k);
            p = (k % 2 == 0 ? p - inv : p + inv) * w;
        }
        p = p + kOne;
        // df·w is t², so df cancels and the product needs just t²/2.
        r = -(y * kHalf * y) * p;
    } else {
        r = -(df * log(c));
    }
    *out = r - log(s * c);
    return Cal_werror_OBC(out);
}

uint16_t Cal_student(const obcd* tin, const obcd* dfin, obcd* out) {
    const obcd df = *dfin;
    const obcd y = fabs(*tin);
    const obcd h = df * kHalf;
    const obcd s = sqrt(df);
    if (isWhole(df) && kernum::lt(df, kSeriesLimit)) {
        // The series on the working form: 0.5 less an area close to 0.5
        // keeps the digits of the area's guard digits (of 15-digit terms
        // the tail's last two digits were noise, and the inverse missed its
        // t by three units).
        obcd2 theta = Work(y), root = Work(df);
        Cal_sqrts_OBC(&root);
        Cal_divs_OBC(&theta, &root);
        Cal_atans_OBC(&theta, 1);
        obcd2 cosine = theta, sine = theta;
        asmcos(&cosine, 1);
        asmsin(&sine, 1);
        obcd2 c2 = cosine;
        Cal_muls_OBC(&c2, &cosine);
        int32_t dfn = 0;
        obcd dfc = df;
        Cal_tolong_OBC(&dfc, &dfn);
        // k and m are the numerator and denominator of the next factor, taken from the innermost
        // term outwards. With df = 5 the loop runs once with k = 2, m = 3 and leaves sum = 1 +
        // (2/3)·cos²; with df = 4 it uses k = 1, m = 2 and leaves 1 + (1/2)·cos².
        int k = dfn - 1;
        int m = dfn;
        obcd2 sum = Work(kOne);
        while (k > 2) {
            k -= 2;
            m -= 2;
            obcd2 kk = Work(kernum::fromInt(k)), mm = Work(kernum::fromInt(m)), cc = c2, one = Work(kOne);
            Cal_muls_OBC(&sum, &kk);
            Cal_divs_OBC(&sum, &mm);
            Cal_muls_OBC(&sum, &cc);
            Cal_adds_OBC(&sum, &one);
            if (KernelBreakCheck()) return Cal_seterr_OBC(KERR_BREAK, out);
        }
        obcd2 area = theta, pi2;
        Cal_setpi_OBC2(&pi2);
        // The final k tells the parity: 1 for even df, where the area is sin·sum/2, and 0 or 2 for
        // odd df, where it is (theta + sin·cos·sum)/pi. One degree (k = 0) has no product term and
        // is theta/pi alone.
        if (k == 1) {
            area = Work(kHalf);
            Cal_muls_OBC(&area, &sine);
            Cal_muls_OBC(&area, &sum);
        } else {
            if (k != 0) {
                obcd2 term = sine;
                Cal_muls_OBC(&term, &cosine);
                Cal_muls_OBC(&term, &sum);
                Cal_adds_OBC(&area, &term);
            }
            Cal_divs_OBC(&area, &pi2);
        }
        obcd2 tail = Work(kHalf);
        Cal_subs_OBC(&tail, &area);
        digint(&tail);
        rtn(&tail, out);
        // The finite series gives the tail as 0.5 less a sum close to 0.5
        // and keeps only the digits the two do not share (t = 3.18E+7 at
        // one degree: 5 of 15). Below 0.01 the incomplete beta function
        // gives the tail itself.
        if (!kernum::lt(*out, kSeriesTailFrom)) return Cal_werror_OBC(out);
    }
    // Whole df below 500 also arrive here when the series left a tail under 0.01; the value it
    // stored in out is then overwritten.
    if (kernum::lt(df, kNormalFrom)) {
        obcd x{};
        // x is df/(df + t²), formed from whichever quotient of s and y does not exceed 1. The tail
        // is half the incomplete beta function at x.
        if (kernum::le(s, y)) {
            const obcd r2 = kernum::squared(s / y);
            x = r2 / (kOne + r2);
        } else {
            x = kOne / (kOne + kernum::squared(y / s));
        }
        const obcd xc = kOne - x;
        obcd I{}, J{};
        Cal_IncBeta(&h, &kHalf, &x, &xc, &I, &J);
        *out = kHalf * I;
    } else {
        const obcd root2df = kSqrt2 * s;
        obcd z{};
        // Both branches compute z = t·(1 - 1/(4·df))/sqrt(1 + t²/(2·df)); the first is rearranged
        // so that the squared quotient stays at or below 1.
        if (kernum::le(root2df, y)) {
            const obcd r = root2df / y;
            z = y * (kOne - kOne / (K("4") * df)) * r / sqrt(kOne + kernum::squared(r));
        } else {
            z = y * (kOne - kernum::squared(kHalf / s)) / sqrt(kOne + kernum::squared(y / root2df));
        }
        const obcd arg = z / kSqrt2;
        obcd tail{};
        Cal_erfcore(&arg, 1, &tail);
        *out = kHalf * tail;
    }
    return Cal_werror_OBC(out);
}

uint16_t Cal_invStudent(const obcd* pin, const obcd* dfin, obcd* out) {
    const obcd p = *pin;
    const obcd df = *dfin;
    // The median is answered at once: with q = 0.5 the quantities A, D and z below would all be 0
    // and R would become 0/0.
    if (kernum::eq(p, kHalf)) {
        Cal_setn_OBC(0, out);
        return 0;
    }
    // The work is done for the smaller tail, where t is positive. For p = 0.975, q is 0.025 and
    // the result is negated at the end.
    const obcd q = kernum::lt(p, kHalf) ? p : kOne - p;
    const obcd oneMinus2q = kOne - kTwo * q;
    obcd w{};
    Cal_InvErf(&oneMinus2q, &w);
    const obcd z = kSqrt2 * w;
    const obcd L = kSqrt2 * sqrt(df);
    obcd t = z;
    // This solves the normal approximation of Cal_student for t. From 2000000 degrees up it is the
    // final answer, elsewhere a starting value.
    if (kernum::lt(z, L)) t = z / sqrt(kernum::squared(kOne - kOne / (K("4") * df)) - kernum::squared(z / L));
    bool settled = kernum::ge(df, kNormalFrom);
    if (!settled && (kernum::lt(df, K("10")) || kernum::ge(z, L))) {
        // Between the exact one- and two-degree quantiles and the normal
        // one, interpolated in df on eighth roots.
        const obcd A = tan(pi() * oneMinus2q * kHalf);
        if (kernum::eq(df, kOne)) {
            t = A;
            settled = true;
        } else {
            // A and D are the closed quantiles for one and two degrees; for q = 0.1 they are about
            // 3.078 and 1.886.
            const obcd D = kSqrt2 * (oneMinus2q * kHalf) / sqrt(q) / sqrt(kOne - q);
            if (kernum::eq(df, kTwo)) {
                t = D;
                settled = true;
            } else {
                const obcd a = root8(A);
                const obcd d = root8(D);
                const obcd n = root8(z);
                // R makes the curve pass through a at df = 1 and d at df = 2, while it tends to n
                // as df grows. Three squarings then undo the eighth root.
                const obcd R = (d - n) / (a - d);
                t = ((R * a - n) + n * df) / ((R - kOne) + df);
                t = kernum::squared(kernum::squared(kernum::squared(t)));
            }
        }
    }
    if (!settled) {
        // ln B depends on df alone, so it is computed once, outside the loop.
        const obcd halfDf = df * kHalf;
        obcd lnB{};
        if (uint16_t e = Cal_lnBetaHalf(&halfDf, &lnB)) return Cal_seterr_OBC(e, out);
        for (int step = 0; step < 13; ++step) {
            obcd P{};
            if (uint16_t e = Cal_student(&t, &df, &P)) return Cal_seterr_OBC(e, out);
            obcd fac{};
            if (uint16_t e = Cal_lnTpdFac(&t, &df, &fac)) return Cal_seterr_OBC(e, out);
            obcd k = fac - lnB;
            if (uint16_t e = Cal_werror_OBC(&k)) return Cal_seterr_OBC(e, out);
            const obcd f = exp(k);
            // The tail falls as t grows, with slope -f. When P is greater than q, delta is
            // negative and t moves up.
            const obcd delta = (q - P) / f;
            t = t - delta;
            // The test is relative to t, which is positive here. Running through all 13 steps is
            // no error: the last t is used.
            if (kernum::lt(fabs(delta), kNewtonStop * t)) break;
            if (KernelBreakCheck()) return Cal_seterr_OBC(KERR_BREAK, out);
        }
    }
    if (kernum::gt(p, kHalf)) t = -t;
    *out = t;
    return Cal_werror_OBC(out);
}
