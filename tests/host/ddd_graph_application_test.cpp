// 3D Graph end to end: the whole program offscreen, the launcher's icon
// opening the 3D editor, a surface typed at the desktop's keyboard and
// confirmed with EXE, the editor's draw button drawing it on the LCD, the
// right key turning it and the trace showing its coordinates.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/conics3d/DDDCursor.h"
#include "apps/conics3d/DDDGraphEditorWindow.h"
#include "apps/conics3d/DDDGraphNoteBook.h"
#include "apps/conics3d/DDDGraphWindow.h"
#include "apps/conics3d/DDDLineControl.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/OBCDPrompt.h"
#include "apps/launcher/QDNamedBitmapButton.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "host/QuandrelShell.h"
#include "mathedit/keyboard/QDKeypad.h"
#include "host/QuandrelTypedSettings.h"
#include "runtime/AppTable.h"
#include "runtime/HandOver.h"
#include "system/Messages.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace ddd_graph_application_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

bool CentreOfVisible(bool (*match)(KitThing*), KitPoint* centre) {
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation())
        return false;
    return Walk(KitThing::Presentation()->first, [&](KitThing* t) {
        if (!match(t) || !t->IsVisible())
            return false;
        *centre = KitPoint(static_cast<short>((t->fullRect.left + t->fullRect.right) / 2),
                           static_cast<short>((t->fullRect.top + t->fullRect.bottom) / 2));
        return true;
    });
}

bool IconCentre(KitPoint* centre) {
    return CentreOfVisible(
        [](KitThing* t) {
            auto* icon = dynamic_cast<QDNamedBitmapButton*>(t);
            return icon && icon->AnalyticsName() && std::string(icon->AnalyticsName()) == "TDPLOT";
        },
        centre);
}

KitPoint ButtonCentre(unsigned short id) {
    static unsigned short wanted = 0;
    wanted = id;
    KitPoint p{-1, -1};
    CentreOfVisible([](KitThing* t) { return t->id == wanted && dynamic_cast<KitButton*>(t) != nullptr; }, &p);
    return p;
}

// What the calculator shows, read while it is parked.
struct View {
    bool editor = false;
    std::string label1;
    bool selected1 = false;
    int faces = -1;
    int theta = 0;
    int mode = -1;
    std::string zc;
    // Where the picture's pixels land on the LCD.
    int left = 0, originRow = 0, top = 0, bottom = 0, right = 0;
    int centreX = 0, centreY = 0;
};

View Read() {
    View v;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation())
        return v;
    DDDGraphEditorWindow* editor = nullptr;
    DDDGraphWindow* graph = nullptr;
    Walk(KitThing::Presentation()->first, [&](KitThing* t) {
        if (auto* e = dynamic_cast<DDDGraphEditorWindow*>(t))
            editor = e;
        if (auto* g = dynamic_cast<DDDGraphWindow*>(t))
            graph = g;
        return false;
    });
    if (editor && editor->NoteBook() && editor->NoteBook()->LineCount() == 20) {
        v.editor = true;
        v.label1 = editor->NoteBook()->Line(0)->Label();
        v.selected1 = editor->NoteBook()->Line(0)->IsSelected();
    }
    if (graph) {
        v.faces = graph->faceCount;
        v.theta = graph->theta;
        v.mode = graph->mode;
        if (graph->prompts[2] && graph->prompts[2]->HasValue())
            v.zc = graph->prompts[2]->DataGet15();
        GraphBitmapWindow* b = graph->bitmapWindow;
        v.left = b->fullRect.left;
        v.originRow = b->OriginRow();
        v.top = b->clientRect.top;
        v.bottom = b->clientRect.bottom;
        v.right = b->clientRect.right;
        v.centreX = graph->centreX;
        v.centreY = graph->centreY;
    }
    return v;
}

// A blend of 0x633F toward white: blue full, red and green between the
// colour's and white.
bool BlueBlend(unsigned short p) {
    const int r = p >> 11, g = (p >> 5) & 63, b = p & 31;
    return p != 0xFFFF && b == 31 && r >= 12 && g >= 24;
}

std::string ThetaVariable() {
    CalculatorParkScope park;
    const char name[3] = {'\xE4', '\x18', 0};
    obcd v{};
    if (!park.Parked() || ReadSystemRealData(name, &v) != 0)
        return "(none)";
    char text[64];
    Cal_toascii_OBC_(&v, text);
    char shortText[64];
    std::snprintf(shortText, sizeof shortText, "%.12g", std::atof(text));
    return shortText;
}

