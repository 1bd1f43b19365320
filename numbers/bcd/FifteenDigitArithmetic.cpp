#include "numbers/bcd/FifteenDigitArithmetic.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

using bcd::Acc;
using bcd::bcdAdd16;
using bcd::bcdSub16;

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


// a + b on packed digits, for sums below 10^16, two operations shorter than
// bcdAdd16: every digit takes back its 6 and the digits that carried get it
// again, in one address computation.
inline uint64_t shallowAdd(uint64_t a, uint64_t b) {
    constexpr uint64_t sixes = 0x6666666666666666u;
    const uint64_t biased = a + sixes;
    const uint64_t sum = biased + b;
    const uint64_t carried = ((sum ^ biased ^ b) & 0x1111111111111110u) >> 4;
    return (sum - sixes) + carried * 6;
}

#if defined(__x86_64__) && defined(__GNUC__)
// The first step's form wants fourteen registers at once, more than a
// build that keeps the frame pointer (the sanitizer's) leaves free.
#if defined(__SANITIZE_ADDRESS__)
#define QD_FRAME_POINTER_KEPT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QD_FRAME_POINTER_KEPT 1
#endif
#endif
#if defined(QD_FRAME_POINTER_KEPT)
constexpr bool kFirstStepInRegisters = false;
#else
constexpr bool kFirstStepInRegisters = true;
#endif

// A step of the quotient's digit loop (DivisorMultiples::step), written
// out: compilers turn the selections into branches when their values wait
// in memory (and a branch on a digit is mispredicted about half the time),
// and the order matters, since all the comparisons become ready at once:
// those on the longest path first (the leaves below 8, then the levels
// above them), so that the others do not hold them up, then the correction.
// The pair of 8 and 9 is wanted only at the top. After the selections, low
// holds the tagged multiple; where no borrow crossed into a digit's next,
// kept has its bit set, and the complement comes off in the same
// operations as the shift.
#define QD_DIGIT_STEP                           \
    "xorl %k[low], %k[low]\n\t"                 \
    "movq %[g2], %[high]\n\t"                   \
    "movq %[g6], %[middle]\n\t"                 \
    "movq %[g4], %[kept]\n\t"                   \
    "movq %[g8], %[top]\n\t"                    \
    "cmpq %[t1], %[r]\n\t"                      \
    "cmovaeq %[g1], %[low]\n\t"                 \
    "cmpq %[t3], %[r]\n\t"                      \
    "cmovaeq %[g3], %[high]\n\t"                \
    "cmpq %[t7], %[r]\n\t"                      \
    "cmovaeq %[g7], %[middle]\n\t"              \
    "cmpq %[t5], %[r]\n\t"                      \
    "cmovaeq %[g5], %[kept]\n\t"                \
    "cmpq %[t2], %[r]\n\t"                      \
    "cmovaeq %[high], %[low]\n\t"               \
    "cmpq %[t6], %[r]\n\t"                      \
    "cmovaeq %[middle], %[kept]\n\t"            \
    "cmpq %[t9], %[r]\n\t"                      \
    "cmovaeq %[g9], %[top]\n\t"                 \
    "cmpq %[t4], %[r]\n\t"                      \
    "cmovaeq %[kept], %[low]\n\t"               \
    "cmpq %[t8], %[r]\n\t"                      \
    "cmovaeq %[top], %[low]\n\t"                \
    "movq %[r], %[kept]\n\t"                    \
    "notq %[kept]\n\t"                          \
    "movq %[r], %[diff]\n\t"                    \
    "subq %[low], %[diff]\n\t"                  \
    "xorq %[low], %[kept]\n\t"                  \
    "xorq %[diff], %[kept]\n\t"                 \
    "andq %[bounds], %[kept]\n\t"               \
    "movq %[diff], %[r]\n\t"                    \
    "shlq $4, %[r]\n\t"                         \
    "addq %[lessSixes], %[r]\n\t"               \
    "leaq (%[kept],%[kept],2), %[kept]\n\t"     \
    "leaq (%[r],%[kept],2), %[r]"
#endif

// The multiples 0 d .. 9 d of a divisor of 15 packed digits under a zero
// top nibble (so 9 d < 10^16 fits a word), and beside each the multiple
// tagged with its count: k d - k x 2^60. Subtracting the tagged multiple
// leaves k in the top nibble, where the true difference, below one divisor,
// has a zero digit; the digit thus comes with the difference, not from a
// second selection.
struct DivisorMultiples {
    uint64_t t[10], tagged[10];

#if defined(__GNUC__)
    __attribute__((always_inline))
#endif
    void put(unsigned k, uint64_t v) {
        uint64_t tag = v - (uint64_t{k} << 60);
#if defined(__GNUC__)
        asm("" : "+r"(v), "+r"(tag));
#endif
        t[k] = v;
        tagged[k] = tag;
    }

