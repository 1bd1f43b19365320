#include "numbers/CalAngle.h"

#include "numbers/CalFrame.h"
#include "numbers/Primitives.h"

namespace calangle {

using namespace calframe;

// Half turns of the units on the working form: 180, pi, 200.
void halfTurn(int unit, obcd2* w) {
    if (unit == 0)
        Cal_set180_OBC2(w);
    else if (unit == 1)
        Cal_setpi_OBC2(w);
    else
        Cal_set200_OBC2(w);
}

uint16_t convert(obcd* x, int from, int to) {
    const uint16_t c = classOf(x);
    if (c == CERR)
        return errorOf(x);
    if (isInf(c))
        return 0;
    if (c != CNUM || to < 0 || to > 2) {
        setUndef(x);
        return 0;
    }
    if (from == to)
        return 0;
    // The factor is the ratio of the half turns, e.g. pi / 180.
    obcd2 factor, divisor;
    halfTurn(to, &factor);
    halfTurn(from, &divisor);
    divcal(&factor, &divisor);
    return computeRounded(x, [&factor](obcd2* w) { mulcal(w, &factor); });
}

} // namespace calangle

uint16_t Cal_degcnv_OBC(obcd* x, int unit) { return calangle::convert(x, 0, unit); }
uint16_t Cal_radcnv_OBC(obcd* x, int unit) { return calangle::convert(x, 1, unit); }
uint16_t Cal_gracnv_OBC(obcd* x, int unit) { return calangle::convert(x, 2, unit); }
