// Presentation MathML to a math object. Token elements (mi, mn, mo, ms,
// mtext) add a text object to the current row; container elements start a
// row of their own and, at their end, turn it into one object (a fraction,
// root, power, list, absolute value, brackets, matrix, integral ...) that
// joins the enclosing row. Elements without a handler are transparent.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "mathml/MathMLParser.h"

class PresentationMathMLParser : public MathMLParser {
public:
    PresentationMathMLParser();
    ~PresentationMathMLParser() override;

    class PresentationMathMLHandler : public XMLParser::XMLHandler {
    public:
        explicit PresentationMathMLHandler(PresentationMathMLParser* parser) : m_Parser(parser) {}

    protected:
        PresentationMathMLParser* m_Parser;
    };

    void SetHandlers() override;

    // Row operations. Items are counted from 0.
    void AddMRowData(const CLinearMathObject& object);
    // The whole row as one object: empty for no item, the item itself for
    // one, else the items joined.
    CLinearMathObject GetMRowData();
    // One item, or a new empty text object past the end.
    CLinearMathObject GetMRowData(unsigned long index);
    // Items first to last joined, in either direction; empty when either is
    // past the end.
    CLinearMathObject GetMRowData(unsigned int first, unsigned long last);
    // The row as a one-row cell array; empty for no item or too many.
    CLinearMathObject GetMRowDataAsArray();
    // The row joined with separators: the (i-1)-th character between items
    // i-1 and i, the last one repeated.
    CLinearMathObject GetMRowDataAsList(const std::wstring& separators);
    void PushMRowData();
    void PopMRowData();
    size_t MRowSize() const { return m_MRow.size(); }

private:
    std::vector<CLinearMathObject> m_MRow;
    std::deque<std::vector<CLinearMathObject>> m_MRowStack;
};
