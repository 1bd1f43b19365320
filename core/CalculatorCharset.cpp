/*
 * Converts between calculator codes and Unicode, and measures, copies and edits text that mixes
 * one- and two-byte characters. The forward table is built on first use and the reverse table is
 * derived from it, so a mapping is changed in one place only. Printable ASCII bypasses both
 * tables. The line and tab functions look at the byte before a control character, because that
 * character may be the second half of a two-byte code.
 */
#include "core/CalculatorCharset.h"

#include <cstddef>
#include <cstring>
#include <map>

namespace {

using CodeMap = std::map<unsigned, unsigned>;

const CodeMap& toUnicode() {
    static const CodeMap table = [] {
        CodeMap table;
        // Maps the codes c0 to c1, both included, to Unicode values that start at u0 and grow by
        // step.
        auto range = [&table](unsigned c0, unsigned c1, unsigned u0, unsigned step = 1) {
            for (unsigned c = c0; c <= c1; ++c, u0 += step) table[c] = u0;
        };
        range(0xEC01, 0xEC17, 0x00C0);
        // The run above ends at 0x00D6; 0x00D7 is the multiplication sign, not a letter, so the
        // letters resume at 0x00D8.
        range(0xEC18, 0xEC1F, 0x00D8);
        table[0xEC20] = 0x0178;
        // Unicode alternates capital and small letters here, hence the step of 2: 0xEC21 gives
        // 0x0100 and 0xEC22 gives 0x0102. The matching 0xED range starts one higher, at 0x0101,
        // for the small letters.
        range(0xEC21, 0xEC2F, 0x0100, 2);
        table[0xEC30] = 0x01E6;
        range(0xEC31, 0xEC3C, 0x0120, 2);
        range(0xEC3D, 0xEC44, 0x0139, 2);
        range(0xEC45, 0xEC5B, 0x014A, 2);
        range(0xEC5C, 0xEC5E, 0x0179, 2);
        table[0xEC5F] = 0x01A0;
        table[0xEC60] = 0x01AF;
        range(0xEC61, 0xEC66, 0x01CD, 2);
        range(0xEC67, 0xEC77, 0x0391);
        // The Greek capitals need two ranges because Unicode assigns no character to 0x03A2.
        range(0xEC78, 0xEC7E, 0x03A3);
        range(0xEC7F, 0xEC84, 0x0410);
        // This Cyrillic letter lies outside the main Unicode run, so it splits the alphabet
        // between 0x0415 and 0x0416.
        table[0xEC85] = 0x0401;
        range(0xEC86, 0xEC9F, 0x0416);
        table[0xECA0] = 0x0404;
        range(0xECA1, 0xECBA, 0x0041);
        range(0xECE0, 0xECE9, 0x0030);
        table[0xECEA] = 0x002B;
        table[0xECEB] = 0x002D;
        range(0xECF0, 0xECFB, 0x2080);
        table[0xECFD] = 0x006D;
        table[0xECFE] = 0x006E;
        range(0xED01, 0xED17, 0x00E0);
        range(0xED18, 0xED1E, 0x00F8);
        table[0xED1F] = 0x00DF;
        table[0xED20] = 0x00FF;
        range(0xED21, 0xED2F, 0x0101, 2);
        table[0xED30] = 0x01E7;
        range(0xED31, 0xED3C, 0x0121, 2);
        range(0xED3D, 0xED44, 0x013A, 2);
        range(0xED45, 0xED5B, 0x014B, 2);
        range(0xED5C, 0xED5E, 0x017A, 2);
        table[0xED5F] = 0x01A1;
        table[0xED60] = 0x01B0;
        range(0xED61, 0xED66, 0x01CE, 2);
        range(0xED67, 0xED77, 0x03B1);
        // Starts at 0x03C3 because the final sigma, 0x03C2, is left out.
        range(0xED78, 0xED7E, 0x03C3);
        range(0xED7F, 0xED84, 0x0430);
        table[0xED85] = 0x0451;
        range(0xED86, 0xED9F, 0x0436);
        table[0xEDA0] = 0x0454;
        range(0xEDA1, 0xEDBA, 0x0061);
        table[0xEDE0] = 0x0232;
        range(0xEDE1, 0xEDE3, 0x2032);
        table[0xEDE4] = 0x0028;
        table[0xEDE5] = 0x0029;
        table[0xEDE6] = 0x0078;
        table[0xEDE7] = 0x0079;
        table[0xEDE8] = 0x0069;
        table[0xEDE9] = 0x006A;
        table[0xEDEA] = 0x006B;
        table[0xEDF0] = 0x2070;
        table[0xEDF1] = 0x00B9;
        table[0xEDF2] = 0x00B2;
        table[0xEDF3] = 0x00B3;
        range(0xEDF4, 0xEDFB, 0x2074);
        table[0xEDFD] = 0x0078;
        table[0xEDFE] = 0x0079;
        // Indexed by the low byte of the code; a 0 marks a code with no Unicode character, which
        // the loop below leaves out of the map.
        static const unsigned ee[0xB0] = {
            0,      0x2148, 0x2147, 0x1D31, 0x03C0, 0x221E, 0x00B0, 0x02B3, 0x0442, 0x0027, 0x006E, 0x2220,
            0x0078, 0x0079, 0x1E55, 0x21D2, 0x00D7, 0x2260, 0x2264, 0x2265, 0x00B1, 0x00F7, 0x2252, 0x00AB,
            0x00BB, 0x220A, 0x220D, 0x2286, 0x2287, 0x2282, 0x2283, 0x22C3, 0x22C2, 0x221F, 0x2228, 0x2200,
            0x2227, 0x22A5, 0x2261, 0x2A4D, 0x2207, 0x2206, 0x2235, 0x2234, 0x2018, 0x201B, 0x201D, 0x201C,
            0x21B5, 0x25E2, 0x002D, 0x2115, 0x2124, 0x211A, 0x211D, 0x2102, 0x00A8, 0x2032, 0x2035, 0x02C6,
            0x02DC, 0x02DA, 0x00AA, 0x00BA, 0x2213, 0x2248, 0x21D4, 0x2203, 0x2209, 0x2284, 0x2288, 0x220C,
            0x2285, 0x2289, 0,      0x2221, 0x223E, 0x2245, 0x2262, 0x221D, 0x221A, 0x2211, 0x220F, 0x222B,
            0x222C, 0x222E, 0x2202, 0x00BF, 0x00A1, 0x00A2, 0x00A3, 0x00A5, 0x20A3, 0x20A3, 0x20AC, 0x0192,
            0x00C5, 0x2103, 0x2109, 0x2190, 0x2191, 0x2192, 0x2193, 0x2194, 0x2195, 0x2196, 0x2197, 0x2198,
            0x2199, 0x00BC, 0x00BD, 0x00BE, 0x00A7, 0x203B, 0x00B6, 0x00A4, 0x2016, 0x00A6, 0x3010, 0x3011,
            0x22BF, 0x266A, 0x266B, 0,      0,      0x25A1, 0x25A0, 0x2611, 0x2660, 0x2663, 0x2665, 0x2666,
            0x2225, 0x25B4, 0x25B8, 0x25BE, 0x25C2, 0x25CB, 0x25CE, 0x25C9, 0x25CF, 0x00A9, 0x00AE, 0x2026,
            0x22EF, 0x25AB, 0x002A, 0x02E3, 0x21B1, 0x21B4, 0x21B3, 0x2934, 0x22A0, 0x2020, 0x2223, 0x271B,
            0,      0x21E7, 0x21BA, 0,      0,      0x21E6, 0x2295, 0x2296, 0x2297, 0x2298, 0x2226, 0,
            0,      0,      0,      0,      0,      0x2237, 0,      0x0069,
        };
        for (unsigned i = 0; i < 0xB0; ++i)
            if (ee[i]) table[0xEE00 + i] = ee[i];
        return table;
    }();
    return table;
}

// The lowest code of each character, for text written in Unicode.
const CodeMap& fromUnicode() {
    static const CodeMap table = [] {
        CodeMap table;
        // A letter that both lead bytes carry (the sharp s) reads as the
        // small one.
        for (const auto& [code, ucs] : toUnicode()) {
            // Codes arrive in ascending order and emplace keeps an existing entry, so the lowest
            // code wins: 0x2032 stands at both 0xEDE1 and 0xEE39 and reads back as 0xEDE1.
            const auto [at, fresh] = table.emplace(ucs, code);
            // Only a 0xED code may displace a 0xEC one, so 0x00DF moves from 0xEC1F to 0xED1F.
            if (!fresh && (at->second >> 8) == 0xEC && (code >> 8) == 0xED)
                at->second = code;
        }
        return table;
    }();
    return table;
}

} // namespace

