// Exponentials of the default back end: the argument is split by
// pseudo-division into tabled logarithms of factors (1 + 10^-k), and the
// factors are multiplied back together by shifts and additions.
#include "numbers/bcd/Exponentials.h"

#include "numbers/bcd/DefaultBackend.h"
#include "numbers/bcd/DigitLoops.h"
#include "numbers/bcd/TranscendentalTables.h"

using namespace bcd;

namespace {

// What expmain keeps for expmain1: the argument's sign and integer part.
struct ExpSplit {
    bool negative = false;
    int integral = 0;
};

// w := 10^|f| - 1 for the fractional part f of w (w != 0), unnormalised:
// the digits hold (10^|f| - 1) * 10^(k0+1) in the scale of d1. Returns 1
// (w := +inf) when |w| >= 1000.
int expmain(obcd2* w, ExpSplit* split) {
    const uint16_t word = obcd2_expword(w);
    split->negative = wordNegative(word);
    const int e = wordExponent(word);
    const Acc m = newdiv23(w);
    QuotientDigits qd;
    Acc a = m;
    uint16_t resultWord = wordMagnitude(word);
    if (e >= 0) {
        const int n = e + 1; // integer digits
        if (n >= 4) {
            pmugendai(w);
            return 1;
        }
        int integral = 0;
        for (int k = 1; k <= n; ++k)
            integral = integral * 10 + static_cast<int>(nibbleOf(m, k));
        split->integral = integral;
        a = lshift(m, n) & ACC_DIGITS; // ten times the fraction
        resultWord = 0x0999;
    } else {
        // Below 10^-23 the loop starts at position 23 and reads the digits
        // as m * 10^-24; the exponent word scales the result back.
        qd.k0 = -1 - e < 23 ? -1 - e : 23;
    }
    epdAll(a, &qd, log00);
    accstore(w, epm(qd));
    obcd2_setexpword(w, resultWord);
    return 0;
}

// w holds 10^f: applies the integer part and the sign.
int expmain1(obcd2* w, const ExpSplit& split) {
    const uint16_t word = obcd2_expword(w);
    obcd2_setexpword(w, exponentWord(wordExponent(word) + split.integral, false));
    if (!split.negative)
        return 0;
    obcd2 one = smallWorkingInt(1);
    const int status = _divcal(&one, w);
    *w = one;
    return status;
}

} // namespace

int bcd::exp10WithStatus(obcd2* w) {
    if (jzero(w)) {
        *w = smallWorkingInt(1);
        return 1;
    }
    ExpSplit split;
    if (expmain(w, &split) != 0) {
        if (split.negative)
            newjzero1(w);
        return 1;
    }
    seikika(w);
    obcd2 one = smallWorkingInt(1);
    int status = _addcal(w, &one);
    if (obcd2_kind(w) == 0)
        status = expmain1(w, split);
    return status;
}

void _exp(obcd2* w) { exp10WithStatus(w); }

void _fexp(obcd2* w) {
    const uint16_t word = obcd2_expword(w);
    if ((word >= 0x1000 && word <= 0x4FFF) || word >= 0x6000) {
        exp10WithStatus(w);
        if (obcd2_kind(w) == 0) {
            obcd2 minusOne = smallWorkingInt(-1);
            _addcal(w, &minusOne);
        }
        return;
    }
    if (jzero(w))
        return;
    // Without the 1 added, tiny arguments keep their relative precision.
    ExpSplit split;
    expmain(w, &split);
    seikika(w);
    if (!split.negative)
        return;
    // 10^-x - 1 = -a / (1 + a) = -1 / (1 / a + 1) with a = 10^x - 1.
    obcd2 t = smallWorkingInt(1);
    _divcal(&t, w);
    if (obcd2_kind(&t) == 0) {
        obcd2 one = smallWorkingInt(1);
        _addcal(&t, &one);
        if (obcd2_kind(&t) == 0) {
            obcd2 r = smallWorkingInt(-1);
            _divcal(&r, &t);
            *w = r;
            return;
        }
    }
    *w = t;
}

void _expe(obcd2* w) {
    obcd2 factor = loge;
    if (_mulcal(w, &factor) == 0) {
        exp10WithStatus(w);
        return;
    }
    // The product underflowed: e^w is 1 to every digit kept.
    *w = smallWorkingInt(1);
}
