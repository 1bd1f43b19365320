// Selected graphs: the formula shown with "y=" or "r=", a typed formula
// replacing the curve's, a parametric curve's pair, the typed-formula
// cleaning, the display type function and polar graphs share, and the
// graph dialog opened on a selected graph.
#include <gtest/gtest.h>

#include "SelectionTestSupport.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/GeometryTestSupport.h"
#include "apps/geometry-objects/GFunction.h"
#include "apps/geometry-objects/GParametricCurve.h"
#include "apps/geometry-objects/GeoGraphDialog.h"
#include "apps/geometry-objects/GraphDialogAnswers.h"
#include "apps/launcher/MessageWindowUser.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/geometry/GeometryObjectSelector.h"
#include "apps/geometry/GeometryStaticGlobals.h"
#include "apps/geometry/GraphGeometrySelections.h"
#include "cas/kernel/QDExpression.h"
#include "cas/support/NumericFixture.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/LinearMathObject.h"
#include "apps/shared/equation/LabeledMathWindow.h"
#include "apps/shared/equation/QDEquationLineControl.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "system/Messages.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitTestSupport.h"

using namespace geomtest;

namespace {

// An empty QDString may have a null text, which std::string cannot be built from, so it is turned
// into "".
std::string GraphText(const QDString& s) { return s.Text() ? s.Text() : ""; }

class GraphSelection : public seltest::Drawing {};

} // namespace

TEST_F(GraphSelection, CleaningATypedFormula) {
    struct Case {
        const char *typed, *clean;
    };
    // Only a leading y or r with its equals sign is cut, blanks around the letter included. The
    // blank after the sign stays, so " y = x+1" gives " x+1". In "x=y" the left side is another
    // letter and nothing is removed.
    for (const Case& c : {Case{"y=x^2", "x^2"}, Case{" y = x+1", " x+1"}, Case{"r=2sin(\xED\x6E)", "2sin(\xED\x6E)"},
                          Case{"x=y", "x=y"}, Case{"x^2", "x^2"}})
        EXPECT_EQ(GraphText(FunctionGeometrySelection::CleanString(QDString(c.typed))), c.clean) << c.typed;
    EXPECT_FALSE(FunctionGeometrySelection::IsAcceptableFunction(QDExpression("x+\xEE\x01", 0)));
    EXPECT_TRUE(FunctionGeometrySelection::IsAcceptableFunction(QDExpression("x^2", 0)));
}

TEST_F(GraphSelection, FunctionFormulaShownAndReplaced) {
    // The engine gets the object through add and the test never deletes it. The selection only
    // works on it.
    auto* f = new gfunction(QDString("x^2"));
    e.add(f);
    FunctionGeometrySelection s(f);
    EXPECT_EQ(GraphText(s.AsString(kSelectEquation)), "y=x^2");
    QDString typed("y=2x+1");
    s.SetDisplayType(kSelectEquation);
    // The typed text still has its "y=", which must not end up in the formula. The shown text then
    // gets exactly one prefix back.
    ASSERT_TRUE(s.OnLockConstraint(&e, &typed));
    EXPECT_EQ(GraphText(s.AsString(kSelectEquation)), "y=2" "\xEE\x92" "x+1");
    CLinearMathObject math;
    s.AsMathInput(math);
    ASSERT_TRUE(math.IsValidObject());
    // The math form and the plain text have to agree, since both are made from the same new
    // formula.
    EXPECT_EQ(GraphText(math->ConvertToText()), GraphText(s.AsString(0)));
    // Set on the function's selection and read back below from the polar one, which never had a
    // type set. That works only because both kinds share one value.
    s.SetDisplayType(kSelectDialog);

    auto* polar = new gpolar_function(QDString("2"), SWInterval(R("0"), R("6.28318530717958")));
    e.add(polar);
    PolarFunctionGeometrySelection r(polar);
    EXPECT_EQ(GraphText(r.AsString(kSelectEquation)), "r=2");
    EXPECT_EQ(r.LastDisplayType(), kSelectDialog) << "shared with function graphs";
}

TEST_F(GraphSelection, ParametricCurveTakesATypedPair) {
    auto* c = new gparametric_curve(QDString("cos(t)"), QDString("sin(t)"), SWInterval(R("0"), R("1")));
    e.add(c);
    ParametricCurveGeometrySelection s(c);
    EXPECT_EQ(GraphText(s.AsString(kSelectEquation)), "[cos(t),sin(t)]");
    QDString typed("[t,t^2]");
    ASSERT_TRUE(s.OnLockConstraint(&e, &typed));
    EXPECT_EQ(GraphText(s.AsString(kSelectEquation)), "[t,t^2]");
    CLinearMathObject math;
    s.AsMathInput(math);
    ASSERT_TRUE(math.IsValidObject());
    // As text the curve is a pair in one bracket, while as a math object it is a column with one
    // row for each formula.
    EXPECT_EQ(GraphText(math->ConvertToText()), "[[t],[t^2]]");

    c->set_selected(true);
    // The selector works from the selected flags in the display list. With only this curve flagged
    // it must make the parametric kind of selection, type 10.
    GeometryObjectSelector selector(&e.display_list, GeometryObjectSelector::kEverything);
    PGeometrySelection made(selector.get_current_selection());
    ASSERT_TRUE(made);
    EXPECT_EQ(made->type(), 10);
}

