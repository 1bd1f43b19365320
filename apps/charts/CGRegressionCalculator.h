// Regressions over one series of a chart. The series is an (x, y) table,
// with frequencies in a third column when there are any; its y column is
// normally a sub-interval of the chart's scaled series. A calculator fits
// its model and gives the formula twice: in the user's units (shown and
// stored) and in the chart's coordinates (drawn), where y is scaled by
// 10^Shift() and x by 10^XShift() of the series.
//
// The models the statistics application knows are fitted by its
// calculation over three temporary lists of "system"; polynomials of
// degree 5, and polynomials over a series with an x scale, by an own least
// squares solve.
#pragma once

#include <functional>

#include "apps/charts/CalcGraphData.h"
#include "cas/kernel/QDExpression.h"

enum regression_type : int {
    RegressionLinear = 1,
    RegressionQuadratic = 2,
    RegressionCubic = 3,
    RegressionQuartic = 4,
    RegressionQuintic = 5,
    RegressionExponential = 6,
    RegressionLogarithmic = 7,
    RegressionPower = 8,
    RegressionMedMed = 9,
    RegressionABExponential = 10,
    RegressionSinusoidal = 11,
    RegressionLogistic = 12,
};

// value * 10^n, by moving the decimal exponent.
void ShiftSCRealExponent(SCReal& value, int n);
// The decimal exponent of a value.
int SCRealExponent(SCReal& value);

class CGRegressionCalculator {
public:
    explicit CGRegressionCalculator(const PCalcGraphData& series);
    // Virtual: the curve that owns a calculator deletes every kind through
    // this class.
    virtual ~CGRegressionCalculator() = default;
    CGRegressionCalculator(const CGRegressionCalculator&) = delete;
    CGRegressionCalculator& operator=(const CGRegressionCalculator&) = delete;

    // True with the model in formula (user units) and curve (chart
    // coordinates); with showResults the statistics results are shown too.
    virtual bool RegressionCurve(QDExpression& curve, QDExpression& formula, bool showResults) = 0;
    // The value of column 0 / 1 in chart coordinates; false for a hole.
    virtual bool GetX(int row, SCReal& value);
    virtual bool GetY(int row, SCReal& value);
    // A row the model cannot use (the base: no y).
    virtual bool UnusableData(int row);
    virtual int Type() { return 0; }
    // More usable points than the model's minimum less one.
    virtual bool HasEnoughData();

    int NUsableDataPoints();
    // 1 too few usable points; 2 a point the model leaves out; else 0.
    int ComputationWarning();
    // The y scale of the series: the exponent of the sub-interval the y
    // column comes from, else 0.
    int Shift();
    // The series under that sub-interval (borrowed), or null.
    CalcGraphData* UnderlyingData();
    // The column of that series that holds the y values, else 0.
    int DataIndex();
    // The statistics calculation of statType over the series; true when
    // its results were stored. The temporary lists never outlive the call.
    bool RegressionCoefficientsStatCalc(int statType, bool showResults);

    PCalcGraphData series;
    // Shows the stored results of a calculation that was asked to show
    // them (given its statistics kind), from inside the fit; unset, they go
    // to the result window beside the sheet. A graph that shows them in a
    // window of its own hands it to the calculators it makes.
    std::function<void(int statType)> resultDisplay;

protected:
    // The statistics result coefficients a, b, ... (count of them).
    bool ReadCoefficients(int count, SCReal* out);
    int MinimumPoints() { return 2; }

    // Tree builders in the operand order the formulas are shown in.
    static QDExpression X();
    static QDExpression Number(const SCReal& value);
    static QDExpression Integer(const char* text);
    static QDExpression Sum(const QDExpression& a, const QDExpression& b);
    static QDExpression Product(const QDExpression& a, const QDExpression& b);
    static QDExpression Power(const QDExpression& a, const QDExpression& b);
    static QDExpression Apply(int tag, const QDExpression& a);
    // x, or x * 10^-t for a series with an x scale.
    QDExpression ScaledX();

private:
    // The y column as a sub-interval of a union, with its column there.
    CalcGraphData* YSubinterval(int* column);
};

