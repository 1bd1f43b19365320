// Trace on the graph window: the point record, the coordinate box, the
// blinking cursor, stepping, scrolling at the edge, moving between graphs
// and the end of the trace.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "GraphWindowFixture.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphCursor.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphIntersectionVariable.h"
#include "apps/graph/ViewWindow.h"
#include "apps/graph/ViewWindowFlags.h"
#include "apps/launcher/MessageWindowUser.h"
#include "apps/shared/dialogs/InputDialog.h"
#include "apps/shared/dialogs/LineEdit.h"
#include "core/KitBitmap.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using namespace graphwindowfixture;

class TraceTest : public GraphWindowFixture {
protected:
    void DrawAndTrace() {
        ASSERT_EQ(Command(3097), 0);
        ASSERT_EQ(Command(3008), 0);
        ASSERT_EQ(graph->penMode, GraphWindow::TraceMode) << (Shown().empty() ? "" : Shown()[0]);
        ASSERT_NE(engine->coordRecord, nullptr);
    }
    _COORD_& Rec() { return *engine->coordRecord; }
    GraphCursor* Cursor() { return dynamic_cast<GraphCursor*>(graph->traceCursor); }
    GraphIntersectionVariable* Overlay() {
        return dynamic_cast<GraphIntersectionVariable*>(engine->intersectionOverlay);
    }
    // Where the coordinates of the point belong: ten columns right of it,
    // half their height below; where they would leave the graph there, left
    // of the cursor, whole on the graph.
    void ExpectOverlayBesideThePoint() {
        GraphIntersectionVariable* overlay = Overlay();
        ASSERT_NE(overlay, nullptr);
        const int h = overlay->fullRect.bottom - overlay->fullRect.top;
        const int w = overlay->fullRect.right - overlay->fullRect.left;
        EXPECT_GT(h, 0);
        if (Rec().column + 10 + w <= engine->clientRight) {
            EXPECT_EQ(overlay->fullRect.left, bitmap->fullRect.left + Rec().column + 10);
            EXPECT_EQ(overlay->fullRect.top, ScreenRow(Rec().row) + h / 2);
        } else {
            EXPECT_EQ(overlay->fullRect.left, bitmap->fullRect.left + Rec().column - 10 - w) << "at the right edge";
        }
        EXPECT_TRUE(graphbcd::Equal(overlay->point.x, Rec().x));
        EXPECT_TRUE(graphbcd::Equal(overlay->point.y, Rec().y));
        EXPECT_EQ(overlay->displayMode, 256) << "the values, not a picture";
    }
    // The screen as the host paints it now, inside r.
    std::vector<unsigned short> Painted(const KitRect& r) {
        kit->screen->Invalidate(graph->fullRect);
        graph->Draw();
        std::vector<unsigned short> out;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                out.push_back(Lcd(x, y));
        return out;
    }
};

TEST_F(TraceTest, StartsAtTheMiddleColumnWithTheBoxAndTheCursor) {
    ASSERT_EQ(Store("y1", "sin(x)", 3123, 1), 0);
    DrawAndTrace();
    const int middle = engine->clientLeft + (engine->clientRight - engine->clientLeft) / 2;
    EXPECT_EQ(Rec().column, middle);
    // The plot's columns 2..310 on this screen: the middle is 156.
    EXPECT_EQ(engine->clientLeft, 2);
    EXPECT_EQ(engine->clientRight, 310);
    EXPECT_EQ(Rec().column, 156);
    EXPECT_EQ(Rec().command, 3008);
    EXPECT_EQ(Rec().position, 0);
    EXPECT_EQ(Rec().displayType, 1);
    EXPECT_EQ(Label(0), "xc=");
    EXPECT_EQ(Label(1), "yc=");
    EXPECT_EQ(Field(2), "-");
    EXPECT_NEAR(ToDouble(FieldValue(1)), std::sin(ToDouble(FieldValue(0))), 1e-9);
    // The system reals hold the point.
    obcd x;
    ASSERT_EQ(ReadSystemRealData("\xE4\x30", &x), 0);
    EXPECT_TRUE(graphbcd::Equal(x, Rec().x));

    GraphCursor* cursor = Cursor();
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->colour, 0xF99B);
    EXPECT_EQ(cursor->fullRect.left, bitmap->fullRect.left + middle - 9);
    EXPECT_EQ(cursor->fullRect.top, ScreenRow(Rec().row) - 9);
    // Its frame shows on the screen.
    EXPECT_EQ(Lcd(cursor->fullRect.left + 6, cursor->fullRect.top), 0xF99B);
}

