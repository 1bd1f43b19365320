// Building the summary table's matrix: the search's points, the signs and
// arrows of the intervals between them, and the view window derived from
// the function while it is marked undefined.
#include <cstring>
#include <string>
#include <vector>

#include "apps/graph/EvaluateXToOBCD.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/ViewWindow.h"
#include "apps/graph/ViewWindowFlags.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/table/AutoZoom.h"
#include "apps/table/CasCommandEvaluator.h"
#include "apps/table/SolveDerivative.h"
#include "apps/table/SummaryTableWindow.h"
#include "core/storage/ClibList.h"
#include "numbers/CalArith.h"
#include "system/SetupFlags.h"

using namespace graphbcd;

namespace {

constexpr int kSCBreak = 1, kSCMemory = 4, kSCCannotSolve = 27, kSCMaxBelowMin = 81;

// Sign codes of a sample.
constexpr int kSCNegative = 1, kSCPositive = 2, kSCNone = 3;

const char* const kSCDecreasing = "\xEE\x6B";
const char* const kSCIncreasing = "\xEE\x6A";
const char* const kSCConstant = "\xEE\x65";

// The arrow of the f(x) row for the sign code (16 x f' code + f'' code
// with the second derivative), on the first or the second sample.
const char* scArrow(int code, bool derivative, bool firstSample, bool constantDerivative) {
    if (!derivative) {
        if (code == kSCNegative)
            return kSCDecreasing;
        if (code == kSCPositive)
            return kSCIncreasing;
        return constantDerivative ? kSCConstant : "";
    }
    // Both signs are packed as 16 x f' + f'': 33 is 16 x 2 + 1, f' positive and f'' negative.
    // Codes 49 to 51, where f' has no sign, reach the default and give an arrow only when f' is
    // the text "0".
    switch (code) {
    case 17: return "\xEE\x95";
    case 18: return "\xEE\x96";
    // On the first sample f'' can lack a sign only when its text is "0", because WriteInterval
    // otherwise moves on to the second sample; there the missing sign gives a blank.
    case 19: return firstSample ? kSCDecreasing : "";
    case 33: return "\xEE\x94";
    case 34: return "\xEE\x97";
    case 35: return firstSample ? kSCIncreasing : "";
    default: return constantDerivative ? kSCConstant : "";
    }
}

} // namespace

int SummaryTableWindow::SetTableData(int row, int column, const QDString& text, const obcd* value) {
    if (row < 0 || column < 0)
        return kSCMemory;
    const uint32_t length = static_cast<uint32_t>(text.ByteLength());
    // The size is rounded up to a multiple of 4 that leaves at least one zero byte after the text:
    // 3 bytes take 4, 4 bytes take 8, and an empty text still takes 4.
    std::vector<unsigned char> bytes((length + 4) & ~3u, 0);
    std::memcpy(bytes.data(), text.Text(), length);
    const obcd v = value ? *value : ErrorValue(3);
    const auto r = static_cast<uint32_t>(row);
    // Each table cell fills two matrix columns, text first and number beside it, so table column 3
    // lands in 6 and 7.
    const auto c = static_cast<uint32_t>(2 * column);
    if (ClibSetMatData("system", "summary", static_cast<uint32_t>(bytes.size()), r, c, 18, bytes.data()) ||
        ClibSetMatData("system", "summary", sizeof(obcd), r, c + 1, 1, &v))
        return kSCMemory;
    return 0;
}

int SummaryTableWindow::WritePoint(int column, const QDString& element) {
    int status = 0;
    obcd x = EvaluateToOBCD(element, &status);
    if (status == kSCBreak)
        return kSCBreak;
    if (SetTableData(0, column, element, &x))
        return kSCMemory;
    // f(x) is always in the last row, so its row number moves from 2 to 3 when the f'' row is
    // present.
    const int last = Derivative() ? 3 : 2;
    for (int row = 1; row <= last; ++row) {
        const QDString& text = row == last ? functionText : row == 1 ? derivative1Text : derivative2Text;
        std::string answer;
        const std::string command = "simplify(" + std::string(text.Text()) + "|x=" + element.Text() + ")";
        if (casCommandEvaluator().Evaluate(command, 1, answer) == kSCBreak)
            return kSCBreak;
        obcd v = EvaluateToOBCD(QDString(answer.c_str()), &status);
        if (status == kSCBreak)
            return kSCBreak;
        if (SetTableData(row, column, QDString(answer.c_str()), &v))
            return kSCMemory;
    }
    return 0;
}

