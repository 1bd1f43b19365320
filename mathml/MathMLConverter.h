// Math objects to MathML and back.
//
// The markup is a stand-in until the full MathML writer and reader exist:
// the object's linear text goes into one element, presentation as <mtext>
// and content as <ci>, and the reader takes back only that element's text
// (as a text object). The entry points and their contracts are the lasting
// part: callers choose the kind, the writer wraps the result in a <math>
// element, and the readers answer whether the text was theirs.
#pragma once

#include <string>

class CLinearMathObject;
class QDClipboard;

class MathMLConverter {
public:
    // What is written: presentation, content, or both (content inside
    // <semantics>, with the presentation in an <annotation-xml> element).
    enum Kind : int {
        Presentation = 1,
        Content = 2,
        Both = 3,
    };

    // Appends nothing and answers false for an invalid object; otherwise
    // replaces out by the markup and answers true. Content built from an
    // empty text is left out: a content-only result is then an empty
    // <math> element and a combined one carries the presentation alone.
    static bool MathObjectToMathML(const CLinearMathObject& math, std::wstring& out, int kind,
                                   bool withNamespace);

    // Read MathML text into a text object; false (out untouched) when the
    // text holds no element of that kind.
    static bool ContentToMathObject(const wchar_t* text, CLinearMathObject& out);
    static bool PresentationToMathObject(const wchar_t* text, CLinearMathObject& out);

    // The text of the first <element> inside a <math> root, entities
    // resolved; false for anything else. Exposed for the paste's fuzz target.
    static bool ReadElementText(const std::wstring& markup, const wchar_t* element, std::wstring& text);

    // The math a clipboard item holds: the multi-line form first, then the
    // single-line one. False when it holds neither (text only, a picture).
    static bool MathOfClipboard(QDClipboard& clip, CLinearMathObject& math);
};
