// Axes, ticks and their labels, grid, integer points, the fitting of the
// view to a curve, automatic ranges, and the walks over a region.
#include "NumericTestSupport.h"
#include "WorldWindowFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "apps/graphics/GraphKinds.h"
#include "system/GeometrySetupFlags.h"

using namespace planetest;

namespace {

// A line whose tick labels are recorded instead of drawn.
class Labelled : public SimpleGraph {
public:
    // The function is a plain identity. The tests call the frame methods on this class and not
    // DrawGraph, so the curve itself stays undrawn and adds no ink.
    Labelled() : SimpleGraph(F([](const SCReal& x) { return x; })) {}
    // The tick's own value goes before the @ and the place across the axis after it, so a mark at
    // y = 5 labelled at x = -0.3 is recorded as y5@-0.3. The leading letter lets a test pick out
    // one axis.
    void AnnotateYTick(SCWorldWindow&, SCReal x, SCReal y) override { labels.push_back("y" + S(y) + "@" + S(x)); }
    void AnnotateXTick(SCWorldWindow&, SCReal x, SCReal y) override { labels.push_back("x" + S(x) + "@" + S(y)); }
    std::vector<std::string> labels;
};

class CurveAdornments : public NumericTest, public WorldWindowFixture {
protected:
    void SetUp() override {
        NumericTest::SetUp();
        // Flag 5 decides how integer points are drawn and lives outside the fixture. TearDown puts
        // the old value back, or a test that changes it would alter the ones after it.
        m_savedGrid = GetGeometrySETUP_FLAG(5);
    }
    void TearDown() override {
        SetGeometrySETUP_FLAG(5, m_savedGrid);
        NumericTest::TearDown();
    }
    // The view stretched over the client area.
    std::unique_ptr<SCWorldWindow> View(const char* xmin, const char* ymin, const char* xmax, const char* ymax) {
        return std::make_unique<SCWorldWindow>(window, s_region(R(xmin), R(ymin), R(xmax), R(ymax)), 0);
    }
    // Looks at the 3×3 block around p, which forgives a line rounded one pixel to either side. A
    // false result is the stronger one: all nine pixels are unlit.
    bool LitNear(const QDPoint& p) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (Lit(p.x + dx, p.y + dy)) return true;
        return false;
    }
    int ClientInk() {
        const KitRect& c = window->clientRect;
        return Ink(c.left, c.top, c.right, c.bottom);
    }

private:
    int m_savedGrid = 2;
};

// Leaves a space after the last item too, so an expected string has to end in one.
std::string Joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += x + " ";
    return s;
}

