// The common frame of the two MathML importers (presentation and content):
// the text is cut down to its markup, given a document type so that named
// entities the document does not declare reach the entity table, parsed by
// the XML wrapper with the importer's handlers, and the math object the
// handlers built becomes the result.
#pragma once

#include <string>

#include "core/QDString.h"
#include "mathedit/CLinearMathObject.h"
#include "mathml/UnicodeConverter.h"
#include "mathml/XMLParser.h"

class MathMLParser {
public:
    MathMLParser();
    virtual ~MathMLParser();
    MathMLParser(const MathMLParser&) = delete;
    MathMLParser& operator=(const MathMLParser&) = delete;

    // Registers the importer's element handlers with the wrapper.
    virtual void SetHandlers() = 0;
    // The named entities both importers understand.
    virtual void SetEntityValues();

    // True when the text parsed and a math element was seen; result then
    // holds the import (an empty handle for an empty math element). On
    // failure result is left as it was.
    bool Parse(const wchar_t* text, CLinearMathObject& result);

    // Element text to calculator text: tabs and line breaks removed, outer
    // blanks trimmed (a text of blanks alone stays), surrogate halves
    // joined or replaced, then converted.
    QDString ConvertToQDString(const std::wstring& text);

    XMLParser& GetXMLParser() { return m_XMLParser; }
    void SetResultFlag(bool set) { m_ResultFlag = set; }
    bool GetResultFlag() const { return m_ResultFlag; }
    void SetResult(const CLinearMathObject& result) { m_Result = result; }

protected:
    XMLParser m_XMLParser;
    CLinearMathObject m_Result;
    bool m_ResultFlag = false;
    UnicodeConverter m_Converter;
};
