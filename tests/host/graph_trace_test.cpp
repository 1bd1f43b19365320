// Graph&Table trace end to end: the whole program offscreen, y1 = sin(x)
// and y2 = cos(x) typed into the editor and drawn, Trace started from the
// graph window's toolbar, the point moved with the desktop's arrow keys
// past the right edge (the view scrolls) and down to y2, the cursor and
// the coordinate box following it on the LCD.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/graph-app/GraphEditorWindow.h"
#include "apps/graph-app/GraphNoteBook.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/LineControl.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphCursor.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/OBCDPrompt.h"
#include "apps/launcher/QDNamedBitmapButton.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "host/QuandrelShell.h"
#include "host/QuandrelView.h"
#include "runtime/AppTable.h"
#include "runtime/ErrWin.h"
#include "runtime/Singleton.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace graph_trace_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

// The labels of the editor's first two lines.
struct EditorLines {
    std::string label1, label2;
    bool checked1 = false, checked2 = false;
};

EditorLines ReadEditor() {
    EditorLines v;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return v;
    GraphEditorWindow* editor = nullptr;
    Walk(KitThing::Presentation()->first, [&](KitThing* t) { return (editor = dynamic_cast<GraphEditorWindow*>(t)); });
    GraphNoteBook* book = editor ? editor->Notebook() : nullptr;
    if (!book || book->LineCount() < 2) return v;
    v.label1 = book->Line(0)->Label();
    v.label2 = book->Line(1)->Label();
    v.checked1 = book->Line(0)->IsChecked();
    v.checked2 = book->Line(1)->IsChecked();
    return v;
}

// What the calculator shows of a running trace, read while it is parked.
struct TraceView {
    int mode = -1;
    int command = 0;
    bool errorShown = false;
    bool tracing = false;
    bool drawn = false;
    int item = -1;
    double x = 0, y = 0, xmin = 0, xdot = 0;
    int column = 0, position = -1;
    KitRect cursor{0, 0, 0, 0};
    std::string xText, yText;
};

std::string OpenMessageTexts() { return widgetprobe::OpenMessageTexts(); }

// An error window among the calculator's windows (read while parked).
bool ErrorWindowOpen() {
    bool open = false;
    Walk(KitThing::Presentation()->first, [&](KitThing* t) { return (open = dynamic_cast<KitMessageWindow*>(t)); });
    return open;
}

TraceView ReadTrace() {
    TraceView v;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return v;
    GraphWindow* graph = nullptr;
    Walk(KitThing::Presentation()->first, [&](KitThing* t) { return (graph = dynamic_cast<GraphWindow*>(t)); });
    if (!graph) return v;
    GraphDraw* engine = graph->drawEngine;
    v.mode = graph->penMode;
    v.errorShown = ErrorWindowOpen();
    v.drawn = graph->lastCommand == 3097 && engine->count == 2;
    if (engine->coordRecord) {
        v.command = engine->coordRecord->command;
        v.item = engine->coordRecord->item;
    }
    v.xmin = ToDouble(engine->viewWindow.xmin);
    v.xdot = ToDouble(engine->viewWindow.xdot);
    const _COORD_* rec = engine->coordRecord;
    if (graph->penMode != GraphWindow::TraceMode || !rec || !graph->traceCursor) return v;
    v.tracing = true;
    v.item = rec->item;
    v.x = ToDouble(rec->x);
    v.y = ToDouble(rec->y);
    v.column = rec->column;
    v.position = rec->position;
    v.cursor = graph->traceCursor->fullRect;
    if (auto* p = dynamic_cast<OBCDPrompt*>(graph->coordFields[0])) v.xText = p->DataGet15();
    if (auto* p = dynamic_cast<OBCDPrompt*>(graph->coordFields[1])) v.yText = p->DataGet15();
    return v;
}

// The cursor's frame (its top two rows, columns 6 to 12) on the LCD.
bool CursorShown(const QImage& lcd, const KitRect& r) {
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 6; dx <= 12; ++dx)
            if (Rgb16(lcd, r.left + dx, r.top + dy) != 0xF99B) return false;
    return true;
}

