// Function, polar and parametric graphs made from text: their stored dummy
// form and printed real names, records, moves, undo, copies and the points
// the CAS finds on them.
#include <gtest/gtest.h>

#include <string>

#include "CurveTestSupport.h"
#include "apps/geometry-objects/GFunction.h"
#include "apps/geometry-objects/GParametricCurve.h"
#include "apps/geometry-objects/GPointPlot.h"
#include "apps/graphics/Graph.h"
#include "apps/graphics/GraphKinds.h"
#include "apps/graphics/SCFunction.h"
#include "cas/support/NumericFixture.h"
#include "runtime/SystemState.h"
#include "system/GeometrySetupFlags.h"

using namespace geomtest;
using namespace curvetest;
using planetest::P;

namespace {

// Graph functions run through the CAS in the graph angle unit (put back
// after each test).
class FunctionGraphs : public castest::NumericTest {
protected:
    // The old running state and angle flag are read before they are overwritten, since TearDown
    // has nothing else to restore them from.
    void SetUp() override {
        castest::NumericTest::SetUp();
        was_running = IsQuandrelRunning();
        SetQuandrelRunning(1);
        saved_graph_angle = GetGeometrySETUP_FLAG(3);
        SetGeometrySETUP_FLAG(3, 1);
    }
    // Undoes SetUp in reverse order, with the base fixture last, so the settings are put back
    // while that fixture is still in place.
    void TearDown() override {
        SetGeometrySETUP_FLAG(3, saved_graph_angle);
        SetQuandrelRunning(was_running);
        castest::NumericTest::TearDown();
    }
    int was_running = 0;
    int saved_graph_angle = 0;
};

// The printed multiplication sign, the imaginary unit and infinity.
#define TIMES "\xEE\x92"
// A macro with so short a name replaces each later token I, so it has to stay below the includes,
// where a header may use that name. As a separate literal it joins its neighbours, as in "x+" I,
// and its hex escape cannot swallow a hex digit that follows.
#define I "\xEE\x01"
#define INFINITY_SIGN "\xEE\x05"

// Text() may be null here, and building a std::string from a null pointer is undefined, so null
// becomes an empty string.
std::string GraphText(const QDString& s) { return s.Text() ? s.Text() : ""; }

// y at x of a function graph.
std::string YAt(gobject* f, const char* x) { return planetest::S(f->evaluate(R(x)).y); }

// sqrt(1 - (x - 2)²), undefined off [1, 3].
class HalfCircle : public SCFunction {
public:
    // A negative radicand gives an indeterminate value instead of reaching sqrt. At x = 2 the
    // result is 1, at the ends 1 and 3 it is 0 and still defined, and at x = 4 the radicand is 1 -
    // 4 = -3, so there is no value.
    SCReal operator()(SCReal x) override {
        const SCReal d = x - R("2");
        const SCReal r = R("1") - d * d;
        return r < SCReal() ? SCReal(SC_INDETERMINATE) : sqrt(r);
    }
    using SCFunction::operator();
    // The class has no fields of its own, so a new object does as a copy.
    SCFunction* clone() override { return new HalfCircle; }
};

// Looks in the expression's own text for the byte pair of the dummy variable. The figure's
// AsString() prints the user's name in its place, so the two texts must not be mixed up.
bool HoldsDummy(const QDExpression& e) { return GraphText(e.AsString()).find("\xED\xEB") != std::string::npos; }

} // namespace