TEST_F(CurveAdornments, TicksMarkTheInnerMultiplesAndLabelTheOutermost) {
    auto ww = View("-10", "-10", "10", "10");
    Labelled g;
    g.SetFlag(Graph::tickLabelsShown, true);
    Pass([&] { g.DrawAxes(*ww); });
    const QDPoint o = ww->WorldToScreen(P("0", "0"));
    EXPECT_TRUE(Lit(o.x, o.y));
    // Marks three pixels long left of the y axis at ±5, none at ±10.
    for (const char* y : {"5", "-5"}) {
        // The tick is probed two and three pixels out, past the axis line itself; the unlit pixel
        // two rows below shows that the ink is a thin mark and not a block.
        const QDPoint p = ww->WorldToScreen(P("0", y));
        EXPECT_TRUE(Lit(p.x - 3, p.y) && Lit(p.x - 2, p.y)) << y;
        EXPECT_FALSE(Lit(p.x - 3, p.y + 2)) << y;
    }
    for (const char* x : {"5", "-5"}) {
        const QDPoint p = ww->WorldToScreen(P(x, "0"));
        EXPECT_TRUE(Lit(p.x, p.y + 3)) << x;
    }
    const QDPoint ten = ww->WorldToScreen(P("0", "10"));
    EXPECT_FALSE(Lit(ten.x - 3, ten.y + 1)) << "no mark at the edge";
    // The labels sit three pixels off the axis, and three pixels are turned into world units here:
    // at 10 pixels per unit the place would be -0.3. The expected order is part of the check: y
    // before x, and the positive end before the negative.
    const std::string tx = S(R("-3") / ww->xPixelsPerUnit), ty = S(R("-3") / ww->yPixelsPerUnit);
    EXPECT_EQ(Joined(g.labels), "y5@" + tx + " y-5@" + tx + " x5@" + ty + " x-5@" + ty + " ");

    // Zero outside the view: from the first multiple up, first and last
    // labelled; no label at 0.
    const struct {
        // The first letter of expected names the axis under test. In x from 2 to 12 the multiples
        // of 5 are 5 and 10, and both are labelled. In y from 0 to 10 just 5 is left, first and
        // last at once, and it gets one label.
        const char *xmin, *xmax, *ymin, *ymax;
        std::string expected;
    } cases[] = {
        {"2", "12", "-10", "10", "x" + S(R("5")) + "@ x" + S(R("10")) + "@"},
        {"-10", "10", "0", "10", "y5@"},
    };
    for (const auto& c : cases) {
        auto v = View(c.xmin, c.ymin, c.xmax, c.ymax);
        Labelled h;
        h.SetFlag(Graph::tickLabelsShown, true);
        h.DrawTicks(*v);
        std::string got;
        // Keeps the labels of the one axis and cuts each after its @, since the place across the
        // axis differs from view to view: x5@-0.3 becomes x5@.
        for (const auto& l : h.labels)
            if (l[0] == c.expected[0]) got += (got.empty() ? "" : " ") + l.substr(0, l.find('@') + 1);
        EXPECT_EQ(got, c.expected) << c.xmin << " " << c.ymin;
    }

    // A zero spacing switches the marks off.
    Labelled none;
    // Just the x spacing is zeroed, yet the list must stay empty for y as well: one zero spacing
    // stops the marks of both axes.
    none.xTickSpacing = SCReal();
    none.SetFlag(Graph::tickLabelsShown, true);
    none.DrawTicks(*ww);
    EXPECT_TRUE(none.labels.empty());
}

TEST_F(CurveAdornments, GridLinesLeaveZeroToTheAxes) {
    auto ww = View("-10", "-10", "10", "10");
    Labelled g;
    Pass([&] { g.DrawGrid(*ww); });
    // The probes sit at 7 along the line because 7 is no multiple of 5. At (7, 5) the ink can come
    // from the horizontal line alone, not from a vertical one crossing it.
    for (const char* y : {"5", "-5"}) EXPECT_TRUE(LitNear(ww->WorldToScreen(P("7", y)))) << y;
    for (const char* x : {"5", "-5"}) EXPECT_TRUE(LitNear(ww->WorldToScreen(P(x, "7")))) << x;
    EXPECT_FALSE(LitNear(ww->WorldToScreen(P("7", "0"))));
    EXPECT_FALSE(LitNear(ww->WorldToScreen(P("2.5", "2.5"))));
    g.SetFlag(Graph::tickLabelsShown, true);
    g.DrawGrid(*ww);
    // Two labels per axis, at 5 and -5. The list is not cleared between the two draws, so the
    // total covers the first one too.
    EXPECT_EQ(g.labels.size(), 4u);
}

TEST_F(CurveAdornments, ViewsFarFromZeroForTheirWidthEnd) {
    // Steps that are lost at 15 digits, and spacings far too fine for the
    // view, must not keep the frame drawing for ever.
    const struct {
        // The first view is 1E5 wide at 1E20, where adding 5 changes nothing, so a loop that steps
        // by addition would stand still. The second would need 2E23 marks. The third has no width
        // at all.
        const char *xmin, *xmax, *spacing;
    } cases[] = {{"1E20", "1.000000000000001E20", "5"}, {"-1E20", "1E20", "1E-3"}, {"1E15", "1E15", "1"}};
    for (const auto& c : cases) {
        auto ww = View(c.xmin, c.xmin, c.xmax, c.xmax);
        Labelled g;
        g.xTickSpacing = g.yTickSpacing = R(c.spacing);
        g.SetFlag(Graph::tickLabelsShown, true);
        g.SetFlag(Graph::gridShown, true);
        // There is no assertion: returning from the drawing is what passes, and a loop that does
        // not advance would hang here.
        Pass([&] {
            g.DrawAxes(*ww);
            g.DrawGrid(*ww);
        });
    }
}

