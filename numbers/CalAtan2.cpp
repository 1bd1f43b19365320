/*
 * Settles errors, undefined operands and points on the axes first, then takes the arc tangent of y
 * / x on the working form. For a negative x, a half turn with the sign of y is added to the
 * rounded angle. The result replaces x, while y is read through a copy.
 */
#include "numbers/CalAtan2.h"

#include "numbers/CalArith.h"
#include "numbers/CalWorking.h"
#include "numbers/Primitives.h"

namespace {

unsigned catanKind(const obcd* x) { return x->b[0] >> 4; }
bool catanError(const obcd* x) { return x->b[0] >= 0xF0; }
bool catanZero(const obcd* x) { return catanKind(x) == 0 && obcd_expword(x) == 0; }
bool catanOther(const obcd* x) { return !catanError(x) && (catanKind(x) & 0x8); }
bool catanInfinite(const obcd* x) { return !catanError(x) && (catanKind(x) & 0x4); }
bool catanNegative(const obcd* x) { return obcd_expword(x) >= EXPW_NEG; }

void catanHalfTurn(int unit, obcd* k) {
    if (unit == 0) {
        Cal_set180_OBC(k);
    } else if (unit == 1) {
        Cal_setpi_OBC(k);
    } else {
        // Half a turn is 200 grads: the digit 2 with its exponent word set for 10^2.
        Cal_setn_OBC(2, k);
        obcd_setexpword(k, 0x1002);
    }
}

// x := sign * K / 2, formed on the working form.
void catanQuarterTurn(obcd* x, int unit, bool negative) {
    obcd k;
    catanHalfTurn(unit, &k);
    obcd2 w, two;
    ext(&k, &w);
    Cal_setn_OBC2(2, &two);
    Cal_divs_OBC(&w, &two);
    if (negative)
        inv(w.b + CALDIG);
    digint(&w);
    rtn(&w, x);
}

} // namespace

uint16_t Cal_atan2_OBC(obcd* x, obcd* yIn, int unit) {
    if (catanError(x))
        return obcd_expword(x);
    if (catanError(yIn)) {
        *x = *yIn;
        return obcd_expword(yIn);
    }
    obcd y = *yIn; // working space; the caller's value stays
    if (catanOther(x) || catanOther(&y) || (catanInfinite(x) && catanInfinite(&y)) ||
        (catanZero(x) && catanZero(&y))) {
        Cal_setundef_OBC(x);
        return 0;
    }
    if (catanZero(&y)) {
        // On the negative real axis the angle is +K, not -K, which keeps the result in (-K, K].
        if (catanNegative(x))
            catanHalfTurn(unit, x);
        else
            Cal_setn_OBC(0, x);
        return 0;
    }
    if (catanZero(x)) {
        catanQuarterTurn(x, unit, catanNegative(&y));
        return 0;
    }
    // An infinite y gives an infinite ratio, an infinite x a zero one.
    obcd2 t, wx;
    ext(&y, &t);
    ext(x, &wx);
    Cal_divs_OBC(&t, &wx);
    if ((t.b[0] >> 4) == 0x8) {
        catanQuarterTurn(x, unit, catanNegative(x) != catanNegative(&y));
        return 0;
    }
    // Units other than degrees and radians are grads, whatever their value.
    Cal_atans_OBC(&t, static_cast<int16_t>(unit == 0 || unit == 1 ? unit : 2));
    // The angle waits in r because the sign of x is still needed to choose the half plane.
    obcd r;
    digint(&t);
    rtn(&t, &r);
    if (!catanNegative(x)) {
        *x = r;
        return 0;
    }
    // The ratio alone cannot tell (x, y) from (-x, -y). In degrees, x = -1 and y = 1 give -45, and
    // 180 - 45 = 135; x = -1 and y = -1 give 45, and -180 + 45 = -135.
    obcd k;
    catanHalfTurn(unit, &k);
    if (catanNegative(&y))
        Cal_minus_OBC(&k);
    *x = k;
    return Cal_add_OBC(x, &r);
}