TEST_F(TraceTest, TheCursorBlinksOnItsTimerOnly) {
    ASSERT_EQ(Store("y1", "x", 3123, 1), 0);
    DrawAndTrace();
    GraphCursor* cursor = Cursor();
    ASSERT_NE(cursor, nullptr);
    graph->status |= KitThing::StatusCurrent;
    bitmap->status |= KitThing::StatusCurrent;
    const int cx = cursor->fullRect.left + 9, cy = cursor->fullRect.top + 9;
    cursor->Draw();
    EXPECT_EQ(Lcd(cx, cy), 0xF99B) << "full centre";
    std::vector<unsigned short> centre;
    for (int tick = 0; tick < 27; ++tick) {
        kit->queue->TimerTick();
        Deliver();
        centre.push_back(Lcd(cx, cy));
    }
    // The first step draws the full pattern again, then they alternate
    // every nine ticks.
    EXPECT_EQ(centre[8], 0xF99B);
    EXPECT_EQ(centre[16], 0xF99B);
    EXPECT_EQ(centre[17], 0xFFFF) << "hollow";
    EXPECT_EQ(centre[26], 0xF99B) << "full again";
    EXPECT_EQ(Lcd(cursor->fullRect.left + 6, cursor->fullRect.top), 0xF99B) << "the frame stays";

    // A still cursor has no timer.
    const int timers = kit->queue->TimerCount();
    GraphCursor still(10, 10, 1, 0x0000);
    EXPECT_EQ(kit->queue->TimerCount(), timers);
}

TEST_F(TraceTest, RightStepsTwoPixelsAndScrollsAtTheEdge) {
    ASSERT_EQ(Store("y1", "sin(x)", 3123, 1), 0);
    DrawAndTrace();
    const int start = Rec().column;
    ASSERT_NE(Cursor(), nullptr);
    const KitRect before = Cursor()->fullRect;
    ASSERT_EQ(Lcd(before.left + 6, before.top), 0xF99B);
    Key(609);
    EXPECT_EQ(Rec().column, start + 2);
    // The cursor moved on the screen, and the graph shows again where it
    // was.
    EXPECT_EQ(Cursor()->fullRect.left, before.left + 2);
    EXPECT_EQ(Lcd(Cursor()->fullRect.left + 6, Cursor()->fullRect.top), 0xF99B);
    EXPECT_NE(Lcd(before.left + 6, before.top), 0xF99B) << "left behind";
    obcd x;
    engine->Xitoo(x, start + 2);
    EXPECT_TRUE(graphbcd::Equal(Rec().x, x));

    const double xmin = ToDouble(engine->viewWindow.xmin);
    const double dot = ToDouble(engine->viewWindow.xdot);
    while (Rec().column + 2 <= engine->clientRight)
        Key(609);
    EXPECT_EQ(ToDouble(engine->viewWindow.xmin), xmin) << "no scroll inside the area";
    const double edgeX = ToDouble(Rec().x);
    const KitRect edge = Cursor()->fullRect;
    Key(609);
    EXPECT_NEAR(ToDouble(engine->viewWindow.xmin), xmin + 24 * dot, 1e-9) << "the view moved 24 pixels";
    EXPECT_NEAR(ToDouble(Rec().x), edgeX + 2 * dot, 1e-9) << "the point lands 2 pixels past the old edge";
    EXPECT_EQ(Rec().position, 0);
    ASSERT_NE(Cursor(), nullptr);
    // The cursor shows where the point landed, and not at the edge.
    EXPECT_EQ(Lcd(Cursor()->fullRect.left + 6, Cursor()->fullRect.top), 0xF99B);
    EXPECT_NE(Lcd(edge.left + 6, edge.top), 0xF99B) << "left behind at the edge";
    EXPECT_NEAR(ToDouble(FieldValue(1)), std::sin(ToDouble(Rec().x)), 1e-9);
    EXPECT_TRUE(Shown().empty());
}

