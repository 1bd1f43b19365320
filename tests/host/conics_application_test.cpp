// Conics end to end: the whole program offscreen, the launcher's Conics
// icon opening the conics editor over its graph window, x^2+y^2=1 typed at
// the desktop's keyboard and stored with EXE, the draw button drawing the
// circle on the LCD, and the G-Solve showing its radius and stepping
// through its x-intercepts with the right key.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/conics3d/ConicsEditorWindow.h"
#include "apps/conics3d/ConicsGraphWindow.h"
#include "apps/graph-app/ConicsRecord.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphPromptTexts.h"
#include "apps/graph/OBCDPrompt.h"
#include "apps/launcher/QDNamedBitmapButton.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "host/QuandrelShell.h"
#include "host/QuandrelTypedSettings.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitTextThing.h"
#include "runtime/AppTable.h"
#include "runtime/HandOver.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/kit/KitSignal.h"

namespace conics_application_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

template <class T> T* Find() {
    T* found = nullptr;
    Walk(KitThing::Presentation()->first, [&](KitThing* t) { return (found = dynamic_cast<T*>(t)) != nullptr; });
    return found;
}

// What the test reads of the calculator while it is parked.
struct View {
    bool editor = false;
    std::string equation;
    bool stored = false;
    bool drawn = false;
    int conicType = 0;
    // The LCD pixel of the origin and the radius 1 in pixels.
    int cx = 0, cy = 0, radius = 0;
    std::string field;
    double e430 = NAN;
    int mode = 0;
};

View Read() {
    View v;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return v;
    if (auto* editor = Find<ConicsEditorWindow>()) {
        v.editor = true;
        v.equation = editor->Equation().Text();
    }
    v.stored = ConicsRecordExists();
    obcd x{};
    if (ReadSystemRealData("\xE4" "0", &x) == 0) v.e430 = ToDouble(x);
    auto* graph = Find<ConicsGraphWindow>();
    if (!graph) return v;
    v.mode = graph->penMode;
    v.conicType = graph->SelectedConicType();
    if (auto* field = dynamic_cast<OBCDPrompt*>(graph->coordFields[0])) v.field = field->DataGet15();
    if (graph->lastCommand != 3098 || !graph->IsVisible()) return v;
    GraphDraw& g = *graph->drawEngine;
    GraphBitmapWindow* bitmap = graph->bitmapWindow;
    const int band = graph->fullHeight ? 0 : GraphDraw::BandOffset();
    int column = 0, row = 0, right = 0;
    if (g.Xotoi(column, graphbcd::Num(0)) || g.Yotoi(row, graphbcd::Num(0)) || g.Xotoi(right, graphbcd::Num(1)))
        return v;
    v.drawn = true;
    v.cx = bitmap->fullRect.left + column;
    v.cy = bitmap->OriginRow() + row + band;
    v.radius = right - column;
    return v;
}

// Conic-coloured pixels of the LCD around the origin: how many lie within
// a pixel of the circle's line (3 pixels wide) and how many off it.
void CirclePixels(const QImage& lcd, const View& v, int* on, int* off) {
    *on = *off = 0;
    const int r = v.radius + 4;
    for (int y = v.cy - r; y <= v.cy + r; ++y)
        for (int x = v.cx - r; x <= v.cx + r; ++x) {
            if (x < 0 || y < 0 || x >= lcd.width() || y >= lcd.height() || Rgb16(lcd, x, y) != 0x633F) continue;
            const double d = std::fabs(std::hypot(x - v.cx, y - v.cy) - v.radius);
            (d <= 2.5 ? *on : *off) += 1;
        }
}

// Posts a G-Solve command to the conics graph window as its menu does.
void Command(unsigned short code) {
    const auto park = hosttest::ParkWhenIdle();
    ASSERT_TRUE(park);
    auto* graph = Find<ConicsGraphWindow>();
    ASSERT_NE(graph, nullptr);
    KitMessage m(SignalType(code), graph, nullptr, code);
    KitThing::MessageQueue()->Push(&m);
}

using ConicsApplication = host_test::OffscreenProgram;

