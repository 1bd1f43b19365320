// The text a selected regression curve of a chart shows: its fitted formula
// rounded to 4 digits, in the geometry window's measurement box as in a
// picture-plot window; only a picture-plot window falls back on the curve
// it draws while the regression has no formula yet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SelectionTestSupport.h"
#include "apps/charts/CGRegressionFunction.h"
#include "apps/geometry-objects/GMExpressionString.h"
#include "apps/geometry-objects/GeometrySelection.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "cas/kernel/QDExpression.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "tests/toolkit/kit/KitTestSupport.h"
#include "tests/toolkit/widgets/FrameTestSupport.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace {

class RegressionText : public seltest::Drawing {};

// A main frame over the running calculator (main memory is the fixture's).
struct RegressionFrame : kittest::Toolkit {
    RegressionFrame() {
        frame = new QDMainFrame(KitRect(0, 0, 319, 527), 0);
        base = new frametest::TestWindow(frame, 203);
        frame->SetTopWindow(base, true);
        frame->SetBaseWindow(base);
        pm->Add(frame, 0);
        screen->EndDraw();
        Drain();
    }
    ~RegressionFrame() {
        pm->Remove(frame, 0);
        delete frame;
        QDKeyboardInstance::Destroy();
    }
    void Settle() {
        for (int round = 0; round < 50; ++round) {
            std::vector<KitMessage> pending = Drain();
            if (pending.empty()) return;
            for (KitMessage& m : pending)
                if (m.target) m.target->Message(m);
        }
    }
    QDMainFrame* frame = nullptr;
    frametest::TestWindow* base = nullptr;
};

std::string FormulaText(const QDString& s) { return s.Text() ? s.Text() : ""; }

} // namespace

TEST_F(RegressionText, TheFittedFormulaIsShownAndAPicturePlotFallsBackOnTheCurve) {
    RegressionFrame kit;
    auto* w = new GeometryModuleWindow(QDMainFrame::FullAppRectangle(), kit.frame, nullptr, false);
    kit.frame->AccompanyWindow(kit.base, w, 0);
    kit.frame->ShowWindow(w, true);
    kit.Settle();
    // The fit, drawn in the chart's units as "x".
    auto* curve = new CGRegressionFunction(nullptr);
    curve->set_function(QDString("x"));
    curve->formula = QDExpression("1.2345678x+2", 0);
    GeometryDocument* d = w->Document();
    d->engine.add(curve);
    d->engine.resolve_constraints();
    curve->set_selected(true);
    d->FindCurrentSelection();
    w->UpdateMeasureButton();
    w->UpdateEditDisplay(false);

    const std::string fitted = "y=" + FormulaText(curve->AsString());
    ASSERT_NE(fitted.find("1.235"), std::string::npos) << fitted << ": 4 digits";
    EXPECT_EQ(std::string(w->measurementBox->GetText() ? w->measurementBox->GetText() : ""), fitted) << "the geometry window's measurement box";

    // The selection's text while a window is the frame's active one.
    const auto shown = [&](QDModuleWindow* active) {
        EXPECT_TRUE(kit.frame->ShowWindow(active, true));
        kit.Settle();
        EXPECT_EQ(kit.frame->ActiveWindow(), active);
        GeometrySelection* s = w->CurrentSelection();
        EXPECT_NE(s, nullptr);
        return s ? FormulaText(s->AsString(s->DisplayType())) : std::string();
    };
    auto* picturePlot = new frametest::TestWindow(kit.frame, 244);
    kit.frame->AccompanyWindow(w, picturePlot, 0);
    EXPECT_EQ(shown(picturePlot), fitted);
    EXPECT_EQ(shown(w), fitted);

    // No fit yet: a picture-plot window shows the curve, any other window
    // the empty formula.
    curve->formula = QDExpression();
    EXPECT_EQ(shown(picturePlot), "y=x");
    EXPECT_EQ(shown(w), "y=");
}
