#include "mathml/MathMLConverter.h"

#include "core/QDClipboard.h"
#include "core/QDString.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/LinearMathObject.h"
#include "mathedit/StringMathObject.h"
#include "mathml/UnicodeConverter.h"

namespace {

const wchar_t* const kNamespace = L" xmlns=\"http://www.w3.org/1998/Math/MathML\"";

std::wstring escaped(const std::wstring& text) {
    std::wstring out;
    for (wchar_t c : text) {
        switch (c) {
        case L'<': out += L"&lt;"; break;
        case L'>': out += L"&gt;"; break;
        case L'&': out += L"&amp;"; break;
        case L'"': out += L"&quot;"; break;
        // Line ends survive a reader that normalises white space.
        case L'\r': out += L"&#xD;"; break;
        case L'\n': out += L"&#xA;"; break;
        default: out.push_back(c);
        }
    }
    return out;
}

bool isSpace(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }

// One entity at text[i] (just after '&'); advances i past the ';'.
bool resolveEntity(const std::wstring& text, size_t& i, std::wstring& out) {
    const size_t end = text.find(L';', i);
    if (end == std::wstring::npos || end - i > 10)
        return false;
    const std::wstring name = text.substr(i, end - i);
    i = end + 1;
    if (name == L"lt") { out.push_back(L'<'); return true; }
    if (name == L"gt") { out.push_back(L'>'); return true; }
    if (name == L"amp") { out.push_back(L'&'); return true; }
    if (name == L"quot") { out.push_back(L'"'); return true; }
    if (name == L"apos") { out.push_back(L'\''); return true; }
    if (name.size() < 2 || name[0] != L'#')
        return false;
    const bool hex = name[1] == L'x' || name[1] == L'X';
    const size_t first = hex ? 2 : 1;
    if (first >= name.size())
        return false;
    unsigned long value = 0;
    for (size_t k = first; k < name.size(); ++k) {
        const wchar_t c = name[k];
        unsigned digit;
        if (c >= L'0' && c <= L'9') digit = static_cast<unsigned>(c - L'0');
        else if (hex && c >= L'a' && c <= L'f') digit = static_cast<unsigned>(c - L'a' + 10);
        else if (hex && c >= L'A' && c <= L'F') digit = static_cast<unsigned>(c - L'A' + 10);
        else return false;
        value = value * (hex ? 16 : 10) + digit;
        if (value > 0x10FFFF)
            return false;
    }
    if (value == 0)
        return false;
    out.push_back(static_cast<wchar_t>(value));
    return true;
}

bool readInto(const wchar_t* text, const wchar_t* element, CLinearMathObject& out) {
    if (!text)
        return false;
    std::wstring wide;
    if (!MathMLConverter::ReadElementText(text, element, wide) || wide.empty())
        return false;
    const QDString calculatorText = UnicodeConverter::UnicodeToQDString(wide);
    if (calculatorText.IsEmpty())
        return false;
    out = CLinearMathObject(new StringMathObject(calculatorText));
    return true;
}

} // namespace

bool MathMLConverter::MathObjectToMathML(const CLinearMathObject& math, std::wstring& out, int kind,
                                         bool withNamespace) {
    if (!math.IsValidObject())
        return false;
    const std::wstring text = escaped(OutputUnicodeConverter().QDStringToUnicode(math->ConvertToText()));
    const std::wstring presentation = L"<mtext>" + text + L"</mtext>";
    // Content is read from the object's text: an empty text has none.
    const std::wstring content = text.empty() ? std::wstring() : L"<ci>" + text + L"</ci>";
    std::wstring body;
    if (kind == Presentation) {
        body = presentation;
    } else if (kind == Content) {
        body = content;
    } else if (content.empty()) {
        body = presentation;
    } else {
        body = L"<semantics>" + content +
               L"<annotation-xml encoding=\"MathML-Presentation\">" + presentation +
               L"</annotation-xml></semantics>";
    }
    out = std::wstring(L"<math") + (withNamespace ? kNamespace : L"") + L">" + body + L"</math>";
    return true;
}

bool MathMLConverter::ReadElementText(const std::wstring& markup, const wchar_t* element, std::wstring& text) {
    size_t begin = 0;
    while (begin < markup.size() && isSpace(markup[begin]))
        ++begin;
    size_t end = markup.size();
    while (end > begin && isSpace(markup[end - 1]))
        --end;
    // A <math> root, with attributes or none, closed at the very end.
    const std::wstring close = L"</math>";
    if (markup.compare(begin, 5, L"<math") != 0 || begin + 5 >= end)
        return false;
    if (markup[begin + 5] != L'>' && !isSpace(markup[begin + 5]))
        return false;
    if (end - begin < close.size() || markup.compare(end - close.size(), close.size(), close) != 0)
        return false;
    const size_t rootEnd = markup.find(L'>', begin);
    if (rootEnd == std::wstring::npos || rootEnd >= end - close.size())
        return false;
    const std::wstring open = std::wstring(L"<") + element + L">";
    const std::wstring shut = std::wstring(L"</") + element + L">";
    const size_t from = markup.find(open, rootEnd + 1);
    if (from == std::wstring::npos || from >= end)
        return false;
    const size_t first = from + open.size();
    const size_t to = markup.find(shut, first);
    if (to == std::wstring::npos || to > end - close.size())
        return false;
    std::wstring out;
    for (size_t i = first; i < to;) {
        const wchar_t c = markup[i];
        if (c == L'<')
            return false;
        if (c == L'&') {
            ++i;
            if (!resolveEntity(markup, i, out) || i > to)
                return false;
            continue;
        }
        out.push_back(c);
        ++i;
    }
    text = out;
    return true;
}

bool MathMLConverter::ContentToMathObject(const wchar_t* text, CLinearMathObject& out) {
    return readInto(text, L"ci", out);
}

bool MathMLConverter::PresentationToMathObject(const wchar_t* text, CLinearMathObject& out) {
    return readInto(text, L"mtext", out);
}

bool MathMLConverter::MathOfClipboard(QDClipboard& clip, CLinearMathObject& math) {
    if (clip.FormatIsAvailable(QDClipboard::FormatMultiLineMathInput))
        clip.AsFormat(&math, QDClipboard::FormatMultiLineMathInput);
    else if (clip.FormatIsAvailable(QDClipboard::FormatMathInput))
        clip.AsMathInput(math);
    else
        return false;
    return math.IsValidObject();
}
