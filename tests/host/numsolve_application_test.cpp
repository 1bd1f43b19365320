// The numeric solver end to end: the whole program offscreen, NUMSOLVE
// opened from the launcher, x+1=3 typed at the desktop's keyboard and
// entered with EXE, solved with the toolbar's Solve button, and the result
// box ("Result", x=2, Left-Right=0) read from the LCD.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cctype>
#include <map>
#include <string>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/addins/numsolve/NumSolveString.h"
#include "apps/addins/numsolve/NumSolveWindow.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "host/QuandrelShell.h"
#include "runtime/AppTable.h"
#include "runtime/HandOver.h"
#include "toolkit/kit/KitButton.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTitle.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/KitMessageWindow.h"

namespace numsolve_application_test {

using hosttest::WaitWithEvents;

using namespace widgetprobe;

// A visible button by id, on screen.
bool ButtonCentre(unsigned short id, KitPoint* centre) {
    return VisibleCentre(
        [&](KitThing* t) {
            const KitPoint c = Centre(t);
            return t->id == id && dynamic_cast<KitButton*>(t) && c.x >= 0 && c.x < 320 && c.y >= 0;
        },
        centre);
}

// What the test reads of the calculator while it is parked.
struct View {
    bool parked = false;  // false: the calculator was busy and nothing was read
    bool solver = false;
    std::string equation;
    KitRect lineRect;
    int rows = 0;
    std::string firstField;
    // The result box: its title and text, and where they are drawn.
    bool box = false;
    std::string title, text;
    KitRect titleRect, textRect;
};

View Read() {
    View v;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return v;
    v.parked = true;
    if (auto* w = FindThing<NumSolveWindow>(); w && w->IsVisible()) {
        v.solver = true;
        v.equation = w->Equation().Text();
        if (w->EquationLine()) v.lineRect = w->EquationLine()->fullRect;
        for (KitThing* t : w->Rows())
            v.rows += dynamic_cast<KitRadioButton*>(t) != nullptr;
        if (NumSolveString* f = w->Field(1)) v.firstField = f->GetText() ? f->GetText() : "";
    }
    if (auto* box = FindThing<KitMessageWindow>(); box && box->IsVisible() && box->title) {
        v.box = true;
        v.title = box->title->GetText() ? box->title->GetText() : "";
        v.text = box->text2 ? box->text2 : "";
        v.titleRect = box->title->fullRect;
        if (box->text2Box) v.textRect = box->text2Box->fullRect;
    }
    return v;
}

// Pixels of the area that differ from its commonest colour: the strokes of
// the text drawn there.
int InkPixels(const QImage& lcd, const KitRect& r) {
    std::map<QRgb, int> counts;
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x)
            if (x >= 0 && y >= 0 && x < lcd.width() && y < lcd.height()) ++counts[lcd.pixel(x, y)];
    int total = 0, most = 0;
    for (const auto& [colour, n] : counts) {
        total += n;
        most = std::max(most, n);
    }
    return total - most;
}

class NumSolveApplication : public host_test::OffscreenProgram {
protected:
    // What an earlier equation left is taken away: a tap at the line's
    // right end gives it the focus (an error leaves the focus on the
    // window) with the cursor at the end, then Backspace over its text; again
    // while some is left.
    void EmptyTheLine() {
        for (int round = 0; round < 5; ++round) {
            // An empty view is also what a busy calculator reads as: only a
            // read of the solver's own line says the line is empty.
            View v;
            ASSERT_TRUE(WaitWithEvents([&] {
                v = Read();
                return v.solver;
            }));
            if (v.equation.empty()) return;
            tap(KitPoint(static_cast<short>(v.lineRect.right - 4), Centre(v.lineRect).y));
            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_End, ""));
            for (size_t i = 0; i < v.equation.size(); ++i) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Backspace, ""));
            ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
        }
        FAIL() << "the line still holds " << Read().equation;
    }
};

