// Conversions between obcd and binary integers, decimal shifts and
// exponents of the default back end. The interface layer checks kinds and
// ranges first; values outside a routine's contract still give a defined
// (if meaningless) result rather than undefined behaviour.
#include "numbers/bcd/BcdAccumulator.h"
#include "numbers/bcd/DefaultBackend.h"

using namespace bcd;

namespace {

// x := v for |v| <= 99999, all twelve bytes. The BCD digits go to bytes 0-3
// with the first at d1.
void putSmallInteger(obcd* x, int v) {
    std::memset(x->b, 0, sizeof x->b);
    if (v == 0)
        return;
    const bool negative = v < 0;
    const uint32_t digits = htod(static_cast<uint32_t>(negative ? -v : v));
    int k = 1;
    while (k < 5 && digits >= (1u << (4 * k)))
        ++k;
    const uint32_t placed = digits << (4 * (5 - k) + 8);
    x->b[0] = static_cast<unsigned char>(placed >> 24);
    x->b[1] = static_cast<unsigned char>(placed >> 16);
    x->b[2] = static_cast<unsigned char>(placed >> 8);
    x->b[3] = static_cast<unsigned char>(placed);
    obcd_setexpword(x, static_cast<uint16_t>((negative ? WORD_MINUS_ONE : WORD_ONE) + (k - 1)));
}

// The integer value of x from its units digit up to 10^9 (so the value
// modulo 10^10), signed. Digits below the units digit are ignored.
int64_t integerOf(obcd* x) {
    if (x->b[0] == 0 && x->b[1] == 0 && x->b[2] == 0 && x->b[3] == 0)
        return 0;
    obcd2 w;
    _ext(x, &w);
    const uint16_t word = obcd2_expword(&w);
    const int s = 14 - wordExponent(word); // brings the units digit to d15
    Acc m = s >= 0 ? rshift(newdiv23(&w), s) : lshift(newdiv23(&w), -s);
    m >>= 4 * (ACC_LAST - 15);
    int64_t v = 0;
    int64_t place = 1;
    for (int i = 0; i < 10; ++i) {
        v += static_cast<int64_t>(static_cast<unsigned>(m) & 0xF) * place;
        m >>= 4;
        place *= 10;
    }
    return wordNegative(word) ? -v : v;
}

// Multiplies by 10^n through the exponent word: overflow gives infinity of
// the sign, underflow zero (the digit bytes and the word cleared).
uint16_t shiftExponent(unsigned char* digitBytes, int digitCount, unsigned char* wordAt, int n) {
    const uint16_t word = bcd_getword(wordAt);
    const bool negative = wordNegative(word);
    const int e = wordExponent(word) + n;
    if (word == 0 || word == 0x5000 || e < -999) {
        std::memset(digitBytes, 0, digitCount);
        bcd_setword(wordAt, 0);
    } else if (e > 999) {
        digitBytes[0] = KIND_INF;
        bcd_setword(wordAt, negative ? EXPW_INFM : EXPW_INFP);
    } else {
        bcd_setword(wordAt, exponentWord(e, negative));
    }
    return 0;
}

} // namespace

void _wtoo(int n, obcd* x) { putSmallInteger(x, static_cast<int16_t>(n)); }

int16_t _otow(obcd* x, int16_t* out) {
    const int16_t v = static_cast<int16_t>(integerOf(x));
    *out = v;
    return v;
}

void _ltoo(int32_t n, obcd* x) {
    std::memset(x->b, 0, sizeof x->b);
    if (n == 0)
        return;
    const bool negative = n < 0;
    uint64_t mag = negative ? -static_cast<int64_t>(n) : n;
    // Ten digits with the units digit at d10, exponent 9, then normalised.
    Acc m = 0;
    for (int pos = 10; pos >= 1; --pos) {
        m |= digitAt(pos, static_cast<unsigned>(mag % 10));
        mag /= 10;
    }
    obcd2 w{};
    seikika(&w, m, 9, negative);
    std::memcpy(x->b, w.b, 8);
    obcd_setexpword(x, obcd2_expword(&w));
}

int32_t _otol(obcd* x, int32_t* out) {
    const int32_t v = static_cast<int32_t>(integerOf(x));
    *out = v;
    return v;
}

uint16_t _shift(obcd* x, int16_t n) { return shiftExponent(x->b, 8, x->b + CINDIG, n); }

uint16_t _shifts(obcd2* w, int16_t n) { return shiftExponent(w->b, 12, w->b + CALDIG, n); }

void _expnt(obcd* x) {
    const uint16_t word = obcd_expword(x);
    if (wordMagnitude(word) == 0)
        return; // zero has no exponent; it stays zero
    putSmallInteger(x, wordExponent(word));
}

int16_t _wexpnt(void* word) { return static_cast<int16_t>(wordExponent(bcd_getword(word))); }

uint16_t _hexdec(int n) {
    // The ten-thousands digit falls outside the 16-bit result.
    return static_cast<uint16_t>(htod(static_cast<uint32_t>(n) % 10000));
}

uint16_t _dechex(uint32_t b) { return static_cast<uint16_t>(dtoh(b & 0xFFFFF)); }
