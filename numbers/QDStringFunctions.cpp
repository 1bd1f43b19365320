/*
 * Copies, appends, compares, measures and converts C strings in which a byte from 0x80 to 0xFE
 * opens a two-byte character. Copying by whole characters goes through qdsCopyChars, which reports
 * the bytes and characters moved and leaves the terminator to its caller. The byte copies and
 * appends work on single bytes and can cut a character in half. The number functions share one
 * parser, one decimal writer and one hexadecimal writer, and differ mainly in the cast that
 * narrows the value.
 */
#include "numbers/QDStringFunctions.h"

#include <climits>
#include <cstring>

namespace {

bool qdsLead(unsigned char c) { return c >= 0x80 && c <= 0xFE; }

// Byte width of the character at p (0 at the terminator).
int qdsCharWidth(const char* p) {
    if (!*p)
        return 0;
    // A lead byte right before the terminator counts as one byte, so a walk by widths stops at the
    // terminator instead of stepping over it.
    return (qdsLead(static_cast<unsigned char>(*p)) && p[1]) ? 2 : 1;
}

struct QdsCopied {
    int bytes = 0;
    int chars = 0;
};

// Copies whole characters: at most maxChars of them and at most room bytes.
// Writes no terminator.
QdsCopied qdsCopyChars(char* dst, const char* src, int maxChars, int room) {
    QdsCopied c;
    while (c.chars < maxChars) {
        const int w = qdsCharWidth(src + c.bytes);
        // A character that does not fit whole ends the copy: with room 2, 'a' followed by a
        // two-byte character copies 1 byte.
        if (w == 0 || c.bytes + w > room)
            break;
        std::memcpy(dst + c.bytes, src + c.bytes, static_cast<size_t>(w));
        c.bytes += w;
        ++c.chars;
    }
    return c;
}

// A result equal to size means no terminator was found within size bytes; the append functions
// then leave dst alone.
int qdsBoundedLen(const char* s, int size) {
    int n = 0;
    while (n < size && s[n])
        ++n;
    return n;
}

unsigned char qdsLowerAscii(unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c; }

// Capital two-byte letters count as their small forms.
unsigned char qdsFoldLead(const unsigned char* p) {
    return (p[0] == 0xEC && p[1] >= 0x01 && p[1] <= 0xDF) ? 0xED : p[0];
}

// Reads the sign run and digits; the value wraps modulo 2^32.
uint32_t qdsParse(const char* s) {
    if (!s)
        return 0;
    while (*s == ' ' || *s == '\t')
        ++s;
    bool negative = false;
    for (; *s == '+' || *s == '-'; ++s)
        if (*s == '-')
            negative = !negative;
    uint32_t v = 0;
    for (; *s >= '0' && *s <= '9'; ++s)
        v = v * 10u + static_cast<uint32_t>(*s - '0');
    // Unsigned subtraction avoids signed overflow: 5 becomes 4294967291, which the callers' casts
    // turn into -5.
    return negative ? 0u - v : v;
}

char* qdsDecimal(int64_t value, char* text) {
    if (!text)
        return nullptr;
    char digits[24];
    int n = 0;
    // The values passed in this file come from at most 32 bits, so negating in 64 bits cannot
    // overflow: -2147483648 gives 2147483648.
    uint64_t m = value < 0 ? static_cast<uint64_t>(-value) : static_cast<uint64_t>(value);
    do {
        digits[n++] = static_cast<char>('0' + m % 10);
        m /= 10;
    } while (m);
    char* p = text;
    if (value < 0)
        *p++ = '-';
    while (n)
        *p++ = digits[--n];
    *p = 0;
    return text;
}

char* qdsHex(uint32_t value, char* text, int n) {
    if (!text)
        return nullptr;
    static const char hexDigits[] = "0123456789ABCDEF";
    for (int i = 0; i < n; ++i) {
        const int shift = 4 * (n - 1 - i);
        // Shifting a 32-bit value by 32 or more is undefined, so positions beyond the eighth digit
        // from the right get '0'. A small n keeps the low digits: 0x1234 with n 2 gives 34.
        text[i] = shift < 32 ? hexDigits[(value >> shift) & 0xF] : '0';
    }
    text[n > 0 ? n : 0] = 0;
    return text;
}

} // namespace

