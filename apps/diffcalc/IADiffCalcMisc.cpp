/*
 * Turns the function and coordinate texts of the application into CAS results, BCD reals and error
 * numbers. A text takes one of two roads: whole into the CAS, which gives back a text and perhaps
 * a real, or through DispCodeToInCode into intermediate code, which the checks and Make6Digit pass
 * on to the evaluator or the graph calculator. The secant and derivative builders work on texts,
 * so what they return can be fed back into the same functions. Nothing is remembered between
 * calls. Failure shows as a nonzero number, an indeterminate real or the text in gStrUndefined,
 * depending on the function.
 */
#include "apps/diffcalc/IADiffCalcMisc.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "apps/shared/CalculatorTextConversions.h"
#include "apps/stat-engine/ListData.h"
#include "apps/shared/TextToMath.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/EvalFromText.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/GraphEval.h"
#include "cas/kernel/KernelFlatTrees.h"
#include "cas/kernel/QDExpression.h"
#include "core/SCReal.h"
#include "core/storage/SystemHeap.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "numbers/CalComplex.h"
#include "numbers/CalRelations.h"
#include "numbers/format/DisplayFormat.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitTextThing.h"

// Compared as an exact text below, so it has to match what the CAS prints for an undefined result;
// with another spelling ExpressionCalcEx and FunctionCalcEx would report such a result as a
// success.
const char gStrUndefined[] = "Undefined";

namespace {

constexpr int kDomain = 16;
constexpr int kInvalidType = 32;

// A std::string must not be built from a null pointer, so a QDString without text becomes an empty
// string here.
std::string Text(const QDString& s) { return s.Text() ? s.Text() : ""; }

// The text evaluated once in the CAS, as a linear text.
std::string EvaluateOnce(const std::string& text, obcd* value) {
    QDExpression e(text.c_str(), 1);
    if (value)
        *value = e.AsReal();
    return Text(e.AsString());
}

// The position of f's own condition bar: a "|" outside every bracket.
std::size_t TopLevelBar(const std::string& f) {
    // In "x^2|x>0" the bar is found at index 3; in "(x|x>0)+1" it stands at depth 1, is passed
    // over, and the answer is npos.
    int depth = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(f[i]);
        // The second byte of a two-byte character may have the value of a bracket or a bar, so
        // both bytes are stepped over together.
        if (KitTextThing::IsMBCSChar(c) && i + 1 < f.size()) {
            ++i;
            continue;
        }
        // A closing bracket without an opening one leaves the depth at 0 instead of making it
        // negative, so a later bar still counts as top level.
        if (c == '(' || c == '[' || c == '{')
            ++depth;
        else if ((c == ')' || c == ']' || c == '}') && depth > 0)
            --depth;
        else if (c == '|' && depth == 0)
            return i;
    }
    return std::string::npos;
}

// The graph form of an input text (from malloc), or null with the error.
unsigned char* GraphFlat(const std::string& text, int& error) {
    // A conversion error returns before any flat form is built. The caller owns a non-null result
    // and releases it with std::free.
    std::string code;
    error = IADiffCalcMisc::DispCodeToInCode(code, text);
    return error ? nullptr : extern_str_to_flat(code.c_str(), std::malloc, &error);
}

std::string Digits(const obcd& v) {
    char text[QD_TEXT_SIZE] = {};
    QD_digit_OBC(&v, text, 9, 0, 11);
    return text;
}

} // namespace

obcd IADiffCalcMisc::StringToObcd(const std::string& text) {
    // "Undefined" and a text that fails to evaluate end in the same indeterminate value, so the
    // caller cannot tell the two apart.
    if (text == gStrUndefined)
        return SCReal(SC_INDETERMINATE).Value();
    obcd v{};
    if (ExecuteToOBCD(text.c_str(), v, 0) != 0)
        return SCReal(SC_INDETERMINATE).Value();
    return v;
}

std::string IADiffCalcMisc::ObcdToString(const obcd& value) {
    char text[REAL_TEXT_SIZE] = {};
    real_to_string(value, text);
    return text;
}

