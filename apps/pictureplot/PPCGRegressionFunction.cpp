/*
 * Turns a calculator's result into the text, existence and visibility of a curve. A fit may run on
 * a shortened view of the series; a copy takes its source's text, provided that the source is a
 * function attached to a graph.
 */
#include "apps/pictureplot/PPCGRegressionFunction.h"

#include "apps/pictureplot/PPCGRegressionCalculator.h"

PPCGRegressionFunction::PPCGRegressionFunction(CGRegressionCalculator* c) : CGRegressionFunction(c) {}

bool PPCGRegressionFunction::IsFunctionCopy() const {
    return calculator && calculator->Type() == RegressionFunction;
}

void PPCGRegressionFunction::EvaluateFunction(bool showResults, int mode) {
    if (!calculator) return;
    // The t-x and t-y graphs fit the rows up to the first without a value.
    PCalcGraphData whole = calculator->series;
    auto* xy = dynamic_cast<CalcGraphDataUnion*>(whole.Get());
    if ((mode == 1 || mode == 2) && xy)
        calculator->series = PCalcGraphData(new PPLeadingRowsUnion(*xy, PPLeadingRows(*xy)));
    // Too few points make the curve not exist, while a fit that fails below leaves it existing but
    // hidden.
    if (!calculator->HasEnoughData()) {
        set_exists(false);
        set_ui(kVisible, false);
    } else {
        QDExpression drawn;
        if (calculator->RegressionCurve(drawn, formula, showResults)) {
            set_function(drawn.AsString());
            set_exists(true);
            set_ui(kVisible, true);
        } else {
            set_exists(true);
            set_ui(kVisible, false);
        }
    }
    // Both outcomes pass here, so the next fit starts from the whole series and can use rows
    // filled in since.
    calculator->series = whole;
}

void PPCGRegressionFunction::EvaluateFunction(bool showResults, int mode, gobject* source) {
    auto* f = dynamic_cast<gfunction*>(source);
    if (mode == 3 && f && f->graph()) {
        const QDString text = f->gfunction::AsString();
        set_function(text);
        set_exists(true);
        set_ui(kVisible, true);
        return;
    }
    EvaluateFunction(showResults, mode);
}
