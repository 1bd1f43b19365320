/*
 * Turns presentation MathML into math objects while the XML wrapper reports elements to the
 * handlers bound in SetHandlers. The handlers share the parser's current row, m_MRow, and a stack
 * of the rows around it. A text element appends an item to the current row; a container pushes an
 * empty row at its start and at its end builds its object from the items gathered, pops, and
 * appends the object to the row outside. The end of the math element joins what the current row
 * holds into the result. Pushes and pops must balance, and a row must be read before it is popped.
 */
#include "mathml/PresentationMathMLParser.h"

#include <algorithm>
#include <cstring>

#include "mathedit/DivideMathObject.h"
#include "mathedit/IntegralMathObject.h"
#include "mathedit/LinearMathObject.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/MatrixMathObject.h"
#include "mathedit/RootMathObject.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/UnaryMathObject.h"
#include "mathedit/VectoredCompoundLinearMathObject.h"

namespace presentation_mathml_handlers {

using Handler = PresentationMathMLParser::PresentationMathMLHandler;
using Attributes = XMLParser::AttributeMap;

// The calculator's integral sign, which U+222B converts to.
constexpr unsigned short kIntegralSign = 0xEE53;
// Rows and columns of a cell array are 16-bit.
constexpr unsigned long kMaxDimension = 0x7FFF;

// A join merges neighbouring text leaves in place, so it is given copies:
// the row's items stay as they were read.
CLinearMathObject copyOf(const CLinearMathObject& object) {
    // An invalid handle has nothing to clone and is passed on as it is.
    return object.IsValidObject() ? CLinearMathObject(object->Clone()) : object;
}

// Only next is copied. The left side may be changed by the join, so callers start it from copyOf
// and not from a row item itself.
CLinearMathObject join(const CLinearMathObject& joined, const CLinearMathObject& next) {
    return VectoredCompoundLinearMathObject::ConcatenateUsingCompound(joined, copyOf(next), nullptr);
}

// Items [first, end) joined in halves: each join copies both sides, so
// joining one item at a time would take time quadratic in a long row.
CLinearMathObject joinHalves(const std::vector<CLinearMathObject>& row, size_t first, size_t end) {
    // The range must hold at least one item, since an empty one would recurse without end;
    // GetMRowData answers empty rows before calling.
    if (end - first == 1)
        return copyOf(row[first]);
    // Five items split into 0-1 and 2-4, and the latter into 2 and 3-4, so the recursion depth
    // grows with the logarithm of the row length.
    const size_t middle = first + (end - first) / 2;
    const CLinearMathObject left = joinHalves(row, first, middle);
    const CLinearMathObject right = joinHalves(row, middle, end);
    // One invalid piece makes the whole join invalid, up to the outermost call, so a row is not
    // returned with a gap in it.
    if (!left.IsValidObject() || !right.IsValidObject())
        return CLinearMathObject();
    // Both halves are already made of copies, so they can be merged without copying again.
    return VectoredCompoundLinearMathObject::ConcatenateUsingCompound(left, right, nullptr);
}

CLinearMathObject textObject(const QDString& text) { return CLinearMathObject(new StringMathObject(text)); }

QDString textOf(const CLinearMathObject& object) { return object->ConvertToText(); }

// Compares the whole text, so an item reading "(x" does not count as an opening bracket.
bool textIs(const CLinearMathObject& object, const char* text) {
    return std::strcmp(textOf(object).Text(), text) == 0;
}

// Tested before an item is used as cells, since GetArray is called only on objects of this kind.
bool isArray(const CLinearMathObject& object) {
    return object.IsValidObject() && object->Type() == LinearMathObject::KindArray;
}

// The steps every container shares: a row of its own from its start; at its
// end the result is computed from that row, the row is left, and a valid
// result joins the enclosing row.
class Container : public Handler {
public:
    using Handler::Handler;
    // The children gather in an empty row, so Result sees them without the siblings that came
    // before this element.
    void StartElement(const std::wstring&, const Attributes&) override {
        if (m_Parser)
            m_Parser->PushMRowData();
    }
    void EndElement(const std::wstring&, const std::wstring&, const Attributes& attributes) override {
        if (!m_Parser)
            return;
        // Result reads the current row, so it must run before the pop discards that row, and the
        // result can be added only after the pop, when the enclosing row is current again.
        const CLinearMathObject result = Result(attributes);
        m_Parser->PopMRowData();
        // With an invalid result the element adds no item and its children go with the popped row;
        // a fraction with three items, for example, is left out of the import.
        if (result.IsValidObject())
            m_Parser->AddMRowData(result);
    }

protected:
    // Called while the element's own row is still current. An invalid handle as answer leaves the
    // element out.
    virtual CLinearMathObject Result(const Attributes& attributes) = 0;
};

class PMMLH_math : public Handler {
public:
    using Handler::Handler;
    // The flag is what lets Parse succeed, so it is set on seeing the element, before knowing
    // whether anything is in it. No row is pushed here.
    void StartElement(const std::wstring&, const Attributes&) override {
        if (m_Parser)
            m_Parser->SetResultFlag(true);
    }
    void EndElement(const std::wstring&, const std::wstring&, const Attributes&) override {
        if (!m_Parser)
            return;
        const CLinearMathObject row = m_Parser->GetMRowData();
        // An empty row, or one that could not be joined, gives an invalid handle and is not stored
        // as the result.
        if (row.IsValidObject()) {
            m_Parser->SetResult(row);
            m_Parser->SetResultFlag(true);
        }
    }
};

// mi, mn and mtext: the element's text as a text object.
class PMMLH_mi : public Handler {
public:
    using Handler::Handler;
    // Nothing to prepare: the text is handed over at the end of the element, and no row is needed
    // as the children are not objects.
    void StartElement(const std::wstring&, const Attributes&) override {}
    void EndElement(const std::wstring&, const std::wstring& text, const Attributes&) override {
        // An element with empty text still adds an item, which keeps the item counts that
        // fractions, roots and powers depend on.
        if (m_Parser)
            m_Parser->AddMRowData(textObject(m_Parser->ConvertToQDString(text)));
    }
};
using PMMLH_mn = PMMLH_mi;
using PMMLH_mtext = PMMLH_mi;

class PMMLH_mo : public PMMLH_mi {
public:
    using PMMLH_mi::PMMLH_mi;
    // Function application returns without adding an item, so it does not count as a child of the
    // enclosing element.
    void EndElement(const std::wstring& name, const std::wstring& text, const Attributes& attributes) override {
        // The invisible function application has no calculator character.
        if (!text.empty() && text[0] == 0x2061)
            return;
        PMMLH_mi::EndElement(name, text, attributes);
    }
};

class PMMLH_ms : public Handler {
public:
    using Handler::Handler;
    void StartElement(const std::wstring&, const Attributes&) override {}
    void EndElement(const std::wstring&, const std::wstring& text, const Attributes& attributes) override {
        if (!m_Parser)
            return;
        // A missing attribute means a double quote, the MathML default for both sides.
        const auto quote = [&](const wchar_t* name) {
            const auto found = attributes.find(name);
            return found == attributes.end() ? std::wstring(L"\"") : found->second;
        };
        // The three parts are converted separately, so outer blanks are trimmed from each on its
        // own, then put together as one text item. With no attributes, the text ab becomes "ab"
        // with its quotes.
        std::string all = m_Parser->ConvertToQDString(quote(L"lquote")).Text();
        all += m_Parser->ConvertToQDString(text).Text();
        all += m_Parser->ConvertToQDString(quote(L"rquote")).Text();
        m_Parser->AddMRowData(textObject(QDString(all.c_str())));
    }
};

// mrow and mtd: |...| is an absolute value, (...) brackets, and brackets
// around a cell array a matrix.
class PMMLH_mrow : public Container {
public:
    using Container::Container;

protected:
    CLinearMathObject Result(const Attributes&) override {
        // The plain joined row is the answer whenever no pair of delimiters is recognized below.
        const CLinearMathObject row = m_Parser->GetMRowData();
        const size_t n = m_Parser->MRowSize();
        // Two delimiters need at least one item between them, so "(" directly followed by ")"
        // stays ordinary text.
        if (n < 3)
            return row;
        const CLinearMathObject head = m_Parser->GetMRowData(0ul);
        const CLinearMathObject tail = m_Parser->GetMRowData(static_cast<unsigned long>(n - 1));
        // Both ends must match. For |, a, +, b, | there are five items, and the range 1 to 3, both
        // included, becomes the content.
        if (textIs(head, "|") && textIs(tail, "|"))
            return CLinearMathObject(new AbsMathObject(m_Parser->GetMRowData(1u, n - 2)));
        if (textIs(head, "(") && textIs(tail, ")")) {
            // A table between the brackets has ended before this row does, so it already stands
            // here as a finished cell array.
            const CLinearMathObject inner = m_Parser->GetMRowData(1ul);
            if (isArray(inner))
                return CLinearMathObject(new MatrixMathObject(inner));
            return CLinearMathObject(new ParenthesesMathObject(m_Parser->GetMRowData(1u, n - 2)));
        }
        // Mixed ends, such as "(" with "|", keep their characters in the row.
        return row;
    }
};

// Exactly two children: a fraction (numerator, denominator) or a root
// (radicand, index).
template <class Object>
class TwoChildren : public Container {
public:
    using Container::Container;

protected:
    CLinearMathObject Result(const Attributes&) override {
        // This counts items in the row, not elements in the markup. Any other number gives an
        // invalid handle, and the container then adds nothing.
        if (m_Parser->MRowSize() != 2)
            return CLinearMathObject();
        return CLinearMathObject(new Object(m_Parser->GetMRowData(0ul), m_Parser->GetMRowData(1ul)));
    }
};
using PMMLH_mfrac = TwoChildren<DivideMathObject>;
using PMMLH_mroot = TwoChildren<RootMathObject>;

class PMMLH_msqrt : public Container {
public:
    using Container::Container;

protected:
    // Unlike a root with an index, this takes any number of items from one up and joins them into
    // a single radicand.
    CLinearMathObject Result(const Attributes&) override {
        if (m_Parser->MRowSize() < 1)
            return CLinearMathObject();
        return CLinearMathObject(new SquareRootMathObject(m_Parser->GetMRowData()));
    }
};

// The base and its power both join the enclosing row: a power object is
// drawn raised after whatever precedes it.
class PMMLH_msup : public Handler {
public:
    using Handler::Handler;
    // This is not a Container because it has two objects to hand over, where Result can give just
    // one.
    void StartElement(const std::wstring&, const Attributes&) override {
        if (m_Parser)
            m_Parser->PushMRowData();
    }
    void EndElement(const std::wstring&, const std::wstring&, const Attributes&) override {
        if (!m_Parser)
            return;
        // Counted, and the operands fetched, while the element's own row is still current; the
        // handles keep them past the pop.
        const bool two = m_Parser->MRowSize() == 2;
        CLinearMathObject base, power;
        if (two) {
            base = m_Parser->GetMRowData(0ul);
            power = CLinearMathObject(new PowerMathObject(m_Parser->GetMRowData(1ul)));
        }
        // Done for a wrong item count too, so the stack stays balanced although nothing is added
        // then.
        m_Parser->PopMRowData();
        if (two) {
            // The order matters, as the power applies to what stands before it. The enclosing row
            // grows by two items.
            m_Parser->AddMRowData(base);
            m_Parser->AddMRowData(power);
        }
    }
};

// msub, msubsup and munderover: an integral sign as base makes an integral
// (integrand 4th, variable 2nd, bounds 3rd and 5th child); anything else
// simply follows in a row.
class PMMLH_msubsup : public Container {
public:
    using Container::Container;

protected:
    CLinearMathObject Result(const Attributes&) override {
        // With no children this still gets an object, as fetching by index past the end gives an
        // empty text.
        const QDString base = textOf(m_Parser->GetMRowData(0ul));
        // Indexes past the end give empty texts, so an integral sign with two further items still
        // builds an integral, with the arguments from items 3 and 4 empty.
        if (base.GetChar(base.Text()) == kIntegralSign)
            return CLinearMathObject(new IntegralMathObject(m_Parser->GetMRowData(3ul), m_Parser->GetMRowData(2ul),
                                                            m_Parser->GetMRowData(4ul),
                                                            m_Parser->GetMRowData(1ul)));
        return m_Parser->GetMRowData();
    }
};

class PMMLH_mfenced : public Container {
public:
    using Container::Container;

protected:
    CLinearMathObject Result(const Attributes& attributes) override {
        // A missing attribute means a comma, the MathML default, while one given as empty puts
        // nothing between the items.
        const auto found = attributes.find(L"separators");
        const CLinearMathObject list =
            m_Parser->GetMRowDataAsList(found == attributes.end() ? std::wstring(L",") : found->second);
        // An element without content has no list; the invalid handle goes back so that no list
        // object is built around it.
        if (!list.IsValidObject())
            return list;
        return CLinearMathObject(new ListMathObject(list));
    }
};

// Blanks as wide as the content's text.
class PMMLH_mphantom : public Handler {
public:
    using Handler::Handler;
    void StartElement(const std::wstring&, const Attributes&) override {
        if (m_Parser)
            m_Parser->PushMRowData();
    }
    void EndElement(const std::wstring&, const std::wstring&, const Attributes&) override {
        if (!m_Parser)
            return;
        // Read before the pop, which would discard it. The content itself does not reach the
        // enclosing row, only its width does.
        const CLinearMathObject content = m_Parser->GetMRowData();
        m_Parser->PopMRowData();
        const int count = textOf(content).CharCount();
        // A count of 3 adds one text item of three blanks; a count of zero adds no item.
        if (count > 0)
            m_Parser->AddMRowData(textObject(QDString(std::string(static_cast<size_t>(count), ' ').c_str())));
    }
};

class PMMLH_mtr : public Container {
public:
    using Container::Container;

protected:
    // A cell contributes at most one item, so a row of three filled cells becomes an array of one
    // row and three columns.
    CLinearMathObject Result(const Attributes&) override { return m_Parser->GetMRowDataAsArray(); }
};

// The rows' cell arrays copied into one array as wide as the first row. A
// table is bounded like a row: 16-bit dimensions and no more cells than an
// array may hold.
class PMMLH_mtable : public Container {
public:
    using Container::Container;

protected:
    CLinearMathObject Result(const Attributes&) override {
        const size_t rows = m_Parser->MRowSize();
        // The row number is cast to short below, so larger tables are turned away before anything
        // is created.
        if (rows < 1 || rows > kMaxDimension)
            return CLinearMathObject();
        const CLinearMathObject first = m_Parser->GetMRowData(0ul);
        // The first row sets the width of the table, so without a cell array there the table has
        // no size.
        if (!isArray(first))
            return CLinearMathObject();
        const int columns = first->GetArray()->Columns();
        // Checked before the array is created: 100 rows of 50 columns, for instance, ask for 5000
        // cells.
        if (columns < 1 || rows * static_cast<size_t>(columns) > static_cast<size_t>(MathInputArray::kMaxCells))
            return CLinearMathObject();
        auto* table = new SMathInputArray(static_cast<short>(rows), static_cast<short>(columns));
        // The handle holds the array for the return, while the plain pointer serves to fill it.
        const CLinearMathObject result(table);
        for (size_t e = 0; e < rows; ++e) {
            const CLinearMathObject row = m_Parser->GetMRowData(static_cast<unsigned long>(e));
            // Skipping still advances the index, so later rows keep their place and this one keeps
            // its cells as they were created.
            if (!isArray(row))
                continue;
            MathInputArray* cells = row->GetArray();
            // If the first row has 3 cells, a row of 5 is cut to 3, and a row of 2 leaves its last
            // cell as created.
            const int count = std::min<int>(cells->Columns(), columns);
            for (int i = 0; i < count; ++i)
                table->SetElement(static_cast<short>(e), static_cast<short>(i), cells->GetElement(0, static_cast<short>(i)));
        }
        return result;
    }
};

} // namespace presentation_mathml_handlers