// A scrolling step reads the moved window once and fits every form it
// needs from that read: after scrolls either way, on a linear and on a
// logarithmic x axis, the engine holds exactly what a fresh read of the
// stored window gives.
TEST_F(TraceTest, AfterScrollsTheEngineWindowIsTheStoredOne) {
    for (const bool xLog : {false, true}) {
        SCOPED_TRACE(xLog ? "log x" : "linear x");
        ASSERT_EQ(Store("y1", "sin(x)", 3123, 1), 0);
        if (xLog) {
            _ViewWindow w{};
            ASSERT_EQ(LoadVWin(w), 0);
            w.xmin = graphbcd::Num(1);
            w.xmax = graphbcd::Num(100);
            StoreVWin(w);
            SetXLog(1);
        }
        DrawAndTrace();
        for (const unsigned short key : {609, 608}) {
            const obcd start = engine->viewWindow.xmin;
            for (int i = 0; i < 200; ++i)
                Key(key);
            EXPECT_FALSE(graphbcd::Equal(engine->viewWindow.xmin, start)) << "key " << key << " scrolled";
            _ViewWindow fresh = engine->viewWindow;
            ASSERT_EQ(engine->GetVWin(fresh, 0), 0);
            EXPECT_EQ(std::memcmp(&fresh, &engine->viewWindow, sizeof fresh), 0) << "after key " << key;
            EXPECT_TRUE(Shown().empty());
        }
        Command(3187);
        SetXLog(0);
        InitialViewWin();
    }
}

TEST_F(TraceTest, WithAParametricGraphDrawnThePointStaysAtTheEdge) {
    ASSERT_EQ(Store("y1", "x", 3123, 1), 0);
    ASSERT_EQ(Store("xt2", "cos(t)", 3124, 1), 0);
    ASSERT_EQ(Store("yt2", "sin(t)", 3124, 1), 0);
    DrawAndTrace();
    if (!(engine->items[Rec().item]->kindFlags & GK_X))
        Key(607);
    ASSERT_TRUE(engine->items[Rec().item]->kindFlags & GK_X);
    const double xmin = ToDouble(engine->viewWindow.xmin);
    for (int i = 0; i < 200; ++i)
        Key(609);
    EXPECT_EQ(ToDouble(engine->viewWindow.xmin), xmin);
    EXPECT_LE(Rec().column, engine->clientRight);
    EXPECT_GT(Rec().column, engine->clientRight - 2);
}

// Each step redraws only what it changed (the cursor's places, the fields,
// the point's values): after plain steps, steps back, a scroll and a move
// to the other graph, the window shows what a whole redraw paints.
TEST_F(TraceTest, EachStepLeavesTheWindowAsAWholeRedrawPaintsIt) {
    ASSERT_EQ(Store("y1", "sin(x)", 3123, 1), 0);
    ASSERT_EQ(Store("y2", "x^2/4-1", 3123, 2), 0);
    DrawAndTrace();
    const KitRect area = graph->fullRect;
    auto shownNow = [&] {
        std::vector<unsigned short> out;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                out.push_back(Lcd(x, y));
        return out;
    };
    const struct {
        const char* name;
        unsigned short key;
        int times;
    } steps[] = {{"right", 609, 3}, {"left", 608, 2}, {"down", 607, 1}, {"to the edge and past it", 609, 120}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        for (int i = 0; i < step.times; ++i)
            Key(step.key);
        const std::vector<unsigned short> stepped = shownNow();
        EXPECT_TRUE(stepped == Painted(area));
    }
}

TEST_F(TraceTest, UpAndDownMoveToTheOtherGraphAtTheSameX) {
    ASSERT_EQ(Store("y1", "sin(x)", 3123, 1), 0);
    ASSERT_EQ(Store("y2", "cos(x)", 3123, 1, 0xF986), 0);
    const int savedFormula = GetGSETUP_FLAG(GSETUP_GRAPH_FUNCTION);
    SetGSETUP_FLAG(GSETUP_GRAPH_FUNCTION, 1);
    DrawAndTrace();
    SetGSETUP_FLAG(GSETUP_GRAPH_FUNCTION, savedFormula);
    EXPECT_EQ(Rec().item, 0);
    for (int i = 0; i < 5; ++i)
        Key(609);
    const double x = ToDouble(Rec().x);
    Key(607);
    EXPECT_EQ(Rec().item, 1);
    EXPECT_EQ(ToDouble(Rec().x), x);
    EXPECT_NEAR(ToDouble(FieldValue(1)), std::cos(x), 1e-9);
    EXPECT_EQ(graph->formulaColour[0], 0xF986) << "the new graph's formula shows";
    ASSERT_NE(graph->formulaPrompt, nullptr);
    EXPECT_EQ(graph->formulaPrompt->parent, bitmap);
    Key(607);
    EXPECT_EQ(Rec().item, 0) << "down from the last goes to the first";
    Key(606);
    EXPECT_EQ(Rec().item, 1) << "up from the first goes to the last";
}

