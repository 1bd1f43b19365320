// Plotted curves: their defaults, spacings, kinds, points and copies.
#include "NumericTestSupport.h"

#include <memory>

#include "apps/graphics/GraphAdapters.h"
#include "apps/graphics/GraphKinds.h"
#include "system/GeometrySetupFlags.h"

using namespace planetest;

namespace {

// Numbers in their canonical text, so that "10" and "1E1" agree.
std::string N(const char* text) { return S(R(text)); }
std::string Interval(const SWInterval& i) { return S(i.lo) + " " + S(i.hi); }
std::string Interval(const char* lo, const char* hi) { return N(lo) + " " + N(hi); }

TEST(Graph, StartsWithTheStandardViewAndItsSpacings) {
    SimpleGraph g(F([](const SCReal& x) { return x; }));
    EXPECT_EQ(Interval(g.domain), Interval("-10", "10"));
    EXPECT_EQ(Interval(g.range), Interval("-10", "10"));
    EXPECT_EQ(S(g.xTickSpacing) + " " + S(g.yTickSpacing), "5 5");
    EXPECT_EQ(S(g.walkStep), N("0.5"));
    EXPECT_EQ(g.displayFlags, Graph::axesShown);
    EXPECT_EQ(S(g.pixelWidth), "0");
    EXPECT_EQ(g.gridDrawn, 0);
    EXPECT_TRUE(g.XLinear());
}

TEST(Graph, NaturalSpacingIsOneTwoOrFiveTimesAPowerOfTen) {
    const struct {
        const char *lo, *hi, *spacing;
    } cases[] = {{"0", "1", "0.2"},   {"0", "3", "0.5"},     {"0", "7", "2"},     {"0", "100", "20"},
                 {"-10", "10", "5"},  {"0", "10", "2"},      {"0", "50", "10"},   {"0", "1E-12", "2E-13"},
                 {"1E9", "1.00000001E9", "2"}, {"0", "0", "0"}, {"1", "0", "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(S(Graph::NaturalInterval(SWInterval(R(c.lo), R(c.hi)))), N(c.spacing)) << c.lo << " " << c.hi;

    SimpleGraph g(F([](const SCReal& x) { return x; }));
    g.domain = SWInterval(R("0"), R("1E-12"));
    g.AutoGridIntervals();
    EXPECT_EQ(S(g.xTickSpacing), N("2E-13"));
    EXPECT_EQ(S(g.walkStep), N("0.1")) << "a tenth of the spacing below 1e-10 gives the default step";
}

TEST(Graph, KindsEvaluateTheirPoints) {
    ParametricGraph p(F([](const SCReal& t) { return t + R("100"); }), F([](const SCReal& t) { return t * t; }));
    EXPECT_EQ(Interval(p.ParameterDomain()), "0 1");
    EXPECT_EQ(S(p.X(R("2"))) + " " + S(p.Y(R("2"))), Interval("102", "4")) << "X is the first function";
    EXPECT_FALSE(p.XLinear());
    EXPECT_TRUE(p.Flag(Graph::equalScales));

    const int saved = GetGeometrySETUP_FLAG(3);
    for (int unit : {0, 1, 2}) {
        SetGeometrySETUP_FLAG(3, unit);
        PolarGraph circle(F([](const SCReal&) { return R("1"); }));
        EXPECT_TRUE(Near(circle.ParameterDomain().hi, "6.28318530717958", "1E-13"));
        for (const char* t : {"0", "1", "2.5", "4"}) {
            const SCReal x = circle.X(R(t)), y = circle.Y(R(t));
            EXPECT_TRUE(Near(x * x + y * y, "1", "1E-12")) << unit << " " << t;
        }
    }
    SetGeometrySETUP_FLAG(3, 0);
    PolarGraph spiral(F([](const SCReal& t) { return t; }));
    const SCReal pi(real_Pi);
    EXPECT_TRUE(Near(spiral.X(pi), "-180", "1E-9") && Near(spiral.Y(pi), "0", "1E-9"))
        << "the function sees degrees: " << S(spiral.X(pi));
    SetGeometrySETUP_FLAG(3, saved);
}

TEST(Graph, DataPlotsInterpolateBetweenTheirPoints) {
    DataPlot d(3);
    d.AddPoint(R("0"), R("0"));
    d.AddPoint(R("1"), R("10"));
    d.AddPoint(R("3"), R("20"));
    EXPECT_EQ(Interval(d.ParameterDomain()), "0 2");
    EXPECT_EQ(S(d.X(R("1.5"))) + " " + S(d.Y(R("1.5"))), Interval("2", "15"));
    EXPECT_TRUE(d.X(R("2.5")).IsNotANumber());
    EXPECT_TRUE(d.Y(R("-0.5")).IsNotANumber());
    d.AddPoint(R("4"), R("4"));
    EXPECT_EQ(d.parameters->Count(), 4) << "the count goes on";
    EXPECT_EQ(S(d.X(R("3"))), "0") << "a point beyond the room reads back as 0";

    s_region box;
    EXPECT_TRUE(d.HasBoundingBox(box));
    EXPECT_EQ(Bounds(box), Bounds(s_region(R("0"), R("0"), R("1"), R("10")))) << "(3, 20) lies outside the range";
    std::unique_ptr<Graph> copy(d.clone());
    EXPECT_EQ(S(copy->Y(R("0.5"))), "5");
    d.clear();
    EXPECT_EQ(d.parameters->Count(), 0);
    EXPECT_FALSE(d.HasBoundingBox(box));
    s_region all(R("-100"), R("-100"), R("100"), R("100"));
    EXPECT_FALSE(d.IntersectsInterval(all));

    DataPlot gap(3);
    gap.AddPoint(R("0"), R("0"));
    gap.AddPoint(R("1"), R("undef"));
    gap.AddPoint(R("2"), R("2"));
    EXPECT_FALSE(gap.IntersectsInterval(all)) << "a point without a number breaks the line on both sides";
}

TEST(Graph, CopiesKeepWhatTheirKindKeeps) {
    SimpleGraph g(F([](const SCReal& x) { return x * x; }));
    g.domain = SWInterval(R("0"), R("4"));
    g.SetFlag(Graph::gridShown, true);
    g.SetTracePointAndParameter(R("2"));
    g.pixelWidth = R("0.1");
    std::unique_ptr<Graph> copy(g.clone());
    EXPECT_EQ(Interval(copy->domain), "0 4");
    EXPECT_EQ(copy->displayFlags, g.displayFlags);
    EXPECT_EQ(S(copy->tracePoint.y), "4");
    EXPECT_EQ(S(copy->pixelWidth), "0") << "the pixel width belongs to a drawing";
    EXPECT_EQ(S(copy->Y(R("3"))), "9");

    ParametricGraph p(F([](const SCReal& t) { return t; }), F([](const SCReal& t) { return t; }),
                      SWInterval(R("0"), R("4")));
    p.domain = SWInterval(R("0"), R("1"));
    p.SetFlag(Graph::gridShown, true);
    std::unique_ptr<Graph> pc(p.clone());
    EXPECT_EQ(Interval(pc->domain), Interval("-10", "10"));
    EXPECT_EQ(pc->displayFlags, Graph::axesShown | Graph::equalScales);
    EXPECT_EQ(Interval(pc->ParameterDomain()), "0 4");

    // The parameter interval of y = f(x) is its domain; of a parametric
    // curve it is its own.
    g.SetParameterDomain(SWInterval(R("0"), R("4")));
    EXPECT_EQ(S(g.xTickSpacing), N("0.5"));
    p.SetParameterDomain(SWInterval(R("0"), R("2")));
    EXPECT_EQ(Interval(p.domain), "0 1");
    EXPECT_EQ(Interval(p.tDomain), "0 2");

    Graph** members = new Graph*[2]{new SimpleGraph(F([](const SCReal& x) { return x; })), p.clone()};
    MultipleGraph list(members, 2);
    list.currentMember = 1;
    std::unique_ptr<Graph> lc(list.clone());
    auto* l = static_cast<MultipleGraph*>(lc.get());
    EXPECT_EQ(l->memberCount, 2);
    EXPECT_EQ(l->currentMember, 0);
    EXPECT_FALSE(l->members[1]->XLinear());
}

TEST(Graph, ValidDomainSubsetFindsWhereTheCurveHasPoints) {
    SimpleGraph root(F([](const SCReal& x) { return sqrt(x); }));
    const SWInterval v = root.ValidDomainSubset(R("0.01"));
    EXPECT_TRUE(Near(v.lo, "0", "0.011") && Near(v.hi, "10")) << Interval(v);
    // x defined on [-2, 3] and y on [1, 9] meet on [1, 3].
    ParametricGraph p(F([](const SCReal& t) { return t < R("-2") || t > R("3") ? SCReal(SC_INDETERMINATE) : t; }),
                      F([](const SCReal& t) { return t < R("1") ? SCReal(SC_INDETERMINATE) : t; }),
                      SWInterval(R("-5"), R("9")));
    const SWInterval w = p.ValidDomainSubset(R("0.01"));
    EXPECT_TRUE(Near(w.lo, "1", "0.011") && Near(w.hi, "3", "0.011")) << Interval(w);
    SCGraphDist d(&p, P("0", "0"));
    EXPECT_TRUE(Near(d(R("2")), "2.82842712474619", "1E-12"));
}

} // namespace
