/*
 * Checks the integer-part, digit-rounding, clean-up and sign routines against exact expected text.
 * An operand is parsed from a string into a 23-digit obcd2 or a 15-digit obcd, changed in place by
 * the routine, and converted back to text. Operands are built anew for each case, so no case
 * depends on an earlier one. Where text could hide a difference, raw bytes or the exponent word
 * are compared as well.
 */
#include <gtest/gtest.h>

#include "BcdOps.h"
#include "numbers/bcd/BcdAccumulator.h"

using namespace bcdops;

namespace {

struct UnaryCase {
    const char* in;
    const char* out;
};

void expectUnary(void (*op)(obcd2*), const char* name, std::initializer_list<UnaryCase> cases) {
    for (const UnaryCase& c : cases)
        EXPECT_EQ(call1(op, c.in), c.out) << name << "(" << c.in << ")";
}

std::string withDigits(void (*op)(obcd2*, int), const char* in, int n) {
    obcd2 w = W(in);
    op(&w, n);
    return T(w);
}

} // namespace

TEST(IntegerPart, Fix) {
    // 1.2345678901234567890123E21 has 22 integer digits, so just its last 3 is a fraction; at E22
    // the 23 digits are integer digits and the value must come back unchanged.
    expectUnary(_fix, "fix", {
        {"12345.6789", "1.2345E4"},
        {"-1.5", "-1"},
        {"-12345.6789", "-1.2345E4"},
        {"1.23E-1", "0"},
        {"-5E-1", "0"},
        {"1.2345678901234567890123E21", "1.234567890123456789012E21"},
        {"1.2345678901234567890123E22", "1.2345678901234567890123E22"},
        {"9.9999999999999999999999E999", "9.9999999999999999999999E999"},
        {"3", "3"},
        {"0", "0"},
    });
    obcd2 w = W("-5E-1");
    _fix(&w);
    EXPECT_EQ(obcd2_expword(&w), 0); // no negative zero
}

TEST(IntegerPart, Frac) {
    expectUnary(_frac, "frac", {
        {"12345.6789", "6.789E-1"},
        {"-12345.6789", "-6.789E-1"},
        {"1.23E-1", "1.23E-1"},
        {"3", "0"},
        {"1.05", "5E-2"},
        {"1.2345678901234567890123E21", "3E-1"},
        {"1.2345678901234567890123E22", "0"},
        {"0", "0"},
    });
}

TEST(IntegerPart, Floor) {
    // Rounds towards minus infinity, so -12345.6789 gives -12346 while 1.5 gives 1.
    expectUnary(_intg, "intg", {
        {"-12345.6789", "-1.2346E4"},
        {"-1.23E-1", "-1"},
        {"-5E-1", "-1"},
        {"-1.5", "-2"},
        {"-3", "-3"},
        {"1.5", "1"},
        {"9.9999999999999999999999E-1", "0"},
        {"-9.9999999999999999999999E-1", "-1"},
        {"-1.2345678901234567890123E21", "-1.234567890123456789013E21"},
        {"-1.2345678901234567890123E22", "-1.2345678901234567890123E22"},
        {"0", "0"},
    });
}

TEST(IntegerPart, NearestInteger) {
    // Halves go away from zero. 4.9999999999999999999999E-1 must give 0, so the decision cannot
    // rest on an operand already rounded to fewer digits.
    expectUnary(_cint, "cint", {
        {"1.23E-1", "0"},
        {"5E-1", "1"},
        {"-5E-1", "-1"},
        {"2.5", "3"},
        {"-2.5", "-3"},
        {"4.9999999999999999999999E-1", "0"},
        {"9.9999999999999999999999E-1", "1"},
        {"12345.6789", "1.2346E4"},
        {"-12345.4999", "-1.2345E4"},
        {"1.2345678901234567890123E22", "1.2345678901234567890123E22"},
        {"1.2345678901234567890125E21", "1.234567890123456789013E21"},
        {"0", "0"},
    });
}

