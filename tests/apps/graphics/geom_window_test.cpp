// The zoomable graph window over the frame buffer with y = x²: the pen box
// zooms, the pan mode follows the pen, + - = and x act, zooms stop at
// their limits, a redraw without changes copies the captured picture, and
// the trace point lands under the pen.
#include "NumericTestSupport.h"

#include <memory>

#include "apps/shared/CalculatorTextConversions.h"
#include "apps/graphics/GeomWindow.h"
#include "apps/graphics/GraphKinds.h"
#include "apps/graphics/SCWorldWindow.h"
#include "toolkit/kit/KitTestSupport.h"

using namespace planetest;

namespace {

// y = x², counting its full drawings.
class CountedSquare : public SimpleGraph {
public:
    CountedSquare() : SimpleGraph(F(Sq)) {}
    // Counts before drawing. Tests compare the count before and after a Draw to tell a copied
    // picture from a freshly drawn curve.
    void DrawGraph(SCWorldWindow& w) override {
        ++draws;
        SimpleGraph::DrawGraph(w);
    }
    int draws = 0;
};

// Holds a window showing the parabola over [-10, 10] in both directions. Tests send it events and
// then read the curve's domain and range, where zooming and panning leave their result.
class GeomWindowTest : public NumericTest {
protected:
    void SetUp() override {
        NumericTest::SetUp();
        // The client area does not start at the screen's corner, so that
        // window-relative and screen points differ.
        window = new GeomWindow(KitRect(10, 40, 301, 221), 0, 0);
        kit.pm->Add(window, 0);
        curve = new CountedSquare();
        window->SetGraph(curve);
        curve->domain = SWInterval(R("-10"), R("10"));
        curve->range = SWInterval(R("-10"), R("10"));
        curve->AutoGridIntervals();
        Redraw();
    }
    // Draws at once between Begin and End. Tests that set domain and range by hand call this
    // before they measure, so that the window has been drawn for the new values.
    void Redraw() {
        kit.Begin();
        window->RedrawSequence();
        kit.End();
    }
    // The coordinates count from the corner of the client area; a test that needs the matching
    // screen point adds clientRect's left and top.
    void Event(int type, int x, int y) {
        SCEvent e;
        e.type = type;
        e.point = QDPoint(static_cast<short>(x), static_cast<short>(y));
        kit.Begin();
        window->ProcessEvent(e);
        kit.End();
    }
    // A single move straight to the end point stands for the whole drag, and the pen is lifted
    // where that move ended.
    void Drag(int x0, int y0, int x1, int y1) {
        Event(SCEvent::PenDown, x0, y0);
        Event(SCEvent::PenMoved, x1, y1);
        Event(SCEvent::PenUp, x1, y1);
    }
    void Key(int code, bool extended = false) {
        SCEvent e;
        e.type = extended ? SCEvent::ExtendedKey : SCEvent::Key;
        e.code = code;
        kit.Begin();
        window->ProcessEvent(e);
        kit.End();
    }
    // Turns the decimal number into a double for the NEAR checks, whose tolerances leave room for
    // the conversion.
    static double D(const SCReal& v) { return NormalOBCDToDouble_(&v.Value()); }