// a + b*x (set-up flag 51 on) or x*a + b.
class CGLinearRegressionCalculator : public CGRegressionCalculator {
public:
    using CGRegressionCalculator::CGRegressionCalculator;
    bool RegressionCurve(QDExpression& curve, QDExpression& formula, bool showResults) override;
    int Type() override { return RegressionLinear; }
};

// Degree 2 to 4 through the statistics calculation (unless the series has
// an x scale); degree 5 by the own fit.
class CGPolynomialRegressionCalculator : public CGRegressionCalculator {
public:
    CGPolynomialRegressionCalculator(const PCalcGraphData& series, int degree);
    bool RegressionCurve(QDExpression& curve, QDExpression& formula, bool showResults) override;
    int Type() override { return degree >= 2 && degree <= 4 ? degree : RegressionQuintic; }
    bool HasEnoughData() override { return NUsableDataPoints() > degree; }
    // Least squares in chart coordinates: degree + 1 coefficients, the
    // constant first; false for a hole or a singular system.
    bool RegressionCoefficients(SCReal* coefficients);

    int degree;

private:
    // a*x^n + ... + the constant, coefficients highest first.
    QDExpression StatFormula(const SCReal* coefficients, const QDExpression& x);
    // c0 + c1*x + c2*x*x + ...
    QDExpression OwnFormula(const SCReal* coefficients);
};

// a*e^(b*x); rows with y below 1e-10 are left out.
class CGExponentialRegressionCalculator : public CGRegressionCalculator {
public:
    using CGRegressionCalculator::CGRegressionCalculator;
    bool RegressionCurve(QDExpression& curve, QDExpression& formula, bool showResults) override;
    bool UnusableData(int row) override;
    int Type() override { return RegressionExponential; }
};

// a + b*ln(x).
class CGLogarithmicRegressionCalculator : public CGRegressionCalculator {
public:
    using CGRegressionCalculator::CGRegressionCalculator;
    bool RegressionCurve(QDExpression& curve, QDExpression& formula, bool showResults) override;
    int Type() override { return RegressionLogarithmic; }
};

// a*x^b; rows with x or y below 1e-10 are left out.
class CGPowerRegressionCalculator : public CGRegressionCalculator {
public:
    using CGRegressionCalculator::CGRegressionCalculator;
    bool RegressionCurve(QDExpression& curve, QDExpression& formula, bool showResults) override;
    bool UnusableData(int row) override;
    int Type() override { return RegressionPower; }
};

// x*a + b through the median-median line.
class CGMedmedLinearRegressionCalculator : public CGRegressionCalculator {
public:
    using CGRegressionCalculator::CGRegressionCalculator;
    bool RegressionCurve(QDExpression& curve, QDExpression& formula, bool showResults) override;
    int Type() override { return RegressionMedMed; }
    bool HasEnoughData() override { return NUsableDataPoints() > 2; }
};

// b^x*a; rows with y below 1e-10 are left out.
class CGabExponentialRegressionCalculator : public CGRegressionCalculator {
public:
    using CGRegressionCalculator::CGRegressionCalculator;
    bool RegressionCurve(QDExpression& curve, QDExpression& formula, bool showResults) override;
    bool UnusableData(int row) override;
    int Type() override { return RegressionABExponential; }
};

// sin(x*b + c)*a + d.
class CGSinusoidalRegressionCalculator : public CGRegressionCalculator {
public:
    using CGRegressionCalculator::CGRegressionCalculator;
    bool RegressionCurve(QDExpression& curve, QDExpression& formula, bool showResults) override;
    int Type() override { return RegressionSinusoidal; }
    bool HasEnoughData() override { return NUsableDataPoints() > 3; }
};

// c*(e^(x*(-1*b))*a + 1)^(-1).
class CGLogisticRegressionCalculator : public CGRegressionCalculator {
public:
    using CGRegressionCalculator::CGRegressionCalculator;
    bool RegressionCurve(QDExpression& curve, QDExpression& formula, bool showResults) override;
    int Type() override { return RegressionLogistic; }
    bool HasEnoughData() override { return NUsableDataPoints() > 2; }
};

// The calculator of a regression kind over series, or null for an unknown
// kind.
CGRegressionCalculator* NewRegressionCalculator(int type, const PCalcGraphData& series);
