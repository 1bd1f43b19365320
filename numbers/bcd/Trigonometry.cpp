// Trigonometric functions of the default back end. The argument is reduced
// to the nearest multiple of the quarter turn, the rest (in grads) is split
// by pseudo-division into arc tangents of 10^-k, and a vector is rotated
// through the same angles by shifts and additions: its components give the
// tangent, and sine and cosine follow as 1 / sqrt(1 + q^2). The arc
// functions rotate backwards and sum the tabled angles.
#include "numbers/Primitives.h"
#include "numbers/bcd/DefaultBackend.h"
#include "numbers/bcd/DigitLoops.h"
#include "numbers/bcd/RadianReduction.h"
#include "numbers/bcd/TranscendentalTables.h"

using namespace bcd;

namespace {

// Quadrant word: bits 0-1 N mod 4, bit 2 a negative argument, bit 3 a
// negative reduced angle.
constexpr int QUAD_NEG_ARG = 4;
constexpr int QUAD_NEG_REDUCED = 8;

enum class TrigKind { Sin, Cos, Tan };

// Radians go to grads by 200/pi to 23 digits: the reduced angle is exact
// to that many, and 200 / 3.1415926535898 would cost it its 15th digit.
const obcd2& unitToGrads(int unit) { return unit == 0 ? dtog : unit == 2 ? gtog : rtog23; }
bool isRadians(int unit) { return unit != 0 && unit != 2; }
const obcd2& gradsToUnit(int unit) { return unit == 0 ? gtod : unit == 2 ? gtog : gtor15; }

void negateValue(obcd2* w) { _inv(w->b + CALDIG); }

// Raises or lowers the exponent of a non-zero finite value; false when the
// result would leave the exponent range.
bool scaleByPowerOfTen(obcd2* w, int n) {
    const uint16_t word = obcd2_expword(w);
    const int e = wordExponent(word) + n;
    if (e < -999 || e > 999)
        return false;
    obcd2_setexpword(w, exponentWord(e, wordNegative(word)));
    return true;
}

// N mod 4 for an integer N from its last two integer digits.
int integerMod4(const obcd2* n) {
    const uint16_t word = obcd2_expword(n);
    if (word == 0)
        return 0;
    const int e = wordExponent(word);
    if (e >= 24)
        return 0;
    const Acc m = newdiv23(n);
    const unsigned units = e <= 22 ? nibbleOf(m, e + 1) : 0;
    const unsigned tens = e >= 1 ? nibbleOf(m, e) : 0;
    return static_cast<int>((tens * 10 + units) % 4);
}

// Reduction to the nearest multiple of the quarter turn. Leaves in *w the
// reduced angle in grads (0 .. 50 up to rounding, sign in bit 3) and
// returns the quadrant word; returns -1 when the sine's small-angle rule
// has already written the result.
int reduceAngle(obcd2* w, int unit, TrigKind kind) {
    int quad = 0;
    obcd2 a = *w;
    if (wordNegative(obcd2_expword(&a))) {
        _abso(a.b + CALDIG);
        if (kind != TrigKind::Cos)
            quad |= QUAD_NEG_ARG;
    }
    obcd2 g = a;
    obcd2 k = unitToGrads(unit);
    mulcal(&g, &k);
    if (kind == TrigKind::Sin && obcd2_expword(&g) < 0x0993) {
        // Below 10^-7 grads sin x = x in radians to every digit kept.
        if (unit == 0 || unit == 2) {
            obcd2 f = unit == 0 ? dtor15 : gtor15;
            mulcal(&a, &f);
        }
        if (quad & QUAD_NEG_ARG)
            negateValue(&a);
        *w = a;
        return -1;
    }
    if (jzero(&g)) {
        newjzero1(w);
        return quad;
    }
    cintx(&g, 13);
    obcd2 n = g;
    if (scaleByPowerOfTen(&n, -2)) {
        cint(&n);
        fix(&n);
    } else {
        newjzero1(&n);
    }
    const int mod4 = integerMod4(&n);
    quad |= kind == TrigKind::Tan ? mod4 & 1 : mod4;
    // Degrees and grads take off a multiple of 90 or 100 exactly; radians
    // need pi/2 to more digits than the working form has.
    if (!isRadians(unit) || jzero(&n) || !reduceByQuarterTurns(&a, &n)) {
        obcd2 q = n; // N quarter turns in the argument's unit
        if (!jzero(&q)) {
            scaleByPowerOfTen(&q, 2);
            obcd2 f = gradsToUnit(unit);
            mulcal(&q, &f);
            digint(&q);
        }
        // The cancellation rule makes an argument that agrees with a
        // multiple of the quarter turn to 13 digits reduce to exactly zero.
        subcalrnd(&a, &q);
    }
    if (wordNegative(obcd2_expword(&a))) {
        _abso(a.b + CALDIG);
        quad |= QUAD_NEG_REDUCED;
    }
    k = unitToGrads(unit);
    mulcal(&a, &k);
    *w = a;
    return quad;
}

// Vector rotation through the angles of count positions, last first.
void tpm0(const QuotientDigits& qd, int first, int count, Acc* x, Acc* y) {
    for (int i = first + count - 1; i >= first; --i) {
        *y = rshift(*y, 1);
        const int shift = 2 * (qd.k0 + i);
        for (unsigned n = qd.q[i]; n > 0; --n) {
            const Acc old = *y;
            *y = addzan1(*y, *x);
            *x = subzan3(*x, rshift(old, shift));
        }
    }
}

void tpm(const QuotientDigits& qd, Acc* x, Acc* y) {
    tpm0(qd, 15, 8, x, y);
    tpm0(qd, 7, 8, x, y);
    tpm0(qd, 0, 7, x, y);
}

// Tangent vector of the reduced angle r (grads, r > 0): afterwards
// tan r = value(*r) / value(*x).
void tanmain(obcd2* r, obcd2* x) {
    const int e = wordExponent(obcd2_expword(r));
    QuotientDigits qd;
    qd.k0 = e <= 1 ? 1 - e : 0; // larger angles never come from the reduction
    epdAll(newdiv23(r), &qd, tan00);
    Acc xv = ACC_TEN;
    Acc yv = 0;
    tpm(qd, &xv, &yv);
    seikika(r, yv, e, false);
    seikika(x, xv, 1, false);
}

// Signed comparison of two working values.
uint16_t compt(const obcd2* a, const obcd2* b) {
    const uint16_t wa = obcd2_expword(a);
    const uint16_t wb = obcd2_expword(b);
    const bool na = wordNegative(wa);
    if (na != wordNegative(wb))
        return na ? RLT : RGT;
    int c = wa != wb ? (wa > wb ? 1 : -1) : 0;
    if (c == 0) {
        const Acc ma = newdiv23(a);
        const Acc mb = newdiv23(b);
        c = ma > mb ? 1 : ma < mb ? -1 : 0;
    }
    if (na)
        c = -c;
    return c == 0 ? REQ : c > 0 ? RGT : RLT;
}

// 1 / sqrt(1 + q^2) with q = num / den, from the tangent vector (y, x).
obcd2 unitComponent(const obcd2& y, const obcd2& x, bool yOverX) {
    obcd2 q = yOverX ? y : x;
    obcd2 d = yOverX ? x : y;
    divcal(&q, &d);
    obcd2 s = q;
    obcd2 q2 = q;
    mulcal(&s, &q2);
    obcd2 one = smallWorkingInt(1);
    addcal(&s, &one);
    obcd2 r = smallWorkingInt(1);
    if (compt(&x, &y) == RGT) { // reduced angle below 50 grads
        divcal(&r, &s);
        root(&r);
    } else {
        root(&s);
        divcal(&r, &s);
    }
    return r;
}

// Sine or cosine of the reduced angle in *w: cos from q = y / x, sin from
// q = x / y; negated when c is odd.
void sincosOfReduced(obcd2* w, bool cosine, int c) {
    obcd2 x;
    tanmain(w, &x);
    *w = unitComponent(*w, x, cosine);
    if (c & 1)
        negateValue(w);
}

int quadBit(int quad, int bit) { return (quad >> bit) & 1; }

} // namespace

