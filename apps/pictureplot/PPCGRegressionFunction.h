// A regression curve on a picture-plot graph: the chart layer's curve with
// the picture plot's calculators, fitted for the graph it is on (the t-x
// and t-y graphs fit only the leading rows), or the copy of a graph
// function py1..py5, which is never fitted.
#pragma once

#include "apps/charts/CGRegressionFunction.h"

class gobject;

class PPCGRegressionFunction : public CGRegressionFunction {
public:
    // Takes the calculator.
    explicit PPCGRegressionFunction(CGRegressionCalculator* calculator);

    // mode 0 the x-y graph, 1 t-x, 2 t-y, 3 a graph function's copy.
    void EvaluateFunction(bool showResults, int mode);
    // mode 3 with a source curve: its text is taken; otherwise a fit.
    void EvaluateFunction(bool showResults, int mode, gobject* source);
    bool IsFunctionCopy() const;

    // The graph function py<number> this curve copies, 0 for a fit.
    int functionNumber = 0;
};
