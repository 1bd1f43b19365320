#include <gtest/gtest.h>

#include "cas/algebra/CalcText.h"
#include "cas/support/EntryFixture.h"

using NumberPartsTest = EntryTest;

// Guards int, intg and frac on both signs, decimals and complex values,
// lists and matrices element by element, and the nested forms.
TEST_F(NumberPartsTest, IntegerParts) {
    ExpectRows({
        {"int(7/2)", "3", "3"},
        {"int(-7/2)", "-3", "-3"},
        {"intg(-7/2)", "-4", "-4"},
        {"frac(7/2)", "1/2", "1/2"},
        {"frac(-7/2)", "-1/2", "-1/2"},
        {"intg(" CT_PI ")", "3", "3"},
        {"int({3/2,-3/2})", "(list 1 -1)", "(list 1 -1)"},
        {"int([[3/2,5/2]])", "(#129 (#129 1 2))", "(#129 (#129 1 2))"},
        {"int(x)", "(#181 x)", "(#181 x)"},
        {"int(int(x))", "(#181 x)", "(#181 x)"},
        {"frac(int(x))", "0", "0"},
        {"frac(frac(x))", "(#183 x)", "(#183 x)"},
    });
    EXPECT_EQ(Entry("int(5/2+7/2" CT_I ")", CplxMode), "(c 2 3)");
    EXPECT_EQ(EntryIn("int(-2.5)", RealMode, Radian, true), "-2");
    EXPECT_EQ(EntryIn("intg(-2.5)", RealMode, Radian, true), "-3");
    EXPECT_EQ(EntryIn("frac(-2.5)", RealMode, Radian, true), "-5E-1");
}

// Guards the proper-fraction form: the sum kept as written, the sign on
// both parts, whole values and complex parts.
TEST_F(NumberPartsTest, ProperFraction) {
    ExpectRows({
        {"propFrac(7/3)", "(+ 2 1/3)", "(+ 2 1/3)"},
        {"propFrac(-7/3)", "(+ -2 -1/3)", "(+ -2 -1/3)"},
        {"propFrac(4/2)", "2", "2"},
        {"propFrac(1/3)", "1/3", "1/3"},
        {"propFrac((x^2+1)/x)", "(+ (^ x -1) x)", "(+ (^ x -1) x)"},
    });
    EXPECT_EQ(Entry("propFrac(3+7/2" CT_I ")", CplxMode), "(+ 3 (* (+ 3 1/2) (c 0 1)))");
}

// Guards rounding half away from zero on exact values, digit counts 0 to
// 9, the nested forms and what stays unevaluated.
TEST_F(NumberPartsTest, Rounding) {
    ExpectRows({
        {"fRound(2345/1000,2)", "47/20", "47/20"},
        {"fRound(-2345/1000,2)", "-47/20", "-47/20"},
        {"fRound(5/2,0)", "3", "3"},
        {"fRound(-1/2,0)", "-1", "-1"},
        {"fRound(1/3,3)", "333/1000", "333/1000"},
        {"sRound(12345,2)", "12000", "12000"},
        {"sRound(12345/10000000,3)", "123/100000", "123/100000"},
        {"sRound(-5/2,1)", "-3", "-3"},
        {"sRound(999,1)", "1000", "1000"},
        {"sRound(1000,1)", "1000", "1000"},
        {"sRound(" CT_PI ",3)", "157/50", "157/50"},
        {"sRound(-" CT_PI "/100,2)", "-31/1000", "-31/1000"},
        {"sRound(x,2)", "(#205 x 2)", "(#205 x 2)"},
        {"fRound(x,2)", "(#204 x 2)", "(#204 x 2)"},
        {"fRound(fRound(x,5),2)", "(#204 x 2)", "(#204 x 2)"},
        {"fRound(fRound(x,2),5)", "(#204 x 2)", "(#204 x 2)"},
        {"fRound({5/4,47/20},1)", "(list 13/10 12/5)", "(list 13/10 12/5)"},
        {"fRound(5/2,10)", "error 16", "error 16"},
        {"fRound(5/2,-1)", "error 16", "error 16"},
        {"fRound(5/2,3/2)", "error 16", "error 16"},
        {"fRound(5/2,{1})", "error 43", "error 43"},
    });
    EXPECT_EQ(EntryIn("fRound(2.345,2)", RealMode, Radian, true), "2.35");
    EXPECT_EQ(EntryIn("fRound(1/3,3)", RealMode, Radian, true), "3.33E-1");
    EXPECT_EQ(EntryIn("sRound(0.0012345,3)", RealMode, Radian, true), "1.23E-3");
    EXPECT_EQ(EntryIn("fRound(3+4.567" CT_I ",1)", CplxMode, Radian, true), "(c 3 4.6)");
}
