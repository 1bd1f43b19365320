#include <gtest/gtest.h>

#include "GeometryTestSupport.h"
#include "apps/geometry-engine/StructuralEdges.h"
#include "apps/geometry-objects/CurveEdges.h"
#include "apps/geometry-objects/CurvePointConstructions.h"
#include "apps/geometry-objects/GConic.h"
#include "apps/geometry-objects/GFunction.h"
#include "apps/geometry-objects/PointConstructions.h"
#include "apps/graphics/GraphKinds.h"

using namespace geomtest;

namespace {

struct CHolder {
    gob_list all;
    template <typename T>
    T* operator()(T* o) {
        all.add(o);
        return o;
    }
};

void CSettle(construction& c) {
    c.set_output_dof();
    c.prepare_construction();
    c.perhaps_do_construction();
}

class Square : public SCFunction {
public:
    SCReal operator()(SCReal x) override { return x * x; }
    using SCFunction::operator();
    SCFunction* clone() override { return new Square; }
};

// y = x² over [−10, 10].
gfunction* Parabola() {
    auto* g = new SimpleGraph(new Square);
    g->domain = SWInterval(R("-10"), R("10"));
    return new gfunction(g);
}

gline* CLine(const char* a, const char* b, const char* c) { return new gline(s_line(R(a), R(b), R(c))); }

// A graph that counts its live copies.
class CountingGraph : public Graph {
public:
    CountingGraph() { ++live; }
    ~CountingGraph() override { --live; }
    SCReal Y(SCReal t) override { return t * t; }
    Graph* clone() override { return new CountingGraph; }
    static int live;
};
int CountingGraph::live = 0;

} // namespace

TEST(CurvePointConstructions, APointOnAFunctionAndAVerticalLineNeedsNoSearch) {
    CHolder h;
    gfunction* f = h(Parabola());
    gline* x2 = h(CLine("1", "0", "-2"));
    gpoint* p = h(Pt("1", "1"));
    auto* on_line = h(new gincidence(p, x2));
    auto* on_f = h(new gon_curve(p, f));
    construct_p_on_line_on_function step(p, on_line, on_f);
    CSettle(step);
    EXPECT_EQ(XY(p), "2,4");
    // The parameter is the one the projection gave, not the new x.
    EXPECT_EQ(planetest::S(p->parameter()), "1");
    EXPECT_EQ(p->dof(), 1);
}

TEST(CurvePointConstructions, TheRootSearchWidensAboutTheLastParameter) {
    struct Case {
        const char* start;
        bool found;
        const char* x;
    };
    // From 1.8 the search reaches 2 in its third pass; −2 is never in
    // reach; from 5 neither root lies within 12.5 % of the domain.
    for (const Case& k : {Case{"1.8", true, "2"}, Case{"-1.8", true, "-2"}, Case{"5", false, ""}}) {
        SCOPED_TRACE(k.start);
        CHolder h;
        gfunction* f = h(Parabola());
        gline* y4 = h(CLine("0", "1", "-4"));
        gpoint* p = h(Pt(k.start, "0"));
        auto* on_line = h(new gincidence(p, y4));
        auto* on_f = h(new gon_curve(p, f));
        construct_p_on_line_on_function step(p, on_line, on_f);
        CSettle(step);
        EXPECT_EQ(p->exists(), k.found);
        if (!k.found) continue;
        EXPECT_TRUE(Near(p->as_point().x, k.x, "1E-6")) << XY(p);
        EXPECT_TRUE(Near(p->as_point().y, "4", "1E-5"));
        // The line moves on: the point follows its own root.
        y4->set_line(s_line(R("0"), R("1"), R("-5.29")));
        step.perhaps_do_construction();
        EXPECT_TRUE(Near(fabs(p->as_point().x), "2.3", "1E-6")) << XY(p);
        EXPECT_EQ(p->as_point().x.IsNegative(), k.x[0] == '-');
    }
}

TEST(CurvePointConstructions, AGraphWithoutAParameterIntervalHasNoMeet) {
    CHolder h;
    gfunction* f = h(Parabola());
    f->graph()->domain = SWInterval(R("1"), R("1"));
    gline* y4 = h(CLine("0", "1", "-4"));
    gpoint* p = h(Pt("1", "0"));
    auto* on_line = h(new gincidence(p, y4));
    auto* on_f = h(new gon_curve(p, f));
    construct_p_on_line_on_function step(p, on_line, on_f);
    CSettle(step);
    EXPECT_FALSE(p->exists());
}

TEST(CurvePointConstructions, TheDistanceFunctionsCloneOwnsItsGraph) {
    {
        CountingGraph g;
        SCDistanceFromLinearFunction f(&g, s_line(R("0"), R("1"), R("-4")));
        EXPECT_EQ(planetest::S(f(R("3"))), "5");
        SCFunction* c = f.clone();
        EXPECT_EQ(CountingGraph::live, 2);
        EXPECT_EQ(planetest::S((*c)(R("1"))), "-3");
        SCFunction* cc = c->clone();
        delete c;
        EXPECT_EQ(CountingGraph::live, 2);
        delete cc;
        EXPECT_EQ(CountingGraph::live, 1);
    }
    EXPECT_EQ(CountingGraph::live, 0);
}

