// The trace point of a curve: kept on the curve, its tangent and labels,
// and moved to roots and extrema.
#include "NumericTestSupport.h"
#include "WorldWindowFixture.h"

#include <memory>

#include "apps/graphics/GraphKinds.h"

using namespace planetest;

namespace {

class CurveTrace : public NumericTest, public WorldWindowFixture {
protected:
    // Built while the fixture is constructed: after the WorldWindowFixture base it depends on, but
    // before SetUp runs.
    std::unique_ptr<SCWorldWindow> ww = Isotropic();
};

TEST_F(CurveTrace, ThePointFollowsTheCurve) {
    // Captured by reference, so changing shift later moves the curve away from under a trace point
    // that is already set.
    SCReal shift = R("0");
    SimpleGraph g(F([&](const SCReal& x) { return x * x + shift; }));
    g.SetTracePointAndParameter(R("2"));
    EXPECT_EQ(S(g.tracePoint.x) + " " + S(g.tracePoint.y) + " " + S(g.traceParameter), "2 4 2");
    EXPECT_TRUE(g.Flag(Graph::traceValid));
    shift = R("1");
    // The parameter stays 2 and the height is computed anew: 2·2 + 1 = 5.
    g.AdjustTracePoint();
    EXPECT_EQ(S(g.tracePoint.x) + " " + S(g.tracePoint.y), "2 5") << "moved straight up onto the curve";

    // The nearest point of a circle to (2, 0) is at t = 0 (or 2π), the ends
    // of the parameter interval.
    ParametricGraph circle(F([](const SCReal& t) { return cos(t); }), F([](const SCReal& t) { return sin(t); }),
                           SWInterval(R("0"), SCReal(real_2pi)));
    circle.SetTracePointAndParameter(R("1"));
    // Overwrites the point alone, leaving the parameter at 1, so the adjustment has to search for
    // the nearest place on the circle.
    circle.tracePoint = P("2", "0");
    circle.AdjustTracePoint();
    // The tolerance is wider in y because near t = 0 the cosine hardly moves while the sine
    // follows t: t = 0.04 gives x = 0.9992 but y = 0.04. At the top of the circle below, the roles
    // of x and y are swapped.
    EXPECT_TRUE(Near(circle.tracePoint.x, "1", "1E-3") && Near(circle.tracePoint.y, "0", "0.05"))
        << S(circle.tracePoint.x) << " " << S(circle.tracePoint.y);
    circle.tracePoint = P("0", "3");
    // Set again so that the last check does not rest on what the previous adjustment, which ended
    // at an end of the interval, left in the flag.
    circle.SetFlag(Graph::traceValid, true);
    circle.AdjustTracePoint();
    EXPECT_TRUE(Near(circle.tracePoint.x, "0", "0.15") && Near(circle.tracePoint.y, "1", "0.01"))
        << S(circle.tracePoint.x) << " " << S(circle.tracePoint.y);
    EXPECT_TRUE(circle.Flag(Graph::traceValid)) << "an interior nearest point keeps the point valid";
}

TEST_F(CurveTrace, AListTracesTheMemberNearestInHeight) {
    Graph** members = new Graph*[3]{new SimpleGraph(F([](const SCReal& x) { return x; })),
                                    new SimpleGraph(F([](const SCReal& x) { return x + R("3"); })),
                                    new SimpleGraph(F([](const SCReal& x) { return x + R("3"); }))};
    MultipleGraph list(members, 3);
    // At x = 1 the members have the heights 1, 4 and 4, at distances of 2.5, 0.5 and 0.5 from 3.5.
    // The second and third tie, and the point then moves to height 4.
    list.tracePoint = P("1", "3.5");
    list.SetFlag(Graph::traceValid, true);
    list.AdjustTracePoint();
    EXPECT_EQ(list.currentMember, 1) << "ties keep the earlier member";
    EXPECT_EQ(S(list.tracePoint.y), "4");
    SCReal t;
    // The list passes the question to its current member: x + 3 has its root at -3, while the
    // first member's would be 0.
    EXPECT_EQ(list.GetRoot(t), Graph::Found);
    EXPECT_TRUE(Near(t, "-3", "2E-5"));
    // An invalid point stays invalid: adjusting does not revive it, even with members at hand.
    list.SetFlag(Graph::traceValid, false);
    list.AdjustTracePoint();
    EXPECT_FALSE(list.Flag(Graph::traceValid));
}

TEST_F(CurveTrace, TangentRootAndExtremum) {
    SimpleGraph square(F(Sq));
    SCReal a, b, c;
    // The tangent at (1, 1) is -2x + y + 1 = 0, divided by √5 so that a² + b² = 1; hence -0.894,
    // 0.447 and 0.447.
    square.GetTangent(R("1"), a, b, c);
    EXPECT_TRUE(Near(a, "-0.894427191", "1E-8") && Near(b, "0.4472135955", "1E-8") && Near(c, "0.4472135955", "1E-8"))
        << S(a) << " " << S(b) << " " << S(c);
    const std::string label = Text(square.TraceTangentAnnotation(*ww, a, b, c));
    EXPECT_EQ(label.rfind(Text(QDString(a.Value(), 0)) + "x", 0), 0u) << label;
    // A negative coefficient brings its own sign and a positive one gets a plus. A constant as
    // small as 0.00001 is shown as 0 with no sign, whereas a zero x coefficient is still written
    // out.
    EXPECT_EQ(Text(square.TraceTangentAnnotation(*ww, R("1"), R("-2"), R("0.00001"))), "1x-2y0");
    EXPECT_EQ(Text(square.TraceTangentAnnotation(*ww, R("0"), R("1"), R("3"))), "0x+1y+3");

    SimpleGraph shifted(F([](const SCReal& x) { return x - R("3"); }));
    // Starts far from the answer, so a root that is reported but not stored would be noticed.
    SCReal t = R("99");
    EXPECT_EQ(shifted.GetRoot(t), Graph::Found);
    EXPECT_TRUE(Near(t, "3", "2E-5")) << S(t);
    SimpleGraph above(F([](const SCReal& x) { return x * x + R("1"); }));
    EXPECT_EQ(above.GetRoot(t), Graph::NotFound);

    SimpleGraph bowl(F([](const SCReal& x) { return Sq(x - R("2")); }));
    // The first argument picks the kind of extremum: -1 the minimum, 1 the maximum.
    EXPECT_EQ(bowl.GetMin(-1, t), Graph::Found);
    EXPECT_TRUE(Near(t, "2", "1E-4")) << S(t);
    EXPECT_EQ(bowl.GetMin(1, t), Graph::NotFound) << "the maximum lies at an end";
}

TEST_F(CurveTrace, DrawnAsADotOrATangentWithItsLabel) {
    const KitRect& client = window->clientRect;
    SimpleGraph g(F(Sq));
    g.SetTracePointAndParameter(R("1"));
    EXPECT_EQ(Text(g.TracePointAnnotation(*ww)), "(1,1)");
    // Hidden until shown; style 2 shows nothing.
    Pass([&] { g.DrawTracePoint(*ww, 3); });
    EXPECT_EQ(Ink(client.left, client.top, client.right, client.bottom), 0);
    g.SetFlag(Graph::traceShown, true);
    g.SetTraceStyle(2);
    Pass([&] { g.DrawTracePoint(*ww, 3); });
    EXPECT_EQ(Ink(client.left, client.top, client.right, client.bottom), 0);
    QDRect none = g.TracePointAnnotationRect(*ww);
    EXPECT_EQ(none.right - none.left, 0);

    g.SetTraceStyle(0);
    Pass([&] { g.DrawTracePoint(*ww, 1); });
    const QDPoint p = ww->WorldToScreen(g.tracePoint);
    EXPECT_TRUE(Lit(p.x, p.y));
    const int dot = Ink(client.left, client.top, client.right, client.bottom);
    // Counted over the whole client area, so the small total also shows that no label was drawn
    // with the dot.
    EXPECT_LT(dot, 30);
    const QDRect label = g.TracePointAnnotationRect(*ww);
    EXPECT_GT(label.right - label.left, 10);
    Pass([&] { g.DrawTracePoint(*ww, 2); });
    // Ties the two methods together: the text must land in the rectangle that
    // TracePointAnnotationRect reports.
    EXPECT_GT(Ink(label.left, label.top, label.right, label.bottom), 10);

    // The tangent 2x - y - 1 = 0 crosses the view.
    g.SetTraceStyle(1);
    Pass([&] { g.DrawTracePoint(*ww, 1); });
    // (3, 5) satisfies 2·3 - 5 - 1 = 0, while the curve is at 9 there and the dot at (1, 1), so
    // ink here belongs to the tangent.
    const QDPoint q = ww->WorldToScreen(P("3", "5"));
    EXPECT_TRUE(Lit(q.x, q.y) || Lit(q.x, q.y + 1) || Lit(q.x + 1, q.y));
    EXPECT_NE(g.TracePointAnnotationRect(*ww).right, label.right) << "the tangent label is its equation";

    // A trace point outside the view is neither drawn nor labelled.
    g.SetTracePointAndParameter(R("4"));
    EXPECT_EQ(g.TracePointAnnotationRect(*ww).right - g.TracePointAnnotationRect(*ww).left, 0);
}

} // namespace