namespace ph = presentation_mathml_handlers;

PresentationMathMLParser::PresentationMathMLParser() = default;

PresentationMathMLParser::~PresentationMathMLParser() = default;

// Parse clears the handlers and then calls this, so the set is built anew for each parse. Each
// handler gets this parser, whose row it works on.
void PresentationMathMLParser::SetHandlers() {
    XMLParser& xml = m_XMLParser;
    xml.AddHandler(L"math", new ph::PMMLH_math(this));
    xml.AddHandler(L"mfenced", new ph::PMMLH_mfenced(this));
    xml.AddHandler(L"mfrac", new ph::PMMLH_mfrac(this));
    xml.AddHandler(L"mi", new ph::PMMLH_mi(this));
    xml.AddHandler(L"mn", new ph::PMMLH_mn(this));
    xml.AddHandler(L"mo", new ph::PMMLH_mo(this));
    xml.AddHandler(L"mphantom", new ph::PMMLH_mphantom(this));
    xml.AddHandler(L"mroot", new ph::PMMLH_mroot(this));
    xml.AddHandler(L"mrow", new ph::PMMLH_mrow(this));
    xml.AddHandler(L"ms", new ph::PMMLH_ms(this));
    xml.AddHandler(L"msqrt", new ph::PMMLH_msqrt(this));
    xml.AddHandler(L"msub", new ph::PMMLH_msubsup(this));
    xml.AddHandler(L"msubsup", new ph::PMMLH_msubsup(this));
    xml.AddHandler(L"msup", new ph::PMMLH_msup(this));
    xml.AddHandler(L"mtable", new ph::PMMLH_mtable(this));
    // A cell uses the row handler, so bars and brackets inside it are recognized in the same way.
    xml.AddHandler(L"mtd", new ph::PMMLH_mrow(this));
    xml.AddHandler(L"mtext", new ph::PMMLH_mtext(this));
    xml.AddHandler(L"mtr", new ph::PMMLH_mtr(this));
    xml.AddHandler(L"munderover", new ph::PMMLH_msubsup(this));
}

