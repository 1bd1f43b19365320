/*
 * Fits a model to a chart series and builds its expression trees. For most models RegressionCurve
 * has RegressionCoefficientsStatCalc copy the usable rows into temporary lists, run the statistics
 * calculation and store its results, which ReadCoefficients then fetches from system variables. A
 * local model lambda builds the formula from these coefficients, and builds the curve once they,
 * or x itself, have been scaled. The polynomial solver goes the other way: it fits in chart
 * coordinates and scales back for the formula. Reading coefficients therefore makes sense only
 * directly after a successful calculation.
 */
#include "apps/charts/CGRegressionCalculator.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "apps/charts/CalcGraphDataViews.h"
#include "apps/graphics/DenseSolvers.h"
#include "apps/spreadsheet/SpreadSheetModuleWindow.h"
#include "apps/stat-engine/StatCalculation.h"
#include "apps/stat-engine/StatRecords.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSVariables.h"
#include "numbers/CalArith.h"
#include "numbers/CalRounding.h"
#include "numbers/format/LocalOBCDEmulation.h"
#include "runtime/ErrWin.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "system/SetupFlags.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

constexpr uint8_t kTagProduct = 12, kTagSum = 13, kTagPower = 14, kTagExp = 18, kTagLn = 19, kTagSin = 21;
// The coefficients lie in consecutive system variables from this one on: a here, b at 0xE487, and
// so on.
constexpr unsigned short kFirstCoefficient = 0xE486;
constexpr int kLinearFormFlag = 51;
constexpr int kNoResults = 33;
constexpr unsigned char kSheetModule = 228;
constexpr int kResultWindow = 3210;
const char kFolder[] = "system";
const char* const kLists[] = {"SprdXLST", "SprdYLST", "SprdFREQ"};

// 10^n as a real.
SCReal PowerOfTen(int n) {
    // Shifting the exponent of 1 gives the power directly, so n = -10 yields 1e-10 without a power
    // function.
    SCReal one = ChartReal(1);
    ShiftSCRealExponent(one, n);
    return one;
}

// The limit below which the exponential and power models refuse a value. It is compared with what
// GetX and GetY return, so it applies in chart coordinates.
SCReal Tiny() { return PowerOfTen(-10); }

// The three lists go with the calculation, whatever its outcome.
struct TemporaryLists {
    // As a destructor this runs on the early returns too, such as a break by the user or a list
    // that could not be created.
    ~TemporaryLists() {
        for (const char* name : kLists) BMCSDeleteVariable(kFolder, name);
    }
};

} // namespace

void ShiftSCRealExponent(SCReal& value, int n) {
    // A value that is not finite passes through unchanged, as does a shift by 0. Otherwise 2.5
    // with n = 3 becomes 2500; n is narrowed to 16 bits below and has to fit.
    if (n == 0 || !value.IsFinite()) return;
    LocalOBCDEmulation emulation;
    Cal_shift_OBC(&value.Value(), static_cast<int16_t>(n));
}

int SCRealExponent(SCReal& value) {
    LocalOBCDEmulation emulation;
    return Cal_sexpnt_OBC(&value.Value());
}

// ---- the base ---------------------------------------------------------------------------

CGRegressionCalculator::CGRegressionCalculator(const PCalcGraphData& s) : series(s) {}

// On a hole the output is left untouched, so callers test the result before they use the value.
bool CGRegressionCalculator::GetX(int row, SCReal& value) {
    if (!series->HaveData(row, 0)) return false;
    value = series->Element(row, 0);
    return true;
}

bool CGRegressionCalculator::GetY(int row, SCReal& value) {
    if (!series->HaveData(row, 1)) return false;
    value = series->Element(row, 1);
    return true;
}

bool CGRegressionCalculator::UnusableData(int row) { return !series->HaveData(row, 1); }

// With the minimum of 2 this asks for more than 1 point. Models with more coefficients override it
// with a higher limit.
bool CGRegressionCalculator::HasEnoughData() { return NUsableDataPoints() > MinimumPoints() - 1; }

int CGRegressionCalculator::NUsableDataPoints() {
    // UnusableData is virtual, so the count follows the model. The base version looks at y alone,
    // which is why x is tested here as well.
    int n = 0;
    for (int r = 0, rows = series->NRows(); r < rows; ++r)
        if (!UnusableData(r) && series->HaveData(r, 0) && series->HaveData(r, 1)) ++n;
    return n;
}

