#include "numbers/CalRounding.h"

#include "numbers/CalFrame.h"
#include "numbers/Primitives.h"

namespace calround {

using namespace calframe;

// Integer part and fraction: the primitive's digits are exact, so no
// rounding to 15 digits follows.
uint16_t exactPart(obcd* x, void (*prim)(obcd2*)) {
    const uint16_t c = classOf(x);
    if (c == CERR)
        return errorOf(x);
    if (c != CNUM) {
        setUndef(x);
        return 0;
    }
    if (signOf(x, c) == 0)
        return 0;
    obcd2 w;
    ext(x, &w);
    prim(&w);
    rtn(&w, x);
    return 0;
}

} // namespace calround

uint16_t Cal_int_OBC(obcd* x) { return calround::exactPart(x, fix); }
uint16_t Cal_frac_OBC(obcd* x) { return calround::exactPart(x, frac); }
uint16_t Cal_intg_OBC(obcd* x) { return calround::exactPart(x, intg); }

uint16_t Cal_cint_OBC(obcd* x) {
    using namespace calframe;
    const uint16_t c = classOf(x);
    if (c == CERR)
        return errorOf(x);
    if (isInf(c))
        return Cal_seterr_OBC(CALERR_INFINITE, x);
    if (c != CNUM) {
        setUndef(x);
        return 0;
    }
    if (signOf(x, c) == 0)
        return 0;
    return computeRounded(x, cint);
}

int Cal_cmpint_OBC(obcd* x) {
    if (calframe::classOf(x) != CNUM)
        return 1;
    obcd2 w;
    ext(x, &w);
    frac(&w);
    return compzs(&w) == REQ ? 0 : 1;
}

int16_t Cal_sexpnt_OBC(obcd* x) {
    const uint16_t c = calframe::classOf(x);
    if (c != CNUM)
        return 5000;
    if (calframe::signOf(x, c) == 0)
        return 0;
    return wexpnt(x->b + CINDIG);
}

uint16_t Cal_expnt_OBC(obcd* x) {
    using namespace calframe;
    const uint16_t c = classOf(x);
    if (c == CERR)
        return errorOf(x);
    if (isInf(c))
        return Cal_seterr_OBC(CALERR_INFINITE, x);
    if (c != CNUM) {
        setUndef(x);
        return 0;
    }
    if (signOf(x, c) != 0)
        expnt(x);
    return 0;
}

int Cal_cmpsgn_OBC(uint16_t word) { return word >= EXPW_NEG ? 1 : 0; }
