#include <gtest/gtest.h>

#include "cas/algebra/CalcText.h"
#include "cas/support/EntryFixture.h"

using RangeAppointTest = EntryTest;

// Guards the solutions kept between two bounds: plain values (bounds
// included, in either order), the members of a periodic family, and the
// operand count.
TEST_F(RangeAppointTest, SolutionsBetweenTheBounds) {
    ExpectRows({
        {"rangeAppoint({x=1,x=5,x=-2},0,3)", "(list (#70 x 1))", "(list (#70 x 1))"},
        {"rangeAppoint({x=0,x=3},3,0)", "(list (#70 x 0) (#70 x 3))", "(list (#70 x 0) (#70 x 3))"},
        {"rangeAppoint(solve(cos(x)=0,x),-5,5)",
         "(list (#70 x (* -3/2 pi)) (#70 x (* -1/2 pi)) (#70 x (* 1/2 pi)) (#70 x (* 3/2 pi)))",
         "(list (#70 x (* -3/2 pi)) (#70 x (* -1/2 pi)) (#70 x (* 1/2 pi)) (#70 x (* 3/2 pi)))"},
        {"rangeAppoint({x=7},0,3)", "(list)", "(list)"},
        {"rangeAppoint(x,1)", "error 45", "error 45"},
    });
}