TEST_F(TraceTest, AParametricTraceStepsThroughTheParameter) {
    ASSERT_EQ(Store("xt1", "t", 3124, 1), 0);
    ASSERT_EQ(Store("yt1", "t^2", 3124, 1), 0);
    _ViewWindow w = engine->viewWindow;
    LoadVWin(w);
    w.tmin = graphbcd::Num(0);
    w.tmax = graphbcd::Num(1);
    w.tstep = graphbcd::Text("0.3");
    StoreVWin(w);
    DrawAndTrace();
    EXPECT_EQ(Rec().displayType, 3);
    std::vector<double> ts{ToDouble(Rec().t)};
    for (int i = 0; i < 5; ++i) {
        Key(609);
        ts.push_back(ToDouble(Rec().t));
    }
    EXPECT_EQ(ts, (std::vector<double>{0, 0.3, 0.6, 0.9, 1, 1}));
    Key(608);
    EXPECT_DOUBLE_EQ(ToDouble(Rec().t), 0.9);
    EXPECT_EQ(Label(2), "tc=");
    EXPECT_NEAR(ToDouble(FieldValue(1)), 0.81, 1e-12);

    // A typed t between steps first snaps to its step.
    Rec().t = graphbcd::Text("0.45");
    EXPECT_EQ(engine->T0toStep(Rec().t), 2);
    Rec().column2 = 2;
    Key(609);
    EXPECT_DOUBLE_EQ(ToDouble(Rec().t), 0.6);
    Rec().t = graphbcd::Text("0.45");
    Rec().column2 = 2;
    Key(608);
    EXPECT_DOUBLE_EQ(ToDouble(Rec().t), 0.3);
}

TEST_F(TraceTest, AnUndefinedPointParksTheCursorWithoutAMessage) {
    ASSERT_EQ(Store("y1", "1/x", 3123, 1), 0);
    DrawAndTrace();
    // Walk to x = 0 of the default window, which is a column of its own.
    int guard = 0;
    while (!graphbcd::IsZero(Rec().x) && guard++ < 200)
        Key(ToDouble(Rec().x) < 0 ? 609 : 608);
    ASSERT_TRUE(graphbcd::IsZero(Rec().x));
    EXPECT_EQ(Rec().position & 4096, 4096);
    ASSERT_NE(Cursor(), nullptr);
    EXPECT_TRUE(Cursor()->Parked());
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(graph->penMode, GraphWindow::TraceMode);
    Key(609);
    EXPECT_GT(ToDouble(Rec().x), 0);
}

// Guards the error window of a trace that cannot start: the start is
// drawn inside a drawing bracket, and a window opened there never reached
// the screen. The real window runs here and is answered once it waits.
TEST_F(TraceTest, AStartThatFailsShowsItsErrorOutsideTheDrawing) {
    const obcd one = graphbcd::Num(1);
    ASSERT_EQ(BMCSCreateVariable("main", "k", 1, sizeof one, &one), 0);
    ASSERT_EQ(Store("y1", "x+k", 3123, 1), 0);
    ASSERT_EQ(Command(3097), 0);
    BMCSDeleteVariable("main", "k");
    SetErrorWindowPresenter(nullptr);
    SetKitIdleHandler(launchertest::MessageWindowUser::Press);
    launchertest::MessageWindowUser::button = 1002;
    auto& seen = launchertest::MessageWindowUser::seen;
    seen.clear();
    Command(3008);
    SetKitIdleHandler(nullptr);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].text.empty());
    EXPECT_EQ(seen[0].openBrackets, 0);
    EXPECT_EQ(kit->screen->drawNesting, 0);
}

