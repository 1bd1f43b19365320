#include "numbers/bcd/FifteenDigitArithmetic.h"

#include <cstring>

namespace {

using bcd::Acc;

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


// The sixteen packed digits of a word (nibble 0 first) as a binary integer.
uint64_t sixteenDigitsToBinary(uint64_t x) {
    return bcd::eightDigitsToBinary(static_cast<uint32_t>(x >> 32)) * 100000000u +
           bcd::eightDigitsToBinary(static_cast<uint32_t>(x));
}

// r >= bound ? a : b. The comparisons of a quotient digit go either way at
// random; a branch on them would be mispredicted about half the time, and
// compilers turn these selections into branches when their values wait in
// memory, so on x86-64 the selection is written out.
inline uint64_t pickIfAtLeast(uint64_t r, uint64_t bound, uint64_t a, uint64_t b) {
#if defined(__x86_64__) && defined(__GNUC__)
    asm("cmpq %[bound], %[r]\n\tcmovaeq %[a], %[b]" : [b] "+r"(b) : [r] "r"(r), [bound] "r"(bound), [a] "r"(a) : "cc");
    return b;
#else
    return r >= bound ? a : b;
#endif
}

// Sixteen quotient digits of r / d for d <= r < 10 d, as binary integers
// below 10^16, packed with the first digit in the top nibble: restoring
// division that stops at the digit the rounding to 15 digits reads. The
// multiple of d to take off is the largest not above the remainder; a tree
// of selections, each steered by one comparison that runs alongside the
// others, picks it without a branch on digits a processor cannot foresee.
// The next remainder, ten times the difference, waits only for that tree:
// the tree picks ten times the multiple, with the digit in the top bits
// (the remainders stay below 10^17 < 2^57), and the subtraction drops them.
uint64_t quotient16(uint64_t r, uint64_t d) {
    constexpr int tagShift = 59;
    constexpr uint64_t valueBits = (uint64_t{1} << tagShift) - 1;
    uint64_t t[10], tagged[10];
    t[0] = 0;
    tagged[0] = 0;
    for (int k = 1; k < 10; ++k) {
        t[k] = t[k - 1] + d;
        tagged[k] = (t[k] << 3) + (t[k] << 1) + (uint64_t{static_cast<unsigned>(k)} << tagShift);
    }
    uint64_t digits = 0;
    for (int i = 0; i < 16; ++i) {
        const uint64_t low = pickIfAtLeast(r, t[2], pickIfAtLeast(r, t[3], tagged[3], tagged[2]), pickIfAtLeast(r, t[1], tagged[1], 0));
        const uint64_t middle = pickIfAtLeast(r, t[6], pickIfAtLeast(r, t[7], tagged[7], tagged[6]), pickIfAtLeast(r, t[5], tagged[5], tagged[4]));
        const uint64_t high = pickIfAtLeast(r, t[9], tagged[9], tagged[8]);
        const uint64_t taken = pickIfAtLeast(r, t[8], high, pickIfAtLeast(r, t[4], middle, low));
        digits = digits << 4 | taken >> tagShift;
        r = ((r << 3) + (r << 1) - taken) & valueBits;
    }
    return digits;
}

// An ordinary number (see mulRounded15): its digit word, kind nibble
// first, and its exponent and sign.
struct Ordinary {
    uint64_t digits;
    int exponent;
    bool negative;
};

bool readOrdinary(const obcd* x, Ordinary* out) {
    uint64_t bytes;
    std::memcpy(&bytes, x->b, 8);
    const uint64_t digits = __builtin_bswap64(bytes);
    const uint16_t word = obcd_expword(x);
    if (digits >> 60 != 0 || ((digits >> 56) & 0xF) == 0 || bcd::nibblesAbove9(digits) != 0 || !obcd_word_is_coded(word) ||
        bcd::wordMagnitude(word) == 0)
        return false;
    *out = {digits, bcd::wordExponent(word), bcd::wordNegative(word)};
    return true;
}

// d1 to d15 rounded by d16, half away from zero; false when the rounding
// carries out of d1.
bool roundByDigit16(uint64_t* digits, unsigned d16) {
    if (d16 >= 5)
        *digits = bcd::bcdAdd16(*digits, 1);
    return *digits >> 60 == 0;
}

// What packing gives for a 15-digit result: the digits, two zero bytes and
// the exponent word.
void storeOrdinary(obcd* x, uint64_t digits, int e, bool negative) {
    const uint64_t bytes = __builtin_bswap64(digits);
    std::memcpy(x->b, &bytes, 8);
    x->b[8] = x->b[9] = 0;
    obcd_setexpword(x, bcd::exponentWord(e, negative));
}

} // namespace

namespace bcd {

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

// The product's 23 digits (a carry drops d23), then the rounding, which
// reads d16: as the general way has it, with the exponent checked after
// the carry.
bool mulRounded15(obcd* a, const obcd* b) {
    Ordinary x, y;
    if (!readOrdinary(a, &x) || !readOrdinary(b, &y))
        return false;
    Acc p = product15(static_cast<Acc>(x.digits) << 32, static_cast<Acc>(y.digits) << 32);
    int e = x.exponent + y.exponent;
    if (nibbleOf(p, 0) != 0) {
        p >>= 4;
        ++e;
    }
    if (e < -999 || e > 999)
        return false;
    uint64_t digits = static_cast<uint64_t>(p >> 32);
    if (!roundByDigit16(&digits, static_cast<unsigned>(p >> 28) & 0xF))
        return false;
    storeOrdinary(a, digits, e, x.negative != y.negative);
    return true;
}

// The truncated quotient's d1 to d16 are those of the 23-digit one, and
// the rounding reads no further.
bool divRounded15(obcd* a, const obcd* b) {
    Ordinary x, y;
    if (!readOrdinary(a, &x) || !readOrdinary(b, &y))
        return false;
    int e = x.exponent - y.exponent;
    uint64_t rem = x.digits;
    if (rem < y.digits) {
        --e;
        rem <<= 4;
    }
    if (e < -999 || e > 999)
        return false;
    const uint64_t q = quotient16(sixteenDigitsToBinary(rem), sixteenDigitsToBinary(y.digits));
    uint64_t digits = q >> 4;
    if (!roundByDigit16(&digits, static_cast<unsigned>(q) & 0xF))
        return false;
    storeOrdinary(a, digits, e, x.negative != y.negative);
    return true;
}

} // namespace bcd
