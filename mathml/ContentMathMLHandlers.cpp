/*
 * Turns content MathML into the linear text that the CAS parser reads. The root, an application or
 * a container pushes a record at its start; operators name that record, and tokens and nested
 * elements add argument texts to it. At its end the record is popped, its text is built and handed
 * to the record below, so the text grows from the inside out. An operator that cannot write its
 * arguments yields empty text, which an application does not pass on. The handlers keep nothing
 * between elements: their own fields are set in the constructor.
 */
#include "mathml/ContentMathMLHandlers.h"

#include <QChar>

#include <cstdint>
#include <string>

#include "mathml/ContentMathMLParser.h"
#include "mathml/UnicodeConverter.h"

namespace content_mathml_handlers {

using Handler = ContentMathMLParser::ContentMathMLHandler;
using ApplyData = ContentMathMLParser::ApplyData;
using Attributes = XMLParser::AttributeMap;
using UC = UnicodeConverter;

// A missing attribute and an empty one both give empty text; a caller that must tell them apart
// passes present, as CMMLH_cn does for base.
std::wstring attribute(const Attributes& attributes, const wchar_t* name, bool* present = nullptr) {
    const auto found = attributes.find(name);
    if (present)
        *present = found != attributes.end();
    return found == attributes.end() ? std::wstring() : found->second;
}

// The text is taken by value because TrimLeft and TrimRight change it in place; the caller's
// string stays as it was.
std::wstring trimmed(std::wstring text) {
    TrimLeft(text);
    TrimRight(text);
    return text;
}

// The separator goes before each argument but the first, so a single argument comes out bare and
// an empty record gives empty text: a, b and c with a comma become a,b,c.
std::wstring joined(const ApplyData& data, const wchar_t* separator) {
    std::wstring out;
    for (size_t k = 0; k < data.m_Arguments.size(); ++k) {
        if (k)
            out += separator;
        out += data.GetArgument(k);
    }
    return out;
}

// The calculator's own exponent character: a plain E would read as a
// product with a variable E3.
constexpr wchar_t kExponent = 0x1D31;

size_t count(const ApplyData& data) { return data.m_Arguments.size(); }

// The operand of an integral, sum, derivative, logarithm or limit: its variable and bounds are
// written before it, so it is the record's last argument. The test for an empty record keeps count
// - 1 from wrapping below zero.
std::wstring last(const ApplyData& data) { return count(data) ? data.GetArgument(count(data) - 1) : std::wstring(); }

// ---- what identifier and number texts may be ---------------------------------

// Letters and digits of any script, the underscore, and infinity: nothing
// the CAS parser reads as an operator, bracket, separator or blank.
bool isNameCharacter(wchar_t c) {
    if (c == L'_' || c == UC::UNICODE_INFIN)
        return true;
    // ASCII is decided here by range, which keeps out signs, brackets, commas and blanks. QChar is
    // asked only from 0x80 up, and not above 0x10FFFF, the last Unicode code point.
    if (c < 0x80)
        return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
    return static_cast<uint32_t>(c) <= 0x10FFFF && QChar::isLetterOrNumber(static_cast<uint32_t>(c));
}

// Empty text passes, as no character fails the test; a+b fails at the plus sign.
bool isName(const std::wstring& text) {
    for (wchar_t c : text)
        if (!isNameCharacter(c))
            return false;
    return true;
}

// A number: a leading minus, then name characters and decimal points (the
// digits of any base, E notation), a sign allowed right after an E.
bool isNumber(const std::wstring& text) {
    size_t i = 0;
    if (i < text.size() && (text[i] == L'-' || text[i] == 0x2212))
        ++i;
    // Empty text passes, but a minus with nothing after it does not.
    if (i == text.size())
        return text.empty();
    for (; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L'.' || isNameCharacter(c))
            continue;
        // A sign counts only between an E and a further character: 1E-3 passes, while 5-3 fails at
        // the minus and 1E- fails because nothing follows the sign.
        const bool afterE = i > 0 && (text[i - 1] == L'E' || text[i - 1] == L'e');
        if ((c == L'-' || c == L'+' || c == 0x2212) && afterE && i + 1 < text.size())
            continue;
        return false;
    }
    return true;
}

// A decimal number written with an E or e before its exponent ("1.5e-3")
// takes the calculator's exponent character instead: a plain letter would
// read as a product with a variable. Anything else stays as it is.
std::wstring withCalculatorExponent(const std::wstring& text) {
    const auto digit = [&](size_t i) { return i < text.size() && text[i] >= L'0' && text[i] <= L'9'; };
    size_t i = 0;
    if (i < text.size() && (text[i] == L'-' || text[i] == 0x2212))
        ++i;
    const size_t mantissa = i;
    bool digits = false;
    // For 1.5e-3 this scan stops at index 3, the e; the sign is read at 4 and the exponent starts
    // at 5, so the result is 1.5, the exponent character, a minus and 3. Asking for at least one
    // digit leaves a name such as e5 alone.
    while (digit(i) || (i < text.size() && text[i] == L'.')) {
        digits = digits || digit(i);
        ++i;
    }
    if (!digits || i == mantissa || i >= text.size() || (text[i] != L'e' && text[i] != L'E'))
        return text;
    const size_t e = i++;
    std::wstring sign;
    // Either minus, ASCII or U+2212, comes out as the ASCII one. A plus is skipped below and
    // leaves no sign, so 2E+5 and 2E5 give the same text.
    if (i < text.size() && (text[i] == L'-' || text[i] == 0x2212))
        sign = L"-";
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-' || text[i] == 0x2212))
        ++i;
    const size_t exponent = i;
    while (digit(i))
        ++i;
    // No digits after the E, or anything behind them, means this is no exponent: 1e and 1e5x come
    // back unchanged.
    if (i == exponent || i != text.size())
        return text;
    return text.substr(0, e) + kExponent + sign + text.substr(exponent);
}

