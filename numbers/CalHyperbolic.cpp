#include "numbers/CalHyperbolic.h"

#include "numbers/CalFrame.h"
#include "numbers/Primitives.h"

namespace calhyp {

using namespace calframe;

// Settles an error or another kind; true when x holds the answer.
bool settleNonNumber(obcd* x, uint16_t c, uint16_t& rc) {
    rc = 0;
    if (c == CERR) {
        rc = errorOf(x);
        return true;
    }
    if (c != CNUM && !isInf(c)) {
        setUndef(x);
        return true;
    }
    return false;
}

// Above 1E-7 in magnitude the full primitive, else the series.
uint16_t fullOrSeries(obcd* x, void (*full)(obcd2*), void (*series)(obcd2*)) {
    obcd small;
    Cal_sethyp_OBC(&small);
    return computeRounded(x, exactCompareMagnitude(x, &small) == RGT ? full : series);
}

} // namespace calhyp

uint16_t Cal_sinh_OBC(obcd* x) {
    using namespace calhyp;
    const uint16_t c = classOf(x);
    uint16_t rc;
    if (settleNonNumber(x, c, rc) || isInf(c))
        return rc;
    return fullOrSeries(x, asmsinh, sinht);
}

uint16_t Cal_cosh_OBC(obcd* x) {
    using namespace calhyp;
    const uint16_t c = classOf(x);
    uint16_t rc;
    if (settleNonNumber(x, c, rc))
        return rc;
    if (isInf(c)) {
        setInf(x, false);
        return 0;
    }
    return computeRounded(x, asmcosh);
}

uint16_t Cal_tanh_OBC(obcd* x) {
    using namespace calhyp;
    const uint16_t c = classOf(x);
    uint16_t rc;
    if (settleNonNumber(x, c, rc))
        return rc;
    if (isInf(c)) {
        setUnit(x, c == CINFM);
        return 0;
    }
    return fullOrSeries(x, asmtanh, tanht);
}

uint16_t Cal_asinh_OBC(obcd* x) {
    using namespace calhyp;
    const uint16_t c = classOf(x);
    uint16_t rc;
    if (settleNonNumber(x, c, rc) || isInf(c))
        return rc;
    obcd bound;
    Cal_setahyp1_OBC(&bound);
    if (exactCompareMagnitude(x, &bound) != RLT)
        return Cal_seterr_OBC(CALERR_RANGE, x);
    return fullOrSeries(x, vz_asinh, asinht);
}

uint16_t Cal_acosh_OBC(obcd* x) {
    using namespace calhyp;
    const uint16_t c = classOf(x);
    uint16_t rc;
    if (settleNonNumber(x, c, rc))
        return rc;
    if (c == CINFP)
        return 0;
    if (c == CINFM)
        return Cal_seterr_OBC(CALERR_DOMAIN, x);
    // The upper bound is tested on x itself, so -6E999 is a domain error.
    obcd bound;
    Cal_setahyp1_OBC(&bound);
    if (exactCompare(x, &bound) != RLT)
        return Cal_seterr_OBC(CALERR_RANGE, x);
    obcd one;
    setUnit(&one, false);
    if (exactCompare(x, &one) == RLT)
        return Cal_seterr_OBC(CALERR_DOMAIN, x);
    return computeRounded(x, vz_acosh);
}

uint16_t Cal_atanh_OBC(obcd* x) {
    using namespace calhyp;
    const uint16_t c = classOf(x);
    uint16_t rc;
    if (settleNonNumber(x, c, rc))
        return rc;
    if (isInf(c))
        return Cal_seterr_OBC(CALERR_DOMAIN, x);
    obcd one;
    setUnit(&one, false);
    const uint16_t m = exactCompareMagnitude(x, &one);
    if (m == RGT)
        return Cal_seterr_OBC(CALERR_DOMAIN, x);
    if (m == REQ) {
        setInf(x, obcd_expword(x) >= EXPW_NEG);
        return 0;
    }
    return fullOrSeries(x, vz_atanh, atanht);
}
