/*
 * Turns a tree of math objects into MathML text, with one handler per kind, each called once on
 * entering an object and once on leaving it. Simple containers write their opening tags on
 * entering and their closing tags on leaving, and the traversal fills in the parts between. Kinds
 * with a fixed layout fetch their parts, write them on entering through separate writers and
 * return false, so the parts are not written twice. Both styles append to one output text, while a
 * stack of start offsets into it lets a later object wrap an earlier sibling. Entering and leaving
 * calls must pair up, since they push and pop that stack.
 */
#include "mathml/PresentationVisitor.h"

#include <algorithm>

#include "core/QDString.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/HeavisideMathObject.h"
#include "mathedit/LinearMathObject.h"
#include "mathedit/MathInputArray.h"
#include "mathml/UnicodeConverter.h"

using PV = MathMLConverter::PresentationVisitor;

const std::wstring PV::MFRAC = L"mfrac", PV::MI = L"mi", PV::MN = L"mn", PV::MO = L"mo", PV::MROOT = L"mroot",
                   PV::MROW = L"mrow", PV::MSQRT = L"msqrt", PV::MSUB = L"msub", PV::MSUBSUP = L"msubsup",
                   PV::MSUP = L"msup", PV::MTABLE = L"mtable", PV::MTD = L"mtd", PV::MTR = L"mtr",
                   PV::MUNDER = L"munder", PV::MUNDEROVER = L"munderover";
// DIFFERENTIAL_D is the plain letter d, and DELTA is the small letter while BIGGAMMA is the
// capital.
const std::wstring PV::LPAREN = L"(", PV::RPAREN = L")", PV::LBRACKET = L"[", PV::RBRACKET = L"]", PV::LBRACE = L"{",
                   PV::RBRACE = L"}", PV::PIPE = L"|", PV::EQ = L"=", PV::INTEGRAL = L"\u222B",
                   PV::SUMMATION = L"\u2211", PV::PRODUCT = L"\u220F", PV::RIGHTARROW = L"\u2192",
                   PV::DIFFERENTIAL_D = L"d", PV::FOURIER = L"\u2131", PV::LAPLACE = L"\u2112",
                   PV::DELTA = L"\u03B4", PV::BIGGAMMA = L"\u0393";

// ------------------------------------------------------------ positions

MathMLConverter::MathMLVisitor::MathMLVisitor(MathMLString* output)
    : m_Output(output), m_Starts(1), m_BaseIndex(output->m_Text.size()) {}

// The delegated constructor takes the base index first; setting the indentation adds no text, so
// that index stays right.
MathMLConverter::MathMLVisitor::MathMLVisitor(MathMLString* output, const std::wstring& indentation)
    : MathMLVisitor(output) {
    m_Output->m_Indent = indentation;
}

// Leaves one empty list on the stack, because the root object records its start there and the
// index functions call back() on it unchecked. The base index is not reset.
void MathMLConverter::MathMLVisitor::Init() {
    m_Depth = 0;
    m_Starts.assign(1, {});
}

// The top of m_Starts lists the siblings of the object being handled, itself last, during both the
// entering and the leaving handler. The push after the one and the pop before the other keep it
// so.
bool MathMLConverter::MathMLVisitor::Visit(LinearMathObject* object, bool entering) {
    if (!entering) {
        // The parts' starts go with them.
        m_Starts.pop_back();
        const bool r = LMOVisitor::Visit(object, false);
        --m_Depth;
        return r;
    }
    ++m_Depth;
    // Taken before the handler writes anything, so the offset marks the object's first tag.
    m_Starts.back().push_back(m_Output->m_Text.size());
    const bool r = LMOVisitor::Visit(object, true);
    // Opened whatever the handler returned, so a leaving call must follow even after false;
    // otherwise later siblings would be recorded one level too deep.
    m_Starts.emplace_back();
    return r;
}

