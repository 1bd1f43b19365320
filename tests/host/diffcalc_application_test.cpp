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
#include "StoringProgram.h"
#include "WidgetProbe.h"
#include "apps/diffcalc/IADiffCalc2DEditBox.h"
#include "apps/diffcalc/IADiffCalcEditBox.h"
#include "apps/diffcalc/IADiffCalcEquationModule.h"
#include "apps/diffcalc/IADiffCalcEquationWindow.h"
#include "apps/diffcalc/IADiffCalcGraphDialog.h"
#include "apps/diffcalc/IADiffCalcGraphModule.h"
#include "apps/diffcalc/IADiffCalcGraphTool.h"
#include "apps/diffcalc/IADiffCalcMcs.h"
#include "apps/diffcalc/IADiffCalcMisc.h"
#include "apps/diffcalc/IADiffCalcNoteBook.h"
#include "apps/diffcalc/IADiffCalcTangentModule.h"
#include "apps/diffcalc/IADiffCalcTangentWindow.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/launcher/LauncherState.h"
#include "core/storage/ClibList.h"
#include "runtime/AppTable.h"
#include "system/Messages.h"
#include "toolkit/kit/KitEditBox.h"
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

// The derivative tab's points (the length of the plotted x list).
int PlottedPoints() {
    int n = 0;
    Parked([&] {
        uint32_t count = 0, size = 0;
        unsigned char* data = nullptr;
        if (ClibGetListInfo("system", gStrTableXKey, &size, &data, nullptr, &count) == 0) n = static_cast<int>(count);
    });
    return n;
}

// With four slopes plotted on the Deriv tab, the predicted function's
// dialog shows its explanation in the box above the entry line.
TEST_F(DiffCalcApplication, ThePredictionDialogShowsItsExplanation) {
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

    // The Deriv tab, beside Tangent.
    const short width = static_cast<short>(v.tangentTab.right - v.tangentTab.left + 1);
    ASSERT_NO_FATAL_FAILURE(tap(KitPoint(static_cast<short>(Centre(v.tangentTab).x + width), Centre(v.tangentTab).y)));
    ASSERT_TRUE(WaitWithEvents([&] {
        bool traced = false;
        Parked([&] {
            auto* graph = FindThing<IADiffCalcGraphModule>();
            traced = graph && graph->IsVisible() && graph->Tool() && !FindThing<IADiffCalcTangentModule>();
        });
        return host_test::OffscreenProgram::settled() && traced;
    })) << "the Deriv tab";
    // EXE plots the slope at the trace, the right arrow moves the trace on.
    for (int i = 1; i <= 4; ++i) {
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && PlottedPoints() == i; }))
            << PlottedPoints() << " points plotted, " << i << " wanted";
        for (int step = 0; step < 3; ++step) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Right, ""));
    }
    // The predicted function's button of the toolbar.
    KitPoint at;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(3309, &at); }));
    ASSERT_NO_FATAL_FAILURE(tap(at));

    KitRect box;
    KitFont* font = nullptr;
    std::string text;
    ASSERT_TRUE(WaitWithEvents([&] {
        Parked([&] {
            auto* d = FindThing<IADiffCalcGraphDialog>();
            if (!d || !d->IsVisible()) return;
            Walk(d->first, [&](KitThing* t) {
                auto* e = dynamic_cast<KitEditBox*>(t);
                if (!e || !e->IsVisible()) return false;
                box = e->clientRect;
                font = e->GetFont();
                text = e->GetText() ? e->GetText() : "";
                return true;
            });
        });
        return host_test::OffscreenProgram::settled() && box.right > box.left;
    })) << "the predicted function's dialog with its explanation box";
    EXPECT_EQ(text, GetLangText(3184));
    EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), box, "Predict", font); }))
        << "the explanation's first word is not drawn";
    EXPECT_GT(DarkPixels(lcd(), box), 300) << "the explanation's lines";
}

// The tangent tab's fields as they are shown, with where each lies.
struct TangentFields {
    bool shown = false;
    std::vector<std::string> texts;
    std::vector<KitRect> rects;
    std::vector<KitFont*> fonts;
};

TangentFields ReadTangentFields() {
    TangentFields v;
    Parked([&] {
        auto* tangent = FindThing<IADiffCalcTangentModule>();
        if (!tangent || !tangent->IsVisible() || !tangent->Page()) return;
        v.shown = true;
        for (int i = IADiffCalcTangentWindow::DX; i <= IADiffCalcTangentWindow::Equation; ++i) {
            IADiffCalcEditBox* box = tangent->Page()->FieldBox(i);
            v.texts.push_back(box && box->GetText() ? box->GetText() : "");
            v.rects.push_back(box ? box->GetEditor()->clientRect : KitRect());
            v.fonts.push_back(box ? box->GetEditor()->GetFont() : nullptr);
        }
    });
    return v;
}

// x and y stored in Main (3⇒x, 5⇒y) change nothing the application works
// out from its own f: on the Tangent tab D(1, 3) and E(2, 5) lie on
// y=2x+1, the secant's rise is 2, its run 1 and its slope 2, as with x
// deleted, in the fixed and the resizable window.
class DiffCalcWithStoredX : public host_test::StoringProgram, public ::testing::WithParamInterface<int> {};

TEST_P(DiffCalcWithStoredX, TheTangentTabWorksOnTheFunctionNotOnTheStoredX) {
    ASSERT_NO_FATAL_FAILURE(startProgramInMode(GetParam()));
    ASSERT_NO_FATAL_FAILURE(storeInMain({{"3", "x"}, {"5", "y"}}, GetParam()));
    ASSERT_TRUE(OpenFromLauncher("DERIVATIVE", 9, [&](KitPoint p) { tap(p); }));
    View v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.functionFocused && v.tangentTab.right > v.tangentTab.left;
    })) << "the application opens on Function with f(x) to type";
    ASSERT_NO_FATAL_FAILURE(typeText("2x+1"));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.f.size() > 3 && v.f.compare(v.f.size() - 3, 3, "x+1") == 0;
    })) << "f is stored: " << v.f;

    tap(Centre(v.tangentTab));
    TangentFields t;
    const std::vector<std::string> wanted = {"1", "3", "2", "5", "2", "1", "2"};
    EXPECT_TRUE(WaitWithEvents([&] {
        t = ReadTangentFields();
        return host_test::OffscreenProgram::settled() && t.shown && t.texts.size() == 8 &&
               std::vector<std::string>(t.texts.begin(), t.texts.begin() + 7) == wanted;
    })) << "D, f(D), E, f(E), rise, run, slope: " << ::testing::PrintToString(t.texts);
    ASSERT_EQ(t.texts.size(), 8u);
    for (size_t i : {size_t{1}, size_t{3}, size_t{6}})
        EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), t.rects[i], wanted[i].c_str(), t.fonts[i]); }))
            << "field " << i << " does not show " << wanted[i];
    // The secant's equation is that of y=2x+1 itself.
    EXPECT_NE(t.texts[7].find("2"), std::string::npos) << t.texts[7];
    EXPECT_NE(t.texts[7].find("x"), std::string::npos) << t.texts[7];
    // The stored values are left as they were.
    obcd x{};
    ASSERT_TRUE(StoredReal("x", &x));
    EXPECT_EQ(IADiffCalcMisc::ObcdToString(x), "3");
}

INSTANTIATE_TEST_SUITE_P(Windows, DiffCalcWithStoredX, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 0 ? "fixed" : "resizable"; });

} // namespace diffcalc_application_test
