#include "mathml/MathMLConverter.h"

#include "core/QDClipboard.h"
#include "core/QDString.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/LinearMathObject.h"
#include "mathedit/StringMathObject.h"
#include "mathml/ContentMathMLParser.h"
#include "mathml/PresentationMathMLParser.h"
#include "mathml/MathMLString.h"
#include "mathml/PresentationVisitor.h"
#include "mathml/UnicodeConverter.h"

namespace {

const wchar_t* const kOpenMath = L"<math>\n";
const wchar_t* const kOpenMathWithNamespace = L"<math xmlns='http://www.w3.org/1998/Math/MathML'>\n";

} // namespace

bool MathMLConverter::MathObjectToMathML(const CLinearMathObject& math, std::wstring& out, int kind,
                                         bool withNamespace) {
    if (!math.IsValidObject())
        return false;
    int flags = kind & Both;
    // Content is still the stand-in: the object's text in one ci element.
    // An empty text has no content.
    const std::wstring text = OutputUnicodeConverter().QDStringToUnicode(math->ConvertToText());
    if (text.empty())
        flags &= ~Content;
    const bool both = flags == Both;
    MathMLString w;
    // The wrapper lines stand at the left margin, outside the writer's
    // indentation.
    w.m_Text = withNamespace ? kOpenMathWithNamespace : kOpenMath;
    if (both)
        w.m_Text += L"<semantics>\n";
    if (flags & Content) {
        w.TagOpen(L"ci", false);
        w.CharData(text);
        w.TagClose(L"ci");
    }
    if (both)
        w.m_Text += L"<annotation-xml encoding=\"MathML-Presentation\">\n";
    if (flags & Presentation) {
        PresentationVisitor visitor(&w);
        visitor.StartVisit(math.Get());
    }
    if (both)
        w.m_Text += L"</annotation-xml>\n</semantics>\n";
    w.m_Text += L"</math>\n";
    out = std::move(w.m_Text);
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