int SummaryTableWindow::WriteInterval(int column, const obcd& a, const obcd& b, int afterLast, const obcd& hi) {
    const bool derivative = Derivative();
    const bool constant1 = derivative1Text == "0";
    const bool constant2 = derivative2Text == "0";
    auto sign = [](const obcd& v) { return IsNumber(v) && !IsZero(v) ? (IsNegative(v) ? kSCNegative : kSCPositive) : kSCNone; };
    for (int sample = 0; sample < 2; ++sample) {
        const bool first = sample == 0;
        obcd s;
        // Between 0 and 6 the samples are 3 and 2. After the last point b is not used: with a = 3
        // and hi = 6 they are 4.5 and 7, the second lying beyond the range.
        if (afterLast)
            s = first ? graphbcd::Div(graphbcd::Add(a, hi), graphbcd::Num(2)) : graphbcd::Add(hi, graphbcd::Div(graphbcd::Sub(hi, a), graphbcd::Num(3)));
        else
            s = first ? graphbcd::Div(graphbcd::Add(a, b), graphbcd::Num(2)) : graphbcd::Add(a, graphbcd::Div(graphbcd::Sub(b, a), graphbcd::Num(3)));
        int status = 0;
        const obcd v1 = EvaluateXToOBCD(derivative1Text, s, &status);
        if (status == kSCBreak)
            return kSCBreak;
        int code = sign(v1);
        // The middle may fall on a zero of f' or where it has no value, so the second sample gets
        // a chance. That one is taken whatever its sign, and a constant 0 derivative needs no
        // retry.
        if (code == kSCNone && first && !constant1)
            continue;
        int code2 = 0;
        if (derivative) {
            const obcd v2 = EvaluateXToOBCD(derivative2Text, s, &status);
            if (status == kSCBreak)
                return kSCBreak;
            code2 = sign(v2);
            if (code2 == kSCNone && first && !constant2)
                continue;
        }
        if (SetTableData(0, column, QDString(), &s))
            return kSCMemory;
        static const char* const signs[4] = {"", "-", "+", ""};
        if (SetTableData(1, column, QDString(signs[code]), nullptr))
            return kSCMemory;
        if (derivative) {
            if (SetTableData(2, column, QDString(signs[code2]), nullptr))
                return kSCMemory;
            // Packing waits until the sign rows are written, since signs is indexed by the plain
            // codes 1 to 3.
            code = 16 * code + code2;
        }
        obcd y = EvaluateXToOBCD(functionText, s, &status);
        if (status == kSCBreak)
            return kSCBreak;
        // Where f has no finite value at the sample, the arrow cell stays blank.
        const char* arrow = Cal_jdata_OBC(&y) == CNUM ? scArrow(code, derivative, first, constant1) : "";
        return SetTableData(derivative ? 3 : 2, column, QDString(arrow), nullptr) ? kSCMemory : 0;
    }
    return 0;
}

int SummaryTableWindow::CalcTable() {
    if (!IsUndefined()) {
        _ViewWindow w{};
        LoadVWin(w);
        if (!Less(w.xmin, w.xmax))
            return kSCMaxBelowMin;
    }
    QDString list;
    int n = 0;
    obcd lo{}, hi{};
    if (const int e = SolveDerivative(functionText, derivative1Text, derivative2Text, list, n, lo, hi, undefinedWindow,
                                      Derivative() ? 1 : 0))
        return e;
    // Read after the search, which sets it to 1 for points from a list even when a window exists.
    const int u = undefinedWindow;
    // No point and no derived range: there is no table to show.
    if (n + u == 0)
        return kSCCannotSolve;
    const int rows = Derivative() ? 4 : 3;
    char folderName[9] = "system", name[9] = "summary";
    // Table columns are the titles, n points and the intervals, 2 x (n + u) in all, doubled for
    // the text and number halves: n = 2 and u = 1 give 6 table columns and 12 in the matrix.
    if (ClibCreateMatrix(folderName, name, 4, static_cast<uint32_t>(rows), static_cast<uint32_t>(4 * (n + u)), 18))
        return kSCMemory;
    const char* titles[4] = {"x", "f\xED\xE1(x)", "f\xED\xE2(x)", "f(x)"};
    for (int row = 0; row < rows; ++row) {
        const char* title = row == rows - 1 ? titles[3] : titles[row];
        if (SetTableData(row, 0, QDString(title), nullptr))
            return kSCMemory;
    }
    obcd previous{};
    for (int k = 0; k < n; ++k) {
        const QDString element = GetListData(list, k);
        int status = 0;
        const obcd value = EvaluateToOBCD(element, &status);
        if (status == kSCBreak)
            return kSCBreak;
        // A known window has no interval left of the first point: for n = 2 the points go to
        // columns 1 and 3 with the interval in 2. With a derived range the intervals take 1, 3 and
        // 5 and the points 2 and 4.
        if (k > 0 || u == 1)
            if (const int e = WriteInterval(2 * k + u, k == 0 ? lo : previous, value, 0, hi))
                return e;
        if (const int e = WritePoint(2 * k + 1 + u, element))
            return e;
        previous = value;
    }
    if (u == 0)
        return 0;
    // With a derived range the search always has a point.
    if (const int e = WriteInterval(2 * n + 1, previous, hi, 1, hi))
        return e;
    // Reached only with a derived range. AutoViewWindow runs if the points were solved for or the
    // window is still undefined; points from a list leave a window that exists as it is.
    if (GetGSETUP_FLAG(GSETUP_SUMMARY_TABLE) == 0 || IsUndefined()) {
        int status = 0;
        const QDString tokenised = ConvertToInterMediate(functionText, &status);
        return AutoViewWindow(tokenised, lo, hi);
    }
    return 0;
}
