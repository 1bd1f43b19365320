/*
 * Builds MathML as lines in m_Text, with m_Indent holding one tab per element still open. Opening
 * a non-empty tag deepens the indent and closing one reduces it, so calls must come in matched
 * pairs for the lines to align. Character data is escaped on its way in, tag names and attribute
 * values are not.
 */
#include "mathml/MathMLString.h"

const std::wstring MathMLString::CRLF = L"\n";
const std::wstring MathMLString::EQ = L"=";
const std::wstring MathMLString::LT = L"<";
const std::wstring MathMLString::GT = L">";
const std::wstring MathMLString::SLASH = L"/";
const std::wstring MathMLString::SPACE = L" ";
const std::wstring MathMLString::TAB = L"\t";

namespace {

// The characters an XML 1.0 document may hold.
bool xmlCharacter(wchar_t c) {
    // Unsigned, so a negative wchar_t turns into a huge value and fails the ranges below.
    const auto u = static_cast<unsigned long>(c);
    return u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u <= 0xD7FF) || (u >= 0xE000 && u <= 0xFFFD) ||
           (u >= 0x10000 && u <= 0x10FFFF);
}

} // namespace

void MathMLString::TagOpen(const std::wstring& name, const Attributes& attributes, bool empty, size_t position) {
    std::wstring line = m_Indent + LT + name;
    // Values go out as given, so the caller supplies quotes and escaping.
    for (const auto& [attribute, value] : attributes)
        line += SPACE + attribute + EQ + value;
    if (empty)
        line += SLASH;
    line += GT + CRLF;
    // A position at or past the end, kEnd included, appends. An inserted line leaves the
    // indentation of the text behind it unchanged.
    if (position < m_Text.size())
        m_Text.insert(position, line);
    else
        m_Text += line;
    if (!empty)
        TabIn();
}

void MathMLString::TagOpen(const std::wstring& name, bool empty, size_t position) {
    TagOpen(name, Attributes(), empty, position);
}

void MathMLString::CharData(const std::wstring& text) { m_Text += m_Indent + ConvertEntities(text) + CRLF; }

void MathMLString::TagClose(const std::wstring& name) {
    // The indent drops first so that the closing tag lines up with its opening tag.
    TabOut();
    m_Text += m_Indent + LT + SLASH + name + GT + CRLF;
}

void MathMLString::TabIn() { m_Indent += TAB; }

void MathMLString::TabOut() {
    // Calling pop_back on an empty string is undefined, so a surplus close stays at the margin.
    if (!m_Indent.empty())
        m_Indent.pop_back();
}

std::wstring MathMLString::ConvertEntities(const std::wstring& text) {
    std::wstring out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        wchar_t c = text[i];
        // A surrogate pair from a 16-bit source is one character.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // For example D835 DC00 gives 0x10000 + 0xD400 + 0 = 0x1D400.
            c = static_cast<wchar_t>(0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        }
        switch (static_cast<unsigned long>(c)) {
        case L'<': out += L"&lt;"; break;
        case L'>': out += L"&gt;"; break;
        case L'&': out += L"&amp;"; break;
        case L'"': out += L"&#x0022;"; break;
        case 0x1D31: out += L"E"; break;
        case 0xEDFC: out += L"<msup><mrow></mrow><mrow>-1</mrow></msup>"; break;
        // A surrogate half left unpaired above fails the test too and becomes U+FFFD.
        default: out.push_back(xmlCharacter(c) ? c : wchar_t(0xFFFD)); break;
        }
    }
    return out;
}
