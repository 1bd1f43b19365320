// The text builder every piece of exported MathML goes through: one tag or
// one run of character data per line, lines indented by tabs, and an
// opening tag that can be inserted at an earlier position (how a power
// wraps the base written before it).
//
// Character data is written as the characters themselves, with only what
// XML reserves escaped ("<", ">", "&" and the double quote), so a bare file
// parses without any entity declarations. Characters XML cannot hold
// become U+FFFD.
#pragma once

#include <cstddef>
#include <map>
#include <string>

class MathMLString {
public:
    // Name to value, written in name order; a value carries its own quotes.
    using Attributes = std::map<std::wstring, std::wstring>;
    static constexpr size_t kEnd = static_cast<size_t>(-1);

    static const std::wstring CRLF;
    static const std::wstring EQ;
    static const std::wstring LT;
    static const std::wstring GT;
    static const std::wstring SLASH;
    static const std::wstring SPACE;
    static const std::wstring TAB;

    // The line of the opening tag (empty: "<name/>"), appended, or
    // inserted at position when that lies inside the text; a tag that is
    // not empty indents what follows by one more tab.
    void TagOpen(const std::wstring& name, const Attributes& attributes, bool empty, size_t position = kEnd);
    void TagOpen(const std::wstring& name, bool empty, size_t position = kEnd);
    // One line of character data.
    void CharData(const std::wstring& text);
    // One tab less, then the closing tag's line.
    void TagClose(const std::wstring& name);
    void TabIn();
    void TabOut();

    // text with the reserved characters escaped; the calculator's exponent
    // sign (U+1D31) becomes "E" and its superscript minus one (U+EDFC) the
    // markup of an empty base to the power -1.
    static std::wstring ConvertEntities(const std::wstring& text);

    std::wstring m_Text;
    std::wstring m_Indent;
};
