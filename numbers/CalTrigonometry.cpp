/*
 * Evaluates sine, cosine, tangent and their inverses in place on an obcd value. Each public
 * function classifies x first, so errors, infinities, other non-numbers and arguments outside the
 * domain are settled before a primitive runs. The rest goes through computeRounded, whose callback
 * works on the obcd2 form, so the primitive and a change of angle unit share one rounding.
 */
#include "numbers/CalTrigonometry.h"

#include "numbers/CalFrame.h"
#include "numbers/Primitives.h"

namespace caltrig {

using namespace calframe;

// The argument bound of the direct functions in the unit.
void argumentBound(int unit, obcd* bound) {
    if (unit == 0)
        Cal_setdeg_OBC(bound);
    else if (unit == 1)
        Cal_setrad_OBC(bound);
    else
        Cal_setgra_OBC(bound);
}

uint16_t direct(obcd* x, int unit, void (*prim)(obcd2*, int)) {
    const uint16_t c = classOf(x);
    if (c == CERR)
        return errorOf(x);
    // Infinity is tested before the unit, so an infinite x gives the range error even with unit 7.
    if (isInf(c))
        return Cal_seterr_OBC(CALERR_RANGE, x);
    // The unit must be checked before argumentBound, which takes every value but 0 and 1 as grads.
    if (c != CNUM || unit < 0 || unit > 2) {
        setUndef(x);
        return 0;
    }
    obcd bound;
    argumentBound(unit, &bound);
    if (exactCompareMagnitude(x, &bound) != RLT)
        return Cal_seterr_OBC(CALERR_RANGE, x);
    return computeRounded(x, [unit, prim](obcd2* w) { prim(w, unit); });
}

// The arc primitives answer in grads; degrees and radians are formed on the
// working form before the one rounding.
void gradsToUnit(obcd2* w, int unit) {
    if (unit != 0 && unit != 1)
        return;
    obcd2 factor;
    if (unit == 0)
        Cal_setdegat_OBC2(&factor);
    else
        Cal_setradat_OBC2(&factor);
    mulcal(w, &factor);
}

uint16_t inverse(obcd* x, int unit, void (*prim)(obcd2*)) {
    const uint16_t c = classOf(x);
    if (c == CERR)
        return errorOf(x);
    if (isInf(c))
        return Cal_seterr_OBC(CALERR_DOMAIN, x);
    if (c != CNUM) {
        setUndef(x);
        return 0;
    }
    obcd one;
    setUnit(&one, false);
    // A magnitude of exactly 1 passes: the arc sine of 1 is 100 grads, which becomes 90 for unit
    // 0.
    if (exactCompareMagnitude(x, &one) == RGT)
        return Cal_seterr_OBC(CALERR_DOMAIN, x);
    return computeRounded(x, [unit, prim](obcd2* w) {
        prim(w);
        gradsToUnit(w, unit);
    });
}

} // namespace caltrig

uint16_t Cal_sin_OBC(obcd* x, int unit) { return caltrig::direct(x, unit, asmsin); }
uint16_t Cal_cos_OBC(obcd* x, int unit) { return caltrig::direct(x, unit, asmcos); }
uint16_t Cal_tan_OBC(obcd* x, int unit) { return caltrig::direct(x, unit, asmtan); }
uint16_t Cal_asin_OBC(obcd* x, int unit) { return caltrig::inverse(x, unit, asmasin); }
uint16_t Cal_acos_OBC(obcd* x, int unit) { return caltrig::inverse(x, unit, asmacos); }

uint16_t Cal_atan_OBC(obcd* x, int unit) {
    using namespace caltrig;
    const uint16_t c = classOf(x);
    if (c == CERR)
        return errorOf(x);
    if (isInf(c)) {
        // The quarter turn as stored: 90, 1.57079632679490 or 100.
        if (unit == 0) {
            Cal_set90_OBC(x);
        } else if (unit == 1) {
            Cal_setpih_OBC(x);
        } else {
            // The word holds the decimal exponent plus 1000 in BCD, so 0x1002 over the digit 1
            // reads 1 x 10^2 = 100.
            Cal_setn_OBC(1, x);
            obcd_setexpword(x, 0x1002);
        }
        // The sign comes from c, taken before x was overwritten.
        if (c == CINFM)
            obcd_setexpword(x, static_cast<uint16_t>(obcd_expword(x) + EXPW_NEG));
        return 0;
    }
    if (c != CNUM) {
        setUndef(x);
        return 0;
    }
    return computeRounded(x, [unit](obcd2* w) {
        asmatan(w);
        gradsToUnit(w, unit);
    });
}
