// Digit arithmetic of the default back end: packing, the four operations on
// the 23-digit working form, the rounded addition and subtraction, and
// rounding to 15 digits. Results are truncated exactly where the digit loops
// truncate, since that fixes the last digits every caller sees.
#include "numbers/bcd/BcdAccumulator.h"
#include "numbers/bcd/DefaultBackend.h"
#include "numbers/bcd/FifteenDigitArithmetic.h"

namespace bcd {

void pmugendai(obcd2* w) {
    w->b[0] = KIND_INF;
    obcd2_setexpword(w, EXPW_INFP);
}

void mmugendai(obcd2* w) {
    w->b[0] = KIND_INF;
    obcd2_setexpword(w, EXPW_INFM);
}

void undef(obcd2* w) { w->b[0] = KIND_UNDEF; }

void newjzero1(obcd2* w) { std::memset(w->b, 0, sizeof w->b); }

void _cpy(obcd2* dst, const obcd2* src) { std::memcpy(dst->b, src->b, 12); }

int jzero(obcd2* w) {
    const uint16_t word = obcd2_expword(w);
    if (word == 0 || word == 0x5000 || newdiv23(w) == 0) {
        newjzero1(w);
        return 1;
    }
    return 0;
}

int seikika(obcd2* w, Acc m, int e, bool negative) {
    if (nibbleOf(m, 0) != 0) {
        m >>= 4;
        ++e;
        if (e > 999) {
            accstore(w, m);
            negative ? mmugendai(w) : pmugendai(w);
            return 1;
        }
    } else {
        if (m == 0) {
            newjzero1(w);
            return 1;
        }
        // Leading zero digits from d1 on: the carry nibble is zero here.
        const uint64_t hi = static_cast<uint64_t>(m >> 64);
        const int lz = hi != 0 ? __builtin_clzll(hi) : 64 + __builtin_clzll(static_cast<uint64_t>(m));
        const int k = (lz - 32) / 4 - 1;
        m <<= 4 * k;
        e -= k;
    }
    if (e < -999) {
        newjzero1(w);
        return 1;
    }
    accstore(w, m);
    obcd2_setexpword(w, exponentWord(e, negative));
    return 0;
}

int seikika(obcd2* w) {
    const uint16_t word = obcd2_expword(w);
    return seikika(w, newdiv23(w), wordExponent(word), wordNegative(word));
}

int fugo(const obcd2* w1, const obcd2* w2) {
    return wordNegative(obcd2_expword(w1)) == wordNegative(obcd2_expword(w2)) ? 0 : 5;
}

int shisu(const obcd2* w1, const obcd2* w2) {
    const uint16_t u1 = wordMagnitude(obcd2_expword(w1));
    const uint16_t u2 = wordMagnitude(obcd2_expword(w2));
    return u1 > u2 ? 1 : u1 < u2 ? 2 : 0;
}

int kasu(const obcd2* w1, const obcd2* w2) {
    const Acc m1 = newdiv23(w1);
    const Acc m2 = newdiv23(w2);
    return m1 > m2 ? 1 : m1 < m2 ? 2 : 0;
}

void hikaku(const obcd2** larger, const obcd2** smaller) {
    const int s = shisu(*larger, *smaller);
    if (s == 2 || (s == 0 && kasu(*larger, *smaller) == 2)) {
        const obcd2* t = *larger; // change
        *larger = *smaller;
        *smaller = t;
    }
}

int shisusa(const obcd2* w1, const obcd2* w2) {
    return wordExponent(obcd2_expword(w1)) - wordExponent(obcd2_expword(w2));
}

} // namespace bcd

using namespace bcd;

