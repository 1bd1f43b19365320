#include <gtest/gtest.h>

#include <string>

#include "MainTestSupport.h"
#include "apps/shared/ExpressionToMathObject.h"
#include "apps/shared/TextToMath.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "core/QDString.h"
#include "mathedit/DMSMathObject.h"
#include "mathedit/DerivativeMathObject.h"
#include "mathedit/DivideMathObject.h"
#include "mathedit/IntegralMathObject.h"
#include "mathedit/LimitMathObject.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/MatrixMathObject.h"
#include "mathedit/NthDerivativeMathObject.h"
#include "mathedit/PieceWiseMathObject.h"
#include "mathedit/RootMathObject.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/SumMathObject.h"
#include "mathedit/UnaryMathObject.h"
#include "mathedit/VectoredCompoundLinearMathObject.h"

namespace expression_to_math_test {

using maintest::MainTest;

std::string Shape(const CLinearMathObject& o);

std::string Cells(MathInputArray* a) {
    std::string s;
    for (short i = 0; i < a->Rows(); ++i) {
        s += i ? ";" : "";
        for (short j = 0; j < a->Columns(); ++j) s += (j ? "," : "") + Shape(a->GetElement(i, j));
    }
    return s;
}

// The kinds of a math-object tree and its texts, compactly: rows as their
// members in order, two-dimensional kinds as name{parts}.
std::string Shape(const CLinearMathObject& o) {
    LinearMathObject* p = o.Get();
    if (!p) return "<none>";
    if (auto* row = dynamic_cast<VectoredCompoundLinearMathObject*>(p)) {
        std::string s;
        for (int k = 0; k < row->MemberCount(); ++k) s += Shape(CLinearMathObject(row->Member(k)));
        return s;
    }
    if (p->Type() == LinearMathObject::KindNumber) return "#" + std::string(static_cast<StringMathObject*>(p)->Text().Text());
    if (auto* text = dynamic_cast<StringMathObject*>(p)) return text->Text().Text();
    if (auto* d = dynamic_cast<DivideMathObject*>(p)) return "frac{" + Shape(d->Numerator()) + "|" + Shape(d->Denominator()) + "}";
    if (auto* r = dynamic_cast<RootMathObject*>(p)) return "root{" + Shape(r->Radicand()) + "|" + Shape(r->Index()) + "}";
    if (auto* b = dynamic_cast<BinaryMathObject*>(p)) {
        const char* name = p->Type() == LinearMathObject::KindLog          ? "log"
                           : p->Type() == LinearMathObject::KindDerivative ? "d"
                           : p->Type() == LinearMathObject::KindSimEq      ? "sys"
                                                                           : "binary";
        auto part = [](const CLinearMathObject& x) {
            auto* a = dynamic_cast<MathInputArray*>(x.Get());
            return a ? "[" + Cells(a) + "]" : Shape(x);
        };
        return std::string(name) + "{" + part(b->First()) + "|" + part(b->Second()) + "}";
    }
    if (auto* m = dynamic_cast<MatrixMathObject*>(p)) {
        auto* a = dynamic_cast<MathInputArray*>(m->Child().Get());
        const char* name = p->Type() == LinearMathObject::KindPieceWise ? "cases" : "mat";
        return std::string(name) + "[" + (a ? Cells(a) : Shape(m->Child())) + "]";
    }
    if (auto* u = dynamic_cast<UnaryMathObject*>(p)) {
        switch (p->Type()) {
        case LinearMathObject::KindPower: return "^{" + Shape(u->Child()) + "}";
        case LinearMathObject::KindParentheses: return "(" + Shape(u->Child()) + ")";
        case LinearMathObject::KindList: return "{" + Shape(u->Child()) + "}";
        case LinearMathObject::KindSquareRoot: return "sqrt{" + Shape(u->Child()) + "}";
        case LinearMathObject::KindAbs: return "|" + Shape(u->Child()) + "|";
        default: return "unary{" + Shape(u->Child()) + "}";
        }
    }
    if (auto* s = dynamic_cast<IntegralMathObject*>(p))
        return "int{" + Shape(s->OperandSlot()) + "|" + Shape(s->Variable()) + "|" + Shape(s->LowerBound()) + "|" +
               Shape(s->UpperBound()) + "}";
    if (auto* s = dynamic_cast<SumMathObject*>(p))
        return std::string(p->Type() == LinearMathObject::KindProduct ? "prod{" : "sum{") + Shape(s->OperandSlot()) +
               "|" + Shape(s->Variable()) + "|" + Shape(s->LowerBound()) + "|" + Shape(s->UpperBound()) + "}";
    if (auto* l = dynamic_cast<LimitMathObject*>(p))
        return "lim{" + Shape(l->OperandSlot()) + "|" + Shape(l->Variable()) + "|" + Shape(l->ApproachPoint()) + "}";
    if (auto* n = dynamic_cast<NthDerivativeMathObject*>(p))
        return "dn{" + Shape(n->Expression()) + "|" + Shape(n->Variable()) + "|" + Shape(n->Order()) + "}";
    if (auto* d = dynamic_cast<DMSMathObject*>(p))
        return "dms{" + Shape(d->Degrees()) + "|" + Shape(d->Minutes()) + "|" + Shape(d->Seconds()) + "}";
    return "kind" + std::to_string(p->Type());
}

// The display parse of text (as results are read) turned into objects.
std::string Converted(const char* text) {
    return Shape(QDString_to_LinearMathObject(QDString(text), false, false, true));
}

// Results as the CAS prints them come out in natural display: every kind
// drawn in two dimensions gets its object, the rest stays text.
TEST_F(MainTest, PrintedResultsBecomeTwoDimensionalObjects) {
    const struct {
        const char* text;
        const char* shape;
    } cases[] = {
        {"1/2", "frac{1|2}"},
        {"-1/2", "-frac{1|2}"},
        {"x^2+1", "x^{2}+1"},
        {"(x+1)^2", "(x+1)^{2}"},
        {"\xEE\x04^2", "\xEE\x04^{2}"},
        {"\xEE\x50(2)", "sqrt{2}"},
        {"abs(x-1)", "|x-1|"},
        {"a+b-c", "a+b-c"},
        {"sin(x)/2", "frac{sin(x)|2}"},
        {"{1,2/3}", "{1,frac{2|3}}"},
        {"[[1,2][3,4]]", "mat[1,2;3,4]"},
        {"0.5", "#0.5"},
        {"log(2,8)", "log{8|2}"},
        {"log(8)", "log(8)"},
        {"x=1/2", "x=frac{1|2}"},
        {"\xEE\x0B(2^(1/2),45)", "sqrt{2}\xEE\x0B" "45"},
        {"2\xEE\x0B(-x+90)", "2\xEE\x0B(-x+90)"},
        {"(2\xEE\x0B" "90)^2", "(2\xEE\x0B" "90)^{2}"},
        {"[[1,\xEE\x0B(30)]]", "mat[1,\xEE\x0B" "30]"},
        {"[[1,\xEE\x0B(a+b)]]", "mat[1,\xEE\x0B(a+b)]"},
    };
    for (const auto& c : cases) EXPECT_EQ(Converted(c.text), c.shape) << c.text;
}

// The commands with templates keep their operands in the template's slots;
// shapes that do not fit the template fall back to text.
TEST_F(MainTest, TemplateCommandsAndTheirFallbacks) {
    const struct {
        const char* text;
        const char* shape;
    } cases[] = {
        {"diff(x^2,x)", "d{x^{2}|x}"},
        {"diff(x^2,x,1)", "d{x^{2}|x}"},
        {"diff(x^3,x,2)", "dn{x^{3}|x|2}"},
        {"diff(x^3,x,1,2)", "diff(x^3,x,1,2)"},
        {"\xEE\x53(x,x,0,1)", "int{x|x|0|1}"},
        {"\xEE\x53(x,x)", "int{x|x||}"},
        {"\xEE\x51(x,x,1,3)", "sum{x|x|1|3}"},
        {"lim(1/x,x,0,1)", "lim{frac{1|x}|x|0\xED\xFA}"},
        {"lim(1/x,x,0,-1)", "lim{frac{1|x}|x|0\xED\xFB}"},
        {"lim(1/x,x,0,0)", "lim{frac{1|x}|x|0}"},
        {"solve({x+y=1,x-y=0},{x,y})", "sys{[x+y=1;x-y=0]|x,y}"},
        {"solve(x=1,x)", "solve(x=1,x)"},
        {"piecewise(x<0,-x,x)", "cases[-x,x<0;x,]"},
        {"piecewise(x<0,a,piecewise(x<1,b,1/0))", "cases[a,x<0;b,x<1]"},
        {"piecewise(x<0,a,piecewise(x<1,b,w))", "cases[a,x<0;b,x<1;w,]"},
    };
    for (const auto& c : cases) EXPECT_EQ(Converted(c.text), c.shape) << c.text;
}

// Texts as the history and the clipboard hand them over: a definition keeps
// its "Define " before the converted object (and so reads back as one),
// texts the parser refuses and error texts stay whole as text.
TEST_F(MainTest, TextsBecomeTheirObjects) {
    const struct {
        const char* text;
        const char* shape;
        const char* readBack;  // the object's text, where it matters
    } cases[] = {
        {"Define f(x)=x^2", "Define f(x)=x^{2}", "Define f(x)=x^(2)"},
        {"define g(x)=1/x", "Define g(x)=frac{1|x}", "Define g(x)=((1)/(x))"},
        {"DEFINE h(x,y)=x+y", "Define h(x,y)=x+y", "Define h(x,y)=x+y"},
        {"definite*2", "definite\xEE\x92" "2", nullptr},
        {"Define", "Define", nullptr},
        {"1+", "1+", "1+"},
        {"ERROR: Syntax", "ERROR: Syntax", "ERROR: Syntax"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        CLinearMathObject o = QDString_to_LinearMathObject(QDString(c.text), false, false, true);
        EXPECT_EQ(Shape(o), c.shape) << c.text;
        if (c.readBack && o.IsValidObject()) {
            EXPECT_EQ(std::string(o->ConvertToText().Text()), c.readBack) << c.text;
        }
    }
}

// A complex number node (as results hold them before printing) is drawn as
// its value, not as the unit alone; one with two parts keeps its
// parentheses so that it stays one factor.
TEST_F(MainTest, ComplexNumbersAreDrawnAsTheirValue) {
    const struct {
        int re, im;
        const char* shape;
    } cases[] = {
        {0, 1, "\xEE\x01"},
        {0, -1, "(-\xEE\x01)"},
        {2, 3, "(2+3\xEE\x92\xEE\x01)"},
        {2, -3, "(2-3\xEE\x92\xEE\x01)"},
        {0, 4, "(4\xEE\x92\xEE\x01)"},
        {5, 0, "5"},
    };
    for (const auto& c : cases) {
        alg_expr_node* z = alg_create_binary(TAG_COMPLEX, alg_from_short(c.re), alg_from_short(c.im));
        EXPECT_EQ(Shape(expression_to_math_object(z)), c.shape) << c.re << "," << c.im;
        alg_delete(z);
    }
}

// A long sum nests its rows as a balanced tree, not one level per term.
TEST_F(MainTest, LongSumsStayShallow) {
    std::string text = "x1";
    for (int i = 2; i <= 200; ++i) text += "+x" + std::to_string(i);
    CLinearMathObject o = QDString_to_LinearMathObject(QDString(text.c_str()), false, false, true);
    ASSERT_TRUE(o.IsValidObject());
    EXPECT_EQ(o->ConvertToText(), QDString(text.c_str()));
}

} // namespace expression_to_math_test
