// The point of a table plot read from the table matrix, with the
// derivative columns of the table when derivatives are shown.
#include <gtest/gtest.h>

#include "GraphPassFixture.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphCoord.h"
#include "system/SystemReals.h"

namespace {

using bcdtest::X;

class TablePoint : public graphtest::GraphPassTest {};

TEST_F(TablePoint, DerivativeColumnsGiveTheSlopeOfEachFunction) {
    // x, y1, dy1/dx, y2, dy2/dx.
    MakeMatrix("\xE4\x2F", {{"1", "1", "2", "5", "7"}, {"2", "4", "4", "6", "8"}});
    GraphDraw& e = engine();
    for (const char* text : {"x^2", "x+4"}) {
        const std::string code = Code(text);
        e.AddGraph(new GraphFunction(0, 0x400908, code.c_str(), 1, 0, 0x633F, true));
    }
    const obcd kept = X("99");
    CreateSystemReal("\xE4\x33", &kept);
    CreateSystemReal("\xE4\x34", &kept);
    e.style = static_cast<uint16_t>(e.style | kStyleDerivative);
    _COORD_ rec{};
    EXPECT_EQ(e.TablePlotData(rec, 0, 2), 0);
    EXPECT_TRUE(graphbcd::Equal(rec.slope, X("4")));
    EXPECT_EQ(e.TablePlotData(rec, 1, 1), 0);
    EXPECT_TRUE(graphbcd::Equal(rec.slope, X("7")));
    // Function items leave the parameter reals alone.
    obcd r, theta;
    ASSERT_EQ(ReadSystemRealData("\xE4\x33", &r), 0);
    ASSERT_EQ(ReadSystemRealData("\xE4\x34", &theta), 0);
    EXPECT_TRUE(graphbcd::Equal(r, kept));
    EXPECT_TRUE(graphbcd::Equal(theta, kept));

    // A missing row leaves the slope; without derivatives nothing is read.
    rec.slope = X("-1");
    EXPECT_NE(e.TablePlotData(rec, 0, 9), 0);
    EXPECT_TRUE(graphbcd::Equal(rec.slope, X("-1")));
    e.style = static_cast<uint16_t>(e.style & ~kStyleDerivative);
    EXPECT_EQ(e.TablePlotData(rec, 0, 2), 0);
    EXPECT_TRUE(graphbcd::Equal(rec.slope, X("-1")));
}

} // namespace