double ValueOf(const std::string& field) {
    const size_t eq = field.find('=');
    return eq == std::string::npos ? 1e300 : std::atof(field.c_str() + eq + 1);
}

using GraphTrace = host_test::OffscreenProgram;

TEST_F(GraphTrace, TraceFollowsSineScrollsAndMovesToCosine) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    KitPoint icon;
    ASSERT_TRUE(WaitWithEvents([&] { return IconCentre("GRAPHT", &icon); }));
    tap(icon);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ReadEditor().label1 == "y1:"; }));

    struct Key {
        int key;
        const char* text;
    };
    const Key sine[] = {{Qt::Key_S, "s"}, {Qt::Key_I, "i"}, {Qt::Key_N, "n"}, {Qt::Key_ParenLeft, "("},
                        {Qt::Key_X, "x"}, {Qt::Key_ParenRight, ")"}, {Qt::Key_Return, "\r"}};
    for (const Key& k : sine) ASSERT_NO_FATAL_FAILURE(type(k.key, k.text));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ReadEditor().checked1; }));
    const Key cosine[] = {{Qt::Key_C, "c"}, {Qt::Key_O, "o"}, {Qt::Key_S, "s"}, {Qt::Key_ParenLeft, "("},
                          {Qt::Key_X, "x"}, {Qt::Key_ParenRight, ")"}, {Qt::Key_Return, "\r"}};
    for (const Key& k : cosine) ASSERT_NO_FATAL_FAILURE(type(k.key, k.text));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ReadEditor().checked2; }))
        << ReadEditor().label2;

    KitPoint button;
    ASSERT_TRUE(CentreOf(3097, &button));
    tap(button);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ReadTrace().drawn; }));

    // The trace button of the graph window's toolbar.
    ASSERT_TRUE(CentreOf(3008, &button));
    tap(button);
    TraceView t;
    ASSERT_TRUE(WaitWithEvents([&] {
        t = ReadTrace();
        return host_test::OffscreenProgram::settled() && t.tracing;
    }));
    EXPECT_EQ(t.item, 0);
    EXPECT_EQ(t.position, 0);
    EXPECT_NEAR(ValueOf(t.xText), t.x, 1e-6);
    EXPECT_NEAR(ValueOf(t.yText), std::sin(t.x), 1e-6);
    EXPECT_TRUE(WaitWithEvents([&] { return CursorShown(lcd(), t.cursor); })) << "the cursor at the start";
    const double xmin = t.xmin;
    const double start = t.x;

    // A key's frame may be a blink's, and the calculator may rest between
    // two keys still queued: the point is read once all 80 steps (of two
    // pixels each) are made.
    const double dot = 2 * t.xdot;
    ASSERT_GT(dot, 0);
    for (int i = 0; i < 80; ++i) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Right, ""));
    ASSERT_TRUE(WaitWithEvents([&] {
        t = ReadTrace();
        return host_test::OffscreenProgram::settled() && t.tracing && std::fabs(t.x - (start + 80 * dot)) < dot / 2;
    })) << "x " << t.x << " after 80 steps of " << dot << " from " << start;
    EXPECT_GT(t.xmin, xmin) << "the view scrolled";
    EXPECT_GT(t.x, start);
    EXPECT_EQ(t.item, 0);
    EXPECT_NEAR(ValueOf(t.xText), t.x, 1e-6);
    EXPECT_NEAR(ValueOf(t.yText), std::sin(t.x), 1e-6);
    if (t.position == 0) {
        EXPECT_TRUE(WaitWithEvents([&] { return CursorShown(lcd(), t.cursor); })) << "the cursor followed";
    }

    const double x = t.x;
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Down, ""));
    ASSERT_TRUE(WaitWithEvents([&] {
        t = ReadTrace();
        return host_test::OffscreenProgram::settled() && t.tracing && t.item == 1;
    })) << "item " << t.item;
    EXPECT_DOUBLE_EQ(t.x, x);
    EXPECT_NEAR(ValueOf(t.yText), std::cos(x), 1e-6);
    if (t.position == 0) {
        EXPECT_TRUE(WaitWithEvents([&] { return CursorShown(lcd(), t.cursor); })) << "the cursor on y2";
    }
}

