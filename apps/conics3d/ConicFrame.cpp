/*
 * Evaluates CAS texts and derives from them the turned frame of a conic. ConicEvaluate is the
 * base: a text goes in, and a printed result or an empty string comes out. The approximation and
 * the sign, zero and equality tests go through it, so emptiness is the failure sign throughout.
 * ConicFrameFromList evaluates six coefficients, chooses the angle and then builds the primed
 * values as longer texts, stopping with 2 once a piece is empty.
 */
#include "apps/conics3d/ConicFrame.h"

#include <cstdlib>

#include "apps/shared/CalculatorTextConversions.h"
#include "cas/kernel/EvalFromText.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/QDExpression.h"

namespace {

std::string Bracketed(const std::string& s) { return "(" + s + ")"; }

// The half of a quarter turn in the angle unit of the set-up: the turn of
// a conic whose x² and y² coefficients are equal.
std::string EighthTurn() {
    switch (alg_get_angle_mode()) {
    case 0:
        return "45";
    case 2:
        return "50";
    default:
        return "\xEE\x04/4";
    }
}

} // namespace

std::string ConicEvaluate(const std::string& text, int* code) {
    if (code)
        *code = 0;
    // The protection spans just the evaluation. Without it, a value stored in x or y could take
    // the place of the symbol.
    extern_protect_variable_xy();
    int error = 0;
    alg_expr_node* tree = extern_evaluate_from_string(text.c_str(), std::malloc, &error);
    extern_unprotect_variable_xy();
    QDExpression result;
    result.SetExpression(tree);
    if (error || !tree) {
        // A missing tree without an error number is reported as 2, so a caller testing code for
        // nonzero sees this failure too.
        if (code)
            *code = error ? error : 2;
        return {};
    }
    int printError = 0;
    const QDString printed = result.AsString(&printError);
    if (printError || printed.IsEmpty()) {
        if (code)
            *code = printError ? printError : 2;
        return {};
    }
    return printed.Text();
}

std::string ConicApprox(const std::string& text) { return ConicEvaluate("approx(" + text + ")"); }

bool ConicPositive(const std::string& v) {
    const std::string s = ConicEvaluate("signum(" + v + ")");
    if (s.empty())
        return false;
    return (QDExpression(s.c_str(), 1) == 1).Value() == CASBOOL::True;
}

bool ConicZero(const std::string& v) {
    const std::string s = ConicEvaluate(v);
    if (s.empty())
        return false;
    return (QDExpression(s.c_str(), 1) == 0).Value() == CASBOOL::True;
}

// The brackets keep the difference whole: for a = 1 and b = 2-3 the text is (1)-(2-3), which is 2,
// while 1-2-3 would be -4.
bool ConicEqual(const std::string& a, const std::string& b) { return ConicZero(Bracketed(a) + "-" + Bracketed(b)); }

int ConicFrameFromList(const QDString& formList, ConicFrame& out) {
    std::string* fields[] = {&out.A, &out.B, &out.C, &out.D, &out.E, &out.F};
    for (int i = 0; i < 6; ++i) {
        const QDString element = GetListData(formList, i);
        if (element.IsEmpty())
            return 2;
        *fields[i] = ConicEvaluate(element.Text());
        if (fields[i]->empty())
            return 2;
    }
    const std::string A = Bracketed(out.A), B = Bracketed(out.B), C = Bracketed(out.C), D = Bracketed(out.D), E = Bracketed(out.E);
    // Equal A and C are split off first because the general angle divides by A-C.
    out.exact = ConicEqual(out.A, out.C);
    out.theta = out.exact ? EighthTurn() : ConicEvaluate("(1/2)*tan\xED\xFC(" + B + "/(" + A + "-" + C + "))");
    if (out.theta.empty())
        return 2;
    const std::string c = "cos(" + out.theta + ")", s = "sin(" + out.theta + ")";
    if (out.exact) {
        // At this angle cos² and sin² are both 1/2, so with A = C the square terms add up to A.
        // For xy = 1 (A = C = 0, B = 1) this gives A' = 1/2 and C' = -1/2.
        out.Ap = ConicEvaluate(A + "+" + B + "*" + c + "*" + s);
        out.Cp = ConicEvaluate(A + "-" + B + "*" + c + "*" + s);
        out.Dp = ConicEvaluate(D + "*" + c + "+" + E + "*" + s);
        out.Ep = ConicEvaluate(E + "*" + c + "-" + D + "*" + s);
    } else {
        out.Ap = ConicApprox(A + "*" + c + "^2+" + B + "*" + c + "*" + s + "+" + C + "*" + s + "^2");
        out.Cp = ConicApprox(A + "*" + s + "^2-" + B + "*" + c + "*" + s + "+" + C + "*" + c + "^2");
        out.Dp = ConicApprox(D + "*" + c + "+" + E + "*" + s);
        out.Ep = ConicApprox("0-" + D + "*" + s + "+" + E + "*" + c);
    }
    // Turning the axes about the origin leaves the constant term as it is.
    out.Fp = out.F;
    for (const std::string* v : {&out.Ap, &out.Cp, &out.Dp, &out.Ep})
        if (v->empty())
            return 2;
    return 0;
}