TEST_F(FunctionGraphs, TextIsKeptInDummyFormAndPrintedWithTheUsersNames) {
    gfunction f(QDString("x^2+1"));
    EXPECT_EQ(GraphText(f.AsString()), "x^2+1");
    EXPECT_EQ(GraphText(f.StringInfo()), "x^2+1");
    EXPECT_TRUE(HoldsDummy(f.expression()));
    EXPECT_TRUE(Near(f.evaluate(R("3")).y, "10"));
    EXPECT_TRUE(f.is_valid());

    gparametric_curve c(QDString("cos(t)"), QDString("sin(t)"), SWInterval(R("0"), R("6.28318530718")));
    EXPECT_EQ(GraphText(c.AsString()), "[cos(t),sin(t)]");
    EXPECT_EQ(GraphText(c.XAsString()), "cos(t)");
    EXPECT_TRUE(HoldsDummy(c.x_expression()) && HoldsDummy(c.y_expression()));
    // At t = 0 the pair is (cos 0, sin 0) = (1, 0).
    EXPECT_TRUE(Near(c.evaluate(R("0")).x, "1") && Near(c.evaluate(R("0")).y, "0"));

    // r = 2 over a half turn: the point at angle π/2 is (0, 2).
    gpolar_function p(QDString("2"), SWInterval(R("0"), R("3.14159265359")));
    EXPECT_EQ(GraphText(p.AsString()), "2");
    const s_point top = p.evaluate(R("1.570796326795"));
    // The angle is π/2 rounded to twelve decimals, so x comes out near 1E-13 rather than 0; the
    // tolerance allows for that.
    EXPECT_TRUE(Near(top.x, "0", "1E-9") && Near(top.y, "2", "1E-9")) << At(top);
    // Replaces the formula only: the new text goes into dummy form as in the constructor, and the
    // interval keeps its end, as the last check shows.
    p.set_function(QDString("\xED\x6E"));
    EXPECT_EQ(GraphText(p.AsString()), "\xED\x6E");
    EXPECT_TRUE(HoldsDummy(p.expression()));
    EXPECT_EQ(planetest::S(p.interval().hi), "3.14159265359");
}

TEST_F(FunctionGraphs, RecordsKeepTheDummyTextAndReadBackTheSameCurves) {
    constraint_engine e;
    e.add(new gfunction(QDString("3*x-1")));
    e.add(new gpolar_function(QDString("1+cos(\xED\x6E)"), SWInterval(R("-1"), R("2"))));
    e.add(new gparametric_curve(QDString("t^2"), QDString("t-1"), SWInterval(R("-2"), R("3"))));
    ExpectEngineRoundTrip(e);

    // The stored text is the dummy form: it does not follow a user
    // variable called x.
    const Bytes bytes = Record([&](QDWriteFile& f) { e.Write(f); });
    EXPECT_NE(Hex(bytes).find(Hex(Bytes{0xED, 0xEB})), std::string::npos);

    GeometryReader in(bytes);
    constraint_engine back;
    back.Read(in.file());
    ASSERT_FALSE(in.file().ErrorFlag());
    auto* f = dynamic_cast<gfunction*>(OfType(back, gtype::kFunction).at(0));
    auto* p = dynamic_cast<gpolar_function*>(OfType(back, gtype::kPolar).at(0));
    auto* c = dynamic_cast<gparametric_curve*>(OfType(back, gtype::kParametric).at(0));
    // A cast to the wrong class gives null, so the test has to stop here before the pointers are
    // used.
    ASSERT_TRUE(f && p && c);
    EXPECT_EQ(GraphText(f->AsString()), "3" TIMES "x-1");
    EXPECT_EQ(YAt(f, "2"), "5");
    EXPECT_EQ(planetest::S(p->interval().lo) + ".." + planetest::S(p->interval().hi), "-1..2");
    EXPECT_TRUE(Near(p->evaluate(R("0")).x, "2"));
    EXPECT_EQ(GraphText(c->AsString()), "[t^2,t-1]");
    // At t = 3, the upper end of the stored interval, the point is (3², 3 - 1) = (9, 2).
    EXPECT_EQ(At(c->evaluate(R("3"))), "9,2");
    EXPECT_TRUE(c->same_data(OfType(e, gtype::kParametric).at(0)));
    EXPECT_TRUE(f->same_data(OfType(e, gtype::kFunction).at(0)));
    EXPECT_FALSE(f->same_data(c));
}

TEST_F(FunctionGraphs, MovingTranslatesTheCurveAndUndoComesBack) {
    // y = x² moved by (1, 2) is (x - 1)² + 2.
    gfunction f(QDString("x^2"));
    // The state has to be saved before the move, as this is what undo() goes back to.
    f.save_state_for_undo();
    f.move(P("1", "2"));
    for (const char* x : {"-2", "0", "1", "3.5"}) {
        // The expected value is worked out apart from the moved formula: at x = -2, v is -3 and y
        // is 9 + 2 = 11.
        const SCReal v = R(x) - R("1");
        EXPECT_TRUE(Near(f.evaluate(R(x)).y, planetest::S(v * v + R("2")).c_str())) << x;
    }
    // The text after a move must still be printed with the user's names; a dummy left in it would
    // show up when it is read back as an expression.
    EXPECT_FALSE(HoldsDummy(QDExpression(f.AsString(), 0)));
    EXPECT_TRUE(f.IsChangedByUser());

    f.undo();
    EXPECT_EQ(GraphText(f.AsString()), "x^2");
    EXPECT_EQ(YAt(&f, "3"), "9");
    // A second undo brings the move back rather than going further into the past: at x = 1 the
    // moved curve gives 0 + 2 = 2, where x² would give 1.
    f.undo();
    EXPECT_EQ(YAt(&f, "1"), "2");

    gparametric_curve c(QDString("cos(t)"), QDString("sin(t)"), SWInterval(R("0"), R("6")));
    // The offset is added to the coordinates, (1, 0) + (1, -2) = (2, -2), while the parameter
    // interval is left alone.
    c.move(P("1", "-2"));
    EXPECT_EQ(At(c.evaluate(R("0"))), "2,-2");
    EXPECT_EQ(planetest::S(c.interval().hi), "6");

    // Polar curves stay.
    gpolar_function p(QDString("2"), SWInterval(R("0"), R("3")));
    p.move(P("5", "5"));
    EXPECT_TRUE(Near(p.evaluate(R("0")).x, "2"));
}

