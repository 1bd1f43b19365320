// Content markup of algebra trees: one fixed pattern of content elements
// per node kind. Numbers keep every digit they hold, whatever the display
// form; minus infinity stays negative; a node with no content form (a
// string) makes the export fail rather than vanish.
#include <cstring>
#include <string>
#include <vector>

#include "cas/commands/ResultPrinter.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/QDExpression.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/Vocabulary.h"
#include "core/QDString.h"
#include "mathml/MathMLConverter.h"
#include "mathml/MathMLString.h"
#include "mathml/UnicodeConverter.h"
#include "numbers/DoubleBackend.h"

using MC = MathMLConverter;

// Element names share their spelling with the CAS node tags, so inside MathMLConverter a plain
// TAG_PLUS is this string and ::TAG_PLUS is the number compared with node->tag.
const std::wstring MC::TAG_ABS = L"abs", MC::TAG_AND = L"and", MC::TAG_APPLY = L"apply", MC::TAG_ARCCOS = L"arccos",
                   MC::TAG_ARCCOSH = L"arccosh", MC::TAG_ARCSIN = L"arcsin", MC::TAG_ARCSINH = L"arcsinh",
                   MC::TAG_ARCTAN = L"arctan", MC::TAG_ARCTANH = L"arctanh", MC::TAG_BVAR = L"bvar",
                   MC::TAG_CI = L"ci", MC::TAG_CN = L"cn", MC::TAG_COS = L"cos", MC::TAG_COSH = L"cosh",
                   MC::TAG_DEGREE = L"degree", MC::TAG_DETERMINANT = L"determinant", MC::TAG_DIFF = L"diff",
                   MC::TAG_DIVIDE = L"divide", MC::TAG_EQ = L"eq", MC::TAG_EXPONENTIALE = L"exponentiale",
                   MC::TAG_FACTORIAL = L"factorial", MC::TAG_FALSE = L"false", MC::TAG_FN = L"fn",
                   MC::TAG_GCD = L"gcd", MC::TAG_GEQ = L"geq", MC::TAG_GT = L"gt",
                   MC::TAG_IMAGINARYI = L"imaginaryi", MC::TAG_INFINITY = L"infinity", MC::TAG_INT = L"int",
                   MC::TAG_LCM = L"lcm", MC::TAG_LEQ = L"leq", MC::TAG_LIMIT = L"limit", MC::TAG_LIST = L"list",
                   MC::TAG_LN = L"ln", MC::TAG_LOG = L"log", MC::TAG_LOGBASE = L"logbase",
                   MC::TAG_LOWLIMIT = L"lowlimit", MC::TAG_LT = L"lt", MC::TAG_MATRIX = L"matrix",
                   MC::TAG_MATRIXROW = L"matrixrow", MC::TAG_MAX = L"max", MC::TAG_MEAN = L"mean",
                   MC::TAG_MEDIAN = L"median", MC::TAG_MIN = L"min", MC::TAG_MINUS = L"minus",
                   MC::TAG_MODE = L"mode", MC::TAG_NEQ = L"neq", MC::TAG_NOT = L"not", MC::TAG_OR = L"or",
                   MC::TAG_PI = L"pi", MC::TAG_PLUS = L"plus", MC::TAG_POWER = L"power",
                   MC::TAG_PRODUCT = L"product", MC::TAG_REM = L"rem", MC::TAG_ROOT = L"root",
                   MC::TAG_SDEV = L"sdev", MC::TAG_SEP = L"sep", MC::TAG_SIN = L"sin", MC::TAG_SINH = L"sinh",
                   MC::TAG_SUM = L"sum", MC::TAG_TAN = L"tan", MC::TAG_TANH = L"tanh", MC::TAG_TIMES = L"times",
                   MC::TAG_TRUE = L"true", MC::TAG_UPLIMIT = L"uplimit", MC::TAG_VARIANCE = L"variance",
                   MC::TAG_XOR = L"xor";
