// The differential-equation graph window and its interaction modes, driven
// headless: zoom keys and limits, the pick square, keeping a point on
// screen, panning by pen, placing start points, tracing on any graph window
// that shows such a graph, and mode copies that share their cursor.
#include <cmath>
#include <memory>
#include <string>

#include "DiffEqTestSupport.h"
#include "apps/diffeq/VFieldGraph.h"
#include "apps/diffeq/VFieldGraphWindow.h"
#include "apps/diffeq/VFieldModes.h"
#include "apps/diffeq/VGraphCursor.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "cas/support/NumericFixture.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/KitSignal.h"

using namespace diffeqtest;

namespace {

class FieldWindow : public castest::NumericTest {
protected:
    void SetUp() override {
        castest::NumericTest::SetUp();
        wasRunning = IsQuandrelRunning();
        SetQuandrelRunning(1);
        kit = std::make_unique<kittest::Toolkit>();
        window = new VFieldGraphWindow(KitRect(0, 28, 308, 212), 0);
        kit->pm->Add(window, 0);
        graph = std::make_unique<VFieldGraph>();
        window->AttachGraph(graph.get());
        // The first draw puts the window in its select mode.
        window->Draw();
    }
    void TearDown() override {
        kit->pm->Destroy(window);
        graph.reset();
        kit.reset();
        CalcBusyDispOFF();
        SetQuandrelRunning(wasRunning);
        castest::NumericTest::TearDown();
    }
    SCWorldWindow& World() { return *window->worldWindow; }
    std::string View() {
        return S(graph->domain.lo) + " " + S(graph->domain.hi) + " " + S(graph->range.lo) + " " + S(graph->range.hi);
    }
    void Key(int code) {
        SCEvent e;
        e.type = SCEvent::Key;
        e.code = code;
        window->OnKeyEvent(e);
    }
    // A pen event at a point relative to the client area.
    static SCEvent Pen(int x, int y) {
        SCEvent e;
        e.point = QDPoint(static_cast<short>(x), static_cast<short>(y));
        return e;
    }
    QDPoint ClientPoint(const char* x, const char* y) {
        const QDPoint p = World().WorldToScreen(s_point(R(x), R(y)));
        return QDPoint(static_cast<short>(p.x - window->clientRect.left), static_cast<short>(p.y - window->clientRect.top));
    }
    int Count(uint16_t colour) {
        int n = 0;
        const KitRect& c = window->clientRect;
        for (int y = c.top; y <= c.bottom; ++y)
            for (int x = c.left; x <= c.right; ++x) n += kit->At(x, y) == colour;
        return n;
    }
    // Whether a message of the type was queued (taking it off the queue).
    bool Queued(unsigned short type) { return kit->queue->Purge(type) > 0; }

    std::unique_ptr<kittest::Toolkit> kit;
    VFieldGraphWindow* window = nullptr;
    std::unique_ptr<VFieldGraph> graph;
    int wasRunning = 0;
};

} // namespace

// '+' halves the view about its centre, '=' swaps it with the view before
// the last zoom.
TEST_F(FieldWindow, ZoomKeysAndTheViewBefore) {
    window->ZoomOriginal();
    EXPECT_EQ(View(), "-7.7 7.7 -4.6 4.6") << "no starting view yet";
    window->SaveWindowOriginal();
    const std::pair<int, const char*> steps[] = {
        {'+', "-3.85 3.85 -2.3 2.3"},
        {'=', "-7.7 7.7 -4.6 4.6"},
        {'=', "-3.85 3.85 -2.3 2.3"},
        {'-', "-7.7 7.7 -4.6 4.6"},
    };
    for (const auto& s : steps) {
        Key(s.first);
        EXPECT_EQ(View(), s.second) << static_cast<char>(s.first);
    }
    Key('+');
    window->ZoomOriginal();
    EXPECT_EQ(View(), "-7.7 7.7 -4.6 4.6");
}

TEST_F(FieldWindow, ZoomingOutStopsBeforeTheWidestView) {
    for (int i = 0; i < 20; ++i) Key('-');
    const double width = std::stod(S(graph->domain.hi - graph->domain.lo));
    EXPECT_LE(width, 2e5);
    EXPECT_GT(width, 1e5) << "the last zoom that fits was taken";
    const std::string before = View();
    Key('-');
    EXPECT_EQ(View(), before);
}

