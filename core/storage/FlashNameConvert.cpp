// Plain names for whole-state files opened or saved under a new name: the
// characters a host file system refuses become "_", two-byte characters
// their ASCII transliteration (or their four hexadecimal digits), and long
// names are cut to 20 characters keeping a short extension.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/storage/FlashNameConvert.h"

#include "core/storage/FlashFileSystem.h"

namespace {

const char* c2cLetter(unsigned char trail, bool lower) {
    static const char* const upper[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                        "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    static const char* const lowerCase[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                                            "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
    // The trail must lie in 0xA1 to 0xBA, which the caller checks: 0xA3 gives index 2, the letter
    // C.
    return (lower ? lowerCase : upper)[trail - 0xA1];
}

const char* c2cDigit(unsigned char value) {
    static const char* const digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // The value must be 0 to 9; callers test the range before they subtract its first code.
    return digits[value];
}

// Accented Latin letters shared by the upper-case (0xEC) and lower-case
// (0xED) pages: trail range and upper-case result.
struct C2cRange {
    // Both ends belong to the range.
    unsigned char first, last;
    const char* upper;
    const char* lower;
};

// Trails in the gaps have no plain form. 0x11 is in no range and matches no later test, so 0xEC
// 0x11 comes out as "EC11".
constexpr C2cRange kC2cLatin[] = {
    {0x01, 0x06, "A", "a"},   {0x07, 0x07, "AE", "ae"}, {0x08, 0x08, "C", "c"},   {0x09, 0x0C, "E", "e"},
    {0x0D, 0x10, "I", "i"},   {0x12, 0x12, "N", "n"},   {0x13, 0x18, "O", "o"},   {0x19, 0x1C, "U", "u"},
    {0x1D, 0x1D, "Y", "y"},   {0x1F, 0x1F, "ss", "ss"}, {0x20, 0x20, "Y", "y"},   {0x21, 0x23, "A", "a"},
    {0x24, 0x27, "C", "c"},   {0x28, 0x28, "D", "d"},   {0x2A, 0x2E, "E", "e"},   {0x2F, 0x32, "G", "g"},
    {0x35, 0x39, "I", "i"},   {0x3A, 0x3A, "IJ", "ij"}, {0x3B, 0x3B, "J", "j"},   {0x3C, 0x3C, "K", "k"},
    {0x3D, 0x41, "L", "l"},   {0x42, 0x44, "N", "n"},   {0x46, 0x48, "O", "o"},   {0x49, 0x49, "OE", "oe"},
    {0x4A, 0x4C, "R", "r"},   {0x4D, 0x50, "S", "s"},   {0x51, 0x53, "T", "t"},   {0x54, 0x59, "U", "u"},
    {0x5A, 0x5A, "W", "w"},   {0x5B, 0x5B, "Y", "y"},   {0x5C, 0x5E, "Z", "z"},   {0x60, 0x60, "U", "u"},
    {0x61, 0x61, "A", "a"},   {0x62, 0x62, "I", "i"},   {0x63, 0x63, "O", "o"},   {0x64, 0x66, "U", "u"},
};

// The transliteration of a two-byte character, or null.
const char* c2cTransliteration(unsigned char lead, unsigned char trail) {
    if (lead == 0xEC || lead == 0xED) {
        const bool lower = lead == 0xED;
        // The ranges end at 0x66, below the first letter trail 0xA1, so the table cannot hide any
        // test after it.
        for (const C2cRange& r : kC2cLatin)
            if (trail >= r.first && trail <= r.last)
                return lower ? r.lower : r.upper;
        if (trail >= 0xA1 && trail <= 0xBA)
            return c2cLetter(trail, lower);
        // These digits exist on the 0xEC page only: 0xEC 0xE3 gives "3", while 0xED 0xE3 falls
        // through to "EDE3". The digits from 0xF0 on work for both pages.
        if (!lower && trail >= 0xE0 && trail <= 0xE9)
            return c2cDigit(static_cast<unsigned char>(trail - 0xE0));
        if (!lower && trail == 0xEA)
            return "+";
        if (!lower && trail == 0xEB)
            return "-";
        if (trail >= 0xF0 && trail <= 0xF9)
            return c2cDigit(static_cast<unsigned char>(trail - 0xF0));
        switch (trail) {
        case 0xFA: return "+";
        case 0xFB: return "-";
        case 0xFC: return "-1";
        case 0xFD: return lower ? "x" : "m";
        case 0xFE: return lower ? "y" : "n";
        default: return nullptr;
        }
    }
    if (lead == 0xEE) {
        switch (trail) {
        case 0x01: return "i";
        case 0x02: return "r";
        case 0x03: return "E";
        case 0x04: return "pi";
        case 0x09: return "'";
        case 0x0A: return "n";
        case 0x10: return "x";
        case 0x15: return "_";
        default: return nullptr;
        }
    }
    return nullptr;
}

} // namespace

std::string TransliterateStorageName(const char* name) {
    std::string out;
    if (!name)
        return out;
    const auto* p = reinterpret_cast<const unsigned char*>(name);
    while (*p) {
        // A lead byte at the very end has no partner and is copied as it stands, which keeps the
        // step of two from passing the terminator.
        if ((*p == 0xEC || *p == 0xED || *p == 0xEE) && p[1]) {
            if (const char* t = c2cTransliteration(p[0], p[1])) {
                out += t;
            } else {
                char hex[5];
                std::snprintf(hex, sizeof hex, "%02X%02X", p[0], p[1]);
                out += hex;
            }
            p += 2;
            continue;
        }
        // The backslash is not in the list because it separates path components. The loop ends at
        // the zero byte, which strchr would otherwise find as the end of the list.
        out += std::strchr("\"*/:<>?|", *p) ? '_' : static_cast<char>(*p);
        ++p;
    }
    // Only the last path component is shortened, so a path keeps its folders.
    const size_t slash = out.rfind('\\');
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = out.rfind('.');
    const std::string extension = dot == std::string::npos ? std::string() : out.substr(dot);
    // Measured after conversion, since hexadecimal digits lengthen a name.
    // "ABCDEFGHIJKLMNOPQRSTUVWXYZ.txt" has 30 characters, more than 20 + 4, and becomes
    // "ABCDEFGHIJKLMNOPQRST.txt"; 20 letters with ".txt" stay whole. With ".jpeg", five characters
    // long, a name that is cut loses its extension.
    if (out.size() - start > 20 + extension.size())
        out = out.substr(0, start + 20) + (extension.size() <= 4 ? extension : std::string());
    return out;
}

char* FlashFileSystem::Convert2Char(char* name, size_t room) { return TransliterateStorageName(name, room); }

char* TransliterateStorageName(char* name, size_t room) {
    // With no room not even the terminator could be written, so the buffer is left alone.
    if (!name || room == 0)
        return name;
    // Built in a separate string because the result can be longer than the source, and writing it
    // straight into the buffer would overwrite characters not yet read.
    const std::string converted = TransliterateStorageName(name);
    // One byte is kept for the terminator: ten converted characters in a room of 8 are cut to 7.
    const size_t n = converted.size() < room ? converted.size() : room - 1;
    std::memcpy(name, converted.data(), n);
    name[n] = 0;
    return name;
}