// The type values carry their own double quotes as part of the text handed to TagOpen.
const std::wstring MC::ATTR_TYPE = L"type", MC::VALUE_INTEGER = L"\"integer\"", MC::VALUE_RATIONAL = L"\"rational\"",
                   MC::VALUE_REAL = L"\"real\"";

namespace {

// The std::string copy cuts the text at length and ends it with a zero, so the source needs no
// terminator of its own.
std::wstring unicodeOf(const char* text, size_t length) {
    return UnicodeConverter::QDStringToUnicode(QDString(std::string(text, length).c_str()));
}

std::wstring integerText(const alg_expr_node* node) {
    // The copy belongs to this function and must be released with ip_delete once its digits are in
    // the buffer; the node keeps its own integer.
    ip_integer* copy = ip_copy(alg_integer_of(node));
    // Sized from the integer itself, so a long one keeps all its digits; the two extra bytes start
    // as zero and leave room for the terminator.
    std::vector<char> text(static_cast<size_t>(ip_cstring_from_integer_length(copy)) + 2);
    ip_cstring_from_integer(copy, text.data());
    ip_delete(copy);
    return unicodeOf(text.data(), std::strlen(text.data()));
}

// Every digit the value holds: 1.5E-3, 2, -0.25 stays -2.5E-1.
std::wstring realText(const obcd& value) {
    obcd v = value;
    char text[40] = {};
    Cal_toascii_OBC(&v, text);
    std::string t = text;
    const size_t e = t.find('E');
    // Splits at the E so that zeros are cut from the mantissa alone: 2.500E-10 becomes 2.5 and
    // E-10, and the exponent keeps its zero. Without an E, substr(0, npos) takes the whole text.
    std::string mantissa = t.substr(0, e), exponent = e == std::string::npos ? "" : t.substr(e);
    // Only zeros after a point may go: 2.000 loses them and then the bare point, giving 2, while
    // 100 has no point and must stay 100.
    if (mantissa.find('.') != std::string::npos) {
        while (!mantissa.empty() && mantissa.back() == '0')
            mantissa.pop_back();
        if (!mantissa.empty() && mantissa.back() == '.')
            mantissa.pop_back();
    }
    const std::string all = mantissa + exponent;
    return std::wstring(all.begin(), all.end());
}

std::wstring nodeName(const alg_expr_node* node) {
    std::vector<char> name(static_cast<size_t>(alg_ex_node_name_length(node)) + 2);
    alg_ex_node_name(node, name.data());
    return unicodeOf(name.data(), std::strlen(name.data()));
}

std::wstring symbolName(const alg_expr_node* node) {
    const char* name = alg_symbol_name(node);
    // strnlen stops at the size of the name field, so a name that fills it without a final zero is
    // not read past its end.
    return unicodeOf(name, strnlen(name, ALG_SYMBOL_NAME_SIZE));
}

// Statistics functions write their lists' elements only.
struct StatScope {
    // Pushes false, which makes ListAsMathML leave out its list element, at whatever depth the
    // list sits, until this object is destroyed. The destructor brings back the earlier flag, so
    // scopes can nest.
    StatScope(std::deque<bool>& flags) : flags(flags) { flags.push_back(false); }
    ~StatScope() { flags.pop_back(); }
    std::deque<bool>& flags;
};

} // namespace

bool MC::Cn(MathMLString& output, const std::wstring& type, const std::wstring& text) {
    output.TagOpen(TAG_CN, {{ATTR_TYPE, type}}, false);
    output.CharData(text);
    output.TagClose(TAG_CN);
    return true;
}