unsigned CalculatorCharToUnicode(unsigned code) {
    if (code >= 0x20 && code <= 0x7E)
        return code;
    const auto it = toUnicode().find(code);
    return it == toUnicode().end() ? 0 : it->second;
}

unsigned UnicodeToCalculatorChar(unsigned ucs) {
    // Answered before the lookup, so a minus sign stays 0x2D although 0xECEB also maps to it.
    if (ucs >= 0x20 && ucs <= 0x7E)
        return ucs;
    const auto it = fromUnicode().find(ucs);
    return it == fromUnicode().end() ? 0 : it->second;
}

short CountCalculatorChars(const char* s) {
    if (!s) return 0;
    int count = 0;
    // The step looks at p[1] so that a lead byte just before the terminator advances by one and
    // the loop still meets the terminator. The bytes 41 EE 0A 42 count as three characters.
    for (const char* p = s; *p; ++count)
        p += (static_cast<unsigned char>(*p) >= 0xEC && p[1]) ? 2 : 1;
    return static_cast<short>(count);
}

namespace {

// A CR, LF or tab right after a lead byte is that character's second byte.
bool followsLead(const char* s, std::size_t i) { return i > 0 && IsLeadByte(static_cast<unsigned char>(s[i - 1])); }

} // namespace

int strlen_CRLF(const char* s) {
    if (!s) return 0;
    std::size_t i = 0;
    for (; s[i]; ++i) {
        // The bytes 41 EC 0D 0D have length 3: the first 0D belongs to the code 0xEC0D, and the
        // second one ends the line.
        if ((s[i] == '\r' || s[i] == '\n') && !followsLead(s, i)) break;
    }
    return static_cast<int>(i);
}

char* strcpy_CRLF(char* dst, const char* s) {
    if (!dst) return dst;
    const int n = strlen_CRLF(s);
    // A null s has length 0, so the copy is skipped and dst becomes an empty string.
    if (n > 0) std::memcpy(dst, s, static_cast<std::size_t>(n));
    dst[n] = 0;
    return dst;
}

char* strdup_CRLF(const char* s) {
    const int n = strlen_CRLF(s);
    char* copy = new char[static_cast<std::size_t>(n) + 1];
    return strcpy_CRLF(copy, s);
}

void ReplaceTabsWithSpace(char* s) {
    if (!s) return;
    for (std::size_t i = 0; s[i]; ++i) {
        // The code 0xEE09 has a tab as its second byte; replacing that would turn it into a
        // different character, 0xEE20.
        if (s[i] == '\t' && !followsLead(s, i)) s[i] = ' ';
    }
}
