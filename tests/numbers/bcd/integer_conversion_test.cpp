/*
 * Covers the conversions between machine integers and packed numbers, the decimal shift, the
 * reading of exponents and the BCD word helpers. Results are compared as text and, where the
 * layout matters, as bytes or as the sign and exponent word. Most targets are filled with an
 * unrelated value first, so that leftovers of it would show.
 */
#include <gtest/gtest.h>

#include "BcdOps.h"

using namespace bcdops;

// The word is 0x1000 plus the exponent for positive numbers and 0x6000 plus it for negative ones,
// so -32768 = -3.2768E4 gives 0x6004. Zero has the word 0, not 0x1000.
TEST(IntegerConversion, SixteenBitToObcd) {
    const struct {
        int n;
        const char* text;
        uint16_t word;
    } cases[] = {
        {0, "0", 0x0000},        {5, "5", 0x1000},         {10, "1E1", 0x1001},  {99, "9.9E1", 0x1001},
        {32767, "3.2767E4", 0x1004}, {-1, "-1", 0x6000},   {-32768, "-3.2768E4", 0x6004},
        {1000, "1E3", 0x1003},
    };
    for (const auto& c : cases) {
        // The old value has all 15 digits and a negative exponent, so a partial overwrite would
        // change the text.
        obcd x = X("1.23456789012345E-300");
        x.b[8] = 0x77; // bytes 8-9 are written zero, as in every number
        _wtoo(c.n, &x);
        EXPECT_EQ(T(x), c.text) << c.n;
        EXPECT_EQ(obcd_expword(&x), c.word) << c.n;
        EXPECT_EQ(x.b[8], 0) << c.n;
    }
    obcd x;
    _wtoo(32767, &x);
    EXPECT_EQ(bcdtest::hex(x.b, 8), "0327670000000000");
}

TEST(IntegerConversion, ThirtyTwoBitToObcd) {
    // The smallest value is written as -2147483647 - 1 because 2147483648 does not fit a 32-bit
    // int literal.
    const struct {
        int32_t n;
        const char* text;
    } cases[] = {
        {0, "0"}, {123456789, "1.23456789E8"}, {1000000000, "1E9"}, {2147483647, "2.147483647E9"},
        {-2147483647 - 1, "-2.147483648E9"}, {-1000, "-1E3"}, {7, "7"},
    };
    for (const auto& c : cases) {
        obcd x = X("-4.4E44");
        _ltoo(c.n, &x);
        EXPECT_EQ(T(x), c.text) << c.n;
    }
    obcd x;
    _ltoo(2147483647, &x);
    EXPECT_EQ(bcdtest::hex(x.b, 8), "0214748364700000");
    EXPECT_EQ(obcd_expword(&x), 0x1009);
}

TEST(IntegerConversion, RoundTrips) {
    for (int n : {0, 1, -1, 9, 10, 1234, -1234, 32767, -32768, 10000, -9999}) {
        obcd x;
        _wtoo(n, &x);
        int16_t out = 0;
        // The integer comes back twice, as the return value and through the pointer, and the two
        // must agree.
        EXPECT_EQ(_otow(&x, &out), n);
        EXPECT_EQ(out, n);
    }
    for (int32_t n : {0, 1, -1, 1000000000, 2147483647, -2147483647 - 1, 123456789, -987654321, 20}) {
        obcd x;
        _ltoo(n, &x);
        int32_t out = 0;
        EXPECT_EQ(_otol(&x, &out), n);
        EXPECT_EQ(out, n);
    }
}

TEST(IntegerConversion, OutOfContractValuesStayDefined) {
    // The interface truncates and range-checks first; these only must not
    // misbehave (no undefined shifts).
    obcd x = X("1.5E12");
    // For 1.5E12 the results are ignored, since it fits neither type. Values below one must give
    // 0, and so must 7E30 in _otol.
    int32_t l = -1;
    _otol(&x, &l);
    int16_t s = -1;
    _otow(&x, &s);
    x = X("2.5E-3");
    EXPECT_EQ(_otol(&x, &l), 0);
    EXPECT_EQ(_otow(&x, &s), 0);
    x = X("7E30");
    EXPECT_EQ(_otol(&x, &l), 0);
}

