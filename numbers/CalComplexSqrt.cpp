#include <algorithm>

#include "numbers/CalArith.h"
#include "numbers/CalComplex.h"
#include "numbers/CalComplexInternal.h"
#include "numbers/CalRounding.h"
#include "numbers/CalWorking.h"
#include "numbers/Primitives.h"

namespace calcmpsqrt {

using namespace calcmp;

// Root of a purely imaginary bi: sqrt(|b| / 2) (1 + sgn(b) i). At the
// bottom of the exponent range |b| / 2 would underflow, so sqrt|b| is
// multiplied by sqrt(2) / 2 instead.
uint16_t ofImaginary(cbcd* z) {
    obcd w = z->im;
    const bool negative = isNegative(&w);
    Cal_abs_OBC(&w);
    if (calframe::classOf(&w) == CNUM && obcd_expword(&w) < 2) {
        obcd2 root2, two, rootB;
        Cal_setn_OBC2(2, &root2);
        two = root2;
        root(&root2);
        divcal(&root2, &two);
        ext(&w, &rootB);
        root(&rootB);
        mulcal(&rootB, &root2);
        digint(&rootB);
        rtn(&rootB, &w);
    } else {
        obcd two;
        Cal_setn_OBC(2, &two);
        Cal_div_OBC(&w, &two);
        Cal_sqrt_OBC(&w);
    }
    cbcd factor{w, {}};
    Cal_setn_OBC(0, &factor.im);
    Cal_setn_OBC(1, &z->re);
    calframe::setUnit(&z->im, negative);
    return Cal_mul_CMP(z, &factor);
}

int evenTowardZero(int e) { return e - e % 2; }

// a and b nonzero finite numbers.
uint16_t general(cbcd* z) {
    obcd a = z->re, b = z->im;
    cbcd magnitude = *z;
    Cal_abs_CMP(&magnitude);
    const int ea = Cal_sexpnt_OBC(&a), eb = Cal_sexpnt_OBC(&b);
    // |z| can pass the top of the exponent range when both parts are
    // near it; it is then formed again from the scaled parts.
    const bool magnitudeFinite = calframe::classOf(&magnitude.re) == CNUM;
    const int em = magnitudeFinite ? Cal_sexpnt_OBC(&magnitude.re) : std::max(ea, eb) + 1;
    const int e = std::max({ea, eb, em});
    const int s = evenTowardZero(e);
    const int h = s / 2;

    obcd2 A, B, M;
    ext(&a, &A);
    ext(&b, &B);
    Cal_shifts_OBC(&A, static_cast<int16_t>(-s));
    Cal_shifts_OBC(&B, static_cast<int16_t>(-s));
    if (magnitudeFinite) {
        ext(&magnitude.re, &M);
        Cal_shifts_OBC(&M, static_cast<int16_t>(-s));
    } else {
        cbcd scaled = *z;
        Cal_shift_OBC(&scaled.re, static_cast<int16_t>(-s));
        Cal_shift_OBC(&scaled.im, static_cast<int16_t>(-s));
        Cal_abs_CMP(&scaled);
        ext(&scaled.re, &M);
    }
    const bool bUnshifted = calframe::classOf(&B) == CNUM && obcd2_expword(&B) == 0;
    if (bUnshifted)
        ext(&b, &B);

    obcd2 two;
    Cal_setn_OBC2(2, &two);
    const bool aPositive = !isNegative(&a);
    // T := sqrt(2 (M + |A|))
    obcd2 t = M, absA = A;
    if (!aPositive)
        inv(absA.b + CALDIG);
    Cal_adds_OBC(&t, &absA);
    Cal_muls_OBC(&t, &two);
    Cal_sqrts_OBC(&t);
    obcd2 divided = B, halved = t;
    Cal_divs_OBC(&divided, &t);
    Cal_divs_OBC(&halved, &two);
    obcd2 re, im;
    if (aPositive) {
        re = halved;
        im = divided;
    } else {
        // sgn(b) B / T and sgn(b) T / 2
        re = divided;
        im = halved;
        if (isNegative(&b)) {
            inv(re.b + CALDIG);
            inv(im.b + CALDIG);
        }
    }
    packRounded(&re, &im, z);

    // Undo the scaling; the part divided by T carries 10^h already when B
    // was taken unshifted.
    const int16_t up = static_cast<int16_t>(h), down = static_cast<int16_t>(-h);
    const int16_t reShift = bUnshifted && !aPositive ? down : up;
    const int16_t imShift = bUnshifted && aPositive ? down : up;
    if (const uint16_t r = Cal_shift_OBC(&z->re, reShift))
        return r;
    if (const uint16_t r = Cal_shift_OBC(&z->im, imShift)) {
        z->re = z->im;
        return r;
    }
    return 0;
}

} // namespace calcmpsqrt

uint16_t Cal_sqrt_CMP(cbcd* z, int f) {
    using namespace calcmp;
    obcd* a = &z->re;
    obcd* b = &z->im;
    const bool anyError = isError(a) || isError(b);
    if (f == 1) {
        // An error in the imaginary part is passed on, not dropped.
        uint16_t rc;
        if (takeComplexError(z, nullptr, rc))
            return rc;
        if (!isZero(b))
            return Cal_seterr_OBC(CALERR_DOMAIN, a);
        return Cal_sqrt_OBC(a);
    }
    if (!anyError && isZero(b)) {
        const uint16_t c = calframe::classOf(a);
        if (calframe::isOther(c)) {
            setUndefined(z);
            return 0;
        }
        if (c == CINFP || (c == CNUM && !isNegative(a)))
            return Cal_sqrt_OBC(a);
        // sqrt(-x) = sqrt(x) i
        *b = *a;
        Cal_setn_OBC(0, a);
        Cal_abs_OBC(b);
        return Cal_sqrt_OBC(b);
    }
    uint16_t rc;
    if (takeComplexError(z, nullptr, rc))
        return rc;
    if (isOther(a) || isOther(b)) {
        setUndefined(z);
        return 0;
    }
    if (isZero(a))
        return calcmpsqrt::ofImaginary(z);
    if (calframe::isInf(calframe::classOf(a)) || calframe::isInf(calframe::classOf(b))) {
        Cal_seterr_OBC(CALERR_INFINITE, a);
        Cal_setn_OBC(0, b);
        return CALERR_INFINITE;
    }
    return calcmpsqrt::general(z);
}