size_t MathMLConverter::MathMLVisitor::GetCurrentInsertionIndex() const {
    const std::vector<size_t>& siblings = m_Starts.back();
    return std::max(m_BaseIndex, siblings.empty() ? m_Output->m_Text.size() : siblings.back());
}

// With sibling starts {0, 40} the result is 0, the start of the object before the current one.
// With only {40} there is no earlier sibling and the result is 40.
size_t MathMLConverter::MathMLVisitor::GetPreviousInsertionIndex() const {
    const std::vector<size_t>& siblings = m_Starts.back();
    if (siblings.size() < 2)
        return GetCurrentInsertionIndex();
    return std::max(m_BaseIndex, siblings[siblings.size() - 2]);
}

// Later siblings look up this value, so it has to follow any opening lines inserted ahead of the
// object. It does nothing when no object has been entered.
void MathMLConverter::MathMLVisitor::MoveCurrentStart(size_t position) {
    if (!m_Starts.back().empty())
        m_Starts.back().back() = position;
}

// -------------------------------------------------------------- pieces

void PV::Op(const std::wstring& text) {
    Open(MO);
    m_Output->CharData(text);
    Close(MO);
}

void PV::Ident(const std::wstring& text) {
    Open(MI);
    m_Output->CharData(text);
    Close(MI);
}

// The part starts with empty text, so its writer's offsets count from 0 and stay valid until the
// finished text is appended. A null object adds nothing, which lets callers pass an absent operand
// and still keep the mrow around it.
void PV::Render(LinearMathObject* object) {
    if (!object)
        return;
    MathMLString part;
    PresentationVisitor visitor(&part, m_Output->m_Indent);
    visitor.StartVisit(object);
    m_Output->m_Text += part.m_Text;
}

// The two calls must get the same pair of delimiters; the contents land between them because true
// leaves the parts to the traversal.
bool PV::Framed(const std::wstring& open, const std::wstring& close, bool entering) {
    if (entering) {
        Open(MROW);
        Op(open);
    } else {
        Op(close);
        Close(MROW);
    }
    return true;
}

namespace {

// The parts of an object, in its kind's order.
LMOGetInternalObjects partsOf(LinearMathObject* o) {
    LMOGetInternalObjects parts;
    o->ApplyFunctional(&parts);
    return parts;
}

} // namespace

// --------------------------------------------------------------- kinds

bool PV::VisitString(LinearMathObject* o, bool entering) {
    if (entering)
        Ident(UnicodeConverter::QDStringToUnicode(o->ConvertToText()));
    return true;
}

bool PV::VisitNumber(LinearMathObject* o, bool entering) {
    if (entering) {
        Open(MN);
        m_Output->CharData(UnicodeConverter::QDStringToUnicode(o->ConvertToText()));
        Close(MN);
    }
    return true;
}

bool PV::VisitAbs(LinearMathObject*, bool entering) { return Framed(PIPE, PIPE, entering); }
bool PV::VisitParentheses(LinearMathObject*, bool entering) { return Framed(LPAREN, RPAREN, entering); }
bool PV::VisitList(LinearMathObject*, bool entering) { return Framed(LBRACE, RBRACE, entering); }

// The inner mrow keeps the contents apart from the brackets, and leaving closes in the reverse
// order of opening.
bool PV::VisitMatrix(LinearMathObject*, bool entering) {
    if (entering) {
        Framed(LBRACKET, RBRACKET, true);
        Open(MROW);
    } else {
        Close(MROW);
        Framed(LBRACKET, RBRACKET, false);
    }
    return true;
}

bool PV::VisitSquareRoot(LinearMathObject*, bool entering) {
    if (entering) {
        Open(MROW);
        Open(MSQRT);
    } else {
        Close(MSQRT);
        Close(MROW);
    }
    return true;
}

bool PV::VisitRoot(LinearMathObject*, bool entering) {
    if (entering) {
        Open(MROW);
        Open(MROOT);
    } else {
        Close(MROOT);
        Close(MROW);
    }
    return true;
}

