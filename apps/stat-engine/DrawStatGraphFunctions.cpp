// The formulas of the normal distribution and regression graphs and the
// coefficients of the previous regression.
#include <string>
#include <utility>

#include "apps/graph/StatGraphData.h"
#include "apps/stat-engine/DrawStatGraph.h"
#include "apps/stat-engine/StatCalculation.h"
#include "apps/stat-engine/StatRecords.h"
#include "numbers/format/DisplayFormat.h"

namespace {

// Calculator characters: the square root, π and the exponential base.
const char kSfRoot[] = "\xEE\x50";
const char kSfPi[] = "\xEE\x04";
const char kSfE[] = "\xEE\x02";

bool SfIsNumber(const obcd& v) {
    obcd copy = v;
    return Cal_jdata_OBC(&copy) == CNUM;
}

// A value with 15 significant digits, as the entry line reads it back.
std::string SfText(const obcd& v) {
    char text[QD_TEXT_SIZE] = {};
    QD_15digit_OBC(&v, text, sizeof text);
    return text;
}

// How many coefficients (a, b, ...) a calculation type stores.
int SfCoefficients(int calcType) {
    switch (calcType) {
    case 5:
    case 13: return 3;
    case 6:
    case 12: return 4;
    case 7: return 5;
    default: return calcType >= 3 && calcType <= 14 ? 2 : 0;
    }
}

} // namespace

int StatGraphCalcType(int graphType) {
    if (graphType >= 9 && graphType <= 19) return graphType - 6;
    return graphType == 23 ? 14 : 0;
}

int DrawStatGraph::MakeNDisFunction(StatCalculation* calculation, StatGraphData* item) {
    CalcOneVariable one{};
    calculation->GetAnswer(&one);
    const obcd mean = one.value[1], sigma = one.value[4];
    obcd peak{}, s = sigma, one1{};
    Cal_set2pi_OBC(&peak);
    Stat_Cal_sqrt(&peak);
    Stat_Cal_mul(&peak, &s);
    Cal_setn_OBC(1, &one1);
    Stat_Cal_div(&one1, &peak);
    peak = one1;
    if (!SfIsNumber(peak)) return 53;
    item->x.assign(1, peak);
    const std::string m = SfText(mean), sd = SfText(sigma);
    item->formula = std::string("(1/(") + kSfRoot + "(2*" + kSfPi + ")*" + sd + "))*(" + kSfE + "^(-(((x-" + m +
                    ")^2)/(2*" + sd + "^2))))";
    return 0;
}

bool DrawStatGraph::SetSystemVariable(CalcResression* record, int calculationType) {
    const int stored = StatCalcData::GetCalcType();
    const bool linearPair = (stored == 3 || stored == 14) && (calculationType == 3 || calculationType == 14);
    if (calculationType < 3 || calculationType > 14 || (stored != calculationType && !linearPair)) return false;
    const int n = SfCoefficients(calculationType);
    obcd v[5] = {};
    for (int i = 0; i < n; ++i)
        if (!SystemVars::GetOBCD(static_cast<unsigned short>(0xE486 + i), &v[i])) return false;
    // Both linear forms keep the slope first in their record, but a + b·x
    // stores its intercept as a: read the slope from where the stored form
    // put it.
    if (stored == 14) std::swap(v[0], v[1]);
    *record = CalcResression{};
    for (int i = 0; i < n; ++i) record->value[i] = v[i];
    return true;
}

bool DrawStatGraph::MakeFunction(short graphType, const CalcResression* record, StatGraphData* item) {
    const int calcType = StatGraphCalcType(graphType);
    const int n = SfCoefficients(calcType);
    if (n == 0) return false;
    for (int i = 0; i < n; ++i)
        if (!SfIsNumber(record->value[i])) return false;
    const std::string A = SfText(record->value[0]), B = SfText(record->value[1]);
    const std::string C = n > 2 ? SfText(record->value[2]) : "", D = n > 3 ? SfText(record->value[3]) : "";
    const std::string E = n > 4 ? SfText(record->value[4]) : "";
    std::string text;
    switch (graphType) {
    case 9:
    case 10: text = A + "*x+" + B; break;
    case 11: text = A + "*x^2+" + B + "*x+" + C; break;
    case 12: text = A + "*x^3+" + B + "*x^2+" + C + "*x+" + D; break;
    case 13: text = A + "*x^4+" + B + "*x^3+" + C + "*x^2+" + D + "*x+" + E; break;
    case 14: text = A + "+" + B + "ln(x)"; break;
    case 15: text = A + kSfE + "^(" + B + "x)"; break;
    case 16: text = A + "*(" + B + "^x)"; break;
    case 17: text = A + "*(x^" + B + ")"; break;
    case 18: text = A + "*sin(" + B + "*x+" + C + ")+" + D; break;
    case 19: text = C + "/(1+" + A + "*" + kSfE + "^(-" + B + "*x))"; break;
    // The record of a + b·x holds the slope first, as the other linear
    // form does.
    case 23: text = B + "+" + A + "*x"; break;
    default: return false;
    }
    item->formula = text;
    return true;
}