TEST(DigitRounding, CintxRoundsHalfAwayFromZero) {
    const char* v = "1.2345678901234567890123";
    // n is one more than the number of significant digits kept: 4 gives 1.23 and 5 gives 1.235.
    // With n = 1 no digit is kept and the leading digit decides, so 1.23... gives 0 and 5.5 gives
    // 1E1.
    EXPECT_EQ(withDigits(_cintx, v, 1), "0");
    EXPECT_EQ(withDigits(_cintx, v, 4), "1.23");
    EXPECT_EQ(withDigits(_cintx, v, 5), "1.235");
    EXPECT_EQ(withDigits(_cintx, v, 15), "1.2345678901235");
    // Needs a single rounding: going through 1.2345 first would give 1.235.
    EXPECT_EQ(withDigits(_cintx, "1.2344999999999999999999", 5), "1.234");
    EXPECT_EQ(withDigits(_cintx, "5.5", 1), "1E1");
    EXPECT_EQ(withDigits(_cintx, "-5.5E-3", 1), "-1E-2");
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(withDigits(_cintx, "9.9999999999999999999999E5", n), "1E6") << n;
    EXPECT_EQ(withDigits(_cintx, "-9.99995E5", 5), "-1E6");
    EXPECT_EQ(withDigits(_cintx, "-9.99995E5", 15), "-9.99995E5");
    EXPECT_EQ(withDigits(_cintx, "9.9999E999", 3), "+inf");
    EXPECT_EQ(withDigits(_cintx, "undef", 3), "undef");
}

TEST(DigitRounding, RndupxRoundsUpInMagnitude) {
    const char* v = "1.2345678901234567890123";
    EXPECT_EQ(withDigits(_rndupx, v, 1), "1E1");
    EXPECT_EQ(withDigits(_rndupx, v, 4), "1.24");
    EXPECT_EQ(withDigits(_rndupx, v, 5), "1.235");
    // A lone 1 in the 23rd digit does not round up, whereas the 1 right after the kept digits of
    // -1.2341 does.
    EXPECT_EQ(withDigits(_rndupx, "1.2340000000000000000001", 5), "1.234");
    EXPECT_EQ(withDigits(_rndupx, "-1.2341", 5), "-1.235");
    EXPECT_EQ(withDigits(_rndupx, "9.991", 4), "1E1");
}

TEST(CleanUpRounding, ElevenDigits) {
    // The last four of the 15 digits decide: 9991 rounds digit 11 up, 0009 is dropped, and 9990
    // and 0010 are kept.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"1.23456789019991", "1.2345678902"},
        {"1.23456789019990", "1.2345678901999"},
        {"1.00000000000009", "1"},
        {"1.23456789010010", "1.2345678901001"},
        {"-9.99999999999991E5", "-1E6"},
        {"9.99999999999999E999", "+inf"},
        {"0", "0"},
    };
    for (const auto& c : cases) {
        obcd x = X(c.in);
        _round(&x);
        EXPECT_EQ(T(x), c.out) << c.in;
        // Bytes 8 and 9 lie between the mantissa and the exponent word and must be zero even when
        // the digits stay as they were.
        EXPECT_EQ(x.b[8], 0);
        EXPECT_EQ(x.b[9], 0);
    }
}

TEST(CleanUpRounding, TwelveDigitsOnTheWorkingForm) {
    // Digits 13 to 15 decide: 993 rounds digit 12 up, 007 is cut off, and at 992 or 008 the full
    // 23 digits stay.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"1.2345678901299312345678", "1.23456789013"},
        {"1.2345678901200712345678", "1.23456789012"},
        {"1.2345678901200812345678", "1.2345678901200812345678"},
        {"1.2345678901299212345678", "1.2345678901299212345678"},
        {"-9.9999999999999912345678E-3", "-1E-2"},
    };
    for (const auto& c : cases) {
        obcd2 w = W(c.in);
        bcd::round23(&w);
        EXPECT_EQ(T(w), c.out) << c.in;
    }
}

TEST(SignWords, AbsoInvSgn) {
    // A negative number has 0x5000 added to its word, so 0x1003 becomes 0x6003. The word 0x5000, a
    // zero with a sign, must become 0 in both functions.
    const struct {
        uint16_t in, abso, inv;
    } words[] = {
        {0x0000, 0x0000, 0x0000}, {0x5000, 0x0000, 0x0000}, {0x1003, 0x1003, 0x6003},
        {0x6003, 0x1003, 0x1003}, {0x0999, 0x0999, 0x5999}, {0x1000, 0x1000, 0x6000},
    };
    for (const auto& c : words) {
        unsigned char a[2], b[2];
        bcd_setword(a, c.in);
        bcd_setword(b, c.in);
        _abso(a);
        _inv(b);
        EXPECT_EQ(bcd_getword(a), c.abso) << std::hex << c.in;
        EXPECT_EQ(bcd_getword(b), c.inv) << std::hex << c.in;
    }
    const struct {
        const char* in;
        const char* hex;
    } signs[] = {
        {"-2.5E-7", "010000000000000000000060"},
        {"3.75E12", "010000000000000000000010"},
        {"0", "000000000000000000000000"},
    };
    for (const auto& c : signs) {
        obcd x = X(c.in);
        _sgn(&x);
        EXPECT_EQ(bcdtest::hex(x), c.hex) << c.in;
    }
}