TEST_F(ConicsApplication, TypedCircleIsDrawnAndSolved) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    KitPoint icon;
    // The launcher may still be drawing its page when the program is up.
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && IconCentre("CONICS", &icon); }));
    tap(icon);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 10 && Read().editor; }));

    const struct {
        int key;
        const char* text;
    } keys[] = {{Qt::Key_X, "x"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_2, "2"}, {Qt::Key_Right, ""},
                {Qt::Key_Plus, "+"}, {Qt::Key_Y, "y"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_2, "2"},
                {Qt::Key_Right, ""}, {Qt::Key_Equal, "="}, {Qt::Key_1, "1"}};
    for (const auto& k : keys) ASSERT_NO_FATAL_FAILURE(type(k.key, k.text));
    ASSERT_TRUE(WaitWithEvents([] { return Read().equation == "x^2+y^2=1"; }, 3000)) << Read().equation;
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().stored; }));

    // The draw button draws the circle of radius Xotoi(1) - Xotoi(0) about
    // the origin's pixel in the conic colour.
    KitPoint draw;
    ASSERT_TRUE(CentreOf(3098, &draw));
    // Under load a tap can reach the editor before it takes pen input again
    // after EXE; drawing twice is harmless, so tap until the graph is drawn.
    View v;
    bool drawn = false;
    for (int attempt = 0; attempt < 6 && !drawn; ++attempt) {
        tap(draw);
        drawn = WaitWithEvents([&] {
            v = Read();
            return host_test::OffscreenProgram::settled() && v.drawn;
        }, 10000);
    }
    ASSERT_TRUE(drawn);
    EXPECT_EQ(v.conicType, 7);
    ASSERT_GT(v.radius, 10);
    int on = 0, off = 0;
    ASSERT_TRUE(WaitWithEvents([&] {
        CirclePixels(lcd(), v, &on, &off);
        return on > 4 * v.radius;
    })) << on << " on the circle, " << off << " off it";
    EXPECT_EQ(off, 0);

    // G-Solve Radius.
    ASSERT_NO_FATAL_FAILURE(Command(3080));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().field == "r=1"; }))
        << Read().field;

    // x-Intercept: -1, then 1 after the right key.
    ASSERT_NO_FATAL_FAILURE(Command(3077));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().e430 == -1; })) << Read().e430;
    EXPECT_EQ(Read().mode, ConicsGraphWindow::ConicsSolveMode);
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Right, ""));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().e430 == 1; })) << Read().e430;
}

} // namespace conics_application_test

namespace conics_application_test {

// The conic G-Solve's point as the screen shows it: the window's mode, the
// record's point and column (and the column of its x on the present grid),
// the cursor, and the value prompts' labels and values with whether each
// stands whole on the LCD.
struct SolvePoint {
    int mode = -1;
    int command = 0;
    double x = NAN, y = NAN;
    int column = -1, gridColumn = -2, bitmapLeft = 0;
    KitRect cursor{0, 0, 0, 0};
    bool cursorShown = false;
    struct Field {
        std::string label, value;
        bool whole = false;
    };
    std::vector<Field> fields;
    const Field* field(const char* label) const {
        for (const Field& f : fields)
            if (f.label == label) return &f;
        return nullptr;
    }
};

SolvePoint ReadSolvePoint(const QImage& shown) {
    SolvePoint p;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return p;
    auto* graph = Find<ConicsGraphWindow>();
    if (!graph || !graph->bitmapWindow) return p;
    p.mode = graph->penMode;
    GraphDraw& g = *graph->drawEngine;
    if (!g.coordRecord) return p;
    p.command = g.coordRecord->command;
    p.x = ToDouble(g.coordRecord->x);
    p.y = ToDouble(g.coordRecord->y);
    p.column = g.coordRecord->column;
    if (g.Xotoi(p.gridColumn, g.coordRecord->x) != 0) p.gridColumn = -2;
    p.bitmapLeft = graph->bitmapWindow->fullRect.left;
    if (graph->traceCursor && graph->traceCursor->IsVisible()) {
        p.cursor = graph->traceCursor->fullRect;
        // The cursor's frame: its top two rows, columns 6 to 12.
        p.cursorShown = true;
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 6; dx <= 12; ++dx) {
                const int x = p.cursor.left + dx, y = p.cursor.top + dy;
                if (x < 0 || y < 0 || x >= shown.width() || y >= shown.height() || Rgb16(shown, x, y) != 0xF99B)
                    p.cursorShown = false;
            }
    }
    Walk(graph->bitmapWindow, [&](KitThing* t) {
        auto* f = dynamic_cast<OBCDPrompt*>(t);
        if (!f || !f->IsVisible() || !f->text || !f->HasValue()) return false;
        SolvePoint::Field field{f->text, f->DrawnValueText().Text()};
        field.whole = LcdShowsText(shown, f->fullRect, field.label.c_str(), f->font) &&
                      LcdShowsText(shown, f->fullRect, field.value.c_str(), KitTextThing::GetDefaultFont(24));
        p.fields.push_back(field);
        return false;
    });
    return p;
}