// After a trace that scrolled the view, G-Solve > Root and Down: the
// selection moves to y2 and blinks it, no error takes the keyboard, and the
// next Esc ends the selection.
TEST_F(GraphTrace, AfterAScrollingTraceGSolveDownOffersTheNextGraph) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    KitPoint icon;
    ASSERT_TRUE(WaitWithEvents([&] { return IconCentre("GRAPHT", &icon); }));
    tap(icon);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ReadEditor().label1 == "y1:"; }));
    struct Key {
        int key;
        const char* text;
    };
    const Key sine[] = {{Qt::Key_S, "s"}, {Qt::Key_I, "i"}, {Qt::Key_N, "n"}, {Qt::Key_ParenLeft, "("},
                        {Qt::Key_X, "x"}, {Qt::Key_ParenRight, ")"}, {Qt::Key_Return, "\r"}};
    for (const Key& k : sine) ASSERT_NO_FATAL_FAILURE(type(k.key, k.text));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ReadEditor().checked1; }));
    const Key parabola[] = {{Qt::Key_X, "x"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_2, "2"},
                            {Qt::Key_Minus, "-"}, {Qt::Key_2, "2"}, {Qt::Key_Return, "\r"}};
    for (const Key& k : parabola) ASSERT_NO_FATAL_FAILURE(type(k.key, k.text));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ReadEditor().checked2; }));
    KitPoint button;
    ASSERT_TRUE(CentreOf(3097, &button));
    tap(button);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ReadTrace().drawn; }));
    ASSERT_TRUE(CentreOf(3008, &button));
    tap(button);
    TraceView t;
    ASSERT_TRUE(WaitWithEvents([&] {
        t = ReadTrace();
        return host_test::OffscreenProgram::settled() && t.tracing;
    }));
    const double xmin = t.xmin;
    for (int i = 0; i < 90; ++i) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Right, ""));
    ASSERT_TRUE(WaitWithEvents([&] {
        t = ReadTrace();
        return host_test::OffscreenProgram::settled() && t.tracing && t.xmin > xmin;
    })) << "the view scrolled";
    // Esc also asks for a break of whatever runs in the next moment: the
    // points the trace left for one strip are made whole all the same.
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Escape, ""));
    ASSERT_TRUE(WaitWithEvents([&] {
        t = ReadTrace();
        return host_test::OffscreenProgram::settled() && t.mode == 1;
    })) << "Esc ended the trace: mode " << t.mode << " error " << t.errorShown;
    // The user's hand leaves the key before the menu.
    ASSERT_TRUE(WaitWithEvents([] { return !Singleton<QuandrelView>::Instance()->IsBreakRequested(); }));

    for (const char* item : {"Analysis", "G-Solve", "Root"}) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre(item, &p); })) << item;
        tap(p);
    }
    ASSERT_TRUE(WaitWithEvents([&] {
        t = ReadTrace();
        return host_test::OffscreenProgram::settled() && t.mode == GraphWindow::SelectGraph && t.item == 0;
    })) << "mode " << t.mode << " item " << t.item;
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Down, ""));
    ASSERT_TRUE(WaitWithEvents([&] {
        t = ReadTrace();
        return host_test::OffscreenProgram::settled() && (t.item == 1 || t.errorShown);
    }));
    EXPECT_FALSE(t.errorShown) << "no error window: " << OpenMessageTexts();
    EXPECT_EQ(t.item, 1) << "Down offers y2";
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Escape, ""));
    EXPECT_TRUE(WaitWithEvents([&] {
        t = ReadTrace();
        return host_test::OffscreenProgram::settled() && t.mode == 1;
    })) << "Esc ended the selection: mode " << t.mode;
}

} // namespace graph_trace_test