int CGRegressionCalculator::ComputationWarning() {
    // Too few points takes precedence over left-out points. A hole never leads to 2: that needs a
    // row with both values that the model refuses, such as y = 0 for an exponential fit.
    if (!HasEnoughData()) return 1;
    for (int r = 0, rows = series->NRows(); r < rows; ++r)
        if (series->HaveData(r, 0) && series->HaveData(r, 1) && UnusableData(r)) return 2;
    return 0;
}

// Only a union whose column 1 comes from a sub-interval qualifies; anything else gives null, and
// the callers then fall back to 0 or null. The column is written on success only.
CalcGraphData* CGRegressionCalculator::YSubinterval(int* column) {
    if (!series || series->Type() != CalcGraphData::TypeUnion) return nullptr;
    auto* xy = dynamic_cast<CalcGraphDataUnion*>(series.Get());
    if (!xy) return nullptr;
    PCalcGraphData y;
    const int c = xy->SourceDataAndColumn(1, y);
    if (!y || y->Type() != CalcGraphData::TypeSubinterval) return nullptr;
    if (column) *column = c;
    // The union holds the sub-interval as long as this calculator holds it.
    return y.Get();
}

int CGRegressionCalculator::Shift() {
    CalcGraphData* y = YSubinterval(nullptr);
    return y ? y->Shift() : 0;
}

CalcGraphData* CGRegressionCalculator::UnderlyingData() {
    CalcGraphData* y = YSubinterval(nullptr);
    return y ? y->UnderlyingData().Get() : nullptr;
}

int CGRegressionCalculator::DataIndex() {
    int column = 0;
    auto* y = dynamic_cast<CalcGraphDataSubinterval*>(YSubinterval(&column));
    // The sub-interval's first column plus the column inside it: first = 2 and column = 1 give 3.
    return y ? y->first + column : 0;
}

// Works in stages: mark the usable rows, create the lists at their final size, fill them,
// calculate, store, and show on request. A failure before the results are stored returns false; a
// problem in showing them does not, since the fit itself has succeeded.
bool CGRegressionCalculator::RegressionCoefficientsStatCalc(int statType, bool showResults) {
    CalcBusyDispON();
    // A third column is taken as frequencies, and columns after it are ignored.
    const int rows = series->NRows(), cols = series->NCols() >= 3 ? 3 : 2;
    // Which rows count is asked once, not once per list.
    std::vector<char> usable(static_cast<size_t>(std::max(rows, 0)));
    // The number of usable rows fixes the length of the lists, so the fill loop below must select
    // by the same flags.
    int n = 0;
    for (int r = 0; r < rows; ++r)
        if ((usable[static_cast<size_t>(r)] = !UnusableData(r))) ++n;
    // Declared before the first list is created, so that a failure halfway still removes the lists
    // made so far.
    TemporaryLists lists;
    for (int j = 0; j < 3; ++j) {
        // Eight characters plus a terminator. The list names fill all eight, so strncpy writes no
        // terminator and the zeroed buffers supply it.
        char folder[9] = {}, name[9] = {};
        std::strncpy(folder, kFolder, 8);
        std::strncpy(name, kLists[j], 8);
        // A list left under this name is removed before the new one is created.
        BMCSDeleteVariable(folder, name);
        if (ClibCreateList(folder, name, 12, static_cast<uint32_t>(n), 1) != 0) return false;
    }
    for (int j = 0; j < cols; ++j) {
        // The new list's elements lie one after another, each of one real:
        // they are written in place, without a look-up of the list for each.
        unsigned char* element = nullptr;
        uint32_t size = 0;
        int type = 0;
        // The copy below steps by sizeof(obcd), so an element of another size must stop the fit.
        // With n = 0 there is no first element to ask for.
        if (n > 0 && (ClibGetListElementInfo(kFolder, kLists[j], 0, &size, &element, &type) != 0 || !element ||
                      size != sizeof(obcd)))
            return false;
        // The column read straight from the series that holds it.
        PCalcGraphData source = series;
        int column = j;
        // A union only refers to other series, so the column is resolved to its source once
        // instead of for each row.
        if (auto* xy = dynamic_cast<CalcGraphDataUnion*>(series.Get())) {
            column = xy->SourceDataAndColumn(j, source);
            if (!source) return false;
        }
        // Counts the elements written and is also the write position. As long as it is 0, unusable
        // rows with only one value are passed over, such as those at the top; after the first
        // stored value such a row ends the fit.
        int k = 0;
        for (int r = 0; r < rows; ++r) {
            // The break key is polled every few rows: a look costs more than
            // a row.
            if ((r & 15) == 0 && BreakCheck()) return false;
            if (usable[static_cast<size_t>(r)]) {
                // Display values go into the lists, not the chart coordinates of Element. The
                // coefficients thus come back in the user's units, and the models scale them for
                // the curve afterwards.
                const SCReal v = source->ElementForDisplay(r, column);
                std::memcpy(element + static_cast<size_t>(k) * sizeof(obcd), &v.Value(), sizeof(obcd));
                ++k;
                continue;
            }
            // A point with only one of its values cannot be left out.
            if (k > 0 && series->HaveData(r, 0) != series->HaveData(r, 1)) return false;
        }
    }
    StatCalculation calc;
    calc.SetFileNameX(kFolder, kLists[0], true);
    calc.SetFileNameY(kFolder, kLists[1], true);
    if (cols == 3) calc.SetFileNameF(kFolder, kLists[2], false, true);
    else calc.SetFileNameF(nullptr, nullptr, true, true);
    calc.SetCalcType(static_cast<short>(statType), true);
    // The results are stored only if the calculation succeeded; both calls report success as 0.
    bool ok = calc.Calculation(true) == 0 && calc.SetSystemMeomory() == 0;
    if (ok) calc.MakeResidualList(kFolder, "\xE4\x63");
    // Runs before the result is tested, so a failed calculation is cleaned up as well.
    calc.DelAllOBCDfile();
    if (!ok || !showResults) return ok;
    // A display set by the owner replaces the result window completely; the sheet is not touched
    // then.
    if (resultDisplay) {
        resultDisplay(statType);
        return true;
    }
    // The results go to the result window beside the sheet.
    QDMainFrame* frame = QDWindow::GetMainFrame();
    auto* sheet = frame ? dynamic_cast<SpreadSheetModuleWindow*>(frame->GetModuleOfType(kSheetModule)) : nullptr;
    if (sheet) {
        // Both fields are set before the results are shown, so the sheet already knows the kind
        // and the source of the calculation.
        sheet->statCalcType = statType;
        // A linked result now follows this chart's data.
        sheet->statFromChart = true;
        sheet->ShowStatResults(kResultWindow);
    } else {
        StatCalculation shown;
        // Without a sheet there is no window to fill; the stored results are only read back, with
        // an error message if that fails.
        if (shown.GetSystemMeomory() != 0) ErrWin(kNoResults, 0);
    }
    return true;
}

