/*
 * Turns line coefficients into equation text, either set equal to zero or solved for y (for x when
 * the line is vertical), and scales them to a unit normal. The term writer AppendTerm also serves
 * the circle's equation.
 */
#include "apps/graphics/SLine.h"

#include "apps/graphics/PlaneReals.h"

namespace plane {

bool AppendTerm(QDString& text, const SCReal& value, bool plusSign, const char* suffix) {
    int negative = 0;
    const QDString magnitude = value.AsRoundedString(negative, 4);
    if (magnitude.Compare("0") == 0) return false;
    if (negative) text += "-";
    else if (plusSign) text += "+";
    text += magnitude;
    text += suffix;
    return true;
}

} // namespace plane

void s_line::normalise() {
    const SCReal n = sqrt(a * a + b * b);
    if (istiny(n)) return;
    // All three coefficients take the same factor, so the point set stays: (3, 4, 10) becomes
    // (0.6, 0.8, 2).
    const SCReal f = SCReal(real_one) / n;
    c = c * f;
    a = f * a;
    b = f * b;
}

QDString s_line::equation_as_string(int slopeForm) {
    return slopeForm ? slope_intercept_equation() : homogeneous_equation();
}

QDString s_line::homogeneous_equation() {
    QDString text;
    const QDString xs = QDString(plane::kTimes) += "x";
    const QDString ys = QDString(plane::kTimes) += "y";
    const bool xWritten = plane::AppendTerm(text, a, false, xs.Text());
    // The plus depends on whether an x term came before: (0, 3, 0) reads "3×y=0".
    plane::AppendTerm(text, b, xWritten, ys.Text());
    plane::AppendTerm(text, c, true, "");
    text += "=0";
    return text;
}

QDString s_line::slope_intercept_equation() {
    QDString text;
    if (istiny(b)) {
        text += "x";
        text += "=";
        text += (-c / a).AsRoundedString(4);
        return text;
    }
    const SCReal m = -a / b;
    const SCReal k = -c / b;
    text += "y";
    text += "=";
    if (istiny(m)) {
        text += k.AsRoundedString(4);
        return text;
    }
    const SCReal one(real_one);
    // Slope 1 writes no factor, giving "y=x".
    if (istiny(m - one)) {
    } else if (istiny(m + one)) {
        text += "-";
    } else {
        text += m.AsRoundedString(4);
        text += plane::kTimes;
    }
    text += "x";
    if (!istiny(k)) {
        // The sign is written separately, so the digits come from the magnitude.
        text += k.IsNegative() ? "-" : "+";
        text += fabs(k).AsRoundedString(4);
    }
    return text;
}
