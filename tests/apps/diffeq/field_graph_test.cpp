// The differential-equation graph: its kinds and options, the slope and
// direction field drawn headless with its cache under the mapping, the
// start markers and the curves through the initial conditions.
#include <cmath>
#include <string>

#include "GraphFixture.h"
#include "apps/geometry-engine/GeometryTypes.h"
#include "apps/geometry-objects/GFunction.h"
#include "apps/geometry-objects/GPointPlot.h"
#include "apps/graphics/CASExpressionFunction.h"
#include "apps/graphics/GraphKinds.h"

using namespace diffeqtest;

namespace {

std::string Text(const QDFuzzyExpression& e) { return e.AsString().Text(); }

} // namespace

TEST_F(GraphTest, ANewGraphIsASlopeFieldOnTheDefaultView) {
    VFieldGraph& g = *graph;
    EXPECT_EQ(g.GetType(), 1);
    ASSERT_EQ(g.CurrentList()->GetSize(), 1);
    EXPECT_EQ(g.CurrentList()->EquationAt(0)->selected, 1);
    EXPECT_EQ(S(g.domain.lo) + " " + S(g.domain.hi) + " " + S(g.range.lo) + " " + S(g.range.hi),
              "-7.7 7.7 -4.6 4.6");
    EXPECT_EQ(g.xSteps, 12);
    EXPECT_EQ(g.ySteps, 12);
    EXPECT_TRUE(g.DrawArrows());
    EXPECT_EQ(g.fieldOn, 1);
    EXPECT_FALSE(g.HasField()) << "an empty equation has no field";

    EXPECT_FALSE(g.SetXSteps(41));
    EXPECT_FALSE(g.SetXSteps(0));
    EXPECT_FALSE(g.SetYSteps(12)) << "unchanged";
    EXPECT_EQ(g.xSteps, 12);
    EXPECT_TRUE(g.SetXSteps(40));
}

// Each kind keeps its equations while another is current.
TEST_F(GraphTest, KindsKeepTheirEquations) {
    VFieldGraph& g = *graph;
    SetSlope("x-y");
    EXPECT_TRUE(g.SetType(2));
    EXPECT_FALSE(g.SetType(2));
    ASSERT_EQ(g.CurrentList()->GetSize(), 2);
    EXPECT_EQ(g.CurrentList()->EquationAt(0)->selected, 1);
    EXPECT_EQ(g.CurrentList()->EquationAt(1)->selected, 1);
    EXPECT_TRUE(g.SetType(1));
    EXPECT_EQ(Text(g.CurrentList()->EquationAt(0)->expression), "x-y");

    EXPECT_FALSE(g.DeleteVGraphEquation(0));
    EXPECT_EQ(g.CurrentList()->GetSize(), 1) << "a slope field keeps its entry, emptied";
    EXPECT_TRUE(g.CurrentList()->EquationAt(0)->expression.IsEmpty());

    g.SetType(0);
    g.SetExpression(0, QDExpression("y2", 0));
    g.SetExpression(1, QDExpression("-y1", 0));
    EXPECT_TRUE(g.DeleteVGraphEquation(0));
    EXPECT_EQ(g.CurrentList()->GetSize(), 1);
    EXPECT_FALSE(g.DeleteVGraphEquation(1));
    EXPECT_FALSE(g.SetExpression(10, QDExpression("y1", 0))) << "ten equations at most";
}

// Every slope segment has the same length, 2·√2·min(dx, dy)/5, centred on
// its cell, in the field's green.
TEST_F(GraphTest, TheSlopeFieldDrawsEqualSegmentsInGreen) {
    SetSlope("x*y/4");
    ASSERT_TRUE(graph->HasField());
    Draw();
    ASSERT_EQ(graph->cacheCount, 144);
    for (int k = 0; k < 144; ++k) {
        const double u = std::stod(S(SCReal(graph->cacheU[k])));
        const double v = std::stod(S(SCReal(graph->cacheV[k])));
        ASSERT_NEAR(2 * std::sqrt(u * u + v * v), 0.4337, 5e-5) << k;
    }
    EXPECT_GT(Count(VFieldGraph::kFieldColour), 144 * 6);
    // A flat segment through the centre cell's middle at (−0.6417, −0.3833).
    const QDPoint centre = Pixel("-0.641666666666667", "-0.383333333333333");
    EXPECT_EQ(At(centre.x, centre.y), VFieldGraph::kFieldColour);
    EXPECT_EQ(Count(VFieldGraph::kMarkerColour), 0);
}

