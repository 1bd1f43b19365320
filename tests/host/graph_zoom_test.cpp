// The Zoom menu end to end: the whole program offscreen, y = x drawn in
// Graph&Table, then Quick Standard, Square and Previous picked with the pen
// from the graph window's menu bar: the stored window changes to equal
// steps and back, and the y axis's column follows on the LCD.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cstdlib>
#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "WidgetProbe.h"
#include "apps/graph-app/GraphEditorWindow.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/ProgramDrawCommands.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/ViewWindow.h"
#include "apps/launcher/QDNamedBitmapButton.h"
#include "apps/program/ProgramVariables.h"
#include "apps/program/SentenceMain.h"
#include "apps/program/SentenceProgram.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "cas/kernel/CasHeap.h"
#include "runtime/AppTable.h"
#include "runtime/HandOver.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace graph_zoom_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

// The centre of the visible widget showing text, or of the widget with id.
bool Find(const char* text, unsigned short id, KitPoint* centre) {
    return text ? TextCentre(text, centre) : CentreOf(id, centre);
}

struct Graph {
    bool drawn = false;
    bool editor = false;
    double xmin = 0, xmax = 0, xdot = 0, ydot = 0;
    // The LCD column of x = 0 and the LCD row of the middle of the plot.
    int axisColumn = -1, middleRow = -1;
};

Graph Read() {
    Graph g;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return g;
    GraphWindow* graph = nullptr;
    Walk(KitThing::Presentation()->first, [&](KitThing* t) {
        if (auto* frame = dynamic_cast<QDMainFrame*>(t))
            g.editor = g.editor || dynamic_cast<GraphEditorWindow*>(frame->BaseWindow()) != nullptr;
        if (!graph) graph = dynamic_cast<GraphWindow*>(t);
        return false;
    });
    if (!graph || graph->lastCommand != 3097 || !graph->IsVisible()) return g;
    GraphDraw* e = graph->drawEngine;
    g.drawn = true;
    g.xmin = ToDouble(e->viewWindow.xmin);
    g.xmax = ToDouble(e->viewWindow.xmax);
    g.xdot = ToDouble(e->viewWindow.xdot);
    g.ydot = ToDouble(e->viewWindow.ydot);
    int column = -1;
    if (e->Xotoi(column, graphbcd::Num(0)) == 0) g.axisColumn = graph->bitmapWindow->fullRect.left + column;
    const int band = graph->fullHeight ? 0 : GraphDraw::BandOffset();
    g.middleRow = graph->bitmapWindow->OriginRow() + (e->clientTop + e->clientBottom) / 2 + band;
    return g;
}

class GraphZoom : public host_test::OffscreenProgram {
protected:
    void Pick(const char* text) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Find(text, 0, &p); })) << text;
        tap(p);
    }
    void Menu(const char* item) {
        ASSERT_NO_FATAL_FAILURE(Pick("Zoom"));
        ASSERT_NO_FATAL_FAILURE(Pick(item));
    }
    // The graph over [xmin, xmax] with its y axis black on the LCD.
    Graph WaitFor(double xmin, double xmax) {
        Graph g;
        const bool ok = WaitWithEvents([&] {
            g = Read();
            return host_test::OffscreenProgram::settled() && g.drawn && g.xmin == xmin && g.xmax == xmax && g.axisColumn >= 0 &&
                   Rgb16(lcd(), g.axisColumn, g.middleRow - 20) == 0x0000;
        });
        EXPECT_TRUE(ok) << g.xmin << " " << g.xmax << " axis " << g.axisColumn;
        return g;
    }
};

TEST_F(GraphZoom, SquareThenPreviousFromTheMenu) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    KitPoint icon;
    ASSERT_TRUE(WaitWithEvents([&] { return IconCentre("GRAPHT", &icon); }));
    tap(icon);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 5 && Read().editor; }));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_X, "x"));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    KitPoint draw;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Find(nullptr, 3097, &draw); }));
    tap(draw);
    WaitFor(-7.7, 7.7);

    // Quick Standard: x and y from -10 to 10, steps that differ.
    ASSERT_NO_FATAL_FAILURE(Pick("Zoom"));
    ASSERT_NO_FATAL_FAILURE(Pick("Quick"));
    ASSERT_NO_FATAL_FAILURE(Pick("Quick Standard"));
    const Graph initial = WaitFor(-10, 10);
    EXPECT_NE(initial.xdot, initial.ydot);

    ASSERT_NO_FATAL_FAILURE(Menu("Square"));
    Graph square;
    ASSERT_TRUE(WaitWithEvents([&] {
        square = Read();
        return host_test::OffscreenProgram::settled() && square.drawn && square.xmin != initial.xmin;
    }));
    EXPECT_DOUBLE_EQ(square.xdot, square.ydot) << "one step for both axes";
    EXPECT_DOUBLE_EQ(square.xmin, -square.xmax) << "about the same centre";
    _ViewWindow stored{};
    {
        const auto park = hosttest::ParkWhenIdle();
        ASSERT_TRUE(park);
        LoadVWin(stored);
    }
    EXPECT_DOUBLE_EQ(ToDouble(stored.xmax), square.xmax);
    WaitFor(square.xmin, square.xmax);

    ASSERT_NO_FATAL_FAILURE(Menu("Previous"));
    const Graph back = WaitFor(-10, 10);
    EXPECT_EQ(back.axisColumn, initial.axisColumn);
}