TEST_F(CurveAdornments, IntegerPointsAsDotsOrLinesInSmallViews) {
    SetGeometrySETUP_FLAG(5, 1);
    // From -3.5 to 3.5 lie the seven integers -3 to 3 on each axis, hence 49 points, and none of
    // them touches the edge. The ink check below asks for more than 4 pixels per point on average.
    auto seven = View("-3.5", "-3.5", "3.5", "3.5");
    Labelled g;
    Pass([&] { g.DrawIntegerPoints(*seven); });
    for (const char* p : {"0", "3", "-3"}) {
        const QDPoint c = seven->WorldToScreen(P(p, p));
        // Ink on either side is enough, so the test does not depend on which way the centre of the
        // dot was rounded.
        EXPECT_EQ(At(c.x + 3, c.y) == 0x07FF || At(c.x - 3, c.y) == 0x07FF, true) << p;
    }
    const int dots = ClientInk();
    EXPECT_GT(dots, 49 * 4);
    auto wide = View("-15", "-10", "15", "10");
    // A second fixture brings a window of its own, so the dots already drawn in the first cannot
    // be counted when the test expects no ink.
    WorldWindowFixture other;
    SCWorldWindow w2(other.window, s_region(R("-15"), R("-10"), R("15"), R("10")), 0);
    other.Pass([&] { g.DrawIntegerPoints(w2); });
    EXPECT_EQ(other.Ink(0, 0, 300, 150), 0) << "30 units wide: nothing";

    SetGeometrySETUP_FLAG(5, 2);
    WorldWindowFixture off;
    // The bounds are those of the first view, where the dots did appear, so their absence here is
    // due to the flag and not to the size of the view.
    SCWorldWindow w3(off.window, s_region(R("-3.5"), R("-3.5"), R("3.5"), R("3.5")), 0);
    off.Pass([&] { g.DrawIntegerPoints(w3); });
    EXPECT_EQ(off.Ink(0, 0, 300, 150), 0);
}

TEST_F(CurveAdornments, DrawGraphDrawsTheFrameOnceThenTheCurve) {
    auto ww = View("-10", "-10", "10", "10");
    // The curve y = x²/10 passes through (5, 2.5) and does not go below zero, so ink at (0, -5)
    // must belong to the frame.
    SimpleGraph g(F([](const SCReal& x) { return x * x / R("10"); }));
    Pass([&] { g.DrawGraph(*ww); });
    EXPECT_EQ(g.gridDrawn, 1);
    EXPECT_TRUE(Lit(ww->WorldToScreen(P("0", "0")).x, ww->WorldToScreen(P("0", "-5")).y)) << "y axis";
    EXPECT_TRUE(LitNear(ww->WorldToScreen(P("5", "2.5")))) << "curve";
    EXPECT_TRUE(g.pixelWidth > SCReal());
    // Once drawn, the frame is left alone until the owner asks again.
    Pass([&] { g.DrawGraph(*ww); });
    // Ink of the earlier pass does not carry over, so a dark pixel here means that this call
    // skipped the frame because gridDrawn was still set.
    EXPECT_FALSE(Lit(ww->WorldToScreen(P("0", "0")).x, ww->WorldToScreen(P("0", "-5")).y));
    g.SetGridDrawn(false);
    Pass([&] { g.DrawGraph(*ww); });
    EXPECT_TRUE(Lit(ww->WorldToScreen(P("0", "0")).x, ww->WorldToScreen(P("0", "-5")).y));
}