    kittest::Toolkit kit;
    GeomWindow* window = nullptr;
    CountedSquare* curve = nullptr;
};

TEST_F(GeomWindowTest, APenBoxZoomsToItsWorldRectangle) {
    EXPECT_EQ(window->mode->Id(), GeomWindow::CmdZoomBox) << "the window starts in zoom-box mode";
    // Both the expected rectangle and the old view are taken before the drag, because the zoom
    // changes the world that ScreenToWorld works with.
    const KitRect c = window->clientRect;
    const s_region expected =
        window->worldWindow->ScreenToWorld(QDRect(static_cast<short>(c.left + 50), static_cast<short>(c.top + 40),
                                                  static_cast<short>(c.left + 110), static_cast<short>(c.top + 80)));
    const s_region before = window->worldWindow->world;
    Drag(50, 40, 110, 80);
    EXPECT_NEAR(D(curve->domain.lo), D(expected.xmin), 1e-6);
    EXPECT_NEAR(D(curve->domain.hi), D(expected.xmax), 1e-6);
    // The range keeps the box's middle and takes the view's proportions.
    EXPECT_NEAR(D(curve->range.lo + curve->range.hi), D(expected.ymin + expected.ymax), 1e-6);
    // Height over width of the old view. The box is 60 by 40 pixels; its width sets the new
    // domain, and the new range is that width times this ratio, not the box's own height.
    const double aspect = D((before.ymax - before.ymin) / (before.xmax - before.xmin));
    EXPECT_NEAR(D(curve->range.hi - curve->range.lo), aspect * D(curve->domain.hi - curve->domain.lo), 1e-6);

    // Two pixels wide: nothing.
    const SWInterval d = curve->domain, r = curve->range;
    // The box is 50 pixels high, but its width of two pixels is enough to have it ignored.
    Drag(20, 20, 22, 70);
    EXPECT_TRUE(curve->domain.lo == d.lo && curve->domain.hi == d.hi);
    EXPECT_TRUE(curve->range.lo == r.lo && curve->range.hi == r.hi);
    // In zoom-box mode + ends a drag but does not zoom.
    Key(43);
    EXPECT_TRUE(curve->domain.lo == d.lo && curve->domain.hi == d.hi);
}

TEST_F(GeomWindowTest, PanModeFollowsThePen) {
    SCEvent command;
    command.type = SCEvent::Command;
    command.code = GeomWindow::CmdPan;
    // OnCommand returns 0 for a command it carries out; the codes tried at the end of this test
    // get 1.
    EXPECT_EQ(window->OnCommand(command), 0);
    EXPECT_EQ(window->mode->Id(), GeomWindow::CmdPan);
    const double lo = D(curve->domain.lo), ylo = D(curve->range.lo);
    Event(SCEvent::PenDown, 100, 60);
    Event(SCEvent::PenMoved, 101, 61);
    EXPECT_DOUBLE_EQ(D(curve->domain.lo), lo) << "one pixel does nothing";
    // Two pixels left of the starting point is enough to pan. The height is back at 60, so the
    // range must not have changed.
    Event(SCEvent::PenMoved, 98, 60);
    Event(SCEvent::PenUp, 98, 60);
    EXPECT_GT(D(curve->domain.lo), lo) << "the pen went left: the view moves right";
    EXPECT_NEAR(D(curve->range.lo), ylo, 1e-6);
    for (int code : {905, 906, 907, 908, 909}) {
        command.code = code;
        EXPECT_EQ(window->OnCommand(command), 1) << code;
    }
}

TEST_F(GeomWindowTest, KeysZoomAndTheirLimits) {
    // Leaves zoom-box mode first, since the + key does not zoom there.
    window->OnPan();
    // 43 is the + key and halves the view about its middle: a width of 20 becomes 10, then 5,
    // which is ±2.5. The - key, 45, doubles it again to ±5.
    Key(43);
    Key(43);
    EXPECT_NEAR(D(curve->domain.lo), -2.5, 1e-9);
    EXPECT_NEAR(D(curve->domain.hi), 2.5, 1e-9);
    EXPECT_NEAR(D(curve->range.lo), -2.5, 1e-9);
    EXPECT_NEAR(D(curve->range.hi), 2.5, 1e-9);
    Key(45);
    EXPECT_NEAR(D(curve->domain.hi), 5, 1e-9);

    // Out past the limits: clamped.
    curve->domain = SWInterval(R("-60000"), R("60000"));
    curve->range = SWInterval(R("-60000"), R("60000"));
    // Doubling ±60000 would give ±120000, so both ends are held at ±100000.
    window->OnZoomFactor(1);
    EXPECT_NEAR(D(curve->domain.lo), -100000, 1e-6);
    EXPECT_NEAR(D(curve->domain.hi), 100000, 1e-6);

    // In past them: refused for a narrow range, clamped for a narrow domain.
    curve->domain = SWInterval(R("1"), R("1.0001"));
    curve->range = SWInterval(R("1"), R("1.0001"));
    window->OnZoomFactor(-1);
    // Halving would leave a range of 0.00005. The zoom is refused and the range keeps its 0.0001.
    EXPECT_NEAR(D(curve->range.hi - curve->range.lo), 1e-4, 1e-12);
    curve->domain = SWInterval(R("1"), R("1.0001"));
    curve->range = SWInterval(R("1"), R("2"));
    // Here only the domain is at its limit. It stays 0.0001 wide while the range is still halved
    // from 1 to 0.5.
    window->OnZoomFactor(-1);
    EXPECT_NEAR(D(curve->domain.hi - curve->domain.lo), 1e-4, 1e-12);
    EXPECT_NEAR(D(curve->range.hi - curve->range.lo), 0.5, 1e-12);

    // A region narrower than the narrowest view leaves everything.
    const SWInterval d = curve->domain;
    window->Zoom(s_region(R("0"), R("0"), R("0.00004"), R("1")));
    EXPECT_TRUE(curve->domain.lo == d.lo && curve->domain.hi == d.hi);
    // Zoom turns down a region that is too wide as well, where OnZoomFactor would clamp it.
    window->Zoom(s_region(R("0"), R("0"), R("2000000"), R("1")));
    EXPECT_TRUE(curve->domain.lo == d.lo && curve->domain.hi == d.hi);

    // Arrow keys pan 20 pixels.
    curve->domain = SWInterval(R("-10"), R("10"));
    curve->range = SWInterval(R("-10"), R("10"));
    Redraw();
    const double lo = D(curve->domain.lo);
    // The width of one pixel in world units. The key should move the domain up by 20 of these,
    // give or take two for rounding.
    const double unit = D(curve->domain.hi - curve->domain.lo) / (window->clientRect.right - window->clientRect.left);
    Key(609, true);
    EXPECT_NEAR(D(curve->domain.lo) - lo, 20 * unit, 2 * unit);
}

TEST_F(GeomWindowTest, StylesAndTheCapturedPicture) {
    window->OnPan();
    // One row per style, holding axes, grid and tick labels. The grid stays off in these five, and
    // styles 2 to 4 share the same flags.
    const int flags[5][3] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {1, 0, 1}, {1, 0, 1}};
    // The window starts in style 0, so the first x gives style 1 and the fifth wraps around to 0.
    for (int i = 1; i <= 5; ++i) {
        Key(120);
        const int s = i % 5;
        EXPECT_EQ(window->graphStyle, s);
        EXPECT_EQ(curve->Flag(Graph::axesShown), flags[s][0] != 0) << s;
        EXPECT_EQ(curve->Flag(Graph::gridShown), flags[s][1] != 0) << s;
        EXPECT_EQ(curve->Flag(Graph::tickLabelsShown), flags[s][2] != 0) << s;
    }
    // Unchanged: the capture is copied back, the curve is not drawn again.
    const int before = curve->draws;
    kit.Begin();
    window->Draw();
    kit.End();
    EXPECT_EQ(curve->draws, before);
    KitRect r = window->fullRect;
    // Twenty pixels narrower: the captured picture no longer has the window's size and cannot be
    // copied back.
    r.right = static_cast<short>(r.right - 20);
    window->Move(r);
    kit.Begin();
    window->Draw();
    kit.End();
    EXPECT_EQ(curve->draws, before + 1) << "a new size draws afresh";
}

TEST_F(GeomWindowTest, TheTracePointLandsUnderThePen) {
    window->OnAnnotationMode();
    EXPECT_EQ(window->mode->Id(), GeomWindow::ModeAnnotate);
    // The pen going down is enough to place the trace point; no move is needed.
    Event(SCEvent::PenDown, 150, 60);
    const KitRect c = window->clientRect;
    const s_point under = window->worldWindow->ScreenToWorld(KitPoint(static_cast<short>(c.left + 150),
                                                                     static_cast<short>(c.top + 60)));
    const double pixel = D(curve->domain.hi - curve->domain.lo) / (c.right - c.left);
    // Only x is compared, to within two pixels, since the pen's height need not lie on the curve.
    EXPECT_NEAR(D(curve->tracePoint.x), D(under.x), 2 * pixel);
    EXPECT_TRUE(curve->Flag(Graph::traceValid));
    Event(SCEvent::PenUp, 150, 60);
}

} // namespace