class ConicsSolveModes : public host_test::OffscreenProgram, public ::testing::WithParamInterface<int> {
protected:
    void Pick(const char* text) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && TextCentre(text, &p); })) << text;
        tap(p);
    }
    // A key once the calculator has taken the ones before.
    void Key(int key, const char* text) {
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        ASSERT_NO_FATAL_FAILURE(type(key, text));
    }
};

// The circle x^2+y^2=1 drawn, Analysis > G-Solve > x-Intercept and right:
// the second intercept (1, 0). Then the window switched by the context
// menu to each other mode and back: every layout shows that point (xc and
// yc whole, the cursor on its column of the new grid) and right steps on
// to the first intercept. (A switch to or from landscape restarts the
// application: the result was gone.)
TEST_P(ConicsSolveModes, TheResultShownStaysThroughAWindowModeSwitch) {
    const char* entries[] = {"ctxFixedMode", "ctxResizableMode", "ctxLandscapeMode"};
    const char* pages[] = {"Fixed", "Resizable", "Landscape"};
    ASSERT_NO_FATAL_FAILURE(startProgramInMode(GetParam()));
    ASSERT_TRUE(OpenFromLauncher("CONICS", 10, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && Read().editor; }));
    const std::pair<int, const char*> keys[] = {
        {Qt::Key_X, "x"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_2, "2"}, {Qt::Key_Right, ""},
        {Qt::Key_Plus, "+"}, {Qt::Key_Y, "y"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_2, "2"},
        {Qt::Key_Right, ""}, {Qt::Key_Equal, "="}, {Qt::Key_1, "1"}, {Qt::Key_Return, "\r"}};
    for (const auto& [key, text] : keys) ASSERT_NO_FATAL_FAILURE(Key(key, text));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && Read().stored; }));
    KitPoint draw;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(3098, &draw); }));
    tap(draw);
    ASSERT_TRUE(WaitWithEvents([] { return settled() && Read().drawn; }));
    for (const char* entry : {"Analysis", "G-Solve", "x-Intercept"}) ASSERT_NO_FATAL_FAILURE(Pick(entry));
    ASSERT_TRUE(WaitWithEvents([] {
        const View v = Read();
        return settled() && v.mode == ConicsGraphWindow::ConicsSolveMode && v.e430 == -1;
    }));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Right, ""));

    // The intercept at x shown: its values whole, its cursor on its column.
    SolvePoint p;
    const auto expectShown = [&](double x, const char* xc, const std::string& when) {
        const bool shown = WaitWithEvents([&] {
            if (!settled()) return false;
            const QImage image = lcd();
            p = ReadSolvePoint(image);
            const SolvePoint::Field *fx = p.field("xc="), *fy = p.field("yc=");
            return image.width() == KIT_VIRTUAL_XSIZE && p.mode == ConicsGraphWindow::ConicsSolveMode && p.x == x &&
                   p.y == 0 && fx && fy && fx->value == xc && fy->value == "0" && fx->whole && fy->whole &&
                   p.column == p.gridColumn && p.cursor.left == p.bitmapLeft + p.column - 9 && p.cursorShown;
        });
        EXPECT_TRUE(shown) << when << ": mode " << p.mode << ", command " << p.command << ", (" << p.x << ", " << p.y
                           << ") in column " << p.column << " (grid " << p.gridColumn << "), cursor at "
                           << p.cursor.left << (p.cursorShown ? "" : " not shown") << ", " << p.fields.size()
                           << " values shown";
    };
    expectShown(1, "1", "before a switch");
    if (HasFailure()) return;
    for (int to : {0, 1, 2}) {
        if (to == GetParam()) continue;
        const std::string there = std::string("in the ") + pages[to] + " window";
        ASSERT_NO_FATAL_FAILURE(switchModeByContextMenu(entries[to], pages[to]));
        expectShown(1, "1", there);
        if (HasFailure()) return;
        if (to == 1) {
            // A resizable window of another size lays the screen out anew.
            const int width = KIT_VIRTUAL_XSIZE;
            window->resize(window->width() + 123, window->height() + 100);
            ASSERT_TRUE(WaitWithEvents([&] { return KIT_VIRTUAL_XSIZE > width && settled(); }));
            expectShown(1, "1", there + ", made larger");
            if (HasFailure()) return;
        }
        ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Right, ""));
        expectShown(-1, "-1", there + ", right");
        ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Left, ""));
        ASSERT_NO_FATAL_FAILURE(switchModeByContextMenu(entries[GetParam()], pages[GetParam()]));
        expectShown(1, "1", std::string("back from the ") + pages[to] + " window");
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ConicsSolveModes, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return std::string(i.param == 0 ? "Fixed" : i.param == 1 ? "Resizable" : "Landscape");
                         });

} // namespace conics_application_test

