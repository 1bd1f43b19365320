// The calculations of StatCalculation over the numeric kernel: one- and
// two-variable statistics, the regressions and the box summary.
#include <cstring>

#include "apps/stat-engine/StatCalculation.h"
#include "kernel/regression/LineRegressions.h"
#include "kernel/regression/LogisticReg.h"
#include "kernel/regression/MedMedFit.h"
#include "kernel/regression/PolynomialRegression.h"
#include "kernel/regression/ResidualMeanSquare.h"
#include "kernel/regression/SineRegression.h"
#include "kernel/statistics/MinMax.h"
#include "kernel/statistics/Modes.h"
#include "kernel/statistics/OneVariable.h"
#include "kernel/statistics/Quartiles.h"
#include "kernel/statistics/StatLists.h"
#include "system/SetupFlags.h"

namespace {

// The error carried by a failed kernel record: the value's own number,
// never 0.
int skError(const obcd* value) {
    // Callers return this number as their own result, where 0 means success, so a failed record
    // without an error number becomes 53.
    obcd v = *value;
    const int e = Cal_werror_OBC(&v);
    return e ? e : 53;
}

// An answer of 1 means failure, and the callers then read the error from the first value of the
// record.
int skVar(const CalListRef& x, const CalListRef& f, bool freq, obcd* record) {
    return freq ? Cal_VarFn(&x, &f, record) : Cal_VarF1(&x, record);
}

int skMinMax(const CalListRef& x, const CalListRef& f, bool freq, obcd* min, obcd* max) {
    return freq ? Cal_MinMax2(&x, &f, min, max) : Cal_MinMax(&x, min, max);
}

using QuartileF1 = int (*)(const CalListRef*, obcd*);
using QuartileFn = int (*)(const CalListRef*, const CalListRef*, obcd*);

// f1 and fn must be the two forms of the same quartile, since freq alone decides which one runs.
int skQuartile(QuartileF1 f1, QuartileFn fn, const CalListRef& x, const CalListRef& f, bool freq, obcd* result) {
    return freq ? fn(&x, &f, result) : f1(&x, result);
}

// The kernel's regression record laid into the result area, MSe after it.
void skZero(obcd* result, int count) { std::memset(result, 0, sizeof(obcd) * static_cast<size_t>(count)); }

// Only a break or a lack of memory in the MSe step ends the regression.
int skMse(uint16_t code, const CalListRef& x, const CalListRef& y, const CalListRef& f, bool freq, obcd* result,
          bool withR2) {
    // The kernel is handed result, so the coefficients must be in place before this call. The
    // codes are 1 to 4 for the polynomial degrees, 5 to 8 for the models of ModelRegression, 9 for
    // the sinusoidal and 10 for the logistic fit.
    obcd mse{}, r2{};
    const uint16_t e = Cal_Reg_MSeR2(code, &x, &y, &f, result, freq ? 1 : 0, &mse, &r2);
    if (e == 1 || e == 4)
        return e;
    // Reached after other errors too; slot 7 then takes whatever the kernel left in mse, and the
    // regression still counts as done.
    result[7] = mse;
    if (withR2)
        result[6] = r2;
    return 0;
}

} // namespace