TEST_F(CurveAdornments, AutomaticRangesAndTheFittedView) {
    SimpleGraph square(F(Sq));
    square.AutoScale();
    EXPECT_EQ(S(square.domain.lo) + " " + S(square.domain.hi), S(R("-10")) + " " + S(R("10")));
    // The squares run from 0 to 100 and a margin of 15% of that height is added at both ends: 0 -
    // 15 and 100 + 15. The circle below follows the same rule: its height is 2, so 1 becomes 1.3.
    EXPECT_EQ(S(square.range.lo) + " " + S(square.range.hi), S(R("-15")) + " " + S(R("115")));
    EXPECT_EQ(S(square.yTickSpacing), S(R("50")));

    SimpleGraph flat(F([](const SCReal&) { return R("3"); }));
    flat.AutoScale();
    EXPECT_EQ(S(flat.range.lo) + " " + S(flat.range.hi), S(R("-10")) + " " + S(R("10"))) << "[3, 3] is refused";
    // A function with no defined value offers nothing to fit, and the range ends up as the
    // ordinary one of -10 to 10.
    SimpleGraph nothing(F([](const SCReal&) { return SCReal(SC_INDETERMINATE); }));
    nothing.AutoScale();
    EXPECT_EQ(S(nothing.range.hi), S(R("10")));

    PolarGraph circle(F([](const SCReal&) { return R("1"); }));
    circle.AutoScale();
    EXPECT_TRUE(Near(circle.domain.lo, "-1.3", "0.01") && Near(circle.domain.hi, "1.3", "0.01"));
    EXPECT_TRUE(Near(circle.range.lo, "-1.3", "0.01") && Near(circle.range.hi, "1.3", "0.01"));

    Graph** members = new Graph*[2]{new SimpleGraph(F([](const SCReal& x) { return x; })),
                                    new SimpleGraph(F([](const SCReal& x) { return x + R("20"); }))};
    MultipleGraph list(members, 2);
    SWInterval d, r;
    list.AutoDomainRange(d, r);
    // The range is the union of the members' own, -10 to 10 and 10 to 30. AutoDomainRange adds no
    // margin, unlike AutoScale above.
    EXPECT_EQ(S(r.lo) + " " + S(r.hi), S(R("-10")) + " " + S(R("30")));

    // A circle in a view twice as wide as high keeps equal scales.
    WorldWindowFixture wide;
    SCWorldWindow w(wide.window, s_region(R("-1"), R("-1"), R("1"), R("1")), 1);
    ParametricGraph c(F([](const SCReal& t) { return cos(t); }), F([](const SCReal& t) { return sin(t); }),
                      SWInterval(R("0"), SCReal(real_2pi)));
    c.domain = c.range = SWInterval(R("-1"), R("1"));
    c.AdjustMapping(w);
    // The window is twice as wide as high, so equal scales need an interval twice as long in x as
    // in y, such as 4 by 2. AdjustMapping writes the result into the curve's own domain and range.
    EXPECT_TRUE(Near((c.domain.hi - c.domain.lo) / (c.range.hi - c.range.lo), "2", "0.02"))
        << S(c.domain.hi) << " " << S(c.range.hi);
}