TEST_F(TraceTest, EscEndsTheTraceAndRemovesItsObjects) {
    ASSERT_EQ(Store("y1", "sin(x)", 3123, 1), 0);
    DrawAndTrace();
    Key(27);
    EXPECT_EQ(engine->coordRecord, nullptr);
    EXPECT_EQ(graph->traceCursor, nullptr);
    EXPECT_EQ(graph->coordFields[0], nullptr);
    EXPECT_EQ(graph->penMode, GraphWindow::PanWait);
}

TEST_F(TraceTest, WithDerivativeDisplayTheBoxShowsTheSlope) {
    ASSERT_EQ(Store("y1", "x^2", 3123, 1), 0);
    engine->style = static_cast<uint16_t>(engine->style | kStyleDerivative);
    const int saved = GetGSETUP_FLAG(GSETUP_DERIVATIVE);
    SetGSETUP_FLAG(GSETUP_DERIVATIVE, 1);
    DrawAndTrace();
    SetGSETUP_FLAG(GSETUP_DERIVATIVE, saved);
    EXPECT_EQ(Label(3), "dy/dx=");
    EXPECT_NEAR(ToDouble(FieldValue(3)), 2 * ToDouble(Rec().x), 1e-6);
}

// The box's dy/dx has every digit right, not the seven or so of a
// quotient of 15-digit values: y = sin(x)x^3 + 1/x has the slope
// cos(x)x^3 + 3x^2 sin(x) - 1/x^2 at the traced x = 0.1 (doubles, 16
// digits); the quotient of step 1E-9 there was some 5E-5 off.
TEST_F(TraceTest, TheSlopeInTheBoxHasItsDigitsRight) {
    ASSERT_EQ(Store("y1", "sin(x)x^3+1/x", 3123, 1), 0);
    engine->style = static_cast<uint16_t>(engine->style | kStyleDerivative);
    const int saved = GetGSETUP_FLAG(GSETUP_DERIVATIVE);
    const int angle = GetGSETUP_FLAG(GSETUP_ANGLE);
    SetGSETUP_FLAG(GSETUP_DERIVATIVE, 1);
    SetGSETUP_FLAG(GSETUP_ANGLE, 1);
    DrawAndTrace();
    Key(609);
    SetGSETUP_FLAG(GSETUP_DERIVATIVE, saved);
    SetGSETUP_FLAG(GSETUP_ANGLE, angle);
    const double x = ToDouble(Rec().x);
    ASSERT_NE(x, 0);
    const double slope = std::cos(x) * x * x * x + 3 * x * x * std::sin(x) - 1 / (x * x);
    EXPECT_EQ(Label(3), "dy/dx=");
    EXPECT_NEAR(ToDouble(FieldValue(3)), slope, 1e-11 * std::fabs(slope)) << "at x = " << x;
}

TEST_F(TraceTest, ADigitOpensTheValueInputAndThePointJumpsThere) {
    ASSERT_EQ(Store("y1", "x^2", 3123, 1), 0);
    DrawAndTrace();
    // The dialog opens with the key typed; the idle steps complete and
    // confirm it, or cancel it.
    auto dialog = [this]() -> InputDialog* {
        for (KitThing* t = kit->pm->first; t; t = t->next)
            if (auto* d = dynamic_cast<InputDialog*>(t))
                return d;
        return nullptr;
    };
    static std::function<void()> step;
    int steps = 0;
    step = [&] {
        InputDialog* d = dialog();
        ASSERT_NE(d, nullptr);
        ++steps;
        KitMessage ok(SignalType(1002), d, nullptr, 1002);
        if (steps == 1) {
            EXPECT_STREQ(d->Field(0)->GetText(), "1");
            d->Field(0)->DataSet("1.5");
        } else {
            ok = KitMessage(SignalType(1003), d, nullptr, 1003);
        }
        kit->queue->Push(&ok);
    };
    SetKitIdleHandler([] { step(); });
    Key('1');
    EXPECT_EQ(steps, 1);
    EXPECT_DOUBLE_EQ(ToDouble(Rec().x), 1.5);
    EXPECT_DOUBLE_EQ(ToDouble(FieldValue(1)), 2.25);
    EXPECT_EQ(Rec().position, 0);
    // Cancelled, the point stays.
    Key('2');
    EXPECT_EQ(steps, 2);
    EXPECT_DOUBLE_EQ(ToDouble(Rec().x), 1.5);
    SetKitIdleHandler(nullptr);
    EXPECT_EQ(graph->penMode, GraphWindow::TraceMode);
}


