/*
 * Splits a parameter list at its commas, trims blanks around each name, checks and converts it,
 * and appends it to out, which doubles as the list that later names are compared with.
 */
#include "apps/program/SentenceArgNameCheck.h"

#include <cstring>

#include "mathedit/intermediate/InterMediateNameCheck.h"

namespace {

constexpr int kSanInvalidName = 38;

// Lengths are compared before bytes, so "ab" does not match an entry "abc".
bool sanRepeated(const char* names, const char* name) {
    const size_t n = std::strlen(name);
    for (const char* p = names; *p;) {
        const char* comma = std::strchr(p, ',');
        const size_t len = comma ? static_cast<size_t>(comma - p) : std::strlen(p);
        if (len == n && std::memcmp(p, name, n) == 0)
            return true;
        p += len + (comma ? 1 : 0);
    }
    return false;
}

} // namespace

int SentenceArgNameCheck(const char* text, int length, char* out) {
    out[0] = 0;
    int i = 0;
    while (i < length && text[i] == ' ')
        ++i;
    if (i == length)
        return 0; // no parameters
    int commas = 0;
    for (int k = 0; k < length; ++k)
        commas += text[k] == ',';
    // 98 commas separate 99 names, the most accepted.
    if (commas > 98)
        return 45;
    size_t used = 0;
    // The bound includes length so that a list ending in a comma gets one more pass, with an empty
    // name.
    while (i <= length) {
        int start = i;
        while (start < length && text[start] == ' ')
            ++start;
        int end = start;
        while (end < length && text[end] != ',')
            ++end;
        int stop = end;
        while (stop > start && text[stop - 1] == ' ')
            --stop;
        char name[16] = {};
        const int n = stop - start;
        if (n > 8)
            return 39;
        std::memcpy(name, text + start, static_cast<size_t>(n > 0 ? n : 0));
        int kind = 0;
        if (int e = InterMediate_VariableAndReservedCheck(name, &kind))
            return e;
        char stored[9] = {};
        if (kind == 1)
            InterMediate_OneCharVarConvert(name, stored);
        else
            std::memcpy(stored, name, static_cast<size_t>(n));
        // The stored form is compared, since that is what out holds.
        if (sanRepeated(out, stored))
            return kSanInvalidName;
        if (used)
            out[used++] = ',';
        const size_t sl = std::strlen(stored);
        std::memcpy(out + used, stored, sl + 1);
        used += sl;
        i = end + 1;
    }
    return 0;
}