    // Inlined into the quotient, whose first step takes some multiples
    // from the registers they were made in (an -O2 build made it a call).
#if defined(__GNUC__)
    __attribute__((always_inline))
#endif
    explicit DivisorMultiples(uint64_t d) {
        // At most two decimal additions deep, so the table is soon ready:
        // 10 d is a shift, and 5 d is 10 d halved digit by digit (shifted
        // three bits, where an odd digit leaves 8 in the nibble below it,
        // which should be 5).
        constexpr uint64_t units = 0x1111111111111111u;
        const uint64_t ten = d << 4;
        const uint64_t odd = d & units;
        const uint64_t five = (d << 3) - (odd + (odd << 1));
        // 2 d: each digit doubled, and 6 more where it reaches ten (a digit
        // of 5 or more, found by adding 3 to each), so that it carries.
        const uint64_t big = (d + 0x3333333333333333u) & 0x8888888888888888u;
        const uint64_t two = (d << 1) + (big >> 1) + (big >> 2);
        // Each entry is stored on its own: stores gathered into 16-byte
        // ones, or 16-byte reads of 8-byte stores, keep the first step
        // waiting until they have reached the cache. Written out rather
        // than looped over an array: an -O2 build kept the loop, and the
        // array on the stack, so every entry went through memory.
        put(0, 0);
        put(1, d);
        put(2, two);
        put(3, bcdSub16(five, two));
        put(4, bcdSub16(five, d));
        put(5, five);
        put(6, shallowAdd(five, d));
        put(7, shallowAdd(five, two));
        put(8, bcdSub16(ten, two));
        put(9, bcdSub16(ten, d));
    }

    // One step of restoring division on packed digits, for r < 10 d: the
    // quotient digit, and r becomes ten times what is left. The multiple to
    // take off is the largest not above r (packed digits compare as the
    // numbers they hold); a tree of selections, each steered by one
    // comparison that runs alongside the others, picks it without a branch
    // on digits a processor cannot foresee. The difference takes back 6 in
    // each digit that borrowed (none borrows from the next in doing so), and
    // the shift to ten times it drops the tag. The first step of a quotient
    // takes the multiples found last (3 d and 7 d, at the tree's first
    // level) from registers rather than reading them back from where they
    // were just stored, which would hold it up until the stores are done.
    template <bool First = false>
    unsigned step(uint64_t& r) const {
        constexpr uint64_t boundaries = 0x1111111111111110u;
        uint64_t difference;
#if defined(__x86_64__) && defined(__GNUC__)
        uint64_t low, high, middle, top, kept;
        const uint64_t lessSixes = 0u - boundaries * 6;
        if constexpr (First && kFirstStepInRegisters)
            asm(QD_DIGIT_STEP
                : [r] "+r"(r), [low] "=&r"(low), [high] "=&r"(high), [middle] "=&r"(middle), [kept] "=&r"(kept),
                  [top] "=&r"(top), [diff] "=&r"(difference)
                : [bounds] "r"(boundaries), [lessSixes] "r"(lessSixes), [t1] "m"(t[1]), [t2] "m"(t[2]),
                  [t3] "r"(t[3]), [t4] "m"(t[4]), [t5] "m"(t[5]), [t6] "m"(t[6]), [t7] "r"(t[7]), [t8] "m"(t[8]),
                  [t9] "m"(t[9]), [g1] "m"(tagged[1]), [g2] "r"(tagged[2]), [g3] "r"(tagged[3]), [g4] "m"(tagged[4]),
                  [g5] "m"(tagged[5]), [g6] "r"(tagged[6]), [g7] "r"(tagged[7]), [g8] "m"(tagged[8]),
                  [g9] "m"(tagged[9])
                : "cc");
        else
            asm(QD_DIGIT_STEP
                : [r] "+r"(r), [low] "=&r"(low), [high] "=&r"(high), [middle] "=&r"(middle), [kept] "=&r"(kept),
                  [top] "=&r"(top), [diff] "=&r"(difference)
                : [bounds] "r"(boundaries), [lessSixes] "r"(lessSixes), [t1] "m"(t[1]), [t2] "m"(t[2]),
                  [t3] "m"(t[3]), [t4] "m"(t[4]), [t5] "m"(t[5]), [t6] "m"(t[6]), [t7] "m"(t[7]), [t8] "m"(t[8]),
                  [t9] "m"(t[9]), [g1] "rm"(tagged[1]), [g2] "rm"(tagged[2]), [g3] "rm"(tagged[3]),
                  [g4] "rm"(tagged[4]), [g5] "rm"(tagged[5]), [g6] "rm"(tagged[6]), [g7] "rm"(tagged[7]),
                  [g8] "rm"(tagged[8]), [g9] "rm"(tagged[9])
                : "cc");
#else
        const uint64_t low = r >= t[2] ? (r >= t[3] ? tagged[3] : tagged[2]) : (r >= t[1] ? tagged[1] : 0);
        const uint64_t middle = r >= t[6] ? (r >= t[7] ? tagged[7] : tagged[6]) : (r >= t[5] ? tagged[5] : tagged[4]);
        const uint64_t high = r >= t[9] ? tagged[9] : tagged[8];
        const uint64_t taken = r >= t[8] ? high : r >= t[4] ? middle : low;
        const uint64_t same = ~(r ^ taken);
        difference = r - taken;
        const uint64_t kept = (same ^ difference) & boundaries;
        r = ((difference << 4) - boundaries * 6) + kept * 6;
#endif
        return static_cast<unsigned>(difference >> 60);
    }
};