// For x followed by two powers, 2 and then 3, the first wraps x and the second wraps the whole
// first msup. A power with no sibling before it gets an empty mrow as its base.
bool PV::VisitPower(LinearMathObject*, bool entering) {
    if (!entering) {
        Close(MROW);
        Close(MSUP);
        return true;
    }
    // The base's markup is wrapped: its mrow, then the msup before it.
    const size_t at = GetPreviousInsertionIndex();
    // Both tags go in at the same offset, so the one inserted last comes first in the text: msup,
    // mrow, base.
    m_Output->TagOpen(MROW, false, at);
    m_Output->TagOpen(MSUP, false, at);
    // Whatever wraps this power later wraps its base too.
    MoveCurrentStart(at);
    // This ends the base's mrow; the next one stays open for the exponent until the leaving call.
    Close(MROW);
    Open(MROW);
    return true;
}

// The table stays open after the cells are written, and the leaving call closes it.
bool PV::VisitArray(LinearMathObject* o, bool entering) {
    if (!entering) {
        Close(MTABLE);
        return true;
    }
    auto* array = static_cast<MathInputArray*>(o);
    Open(MTABLE);
    for (short r = 0; r < array->Rows(); ++r) {
        Open(MTR);
        for (short c = 0; c < array->Columns(); ++c) {
            Open(MTD);
            // The local handle stays in scope while Render works on the raw pointer taken from it.
            const CLinearMathObject cell = array->GetElement(r, c);
            Render(cell.Get());
            Close(MTD);
        }
        Close(MTR);
    }
    return false;
}

// mfrac takes exactly two children, so each operand gets an mrow: a+b over 2 gives one row of
// several items and one of a single item. A missing operand leaves its row empty and the count
// intact.
bool PV::VisitDivide(LinearMathObject* o, bool entering) {
    if (!entering)
        return true;
    const LMOGetInternalObjects parts = partsOf(o);
    Open(MROW);
    Open(MFRAC);
    Open(MROW);
    Render(parts.GetObject(0));
    Close(MROW);
    Open(MROW);
    Render(parts.GetObject(1));
    Close(MROW);
    Close(MFRAC);
    Close(MROW);
    return false;
}

// Part 0 is what is differentiated and part 1 the variable, so f and x give d over dx, then (f).
bool PV::VisitDerivative(LinearMathObject* o, bool entering) {
    if (!entering)
        return true;
    const LMOGetInternalObjects parts = partsOf(o);
    Open(MFRAC);
    Ident(DIFFERENTIAL_D);
    Open(MROW);
    Ident(DIFFERENTIAL_D);
    Render(parts.GetObject(1));
    Close(MROW);
    Close(MFRAC);
    Open(MROW);
    Op(LPAREN);
    Render(parts.GetObject(0));
    Op(RPAREN);
    Close(MROW);
    return false;
}

// Part 1 is the base and goes in the subscript; part 0 is the argument. For 8 to base 2 this reads
// log, subscript 2, then (8).
bool PV::VisitLog(LinearMathObject* o, bool entering) {
    if (!entering)
        return true;
    const LMOGetInternalObjects parts = partsOf(o);
    Open(MSUB);
    Open(MROW);
    Ident(L"log");
    Close(MROW);
    Open(MROW);
    Render(parts.GetObject(1));
    Close(MROW);
    Close(MSUB);
    Op(LPAREN);
    Render(parts.GetObject(0));
    Op(RPAREN);
    return false;
}

bool PV::VisitSimultaneous(LinearMathObject* o, bool entering) {
    if (!entering)
        return true;
    const LMOGetInternalObjects parts = partsOf(o);
    Open(MSUB);
    Open(MROW);
    Op(LBRACE);
    Render(parts.GetObject(0));
    Op(PIPE);
    Close(MROW);
    Open(MROW);
    Render(parts.GetObject(1));
    Close(MROW);
    Close(MSUB);
    return false;
}

