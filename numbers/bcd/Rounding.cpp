// Integer part, fraction, roundings and sign words of the default back end.
#include "numbers/bcd/BcdAccumulator.h"
#include "numbers/bcd/DefaultBackend.h"

using namespace bcd;

namespace {

// Adds `digit` at digit n (1..23), keeps the carry nibble and d1..d(n-1),
// and normalises: the common core of _cintx and _rndupx.
void roundAtDigit(obcd2* w, int n, unsigned digit) {
    if (n < 1 || n > ACC_LAST)
        return;
    const uint16_t word = obcd2_expword(w);
    Acc m = addzan1(newdiv23(w), digitAt(n, digit));
    // Keeps the top n nibbles. With n = 3 and digit 5, 1.25 becomes 1.30 and then 1.3; with n = 1
    // only the carry survives, so 7 gives 10 and 3 gives 0.
    m &= lshift(ACC_MASK, ACC_NIBBLES - n);
    seikika(w, m, wordExponent(word), wordNegative(word));
}

} // namespace

void _fix(obcd2* w) {
    if (jzero(w))
        return;
    const uint16_t word = obcd2_expword(w);
    const int e = wordExponent(word);
    if (e < 0) {
        newjzero1(w);
        return;
    }
    // From exponent 22 on, all 23 digits belong to the integer part, so nothing is left to clear.
    if (e >= 22)
        return;
    const Acc m = newdiv23(w) & lshift(ACC_MASK, 22 - e); // clears d(e+2)..d23
    seikika(w, m, e, wordNegative(word));
}

void _frac(obcd2* w) {
    if (jzero(w))
        return;
    const uint16_t word = obcd2_expword(w);
    const int e = wordExponent(word);
    if (e < 0)
        return;
    if (e >= 22) {
        newjzero1(w);
        return;
    }
    // Shifting by e + 1 brings the first decimal to d1 and the last integer digit into the carry
    // nibble, which the mask clears: 123.45 (e = 2) shifts by 3 and leaves 0.45.
    const Acc m = lshift(newdiv23(w), e + 1) & ACC_DIGITS;
    seikika(w, m, -1, wordNegative(word));
}

void _intg(obcd2* w) {
    const obcd2 xdat = *w;
    const bool negative = wordNegative(obcd2_expword(w));
    _fix(w);
    // _fix cuts toward zero, so a negative value that lost digits needs one more step down: -2.5
    // becomes -2, then -3, while -3 stays.
    if (negative && newdiv23(w) != newdiv23(&xdat)) {
        obcd2 minusOne{};
        minusOne.b[0] = 0x01;
        obcd2_setexpword(&minusOne, WORD_MINUS_ONE);
        _addcal(w, &minusOne);
    }
}

void _cint(obcd2* w) {
    obcd2 a{};
    a.b[0] = 0x05;
    // One half with the operand's sign, so ties go away from zero: 2.5 gives 3 and -2.5 gives -3.
    obcd2_setexpword(&a, wordNegative(obcd2_expword(w)) ? 0x5999 : 0x0999);
    if (_addcal(w, &a) == 0)
        _fix(w);
}

void _cintx(obcd2* w, int n) {
    if (obcd2_kind(w) != 0)
        return;
    roundAtDigit(w, n, 5);
}

void _rndupx(obcd2* w, int n) { roundAtDigit(w, n, 9); }

void _round(obcd* x) {
    obcd2 w;
    _ext(x, &w);
    const Acc m = newdiv23(&w);
    const unsigned tail = static_cast<unsigned>(m >> (4 * (ACC_LAST - 15))) & 0xFFFF; // d12..d15
    const Acc kept = m & ~(static_cast<Acc>(0xFFFF) << (4 * (ACC_LAST - 15)));
    // BCD nibbles compare in decimal order. After d1..d11 = 12345678901, tail 9993 gives
    // 12345678902, tail 0004 gives 12345678901, and tail 5000 returns with x unwritten.
    if (tail >= 0x9991 && tail <= 0x9999) {
        const uint16_t word = obcd2_expword(&w);
        seikika(&w, addzan1(kept, digitAt(11, 1)), wordExponent(word), wordNegative(word));
    } else if (tail <= 0x0009) {
        accstore(&w, kept);
    } else {
        return;
    }
    _rtn(&w, x);
}

void bcd::round23(obcd2* w) {
    const Acc m = newdiv23(w);
    const unsigned tail = static_cast<unsigned>(m >> (4 * (ACC_LAST - 15))) & 0xFFF; // d13..d15
    const Acc kept = m & ~((static_cast<Acc>(1) << (4 * (ACC_LAST - 12))) - 1);    // d13..d23 cleared
    // Only d13..d15 decide, and the bounds are uneven: 993 goes up, 007 goes down, and 008 to 992
    // keep all 23 digits.
    if (tail >= 0x993 && tail <= 0x999) {
        const uint16_t word = obcd2_expword(w);
        seikika(w, addzan1(kept, digitAt(12, 1)), wordExponent(word), wordNegative(word));
    } else if (tail <= 0x007) {
        accstore(w, kept);
    }
}

void _abso(void* word) {
    const uint16_t v = bcd_getword(word);
    if (v >= 0x5000)
        bcd_setword(word, static_cast<uint16_t>(v - 0x5000));
}

void _inv(void* word) {
    const uint16_t v = bcd_getword(word);
    // Adding the sign offset to a zero word would make 0x5000, a negative zero that word tests for
    // 0 would miss.
    if (v == 0)
        return;
    bcd_setword(word, static_cast<uint16_t>(v >= 0x5000 ? v - 0x5000 : v + 0x5000));
}

void _sgn(obcd* x) {
    const uint16_t word = obcd_expword(x);
    if (word == 0)
        return;
    std::memset(x->b, 0, 8);
    x->b[0] = 0x01;
    obcd_setexpword(x, wordNegative(word) ? WORD_MINUS_ONE : WORD_ONE);
}