namespace graph_trace_test {

// A trace's point as the screen shows it: the graph window's record, the
// column's own x on the present grid, and the coordinate prompts' labels
// and values with whether each stands whole on the LCD.
struct TracePoint {
    TraceView trace;
    double columnX = 0;
    int bitmapLeft = 0;
    struct Field {
        std::string label, value;
        bool whole = false;
    };
    std::vector<Field> fields;
};

TracePoint ReadTracePoint(const QImage& shown) {
    TracePoint p;
    p.trace = ReadTrace();
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return p;
    GraphWindow* graph = nullptr;
    Walk(KitThing::Presentation()->first, [&](KitThing* t) { return (graph = dynamic_cast<GraphWindow*>(t)); });
    if (!graph || !graph->bitmapWindow || !graph->drawEngine->coordRecord) return p;
    obcd x{};
    graph->drawEngine->Xitoo(x, graph->drawEngine->coordRecord->column);
    p.columnX = ToDouble(x);
    p.bitmapLeft = graph->bitmapWindow->fullRect.left;
    Walk(graph->bitmapWindow, [&](KitThing* t) {
        auto* f = dynamic_cast<OBCDPrompt*>(t);
        if (!f || !f->IsVisible() || !f->text || !f->HasValue()) return false;
        TracePoint::Field field{f->text, f->DrawnValueText().Text()};
        field.whole = LcdShowsText(shown, f->fullRect, field.label.c_str(), f->font) &&
                      LcdShowsText(shown, f->fullRect, field.value.c_str(), KitTextThing::GetDefaultFont(24));
        p.fields.push_back(field);
        return false;
    });
    return p;
}

class GraphTraceModes : public host_test::OffscreenProgram, public ::testing::WithParamInterface<int> {};

// y1 = sin(x) and y2 = cos(x) drawn, Analysis > Trace, the point moved
// right and down to y2, then the window switched by the context menu to
// each other mode and back: every layout shows the trace on y2 at the
// column nearest the x it had (the column's own x, so that the keys step on
// the grid), the cursor there, xc and yc whole, and right steps on from it.
// (A switch to or from landscape restarts the application: the trace was
// gone.)
TEST_P(GraphTraceModes, TheTraceStaysOnItsGraphAtItsXThroughAWindowModeSwitch) {
    const char* entries[] = {"ctxFixedMode", "ctxResizableMode", "ctxLandscapeMode"};
    const char* pages[] = {"Fixed", "Resizable", "Landscape"};
    ASSERT_NO_FATAL_FAILURE(startProgramInMode(GetParam()));
    ASSERT_TRUE(OpenFromLauncher("GRAPHT", 5, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ReadEditor().label1 == "y1:"; }));
    const std::pair<int, const char*> keys[] = {
        {Qt::Key_S, "s"}, {Qt::Key_I, "i"}, {Qt::Key_N, "n"}, {Qt::Key_ParenLeft, "("}, {Qt::Key_X, "x"},
        {Qt::Key_ParenRight, ")"}, {Qt::Key_Return, "\r"}, {Qt::Key_C, "c"}, {Qt::Key_O, "o"}, {Qt::Key_S, "s"},
        {Qt::Key_ParenLeft, "("}, {Qt::Key_X, "x"}, {Qt::Key_ParenRight, ")"}, {Qt::Key_Return, "\r"}};
    for (const auto& [key, text] : keys) ASSERT_NO_FATAL_FAILURE(type(key, text));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && GetChecked(3123, 2); }));
    KitPoint at;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(3097, &at); }));
    tap(at);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ReadTrace().drawn; }));
    for (const char* entry : {"Analysis", "Trace"}) {
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre(entry, &at); }))
            << entry;
        tap(at);
    }
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ReadTrace().tracing; }));
    for (int i = 0; i < 7; ++i) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Right, ""));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Down, ""));
    TracePoint p;
    ASSERT_TRUE(WaitWithEvents([&] {
        p = ReadTracePoint(lcd());
        return host_test::OffscreenProgram::settled() && p.trace.tracing && p.trace.item == 1;
    }));
    const double x = p.trace.x;
    ASSERT_GT(x, 0.1);

    // The trace on y2 near x (within half a column of the grid shown, on a
    // column), its cursor and both values on the LCD.
    const auto expectShown = [&](double near, const std::string& when) {
        const auto field = [&](const char* label) -> const TracePoint::Field* {
            for (const TracePoint::Field& f : p.fields)
                if (f.label == label) return &f;
            return nullptr;
        };
        const bool shown = WaitWithEvents([&] {
            if (!host_test::OffscreenProgram::settled()) return false;
            const QImage image = lcd();
            p = ReadTracePoint(image);
            const TraceView& t = p.trace;
            const TracePoint::Field *xc = field("xc="), *yc = field("yc=");
            return image.width() == KIT_VIRTUAL_XSIZE && t.tracing && t.item == 1 &&
                   std::fabs(t.x - near) <= t.xdot / 2 + 1e-12 && std::fabs(t.x - p.columnX) < 1e-12 && xc &&
                   yc && xc->whole && yc->whole && std::fabs(ValueOf(t.xText) - t.x) < 1e-9 &&
                   std::fabs(ValueOf(t.yText) - std::cos(t.x)) < 1e-9 &&
                   t.cursor.left == p.bitmapLeft + t.column - 9 && CursorShown(image, t.cursor);
        });
        const TraceView& t = p.trace;
        EXPECT_TRUE(shown) << when << ": mode " << t.mode << ", item " << t.item << ", x " << t.x << " (column "
                           << t.column << " at " << p.columnX << "), \"" << t.xText << "\" \"" << t.yText << "\", "
                           << p.fields.size() << " values shown";
    };
    expectShown(x, "before a switch");
    if (HasFailure()) return;
    for (int to : {0, 1, 2}) {
        if (to == GetParam()) continue;
        const std::string there = std::string("in the ") + pages[to] + " window";
        ASSERT_NO_FATAL_FAILURE(switchModeByContextMenu(entries[to], pages[to]));
        expectShown(x, there);
        if (HasFailure()) return;
        if (to == 1) {
            // A resizable window of another size lays the screen out anew.
            const int width = KIT_VIRTUAL_XSIZE;
            window->resize(window->width() + 123, window->height() + 100);
            ASSERT_TRUE(WaitWithEvents([&] { return KIT_VIRTUAL_XSIZE > width && host_test::OffscreenProgram::settled(); }));
            expectShown(x, there + ", made larger");
            if (HasFailure()) return;
        }
        const double before = p.trace.x, step = 2 * p.trace.xdot;
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Right, ""));
        expectShown(before + step, there + ", one step right");
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Left, ""));
        ASSERT_NO_FATAL_FAILURE(switchModeByContextMenu(entries[GetParam()], pages[GetParam()]));
        expectShown(x, std::string("back from the ") + pages[to] + " window");
        if (HasFailure()) return;
    }
}

