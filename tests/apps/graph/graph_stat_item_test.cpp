/*
 * Checks how statistics data become graph items and how box plots are listed and drawn. A
 * StatGraphData is filled by hand and given to a GraphFunction, which either keeps it as a plot or
 * turns it into a formula. The last test adds such an item to the engine and reads the drawn
 * pixels back.
 */
#include <gtest/gtest.h>

#include "GraphPassFixture.h"
#include "apps/graph/StatGraphData.h"

namespace {

using bcdtest::T;
using bcdtest::X;

StatGraphData* boxData(int type, std::vector<const char*> below, std::vector<const char*> above) {
    auto* d = new StatGraphData;
    d->graphType = type;
    d->name = "MedBox";
    d->boxMin = X("1");
    d->boxQ1 = X("2");
    d->boxMed = X("3");
    d->boxQ3 = X("4");
    d->boxMax = X("5");
    for (const char* v : below) d->belowWhisker.push_back(X(v));
    for (const char* v : above) d->aboveWhisker.push_back(X(v));
    return d;
}

class StatItem : public graphtest::GraphPassTest {};

TEST_F(StatItem, PlotsKeepTheirDataAndCurvesBecomeFormulas) {
    GraphFunction box(boxData(6, {"-3", "-2"}, {"9"}), 0, true, 0xF986);
    // Five box values and three outliers make 8 points.
    EXPECT_EQ(box.listCount, 8);
    EXPECT_EQ(box.kindFlags, 0x1C10900u);
    EXPECT_EQ(box.styleWord & 0xFFFF, 0x130Cu);
    EXPECT_EQ(box.firstGraph, 1);
    EXPECT_STREQ(box.nameText, "MedBox");

    auto* line = new StatGraphData;
    line->graphType = 2;
    line->x = {X("1"), X("2"), X("3")};
    line->y = {X("4"), X("5"), X("6")};
    line->mark = 2;
    GraphFunction joined(line, 0, false, 0);
    EXPECT_EQ(joined.listCount, 3);
    EXPECT_TRUE(joined.styleWord & GT_CONNECT);
    EXPECT_EQ(joined.markKind, 2);

    auto* regression = new StatGraphData;
    regression->graphType = 9;
    regression->name = "LinearR";
    regression->formula = "2x+1";
    GraphFunction curve(regression, 0, false, 0x0660);
    EXPECT_EQ(curve.kindFlags, 0x1C00108u);
    EXPECT_EQ(curve.NameKind(), 13);
    EXPECT_EQ(curve.statData, nullptr);
    EXPECT_STREQ(curve.nameText, "LinearR");
    obcd x = X("2"), y;
    // The result comes first in the argument list. At x = 2 the formula gives 2*2+1 = 5, so the
    // item now evaluates like an ordinary function.
    EXPECT_EQ(curve.XY(y, x, 0, 0, 0), 0);
    EXPECT_EQ(T(y), "5");

    auto* other = new StatGraphData;
    other->graphType = 22;
    GraphFunction empty(other, 0, false, 0);
    EXPECT_EQ(empty.kindFlags, 0u);
    EXPECT_EQ(empty.text, nullptr);
}

TEST_F(StatItem, BoxPlotPointsWalkOutliersAndTheFiveValues) {
    GraphFunction plain(boxData(6, {}, {}), 0, false, 0);
    const char* five[] = {"1", "2", "3", "4", "5"};
    for (int n = 1; n <= 5; ++n) {
        // y is preset to 7 to show that a box plot point sets x only.
        obcd x = X("0"), y = X("7");
        EXPECT_EQ(plain.PlotData(n, x, y, 0), 0);
        EXPECT_EQ(T(x), five[n - 1]) << n;
        EXPECT_EQ(T(y), "7");
    }
    GraphFunction wide(boxData(6, {"-3", "-2"}, {"8", "9"}), 0, false, 0);
    // The order is not sorted by x: the minimum comes first, then the outliers below, Q1, median,
    // Q3, the outliers above, and the maximum last. With two outliers on each side that makes 9
    // points.
    const char* all[] = {"1", "-3", "-2", "2", "3", "4", "8", "9", "5"};
    for (int n = 1; n <= 9; ++n) {
        obcd x, y;
        wide.PlotData(n, x, y, 0);
        EXPECT_EQ(T(x), all[n - 1]) << n;
    }
}

TEST_F(StatItem, ABoxPlotDrawsItsLinesAndChequeredInside) {
    GraphDraw& e = engine();
    e.AddGraph(new GraphFunction(boxData(5, {}, {}), 0, true, 0xF986));
    GraphFunction& f = *e.items[0];
    f.columnsPerTerm = 14;
    ASSERT_EQ(e.DrawMedBox(0), 0);
    // The middle row of the box. Both terms of the difference are made odd, so it is even and
    // halves without a remainder.
    const int b = 14 + (((KIT_VIRTUAL_YSIZE - 128) | 1) - ((((KIT_VIRTUAL_YSIZE - 107) / 2) - 25) | 1)) / 2 - 1;
    int q1 = 0, med = 0, q3 = 0, lo = 0;
    e.Xotoi(lo, X("1"));
    e.Xotoi(q1, X("2"));
    e.Xotoi(med, X("3"));
    e.Xotoi(q3, X("4"));
    EXPECT_EQ(LitInColumn(q1, b - 10, b + 10), 11);
    EXPECT_EQ(LitInColumn(lo, b - 10, b + 10), 9);
    // In a chequered fill one of two neighbouring pixels has the colour; either may be it,
    // depending on the column where q1 falls.
    EXPECT_EQ(Pixel(q1 + 1, b - 5) == 0xF986 || Pixel(q1 + 2, b - 5) == 0xF986, true);
    EXPECT_EQ(Pixel(med, b), 0x0000);
    // A break stops the plot with 1.
    {
        // The inner braces keep the break pending for this one call.
        PendingBreak pending;
        EXPECT_EQ(e.DrawMedBox(0), 1);
    }
}

} // namespace
