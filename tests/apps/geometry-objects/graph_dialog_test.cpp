// The "Function" dialog of graph objects, run modally with the user's
// answers given from the idle loop: Cancel gives nothing and puts the CAS
// angle mode back, the chooser turns a function into a polar graph over a
// full turn of the geometry angle unit, texts typed but not accepted are
// still taken at OK, and the caller's object is never changed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "apps/geometry-objects/GFunction.h"
#include "apps/geometry-objects/GGraphFunctions.h"
#include "apps/geometry-objects/GeoGraphDialog.h"
#include "apps/geometry-objects/GraphDialogAnswers.h"
#include "apps/shared/equation/LabeledMathWindow.h"
#include "apps/shared/equation/QDEquationLineControl.h"
#include "cas/kernel/Modes.h"
#include "cas/support/NumericFixture.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitTestSupport.h"

namespace {

using graphdialog::Answer;
using graphdialog::AnswerDialog;
using graphdialog::Press;

std::string Texts(ggraph* g) {
    QDString t[4];
    GFunctionTexts(g, t);
    return std::string(t[0].Text()) + "|" + t[1].Text() + "|" + t[2].Text() + "|" + t[3].Text();
}

class GraphDialog : public castest::NumericTest {
protected:
    void SetUp() override {
        castest::NumericTest::SetUp();
        Qd_SetLangNo(1);
        savedFormat = GetGSETUP_FLAG(GSETUP_GEOMETRY2);
        savedMode = alg_get_angle_mode();
        kit = std::make_unique<kittest::Toolkit>();
        SetKitIdleHandler(AnswerDialog);
    }
    void TearDown() override {
        SetKitIdleHandler(kittest::failOnIdle);
        kit->Drain();
        kit.reset();
        CalcBusyDispOFF();
        SetGSETUP_FLAG(GSETUP_GEOMETRY2, savedFormat);
        alg_set_angle_mode(savedMode);
        castest::NumericTest::TearDown();
    }
    std::unique_ptr<kittest::Toolkit> kit;
    int savedFormat = 0, savedMode = 0;
};

} // namespace

TEST_F(GraphDialog, CancelGivesNothingAndPutsTheAngleModeBack) {
    SetGSETUP_FLAG(GSETUP_GEOMETRY2, 2);  // degrees
    alg_set_angle_mode(1);
    int during = -1;
    Answer() = [&](GeoGraphDialog* d) {
        during = alg_get_angle_mode();
        Press(d, 1003);
    };
    EXPECT_EQ(OnGeoGraphDialog(gtype::kFunction, true), nullptr);
    EXPECT_EQ(during, 0) << "degrees while the dialog runs";
    EXPECT_EQ(alg_get_angle_mode(), 1);
}

TEST_F(GraphDialog, ThePolarChoiceTurnsOverAFullTurnOfDegrees) {
    SetGSETUP_FLAG(GSETUP_GEOMETRY2, 2);
    Answer() = [&](GeoGraphDialog* d) {
        ASSERT_NE(d->chooser, nullptr);
        d->chooser->SetSelected(static_cast<short>(1));
        d->Message(KitMessage(SignalType(GeoGraphDialog::kChooserId, 13), d));
        ASSERT_NE(d->line, nullptr);
        EXPECT_EQ(d->line->GetMathCount(), 3) << "r, θ min and θ max";
        Press(d, 1002);
    };
    std::unique_ptr<ggraph> g(OnGeoGraphDialog(gtype::kFunction, true));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->type(), gtype::kPolar);
    EXPECT_EQ(Texts(g.get()), "||0|360");
}

// Without the chooser the kind is a fixed text; a text typed without EXE
// is taken at OK, on a copy: the caller's object stays as it was.
TEST_F(GraphDialog, TextsTypedWithoutExeAreTakenOnACopy) {
    SetGSETUP_FLAG(GSETUP_GEOMETRY2, 1);
    std::unique_ptr<ggraph> mine(new gfunction(QDString("x")));
    Answer() = [&](GeoGraphDialog* d) {
        EXPECT_EQ(d->chooser, nullptr);
        LabeledMathWindow* w = d->line ? d->line->GetMathWindow(0) : nullptr;
        ASSERT_NE(w, nullptr);
        w->entry->SetMathOrText("x^3", true, false);
        Press(d, 1002);
    };
    std::unique_ptr<ggraph> g(OnGeoGraphDialog(mine.get(), false));
    ASSERT_NE(g, nullptr);
    EXPECT_NE(g.get(), mine.get());
    EXPECT_EQ(Texts(g.get()), "x^3|||");
    EXPECT_EQ(Texts(mine.get()), "x|||");
}