// y1 = (x^2-1)/(x-2) drawn, Analysis > Trace, then a long run of Right
// keys across the pole and past the screen's right edge, and back Left: at
// every step the point is the next column's (no key lost, none doubled),
// and the value field holds f(x) of the x field to the digit, on each side
// of the pole.
TEST_P(GraphTraceModes, ALongRunAcrossAPoleShowsEachPointsValue) {
    ASSERT_NO_FATAL_FAILURE(startProgramInMode(GetParam()));
    ASSERT_TRUE(OpenFromLauncher("GRAPHT", 5, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ReadEditor().label1 == "y1:"; }));
    for (char c : std::string("(x^2-1)/(x-2)\r")) {
        const char one[2] = {c, 0};
        ASSERT_NO_FATAL_FAILURE(type(c == '\r' ? Qt::Key_Return : c == '^' ? Qt::Key_AsciiCircum : std::toupper(c), one));
    }
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ReadEditor().checked1; }));
    KitPoint at;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(3097, &at); }));
    tap(at);
    ASSERT_TRUE(WaitWithEvents([] {
        if (!host_test::OffscreenProgram::settled()) return false;
        CalculatorParkScope park;
        GraphWindow* graph = nullptr;
        if (park.Parked() && KitThing::Presentation())
            Walk(KitThing::Presentation()->first, [&](KitThing* t) { return (graph = dynamic_cast<GraphWindow*>(t)); });
        return graph && graph->lastCommand == 3097;
    }));
    for (const char* entry : {"Analysis", "Trace"}) {
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre(entry, &at); }))
            << entry;
        tap(at);
    }
    TraceView t;
    ASSERT_TRUE(WaitWithEvents([&] {
        t = ReadTrace();
        return host_test::OffscreenProgram::settled() && t.tracing;
    }));
    const auto f = [](double x) { return (x * x - 1) / (x - 2); };
    const double start = t.x, step = 2 * t.xdot, xmin = t.xmin;
    ASSERT_GT(step, 0);
    ASSERT_LT(start, 2);
    // Enough steps to cross the pole and the screen's right edge.
    const int steps = static_cast<int>((std::max(2.0, xmin + KIT_VIRTUAL_XSIZE * t.xdot) - start) / step) + 40;
    int crossed = 0;
    const auto walk = [&](int key, int count, int sign, int from) {
        for (int i = 1; i <= count; ++i) {
            ASSERT_NO_FATAL_FAILURE(type(key, ""));
            const double want = start + (from + sign * i) * step;
            ASSERT_TRUE(WaitWithEvents([&] {
                t = ReadTrace();
                return host_test::OffscreenProgram::settled() && t.tracing && std::fabs(t.x - want) < step / 4;
            })) << "step " << i << ": x " << t.x << ", not " << want;
            EXPECT_NEAR(ValueOf(t.xText), t.x, 1e-12 * std::max(1.0, std::fabs(t.x))) << t.xText;
            if (std::fabs(t.x - 2) < 1e-9) continue;
            crossed += t.x > 2;
            const double y = f(t.x);
            EXPECT_NEAR(ValueOf(t.yText), y, 1e-12 * std::max(1.0, std::fabs(y))) << "at x " << t.x << ": " << t.yText;
        }
    };
    ASSERT_NO_FATAL_FAILURE(walk(Qt::Key_Right, steps, 1, 0));
    EXPECT_GT(crossed, 0) << "the run ended before the pole";
    EXPECT_GT(t.xmin, xmin) << "the view did not scroll";
    ASSERT_NO_FATAL_FAILURE(walk(Qt::Key_Left, 30, -1, steps));
}

