#include "mathml/MathMLConverter.h"

#include "core/QDClipboard.h"
#include "core/QDString.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/LinearMathObject.h"
#include "mathedit/StringMathObject.h"
#include "mathml/ContentMathMLParser.h"
#include "mathml/PresentationMathMLParser.h"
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

bool MathMLConverter::ContentToMathObject(const wchar_t* text, CLinearMathObject& out) {
    ContentMathMLParser parser;
    return parser.Parse(text, out);
}

bool MathMLConverter::PresentationToMathObject(const wchar_t* text, CLinearMathObject& out) {
    PresentationMathMLParser parser;
    return parser.Parse(text, out);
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
