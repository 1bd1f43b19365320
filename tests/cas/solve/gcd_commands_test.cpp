#include <gtest/gtest.h>

#include "cas/support/EntryFixture.h"

namespace {

class GcdCommands : public EntryTest {
protected:
    static void Expect(std::initializer_list<std::pair<const char*, const char*>> rows) {
        for (const auto& [input, result] : rows) EXPECT_EQ(Entry(input), Entry(result)) << input;
    }
};

// Guards against wrong gcds of numbers, decimals and polynomials.
TEST_F(GcdCommands, GcdValues) {
    Expect({
        {"gcd(12,18)", "6"},
        {"gcd(-4,6)", "2"},
        {"gcd(0.5,1.5)", "1/2"},
        {"gcd(x^2-1,x+1)", "x+1"},
        {"gcd(2*x,4*x^2)", "2*x"},
        {"gcd(x,0)", "x"},
        {"gcd(0,0)", "0"},
        {"gcd(x^5,x^2*y)", "x^2"},
        {"gcd(2^(3*x),2^(2*x))", "2^(2*x)"},
        {"gcd({12,x^2},{8,x})", "{4,x}"},
    });
}

// Guards against special values answered as ordinary numbers.
TEST_F(GcdCommands, GcdSpecialValues) {
    EXPECT_EQ(Entry("gcd(\xEE\x05,\xEE\x05)"), Entry("\xEE\x05"));
    EXPECT_EQ(Entry("gcd(\xEE\x05,3)"), "1");
    EXPECT_EQ(Entry("gcd(0/0,3)"), Entry("0/0"));
    EXPECT_EQ(Entry("gcd([[1,2]],3)"), "error 43");
    EXPECT_EQ(Entry("lcm(3,[[1,2]])"), "error 43");
    // An operand too large for an exact number comes as a decimal; made
    // exact, it overflows, and the command answers with that error instead
    // of reading operands it no longer has.
    EXPECT_EQ(Entry("gcd((81/7)^729,x^4)"), "error 15");
}

// Guards against wrong lcms, signs included, and lost special values.
TEST_F(GcdCommands, LcmValues) {
    Expect({
        {"lcm(4,6)", "12"},
        {"lcm(-4,6)", "12"},
        {"lcm(x^2-1,x+1)", "x^2-1"},
        {"lcm(x,y)", "x*y"},
        {"lcm(0,x)", "0"},
        {"lcm(x,\xEE\x05)", "\xEE\x05*x"},
        {"lcm(2*x,3*x^2)", "6*x^2"},
    });
    EXPECT_EQ(Entry("lcm(0,\xEE\x05)"), Entry("0/0"));
}

} // namespace
