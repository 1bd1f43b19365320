#include <gtest/gtest.h>

#include "cas/support/EntryFixture.h"

using LimitEFormTest = EntryTest;

#define CT_E "\xEE\x02"

// Limits of the form 1^inf whose value is e: the result is the constant e
// itself, the same tree as e typed alone, which the line's text writes as
// e^1 (and the display as e); powers of e keep their exponent. Reference
// values: sympy 1.14 limit((1+sin(x))**(1/x), x, 0) = E, limit((1 +
// sin(2x))**(1/x)) = exp(2), limit(cos(x)**(1/x**2)) = exp(-1/2).
TEST_F(LimitEFormTest, LimitsOfOneToTheInfinityGiveTheConstant) {
    ExpectPrinted({
        {CT_E, "e^1", nullptr, "2.718281828", nullptr},
        {"lim((1+sin(x))^(1/x),x,0)", "e^1", nullptr, "2.718281828", nullptr},
        {"lim((1+tan(x))^(1/x),x,0)", "e^1", nullptr, "2.718281828", nullptr},
        {"lim((1+1/x)^x,x," "\xEE\x05" ")", "e^1", nullptr, "2.718281828", nullptr},
        {"lim((1+sin(2x))^(1/x),x,0)", "e^2", nullptr, "7.389056099", nullptr},
        {"lim(cos(x)^(1/x^2),x,0)", "e^(-1/2)", nullptr, "0.6065306597", nullptr},
    });
    for (Mode mode : {RealMode, CplxMode}) {
        EXPECT_EQ(Entry("lim((1+sin(x))^(1/x),x,0)", mode), Entry(CT_E, mode));
        EXPECT_EQ(Entry("lim((1+tan(x))^(1/x),x,0)", mode), Entry(CT_E, mode));
    }
}