// ---- the graph dialog opened from a selected graph ------------------------
// The selection comes from the selector over the window's own drawing; the
// dialog is the real one, answered from the idle loop as the user would.

namespace {

using graphdialog::Answer;
using graphdialog::AnswerDialog;
using graphdialog::Press;

// Types into the dialog's window `index` (not accepted: OK takes it) and
// presses button.
std::function<void(GeoGraphDialog*)> Type(int index, const char* text, unsigned short button = 1002) {
    // The lambda runs later, from the idle loop, when Type has already returned, so it copies its
    // arguments. For text only the pointer is copied, which suits the string literals passed here.
    return [=](GeoGraphDialog* d) {
        LabeledMathWindow* w = d->line ? d->line->GetMathWindow(index) : nullptr;
        ASSERT_NE(w, nullptr);
        w->entry->SetMathOrText(text, true, false);
        Press(d, button);
    };
}

// Fixture for the dialog steps. OwnDisplay does not return until the dialog closes, so a test sets
// Answer first, and the idle handler then runs it on the open dialog.
class GraphDialogStep : public seltest::Drawing {
protected:
    void SetUp() override {
        seltest::Drawing::SetUp();
        // Fixes the language, so that messages looked up by number come out the same whatever ran
        // before.
        Qd_SetLangNo(1);
        window = std::make_unique<GeometryModuleWindow>(KitRect(0, 30, 319, 400), nullptr, nullptr, false);
        SetKitIdleHandler(AnswerDialog);
    }
    void TearDown() override {
        // The failing handler comes back first, so a dialog opened during the clean-up would be
        // noticed. Answer is cleared because its lambda may refer to locals of the finished test.
        // The window goes before the queue is drained and the base fixture ends.
        SetKitIdleHandler(kittest::failOnIdle);
        Answer() = nullptr;
        window.reset();
        kit.Drain();
        CalcBusyDispOFF();
        seltest::Drawing::TearDown();
    }
    // The graph added to the window's drawing, selected, and the selection
    // the selector makes of it on the dialog item.
    PGeometrySelection Select(gobject* graph) {
        constraint_engine& engine = window->Document()->engine;
        engine.add(graph);
        graph->set_selected(true);
        GeometryObjectSelector selector(&engine.display_list, GeometryObjectSelector::kEverything);
        PGeometrySelection s(selector.get_current_selection());
        // OwnDisplay opens the dialog only when the dialog item is the current one. The null check
        // leaves it to the test to report that no selection was made.
        if (s) s->SetDisplayType(kSelectDialog);
        return s;
    }
    kittest::Toolkit kit;
    std::unique_ptr<GeometryModuleWindow> window;
};

} // namespace

TEST_F(GraphDialogStep, AnEditedGraphReplacesTheSelectedOneAndCanBeUndone) {
    struct Case {
        gobject* graph;
        int window;
        const char *typed, *before, *after;
    };
    // The window number picks the field to type in. The parametric curve uses 1, its second
    // formula, so only that half changes: [t,t^2] becomes [t,t^3].
    const Case cases[] = {
        {new gfunction(QDString("x^2")), 0, "x^3", "y=x^2", "y=x^3"},
        {new gpolar_function(QDString("2"), SWInterval(R("0"), R("6"))), 0, "3", "r=2", "r=3"},
        {new gparametric_curve(QDString("t"), QDString("t^2"), SWInterval(R("0"), R("1"))), 1, "t^3", "[t,t^2]",
         "[t,t^3]"},
    };
    for (const Case& c : cases) {
        PGeometrySelection s = Select(c.graph);
        ASSERT_TRUE(s) << c.before;
        bool openDuring = false;
        // The flag is read from inside the answer, the only moment when the dialog is open. It has
        // to be false again once OwnDisplay returns.
        Answer() = [&, c](GeoGraphDialog* d) {
            openDuring = window->graphDialogOpen;
            Type(c.window, c.typed)(d);
        };
        // Default properties changed since the last save stay across the
        // undo of the edit.
        uint16_t(&colour)[2] = window->Document()->properties[GeometryDocument::kLineColor];
        colour[0] = 5;
        colour[1] = 9;
        // Starts with text in it to show that a successful edit empties the message.
        QDString message("left over");
        EXPECT_TRUE(s->OwnDisplay(window.get(), message)) << c.before;
        EXPECT_EQ(GraphText(message), "");
        EXPECT_TRUE(openDuring);
        EXPECT_FALSE(window->graphDialogOpen);
        EXPECT_EQ(GraphText(s->AsString(kSelectEquation)), c.after);
        EXPECT_TRUE(c.graph->get_linkable_object()->IsChangedByUser()) << c.before;
        window->Undo();
        EXPECT_EQ(GraphText(s->AsString(kSelectEquation)), c.before) << "undo brings the old curve back";
        EXPECT_EQ(colour[0], 5);
        // The graphs of earlier cases stay in the drawing, so this one is deselected to leave the
        // next case's graph as the only one selected.
        c.graph->set_selected(false);
    }
}

