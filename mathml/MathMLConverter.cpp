#include "mathml/MathMLConverter.h"

#include "core/QDClipboard.h"
#include "cas/kernel/QDExpression.h"
#include "core/QDString.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/LinearMathObject.h"
#include "mathedit/StringMathObject.h"
#include "mathml/ContentMathMLParser.h"
#include "mathml/PresentationMathMLParser.h"
#include "mathml/MathMLString.h"
#include "mathml/PresentationVisitor.h"
#include "mathml/UnicodeConverter.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitThing.h"
#include "toolkit/widgets/KitClipboardSaveRestore.h"

namespace {

const wchar_t* const kOpenMath = L"<math>\n";
const wchar_t* const kOpenMathWithNamespace = L"<math xmlns='http://www.w3.org/1998/Math/MathML'>\n";

} // namespace

bool MathMLConverter::MathObjectToMathML(const CLinearMathObject& math, std::wstring& out, int kind,
                                         bool withNamespace) {
    if (!math.IsValidObject())
        return false;
    int flags = kind & Both;
    // Content comes from the object's text, parsed without running. A text
    // that is empty or does not parse has none; markup left incomplete is
    // never given: content alone then fails, a combined copy carries the
    // presentation alone.
    MathMLString content;
    if (flags & Content) {
        const QDString text = math->ConvertToText();
        int code = 2, position = 0;
        QDExpression expression;
        // Fresh modes: the text is new input, not the printed result of
        // the last calculation, which the CAS would read back evaluated.
        if (!text.IsEmpty())
            expression = QDExpression(text, &code, 0, &position, 1);
        if (code != 0 || !MathMLConverter().ExpressionToMathML(expression, content)) {
            if (flags == Content && code == 0)
                return false;
            flags &= ~Content;
        }
    }
    const bool both = flags == Both;
    MathMLString w;
    // The wrapper lines stand at the left margin, outside the writer's
    // indentation.
    w.m_Text = withNamespace ? kOpenMathWithNamespace : kOpenMath;
    if (both)
        w.m_Text += L"<semantics>\n";
    if (flags & Content)
        w.m_Text += content.m_Text;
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

bool MathMLConverter::SelectionToMathML(std::wstring& out, int kind, bool withNamespace) {
    KitPresentationManager* pm = KitThing::Presentation();
    if (!pm || !pm->inputThing)
        return false;
    // The focused window copies its selection into a clipboard of its own,
    // and the user's clipboard is put back afterwards.
    KitClipboardSaveRestore borrowed(pm->inputThing);
    QDClipboard* clip = pm->GetClipboard();
    CLinearMathObject math;
    if (!clip || !MathOfClipboard(*clip, math))
        return false;
    return MathObjectToMathML(math, out, kind, withNamespace);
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
