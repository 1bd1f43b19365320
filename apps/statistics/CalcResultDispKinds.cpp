// The lines of each kind of result: one-variable statistics with the list
// of modes, two-variable statistics and the regressions with their titles
// and formulas.
#include <cstring>
#include <utility>

#include "apps/stat-engine/StatRecords.h"
#include "apps/statistics/CalcResultDisp.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"

namespace {

// Labels in the calculator's character set.
constexpr const char* kKdMeanX = "\xEE\x0C";
constexpr const char* kKdMeanY = "\xEE\x0D";
constexpr const char* kKdSumX = "\xEC\x78" "x";
// Ends in the same two bytes that FormulaText writes for the exponent 2.
constexpr const char* kKdSumX2 = "\xEC\x78" "x" "\xED\xF2";
constexpr const char* kKdSumY = "\xEC\x78" "y";
constexpr const char* kKdSumY2 = "\xEC\x78" "y" "\xED\xF2";
constexpr const char* kKdSumXY = "\xEC\x78" "xy";
constexpr const char* kKdSigmaX = "\xED\x78\xED\xE6";
constexpr const char* kKdSigmaY = "\xED\x78\xED\xE7";
constexpr const char* kKdSx = "s" "\xED\xE6";
constexpr const char* kKdSy = "s" "\xED\xE7";

// The system variable from which the one-variable display reads its modes; it may hold a single
// number or a list.
constexpr unsigned short kKdModeList = 0xE491;
// These two receive the a and b of a linear regression as they are shown, after the swap in
// DispRegression.
constexpr unsigned short kKdShownA = 0xE486;
constexpr unsigned short kKdShownB = 0xE487;

// Pairs a label with a position in the record's value array. The order of a table is the order on
// display, which differs from the record: "n" is at position 0 but comes sixth.
struct KdLine {
    const char* label;
    int index;
};

// Regression lines by record position: a, b, c, d, e, r, r², MSe.
const char* const kKdRegressionLabels[8] = {"a", "b", "c", "d", "e", "r", ("r" "\xED\xF2"), "MSe"};

// The positions shown for a regression type, ended by -1.
const int* kdRegressionLines(short type) {
    // Each entry indexes both kKdRegressionLabels and the record's values. The quadratic list 0,
    // 1, 2, 6, 7 shows a, b, c, r² and MSe and passes over r at 5. The arrays are static because a
    // pointer to them is returned.
    static const int linear[] = {0, 1, 5, 6, 7, -1};
    static const int medMed[] = {0, 1, -1};
    static const int quadratic[] = {0, 1, 2, 6, 7, -1};
    static const int cubic[] = {0, 1, 2, 3, 6, 7, -1};
    static const int quartic[] = {0, 1, 2, 3, 4, 6, 7, -1};
    static const int sinusoidal[] = {0, 1, 2, 3, 7, -1};
    static const int logistic[] = {0, 1, 2, 7, -1};
    static const int none[] = {-1};
    switch (type) {
    case StatCalculation::kLinear:
    case StatCalculation::kLinearAB:
    case StatCalculation::kLogarithmic:
    case StatCalculation::kExponential:
    case StatCalculation::kPowerBase:
    case StatCalculation::kPower: return linear;
    case StatCalculation::kMedMed: return medMed;
    case StatCalculation::kQuadratic: return quadratic;
    case StatCalculation::kCubic: return cubic;
    case StatCalculation::kQuartic: return quartic;
    case StatCalculation::kSinusoidal: return sinusoidal;
    case StatCalculation::kLogistic: return logistic;
    // An unknown type gets a list that ends at once: the frame appears without lines.
    default: return none;
    }
}

// The formulas with '@' for the dependent and '#' for the independent
// variable, '.' the multiplication dot, '%' the exponential constant and
// '{', '}', '~' the exponents 2, 3, 4.
const char* kdFormulaTemplate(short type) {
    switch (type) {
    case StatCalculation::kLinear:
    case StatCalculation::kMedMed: return "@=a.#+b";
    case StatCalculation::kLinearAB: return "@=a+b.#";
    case StatCalculation::kQuadratic: return "@=a.#{+b.#+c";
    case StatCalculation::kCubic: return "@=a.#}+b.#{+c.#+d";
    case StatCalculation::kQuartic: return "@=a.#~+b.#}+c.#{+d.#+e";
    case StatCalculation::kLogarithmic: return "@=a+b.ln(#)";
    case StatCalculation::kExponential: return "@=a.%^(b.#)";
    case StatCalculation::kPowerBase: return "@=a.b^#";
    case StatCalculation::kPower: return "@=a.#^b";
    case StatCalculation::kSinusoidal: return "@=a.sin(b.#+c)+d";
    case StatCalculation::kLogistic: return "@=c/(1+a.%^(-b.#))";
    default: return "";
    }
}

// Titles follow the type number, 542 + 3 = 545 for a·x+b. The a+b·x form is type 14 and would land
// on 556, so it is sent to the same title as the other linear form.
int kdTitleMessage(short type) { return type == StatCalculation::kLinearAB ? 545 : 542 + type; }

} // namespace