// An integer written in another base (2 to 36) as its decimal digits, which
// the CAS reads: the digits as written would read as a name or a product
// ("1E"). Text that is no such integer, or too large, stays as it is.
std::wstring inDecimal(const std::wstring& text, const std::wstring& base) {
    unsigned radix = 0;
    for (wchar_t c : base) {
        // Testing radix before each further digit keeps it small however long the base text is, so
        // the multiplication cannot overflow. An empty base leaves 0, which is turned away below.
        if (c < L'0' || c > L'9' || radix > 36)
            return text;
        radix = radix * 10 + static_cast<unsigned>(c - L'0');
    }
    if (radix < 2 || radix > 36 || text.empty())
        return text;
    const bool negative = text[0] == L'-' || text[0] == 0x2212;
    if (negative && text.size() == 1)
        return text;
    unsigned long long value = 0;
    for (size_t i = negative ? 1 : 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        // Letters count from 10 in either case, so E is 14. Any other character becomes 99, which
        // is above every radix allowed here and so ends the conversion.
        const unsigned digit = c >= L'0' && c <= L'9'   ? static_cast<unsigned>(c - L'0')
                               : c >= L'a' && c <= L'z' ? static_cast<unsigned>(c - L'a' + 10)
                               : c >= L'A' && c <= L'Z' ? static_cast<unsigned>(c - L'A' + 10)
                                                        : 99u;
        // The limit is tested before multiplying, because unsigned arithmetic would wrap without
        // notice. In base 16, 1E gives 1, then 1 * 16 + 14 = 30, and -ff gives -255.
        if (digit >= radix || value > (~0ull - digit) / radix)
            return text;
        value = value * radix + digit;
    }
    return (negative ? L"-" : L"") + std::to_wstring(value);
}

// ---- roles ------------------------------------------------------------------

// An operator names the innermost record's operator at its start.
class Operator : public Handler {
public:
    using Handler::Handler;
    void StartElement(const std::wstring& name, const Attributes&) override {
        // Nothing is pushed here: the enclosing application has its record already, and its end
        // calls this handler's GetApplyText.
        if (m_Parser)
            m_Parser->SetApplyDataOperator(name);
    }
};

// A container pushes a record of its own name; at its end the record gives
// its text to the record below, when Text says there is one.
class Container : public Handler {
public:
    using Handler::Handler;
    void StartElement(const std::wstring& name, const Attributes&) override {
        if (!m_Parser)
            return;
        ApplyData data;
        // A preset operator also keeps a typed identifier inside the container from taking the
        // record over, since CMMLH_ci acts only while the operator is empty.
        data.m_Operator = name;
        m_Parser->PushApplyData(data);
    }
    void EndElement(const std::wstring& name, const std::wstring&, const Attributes& attributes) override {
        if (!m_Parser)
            return;
        // The record is popped first, so that what Contribute adds lands in the enclosing record
        // and not in the one just finished.
        const ApplyData data = m_Parser->PopApplyData();
        Contribute(name, data, attributes);
    }

protected:
    // Runs with m_Parser already checked, so overrides use it without a test of their own. An
    // override that adds nothing drops its element from the result.
    virtual void Contribute(const std::wstring& name, const ApplyData& data, const Attributes& attributes) = 0;
};

// ---- root, applications and tokens ----------------------------------------

class CMMLH_math : public Handler {
public:
    using Handler::Handler;
    void StartElement(const std::wstring&, const Attributes&) override {
        if (!m_Parser)
            return;
        ApplyData data;
        data.m_Operator = L"math";
        m_Parser->PushApplyData(data);
        // The flag is true while the element is open; its end replaces it with what SetMathObject
        // returns for the finished text.
        m_Parser->SetResultFlag(true);
    }
    void EndElement(const std::wstring&, const std::wstring&, const Attributes&) override {
        if (!m_Parser)
            return;
        // Only the first argument becomes the math object; texts collected after it are not used.
        const ApplyData data = m_Parser->PopApplyData();
        m_Parser->SetResultFlag(m_Parser->SetMathObject(data.GetArgument(0)));
    }
};

class CMMLH_apply : public Handler {
public:
    using Handler::Handler;
    void StartElement(const std::wstring&, const Attributes&) override {
        // The record starts without an operator. An operator element or a typed identifier fills
        // it in later, and the end of the application reads it.
        if (m_Parser)
            m_Parser->PushApplyData(ApplyData());
    }
    void EndElement(const std::wstring&, const std::wstring&, const Attributes&) override {
        if (!m_Parser)
            return;
        const ApplyData data = m_Parser->PopApplyData();
        std::wstring text;
        // The operator's name is looked up among the element handlers, and the handler found
        // writes the text from the popped record. dynamic_cast gives null for a handler of another
        // kind. Without a usable handler the first argument stands for the whole application.
        auto* handler = data.m_Operator.empty()
                            ? nullptr
                            : dynamic_cast<Handler*>(m_Parser->GetXMLParser().GetHandler(data.m_Operator));
        if (handler)
            text = handler->GetApplyText(data);
        else
            text = data.GetArgument(0);
        // Empty text is not added, so the enclosing record comes up one argument short and its own
        // count check can fail in turn: a divide left with one operand gives empty text too.
        if (!text.empty())
            m_Parser->SetApplyDataArgument(data.m_Operator, text);
    }
};