TEST(CurvePointConstructions, APointOnALineAndAConicKeepsItsSideOfTheChord) {
    CHolder h;
    gellipse* circle = h(new gellipse(s_ellipse()));
    gline* line = h(CLine("0", "1", "-0.5"));  // y = 0.5
    gpoint* p = h(Pt("0.8", "0.5"));
    auto* on_line = h(new gincidence(p, line));
    auto* on_conic = h(new gon_curve(p, circle));
    construct_p_on_line_on_conic step(p, on_line, on_conic);
    CSettle(step);
    EXPECT_TRUE(Near(p->as_point().x, "0.8660254037844386")) << XY(p);
    // Tangent: the one point; beyond: gone; back across: on its side.
    line->set_line(s_line(R("0"), R("1"), R("-1")));
    step.perhaps_do_construction();
    EXPECT_TRUE(Near(p->as_point().x, "0", "1E-6")) << XY(p);
    line->set_line(s_line(R("0"), R("1"), R("-2")));
    step.perhaps_do_construction();
    EXPECT_FALSE(p->exists());
    line->set_line(s_line(R("0"), R("1"), R("0.5")));
    step.perhaps_do_construction();
    EXPECT_TRUE(p->exists());
    EXPECT_TRUE(Near(p->as_point().x, "0.8660254037844386")) << XY(p);
    EXPECT_TRUE(Near(p->as_point().y, "-0.5"));
}

TEST(CurvePointConstructions, APointDraggedOffACurveIsProjectedBack) {
    CHolder h;
    gellipse* circle = h(new gellipse(s_ellipse()));
    gpoint* p = h(Pt("2", "0"));
    auto* on = h(new gon_curve(p, circle));
    construct_p_on_curve step(p, on);
    CSettle(step);
    EXPECT_EQ(XY(p), "1,0");
    EXPECT_EQ(p->dof(), 1);
    // Without the projecting mode the point stays where it is.
    on->projection_mode = 0;
    p->set_point(planetest::P("0", "3"));
    step.perhaps_do_construction();
    EXPECT_EQ(XY(p), "0,3");
}

TEST(CurvePointConstructions, TangentsOfConicsAndGraphs) {
    CHolder h;
    gellipse* circle = h(new gellipse(s_ellipse()));
    gfunction* f = h(Parabola());
    gpoint* top = h(Pt("0", "1"));
    gpoint* at1 = h(Pt("1", "1"));
    at1->set_parameter(R("1"));
    gline* t1 = h(CLine("1", "0", "0"));
    gline* t2 = h(CLine("1", "0", "0"));
    construct_curve_tangent on_circle(circle, top, t1);
    construct_curve_tangent on_graph(f, at1, t2);
    CSettle(on_circle);
    CSettle(on_graph);
    const s_line a = t1->as_line(), b = t2->as_line();
    EXPECT_TRUE(Near(a.a, "0"));
    EXPECT_TRUE(Near(a.c / a.b, "-1"));
    // y = 2x − 1: through (1, 1) with slope 2.
    EXPECT_TRUE(Near(b.a / b.b, "-2", "1E-6"));
    EXPECT_TRUE(Near(b.a + b.b + b.c, "0", "1E-6"));
    top->set_placed(false);
    on_circle.perhaps_do_construction();
    EXPECT_FALSE(t1->exists());
}

TEST(CurvePointSolving, APointOnALineAndAGraphFollowsItsRootAcrossReplays) {
    constraint_engine e;
    gfunction* f = Parabola();
    gline* y4 = new gline(s_line(R("0"), R("1"), R("-4")));
    gpoint* p = Pt("1.8", "3");
    // A locked line: the point is placed on it, never the reverse.
    y4->set_locked(true);
    e.add(f);
    e.add(y4);
    e.add(p);
    e.add_no_display(new gincidence(p, y4));
    e.add_no_display(new gon_curve(p, f));
    ASSERT_EQ(e.resolve_constraints(), 0);
    EXPECT_TRUE(Near(p->as_point().x, "2", "1E-6")) << XY(p);
    y4->set_line(s_line(R("0"), R("1"), R("-5.29")));
    ASSERT_EQ(e.resolve_constraints(), 0);
    EXPECT_TRUE(Near(p->as_point().x, "2.3", "1E-6")) << XY(p);
    // Below the vertex: gone; back: on the same branch.
    y4->set_line(s_line(R("0"), R("1"), R("1")));
    ASSERT_EQ(e.resolve_constraints(), 0);
    EXPECT_FALSE(p->exists());
    y4->set_line(s_line(R("0"), R("1"), R("-5.29")));
    ASSERT_EQ(e.resolve_constraints(), 0);
    EXPECT_TRUE(p->exists());
    EXPECT_TRUE(Near(p->as_point().x, "2.3", "1E-6")) << XY(p);
}

TEST(CurvePointConstructions, AnAnimatedPointLeavesTheGraphOutsideItsDomainAndReturns) {
    class Root : public SCFunction {
    public:
        SCReal operator()(SCReal x) override { return sqrt(x); }
        using SCFunction::operator();
        SCFunction* clone() override { return new Root; }
    };
    CHolder h;
    auto* g = new SimpleGraph(new Root);
    g->domain = SWInterval(R("-10"), R("10"));
    gfunction* f = h(new gfunction(g));
    gpoint* p = h(Pt("1", "1"));
    p->set_parameter(R("0.5"));
    auto* a = h(new ganimation(p, f, SCReal(), R("-4"), R("4")));
    construct_p_animation step(p, a);
    CSettle(step);
    EXPECT_EQ(XY(p), "1,1");
    EXPECT_EQ(p->dof(), 1);
    a->t = R("-1");
    step.perhaps_do_construction();
    EXPECT_FALSE(p->exists());
    EXPECT_EQ(XY(p), "1,1");
    a->t = R("4");
    step.perhaps_do_construction();
    EXPECT_TRUE(p->exists());
    EXPECT_EQ(XY(p), "4,2");
    // The animation keeps its parameter; the point's own stays.
    EXPECT_EQ(planetest::S(p->parameter()), "5E-1");
}
