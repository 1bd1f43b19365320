#include "mathedit/intermediate/InterMediateNameCheck.h"

#include <cctype>
#include <cstring>

namespace {

using uchar = unsigned char;

bool isLead(uchar c) { return c >= 0xEC && c <= 0xEE; }

// Length in bytes of the character at p (a lead byte needs its trail byte).
int charLength(const uchar* p, int left) { return isLead(p[0]) && left >= 2 ? 2 : 1; }

bool asciiLetter(uchar c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool twoByteLetter(uchar a, uchar b) {
    return ((a == 0xEC || a == 0xED) && b >= 0x01 && b <= 0xDF) || (a == 0xED && b == 0xEB);
}

bool eeOneChar(uchar b) {
    return b == 0x28 || b == 0x29 || b == 0x79 || b == 0x7A || b == 0x7D || b == 0x7E ||
           (b >= 0x80 && b <= 0x84) || (b >= 0x89 && b <= 0x8C) || (b >= 0xA2 && b <= 0xA5);
}

bool oneCharVar(uchar a, uchar b) {
    return ((a == 0xEC || a == 0xED) && b >= 0xA1 && b <= 0xBA) || (a == 0xEE && eeOneChar(b));
}

bool twoByteSuffix(uchar a, uchar b) { return (a == 0xEC || a == 0xED) && b >= 0xE0 && b <= 0xFE; }

// Index 1..100 (or 1..maxIndex) without a leading zero.
bool graphIndex(const char* s, int length, int maxIndex) {
    if (length < 1 || length > 3 || s[0] == '0')
        return false;
    int v = 0;
    for (int i = 0; i < length; ++i) {
        if (s[i] < '0' || s[i] > '9')
            return false;
        v = v * 10 + (s[i] - '0');
    }
    return v >= 1 && v <= maxIndex;
}

struct GraphPrefix {
    const char* prefix;
    const char* argument;
    int maxIndex;
};

const char kArgR[] = {'\xED', '\x6E', 0};

const GraphPrefix kGraphPrefixes[] = {
    {"xst", "s,t", 99}, {"yst", "s,t", 99}, {"zst", "s,t", 99}, {"xt", "t", 100}, {"yt", "t", 100},
    {"py", "x", 100},   {"y", "x", 100},    {"x", "y", 100},    {"r", kArgR, 100}, {"z", "x,y", 100},
};

bool prefixMatches(const char* name, const char* prefix) {
    for (int i = 0; prefix[i]; ++i)
        if (std::tolower(static_cast<uchar>(name[i])) != prefix[i])
            return false;
    return true;
}

} // namespace

int InterMediate_VariableCheck(const char* name, int length, int* kind) {
    if (kind) *kind = 0;
    if (length <= 0)
        return 38;
    if (length > 8)
        return 39;
    const auto* p = reinterpret_cast<const uchar*>(name);
    if (length >= 2 && isLead(p[0]) && oneCharVar(p[0], p[1])) {
        if (length != 2)
            return 38;
        if (kind) *kind = 1;
        return 0;
    }
    for (int i = 0; i < length;) {
        const int n = charLength(p + i, length - i);
        const uchar a = p[i], b = n == 2 ? p[i + 1] : 0;
        bool ok;
        if (n == 1)
            ok = asciiLetter(a) || (i > 0 && ((a >= '0' && a <= '9') || a == '_'));
        else
            ok = twoByteLetter(a, b) || (a == 0xEE && eeOneChar(b)) || (i > 0 && twoByteSuffix(a, b));
        if (!ok)
            return 38;
        i += n;
    }
    return 0;
}

int InterMediate_VarCheck(const char* name, int* kind) {
    return InterMediate_VariableCheck(name, static_cast<int>(std::strlen(name)), kind);
}

// The reserved words come with the command table; none are known here yet.
int InterMediate_VariableAndReservedCheck(const char* name, int* kind) { return InterMediate_VarCheck(name, kind); }

int InterMediate_OneCharVarNameCheck(const char* name, int length) {
    const auto* p = reinterpret_cast<const uchar*>(name);
    int bytes = 0;
    while (bytes < length && p[bytes])
        ++bytes;
    if (bytes < 2)
        return 0;
    if (bytes == 2 && isLead(p[0]))
        return 0; // the character alone
    for (int i = 0; i < bytes;) {
        const int n = charLength(p + i, bytes - i);
        if (n == 2 && oneCharVar(p[i], p[i + 1]))
            return 38;
        i += n;
    }
    return 0;
}

bool InterMediate_OneCharVarCheck(const char* character) {
    const auto* p = reinterpret_cast<const uchar*>(character);
    return isLead(p[0]) && oneCharVar(p[0], p[1]);
}

int InterMediate_OneCharVarConvert(const char* character, char* name) {
    const auto* p = reinterpret_cast<const uchar*>(character);
    if (p[0] == 0xEC && p[1] >= 0xA1 && p[1] <= 0xBA) {
        name[0] = static_cast<char>('A' + (p[1] - 0xA1));
        name[1] = 0;
        return static_cast<uchar>(name[0]);
    }
    if (p[0] == 0xED && p[1] >= 0xA1 && p[1] <= 0xBA) {
        name[0] = static_cast<char>('a' + (p[1] - 0xA1));
        name[1] = 0;
        return static_cast<uchar>(name[0]);
    }
    name[0] = character[0];
    name[1] = character[1];
    name[2] = 0;
    return p[1];
}

bool InterMediate_ReservedCheck2(const char* name, int length, const char** argument) {
    if (argument) *argument = "";
    if (length < 2 || length > 5)
        return false;
    for (const GraphPrefix& g : kGraphPrefixes) {
        const int pl = static_cast<int>(std::strlen(g.prefix));
        if (pl >= length || !prefixMatches(name, g.prefix))
            continue;
        if (!graphIndex(name + pl, length - pl, g.maxIndex))
            continue;
        if (std::strcmp(g.prefix, "py") == 0 && length - pl == 1 && name[pl] == '9')
            continue; // py9 does not exist
        if (argument) *argument = g.argument;
        return true;
    }
    return false;
}

int InterMediate_SysVarCheck(const char* name, char* out) {
    const auto* p = reinterpret_cast<const uchar*>(name);
    const size_t len = std::strlen(name);
    if (len == 2 && p[0] >= 0xE4 && p[0] <= 0xE7 && !(p[0] == 0xE4 && p[1] < 0x0A)) {
        out[0] = name[0];
        out[1] = name[1];
        out[2] = 0;
        return 1;
    }
    if (InterMediate_ReservedCheck2(name, static_cast<int>(len), nullptr)) {
        std::memcpy(out, name, len + 1);
        return 1;
    }
    const size_t n = len < 8 ? len : 8;
    std::memmove(out, name, n);
    out[n] = 0;
    return 0;
}

int InterMediate_QdCodeCheck(const char* character) {
    const auto* p = reinterpret_cast<const uchar*>(character);
    const uchar a = p[0];
    if (a >= 0x20 && a <= 0x7E)
        return 1;
    if (!isLead(a))
        return 0;
    const uchar b = p[1];
    if (a == 0xEE)
        return (b >= 0x01 && b <= 0x49) || (b >= 0x4B && b <= 0xAF);
    if (a == 0xED)
        return (b >= 0x01 && b <= 0xBA) || (b >= 0xE0 && b <= 0xEA) || (b >= 0xF0 && b <= 0xFE);
    return (b >= 0x01 && b <= 0xBA) || (b >= 0xE0 && b <= 0xEB) || (b >= 0xF0 && b <= 0xFE);
}