namespace {

// Packed decimal numbers of up to 32 digits, for the general quotient:
// a + b for sums below 10^32, a - b for a >= b.
constexpr Acc DIGITS32_SIXES = ~static_cast<Acc>(0) / 15 * 6;
constexpr Acc DIGITS32_CARRIES = ~static_cast<Acc>(0) / 15 << 4;
Acc add32Digits(Acc a, Acc b) {
    const Acc t1 = a + DIGITS32_SIXES;
    const Acc t2 = t1 + b;
    const Acc noCarry = ~(t2 ^ t1 ^ b) & DIGITS32_CARRIES;
    return t2 - ((noCarry >> 2) | (noCarry >> 3)) - (static_cast<Acc>(6) << 124);
}
Acc sub32Digits(Acc a, Acc b) {
    const Acc t = a - b;
    const Acc borrows = (a ^ b ^ t) & DIGITS32_CARRIES;
    return t - ((borrows >> 2) | (borrows >> 3));
}

// The same number with every nibble a decimal digit: a nibble above 9
// keeps its value by carrying into the next.
Acc decimalDigits(Acc a) {
    Acc r = 0;
    unsigned carry = 0;
    for (int shift = 0; shift < 128 && (a != 0 || carry != 0); shift += 4) {
        unsigned v = static_cast<unsigned>(a & 0xF) + carry;
        a >>= 4;
        carry = v >= 10;
        v -= carry * 10;
        r |= static_cast<Acc>(v) << shift;
    }
    return r;
}

// Negates an exponent word in place; zero stays zero.
void negateWordOf(obcd2* w) { _inv(w->b + CALDIG); }

// Steps 2-9 of the addition; `rounded` applies the cancellation rule.
int addMagnitudes(obcd2* w1, obcd2* w2, bool rounded) {
    const bool z1 = jzero(w1) != 0;
    const bool z2 = jzero(w2) != 0;
    if (z1) {
        std::memcpy(w1->b, w2->b, 14);
        return z2 ? 1 : 0;
    }
    if (z2)
        return 0;
    const bool sameSign = fugo(w1, w2) == 0;
    const obcd2* large = w1;
    const obcd2* small = w2;
    hikaku(&large, &small);
    const int d = shisusa(large, small);
    const uint16_t largeWord = obcd2_expword(large);
    const Acc l = newdiv23(large);
    const Acc s = rshift(newdiv23(small), d);
    Acc m = sameSign ? addzan1(l, s) : subzan3(l, s);
    // Cancellation: nothing left in the carry nibble and d1..d13 means the
    // remainder is noise from the last digits; make it exactly zero.
    if (rounded && (m >> (4 * (ACC_LAST - 13))) == 0)
        m = 0;
    return seikika(w1, m, wordExponent(largeWord), wordNegative(largeWord));
}

} // namespace

void _ext(obcd* x, obcd2* w) {
    std::memcpy(w->b, x->b, 8);
    std::memset(w->b + CDIGIT, 0, 4);
    obcd2_setexpword(w, obcd_expword(x));
    w->b[14] = w->b[15] = 0;
}

void _rtn(obcd2* w, obcd* x) {
    std::memcpy(x->b, w->b, 8);
    x->b[8] = x->b[9] = 0;
    obcd_setexpword(x, obcd2_expword(w));
}

int _addcal(obcd2* w1, obcd2* w2) { return addMagnitudes(w1, w2, false); }

int _subcal(obcd2* w1, obcd2* w2) {
    negateWordOf(w2);
    return addMagnitudes(w1, w2, false);
}

int _addcalrnd(obcd2* w1, obcd2* w2) { return addMagnitudes(w1, w2, true); }

int _subcalrnd(obcd2* w1, obcd2* w2) {
    negateWordOf(w2);
    return addMagnitudes(w1, w2, true);
}

int _mulcal(obcd2* w1, obcd2* w2) {
    if (jzero(w1))
        return 1;
    if (jzero(w2)) {
        newjzero1(w1);
        return 1;
    }
    const uint16_t word1 = obcd2_expword(w1);
    const uint16_t word2 = obcd2_expword(w2);
    const bool negative = wordNegative(word1) != wordNegative(word2);
    const int e = wordExponent(word1) + wordExponent(word2);
    if (e < -1000) {
        newjzero1(w1);
        return 1;
    }
    if (e > 999) {
        negative ? mmugendai(w1) : pmugendai(w1);
        return 1;
    }
    const Acc m1 = newdiv23(w1);
    const Acc m2 = newdiv23(w2);
    if (fifteenDigits(m1) && fifteenDigits(m2))
        return seikika(w1, product15(m1, m2), e, negative);
    // A nibble above 9 (a damaged value read from a file) adds nothing
    // rather than reading past the table.
    Acc tab[16];
    multiples(m1, tab);
    for (int k = 10; k < 16; ++k)
        tab[k] = 0;
    Acc digits = m2;
    // From d23 up to d1: shift the partial product right one digit (the
    // digit shifted out is lost), then add the multiplicand times the digit.
    // Trailing zero digits only shift a zero accumulator: skip them.
    int pos = ACC_LAST;
    if (digits != 0) {
        const uint64_t lo = static_cast<uint64_t>(digits);
        const int tz = lo != 0 ? __builtin_ctzll(lo) : 64 + __builtin_ctzll(static_cast<uint64_t>(digits >> 64));
        pos -= tz / 4;
        digits >>= 4 * (tz / 4);
    }
    Acc acc = 0;
    for (; pos >= 1; --pos) {
        acc = addzan1(acc >> 4, tab[static_cast<unsigned>(digits) & 0xF]);
        digits >>= 4;
    }
    return seikika(w1, acc, e, negative);
}