int IADiffCalcMisc::DispCodeToInCode(std::string& out, const std::string& text) {
    std::vector<char> code(INTERMEDIATE_LINE_SIZE, 0);
    int length = 0, position = 0;
    const int e = InterMediate_ConvertLine(text.c_str(), code.data(), &length, &position,
                                           static_cast<int>(code.size()));
    // The output is replaced even when the conversion failed, so callers go by the returned error
    // and not by the text. A negative length is taken as 0, because cast to size_t it would become
    // a huge count.
    out.assign(code.data(), static_cast<std::size_t>(length > 0 ? length : 0));
    return e;
}

std::string IADiffCalcMisc::AsciiToDispCode(const std::string& text) {
    CLinearMathObject object = QDString_to_LinearMathObject(QDString(text.c_str()), false, false, true);
    if (!object.IsValidObject())
        return std::string();
    // The line is a local window used as a converter: the math object is set into its inner
    // window, read back as raw text, and the line is destroyed on return.
    TabArrowMathWindowQD line(KitRect(0, 0, 300, 20), TabArrowMathWindowQD::JustifyLeft, 0, KitThing::BorderNone,
                              false, MathWindowSingleLine, 30720, 30720, 0, 0, 0);
    MathWindowQD* inner = line.GetMathWindow();
    if (!inner || !inner->SetMathObject(object, true))
        return std::string();
    return Text(inner->GetRawText(false));
}

bool IADiffCalcMisc::SetMath2(const std::string& text, bool, bool option, int* errorPosition, int* errorLength) {
    if (text.empty() || !CheckMalloc(51200))
        return false;
    // The return value says that the parser ran, not that the text is correct; errors are told
    // through the two pointers. A code of 2 at position 5 gives position 5 and length 1, while
    // codes 0 and 1 give 0 and 0. An error at position 0 therefore differs from no error by its
    // length alone.
    int position = 0, code = 0;
    QDString_to_LinearMathObject(QDString(text.c_str()), true, option, true, &position, &code);
    if (errorPosition)
        *errorPosition = code > 1 ? position : 0;
    if (errorLength)
        *errorLength = code > 1 ? 1 : 0;
    return true;
}

int IADiffCalcMisc::GetTextAreaWidthSize(const char* text, KitFont* font) {
    return font ? KitTextThing::TextWidth(text, font) + 3 : 0;
}

int IADiffCalcMisc::GetTextAreaHeightSize(const char* text, KitFont* font) {
    return font ? KitTextThing::TextHeight(text, font) : 0;
}

int IADiffCalcMisc::Compare(const obcd& a, const obcd& b) {
    // Cal_relat takes pointers to non-const values, so it works on copies. The answer -1 does not
    // say which number is larger, and RNONE gives 0 just as equality does.
    obcd x = a, y = b;
    const uint16_t r = Cal_relat(&x, &y);
    return r == REQ || r == RNONE ? 0 : -1;
}

int IADiffCalcMisc::IsRange(bool inclusive, const obcd& low, const obcd& x, const obcd& high) {
    obcd l = low, v = x, h = high;
    // Both relations are read from the end towards x: low must be less than x and high greater.
    // With ends 1 and 2, x = 2 makes the second relation REQ, which passes when inclusive and
    // fails otherwise. Any other relation fails its side.
    const uint16_t below = Cal_relat(&l, &v);
    v = x;
    const uint16_t above = Cal_relat(&h, &v);
    const bool lowOk = below == RLT || (inclusive && below == REQ);
    const bool highOk = above == RGT || (inclusive && above == REQ);
    return lowOk && highOk ? 1 : 0;
}

int IADiffCalcMisc::ExpressionCalc(std::string& result, const std::string& text, obcd* value) {
    if (text.empty())
        return 0;
    // The inner call's text is the outer call's input, and the value is taken from the outer one,
    // so text and real describe the same result.
    result = EvaluateOnce(EvaluateOnce(text, nullptr), value);
    return 0;
}

