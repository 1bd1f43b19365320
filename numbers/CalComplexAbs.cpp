/*
 * Settles a zero part, errors and special kinds directly; otherwise takes the root of the sum of
 * squares on scaled copies. Each path ends by zeroing the imaginary part, so an error there is
 * first copied to the real part.
 */
#include "numbers/CalComplexAbs.h"

#include <cstring>

#include "numbers/CalArith.h"
#include "numbers/CalRelations.h"
#include "numbers/Primitives.h"

namespace {

unsigned cabsKind(const obcd* x) { return x->b[0] >> 4; }
bool cabsError(const obcd* x) { return x->b[0] >= 0xF0; }
bool cabsZero(const obcd* x) { return cabsKind(x) == 0 && obcd_expword(x) == 0; }
// True, false and undefined.
bool cabsOther(const obcd* x) { return !cabsError(x) && (cabsKind(x) & 0x8); }
bool cabsInfinite(const obcd* x) { return !cabsError(x) && (cabsKind(x) & 0x4); }

int16_t cabsExponent(obcd* x) { return cabsZero(x) ? 0 : wexpnt(x->b + CINDIG); }

} // namespace

uint16_t Cal_abs_CMP(cbcd* z) {
    obcd* a = &z->re;
    obcd* b = &z->im;
    uint16_t rc = 0;
    if (!cabsError(a) && !cabsError(b) && cabsZero(b)) {
        rc = Cal_abs_OBC(a);
    } else if (cabsError(a)) {
        rc = obcd_expword(a);
    } else if (cabsError(b)) {
        *a = *b;
        rc = obcd_expword(b);
    } else if (cabsOther(a) || cabsOther(b)) {
        // Tested before infinity, so an undefined part wins over an infinite one.
        Cal_setundef_OBC(a);
    } else if (cabsInfinite(a) || cabsInfinite(b)) {
        Cal_setinfp_OBC(a);
    } else if (cabsZero(a)) {
        *a = *b;
        rc = Cal_abs_OBC(a);
    } else {
        obcd p = *a, q = *b;
        Cal_abs_OBC(&p);
        Cal_abs_OBC(&q);
        obcd larger = p;
        // Both copies have lost their signs, so this compares magnitudes.
        if (Cal_relat(&larger, &q) == RLT)
            larger = q;
        // One shift serves both parts, which keeps their ratio: 3e60 and 4e60 become 3 and 4, the
        // root is 5, and shifting back gives 5e60.
        const int16_t e = cabsExponent(&larger);
        Cal_shift_OBC(&p, static_cast<int16_t>(-e));
        Cal_shift_OBC(&q, static_cast<int16_t>(-e));
        Cal_square_OBC(&p);
        Cal_square_OBC(&q);
        Cal_add_OBC(&p, &q);
        Cal_sqrt_OBC(&p);
        rc = Cal_shift_OBC(&p, e);
        *a = p;
    }
    Cal_setn_OBC(0, b);
    return rc;
}