namespace conics_application_test {

// Fit into Conics Form with the graph beside the editor (the resizable and
// the landscape window): the hyperbola x^2-y^2=1 drawn, the line typed over
// with x^2+y^2-2x=3 and fitted into the circle's form gives (x-1)^2+y^2=4,
// and the graph beside is drawn from it at once: the circle about (1, 0)
// of radius 2, through (3, 0) and (1, 2), where the hyperbola stayed until
// Draw.
class ConicsFitBeside : public host_test::OffscreenProgram, public ::testing::WithParamInterface<int> {};

TEST_P(ConicsFitBeside, TheGraphBesideFollowsTheFittedEquation) {
    {
        QuandrelSettingsInt m("Settings2", "App", "LastActiveWindow", GetParam(), false);
        m = GetParam();
    }
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("CONICS", 10, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().editor; }));
    const auto typeIn = [&](const char* text) {
        for (const char* c = text; *c; ++c) {
            const char s[2] = {*c, 0};
            int key = *c >= 'a' && *c <= 'z' ? *c - 'a' + 'A' : *c;
            if (*c == '^') key = Qt::Key_AsciiCircum;
            if (*c == '>') {
                ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Right, ""));
                continue;
            }
            ASSERT_NO_FATAL_FAILURE(type(key, s));
        }
    };
    ASSERT_NO_FATAL_FAILURE(typeIn("x^2>-y^2>=1"));
    ASSERT_TRUE(WaitWithEvents([] { return Read().equation == "x^2-y^2=1"; }, 3000)) << Read().equation;
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().stored; }));
    KitPoint at;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(3098, &at); }));
    tap(at);
    View v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.drawn && v.conicType == 11;
    })) << "conic type " << v.conicType;
    // Conic-coloured pixels around the point (x, y) on the LCD.
    const auto inkAt = [](const View& w, double x, double y) {
        const int column = w.cx + static_cast<int>(std::lround(x * w.radius));
        const int row = w.cy - static_cast<int>(std::lround(y * w.radius));
        int ink = 0;
        const QImage shown = lcd();
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (Rgb16(shown, column + dx, row + dy) == 0x633F) ++ink;
        return ink;
    };
    ASSERT_TRUE(WaitWithEvents([&] { return inkAt(v, 1, 0) > 0 && inkAt(v, 3, 0) == 0 && inkAt(v, 1, 2) == 0; }))
        << "the hyperbola is not drawn";

    // Back to the editor beside, the line typed over, then Fit into the
    // circle's form.
    KitRect line;
    Parked([&] {
        if (auto* editor = Find<ConicsEditorWindow>()) line = editor->clientRect;
    });
    tap(KitPoint(static_cast<short>(line.left + 40), static_cast<short>(line.top + 35)));
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(3100, &at); }))
        << "no Fit button on the editor's toolbar";
    for (int i = 0; i < 12; ++i) {
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Backspace, ""));
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Delete, ""));
    }
    ASSERT_TRUE(WaitWithEvents([] { return Read().equation.empty(); }, 3000)) << Read().equation;
    ASSERT_NO_FATAL_FAILURE(typeIn("x^2>+y^2>-2x=3"));
    ASSERT_TRUE(WaitWithEvents([] { return Read().equation == "x^2+y^2-2x=3"; }, 3000)) << Read().equation;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(3100, &at); }));
    tap(at);
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(1284, &at); }))
        << "no circle form in the dialog";
    tap(at);
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(1002, &at); }));
    tap(at);
    ASSERT_TRUE(WaitWithEvents([] {
        return host_test::OffscreenProgram::settled() && Read().equation != "x^2+y^2-2x=3";
    }, 5000)) << Read().equation;
    EXPECT_EQ(Read().equation, "(x-1)^(2)+y^(2)=4");
    // The graph beside, without Draw: a circle, through (3, 0) and (1, 2),
    // and no longer through the hyperbola's vertex (1, 0).
    EXPECT_TRUE(WaitWithEvents([&] {
        v = Read();
        return host_test::OffscreenProgram::settled() && v.drawn && v.conicType == 7 && inkAt(v, 3, 0) > 0 &&
               inkAt(v, 1, 2) > 0 && inkAt(v, 1, 0) == 0;
    }, 5000)) << "conic type " << v.conicType << "; the graph beside still shows the hyperbola";
}

