/*
 * Checks integer parts, rounding to digits, exponents and conversion to and from binary integers,
 * with the exact text and return code for each case. Two table drivers run the in-place functions,
 * one of them for functions that take a digit count; the integer conversions are called directly.
 * The code is the error number when the result is an error and 0 otherwise, so undef goes with 0.
 * The exponent reader and the 16-bit conversion are also held to leaving their operand's bytes
 * unchanged.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "numbers/Cal.h"
#include "numbers/Primitives.h"
#include "support/BcdText.h"

namespace cal_rounding_test {

using namespace bcdtest;

struct Case {
    const char* x;
    const char* want;
    uint16_t rc;
};

void check(const char* name, uint16_t (*fn)(obcd*), std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        obcd x = X(c.x);
        const uint16_t rc = fn(&x);
        EXPECT_EQ(T(x), c.want) << name << "(" << c.x << ")";
        EXPECT_EQ(rc, c.rc) << name << "(" << c.x << ")";
    }
}

struct DigitsCase {
    const char* x;
    int n;
    const char* want;
    uint16_t rc;
};

void checkDigits(const char* name, uint16_t (*fn)(obcd*, int), std::initializer_list<DigitsCase> cases) {
    for (const DigitsCase& c : cases) {
        obcd x = X(c.x);
        const uint16_t rc = fn(&x, c.n);
        EXPECT_EQ(T(x), c.want) << name << "(" << c.x << ", " << c.n << ")";
        EXPECT_EQ(rc, c.rc) << name << "(" << c.x << ", " << c.n << ")";
    }
}

TEST(CalIntegerPart, TruncationFractionAndFloor) {
    // Truncation goes towards zero, so -2.7 gives -2 and -0.5 gives a plain 0. The floor further
    // down gives -3 for -2.5 and -1 for -0.001. Infinities have no integer part and become undef.
    check("int", Cal_int_OBC,
          {{"2.7", "2", 0}, {"-2.7", "-2", 0}, {"0.5", "0", 0}, {"-0.5", "0", 0}, {"1E20", "1E20", 0},
           {"123456789012345", "1.23456789012345E14", 0}, {"0", "0", 0}, {"+inf", "undef", 0},
           {"-inf", "undef", 0}, {"true", "undef", 0}, {"err9", "err9", 9}});
    check("frac", Cal_frac_OBC,
          {{"2.75", "7.5E-1", 0}, {"-2.75", "-7.5E-1", 0}, {"3", "0", 0}, {"1.23456789012345E-5", "1.23456789012345E-5", 0},
           {"+inf", "undef", 0}, {"undef", "undef", 0}, {"err9", "err9", 9}});
    check("intg", Cal_intg_OBC,
          {{"2.5", "2", 0}, {"-2.5", "-3", 0}, {"-3", "-3", 0}, {"-0.001", "-1", 0}, {"0", "0", 0},
           {"-inf", "undef", 0}, {"false", "undef", 0}});
    // Exact: no rounding to 15 digits afterwards.
    obcd x = X("-1.99999999999999");
    // The operand has fourteen nines after the point. Taking the 1 away leaves those fourteen
    // digits, which must not be rounded up to -1.
    Cal_frac_OBC(&x);
    EXPECT_EQ(T(x), "-9.9999999999999E-1");
}

TEST(CalRounding, ToIntegersAndDigits) {
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. An infinity is err8 here, where
    // truncation gives undef.
    check("cint", Cal_cint_OBC,
          {{"2.5", "3", 0}, {"-2.5", "-3", 0}, {"2.4", "2", 0}, {"0.5", "1", 0}, {"0", "0", 0},
           {"+inf", "err8", 8}, {"-inf", "err8", 8}, {"undef", "undef", 0}, {"err3", "err3", 3}});
    // The count is one more than the digits kept: with 4, 1.235 keeps three digits and becomes
    // 1.24. A carry can run right through, so 9.995 gives 1E1. Counts 0 and 16 are err16, but a
    // zero operand is settled before the count matters, so 0 with 99 stays 0.
    checkDigits("cintx", Cal_cintx_OBC,
                {{"1.23456", 4, "1.23", 0}, {"1.235", 4, "1.24", 0}, {"-1.235", 4, "-1.24", 0},
                 {"9.995", 4, "1E1", 0}, {"1.23456789012345", 15, "1.2345678901235", 0},
                 {"5", 0, "err16", 16}, {"5", 16, "err16", 16}, {"0", 99, "0", 0},
                 {"+inf", 3, "err8", 8}, {"true", 3, "undef", 0}});
    // A dropped digit that is not zero raises the magnitude: 1.231 gives 1.24 and -1.231 gives
    // -1.24, while 1.23 has nothing to drop and stays.
    checkDigits("roundupx", Cal_roundupx_OBC,
                {{"1.231", 4, "1.24", 0}, {"-1.231", 4, "-1.24", 0}, {"1.23", 4, "1.23", 0},
                 {"9.991", 4, "1E1", 0}, {"5", 0, "err16", 16}, {"5", 16, "err16", 16}, {"0", 0, "0", 0},
                 {"-inf", 2, "err8", 8}, {"false", 2, "undef", 0}, {"err4", 2, "err4", 4}});
    // Values within a few units of the last place of a short number snap to it, as
    // 1.00000000000003 does to 1, but ordinary fifteen-digit values keep their digits. Infinity
    // passes through, in contrast to the err8 of the roundings above.
    check("round", Cal_round_OBC,
          {{"1.00000000000003", "1", 0}, {"1.99999999999999", "2", 0}, {"9.99999999999995", "1E1", 0},
           {"1.23456789012345", "1.23456789012345", 0}, {"1.2345678901001", "1.2345678901001", 0},
           {"+inf", "+inf", 0}, {"0", "0", 0}, {"undef", "undef", 0}});
}

TEST(CalExponent, SignedExponentAndAsNumber) {
    // 5000 lies outside the exponent range of -999 to 999 and marks an operand that is no finite
    // number; zero reports 0.
    const struct {
        const char* x;
        int16_t e;
    } exps[] = {{"0.05", -2}, {"1", 0}, {"12345", 4}, {"1E999", 999}, {"-1.5E-999", -999}, {"0", 0},
                {"+inf", 5000}, {"-inf", 5000}, {"undef", 5000}, {"err7", 5000}, {"true", 5000}};
    for (const auto& c : exps) {
        obcd x = X(c.x);
        const obcd x0 = x;
        EXPECT_EQ(Cal_sexpnt_OBC(&x), c.e) << c.x;
        EXPECT_EQ(hex(x), hex(x0)) << c.x;
    }
    check("expnt", Cal_expnt_OBC,
          {{"12345", "4", 0}, {"-0.05", "-2", 0}, {"1E-999", "-9.99E2", 0}, {"0", "0", 0}, {"+inf", "err8", 8},
           {"-inf", "err8", 8}, {"undef", "undef", 0}, {"true", "undef", 0}, {"err16", "err16", 16}});
    // Exponent words carry the number's sign as an added 0x5000: 1 has 0x1000 and -1 has 0x6000.
    // The answer therefore turns at exactly 0x5000, which its neighbour 0x4FFF pins down.
    EXPECT_EQ(Cal_cmpsgn_OBC(0x5000), 1);
    EXPECT_EQ(Cal_cmpsgn_OBC(0x6000), 1);
    EXPECT_EQ(Cal_cmpsgn_OBC(0x4FFF), 0);
    EXPECT_EQ(Cal_cmpsgn_OBC(0x1000), 0);
    EXPECT_EQ(Cal_cmpsgn_OBC(0), 0);
}

TEST(CalIntegerConversion, FromAndToIntegers) {
    // Every byte of the result is written, whatever the destination held.
    obcd x;
    std::memset(x.b, 0xFF, sizeof x.b);
    EXPECT_EQ(Cal_shortto_OBC(-32768, &x), 0);
    EXPECT_EQ(T(x), "-3.2768E4");
    EXPECT_EQ(Cal_shortto_OBC(0, &x), 0);
    EXPECT_EQ(hex(x), "000000000000000000000000");
    EXPECT_EQ(Cal_longto_OBC(INT32_MIN, &x), 0);
    EXPECT_EQ(T(x), "-2.147483648E9");
    EXPECT_EQ(Cal_longto_OBC(2147483647, &x), 0);
    EXPECT_EQ(T(x), "2.147483647E9");

    // 77 is a marker that must survive a failed call. The range test looks at the untruncated
    // value, so 32767.5 is refused with 16 although its integer part would fit, while 123.9
    // becomes 123. An undef or infinite operand gives 8, and an error gives its own number.
    const struct {
        const char* x;
        uint16_t rc;
        int16_t out;
    } shorts[] = {{"-32768", 0, -32768}, {"32767", 0, 32767}, {"-123.9", 0, -123}, {"123.9", 0, 123},
                  {"32767.5", 16, 77}, {"-32768.5", 16, 77}, {"1E10", 16, 77}, {"undef", 8, 77},
                  {"+inf", 8, 77}, {"err5", 5, 77}};
    for (const auto& c : shorts) {
        obcd v = X(c.x);
        const obcd v0 = v;
        int16_t out = 77;
        EXPECT_EQ(Cal_toshort_OBC(&v, &out), c.rc) << c.x;
        EXPECT_EQ(out, c.out) << c.x;
        EXPECT_EQ(hex(v), hex(v0)) << c.x;
    }
    // The same rule at 32 bits: -2147483647.5 lies inside the range and truncates to -2147483647,
    // but 2147483647.5 lies beyond the upper limit and leaves 7 in place.
    const struct {
        const char* x;
        uint16_t rc;
        int32_t out;
    } longs[] = {{"2147483647", 0, 2147483647}, {"-2147483648", 0, INT32_MIN}, {"2147483648", 16, 7},
                 {"-2147483647.5", 0, -2147483647}, {"2147483647.5", 16, 7}, {"false", 8, 7}};
    for (const auto& c : longs) {
        obcd v = X(c.x);
        int32_t out = 7;
        EXPECT_EQ(Cal_tolong_OBC(&v, &out), c.rc) << c.x;
        EXPECT_EQ(out, c.out) << c.x;
    }
}

} // namespace cal_rounding_test
