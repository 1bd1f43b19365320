#include "apps/charts/CalcGraphSelections.h"

#include "apps/charts/CGRegressionFunction.h"
#include "apps/geometry-objects/GFunction.h"

QDString ChartCurveSelection::AsString(uint16_t) {
    auto* f = dynamic_cast<gfunction*>(Object(0));
    if (!f) return QDString();
    // A regression draws in the chart's scaled units; its fitted formula is
    // the one in the user's. A picture plot's copy of a graph function is a
    // regression curve without a fit: its own text is the formula then.
    QDString formula;
    if (f->ce_type() == CGRegressionFunction::kRegressionCurve) formula = f->RegressionText();
    if (formula.IsEmpty()) formula = f->AsString();
    QDString text("y=");
    text += formula;
    return text;
}