int IADiffCalcMisc::ExpressionCalcEx(std::string& result, const std::string& text, obcd* value) {
    // An empty text leaves result as it was, and the test below then judges what the caller passed
    // in; hand over an empty string to get -1 for it.
    ExpressionCalc(result, text, value);
    return !result.empty() && result != gStrUndefined ? 0 : -1;
}

int IADiffCalcMisc::FunctionCalcEx(std::string& result, const std::string& text, obcd* value) {
    if (text.empty())
        return -1;
    // The entry line's statement road lifts every protection: the text goes
    // straight to the evaluator while x is kept symbolic.
    extern_protect_variable("x", nullptr);
    int code = 0;
    alg_expr_node* tree = extern_evaluate_from_string(text.c_str(), &std::malloc, &code);
    // The protection is lifted straight after the evaluation and before any return, so x is not
    // left protected when the evaluation fails.
    extern_unprotect_variable();
    // A tree that came with an error is deleted here; a good one is handed to the expression and
    // not freed by this function. On an error the text is empty and the value indeterminate, which
    // makes the answer -1.
    QDExpression e;
    if (tree && code == 0)
        e.SetExpression(tree);
    else if (tree)
        extern_delete(tree, &std::free);
    result = code == 0 ? Text(e.AsString()) : std::string();
    if (value)
        *value = code == 0 ? e.AsReal() : SCReal(SC_INDETERMINATE).Value();
    return !result.empty() && result != gStrUndefined ? 0 : -1;
}

int IADiffCalcMisc::Make6Digit(std::string& result, const std::string& text) {
    if (text.empty())
        return 0;
    std::string code;
    if (int e = DispCodeToInCode(code, text))
        return e;
    cbcd value{};
    unsigned char* flat = nullptr;
    int status = 0;
    // The outcome decides where the result is: 1 means a tree in flat, 0 a number in value, and
    // anything else a failure described by status, with 32 standing in when status is 0.
    const int outcome = InputDataConvert(code.c_str(), &value, &flat, &status, GetGSETUP_FLAG(4));
    ListData cell;
    if (outcome == 1) {
        const int kind = flat ? LookFlatTreeData(flat) : 0;
        if (!flat || kind == 5 || kind == 10 || kind == 12 || kind == 78)
            return kInvalidType;
        cell.ResetListData(flat, true);
    } else if (outcome == 0) {
        const uint16_t kind = Cal_dtype(&value);
        if (kind == 240)
            return status;
        // A real is given to the cell as its real part alone, other numbers as the whole complex
        // value.
        if (kind == CREAL)
            cell.ResetListData(&value.re);
        else
            cell.ResetListData(&value);
    } else {
        return status ? status : kInvalidType;
    }
    const char* shown = cell.ToCharCell(3);
    // The count is an upper limit: a text of 30 bytes is cut after 22, a shorter one is taken
    // whole.
    result.assign(shown ? shown : "", 0, 22);
    return 0;
}

std::string IADiffCalcMisc::DerivativeText(const std::string& f, int order) {
    const std::size_t bar = TopLevelBar(f);
    // The condition keeps its bar, so it can simply be appended. For "x^2|x>0" and order 2 the
    // result is "diff(diff(x^2))|x>0"; order 0 gives f back unchanged.
    const std::string body = bar == std::string::npos ? f : f.substr(0, bar);
    const std::string condition = bar == std::string::npos ? std::string() : f.substr(bar);
    std::string d = body;
    for (int k = 0; k < order; ++k)
        d = "diff(" + d + ")";
    return d + condition;
}