// Validity is not checked here; containers test their result before calling.
void PresentationMathMLParser::AddMRowData(const CLinearMathObject& object) { m_MRow.push_back(object); }

CLinearMathObject PresentationMathMLParser::GetMRowData() {
    // An empty row gives an invalid handle, which the containers take as nothing to add.
    if (m_MRow.empty())
        return CLinearMathObject();
    // A lone item takes part in no join, so it is returned without a copy.
    if (m_MRow.size() == 1)
        return m_MRow[0];
    return ph::joinHalves(m_MRow, 0, m_MRow.size());
}

CLinearMathObject PresentationMathMLParser::GetMRowData(unsigned long index) {
    // Past the end the answer is an empty text and not an invalid handle, so callers can fetch
    // optional children without checking the count.
    if (index >= m_MRow.size())
        return ph::textObject(QDString());
    return m_MRow[index];
}

CLinearMathObject PresentationMathMLParser::GetMRowData(unsigned int first, unsigned long last) {
    // Both ends belong to the range, so equal ones mean a single item, as for the content of a
    // three-item bracket row. Past the end this gives an empty text, where a longer range gives an
    // invalid handle.
    if (first == last)
        return GetMRowData(last);
    const size_t n = m_MRow.size();
    if (first >= n || last >= n)
        return CLinearMathObject();
    // The range may run backwards: from 4 to 2 the items are joined in the order 4, 3, 2. The
    // position is signed so that it can step down.
    const long step = last > first ? 1 : -1;
    long at = static_cast<long>(first);
    CLinearMathObject joined = ph::copyOf(m_MRow[static_cast<size_t>(at)]);
    // Compared before stepping, so the last item is included: from 1 to 3 the copy of 1 is
    // followed by 2 and 3.
    while (at != static_cast<long>(last)) {
        at += step;
        joined = ph::join(joined, m_MRow[static_cast<size_t>(at)]);
    }
    return joined;
}