char* QD_StringCopy(char* dst, const char* src) {
    if (!dst)
        return nullptr;
    const QdsCopied c = src ? qdsCopyChars(dst, src, INT_MAX, INT_MAX) : QdsCopied{};
    dst[c.bytes] = 0;
    return dst;
}

char* QD_StringCopy(char* dst, const char* src, int dstSize) {
    if (!dst || dstSize <= 0)
        return dst;
    const QdsCopied c = src ? qdsCopyChars(dst, src, INT_MAX, dstSize - 1) : QdsCopied{};
    dst[c.bytes] = 0;
    return dst;
}

char* QD_StringnCopy(char* dst, const char* src, int n) {
    if (!dst)
        return nullptr;
    if (!src) {
        dst[0] = 0;
        return dst;
    }
    // A count of zero or less leaves dst untouched, whereas a null src, tested earlier, empties
    // it.
    if (n <= 0)
        return dst;
    const QdsCopied c = qdsCopyChars(dst, src, n, INT_MAX);
    // The terminator is written only when src ends before n characters; otherwise the caller has
    // to supply it.
    if (c.chars < n)
        dst[c.bytes] = 0;
    return dst;
}

char* QD_StringnCopy(char* dst, const char* src, int n, int dstSize) {
    if (!dst || dstSize <= 0)
        return dst;
    if (!src) {
        dst[0] = 0;
        return dst;
    }
    if (n <= 0)
        return dst;
    QdsCopied c = qdsCopyChars(dst, src, n, dstSize);
    if (c.chars == n)
        return dst; // exactly n characters: no terminator, as without a size
    // The first pass used every byte, so the copy is repeated with one byte less to make room for
    // the terminator: "abcdef" with n 6 and dstSize 4 ends as "abc".
    if (c.bytes == dstSize)
        c = qdsCopyChars(dst, src, n, dstSize - 1);
    dst[c.bytes] = 0;
    return dst;
}

// n limits bytes, but only whole characters are copied: two two-byte characters with n 3 give 2
// bytes and a terminator.
char* QD_StringnsCopy(char* dst, const char* src, int n) {
    if (!dst)
        return nullptr;
    if (!src) {
        if (n > 0)
            dst[0] = 0;
        return dst;
    }
    if (n <= 0)
        return dst;
    const QdsCopied c = qdsCopyChars(dst, src, INT_MAX, n);
    if (c.bytes < n)
        dst[c.bytes] = 0;
    return dst;
}

char* QD_StringByteCopy(char* dst, const char* src, int n) {
    if (!dst)
        return nullptr;
    if (!src) {
        dst[0] = 0;
        return dst;
    }
    if (n <= 0)
        return dst;
    int i = 0;
    for (; i < n && src[i]; ++i)
        dst[i] = src[i];
    if (i < n)
        dst[i] = 0;
    return dst;
}

char* QD_StringByteCopy(char* dst, const char* src, int n, int dstSize) {
    if (!dst || dstSize <= 0)
        return dst;
    // When n fits dstSize the plain version's rule applies and n copied bytes stay unterminated:
    // with dstSize 4, "abcdef" gives abcd for n 4, but abc and a terminator for n 5.
    if (n <= dstSize)
        return QD_StringByteCopy(dst, src, n);
    if (!src) {
        dst[0] = 0;
        return dst;
    }
    int i = 0;
    for (; i < dstSize - 1 && src[i]; ++i)
        dst[i] = src[i];
    dst[i] = 0;
    return dst;
}

char* QD_StringCat(char* dst, const char* src) {
    if (!dst)
        return nullptr;
    // A null src empties dst instead of leaving it as it was; the other append functions do the
    // same.
    if (!src) {
        dst[0] = 0;
        return dst;
    }
    QD_StringCopy(dst + std::strlen(dst), src);
    return dst;
}

char* QD_StringCat(char* dst, const char* src, int dstSize) {
    if (!dst || dstSize <= 0)
        return dst;
    if (!src) {
        dst[0] = 0;
        return dst;
    }
    const int len = qdsBoundedLen(dst, dstSize);
    if (len < dstSize)
        QD_StringCopy(dst + len, src, dstSize - len);
    return dst;
}

