// The curves a chart draws over its data: the curve of a regression (it
// owns its calculator, draws the fit in the chart's coordinates and keeps
// the formula in the user's units), and a function given in the user's
// units drawn over a series scaled by powers of ten.
#pragma once

#include "apps/charts/CGRegressionCalculator.h"
#include "apps/geometry-objects/GFunction.h"
#include "apps/graphics/GraphKinds.h"

struct RegressionDescription;

class CGRegressionFunction : public gfunction {
public:
    // The kind by which a chart finds its regression curves.
    static constexpr graph_element_type kRegressionCurve = 101;

    // Takes the calculator.
    explicit CGRegressionFunction(CGRegressionCalculator* calculator);
    ~CGRegressionFunction() override;

    graph_element_type ce_type() const override { return kRegressionCurve; }
    // The fit again: without enough data the curve neither exists nor
    // shows; a failed fit exists without showing.
    void EvaluateFunction(bool showResults);
    // The kind and the series column of the stored description.
    void GetDescription(RegressionDescription& description, bool mapped);
    // The formula with 4 significant digits (the stored one keeps them all).
    QDString AsString();
    QDString RegressionText() override { return AsString(); }

    CGRegressionCalculator* calculator;
    QDExpression formula;
};

// A function of x in the user's units drawn on a chart in its units: x is
// unscaled before the function, y scaled after it.
class CGScaledGraph : public SimpleGraph {
public:
    // Takes the function.
    CGScaledGraph(SCFunction* function, const PCalcGraphData& series);
    SCReal X(SCReal t) override { return t; }
    SCReal Y(SCReal t) override;
    Graph* clone() override;

    PCalcGraphData series;
};

// A function pasted onto a chart as text.
class CGScaledFunction : public gfunction {
public:
    CGScaledFunction(const QDString& text, const PCalcGraphData& series);
};
