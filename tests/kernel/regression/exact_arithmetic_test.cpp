#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "kernel/regression/ExactInteger.h"
#include "kernel/regression/ExactLeastSquares.h"
#include "kernel/regression/LineRegressions.h"
#include "kernel/regression/PolynomialRegression.h"
#include "kernel/support/StatTestFixture.h"
#include "support/KernelFixture.h"

using namespace testsuite;

namespace {

// A number from 32-bit limbs, most significant first.
ExactInteger fromLimbs(std::initializer_list<uint32_t> limbs) {
    const ExactInteger base = ExactInteger::fromUnsigned(uint64_t{1} << 32);
    ExactInteger v;
    for (uint32_t limb : limbs) v = v * base + ExactInteger::fromUnsigned(limb);
    return v;
}

// Guards the long division that the exact fits divide by: the quotient
// limb estimated from the top limbs is corrected where it is one or two
// too large, which only limb patterns near the base's edges provoke.
TEST(ExactInteger, DivisionLeavesASmallerRemainder) {
    const uint32_t edges[] = {0, 1, 2, 0x7FFFFFFF, 0x80000000, 0x80000001, 0xFFFFFFFE, 0xFFFFFFFF, 0x12345678};
    uint32_t seed = 12345;
    auto pick = [&] {
        seed = seed * 1103515245u + 12345u;
        return edges[(seed >> 16) % 9];
    };
    for (int round = 0; round < 3000; ++round) {
        const ExactInteger a = fromLimbs({pick(), pick(), pick(), pick(), pick(), pick()});
        ExactInteger b = round % 3 == 0 ? fromLimbs({pick(), pick()}) : fromLimbs({pick(), pick(), pick()});
        if (b.isZero()) continue;
        const ExactInteger sa = round % 2 ? -a : a, sb = round % 5 == 0 ? -b : b;
        ExactInteger q, r;
        ExactInteger::divide(sa, sb, &q, &r);
        ASSERT_TRUE((q * sb + r - sa).isZero()) << sa.digits() << " / " << sb.digits();
        const ExactInteger rest = r.isNegative() ? -r : r, divisor = b;
        ASSERT_TRUE((rest - divisor).isNegative()) << sa.digits() << " / " << sb.digits();
        ASSERT_TRUE(r.isZero() || r.isNegative() == sa.isNegative()) << sa.digits() << " / " << sb.digits();
    }
    // Digits both ways, across the 10^9 chunks of the conversion.
    for (const char* digits : {"0", "7", "1000000000", "999999999999999999", "100000000000000000000000000001",
                               "340282366920938463463374607431768211456"})
        EXPECT_EQ(ExactInteger::fromDigits(digits).digits(), digits);
    EXPECT_EQ(ExactInteger::fromUnsigned(12345).timesPowerOfTen(20).digits(), "1234500000000000000000000");
}

class ExactArithmetic : public StatTest {};
KERNEL_TEST_MODES(ExactArithmetic);

// Guards the one rounding of an exact result: half away from zero at the
// 15th digit, the carry into a new leading digit, and the range.
TEST_P(ExactArithmetic, QuotientsRoundOnce) {
    const struct {
        const char *n, *d;
        int exp10;
        const char* expected;
    } cases[] = {
        {"2", "3", 0, "6.66666666666667E-1"},
        {"-2", "3", 5, "-6.66666666666667E4"},
        {"1", "-8", -3, "-1.25E-4"},
        {"1999999999999999", "2", 0, "1E15"},   // 999999999999999.5 carries
        {"1999999999999998", "2", 0, "9.99999999999999E14"},
        {"123456789012345649", "1", -2, "1.23456789012346E15"},
        {"0", "7", 0, "0"},
    };
    for (const auto& c : cases) {
        auto parse = [](const char* s) {
            return s[0] == '-' ? -ExactInteger::fromDigits(s + 1) : ExactInteger::fromDigits(s);
        };
        obcd out{};
        ASSERT_EQ(ExactQuotientToReal(parse(c.n), parse(c.d), c.exp10, &out), 0) << c.n;
        EXPECT_EQ(T(out), c.expected) << c.n << "/" << c.d;
    }
    obcd out{};
    EXPECT_EQ(ExactQuotientToReal(ExactInteger::fromUnsigned(1), ExactInteger::fromUnsigned(1), 1000, &out), 15);
    ASSERT_EQ(ExactQuotientToReal(ExactInteger::fromUnsigned(1), ExactInteger::fromUnsigned(1), -1001, &out), 0);
    EXPECT_EQ(T(out), "0");
}

// Guards the logarithms of the model fits to their 45 places, over the
// whole range of the reals. References: 100-digit decimal logarithms
// (Python's decimal module), ln 2 and ln 1000000.5 checked by atanh
// series in exact fractions.
TEST_P(ExactArithmetic, LogarithmsToFortyFivePlaces) {
    const struct {
        const char *x, *scaled; // ln x · 10^45, rounded
    } cases[] = {
        {"2", "693147180559945309417232121458176568075500134"},
        {"1000000.5", "13815511057964149104149615379147858162270671433"},
        {"3E-99", "-226857311917742413026385908776829530847861556816"},
        {"9.99999999999999E999", "2302585092994045683017991454684363707601101488628"},
        {"1", "0"},
        {"0.1", "-2302585092994045684017991454684364207601101489"},
        {"123456789012345", "32446912324232286638206832584244152362501390218"},
    };
    for (const auto& c : cases) {
        ExactDecimal v;
        ASSERT_TRUE(ExactLogarithm(X(c.x), &v)) << c.x;
        ASSERT_EQ(v.p, -45) << c.x;
        const ExactInteger want =
            c.scaled[0] == '-' ? -ExactInteger::fromDigits(c.scaled + 1) : ExactInteger::fromDigits(c.scaled);
        bool fits = false;
        const uint64_t off = (v.m - want).magnitude(&fits);
        EXPECT_TRUE(fits && off <= 100) << c.x << ": " << (v.m.isNegative() ? "-" : "") << v.m.digits();
    }
}

// Guards data read from damaged files and data that span the whole range:
// bytes that are no proper decimal are no number to the exact sums, and x
// 1E-900 beside 1 counts as 0 rather than as an integer of 900 digits to
// the eighth power.
TEST_P(ExactArithmetic, DamagedAndExtremeData) {
    obcd badDigit = X("1.5"), badWord = X("2");
    badDigit.b[1] = 0xA0;
    bcd_setword(badWord.b + CINDIG, 0x10A0);
    ExactDecimal v;
    EXPECT_FALSE(ExactDecimalOf(badDigit, &v));
    EXPECT_FALSE(ExactDecimalOf(badWord, &v));
    EXPECT_FALSE(ExactLogarithm(badWord, &v));
    EXPECT_FALSE(ExactLogarithm(X("0"), &v));
    EXPECT_FALSE(ExactLogarithm(X("-3"), &v));

    makeList("x", {"1E-900", "1", "2", "3", "4", "5", "6"});
    makeList("y", {"1", "4", "7", "10", "13", "16", "19"});
    obcd rec[REG_FIELDS];
    ASSERT_EQ(Cal_Reg_Poly(&kX, &kY, &kF, 0, 4, rec), 0);
    EXPECT_EQ(T(rec[0]) + " " + T(rec[1]) + " " + T(rec[2]) + " " + T(rec[3]) + " " + T(rec[4]), "0 0 0 3 1");
}

} // namespace
