/*
 * Converts formulas with Code, opens them as curve trees and checks what Open leaves behind: a
 * discontinuity tree, a jump tree, a periodic flag and a list index. The interval queries then use
 * the opened object, so Open has to succeed before they are asked.
 */
#include "apps/graph/GraphCurveTrees.h"

#include <gtest/gtest.h>

#include "GraphItemFixture.h"

namespace {

using bcdtest::X;

class GraphCurveTreesTest : public graphtest::GraphItemTest {};

TEST_F(GraphCurveTreesTest, BreaksOfTheCurveAreFoundOnce) {
    struct Case {
        std::string text;
        bool discontinuous, periodic, jumps;
    };
    const Case cases[] = {
        {"1/x", true, false, false},
        {"1/cos(x)", true, true, false},
        {"int(x)", false, false, true},
        {"x^2", false, false, false},
    };
    for (const Case& c : cases) {
        const std::string code = Code(c.text);
        GraphCurveTrees t;
        ASSERT_EQ(t.Open(code.c_str(), 0, 1, true, "x", true), 0) << c.text;
        EXPECT_EQ(t.discontinuities != nullptr, c.discontinuous) << c.text;
        EXPECT_EQ(t.periodic, c.periodic) << c.text;
        EXPECT_EQ(t.jumps != nullptr, c.jumps) << c.text;
    }
    // Only an interval holding the break answers.
    const std::string code = Code("1/x");
    GraphCurveTrees t;
    ASSERT_EQ(t.Open(code.c_str(), 0, 1, true, "x", true), 0);
    EXPECT_TRUE(t.DiscontinuityBetween(X("-0.1"), X("0.1")));
    // The bounds may come in either order: 0.1 to -0.1 still holds the break of 1/x at 0.
    EXPECT_TRUE(t.DiscontinuityBetween(X("0.1"), X("-0.1")));
    EXPECT_FALSE(t.DiscontinuityBetween(X("0.2"), X("0.3")));
    EXPECT_FALSE(t.JumpBetween(X("-0.1"), X("0.1")));
}

TEST_F(GraphCurveTreesTest, ListsAreSplitFromSixElementsOrPickedWhole) {
    const std::string code = Code("{x,2x,3x,4x,5x,6x}");
    GraphCurveTrees t;
    ASSERT_EQ(t.Open(code.c_str(), 6, 3, true, "x", false), 0);
    EXPECT_EQ(t.listIndex, 0);
    // The same object is opened again, so this call has to replace the index 0 left by the split
    // with the picked element 3.
    ASSERT_EQ(t.Open(code.c_str(), 6, 3, false, "x", false), 0);
    EXPECT_EQ(t.listIndex, 3);
    EXPECT_NE(t.Open("\x01", 0, 1, true, "x", false), 0);
    EXPECT_EQ(t.flat, nullptr);
}

} // namespace