INSTANTIATE_TEST_SUITE_P(Windows, GraphTraceModes, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return std::string(i.param == 0 ? "Fixed" : i.param == 1 ? "Resizable" : "Landscape");
                         });

// A number typed during the trace opens Enter Value with it, and one EXE
// takes it: the trace goes to x = 2 on y1 = sin(x) and the field shows it
// (the first EXE only handed the focus to the dialog, which showed
// nothing, and a second was needed).
TEST_F(GraphTrace, OneExeTakesTheTypedX) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    KitPoint icon;
    ASSERT_TRUE(WaitWithEvents([&] { return IconCentre("GRAPHT", &icon); }));
    tap(icon);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ReadEditor().label1 == "y1:"; }));
    for (const auto& [key, text] : {std::pair<int, const char*>{Qt::Key_S, "s"}, {Qt::Key_I, "i"}, {Qt::Key_N, "n"},
                                    {Qt::Key_ParenLeft, "("}, {Qt::Key_X, "x"}, {Qt::Key_ParenRight, ")"},
                                    {Qt::Key_Return, "\r"}})
        ASSERT_NO_FATAL_FAILURE(type(key, text));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ReadEditor().checked1; }));
    KitPoint button;
    ASSERT_TRUE(CentreOf(3097, &button));
    tap(button);
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(3008, &button); }));
    tap(button);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ReadTrace().tracing; }));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_2, "2"));
    KitPoint ok;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && CentreOf(1002, &ok); }))
        << "no Enter Value";
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    TraceView t;
    EXPECT_TRUE(WaitWithEvents([&] {
        t = ReadTrace();
        return host_test::OffscreenProgram::settled() && !CentreOf(1002, &ok) && t.tracing && t.x == 2;
    }, 5000)) << "the dialog is " << (CentreOf(1002, &ok) ? "still open" : "closed") << ", x " << t.x;
    EXPECT_TRUE(WaitWithEvents([&] {
        KitRect r;
        bool shown = false;
        Parked([&] {
            GraphWindow* graph = nullptr;
            Walk(KitThing::Presentation()->first, [&](KitThing* w) { return (graph = dynamic_cast<GraphWindow*>(w)); });
            if (graph && graph->coordFields[0] && graph->coordFields[0]->IsVisible()) {
                r = graph->coordFields[0]->fullRect;
                shown = true;
            }
        });
        return shown && LcdShowsText(lcd(), r, "2", KitTextThing::GetDefaultFont(24));
    }, 3000)) << "xc=2 is not on the LCD";
}

} // namespace graph_trace_test
