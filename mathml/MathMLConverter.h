// Math objects to MathML and back.
//
// The presentation markup is written object by object (PresentationVisitor),
// one element or text per line, indented by tabs. The content markup is
// still a stand-in until the content writer exists: the object's linear
// text in one <ci> element. The readers are the real importers: content
// MathML becomes calculator text parsed into a math object, presentation
// MathML becomes math objects directly.
#pragma once

#include <string>

class CLinearMathObject;
class QDClipboard;

class MathMLConverter {
public:
    class MathMLVisitor;
    class PresentationVisitor;

    // What is written: presentation, content, or both (content inside
    // <semantics>, with the presentation in an <annotation-xml> element).
    enum Kind : int {
        Presentation = 1,
        Content = 2,
        Both = 3,
    };

    // Appends nothing and answers false for an invalid object; otherwise
    // replaces out by the markup and answers true: the <math> element (the
    // namespace in single quotes when asked), and with both kinds the
    // content in <semantics> with the presentation in an <annotation-xml>
    // element, the wrapper lines at the left margin. Content built from an
    // empty text is left out: a content-only result is then an empty
    // <math> element and a combined one carries the presentation alone.
    static bool MathObjectToMathML(const CLinearMathObject& math, std::wstring& out, int kind,
                                   bool withNamespace);

    // Imports MathML text; false (out untouched) when it does not parse or
    // holds no math element. True with an empty handle for an empty math
    // element (presentation).
    static bool ContentToMathObject(const wchar_t* text, CLinearMathObject& out);
    static bool PresentationToMathObject(const wchar_t* text, CLinearMathObject& out);

    // The math a clipboard item holds: the multi-line form first, then the
    // single-line one. False when it holds neither (text only, a picture).
    static bool MathOfClipboard(QDClipboard& clip, CLinearMathObject& math);
};