// On failure the output may be partly filled, so callers give up without using it.
bool CGRegressionCalculator::ReadCoefficients(int count, SCReal* out) {
    for (int i = 0; i < count; ++i) {
        obcd v;
        if (!SystemVars::GetOBCD(static_cast<unsigned short>(kFirstCoefficient + i), &v)) return false;
        out[i] = SCReal(v);
    }
    return true;
}

QDExpression CGRegressionCalculator::X() { return QDExpression("x", 0); }
QDExpression CGRegressionCalculator::Number(const SCReal& value) { return QDExpression(value); }
QDExpression CGRegressionCalculator::Integer(const char* text) { return QDExpression(text, 0); }
QDExpression CGRegressionCalculator::Sum(const QDExpression& a, const QDExpression& b) {
    return a.ApplyBinary(kTagSum, b);
}
QDExpression CGRegressionCalculator::Product(const QDExpression& a, const QDExpression& b) {
    return a.ApplyBinary(kTagProduct, b);
}
QDExpression CGRegressionCalculator::Power(const QDExpression& a, const QDExpression& b) {
    return a.ApplyBinary(kTagPower, b);
}
QDExpression CGRegressionCalculator::Apply(int tag, const QDExpression& a) {
    return a.ApplyUnary(static_cast<uint8_t>(tag));
}

QDExpression CGRegressionCalculator::ScaledX() {
    // The chart's x is the user's x times 10^t, so this recovers the user's x: with t = 3, 5000 in
    // the chart becomes 5. Without a scale the plain x keeps the tree small.
    const int t = series->XShift();
    return t ? Product(X(), Number(PowerOfTen(-t))) : X();
}

// ---- the models -------------------------------------------------------------------------

namespace {

// Coefficients times 10^s.
void ScaleY(SCReal* c, std::initializer_list<int> which, int s) {
    // Only coefficients that multiply or add to the whole result belong in the list. Rates,
    // exponents, bases and phases act inside the model and must not take the y scale.
    for (int i : which) ShiftSCRealExponent(c[i], s);
}

} // namespace

