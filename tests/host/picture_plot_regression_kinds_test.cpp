// Picture Plot's regressions of every kind from the sheet's Graph menu, in
// the fixed and the resizable window with the keypad shown and hidden:
// with DispStat ticked each fit shows its statistics from inside the fit,
// closed by Esc (the desktop's or the fixed page's key) or by OK, and its curve is then on the graph; Undo takes it away again. With
// DispStat unticked the fits show nothing and still draw their curves.
#include <gtest/gtest.h>

#include <tuple>

#include "PicturePlotProgram.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "host/QDResizeableKeyboardOwner.h"

namespace picture_plot_application_test {

namespace {

// The menu texts of the kinds, in the menu's order.
const char* const kKinds[] = {"Linear Reg",  "MedMed Line",      "Quadratic Reg",     "Cubic Reg",
                              "Quartic Reg", "Logarithmic Reg", "Exponential Reg",   "Power Reg",
                              "abExponential Reg", "Sinusoidal Reg", "Logistic Reg"};

} // namespace

class PicturePlotRegressionKinds : public PicturePlotApplication,
                                   public ::testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    // The Keyboard key of the window's page (the fixed page's own key, the
    // tool bar's in the resizable one).
    void ToggleKeypad(int mode) {
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
        QQuickItem* key = host_test::findItem(window->contentItem(), mode == 0 ? "key_keyboard" : "toolKeyboard");
        ASSERT_NE(key, nullptr) << "no Keyboard key";
        const bool on = KeypadShown();
        ASSERT_NO_FATAL_FAILURE(clickMenuItem(key));
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && KeypadShown() != on; }))
            << "the keypad stays";
    }
    static bool KeypadShown() {
        if (QDResizeableKeyboardOwner::IsResizeableKeypadShowing()) return true;
        bool on = false;
        Parked([&] { on = QDKeyboardInstance::IsKeypadOn(); });
        return on;
    }
    // The curves on the graph, each drawn (a fit that failed leaves one
    // that is not).
    int curves = -1;
    bool CurvesAre(int want) {
        return host_test::OffscreenProgram::settled() && Parked([&] {
                   auto* graph = FindThing<PicturePlotGraphModuleWindow>();
                   curves = graph ? 0 : -1;
                   if (graph)
                       for (gobject* o : graph->objects.live()) curves += o->visible() ? 1 : 100;
               }) && curves == want;
    }
    // Undo from the Edit menu: the fit's curve goes.
    void UndoTheCurve() {
        ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
        ASSERT_NO_FATAL_FAILURE(Pick("Undo/Redo"));
        ASSERT_TRUE(WaitWithEvents([&] { return CurvesAre(0); })) << curves << " curves after Undo";
    }
};

std::string KindsName(const ::testing::TestParamInfo<std::tuple<int, bool>>& i) {
    return std::string(std::get<0>(i.param) == 0 ? "Fixed" : "Resizable") +
           (std::get<1>(i.param) ? "WithKeypad" : "WithoutKeypad");
}

TEST_P(PicturePlotRegressionKinds, EachKindShowsItsStatisticsAndDrawsItsCurve) {
    const int mode = std::get<0>(GetParam());
    const bool keypad = std::get<1>(GetParam());
    ASSERT_NO_FATAL_FAILURE(startProgramInMode(mode));
    ASSERT_TRUE(OpenFromLauncher("PICTPLOT", 8, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([&] {
        const View v = Read();
        return host_test::OffscreenProgram::settled() && v.graphShown && v.sheetActive && v.gridKeys;
    }));
    // An S-shaped rise over positive x and y, which every kind can fit.
    const char* const xs[] = {"1", "2", "3", "4", "5", "6"};
    const char* const ys[] = {"1.2", "2.2", "4", "6", "7.4", "8.1"};
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 1)));
    for (const char* x : xs) ASSERT_NO_FATAL_FAILURE(Enter(x));
    ASSERT_NO_FATAL_FAILURE(GoTo(QDCellReference(1, 2)));
    for (const char* y : ys) ASSERT_NO_FATAL_FAILURE(Enter(y));
    ASSERT_EQ(Read().rowsWithXY, 6) << Read().xy;
    if (keypad != KeypadShown()) {
        ASSERT_NO_FATAL_FAILURE(ToggleKeypad(mode));
    }
    ASSERT_EQ(KeypadShown(), keypad);

    int close = 0;
    for (const char* kind : kKinds) {
        SCOPED_TRACE(kind);
        ASSERT_NO_FATAL_FAILURE(Pick("Graph"));
        ASSERT_NO_FATAL_FAILURE(Pick("Regression"));
        ASSERT_NO_FATAL_FAILURE(Pick(kind));
        std::string values;
        KitPoint ok;
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && Parked([&] {
                       auto* d = FindThing<CalcResultDisp>();
                       if (!d || !d->ValueBox() || !d->OkButton()) return;
                       values = d->ValueBox()->GetText() ? d->ValueBox()->GetText() : "";
                       ok = Centre(d->OkButton());
                   }) && !values.empty();
        })) << "no statistics shown";
        EXPECT_NE(values.find('='), std::string::npos) << values;
        // Shown from inside the fit: its curve is not on the graph yet (nor
        // the graph, when the fit opened it in place of the keypad).
        EXPECT_TRUE(CurvesAre(0) || curves == -1) << curves << " curves under the statistics";
        // Esc from the desktop's keyboard, the fixed page's Esc key, OK.
        if (close == 1 && mode == 0) {
            ASSERT_NO_FATAL_FAILURE(clickMenuItem(host_test::findItem(window->contentItem(), "key_esc")));
        } else if (close < 2) {
            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Escape, "\x1b"));
        } else {
            ASSERT_NO_FATAL_FAILURE(tap(ok));
        }
        close = (close + 1) % 3;
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && StatisticsGone(); }));
        EXPECT_TRUE(WaitWithEvents([&] { return CurvesAre(1); })) << curves << " curves after closing";
        ASSERT_NO_FATAL_FAILURE(UndoTheCurve());
    }

    ASSERT_NO_FATAL_FAILURE(Pick("Graph"));
    ASSERT_NO_FATAL_FAILURE(Pick("DispStat"));
    bool ticked = true;
    ASSERT_TRUE(WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() &&
               Parked([&] { ticked = Sheet() && Sheet()->showStats != 0; }) && !ticked;
    })) << "DispStat still ticked";
    for (const char* kind : kKinds) {
        SCOPED_TRACE(std::string(kind) + " with DispStat unticked");
        ASSERT_NO_FATAL_FAILURE(Pick("Graph"));
        ASSERT_NO_FATAL_FAILURE(Pick("Regression"));
        ASSERT_NO_FATAL_FAILURE(Pick(kind));
        EXPECT_TRUE(WaitWithEvents([&] { return CurvesAre(1); })) << curves << " curves";
        EXPECT_TRUE(StatisticsGone()) << "statistics shown";
        ASSERT_NO_FATAL_FAILURE(UndoTheCurve());
    }
}

INSTANTIATE_TEST_SUITE_P(PicturePlotApplication, PicturePlotRegressionKinds,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::Bool()), KindsName);

} // namespace picture_plot_application_test