TEST_F(TraceTest, AResizeShowsThePointAgainAsItNowIs) {
    // y1 = x/2 + a, with a changed meanwhile (as a program or the modify
    // slider would).
    unsigned char folder[16] = {}, name[16] = {'a'};
    ASSERT_EQ(BMCSGetCurrentFolder(folder, nullptr, nullptr), 0);
    const obcd zero = graphbcd::Num(0), one = graphbcd::Num(1);
    ASSERT_EQ(ClibWriteValOBCD(folder, name, &zero), 0);
    ASSERT_EQ(Store("y1", "x/2+a", 3123, 1), 0);
    DrawAndTrace();
    for (int i = 0; i < 20; ++i)
        Key(609);
    const KitRect kept = graph->fullRect;
    const int column = Rec().column;
    // The expected place of the mark in the window's present layout.
    auto expected = [this](int c, int r) {
        return KitRect(static_cast<short>(bitmap->fullRect.left + c - 9), static_cast<short>(ScreenRow(r) - 9),
                       static_cast<short>(bitmap->fullRect.left + c + 9), static_cast<short>(ScreenRow(r) + 9));
    };
    ASSERT_EQ(ClibWriteValOBCD(folder, name, &one), 0);
    // A half-height window shows a band of the graph; the point is
    // computed again where it is and shown there.
    for (const KitRect r : {KitRect(0, 240, 319, 240 + 200), kept}) {
        graph->Resize(r);
        ASSERT_NE(Cursor(), nullptr);
        EXPECT_EQ(graph->penMode, GraphWindow::TraceMode);
        EXPECT_EQ(Rec().column, column);
        EXPECT_NEAR(ToDouble(Rec().y), ToDouble(Rec().x) / 2 + 1, 1e-9);
        EXPECT_NEAR(ToDouble(FieldValue(1)), ToDouble(Rec().x) / 2 + 1, 1e-9);
        int row = 0;
        engine->Yotoi(row, Rec().y);
        EXPECT_EQ(Rec().row, row);
        EXPECT_EQ(Cursor()->fullRect, expected(Rec().column, Rec().row)) << "height " << r.Height();
        // The value fields stay along the bottom of the plot area as it now is.
        const KitRect& plot = bitmap->fullRect;
        const short middle = static_cast<short>((plot.left + plot.right) / 2);
        ASSERT_NE(graph->coordFields[0], nullptr);
        ASSERT_NE(graph->coordFields[1], nullptr);
        EXPECT_EQ(graph->coordFields[0]->fullRect,
                  KitRect(static_cast<short>(plot.left + 1), static_cast<short>(plot.bottom - 16), middle, plot.bottom))
            << "height " << r.Height();
        EXPECT_EQ(graph->coordFields[1]->fullRect,
                  KitRect(static_cast<short>(middle + 14), static_cast<short>(plot.bottom - 16), plot.right, plot.bottom))
            << "height " << r.Height();
    }
    // The window as the host paints it after the resize.
    kit->screen->Invalidate(graph->fullRect);
    graph->Draw();
    EXPECT_EQ(Lcd(Cursor()->fullRect.left + 6, Cursor()->fullRect.top), 0xF99B);

    // A point a program shows is placed again from its values.
    graph->penMode = GraphWindow::ProgramDraw;
    Rec().x = graphbcd::Num(1);
    Rec().y = graphbcd::Num(1);
    graph->Resize(kept);
    int c = 0, r = 0;
    engine->Xotoi(c, graphbcd::Num(1));
    engine->Yotoi(r, graphbcd::Num(1));
    EXPECT_EQ(Rec().column, c);
    EXPECT_EQ(Rec().row, r);
    EXPECT_EQ(Cursor()->fullRect, expected(c, r));
    EXPECT_EQ(Lcd(Cursor()->fullRect.left + 6, Cursor()->fullRect.top), 0xF99B);
    EXPECT_TRUE(Shown().empty());
}