TEST_F(GraphDialogStep, CancelledOrUnplottableEditsLeaveTheGraph) {
    auto* polar = new gpolar_function(QDString("2"), SWInterval(R("0"), R("6")));
    PGeometrySelection s = Select(polar);
    ASSERT_TRUE(s);
    struct Case {
        std::function<void(GeoGraphDialog*)> answer;
        QDString message;
    };
    // Cancel gives no message, while the two refused edits each give their own. Typing 0 into
    // window 2 sets the end of the range equal to its start, 0, so nothing is left to plot.
    const Case cases[] = {
        {[](GeoGraphDialog* d) { Press(d, 1003); }, QDString()},
        // An empty angle range cannot be plotted.
        {Type(2, "0"), QDString(GetLang(349))},
        {Type(0, "1+\xEE\x01"), QDString(GetLang(1667))},
    };
    // The same curve goes through every case, so each one must leave it whole for the next:
    // formula, plotted graph and upper end 6.
    for (const Case& c : cases) {
        Answer() = c.answer;
        QDString message("left over");
        EXPECT_FALSE(s->OwnDisplay(window.get(), message));
        EXPECT_EQ(GraphText(message), GraphText(c.message));
        EXPECT_FALSE(window->graphDialogOpen);
        EXPECT_EQ(GraphText(s->AsString(kSelectEquation)), "r=2");
        ASSERT_NE(polar->graph(), nullptr);
        EXPECT_EQ(polar->interval().hi, R("6"));
    }
    // Any other item opens no dialog (the idle answer would fail the test).
    s->SetDisplayType(kSelectEquation);
    QDString message("left over");
    EXPECT_FALSE(s->OwnDisplay(window.get(), message));
    EXPECT_EQ(GraphText(message), "");
}

// A formula no graph can take is refused in an error window the user
// closes; the curve keeps its formula.
TEST_F(GraphSelection, RefusedFormulasAreReportedInAnErrorWindow) {
    Qd_SetLangNo(1);
    kittest::Toolkit kit;
    // The window texts are collected in static data shared between tests, so they are cleared here
    // and again before each case.
    launchertest::MessageWindowUser::seen.clear();
    launchertest::MessageWindowUser::button = 1002;
    SetKitIdleHandler(launchertest::MessageWindowUser::Press);
    auto* f = new gfunction(QDString("x^2"));
    e.add(f);
    auto* c = new gparametric_curve(QDString("t"), QDString("t^2"), SWInterval(R("0"), R("1")));
    e.add(c);
    FunctionGeometrySelection function(f);
    ParametricCurveGeometrySelection curve(c);
    struct Case {
        GeometrySelection* s;
        const char *typed, *kept;
    };
    // The function is given one formula that graphs do not accept and one that does not parse. The
    // curve is given a single formula instead of a pair, and then a pair whose second half does
    // not parse.
    for (const Case& k : {Case{&function, "y=x+\xEE\x01", "y=x^2"}, Case{&function, "y=)x", "y=x^2"},
                          Case{&curve, "t^3", "[t,t^2]"}, Case{&curve, "[t,)t]", "[t,t^2]"}}) {
        launchertest::MessageWindowUser::seen.clear();
        QDString typed(k.typed);
        EXPECT_FALSE(k.s->OnLockConstraint(&e, &typed)) << k.typed;
        // Exactly one window may appear for each refusal. This is an ASSERT because the next line
        // reads the first entry.
        ASSERT_EQ(launchertest::MessageWindowUser::seen.size(), 1u) << k.typed;
        EXPECT_EQ(launchertest::MessageWindowUser::seen[0].text, "Invalid Function");
        EXPECT_EQ(GraphText(k.s->AsString(kSelectEquation)), k.kept);
    }
    // The handler goes back to the failing one before the local toolkit is destroyed, so that
    // later tests do not close error windows unnoticed.
    SetKitIdleHandler(kittest::failOnIdle);
    kit.Drain();
}