// Cells whose value is not a number are skipped without stopping the field.
TEST_F(GraphTest, APoleLeavesOnlyItsColumnEmpty) {
    SetSlope("1/x");
    graph->SetXSteps(11);
    Draw();
    ASSERT_EQ(graph->cacheCount, 11 * 12);
    for (int i = 0; i < 11; ++i)
        for (int j = 0; j < 12; ++j)
            EXPECT_EQ(SCReal(graph->cacheV[i * 12 + j]).IsFinite(), i != 5) << i << "," << j;
    const QDPoint left = Pixel("-0.7", "0");
    const QDPoint right = Pixel("0.7", "0");
    EXPECT_EQ(Count(VFieldGraph::kFieldColour, left.x + 1, right.x - 1), 0);
    EXPECT_GT(Count(VFieldGraph::kFieldColour, window->clientRect.left, left.x - 1), 0);
    EXPECT_GT(Count(VFieldGraph::kFieldColour, right.x + 1, window->clientRect.right), 0);
}

// A redraw at the same mapping uses the cached vectors; a pan computes them
// again.
TEST_F(GraphTest, TheFieldCacheIsKeyedByTheMapping) {
    SetSlope("x");
    Draw();
    ASSERT_EQ(graph->cacheCount, 144);
    const obcd marked = R("123").Value();
    graph->cacheU[7] = marked;
    Draw();
    EXPECT_EQ(S(graph->cacheU[7]), S(marked)) << "no evaluation at the same mapping";
    graph->domain = SWInterval(R("-6.7"), R("8.7"));
    Draw();
    EXPECT_NE(S(graph->cacheU[7]), S(marked));
    graph->cacheU[7] = marked;
    graph->SetExpression(0, QDExpression("x+1", 0));
    Draw();
    EXPECT_NE(S(graph->cacheU[7]), S(marked)) << "a change of data empties the cache";
}

// A break while the field is computed stops it; the next redraw at the same
// mapping computes it again instead of showing an empty field.
TEST_F(GraphTest, ABreakDuringTheFieldLeavesNoCacheBehind) {
    SetSlope("x");
    SetQuandrelRunning(0);
    CalcBusyDispON();
    Draw();
    CalcBusyDispOFF();
    SetQuandrelRunning(1);
    EXPECT_EQ(graph->cacheCount, 0);
    EXPECT_EQ(Count(VFieldGraph::kFieldColour), 0);
    Clear();
    Draw();
    EXPECT_EQ(graph->cacheCount, 144);
    EXPECT_GT(Count(VFieldGraph::kFieldColour), 0);
}

TEST_F(GraphTest, APhasePlaneScalesItsVectorsToTheLongest) {
    VFieldGraph& g = *graph;
    g.SetType(2);
    g.SetExpression(0, QDExpression("y", 0));
    g.SetExpression(1, QDExpression("-x", 0));
    ASSERT_TRUE(g.IsVectorField());
    Draw();
    ASSERT_EQ(g.cacheCount, 144);
    // Corner cell (x, y) = (−7.0583, −4.2167): the longest vector.
    const SCReal len = sqrt(SCReal(g.cacheU[0]) * SCReal(g.cacheU[0]) + SCReal(g.cacheV[0]) * SCReal(g.cacheV[0]));
    EXPECT_EQ(S(len), S(g.longestVector));
    g.SetUnitVectors(true);
    g.ClearVectorCache();
    Draw();
    const double u = std::stod(S(SCReal(g.cacheU[0])));
    const double v = std::stod(S(SCReal(g.cacheV[0])));
    EXPECT_NEAR(2 * std::sqrt(u * u + v * v), 0.4337, 5e-5);
}