// alg_operand counts from 1 while from counts from 0, so a from of 1 skips the first operand. The
// loop stops at the first failure, and a missing operand counts as one; a node without operands
// succeeds. Whatever was written before a failure stays in output, so false means the markup is
// incomplete.
bool MC::OperandsAsMathML(const alg_expr_node* node, MathMLString& output, int from) {
    bool ok = true;
    for (int i = from; ok && i < node->count; ++i) {
        const alg_expr_node* operand = alg_operand(node, i + 1);
        ok = operand && ExpressionAsMathML(operand, output);
    }
    return ok;
}

bool MC::ChildrenAsMathML(const alg_expr_node* node, MathMLString& output) { return OperandsAsMathML(node, output); }

bool MC::ConstantAsMathML(const alg_expr_node*, MathMLString& output, const std::wstring& name) {
    output.TagOpen(name, true);
    return true;
}

bool MC::ExpressionToMathML(const QDExpression& expression, MathMLString& output) {
    // Matrix depth and list flags are shared by the whole recursion, so they are reset for each
    // export. The single true at the bottom lets lists keep their list element outside statistics
    // functions.
    m_MatrixDepth = 0;
    m_ListFlags.assign(1, true);
    const alg_expr_node* root = expression.GetInternalExpression();
    return root && ExpressionAsMathML(root, output);
}

// Writes prefix form: a + b + c becomes an apply holding plus, a, b, c. The apply is closed even
// when an operand fails, so the tags stay paired and only the return value carries the failure.
bool MC::NaryAsMathML(const alg_expr_node* node, MathMLString& output, const std::wstring& op) {
    output.TagOpen(TAG_APPLY, false);
    output.TabIn();
    output.TagOpen(op, true);
    const bool ok = OperandsAsMathML(node, output);
    output.TabOut();
    output.TagClose(TAG_APPLY);
    return ok;
}

