// Hyperbolic functions of the default back end from e^|w|, their inverses
// from the natural logarithm, and the three-term series that replace them
// for tiny arguments (where e^w and ln would lose digits to cancellation).
#include "numbers/Primitives.h"
#include "numbers/bcd/DefaultBackend.h"
#include "numbers/bcd/DigitLoops.h"

using namespace bcd;

namespace {

// e^|w| and its reciprocal.
struct HypExp {
    obcd2 e; // E = e^a
    obcd2 r; // R = 1 / E
};

// E := e^a; R := 1 / E when E is a finite non-zero number. Returns the
// status of that division, or 1 when E is not an ordinary number.
int hyp1(const obcd2* a, HypExp* h) {
    h->e = *a;
    expe(&h->e);
    if (obcd2_kind(&h->e) != 0 || jzero(&h->e)) {
        std::memset(h->r.b, 0, sizeof h->r.b);
        return 1;
    }
    h->r = smallWorkingInt(1);
    obcd2 e = h->e;
    return _divcal(&h->r, &e);
}

void negateWorking(obcd2* w) { _inv(w->b + CALDIG); }

// E - R for a non-negative argument, R - E for a negative one.
obcd2 hyp2(const HypExp& h, bool negative) {
    obcd2 e = h.e;
    obcd2 r = h.r;
    negateWorking(negative ? &e : &r);
    _addcal(&e, &r);
    return e;
}

bool isPlusInfinity(const obcd2* w) { return w->b[0] == KIND_INF && !wordNegative(obcd2_expword(w)); }

void halve(obcd2* w) {
    obcd2 two = smallWorkingInt(2);
    _divcal(w, &two);
}

// |w| and its sign.
obcd2 magnitudeOf(const obcd2* w, bool* negative) {
    obcd2 a = *w;
    *negative = wordNegative(obcd2_expword(&a));
    _abso(a.b + CALDIG);
    return a;
}

// Series set-up: p := w, s := w * w.
void tayl1(const obcd2* w, obcd2* p, obcd2* s) {
    *p = *w;
    *s = *w;
    obcd2 f = *w;
    _mulcal(s, &f);
}

// One term: p := p * s; w := w + c * p / d.
void taylor(obcd2* w, obcd2* p, const obcd2* s, int c, int d) {
    obcd2 f = *s;
    _mulcal(p, &f);
    obcd2 term = smallWorkingInt(c);
    obcd2 pp = *p;
    _mulcal(&term, &pp);
    obcd2 dd = smallWorkingInt(d);
    _divcal(&term, &dd);
    _addcal(w, &term);
}

// w + c1 w^3 / d1 + c2 w^5 / d2.
void series(obcd2* w, int c1, int d1, int c2, int d2) {
    obcd2 p;
    obcd2 s;
    tayl1(w, &p, &s);
    taylor(w, &p, &s, c1, d1);
    taylor(w, &p, &s, c2, d2);
}

bool belowE25(const obcd2* w) {
    const uint16_t word = obcd2_expword(w);
    return wordNegative(word) ? word < 0x6025 : word < 0x1025;
}

} // namespace

void _sinh(obcd2* w) {
    bool negative;
    const obcd2 a = magnitudeOf(w, &negative);
    HypExp h;
    if (hyp1(&a, &h) != 0 && isPlusInfinity(&h.e)) {
        *w = h.e;
        if (negative)
            negateWorking(w);
        return;
    }
    // A zero R (underflow for large arguments) leaves E / 2.
    *w = hyp2(h, negative);
    halve(w);
}

void _cosh(obcd2* w) {
    bool negative;
    const obcd2 a = magnitudeOf(w, &negative);
    HypExp h;
    if (hyp1(&a, &h) != 0 && isPlusInfinity(&h.e)) {
        *w = h.e;
        return;
    }
    obcd2 r = h.r;
    *w = h.e;
    _addcal(w, &r);
    halve(w);
}

void _tanh(obcd2* w) {
    bool negative;
    const obcd2 a = magnitudeOf(w, &negative);
    HypExp h;
    if (hyp1(&a, &h) != 0 && isPlusInfinity(&h.e)) {
        *w = smallWorkingInt(negative ? -1 : 1);
        return;
    }
    obcd2 d = h.e;
    obcd2 r = h.r;
    _addcal(&d, &r);
    *w = hyp2(h, negative);
    _divcal(w, &d);
}

void _asinh(obcd2* w) {
    bool negative;
    obcd2 a = magnitudeOf(w, &negative);
    if (wordExponent(obcd2_expword(&a)) < -2) {
        // ln(a + sqrt(1 + a^2)) takes the logarithm of a number near 1 and
        // keeps too few digits of a small result (asinh(7.87605009927232E-7)
        // lost its 15th): ln(1 + u) with u = a + a^2 / (1 + sqrt(1 + a^2)).
        obcd2 a2 = a;
        obcd2 f = a;
        _mulcal(&a2, &f);
        obcd2 r = a2;
        obcd2 one = smallWorkingInt(1);
        _addcal(&r, &one);
        _root(&r);
        one = smallWorkingInt(1);
        _addcal(&r, &one);
        _divcal(&a2, &r);
        f = a;
        _addcal(&a2, &f);
        fln(&a2);
        if (negative)
            negateWorking(&a2);
        *w = a2;
        return;
    }
    obcd2 s = a;
    if (belowE25(w)) { // beyond, w^2 + 1 equals w^2 in 23 digits and may overflow
        s = *w;
        obcd2 f = *w;
        _mulcal(&s, &f);
        obcd2 one = smallWorkingInt(1);
        _addcal(&s, &one);
        _root(&s);
    }
    _addcal(&a, &s);
    ln(&a);
    if (negative)
        negateWorking(&a);
    *w = a;
}

void _acosh(obcd2* w) {
    obcd2 s = *w;
    if (obcd2_expword(w) < 0x1025) {
        s = *w;
        obcd2 one = smallWorkingInt(1);
        _addcal(&s, &one);
        obcd2 lower = *w;
        obcd2 minusOne = smallWorkingInt(-1);
        _addcal(&lower, &minusOne);
        _mulcal(&s, &lower);
        _root(&s);
    }
    _addcal(w, &s);
    ln(w);
}

void _atanh(obcd2* w) {
    obcd2 num = *w;
    obcd2 one = smallWorkingInt(1);
    _addcal(&num, &one);
    obcd2 den = smallWorkingInt(1);
    obcd2 x = *w;
    _subcal(&den, &x);
    _divcal(&num, &den);
    ln(&num);
    if (obcd2_kind(&num) == 0)
        halve(&num);
    *w = num;
}

void _sinht(obcd2* w) { series(w, 1, 6, 1, 120); }
void _tanht(obcd2* w) { series(w, -1, 3, 2, 15); }
void _asinht(obcd2* w) { series(w, -1, 6, 3, 40); }
void _atanht(obcd2* w) { series(w, 1, 3, 1, 5); }