// The pick square is 6 pixels to each side on screen whatever the scales.
TEST_F(FieldWindow, ThePickSquareIsSquareOnScreen) {
    graph->range = SWInterval(R("-2.3"), R("2.3"));
    graph->AdjustMapping(World());
    ASSERT_EQ(S(World().xPixelsPerUnit / World().yPixelsPerUnit), "5E-1");
    const KitPoint centre(154, 120);
    const s_region box = window->PickBox(centre);
    const double w = std::stod(S(box.xmax - box.xmin));
    const double h = std::stod(S(box.ymax - box.ymin));
    EXPECT_NEAR(w * std::stod(S(World().xPixelsPerUnit)), 12, 1e-9);
    EXPECT_NEAR(h, w / 2, 1e-9);
}

TEST_F(FieldWindow, APointOffScreenIsBroughtTwentyPixelsInside) {
    graph->AdjustMapping(World());
    const SCReal scale = World().xPixelsPerUnit;
    const s_point p(World().world.xmax + plane::Int(30) / scale, R("0"));
    EXPECT_FALSE(window->PanPointOnScreen(s_point(R("0"), R("0"))));
    EXPECT_TRUE(window->PanPointOnScreen(p));
    graph->AdjustMapping(World());
    const double inside = std::stod(S((World().world.xmax - p.x) * World().xPixelsPerUnit));
    EXPECT_NEAR(inside, 20, 1e-6);
}

// A drag of one pixel neither previews nor pans; two pixels pan by exactly
// the opposite of the drag.
TEST_F(FieldWindow, ThePanModeMovesTheViewAgainstTheDrag) {
    window->SetVFieldMode(new VFieldPanMode(window));
    graph->AdjustMapping(World());
    const std::string start = View();
    SCWMode* mode = window->mode.Get();
    SCEvent down = Pen(100, 100);
    SCEvent oneOff = Pen(101, 101);
    mode->OnLButtonDownEvent(down);
    mode->OnMouseMoveEvent(oneOff);
    mode->OnLButtonUpEvent(oneOff);
    EXPECT_EQ(View(), start);

    SCEvent twoOff = Pen(102, 100);
    mode->OnLButtonDownEvent(down);
    mode->OnLButtonUpEvent(twoOff);
    const double shift = std::stod(S((graph->domain.lo - R("-7.7")) * World().xPixelsPerUnit));
    EXPECT_NEAR(shift, -2, 1e-6) << "the view moves two pixels left: the picture follows the pen";
    EXPECT_EQ(S(graph->range.lo), "-4.6");
}

TEST_F(FieldWindow, TheStatusTextNamesItsAxes) {
    const s_vector p(R("1.5"), R("-2"));
    const std::pair<int, const char*> modes[] = {{0, "x,y:"}, {1, "t,x:"}, {2, "t,y:"}, {7, "x,y:"}};
    for (const auto& m : modes) {
        const std::string text = VFieldMode::StatusText(p, false, m.first).Text();
        EXPECT_EQ(text.substr(0, 4), m.second);
        EXPECT_GT(text.size(), 4u);
    }
    EXPECT_TRUE(VFieldMode::StatusText(p, true, 0).IsEmpty());
    EXPECT_TRUE(VFieldMode::StatusText(s_vector(R("undef"), R("1")), false, 0).IsEmpty());
}

// The window draws headless: the field, then a start point tapped in the
// add-flow mode with its curve at once and its marker.
TEST_F(FieldWindow, ATapInAddFlowModeAddsACurve) {
    graph->SetExpression(0, QDExpression("x-y", 0));
    // A change of data marks the picture stale, as the module window does.
    window->SetDirtyFlag();
    window->Draw();
    EXPECT_GT(Count(VFieldGraph::kFieldColour), 100);

    window->SetVFieldMode(new VFieldAddFlowMode(window));
    const QDPoint at = ClientPoint("0", "1");
    SCEvent tap = Pen(at.x, at.y);
    window->mode->OnLButtonDownEvent(tap);
    window->mode->OnLButtonUpEvent(tap);
    ASSERT_EQ(graph->FlowLineCount(), 1);
    EXPECT_GT(graph->FlowLinePointCount(0), 10);
    EXPECT_TRUE(Queued(SignalType(917, 8))) << "back to the select mode after one curve";
    SCReal x;
    SCReal y;
    graph->GetICPoint(0, x, y);
    EXPECT_NEAR(std::stod(S(y)), 1, 0.1);

    window->Draw();
    const QDPoint p = World().WorldToScreen(s_point(x, y));
    // The new start point is picked after its tap: a ring, not a disc.
    int ring = 0;
    for (int dy = -7; dy <= 7; ++dy)
        for (int dx = -7; dx <= 7; ++dx) ring += kit->At(p.x + dx, p.y + dy) == VFieldGraph::kMarkerColour;
    EXPECT_GT(ring, 20);
    EXPECT_NE(kit->At(p.x + 1, p.y + 1), VFieldGraph::kMarkerColour);
    EXPECT_EQ(graph->ICGetAt(0)->GetSelected(), IC::PickedPoint);

    // A tap far outside the window adds nothing.
    window->SetVFieldMode(new VFieldAddFlowMode(window));
    SCEvent outside = Pen(-50, -50);
    window->mode->OnLButtonDownEvent(outside);
    window->mode->OnLButtonUpEvent(outside);
    EXPECT_EQ(graph->FlowLineCount(), 1);
}