bool MC::ExpressionAsMathML(const alg_expr_node* node, MathMLString& output) {
    // Operands come back through this switch, so a false from a deep node travels up through the
    // callers' ok flags and fails the whole export.
    switch (node->tag) {
    case ::TAG_NONE: return false;
    case ::TAG_INTEGER: return IntegerAsMathML(node, output);
    case ::TAG_REAL: return RealAsMathML(node, output);
    case ::TAG_SYMBOL: return SymbolAsMathML(node, output);
    // No content form: the export fails rather than drop it.
    case ::TAG_STRING: return false;
    case ::TAG_RATIONAL: return RationalAsMathML(node, output);
    case ::TAG_COMPLEX:
    case ::TAG_IMAGINARY: return ConstantAsMathML(node, output, TAG_IMAGINARYI);
    case ::TAG_LIST: return ListAsMathML(node, output);
    case ::TAG_PI: return ConstantAsMathML(node, output, TAG_PI);
    case ::TAG_E: return ConstantAsMathML(node, output, TAG_EXPONENTIALE);
    case ::TAG_INFINITY:
        // The sign is held in the node, not in a minus around it, so it has to be asked for here;
        // minus infinity becomes an apply of minus to infinity.
        if (alg_is_minus_infinity(node)) {
            output.TagOpen(TAG_APPLY, false);
            output.TabIn();
            output.TagOpen(TAG_MINUS, true);
            output.TagOpen(TAG_INFINITY, true);
            output.TabOut();
            output.TagClose(TAG_APPLY);
            return true;
        }
        return ConstantAsMathML(node, output, TAG_INFINITY);
    case ::TAG_TIMES: return NaryAsMathML(node, output, TAG_TIMES);
    case ::TAG_PLUS: return NaryAsMathML(node, output, TAG_PLUS);
    case ::TAG_POWER: return NaryAsMathML(node, output, TAG_POWER);
    case ::TAG_ABS: return NaryAsMathML(node, output, TAG_ABS);
    case ::TAG_LN: return NaryAsMathML(node, output, TAG_LN);
    case ::TAG_LOG: return LogAsMathML(node, output);
    case 21: return NaryAsMathML(node, output, TAG_SIN);
    case 22: return NaryAsMathML(node, output, TAG_COS);
    case 23: return NaryAsMathML(node, output, TAG_TAN);
    case 24: return NaryAsMathML(node, output, TAG_ARCSIN);
    case 25: return NaryAsMathML(node, output, TAG_ARCCOS);
    case 26: return NaryAsMathML(node, output, TAG_ARCTAN);
    case 27: return NaryAsMathML(node, output, TAG_SINH);
    case 28: return NaryAsMathML(node, output, TAG_COSH);
    case 29: return NaryAsMathML(node, output, TAG_TANH);
    case 30: return NaryAsMathML(node, output, TAG_ARCSINH);
    case 31: return NaryAsMathML(node, output, TAG_ARCCOSH);
    case 32: return NaryAsMathML(node, output, TAG_ARCTANH);
    case ::TAG_FACTORIAL: return NaryAsMathML(node, output, TAG_FACTORIAL);
    case ::TAG_DIFF: return DerivativeAsMathML(node, output);
    case ::TAG_INTEGRAL: return IntegralAsMathML(node, output);
    case ::TAG_LIM: return LimitAsMathML(node, output);
    case ::TAG_PRODUCT_RANGE: return SumOrProductAsMathML(node, output, TAG_PRODUCT);
    case ::TAG_SUM_RANGE: return SumOrProductAsMathML(node, output, TAG_SUM);
    case ::TAG_ANS: return AnsAsMathML(node, output);
    case ::TAG_GCD: return NaryAsMathML(node, output, TAG_GCD);
    case 70: return NaryAsMathML(node, output, TAG_EQ);
    case 71: return NaryAsMathML(node, output, TAG_LT);
    case 72: return NaryAsMathML(node, output, TAG_GT);
    case 73: return NaryAsMathML(node, output, TAG_LEQ);
    case 74: return NaryAsMathML(node, output, TAG_GEQ);
    case 75: return NaryAsMathML(node, output, TAG_AND);
    case 76: return NaryAsMathML(node, output, TAG_OR);
    case 77: return NaryAsMathML(node, output, TAG_NOT);
    case 78: return NaryAsMathML(node, output, TAG_XOR);
    // The braces give each StatScope its own block, as a jump to a later case label may not pass
    // its initialisation. The return value is computed before the scope ends, so the flag is still
    // false while the operands are written: the mean of {1,2,3} gives an apply with mean, 1, 2, 3.
    case 99: { StatScope s(m_ListFlags); return NaryAsMathML(node, output, TAG_MAX); }
    case 100: { StatScope s(m_ListFlags); return NaryAsMathML(node, output, TAG_MEAN); }
    case 101: { StatScope s(m_ListFlags); return NaryAsMathML(node, output, TAG_MEDIAN); }
    case 102: { StatScope s(m_ListFlags); return NaryAsMathML(node, output, TAG_MIN); }
    // Tags 108 and 109 use the same operators as ordinary sums and products, but a list operand is
    // spread out: {1,2,3} under 108 gives plus, 1, 2, 3.
    case 108: { StatScope s(m_ListFlags); return NaryAsMathML(node, output, TAG_PLUS); }
    case 109: { StatScope s(m_ListFlags); return NaryAsMathML(node, output, TAG_TIMES); }
    case ::TAG_MOD: return NaryAsMathML(node, output, TAG_REM);
    case ::TAG_UNARY_MINUS:
    case ::TAG_MINUS: return NaryAsMathML(node, output, TAG_MINUS);
    case ::TAG_DIVIDE: return NaryAsMathML(node, output, TAG_DIVIDE);
    case ::TAG_MATRIX: return MatrixAsMathML(node, output);
    case 130: return NaryAsMathML(node, output, TAG_DETERMINANT);
    case 153: { StatScope s(m_ListFlags); return NaryAsMathML(node, output, TAG_SDEV); }
    case 154: { StatScope s(m_ListFlags); return NaryAsMathML(node, output, TAG_VARIANCE); }
    case ::TAG_LCM: return NaryAsMathML(node, output, TAG_LCM);
    // No degree is written; MathML takes a root without one as the square root.
    case ::TAG_SQRT: return NaryAsMathML(node, output, TAG_ROOT);
    case ::TAG_NOT_EQUAL: return NaryAsMathML(node, output, TAG_NEQ);
    case 178: { StatScope s(m_ListFlags); return NaryAsMathML(node, output, TAG_MODE); }
    case ::TAG_FALSE: return ConstantAsMathML(node, output, TAG_FALSE);
    case ::TAG_TRUE: return ConstantAsMathML(node, output, TAG_TRUE);
    case ::TAG_USERFUNC: return UserFunctionAsMathML(node, output);
    default: return DefaultAsMathML(node, output);
    }
}