using DDDGraphApplication = host_test::OffscreenProgram;

TEST_F(DDDGraphApplication, TypedSurfaceIsDrawnTurnedAndTraced) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    KitPoint icon;
    // The launcher may still be drawing its page when the program is up.
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && IconCentre(&icon); }));
    tap(icon);
    ASSERT_TRUE(WaitWithEvents(
        [] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 6 && Read().editor; }));
    EXPECT_EQ(Read().label1, "z1:");

    const struct {
        int key;
        const char* text;
    } keys[] = {{Qt::Key_X, "x"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_2, "2"}, {Qt::Key_Right, nullptr},
                {Qt::Key_Plus, "+"}, {Qt::Key_Y, "y"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_2, "2"}};
    for (const auto& k : keys)
        ASSERT_NO_FATAL_FAILURE(type(k.key, k.text ? k.text : ""));
    ASSERT_TRUE(WaitWithEvents([] { return Read().label1 == "z1="; }, 3000)) << Read().label1;
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().selected1; }));

    // The draw button, first on the editor's toolbar.
    const KitPoint draw = ButtonCentre(3101);
    ASSERT_GE(draw.x, 0);
    tap(draw);
    View v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.faces > 0;
    }));
    // The faces within the z range around the bottom of the bowl.
    EXPECT_EQ(v.faces, 132);
    // On the LCD: blended blue around the bottom of the bowl, white beside
    // the box.
    int blue = 0, white = 0, corner = 0;
    ASSERT_TRUE(WaitWithEvents([&] {
        const QImage shown = lcd();
        blue = white = corner = 0;
        for (int y = v.centreY - 20; y <= v.centreY; ++y)
            for (int x = v.centreX - 20; x <= v.centreX + 20; ++x) {
                const int sy = v.originRow + y;
                if (sy > v.top && sy < v.bottom)
                    blue += BlueBlend(Rgb16(shown, v.left + x, sy));
            }
        for (int y = v.top + 2; y < v.top + 22; ++y)
            for (int x = v.left + 3; x < v.left + 23; ++x) {
                ++corner;
                white += Rgb16(shown, x, y) == 0xFFFF;
            }
        return blue > 200 && white == corner;
    })) << blue << " blue, " << white << " of " << corner << " white";

    // The right key turns the view by -10 degrees and stores θ.
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Right, ""));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().theta == 10; })) << Read().theta;
    EXPECT_EQ(ThetaVariable(), "10");

    // Trace starts in the middle of the grid and shows zc.
    const KitPoint trace = ButtonCentre(3008);
    ASSERT_GE(trace.x, 0);
    tap(trace);
    ASSERT_TRUE(WaitWithEvents([] {
        const View t = Read();
        return host_test::OffscreenProgram::settled() && t.mode == DDDGraphWindow::ModeTrace && t.zc.rfind("zc=", 0) == 0;
    })) << Read().zc;
}

// Guards the graph window's Rotating submenu of a German user, opened with
// taps once a surface is drawn: the four directions read the language's
// texts on the LCD (they were English copies in the code, "Bottom" and
// "Top" under every language).
TEST_F(DDDGraphApplication, RotatingDirectionsReadGerman) {
    {
        QuandrelSettingsInt stored("Settings2", "App", "Language", 1, false);
        stored = 0;
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    KitPoint icon;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && IconCentre(&icon); }));
    tap(icon);
    ASSERT_TRUE(WaitWithEvents(
        [] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 6 && Read().editor; }));
    const struct {
        int key;
        const char* text;
    } keys[] = {{Qt::Key_X, "x"}, {Qt::Key_Plus, "+"}, {Qt::Key_Y, "y"}};
    for (const auto& k : keys) ASSERT_NO_FATAL_FAILURE(type(k.key, k.text));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().selected1; }));
    const KitPoint draw = ButtonCentre(3101);
    ASSERT_GE(draw.x, 0);
    tap(draw);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().faces > 0; }));

    KitPoint at;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && MenuCentre("\xEE\x83", false, &at); }));
    tap(at);
    ASSERT_TRUE(WaitWithEvents(
        [&] { return host_test::OffscreenProgram::settled() && MenuCentre(GermanMessageData[821], true, &at); }));
    tap(at);

    std::vector<ShownMenuButton> shown;
    const auto read = [&] { shown = ShownMenuButtons(true); };
    const bool all = WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() && Parked(read) &&
               MenuButtonsDrawn(lcd(), shown, {GermanMessageData[822], GermanMessageData[823], GermanMessageData[824],
                                               GermanMessageData[825]});
    });
    EXPECT_TRUE(all) << "the open menus show " << ListOf(shown);
    for (const ShownMenuButton& s : shown) EXPECT_EQ(s.text.find("Bottom"), std::string::npos) << s.text;
}

