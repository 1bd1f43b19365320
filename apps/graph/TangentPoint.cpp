/*
 * Turns a function and a value of its variable into a point with slope, and such a point into the
 * text of its tangent or normal. The point comes from CAS evaluations of the function's text or
 * from the numbers of a trace record. Zero and infinite slopes travel as the two flags, which must
 * be tested before m is used.
 */
#include "apps/graph/TangentPoint.h"

#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphFunction.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/QDExpression.h"
#include "runtime/SystemState.h"

namespace {

std::string ValueText(const obcd& v) {
    QDExpression e(v);
    return e.AsString().Text();
}

// Keeps a negative value one operand inside a larger text: for -2 the condition reads |x=(-2).
std::string InParentheses(const std::string& text) {
    std::string out = "(";
    out += text;
    out += ')';
    return out;
}

// One finite real from a CAS text.
bool TangentValue(const std::string& text, obcd& out) { return ExecuteToOBCD(text.c_str(), out, 1) == 0; }

} // namespace

int TangentPointOf(unsigned kind, const std::string& first, const std::string& second, const obcd& value,
                   TangentPoint& p) {
    using namespace graphbcd;
    const std::string v = InParentheses(ValueText(value));
    p = TangentPoint();
    if (kind & GK_X) {
        p.x0 = value;
        if (!TangentValue("(" + first + ")|x=" + v, p.y0))
            return kTangentNotFinite;
        // A derivative without a finite value counts as a vertical tangent, not as an error; m
        // keeps its default and the flag carries the answer.
        if (!TangentValue("diff(" + first + ",x,1," + v + ")", p.m)) {
            p.reciprocalZero = true;
            return 0;
        }
        p.mZero = IsZero(p.m);
        return 0;
    }
    if (kind & GK_Y) {
        p.y0 = value;
        if (!TangentValue("(" + first + ")|y=" + v, p.x0))
            return kTangentNotFinite;
        // The CAS gives dx/dy here, so a failed derivative means a horizontal tangent, and a good
        // one is inverted: 4 gives m = 0.25.
        obcd dxdy{};
        if (!TangentValue("diff(" + first + ",y,1," + v + ")", dxdy)) {
            p.mZero = true;
            return 0;
        }
        p.reciprocalZero = IsZero(dxdy);
        if (!p.reciprocalZero)
            p.m = Div(Num(1), dxdy);
        return 0;
    }
    if ((kind & GK_T) && (kind & GK_PARAMETRIC)) {
        if (!TangentValue("(" + first + ")|t=" + v, p.x0) || !TangentValue("(" + second + ")|t=" + v, p.y0))
            return kTangentNotFinite;
        obcd dx{}, dy{};
        // The slope needs both derivatives, so a failed one is an error here, unlike in the two
        // cases above.
        const bool hasX = TangentValue("diff(" + first + ",t,1," + v + ")", dx);
        const bool hasY = TangentValue("diff(" + second + ",t,1," + v + ")", dy);
        if (!hasX || !hasY)
            return kTangentNotFinite;
        p.reciprocalZero = IsZero(dx);
        p.mZero = IsZero(dy);
        if (!p.reciprocalZero)
            p.m = Div(dy, dx);
        return 0;
    }
    return 32;
}

std::string TangentLineText(const TangentPoint& p, bool tangent, unsigned short* kind) {
    using namespace graphbcd;
    const bool vertical = tangent ? p.reciprocalZero : p.mZero;
    const bool horizontal = tangent ? p.mZero : p.reciprocalZero;
    if (vertical) {
        *kind = 0x208;
        return ValueText(p.x0);
    }
    *kind = 0x108;
    if (horizontal)
        return ValueText(p.y0);
    // m cannot be zero for a normal here, because mZero has already led to the vertical line. A
    // slope of 4 gives -0.25.
    const obcd k = tangent ? p.m : Div(Num(-1), p.m);
    const std::string K = InParentheses(ValueText(k));
    // Through (2, 3) with slope 4 this is (4)*x+((3)-(4)*(2)), a line with intercept -5.
    const std::string text = K + "*x+((" + ValueText(p.y0) + ")-" + K + "*(" + ValueText(p.x0) + "))";
    const unsigned char breakState = BreakCheckDisableSetAndState(1);
    extern_protect_variable_xy();
    int code = 0;
    QDExpression line(QDString(text.c_str()), 1);
    const QDString shown = line.AsString(&code);
    // Protection and break state are put back before code is looked at, so a failed evaluation
    // leaves neither changed.
    extern_unprotect_variable_xy();
    BreakCheckDisableSetAndState(breakState);
    return code ? std::string() : std::string(shown.Text());
}

bool TangentPointOfRecord(const _COORD_& rec, TangentPoint& p) {
    using namespace graphbcd;
    // One finite slope is enough, since the other follows as its reciprocal.
    const bool slope = IsNumber(rec.slope), reciprocal = IsNumber(rec.reciprocalSlope);
    if (!IsNumber(rec.x) || !IsNumber(rec.y) || (!slope && !reciprocal))
        return false;
    p = TangentPoint();
    p.x0 = rec.x;
    p.y0 = rec.y;
    p.mZero = slope && IsZero(rec.slope);
    p.reciprocalZero = reciprocal && IsZero(rec.reciprocalSlope);
    // Only the reciprocal may be known (a steep point): the slope follows.
    p.m = slope ? rec.slope : p.reciprocalZero ? Undefined() : Div(Num(1), rec.reciprocalSlope);
    return true;
}
