/*
 * Typed text is tokenised and evaluated, either to one real or, for a list, to an element count
 * that guards a cut through the text itself. Doubles and BCD reals are exchanged through decimal
 * digits: one direction packs ecvt digits with Cal_asciito_OBC_, the other prints with
 * Cal_toascii_OBC_ and parses the result. A packed real holds 15 digits, two to a byte after the
 * first, and a decimal exponent word biased by 1000, with EXPW_NEG added for a negative value.
 */
#include "apps/shared/CalculatorTextConversions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "cas/kernel/CasHeap.h"
#include "cas/kernel/EvalFromText.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/GraphEval.h"
#include "cas/kernel/QDExpression.h"
#include "core/CalculatorCharset.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "numbers/CalComplex.h"
#include "numbers/QDStringFunctions.h"
#include "runtime/DeviceServices.h"
#include "runtime/SystemState.h"

namespace {

// The evaluator's conversion errors that mean "this is no number".
bool IsTypeError(int e) { return e == 18 || e == 106; }

} // namespace

int ExecuteToOBCD(const char* text, obcd& value, int finiteOnly) {
    // Set before anything can fail, so each early return leaves the error value in place; value is
    // overwritten only in the last step.
    Cal_seterr_OBC(3, &value);
    std::vector<char> code(INTERMEDIATE_LINE_SIZE, 0);
    int length = 0, position = 0;
    if (InterMediate_ConvertLine(text ? text : "", code.data(), &length, &position, INTERMEDIATE_LINE_SIZE))
        return 2;
    cbcd result{};
    unsigned char* flat = nullptr;
    int status = 0;
    // Kind 3 is a failure described by status and 0 a number in result; with any other kind flat
    // may hold a block that has to be freed here.
    const int kind = InputDataConvert(code.data(), &result, &flat, &status, 1);
    if (kind == 3)
        return IsTypeError(status) ? 32 : (status ? status : 2);
    if (kind != 0) {
        if (flat)
            do_free(flat);
        return 32;
    }
    if (status)
        return IsTypeError(status) ? 32 : status;
    if (Cal_jdata_OBC(&result.re) == CERR)
        return Cal_werror_OBC(&result.re);
    if (Cal_dtype(&result) == CCOMP)
        return 17;
    if (finiteOnly && Cal_jdata_OBC(&result.re) != CNUM)
        return 32;
    value = result.re;
    return 0;
}

QDString GetListData(const QDString& listText, int n) {
    const QDString command = QDString("dim(") + listText + QDString(")");
    // Break checking is off and the variables are protected only around the evaluation. Both are
    // put back before the first return, so no path can skip it.
    const unsigned char oldBreak = BreakCheckDisableSetAndState(1);
    extern_protect_variable_xy();
    extern_protect_variable("t", "\xED\x6E");
    int code = 0;
    alg_expr_node* tree = extern_evaluate_from_string(command.Text(), &std::malloc, &code);
    extern_unprotect_variable();
    extern_unprotect_variable_xy();
    BreakCheckDisableSetAndState(oldBreak);
    if (code || !tree) {
        if (tree)
            extern_delete(tree, &std::free);
        return QDString();
    }
    QDExpression count;
    count.SetExpression(tree);
    const QDString countText = count.AsString();
    // A list of three elements has no element 3, so n = 3 returns empty here, while n = -1 passes
    // even for a count of 0 and receives the count text.
    if (countText.IsEmpty() || QD_StringToInt(countText.Text()) <= n)
        return QDString();
    if (n < 0)
        return countText;

    // Split at the list's own commas: brackets and nested lists keep theirs.
    const char* p = listText.Text();
    const char* end = p + listText.ByteLength();
    if (p < end)
        ++p; // the opening brace
    int element = 0, depth = 0;
    std::vector<char> gathered;
    // For {1,{2,3},4} and n = 1, the first comma moves on to element 1 and drops the gathered 1;
    // the comma inside the nested list lies at depth 1 and is kept; the next outer comma ends the
    // loop with {2,3}.
    while (p < end) {
        const unsigned char c = static_cast<unsigned char>(*p);
        // Two-byte characters are taken whole, so a second byte that equals a comma or bracket is
        // not mistaken for one.
        const int width = IsLeadByte(c) && p + 1 < end ? 2 : 1;
        if (width == 1 && depth == 0 && (c == ',' || c == '}')) {
            if (element == n || c == '}')
                break;
            ++element;
            gathered.clear();
            ++p;
            continue;
        }
        if (width == 1) {
            if (c == '(' || c == '[' || c == '{')
                ++depth;
            else if ((c == ')' || c == ']' || c == '}') && depth > 0)
                --depth;
        }
        gathered.insert(gathered.end(), p, p + width);
        p += width;
    }
    if (element != n)
        return QDString();
    gathered.push_back(0);
    return QDString(gathered.data());
}