#if !defined(__SIZEOF_INT128__)
// a >= b ? yes : no, selected: compilers make such a choice a branch, and
// a branch on a digit is mispredicted about as often as not.
inline uint64_t selectAtLeast(uint64_t a, uint64_t b, uint64_t yes, uint64_t no) {
#if defined(__x86_64__) && defined(__GNUC__)
    asm("cmpq %[b], %[a]\n\t"
        "cmovaeq %[yes], %[no]"
        : [no] "+r"(no)
        : [a] "r"(a), [b] "rme"(b), [yes] "rm"(yes)
        : "cc");
    return no;
#else
    const uint64_t all = 0u - static_cast<uint64_t>(a >= b);
    return (yes & all) | (no & ~all);
#endif
}
#endif

#if defined(__SIZEOF_INT128__)
// The binary value of 16 packed digits: pairs of digits, then of pairs, and
// so on, each pair's upper half counted at ten, a hundred, ten thousand
// and a hundred million times its lower's instead of at a power of two.
inline uint64_t binaryOfPacked(uint64_t x) {
    x -= ((x >> 4) & 0x0F0F0F0F0F0F0F0Fu) * (16 - 10);
    x -= ((x >> 8) & 0x00FF00FF00FF00FFu) * (256 - 100);
    x -= ((x >> 16) & 0x0000FFFF0000FFFFu) * (65536 - 10000);
    x -= (x >> 32) * ((uint64_t{1} << 32) - 100000000u);
    return x;
}

// Eight packed digits of two groups of four, n = g1 x 10^4 + g0 (each below
// 10^4), each in a 32-bit lane of one word: the lanes are split into
// hundreds and the rest (16-bit lanes), then into tens and units, by
// multiplications that stay inside their lanes, and the digits gathered.
inline uint64_t packedOfGroups(uint64_t g1, uint64_t g0) {
    uint64_t x = g1 << 32 | g0;
    // c / 100 = (c x 5243) >> 19 for c < 43699; the product stays below 2^26.
    x += (((x * 5243) >> 19) & 0x0000007F0000007Fu) * (65536 - 100);
    // m / 10 = (m x 103) >> 10 for m < 179; the product stays below 2^14.
    x += (((x * 103) >> 10) & 0x000F000F000F000Fu) * (16 - 10);
    x = (x | x >> 8) & 0x0000FFFF0000FFFFu;
    return (x | x >> 16) & 0xFFFFFFFFu;
}

// 16 packed digits of q < 10^16.
inline uint64_t packedOfBinary(uint64_t q) {
    const uint64_t high = q / 100000000u, low = q % 100000000u;
    return packedOfGroups(high / 10000u, high % 10000u) << 32 | packedOfGroups(low / 10000u, low % 10000u);
}