void _sin(obcd2* w, int unit) {
    const int quad = reduceAngle(w, unit, TrigKind::Sin);
    if (quad < 0)
        return;
    int c = quadBit(quad, 1) + quadBit(quad, 2);
    const bool odd = quad & 1;
    if (jzero(w)) {
        if (odd) {
            *w = smallWorkingInt(c & 1 ? -1 : 1);
        }
        return;
    }
    if (!odd)
        c += quadBit(quad, 3);
    sincosOfReduced(w, odd, c);
}

void _cos(obcd2* w, int unit) {
    const int quad = reduceAngle(w, unit, TrigKind::Cos);
    const int mod4 = quad & 3;
    int c = mod4 == 1 || mod4 == 2 ? 1 : 0;
    const bool odd = quad & 1;
    if (jzero(w)) {
        if (!odd)
            *w = smallWorkingInt(c ? -1 : 1);
        return;
    }
    if (odd)
        c += quadBit(quad, 3);
    sincosOfReduced(w, !odd, c);
}

void _tan(obcd2* w, int unit) {
    const int quad = reduceAngle(w, unit, TrigKind::Tan);
    const int c = quadBit(quad, 0) + quadBit(quad, 2) + quadBit(quad, 3);
    const bool odd = quad & 1;
    if (jzero(w)) {
        if (odd)
            undef(w);
        return;
    }
    obcd2 x;
    tanmain(w, &x);
    if (odd) {
        divcal(&x, w);
        *w = x;
    } else {
        divcal(w, &x);
    }
    if (c & 1)
        negateValue(w);
}

