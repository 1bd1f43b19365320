// Shared steps of the public Cal_* functions: reading a value's class from
// its kind byte, the error frame, and writing the special results.
// Internal to numbers/; callers use the family headers.
#pragma once

#include <cstring>

#include "numbers/Primitives.h"
#include "numbers/obcd.h"

namespace calframe {

// The class is read from the kind byte and the exponent word themselves, not
// through the current back end, so the special-value tables give the same
// results in every number mode.
inline uint16_t classOfKind(unsigned char kindByte, uint16_t word) {
    if (kindByte >= 0xF0)
        return CERR;
    const unsigned kind = kindByte >> 4;
    if (kind == 0)
        return CNUM;
    if (kind & 0x4)
        return word >= EXPW_NEG ? CINFM : CINFP;
    if (kind == 0xA)
        return CFALSE;
    if (kind == 0x9)
        return CTRUE;
    return CUNDEF;
}

inline uint16_t classOf(const obcd* x) { return classOfKind(x->b[0], obcd_expword(x)); }
inline uint16_t classOf(const obcd2* w) { return classOfKind(w->b[0], obcd2_expword(w)); }

inline bool isInf(uint16_t c) { return c == CINFP || c == CINFM; }
// True, false and undefined: the "other" kinds of the tables.
inline bool isOther(uint16_t c) { return c == CTRUE || c == CFALSE || c == CUNDEF; }
// Numbers and infinities can be ordered.
inline bool isOrdered(uint16_t c) { return c == CNUM || isInf(c); }

inline uint16_t errorOf(const obcd* x) { return obcd_expword(x); }
inline uint16_t errorOf(const obcd2* w) { return obcd2_expword(w); }

// Steps 1 and 2 of the frame: an error in a stays and is returned; an error
// in b only is copied into a. Returns true when an error settled the call.
template <typename V>
inline bool takeError(V* a, uint16_t ca, const V* b, uint16_t cb, uint16_t& rc) {
    if (ca == CERR) {
        rc = errorOf(a);
        return true;
    }
    if (cb == CERR) {
        std::memcpy(a, b, sizeof(V));
        rc = errorOf(b);
        return true;
    }
    return false;
}

inline void setZero(obcd* x) { std::memset(x->b, 0, sizeof x->b); }
inline void setZero(obcd2* w) { std::memset(w->b, 0, sizeof w->b); }

inline void setInf(obcd* x, bool negative) {
    if (negative)
        Cal_setinfm_OBC(x);
    else
        Cal_setinfp_OBC(x);
}
inline void setInf(obcd2* w, bool negative) {
    if (negative)
        Cal_setinfm_OBC2(w);
    else
        Cal_setinfp_OBC2(w);
}

inline void setUndef(obcd* x) { Cal_setundef_OBC(x); }
inline void setUndef(obcd2* w) { Cal_setundef_OBC2(w); }

// The complete value 1 or -1.
inline void setUnit(obcd* x, bool negative) {
    Cal_setn_OBC(1, x);
    if (negative)
        obcd_setexpword(x, EXPW_NEG + 0x1000);
}
inline void setUnit(obcd2* w, bool negative) {
    Cal_setn_OBC2(1, w);
    if (negative)
        obcd2_setexpword(w, EXPW_NEG + 0x1000);
}

// Sign of a number (through the current back end) or of an infinity (from
// its class): -1, 0 or 1.
inline int signOf(obcd* x, uint16_t c) {
    if (c != CNUM)
        return c == CINFM ? -1 : 1;
    const uint16_t r = compz(x);
    return r == REQ ? 0 : r == RLT ? -1 : 1;
}
inline int signOf(obcd2* w, uint16_t c) {
    if (c != CNUM)
        return c == CINFM ? -1 : 1;
    const uint16_t r = compzs(w);
    return r == REQ ? 0 : r == RLT ? -1 : 1;
}

// Special cases of the four operations, shared by the obcd functions and
// their working-form twins. Each returns false when both operands are
// finite numbers left to the primitive, else writes the result into a.

// Addition; a subtraction passes b's class with the infinity's sign flipped.
template <typename V>
inline bool addSpecial(V* a, uint16_t ca, uint16_t cb) {
    if (ca == CNUM && cb == CNUM)
        return false;
    if (isOther(ca) || isOther(cb))
        setUndef(a);
    else if (isInf(ca) && isInf(cb) && ca != cb)
        setUndef(a);
    else
        setInf(a, (isInf(ca) ? ca : cb) == CINFM);
    return true;
}

inline uint16_t flipInf(uint16_t c) { return c == CINFP ? CINFM : c == CINFM ? CINFP : c; }

template <typename V>
inline bool mulSpecial(V* a, uint16_t ca, V* b, uint16_t cb) {
    if (ca == CNUM && cb == CNUM)
        return false;
    if (isOther(ca) || isOther(cb)) {
        setUndef(a);
        return true;
    }
    const int s = signOf(a, ca) * signOf(b, cb);
    if (s == 0)
        setUndef(a);
    else
        setInf(a, s < 0);
    return true;
}

// Division by zero (zero by zero too) is undefined, as the primitive has it;
// it is settled here so that no back end sees it.
template <typename V>
inline bool divSpecial(V* a, uint16_t ca, V* b, uint16_t cb) {
    if (isOther(ca) || isOther(cb) || (isInf(ca) && isInf(cb))) {
        setUndef(a);
        return true;
    }
    if (isInf(cb)) {
        setZero(a);
        return true;
    }
    const int sb = signOf(b, cb);
    if (sb == 0) {
        setUndef(a);
        return true;
    }
    if (isInf(ca)) {
        setInf(a, signOf(a, ca) * sb < 0);
        return true;
    }
    return false;
}


// Step 4 of the frame for one operand: unpack, apply the primitive, round
// once to 15 digits, pack.
template <typename Prim>
inline uint16_t computeRounded(obcd* x, Prim prim) {
    obcd2 w;
    ext(x, &w);
    prim(&w);
    digint(&w);
    rtn(&w, x);
    return 0;
}

// Relation of two finite numbers decided on their decimal digits in every
// number mode: the bounds of the tables are exact decimal constants, which
// the double-precision mode could not tell apart near 1E999. Works on copies.
inline uint16_t exactCompare(const obcd* a, const obcd* b) {
    obcd x = *a, y = *b;
    return SH3ASM.comp(&x, &y);
}

// |x| against a positive bound, exactly.
inline uint16_t exactCompareMagnitude(const obcd* x, const obcd* bound) {
    obcd m = *x;
    SH3ASM.abso(m.b + CINDIG);
    return exactCompare(&m, bound);
}

} // namespace calframe