// The z-Cal cursor lies where the View Window dialog's keypad comes: once
// Cancel closes the dialog, the picture under the cursor is the graph's
// again, as the rest of the graph window is (the cursor, a window of its
// own, kept the keypad's pixels inside its square).
TEST_F(DDDGraphApplication, ZCalCursorKeepsThePictureThroughACancelledViewWindow) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("TDPLOT", 6, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().editor; }));
    const struct {
        int key;
        const char* text;
    } keys[] = {{Qt::Key_X, "x"}, {Qt::Key_Plus, "+"}, {Qt::Key_Y, "y"}, {Qt::Key_Return, "\r"}};
    for (const auto& k : keys) ASSERT_NO_FATAL_FAILURE(type(k.key, k.text));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().selected1; }));
    KitPoint at;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(3101, &at); }));
    tap(at);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().faces > 0; }));

    // Analysis > z-Cal at x = 1, y = 2: z = x + y = 3.
    for (const int message : {759, 816}) {
        ASSERT_TRUE(WaitWithEvents([&] {
            return host_test::OffscreenProgram::settled() && MenuCentre(GetLang(message), message == 816, &at);
        })) << GetLang(message);
        tap(at);
    }
    for (const auto& k : {std::pair{Qt::Key_1, "1"}, std::pair{Qt::Key_Return, "\r"}, std::pair{Qt::Key_2, "2"},
                          std::pair{Qt::Key_Return, "\r"}, std::pair{Qt::Key_Return, "\r"}})
        ASSERT_NO_FATAL_FAILURE(type(k.first, k.second));
    KitRect graph, square;
    ASSERT_TRUE(WaitWithEvents([&] {
        bool shown = false;
        Parked([&] {
            auto* w = FindThing<DDDGraphWindow>();
            if (!w || !w->bitmapWindow || !w->cursor || w->cursor->Hidden()) return;
            graph = w->bitmapWindow->clientRect;
            square = w->cursor->fullRect;
            shown = true;
        });
        return host_test::OffscreenProgram::settled() && shown && Read().mode == DDDGraphWindow::ModeZCal &&
               Read().zc == "zc=3";
    })) << "no z-Cal point: " << Read().zc;
    const QImage before = lcd().copy(graph.left, graph.top, graph.Width(), graph.Height());

    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(3004, &at); }));
    tap(at);
    ASSERT_TRUE(WaitWithEvents([&] {
        return host_test::OffscreenProgram::settled() && TextCentre<KitTextButton>(GetLang(94), &at);
    })) << "the View Window dialog does not open";
    ASSERT_TRUE(WaitWithEvents([&] {
        bool over = false;
        Parked([&] {
            auto* keypad = FindThing<QDKeypad>();
            over = keypad && keypad->IsVisible() && keypad->fullRect.Contains(square);
        });
        return over;
    })) << "no keypad over the cursor";
    tap(at);
    ASSERT_TRUE(WaitWithEvents([&] {
        KitPoint cancel;
        return host_test::OffscreenProgram::settled() && !TextCentre<KitTextButton>(GetLang(94), &cancel);
    })) << "Cancel does not close the dialog";
    QImage after;
    int differing = 0;
    EXPECT_TRUE(WaitWithEvents([&] {
        after = lcd().copy(graph.left, graph.top, graph.Width(), graph.Height());
        differing = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x) differing += after.pixel(x, y) != before.pixel(x, y);
        return host_test::OffscreenProgram::settled() && differing == 0;
    }, 5000)) << differing << " pixels of the graph window changed, around the cursor at " << square.left << ","
              << square.top;
    EXPECT_EQ(Read().zc, "zc=3");
}

} // namespace ddd_graph_application_test

