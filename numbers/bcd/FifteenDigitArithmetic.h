// Short paths of the default back end for the values the public operations
// pass: 15 digits, their guard digits (d16-d23, the low 32 bits of an
// accumulator) zero. Products and quotients of two such values give the
// same digits as the general 23-digit loops; the public product and
// quotient, rounded and packed, give the same bytes as unpacking, the
// primitive, `_digint` and packing one after the other.
#pragma once

#include <cstdint>

#include "numbers/bcd/BcdAccumulator.h"

namespace bcd {

// Some nibble of x (16 packed digits) is above 9.
inline uint64_t nibblesAbove9(uint64_t x) { return (x >> 3) & ((x >> 2) | (x >> 1)) & 0x1111111111111111u; }

// The 15-digit form: guard digits and carry nibble zero, digits only.
inline bool fifteenDigits(Acc m) {
    const uint64_t high = static_cast<uint64_t>(m >> 32);
    return static_cast<uint32_t>(m) == 0 && high >> 60 == 0 && nibblesAbove9(high) == 0;
}

// a + b and a - b on 16 packed BCD digits, for sums below 10^16 (no carry
// out of the top nibble, which therefore always takes back its 6) and
// differences not below zero. A digit's 6 is three times the boundary bit
// above it shifted down three places.
inline uint64_t bcdAdd16(uint64_t a, uint64_t b) {
    const uint64_t t1 = a + 0x6666666666666666u;
    const uint64_t t2 = t1 + b;
    const uint64_t noCarry = ~(t2 ^ t1 ^ b) & 0x1111111111111110u;
    return t2 - (noCarry >> 3) * 3 - 0x6000000000000000u;
}
inline uint64_t bcdSub16(uint64_t a, uint64_t b) {
    const uint64_t t = a - b;
    const uint64_t borrows = (a ^ b ^ t) & 0x1111111111111110u;
    return t - (borrows >> 3) * 3;
}

// floor(m1 x m2 / 10^22) of two 15-digit accumulators: what the product's
// digit loop leaves for them.
Acc product15(Acc m1, Acc m2);

// The 23 truncated quotient digits of rem / divisor, both 15-digit
// accumulators with d1 set, rem already shifted below ten divisors.
Acc quotient15(Acc rem, Acc divisor);

// a := a x b and a := a / b rounded to 15 digits, for two ordinary numbers
// (kind nibble 0, d1 to d15 decimal digits with d1 set, exponent word in
// coded form and not zero) whose rounded result is again an ordinary
// number with the exponent the unrounded one has. Anything else (zero, a
// damaged value, a result beyond the exponent range, a rounding that
// carries out of d1) returns false and leaves a unchanged, for the general
// way to settle.
bool mulRounded15(obcd* a, const obcd* b);
// a := a + b, or a - b when subtract is set, likewise: false for a sum of
// zero too.
bool addRounded15(obcd* a, const obcd* b, bool subtract);
// The public sum's and difference's usual case, as divRounded15Or.
uint16_t addRounded15Or(obcd* a, obcd* b, uint16_t (*general)(obcd*, obcd*));
uint16_t subRounded15Or(obcd* a, obcd* b, uint16_t (*general)(obcd*, obcd*));
bool divRounded15(obcd* a, const obcd* b);
// The public quotient's usual case: a := a / b as divRounded15 has it,
// returning 0, or else general(a, b) and what it returns. The caller then
// keeps no frame of its own around the one-step way.
uint16_t divRounded15Or(obcd* a, obcd* b, uint16_t (*general)(obcd*, obcd*));

} // namespace bcd
