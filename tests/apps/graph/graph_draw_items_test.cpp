/*
 * Checks how the graph engine stores its items and the point records they share. Records come from
 * one pool in the bitmap window, handed out in sequence by a cursor, and an item keeps only its
 * first record and a count. Emptying the pool must therefore reset the items' headers too, or they
 * would point at records handed out again.
 */
#include <gtest/gtest.h>

#include "GraphTestSupport.h"
#include "apps/graph/GraphFunction.h"

using namespace graphtest;

namespace {

// As fixture members these outlive the Window that a test builds on the screen.
struct GraphDrawItems : ::testing::Test {
    Screen screen{false};
    ViewWindowMemory memory;
};

// An item without a formula: nothing to analyse.
GraphFunction* emptyItem(int number) { return new GraphFunction(0x108, "", number, 0, 0x633F); }

TEST_F(GraphDrawItems, ThePoolIsTakenFromTheBitmapWindowAndEmptiedWithTheHeaders) {
    Window w(screen, false);
    GraphDraw& e = w.engine();
    e.AddGraph(emptyItem(1));
    e.AddGraph(emptyItem(2));
    GraphFunction& a = *e.items[0];
    GraphFunction& b = *e.items[1];
    // The first record taken initialises the cursor.
    ASSERT_EQ(e.pointPool, nullptr);
    EXPECT_EQ(e.AddGraphPoint(a.points, 10, 20, 0, 3), 0);
    EXPECT_EQ(a.points.first, reinterpret_cast<_GRAPHPOINT*>(w.bitmap().pointPool));
    // The terminator takes a record of its own: a holds 2, so b starts at offset 2 and three
    // records are gone in all.
    EXPECT_EQ(e.AddGraphPointTerminate(a.points), 0);
    EXPECT_EQ(e.AddGraphPoint(b.points, 11, 21, 256, 0), 0);
    EXPECT_EQ(a.points.count, 2u);
    EXPECT_EQ(b.points.first, a.points.first + 2);
    EXPECT_EQ(e.GetGraphFreeSize(), GRAPH_POINT_RECORDS - 3);
    e.InitGraphAlloc();
    EXPECT_EQ(a.points.count, 0u);
    EXPECT_EQ(b.points.first, nullptr);
    EXPECT_EQ(e.GetGraphFreeSize(), GRAPH_POINT_RECORDS);
}

TEST_F(GraphDrawItems, AFullPoolAnswersFourAndKeepsWhatItHolds) {
    Window w(screen, false);
    GraphDraw& e = w.engine();
    e.AddGraph(emptyItem(1));
    GraphFunction& a = *e.items[0];
    // Leaves exactly one free record, so the next point fits and the one after it does not.
    ASSERT_NE(e.GraphAlloc(GRAPH_POINT_RECORDS - 1), nullptr);
    a.points = GRAPHPOINT_INFO{};
    EXPECT_EQ(e.AddGraphPoint(a.points, 1, 2, 0, 0), 0);
    EXPECT_EQ(e.GetGraphFreeSize(), 0);
    EXPECT_EQ(e.AddGraphPoint(a.points, 3, 4, 0, 0), 4);
    // The refused request still moves the cursor, which takes the free size from 0 to -1.
    EXPECT_EQ(e.GetGraphFreeSize(), -1);
    EXPECT_EQ(e.GraphAlloc(1), nullptr);
    ASSERT_EQ(a.points.count, 1u);
    EXPECT_EQ(a.points.first->x, 1);
    EXPECT_EQ(a.points.first->y, 2);
}

TEST_F(GraphDrawItems, TheListHoldsThirtyTwoItemsAndTakesOwnershipOfTheRest) {
    Window w(screen, false);
    GraphDraw& e = w.engine();
    // AddGraph answers the index of the new item, here 0 to 31.
    for (int k = 0; k < kGraphItemsMax; ++k) EXPECT_EQ(e.AddGraph(emptyItem(k + 1)), k);
    GraphFunction* last = e.items[kGraphItemsMax - 1];
    // Refused and deleted (a sanitized run reports a leak otherwise).
    EXPECT_EQ(e.AddGraph(emptyItem(33)), -1);
    EXPECT_EQ(e.count, kGraphItemsMax);
    EXPECT_EQ(e.items[kGraphItemsMax - 1], last);
    e.DeleteAllGraph();
    EXPECT_EQ(e.count, 0);
}

TEST_F(GraphDrawItems, TheLoopColourRunsThroughTheCycle) {
    Window w(screen, false);
    GraphDraw& e = w.engine();
    EXPECT_EQ(e.loopColour, 0x633F);
    const uint16_t expected[] = {0xF986, 0x0660, 0xF99B, 0x0000, 0x633F};
    for (uint16_t c : expected) {
        e.SetLoopColor();
        EXPECT_EQ(e.loopColour, c);
    }
}

} // namespace