bool CGLinearRegressionCalculator::RegressionCurve(QDExpression& curve, QDExpression& formula, bool show) {
    if (!RegressionCoefficientsStatCalc(StatCalculation::kLinear, show)) return false;
    SCReal c[2];
    if (!ReadCoefficients(2, c)) return false;
    // The flag decides which coefficient is the slope: the second in a + b*x, the first in x*a +
    // b. The model and the x scaling below must agree on this.
    const bool abx = GetGSETUP_FLAG(kLinearFormFlag) == 1;
    auto model = [&](const SCReal* k) {
        return abx ? Sum(Number(k[0]), Product(Number(k[1]), X())) : Sum(Product(X(), Number(k[0])), Number(k[1]));
    };
    // Built before the scaling, which changes the coefficients in place. The other models keep the
    // same order.
    formula = model(c);
    ScaleY(c, {0, 1}, Shift());
    // The slope takes both scales. For y = 2x + 3 with a y shift of 1 and an x shift of 2, the
    // coefficients become 0.2 and 30; x = 1 is 100 in the chart and gives 50, which is 5 * 10.
    ShiftSCRealExponent(c[abx ? 1 : 0], -series->XShift());
    curve = model(c);
    return true;
}

bool CGExponentialRegressionCalculator::UnusableData(int row) {
    SCReal y;
    // Zero and negative values have no logarithm, so a fit through ln(y) cannot take them.
    return !GetY(row, y) || y < Tiny();
}

bool CGExponentialRegressionCalculator::RegressionCurve(QDExpression& curve, QDExpression& formula, bool show) {
    if (!RegressionCoefficientsStatCalc(StatCalculation::kExponential, show)) return false;
    SCReal c[2];
    if (!ReadCoefficients(2, c)) return false;
    auto model = [&](const SCReal* k) { return Product(Number(k[0]), Apply(kTagExp, Product(Number(k[1]), X()))); };
    formula = model(c);
    ScaleY(c, {0}, Shift());
    // The x scale can be absorbed by the rate: b = 0.5 with an x shift of 1 becomes 0.05, and the
    // exponent at x = 2, drawn at 20, stays 1.
    ShiftSCRealExponent(c[1], -series->XShift());
    curve = model(c);
    return true;
}

bool CGLogarithmicRegressionCalculator::RegressionCurve(QDExpression& curve, QDExpression& formula, bool show) {
    if (!RegressionCoefficientsStatCalc(StatCalculation::kLogarithmic, show)) return false;
    SCReal c[2];
    if (!ReadCoefficients(2, c)) return false;
    auto model = [&](const SCReal* k, const QDExpression& x) {
        return Sum(Number(k[0]), Product(Number(k[1]), Apply(kTagLn, x)));
    };
    formula = model(c, X());
    // The result is a sum, so both terms take the y scale. The x scale belongs inside the
    // logarithm and comes in through ScaledX.
    ScaleY(c, {0, 1}, Shift());
    curve = model(c, ScaledX());
    return true;
}

bool CGPowerRegressionCalculator::UnusableData(int row) {
    SCReal x, y;
    // The holes are tested first, so x and y are compared only once both have been filled in.
    return !GetX(row, x) || !GetY(row, y) || x < Tiny() || y < Tiny();
}

bool CGPowerRegressionCalculator::RegressionCurve(QDExpression& curve, QDExpression& formula, bool show) {
    if (!RegressionCoefficientsStatCalc(StatCalculation::kPower, show)) return false;
    SCReal c[2];
    if (!ReadCoefficients(2, c)) return false;
    auto model = [&](const SCReal* k, const QDExpression& x) { return Product(Number(k[0]), Power(x, Number(k[1]))); };
    formula = model(c, X());
    // Only the factor a takes the y scale; b is the exponent, and the x scale is applied to the
    // base through ScaledX.
    ScaleY(c, {0}, Shift());
    curve = model(c, ScaledX());
    return true;
}

