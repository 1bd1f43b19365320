/*
 * Builds integral expressions as calculator text and lets the CAS work them out: bounds are
 * printed into the text, and the printed answer is read back as an obcd. SectorArea calls
 * CalcIntgIsct for each sector, which orders the bounds and passes the finished text to
 * EvaluateIntegral. Errors come up as non-zero results, and out is written only on success.
 */
#include "apps/graph/GraphIntegral.h"

#include <string>

#include "apps/graph/EvaluateXToOBCD.h"
#include "apps/graph/GraphSolveCas.h"
#include "kernel/solve/SolveNumbers.h"
#include "toolkit/kit/KitTextThing.h"

using namespace ksolve;

namespace {

const char kIntegralSign[] = "\xEE\x53";
const char kPi[] = "\xEE\x04";
const char kTolerance[] = ",1/100000)";

// The text up to its condition bar and the bar with the rest ("" without
// one). Two-byte characters are stepped over whole.
void splitCondition(const QDString& text, QDString& body, QDString& condition) {
    const char* s = text.Text();
    const int n = text.ByteLength();
    int i = 0;
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == '|') break;
        // Stepping over both bytes keeps a second byte equal to '|' from being taken for the bar.
        // A lead byte that ends the text counts as one, so i stops at n.
        i += KitTextThing::IsMBCSChar(c) && i + 1 < n ? 2 : 1;
    }
    body = QDString(std::string(s, static_cast<size_t>(i)).c_str());
    condition = QDString(std::string(s + i, static_cast<size_t>(n - i)).c_str());
}

QDString bounds(const obcd& lower, const obcd& upper) {
    return QDString(",x,") + GraphSolveNumberText(lower) + QDString(",") + GraphSolveNumberText(upper) +
           QDString(kTolerance);
}

} // namespace

QDString IntegralText(const QDString& text, const obcd& lower, const obcd& upper) {
    return QDString(kIntegralSign) + QDString("(") + text + bounds(lower, upper);
}

QDString VolumeText(const QDString& text, const obcd& lower, const obcd& upper) {
    QDString body, condition;
    splitCondition(text, body, condition);
    // Only the body is squared and the condition follows it: "x+1|x>0" becomes
    // π*∫((x+1)^2|x>0,x,lower,upper,1/100000).
    return QDString(kPi) + QDString("*") + QDString(kIntegralSign) + QDString("((") + body + QDString(")^2") +
           condition + bounds(lower, upper);
}

QDString NegatedText(const QDString& text) {
    QDString body, condition;
    splitCondition(text, body, condition);
    return QDString("-(") + body + QDString(")") + condition;
}

int EvaluateIntegral(const QDString& integral, obcd& out) {
    QDString printed;
    if (const int e = GraphSolveEvaluate(integral, &printed)) return e;
    int status = 0;
    const obcd v = EvaluateToOBCD(printed, &status);
    if (status) return status;
    out = v;
    return 0;
}

int CalcIntgIsct(const obcd& a, const obcd& b, const QDString& text, obcd& out) {
    // Bounds 3 and 1 are integrated from 1 to 3, so the order in which the points were picked does
    // not turn the sign.
    const bool swap = lt(b, a);
    return EvaluateIntegral(IntegralText(text, swap ? b : a, swap ? a : b), out);
}

int SectorArea(const std::vector<obcd>& bounds, const QDString& text, const QDString& second, obcd& out) {
    obcd sum = zero();
    // Written as i + 1 < size() because size() - 1 would wrap round for an empty list.
    for (size_t i = 0; i + 1 < bounds.size(); ++i) {
        obcd v;
        if (const int e = CalcIntgIsct(bounds[i], bounds[i + 1], text, v)) return e;
        if (!second.IsEmpty()) {
            obcd w;
            if (const int e = CalcIntgIsct(bounds[i], bounds[i + 1], second, w)) return e;
            v = sub(v, w);
        }
        // Sectors of 2 and -3 add up to 5 instead of cancelling to -1. With a second text the
        // difference is taken first, so v is already the signed gap between the curves.
        sum = add(sum, absv(v));
    }
    out = sum;
    return 0;
}