class CMMLH_ci : public Handler {
public:
    using Handler::Handler;
    void StartElement(const std::wstring&, const Attributes& attributes) override {
        if (!m_Parser)
            return;
        // Once an operator is set, as after an operator element or inside a container, the type is
        // ignored. With the type fn on a leading f, the record's operator becomes fn, and fnText
        // later writes f(x).
        bool typed = false;
        const std::wstring type = attribute(attributes, L"type", &typed);
        // A typed identifier leading an application chooses its handler.
        if (typed && m_Parser->GetApplyDataOperator().empty())
            m_Parser->SetApplyDataOperator(type);
    }
    void EndElement(const std::wstring&, const std::wstring& text, const Attributes&) override {
        if (!m_Parser)
            return;
        if (!isName(trimmed(text)))
            m_Parser->Refuse();
        m_Parser->SetApplyDataArgument(L"ci", text);
    }
};

class CMMLH_cn : public Handler {
public:
    using Handler::Handler;
    void EndElement(const std::wstring&, const std::wstring& text, const Attributes& attributes) override {
        if (!m_Parser)
            return;
        const std::wstring type = attribute(attributes, L"type");
        std::wstring out;
        // These types have two parts. With 3 and 4, rational gives 3/4, complex-cartesian 3+4* and
        // the imaginary unit, and e-notation 3, the exponent character and 4. Text that cannot be
        // split leaves out empty.
        if (type == L"rational" || type == L"complex-cartesian" || type == L"complex-polar" ||
            type == L"e-notation") {
            std::wstring p, q;
            if (Split(text, p, q)) {
                if (!isNumber(p) || !isNumber(q))
                    m_Parser->Refuse();
                if (type == L"rational")
                    out = p + L"/" + q;
                else if (type == L"complex-cartesian")
                    out = p + L"+" + q + L"*" + UC::UNICODE_IMAGINARYI;
                else if (type == L"complex-polar")
                    out = p + L"*" + UC::UNICODE_EXPONENTIALE + L"^(" + UC::UNICODE_IMAGINARYI + L"*" + q + L")";
                else
                    out = p + kExponent + q;
            }
        } else {
            // Any other type, or none, is read as a single number: trimmed, checked, and then
            // rewritten according to its base.
            out = trimmed(text);
            if (!isNumber(out))
                m_Parser->Refuse();
            bool based = false;
            const std::wstring base = trimmed(attribute(attributes, L"base", &based));
            // The exponent rewrite is kept to base 10, because from base 15 up an E is a digit:
            // 1E5 in base 16 is 256 + 224 + 5 = 485 and has no exponent.
            if (!based || base == L"10")
                out = withCalculatorExponent(out);
            else
                out = inDecimal(out, base);
        }
        m_Parser->SetApplyDataArgument(L"cn", out);
    }

private:
    // The two parts of a typed number, around the first blank after them.
    static bool Split(const std::wstring& text, std::wstring& p, std::wstring& q) {
        const wchar_t* blanks = L" \t\n";
        const size_t first = text.find_first_not_of(blanks);
        if (first == std::wstring::npos)
            return false;
        const size_t blank = text.find_first_of(blanks, first);
        if (blank == std::wstring::npos)
            return false;
        // The substring takes in the blank itself, which the trim drops again. The parts 3 and 4
        // arrive as "3 4": first is 0, blank is 1, p is 3 and q is 4. A third part would stay in
        // q, where its blank fails isNumber.
        p = trimmed(text.substr(first, blank - first + 1));
        q = trimmed(text.substr(blank));
        return true;
    }
};

// The separator element of a typed number: it stands between the number's
// two parts, so it leaves a blank in the number's text, where the parts
// are split.
class CMMLH_sep : public Handler {
public:
    using Handler::Handler;
    void StartElement(const std::wstring&, const Attributes&) override {
        if (m_Parser)
            m_Parser->GetXMLParser().AppendToEnclosingText(L" ");
    }
};

// One class serves all the constant elements: the text is fixed at registration and added under
// the element's own name when the element starts. No record is pushed, so no step is needed at the
// end.
class CMMLH_shared_constant : public Handler {
public:
    CMMLH_shared_constant(ContentMathMLParser* parser, std::wstring text) : Handler(parser), m_Text(std::move(text)) {}
    void StartElement(const std::wstring& name, const Attributes&) override {
        if (m_Parser)
            m_Parser->SetApplyDataArgument(name, m_Text);
    }

private:
    std::wstring m_Text;
};

// ---- containers -------------------------------------------------------------

class CMMLH_bvar : public Container {
public:
    using Container::Container;

protected:
    void Contribute(const std::wstring&, const ApplyData& data, const Attributes&) override {
        if (count(data) < 1)
            return;
        // The degree written inside the variable is passed on beside it, because CMMLH_diff looks
        // for both names in its own record: x with degree 2 adds bvar x and then degree 2.
        m_Parser->SetApplyDataArgument(L"bvar", data.GetArgument(0));
        const std::wstring degree = data.GetNamedArgument(L"degree");
        if (!degree.empty())
            m_Parser->SetApplyDataArgument(L"degree", degree);
    }
};

// The containers that contribute one text under their own name, when the
// record holds what they need: Text answers whether they contribute.
template <bool (*Text)(const ApplyData&, const Attributes&, std::wstring&)>
class ContainerOf : public Container {
public:
    using Container::Container;

protected:
    void Contribute(const std::wstring& name, const ApplyData& data, const Attributes& attributes) override {
        std::wstring text;
        // A Text function may fill the string and still answer false, so its answer decides and
        // not whether the string is empty.
        if (Text(data, attributes, text))
            m_Parser->SetApplyDataArgument(name, text);
    }
};

bool firstArgument(const ApplyData& data, const Attributes&, std::wstring& text) {
    text = data.GetArgument(0);
    return count(data) >= 1;
}

// A name alone comes out as it is; a name f with a definition g gives f=g.
bool declareText(const ApplyData& data, const Attributes&, std::wstring& text) {
    text = data.GetArgument(0);
    if (count(data) >= 2)
        text += L"=" + data.GetArgument(1);
    return count(data) >= 1;
}

