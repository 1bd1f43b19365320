#include "mathml/MathMLParser.h"

namespace mathml_frame {

// Put in front of a text that has no document type of its own. It names an
// external subset, which is never read, so expat hands references to
// undeclared entities to the wrapper instead of failing on them.
const wchar_t* const kDoctype =
    L"<!DOCTYPE math PUBLIC \"-//W3C//DTD MathML 2.0//EN\" \"mathml2.dtd\">";

} // namespace mathml_frame

namespace mf = mathml_frame;

MathMLParser::MathMLParser() = default;

MathMLParser::~MathMLParser() { m_XMLParser.ClearHandlers(); }

void MathMLParser::SetEntityValues() {
    m_XMLParser.AddEntityValue(L"ee", UnicodeConverter::UNICODE_EXPONENTIALE);
    m_XMLParser.AddEntityValue(L"ExponentialE", UnicodeConverter::UNICODE_EXPONENTIALE);
    m_XMLParser.AddEntityValue(L"gamma", UnicodeConverter::UNICODE_GAMMA);
    m_XMLParser.AddEntityValue(L"ii", UnicodeConverter::UNICODE_IMAGINARYI);
    m_XMLParser.AddEntityValue(L"ImaginaryI", UnicodeConverter::UNICODE_IMAGINARYI);
    m_XMLParser.AddEntityValue(L"infin", UnicodeConverter::UNICODE_INFIN);
    m_XMLParser.AddEntityValue(L"phi", UnicodeConverter::UNICODE_PHI);
    m_XMLParser.AddEntityValue(L"pi", UnicodeConverter::UNICODE_PI);
}

bool MathMLParser::Parse(const wchar_t* text, CLinearMathObject& result) {
    m_ResultFlag = false;
    m_XMLParser.ClearHandlers();
    SetHandlers();
    m_XMLParser.ClearEntityValues();
    SetEntityValues();
    if (!text)
        return false;
    std::wstring s(text);
    // Whatever the copying program put around the markup (a label, line
    // breaks) is dropped.
    const size_t first = s.find(L'<');
    const size_t last = s.rfind(L'>');
    if (first != std::wstring::npos && last != std::wstring::npos && first < last)
        s = s.substr(first, last - first + 1);
    if (s.find(L"!DOCTYPE") == std::wstring::npos)
        s.insert(0, mf::kDoctype);
    if (!m_XMLParser.ParseBuffer(s))
        return false;
    if (!m_ResultFlag)
        return false;
    result = m_Result;
    return true;
}

QDString MathMLParser::ConvertToQDString(const std::wstring& text) {
    std::wstring s;
    s.reserve(text.size());
    for (wchar_t c : text)
        if (c != L'\t' && c != L'\n' && c != L'\r')
            s.push_back(c);
    const size_t first = s.find_first_not_of(L' ');
    if (first != std::wstring::npos)
        s = s.substr(first, s.find_last_not_of(L' ') - first + 1);
    return m_Converter.UnicodeToQDString(JoinSurrogates(s));
}