// Parts are integrand, variable, lower limit, upper limit. munderover needs three children, so the
// limits' rows are written even when empty, as for an indefinite integral. The integrand and the
// variable are left out when absent, so no lone d appears.
bool PV::VisitIntegral(LinearMathObject* o, bool entering) {
    if (!entering)
        return true;
    const LMOGetInternalObjects parts = partsOf(o);
    Open(MROW);
    Open(MUNDEROVER);
    Op(INTEGRAL);
    Open(MROW);
    Render(parts.GetObject(2));
    Close(MROW);
    Open(MROW);
    Render(parts.GetObject(3));
    Close(MROW);
    Close(MUNDEROVER);
    Close(MROW);
    if (LinearMathObject* integrand = parts.GetObject(0)) {
        Open(MROW);
        Render(integrand);
        Close(MROW);
    }
    if (LinearMathObject* variable = parts.GetObject(1)) {
        Open(MROW);
        Ident(DIFFERENTIAL_D);
        Render(variable);
        Close(MROW);
    }
    return false;
}

// Parts are term, variable, lower limit, upper limit. With i and 1 the lower row reads i=1; the
// equals sign needs both, so a lone variable or a lone limit stands by itself.
bool PV::VisitProductOrSum(LinearMathObject* o, const std::wstring& symbol) {
    const LMOGetInternalObjects parts = partsOf(o);
    LinearMathObject* variable = parts.GetObject(1);
    LinearMathObject* lower = parts.GetObject(2);
    Open(MROW);
    Open(MUNDEROVER);
    Op(symbol);
    Open(MROW);
    if (variable) {
        Render(variable);
        if (lower)
            Op(EQ);
    }
    Render(lower);
    Close(MROW);
    Open(MROW);
    Render(parts.GetObject(3));
    Close(MROW);
    Close(MUNDEROVER);
    Close(MROW);
    if (LinearMathObject* term = parts.GetObject(0)) {
        Open(MROW);
        Op(LPAREN);
        Render(term);
        Op(RPAREN);
        Close(MROW);
    }
    return false;
}

bool PV::VisitSum(LinearMathObject* o, bool entering) { return entering ? VisitProductOrSum(o, SUMMATION) : true; }
bool PV::VisitProduct(LinearMathObject* o, bool entering) { return entering ? VisitProductOrSum(o, PRODUCT) : true; }

// Part 0 is the expression, part 1 the variable and part 2 the value approached; x and 0 put x, an
// arrow and 0 under lim.
bool PV::VisitLimit(LinearMathObject* o, bool entering) {
    if (!entering)
        return true;
    const LMOGetInternalObjects parts = partsOf(o);
    Open(MROW);
    Open(MUNDER);
    Open(MROW);
    Ident(L"lim");
    Close(MROW);
    Open(MROW);
    Render(parts.GetObject(1));
    Op(RIGHTARROW);
    Render(parts.GetObject(2));
    Close(MROW);
    Close(MUNDER);
    Close(MROW);
    if (LinearMathObject* expression = parts.GetObject(0)) {
        Open(MROW);
        Op(LPAREN);
        Render(expression);
        Op(RPAREN);
        Close(MROW);
    }
    return false;
}

// The inverse form needs msubsup for its third child, the -1, and the closing tag must match the
// one chosen here. Part 1 is the subscript, part 0 the operand in parentheses and part 2 the
// content of the square brackets.
bool PV::VisitFourierOrLaplace(LinearMathObject* o, const std::wstring& symbol, bool inverse) {
    const LMOGetInternalObjects parts = partsOf(o);
    Open(inverse ? MSUBSUP : MSUB);
    Open(MROW);
    Ident(symbol);
    Close(MROW);
    Open(MROW);
    Render(parts.GetObject(1));
    Close(MROW);
    if (inverse) {
        Open(MROW);
        Open(MN);
        m_Output->CharData(L"-1");
        Close(MN);
        Close(MROW);
        Close(MSUBSUP);
    } else {
        Close(MSUB);
    }
    Op(LPAREN);
    Render(parts.GetObject(0));
    Op(RPAREN);
    Op(LBRACKET);
    Render(parts.GetObject(2));
    Op(RBRACKET);
    return false;
}