int _divcal(obcd2* w1, obcd2* w2) {
    if (jzero(w2)) {
        undef(w1);
        return 1;
    }
    if (jzero(w1))
        return 1;
    const uint16_t word1 = obcd2_expword(w1);
    const uint16_t word2 = obcd2_expword(w2);
    const bool negative = wordNegative(word1) != wordNegative(word2);
    Acc rem = newdiv23(w1);
    const Acc divisor = newdiv23(w2);
    int e = wordExponent(word1) - wordExponent(word2);
    // Both normalised (d1 set), the remainder stays below ten divisors.
    const bool short15 =
        fifteenDigits(rem) && fifteenDigits(divisor) && nibbleOf(rem, 1) != 0 && nibbleOf(divisor, 1) != 0;
    if (rem < divisor) {
        --e;
        rem = lshift(rem, 1);
    }
    if (e < -999) {
        newjzero1(w1);
        return 1;
    }
    if (e > 999) {
        negative ? mmugendai(w1) : pmugendai(w1);
        return 1;
    }
    if (short15)
        return seikika(w1, quotient15(rem, divisor), e, negative);
    // Restoring division: each quotient digit is the largest q with
    // q x divisor <= remainder; once the remainder is exactly zero all
    // further digits are zero. A damaged value's nibbles above 9 count as
    // their value (its digits are carried into decimal form first), so its
    // nine multiples may pass 24 digits: the loop runs on 32.
    const Acc d = decimalDigits(divisor);
    Acc tab[10];
    tab[0] = 0;
    for (int k = 1; k < 10; ++k)
        tab[k] = add32Digits(tab[k - 1], d);
    rem = decimalDigits(rem);
    Acc quotient = 0;
    for (int pos = 1; pos <= ACC_LAST; ++pos) {
        const unsigned q = rem >= tab[5] ? (rem >= tab[7] ? (rem >= tab[9] ? 9 : rem >= tab[8] ? 8 : 7) : (rem >= tab[6] ? 6 : 5))
                                         : (rem >= tab[3] ? (rem >= tab[4] ? 4 : 3) : (rem >= tab[2] ? 2 : rem >= tab[1] ? 1 : 0));
        rem = sub32Digits(rem, tab[q]);
        quotient |= digitAt(pos, q);
        if (rem == 0)
            break;
        rem <<= 4;
    }
    return seikika(w1, quotient, e, negative);
}

void _digint(obcd2* w) {
    if (obcd2_kind(w) != 0)
        return;
    const uint16_t word = obcd2_expword(w);
    uint64_t high;
    uint32_t low;
    std::memcpy(&high, w->b, 8);
    std::memcpy(&low, w->b + CDIGIT, 4);
    high = __builtin_bswap64(high);
    low = __builtin_bswap32(low);
    if (word == 0 || word == 0x5000 || (high == 0 && low == 0))
        return;
    // A normalised value whose rounding does not carry out of d1 keeps its
    // place and its exponent word (when the word is in coded form): only
    // d1-d15 change, by at most one unit in d15.
    const bool codedWord = (word & (word << 1 | word << 2) & 0x0888) == 0;
    if (((high >> 56) & 0xF) != 0 && (nibblesAbove9(high) | nibblesAbove9(low)) == 0 && codedWord) {
        const uint64_t rounded = low >> 28 >= 5 ? bcdAdd16(high, 1) : high;
        if (rounded >> 60 == 0) {
            const uint64_t be = __builtin_bswap64(rounded);
            std::memcpy(w->b, &be, 8);
            std::memset(w->b + CDIGIT, 0, 4);
            return;
        }
    }
    Acc m = static_cast<Acc>(high) << 32 | low;
    m = addzan1(m, digitAt(16, 5));
    seikika(w, m, wordExponent(word), wordNegative(word));
    std::memset(w->b + CDIGIT, 0, 4); // d16..d23
}