// floor(n / d) and the remainder, for a quotient below 2^64.
inline uint64_t divideWide(unsigned __int128 n, uint64_t d, uint64_t* remainder) {
#if defined(__x86_64__) && defined(__GNUC__)
    uint64_t q, r;
    asm("divq %[d]" : "=a"(q), "=d"(r) : "a"(static_cast<uint64_t>(n)), "d"(static_cast<uint64_t>(n >> 64)), [d] "rm"(d)
        : "cc");
    *remainder = r;
    return q;
#else
    const uint64_t q = static_cast<uint64_t>(n / d);
    *remainder = static_cast<uint64_t>(n - static_cast<unsigned __int128>(q) * d);
    return q;
#endif
}
#endif

// d1 to d15 of the quotient r / d for d <= r < 10 d (packed digits, d
// under a zero top nibble), rounded half away from zero at d16, under the
// carry nibble (which a rounding up of d1 would reach). In binary, both
// are integers below 10^16: the truncated digits are floor(r 10^14 / d),
// and d16 is 5 or more when twice the remainder reaches d. One division
// instruction and the conversions on either side of it are some six times
// fewer instructions than a digit loop on packed digits, and quicker.
uint64_t roundedQuotient(uint64_t r, uint64_t d) {
#if defined(__SIZEOF_INT128__)
    const uint64_t divisor = binaryOfPacked(d);
    const unsigned __int128 n = static_cast<unsigned __int128>(binaryOfPacked(r)) * 100000000000000u;
    uint64_t remainder;
    const uint64_t q = divideWide(n, divisor, &remainder);
    return packedOfBinary(q + (remainder >= divisor - remainder));
#else
    const DivisorMultiples m(d);
    uint64_t digits = m.step<true>(r);
    for (int i = 1; i < 14; ++i)
        digits = digits << 4 | m.step(r);
    const uint64_t next = bcdAdd16(digits, 1) << 4;
    const uint64_t last = m.step(r);
    const uint64_t truncated = digits << 4 | last;
    const uint64_t up = selectAtLeast(last, 9, next, truncated + 1);
    return selectAtLeast(r, m.t[5], up, truncated);
#endif
}

// An ordinary number (see mulRounded15): its digit word, kind nibble
// first, and its exponent and sign.
struct Ordinary {
    uint64_t digits;
    int exponent;
    bool negative;
};

// The exponent word, read with the two guard bytes before it: a copy of a
// number writes those four bytes at once, and a narrower read of part of a
// write still on its way waits until the write has reached the cache.
inline uint16_t tailWord(const obcd* x) {
    uint32_t tail;
    std::memcpy(&tail, x->b + 8, 4);
#if defined(__GNUC__)
    // Kept whole: the compiler would read the two bytes alone.
    asm("" : "+r"(tail));
#endif
    if constexpr (std::endian::native == std::endian::little)
        return static_cast<uint16_t>(tail >> 16);
    else
        return static_cast<uint16_t>(tail);
}

inline bool readOrdinary(const obcd* x, Ordinary* out) {
    uint64_t bytes;
    std::memcpy(&bytes, x->b, 8);
    const uint64_t digits = __builtin_bswap64(bytes);
    const uint16_t word = tailWord(x);
    const unsigned magnitude = bcd::wordMagnitude(word);
    // Kind nibble zero and d1 set; digits and word decimal; the word's top
    // digit 0 or 1 and the word not zero. Tested together: one branch.
    const bool ordinary = (digits - (uint64_t{1} << 56)) < (uint64_t{0xF} << 56) &&
                          (bcd::nibblesAbove9(digits) | bcd::nibblesAbove9(magnitude)) == 0 && magnitude - 1 < 0x1999;
    *out = {digits, bcd::wordExponent(word), bcd::wordNegative(word)};
    return ordinary;
}

#if !defined(__SIZEOF_INT128__)
// d1 to d15 rounded half away from zero (up when d16 is 5 or more, which
// is as likely as not: no branch on it); false when the rounding carries
// out of d1.
bool roundDigits(uint64_t* digits, bool up) {
    *digits = bcd::bcdAdd16(*digits, up);
    return *digits >> 60 == 0;
}
#endif

// What packing gives for a 15-digit result: the digits, two zero bytes and
// the exponent word.
void storeOrdinary(obcd* x, uint64_t digits, uint16_t word) {
    const uint64_t bytes = __builtin_bswap64(digits);
    std::memcpy(x->b, &bytes, 8);
    x->b[8] = x->b[9] = 0;
    obcd_setexpword(x, word);
}

