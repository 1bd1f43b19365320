// The real constants of the number code, kept as stored obcd values.
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>

#include "numbers/obcd.h"

// A stored constant from its ten digit bytes and exponent word.
constexpr obcd ScConstant(std::initializer_list<unsigned char> digits, uint16_t word) {
    obcd x{};
    int i = 0;
    for (unsigned char d : digits) x.b[i++] = d;
    const unsigned char lo = static_cast<unsigned char>(word & 0xFF);
    const unsigned char hi = static_cast<unsigned char>(word >> 8);
    const bool little = std::endian::native == std::endian::little;
    x.b[CINDIG] = little ? lo : hi;
    x.b[CINDIG + 1] = little ? hi : lo;
    return x;
}

extern const obcd R1_em10;                   // 1e-10, the tiny threshold
extern const obcd R1_em15;                   // 1e-15, the square-root threshold
extern const obcd MAXIMUM_ACCEPTABLE_NUMBER; // 1e7
extern const obcd R180;
extern const obcd R200;
extern const obcd real_Pi;                   // 3.14159265358979
extern const obcd real_2pi;                  // 6.28318530717958
extern const obcd piby2;                     // 19 digits; bytes 8-9 hold digits 16-19
extern const obcd real_zero;
extern const obcd real_one;
