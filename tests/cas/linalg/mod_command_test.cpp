#include <gtest/gtest.h>

#include "cas/algebra/CalcText.h"
#include "cas/support/EntryFixture.h"

using ModCommandTest = EntryTest;

// Guards the floored remainder with the sign of m over every number kind,
// mod(a, 0) = a, and powers reduced without being multiplied out.
TEST_F(ModCommandTest, Numbers) {
    ExpectRows({
        {"mod(7,3)", "1", "1"},
        {"mod(-7,3)", "2", "2"},
        {"mod(7,-3)", "-2", "-2"},
        {"mod(-7,-3)", "-1", "-1"},
        {"mod(7,0)", "7", "7"},
        {"mod(0,5)", "0", "0"},
        {"mod(7/2,2)", "3/2", "3/2"},
        {"mod(5,3/2)", "1/2", "1/2"},
        {"mod(7/2,3/4)", "1/2", "1/2"},
        {"mod(2^100,7)", "2", "2"},
        {"mod(2^100,-7)", "-5", "-5"},
        {"mod((-2)^101,7)", "3", "3"},
        {"mod(" CT_PI ",2)", "(+ -2 pi)", "(+ -2 pi)"},
        {"mod({5,6},4)", "(list 1 2)", "(list 1 2)"},
        {"mod([[1]],2)", "error 43", "error 43"},
    });
    EXPECT_EQ(EntryIn("mod(5.5,2)", RealMode, Radian, true), "1.5");
    EXPECT_EQ(EntryIn("mod(-5.5,2)", RealMode, Radian, true), "5E-1");
    EXPECT_EQ(EntryIn("mod(0.3,0.1)", RealMode, Radian, true), "0.0");
}

// Guards the coefficient reduction by a number, the removal of multiples
// of a symbolic modulus, and what stays unevaluated.
TEST_F(ModCommandTest, Symbolic) {
    ExpectRows({
        {"mod(7x^2+5x+9,4)", "(+ 1 x (* 3 (^ x 2)))", "(+ 1 x (* 3 (^ x 2)))"},
        {"mod(7x^9+12x-3,5)", "(+ 2 (* 2 x) (* 2 (^ x 9)))", "(+ 2 (* 2 x) (* 2 (^ x 9)))"},
        {"mod(x^2+x,x)", "0", "0"},
        {"mod(x^2+x+1,x)", "1", "1"},
        {"mod(x*y+3y+2,y)", "2", "2"},
        {"mod(x+1,y)", "(+ 1 x)", "(+ 1 x)"},
        {"mod(5,x)", "5", "5"},
    });
    EXPECT_EQ(Entry("mod(2+3" CT_I ",2)", CplxMode), "(#115 (c 2 3) 2)");
}
