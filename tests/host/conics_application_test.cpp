// Conics end to end: the whole program offscreen, the launcher's Conics
// icon opening the conics editor over its graph window, x^2+y^2=1 typed at
// the desktop's keyboard and stored with EXE, the draw button drawing the
// circle on the LCD, and the G-Solve showing its radius and stepping
// through its x-intercepts with the right key.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cmath>
#include <cstdlib>
#include <string>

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
#include "apps/graph/OBCDPrompt.h"
#include "apps/launcher/QDNamedBitmapButton.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "host/QuandrelShell.h"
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