QDString ConvertToInterMediate(const QDString& text, int* status) {
    std::vector<char> code(INTERMEDIATE_LINE_SIZE, 0);
    int length = 0, position = 0;
    const int e = InterMediate_ConvertLine(text.Text(), code.data(), &length, &position, INTERMEDIATE_LINE_SIZE);
    if (status)
        *status = e;
    return e ? QDString() : QDString(code.data());
}

QDString ConvertToAscii(const unsigned char* intermediate) {
    if (!intermediate || !*intermediate)
        return QDString();
    std::vector<char> text(INTERMEDIATE_LINE_SIZE, 0);
    int length = 0;
    if (InterMediate_ConvertReverse(reinterpret_cast<const char*>(intermediate), text.data(), &length,
                                    INTERMEDIATE_LINE_SIZE))
        return QDString();
    return QDString(text.data());
}

QDString ConvertAsterisk(const QDString& text) {
    std::vector<char> out;
    const char* p = text.Text();
    while (*p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        // A lead byte right before the terminator is copied as a single byte, so the pointer
        // cannot step past the end.
        if (IsLeadByte(c) && p[1]) {
            if (c == 0xEE && static_cast<unsigned char>(p[1]) == 0x10)
                out.push_back('*');
            else
                out.insert(out.end(), p, p + 2);
            p += 2;
        } else {
            out.push_back(*p++);
        }
    }
    out.push_back(0);
    return QDString(out.data());
}

int Cal_asciito_OBC_(char* digits, int pointPosition, int negative, obcd* out) {
    std::memset(out->b, 0, sizeof out->b);
    if (!digits || std::strcmp(digits, "0") == 0)
        return 0;
    bool any = false;
    // Digits 125 with pointPosition 1 put 1 into b[0] and hex 25 into b[1]; the exponent word
    // becomes hex 1000, which together is 1.25. Each digit used is overwritten with '0' in the
    // caller's buffer.
    for (int i = 0; i < 15 && digits[i]; ++i) {
        const unsigned char d = static_cast<unsigned char>(digits[i] - '0') & 0x0F;
        any = any || d != 0;
        if (i == 0)
            out->b[0] = d;
        else if (i % 2 == 1)
            out->b[1 + (i - 1) / 2] |= static_cast<unsigned char>(d << 4);
        else
            out->b[1 + (i - 1) / 2] |= d;
        digits[i] = '0';
    }
    // A zero mantissa is the value zero, written in its one canonical form.
    if (!any)
        return 0;
    // The mantissa is kept as d.ddd, not 0.ddd, so the exponent is one less than pointPosition:
    // the bias of 1000 less 1 gives 999.
    int e = pointPosition + 999;
    if (e < 0)
        e = 0;
    if (e > 1999)
        e = 1999;
    uint16_t word = static_cast<uint16_t>(((e / 1000) << 12) | ((e / 100 % 10) << 8) | ((e / 10 % 10) << 4) | (e % 10));
    if (negative)
        word = static_cast<uint16_t>(word + EXPW_NEG);
    obcd_setexpword(out, word);
    return 0;
}

int DoubleToNormalOBCD_(double x, obcd* out) {
    int point = 0, sign = 0;
    char digits[32] = {};
    const char* text = out_ecvt(x, 13, &point, &sign);
    // Copied because the packing overwrites its digits, which must not happen to the text out_ecvt
    // returned.
    std::snprintf(digits, sizeof digits, "%s", text ? text : "0");
    return Cal_asciito_OBC_(digits, point, sign, out);
}

int Cal_toascii_OBC_(const obcd* value, char* buffer) {
    uint16_t word = obcd_expword(value);
    if (word == 0) {
        std::strcpy(buffer, "0");
        return 0;
    }
    char* p = buffer;
    // EXPW_NEG is added on top of the exponent and has to come off before the digits are decoded.
    if (word >= EXPW_NEG) {
        *p++ = '-';
        word = static_cast<uint16_t>(word - EXPW_NEG);
    }
    *p++ = static_cast<char>('0' + (value->b[0] & 0x0F));
    *p++ = '.';
    for (int i = 1; i <= 7; ++i) {
        *p++ = static_cast<char>('0' + ((value->b[i] >> 4) & 0x0F));
        *p++ = static_cast<char>('0' + (value->b[i] & 0x0F));
    }
    // Each hex digit of the word is one decimal digit: hex 0998 reads as 998, and less the bias
    // that is -2, printed as E-2.
    const int biased = ((word >> 12) & 0x0F) * 1000 + ((word >> 8) & 0x0F) * 100 + ((word >> 4) & 0x0F) * 10 + (word & 0x0F);
    const int exponent = biased - 1000;
    if (exponent != 0)
        p += std::sprintf(p, "E%d", exponent);
    *p = 0;
    return 0;
}

double NormalOBCDToDouble_(const obcd* value) {
    char buffer[72];
    Cal_toascii_OBC_(value, buffer);
    return std::strtod(buffer, nullptr);
}
