// Math objects to MathML and back.
//
// The presentation markup is written object by object (PresentationVisitor),
// the content markup node by node from the object's text parsed without
// running (ContentMathMLWriter.cpp); one element or text per line, indented
// by tabs. The readers are the importers: content MathML becomes calculator
// text parsed into a math object, presentation MathML becomes math objects
// directly.
#pragma once

#include <deque>
#include <string>

class CLinearMathObject;
class MathMLString;
class QDClipboard;
class QDExpression;
struct alg_expr_node;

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
    // element, the wrapper lines at the left margin. Content of a text that
    // is empty or does not parse is left out: a content-only result is then
    // an empty <math> element and a combined one carries the presentation
    // alone. Content that cannot be written whole (a string in the text, an
    // integral without its variable) is never given in part: content alone
    // answers false, combined gives the presentation alone.
    static bool MathObjectToMathML(const CLinearMathObject& math, std::wstring& out, int kind,
                                   bool withNamespace);

    // The same for the selection of the window with the input focus, taken
    // through a copy into a borrowed clipboard; false, out untouched, when
    // there is none or it holds no math.
    static bool SelectionToMathML(std::wstring& out, int kind, bool withNamespace);

    // Imports MathML text; false (out untouched) when it does not parse or
    // holds no math element. True with an empty handle for an empty math
    // element (presentation).
    static bool ContentToMathObject(const wchar_t* text, CLinearMathObject& out);
    static bool PresentationToMathObject(const wchar_t* text, CLinearMathObject& out);

    // The math a clipboard item holds: the multi-line form first, then the
    // single-line one. False when it holds neither (text only, a picture).
    static bool MathOfClipboard(QDClipboard& clip, CLinearMathObject& math);

    // Content markup of an algebra tree, node by node. Each answers true
    // when the node and everything below it was written; on false the
    // elements opened are closed and the caller drops the markup.
    bool ExpressionToMathML(const QDExpression& expression, MathMLString& output);
    bool ExpressionAsMathML(const alg_expr_node* node, MathMLString& output);
    bool NaryAsMathML(const alg_expr_node* node, MathMLString& output, const std::wstring& op);
    bool IntegerAsMathML(const alg_expr_node* node, MathMLString& output);
    bool RealAsMathML(const alg_expr_node* node, MathMLString& output);
    bool RationalAsMathML(const alg_expr_node* node, MathMLString& output);
    bool SymbolAsMathML(const alg_expr_node* node, MathMLString& output);
    bool AnsAsMathML(const alg_expr_node* node, MathMLString& output);
    bool ListAsMathML(const alg_expr_node* node, MathMLString& output);
    bool LogAsMathML(const alg_expr_node* node, MathMLString& output);
    bool MatrixAsMathML(const alg_expr_node* node, MathMLString& output);
    bool DerivativeAsMathML(const alg_expr_node* node, MathMLString& output);
    bool IntegralAsMathML(const alg_expr_node* node, MathMLString& output);
    bool LimitAsMathML(const alg_expr_node* node, MathMLString& output);
    bool SumOrProductAsMathML(const alg_expr_node* node, MathMLString& output, const std::wstring& op);
    bool UserFunctionAsMathML(const alg_expr_node* node, MathMLString& output);
    bool DefaultAsMathML(const alg_expr_node* node, MathMLString& output);
    bool FunctionAsMathML(const alg_expr_node* node, MathMLString& output);
    bool ConstantAsMathML(const alg_expr_node* node, MathMLString& output, const std::wstring& name);
    bool ChildrenAsMathML(const alg_expr_node* node, MathMLString& output);

    static const std::wstring TAG_ABS, TAG_AND, TAG_APPLY, TAG_ARCCOS, TAG_ARCCOSH, TAG_ARCSIN, TAG_ARCSINH, TAG_ARCTAN,
        TAG_ARCTANH, TAG_BVAR, TAG_CI, TAG_CN, TAG_COS, TAG_COSH, TAG_DEGREE, TAG_DETERMINANT, TAG_DIFF, TAG_DIVIDE,
        TAG_EQ, TAG_EXPONENTIALE, TAG_FACTORIAL, TAG_FALSE, TAG_FN, TAG_GCD, TAG_GEQ, TAG_GT, TAG_IMAGINARYI,
        TAG_INFINITY, TAG_INT, TAG_LCM, TAG_LEQ, TAG_LIMIT, TAG_LIST, TAG_LN, TAG_LOG, TAG_LOGBASE, TAG_LOWLIMIT,
        TAG_LT, TAG_MATRIX, TAG_MATRIXROW, TAG_MAX, TAG_MEAN, TAG_MEDIAN, TAG_MIN, TAG_MINUS, TAG_MODE, TAG_NEQ,
        TAG_NOT, TAG_OR, TAG_PI, TAG_PLUS, TAG_POWER, TAG_PRODUCT, TAG_REM, TAG_ROOT, TAG_SDEV, TAG_SEP, TAG_SIN,
        TAG_SINH, TAG_SUM, TAG_TAN, TAG_TANH, TAG_TIMES, TAG_TRUE, TAG_UPLIMIT, TAG_VARIANCE, TAG_XOR;
    static const std::wstring ATTR_TYPE, VALUE_INTEGER, VALUE_RATIONAL, VALUE_REAL;

private:
    // Operands from the first, stopping after the first one not written.
    bool OperandsAsMathML(const alg_expr_node* node, MathMLString& output, int from = 0);
    bool Cn(MathMLString& output, const std::wstring& type, const std::wstring& text);

    // Top true: a list is written as a list; false inside statistics
    // functions, whose lists give their elements only.
    std::deque<bool> m_ListFlags;
    int m_MatrixDepth = 0;
};