// Expands the template one character at a time. No length is checked, so out must have room: the
// longest text, the quartic, takes 29 bytes and a terminator.
void CalcResultDisp::FormulaText(short type, int style, char* out) {
    const char* dependent = "y";
    const char* independent = "x";
    if (style == 1) {
        dependent = type == StatCalculation::kLogistic ? "y" : "x";
        independent = "t";
    } else if (style == 2) {
        independent = "t";
    }
    char* p = out;
    // Appends without a terminator, which is written once after the loop. Type kLinear in style 2
    // turns "@=a.#+b" into y, =, a, the two-byte dot, t, + and b.
    auto put = [&p](const char* s) {
        const size_t n = std::strlen(s);
        std::memcpy(p, s, n);
        p += n;
    };
    for (const char* t = kdFormulaTemplate(type); *t; ++t) {
        switch (*t) {
        case '@': put(dependent); break;
        case '#': put(independent); break;
        case '.': put("\xEE\x92"); break;
        case '%': put("\xEE\x02"); break;
        case '{': put("\xED\xF2"); break;
        case '}': put("\xED\xF3"); break;
        case '~': put("\xED\xF4"); break;
        default: *p++ = *t; break;
        }
    }
    *p = 0;
}

void CalcResultDisp::InitFromCalculation(short x, short y, StatCalculation* calc, bool close) {
    (void)x;
    (void)y;
    closeFlag = close;
    errorCode = 0;
    const short left = static_cast<short>(clientRect.left + 3), top = static_cast<short>(clientRect.top + 3);
    // A null calc counts as type 0.
    const short type = calc ? calc->GetCalcType() : 0;
    if (type == StatCalculation::kOneVariable) {
        CalcOneVariable one;
        calc->GetAnswer(&one);
        // ShowOneVariable reads the origin from the members, so they are set before the call.
        originX = left;
        originY = top;
        // One-variable results take this path because their mode lines can fail, and the failure
        // must reach errorCode. The two-variable and regression displays answer 0 in every case,
        // so their answers are not looked at.
        ShowOneVariable(&one);
    } else if (type == StatCalculation::kTwoVariable) {
        CalcTwoVariable two;
        calc->GetAnswer(&two);
        Disp(left, top, &two);
    } else if (type >= StatCalculation::kLinear && type <= StatCalculation::kLinearAB) {
        // The record is local and ends with this branch; DispRegression copies what the display
        // needs later.
        CalcResression rec;
        calc->GetAnswer(&rec);
        Disp(left, top, &rec, type);
    } else if (type >= 100 && type <= 143) {
        APCalcRecord rec;
        calc->GetAnswer(&rec);
        Disp(left, top, &rec, type);
    }
}

void CalcResultDisp::InitFromCalculation(short x, short y, StatCalculation* calc, bool close, int style) {
    const short type = calc ? calc->GetCalcType() : 0;
    // Styles matter only to regressions. Everything else, a null calc included, takes the version
    // without a style, which sets closeFlag and errorCode itself.
    if (type < StatCalculation::kLinear || type > StatCalculation::kLinearAB) {
        InitFromCalculation(x, y, calc, close);
        return;
    }
    closeFlag = close;
    errorCode = 0;
    CalcResression rec;
    calc->GetAnswer(&rec);
    Disp(static_cast<short>(clientRect.left + 3), static_cast<short>(clientRect.top + 3), &rec, type, style);
}

void CalcResultDisp::ShowOneVariable(const CalcOneVariable* rec) {
    ShowFailure(Disp(originX, originY, rec));
}