namespace {

// Backward rotation for count positions from *k: turns (x, y * 10^-k) back
// through arctan(10^-k) as long as the remaining angle allows.
void tpd(Acc* x, Acc* y, int* k, unsigned char* q, int count) {
    for (int i = 0; i < count; ++i, ++*k) {
        unsigned digit = 0;
        while (div3(*y, *x)) {
            const Acc old = *y;
            *y = subzan3(*y, *x);
            *x = addzan1(*x, rshift(old, 2 * *k));
            ++digit;
        }
        q[i] = static_cast<unsigned char>(digit);
        *y = lshift(*y, 1);
    }
}

// Arc tangent in grads of 0 < v <= 1, in place, normalised.
void atanmain(obcd2* v) {
    const int e = wordExponent(obcd2_expword(v));
    QuotientDigits qd;
    qd.k0 = -e;
    Acc x = ACC_UNIT;
    Acc y = newdiv23(v);
    int k = qd.k0;
    tpd(&x, &y, &k, qd.q, 7);
    tpd(&x, &y, &k, qd.q + 7, 8);
    tpd(&x, &y, &k, qd.q + 15, 8);
    seikika(v, pm(qd, tan00), e + 1, false);
}

// Arc tangent in grads of |v| > 0, negated for a negative argument.
void atanOfMagnitude(obcd2* v, bool negative) {
    const uint16_t word = obcd2_expword(v);
    const bool complement = word > 0x1000 || (word == 0x1000 && newdiv23(v) > ACC_UNIT);
    if (complement) { // arctan v = 100 - arctan(1 / v)
        obcd2 r = smallWorkingInt(1);
        _divcal(&r, v);
        *v = r;
    }
    atanmain(v);
    if (complement) {
        obcd2 r = smallWorkingInt(100);
        _subcal(&r, v);
        *v = r;
    }
    if (negative)
        negateValue(v);
}

} // namespace

void _atan(obcd2* w) {
    if (jzero(w))
        return;
    const bool negative = wordNegative(obcd2_expword(w));
    _abso(w->b + CALDIG);
    atanOfMagnitude(w, negative);
}

void _asin(obcd2* w) {
    if (jzero(w))
        return;
    const bool negative = wordNegative(obcd2_expword(w));
    _abso(w->b + CALDIG);
    // t = v / sqrt((1 - v)(1 + v)) is tan(arcsin v).
    obcd2 lower = smallWorkingInt(1);
    obcd2 v = *w;
    _subcal(&lower, &v);
    obcd2 upper = smallWorkingInt(1);
    v = *w;
    _addcal(&upper, &v);
    _mulcal(&lower, &upper);
    _root(&lower);
    if (jzero(&lower)) {
        *w = smallWorkingInt(negative ? -100 : 100);
        return;
    }
    _divcal(w, &lower);
    atanOfMagnitude(w, negative);
}

void _acos(obcd2* w) {
    _asin(w);
    inv(w->b + CALDIG);
    obcd2 quarter = smallWorkingInt(100);
    addcal(w, &quarter);
}