bool intervalText(const ApplyData& data, const Attributes& attributes, std::wstring& text) {
    const std::wstring closure = attribute(attributes, L"closure");
    // A closure that names no open end, or a missing one, gives square brackets: 0 and 1 become
    // [0,1], with open-closed (0,1] and with closed-open [0,1).
    const wchar_t* left = closure == L"open" || closure == L"open-closed" ? L"(" : L"[";
    const wchar_t* right = closure == L"open" || closure == L"closed-open" ? L")" : L"]";
    text = left + data.GetArgument(0) + L"," + data.GetArgument(1) + right;
    return count(data) == 2;
}

// Bound variables and body are joined in document order, so a variable x and a body b give
// lambda(x,b).
bool lambdaText(const ApplyData& data, const Attributes&, std::wstring& text) {
    text = L"lambda(" + joined(data, L",") + L")";
    return count(data) >= 1;
}

// Answers true even for an empty record, so an empty list or set still contributes a pair of
// braces.
bool listText(const ApplyData& data, const Attributes&, std::wstring& text) {
    text = L"{" + joined(data, L",") + L"}";
    return true;
}

// Serves rows and whole matrices alike: each row gives a text such as [a,b], and the matrix joins
// those into [[a,b],[c,d]].
bool matrixText(const ApplyData& data, const Attributes&, std::wstring& text) {
    text = L"[" + joined(data, L",") + L"]";
    return count(data) >= 1;
}

// A column: each entry a row of its own.
bool vectorText(const ApplyData& data, const Attributes&, std::wstring& text) {
    text = L"[";
    // Each entry gets brackets of its own and the comma goes before all but the first: a and b
    // give [[a],[b]].
    for (size_t k = 0; k < count(data); ++k)
        text += (k ? L",[" : L"[") + data.GetArgument(k) + L"]";
    text += L"]";
    return count(data) >= 1;
}

// degree, condition, logbase, lowlimit, momentabout, uplimit.
using CMMLH_shared_single_arg = ContainerOf<firstArgument>;
using CMMLH_degree = CMMLH_shared_single_arg;
using CMMLH_declare = ContainerOf<declareText>;
using CMMLH_interval = ContainerOf<intervalText>;
using CMMLH_lambda = ContainerOf<lambdaText>;
// list, otherwise, piece, piecewise, set.
using CMMLH_list = ContainerOf<listText>;
// matrix, matrixrow.
using CMMLH_matrix = ContainerOf<matrixText>;
using CMMLH_vector = ContainerOf<vectorText>;

// ---- operators --------------------------------------------------------------

// The limits of an integral, sum or product: lowlimit and uplimit, else an
// interval without its brackets.
std::wstring rangeOf(const ApplyData& data) {
    const std::wstring low = data.GetNamedArgument(L"lowlimit");
    const std::wstring up = data.GetNamedArgument(L"uplimit");
    // Both limits are needed here: 1 and n give 1,n. Otherwise an interval such as [0,1] loses its
    // first and last character and gives 0,1. With neither form the range is empty.
    if (!low.empty() && !up.empty())
        return low + L"," + up;
    std::wstring range = data.GetNamedArgument(L"interval");
    if (!range.empty())
        range = range.size() >= 2 ? range.substr(1, range.size() - 2) : std::wstring();
    return range;
}

class CMMLH_int : public Operator {
public:
    using Operator::Operator;
    std::wstring GetApplyText(const ApplyData& data) override {
        // The variable and the integrand are the least an integral needs, and exactly these two
        // make an indefinite one. With more arguments a range must be found, or the whole text is
        // empty. An integrand f over x from 0 to 1 gives the sign followed by (f,x,0,1).
        if (count(data) < 2)
            return std::wstring();
        const std::wstring head = std::wstring(1, UC::UNICODE_INTEGRAL) + L"(" + last(data) + L"," +
                                  data.GetNamedArgument(L"bvar");
        if (count(data) == 2)
            return head + L")";
        const std::wstring range = rangeOf(data);
        return range.empty() ? std::wstring() : head + L"," + range + L")";
    }
};

class CMMLH_shared_sum_product : public Operator {
public:
    CMMLH_shared_sum_product(ContentMathMLParser* parser, wchar_t symbol) : Operator(parser), m_Char(symbol) {}
    std::wstring GetApplyText(const ApplyData& data) override {
        // Three arguments are the least: the variable, an interval and the body. Separate limits
        // make it four: k, 1, n and a body f give the symbol followed by (f,k,1,n).
        if (count(data) < 3)
            return std::wstring();
        return std::wstring(1, m_Char) + L"(" + last(data) + L"," + data.GetNamedArgument(L"bvar") + L"," +
               rangeOf(data) + L")";
    }

private:
    wchar_t m_Char;
};

class CMMLH_diff : public Operator {
public:
    using Operator::Operator;
    std::wstring GetApplyText(const ApplyData& data) override {
        if (count(data) < 1 || last(data).empty())
            return std::wstring();
        std::wstring text = L"diff(" + last(data);
        // This list fixes the output order whatever the order in the record, so the degree follows
        // its variable: f, x and 2 give diff(f,x,2). A missing part is left out together with its
        // comma.
        for (const wchar_t* name : {L"bvar", L"degree"}) {
            const std::wstring part = data.GetNamedArgument(name);
            if (!part.empty())
                text += L"," + part;
        }
        return text + L")";
    }
};

class CMMLH_log : public Operator {
public:
    using Operator::Operator;
    std::wstring GetApplyText(const ApplyData& data) override {
        if (count(data) < 1)
            return std::wstring();
        // The base goes before the operand: 2 and x give log(2,x), and without a logbase the text
        // is log(x).
        const std::wstring base = data.GetNamedArgument(L"logbase");
        return L"log(" + (base.empty() ? std::wstring() : base + L",") + last(data) + L")";
    }
};