// With tolerant set, a quartile that fails for a reason other than break or memory keeps its error
// value in the record and the other statistics go on. Without it, the first failing quartile ends
// the calculation.
int StatCalculation::CalculationOneVer(bool tolerant) {
    calcType = kOneVariable;
    valid = 0;
    const CalListRef x = Ref(0), f = Ref(2);
    const bool freq = UsesFrequency();
    obcd var[VAR_FIELDS];
    if (skVar(x, f, freq, var) == 1)
        return skError(&var[0]);

    obcd quartiles[3];
    const QuartileF1 f1s[3] = {Cal_Q1F1, Cal_MedF1, Cal_Q3F1};
    const QuartileFn fns[3] = {Cal_Q1Fn, Cal_MedFn, Cal_Q3Fn};
    for (int i = 0; i < 3; ++i) {
        if (skQuartile(f1s[i], fns[i], x, f, freq, &quartiles[i]) == 1) {
            unsigned short e = 0;
            // NoPassErrCheck fills e even when it answers false, so the return below can give the
            // real error number, with 53 for a value that carries none.
            if (NoPassErrCheck(&quartiles[i], &e) || !tolerant)
                return e ? e : 53;
        }
    }
    obcd min{}, max{};
    if (skMinMax(x, f, freq, &min, &max) == 1)
        return 1;

    const char modes[3] = {'\xE4', '\x91', 0};
    // The modes themselves go straight into this list in "system"; the record keeps only their
    // number and frequency.
    const CalListRef modeList{"system", modes};
    obcd modeN{}, modeF{};
    if (const uint16_t e = Cal_ModList(&x, &f, freq ? 1 : 0, &modeList, &modeN, &modeF)) {
        if (e == 1)
            return 1;
        // Any code but 1 is stored as an error value in both mode results, and the rest of the
        // record stays usable.
        Cal_seterr_OBC(e, &modeN);
        Cal_seterr_OBC(e, &modeF);
    }
    // The area is shared by every kind of calculation, so all 24 values are cleared to keep an
    // earlier, longer record from showing through.
    skZero(result, 24);
    for (int i = 0; i < VAR_FIELDS; ++i)
        result[i] = var[i];
    result[6] = min;
    result[7] = quartiles[0];
    result[8] = quartiles[1];
    result[9] = quartiles[2];
    result[10] = max;
    result[11] = modeN;
    result[12] = modeF;
    // Set last, so every early return above leaves the object marked as having no results.
    valid = 1;
    return 0;
}

int StatCalculation::CalculationTwoVer() {
    calcType = kTwoVariable;
    valid = 0;
    const CalListRef x = Ref(0), y = Ref(1), f = Ref(2);
    const bool freq = UsesFrequency();
    obcd vx[VAR_FIELDS], vy[VAR_FIELDS];
    if (skVar(x, f, freq, vx) == 1)
        return skError(&vx[0]);
    if (skVar(y, f, freq, vy) == 1)
        return skError(&vy[0]);
    uint32_t nx = 0, ny = 0;
    if (StatListCount(x, &nx) != 0 || StatListCount(y, &ny) != 0)
        return 4;
    // The sums over pairs need an x for every y, so lists of different length end with 9.
    if (nx != ny)
        return 9;
    obcd sxy{};
    // Only break and memory errors end the calculation; after another failure Σxy goes into the
    // record as the kernel left it.
    if ((freq ? Cal_xyFn(&x, &y, &f, &sxy) : Cal_xyF1(&x, &y, &sxy)) == 1) {
        unsigned short e = 0;
        if (NoPassErrCheck(&sxy, &e))
            return e;
    }
    obcd minX{}, maxX{}, minY{}, maxY{};
    // Both calls run before the loop looks at either answer. Codes other than 1 and 4 are passed
    // over.
    for (int e : {skMinMax(x, f, freq, &minX, &maxX), skMinMax(y, f, freq, &minY, &maxY)})
        if (e == 1 || e == 4)
            return e;
    skZero(result, 24);
    for (int i = 0; i < VAR_FIELDS; ++i)
        result[i] = vx[i];
    // Starts at 1 because n is shared with X: the mean of y lands in slot 6 and field 5 in slot
    // 10, just before Σxy in slot 11.
    for (int i = 1; i < VAR_FIELDS; ++i)
        result[5 + i] = vy[i];
    result[11] = sxy;
    result[12] = minX;
    result[13] = maxX;
    result[14] = minY;
    result[15] = maxY;
    valid = 1;
    return 0;
}

// Degrees outside 1 to 4 give 53. The fit writes straight into the result area, so a failure may
// leave partial values there, with valid at 0.
int StatCalculation::CalculationRegression(short degree) {
    valid = 0;
    if (degree < 1 || degree > 4)
        return 53;
    const CalListRef x = Ref(0), y = Ref(1), f = Ref(2);
    const bool freq = UsesFrequency();
    skZero(result, 24);
    if (const uint16_t e = Cal_Reg_Poly(&x, &y, &f, freq ? 1 : 0, static_cast<uint16_t>(degree), result))
        return e;
    // The setup flag only picks the type number, 3 or 14; the fit and the order of its
    // coefficients are the same.
    if (degree == 1)
        calcType = GetGSETUP_FLAG(GSETUP_LINREG_FORM) == 1 ? kLinearAB : kLinear;
    else
        calcType = static_cast<short>(degree + 3);
    // The degree doubles as the MSe code. From degree 2 on, r² in slot 6 is taken from this step;
    // for a line the value from the fit stays.
    if (const int e = skMse(static_cast<uint16_t>(degree), x, y, f, freq, result, degree >= 2))
        return e;
    valid = 1;
    return 0;
}

