// The regression curves of the picture plot's graphs.
#include <vector>

#include "apps/pictureplot/PPCGRegressionCalculator.h"
#include "apps/pictureplot/PPCGRegressionFunction.h"
#include "apps/pictureplot/PPCalcGraph.h"
#include "apps/geometry-engine/GobList.h"
#include "core/storage/ClibVariables.h"

namespace {

constexpr int kLastFittedKind = 12;

// The curves are gathered into a separate vector, so refitting them does not run inside a walk
// over the live list. The ce_type test is what allows the static cast.
std::vector<CGRegressionFunction*> CurvesOf(gob_list* list) {
    std::vector<CGRegressionFunction*> out;
    if (!list) return out;
    for (gobject* o : list->live())
        if (o->ce_type() == CGRegressionFunction::kRegressionCurve) out.push_back(static_cast<CGRegressionFunction*>(o));
    return out;
}

// Gives a new curve its look and adds it to the list, unselected. Without a list the curve is left
// to the caller, who still gets the pointer.
void PlaceCurve(gob_list* list, CGRegressionFunction* curve, unsigned short colour) {
    curve->set_selected(false);
    curve->set_thickness(3);
    curve->line_color = colour;
    curve->chara_color = colour;
    // New since the last saved state: an undo takes it away again.
    curve->set_deletion_state(gobject::kAdded);
    if (list) list->add(curve);
}

} // namespace

gobject* PPCalcGraph::AddRegression(int kind, bool showResults, unsigned short colour, int mode) {
    // Kind 13, the copy of a graph function, is refused here; the overload with a source accepts
    // it.
    if (kind < RegressionLinear || kind > kLastFittedKind) return nullptr;
    PCalcGraphData d;
    if (!GetRegressionData(d)) return nullptr;
    CGRegressionCalculator* calculator = NewPPRegressionCalculator(kind, d);
    if (!calculator) return nullptr;
    // No curve has taken the calculator yet, so it must be deleted here. From the next step on it
    // belongs to the curve.
    if (!calculator->HasEnoughData()) {
        delete calculator;
        return nullptr;
    }
    auto* curve = new PPCGRegressionFunction(calculator);
    // The display is lent for this one evaluation and has to be set before it.
    calculator->resultDisplay = resultDisplay;
    curve->EvaluateFunction(showResults, mode);
    // Later refits show nothing.
    calculator->resultDisplay = nullptr;
    PlaceCurve(curveList, curve, colour);
    // A curve is returned even if the fit itself failed; EvaluateFunction has then left it hidden.
    return curve;
}

gobject* PPCalcGraph::AddRegression(int kind, bool showResults, unsigned short colour, int mode, gobject* source,
                                    int number) {
    // There is no check for enough data up front as in the other overload: a copied function needs
    // no points, and a fit makes that check inside EvaluateFunction.
    if (kind < RegressionLinear || kind > RegressionFunction) return nullptr;
    PCalcGraphData d;
    if (!GetRegressionData(d)) return nullptr;
    CGRegressionCalculator* calculator = NewPPRegressionCalculator(kind, d);
    if (!calculator) return nullptr;
    auto* curve = new PPCGRegressionFunction(calculator);
    calculator->resultDisplay = resultDisplay;
    curve->EvaluateFunction(showResults, mode, source);
    calculator->resultDisplay = nullptr;
    curve->functionNumber = number;
    PlaceCurve(curveList, curve, colour);
    return curve;
}

void PPCalcGraph::OnDataChanged(bool recompute) {
    int32_t mode = 0;
    char folder[] = "@APLWORK";
    char name[] = "@PPMODE";
    // The variable is read only when a refit is wanted. If the read fails, the curves keep their
    // present text.
    if (recompute && ClibReadValINT(folder, name, &mode) == 0) {
        for (CGRegressionFunction* c : CurvesOf(curveList)) {
            auto* own = dynamic_cast<PPCGRegressionFunction*>(c);
            // A graph function's copy is never fitted: it would lose its
            // curve at the first point plotted.
            if (own && own->IsFunctionCopy()) own->EvaluateFunction(false, 3, own);
            else if (own) own->EvaluateFunction(false, mode);
            else c->EvaluateFunction(false);
        }
    }
    // The refit is already done, so the base class is told not to recompute.
    CalcGraph::OnDataChanged(false);
}

// Takes the graph's mode from the caller, so this refit does not depend on "@PPMODE" being there.
void PPCalcGraph::OnDataChanged(bool recompute, int mode) {
    if (recompute) {
        for (CGRegressionFunction* c : CurvesOf(curveList)) {
            auto* own = dynamic_cast<PPCGRegressionFunction*>(c);
            if (own && c->AsString().ByteLength() == 0) own->EvaluateFunction(false, 3, own);
            else if (own) own->EvaluateFunction(false, mode);
            else c->EvaluateFunction(false);
        }
    }
    CalcGraph::OnDataChanged(false);
}