int IADiffCalcMisc::CheckList(const std::string& text, std::string* valueText) {
    if (text.empty())
        return 0;
    std::string code;
    // A text that does not convert answers 0 like a good one, so this check does not replace a
    // syntax check.
    if (DispCodeToInCode(code, text) != 0)
        return 0;
    cbcd value{};
    unsigned char* flat = nullptr;
    int status = 0;
    const int outcome = InputDataConvert(code.c_str(), &value, &flat, &status, GetGSETUP_FLAG(4));
    // A result that stays a tree is refused for kinds 10 and 12 alone; other trees pass, with
    // valueText untouched.
    if (outcome == 1) {
        const int kind = flat ? LookFlatTreeData(flat) : 0;
        return kind == 10 || kind == 12 ? kInvalidType : 0;
    }
    if (outcome != 0)
        return kDomain;
    const uint16_t kind = Cal_dtype(&value);
    if (kind == 240)
        return kInvalidType;
    if (kind != CREAL)
        return 0;
    // Truth values arrive typed as reals and are recognised by their first byte; they are sorted
    // out before the finite test so that they answer 16.
    if (value.re.b[0] == KIND_TRUE || value.re.b[0] == KIND_FALSE)
        return kDomain;
    const SCReal r(value.re);
    if (!r.IsFinite())
        return kInvalidType;
    if (valueText)
        *valueText = ObcdToString(value.re);
    return 0;
}

int IADiffCalcMisc::CheckWrongArgumentType(const std::string& text) {
    int error = 0;
    unsigned char* flat = GraphFlat(text, error);
    if (!flat)
        return error;
    int count = 0;
    // The count is not used; the call is made for its error, and the flat form is freed before
    // that is returned.
    const int e = get_graph_calc_list_num(flat, "x", &count);
    std::free(flat);
    return e;
}

int IADiffCalcMisc::CheckUndefine(const std::string& text, const char* variable) {
    int error = 0;
    unsigned char* flat = GraphFlat(text, error);
    if (!flat)
        return error;
    // A function undefined at 1 (1/(x-1)) is still a function: a few other
    // points are tried before the first error stands.
    const char* const points[] = {"1", "0.5", "2.25", "-1.75", "3.5"};
    int first = 0;
    for (const char* p : points) {
        obcd v{};
        ExecuteToOBCD(p, v, 0);
        // For 1/(x-1) the call at 1 fails and its error is kept; at 0.5 the value is -2, so the
        // error is cleared and the loop ends. Error 17 counts as an evaluation too. When all five
        // points fail, the error from 1 is returned, not the last one.
        const int e = graph_calc(flat, variable, &v, 0, 0);
        if (e == 0 || e == 17) {
            first = 0;
            break;
        }
        if (!first)
            first = e;
    }
    std::free(flat);
    return first;
}

int IADiffCalcMisc::CheckMemoryError(int error) {
    switch (error) {
    case 17:
    case 19:
    case 20:
    case 80:
    case 81:
    case 82:
    case 83:
    case 95: return 4;
    default: return error;
    }
}

std::string IADiffCalcMisc::SecantCalc(const std::string& xD, const std::string& yD, const std::string& xE,
                                       const std::string& yE) {
    if (yD == gStrUndefined)
        return yD;
    if (yE == gStrUndefined)
        return yE;
    std::string dy, dx, m, c;
    obcd slope{}, intercept{};
    // The coordinates are texts and may be negative or sums, so each is bracketed before it is
    // joined to an operator. D(1,1) and E(2,4) give dy = 3, dx = 1, slope 3 and intercept -(3*1)+1
    // = -2.
    ExpressionCalc(dy, "approx((" + yE + ")-(" + yD + "))", nullptr);
    ExpressionCalc(dx, "approx((" + xE + ")-(" + xD + "))", nullptr);
    ExpressionCalc(m, "approx((" + dy + ")/(" + dx + "))", &slope);
    // Slope and intercept are compared as texts to leave out needless parts: a slope of 1 gives
    // "x" without a factor, and an intercept of 0 is dropped. The brackets round the intercept
    // keep a negative one from following the plus sign directly.
    std::string line = m == "0" ? "" : m == "1" ? "x" : Digits(slope) + "*x";
    ExpressionCalc(c, "approx(-(" + m + "*(" + xD + "))+(" + yD + "))", &intercept);
    if (c != "0")
        line += "+(" + Digits(intercept) + ")";
    return line;
}

std::string IADiffCalcMisc::SecantCalc(const obcd& xD, const obcd& yD, const obcd& xE, const obcd& yE) {
    // An undefined y is recognised here only if ObcdToString spells it exactly as gStrUndefined.
    return SecantCalc(ObcdToString(xD), ObcdToString(yD), ObcdToString(xE), ObcdToString(yE));
}
