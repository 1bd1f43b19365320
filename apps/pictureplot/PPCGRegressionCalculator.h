// The regressions of the picture plot's graphs: the chart layer's
// calculators with the picture plot's rules. A point counts only with both
// its x and its y (the exponential kinds and the power kind keep their own
// rules); the polynomial of degree 5, and one over x values the graph
// scales by a power of ten, is fitted by least squares on x centred and
// scaled to [-1, 1], so that x values far from 0 keep their digits.
#pragma once

#include "apps/charts/CGRegressionCalculator.h"
#include "apps/charts/CalcGraphDataViews.h"

// The curve of a graph function copied onto the graph.
constexpr int RegressionFunction = 13;

// The picture plot's calculator of a kind (1 to 12; 13 a graph function's
// curve, which computes nothing), or null for another kind.
CGRegressionCalculator* NewPPRegressionCalculator(int kind, const PCalcGraphData& series);

// A row without x or without y.
bool PPRowUnusable(CalcGraphData& series, int row);

// The x-y series of a fit cut to its leading rows: the t-x and t-y graphs
// fit only the rows before the first one without a value.
class PPLeadingRowsUnion : public CalcGraphDataUnion {
public:
    PPLeadingRowsUnion(const CalcGraphDataUnion& whole, int rows);
    int NRows() override;

    int rows;
};

// The number of leading rows of the series that hold column 1.
int PPLeadingRows(CalcGraphData& series);

class PPCGLinearRegressionCalculator : public CGLinearRegressionCalculator {
public:
    using CGLinearRegressionCalculator::CGLinearRegressionCalculator;
    bool UnusableData(int row) override { return PPRowUnusable(*series, row); }
};

class PPCGPolynomialRegressionCalculator : public CGPolynomialRegressionCalculator {
public:
    using CGPolynomialRegressionCalculator::CGPolynomialRegressionCalculator;
    bool UnusableData(int row) override { return PPRowUnusable(*series, row); }
    bool RegressionCurve(QDExpression& curve, QDExpression& formula, bool showResults) override;
    // Least squares in the graph's coordinates: degree + 1 coefficients,
    // the constant first; false for a missing value anywhere or a singular
    // system.
    bool CentredCoefficients(SCReal* coefficients);
};

class PPCGExponentialRegressionCalculator : public CGExponentialRegressionCalculator {
public:
    using CGExponentialRegressionCalculator::CGExponentialRegressionCalculator;
};

class PPCGLogarithmicRegressionCalculator : public CGLogarithmicRegressionCalculator {
public:
    using CGLogarithmicRegressionCalculator::CGLogarithmicRegressionCalculator;
    bool UnusableData(int row) override { return PPRowUnusable(*series, row); }
};

class PPCGPowerRegressionCalculator : public CGPowerRegressionCalculator {
public:
    using CGPowerRegressionCalculator::CGPowerRegressionCalculator;
};

class PPCGMedmedLinearRegressionCalculator : public CGMedmedLinearRegressionCalculator {
public:
    using CGMedmedLinearRegressionCalculator::CGMedmedLinearRegressionCalculator;
    bool UnusableData(int row) override { return PPRowUnusable(*series, row); }
};

class PPCGabExponentialRegressionCalculator : public CGabExponentialRegressionCalculator {
public:
    using CGabExponentialRegressionCalculator::CGabExponentialRegressionCalculator;
};

class PPCGSinusoidalRegressionCalculator : public CGSinusoidalRegressionCalculator {
public:
    using CGSinusoidalRegressionCalculator::CGSinusoidalRegressionCalculator;
    bool UnusableData(int row) override { return PPRowUnusable(*series, row); }
};

class PPCGLogisticRegressionCalculator : public CGLogisticRegressionCalculator {
public:
    using CGLogisticRegressionCalculator::CGLogisticRegressionCalculator;
    bool UnusableData(int row) override { return PPRowUnusable(*series, row); }
};

// A graph function's curve: its text is copied, nothing is fitted.
class PPCGFunctionRegressionCalculator : public CGRegressionCalculator {
public:
    using CGRegressionCalculator::CGRegressionCalculator;
    bool RegressionCurve(QDExpression&, QDExpression&, bool) override { return false; }
    bool UnusableData(int row) override { return PPRowUnusable(*series, row); }
    int Type() override { return RegressionFunction; }
};
