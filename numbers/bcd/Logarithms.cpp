// Logarithms of the default back end by pseudo-division: the argument is
// split into factors (1 + 10^-k) and their tabled logarithms are summed.
#include "numbers/Primitives.h"
#include "numbers/bcd/DefaultBackend.h"
#include "numbers/bcd/DigitLoops.h"
#include "numbers/bcd/TranscendentalTables.h"

using namespace bcd;

namespace {

// S * 10^-(k0+1), normalised, negated on request.
obcd2 logScaled(Acc s, int k0, bool negative) {
    obcd2 r{};
    seikika(&r, s, -1 - k0, negative);
    return r;
}

// A logarithm found as log10 is turned natural by dividing by log10 e.
void lnFromLog10(obcd2* w) {
    if (obcd2_kind(w) != 0 || jzero(w))
        return;
    obcd2 d = loge;
    _divcal(w, &d);
}

} // namespace

void _log(obcd2* w) {
    if (jzero(w)) {
        mmugendai(w);
        return;
    }
    const int e = wordExponent(obcd2_expword(w));
    const Acc m = newdiv23(w);
    // e >= 0: y = m from P0 = 1. e < 0: y = 10 from P0 = m, giving
    // -log10(10 / m), to which e + 1 is added.
    Acc a = e >= 0 ? subzan3(m, ACC_UNIT) : subzan3(ACC_TEN, m);
    const Acc p = e >= 0 ? ACC_UNIT : m;
    int k0 = 0;
    Acc s = 0;
    if (a != 0) {
        k0 = leadingDigitZeros(a);
        a = lshift(a, k0);
        s = logmain(a, p, k0);
    }
    obcd2 r = logScaled(s, k0, e < 0);
    obcd2 integral = smallWorkingInt(e >= 0 ? e : e + 1);
    _addcal(&r, &integral);
    *w = r;
}

void _ln(obcd2* w) {
    _log(w);
    lnFromLog10(w);
}

void _flog(obcd2* w) {
    const uint16_t word = obcd2_expword(w);
    // Far from 0 the sum 1 + w loses nothing that matters.
    if ((word >= 0x1001 && word <= 0x4FFF) || word >= 0x5999) {
        obcd2 one = smallWorkingInt(1);
        _addcal(w, &one);
        if (obcd2_kind(w) == 0)
            _log(w);
        return;
    }
    if (jzero(w))
        return;
    // Near 0 the digits of w themselves start the division, so tiny
    // arguments keep their relative precision.
    const bool negative = wordNegative(word);
    const int ew = wordExponent(word);
    Acc p = ACC_UNIT;
    int k0 = -ew;
    if (negative) { // y = 1 from P0 = 1 + w: the sum is -log10(1 + w)
        obcd2 sum = smallWorkingInt(1);
        obcd2 x = *w;
        _addcal(&sum, &x);
        p = newdiv23(&sum);
        k0 = wordExponent(obcd2_expword(&sum)) - ew;
    }
    const Acc s = logmain(newdiv23(w), p, k0);
    *w = logScaled(s, k0, negative);
}

void _fln(obcd2* w) {
    flog(w);
    lnFromLog10(w);
}