TEST_F(NumSolveApplication, TypedEquationIsSolvedAndTheResultShown) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("NUMSOLVE", 12, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().solver; }));

    const struct {
        int key;
        const char* text;
    } keys[] = {{Qt::Key_X, "x"}, {Qt::Key_Plus, "+"}, {Qt::Key_1, "1"}, {Qt::Key_Equal, "="}, {Qt::Key_3, "3"}};
    for (const auto& k : keys) ASSERT_NO_FATAL_FAILURE(type(k.key, k.text));
    ASSERT_TRUE(WaitWithEvents([] { return Read().equation == "x+1=3"; }, 3000)) << Read().equation;
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().rows == 1; })) << Read().rows;

    KitPoint solve;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ButtonCentre(NumSolveWindow::IdSolve, &solve); }));
    tap(solve);
    View v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.box;
    }));
    EXPECT_EQ(v.title, "Result");
    EXPECT_EQ(v.text, "x=2\rLeft-Right=0");
    // Both are drawn: the title bar and the two lines carry text on the LCD.
    ASSERT_TRUE(WaitWithEvents([&] { return InkPixels(lcd(), v.titleRect) > 20 && InkPixels(lcd(), v.textRect) > 40; }))
        << InkPixels(lcd(), v.titleRect) << " " << InkPixels(lcd(), v.textRect);

    // OK closes the box; the row shows the stored solution.
    KitPoint ok;
    ASSERT_TRUE(ButtonCentre(1002, &ok));
    tap(ok);
    ASSERT_TRUE(WaitWithEvents([] {
        const View after = Read();
        return host_test::OffscreenProgram::settled() && !after.box && after.firstField == "2";
    })) << Read().firstField;
}

// Guards the errors of a mistyped equation: their window was opened inside
// the drawing pass of the rows and never reached the screen, so that the
// solver seemed frozen. Each error is now drawn, OK closes it, and the
// solver goes on with the next equation.
TEST_F(NumSolveApplication, AMistypedEquationShowsItsErrorAndTheSolverGoesOn) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("NUMSOLVE", 12, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().solver; }));
    const struct {
        const char* equation;
        const char* error;
    } cases[] = {
        {"3=3", "No Variable"},
        {"x=(", "Invalid Syntax"},
        {"x+", "Invalid Syntax"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.equation);
        ASSERT_NO_FATAL_FAILURE(EmptyTheLine());
        for (const char* k = c.equation; *k; ++k)
            ASSERT_NO_FATAL_FAILURE(type(std::toupper(static_cast<unsigned char>(*k)), std::string(1, *k).c_str()));
        ASSERT_TRUE(WaitWithEvents([&] { return Read().equation == c.equation; })) << Read().equation;
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        View v;
        ASSERT_TRUE(WaitWithEvents([&] {
            v = Read();
            return host_test::OffscreenProgram::settled() && v.box;
        }));
        EXPECT_EQ(v.title, "ERROR!");
        EXPECT_EQ(v.text, c.error);
        ASSERT_TRUE(WaitWithEvents([&] { return InkPixels(lcd(), v.titleRect) > 20 && InkPixels(lcd(), v.textRect) > 20; }))
            << "the error window is not drawn";
        KitPoint ok;
        ASSERT_TRUE(ButtonCentre(1002, &ok));
        tap(ok);
        ASSERT_TRUE(WaitWithEvents([] {
            const View shown = Read();
            return host_test::OffscreenProgram::settled() && shown.parked && !shown.box;
        }));
    }
    ASSERT_NO_FATAL_FAILURE(EmptyTheLine());
    for (const char* k : {"x", "=", "2"}) ASSERT_NO_FATAL_FAILURE(type(std::toupper(static_cast<unsigned char>(*k)), k));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().rows == 1; })) << Read().rows;
}

// Solve over an empty equation line had nothing to solve and showed
// nothing: the button seemed dead. It now says what is missing, OK closes
// the box, and an equation typed next is taken.
TEST_F(NumSolveApplication, SolveWithoutAnEquationSaysSo) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("NUMSOLVE", 12, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().solver; }));
    ASSERT_NO_FATAL_FAILURE(EmptyTheLine());
    KitPoint solve;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && ButtonCentre(NumSolveWindow::IdSolve, &solve); }));
    tap(solve);
    View v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.box;
    })) << "Solve over an empty line shows nothing";
    EXPECT_EQ(v.title, "ERROR!");
    EXPECT_EQ(v.text, "Invalid Syntax");
    ASSERT_TRUE(WaitWithEvents([&] { return InkPixels(lcd(), v.titleRect) > 20 && InkPixels(lcd(), v.textRect) > 20; }))
        << "the error window is not drawn";
    KitPoint ok;
    ASSERT_TRUE(ButtonCentre(1002, &ok));
    tap(ok);
    ASSERT_TRUE(WaitWithEvents([] {
        const View shown = Read();
        return host_test::OffscreenProgram::settled() && shown.parked && !shown.box;
    }));
    for (const char* k : {"x", "=", "2"}) ASSERT_NO_FATAL_FAILURE(type(std::toupper(static_cast<unsigned char>(*k)), k));
    ASSERT_TRUE(WaitWithEvents([] { return Read().equation == "x=2"; }, 3000)) << Read().equation;
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().rows == 1; })) << Read().rows;
}

} // namespace numsolve_application_test
