/*
 * Fits a regression and turns it into a drawable function, and draws typed functions over scaled
 * data. EvaluateFunction asks the calculator for two results at once: the curve to draw and the
 * formula to show. AsString prints the formula, so it reflects the last evaluation. The scaled
 * graph wraps a plain function, converting x before it and y after it.
 */
#include "apps/charts/CGRegressionFunction.h"

#include "apps/charts/SpreadsheetGraphDescription.h"
#include "apps/graphics/SCFunction.h"
#include "apps/shared/TextToMath.h"

// ---- regression curves ----------------------------------------------------------------

CGRegressionFunction::CGRegressionFunction(CGRegressionCalculator* c) : gfunction(QDString("0")), calculator(c) {}

CGRegressionFunction::~CGRegressionFunction() { delete calculator; }

void CGRegressionFunction::EvaluateFunction(bool showResults) {
    if (!calculator || !calculator->HasEnoughData()) {
        set_exists(false);
        set_ui(kVisible, false);
        return;
    }
    QDExpression curve;
    if (calculator->RegressionCurve(curve, formula, showResults)) {
        set_function(curve.AsString());
        set_exists(true);
        set_ui(kVisible, true);
    } else {
        // The old function text stays but is hidden. CalcGraph::ComputationWarning tells this case
        // from missing data by exists().
        set_ui(kVisible, false);
        set_exists(true);
    }
}

void CGRegressionFunction::GetDescription(RegressionDescription& d, bool) {
    d.type = calculator ? calculator->Type() : 0;
    d.series = calculator ? calculator->DataIndex() : 0;
}

QDString CGRegressionFunction::AsString() {
    QDExpression shown = formula;
    // Rounding and the variable swaps work in place, so the copy is detached first to keep the
    // stored formula at full precision.
    shown.OwnContents();
    shown.RoundFP(4);
    if (alg_expr_node* tree = shown.GetInternalExpression()) swap_in_realvars(tree);
    const QDString text = shown.AsString();
    if (alg_expr_node* tree = shown.GetInternalExpression()) swap_in_dummyvars(tree);
    return text;
}

// ---- functions over a scaled series ---------------------------------------------------------

CGScaledGraph::CGScaledGraph(SCFunction* function, const PCalcGraphData& s) : SimpleGraph(function), series(s) {}

SCReal CGScaledGraph::Y(SCReal t) {
    SCReal x = t;
    if (series && series->XShift() != 0) series->UnshiftXData(x);
    SCReal y = SimpleGraph::Y(x);
    if (series) series->ShiftData(y);
    return y;
}

Graph* CGScaledGraph::clone() {
    auto* copy = new CGScaledGraph(f ? f->clone() : nullptr, series);
    copy->CopyAttributes(this);
    return copy;
}

CGScaledFunction::CGScaledFunction(const QDString& text, const PCalcGraphData& series) : gfunction(text) {
    auto* own = dynamic_cast<SimpleGraph*>(graph());
    // The new graph takes over its function, so it gets a clone.
    set_graph(new CGScaledGraph(own && own->f ? own->f->clone() : nullptr, series));
}