class CMMLH_limit : public Operator {
public:
    using Operator::Operator;
    std::wstring GetApplyText(const ApplyData& data) override {
        if (count(data) < 2)
            return std::wstring();
        std::wstring condition = data.GetNamedArgument(L"condition");
        // A condition built from tendsto arrives in braces, such as {x,0,1}. They come off because
        // the values become arguments of lim itself, here lim(f,x,0,1). The second loop stops at
        // first, so a condition made of nothing but brackets ends up empty and the length cannot
        // go below zero.
        if (!condition.empty()) {
            size_t first = 0;
            while (first < condition.size() && (condition[first] == L'(' || condition[first] == L'{'))
                ++first;
            size_t end = condition.size();
            while (end > first && (condition[end - 1] == L'}' || condition[end - 1] == L')'))
                --end;
            return L"lim(" + last(data) + L"," + condition.substr(first, end - first) + L")";
        }
        const std::wstring variable = data.GetNamedArgument(L"bvar");
        const std::wstring point = data.GetNamedArgument(L"lowlimit");
        // Without a condition both the variable and the point are needed, and the text carries no
        // direction: lim(f,x,0).
        if (variable.empty() || point.empty())
            return std::wstring();
        return L"lim(" + last(data) + L"," + variable + L"," + point + L")";
    }
};

// An operator that is also a token: the direction of approach becomes the
// first argument of its application.
class CMMLH_tendsto : public Operator {
public:
    using Operator::Operator;
    void StartElement(const std::wstring&, const Attributes& attributes) override {
        if (!m_Parser)
            return;
        m_Parser->SetApplyDataOperator(L"tendsto");
        const std::wstring type = attribute(attributes, L"type");
        // Added when the element starts, ahead of the operands, so the direction is argument 0 and
        // the operands are 1 and 2. Below gives -1, above gives 1, and any other or missing type
        // gives 0.
        m_Parser->SetApplyDataArgument(L"type", type == L"below" ? L"-1" : type == L"above" ? L"1" : L"0");
    }
    std::wstring GetApplyText(const ApplyData& data) override {
        if (count(data) < 3)
            return std::wstring();
        // The direction moves to the end: 1, x and 0 come out as {x,0,1}, the form that
        // CMMLH_limit unwraps.
        return L"{" + data.GetArgument(1) + L"," + data.GetArgument(2) + L"," + data.GetArgument(0) + L"}";
    }
};

class CMMLH_shared_trig : public Operator {
public:
    using Operator::Operator;
    std::wstring GetApplyText(const ApplyData& data) override {
        static const struct {
            const wchar_t* name;
            const wchar_t* base;
        } reciprocals[] = {
            {L"cot", L"tan"}, {L"coth", L"tanh"}, {L"csc", L"sin"}, {L"csch", L"sinh"}, {L"sec", L"cos"},
            {L"sech", L"cosh"},
            // The inverses of the reciprocal functions: the inverse of the
            // base function of the reciprocal argument, arcsec(x) being
            // cos¹(1/(x)).
            {L"arccot", L"arctan"}, {L"arccoth", L"arctanh"}, {L"arccsc", L"arcsin"}, {L"arccsch", L"arcsinh"},
            {L"arcsec", L"arccos"}, {L"arcsech", L"arccosh"},
        };
        std::wstring base = data.m_Operator;
        bool reciprocal = false;
        // Names are compared whole, so cot does not match coth and the order of the table does not
        // matter.
        for (const auto& entry : reciprocals) {
            if (base == entry.name) {
                base = entry.base;
                reciprocal = true;
                break;
            }
        }
        // Tested after the lookup, so arcsec, by now arccos, counts as an inverse too. Cutting the
        // three letters of arc leaves cos, and the superscript marks it as the inverse function.
        const bool inverse = base.find(L"arc") != std::wstring::npos;
        if (inverse)
            base = base.substr(3) + UC::UNICODE_SUP1;
        const std::wstring argument = data.GetArgument(0);
        if (inverse && reciprocal)
            return argument.empty() ? base : base + L"(1/(" + argument + L"))";
        // Without an argument the function name stands alone. The outer brackets keep a reciprocal
        // together inside a larger text: sec of x gives (1/cos(x)), while sin of x gives plain
        // sin(x).
        const std::wstring text = argument.empty() ? base : base + L"(" + argument + L")";
        return reciprocal ? L"(1/" + text + L")" : text;
    }
};

class CMMLH_shared_stat : public Operator {
public:
    using Operator::Operator;
    std::wstring GetApplyText(const ApplyData& data) override {
        if (count(data) < 1)
            return std::wstring();
        // Of the elements registered with this class, only sdev is renamed; the others use the
        // element's name as the function name.
        return Function(data, data.m_Operator == L"sdev" ? L"stdDev" : data.m_Operator, 0);
    }
};

class CMMLH_shared_generic_operator : public Operator {
public:
    CMMLH_shared_generic_operator(ContentMathMLParser* parser, std::wstring name)
        : Operator(parser), m_Text(std::move(name)) {}
    std::wstring GetApplyText(const ApplyData& data) override {
        if (count(data) < 1)
            return std::wstring();
        // An empty m_Text stands for the element's own name, so floor is written as floor, while
        // determinant is registered with det and written so.
        return Function(data, m_Text.empty() ? data.m_Operator : m_Text, -1);
    }

private:
    std::wstring m_Text;
};

// These operators differ only in their separator, so one class serves them all and leaves the
// layout of the operands to Comparison.
class CMMLH_shared_comparison : public Operator {
public:
    CMMLH_shared_comparison(ContentMathMLParser* parser, std::wstring separator)
        : Operator(parser), m_Text(std::move(separator)) {}
    std::wstring GetApplyText(const ApplyData& data) override { return Comparison(data, m_Text); }

private:
    std::wstring m_Text;
};