char* QD_StringnCat(char* dst, const char* src, int n) {
    if (!dst)
        return nullptr;
    if (!src) {
        dst[0] = 0;
        return dst;
    }
    char* end = dst + std::strlen(dst);
    const QdsCopied c = qdsCopyChars(end, src, n > 0 ? n : 0, INT_MAX);
    end[c.bytes] = 0;
    return dst;
}

char* QD_StringnCat(char* dst, const char* src, int n, int dstSize) {
    if (!dst || dstSize <= 0)
        return dst;
    if (!src) {
        dst[0] = 0;
        return dst;
    }
    const int len = qdsBoundedLen(dst, dstSize);
    if (len >= dstSize)
        return dst;
    const QdsCopied c = qdsCopyChars(dst + len, src, n > 0 ? n : 0, dstSize - 1 - len);
    dst[len + c.bytes] = 0;
    return dst;
}

char* QD_StringByteCat(char* dst, const char* src, int n) {
    if (!dst)
        return nullptr;
    if (!src) {
        dst[0] = 0;
        return dst;
    }
    char* end = dst + std::strlen(dst);
    int i = 0;
    for (; i < n && src[i]; ++i)
        end[i] = src[i];
    end[i] = 0;
    return dst;
}

char* QD_StringByteCat(char* dst, const char* src, int n, int dstSize) {
    if (!dst || dstSize <= 0)
        return dst;
    if (!src) {
        dst[0] = 0;
        return dst;
    }
    const int len = qdsBoundedLen(dst, dstSize);
    if (len >= dstSize)
        return dst;
    // Room excludes the terminator, which the plain version writes after the bytes: dstSize 6 with
    // ab in dst leaves 3.
    const int room = dstSize - 1 - len;
    return QD_StringByteCat(dst, src, n < room ? n : room);
}

int QD_StringCmp(const char* a, const char* b) {
    // Null sorts below any string, and two nulls give -1, not 0.
    if (!a)
        return -1;
    if (!b)
        return 1;
    const auto* p = reinterpret_cast<const unsigned char*>(a);
    const auto* q = reinterpret_cast<const unsigned char*>(b);
    for (;;) {
        const int w = qdsCharWidth(reinterpret_cast<const char*>(p));
        // At the terminator w is 0, yet one byte must still be compared, or equal strings would
        // never end the outer loop. Measuring a alone is enough, as both pointers advance only
        // after the bytes matched.
        for (int i = 0; i < (w ? w : 1); ++i)
            if (p[i] != q[i] || !p[i])
                return p[i] - q[i];
        p += w;
        q += w;
    }
}

int QD_StringnCmp(const char* a, const char* b, int n) {
    if (!a)
        return -1;
    if (!b)
        return 1;
    // Nothing to compare gives -1, not 0, so callers must not expect equality from an n of 0.
    if (n <= 0)
        return -1;
    const auto* p = reinterpret_cast<const unsigned char*>(a);
    const auto* q = reinterpret_cast<const unsigned char*>(b);
    for (int k = 0; k < n; ++k) {
        const int w = qdsCharWidth(reinterpret_cast<const char*>(p));
        for (int i = 0; i < (w ? w : 1); ++i)
            if (p[i] != q[i] || !p[i])
                return p[i] - q[i];
        p += w;
        q += w;
    }
    return 0;
}

int QD_StringByteCmp(const char* a, const char* b, int n) {
    if (!a)
        return -1;
    if (!b)
        return 1;
    if (n <= 0)
        return -1;
    const auto* p = reinterpret_cast<const unsigned char*>(a);
    const auto* q = reinterpret_cast<const unsigned char*>(b);
    for (int i = 0; i < n; ++i)
        if (p[i] != q[i] || !p[i])
            return p[i] - q[i];
    return 0;
}

