#include "numbers/CalIntegerConversions.h"

#include "numbers/CalFrame.h"
#include "numbers/CalRelations.h"
#include "numbers/Primitives.h"

namespace {

// 0 when lo <= x <= hi, else the error number of the conversion.
uint16_t checkConvertible(obcd* x, int32_t lo, int32_t hi) {
    const uint16_t c = calframe::classOf(x);
    if (c == CERR) return calframe::errorOf(x);
    if (c != CNUM) return CALERR_INFINITE;
    obcd bound;
    ltoo(hi, &bound);
    if (Cal_relat(x, &bound) & RGT) return CALERR_RANGE;
    ltoo(lo, &bound);
    if (Cal_relat(x, &bound) & RLT) return CALERR_RANGE;
    return 0;
}

obcd truncated(const obcd* x) {
    obcd copy = *x;
    obcd2 w;
    ext(&copy, &w);
    fix(&w);
    rtn(&w, &copy);
    return copy;
}

} // namespace

uint16_t Cal_shortto_OBC(int16_t n, obcd* x) {
    wtoo(n, x);
    return 0;
}

uint16_t Cal_longto_OBC(int32_t n, obcd* x) {
    ltoo(n, x);
    return 0;
}

uint16_t Cal_toshort_OBC(obcd* x, int16_t* out) {
    const uint16_t r = checkConvertible(x, -32768, 32767);
    if (r != 0) return r;
    obcd t = truncated(x);
    otow(&t, out);
    return 0;
}

uint16_t Cal_tolong_OBC(obcd* x, int32_t* out) {
    const uint16_t r = checkConvertible(x, INT32_MIN, INT32_MAX);
    if (r != 0) return r;
    obcd t = truncated(x);
    otol(&t, out);
    return 0;
}
