#include <algorithm>

#include "numbers/CalArith.h"
#include "numbers/CalComplex.h"
#include "numbers/CalComplexInternal.h"
#include "numbers/CalRounding.h"
#include "numbers/CalWorking.h"
#include "numbers/Primitives.h"

namespace calcmpdiv {

// x * y * 10^n on the working form.
obcd2 scaledProduct(const obcd2& x, const obcd2& y, int n) {
    obcd2 p = x, q = y;
    Cal_muls_OBC(&p, &q);
    Cal_shifts_OBC(&p, static_cast<int16_t>(n));
    return p;
}

// first + second or first - second.
uint16_t combine(obcd2* first, obcd2 second, bool subtract) {
    return subtract ? Cal_subs_OBC(first, &second) : Cal_adds_OBC(first, &second);
}

bool isFiniteNumber(const obcd2& w) { return calframe::classOf(&w) == CNUM; }

// The first failing step's error number.
struct DivSteps {
    uint16_t err = 0;
    void run(uint16_t r) {
        if (err == 0)
            err = r;
    }
};

// Step 7: the quotient by the ratio of the smaller to the larger divisor
// part, on unscaled copies, when the scaled quotient was not finite.
uint16_t byScaledRatio(cbcd* z1, const cbcd& z2) {
    obcd a = z1->re, b = z1->im, c = z2.re, d = z2.im;
    obcd2 A, B, C, D;
    ext(&a, &A);
    ext(&b, &B);
    ext(&c, &C);
    ext(&d, &D);
    obcd absC = c, absD = d;
    Cal_abs_OBC(&absC);
    Cal_abs_OBC(&absD);
    const bool dLarger = calframe::exactCompare(&absC, &absD) == RLT;

    obcd2 larger = dLarger ? D : C;
    obcd2 r = dLarger ? C : D, s = A, t = B;
    DivSteps common;
    common.run(Cal_divs_OBC(&r, &larger));
    common.run(Cal_divs_OBC(&s, &larger));
    common.run(Cal_divs_OBC(&t, &larger));
    obcd2 den = r, one;
    Cal_setn_OBC2(1, &one);
    common.run(Cal_squares_OBC(&den));
    common.run(Cal_adds_OBC(&den, &one));

    // |c| < |d|: (r s + t) and (r t - s); otherwise (s + r t) and (t - r s);
    // both over 1 + r^2.
    DivSteps reSteps = common, imSteps = common;
    obcd2 re, im;
    if (dLarger) {
        re = r;
        reSteps.run(Cal_muls_OBC(&re, &s));
        reSteps.run(Cal_adds_OBC(&re, &t));
        im = r;
        imSteps.run(Cal_muls_OBC(&im, &t));
        imSteps.run(Cal_subs_OBC(&im, &s));
    } else {
        obcd2 rt = r, rs = r;
        re = s;
        reSteps.run(Cal_muls_OBC(&rt, &t));
        reSteps.run(Cal_adds_OBC(&re, &rt));
        im = t;
        imSteps.run(Cal_muls_OBC(&rs, &s));
        imSteps.run(Cal_subs_OBC(&im, &rs));
    }
    reSteps.run(Cal_divs_OBC(&re, &den));
    imSteps.run(Cal_divs_OBC(&im, &den));
    if (reSteps.err) {
        rtn(&re, &z1->re);
        rtn(&im, &z1->im);
        return reSteps.err;
    }
    if (imSteps.err) {
        rtn(&im, &z1->re);
        return imSteps.err;
    }
    calcmp::packRounded(&re, &im, z1);
    return 0;
}

// Step 6: both divisor parts nonzero.
uint16_t general(cbcd* z1, const cbcd& z2) {
    obcd a = z1->re, b = z1->im, c = z2.re, d = z2.im;
    for (const obcd* p : {&a, &b, &c, &d}) {
        if (calframe::isInf(calframe::classOf(p))) {
            Cal_seterr_OBC(CALERR_INFINITE, &z1->re);
            Cal_setn_OBC(0, &z1->im);
            return CALERR_INFINITE;
        }
    }
    const int ea = Cal_sexpnt_OBC(&a), eb = Cal_sexpnt_OBC(&b);
    const int ec = Cal_sexpnt_OBC(&c), ed = Cal_sexpnt_OBC(&d);
    const int m = std::max(ec, ed);

    // Mantissas in [1, 10).
    obcd2 A, B, C, D;
    ext(&a, &A);
    ext(&b, &B);
    ext(&c, &C);
    ext(&d, &D);
    Cal_shifts_OBC(&A, static_cast<int16_t>(-ea));
    Cal_shifts_OBC(&B, static_cast<int16_t>(-eb));
    Cal_shifts_OBC(&C, static_cast<int16_t>(-ec));
    Cal_shifts_OBC(&D, static_cast<int16_t>(-ed));

    // Everything divided by 10^(2m).
    obcd2 n = scaledProduct(C, C, 2 * (ec - m));
    combine(&n, scaledProduct(D, D, 2 * (ed - m)), false);
    obcd2 p = scaledProduct(A, C, ea + ec - 2 * m);
    combine(&p, scaledProduct(B, D, eb + ed - 2 * m), false);
    obcd2 q = scaledProduct(B, C, eb + ec - 2 * m);
    combine(&q, scaledProduct(A, D, ea + ed - 2 * m), true);

    // A part that vanished under the 2m scaling is formed again with one
    // factor 10^-m applied after the sum.
    if (p.b[0] == 0) {
        p = scaledProduct(A, C, ea + ec - m);
        combine(&p, scaledProduct(B, D, eb + ed - m), false);
        Cal_shifts_OBC(&p, static_cast<int16_t>(-m));
    }
    if (q.b[0] == 0) {
        q = scaledProduct(B, C, eb + ec - m);
        combine(&q, scaledProduct(A, D, ea + ed - m), true);
        Cal_shifts_OBC(&q, static_cast<int16_t>(-m));
    }
    Cal_divs_OBC(&p, &n);
    Cal_divs_OBC(&q, &n);
    if (isFiniteNumber(p) && isFiniteNumber(q)) {
        calcmp::packRounded(&p, &q, z1);
        return 0;
    }
    return byScaledRatio(z1, z2);
}

} // namespace calcmpdiv

uint16_t Cal_div_CMP(cbcd* z1, cbcd* z2) {
    using namespace calcmp;
    const cbcd w = *z2; // z2 may be z1
    uint16_t rc;
    if (takeComplexError(z1, &w, rc))
        return rc;
    obcd* a = &z1->re;
    obcd* b = &z1->im;
    obcd c = w.re, d = w.im;
    if (isOther(a) || isOther(b) || isOther(&c) || isOther(&d)) {
        setUndefined(z1);
        return 0;
    }
    if (isZero(b) && isZero(&d))
        return Cal_div_OBC(a, &c);
    if (isZero(&d)) {
        if (const uint16_t r = Cal_div_OBC(a, &c))
            return r;
        if (const uint16_t r = Cal_div_OBC(b, &c)) {
            *a = *b;
            return r;
        }
        return 0;
    }
    if (isZero(&c)) {
        // (a + bi) / di = b/d - (a/d) i
        if (const uint16_t r = Cal_div_OBC(b, &d)) {
            *a = *b;
            return r;
        }
        uint16_t r = Cal_div_OBC(a, &d);
        if (r == 0)
            r = Cal_minus_OBC(a);
        if (r != 0)
            return r;
        std::swap(*a, *b);
        return 0;
    }
    return calcmpdiv::general(z1, w);
}