// The coordinates of the traced point show beside it, move with it (also
// across a scroll), and leave the screen when the trace ends.
TEST_F(TraceTest, TheCoordinatesBesideThePointFollowItAndGoWithTheTrace) {
    ASSERT_EQ(Store("y1", "sin(x)/2", 3123, 1), 0);
    DrawAndTrace();
    ASSERT_NO_FATAL_FAILURE(ExpectOverlayBesideThePoint());
    GraphIntersectionVariable* overlay = Overlay();
    const KitRect first = overlay->fullRect;
    // The values are drawn there: the same place without them looks
    // different.
    const std::vector<unsigned short> shown = Painted(first);
    overlay->hidden = 1;
    const std::vector<unsigned short> bare = Painted(first);
    overlay->hidden = 0;
    EXPECT_NE(shown, bare);

    for (int i = 0; i < 10; ++i)
        Key(609);
    EXPECT_EQ(Overlay(), overlay) << "one overlay, moved";
    ASSERT_NO_FATAL_FAILURE(ExpectOverlayBesideThePoint());
    EXPECT_EQ(overlay->fullRect.left, first.left + 20);
    Key(608);
    ASSERT_NO_FATAL_FAILURE(ExpectOverlayBesideThePoint());

    const double xmin = ToDouble(engine->viewWindow.xmin);
    while (ToDouble(engine->viewWindow.xmin) == xmin && Rec().column <= engine->clientRight)
        Key(609);
    ASSERT_NE(ToDouble(engine->viewWindow.xmin), xmin) << "scrolled";
    ASSERT_NO_FATAL_FAILURE(ExpectOverlayBesideThePoint());

    // Back at the start, the trace ends: the place shows the graph alone.
    Key(27);
    ASSERT_EQ(Command(3008), 0);
    ASSERT_NE(Overlay(), nullptr);
    const KitRect again = Overlay()->fullRect;
    Overlay()->hidden = 1;
    const std::vector<unsigned short> graphAlone = Painted(again);
    Overlay()->hidden = 0;
    Key(27);
    EXPECT_EQ(engine->intersectionOverlay, nullptr);
    EXPECT_EQ(Painted(again), graphAlone);
    EXPECT_TRUE(Shown().empty());
}

// Every kind of graph that trace walks shows the coordinates of its point.
TEST_F(TraceTest, EveryTracedKindShowsTheCoordinatesOfItsPoint) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> lines;
        unsigned short kind;
    };
    const Case cases[] = {
        {"x=f(y)", {{"x2", "y^2/4"}}, 3126},
        {"parametric", {{"xt1", "cos(t)"}, {"yt1", "sin(t)/2"}}, 3124},
        {"polar", {{"r1", "2"}}, 3125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [name, text] : c.lines)
            ASSERT_EQ(Store(name, text, c.kind, 1), 0);
        DrawAndTrace();
        ASSERT_EQ(Rec().position, 0);
        ASSERT_NO_FATAL_FAILURE(ExpectOverlayBesideThePoint());
        const int column = Rec().column, row = Rec().row;
        Key(609);
        ASSERT_TRUE(Rec().column != column || Rec().row != row) << "the point moved";
        ASSERT_NO_FATAL_FAILURE(ExpectOverlayBesideThePoint());
        Key(27);
        EXPECT_EQ(engine->intersectionOverlay, nullptr);
        for (const auto& [name, text] : c.lines)
            ASSERT_EQ(Store(name, text, c.kind, 0), 0) << "left undrawn";
    }
}