// Start markers are magenta discs; a condition picked at its start point
// shows a ring.
TEST_F(GraphTest, ConditionsShowMarkersAndCurves) {
    SetSlope("y/2");
    graph->AddFlow(R("0"), R("1"), false);
    ASSERT_EQ(graph->FlowLineCount(), 1);
    Draw();
    EXPECT_GT(graph->FlowLinePointCount(0), 10) << "the curve was computed with the redraw";
    kit->Begin();
    graph->DrawFlowPoints(*world);
    kit->End();
    const QDPoint p = Pixel("0", "1");
    EXPECT_EQ(At(p.x, p.y), VFieldGraph::kMarkerColour);
    EXPECT_EQ(At(p.x + 3, p.y), VFieldGraph::kMarkerColour);
    EXPECT_NE(At(p.x + 8, p.y - 8), VFieldGraph::kMarkerColour);

    // The curve follows e^(x/2): a point of it lies on the curve's pixel.
    s_point q(R("2"), R("2.71828182845905"));
    int i = 0;
    int k = 0;
    ASSERT_TRUE(graph->ClosestFlowPoint(q, i, k, false, true));
    EXPECT_EQ(i, 0);
    EXPECT_NEAR(std::stod(S(q.x)), 2, 0.1);

    EXPECT_EQ(graph->SelectFlowPoint(s_region(R("-0.1"), R("0.9"), R("0.1"), R("1.1"))), 0);
    Clear();
    kit->Begin();
    graph->DrawFlowPoints(*world);
    kit->End();
    EXPECT_NE(At(p.x, p.y), VFieldGraph::kMarkerColour) << "a ring, not a disc";
    EXPECT_GT(Count(VFieldGraph::kMarkerColour), 0);
    graph->UnSelectAllFlowLines();
    EXPECT_EQ(graph->ICGetAt(0)->state, IC::On);

    EXPECT_EQ(graph->SetICPoint(0, R("0"), R("1")), -1) << "the same start keeps the curve";
    EXPECT_GT(graph->FlowLinePointCount(0), 10);
    EXPECT_EQ(graph->SetICPoint(1, R("1"), R("-1")), 1) << "the index of the count appends";
    EXPECT_EQ(graph->FlowLineCount(), 2);
    EXPECT_EQ(graph->SetICPoint(5, R("1"), R("-1")), -1);
    graph->SetType(2);
    EXPECT_EQ(graph->FlowLineCount(), 0) << "another kind forgets the conditions";
}

// In the phase plane with t on neither axis every curve starts at t0.
TEST_F(GraphTest, APhasePlaneCurveRunsOverTheListsTRange) {
    VFieldGraph& g = *graph;
    g.SetType(2);
    g.SetExpression(0, QDExpression("y", 0));
    g.SetExpression(1, QDExpression("-x", 0));
    g.SetTMinMax(R("0").Value(), R("0").Value(), R("3.14159265358979").Value());
    g.SetFlowDirection(1);
    g.AddFlow(R("2"), R("0"), false);
    g.ICGetAt(0)->SetAt(0, R("50").Value());
    Draw();
    s_point end;
    ASSERT_TRUE(g.GetFlowPoint(end, 0, g.FlowLinePointCount(0) - 1));
    EXPECT_NEAR(std::stod(S(end.x)), -2, 0.05) << "half a turn from t0 = 0, whatever the condition's own t";
    EXPECT_NEAR(std::stod(S(end.y)), 0, 0.05);
}

// The object list holds function graphs; an object of another kind in the
// way must not make the new one disappear.
TEST_F(GraphTest, GraphObjectsAreAlwaysStored) {
    auto function = [](const char* text) {
        auto* f = new CASExpressionFunction(QDExpression(text, 0), QDExpression("x", 0), false, false);
        return new gfunction(new SimpleGraph(f));
    };
    gfunction* empty = function("");
    gfunction* line = function("x/2");
    EXPECT_FALSE(IsGFunctionValid(empty)) << "no usable expression";
    EXPECT_TRUE(IsEmptyGraph(empty));
    EXPECT_TRUE(IsGFunctionValid(line));
    EXPECT_FALSE(graph->AddGGraphObject(empty));
    delete empty;
    EXPECT_TRUE(graph->AddGGraphObject(line));
    EXPECT_EQ(graph->objects.size(), 1);
    EXPECT_TRUE(graph->HasGraphs());

    graph->objects.clear();
    graph->objects.add(new gpointplot(3));
    gfunction* other = function("x^2");
    EXPECT_TRUE(graph->AddGGraphObject(other));
    ASSERT_EQ(graph->objects.size(), 2);
    EXPECT_EQ(graph->objects.at(1), other);
    EXPECT_EQ(graph->GetGGraphObject(0), nullptr);
    EXPECT_EQ(graph->GetGGraphObject(1), other);
}