// The drawing a program's PxlOn, Line and Text do, run on the calculator's
// side while it rests in Graph&Table: the pixels reach the LCD.
TEST_F(GraphZoom, ProgramDrawingReachesTheScreen) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    KitPoint icon;
    ASSERT_TRUE(WaitWithEvents([&] { return IconCentre("GRAPHT", &icon); }));
    tap(icon);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 5 && Read().editor; }));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_X, "x"));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    KitPoint draw;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Find(nullptr, 3097, &draw); }));
    tap(draw);
    WaitFor(-7.7, 7.7);
    int pixelX = 0, pixelY = 0, lineX = 0, lineY = 0;
    {
        const auto park = hosttest::ParkWhenIdle();
        ASSERT_TRUE(park);
        GraphWindow* graph = nullptr;
        Walk(KitThing::Presentation()->first, [&](KitThing* t) { return (graph = dynamic_cast<GraphWindow*>(t)); });
        ASSERT_NE(graph, nullptr);
        const int band = graph->fullHeight ? 0 : GraphDraw::BandOffset() - 1;
        ASSERT_EQ(CommandPxlOn(20, 30, 0xF986), 0);
        obcd x1 = graphbcd::Num(-5), y = graphbcd::Num(3), x2 = graphbcd::Num(-1);
        ASSERT_EQ(CommandLine(x1, y, x2, y, 0xF986, false, false), 0);
        int row = 0;
        graph->drawEngine->Yotoi(row, y);
        ASSERT_EQ(Text(200, 60, "A", 0xF986), 0);
        pixelX = graph->bitmapWindow->fullRect.left + 21;
        pixelY = graph->bitmapWindow->OriginRow() + 30 + band;
        lineY = graph->bitmapWindow->OriginRow() + row + (graph->fullHeight ? 0 : GraphDraw::BandOffset());
        int column = 0;
        graph->drawEngine->Xotoi(column, graphbcd::Num(-3));
        lineX = graph->bitmapWindow->fullRect.left + column;
    }
    EXPECT_TRUE(WaitWithEvents([&] {
        const QImage screen = lcd();
        return Rgb16(screen, pixelX, pixelY) == 0xF986 && Rgb16(screen, lineX, lineY) == 0xF986;
    })) << pixelX << "," << pixelY << " " << lineX << "," << lineY;
}


// A program line run by the statement interpreter, as the Main entry line
// runs it, while Graph&Table rests: PxlOn, Line and Text light their pixels
// on the LCD.
TEST_F(GraphZoom, InterpretedProgramDrawsOnTheScreen) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    KitPoint icon;
    ASSERT_TRUE(WaitWithEvents([&] { return IconCentre("GRAPHT", &icon); }));
    tap(icon);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 5 && Read().editor; }));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_X, "x"));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    KitPoint draw;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Find(nullptr, 3097, &draw); }));
    tap(draw);
    WaitFor(-7.7, 7.7);
    int pixelX = 0, pixelY = 0, lineX = 0, lineY = 0, textLeft = 0, textTop = 0;
    unsigned short ink = 0;
    {
        const auto park = hosttest::ParkWhenIdle();
        ASSERT_TRUE(park);
        GraphWindow* graph = nullptr;
        Walk(KitThing::Presentation()->first, [&](KitThing* t) { return (graph = dynamic_cast<GraphWindow*>(t)); });
        ASSERT_NE(graph, nullptr);
        // Stored as the program editor stores it, then run as a program.
        const std::string body = "PxlOn 20,30\rLine -5,3,-1,3\rText 60,40,\"W\"";
        ASSERT_EQ(ClibProgDataSet("main", "drw", 0, body.c_str(), "", static_cast<int>(body.size()) + 1, 1, nullptr), 0);
        char folder[9] = "main", name[9] = "drw";
        std::vector<unsigned char> result(SENTENCE_RUN_RESULT_SIZE, 0);
        int position = 0, line = 0;
        const int status = SentenceProgram(folder, name, result.data(), &position, &line, 0);
        do_free_all();
        ASSERT_EQ(status, SENTENCE_DONE) << "line " << line;
        // Without a colour word the commands draw in the sketch colour.
        ink = GraphDraw::GetSketchColor();
        const int band = graph->fullHeight ? 0 : GraphDraw::BandOffset() - 1;
        pixelX = graph->bitmapWindow->fullRect.left + 21;
        pixelY = graph->bitmapWindow->OriginRow() + 30 + band;
        int row = 0, column = 0;
        graph->drawEngine->Yotoi(row, graphbcd::Num(3));
        graph->drawEngine->Xotoi(column, graphbcd::Num(-3));
        lineY = graph->bitmapWindow->OriginRow() + row + (graph->fullHeight ? 0 : GraphDraw::BandOffset());
        lineX = graph->bitmapWindow->fullRect.left + column;
        textLeft = graph->bitmapWindow->fullRect.left + 61;
        textTop = graph->bitmapWindow->OriginRow() + 40 + band;
    }
    // The text's letter lands in a small box right of and below its
    // position; the line and the pixel exactly where they were asked.
    auto inked = [&](const QImage& screen) {
        int n = 0;
        for (int y = textTop - 2; y < textTop + 20; ++y)
            for (int x = textLeft - 2; x < textLeft + 16; ++x)
                n += Rgb16(screen, x, y) == ink;
        return n;
    };
    EXPECT_TRUE(WaitWithEvents([&] {
        const QImage screen = lcd();
        return Rgb16(screen, pixelX, pixelY) == ink && Rgb16(screen, lineX, lineY) == ink && inked(screen) > 5;
    })) << pixelX << "," << pixelY << " " << lineX << "," << lineY << " text " << inked(lcd());
}