bool CGMedmedLinearRegressionCalculator::RegressionCurve(QDExpression& curve, QDExpression& formula, bool show) {
    if (!RegressionCoefficientsStatCalc(StatCalculation::kMedMed, show)) return false;
    SCReal c[2];
    if (!ReadCoefficients(2, c)) return false;
    auto model = [&](const SCReal* k) { return Sum(Product(X(), Number(k[0])), Number(k[1])); };
    formula = model(c);
    ScaleY(c, {0, 1}, Shift());
    // This model has one fixed form, x*a + b, whatever flag 51 says, so the slope is always the
    // first coefficient.
    ShiftSCRealExponent(c[0], -series->XShift());
    curve = model(c);
    return true;
}

bool CGabExponentialRegressionCalculator::UnusableData(int row) {
    SCReal y;
    return !GetY(row, y) || y < Tiny();
}

bool CGabExponentialRegressionCalculator::RegressionCurve(QDExpression& curve, QDExpression& formula, bool show) {
    if (!RegressionCoefficientsStatCalc(StatCalculation::kPowerBase, show)) return false;
    SCReal c[2];
    if (!ReadCoefficients(2, c)) return false;
    // The second coefficient is the base and the first the factor. The base stays as fitted, and
    // the curve scales x in the exponent instead.
    auto model = [&](const SCReal* k, const QDExpression& x) { return Product(Power(Number(k[1]), x), Number(k[0])); };
    formula = model(c, X());
    ScaleY(c, {0}, Shift());
    curve = model(c, ScaledX());
    return true;
}

bool CGSinusoidalRegressionCalculator::RegressionCurve(QDExpression& curve, QDExpression& formula, bool show) {
    if (!RegressionCoefficientsStatCalc(StatCalculation::kSinusoidal, show)) return false;
    SCReal c[4];
    if (!ReadCoefficients(4, c)) return false;
    auto model = [&](const SCReal* k, const QDExpression& x) {
        return Sum(Product(Apply(kTagSin, Sum(Product(x, Number(k[1])), Number(k[2]))), Number(k[0])), Number(k[3]));
    };
    formula = model(c, X());
    // The amplitude and the vertical offset scale with y: 3 and 1 become 300 and 100 for a shift
    // of 2. The two coefficients inside the sine stay.
    ScaleY(c, {0, 3}, Shift());
    curve = model(c, ScaledX());
    return true;
}

bool CGLogisticRegressionCalculator::RegressionCurve(QDExpression& curve, QDExpression& formula, bool show) {
    if (!RegressionCoefficientsStatCalc(StatCalculation::kLogistic, show)) return false;
    SCReal c[3];
    if (!ReadCoefficients(3, c)) return false;
    auto model = [&](const SCReal* k, const QDExpression& x) {
        const QDExpression decay = Apply(kTagExp, Product(x, Product(Integer("-1"), Number(k[1]))));
        // The quotient is written as a power of -1. Its numerator c[2] is the only coefficient
        // that scales with y, since the bracket is a pure ratio.
        return Product(Number(k[2]), Power(Sum(Product(decay, Number(k[0])), Integer("1")), Integer("-1")));
    };
    formula = model(c, X());
    ScaleY(c, {2}, Shift());
    curve = model(c, ScaledX());
    return true;
}

// ---- polynomials ------------------------------------------------------------------------

CGPolynomialRegressionCalculator::CGPolynomialRegressionCalculator(const PCalcGraphData& s, int d)
    : CGRegressionCalculator(s), degree(d < 2 ? 2 : d > 5 ? 5 : d) {}

QDExpression CGPolynomialRegressionCalculator::StatFormula(const SCReal* c, const QDExpression& x) {
    // a*x^n + b*x^(n-1) + ... + the constant.
    QDExpression sum;
    for (int i = 0; i <= degree; ++i) {
        const int power = degree - i;
        // The last two terms are written without an exponent, so degree 2 gives c[0]*x^2 + c[1]*x
        // + c[2].
        QDExpression term = power == 0   ? Number(c[i])
                            : power == 1 ? Product(Number(c[i]), x)
                                         : Product(Number(c[i]), Power(x, Integer(std::to_string(power).c_str())));
        sum = i == 0 ? term : Sum(sum, term);
    }
    return sum;
}

// Expects the constant first, the reverse of StatFormula; passing coefficients of the other order
// would turn the polynomial round. Powers are written as repeated products, x*x*x for i = 3.
QDExpression CGPolynomialRegressionCalculator::OwnFormula(const SCReal* c) {
    QDExpression sum = Number(c[0]);
    for (int i = 1; i <= degree; ++i) {
        QDExpression power = X();
        for (int k = 1; k < i; ++k) power = Product(power, X());
        sum = Sum(sum, Product(Number(c[i]), power));
    }
    return sum;
}

