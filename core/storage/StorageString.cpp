/*
 * Provides text routines for storage names in units and in bytes: copying, searching, converting,
 * wildcard matching and two orderings. Most unit routines end a text at 0 or 0xFFFF, while
 * wildcard, flib_wcscat and flib_wcsconv stop at 0 only. The equality routines return 1 for equal,
 * whereas the ordering routines return a negative, zero or positive value. flib_cdcmp orders by
 * packed keys of at most 12 bytes without regard to case; flib_cdcmp_sort walks the whole names
 * and tells the cases apart.
 */
#include "core/storage/StorageString.h"

#include <cstring>

namespace {
bool isTerminator(StorageChar c) { return c == 0 || c == 0xFFFF; }

int toLowerAscii(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

// Generic whole-text wildcard match over any unit type. Greedy with one
// backtracking point, which gives the same answers as trying every split.
// With dotStarMatchesAll a "*" followed by exactly ".*" matches any
// non-empty rest, so "*.*" also matches names without a dot.
template <typename Unit>
bool wildcard(const Unit* p, const Unit* s, bool ignoreCase, bool dotStarMatchesAll) {
    // starP is the pattern just after the latest "*", starS the text position its current attempt
    // began at.
    const Unit* starP = nullptr;
    const Unit* starS = nullptr;
    for (;;) {
        if (*p == '*') {
            // The tests run left to right and stop at the first mismatch, so the pattern is not
            // read past its end.
            if (dotStarMatchesAll && p[1] == '.' && p[2] == '*' && p[3] == 0 && *s != 0)
                return true;
            starP = ++p;
            starS = s;
            continue;
        }
        // At the end of the text "?" has nothing to match, so only a finished pattern succeeds.
        if (*s == 0) {
            if (*p == 0)
                return true;
        } else if (*p == '?' ||
                   (*p != 0 && (ignoreCase ? toLowerAscii(*p) == toLowerAscii(*s) : *p == *s))) {
            ++p, ++s;
            continue;
        }
        if (!starP || *starS == 0)
            return false;
        // The "*" takes one more unit and the rest is tried again. With "*ab" on "aab", the
        // attempt at 0 fails on the second "a", and the one at 1 matches to the end. Each retry
        // moves starS forward, so the loop ends.
        p = starP;
        s = ++starS;
    }
}

// Order value of a byte in the packed keys.
unsigned packedOrder(unsigned char c) {
    if (c == ' ')
        return 1;
    if (c == '"')
        return 2;
    if (c == '\'')
        return 3;
    if (c == '.')
        return 4;
    if (c >= '0' && c <= '9')
        return 5 + (c - '0');
    if (c == '=')
        return 15;
    if (c >= 'A' && c <= 'Z')
        return 16 + (c - 'A');
    if (c >= 'a' && c <= 'z')
        return 16 + (c - 'a');
    switch (c) {
    case '[': return 42;
    case ']': return 43;
    case '{': return 44;
    case '}': return 45;
    case '~': return 46;
    case '+': return 47;
    case '-': return 48;
    case '*': return 49;
    case '/': return 50;
    case 0xCD: return 51;
    case 0xCE: return 52;
    // Bytes without a place of their own sort last and compare equal to one another.
    default: return 53;
    }
}

void packedKeys(const char* name, uint32_t keys[3]) {
    unsigned char field[12];
    // Shorter names are padded with spaces, so "A" and "A  " get the same keys.
    std::memset(field, ' ', sizeof field);
    // As many leading bytes as the name has characters, a two-byte
    // character counting once.
    int characters = 0;
    for (const unsigned char* b = reinterpret_cast<const unsigned char*>(name); *b; ++b, ++characters)
        if (*b >= 0x80 && *b != 0xFF && b[1])
            ++b;
    const int n = characters < 12 ? characters : 12;
    std::memcpy(field, name, static_cast<size_t>(n));
    for (int k = 0; k < 3; ++k) {
        const unsigned char* g = field + 4 * k;
        // The weights are 52 cubed, 52 squared and 52, so earlier bytes weigh more. "A" and three
        // spaces give 16 * 140608 + 2704 + 52 + 1 = 2252485, and "a" gives the same.
        keys[k] = packedOrder(g[0]) * 140608u + packedOrder(g[1]) * 2704u + packedOrder(g[2]) * 52u + packedOrder(g[3]);
    }
}

// Orders control bytes, punctuation, digits, capitals, then small letters: "0" is 34, "A" is 44,
// "a" is 70.
int sortKey(unsigned char c) {
    if (c < 0x20 || c == 0x7F)
        return 0;
    if (c <= 0x2F)
        return 1 + (c - 0x20);
    if (c >= 0x3A && c <= 0x40)
        return 17 + (c - 0x3A);
    if (c >= 0x5B && c <= 0x60)
        return 24 + (c - 0x5B);
    if (c >= 0x7B && c <= 0x7E)
        return 30 + (c - 0x7B);
    if (c >= '0' && c <= '9')
        return 34 + (c - '0');
    if (c >= 'A' && c <= 'Z')
        return 44 + (c - 'A');
    // Only "a" to "z" are left here, provided the byte is below 0x80, which flib_cdcmp_sort
    // ensures.
    return 70 + (c - 'a');
}
} // namespace

bool StorageWildcardMatch(const char* pattern, const char* s, bool ignoreCase, bool dotStarMatchesAll) {
    // Matching goes by bytes, so "?" takes one byte, half of a two-byte character.
    return wildcard(reinterpret_cast<const unsigned char*>(pattern), reinterpret_cast<const unsigned char*>(s),
                    ignoreCase, dotStarMatchesAll);
}

bool StorageWildcardMatch(const StorageChar* pattern, const StorageChar* s, bool ignoreCase, bool dotStarMatchesAll) {
    return wildcard(pattern, s, ignoreCase, dotStarMatchesAll);
}

int StorageString::flib_wcslen(const StorageChar* s) {
    int n = 0;
    while (!isTerminator(s[n]))
        ++n;
    return n;
}

StorageChar* StorageString::flib_wcscpy(StorageChar* dst, const StorageChar* src) {
    int i = 0;
    for (; !isTerminator(src[i]); ++i)
        dst[i] = src[i];
    // The source's own terminator is copied, so a text ended by 0xFFFF stays ended that way.
    dst[i] = src[i];
    return dst;
}

StorageChar* StorageString::flib_wcsncpy(StorageChar* dst, const StorageChar* src, int n) {
    int i = 0;
    for (; i < n && !isTerminator(src[i]); ++i)
        dst[i] = src[i];
    // The rest of the n units is filled with the source's terminator. A source of n units or more
    // leaves dst without one.
    if (i < n) {
        const StorageChar term = src[i];
        for (; i < n; ++i)
            dst[i] = term;
    }
    return dst;
}

// A null source empties dst instead of leaving it as it was. Both texts must end with 0, and dst
// needs room for the sum.
StorageChar* StorageString::flib_wcscat(StorageChar* dst, const StorageChar* src) {
    if (!dst)
        return dst;
    if (!src) {
        dst[0] = 0;
        return dst;
    }
    StorageChar* end = dst;
    while (*end)
        ++end;
    while (*src)
        *end++ = *src++;
    *end = 0;
    return dst;
}

// Returns 1 for equal texts and 0 otherwise. The terminators are not compared, so a text ended by
// 0 equals the same text ended by 0xFFFF.
int StorageString::flib_wcscmp(const StorageChar* a, const StorageChar* b) {
    const int n = flib_wcslen(a);
    if (n != flib_wcslen(b))
        return 0;
    for (int i = 0; i < n; ++i)
        if (a[i] != b[i])
            return 0;
    return 1;
}

const StorageChar* StorageString::flib_wcschr(const StorageChar* s, StorageChar c) {
    const int n = flib_wcslen(s);
    for (int i = 0; i <= n; ++i)
        if (s[i] == c)
            return s + i;
    // Not found is reported as the position after the terminator, not as null: for "AB" that is s
    // + 3.
    return s + n + 1;
}

const StorageChar* StorageString::flib_wcsrchr(const StorageChar* s, StorageChar c) {
    // Starts on the terminator itself, so a search for that value finds it.
    for (int i = flib_wcslen(s); i >= 0; --i)
        if (s[i] == c)
            return s + i;
    return nullptr;
}

// Returns the length and overwrites everything from the terminator up to n with term. Without a
// terminator in n units nothing is written and n is returned.
int StorageString::flib_wcsterm(StorageChar* s, StorageChar term, int n) {
    for (int i = 0; i < n; ++i)
        if (isTerminator(s[i])) {
            for (int j = i; j < n; ++j)
                s[j] = term;
            return i;
        }
    return n;
}

// Changes the text in place and needs a 0 at its end. Modes other than 1 and 2 leave it as it is.
void StorageString::flib_wcsconv(StorageChar* s, int mode) {
    for (; *s; ++s) {
        if (mode == 1)
            *s = flib_upper(*s);
        else if (mode == 2)
            *s = flib_tolower(*s);
    }
}

int StorageString::flib_strmatch(const StorageChar* pattern, const StorageChar* s) {
    return wildcard(pattern, s, true, true) ? 1 : 0;
}

char* StorageString::flib_wcstoscs(char* bytes, const StorageChar* s, int n) {
    int i = 0;
    for (; i < n && !isTerminator(s[i]); ++i)
        bytes[i] = static_cast<char>(s[i] & 0xFF);
    if (i < n) {
        // The kind of terminator survives the conversion: 0 fills with 0, 0xFFFF with 0xFF. When n
        // units come before any terminator, none is written.
        const char fill = s[i] == 0 ? 0 : static_cast<char>(0xFF);
        for (; i < n; ++i)
            bytes[i] = fill;
    }
    return bytes;
}

StorageChar* StorageString::flib_scstowcs(StorageChar* s, const char* bytes, int n) {
    int i = 0;
    // The reverse of flib_wcstoscs. Byte 0xFF ends the text here, so it cannot be part of a name.
    for (; i < n && bytes[i] != 0 && static_cast<unsigned char>(bytes[i]) != 0xFF; ++i)
        s[i] = static_cast<unsigned char>(bytes[i]);
    if (i < n) {
        const StorageChar fill = bytes[i] == 0 ? 0 : 0xFFFF;
        for (; i < n; ++i)
            s[i] = fill;
    }
    return s;
}

void StorageString::flib_memcpy(void* dst, const void* src, int n) {
    if (n >= 1)
        std::memcpy(dst, src, static_cast<size_t>(n));
}

int StorageString::flib_memcmp(const void* a, const void* b, int n) {
    // Returns 1 for equal, and a count below 1 is equal without reading either block.
    return n < 1 || std::memcmp(a, b, static_cast<size_t>(n)) == 0 ? 1 : 0;
}

int StorageString::flib_strvcmp(const uint32_t* a, const uint32_t* b) {
    for (int k = 0; k < 3; ++k)
        if (a[k] != b[k])
            return a[k] > b[k] ? 1 : -1;
    return 0;
}

int StorageString::flib_cdcmp(const char* a, const char* b) {
    uint32_t ka[3], kb[3];
    packedKeys(a, ka);
    packedKeys(b, kb);
    return flib_strvcmp(ka, kb);
}

int StorageString::flib_cdcmp_sort(const char* a, const char* b) {
    const unsigned char* x = reinterpret_cast<const unsigned char*>(a);
    const unsigned char* y = reinterpret_cast<const unsigned char*>(b);
    for (;;) {
        if (*x == 0)
            return *y == 0 ? 0 : -1;
        if (*y == 0)
            return 1;
        // Two-byte characters are compared by raw value, lead byte first. Against an ASCII byte
        // the lead is larger, so they sort after all ASCII.
        if (*x >= 0x80) {
            if (*x != *y)
                return *x - *y;
            if (x[1] != y[1])
                return x[1] - y[1];
            // Both names end in the same lone lead byte; stepping by two would pass the
            // terminator.
            if (x[1] == 0)
                return 0;
            x += 2, y += 2;
            continue;
        }
        if (*y >= 0x80)
            return *x - *y;
        const int kx = sortKey(*x), ky = sortKey(*y);
        if (kx != ky)
            return kx - ky;
        ++x, ++y;
    }
}

StorageChar flib_tolower(StorageChar c) { return c >= 'A' && c <= 'Z' ? static_cast<StorageChar>(c - 'A' + 'a') : c; }

StorageChar wtolower(StorageChar c) { return flib_tolower(c); }

StorageChar flib_upper(StorageChar c) { return c >= 'a' && c <= 'z' ? static_cast<StorageChar>(c - 'a' + 'A') : c; }

const char* CcodeRChr(const char* bytes, int code) {
    // Every byte is looked at; the one caller looks for single-byte codes.
    if (!bytes || code <= 0 || code > 255)
        return nullptr;
    return std::strrchr(bytes, code);
}

// Gives 0 whatever the arguments; neither is read.
int CcodeType(const char*, int) { return 0; }

void SetAllKeyOUT_forTEST(unsigned char) {}
