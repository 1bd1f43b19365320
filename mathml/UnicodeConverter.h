// Conversion between Unicode text and the calculator's character set.
// Calculator to Unicode goes through three forward tables, one per lead byte
// of the two-byte characters; Unicode to calculator goes through one reverse
// table built from them plus a few single entries. OutputUnicodeConverter
// gives readable replacement texts for the characters that have no good
// single Unicode equivalent (clipboard copy, drag and drop, rich text).
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/QDString.h"

class UnicodeConverter {
public:
    static constexpr int NROWS = 16;
    static constexpr int NCOLUMNS = 16;

    static constexpr wchar_t UNICODE_ANGE = 0x29A4;
    static constexpr wchar_t UNICODE_APPROX = 0x2248;
    static constexpr wchar_t UNICODE_CIRCLETIMES = 0x2297;
    static constexpr wchar_t UNICODE_COMPLEXES = 0x2102;
    static constexpr wchar_t UNICODE_EQUIV = 0x2261;
    static constexpr wchar_t UNICODE_EXISTS = 0x2203;
    static constexpr wchar_t UNICODE_EXPONENTIALE = 0x2147;
    static constexpr wchar_t UNICODE_FORALL = 0x2200;
    static constexpr wchar_t UNICODE_GAMMA = 0x03B3;
    static constexpr wchar_t UNICODE_IMAGINARYI = 0x2148;
    static constexpr wchar_t UNICODE_IMPLIES = 0x21D2;
    static constexpr wchar_t UNICODE_IN = 0x2208;
    static constexpr wchar_t UNICODE_INFIN = 0x221E;
    static constexpr wchar_t UNICODE_INTEGERS = 0x2124;
    static constexpr wchar_t UNICODE_INTEGRAL = 0x222B;
    static constexpr wchar_t UNICODE_INTERSECTION = 0x22C2;
    static constexpr wchar_t UNICODE_NATURALS = 0x2115;
    static constexpr wchar_t UNICODE_NOTEQUAL = 0x2260;
    static constexpr wchar_t UNICODE_NOTIN = 0x2209;
    static constexpr wchar_t UNICODE_NSUB = 0x2284;
    static constexpr wchar_t UNICODE_NSUBE = 0x2288;
    static constexpr wchar_t UNICODE_PHI = 0x03C6;
    static constexpr wchar_t UNICODE_PI = 0x03C0;
    static constexpr wchar_t UNICODE_PROD = 0x220F;
    static constexpr wchar_t UNICODE_RANGE = 0x29A5;
    static constexpr wchar_t UNICODE_RATIONALS = 0x211A;
    static constexpr wchar_t UNICODE_REALS = 0x211D;
    static constexpr wchar_t UNICODE_SQRT = 0x221A;
    static constexpr wchar_t UNICODE_SUB = 0x2282;
    static constexpr wchar_t UNICODE_SUBE = 0x2286;
    static constexpr wchar_t UNICODE_SUM = 0x2211;
    static constexpr wchar_t UNICODE_SUP1 = 0x00B9;
    static constexpr wchar_t UNICODE_SUP_MINUS = 0x207B;
    static constexpr wchar_t UNICODE_TIMES = 0x00D7;
    static constexpr wchar_t UNICODE_UNION = 0x22C3;

    // The calculator character that stands for Unicode it has no code for.
    static constexpr unsigned short REPLACEMENT_CHARACTER = 0xEE98;

    UnicodeConverter();
    virtual ~UnicodeConverter();

    // Fills the reverse table once. The shell calls it at start-up, before
    // the GUI and calculator threads can both convert; a later call (also
    // from two threads at once) waits for or skips the fill.
    static void Init();

    static QDString UnicodeToQDString(const std::wstring& text);
    // Stops at the first zero byte; a lead byte without its trail byte ends
    // the text.
    static std::wstring QDStringToUnicode(const QDString& text);
    static wchar_t TranslateUnicodeChar(const unsigned short& code);

    // Reverse-table builders; a later entry for a code point replaces the
    // earlier one.
    static void SetUnicodeArray(const wchar_t* table, int rows, int columns, unsigned short firstCode);
    static void SetUnicodeRange(wchar_t first, wchar_t last, unsigned short firstCode);
    static void SetUnicodeEntry(wchar_t codePoint, unsigned short code);

    // Read-only after Init.
    static const std::map<int32_t, unsigned short>& ReverseTable();

protected:
    static std::map<int32_t, unsigned short> m_UnicodeToQD;
    static bool m_Init;
};

class OutputUnicodeConverter : public UnicodeConverter {
public:
    OutputUnicodeConverter();
    ~OutputUnicodeConverter() override;

    // Calculator text to readable Unicode; needs no reverse table.
    std::wstring QDStringToUnicode(const QDString& text) const;

    const std::map<unsigned short, std::wstring>& Replacements() const { return m_replacements; }

private:
    std::map<unsigned short, std::wstring> m_replacements;
};