int StatCalculation::CalculationMedMedLine() {
    calcType = kMedMed;
    valid = 0;
    const CalListRef x = Ref(0), y = Ref(1), f = Ref(2);
    // Fitted into a separate array because the kernel's field order differs from the record's. The
    // result area is touched only after a success.
    obcd med[MED_FIELDS];
    if (const uint16_t e = Cal_Med_Med(&x, &y, &f, UsesFrequency() ? 1 : 0, med))
        return e;
    skZero(result, 24);
    result[0] = med[MED_A];
    result[1] = med[MED_B];
    // Summary points go to slots 8 to 13. Slots 2 to 7 stay zero, since no r, r² or MSe is worked
    // out here.
    const int order[6] = {MED_X1, MED_X2, MED_X3, MED_Y1, MED_Y2, MED_Y3};
    for (int i = 0; i < 6; ++i)
        result[8 + i] = med[order[i]];
    valid = 1;
    return 0;
}

namespace {

using ModelFit = uint16_t (*)(const CalListRef*, const CalListRef*, const CalListRef*, uint16_t, obcd*);

// y = a + b·ln x, a·e^(b·x), a·b^x and a·x^b: the kernel fills a, b, r, r².
int skModel(ModelFit fit, uint16_t code, const CalListRef& x, const CalListRef& y, const CalListRef& f, bool freq,
            obcd* result) {
    std::memset(result, 0, sizeof(obcd) * 24);
    if (const uint16_t e = fit(&x, &y, &f, freq ? 1 : 0, result))
        return e;
    // Passes false for withR2, so the r² that the fit put in slot 6 is kept.
    return skMse(code, x, y, f, freq, result, false);
}

} // namespace

int StatCalculation::ModelRegression(short type) {
    struct Model {
        short type;
        ModelFit fit;
        uint16_t code;
    };
    // A new model needs a row here as well as a case in Calculation; a type without a row gives 53
    // and leaves calcType alone.
    static const Model kModels[] = {{kLogarithmic, Cal_Log_Reg, 5},
                                    {kExponential, Cal_Exp_Reg, 6},
                                    {kPowerBase, Cal_bExp_Reg, 7},
                                    {kPower, Cal_Power_Reg, 8}};
    valid = 0;
    for (const Model& m : kModels) {
        if (m.type != type)
            continue;
        calcType = type;
        const int e = skModel(m.fit, m.code, Ref(0), Ref(1), Ref(2), UsesFrequency(), result);
        valid = e == 0;
        return e;
    }
    return 53;
}

int StatCalculation::CalculationLogRegression() { return ModelRegression(kLogarithmic); }
int StatCalculation::CalculationExpRegression() { return ModelRegression(kExponential); }
int StatCalculation::CalculationBExpRegression() { return ModelRegression(kPowerBase); }
int StatCalculation::CalculationPowerRegression() { return ModelRegression(kPower); }

// The sinusoidal and logistic fits take no frequencies.
int StatCalculation::CalculationSinRegression() {
    calcType = kSinusoidal;
    valid = 0;
    // none only fills the frequency argument of skMse; the false passed with it sets the kernel's
    // frequency flag to 0.
    const CalListRef x = Ref(0), y = Ref(1), none{"", ""};
    skZero(result, 24);
    if (const uint16_t e = Cal_Sin_Reg(&x, &y, result))
        return e;
    if (const int e = skMse(9, x, y, none, false, result, false))
        return e;
    valid = 1;
    return 0;
}

int StatCalculation::CalculationLogisticRegression() {
    calcType = kLogistic;
    valid = 0;
    const CalListRef x = Ref(0), y = Ref(1), none{"", ""};
    skZero(result, 24);
    if (const uint16_t e = Cal_Logistic_Reg(&x, &y, result))
        return e;
    // The fit leaves its residual sum of squares in the fifth value; the
    // model has no d or e.
    skZero(result + 3, 2);
    // Must follow the clearing, because the kernel is handed the same array and would otherwise
    // find the sum of squares in slot 4.
    if (const int e = skMse(10, x, y, none, false, result, false))
        return e;
    valid = 1;
    return 0;
}
