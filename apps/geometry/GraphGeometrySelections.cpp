/*
 * Shows and copies the graphs selected in a drawing, and replaces their formulas. The methods look
 * the object up again through Object(0) and a cast, so a selection of another kind yields empty
 * text, the base's behaviour or a refusal. A curve changes in two ways: the OwnDisplay methods go
 * through one shared dialog step that works on a copy, and the OnLockConstraint methods parse
 * typed text before they touch the object. The dialog path hands its error message back in a
 * string, while the typed path shows a message box itself.
 */
#include "apps/geometry/GraphGeometrySelections.h"

#include <memory>

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-objects/GFunction.h"
#include "apps/geometry-objects/GParametricCurve.h"
#include "apps/geometry-objects/GPointPlot.h"
#include "apps/geometry-objects/GeoGraphDialog.h"
#include "apps/geometry-objects/GeometrySelectionText.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/geometry/GeometrySelectorButtons.h"
#include "apps/graphics/Graph.h"
#include "cas/kernel/QDExpression.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/MatrixMathObject.h"
#include "mathedit/StringMathObject.h"
#include "system/Messages.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"

QDDropDownButton* PointPlotGeometrySelection::GetSelectorButton() {
    return MakeSelectorButton(selector_items::kPointPlot);
}

QDString PointPlotGeometrySelection::AsString(uint16_t) {
    auto* plot = dynamic_cast<gpointplot*>(Object(0));
    return plot ? plot->AsString() : QDString();
}

void PointPlotGeometrySelection::AsMathInput(CLinearMathObject& result) {
    auto* plot = dynamic_cast<gpointplot*>(Object(0));
    if (plot) result = plot->AsMathInput();
    else GeometrySelection::AsMathInput(result);
}

// ---- function, polar and parametric graphs ---------------------------------

namespace {

// The graph dialog step the three graph kinds share: only the dialog item
// of an existing graph opens it. The dialog edits a copy; the object takes
// the copy's data only when its range and formula can be plotted, so a
// cancelled or unusable edit leaves the drawing as it was.
bool FunctionOwnDisplay(SingleEntityGeometrySelection& s, GeometryModuleWindow* window, QDString& text) {
    // Emptied first, so that after a false result an empty text means there is nothing to report,
    // as after a cancel, and a filled one is the error message.
    text = QDString();
    gobject* o = s.Object(0);
    if (!o || !o->exists() || s.DisplayType() != kSelectDialog) return false;
    // Set from here until the dialog returns. The early return for a wrong kind of object has to
    // clear it too, or the window would go on counting the dialog as open.
    if (window) window->graphDialogOpen = true;
    const geometry_type t = o->type();
    auto* graph = dynamic_cast<ggraph*>(o);
    if (!graph || (t != gtype::kFunction && t != gtype::kPolar && t != gtype::kParametric)) {
        if (window) window->graphDialogOpen = false;
        return false;
    }
    // Owns the edited copy, which is thus freed on every return below. Null means that no edit
    // came back.
    std::unique_ptr<ggraph> edited(OnGeoGraphDialog(graph, false));
    if (window) window->graphDialogOpen = false;
    if (!edited) return false;
    // The range is judged before the formula, so when both are bad the message is the one for the
    // range.
    const SWInterval range = edited->graph() ? edited->graph()->ParameterDomain() : SWInterval();
    if (!edited->graph() || !range.IsValidPlottingRange()) {
        text = QDString(GetLang(349));
        return false;
    }
    if (!edited->is_valid()) {
        text = QDString(GetLang(1667));
        return false;
    }
    GeometryDocument* document = window ? window->Document() : nullptr;
    // The whole drawing's state, not the engine's alone: the window's Undo
    // swaps the animation and the default properties back as well.
    if (document) document->SaveStateForUndo();
    // Must come after the state is saved, or Undo would hold the new curve instead of the old one.
    graph->copy_data(edited.get());
    if (graph->graph()) graph->graph()->SetParameterDomain(range);
    graph->SetChangedByUser(true);
    edited.reset();
    // Without a window the edit still reaches the object; the notice to the document, the undo
    // button and the redraw are left out.
    if (window) {
        if (document) document->OnChangedData(window);
        window->ActivateUndo();
        window->FullRedraw();
    }
    return true;
}

void InvalidFunction() {
    KitMessageWindow box(GetLang(340), nullptr, GetLang(1667), 34, 0, nullptr, 0, MessageWindowPlain);
    box.Execute();
}

// The typed text parsed without evaluation; false for a parse error.
bool Parse(const QDString& text, QDExpression& out) {
    // The result is assigned even when parsing fails, so callers may use it only after true. A
    // parse without an error code must also have left a usable expression.
    int code = 0, position = 0;
    out = QDExpression(text, &code, 0, &position, 1);
    return code == 0 && out.HasUsableExpression();
}

} // namespace

// The leading :: picks the global function; without it the name would find this member and call
// itself without end.
bool FunctionGeometrySelection::IsAcceptableFunction(const QDExpression& e) { return ::IsAcceptableFunction(e); }

