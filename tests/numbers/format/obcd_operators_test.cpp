/*
 * Exercises the C++ operators and functions on obcd values, comparing results mostly through the
 * text that T prints. Failures are ordinary values here: an operation yields undefined or a
 * numbered error, and later operations carry it on, so the tests look for it in the result. The
 * last test covers the mode setting that these calculations share, and how LocalOBCDEmulation
 * saves and restores it. That setting outlives a scope, so a test that changes it has to put it
 * back.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "numbers/Primitives.h"
#include "numbers/format/LocalOBCDEmulation.h"
#include "numbers/format/ObcdOperators.h"
#include "support/BcdText.h"

namespace obcd_operators_test {

using bcdtest::T;
using bcdtest::X;

TEST(ObcdOperators, ArithmeticWithIntsOnEitherSide) {
    EXPECT_EQ(T(X("1.5") + X("2")), "3.5");
    EXPECT_EQ(T(2 + X("1.5")), "3.5");
    EXPECT_EQ(T(X("1") - 3), "-2");
    EXPECT_EQ(T(7 - X("2")), "5");
    EXPECT_EQ(T(3 * X("2.5")), "7.5");
    EXPECT_EQ(T(X("2.5") * -2), "-5");
    // An int divided by a value divides the int.
    EXPECT_EQ(T(1 / X("4")), "2.5E-1");
    EXPECT_EQ(T(X("1") / 4), "2.5E-1");
    // This ^ is a power, but it keeps the C++ precedence of exclusive or, below + and ==, so mixed
    // expressions need parentheses.
    EXPECT_EQ(T(X("2") ^ 10), "1.024E3");
    EXPECT_EQ(T(2 ^ X("0.5")), "1.4142135623731");
    EXPECT_EQ(T(-X("3")), "-3");
    EXPECT_EQ(T(neg(X("-inf"))), "+inf");
    // Failures travel inside the values.
    EXPECT_EQ(T(X("1") / 0), "undef");
    // The error from the square root survives the addition, so its number still tells what failed
    // first.
    EXPECT_EQ(T(sqrt(X("-1")) + 1), "err17");
    EXPECT_EQ(T(5 * (X("true") - 1)), "undef");
}

// The steps run 1, 3, 9, 8.5, 4.25. The postfix forms must return the value from before the
// change, which is why a-- still gives 6.25 while a drops to 5.25.
TEST(ObcdOperators, CompoundAssignmentAndIncrements) {
    obcd a = X("1");
    a += 2;
    a *= X("3");
    a -= X("0.5");
    a /= 2;
    EXPECT_EQ(T(a), "4.25");
    const obcd old = a++;
    EXPECT_EQ(T(old), "4.25");
    EXPECT_EQ(T(a), "5.25");
    EXPECT_EQ(T(++a), "6.25");
    EXPECT_EQ(T(a--), "6.25");
    EXPECT_EQ(T(--a), "4.25");
    a = X("+inf");
    a -= X("+inf");
    EXPECT_EQ(T(a), "undef");
}

TEST(ObcdOperators, Functions) {
    EXPECT_EQ(T(inv(X("4"))), "2.5E-1");
    EXPECT_EQ(T(sq(X("-3"))), "9");
    EXPECT_EQ(T(sqrt(X("16"))), "4");
    EXPECT_EQ(T(log(X("1"))), "0");
    EXPECT_EQ(T(log(X("0"))), "-inf");
    EXPECT_EQ(T(log10(X("1000"))), "3");
    EXPECT_EQ(T(exp(X("1"))), "2.71828182845905");
    EXPECT_EQ(T(fabs(X("-2"))), "2");
    // Radians.
    EXPECT_EQ(T(sin(X("3.14159265358979"))), "0");
    EXPECT_EQ(T(cos(X("0"))), "1");
    // The argument is a quarter turn rounded to 15 digits, yet it counts as the exact pole and
    // gives undefined instead of a huge number.
    EXPECT_EQ(T(tan(X("1.5707963267949"))), "undef");
    EXPECT_EQ(T(asin(X("1"))), "1.5707963267949");
    // This is pi to 15 digits, while Cal_setpi_OBC stores 3.1415926535898, so the two do not
    // compare equal.
    EXPECT_EQ(T(acos(X("-1"))), "3.14159265358979");
    EXPECT_EQ(T(atan(X("-inf"))), "-1.5707963267949");
    EXPECT_EQ(T(atan2(X("1"), X("0"))), "1.5707963267949");
    // Degrees.
    EXPECT_EQ(T(sin_deg(X("30"))), "5E-1");
    EXPECT_EQ(T(cos_deg(X("60"))), "5E-1");
    EXPECT_EQ(T(tan_deg(X("45"))), "1");
    EXPECT_EQ(T(asin_deg(X("1"))), "9E1");
    EXPECT_EQ(T(acos_deg(X("0"))), "9E1");
    EXPECT_EQ(T(atan_deg(X("1"))), "4.5E1");
    // atan2 takes y first.
    EXPECT_EQ(T(atan2_deg(X("1"), X("-1"))), "1.35E2");
    EXPECT_EQ(T(atan2_deg(X("-1"), X("0"))), "-9E1");
    EXPECT_EQ(T(sin_deg(X("9E9"))), "err16");
    // Hyperbolic.
    EXPECT_EQ(T(sinh(X("0"))), "0");
    EXPECT_EQ(T(cosh(X("-inf"))), "+inf");
    EXPECT_EQ(T(tanh(X("+inf"))), "1");
    EXPECT_EQ(T(asinh(X("1"))), "8.81373587019543E-1");
    EXPECT_EQ(T(acosh(X("0.5"))), "err17");
    EXPECT_EQ(T(atanh(X("-1"))), "-inf");
}

TEST(ObcdOperators, LargerSmallerFloorCeilingSign) {
    EXPECT_EQ(T(fmax(X("1"), X("2"))), "2");
    EXPECT_EQ(T(fmax(X("2"), X("1"))), "2");
    EXPECT_EQ(T(fmin(X("1"), X("2"))), "1");
    EXPECT_EQ(T(fmin(X("-inf"), X("2"))), "-inf");
    // Values that cannot be ordered: a as the comparison left it.
    EXPECT_EQ(T(fmax(X("1"), X("err5"))), "err5");
    EXPECT_EQ(T(fmin(X("undef"), X("1"))), "undef");
    EXPECT_EQ(T(fmax(X("true"), X("1"))), "err32");

    // Negative fractions tell floor from plain truncation: -2.1 goes down to -3 and up to -2.
    // Infinities become undefined, but an error keeps its number.
    const struct { const char* x; const char* floor; const char* ceiling; } cases[] = {
        {"-2.5", "-3", "-2"}, {"-2", "-2", "-2"}, {"2.1", "2", "3"}, {"-2.1", "-3", "-2"},
        {"2", "2", "2"},      {"0", "0", "0"},    {"0.5", "0", "1"}, {"+inf", "undef", "undef"},
        {"err9", "err9", "err9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(T(floor(X(c.x))), c.floor) << c.x;
        EXPECT_EQ(T(ceiling(X(c.x))), c.ceiling) << c.x;
    }

    EXPECT_EQ(T(sign(X("-3"))), "-1");
    EXPECT_EQ(T(sign(X("0"))), "0");
    EXPECT_EQ(T(sign(X("2E-999"))), "1");
    EXPECT_EQ(T(sign(X("+inf"))), "1");
    EXPECT_EQ(T(sign(X("-inf"))), "-1");
    // sign does not pass failures on: an error or undefined counts as positive, so a caller has to
    // test for them beforehand.
    EXPECT_EQ(T(sign(X("err16"))), "1");
    EXPECT_EQ(T(sign(X("undef"))), "1");
}

// The count n covers significant digits, but the integer part is never cut: 1234.5 with n = 3
// gives 1235, not 1230. In 123.06 with n = 4 one place is left for the fraction; its first
// non-zero digit lies beyond that place, so the fraction is dropped and the result is 123, not
// 123.1.
TEST(ObcdOperators, RoundForDisplay) {
    const struct { const char* x; int n; const char* want; } cases[] = {
        {"123.456", 5, "1.2346E2"},
        {"1234.5", 3, "1.235E3"},
        {"0.012345", 3, "1.23E-2"},
        {"-2.55", 2, "-2.6"},
        {"123.06", 4, "1.23E2"},     // the fraction's first digit falls outside
        {"123.06", 3, "1.23E2"},     // no digits left for the fraction
        {"123.96", 3, "1.24E2"},
        {"0.5", 0, "1"},
        {"7", 3, "7"},               // no fraction
        {"0.123456789", 15, "1.23456789E-1"},
        {"12.3456789012345", 20, "1.23456789012345E1"},
        {"+inf", 3, "+inf"},
        {"err4", 3, "err4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(T(round_fp(X(c.x), c.n)), c.want) << c.x << " " << c.n;
}

TEST(ObcdOperators, Comparisons) {
    EXPECT_TRUE(X("1") < X("2"));
    EXPECT_TRUE(X("2") <= 2);
    EXPECT_TRUE(3 > X("2.5"));
    EXPECT_TRUE(1 == X("1"));
    EXPECT_TRUE(X("-inf") < -100000);
    EXPECT_FALSE(X("1") != 1);
    // The two differ by one unit in the 15th digit, so equality has no tolerance.
    EXPECT_TRUE(X("1") != X("1.00000000000001"));
    // No order with undefined or an error: orderings are false, inequality
    // true.
    const obcd u = X("undef");
    EXPECT_FALSE(u < 1);
    EXPECT_FALSE(u >= 1);
    EXPECT_FALSE(u > 1);
    EXPECT_FALSE(u <= 1);
    EXPECT_FALSE(u == 1);
    EXPECT_TRUE(u != 1);
    // An error is unequal even to itself, so == cannot test for a particular one; OBCD_jnum tells
    // the kinds apart. Equal infinities do not compare equal either.
    EXPECT_TRUE(X("err3") != X("err3"));
    EXPECT_FALSE(X("+inf") == X("+inf"));
}

TEST(ObcdOperators, TruthOfValues) {
    EXPECT_TRUE(!X("0"));
    EXPECT_FALSE(!X("false")); // only zero is false
    // Undefined and errors count as true, so a condition on a failed calculation takes the true
    // branch.
    EXPECT_FALSE(!X("undef"));
    EXPECT_FALSE(!X("err1"));
    EXPECT_TRUE(X("2") && 1);
    EXPECT_FALSE(X("0") && X("1"));
    EXPECT_FALSE(1 && X("0"));
    EXPECT_TRUE(X("0") || X("-inf"));
    EXPECT_TRUE(0 || X("true"));
    EXPECT_FALSE(X("0") || 0);
}

TEST(ObcdOperators, Conversions) {
    // Numbers out of range stop one short of the largest int, and at -2147483647 on the negative
    // side, although 2147483647 itself converts exactly.
    EXPECT_EQ(cast_to_int(X("1E12")), 2147483646);
    EXPECT_EQ(cast_to_int(X("-1E12")), -2147483647);
    EXPECT_EQ(cast_to_int(X("-2.7")), -2);
    EXPECT_EQ(cast_to_int(X("2147483647")), 2147483647);
    // Undefined and infinity become 0, which the caller cannot tell from a real zero.
    EXPECT_EQ(cast_to_int(X("undef")), 0);
    EXPECT_EQ(cast_to_int(X("+inf")), 0);
    // An error numbered 16 is no out-of-range number.
    EXPECT_EQ(cast_to_int(X("err16")), 0);
    EXPECT_EQ(T(cast_to_OBCD(-5)), "-5");
    // The smallest int has no positive counterpart in 32 bits, so negating it as an int before
    // converting would overflow.
    EXPECT_EQ(T(cast_to_OBCD(INT32_MIN)), "-2.147483648E9");

    EXPECT_EQ(OBCD_jnum(X("1")), 4);
    EXPECT_EQ(OBCD_jnum(X("undef")), 5);
    EXPECT_EQ(OBCD_jnum(X("true")), 0);
    EXPECT_EQ(OBCD_jnum(X("false")), 1);
    EXPECT_EQ(OBCD_jnum(X("+inf")), 2);
    EXPECT_EQ(OBCD_jnum(X("-inf")), 3);
    EXPECT_EQ(OBCD_jnum(X("err2")), 240);
    obcd odd = X("+inf");
    // For an infinity the exponent word carries the sign: 0x5000 still reads as plus, 0x5001 as
    // minus. The first byte decides the kind, so with 0x20 there the same word gives 0.
    obcd_setexpword(&odd, 0x5000);
    EXPECT_EQ(OBCD_jnum(odd), 2);
    obcd_setexpword(&odd, 0x5001);
    EXPECT_EQ(OBCD_jnum(odd), 3);
    odd.b[0] = 0x20;
    EXPECT_EQ(OBCD_jnum(odd), 0);
}

// The guard pins the default back end and puts the mode back on every way
// out of its scope.
TEST(LocalOBCDEmulation, PinsAndRestoresTheMode) {
    // The setter returns the previous mode, kept for the last line of the test. The EXPECT checks
    // do not leave the test on failure, so that line is still reached; a failing ASSERT would skip
    // it and leave mode 0 for later tests.
    const int saved = alg_set_obcd_mode(0);
    EXPECT_NE(T(sin_deg(X("30"))), "5E-1"); // the double-precision mode
    {
        LocalOBCDEmulation guard;
        EXPECT_EQ(alg_get_obcd_mode(), 1);
        EXPECT_EQ(T(sin_deg(X("30"))), "5E-1");
    }
    EXPECT_EQ(alg_get_obcd_mode(), 0);

    {
        LocalOBCDEmulation outer;
        // A mode that is neither 0 nor 1 shows that the inner guard restores what it found, not a
        // fixed value, and that the outer one returns to 0 despite the change made inside its
        // scope.
        alg_set_obcd_mode(7);
        {
            LocalOBCDEmulation inner;
            EXPECT_EQ(alg_get_obcd_mode(), 1);
        }
        EXPECT_EQ(alg_get_obcd_mode(), 7);
    }
    EXPECT_EQ(alg_get_obcd_mode(), 0);

    try {
        LocalOBCDEmulation guard;
        // Unwinding the stack runs the guard's destructor before the handler, so the mode is
        // already back afterwards.
        throw std::runtime_error("leave the scope");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(alg_get_obcd_mode(), 0);
    alg_set_obcd_mode(saved);
}

} // namespace obcd_operators_test