// A box dragged with the pen after Zoom > Box, through the host's mouse:
// the stored window becomes the box's, narrower than before, and Previous
// brings back the window and the y axis's column on the LCD.
TEST_F(GraphZoom, PenDraggedBoxThenPrevious) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    KitPoint icon;
    ASSERT_TRUE(WaitWithEvents([&] { return IconCentre("GRAPHT", &icon); }));
    tap(icon);
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && appTableState().OpenedApp == 5 && Read().editor; }));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_X, "x"));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
    KitPoint draw;
    ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && Find(nullptr, 3097, &draw); }));
    tap(draw);
    const Graph before = WaitFor(-7.7, 7.7);

    ASSERT_NO_FATAL_FAILURE(Menu("Box"));
    // Corners inside the plot, right of the y axis: the new window lies
    // right of x = 0, so the axis leaves the screen.
    KitPoint from, to;
    // Read once the tap on Box has been taken and the calculator rests.
    ASSERT_TRUE(WaitWithEvents([&] {
        if (IsInKitIdleFunction() != 1) return false;
        CalculatorParkScope park;
        if (!park.Parked()) return false;
        GraphWindow* graph = nullptr;
        Walk(KitThing::Presentation()->first, [&](KitThing* t) { return (graph = dynamic_cast<GraphWindow*>(t)); });
        if (!graph) return false;
        const KitRect& r = graph->bitmapWindow->clientRect;
        from = KitPoint(static_cast<short>(before.axisColumn + 30), static_cast<short>(r.top + 20));
        to = KitPoint(static_cast<short>(r.right - 20), static_cast<short>(r.bottom - 20));
        return true;
    }));
    ASSERT_TRUE(hosttest::WaitWithoutEvents([] { return host_test::OffscreenProgram::settled(); }));
    const double scale = screen->width() / 320.0;
    auto scene = [&](KitPoint p) { return screen->mapToScene(QPointF((p.x + 0.5) * scale, (p.y + 0.5) * scale)); };
    QMouseEvent press(QEvent::MouseButtonPress, scene(from), scene(from), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    for (int i = 1; i <= 4; ++i) {
        const KitPoint p(static_cast<short>(from.x + (to.x - from.x) * i / 4),
                         static_cast<short>(from.y + (to.y - from.y) * i / 4));
        ASSERT_TRUE(hosttest::WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
        QMouseEvent move(QEvent::MouseMove, scene(p), scene(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &move);
    }
    ASSERT_TRUE(hosttest::WaitWithEvents([] { return host_test::OffscreenProgram::settled(); }));
    QMouseEvent release(QEvent::MouseButtonRelease, scene(to), scene(to), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);

    Graph boxed;
    ASSERT_TRUE(WaitWithEvents([&] {
        boxed = Read();
        return host_test::OffscreenProgram::settled() && boxed.drawn && boxed.xmin > 0;
    })) << boxed.xmin << " " << boxed.xmax;
    EXPECT_LT(boxed.xmax - boxed.xmin, before.xmax - before.xmin);
    EXPECT_EQ(boxed.axisColumn, -1) << "x = 0 lies left of the box";
    _ViewWindow stored{};
    ASSERT_TRUE(WaitWithEvents([&] {
        if (IsInKitIdleFunction() != 1) return false;
        CalculatorParkScope park;
        if (!park.Parked()) return false;
        LoadVWin(stored);
        return true;
    }));
    EXPECT_DOUBLE_EQ(ToDouble(stored.xmin), boxed.xmin);

    ASSERT_NO_FATAL_FAILURE(Menu("Previous"));
    const Graph back = WaitFor(-7.7, 7.7);
    EXPECT_EQ(back.axisColumn, before.axisColumn);
}

} // namespace graph_zoom_test
