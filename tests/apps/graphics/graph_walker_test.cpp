// The adaptive drawing of curves into a world window: gaps at poles and
// domain ends, the coarse first walk of parametric curves, the segment
// cache, and curves that give the walk nothing to draw.
#include "NumericTestSupport.h"
#include "WorldWindowFixture.h"

#include <memory>
#include <vector>

#include "apps/graphics/AsymptoteFinders.h"
#include "apps/graphics/GraphKinds.h"
#include "apps/graphics/GraphSegmentCache.h"
#include "apps/graphics/GraphWalker.h"

using namespace planetest;

namespace {

struct Segment {
    QDPoint a, b;
};

// Joins the decimal number setup with a window over a frame buffer, so a test can check the
// recorded segments as well as the lit pixels.
class CurveDrawing : public NumericTest, public WorldWindowFixture {
protected:
    // [-10, 10]² stretched over the client area: 15 pixels a unit across,
    // 7.5 up.
    std::unique_ptr<SCWorldWindow> ww =
        std::make_unique<SCWorldWindow>(window, s_region(R("-10"), R("-10"), R("10"), R("10")), 0);

    // Draws the curve without its adornments and returns what the cache recorded. The cache is
    // emptied first, so segments of an earlier curve cannot mix in. A caller that wants to look at
    // the cache afterwards passes its own.
    std::vector<Segment> Draw(Graph& g, GraphSegmentCache* cache = nullptr) {
        GraphSegmentCache local;
        GraphSegmentCache* c = cache ? cache : &local;
        c->Reset();
        Pass([&] { g.DrawGraphNoAdornments(*ww, c, kInk); });
        std::vector<Segment> out;
        QDLine l;
        for (bool more = c->FirstSegment(l); more; more = c->NextSegment(l)) out.push_back({l.start, l.end});
        return out;
    }
    int Column(const char* x) { return ww->WorldToScreen(s_point(R(x), R("0"))).x; }
    // Segments whose ends lie on both sides of the column, off it.
    static int Crossing(const std::vector<Segment>& segments, int column) {
        // An end within one pixel of the column does not count, so a branch may run right up to a
        // pole. Only a segment that jumps over the column is counted.
        int n = 0;
        for (const Segment& s : segments)
            n += (s.a.x < column - 1 && s.b.x > column + 1) || (s.b.x < column - 1 && s.a.x > column + 1);
        return n;
    }
};


TEST_F(CurveDrawing, APoleLeavesAGapAndTheBranchesReachItWithinANudge) {
    // Keeps each x the drawing asks for, so the test can see how near to the pole the curve was
    // evaluated.
    std::vector<SCReal> seen;
    SimpleGraph g(F([&](const SCReal& x) {
        seen.push_back(x);
        return SCReal(real_one) / x;
    }));
    const auto segments = Draw(g);
    ASSERT_FALSE(segments.empty());
    EXPECT_EQ(Crossing(segments, Column("0")), 0);
    // The view is 20 units wide at 15 pixels a unit, so one pixel is 1/15 of a unit.
    EXPECT_TRUE(Near(g.pixelWidth, R("1") / R("15")));
    // The drawn ends next to the pole were evaluated a nudge (a twentieth of
    // a pixel) from where the search put it.
    SCReal left(SC_MINUS_INFINITY), right(SC_PLUS_INFINITY);
    // Finds the evaluated points nearest to 0 on either side. Starting from the infinities lets
    // the first point on each side replace the start value.
    for (const SCReal& t : seen) {
        if (t < R("0") && t > left) left = t;
        if (t > R("0") && t < right) right = t;
    }
    // A little more than the nudge of 0.05 pixel, to leave room for the error of the search
    // itself.
    const SCReal reach = R("0.06") * g.pixelWidth;
    EXPECT_TRUE(fabs(left) < reach && right < reach) << S(left) << " " << S(right);
    // Both branches run off the top and bottom of the view near the pole.
    const KitRect& c = window->clientRect;
    // At x = -0.1 the curve is at -10, the bottom edge of the view, and at 0.1 it is at the top.
    // The neighbouring column is accepted because of rounding.
    EXPECT_TRUE(Lit(Column("-0.1") , c.bottom) || Lit(Column("-0.1") - 1, c.bottom));
    EXPECT_TRUE(Lit(Column("0.1"), c.top) || Lit(Column("0.1") + 1, c.top));
}

TEST_F(CurveDrawing, DomainEndsAndRepeatedPolesAreLeftOpen) {
    // The square root has no value left of 0, so nothing may be drawn there, yet the curve must
    // begin within a pixel of column 0.
    SimpleGraph root(F([](const SCReal& x) { return sqrt(x); }));
    const auto r = Draw(root);
    ASSERT_FALSE(r.empty());
    int leftmost = 32767;
    for (const Segment& s : r) leftmost = std::min<int>({leftmost, s.a.x, s.b.x});
    EXPECT_GE(leftmost, Column("0"));
    EXPECT_LE(leftmost, Column("0") + 1) << "the curve starts at its domain end";

    SimpleGraph tangent(F([](const SCReal& x) { return tan(x); }));
    const auto t = Draw(tangent);
    // The odd multiples of π/2 between -10 and 10.
    for (const char* pole : {"-7.85398163397", "-4.71238898038", "-1.57079632679", "1.57079632679",
                             "4.71238898038", "7.85398163397"})
        EXPECT_EQ(Crossing(t, Column(pole)), 0) << pole;
    // Without this, a drawing with no segments at all would pass the crossing checks above.
    EXPECT_GT(t.size(), 30u);
}

TEST_F(CurveDrawing, NothingToDrawEndsQuietly) {
    // Three ways to have nothing visible: no value, an infinite value, and finite values far
    // outside the view. Neither a segment nor a pixel may result.
    const struct {
        const char* what;
        std::function<SCReal(const SCReal&)> f;
    } cases[] = {
        {"undefined everywhere", [](const SCReal&) { return SCReal(SC_INDETERMINATE); }},
        {"infinite everywhere", [](const SCReal&) { return SCReal(SC_PLUS_INFINITY); }},
        {"far above the view", [](const SCReal& x) { return x + R("1E50"); }},
    };
    const KitRect& client = window->clientRect;
    for (const auto& c : cases) {
        SimpleGraph g(F(c.f));
        EXPECT_TRUE(Draw(g).empty()) << c.what;
        EXPECT_EQ(Ink(client.left, client.top, client.right, client.bottom), 0) << c.what;
    }
    // One undefined coordinate is enough: y has a value here, but x never does.
    ParametricGraph p(F([](const SCReal&) { return SCReal(SC_INDETERMINATE); }), F([](const SCReal& t) { return t; }));
    EXPECT_TRUE(Draw(p).empty());

    // A view far from 0 for its width: steps are lost at 15 digits.
    ww->FitWorldRectangleAnisotropic(s_region(R("1E15"), R("-10"), R("1.00000000000002E15"), R("10")));
    // The view is 20 wide at 1E15, so a pixel's step of about 0.07 is lost when added to x. The
    // test only asks that the drawing comes to an end.
    SimpleGraph s(F([](const SCReal& x) { return sin(x); }));
    Pass([&] { s.DrawGraphNoAdornments(*ww); });
    // A user break ends the drawing.
    ww->FitWorldRectangleAnisotropic(s_region(R("-10"), R("-10"), R("10"), R("10")));
    BreakAfter(3);
    SimpleGraph b(F([](const SCReal& x) { return sin(x); }));
    // Over the full width the sine would need many more segments; fewer than five shows that the
    // walk stopped early.
    EXPECT_LT(Draw(b).size(), 5u);
}

TEST_F(CurveDrawing, ParametricCurvesWalkCoarselyFirstAndAgainFinely) {
    // Makes a new graph for each run, because drawing leaves state such as walkStep in the graph.
    auto line = [] {
        return ParametricGraph(F([](const SCReal& t) { return t; }), F([](const SCReal& t) { return t; }),
                               SWInterval(R("0"), R("1")));
    };
    ParametricGraph fine = line();
    // With fine steps set, the curve is walked finely at once and no redraw is asked for. Its
    // segments are the reference for the run below.
    ww->fineCurveSteps = 1;
    const auto direct = Draw(fine);
    EXPECT_EQ(ww->redrawRequested, 0);

    ParametricGraph coarse = line();
    // Now the coarse walk comes first and a redraw is requested. The cache must still match the
    // direct fine drawing segment by segment, so nothing of the coarse walk may remain in it.
    ww->fineCurveSteps = 0;
    GraphSegmentCache cache;
    const auto again = Draw(coarse, &cache);
    EXPECT_EQ(ww->redrawRequested, 1);
    ASSERT_EQ(again.size(), direct.size()) << "the cache holds the second walk only";
    for (size_t i = 0; i < again.size(); ++i) EXPECT_TRUE(again[i].a == direct[i].a && again[i].b == direct[i].b);
    EXPECT_TRUE(Near(coarse.walkStep, "0.05"));

    // The request stays set until it is cleared by hand; otherwise the next check would pass on
    // the old value.
    ww->redrawRequested = 0;
    ParametricGraph nocache = line();
    // Even without a cache to fill, the coarse walk asks for a redraw.
    Pass([&] { nocache.DrawGraphNoAdornments(*ww); });
    EXPECT_EQ(ww->redrawRequested, 1);

    ww->redrawRequested = 0;
    SimpleGraph simple(F([](const SCReal& x) { return x; }));
    Draw(simple);
    EXPECT_EQ(ww->redrawRequested, 0) << "y = f(x) is never walked coarsely";
}

TEST_F(CurveDrawing, AFullCacheStopsRecordingButNotDrawing) {
    GraphSegmentCache cache;
    // Uses up the 100 pools beforehand, so the cache refuses whatever the drawing tries to add.
    for (int i = 0; i < 100 * 256; ++i) ASSERT_TRUE(cache.Add(QDPoint(1, 1), false));
    SimpleGraph g(F([](const SCReal& x) { return x; }));
    Pass([&] { g.DrawGraphNoAdornments(*ww, &cache, kInk); });
    const QDPoint p = ww->WorldToScreen(P("5", "5"));
    EXPECT_TRUE(Lit(p.x, p.y) || Lit(p.x, p.y - 1) || Lit(p.x, p.y + 1));
    // The write position is still in the last pool, while the pixels tested above show that the
    // line reached the screen.
    EXPECT_EQ(cache.writePool, 99);
}

TEST_F(CurveDrawing, ListsAndDataPointsDrawEachPart) {
    const KitRect& client = window->clientRect;
    // The middle point has no y, so neither of its two segments can be drawn, and the outer points
    // are not joined across the gap.
    DataPlot gap(3);
    gap.AddPoint(R("0"), R("0"));
    gap.AddPoint(R("1"), R("undef"));
    gap.AddPoint(R("2"), R("2"));
    Pass([&] { gap.DrawGraphNoAdornments(*ww); });
    EXPECT_EQ(Ink(client.left, client.top, client.right, client.bottom), 0);
    DataPlot line(2);
    line.AddPoint(R("-5"), R("-5"));
    line.AddPoint(R("5"), R("5"));
    Pass([&] { line.DrawGraphNoAdornments(*ww); });
    // (1, 1) lies between the two data points, so it is lit only if they are joined by a line. One
    // pixel up or down is allowed for rounding.
    const QDPoint mid = ww->WorldToScreen(P("1", "1"));
    EXPECT_TRUE(Lit(mid.x, mid.y) || Lit(mid.x, mid.y - 1) || Lit(mid.x, mid.y + 1));

    // Members take the list's view before they draw.
    Graph** members = new Graph*[2]{new SimpleGraph(F([](const SCReal&) { return R("3"); })),
                                    new SimpleGraph(F([](const SCReal&) { return R("-3"); }))};
    MultipleGraph list(members, 2);
    // Set on the list alone. The drawing must pass it on: the second member's domain then starts
    // at 0, and both lines are lit at x = 5 but dark at x = -5.
    list.domain = SWInterval(R("0"), R("10"));
    Pass([&] { list.DrawGraphNoAdornments(*ww); });
    EXPECT_EQ(S(members[1]->domain.lo), "0");
    for (const char* y : {"3", "-3"}) {
        EXPECT_TRUE(Lit(ww->WorldToScreen(P("5", y)).x, ww->WorldToScreen(P("5", y)).y)) << y;
        EXPECT_FALSE(Lit(ww->WorldToScreen(P("-5", y)).x, ww->WorldToScreen(P("-5", y)).y)) << y;
    }
}

TEST(AsymptoteFinder, FindsPolesAndDomainEndsBetweenSamples) {
    // The pole at 0.3 lies between the first two samples, where the value jumps from about -3.3 to
    // 5.
    Fn inverse([](const SCReal& x) { return SCReal(real_one) / (x - R("0.3")); });
    SCReal t[3] = {R("0"), R("0.5"), R("1")};
    SCReal y[3] = {inverse(t[0]), inverse(t[1]), inverse(t[2])};
    // The search narrows the pole down to 1E-6; the check below allows twice that.
    AsymptoteFinder finder(&inverse, R("1E-6"));
    SCReal ta;
    ASSERT_TRUE(finder.FindAsymptote(t, y, ta));
    EXPECT_TRUE(Near(ta, "0.3", "2E-6")) << S(ta);

    // Undefined at 0 and 0.5 but defined at 1, so the domain end at 0.7 lies between the last two
    // samples. FindAsymptote locates such an end as it does a pole.
    Fn root([](const SCReal& x) { return sqrt(x - R("0.7")); });
    SCReal ry[3] = {root(t[0]), root(t[1]), root(t[2])};
    AsymptoteFinder ends(&root, R("1E-6"));
    EXPECT_TRUE(ends.DomainBoundary(t, ry));
    ASSERT_TRUE(ends.FindAsymptote(t, ry, ta));
    EXPECT_TRUE(Near(ta, "0.7", "2E-6")) << S(ta);

    Fn smooth([](const SCReal& x) { return x * x; });
    SCReal sy[3] = {smooth(t[0]), smooth(t[1]), smooth(t[2])};
    EXPECT_FALSE(finder.FindAsymptote(t, sy, ta));

    // A parametric curve that runs off to infinity and comes back.
    Fn px([](const SCReal& s) { return SCReal(real_one) / (s - R("0.3")); });
    // Only x runs off to infinity at 0.3, while y stays finite. One coordinate is enough to make
    // an asymptote.
    Fn py([](const SCReal& s) { return s; });
    GeometricAsymptoteFinder g(&px, &py, R("1E-6"));
    SCReal gx[3] = {px(t[0]), px(t[1]), px(t[2])};
    SCReal gy[3] = {py(t[0]), py(t[1]), py(t[2])};
    // Judges from the three samples alone whether a pole may lie between them; FindAsymptote then
    // finds the parameter where it is.
    EXPECT_TRUE(g.PossibleAsymptote(t, gx, gy));
    ASSERT_TRUE(g.FindAsymptote(t, gx, gy, ta));
    EXPECT_TRUE(Near(ta, "0.3", "2E-6")) << S(ta);
}

} // namespace
