/*
 * Keeps the stack of open containers while content MathML is read and turns finished records into
 * calculator text. PushApplyData opens a record, SetApplyDataOperator and SetApplyDataArgument
 * fill the one on top, and PopApplyData hands it back so that a handler can build text from it
 * with the builders here. That text becomes an argument of the record below or goes to
 * SetMathObject, which converts and parses it. A refusal on the way is remembered and makes
 * SetMathObject fail.
 */
#include "mathml/ContentMathMLParser.h"

#include "apps/shared/TextToMath.h"
#include "mathml/ContentMathMLHandlers.h"

namespace content_mathml_text {

bool isBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }

std::wstring trimmed(std::wstring text) {
    TrimLeft(text);
    TrimRight(text);
    return text;
}

} // namespace content_mathml_text

namespace ct = content_mathml_text;

void TrimLeft(std::wstring& text) {
    size_t first = 0;
    while (first < text.size() && ct::isBlank(text[first]))
        ++first;
    text.erase(0, first);
}

void TrimRight(std::wstring& text) {
    size_t end = text.size();
    // The end > 0 test comes first, so text of blanks alone stops at 0 and the unsigned index
    // cannot wrap.
    while (end > 0 && ct::isBlank(text[end - 1]))
        --end;
    text.erase(end);
}

std::wstring ContentMathMLParser::ApplyData::GetArgument(size_t index) const {
    // An index past the end gives the same empty text as an argument that is present but blank;
    // callers that must tell them apart look at the argument count.
    return index < m_Arguments.size() ? ct::trimmed(m_Arguments[index]) : std::wstring();
}

std::wstring ContentMathMLParser::ApplyData::GetNamedArgument(const std::wstring& name) const {
    const auto found = m_NamedArguments.find(name);
    return found == m_NamedArguments.end() ? std::wstring() : ct::trimmed(found->second);
}

std::wstring ContentMathMLParser::ContentMathMLHandler::GetApplyText(const ApplyData&) { return std::wstring(); }

std::wstring ContentMathMLParser::ContentMathMLHandler::Comparison(const ApplyData& data,
                                                                   const std::wstring& separator) {
    const size_t n = data.m_Arguments.size();
    if (n < 2)
        return std::wstring();
    std::wstring out = data.GetArgument(0);
    for (size_t k = 1; k < n; ++k)
        out += separator + data.GetArgument(k);
    return out;
}

std::wstring ContentMathMLParser::ContentMathMLHandler::Function(const ApplyData& data, const std::wstring& name,
                                                                 int listFrom) {
    const size_t n = data.m_Arguments.size();
    // With listFrom 2, max over a and b gives max({a,b}) and over a alone max(a). The sign is
    // tested before the cast to size_t, which would turn -1 into a huge number.
    const bool list = listFrom >= 0 && n >= static_cast<size_t>(listFrom);
    std::wstring out = name + L"(";
    if (list)
        out += L"{";
    out += data.GetArgument(0);
    for (size_t k = 1; k < n; ++k)
        out += L"," + data.GetArgument(k);
    if (list)
        out += L"}";
    return out + L")";
}

std::wstring ContentMathMLParser::ContentMathMLHandler::FunctionOneArg(const ApplyData& data,
                                                                       const std::wstring& name) {
    return name + L"(" + data.GetArgument(0) + L")";
}

std::wstring ContentMathMLParser::ContentMathMLHandler::FunctionTwoArg(const ApplyData& data,
                                                                       const std::wstring& name) {
    const size_t n = data.m_Arguments.size();
    if (n == 2)
        return name + L"(" + data.GetArgument(0) + L"," + data.GetArgument(1) + L")";
    if (n < 3)
        return FunctionOneArg(data, name);
    std::wstring out = name + L"(" + data.GetArgument(0) + L", {" + data.GetArgument(1);
    for (size_t k = 2; k < n; ++k)
        out += L"," + data.GetArgument(k);
    return out + L"})";
}

std::wstring ContentMathMLParser::ContentMathMLHandler::Parenthesize(const std::wstring& text) {
    return L"(" + text + L")";
}

ContentMathMLParser::ContentMathMLParser() = default;

ContentMathMLParser::~ContentMathMLParser() = default;

void ContentMathMLParser::SetHandlers() { RegisterContentMathMLHandlers(*this, m_XMLParser); }

void ContentMathMLParser::PushApplyData(const ApplyData& data) { m_ApplyDataStack.push_back(data); }

ContentMathMLParser::ApplyData ContentMathMLParser::PopApplyData() {
    if (m_ApplyDataStack.empty())
        return ApplyData();
    // Moved out before pop_back, which destroys the element in the deque.
    ApplyData last = std::move(m_ApplyDataStack.back());
    m_ApplyDataStack.pop_back();
    return last;
}

std::wstring ContentMathMLParser::GetApplyDataOperator() const {
    return m_ApplyDataStack.empty() ? std::wstring() : m_ApplyDataStack.back().m_Operator;
}

void ContentMathMLParser::SetApplyDataOperator(const std::wstring& name) {
    if (!m_ApplyDataStack.empty())
        m_ApplyDataStack.back().m_Operator = name;
}

void ContentMathMLParser::SetApplyDataArgument(const std::wstring& name, const std::wstring& value) {
    if (m_ApplyDataStack.empty())
        return;
    // Every character takes at least one byte of the calculator text, so a
    // longer piece can never be parsed; stop it growing here.
    if (value.size() >= kMaxTextBytes) {
        Refuse();
        return;
    }
    ApplyData& last = m_ApplyDataStack.back();
    last.m_Arguments.push_back(value);
    // A repeated name overwrites the earlier value here, while m_Arguments keeps both in order.
    last.m_NamedArguments[name] = value;
}

bool ContentMathMLParser::SetMathObject(const std::wstring& text) {
    if (text.empty() || m_Refused || text.size() >= kMaxTextBytes)
        return false;
    const QDString converted = ConvertToQDString(text);
    // The length is checked again in bytes, since one wide character can take several in the
    // calculator's set and text that passed the first test may still be too long.
    if (converted.Overflowed() || converted.IsEmpty() || static_cast<size_t>(converted.ByteLength()) >= kMaxTextBytes)
        return false;
    const CLinearMathObject object = QDString_to_LinearMathObject(converted, false, false, true, nullptr, nullptr);
    if (!object.IsValidObject())
        return false;
    // Set only after a valid parse, so a failed call leaves the earlier result as it was.
    m_Result = object;
    return true;
}
