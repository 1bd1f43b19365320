#include <gtest/gtest.h>

#include "cas/algebra/CalcText.h"
#include "cas/support/EntryFixture.h"

using RangeAppointTest = EntryTest;

// Guards the solutions kept between two bounds: plain values (bounds
// included, in either order, sorted), the members of a periodic family, and
// the operand count.
TEST_F(RangeAppointTest, SolutionsBetweenTheBounds) {
    ExpectRows({
        {"rangeAppoint({x=1,x=5,x=-2},0,3)", "(list (#70 x 1))", "(list (#70 x 1))"},
        {"rangeAppoint({x=1,x=5,x=3},0,4)", "(list (#70 x 1) (#70 x 3))", "(list (#70 x 1) (#70 x 3))"},
        {"rangeAppoint({x=3,x=1},4,0)", "(list (#70 x 1) (#70 x 3))", "(list (#70 x 1) (#70 x 3))"},
        {"rangeAppoint({x=0,x=3},3,0)", "(list (#70 x 0) (#70 x 3))", "(list (#70 x 0) (#70 x 3))"},
        {"rangeAppoint(solve(cos(x)=0,x),-5,5)",
         "(list (#70 x (* -3/2 pi)) (#70 x (* -1/2 pi)) (#70 x (* 1/2 pi)) (#70 x (* 3/2 pi)))",
         "(list (#70 x (* -3/2 pi)) (#70 x (* -1/2 pi)) (#70 x (* 1/2 pi)) (#70 x (* 3/2 pi)))"},
        {"rangeAppoint(x=2,0,3)", "(list (#70 x 2))", "(list (#70 x 2))"},
        {"rangeAppoint({5,2,3,2},0,3)", "(list 2 3)", "(list 2 3)"},
        {"rangeAppoint(x,1)", "error 45", "error 45"},
    });
}

// Guards what is left when nothing or not everything can be placed: 18 when
// nothing remains, equations in several variables unchanged, values that
// cannot be compared passed through after the sorted ones, an exact value
// kept over an equal decimal.
TEST_F(RangeAppointTest, EmptyMixedAndDuplicateSolutions) {
    ExpectRows({
        {"rangeAppoint({x=7},0,3)", "(#83)", "(#83)"},
        {"rangeAppoint({},0,3)", "(#83)", "(#83)"},
        {"rangeAppoint({x=1,y=5},0,3)", "(list (#70 x 1) (#70 y 5))", "(list (#70 x 1) (#70 y 5))"},
        {"rangeAppoint({x=a,x=2,x=1},0,3)", "(list (#70 x 1) (#70 x 2) (#70 x a))",
         "(list (#70 x 1) (#70 x 2) (#70 x a))"},
        {"rangeAppoint({x=0.5,x=1/2},0,1)", "(list (#70 x 1/2))", "(list (#70 x 1/2))"},
        {"rangeAppoint({x=1/2,x=0.5},0,1)", "(list (#70 x 1/2))", "(list (#70 x 1/2))"},
    });
}

// Guards the checks of the list and the bounds.
TEST_F(RangeAppointTest, RefusedListsAndBounds) {
    ExpectRows({
        {"rangeAppoint({x=1},a,3)", "error 43", "error 43"},
        {"rangeAppoint({x=1,x<2},0,3)", "error 43", "error 43"},
        {"rangeAppoint({\"a\"},0,3)", "error 43", "error 43"},
        {"rangeAppoint({1,x=2},0,3)", "error 43", "error 43"},
        {"rangeAppoint(x<2,0,3)", "error 43", "error 43"},
        {"rangeAppoint([[1,2]],0,3)", "error 43", "error 43"},
    });
}

// Guards periodic families: the members for the integers in range, and a
// family over more than 99 integers refused as a whole.
TEST_F(RangeAppointTest, PeriodicFamilies) {
    EXPECT_EQ(Entry("rangeAppoint({x=2*constn(1)*\xEE\x04},0,10)"), "(list (#70 x 0) (#70 x (* 2 pi)))");
    EXPECT_EQ(Entry("rangeAppoint({x=constn(1)/3},0,1)"), "(list (#70 x 0) (#70 x 1/3) (#70 x 2/3) (#70 x 1))");
    EXPECT_EQ(Entry("rangeAppoint({x=2*constn(1)*\xEE\x04},0,1000)"), "error 4");
    EXPECT_EQ(Entry("rangeAppoint({x=1,x=2*constn(1)*\xEE\x04},0,1000)"), "error 4");
    // 99 integers (0 to 98) are still listed.
    EXPECT_EQ(Entry("dim(rangeAppoint({x=constn(1)},0,98))"), "99");
}

// Guards the with-operator's range step: the bounds come from the direction
// of the relations, whatever their order, and a strict bound leaves out the
// solution equal to it.
TEST_F(RangeAppointTest, WithOperatorRangeStep) {
    ExpectRows({
        {"solve(sin(x)=0,x)|0<x and x<10", "(list (#70 x pi) (#70 x (* 2 pi)) (#70 x (* 3 pi)))",
         "(list (#70 x pi) (#70 x (* 2 pi)) (#70 x (* 3 pi)))"},
        {"solve(sin(x)=0,x)|x<2*\xEE\x04 and 0\xEE\x12x", "(list (#70 x 0) (#70 x pi))", "(list (#70 x 0) (#70 x pi))"},
        {"solve(sin(x)=0,x)|0\xEE\x12x and x\xEE\x12" "2*\xEE\x04", "(list (#70 x 0) (#70 x pi) (#70 x (* 2 pi)))",
         "(list (#70 x 0) (#70 x pi) (#70 x (* 2 pi)))"},
        {"solve(sin(x)=0,x)|x>20 and x<21", "(#83)", "(#83)"},
    });
}
