/*
 * Walks zero-terminated names one character at a time, so that lengths and cuts respect two-byte
 * characters, and turns integers into decimal text. CcodeCharBytes decides the step width for both
 * CcodeBLen and CcodeFitBytes, while CcodeCpy and CcodeCat move plain bytes and leave it to the
 * caller to provide room in dst.
 */
#include "apps/geometry-engine/GeometryText.h"

#include <cstdint>

#include "core/CalculatorCharset.h"

int CcodeCharBytes(const unsigned char* s) {
    if (!s || !*s) return 0;
    return IsLeadByte(*s) && s[1] ? 2 : 1;
}

int CcodeBLen(const unsigned char* s) {
    if (!s) return 0;
    int n = 0;
    while (s[n]) n += CcodeCharBytes(s + n);
    return n;
}

int CcodeFitBytes(const unsigned char* s, int max_bytes) {
    int n = 0;
    while (s && s[n]) {
        const int w = CcodeCharBytes(s + n);
        // A two-byte character that would straddle the limit is left out whole: with max_bytes 3
        // and two such characters, n stops at 2.
        if (n + w > max_bytes) break;
        n += w;
    }
    return n;
}

unsigned char* CcodeCpy(unsigned char* dst, const unsigned char* src) {
    if (!src) return dst;
    int i = 0;
    do {
        dst[i] = src[i];
    } while (src[i++]);
    return dst;
}

unsigned char* CcodeCat(unsigned char* dst, const unsigned char* src) {
    int end = 0;
    while (dst[end]) ++end;
    CcodeCpy(dst + end, src);
    return dst;
}

char* s_itoa(int value, char* buffer, short digits) {
    char* out = buffer;
    if (value == 0) {
        *out++ = '0';
        *out = 0;
        return buffer;
    }
    // Widened to 64 bits before the negation, because the smallest int has no positive counterpart
    // in 32 bits.
    int64_t magnitude = value;
    if (magnitude < 0) {
        *out++ = '-';
        magnitude = -magnitude;
    }
    int64_t place = 1;
    for (int i = 1; i < digits; ++i) place *= 10;
    bool started = false;
    for (int i = 0; i < (digits < 1 ? 1 : digits); ++i) {
        // The % 10 drops digits above the starting place: 1234 with digits 3 starts at place 100
        // and gives "234".
        const int digit = static_cast<int>(magnitude / place % 10);
        magnitude %= place;
        place /= 10;
        if (digit || started) {
            *out++ = static_cast<char>('0' + digit);
            started = true;
        }
        if (place == 0) break;
    }
    *out = 0;
    return buffer;
}