// In the select mode a drag from empty space does nothing and a drag of at
// most 3 pixels from a start point moves nothing.
TEST_F(FieldWindow, TheSelectModeMovesOnlyPickedPointsDraggedFarEnough) {
    graph->SetExpression(0, QDExpression("x-y", 0));
    graph->AddFlow(R("0"), R("1"), false);
    window->SetDirtyFlag();
    window->Draw();
    ASSERT_EQ(window->mode->Id(), VFieldGraphWindow::ModeEditFlow);
    SCWMode* mode = window->mode.Get();
    const QDPoint at = ClientPoint("0", "1");
    SCEvent down = Pen(at.x, at.y);
    SCEvent near = Pen(at.x + 3, at.y);
    mode->OnLButtonDownEvent(down);
    mode->OnMouseMoveEvent(near);
    mode->OnLButtonUpEvent(near);
    SCReal x;
    SCReal y;
    graph->GetICPoint(0, x, y);
    EXPECT_EQ(S(x) + "," + S(y), "0,1");

    SCEvent far = Pen(at.x + 20, at.y);
    mode->OnLButtonDownEvent(down);
    mode->OnMouseMoveEvent(far);
    mode->OnLButtonUpEvent(far);
    graph->GetICPoint(0, x, y);
    EXPECT_NEAR(std::stod(S(x)), 1, 0.1) << "twenty pixels at 20 pixels a unit";

    SCEvent empty = Pen(5, 5);
    SCEvent away = Pen(60, 60);
    mode->OnLButtonDownEvent(empty);
    mode->OnMouseMoveEvent(away);
    mode->OnLButtonUpEvent(away);
    EXPECT_EQ(graph->FlowLineCount(), 1);
}

// The trace mode needs only a graph window showing a differential-equation
// graph, as picture plot's is.
TEST_F(FieldWindow, TraceRunsOnAnyGraphWindowShowingSuchAGraph) {
    auto* plain = new GeomWindow(KitRect(0, 28, 308, 212), 0, 0);
    kit->pm->Add(plain, 0);
    auto* own = new VFieldGraph();
    plain->graph = own;
    own->worldWindow = plain->worldWindow;
    own->SetExpression(0, QDExpression("y/2", 0));
    own->AddFlow(R("0"), R("1"), false);
    own->AdjustMapping(*plain->worldWindow);
    kit->Begin();
    own->DrawGraph(*plain->worldWindow);
    kit->End();
    ASSERT_GT(own->FlowLinePointCount(0), 10);

    auto* trace = new VFieldTraceMode(plain);
    plain->SetMode(trace);
    EXPECT_EQ(trace->flowLine, 0);
    ASSERT_GT(trace->point, 0);
    const int before = trace->point;
    SCEvent right;
    right.type = SCEvent::ExtendedKey;
    right.code = 609;
    trace->OnExtendedKeyEvent(right);
    EXPECT_EQ(trace->point, std::min(before + 2, own->FlowLinePointCount(0) - 1));
    s_point p;
    own->GetFlowPoint(p, 0, trace->point);
    EXPECT_NEAR(std::stod(S(trace->worldPoint.x)), std::stod(S(p.x)), 0.05) << "the cursor sits on the curve's pixel";
    kit->pm->Destroy(plain);
}

// A copy of a cursor mode (the handle's copy on write) shares the cross-
// hair: releasing both takes it off the window once.
TEST_F(FieldWindow, ModeCopiesShareTheirCursor) {
    window->SetVFieldMode(new VFieldPointMode(window));
    auto* original = static_cast<VFieldPointMode*>(window->mode.Get());
    VGraphCursor* cursor = original->Cursor();
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->parent, window);
    {
        PSCMode copy(original->Clone());
        EXPECT_EQ(static_cast<VFieldPointMode*>(copy.Get())->Cursor(), cursor);
    }
    EXPECT_EQ(cursor->parent, window) << "the copy's release leaves the cursor to the original";
    window->SetVFieldMode(new VFieldPanMode(window));
    EXPECT_EQ(window->FindThingOfType(12), nullptr) << "the last holder takes the cursor away";
}
