/*
 * Compares byte by byte from the left, and finds a position by trying that comparison at each
 * offset in turn; the Case and NoCase forms only fix the flag.
 */
#include "apps/storage/StringMatch.h"

#include <cstring>

namespace {
unsigned char fold(unsigned char c, bool ignoreCase) {
    return ignoreCase && c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}
} // namespace

bool StringMatch(const char* a, const char* b, bool ignoreCase) {
    if (!a || !b) return false;
    // The end of b decides, so an empty b matches whatever a holds.
    for (; *b; ++a, ++b) {
        if (!*a) return false;
        if (fold(static_cast<unsigned char>(*a), ignoreCase) != fold(static_cast<unsigned char>(*b), ignoreCase))
            return false;
    }
    return true;
}

bool StringMatchCase(const char* a, const char* b) { return StringMatch(a, b, false); }
bool StringMatchNoCase(const char* a, const char* b) { return StringMatch(a, b, true); }

int StringPosition(const char* s, const char* t, bool ignoreCase) {
    if (!s || !t || !*s) return -1;
    const size_t n = std::strlen(s), m = std::strlen(t);
    // Adding m rather than subtracting it from n keeps the unsigned test right when t is the
    // longer one.
    for (size_t i = 0; i + m <= n; ++i)
        if (StringMatch(s + i, t, ignoreCase)) return static_cast<int>(i);
    return -1;
}

int StringPositionCase(const char* s, const char* t) { return StringPosition(s, t, false); }
int StringPositionNoCase(const char* s, const char* t) { return StringPosition(s, t, true); }