class CMMLH_shared_set : public Operator {
public:
    CMMLH_shared_set(ContentMathMLParser* parser, wchar_t separator) : Operator(parser), m_Char(separator) {}
    std::wstring GetApplyText(const ApplyData& data) override {
        // The temporary string gives the single character a terminator, which joined needs. It
        // lives until the full expression ends, so the pointer stays valid for the whole call.
        return count(data) < 1 ? std::wstring() : joined(data, std::wstring(1, m_Char).c_str());
    }

private:
    wchar_t m_Char;
};

// The operators whose text follows from the arguments alone.
std::wstring a(const ApplyData& data, size_t k) { return data.GetArgument(k); }

std::wstring plusText(Handler&, const ApplyData& data) {
    // The brackets hold the sum together, because timesText adds none of its own: a+b times c
    // gives (a+b)*c.
    return count(data) < 1 ? std::wstring() : L"(" + joined(data, L"+") + L")";
}
std::wstring timesText(Handler&, const ApplyData& data) {
    return count(data) < 1 ? std::wstring() : joined(data, L"*");
}
std::wstring minusText(Handler&, const ApplyData& data) {
    // Two operands are subtracted and a single one is negated, with brackets so that the sign
    // covers all of it: the sum a+b gives -((a+b)). Any other count gives empty text.
    if (count(data) == 2)
        return L"(" + a(data, 0) + L"-" + a(data, 1) + L")";
    if (count(data) == 1)
        return L"-(" + a(data, 0) + L")";
    return std::wstring();
}
std::wstring divideText(Handler&, const ApplyData& data) {
    // Each operand gets brackets, so a compound one stays whole on its side of the slash: a and
    // b*c give (a)/(b*c). powerText does the same for base and exponent.
    return count(data) == 2 ? L"(" + a(data, 0) + L")/(" + a(data, 1) + L")" : std::wstring();
}
std::wstring powerText(Handler&, const ApplyData& data) {
    return count(data) == 2 ? L"(" + a(data, 0) + L")^(" + a(data, 1) + L")" : std::wstring();
}
std::wstring expText(Handler&, const ApplyData& data) {
    // The literal is made a std::wstring because a character plus a bare literal would be pointer
    // arithmetic and not joined text; rootText does the same. An operand x gives the constant
    // followed by ^(x).
    return count(data) == 1 ? UC::UNICODE_EXPONENTIALE + std::wstring(L"^(") + a(data, 0) + L")" : std::wstring();
}
std::wstring rootText(Handler&, const ApplyData& data) {
    // The degree comes first.
    if (count(data) == 1)
        return UC::UNICODE_SQRT + std::wstring(L"(") + a(data, 0) + L")";
    // Argument 0 is the degree and argument 1 the operand: 3 and x give (x)^(1/3).
    if (count(data) >= 2)
        return L"(" + a(data, 1) + L")^(1/" + a(data, 0) + L")";
    return std::wstring();
}
std::wstring factorialText(Handler&, const ApplyData& data) { return L"(" + a(data, 0) + L")!"; }
std::wstring cardText(Handler&, const ApplyData& data) {
    return count(data) < 1 ? std::wstring() : L"|" + a(data, 0) + L"|";
}
std::wstring inverseText(Handler&, const ApplyData& data) {
    // Appends the superscript that CMMLH_shared_trig also uses to mark an inverse function.
    return count(data) < 1 ? std::wstring() : a(data, 0) + UC::UNICODE_SUP1;
}
// This function and the next four call the handler's shared helpers, which is why they use h. Too
// few operands give empty text; remText alone also turns away more than two.
std::wstring remText(Handler& h, const ApplyData& data) {
    return count(data) == 2 ? h.Function(data, L"mod", 3) : std::wstring();
}
std::wstring maxText(Handler& h, const ApplyData& data) {
    return count(data) >= 2 ? h.Function(data, L"max", 3) : std::wstring();
}
std::wstring minText(Handler& h, const ApplyData& data) {
    return count(data) >= 2 ? h.Function(data, L"min", 3) : std::wstring();
}
std::wstring gcdText(Handler& h, const ApplyData& data) {
    return count(data) >= 2 ? h.FunctionTwoArg(data, L"gcd") : std::wstring();
}
std::wstring lcmText(Handler& h, const ApplyData& data) {
    return count(data) >= 2 ? h.FunctionTwoArg(data, L"lcm") : std::wstring();
}
std::wstring fnText(Handler&, const ApplyData& data) {
    if (count(data) < 1)
        return std::wstring();
    // Argument 0 is the function's own text and the rest are its operands: f, x and y give f(x,y),
    // and f alone gives f().
    std::wstring text = a(data, 0) + L"(";
    for (size_t k = 1; k < count(data); ++k)
        text += (k > 1 ? L"," : L"") + a(data, k);
    return text + L")";
}
// Variables and statement are joined alike after the sign: x and p give the sign followed by x,p.
std::wstring existsText(Handler&, const ApplyData& data) { return UC::UNICODE_EXISTS + joined(data, L","); }
std::wstring forallText(Handler&, const ApplyData& data) { return UC::UNICODE_FORALL + joined(data, L","); }
// These are named arrays because a string literal cannot be a template argument, while the address
// of an array with static storage can; oneArgument takes its function name that way.
constexpr wchar_t kAbs[] = L"abs";
constexpr wchar_t kArg[] = L"arg";
constexpr wchar_t kConjugate[] = L"conjg";
constexpr wchar_t kImaginary[] = L"im";
constexpr wchar_t kReal[] = L"re";
constexpr wchar_t kNot[] = L"not";
constexpr wchar_t kLn[] = L"ln";
template <const wchar_t* Name>
std::wstring oneArgument(Handler& h, const ApplyData& data) {
    return h.FunctionOneArg(data, Name);
}

