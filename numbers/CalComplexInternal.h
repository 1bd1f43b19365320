// Shared steps of the complex functions. Internal to numbers/.
#pragma once

#include "numbers/CalFrame.h"

namespace calcmp {

inline bool isError(const obcd* x) { return calframe::classOf(x) == CERR; }
inline bool isOther(const obcd* x) { return calframe::isOther(calframe::classOf(x)); }
inline bool isZero(const obcd* x) { return calframe::classOf(x) == CNUM && obcd_expword(x) == 0; }
inline bool isNegative(const obcd* x) { return obcd_expword(x) >= EXPW_NEG; }

// The error step shared by division, square root and absolute value: an
// error in z1 is returned (one in b copied into a first); then one in z2 is
// copied into a. True when an error settled the call.
inline bool takeComplexError(cbcd* z1, const cbcd* z2, uint16_t& rc) {
    const obcd* parts[4] = {&z1->re, &z1->im, z2 ? &z2->re : nullptr, z2 ? &z2->im : nullptr};
    for (const obcd* p : parts) {
        if (p && isError(p)) {
            if (p != &z1->re)
                z1->re = *p;
            rc = obcd_expword(p);
            return true;
        }
    }
    return false;
}

// a := undefined, b := zero.
inline void setUndefined(cbcd* z) {
    Cal_setundef_OBC(&z->re);
    Cal_setn_OBC(0, &z->im);
}

// Round both working values once and pack them into z.
inline void packRounded(obcd2* re, obcd2* im, cbcd* z) {
    digint(re);
    digint(im);
    rtn(re, &z->re);
    rtn(im, &z->im);
}

} // namespace calcmp