unsigned short CalcResultDisp::Disp(short x, short y, const CalcOneVariable* rec) {
    // The frame comes first, since PutAnswer drops lines while the columns don't exist.
    MakeDisp(x, y, GetLangText(543), nullptr);
    const obcd* v = rec->value;
    const KdLine lines[] = {{kKdMeanX, 1}, {kKdSumX, 2},  {kKdSumX2, 3}, {kKdSigmaX, 4},
                            {kKdSx, 5},    {"n", 0},      {"minX", 6},   {"Q" "\xEC\xF1", 7},
                            {"Med", 8},    {"Q" "\xEC\xF3", 9}, {"maxX", 10}};
    bool first = true;
    for (const KdLine& line : lines) {
        PutAnswer(line.label, &v[line.index], first, 0);
        first = false;
    }
    // If the mode lines end with a break or a variable of another type, ModeN and ModeF are left
    // out and the code goes back to the caller. A mode variable that can't be found answers 0, so
    // both lines still follow.
    const unsigned short answer = PutAnswer("Mode", kKdModeList, false, 0);
    if (answer == 0) {
        PutAnswer("ModeN", &v[11], false, 0);
        PutAnswer("ModeF", &v[12], false, 0);
    }
    return answer;
}

unsigned short CalcResultDisp::Disp(short x, short y, const CalcTwoVariable* rec) {
    MakeDisp(x, y, GetLangText(544), nullptr);
    const obcd* v = rec->value;
    const KdLine lines[] = {{kKdMeanX, 1}, {kKdSumX, 2},  {kKdSumX2, 3},  {kKdSigmaX, 4}, {kKdSx, 5},   {"n", 0},
                            {kKdMeanY, 6}, {kKdSumY, 7},  {kKdSumY2, 8},  {kKdSigmaY, 9}, {kKdSy, 10},  {kKdSumXY, 11},
                            {"minX", 12},  {"maxX", 13},  {"minY", 14},   {"maxY", 15}};
    bool first = true;
    for (const KdLine& line : lines) {
        PutAnswer(line.label, &v[line.index], first, 0);
        first = false;
    }
    return 0;
}

unsigned short CalcResultDisp::Disp(short x, short y, const CalcResression* rec, short type) {
    return DispRegression(x, y, rec, type, nullptr);
}

unsigned short CalcResultDisp::Disp(short x, short y, const CalcResression* rec, short type, int style) {
    return DispRegression(x, y, rec, type, &style);
}

unsigned short CalcResultDisp::DispRegression(short x, short y, const CalcResression* rec, short type,
                                              const int* style) {
    // The display keeps its own copy: the caller's record may go before
    // the dialog does.
    const CalcResression shown = *rec;
    const bool linear = type == StatCalculation::kLinear || type == StatCalculation::kLinearAB;
    // Kept only where it is needed again: by the linear-form switch or by the formula copy. Other
    // regressions leave the members untouched.
    if (linear || style) {
        regression = shown;
        hasRegression = true;
    }
    if (style)
        regressionType = type;
    // Both settings must precede MakeDisp: BuildFrame picks its layout, and whether to make the
    // linear box, from mLinearType, and selects the box's entry from this flag.
    if (linear) {
        mLinearType = type;
        SetGSETUP_FLAG(GSETUP_LINREG_FORM, type == StatCalculation::kLinearAB ? 1 : 0);
    }
    char formula[64] = {};
    // Left empty for the linear forms, whose formula appears in the box.
    if (!linear)
        FormulaText(type, style ? *style : 0, formula);
    const char* title = GetLangText(kdTitleMessage(type));
    if (style) {
        MakeDisp(x, y, title, *style, formula);
        MakeDispCopyFormula(x, y, GetLangText(590), nullptr);
    } else {
        MakeDisp(x, y, title, formula);
    }
    // Both linear forms hold the slope first; a+b·x shows the constant
    // as a.
    obcd values[8];
    // The swap is made on a local array, so the kept regression stays slope first and a second
    // switch doesn't swap twice. With slope 2 and constant 1, a·x+b shows a=2, b=1, and a+b·x
    // shows a=1, b=2.
    std::memcpy(values, shown.value, sizeof values);
    if (type == StatCalculation::kLinearAB)
        std::swap(values[0], values[1]);
    bool first = true;
    for (const int* i = kdRegressionLines(type); *i >= 0; ++i) {
        PutAnswer(kKdRegressionLabels[*i], &values[*i], first, 0);
        first = false;
    }
    if (linear) {
        // Written after the swap, so the variables agree with the a and b lines just shown, and
        // written again on each switch of the form.
        SetSystemVariableStatAns(kKdShownA, &values[0]);
        SetSystemVariableStatAns(kKdShownB, &values[1]);
    }
    return 0;
}