// A shift adds n to the exponent and leaves the digits alone. 1E990 shifted by 9 just reaches 999;
// by 10 it becomes infinite with its sign kept. Below -999 the result is zero without a sign. Zero
// stays zero for any n here.
TEST(DecimalShift, ExponentRange) {
    const struct {
        const char* in;
        int n;
        const char* out;
    } cases[] = {
        {"1.23", 3, "1.23E3"},       {"1E990", 9, "1E999"},    {"1E990", 10, "+inf"},
        {"-1E990", 10, "-inf"},      {"1E-990", -9, "1E-999"}, {"1E-990", -10, "0"},
        {"1", -999, "1E-999"},       {"1", -1000, "0"},        {"1", 1000, "+inf"},
        {"-1", -1000, "0"},          {"-5", 3, "-5E3"},        {"9.9E-999", 1998, "9.9E999"},
        {"9.9E999", -1998, "9.9E-999"}, {"0", 5, "0"},
    };
    for (const auto& c : cases) {
        obcd x = X(c.in);
        // The return value is 0 even when the number overflows or vanishes, so a caller has to
        // look at the number itself.
        EXPECT_EQ(_shift(&x, static_cast<int16_t>(c.n)), 0);
        EXPECT_EQ(T(x), c.out) << c.in << " shift " << c.n;
        obcd2 w = W(c.in);
        EXPECT_EQ(_shifts(&w, static_cast<int16_t>(c.n)), 0);
        EXPECT_EQ(T(w), c.out) << c.in << " shifts " << c.n;
    }
    obcd x = X("1.5");
    _shift(&x, 1000);
    EXPECT_EQ(x.b[0], 0x40);
    EXPECT_EQ(obcd_expword(&x), 0x1000);
    // Underflow must clear the guard digits too, not just the first fifteen.
    obcd2 w = W("1.2345678901234567890123E-990");
    _shifts(&w, -10);
    EXPECT_EQ(bcdtest::hex(w.b, 14), std::string(28, '0'));
    w = W("1.2345678901234567890123");
    _shifts(&w, 7);
    EXPECT_EQ(T(w), "1.2345678901234567890123E7"); // digits untouched
}

// The exponent is returned as a number of its own and ignores the sign of the input: -7.5E-100
// gives -1E2. Zero gives 0.
TEST(Exponent, AsNumberAndAsInteger) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"1234", "3"}, {"1", "0"}, {"5E-3", "-3"}, {"1E999", "9.99E2"}, {"1E-999", "-9.99E2"},
        {"-1E12", "1.2E1"}, {"-7.5E-100", "-1E2"}, {"0", "0"},
    };
    for (const auto& c : cases) {
        obcd x = X(c.in);
        _expnt(&x);
        EXPECT_EQ(T(x), c.out) << c.in;
    }
    const struct {
        uint16_t word;
        int16_t e;
    } words[] = {{0x1003, 3}, {0x0997, -3}, {0x6003, 3}, {0x5997, -3}, {0x1999, 999}, {0x0001, -999}, {0x1000, 0}};
    // Negative exponents are stored as 1000 + e, so 0x0997 is -3. A negative number adds 5000 in
    // decimal digits, which makes 0x5997 the same exponent.
    for (const auto& c : words) {
        unsigned char b[2];
        bcd_setword(b, c.word);
        EXPECT_EQ(_wexpnt(b), c.e) << std::hex << c.word;
    }
}

// _hexdec keeps four decimal digits, one per nibble, while _dechex reads five.
TEST(BcdWords, HexdecAndDechex) {
    EXPECT_EQ(_hexdec(1234), 0x1234);
    EXPECT_EQ(_hexdec(9999), 0x9999);
    EXPECT_EQ(_hexdec(0), 0);
    EXPECT_EQ(_hexdec(12345), 0x2345); // the ten-thousands digit falls off
    EXPECT_EQ(_dechex(0x12345), 12345);
    EXPECT_EQ(_dechex(0x9999), 9999);
    EXPECT_EQ(_dechex(0), 0);
}
