// The differential-calculus application end to end: the whole program
// offscreen, the application opened from its launcher icon (application
// 9) on the Function tab, f(x) = x^2 typed at the desktop's keyboard and
// stored with EXE, the Tangent tab opened with a tap, and the LCD read
// back: f's curve drawn in its colour on the graph and the secant's slope
// through D(1, 1) and E(2, 4) shown in its field.
#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/diffcalc/IADiffCalc2DEditBox.h"
#include "apps/diffcalc/IADiffCalcEditBox.h"
#include "apps/diffcalc/IADiffCalcEquationModule.h"
#include "apps/diffcalc/IADiffCalcEquationWindow.h"
#include "apps/diffcalc/IADiffCalcGraphModule.h"
#include "apps/diffcalc/IADiffCalcGraphTool.h"
#include "apps/diffcalc/IADiffCalcMcs.h"
#include "apps/diffcalc/IADiffCalcNoteBook.h"
#include "apps/diffcalc/IADiffCalcTangentModule.h"
#include "apps/diffcalc/IADiffCalcTangentWindow.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/launcher/LauncherState.h"
#include "runtime/AppTable.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/ToolkitHostServices.h"

namespace diffcalc_application_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

// What the test reads of the calculator while it is parked.
struct View {
    std::string f;
    bool functionFocused = false;
    KitRect tangentTab{0, 0, -1, -1};
    bool tangentShown = false;
    std::string slope;
    KitRect slopeRect{0, 0, -1, -1};
    KitFont* slopeFont = nullptr;
    KitRect graphRect{0, 0, -1, -1};
    int plots = 0;
};

View Read() {
    View v;
    Parked([&] {
        IADiffCalcMcs::LoadString("system", gStrFunctionKey, v.f);
        if (auto* entry = FindThing<IADiffCalcEquationModule>(); entry && entry->IsVisible()) {
            IADiffCalcNoteBook* book = entry->notebook;
            if (book && book->tabWidth > 0) {
                const short left = static_cast<short>(book->fullRect.left + (1 - book->firstVisibleTab) * book->tabWidth);
                v.tangentTab = KitRect(left, static_cast<short>(book->fullRect.top + 2),
                                       static_cast<short>(left + book->tabWidth - 1),
                                       static_cast<short>(book->fullRect.top + 12));
            }
            if (IADiffCalcEquationWindow* page = entry->EquationWindow()) {
                KitThing* input = KitThing::Presentation() ? KitThing::Presentation()->inputThing : nullptr;
                for (KitThing* t = input; t; t = t->parent)
                    if (t == page->Box(0))
                        v.functionFocused = true;
            }
        }
        auto* tangent = FindThing<IADiffCalcTangentModule>();
        if (tangent && tangent->IsVisible() && tangent->Page()) {
            v.tangentShown = true;
            IADiffCalcEditBox* box = tangent->Page()->FieldBox(IADiffCalcTangentWindow::Slope);
            v.slope = box->GetText();
            v.slopeRect = box->GetEditor()->clientRect;
            v.slopeFont = box->GetEditor()->GetFont();
        }
        if (auto* graph = FindThing<IADiffCalcGraphModule>(); graph && graph->IsVisible() && graph->bitmapWindow) {
            v.graphRect = graph->bitmapWindow->clientRect;
            v.plots = graph->Tool() ? graph->Tool()->PlotCount() : 0;
        }
    });
    return v;
}

// Pixels of the colour inside r.
int PixelsOf(const QImage& lcd, const KitRect& r, unsigned short colour) {
    int n = 0;
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x)
            if (x >= 0 && y >= 0 && x < lcd.width() && y < lcd.height() && Rgb16(lcd, x, y) == colour)
                ++n;
    return n;
}

class DiffCalcApplication : public host_test::OffscreenProgram {};

TEST_F(DiffCalcApplication, TangentOfXSquaredFromTheLauncher) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("DERIVATIVE", 9, [&](KitPoint p) { tap(p); }));
    View v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.functionFocused && v.tangentTab.right > v.tangentTab.left;
    })) << "the application opens on Function with f(x) to type";

    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_X, "x"));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_AsciiCircum, "^"));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_2, "2"));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.f == "x^2";
    })) << "f is stored: " << v.f;

    tap(Centre(v.tangentTab));
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.tangentShown && v.plots == 2 && v.slope == "3";
    })) << "slope " << v.slope << ", " << v.plots << " points";

    // The curve in f's colour on the graph, and the slope in its field.
    EXPECT_TRUE(WaitWithEvents(
        [&] { return PixelsOf(lcd(), v.graphRect, IADiffCalcGraphTool::kFunctionColour) > 50; }))
        << "no curve on the LCD";
    EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), v.slopeRect, "3", v.slopeFont); }))
        << "the slope is not drawn in its field";
}

} // namespace diffcalc_application_test