TEST_F(FunctionGraphs, CopiesAreMadeOnceAndCopiedDefinitionsKeepTheTargetsInterval) {
    gob_list list;
    gparametric_curve c(QDString("t"), QDString("2*t"), SWInterval(R("0"), R("4")));
    c.name(QDString("c"));
    c.line_color = 0x07E0;
    gobject* copy = c.copy_to_list(&list);
    ASSERT_NE(copy, nullptr);
    // Asking again with the same list returns the copy already made, so figures that share an
    // object can share its copy too.
    EXPECT_EQ(c.copy_to_list(&list), copy);
    EXPECT_EQ(copy->type(), gtype::kParametric);
    EXPECT_EQ(copy->line_color, 0x07E0);
    // The colour goes along with the copy but the name does not.
    EXPECT_EQ(GraphText(copy->get_name()), "");
    EXPECT_EQ(GraphText(copy->StringInfo()), "[t,2" TIMES "t]");
    // The copy has a graph of its own, so the two curves do not share one.
    EXPECT_NE(static_cast<ggraph*>(copy)->graph(), c.graph());

    gpolar_function source(QDString("3"), SWInterval(R("0"), R("1")));
    gpolar_function target(QDString("1"), SWInterval(R("-2"), R("2")));
    target.copy_data(&source);
    // The intervals differ, 0..1 against -2..2, yet the data count as the same: the comparison is
    // about the formula.
    EXPECT_TRUE(target.same_data(&source));
    EXPECT_EQ(planetest::S(target.interval().lo), "-2");
    EXPECT_TRUE(Near(target.evaluate(R("0")).x, "3"));

    gparametric_curve other(QDString("t+1"), QDString("t"), SWInterval(R("5"), R("6")));
    other.copy_data(&c);
    EXPECT_EQ(GraphText(other.AsString()), "[t,2" TIMES "t]");
    EXPECT_EQ(planetest::S(other.interval().lo), "5");

    gfunction g(QDString("x"));
    g.copy_data(&source); // a polar curve is no y = f(x)
    EXPECT_EQ(GraphText(g.AsString()), "x");
}

TEST_F(FunctionGraphs, ExtremaRootsTangentsAndProjections) {
    gfunction f(QDString("(x-1)^2-4"));
    // Passed by the caller as the place where the search starts.
    SCReal t = R("0.5");
    const s_point low = f.minimum(s_point(), t);
    // The curve is flat at its minimum, so x is found less sharply than y: an x off by 1E-5
    // changes y by only 1E-10. Hence the looser bound on x.
    EXPECT_TRUE(Near(low.x, "1", "1E-4") && Near(low.y, "-4", "1E-9")) << At(low);
    // The roots are -1 and 3; starting from 2, the search is expected to end at 3.
    t = R("2");
    const s_point root = f.x_intercept(s_point(), t);
    EXPECT_TRUE(Near(root.x, "3", "1E-9") && Near(root.y, "0", "1E-9")) << At(root);
    gfunction cap(QDString("5-x^2"));
    t = R("1");
    EXPECT_TRUE(Near(cap.maximum(s_point(), t).y, "5", "1E-9"));

    // The tangent of y = x² at (1, 1) is y = 2x - 1, with a unit normal.
    gfunction parabola(QDString("x^2"));
    const s_line l = parabola.tangent(P("1", "1"), R("1"));
    EXPECT_TRUE(Near(l.a * l.a + l.b * l.b, "1"));
    EXPECT_TRUE(Near(l.a * R("1") + l.b * R("1") + l.c, "0", "1E-9"));
    // The tangent has slope 2, so it also passes (1 + 1, 1 + 2) = (2, 3). Two points and a unit
    // normal fix the line whichever way the normal points.
    EXPECT_TRUE(Near(l.a * R("2") + l.b * R("3") + l.c, "0", "1E-9"));

    // A point the curve passes at t keeps t; another goes to the curve.
    t = R("2");
    EXPECT_EQ(At(parabola.project_point_on_curve(P("2", "4"), t)), "2,4");
    EXPECT_EQ(planetest::S(t), "2");
    // For y = f(x) the point keeps its x and moves vertically: (3, 1) goes to (3, 9), which is not
    // the nearest point of the parabola, and t becomes 3.
    EXPECT_EQ(At(parabola.project_point_on_curve(P("3", "1"), t)), "3,9");
    EXPECT_EQ(planetest::S(t), "3");

    gparametric_curve circle(QDString("cos(t)"), QDString("sin(t)"), SWInterval(R("0"), R("6.28318530718")));
    t = R("0");
    // A parametric curve is searched for the nearest point instead: from (0, -3) that is the
    // bottom of the unit circle, although t starts at 0, at (1, 0).
    const s_point near = circle.project_point_on_curve(P("0", "-3"), t);
    EXPECT_TRUE(Near(near.x, "0", "1E-6") && Near(near.y, "-1", "1E-9")) << At(near);
}