// Makes an operator handler out of a plain text function, so an operator whose text needs nothing
// but its arguments needs no class of its own. Passing *this lets the function call the handler's
// helpers.
template <std::wstring (*Text)(Handler&, const ApplyData&)>
class Shaped : public Operator {
public:
    using Operator::Operator;
    std::wstring GetApplyText(const ApplyData& data) override { return Text(*this, data); }
};

using CMMLH_abs = Shaped<oneArgument<kAbs>>;
using CMMLH_arg = Shaped<oneArgument<kArg>>;
using CMMLH_card = Shaped<cardText>;
using CMMLH_conjugate = Shaped<oneArgument<kConjugate>>;
using CMMLH_divide = Shaped<divideText>;
using CMMLH_exists = Shaped<existsText>;
using CMMLH_exp = Shaped<expText>;
using CMMLH_factorial = Shaped<factorialText>;
using CMMLH_fn = Shaped<fnText>;
using CMMLH_forall = Shaped<forallText>;
using CMMLH_gcd = Shaped<gcdText>;
using CMMLH_imaginary = Shaped<oneArgument<kImaginary>>;
using CMMLH_inverse = Shaped<inverseText>;
using CMMLH_lcm = Shaped<lcmText>;
using CMMLH_ln = Shaped<oneArgument<kLn>>;
using CMMLH_max = Shaped<maxText>;
using CMMLH_min = Shaped<minText>;
using CMMLH_minus = Shaped<minusText>;
using CMMLH_not = Shaped<oneArgument<kNot>>;
using CMMLH_plus = Shaped<plusText>;
using CMMLH_power = Shaped<powerText>;
using CMMLH_real = Shaped<oneArgument<kReal>>;
using CMMLH_rem = Shaped<remText>;
using CMMLH_root = Shaped<rootText>;
using CMMLH_times = Shaped<timesText>;

