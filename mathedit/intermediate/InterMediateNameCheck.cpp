#include "mathedit/intermediate/InterMediateNameCheck.h"

#include <cctype>
#include <cstring>

#include "mathedit/intermediate/InterMediateTable.h"

const char InterMediate_NULLP[] = "";
const char InterMediate_arg1[] = "x";
const char InterMediate_arg2[] = "y";
const char InterMediate_arg3[] = "t";
const char InterMediate_arg4[] = "x,y";
const char InterMediate_arg5[] = "\xED\x6E";
const char InterMediate_arg6[] = "s,t";

namespace {

using uchar = unsigned char;

bool imnLead(uchar c) { return c >= 0x80 && c <= 0xFE; }

// Length in bytes of the character at p (a lead byte needs its trail byte).
int imnCharLength(const uchar* p, int left) { return imnLead(p[0]) && left >= 2 && p[1] ? 2 : 1; }

bool imnAscii(uchar c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool imnTwoByteLetter(uchar a, uchar b) {
    return ((a == 0xEC || a == 0xED) && b >= 0x01 && b <= 0xDF) || (a == 0xED && b == 0xEB);
}

bool imnEeVariable(uchar b) {
    return b == 0x28 || b == 0x29 || b == 0x79 || b == 0x7A || b == 0x7D || b == 0x7E ||
           (b >= 0x80 && b <= 0x84) || (b >= 0x89 && b <= 0x8C) || (b >= 0xA2 && b <= 0xA5);
}

bool imnOneChar(uchar a, uchar b) {
    return ((a == 0xEC || a == 0xED) && b >= 0xA1 && b <= 0xBA) || (a == 0xEE && imnEeVariable(b));
}

bool imnSuffix(uchar a, uchar b) { return (a == 0xEC || a == 0xED) && b >= 0xE0 && b <= 0xFE; }

// Index 1..maxIndex written without a leading zero.
bool imnGraphIndex(const char* s, int length, int maxIndex) {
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

struct ImnGraphPrefix {
    const char* prefix;
    const char* argument;
    int maxIndex;
};

// Longer prefixes first: "xt3" is not "x" with an index.
const ImnGraphPrefix kImnGraphPrefixes[] = {
    {"xst", InterMediate_arg6, 99}, {"yst", InterMediate_arg6, 99}, {"zst", InterMediate_arg6, 99},
    {"xt", InterMediate_arg3, 100}, {"yt", InterMediate_arg3, 100}, {"py", InterMediate_arg1, 100},
    {"y", InterMediate_arg1, 100},  {"x", InterMediate_arg2, 100},  {"r", InterMediate_arg5, 100},
    {"z", InterMediate_arg4, 100},
};

bool imnPrefixMatches(const char* name, const char* prefix) {
    for (int i = 0; prefix[i]; ++i)
        if (std::tolower(static_cast<uchar>(name[i])) != prefix[i])
            return false;
    return true;
}

} // namespace

int InterMediate_VariableCheck(const char* name, int length, int* kind) {
    if (kind)
        *kind = 0;
    if (!name || length <= 0)
        return 38;
    if (length > 8)
        return 39;
    const auto* p = reinterpret_cast<const uchar*>(name);
    if (length >= 2 && imnOneChar(p[0], p[1])) {
        if (length != 2)
            return 38;
        if (kind)
            *kind = 1;
        return 0;
    }
    for (int i = 0; i < length;) {
        const int n = imnCharLength(p + i, length - i);
        const uchar a = p[i], b = n == 2 ? p[i + 1] : 0;
        bool ok;
        if (n == 1)
            ok = imnAscii(a) || (i > 0 && ((a >= '0' && a <= '9') || a == '_'));
        else
            ok = imnTwoByteLetter(a, b) || (a == 0xEE && imnEeVariable(b)) || (i > 0 && imnSuffix(a, b));
        if (!ok)
            return 38;
        i += n;
    }
    return 0;
}

int InterMediate_VarCheck(const char* name, int* kind) {
    return InterMediate_VariableCheck(name, name ? static_cast<int>(std::strlen(name)) : 0, kind);
}

int InterMediate_VariableAndReservedCheck(const char* name, int* kind) {
    if (kind)
        *kind = 0;
    if (name && InterMediate_ReservedVarCheck(name) != 0)
        return 35;
    return InterMediate_VarCheck(name, kind);
}

int InterMediate_ReservedVarCheck(const char* name) {
    return InterMediate_ReservedCheck(name, static_cast<int>(std::strlen(name)), nullptr);
}

int InterMediate_OneCharVarNameCheck(const char* name, int length) {
    const auto* p = reinterpret_cast<const uchar*>(name);
    int bytes = 0;
    while (bytes < length && p[bytes])
        ++bytes;
    if (bytes < 2)
        return 0;
    if (bytes == 2 && imnLead(p[0]))
        return 0; // the character alone
    for (int i = 0; i < bytes;) {
        const int n = imnCharLength(p + i, bytes - i);
        if (n == 2 && imnOneChar(p[i], p[i + 1]))
            return 38;
        i += n;
    }
    return 0;
}

bool InterMediate_OneCharVarCheck(const char* character) {
    const auto* p = reinterpret_cast<const uchar*>(character);
    return imnOneChar(p[0], p[0] ? p[1] : 0);
}

int InterMediate_OneCharVarConvert(const char* character, char* name) {
    const auto* p = reinterpret_cast<const uchar*>(character);
    if ((p[0] == 0xEC || p[0] == 0xED) && p[1] >= 0xA1 && p[1] <= 0xBA) {
        name[0] = static_cast<char>((p[0] == 0xEC ? 'A' : 'a') + (p[1] - 0xA1));
        name[1] = 0;
        return static_cast<uchar>(name[0]);
    }
    name[0] = character[0];
    name[1] = character[1];
    name[2] = 0;
    return p[1];
}

bool InterMediate_AlphaCheck(const char* character) { return imnAscii(static_cast<uchar>(character[0])); }

bool InterMediate_ForeignCheck(const char* character) {
    const auto* p = reinterpret_cast<const uchar*>(character);
    if (!imnLead(p[0]) || !p[1])
        return false;
    return imnTwoByteLetter(p[0], p[1]) || (p[0] == 0xEE && imnEeVariable(p[1]));
}

bool InterMediate_StrCheck(const char* character) {
    return InterMediate_AlphaCheck(character) || InterMediate_ForeignCheck(character);
}

bool InterMediate_AddCheck(const char* character) {
    const auto* p = reinterpret_cast<const uchar*>(character);
    return p[0] && imnSuffix(p[0], p[1]);
}

bool InterMediate_NumCheck1(unsigned char c) { return c >= '0' && c <= '9'; }

bool InterMediate_NumCheck2(unsigned char c) { return InterMediate_NumCheck1(c) || c == '.'; }

int InterMediate_MarkCheck(unsigned char first, unsigned char second) {
    if (first == '+' || first == '-')
        return 1;
    if (first == 0xEC && (second == 0xEA || second == 0xEB))
        return 2;
    return 0;
}

bool InterMediate_InvalidCheck(const char* character) {
    const auto c = static_cast<uchar>(character[0]);
    return (c >= 0x80 && c <= 0xEB) || (c >= 0xF0 && c <= 0xFE);
}

bool InterMediate_ReservedCheck2(const char* name, int length, const char** argument) {
    if (argument)
        *argument = InterMediate_NULLP;
    if (!name || length < 2 || length > 5)
        return false;
    for (const ImnGraphPrefix& g : kImnGraphPrefixes) {
        const int pl = static_cast<int>(std::strlen(g.prefix));
        if (pl >= length || !imnPrefixMatches(name, g.prefix))
            continue;
        if (!imnGraphIndex(name + pl, length - pl, g.maxIndex))
            continue;
        if (g.argument == InterMediate_arg1 && pl == 2 && length == 3 && name[2] == '9')
            continue; // py9 does not exist
        if (argument)
            *argument = g.argument;
        return true;
    }
    return false;
}

const char* InterMediate_GraphArg(const char* name) {
    const char* argument = InterMediate_NULLP;
    InterMediate_ReservedCheck2(name, static_cast<int>(std::strlen(name)), &argument);
    return argument;
}

bool InterMediate_ConvGraphExp(const char* name, char* output, int length) {
    if (!InterMediate_ReservedCheck2(name, length, nullptr))
        return false;
    for (int i = 0; i < length; ++i)
        output[i] = static_cast<char>(std::tolower(static_cast<uchar>(name[i])));
    if (length > 2 && output[1] == 's' && output[2] == 't')
        output[0] = static_cast<char>(std::toupper(static_cast<uchar>(output[0])));
    output[length] = 0;
    return true;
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
    const int code = InterMediate_ReservedCheck(name, static_cast<int>(len), nullptr);
    if (code == IM_CODE_GRAPH) {
        std::memmove(out, name, len + 1);
        return 1;
    }
    if (InterMediate_CommandType(code) == IM_CLASS_SYSVAR) {
        out[0] = static_cast<char>(code >> 8);
        out[1] = static_cast<char>(code & 0xFF);
        out[2] = 0;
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
    if (a < 0xEC || a > 0xEE)
        return 0;
    const uchar b = p[1];
    if (a == 0xEE)
        return (b >= 0x01 && b <= 0x49) || (b >= 0x4B && b <= 0xAF);
    if (a == 0xED)
        return (b >= 0x01 && b <= 0xBA) || (b >= 0xE0 && b <= 0xEA) || (b >= 0xF0 && b <= 0xFE);
    return (b >= 0x01 && b <= 0xBA) || (b >= 0xE0 && b <= 0xEB) || (b >= 0xF0 && b <= 0xFE);
}