// The digit loop of the product adds the multiplicand times each digit of
// the multiplier, from d23 up, shifting one digit out between additions;
// since a shifted-out digit only ever drops a fraction, the loop ends with
// floor(M1 x M2 / 10^22) for the 23-digit integers M1 and M2. For two
// 15-digit mantissas m1 and m2 that is floor(m1 x m2 / 10^6), here the
// exact 30-digit product less its last six digits: the same loop in two
// halves that run side by side (the low eight digits of m2 and the high
// seven, each keeping the digits it shifts out), added at the end. Kept
// here, beside the rounded product that inlines it (the public name would
// be reached through the library's symbol table).
inline Acc productOf15(Acc m1, Acc m2) {
    const uint64_t a = static_cast<uint64_t>(m1 >> 32);
    const uint64_t b = static_cast<uint64_t>(m2 >> 32);
    const uint64_t ten = a << 4;
    const uint64_t a2 = bcdAdd16(a, a);
    const uint64_t a9 = bcdSub16(ten, a);
    const uint64_t a3 = bcdAdd16(a2, a);
    const uint64_t a4 = bcdAdd16(a2, a2);
    const uint64_t a8 = bcdSub16(ten, a2);
    const uint64_t a7 = bcdSub16(a9, a2);
    const uint64_t a5 = bcdAdd16(a3, a2);
    const uint64_t a6 = bcdAdd16(a4, a2);
    // Each multiple is biased as it is stored: a pass over the stored table
    // was made into 16-byte loads of pairs of 8-byte stores, and each such
    // load waits until its stores have reached the cache.
    constexpr uint64_t bias = 0x0666666666666666u;
    const uint64_t tab[10] = {bias,      a + bias,  a2 + bias, a3 + bias, a4 + bias,
                              a5 + bias, a6 + bias, a7 + bias, a8 + bias, a9 + bias};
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

} // namespace

