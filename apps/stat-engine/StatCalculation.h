// One statistics calculation: the X, Y and frequency lists, the kind of
// calculation, the numeric kernel run over the lists and the result record.
// Callers set the lists and the type, call Calculation, store the results
// (SetSystemMeomory) and then may write residuals, copy the regression
// formula to a graph function and record the regression as the previous
// regression StatGraph (PreviousAto). The results of the last calculation as
// a whole live in main memory: the 89 result variables of "system" (reals
// named by 2-byte codes with lead byte 0xE4, the residual and mode lists
// among them), "STATANS" and the type in "STATCALC".
#pragma once

#include "kernel/common/CalListRef.h"
#include "numbers/obcd.h"

// Result records, position k the k-th value.
// One-variable: n, mean, Σx, Σx², σx, sx, min, Q1, median, Q3, max, number
// of modes, their frequency.
struct CalcOneVariable {
    obcd value[13];
};
// Two-variable: n, x̄, Σx, Σx², σx, sx, ȳ, Σy, Σy², σy, sy, Σxy, minX, maxX,
// minY, maxY.
struct CalcTwoVariable {
    obcd value[16];
};
// Regression: a, b, c, d, e, r, r², MSe, then the med-med summary points
// x1, x2, x3, y1, y2, y3. Types 3 and 14 alike hold the slope first.
struct CalcResression {
    obcd value[14];
};
// Box summary: (unused), min, lower whisker end, Q1, median, Q3, upper
// whisker end, max, lower fence, upper fence; whether values lie beyond
// each fence.
struct CalcMedBox {
    obcd value[10];
    unsigned char lowerOutliers;
    unsigned char upperOutliers;
};

// The results of a test, an interval or a distribution as loaded back from
// the result variables: the flags taken from "STATCALC" and the values in
// the order the result display lists them.
struct APCalcRecord {
    unsigned char summary = 0;  // the sample was given as summary values
    unsigned char pooled = 0;   // pooled standard deviation
    unsigned char oneBound = 0; // inverse normal with one bound
    int condition = 1;          // 1 ≠, 2 >, 3 <
    obcd value[24] = {};
    int count = 0;
};

class StatCalculation {
public:
    enum Type : short {
        kNone = 0,
        kOneVariable = 1,
        kTwoVariable = 2,
        kLinear = 3,
        kMedMed = 4,
        kQuadratic = 5,
        kCubic = 6,
        kQuartic = 7,
        kLogarithmic = 8,
        kExponential = 9,
        kPowerBase = 10,
        kPower = 11,
        kSinusoidal = 12,
        kLogistic = 13,
        kLinearAB = 14,
        kMedBox = 20,
        kModBox = 21,
    };

    StatCalculation();

    // Deletes every result variable and "STATANS" and records no
    // calculation; called on an object it also drops that object's results
    // and the regressions the open result displays would show again.
    static void ResetCalc();
    // The 89 result codes in the order they are deleted.
    static const unsigned short* ResultCodes(int* count);

    // A null or over-long name (more than 8 bytes) gives an empty one.
    void SetFileNameX(const char* folder, const char* name, bool reset);
    void SetFileNameY(const char* folder, const char* name, bool reset);
    // A null folder or name: no frequency list.
    void SetFileNameF(const char* folder, const char* name, bool noFrequency, bool reset);
    void GetFileNameX(char* folder, char* name) const;
    void GetFileNameY(char* folder, char* name) const;
    void GetFileNameF(char* folder, char* name, bool* noFrequency) const;
    void SetCalcType(short type, bool reset);
    short GetCalcType() const { return calcType; }
    unsigned short GetCalcFlags() const { return calcFlags; }
    bool IsValid() const { return valid != 0; }

    // Runs the calculation of the current type: 0 or an error number. On
    // success the hidden copies of expression lists stay until the caller
    // has stored the results and made the residuals (DelAllOBCDfile).
    int Calculation(bool reset);

    // Store the results into the result variables (0, or 4 after which no
    // results remain) and load them back (0, or 33).
    int SetSystemMeomory();
    int GetSystemMeomory();

    void GetAnswer(CalcOneVariable* record) const;
    void GetAnswer(CalcTwoVariable* record) const;
    void GetAnswer(CalcResression* record) const;
    void GetAnswer(CalcMedBox* record) const;
    void GetAnswer(CalcOneVariable* one, CalcTwoVariable* two, CalcResression* regression) const;
    void GetAnswer(APCalcRecord* record) const;
    // A regression record given rather than calculated (the result
    // display's formula copy); the results stay marked not valid.
    void SetAnswer(const CalcResression* record);