bool MC::IntegerAsMathML(const alg_expr_node* node, MathMLString& output) {
    return Cn(output, VALUE_INTEGER, integerText(node));
}

bool MC::RealAsMathML(const alg_expr_node* node, MathMLString& output) {
    return Cn(output, VALUE_REAL, realText(alg_real_of(node)));
}

bool MC::RationalAsMathML(const alg_expr_node* node, MathMLString& output) {
    const alg_expr_node* numerator = alg_operand(node, 1);
    const alg_expr_node* denominator = alg_operand(node, 2);
    // Both parts are checked before anything is written, since the element holds bare digits on
    // either side of sep and has no place for a nested expression. 3/4 gives a cn with 3, sep, 4.
    if (!numerator || !denominator || numerator->tag != ::TAG_INTEGER || denominator->tag != ::TAG_INTEGER)
        return false;
    output.TagOpen(TAG_CN, {{ATTR_TYPE, VALUE_RATIONAL}}, false);
    output.CharData(integerText(numerator));
    output.TagOpen(TAG_SEP, true);
    output.CharData(integerText(denominator));
    output.TagClose(TAG_CN);
    return true;
}

bool MC::SymbolAsMathML(const alg_expr_node* node, MathMLString& output) {
    output.TagOpen(TAG_CI, false);
    output.CharData(symbolName(node));
    output.TagClose(TAG_CI);
    return true;
}

bool MC::AnsAsMathML(const alg_expr_node* node, MathMLString& output) {
    output.TagOpen(TAG_CI, false);
    output.CharData(nodeName(node));
    output.TagClose(TAG_CI);
    return true;
}

bool MC::ListAsMathML(const alg_expr_node* node, MathMLString& output) {
    // Read once, so opening and closing agree. With false on top the elements go straight into the
    // parent; an empty stack counts as true.
    const bool element = m_ListFlags.empty() || m_ListFlags.back();
    if (element) {
        output.TagOpen(TAG_LIST, false);
        output.TabIn();
    }
    const bool ok = OperandsAsMathML(node, output);
    if (element) {
        output.TabOut();
        output.TagClose(TAG_LIST);
    }
    return ok;
}

bool MC::LogAsMathML(const alg_expr_node* node, MathMLString& output) {
    output.TagOpen(TAG_APPLY, false);
    output.TabIn();
    output.TagOpen(TAG_LOG, true);
    bool ok = true;
    // A single operand gets no logbase, which MathML reads as base 10. With two, the first is the
    // base: log(2,8) gives a logbase holding 2, then 8, and the later start at index 1 keeps the
    // base from appearing twice.
    if (node->count == 1) {
        ok = OperandsAsMathML(node, output);
    } else if (node->count >= 2) {
        output.TagOpen(TAG_LOGBASE, false);
        ok = ExpressionAsMathML(alg_operand(node, 1), output);
        output.TagClose(TAG_LOGBASE);
        ok = ok && OperandsAsMathML(node, output, 1);
    }
    output.TabOut();
    output.TagClose(TAG_APPLY);
    return ok;
}

