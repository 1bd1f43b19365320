#include "numbers/CalExponential.h"

#include "numbers/CalFrame.h"
#include "numbers/Primitives.h"

namespace calexp {

using namespace calframe;

enum class AtMinusInf { Zero, MinusOne };

// +inf stays for every function here; -inf gives the function's limit.
uint16_t exponential(obcd* x, AtMinusInf atMinusInf, void (*prim)(obcd2*)) {
    const uint16_t c = classOf(x);
    if (c == CERR)
        return errorOf(x);
    if (c == CINFP)
        return 0;
    if (c == CINFM) {
        if (atMinusInf == AtMinusInf::Zero)
            setZero(x);
        else
            setUnit(x, true);
        return 0;
    }
    if (c != CNUM) {
        setUndef(x);
        return 0;
    }
    return computeRounded(x, prim);
}

// ln x or log10 x: the argument's sign is settled here.
uint16_t logarithm(obcd* x, void (*prim)(obcd2*)) {
    const uint16_t c = classOf(x);
    if (c == CERR)
        return errorOf(x);
    if (c == CINFP)
        return 0;
    if (c == CINFM)
        return Cal_seterr_OBC(CALERR_DOMAIN, x);
    if (c != CNUM) {
        setUndef(x);
        return 0;
    }
    const int s = signOf(x, c);
    if (s < 0)
        return Cal_seterr_OBC(CALERR_DOMAIN, x);
    if (s == 0) {
        setInf(x, true);
        return 0;
    }
    return computeRounded(x, prim);
}

// ln(1 + x) or log10(1 + x). At x = -1 the logarithm of zero is -inf, as
// for the plain logarithms; it is settled here so no back end sees it.
uint16_t logarithmOfOnePlus(obcd* x, void (*prim)(obcd2*)) {
    const uint16_t c = classOf(x);
    if (c == CERR)
        return errorOf(x);
    if (c == CINFP)
        return 0;
    if (c == CINFM)
        return Cal_seterr_OBC(CALERR_DOMAIN, x);
    if (c != CNUM) {
        setUndef(x);
        return 0;
    }
    obcd minusOne;
    setUnit(&minusOne, true);
    const uint16_t r = exactCompare(x, &minusOne);
    if (r == RLT)
        return Cal_seterr_OBC(CALERR_DOMAIN, x);
    if (r == REQ) {
        setInf(x, true);
        return 0;
    }
    return computeRounded(x, prim);
}

} // namespace calexp

uint16_t Cal_exp_OBC(obcd* x) { return calexp::exponential(x, calexp::AtMinusInf::Zero, expe); }
uint16_t Cal_exp10_OBC(obcd* x) { return calexp::exponential(x, calexp::AtMinusInf::Zero, asmexp); }
uint16_t Cal_exp10s_OBC(obcd* x) { return calexp::exponential(x, calexp::AtMinusInf::MinusOne, fexp); }
uint16_t Cal_log_OBC(obcd* x) { return calexp::logarithm(x, ln); }
uint16_t Cal_log10_OBC(obcd* x) { return calexp::logarithm(x, asmlog); }
uint16_t Cal_logs_OBC(obcd* x) { return calexp::logarithmOfOnePlus(x, fln); }
uint16_t Cal_logs10_OBC(obcd* x) { return calexp::logarithmOfOnePlus(x, flog); }