// What keeps the coordinates away: an item that refuses them, the
// coordinate display switched off, a point off the plot area. A y=f(x)
// item may show the window's picture instead; other kinds show values.
TEST_F(TraceTest, TheItemAndTheSetUpDecideWhetherTheCoordinatesShow) {
    ASSERT_EQ(Store("y1", "x/3", 3123, 1), 0);
    ASSERT_EQ(Command(3097), 0);
    engine->items[0]->kindFlags |= GK_NO_COORD_OVERLAY;
    ASSERT_EQ(Command(3008), 0);
    EXPECT_EQ(engine->intersectionOverlay, nullptr);
    Key(609);
    EXPECT_EQ(engine->intersectionOverlay, nullptr) << "nor after a step";
    ASSERT_NE(Cursor(), nullptr) << "the cursor still shows";
    Key(27);

    SetGSETUP_FLAG(GSETUP_COORDINATES, 0);
    DrawAndTrace();
    Key(609);
    EXPECT_EQ(engine->intersectionOverlay, nullptr);
    Key(27);
    SetGSETUP_FLAG(GSETUP_COORDINATES, 1);

    // A point above the plot area keeps its overlay parked, drawing nothing.
    ASSERT_EQ(Store("y1", "x*1000", 3123, 1), 0);
    DrawAndTrace();
    for (int i = 0; i < 5 && Rec().position == 0; ++i)
        Key(609);
    ASSERT_NE(Rec().position, 0);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->fullRect.left, 0);
    EXPECT_EQ(Overlay()->fullRect.top, 0);
    Key(27);

    std::vector<unsigned short> pixels(8 * 6, 0x1234);
    const KitBitmap picture = KitConstBitmap16(pixels.data(), 8, 6);
    engine->pointImage = &picture;
    engine->pointImageMode = 1;
    ASSERT_EQ(Store("y1", "x/3", 3123, 1), 0);
    ASSERT_EQ(Command(3097), 0);
    engine->items[0]->kindFlags |= GK_IMAGE_OVERLAY;
    ASSERT_EQ(Command(3008), 0);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->image, &picture);
    EXPECT_EQ(Overlay()->fullRect.left, bitmap->fullRect.left + Rec().column + 10);
    EXPECT_EQ(Overlay()->fullRect.top, ScreenRow(Rec().row) + 3);
    EXPECT_EQ(Overlay()->fullRect.right - Overlay()->fullRect.left, 8);
    Key(27);

    ASSERT_EQ(Store("y1", "x/3", 3123, 0), 0);
    ASSERT_EQ(Store("xt1", "t", 3124, 1), 0);
    ASSERT_EQ(Store("yt1", "t/2", 3124, 1), 0);
    ASSERT_EQ(Command(3097), 0);
    engine->items[0]->kindFlags |= GK_IMAGE_OVERLAY;
    ASSERT_EQ(Command(3008), 0);
    ASSERT_NO_FATAL_FAILURE(ExpectOverlayBesideThePoint());
    EXPECT_EQ(Overlay()->image, nullptr);
    Key(27);
    engine->pointImage = nullptr;
    EXPECT_TRUE(Shown().empty());
}

} // namespace

namespace {

// After a trace that scrolled the view, the graphs' points are whole again
// for what comes next: G-Solve's selection blinks the graph that Down
// offers, with no error in between, and the next key still reaches it.
TEST_F(TraceTest, AfterAScrollingTraceGSolveSelectsTheNextGraph) {
    ASSERT_EQ(Store("y1", "sin(x)", 3123, 1), 0);
    ASSERT_EQ(Store("y2", "x^2-2", 3123, 1, 0xF986), 0);
    DrawAndTrace();
    const double xmin = ToDouble(engine->viewWindow.xmin);
    for (int i = 0; i < 90; ++i)
        Key(609);
    ASSERT_GT(ToDouble(engine->viewWindow.xmin), xmin) << "the view scrolled";
    Key(27);
    ASSERT_EQ(graph->penMode, GraphWindow::PanWait);
    Command(3060);
    ASSERT_EQ(graph->penMode, GraphWindow::SelectGraph) << (Shown().empty() ? "" : Shown()[0]);
    ASSERT_EQ(Rec().item, 0);
    Key(607);
    EXPECT_TRUE(Shown().empty()) << Shown()[0];
    EXPECT_EQ(Rec().item, 1) << "Down offers y2";
    // y2 blinks: its highlight drawn in every column where it is visible
    // (its points are those of the whole area, not of the last strip).
    int visible = 0, highlighted = 0;
    for (int c = engine->clientLeft; c <= engine->clientRight; ++c) {
        obcd x;
        engine->Xitoo(x, c);
        const double y = ToDouble(x) * ToDouble(x) - 2;
        int row = 0;
        char text[40];
        std::snprintf(text, sizeof text, "%.14g", y);
        if (engine->Yotoi(row, graphbcd::Text(text)) != 0)
            continue;
        ++visible;
        for (int r = 0; r < bitmap->LayerHeight(); ++r)
            if (bitmap->LayerPixel(GraphLayerHighlight, c, r) != 0xFFFF) {
                ++highlighted;
                break;
            }
    }
    EXPECT_GT(visible, 20);
    EXPECT_EQ(highlighted, visible);
    Key(13);
    EXPECT_EQ(graph->penMode, GraphWindow::GSolveMode) << "EXE chose y2";
    EXPECT_EQ(Rec().item, 1);
}

} // namespace