CLinearMathObject PresentationMathMLParser::GetMRowDataAsArray() {
    const size_t n = m_MRow.size();
    // Keeps the column count and indexes within short; an empty row makes no array.
    if (n < 1 || n > ph::kMaxDimension)
        return CLinearMathObject();
    auto* array = new SMathInputArray(1, static_cast<short>(n));
    const CLinearMathObject result(array);
    for (size_t i = 0; i < n; ++i)
        array->SetElement(0, static_cast<short>(i), m_MRow[i]);
    return result;
}

CLinearMathObject PresentationMathMLParser::GetMRowDataAsList(const std::wstring& separators) {
    if (m_MRow.empty())
        return CLinearMathObject();
    // A single item needs no separator and is returned as it stands.
    if (m_MRow.size() == 1)
        return m_MRow[0];
    CLinearMathObject joined = ph::copyOf(m_MRow[0]);
    for (size_t i = 1; i < m_MRow.size(); ++i) {
        // Besides leaving the separators out when there are none, this keeps size() - 1 below from
        // wrapping around.
        if (!separators.empty()) {
            // The last separator is repeated when there are too few: with ";," the items a, b, c,
            // d become a;b,c,d.
            const wchar_t c = separators[std::min(i - 1, separators.size() - 1)];
            const UnicodeConverter converter;
            joined = ph::join(joined, ph::textObject(converter.UnicodeToQDString(std::wstring(1, c))));
        }
        joined = ph::join(joined, m_MRow[i]);
    }
    return joined;
}

void PresentationMathMLParser::PushMRowData() {
    m_MRowStack.push_back(std::move(m_MRow));
    // Makes sure the new row starts empty, whatever the move left behind.
    m_MRow.clear();
}

void PresentationMathMLParser::PopMRowData() {
    // A pop without a matching push just empties the row, as there is no enclosing one to restore.
    if (m_MRowStack.empty()) {
        m_MRow.clear();
        return;
    }
    // Overwrites the inner row, so whatever is needed from it must have been fetched before.
    m_MRow = std::move(m_MRowStack.back());
    m_MRowStack.pop_back();
}
