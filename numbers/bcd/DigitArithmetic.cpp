// Digit arithmetic of the default back end: packing, the four operations on
// the 23-digit working form, the rounded addition and subtraction, and
// rounding to 15 digits. Results are truncated exactly where the digit loops
// truncate, since that fixes the last digits every caller sees.
#include "numbers/bcd/BcdAccumulator.h"
#include "numbers/bcd/DefaultBackend.h"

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

// The operands of the public functions carry 15 digits: their guard digits
// (d16-d23, the low 32 bits of the accumulator) are zero. Products and
// quotients of two such values have shorter paths below that give the same
// digits as the general loops.

// The 15-digit form: guard digits and carry nibble zero, digits only.
bool fifteenDigits(Acc m) {
    const uint64_t high = static_cast<uint64_t>(m >> 32);
    return static_cast<uint32_t>(m) == 0 && high >> 60 == 0 &&
           ((high >> 3) & ((high >> 2) | (high >> 1)) & 0x1111111111111111u) == 0;
}

// a + b and a - b on 16 packed BCD digits, for sums below 10^16 (no carry
// out of the top nibble, which therefore always takes back its 6) and
// differences not below zero.
uint64_t bcdAdd16(uint64_t a, uint64_t b) {
    const uint64_t t1 = a + 0x6666666666666666u;
    const uint64_t t2 = t1 + b;
    const uint64_t noCarry = ~(t2 ^ t1 ^ b) & 0x1111111111111110u;
    return t2 - ((noCarry >> 2) | (noCarry >> 3)) - 0x6000000000000000u;
}
uint64_t bcdSub16(uint64_t a, uint64_t b) {
    const uint64_t t = a - b;
    const uint64_t borrows = (a ^ b ^ t) & 0x1111111111111110u;
    return t - ((borrows >> 2) | (borrows >> 3));
}

// Packed BCD numbers of 32 digits as two words, for the exact product.
struct Bcd32 {
    uint64_t hi, lo;
};

// a + b, for sums below 10^32. The low word's carry is the binary carry
// out of its top nibble (the digits carry a bias of 6 while they add).
Bcd32 bcdAdd32(Bcd32 a, Bcd32 b) {
    constexpr uint64_t sixes = 0x6666666666666666u;
    constexpr uint64_t carries = 0x1111111111111110u;
    const uint64_t t1 = a.lo + sixes;
    uint64_t t2;
    const uint64_t c = __builtin_add_overflow(t1, b.lo, &t2);
    const uint64_t n = ~(t2 ^ t1 ^ b.lo) & carries;
    const uint64_t lo = t2 - ((n >> 2) | (n >> 3)) - ((c - 1) & 0x6000000000000000u);
    const uint64_t h1 = a.hi + sixes;
    const uint64_t h2 = h1 + b.hi + c;
    const uint64_t nh = ~(h2 ^ h1 ^ b.hi) & carries;
    return {h2 - ((nh >> 2) | (nh >> 3)) - 0x6000000000000000u, lo};
}

// The product's digit loop: the partial product (high: its sixteen top
// digits, low: the digits shifted out below them, newest on top) shifted
// one digit right, plus a multiple of the multiplicand. The multiples carry
// a bias of 6 in every digit but the top one, which the addition's
// decimal correction takes back.
void productStep(uint64_t& high, uint64_t& low, uint64_t biasedMultiple) {
    low = low >> 4 | high << 60;
    const uint64_t x = high >> 4;
    const uint64_t t = x + biasedMultiple;
    const uint64_t noCarry = ~(t ^ x ^ biasedMultiple) & 0x1111111111111110u;
    high = t - ((noCarry >> 2) | (noCarry >> 3));
}

