/*
 * Converts text between wide characters and the calculator's one- or two-byte characters, one
 * character at a time, through the lookups of the core character set. Both directions pass tab,
 * line feed and carriage return unchanged and drop a character whose lookup gives 0.
 */
#include "mathml/UnicodeConverter.h"

#include "core/CalculatorCharset.h"

namespace {
bool keptControl(unsigned c) { return c == 0x09 || c == 0x0A || c == 0x0D; }
bool isLeadByte(unsigned char b) { return b >= 0xEC && b <= 0xEE; }
}

UnicodeConverter::UnicodeConverter() = default;

UnicodeConverter::~UnicodeConverter() = default;

QDString UnicodeConverter::UnicodeToQDString(const std::wstring& text) {
    std::string bytes;
    for (wchar_t w : text) {
        const unsigned c = static_cast<unsigned>(w);
        if (keptControl(c)) {
            bytes.push_back(static_cast<char>(c));
            continue;
        }
        const unsigned code = UnicodeToCalculatorChar(c);
        if (code == 0)
            continue;
        // The lead byte goes first, as the reading side expects: 0xEE98 is stored as EE, then 98.
        if (code > 0xFF)
            bytes.push_back(static_cast<char>(code >> 8));
        bytes.push_back(static_cast<char>(code & 0xFF));
    }
    return QDString(bytes.c_str());
}

OutputUnicodeConverter::OutputUnicodeConverter() = default;

OutputUnicodeConverter::~OutputUnicodeConverter() = default;

std::wstring OutputUnicodeConverter::QDStringToUnicode(const QDString& text) {
    std::wstring out;
    const auto* p = reinterpret_cast<const unsigned char*>(text.Text());
    while (*p) {
        unsigned code = *p++;
        if (isLeadByte(static_cast<unsigned char>(code))) {
            // The terminator must not be taken as a trail byte, or p would move past the end of
            // the text.
            if (!*p)
                break;
            code = (code << 8) | *p++;
        }
        if (keptControl(code)) {
            out.push_back(static_cast<wchar_t>(code));
            continue;
        }
        if (const unsigned ucs = CalculatorCharToUnicode(code))
            out.push_back(static_cast<wchar_t>(ucs));
    }
    return out;
}