bool PV::VisitFourier(LinearMathObject* o, bool e) { return e ? VisitFourierOrLaplace(o, FOURIER, false) : true; }
bool PV::VisitInverseFourier(LinearMathObject* o, bool e) { return e ? VisitFourierOrLaplace(o, FOURIER, true) : true; }
bool PV::VisitLaplace(LinearMathObject* o, bool e) { return e ? VisitFourierOrLaplace(o, LAPLACE, false) : true; }
bool PV::VisitInverseLaplace(LinearMathObject* o, bool e) { return e ? VisitFourierOrLaplace(o, LAPLACE, true) : true; }

// The cast is unchecked, so only kinds whose objects are a HeavisideMathObject may be sent here.
// No parentheses are added around the operand.
bool PV::VisitDeltaGammaHeaviside(LinearMathObject* o, const std::wstring& symbol) {
    Open(MROW);
    Op(symbol);
    Render(static_cast<HeavisideMathObject*>(o)->Operand().Get());
    Close(MROW);
    return false;
}

bool PV::VisitDelta(LinearMathObject* o, bool e) { return e ? VisitDeltaGammaHeaviside(o, DELTA) : true; }
bool PV::VisitGamma(LinearMathObject* o, bool e) { return e ? VisitDeltaGammaHeaviside(o, BIGGAMMA) : true; }
bool PV::VisitHeaviside(LinearMathObject* o, bool e) { return e ? VisitDeltaGammaHeaviside(o, L"H") : true; }

// With order 2 and argument x this gives delta with superscript (2), then (x). Without an order no
// msup is opened and the second row stays empty, so the opening and closing tests on order must
// agree.
bool PV::VisitDeltaDerivative(LinearMathObject* o, bool entering) {
    if (!entering)
        return true;
    const LMOGetInternalObjects parts = partsOf(o);
    LinearMathObject* order = parts.GetObject(1);
    if (order)
        Open(MSUP);
    Open(MROW);
    Ident(DELTA);
    Close(MROW);
    Open(MROW);
    if (order) {
        Op(LPAREN);
        Render(order);
        Op(RPAREN);
    }
    Close(MROW);
    if (order)
        Close(MSUP);
    if (LinearMathObject* argument = parts.GetObject(0)) {
        Op(LPAREN);
        Render(argument);
        Op(RPAREN);
    }
    return false;
}

// Parts are operand, variable, order. The order is rendered twice, above and below the line: for 2
// and x, d squared over dx squared. The lower d and variable share one mrow because msup takes a
// single base.
bool PV::VisitNthDerivative(LinearMathObject* o, bool entering) {
    if (!entering)
        return true;
    const LMOGetInternalObjects parts = partsOf(o);
    LinearMathObject* order = parts.GetObject(2);
    Open(MFRAC);
    Open(MSUP);
    Open(MROW);
    Ident(DIFFERENTIAL_D);
    Close(MROW);
    Open(MROW);
    Render(order);
    Close(MROW);
    Close(MSUP);
    Open(MROW);
    Open(MSUP);
    Open(MROW);
    Ident(DIFFERENTIAL_D);
    Render(parts.GetObject(1));
    Close(MROW);
    Open(MROW);
    Render(order);
    Close(MROW);
    Close(MSUP);
    Close(MROW);
    Close(MFRAC);
    Open(MROW);
    Op(LPAREN);
    Render(parts.GetObject(0));
    Op(RPAREN);
    Close(MROW);
    return false;
}
