// Powers and roots of the default back end: the magnitude is always
// 10^(y * log10 |x|) (or 10^(log10 |x| / y)); the sign is decided first
// from x and the parity of y.
#include "numbers/bcd/DefaultBackend.h"
#include "numbers/bcd/DigitLoops.h"
#include "numbers/bcd/Exponentials.h"

using namespace bcd;

namespace {

enum class PowerKind { Power, Root };

// Sign word of (-|x|)^y: 0 or 0x5000, or -1 when y is not an integer of
// magnitude 1 or more (the power of a negative base is then undefined).
int negativeBaseSign(const obcd2* y) {
    const uint16_t word = obcd2_expword(y);
    if (wordMagnitude(word) < 0x1000) // |y| < 1, zero included
        return -1;
    const int e = wordExponent(word);
    if (e > 22) // no digit reaches the units place: an even integer
        return 0;
    const Acc m = newdiv23(y);
    const Acc belowUnits = m & (ACC_DIGITS >> (4 * (e + 1)));
    if (belowUnits != 0)
        return -1;
    return nibbleOf(m, e + 1) & 1 ? EXPW_NEG : 0;
}

int powmain(obcd2* x, const obcd2* y, PowerKind kind) {
    int sign = 0;
    if (wordNegative(obcd2_expword(x))) {
        _abso(x->b + CALDIG);
        sign = negativeBaseSign(y);
        if (sign < 0) {
            undef(x);
            return 1;
        }
    }
    _log(x);
    if (obcd2_kind(x) != 0)
        return 1;
    int status = 0;
    if (jzero(x)) { // |x| = 1
        *x = smallWorkingInt(1);
    } else {
        obcd2 t = *y;
        status = kind == PowerKind::Power ? _mulcal(x, &t) : _divcal(x, &t);
        if (status == 0) {
            status = exp10WithStatus(x);
            if (status != 0 && obcd2_kind(x) != (KIND_INF >> 4))
                return status; // zero after underflow
        } else if (obcd2_kind(x) == 0) {
            *x = smallWorkingInt(1); // the exponent underflowed to zero
        } else {
            if (obcd2_kind(x) == (KIND_INF >> 4) && wordNegative(obcd2_expword(x)))
                newjzero1(x); // 10^-inf
            return status;
        }
    }
    obcd2_setexpword(x, static_cast<uint16_t>(obcd2_expword(x) + sign));
    return status;
}

} // namespace

void _pow(obcd2* w1, obcd2* w2) { powmain(w1, w2, PowerKind::Power); }

void _powrt(obcd2* w1, obcd2* w2) { powmain(w1, w2, PowerKind::Root); }
