// Number literals and relation tests for the kernel's formulas.
//
// Coefficients are written as decimal text and turned into stored obcd
// values at compile time, so a table reads like the formula it serves. The
// relation tests ask Cal_relat on copies and test its answer by bit: a pair
// that cannot be ordered (an error value, undefined, true or false) answers
// false to every test, "not equal" included.
#pragma once

#include <bit>
#include <cstdint>

#include "numbers/CalArith.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/CalRelations.h"
#include "numbers/obcd.h"

namespace kernum {

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "1.5", "-0.25", "5E-16", "9.99E+999": at most 15 significant digits (more
// are a compile error, the literals being constant-evaluated).
constexpr obcd K(const char* text) {
    obcd x{};
    int i = 0;
    bool neg = false;
    if (text[i] == '-' || text[i] == '+') neg = text[i++] == '-';
    int beforePoint = -1; // digits before the point, counted once it is met
    int total = 0;        // digits read
    int first = -1;       // index of the first nonzero digit
    int count = 0;        // significant digits stored
    for (; text[i] && text[i] != 'E' && text[i] != 'e'; ++i) {
        const char c = text[i];
        if (c == '.') {
            beforePoint = total;
            continue;
        }
        if (!isDigit(c)) throw "bad digit";
        if (first < 0 && c != '0') first = total;
        if (first >= 0) {
            if (count == 15) {
                if (c != '0') throw "more than 15 digits";
            } else {
                const int nib = count + 1;
                const unsigned char d = static_cast<unsigned char>(c - '0');
                x.b[nib / 2] = static_cast<unsigned char>(x.b[nib / 2] | ((nib & 1) ? d : (d << 4)));
                ++count;
            }
        }
        ++total;
    }
    if (first < 0) return x; // zero: all bytes 0
    if (beforePoint < 0) beforePoint = total;
    int exp10 = beforePoint - first - 1;
    if (text[i] == 'E' || text[i] == 'e') {
        ++i;
        bool eneg = false;
        if (text[i] == '-' || text[i] == '+') eneg = text[i++] == '-';
        int e = 0;
        for (; text[i]; ++i) {
            if (!isDigit(text[i])) throw "bad exponent";
            e = e * 10 + (text[i] - '0');
        }
        exp10 += eneg ? -e : e;
    }
    const int word = exp10 + 1000;
    uint16_t w = static_cast<uint16_t>(((word / 1000) % 10) << 12 | ((word / 100) % 10) << 8 |
                                       ((word / 10) % 10) << 4 | (word % 10));
    if (neg) w = static_cast<uint16_t>(w + 0x5000);
    const bool little = std::endian::native == std::endian::little;
    x.b[CINDIG] = static_cast<unsigned char>(little ? (w & 0xFF) : (w >> 8));
    x.b[CINDIG + 1] = static_cast<unsigned char>(little ? (w >> 8) : (w & 0xFF));
    return x;
}

constexpr obcd kZero{};
constexpr obcd kOne = K("1");
constexpr obcd kTwo = K("2");
constexpr obcd kHalf = K("0.5");
constexpr obcd kSqrt2 = K("1.41421356237310");

inline obcd fromInt(int32_t n) {
    obcd v;
    Cal_longto_OBC(n, &v);
    return v;
}

inline obcd squared(obcd v) {
    Cal_square_OBC(&v);
    return v;
}

inline uint16_t relation(obcd a, obcd b) { return Cal_relat(&a, &b); }
inline uint16_t relation0(obcd a) { return Cal_relat0(&a); }

inline bool lt(const obcd& a, const obcd& b) { return (relation(a, b) & RLT) != 0; }
inline bool gt(const obcd& a, const obcd& b) { return (relation(a, b) & RGT) != 0; }
inline bool le(const obcd& a, const obcd& b) { return (relation(a, b) & (REQ | RLT)) != 0; }
inline bool ge(const obcd& a, const obcd& b) { return (relation(a, b) & (REQ | RGT)) != 0; }
inline bool eq(const obcd& a, const obcd& b) { return (relation(a, b) & REQ) != 0; }
// Not equal, and false for a pair that cannot be compared.
inline bool ne(const obcd& a, const obcd& b) { return (relation(a, b) & (RLT | RGT)) != 0; }

inline bool lt0(const obcd& a) { return (relation0(a) & RLT) != 0; }
inline bool gt0(const obcd& a) { return (relation0(a) & RGT) != 0; }
inline bool le0(const obcd& a) { return (relation0(a) & (REQ | RLT)) != 0; }
inline bool ge0(const obcd& a) { return (relation0(a) & (REQ | RGT)) != 0; }
inline bool eq0(const obcd& a) { return (relation0(a) & REQ) != 0; }

} // namespace kernum
