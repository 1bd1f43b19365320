#include "numbers/CalDigitRounding.h"

#include "numbers/CalFrame.h"
#include "numbers/Primitives.h"

uint16_t Cal_cintx_OBC(obcd* x, int n) {
    const uint16_t c = calframe::classOf(x);
    if (c == CERR) return calframe::errorOf(x);
    if (calframe::isInf(c)) return Cal_seterr_OBC(CALERR_INFINITE, x);
    if (c != CNUM) {
        calframe::setUndef(x);
        return 0;
    }
    if (compz(x) == REQ) return 0;
    if (n < 1 || n > 15) return Cal_seterr_OBC(CALERR_RANGE, x);
    obcd2 w;
    ext(x, &w);
    cintx(&w, n);
    digint(&w);
    rtn(&w, x);
    return 0;
}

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
