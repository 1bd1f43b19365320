/*
 * Adds and subtracts part by part with the real functions, and multiplies on the working form
 * unless both numbers are real. The second operand is copied first, so both arguments may be the
 * same number.
 */
#include "numbers/CalComplex.h"

#include "numbers/CalArith.h"
#include "numbers/CalComplexInternal.h"
#include "numbers/CalWorking.h"
#include "numbers/Primitives.h"

namespace calcmp {

uint16_t addOrSubtract(cbcd* z1, cbcd* z2, uint16_t (*op)(obcd*, obcd*)) {
    cbcd w = *z2; // z2 may be z1
    if (const uint16_t r = op(&z1->re, &w.re))
        return r;
    // The real part already holds its result here, so a failure leaves z1 changed, with the error
    // moved to where callers look for it.
    if (const uint16_t r = op(&z1->im, &w.im)) {
        z1->re = z1->im;
        return r;
    }
    return 0;
}

} // namespace calcmp

uint16_t Cal_add_CMP(cbcd* z1, cbcd* z2) { return calcmp::addOrSubtract(z1, z2, Cal_add_OBC); }
uint16_t Cal_sub_CMP(cbcd* z1, cbcd* z2) { return calcmp::addOrSubtract(z1, z2, Cal_sub_OBC); }

uint16_t Cal_mul_CMP(cbcd* z1, cbcd* z2) {
    using namespace calcmp;
    cbcd w = *z2;
    obcd* a = &z1->re;
    obcd* b = &z1->im;
    const bool anyError = isError(a) || isError(b) || isError(&w.re) || isError(&w.im);
    if (!anyError && wtype(b) == CREAL && wtype(&w.im) == CREAL)
        return Cal_mul_OBC(a, &w.re);

    obcd2 A, B, C, D;
    ext(a, &A);
    ext(b, &B);
    ext(&w.re, &C);
    ext(&w.im, &D);
    // The multiplication overwrites its first operand, so each product starts from its own copy.
    // For (1 + 2i)(3 + 4i): ac - db = 3 - 8 = -5 and bc + da = 6 + 4 = 10.
    obcd2 db = D, da = D, ac = A, bc = B;
    Cal_muls_OBC(&db, &B);
    Cal_muls_OBC(&da, &A);
    Cal_muls_OBC(&ac, &C);
    Cal_muls_OBC(&bc, &C);
    if (const uint16_t r = Cal_subs_OBC(&ac, &db)) {
        rtn(&ac, a);
        rtn(&bc, b);
        return r;
    }
    if (const uint16_t r = Cal_adds_OBC(&bc, &da)) {
        rtn(&bc, a);
        return r;
    }
    packRounded(&ac, &bc, z1);
    return 0;
}

uint16_t Cal_dtype(cbcd* z) {
    if (calcmp::isError(&z->re) || calcmp::isError(&z->im))
        return CERR;
    return wtype(&z->im);
}