// Solves the normal equations of the least squares fit. Each row needs both values here: unlike
// the list-based fit, a single hole ends it.
bool CGPolynomialRegressionCalculator::RegressionCoefficients(SCReal* coefficients) {
    const int m = degree + 1;
    std::vector<SCReal> sums(static_cast<size_t>(2 * degree + 1)), right(static_cast<size_t>(m));
    for (int r = 0, rows = series->NRows(); r < rows; ++r) {
        SCReal x, y;
        if (!GetX(r, x) || !GetY(r, y)) return false;
        SCReal p = ChartReal(1);
        // p holds x^k. The sums run to twice the degree because the matrix needs x^(i+j). For
        // degree 2 the point (2, 3) adds 1, 2, 4, 8, 16 to the sums and 3, 6, 12 to the right
        // side.
        for (int k = 0; k <= 2 * degree; ++k) {
            sums[k] += p;
            if (k <= degree) right[k] += p * y;
            p *= x;
        }
    }
    std::vector<SCReal> a(static_cast<size_t>(m) * m);
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < m; ++j) a[i * m + j] = sums[i + j];
    int singular = 0;
    // The sums of high powers are far from 1: only a true zero counts as
    // one while solving.
    UseNormalTiny = false;
    const int result = s_newgauss(m, a.data(), right.data(), coefficients, &singular, m);
    // Switched back before the result is tested, so that a failed solve does not leave the shared
    // setting off for other code.
    UseNormalTiny = true;
    if (result != 0 || singular) return false;
    // Coefficients smaller than 1e-30 in size are taken as rounding remains and cleared.
    const SCReal tiny = PowerOfTen(-30);
    for (int i = 0; i < m; ++i)
        if (fabs(coefficients[i]) < tiny) coefficients[i] = SCReal();
    return true;
}

bool CGPolynomialRegressionCalculator::RegressionCurve(QDExpression& curve, QDExpression& formula, bool show) {
    const int t = series->XShift(), s = Shift();
    if (degree >= 2 && degree <= 4) {
        // Runs even when the series has an x scale, because it stores and shows the statistics
        // results; the formulas then come from the solver below. The kinds follow the degree: 2
        // gives 5, 4 gives 7.
        if (!RegressionCoefficientsStatCalc(degree + 3, show)) return false;
        if (t == 0) {
            SCReal c[5];
            if (!ReadCoefficients(degree + 1, c)) return false;
            formula = StatFormula(c, X());
            // Each term is linear in its coefficient, so scaling y means shifting them all by the
            // same amount.
            for (int i = 0; i <= degree; ++i) ShiftSCRealExponent(c[i], s);
            curve = StatFormula(c, X());
            return true;
        }
    }
    SCReal c[6];
    if (!RegressionCoefficients(c)) return false;
    // The solver works in chart coordinates, so the curve comes first and the formula is derived
    // from it.
    curve = OwnFormula(c);
    for (int i = 0; i <= degree; ++i) {
        ShiftSCRealExponent(c[i], -s);
        // The term of power i takes back the x scale i times. With a y shift of 1 and an x shift
        // of 2, c[2] = 0.05 becomes 0.005 and then 50.
        if (t) ShiftSCRealExponent(c[i], i * t);
    }
    formula = OwnFormula(c);
    return true;
}

// The object is allocated with new and belongs to the caller.
CGRegressionCalculator* NewRegressionCalculator(int type, const PCalcGraphData& series) {
    switch (type) {
    case RegressionLinear: return new CGLinearRegressionCalculator(series);
    case RegressionQuadratic:
    case RegressionCubic:
    case RegressionQuartic:
    // The four polynomial kinds have the numbers 2 to 5, so the kind serves directly as the
    // degree.
    case RegressionQuintic: return new CGPolynomialRegressionCalculator(series, type);
    case RegressionExponential: return new CGExponentialRegressionCalculator(series);
    case RegressionLogarithmic: return new CGLogarithmicRegressionCalculator(series);
    case RegressionPower: return new CGPowerRegressionCalculator(series);
    case RegressionMedMed: return new CGMedmedLinearRegressionCalculator(series);
    case RegressionABExponential: return new CGabExponentialRegressionCalculator(series);
    case RegressionSinusoidal: return new CGSinusoidalRegressionCalculator(series);
    case RegressionLogistic: return new CGLogisticRegressionCalculator(series);
    default: return nullptr;
    }
}
