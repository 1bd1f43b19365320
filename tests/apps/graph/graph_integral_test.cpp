#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/graph/GraphIntegral.h"
#include "cas/support/NumericFixture.h"
#include "kernel/solve/SolveNumbers.h"
#include "support/BcdText.h"

using namespace ksolve;
using bcdtest::X;

namespace {

class GraphIntegral : public castest::NumericTest {};

// |a - b| < 1E-8
bool nearIntegral(const obcd& a, const obcd& b) { return lt(absv(sub(a, b)), scaled(1, -8)); }

obcd piValue() { return X("3.14159265358979"); }

TEST_F(GraphIntegral, TextsCarryFifteenDigitBoundsAndKeepTheConditionLast) {
    EXPECT_EQ(std::string(IntegralText(QDString("x^2"), X("-1"), X("0.5")).Text()),
              "\xEE\x53(x^2,x,-1,0.5,1/100000)");
    EXPECT_EQ(std::string(IntegralText(QDString("x"), piValue(), X("0")).Text()),
              "\xEE\x53(x,x,3.14159265358979,0,1/100000)");
    EXPECT_EQ(std::string(VolumeText(QDString("x|x>0"), X("0"), X("1")).Text()),
              "\xEE\x04*\xEE\x53((x)^2|x>0,x,0,1,1/100000)");
    EXPECT_EQ(std::string(NegatedText(QDString("x+1|x<2")).Text()), "-(x+1)|x<2");
    EXPECT_EQ(std::string(NegatedText(QDString("sin(x)")).Text()), "-(sin(x))");
}

TEST_F(GraphIntegral, ValuesTakeTheBoundsInIncreasingOrder) {
    obcd v;
    ASSERT_EQ(CalcIntgIsct(X("-1"), X("1"), QDString("x^2-2"), v), 0);
    EXPECT_TRUE(nearIntegral(v, X("-3.33333333333333")));
    // Bounds the wrong way round give the same value.
    ASSERT_EQ(CalcIntgIsct(X("1"), X("-1"), QDString("x^2-2"), v), 0);
    EXPECT_TRUE(nearIntegral(v, X("-3.33333333333333")));
    // The volume of y = x from 0 to 1 is pi/3.
    ASSERT_EQ(EvaluateIntegral(VolumeText(QDString("x"), X("0"), X("1")), v), 0);
    EXPECT_TRUE(nearIntegral(v, divide(piValue(), num(3))));
}

TEST_F(GraphIntegral, SectorAreaSumsTheAbsoluteIntegrals) {
    obcd area;
    // Three arches of a sine between its roots: each has area 2.
    const std::vector<obcd> roots = {zero(), piValue(), mul(num(2), piValue()), mul(num(3), piValue())};
    ASSERT_EQ(SectorArea(roots, QDString("sin(x)"), QDString(), area), 0);
    EXPECT_TRUE(nearIntegral(area, num(6)));
    // One bound only: no sectors, area 0.
    ASSERT_EQ(SectorArea({piValue()}, QDString("sin(x)"), QDString(), area), 0);
    EXPECT_TRUE(isZero(area));
    // Between two graphs: x and x^2 cross at 0 and 1, area 1/6.
    ASSERT_EQ(SectorArea({zero(), num(1)}, QDString("x"), QDString("x^2"), area), 0);
    EXPECT_TRUE(nearIntegral(area, divide(num(1), num(6))));
}

TEST_F(GraphIntegral, AnErrorInASectorIsAnsweredAndNoPartialSumIsKept) {
    // The third sector runs over the pole at 4.
    obcd area = num(-1);
    const int e = SectorArea({zero(), num(2), num(3), num(5)}, QDString("1/(x-4)"), QDString(), area);
    EXPECT_NE(e, 0);
    EXPECT_TRUE(eq(area, num(-1)));
}

} // namespace