INSTANTIATE_TEST_SUITE_P(Windows, ConicsFitBeside, ::testing::Values(1, 2), [](const auto& i) {
    return std::string(i.param == 1 ? "Resizable" : "Landscape");
});

} // namespace conics_application_test

namespace conics_application_test {

// The circle x^2+y^2=1, Analysis > G-Solve > x-Intercept: the point
// (-1, 0) lies just left of the origin, and its coordinates beside it
// stand whole on the screen, clear of the origin's O. (They were placed
// right of the cursor over the O, which hid the minus: "(1,0)" read at
// the left intercept.)
class ConicsPointCoordinates : public ConicsSolveModes {};

TEST_P(ConicsPointCoordinates, StandClearOfTheOriginsLabel) {
    ASSERT_NO_FATAL_FAILURE(startProgramInMode(GetParam()));
    ASSERT_TRUE(OpenFromLauncher("CONICS", 10, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && Read().editor; }));
    const std::pair<int, const char*> keys[] = {
        {Qt::Key_X, "x"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_2, "2"}, {Qt::Key_Right, ""},
        {Qt::Key_Plus, "+"}, {Qt::Key_Y, "y"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_2, "2"},
        {Qt::Key_Right, ""}, {Qt::Key_Equal, "="}, {Qt::Key_1, "1"}, {Qt::Key_Return, "\r"}};
    for (const auto& [key, text] : keys) ASSERT_NO_FATAL_FAILURE(Key(key, text));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && Read().stored; }));
    KitPoint draw;
    ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(3098, &draw); }));
    tap(draw);
    ASSERT_TRUE(WaitWithEvents([] { return settled() && Read().drawn; }));
    for (const char* entry : {"Analysis", "G-Solve", "x-Intercept"}) ASSERT_NO_FATAL_FAILURE(Pick(entry));
    ASSERT_TRUE(WaitWithEvents([] {
        const View v = Read();
        return settled() && v.mode == ConicsGraphWindow::ConicsSolveMode && v.e430 == -1;
    }));
    std::string text;
    KitRect at;
    ASSERT_TRUE(WaitWithEvents([&] {
        Parked([&] {
            auto* graph = Find<ConicsGraphWindow>();
            KitThing* overlay = graph && graph->drawEngine ? graph->drawEngine->intersectionOverlay : nullptr;
            if (!overlay || !overlay->IsVisible() || !graph->drawEngine->coordRecord) return;
            _COORD_& rec = *graph->drawEngine->coordRecord;
            text = MakeDispString(&rec.x, &rec.y).Text();
            at = overlay->fullRect;
        });
        return settled() && !text.empty();
    })) << "no coordinates beside the point";
    ASSERT_NE(text.find("1"), std::string::npos) << text;
    EXPECT_TRUE(WaitWithEvents([&] {
        return settled() && LcdShowsText(lcd(), at, text.c_str(), KitTextThing::GetDefaultFont(32));
    }, 3000)) << "\"" << text << "\" not whole at (" << at.left << ", " << at.top << ")-(" << at.right << ", "
              << at.bottom << ")";
}

INSTANTIATE_TEST_SUITE_P(Windows, ConicsPointCoordinates, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return std::string(i.param == 0 ? "Fixed" : "Resizable");
                         });

} // namespace conics_application_test
