#include "numbers/CalDigitRounding.h"

#include "numbers/CalFrame.h"
#include "numbers/Primitives.h"

namespace caldigits {

uint16_t toDigits(obcd* x, int n, void (*prim)(obcd2*, int)) {
    const uint16_t c = calframe::classOf(x);
    if (c == CERR) return calframe::errorOf(x);
    if (calframe::isInf(c)) return Cal_seterr_OBC(CALERR_INFINITE, x);
    if (c != CNUM) {
        calframe::setUndef(x);
        return 0;
    }
    if (compz(x) == REQ) return 0;
    if (n < 1 || n > 15) return Cal_seterr_OBC(CALERR_RANGE, x);
    return calframe::computeRounded(x, [n, prim](obcd2* w) { prim(w, n); });
}

} // namespace caldigits

uint16_t Cal_cintx_OBC(obcd* x, int n) { return caldigits::toDigits(x, n, cintx); }
uint16_t Cal_roundupx_OBC(obcd* x, int n) { return caldigits::toDigits(x, n, rndupx); }

uint16_t Cal_round_OBC(obcd* x) {
    const uint16_t c = calframe::classOf(x);
    if (c == CERR) return calframe::errorOf(x);
    if (calframe::isInf(c)) return 0;
    if (c != CNUM) {
        calframe::setUndef(x);
        return 0;
    }
    vz_round(x);
    return 0;
}