// The table from element name to handler. An operator's name matters twice: it selects the handler
// for the element itself, and CMMLH_apply looks up the same name to write the text. Each handler
// is given the parser's address, so the parser must stay in place while they are in use.
void registerAll(ContentMathMLParser& parser, XMLParser& xml) {
    ContentMathMLParser* p = &parser;
    xml.AddHandler(L"apply", new CMMLH_apply(p));
    // A reln is handled as an application, so its operator is found and its text written in the
    // same way.
    xml.AddHandler(L"reln", new CMMLH_apply(p));
    xml.AddHandler(L"math", new CMMLH_math(p));
    xml.AddHandler(L"bvar", new CMMLH_bvar(p));
    xml.AddHandler(L"degree", new CMMLH_degree(p));
    for (const wchar_t* name : {L"condition", L"logbase", L"lowlimit", L"momentabout", L"uplimit"})
        xml.AddHandler(name, new CMMLH_shared_single_arg(p));
    xml.AddHandler(L"declare", new CMMLH_declare(p));
    xml.AddHandler(L"interval", new CMMLH_interval(p));
    xml.AddHandler(L"lambda", new CMMLH_lambda(p));
    // Piecewise definitions thus become nested braces: a piece with value v and condition c and an
    // otherwise w give {{v,c},{w}}.
    for (const wchar_t* name : {L"list", L"otherwise", L"piece", L"piecewise", L"set"})
        xml.AddHandler(name, new CMMLH_list(p));
    xml.AddHandler(L"matrix", new CMMLH_matrix(p));
    xml.AddHandler(L"matrixrow", new CMMLH_matrix(p));
    xml.AddHandler(L"vector", new CMMLH_vector(p));
    xml.AddHandler(L"ci", new CMMLH_ci(p));
    xml.AddHandler(L"cn", new CMMLH_cn(p));
    xml.AddHandler(L"sep", new CMMLH_sep(p));

    const struct {
        const wchar_t* name;
        std::wstring text;
    } constants[] = {
        {L"complexes", std::wstring(1, UC::UNICODE_COMPLEXES)},
        {L"codomain", L"codomain"},
        {L"domain", L"domain"},
        {L"emptyset", L"0"},
        {L"eulergamma", std::wstring(1, UC::UNICODE_GAMMA)},
        {L"exponentiale", std::wstring(1, UC::UNICODE_EXPONENTIALE)},
        {L"false", L"FALSE"},
        {L"ident", L"id"},
        {L"image", L"image"},
        {L"imaginaryi", std::wstring(1, UC::UNICODE_IMAGINARYI)},
        {L"infinity", std::wstring(1, UC::UNICODE_INFIN)},
        {L"integers", std::wstring(1, UC::UNICODE_INTEGERS)},
        {L"naturalnumbers", std::wstring(1, UC::UNICODE_NATURALS)},
        {L"notanumber", L"NaN"},
        {L"pi", std::wstring(1, UC::UNICODE_PI)},
        {L"primes", L"P"},
        {L"rationals", std::wstring(1, UC::UNICODE_RATIONALS)},
        {L"reals", std::wstring(1, UC::UNICODE_REALS)},
        {L"true", L"TRUE"},
    };
    // The handler keeps its own copy of the text, so the local table may go when this function
    // returns. The same holds for the separators below.
    for (const auto& c : constants)
        xml.AddHandler(c.name, new CMMLH_shared_constant(p, c.text));

    xml.AddHandler(L"tendsto", new CMMLH_tendsto(p));

    // The words and, or and xor carry blanks on both sides, since without them a and b would run
    // together with the word into one name. The signs need none.
    const struct {
        const wchar_t* name;
        std::wstring separator;
    } comparisons[] = {
        {L"and", L" and "},
        {L"approx", std::wstring(1, UC::UNICODE_APPROX)},
        {L"eq", L"="},
        {L"equivalent", std::wstring(1, UC::UNICODE_EQUIV)},
        {L"factorof", L"|"},
        {L"geq", L"\u2265"},
        {L"gt", L">"},
        {L"leq", L"\u2264"},
        {L"lt", L"<"},
        {L"neq", std::wstring(1, UC::UNICODE_NOTEQUAL)},
        {L"or", L" or "},
        {L"outerproduct", std::wstring(1, UC::UNICODE_CIRCLETIMES)},
        {L"xor", L" xor "},
    };
    for (const auto& c : comparisons)
        xml.AddHandler(c.name, new CMMLH_shared_comparison(p, c.separator));

    // These texts are the operands joined by one character, without brackets around the whole: A
    // and B with the union sign between them.
    const struct {
        const wchar_t* name;
        wchar_t separator;
    } sets[] = {
        {L"cartesianproduct", UC::UNICODE_TIMES}, {L"implies", UC::UNICODE_IMPLIES},
        {L"in", UC::UNICODE_IN},                  {L"intersect", UC::UNICODE_INTERSECTION},
        {L"notin", UC::UNICODE_NOTIN},            {L"notprsubset", UC::UNICODE_NSUB},
        {L"notsubset", UC::UNICODE_NSUBE},        {L"prsubset", UC::UNICODE_SUB},
        {L"setdiff", L'\\'},                      {L"subset", UC::UNICODE_SUBE},
        {L"union", UC::UNICODE_UNION},
    };
    for (const auto& s : sets)
        xml.AddHandler(s.name, new CMMLH_shared_set(p, s.separator));

    for (const wchar_t* name : {L"ceiling", L"curl", L"floor", L"grad", L"laplacian", L"moment", L"partialdiff",
                                L"selector", L"transpose"})
        xml.AddHandler(name, new CMMLH_shared_generic_operator(p, std::wstring()));
    // From here to vectorproduct the function name differs from the element name, so it is given
    // explicitly.
    xml.AddHandler(L"determinant", new CMMLH_shared_generic_operator(p, L"det"));
    xml.AddHandler(L"divergence", new CMMLH_shared_generic_operator(p, L"div"));
    xml.AddHandler(L"scalarproduct", new CMMLH_shared_generic_operator(p, L"dotP"));
    xml.AddHandler(L"vectorproduct", new CMMLH_shared_generic_operator(p, L"crossP"));

    xml.AddHandler(L"sum", new CMMLH_shared_sum_product(p, UC::UNICODE_SUM));
    xml.AddHandler(L"product", new CMMLH_shared_sum_product(p, UC::UNICODE_PROD));

    // All 24 names can share one class because GetApplyText reads the function from the record's
    // operator and not from a field. The statistics below work the same way.
    for (const wchar_t* name : {L"sin", L"cos", L"tan", L"sec", L"csc", L"cot", L"sinh", L"cosh", L"tanh", L"sech",
                                L"csch", L"coth", L"arcsin", L"arccos", L"arctan", L"arcsec", L"arccsc", L"arccot",
                                L"arcsinh", L"arccosh", L"arctanh", L"arcsech", L"arccsch", L"arccoth"})
        xml.AddHandler(name, new CMMLH_shared_trig(p));
    for (const wchar_t* name : {L"mean", L"median", L"mode", L"sdev", L"variance"})
        xml.AddHandler(name, new CMMLH_shared_stat(p));

    xml.AddHandler(L"int", new CMMLH_int(p));
    xml.AddHandler(L"diff", new CMMLH_diff(p));
    xml.AddHandler(L"log", new CMMLH_log(p));
    xml.AddHandler(L"limit", new CMMLH_limit(p));

    xml.AddHandler(L"abs", new CMMLH_abs(p));
    xml.AddHandler(L"arg", new CMMLH_arg(p));
    xml.AddHandler(L"card", new CMMLH_card(p));
    xml.AddHandler(L"conjugate", new CMMLH_conjugate(p));
    xml.AddHandler(L"divide", new CMMLH_divide(p));
    xml.AddHandler(L"quotient", new CMMLH_divide(p));
    xml.AddHandler(L"exists", new CMMLH_exists(p));
    xml.AddHandler(L"exp", new CMMLH_exp(p));
    xml.AddHandler(L"factorial", new CMMLH_factorial(p));
    xml.AddHandler(L"fn", new CMMLH_fn(p));
    xml.AddHandler(L"forall", new CMMLH_forall(p));
    xml.AddHandler(L"gcd", new CMMLH_gcd(p));
    xml.AddHandler(L"imaginary", new CMMLH_imaginary(p));
    xml.AddHandler(L"inverse", new CMMLH_inverse(p));
    xml.AddHandler(L"lcm", new CMMLH_lcm(p));
    xml.AddHandler(L"ln", new CMMLH_ln(p));
    xml.AddHandler(L"max", new CMMLH_max(p));
    xml.AddHandler(L"min", new CMMLH_min(p));
    xml.AddHandler(L"minus", new CMMLH_minus(p));
    xml.AddHandler(L"not", new CMMLH_not(p));
    xml.AddHandler(L"plus", new CMMLH_plus(p));
    xml.AddHandler(L"power", new CMMLH_power(p));
    xml.AddHandler(L"real", new CMMLH_real(p));
    xml.AddHandler(L"rem", new CMMLH_rem(p));
    xml.AddHandler(L"root", new CMMLH_root(p));
    xml.AddHandler(L"times", new CMMLH_times(p));
}

} // namespace content_mathml_handlers

// Call this before parsing, with xml being the XMLParser that parser.GetXMLParser() returns:
// CMMLH_apply looks its operators up there, and CMMLH_sep adds its blank there.
void RegisterContentMathMLHandlers(ContentMathMLParser& parser, XMLParser& xml) {
    content_mathml_handlers::registerAll(parser, xml);
}