TEST_F(FunctionGraphs, FormulasWithComplexValuesOrInfinityCannotBeGraphed) {
    struct Case {
        const char* text;
        bool valid;
    };
    // sin(x)/x has no value at x = 0 and is still valid: a gap in the curve does not stop it from
    // being graphed.
    for (const Case& c : {Case{"x^2", true}, Case{"sin(x)/x", true}, Case{"x+" I, false}, Case{"(2+3*" I ")*x", false},
                          Case{INFINITY_SIGN "+x", false}}) {
        EXPECT_EQ(gfunction(QDString(c.text)).is_valid(), c.valid) << c.text;
    }
    // One bad coordinate is enough: x is plain t, and only y holds the imaginary unit.
    gparametric_curve both(QDString("t"), QDString("t*" I), SWInterval());
    EXPECT_FALSE(both.is_valid());
}

TEST_F(FunctionGraphs, ATextFunctionDrawsAndPlotsDrawTheirPoints) {
    Canvas canvas;
    gfunction f(QDString("x/2"));
    EXPECT_GT(canvas.InkOf([&](SCWorldWindow* w) { f.draw(w); }), 0);
    const QDPoint on = canvas.Screen("2", "1");
    // Looks at 3 by 3 pixels around (2, 1), a point of y = x/2, so a pixel of rounding does not
    // matter.
    EXPECT_GT(canvas.Ink(on.x - 1, on.y - 1, on.x + 1, on.y + 1), 0);

    gpointplot plot(4);
    EXPECT_EQ(canvas.InkOf([&](SCWorldWindow* w) { plot.draw(w); }), 0);
    plot.add_point(R("-2"), R("-2"));
    plot.add_point(R("2"), R("2"));
    plot.add_point(R("3"), R("-1"));
    EXPECT_EQ(plot.point_count(), 3);
    EXPECT_GT(canvas.InkOf([&](SCWorldWindow* w) { plot.draw(w); }), 0);
    // The origin was not added as a point but lies halfway between (-2, -2) and (2, 2), so this
    // checks the line that joins them.
    const QDPoint mid = canvas.Screen("0", "0");
    EXPECT_GT(canvas.Ink(mid.x - 1, mid.y - 1, mid.x + 1, mid.y + 1), 0);
    plot.clear();
    EXPECT_EQ(canvas.InkOf([&](SCWorldWindow* w) { plot.draw(w); }), 0);

    // A half circle over [1, 3] is undefined at the five handle places of
    // [-10, 10]: the handles go on the part where it is defined.
    auto* g = new SimpleGraph(new HalfCircle);
    g->domain = SWInterval(R("-10"), R("10"));
    gfunction cap(g);
    canvas.InkOf([&](SCWorldWindow* w) { cap.highlight(w, true); });
    // The middle of [1, 3] is x = 2, where the value is sqrt(1) = 1, so ink is looked for within
    // two pixels of (2, 1).
    const QDPoint top = canvas.Screen("2", "1");
    EXPECT_GT(canvas.Ink(top.x - 2, top.y - 2, top.x + 2, top.y + 2), 0);
}