bool MC::MatrixAsMathML(const alg_expr_node* node, MathMLString& output) {
    // Rows are matrix nodes too, and the depth tells them apart: for [[1,2],[3,4]] the outer node
    // sees 0 and opens matrix, the two inner ones see 1 and open matrixrow.
    output.TagOpen(m_MatrixDepth ? TAG_MATRIXROW : TAG_MATRIX, false);
    ++m_MatrixDepth;
    const bool ok = OperandsAsMathML(node, output);
    // Tested before the decrement, so the outermost node sees 1 here where it saw 0 on opening;
    // decrementing first would close it as matrixrow.
    output.TagClose(m_MatrixDepth == 1 ? TAG_MATRIX : TAG_MATRIXROW);
    --m_MatrixDepth;
    return ok;
}

bool MC::DerivativeAsMathML(const alg_expr_node* node, MathMLString& output) {
    // The operands are expression, variable and optional order. A node that is too short fails
    // before TagOpen, so it leaves nothing in output.
    if (node->count < 2)
        return false;
    output.TagOpen(TAG_APPLY, false);
    output.TabIn();
    output.TagOpen(TAG_DIFF, true);
    output.TagOpen(TAG_BVAR, false);
    bool ok = ExpressionAsMathML(alg_operand(node, 2), output);
    // The order belongs inside bvar, which is therefore closed after degree: the second derivative
    // of f by x gives a bvar with x and degree 2, then f.
    if (ok && node->count > 2) {
        output.TagOpen(TAG_DEGREE, false);
        ok = ExpressionAsMathML(alg_operand(node, 3), output);
        output.TagClose(TAG_DEGREE);
    }
    output.TagClose(TAG_BVAR);
    ok = ok && ExpressionAsMathML(alg_operand(node, 1), output);
    output.TabOut();
    output.TagClose(TAG_APPLY);
    return ok;
}

bool MC::IntegralAsMathML(const alg_expr_node* node, MathMLString& output) {
    if (node->count < 2)
        return false;
    output.TagOpen(TAG_APPLY, false);
    output.TabIn();
    output.TagOpen(TAG_INT, true);
    output.TagOpen(TAG_BVAR, false);
    bool ok = ExpressionAsMathML(alg_operand(node, 2), output);
    output.TagClose(TAG_BVAR);
    // Operand 3 is the lower limit and operand 4 the upper; with two operands the integral is
    // indefinite and neither is written. Integrating x^2 over x from 0 to 1 gives bvar x, lowlimit
    // 0, uplimit 1, then x^2.
    if (ok && node->count > 2) {
        output.TagOpen(TAG_LOWLIMIT, false);
        ok = ExpressionAsMathML(alg_operand(node, 3), output);
        output.TagClose(TAG_LOWLIMIT);
    }
    if (ok && node->count > 3) {
        output.TagOpen(TAG_UPLIMIT, false);
        ok = ExpressionAsMathML(alg_operand(node, 4), output);
        output.TagClose(TAG_UPLIMIT);
    }
    ok = ok && ExpressionAsMathML(alg_operand(node, 1), output);
    output.TabOut();
    output.TagClose(TAG_APPLY);
    return ok;
}

bool MC::LimitAsMathML(const alg_expr_node* node, MathMLString& output) {
    if (node->count < 3)
        return false;
    output.TagOpen(TAG_APPLY, false);
    output.TabIn();
    output.TagOpen(TAG_LIMIT, true);
    output.TagOpen(TAG_BVAR, false);
    bool ok = ExpressionAsMathML(alg_operand(node, 2), output);
    output.TagClose(TAG_BVAR);
    // The point approached is operand 3 and goes into lowlimit, as MathML expects: the limit of f
    // for x towards 0 gives bvar x, lowlimit 0, then f.
    if (ok) {
        output.TagOpen(TAG_LOWLIMIT, false);
        ok = ExpressionAsMathML(alg_operand(node, 3), output);
        output.TagClose(TAG_LOWLIMIT);
    }
    ok = ok && ExpressionAsMathML(alg_operand(node, 1), output);
    output.TabOut();
    output.TagClose(TAG_APPLY);
    return ok;
}