namespace bcd {

Acc product15(Acc m1, Acc m2) { return productOf15(m1, m2); }

// Restoring division of two 15-digit mantissas: both carry eight zero
// guard digits, and so does every remainder (a difference of multiples of
// the divisor, shifted left), so the loop runs on the top sixteen digits.
// rem is the dividend already shifted below ten divisors.
Acc quotient15(Acc rem, Acc divisor) {
    const DivisorMultiples m(static_cast<uint64_t>(divisor >> 32));
    uint64_t r = static_cast<uint64_t>(rem >> 32);
    // d1-d15 (nibble 0 the carry nibble, zero), then d16-d23; once the
    // remainder is zero the rest are zero.
    uint64_t high = 0;
    uint32_t low = 0;
    int pos = 1;
    for (; pos <= 15; ++pos) {
        high = high << 4 | m.step(r);
        if (r == 0)
            break;
    }
    if (pos <= 15)
        return static_cast<Acc>(high << (4 * (15 - pos))) << 32;
    for (pos = 16; pos <= ACC_LAST; ++pos) {
        low = low << 4 | m.step(r);
        if (r == 0)
            break;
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
#if defined(__SIZEOF_INT128__)
    // In binary: the exact product p of the two mantissas lies in [10^28,
    // 10^30); the loop's 23 digits are floor(p / 10^6), and its d1 to d15
    // and d16 are those of p over 10^14, or over 10^15 after a carry into
    // the tens (about as likely as not), which shifts one digit.
    const unsigned __int128 p =
        static_cast<unsigned __int128>(binaryOfPacked(x.digits)) * binaryOfPacked(y.digits);
    constexpr unsigned __int128 tens = static_cast<unsigned __int128>(10000000000000000u) * 10000000000000u;
    const bool carry = p >= tens;
    const uint64_t unit = carry ? 1000000000000000u : 100000000000000u;
    const int e = x.exponent + y.exponent + carry;
    if (e < -999 || e > 999)
        return false;
    uint64_t remainder;
    const uint64_t q = divideWide(p, unit, &remainder) + (remainder >= unit / 2);
    // Rounded up to 10^15: the carry out of d1 is the general way's.
    if (q >= 1000000000000000u)
        return false;
    const uint64_t digits = packedOfBinary(q);
#else
    Acc p = productOf15(static_cast<Acc>(x.digits) << 32, static_cast<Acc>(y.digits) << 32);
    // A carry into the tens (about as likely as not) shifts one digit.
    const bool carry = nibbleOf(p, 0) != 0;
    p >>= 4 * carry;
    const int e = x.exponent + y.exponent + carry;
    if (e < -999 || e > 999)
        return false;
    uint64_t digits = static_cast<uint64_t>(p >> 32);
    if (!roundDigits(&digits, (static_cast<unsigned>(p >> 28) & 0xF) >= 5))
        return false;
#endif
    storeOrdinary(a, digits, exponentWord(e, x.negative != y.negative));
    return true;
}

namespace {

// c ? yes : no, selected: compilers make such a choice a branch, and the
// sum's order, carry and signs are as often one way as the other.
inline uint64_t pick(bool c, uint64_t yes, uint64_t no) {
#if defined(__x86_64__) && defined(__GNUC__)
    asm("testb %[c], %[c]\n\t"
        "cmovneq %[yes], %[no]"
        : [no] "+r"(no)
        : [c] "q"(c), [yes] "rm"(yes)
        : "cc");
    return no;
#else
    const uint64_t all = 0u - static_cast<uint64_t>(c);
    return (yes & all) | (no & ~all);
#endif
}

// What d1 of a result at the larger one's exponent e adds to the word of
// e + 1000 for each count of leading zeros in its carry nibble and d1 on
// (0: a carry, 1: d1 set, more: a difference that lost digits): 1 - count
// in four digits' tens complement, so that the word is one decimal sum.
constexpr uint16_t kWordSteps[16] = {0x0001, 0x0000, 0x9999, 0x9998, 0x9997, 0x9996, 0x9995, 0x9994,
                                     0x9993, 0x9992, 0x9991, 0x9990, 0x9989, 0x9988, 0x9987, 0x9986};

// The larger of two ordinary numbers by exponent, then by digits (packed
// digits and coded magnitudes compare as the numbers they hold), on a tie
// the first: its digits, exponent magnitude and sign, and the smaller
// one's digits. Selected: the order is as often one way as the other.
struct Ordered {
    uint64_t large, small, word, sign;
};
inline Ordered order(uint64_t x, uint64_t y, uint64_t ma, uint64_t mb, uint64_t signA, uint64_t signB) {
#if defined(__x86_64__) && defined(__GNUC__)
    Ordered o{x, y, ma, signA};
    uint64_t scratch;
    // (ma:x) - (mb:y) borrows when b is the larger.
    asm("cmpq %[y], %[x]\n\t"
        "movq %[ma], %[scratch]\n\t"
        "sbbq %[mb], %[scratch]\n\t"
        "cmovbq %[y], %[large]\n\t"
        "cmovbq %[x], %[small]\n\t"
        "cmovbq %[mb], %[word]\n\t"
        "cmovbq %[signB], %[sign]"
        : [large] "+&r"(o.large), [small] "+&r"(o.small), [word] "+&r"(o.word), [sign] "+&r"(o.sign),
          [scratch] "=&r"(scratch)
        : [x] "r"(x), [y] "r"(y), [ma] "r"(ma), [mb] "r"(mb), [signB] "r"(signB)
        : "cc");
    return o;
#else
    const bool swap = (static_cast<unsigned __int128>(mb) << 64 | y) > (static_cast<unsigned __int128>(ma) << 64 | x);
    return {pick(swap, y, x), pick(swap, x, y), pick(swap, mb, ma), pick(swap, signB, signA)};
#endif
}

// hi:lo shifted left by count bits (below 64), the high word kept.
inline uint64_t shiftLeftFrom(uint64_t hi, uint64_t lo, unsigned count) {
#if defined(__x86_64__) && defined(__GNUC__)
    asm("shldq %%cl, %[lo], %[hi]" : [hi] "+r"(hi) : [lo] "r"(lo), "c"(count) : "cc");
    return hi;
#else
    return hi << count | (lo >> 1) >> (63 - count);
#endif
}

// The 23-digit sum or difference of the larger magnitude and the smaller
// one shifted to its exponent (digits beyond d23 dropped), normalised, then
// rounded at d16, as the general way has it, on 64-bit words: the larger
// mantissa has zeros from d16 down, so only the carry nibble to d15 take
// part in the decimal operation; below them lie the smaller one's
// shifted-out digits t (d16-d23), alone in a sum, and in a difference
// their tens complement, with a borrow out of them. Either way d1 to d16 of
// the result are the window of the first sixteen nibbles from the leading
// digit on, one shift of the two words: a sum has one leading zero or
// none, and a difference that loses more than one leading digit comes of
// exponents at most one apart and is exact in sixteen digits. Signs, order
// and leading zeros vary from pair to pair: both results are formed and
// one taken by selections, not by branches.
template <bool Subtract>
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline bool addRounded15Of(obcd* a, const obcd* b) {
    uint64_t bytesA, bytesB;
    std::memcpy(&bytesA, a->b, 8);
    std::memcpy(&bytesB, b->b, 8);
    const uint64_t x = __builtin_bswap64(bytesA), y = __builtin_bswap64(bytesB);
    const uint64_t wordA = tailWord(a), wordB = tailWord(b);
    // A coded word has bit 14 set when it holds the sign's 0x5000, and in
    // no other case; an uncoded word is left with a magnitude out of range.
    const uint64_t signA = wordA & 0x4000u, signB = (wordB & 0x4000u) ^ (Subtract ? 0x4000u : 0u);
    const uint64_t ma = wordA - (wordA & 0x4000u) * 5 / 4, mb = wordB - (wordB & 0x4000u) * 5 / 4;
    // The checks of the quotient: kind nibble zero and d1 set, magnitudes
    // within range, no nibble above 9.
    constexpr uint64_t lead = uint64_t{1} << 56, kinds = uint64_t{0xF} << 56;
    constexpr uint64_t sixes = 0x0666666666666666u;
    const uint64_t words = ma << 32 | mb;
    const uint64_t carries = ((x + sixes) ^ x) | ((y + sixes) ^ y) | ((words + sixes) ^ words);
    if (!((x - lead) < kinds && (y - lead) < kinds && ma - 1 < 0x1999 && mb - 1 < 0x1999 &&
          (carries & 0x1111111111111110u) == 0)) [[unlikely]]
        return false;
    // Both exponents in binary at once, each in its own 32-bit lane; how
    // far apart they are does not depend on which is the larger.
    uint64_t exponents = words - ((words >> 4) & 0x0F0F0F0F0F0F0F0Fu) * (16 - 10);
    exponents -= ((exponents >> 8) & 0x00FF00FF00FF00FFu) * (256 - 100);
    const int64_t between = static_cast<int64_t>(exponents >> 32) - static_cast<int64_t>(exponents & 0xFFFFu);
    const uint64_t apart = static_cast<uint64_t>(between < 0 ? -between : between);
    const Ordered o = order(x, y, ma, mb, signA, signB);
    // The smaller one's carry nibble to d15 (nibbles 0-15) and its d16-d23;
    // from 23 places on nothing is left.
    const unsigned __int128 shifted = (static_cast<unsigned __int128>(o.small) << 64) >> (4 * std::min<uint64_t>(apart, 31));
    const uint64_t s = static_cast<uint64_t>(shifted >> 64);
    const uint64_t t = static_cast<uint64_t>(shifted) >> 32;
    const uint64_t sum = bcdAdd16(o.large, s);
    // The difference: d1 to d15 less a borrow when t is not zero, and
    // below them t's tens complement (t is below 10^8).
    const uint64_t raw = o.large - s - (t != 0);
    const uint64_t borrows = (o.large ^ s ^ raw) & 0x1111111111111110u;
    const uint64_t difference = raw - (borrows >> 3) * 3;
    const uint64_t complement = bcdSub16(uint64_t{1} << 32, t);
    const bool same = signA == signB;
    const uint64_t high = pick(same, sum, difference);
    const uint64_t low = pick(same, t, complement) << 32;
    // Zero only for a difference of zero or of a single digit at d16 (left
    // to the general way); otherwise the carry nibble and d1 are not both
    // zero, and in a sum at most the carry nibble is.
    const unsigned zeros = static_cast<unsigned>(__builtin_clzll(high | 1)) & ~3u;
    const uint64_t normal = shiftLeftFrom(high, low, zeros);
    // d16 rounds half away from zero: with 6 added to each of d1 to d15 and
    // 11 to d16, each nibble carries where its decimal digit would, d16
    // when it is 5 or more; the digits that did not carry take back their
    // 6. A carry out of d1 leaves the word.
    constexpr uint64_t biases = 0x666666666666666Bu;
    uint64_t biased;
    const bool ten = __builtin_add_overflow(normal, biases, &biased);
    const uint64_t kept = ~(biased ^ normal ^ biases) & 0x1111111111111100u;
    const uint64_t digits = (biased - (kept >> 3) * 3 - 0x6000000000000000u) >> 4;
    // The exponent word: the larger one's magnitude, one more after a carry
    // and one less for each leading zero past d1, as one decimal sum on
    // four digits, which leaves a word out of range where the exponent is.
    const uint64_t step = kWordSteps[zeros >> 2];
    const uint64_t wordBiased = o.word + 0x6666u + step;
    const uint64_t wordKept = ~(wordBiased ^ (o.word + 0x6666u) ^ step) & 0x11110u;
    const uint64_t word = (wordBiased - (wordKept >> 3) * 3) & 0xFFFFu;
    // Rare ways out, to the general way: a difference of zero, a result
    // beyond the exponent range, a rounding that carries out of d1.
    if (high == 0 || word - 1 >= 0x1999u || ten) [[unlikely]]
        return false;
    storeOrdinary(a, digits, static_cast<uint16_t>(word + o.sign + (o.sign >> 2)));
    return true;
}

} // namespace

// The truncated quotient's d1 to d16 are those of the 23-digit one, and
// the rounding reads no further. Two 15-digit mantissas never give a
// quotient that rounds up to the next power of ten (it would have to lie
// within 5 x 10^-16 of it), so the exponent is known before the digits and
// its word is formed while they are found, and nothing after them can
// fail: only the result's address and word are kept across the loop (each
// value more kept across it costs the digit steps a register, and each
// step a move or a load). Both numbers are checked at once, with one
// branch: what comes before the digit loop delays its start.
uint16_t divRounded15Or(obcd* a, obcd* b, uint16_t (*general)(obcd*, obcd*)) {
    uint64_t bytesA, bytesB;
    std::memcpy(&bytesA, a->b, 8);
    std::memcpy(&bytesB, b->b, 8);
    const uint64_t x = __builtin_bswap64(bytesA), y = __builtin_bswap64(bytesB);
    const uint16_t wordA = tailWord(a), wordB = tailWord(b);
    const uint64_t ma = wordMagnitude(wordA), mb = wordMagnitude(wordB);
    // Kind nibble zero and d1 set, the words' magnitudes within range, and
    // no nibble above 9: such a nibble is one that carries when 6 is added
    // to every digit (d1 into the kind nibble).
    constexpr uint64_t lead = uint64_t{1} << 56, kinds = uint64_t{0xF} << 56;
    constexpr uint64_t sixes = 0x0666666666666666u;
    const uint64_t words = ma << 32 | mb;
    const uint64_t carries = ((x + sixes) ^ x) | ((y + sixes) ^ y) | ((words + sixes) ^ words);
    // The rare ways out are laid out after the digits, so that the usual
    // path runs straight through without a taken branch.
    if (!((x - lead) < kinds && (y - lead) < kinds && ma - 1 < 0x1999 && mb - 1 < 0x1999 &&
          (carries & 0x1111111111111110u) == 0)) [[unlikely]]
        return general(a, b);
    const bool below = x < y;
    // The exponent word in decimal too, with no conversion: e + 1000 =
    // (ex + 1000) + 1000 - (ey + 1000) - below, one decimal difference with
    // below as the borrow into its last digit (a digit that borrowed takes
    // back 6). e lies within range when that is 1 to 1999; a difference
    // below zero leaves the high bits set.
    const uint64_t minuend = ma + 0x1000u;
    const uint64_t difference = minuend - mb - below;
    const uint64_t borrows = (minuend ^ mb ^ difference) & 0x11110u;
    const uint64_t biased = difference - (borrows >> 3) * 3;
    if (biased - 1 > 0x1998u) [[unlikely]]
        return general(a, b);
    // The words are coded: bit 14 is set in those that hold the sign's
    // 0x5000, and in no others.
    const uint64_t sign = (wordA ^ wordB) & 0x4000u;
    const uint16_t word = static_cast<uint16_t>(biased + sign + (sign >> 2));
    const uint64_t rem = below ? x << 4 : x;
    storeOrdinary(a, roundedQuotient(rem, y), word);
    return 0;
}

namespace {
uint16_t refuse(obcd*, obcd*) { return 1; }
} // namespace

uint16_t addRounded15Or(obcd* a, obcd* b, uint16_t (*general)(obcd*, obcd*)) {
    return addRounded15Of<false>(a, b) ? 0 : general(a, b);
}

uint16_t subRounded15Or(obcd* a, obcd* b, uint16_t (*general)(obcd*, obcd*)) {
    return addRounded15Of<true>(a, b) ? 0 : general(a, b);
}

bool addRounded15(obcd* a, const obcd* b, bool subtract) {
    return subtract ? addRounded15Of<true>(a, b) : addRounded15Of<false>(a, b);
}

bool divRounded15(obcd* a, const obcd* b) {
    // The one-step way never writes b.
    return divRounded15Or(a, const_cast<obcd*>(b), refuse) == 0;
}

} // namespace bcd
