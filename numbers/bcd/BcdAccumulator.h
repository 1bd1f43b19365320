// Digit machinery of the default decimal back end, shared by its primitives
// (and by the transcendental routines built on them).
//
// An accumulator holds the 24 nibbles of an obcd2's bytes 0-11 in the same
// order: nibble 0 is the carry position (the tens digit of a sum or
// product), nibbles 1-23 are the digits d1..d23. It is packed BCD in the low
// 96 bits of one 128-bit integer, nibble k at bits 4*(23-k), so comparing two
// accumulators as unsigned integers compares them as 24-digit numbers.
// Sums and differences are BCD operations modulo 10^24 done with carry
// tricks on the whole word, never nibble by nibble.
//
// Exponents are handled as plain integers between decoding and encoding the
// BCD exponent word; the range tests are those of the stored form (results
// above 999 become infinity, below -999 zero).
//
// The back end keeps no state of its own: every routine works on its
// arguments and locals, so calls on different threads never meet. Routines
// added later must keep it that way (scratch values as locals).
#pragma once

#include <cstdint>
#include <cstring>

#include "numbers/obcd.h"

namespace bcd {

__extension__ typedef unsigned __int128 Acc;

constexpr int ACC_NIBBLES = 24;
constexpr int ACC_LAST = 23; // nibble of d23

// All 24 nibbles set.
constexpr Acc ACC_MASK = (static_cast<Acc>(1) << 96) - 1;
// Nibbles 1-23 (the carry nibble cleared), the `maskl` of the three words.
constexpr Acc ACC_DIGITS = (static_cast<Acc>(1) << 92) - 1;

namespace detail {
constexpr Acc repeatNibble(unsigned nibble, int count, int firstShift) {
    Acc r = 0;
    for (int i = 0; i < count; ++i)
        r |= static_cast<Acc>(nibble) << (firstShift + 4 * i);
    return r;
}
} // namespace detail

constexpr Acc ACC_SIXES = detail::repeatNibble(6, 24, 0);
// Bit 0 of nibbles 1..24 counted from the bottom: where a carry or borrow
// out of each of the 24 nibbles shows.
constexpr Acc ACC_CARRYBITS = detail::repeatNibble(1, 24, 4);

// Digit d at nibble k (0..23).
inline Acc digitAt(int k, unsigned d) { return static_cast<Acc>(d) << (4 * (ACC_LAST - k)); }

// The digit at nibble k.
inline unsigned nibbleOf(Acc a, int k) { return static_cast<unsigned>(a >> (4 * (ACC_LAST - k))) & 0xF; }

// Loads the accumulator from bytes 0-11 of w (`newdiv23`).
inline Acc newdiv23(const obcd2* w) {
    uint32_t hi;
    uint64_t lo;
    std::memcpy(&hi, w->b, 4);
    std::memcpy(&lo, w->b + 4, 8);
    return static_cast<Acc>(__builtin_bswap32(hi)) << 64 | __builtin_bswap64(lo);
}

// Stores the accumulator into bytes 0-11 of w.
inline void accstore(obcd2* w, Acc a) {
    const uint32_t hi = __builtin_bswap32(static_cast<uint32_t>(a >> 64));
    const uint64_t lo = __builtin_bswap64(static_cast<uint64_t>(a));
    std::memcpy(w->b, &hi, 4);
    std::memcpy(w->b + 4, &lo, 8);
}

// a + b modulo 10^24 (`addzan1`); *carry receives the carry out of nibble 0.
inline Acc addzan1(Acc a, Acc b, unsigned* carry = nullptr) {
    const Acc t1 = a + ACC_SIXES;
    const Acc t2 = t1 + b;
    const Acc t4 = t2 ^ t1 ^ b; // carries into each bit
    const Acc noCarry = ~t4 & ACC_CARRYBITS;
    const Acc r = t2 - ((noCarry >> 2) | (noCarry >> 3));
    if (carry)
        *carry = static_cast<unsigned>(r >> 96) & 1;
    return r & ACC_MASK;
}

// a - b modulo 10^24 (`subzan3`); *borrow receives the borrow out of nibble 0.
inline Acc subzan3(Acc a, Acc b, unsigned* borrow = nullptr) {
    const Acc t1 = a - b;
    const Acc borrows = (a ^ b ^ t1) & ACC_CARRYBITS; // borrow out of each nibble
    if (borrow)
        *borrow = static_cast<unsigned>(borrows >> 96) & 1;
    return (t1 - ((borrows >> 2) | (borrows >> 3))) & ACC_MASK;
}

// Shifts by n digits towards d23 (right) or towards the carry nibble (left);
// digits shifted out are lost, 24 or more clears the accumulator.
inline Acc rshift(Acc a, int n) { return n >= ACC_NIBBLES ? 0 : n <= 0 ? a : a >> (4 * n); }
inline Acc lshift(Acc a, int n) { return n >= ACC_NIBBLES ? 0 : n <= 0 ? a : (a << (4 * n)) & ACC_MASK; }

// Accumulator is zero (`zeroj`).
inline bool zeroj(Acc a) { return a == 0; }

// a >= b as 24-digit numbers (`div3`).
inline bool div3(Acc a, Acc b) { return a >= b; }

// 0 x m .. 9 x m: the multiples that the digit loops of multiplication and
// division add or subtract (9m must fit: a mantissa below 11.1, as every
// mantissa with a zero carry nibble is).
inline void multiples(Acc m, Acc tab[10]) {
    tab[0] = 0;
    tab[1] = m;
    for (int k = 2; k < 10; ++k)
        tab[k] = addzan1(tab[k - 1], m);
}

// Powers of ten as binary integers, 10^0 .. 10^24.
struct Pow10Table {
    Acc p[25];
};
constexpr Pow10Table makePow10Table() {
    Pow10Table t{};
    t.p[0] = 1;
    for (int i = 1; i < 25; ++i)
        t.p[i] = t.p[i - 1] * 10;
    return t;
}
inline constexpr Pow10Table ACC_POW10 = makePow10Table();
inline Acc accPow10(int k) { return ACC_POW10.p[k]; }

// The binary value of eight packed BCD digits.
inline uint64_t eightDigitsToBinary(uint32_t x) {
    x = (x & 0x0F0F0F0Fu) + ((x >> 4) & 0x0F0F0F0Fu) * 10;
    x = (x & 0x00FF00FFu) + ((x >> 8) & 0x00FF00FFu) * 100;
    return (x & 0xFFFFu) + (x >> 16) * 10000;
}

// The binary value of the 24-digit number held in an accumulator. The
// digit loops may run on binary integers where every step is an exact
// integer operation (no truncation modulo 10^24); the digits are the same.
inline Acc accToBinary(Acc a) {
    return static_cast<Acc>(eightDigitsToBinary(static_cast<uint32_t>(a >> 64))) * ACC_POW10.p[16] +
           eightDigitsToBinary(static_cast<uint32_t>(a >> 32)) * static_cast<Acc>(100000000) +
           eightDigitsToBinary(static_cast<uint32_t>(a));
}

// Packed BCD (up to eight digits) to binary (`dtoh`) and binary to packed BCD
// (`htod`, values below 10^8).
inline uint32_t dtoh(uint32_t v) {
    uint32_t r = 0;
    for (int shift = 28; shift >= 0; shift -= 4)
        r = r * 10 + ((v >> shift) & 0xF);
    return r;
}
inline uint32_t htod(uint32_t v) {
    uint32_t r = 0;
    for (int shift = 0; v != 0 && shift < 32; shift += 4) {
        r |= (v % 10) << shift;
        v /= 10;
    }
    return r;
}

// Exponent words of 1 and -1.
constexpr uint16_t WORD_ONE = 0x1000;
constexpr uint16_t WORD_MINUS_ONE = 0x6000;

// Exponent words: e + 1000 in four BCD digits, 0x5000 added when negative.
inline bool wordNegative(uint16_t word) { return word >= 0x5000; }
inline uint16_t wordMagnitude(uint16_t word) { return word >= 0x5000 ? static_cast<uint16_t>(word - 0x5000) : word; }
// Decimal exponent of a word (sign removed); the zero words give -1000.
inline int wordExponent(uint16_t word) {
    const unsigned u = wordMagnitude(word);
    return static_cast<int>((u >> 12) * 1000 + ((u >> 8) & 0xF) * 100 + ((u >> 4) & 0xF) * 10 + (u & 0xF)) - 1000;
}
// Word of exponent e (-999..999).
inline uint16_t exponentWord(int e, bool negative) {
    const unsigned v = static_cast<unsigned>(e + 1000);
    const unsigned bcdv = (v / 1000) << 12 | (v / 100 % 10) << 8 | (v / 10 % 10) << 4 | v % 10;
    return static_cast<uint16_t>(bcdv + (negative ? 0x5000 : 0));
}

// Special results. Infinity keeps the digit bytes other than byte 0.
void pmugendai(obcd2* w);                // plus infinity
void mmugendai(obcd2* w);                // minus infinity
void undef(obcd2* w);                    // undefined: byte 0 only
void newjzero1(obcd2* w);                // canonical zero: all bytes 0
void _cpy(obcd2* dst, const obcd2* src); // the twelve digit bytes

// Zero test: the word is 0 or 0x5000, or all 24 nibbles are zero. A value
// found zero is rewritten as canonical zero. Returns 1 for zero.
int jzero(obcd2* w);

// Normalisation of a result: mantissa m (carry nibble included), decimal
// exponent e and sign, written into w. A carry shifts right by one digit
// (dropping d23) and raises e; leading zeros shift out to the left. Above
// 999 gives infinity of the sign, below -999 or a zero mantissa canonical
// zero. Returns the status: 0 for an ordinary non-zero number, 1 otherwise.
int seikika(obcd2* w, Acc m, int e, bool negative);
// The same on w's own digits and exponent word.
int seikika(obcd2* w);

// Sign relation: 0 when the exponent words have the same sign, 5 otherwise.
int fugo(const obcd2* w1, const obcd2* w2);
// Exponents without sign: 1 first larger, 2 second larger, 0 equal.
int shisu(const obcd2* w1, const obcd2* w2);
// Mantissas (all 24 nibbles): 1 first larger, 2 second larger, 0 equal.
int kasu(const obcd2* w1, const obcd2* w2);
// Orders two operands by magnitude: afterwards *larger is the larger (or
// equal) one. Exchanges the pointers only.
void hikaku(const obcd2** larger, const obcd2** smaller);
// Exponent of w1 minus exponent of w2, signs ignored.
int shisusa(const obcd2* w1, const obcd2* w2);

// Clean-up rounding at 12 digits on an obcd2 (see the rounding routines).
void round23(obcd2* w);

} // namespace bcd