    // y of the regression of the current type at x; other types give x.
    void RegressionCalcY(const obcd* x, obcd* y) const;
    // The residuals of the regression into folder\name (and nothing into
    // the residual list E4 63, which this deletes): 0 or an error number.
    int MakeResidualList(const char* folder, const char* name);
    // The regression formula as graph function y`yn`; true on success, and
    // true doing nothing for yn 0 or a type that is no regression.
    bool MakeFormula(int yn, bool flag);
    // Why the last MakeFormula failed: the store's error, 32 when the
    // regression gives no formula; 0 after a success.
    int FormulaError() const { return formulaError; }

    // Hidden copies of lists that hold expressions ("staHCALX", "staHCALY",
    // "staHCALF" in "@APLWORK"); kind 0 X, 1 Y, 2 frequency; op 0 make,
    // 1 delete.
    int ToOBCD(int type);
    int ToOBCDfile(int kind) { return ToOBCDfileAccess(kind, 0); }
    int ToOBCDfileAccess(int kind, int op);
    void DelAllOBCDfile();

    int CalculationOneVer(bool tolerant);
    int CalculationTwoVer();
    int CalculationRegression(short degree);
    int CalculationMedMedLine();
    int CalculationLogRegression();
    int CalculationExpRegression();
    int CalculationBExpRegression();
    int CalculationPowerRegression();
    int CalculationSinRegression();
    int CalculationLogisticRegression();
    int CalculationMedBox(bool fences);

    // err := the value's error number; true when that is 1 (break) or 4
    // (memory), which end any calculation.
    static bool NoPassErrCheck(const obcd* value, unsigned short* err);
    // The condition of a test from bits 8-10 of its flags: 1 → 2, 2 → 3,
    // anything else 1.
    static int GetApStatCondition(int flags);

private:
    void DropResults();
    CalListRef Ref(int kind) const;
    bool UsesFrequency() const;
    // y = a + b·ln x, a·e^(b·x), a·b^x and a·x^b.
    int ModelRegression(short type);

    char xFolder[9] = {}, xName[9] = {};
    char yFolder[9] = {}, yName[9] = {};
    char fFolder[9] = {}, fName[9] = {};
    short calcType = 0;
    unsigned short calcFlags = 0;
    // Which lists are read from their hidden copies.
    bool hidden[3] = {};
    unsigned char noFrequency = 1;
    // The result area: large enough for every record.
    obcd result[24] = {};
    unsigned char boxFlags[2] = {};
    APCalcRecord test;
    unsigned char valid = 0;
    int formulaError = 0;
};

// Switches the previous-regression StatGraph (entry 0 of "STATSYS") off.
void PreviousMae();
// Records a regression as the previous-regression StatGraph (types 3-14;
// another type switches it off); types 1 and 2 answer type - 1 and leave it.
int PreviousAto(StatCalculation* calculation);
// The regression graph type of a calculation type (0 for none).
int GetGraphType(int type);
// Rounded BCD operations in place on the first operand: the rounding's
// error number.
unsigned short Stat_Cal_add(obcd* a, obcd* b);
unsigned short Stat_Cal_sub(obcd* a, obcd* b);
unsigned short Stat_Cal_mul(obcd* a, obcd* b);
unsigned short Stat_Cal_div(obcd* a, obcd* b);
unsigned short Stat_Cal_pow(obcd* a, obcd* b);
unsigned short Stat_Cal_log(obcd* a);
unsigned short Stat_Cal_exp(obcd* a);
unsigned short Stat_Cal_sin(obcd* a);
unsigned short Stat_Cal_sinRAD(obcd* a);
unsigned short Stat_Cal_sqrt(obcd* a);
// True when r lies between p and q, ends included, in either order.
bool CompOBCD3(const obcd* p, const obcd* q, const obcd* r);

// A reset tells the result displays open in the statistics application,
// which stands above this folder, to forget what they show
// (CalcResultDisp::ForgetResults); the application fills this table when
// the program loads.
struct StatCalculationHooks {
    void (*forgetResults)() = nullptr;
};
StatCalculationHooks& statCalculationHooks();