int QD_StringCmpi(const char* a, const char* b) {
    if (!a)
        return -1;
    if (!b)
        return 1;
    const auto* p = reinterpret_cast<const unsigned char*>(a);
    const auto* q = reinterpret_cast<const unsigned char*>(b);
    while (*p && *q) {
        if (qdsLead(*p) && p[1]) {
            const int lp = qdsFoldLead(p);
            const int lq = (q[1] ? qdsFoldLead(q) : q[0]);
            if (lp != lq)
                return lp - lq;
            // The second byte must match exactly, so 0x41 and 0x61 differ here. The test also
            // catches a lead byte at the end of b, whose next byte is 0, before q moves on by 2.
            if (p[1] != q[1])
                return p[1] - q[1];
            p += 2;
            q += 2;
        } else {
            const int cp = qdsLowerAscii(*p);
            const int cq = qdsLowerAscii(*q);
            if (cp != cq)
                return cp - cq;
            ++p;
            ++q;
        }
    }
    // At least one string has ended, so a string that is a prefix of the other sorts first: ab
    // against abc gives -99.
    return *p - *q;
}

int QD_StringLen(const char* s) {
    if (!s)
        return 0;
    int n = 0;
    for (int w; (w = qdsCharWidth(s)) != 0; s += w)
        ++n;
    return n;
}

int QD_StringByteLen(const char* s) { return s ? static_cast<int>(std::strlen(s)) : 0; }

void QD_CharacterUpper(char* p) {
    if (p && *p >= 'a' && *p <= 'z')
        *p = static_cast<char>(*p - 32);
}

void QD_CharacterLower(char* p) {
    if (p && *p >= 'A' && *p <= 'Z')
        *p = static_cast<char>(*p + 32);
}

void QD_FCharacterUpper(char* p) {
    if (!p)
        return;
    const auto* u = reinterpret_cast<unsigned char*>(p);
    // Both cases share the second byte, so replacing the lead 0xED by 0xEC is enough. Anything
    // else falls through to the ASCII rule.
    if (u[0] == 0xED && u[1] >= 0x01 && u[1] <= 0xDF)
        p[0] = static_cast<char>(0xEC);
    else
        QD_CharacterUpper(p);
}

void QD_FCharacterLower(char* p) {
    if (!p)
        return;
    const auto* u = reinterpret_cast<unsigned char*>(p);
    if (u[0] == 0xEC && u[1] >= 0x01 && u[1] <= 0xDF)
        p[0] = static_cast<char>(0xED);
    else
        QD_CharacterLower(p);
}

int QD_StringToInt(const char* s) { return static_cast<int32_t>(qdsParse(s)); }
int32_t QD_StringToLong(const char* s) { return static_cast<int32_t>(qdsParse(s)); }
int32_t QD_StringToX(const char* s) { return static_cast<int32_t>(qdsParse(s)); }
// The low 16 bits of the parsed value are kept, so 70000 reads as 4464.
int16_t QD_StringToShort(const char* s) { return static_cast<int16_t>(qdsParse(s)); }
signed char QD_StringToChar(const char* s) { return static_cast<signed char>(qdsParse(s)); }

char* QD_IntToString(int value, char* text) { return qdsDecimal(value, text); }
char* QD_LongToString(int32_t value, char* text) { return qdsDecimal(value, text); }
char* QD_ShortToString(int value, char* text) { return qdsDecimal(static_cast<int16_t>(value), text); }
char* QD_CharToString(int value, char* text) { return qdsDecimal(static_cast<signed char>(value), text); }

char* QD_XToString(int32_t value, char* text, int n) {
    if (n < 1)
        n = 1;
    // Ten digits cover every int32_t, so a larger n would change nothing.
    if (n > 10)
        n = 10;
    int64_t mod = 1;
    for (int i = 0; i < n; ++i)
        mod *= 10;
    const int64_t v = value;
    // Keeps the last n decimal digits with the sign and without leading zeros: -12345 with n 3
    // gives -345, and 1005 with n 2 gives 5.
    return qdsDecimal(v < 0 ? -((-v) % mod) : v % mod, text);
}

char* QD_IntToStringHex(int value, char* text) { return qdsHex(static_cast<uint32_t>(value), text, 8); }
char* QD_LongToStringHex(int32_t value, char* text) { return qdsHex(static_cast<uint32_t>(value), text, 8); }
char* QD_ShortToStringHex(int value, char* text) { return qdsHex(static_cast<uint16_t>(value), text, 4); }
char* QD_CharToStringHex(int value, char* text) { return qdsHex(static_cast<uint8_t>(value), text, 2); }
// text needs n + 1 bytes; an n of 0 or less gives an empty string.
char* QD_XToStringHex(uint32_t value, char* text, int n) { return qdsHex(value, text, n); }