// The digit loop of the product adds the multiplicand times each digit of
// the multiplier, from d23 up, shifting one digit out between additions;
// since a shifted-out digit only ever drops a fraction, the loop ends with
// floor(M1 x M2 / 10^22) for the 23-digit integers M1 and M2. For two
// 15-digit mantissas m1 and m2 that is floor(m1 x m2 / 10^6), here the
// exact 30-digit product less its last six digits: the same loop in two
// halves that run side by side (the low eight digits of m2 and the high
// seven, each keeping the digits it shifts out), added at the end.
Acc product15(Acc m1, Acc m2) {
    const uint64_t a = static_cast<uint64_t>(m1 >> 32);
    const uint64_t b = static_cast<uint64_t>(m2 >> 32);
    uint64_t tab[10];
    const uint64_t ten = a << 4;
    tab[0] = 0;
    tab[1] = a;
    tab[2] = bcdAdd16(a, a);
    tab[9] = bcdSub16(ten, a);
    tab[3] = bcdAdd16(tab[2], a);
    tab[4] = bcdAdd16(tab[2], tab[2]);
    tab[8] = bcdSub16(ten, tab[2]);
    tab[7] = bcdSub16(tab[9], tab[2]);
    tab[5] = bcdAdd16(tab[3], tab[2]);
    tab[6] = bcdAdd16(tab[4], tab[2]);
    for (uint64_t& t : tab)
        t += 0x0666666666666666u;
    // Digit j of b from the bottom (d15 first) is worth 10^j; nibble 15 is
    // the carry nibble, zero.
    uint64_t highL = 0, lowL = 0, highU = 0, lowU = 0;
    for (int j = 0; j < 7; ++j) {
        productStep(highL, lowL, tab[(b >> (4 * j)) & 0xF]);
        productStep(highU, lowU, tab[(b >> (4 * (j + 8))) & 0xF]);
    }
    productStep(highL, lowL, tab[(b >> 28) & 0xF]);
    // m1 x (b mod 10^8) = highL x 10^7 + the seven digits below it;
    // m1 x (b div 10^8) = highU x 10^6 + six digits, worth 10^8 more.
    const Bcd32 lower{highL >> 36, highL << 28 | lowL >> 36};
    const Bcd32 upper{highU >> 8, highU << 56 | (lowU >> 40) << 32};
    const Bcd32 p = bcdAdd32(lower, upper);
    return static_cast<Acc>(p.hi) << 40 | p.lo >> 24;
}

// Restoring division of two 15-digit mantissas: both carry eight zero
// guard digits, and so does every remainder (a difference of multiples of
// the divisor, shifted left), so the loop runs on the top sixteen digits as
// binary integers below 10^17. rem is the dividend already shifted below
// ten divisors. Each quotient digit q is the number of multiples of the
// divisor not above the remainder, and the next remainder the least of the
// differences remainder - k x divisor that do not go below zero (as
// unsigned numbers, those that do are the largest): no branch on the
// digits, whose values a processor cannot foresee.
Acc quotient15(Acc rem, Acc divisor) {
    const auto binary16 = [](Acc x) {
        return eightDigitsToBinary(static_cast<uint32_t>(x >> 64)) * 100000000u +
               eightDigitsToBinary(static_cast<uint32_t>(x >> 32));
    };
    uint64_t t[10];
    t[0] = 0;
    t[1] = binary16(divisor);
    for (int k = 2; k < 10; ++k)
        t[k] = t[k - 1] + t[1];
    uint64_t r = binary16(rem);
    const auto step = [&t](uint64_t& x) {
        uint64_t d[10];
        unsigned q = 0;
        for (int k = 0; k < 10; ++k) {
            d[k] = x - t[k];
            q += x >= t[k];
        }
        const auto least = [](uint64_t u, uint64_t v) { return u < v ? u : v; };
        x = least(least(least(d[0], d[1]), least(d[2], d[3])), least(least(d[4], d[5]), least(least(d[6], d[7]), least(d[8], d[9]))));
        return q - 1;
    };
    // d1-d15 (nibble 0 the carry nibble, zero), then d16-d23; once the
    // remainder is zero the rest are zero.
    uint64_t high = 0;
    uint32_t low = 0;
    int pos = 1;
    for (; pos <= 15; ++pos) {
        high = high << 4 | step(r);
        if (r == 0)
            break;
        r *= 10;
    }
    if (pos <= 15)
        return static_cast<Acc>(high << (4 * (15 - pos))) << 32;
    for (pos = 16; pos <= ACC_LAST; ++pos) {
        low = low << 4 | step(r);
        if (r == 0)
            break;
        r *= 10;
    }
    if (pos <= ACC_LAST)
        low <<= 4 * (ACC_LAST - pos);
    return static_cast<Acc>(high) << 32 | low;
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
    // further digits are zero. The remainder stays below ten divisors, so
    // every step is an exact integer step and runs on binary values.
    Acc tab[10];
    tab[0] = 0;
    tab[1] = accToBinary(divisor);
    for (int k = 2; k < 10; ++k)
        tab[k] = tab[k - 1] + tab[1];
    rem = accToBinary(rem);
    Acc quotient = 0;
    for (int pos = 1; pos <= ACC_LAST; ++pos) {
        const unsigned q = rem >= tab[5] ? (rem >= tab[7] ? (rem >= tab[9] ? 9 : rem >= tab[8] ? 8 : 7) : (rem >= tab[6] ? 6 : 5))
                                         : (rem >= tab[3] ? (rem >= tab[4] ? 4 : 3) : (rem >= tab[2] ? 2 : rem >= tab[1] ? 1 : 0));
        rem -= tab[q];
        quotient |= digitAt(pos, q);
        if (rem == 0)
            break;
        rem *= 10;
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
    const auto above9 = [](uint64_t x) { return (x >> 3) & ((x >> 2) | (x >> 1)) & 0x1111111111111111u; };
    if (((high >> 56) & 0xF) != 0 && (above9(high) | above9(low)) == 0 && codedWord) {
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
