// The numeric solver end to end: the whole program offscreen, NUMSOLVE
// opened from the launcher, x+1=3 typed at the desktop's keyboard and
// entered with EXE, solved with the toolbar's Solve button, and the result
// box ("Result", x=2, Left-Right=0) read from the LCD.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <map>
#include <string>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "apps/addins/numsolve/NumSolveString.h"
#include "apps/addins/numsolve/NumSolveWindow.h"
#include "apps/launcher/IconPageWindow.h"
#include "apps/launcher/LauncherState.h"
#include "apps/launcher/QDNamedBitmapButton.h"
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

template <class Visit> bool Walk(KitThing* t, Visit&& visit) {
    for (; t; t = t->next)
        if (visit(t) || Walk(t->first, visit)) return true;
    return false;
}

template <class T> T* Find() {
    T* found = nullptr;
    if (KitThing::Presentation())
        Walk(KitThing::Presentation()->first, [&](KitThing* t) { return (found = dynamic_cast<T*>(t)) != nullptr; });
    return found;
}

KitPoint Centre(const KitRect& r) {
    return KitPoint(static_cast<short>((r.left + r.right) / 2), static_cast<short>((r.top + r.bottom) / 2));
}

bool IconCentre(const char* name, KitPoint* centre) {
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return false;
    return Walk(KitThing::Presentation()->first, [&](KitThing* t) {
        auto* icon = dynamic_cast<QDNamedBitmapButton*>(t);
        if (!icon || !icon->AnalyticsName() || std::string(icon->AnalyticsName()) != name || !icon->IsVisible())
            return false;
        *centre = Centre(icon->fullRect);
        return centre->x >= 0 && centre->x < 320;
    });
}

bool IndicatorCentre(KitPoint* centre) {
    CalculatorParkScope park;
    if (!park.Parked()) return false;
    IconPageWindow* pages = Find<IconPageWindow>();
    if (!pages || !pages->Indicator()) return false;
    *centre = Centre(pages->Indicator()->fullRect);
    return true;
}

// A visible button by id, on screen.
bool ButtonCentre(unsigned short id, KitPoint* centre) {
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return false;
    return Walk(KitThing::Presentation()->first, [&](KitThing* t) {
        if (t->id != id || !dynamic_cast<KitButton*>(t) || !t->IsVisible()) return false;
        *centre = Centre(t->fullRect);
        return centre->x >= 0 && centre->x < 320 && centre->y >= 0;
    });
}

// What the test reads of the calculator while it is parked.
struct View {
    bool solver = false;
    std::string equation;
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
    if (auto* w = Find<NumSolveWindow>(); w && w->IsVisible()) {
        v.solver = true;
        v.equation = w->Equation().Text();
        for (KitThing* t : w->Rows())
            v.rows += dynamic_cast<KitRadioButton*>(t) != nullptr;
        if (NumSolveString* f = w->Field(1)) v.firstField = f->GetText() ? f->GetText() : "";
    }
    if (auto* box = Find<KitMessageWindow>(); box && box->IsVisible() && box->title) {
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
    void TearDown() override {
        host_test::OffscreenProgram::TearDown();
        launcherState().icon_page = 0;
    }
};

TEST_F(NumSolveApplication, TypedEquationIsSolvedAndTheResultShown) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    KitPoint icon;
    // The launcher's page is drawn once its first icons are there.
    ASSERT_TRUE(WaitWithEvents([&] {
        return IsInKitIdleFunction() == 1 && (IconCentre("RUNCAS", &icon) || IconCentre("NUMSOLVE", &icon));
    }));
    if (!IconCentre("NUMSOLVE", &icon)) {
        KitPoint indicator;
        ASSERT_TRUE(IndicatorCentre(&indicator));
        tap(indicator);
        ASSERT_TRUE(WaitWithEvents([&] { return IsInKitIdleFunction() == 1 && IconCentre("NUMSOLVE", &icon); }))
            << "the NumSolve icon is on the launcher's second page";
    }
    tap(icon);
    ASSERT_TRUE(
        WaitWithEvents([] { return IsInKitIdleFunction() == 1 && appTableState().OpenedApp == 12 && Read().solver; }));

    const struct {
        int key;
        const char* text;
    } keys[] = {{Qt::Key_X, "x"}, {Qt::Key_Plus, "+"}, {Qt::Key_1, "1"}, {Qt::Key_Equal, "="}, {Qt::Key_3, "3"}};
    for (const auto& k : keys) ASSERT_NO_FATAL_FAILURE(type(k.key, k.text));
    ASSERT_TRUE(WaitWithEvents([] { return Read().equation == "x+1=3"; }, 3000)) << Read().equation;
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1 && Read().rows == 1; })) << Read().rows;

    KitPoint solve;
    ASSERT_TRUE(WaitWithEvents([&] { return IsInKitIdleFunction() == 1 && ButtonCentre(NumSolveWindow::IdSolve, &solve); }));
    tap(solve);
    View v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return IsInKitIdleFunction() == 1 && v.box;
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
        return IsInKitIdleFunction() == 1 && !after.box && after.firstField == "2";
    })) << Read().firstField;
}

} // namespace numsolve_application_test