bool MC::SumOrProductAsMathML(const alg_expr_node* node, MathMLString& output, const std::wstring& op) {
    // The four operands are expression, variable, start and end; any other count fails before
    // output is touched.
    if (node->count != 4)
        return false;
    output.TagOpen(TAG_APPLY, false);
    output.TabIn();
    output.TagOpen(op, true);
    output.TagOpen(TAG_BVAR, false);
    bool ok = ExpressionAsMathML(alg_operand(node, 2), output);
    output.TagClose(TAG_BVAR);
    if (ok) {
        output.TagOpen(TAG_LOWLIMIT, false);
        ok = ExpressionAsMathML(alg_operand(node, 3), output);
        output.TagClose(TAG_LOWLIMIT);
    }
    if (ok) {
        output.TagOpen(TAG_UPLIMIT, false);
        ok = ExpressionAsMathML(alg_operand(node, 4), output);
        output.TagClose(TAG_UPLIMIT);
    }
    // The expression gets an apply and fn of its own here, while derivative, integral and limit
    // write it bare as the last child. After an earlier failure it is skipped, but the outer apply
    // is still closed.
    if (ok) {
        output.TagOpen(TAG_APPLY, false);
        output.TabIn();
        output.TagOpen(TAG_FN, false);
        ok = ExpressionAsMathML(alg_operand(node, 1), output);
        output.TagClose(TAG_FN);
        output.TabOut();
        output.TagClose(TAG_APPLY);
    }
    output.TabOut();
    output.TagClose(TAG_APPLY);
    return ok;
}

bool MC::UserFunctionAsMathML(const alg_expr_node* node, MathMLString& output) {
    const alg_expr_node* name = node->count >= 1 ? alg_operand(node, 1) : nullptr;
    const alg_expr_node* arguments = node->count >= 2 ? alg_operand(node, 2) : nullptr;
    if (!name || !arguments || name->tag != ::TAG_SYMBOL)
        return false;
    output.TagOpen(TAG_APPLY, false);
    output.TabIn();
    output.TagOpen(TAG_FN, false);
    output.TagOpen(TAG_CI, false);
    output.CharData(symbolName(name));
    output.TagClose(TAG_CI);
    output.TagClose(TAG_FN);
    // A list in this place only holds the arguments, so its elements are written directly, without
    // going through ListAsMathML: f with {x,y} gives fn f, then x and y. An argument that is not a
    // list is written as it is.
    const bool ok = arguments->tag == ::TAG_LIST ? OperandsAsMathML(arguments, output)
                                               : ExpressionAsMathML(arguments, output);
    output.TabOut();
    output.TagClose(TAG_APPLY);
    return ok;
}

bool MC::DefaultAsMathML(const alg_expr_node* node, MathMLString& output) {
    // A tag with a function name becomes a named application; another tag adds no element of its
    // own, and its operands follow one another inside the parent.
    if (alg_has_function_name(node->tag))
        return FunctionAsMathML(node, output);
    return OperandsAsMathML(node, output);
}

// The name comes from the node itself and its operands are the arguments, where a user function
// keeps both as operands. A list among them still passes through ListAsMathML, so it keeps its
// list element unless a StatScope is open.
bool MC::FunctionAsMathML(const alg_expr_node* node, MathMLString& output) {
    output.TagOpen(TAG_APPLY, false);
    output.TabIn();
    output.TagOpen(TAG_FN, false);
    output.TagOpen(TAG_CI, false);
    output.CharData(nodeName(node));
    output.TagClose(TAG_CI);
    output.TagClose(TAG_FN);
    const bool ok = OperandsAsMathML(node, output);
    output.TabOut();
    output.TagClose(TAG_APPLY);
    return ok;
}
