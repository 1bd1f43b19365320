// Content MathML to a math object. While the document parses, the element
// handlers build the calculator's linear input text for it: each open
// container (math, apply, bvar, list, ...) has a record on a stack; its
// operator names the handler that turns the finished record into text, and
// its children append their texts to it. At the end of math, the text is
// converted to the calculator's character set and parsed (not run) into a
// math object.
//
// The texts of identifiers and numbers are outside input spliced into CAS
// text, so they must be a name or a number: a text that would change the
// structure ("x)+(y") makes the whole import fail, as does a text longer
// than the CAS parser's buffer.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "mathml/MathMLParser.h"

class ContentMathMLParser : public MathMLParser {
public:
    // The CAS parser reads texts in buffers of this many bytes.
    static constexpr size_t kMaxTextBytes = 30720;

    // One open container.
    class ApplyData {
    public:
        // The operator found in an apply; a container's own element name.
        std::wstring m_Operator;
        // The children's texts in document order, empty ones included.
        std::vector<std::wstring> m_Arguments;
        // The last text each contributor name gave.
        std::map<std::wstring, std::wstring> m_NamedArguments;

        // Trimmed copies; empty when there is none.
        std::wstring GetArgument(size_t index) const;
        std::wstring GetNamedArgument(const std::wstring& name) const;
    };

    class ContentMathMLHandler : public XMLParser::XMLHandler {
    public:
        explicit ContentMathMLHandler(ContentMathMLParser* parser) : m_Parser(parser) {}
        void StartElement(const std::wstring&, const XMLParser::AttributeMap&) override {}
        void EndElement(const std::wstring&, const std::wstring&, const XMLParser::AttributeMap&) override {}
        // The text of an application whose operator is this element.
        virtual std::wstring GetApplyText(const ApplyData& data);

        // Text builders (arguments trimmed).
        // A0 sep A1 sep ...; empty below two arguments.
        std::wstring Comparison(const ApplyData& data, const std::wstring& separator);
        // name(A0,A1,...), the arguments in braces when listFrom is not
        // negative and there are at least listFrom of them.
        std::wstring Function(const ApplyData& data, const std::wstring& name, int listFrom);
        std::wstring FunctionOneArg(const ApplyData& data, const std::wstring& name);
        // name(A0, {A1,...}) from three arguments, name(A0,A1) for two.
        std::wstring FunctionTwoArg(const ApplyData& data, const std::wstring& name);
        std::wstring Parenthesize(const std::wstring& text);

    protected:
        ContentMathMLParser* m_Parser;
    };

    ContentMathMLParser();
    ~ContentMathMLParser() override;

    void SetHandlers() override;

    void PushApplyData(const ApplyData& data);
    // The last record, removed; an empty record when there is none.
    ApplyData PopApplyData();
    std::wstring GetApplyDataOperator() const;
    void SetApplyDataOperator(const std::wstring& name);
    // Appends value to the last record's arguments and enters it under name.
    void SetApplyDataArgument(const std::wstring& name, const std::wstring& value);
    // Parses the finished text into the result; false for an empty, too
    // long or refused text.
    bool SetMathObject(const std::wstring& text);

    // Marks the document as unusable: its math gives no result.
    void Refuse() { m_Refused = true; }
    bool Refused() const { return m_Refused; }

private:
    std::deque<ApplyData> m_ApplyDataStack;
    bool m_Refused = false;
};

// Remove leading or trailing blanks (space, tab, CR, LF) in place.
void TrimLeft(std::wstring& text);
void TrimRight(std::wstring& text);