QDString FunctionGeometrySelection::CleanString(const QDString& text) {
    const char* s = text.Text();
    if (!s) return text;
    // Skips blanks, "r" and "y" in any number and order until something else appears. " y = x+1"
    // gives " x+1" with its blank kept, while "y+1" stops at the plus and "x=2" at the x, so both
    // come back whole.
    for (const char* p = s; *p;) {
        if (*p == ' ' || *p == 'r' || *p == 'y') {
            ++p;
            continue;
        }
        if (*p == '=') return QDString(p + 1);
        break;
    }
    return text;
}

QDDropDownButton* FunctionGeometrySelection::GetSelectorButton() { return MakeSelectorButton(selector_items::kGraph); }

namespace {

// The engine type of a chart's regression curve.
constexpr graph_element_type kRegressionCurveType = 101;

// The picture-plot windows show a regression's own curve when it has no
// fitted formula; everywhere else a regression curve shows its formula.
bool InPicturePlot() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    QDModuleWindow* active = frame ? frame->ActiveWindow() : nullptr;
    return active && (active->ModuleType() == 243 || active->ModuleType() == 244);
}

} // namespace

QDString FunctionGeometrySelection::AsString(uint16_t) {
    auto* f = dynamic_cast<gfunction*>(Object(0));
    if (!f) return QDString();
    QDString text(f->type() == gtype::kPolar ? "r=" : "y=");
    QDString formula;
    const bool regression = f->ce_type() == kRegressionCurveType;
    if (regression) formula = f->RegressionText();
    // An ordinary graph shows its own formula. A regression without fitted text falls back to its
    // curve in a picture plot, but elsewhere shows a bare "y=".
    if (!regression || (formula.IsEmpty() && InPicturePlot())) formula = f->AsString();
    text += formula;
    return text;
}

// Copies the shown text, prefix included, as one string object.
void FunctionGeometrySelection::AsMathInput(CLinearMathObject& result) {
    result = CLinearMathObject(new StringMathObject(AsString(0)));
}

bool FunctionGeometrySelection::OwnDisplay(GeometryModuleWindow* window, QDString& text) {
    // This further test runs after the shared step has taken the edit over. A false result with a
    // message can therefore come with a changed curve, whose earlier state was saved for Undo.
    if (!FunctionOwnDisplay(*this, window, text)) return false;
    auto* f = dynamic_cast<gfunction*>(Object(0));
    if (f && !IsAcceptableFunction(f->expression())) {
        text = QDString(GetLang(1667));
        return false;
    }
    return true;
}

bool FunctionGeometrySelection::OnLockConstraint(constraint_engine* engine, QDString* text) {
    auto* f = dynamic_cast<gfunction*>(Object(0));
    QDExpression parsed;
    // The null tests stand first because the text is dereferenced right after them. An optional
    // prefix is dropped before parsing, so "y=x+1" and "x+1" are read alike.
    if (!f || !text || !Parse(CleanString(*text), parsed) || !IsAcceptableFunction(parsed)) {
        InvalidFunction();
        return false;
    }
    // The curve receives the parsed expression written out again, not the characters as typed.
    f->set_function(parsed.AsString());
    f->SetChangedByUser(true);
    if (engine) {
        engine->set_dirty();
        engine->resolve_constraints();
    }
    return true;
}

// Uses the shared step alone, without the IsAcceptableFunction test that the base class adds after
// it.
bool PolarFunctionGeometrySelection::OwnDisplay(GeometryModuleWindow* window, QDString& text) {
    return FunctionOwnDisplay(*this, window, text);
}

QDDropDownButton* ParametricCurveGeometrySelection::GetSelectorButton() {
    return MakeSelectorButton(selector_items::kGraph);
}

QDString ParametricCurveGeometrySelection::AsString(uint16_t) {
    auto* c = dynamic_cast<gparametric_curve*>(Object(0));
    return c ? c->AsString() : QDString();
}

void ParametricCurveGeometrySelection::AsMathInput(CLinearMathObject& result) {
    auto* c = dynamic_cast<gparametric_curve*>(Object(0));
    if (!c) {
        GeometrySelection::AsMathInput(result);
        return;
    }
    auto* cells = new SMathInputArray(2, 1);
    cells->SetElement(0, 0, c->XAsMathInput());
    cells->SetElement(1, 0, c->YAsMathInput());
    result = CLinearMathObject(new MatrixMathObject(CLinearMathObject(cells)));
}

bool ParametricCurveGeometrySelection::OwnDisplay(GeometryModuleWindow* window, QDString& text) {
    return FunctionOwnDisplay(*this, window, text);
}

bool ParametricCurveGeometrySelection::OnLockConstraint(constraint_engine* engine, QDString* text) {
    auto* c = dynamic_cast<gparametric_curve*>(Object(0));
    QDString xs, ys;
    QDExpression x, y;
    // The parsed x and y serve only as a test; the curve is given the two texts themselves. The
    // graph must exist because its parameter range is read below.
    if (!c || !text || !StringAsPoint(text, xs, ys) || !Parse(xs, x) || !Parse(ys, y) || !c->graph()) {
        InvalidFunction();
        // The assignment is also the return value, so the lock state and the answer cannot differ.
        return m_locked = false;
    }
    // A typed pair carries no range, so the curve keeps the one it has.
    c->set_curve(xs, ys, c->graph()->ParameterDomain());
    c->SetChangedByUser(true);
    if (engine) {
        engine->set_dirty();
        engine->resolve_constraints();
    }
    return m_locked = true;
}