TEST_F(CurveAdornments, RegionsAndBoundingBoxes) {
    // Near its pole 1/x is unbounded; its points away from the pole make a
    // box all the same.
    SimpleGraph inverse(F([](const SCReal& x) { return SCReal(real_one) / x; }));
    inverse.domain = SWInterval(R("-1"), R("1"));
    s_region box;
    EXPECT_FALSE(inverse.HasBoundingBox(box));
    inverse.domain = SWInterval(R("-10"), R("10"));
    // Starts out false so that a true value can come from the call alone.
    bool found = false;
    inverse.BoundingBoxIgnoringAsymptotes(box, found);
    EXPECT_TRUE(found);
    // 1/x passes 100 just within 0.01 of the pole, so these limits show that samples close to it
    // were left out of the box.
    EXPECT_TRUE(box.ymax < R("100") && box.ymin > R("-100")) << Bounds(box);

    SimpleGraph square(F(Sq));
    // Asserted because box is read next. The smallest odd square is 1 and the box may be 20 high,
    // so its top is 1 + 20 = 21 rather than 81.
    ASSERT_TRUE(square.HasBoundingBox(box));
    // The middle samples (odd x) make the box, cut to the height of range.
    EXPECT_EQ(Bounds(box), Bounds(s_region(R("-10"), R("1"), R("9"), R("21"))));
    s_region onCurve(R("2.9"), R("8.9"), R("3.1"), R("9.1"));
    // Covers the same strip of x as onCurve, but there x² runs from 8.41 to 9.61, well above 6.
    s_region offCurve(R("2.9"), R("5"), R("3.1"), R("6"));
    EXPECT_TRUE(square.IntersectsInterval(onCurve));
    EXPECT_FALSE(square.IntersectsInterval(offCurve));
    ParametricGraph circle(F([](const SCReal& t) { return cos(t); }), F([](const SCReal& t) { return sin(t); }),
                           SWInterval(R("0"), SCReal(real_2pi)));
    s_region rim(R("-0.05"), R("0.95"), R("0.05"), R("1.05"));
    // The centre lies inside the circle's bounding box yet a full radius from the curve, so a
    // comparison of boxes alone would answer wrongly.
    s_region centre(R("-0.1"), R("-0.1"), R("0.1"), R("0.1"));
    EXPECT_TRUE(circle.IntersectsInterval(rim));
    EXPECT_FALSE(circle.IntersectsInterval(centre));
}

TEST_F(CurveAdornments, ARegionWalkOverAFarWiderIntervalEnds) {
    // The parameter interval may be of any width (the graph dialog takes any
    // ends, a record any numbers): the walk asking whether a small region
    // meets the curve crosses it in steps no finer than drawing takes, and
    // ends by itself, not by the user's break.
    for (const char* hi : {"1E99", "1E12", "1E4"}) {
        SCOPED_TRACE(hi);
        // Each parameter gives the same point (0.5, 0.5), so the width of the interval is all that
        // changes between the rounds.
        ParametricGraph dot(F([](const SCReal&) { return R("0.5"); }), F([](const SCReal&) { return R("0.5"); }), SWInterval(R("0"), R(hi)));
        s_region around(R("0.45"), R("0.45"), R("0.55"), R("0.55"));
        s_region beside(R("0.6"), R("0.45"), R("0.7"), R("0.55"));
        BreakAfter(200000);
        EXPECT_TRUE(dot.IntersectsInterval(around));
        // With no hit to stop at, this walk has to cross the whole interval, which makes it the
        // costly one of the two.
        EXPECT_FALSE(dot.IntersectsInterval(beside));
        // A count still below the limit shows that the simulated break did not cut the walks
        // short; otherwise the false answer above could merely mean that the walk was abandoned.
        EXPECT_LT(breakTests(), breakAt());
    }
}

TEST_F(CurveAdornments, FixedStepDrawingJoinsOnlyDefinedNeighbours) {
    auto ww = View("-10", "-10", "10", "10");
    SimpleGraph root(F([](const SCReal& x) { return sqrt(x); }));
    Pass([&] { root.DrawGraphNoAsymptotes(*ww); });
    const KitRect& c = window->clientRect;
    // The root is undefined left of zero, so a segment joined to an undefined sample would leave
    // ink there. The strip up to -0.6 leaves room for rounding at the start of the curve, and its
    // emptiness also shows that this method draws no axes.
    EXPECT_EQ(Ink(c.left, c.top, ww->WorldToScreen(P("-0.6", "0")).x, c.bottom), 0);
    EXPECT_TRUE(LitNear(ww->WorldToScreen(P("4", "2"))));
}

} // namespace