namespace ddd_graph_application_test {

// The trace's coordinates as the graph shows them: xc, yc, zc.
struct TracePoint {
    int mode = -1;
    std::string xc, yc;
};

TracePoint ReadTracePoint() {
    TracePoint t;
    Parked([&] {
        auto* w = FindThing<DDDGraphWindow>();
        if (!w) return;
        t.mode = w->mode;
        if (w->prompts[0] && w->prompts[0]->HasValue()) t.xc = w->prompts[0]->DataGet15();
        if (w->prompts[1] && w->prompts[1]->HasValue()) t.yc = w->prompts[1]->DataGet15();
    });
    return t;
}

// The graph keeps the keys, whatever closed the box before: after z-Cal's
// value box closed by a tap on its OK (not by EXE) and Esc, the right key
// neither turned the view nor, after Analysis > Trace, moved the cursor
// until the graph was tapped. In the fixed and the resizable
// window (3D Graph has no landscape one).
class DDDGraphTraceKeys : public host_test::OffscreenProgram, public ::testing::WithParamInterface<int> {};

TEST_P(DDDGraphTraceKeys, TheTraceTakesTheKeysAfterZCalClosedByItsOk) {
    {
        QuandrelSettingsInt m("Settings2", "App", "LastActiveWindow", GetParam(), false);
        m = GetParam();
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("TDPLOT", 6, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().editor; }));
    const struct {
        int key;
        const char* text;
    } keys[] = {{Qt::Key_X, "x"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_2, "2"}, {Qt::Key_Right, ""},
                {Qt::Key_Plus, "+"}, {Qt::Key_Y, "y"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_2, "2"},
                {Qt::Key_Return, "\r"}};
    for (const auto& k : keys) ASSERT_NO_FATAL_FAILURE(type(k.key, k.text));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().selected1; }));
    KitPoint at;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(3101, &at); }));
    tap(at);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().faces > 0; }));

    const auto menu = [&](int entry) {
        for (const int message : {759, entry}) {
            ASSERT_TRUE(WaitWithEvents([&] {
                return host_test::OffscreenProgram::settled() && MenuCentre(GetLang(message), message == entry, &at);
            })) << GetLang(message);
            tap(at);
        }
    };
    // z-Cal at x = 1, y = 2, its box closed by a tap on OK.
    ASSERT_NO_FATAL_FAILURE(menu(816));
    for (const int field : {3000, 3001}) {
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(field, &at); }));
        tap(at);
        ASSERT_NO_FATAL_FAILURE(type(field == 3000 ? Qt::Key_1 : Qt::Key_2, field == 3000 ? "1" : "2"));
    }
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(1002, &at); }));
    tap(at);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().zc == "zc=5"; }))
        << "no z-Cal point: " << Read().zc;
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Escape, ""));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().mode == DDDGraphWindow::ModeNormal; }));

    // The right key turns the view: the key reaches the graph (it was
    // lost, and the picture stayed).
    const View before = Read();
    const QImage still = lcd();
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Right, ""));
    EXPECT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Read().theta != before.theta; }, 3000))
        << "the right key did not turn the view";
    EXPECT_TRUE(WaitWithEvents([&] {
        const QImage shown = lcd();
        for (int y = before.top; y <= before.bottom; ++y)
            for (int x = before.left; x <= before.right; ++x)
                if (Rgb16(shown, x, y) != Rgb16(still, x, y)) return true;
        return false;
    }, 3000)) << "the picture did not turn";
    ASSERT_NO_FATAL_FAILURE(menu(674));
    TracePoint start;
    ASSERT_TRUE(WaitWithEvents([&] {
        start = ReadTracePoint();
        return host_test::OffscreenProgram::settled() && start.mode == DDDGraphWindow::ModeTrace && !start.xc.empty();
    })) << "no trace point";
    EXPECT_EQ(start.xc, "xc=0");
    for (int i = 0; i < 2; ++i) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Right, ""));
    TracePoint moved;
    EXPECT_TRUE(WaitWithEvents([&] {
        moved = ReadTracePoint();
        return host_test::OffscreenProgram::settled() && moved.xc != start.xc;
    }, 3000)) << "the right key left the cursor at " << moved.xc << ", " << moved.yc;
    EXPECT_EQ(moved.yc, start.yc);
    // Where the cursor is is on the LCD too: the xc field shows the new value.
    EXPECT_TRUE(WaitWithEvents([&] {
        bool shown = false;
        KitRect r;
        KitFont* font = nullptr;
        QDString value;
        Parked([&] {
            auto* w = FindThing<DDDGraphWindow>();
            if (!w || !w->prompts[0] || !w->prompts[0]->IsVisible()) return;
            r = w->prompts[0]->fullRect;
            font = KitTextThing::GetDefaultFont(24);
            value = w->prompts[0]->DrawnValueText();
            shown = true;
        });
        return shown && LcdShowsText(lcd(), r, value.Text(), font);
    })) << "the xc field does not show " << moved.xc;
}

INSTANTIATE_TEST_SUITE_P(Windows, DDDGraphTraceKeys, ::testing::Values(0, 1), [](const auto& i) {
    return std::string(i.param == 0 ? "Fixed" : "Resizable");
});

} // namespace ddd_graph_application_test
