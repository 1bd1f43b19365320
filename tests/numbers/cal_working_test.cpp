/*
 * Exercises the sixteen-byte working form, in which arithmetic keeps 23 digits and leaves them
 * unrounded. The operations replace their first operand and return its error number or 0, and the
 * tables give operand texts, the expected result and mostly that code too. Special operands, error
 * copying and range limits come first, then finite results down to the last digit. The final test
 * turns to the packed form and asks whether a number is an integer.
 */
#include <gtest/gtest.h>

#include <utility>

#include "numbers/Cal.h"
#include "support/BcdText.h"

namespace cal_working_test {

using namespace bcdtest;

using WBinary = uint16_t (*)(obcd2*, obcd2*);

struct WCase {
    const char* a;
    const char* b;
    const char* want;
    uint16_t rc;
};

void checkWorking(const char* name, WBinary fn, std::initializer_list<WCase> cases) {
    for (const WCase& c : cases) {
        obcd2 a = W(c.a), b = W(c.b);
        EXPECT_EQ(fn(&a, &b), c.rc) << name << "(" << c.a << ", " << c.b << ")";
        EXPECT_EQ(T(a), c.want) << name << "(" << c.a << ", " << c.b << ")";
    }
}

TEST(CalWorking, SpecialTablesOfTheirTwins) {
    // Opposite infinities have no sum, and in the subtraction below it is the equal ones that have
    // no difference. Division by zero gives undef with code 0, and a finite number over an
    // infinity gives 0 without a sign.
    checkWorking("adds", Cal_adds_OBC,
                 {{"+inf", "-inf", "undef", 0}, {"-inf", "-inf", "-inf", 0}, {"2", "+inf", "+inf", 0},
                  {"true", "2", "undef", 0}});
    checkWorking("subs", Cal_subs_OBC,
                 {{"+inf", "+inf", "undef", 0}, {"2", "+inf", "-inf", 0}, {"-inf", "+inf", "-inf", 0},
                  {"2", "undef", "undef", 0}});
    checkWorking("muls", Cal_muls_OBC,
                 {{"-inf", "-inf", "+inf", 0}, {"-2", "+inf", "-inf", 0}, {"0", "-inf", "undef", 0},
                  {"+inf", "false", "undef", 0}});
    checkWorking("divs", Cal_divs_OBC,
                 {{"+inf", "-inf", "undef", 0}, {"-inf", "-2", "+inf", 0}, {"3", "0", "undef", 0},
                  {"0", "0", "undef", 0}, {"-3", "+inf", "0", 0}});
}

// An error in the second operand is copied whole, all sixteen bytes.
TEST(CalWorking, ErrorsCopiedWhole) {
    const WBinary fns[] = {Cal_adds_OBC, Cal_subs_OBC, Cal_muls_OBC, Cal_divs_OBC};
    for (WBinary fn : fns) {
        obcd2 a = W("5"), b = W("err17");
        // The filler skips byte 0, the kind, and bytes 12 and 13, which hold the error number, so
        // b is still err17. Comparing sixteen bytes then shows whether the digit bytes and the two
        // trailing bytes were copied as well.
        std::memset(b.b + 1, 0x33, 11);
        b.b[14] = 0x44;
        b.b[15] = 0x55;
        EXPECT_EQ(fn(&a, &b), 17);
        EXPECT_EQ(hex(a.b, 16), hex(b.b, 16));
        // With errors on both sides the first one stays.
        obcd2 e = W("err8"), f = W("err17");
        EXPECT_EQ(fn(&e, &f), 8);
        EXPECT_EQ(T(e), "err8");
    }
    // Zero is written as all sixteen bytes zero.
    obcd2 a = W("-3"), b = W("+inf");
    // Bytes 14 and 15 lie behind the exponent word, so they are filled first to show that the zero
    // from -3 / +inf overwrites them.
    std::memset(a.b + 14, 0x77, 2);
    Cal_divs_OBC(&a, &b);
    EXPECT_EQ(hex(a.b, 16), std::string(32, '0'));
}

TEST(CalWorking, UnaryOperations) {
    struct Case {
        uint16_t (*fn)(obcd2*);
        const char* x;
        const char* want;
        uint16_t rc;
    };
    // The root of a negative operand, -inf included, is err17, while the square of -inf is +inf.
    const Case cases[] = {
        {Cal_sqrts_OBC, "+inf", "+inf", 0},   {Cal_sqrts_OBC, "-inf", "err17", 17},
        {Cal_sqrts_OBC, "-4", "err17", 17},   {Cal_sqrts_OBC, "undef", "undef", 0},
        {Cal_sqrts_OBC, "err3", "err3", 3},   {Cal_squares_OBC, "-inf", "+inf", 0},
        {Cal_squares_OBC, "true", "undef", 0},
    };
    for (const Case& c : cases) {
        obcd2 w = W(c.x);
        EXPECT_EQ(c.fn(&w), c.rc) << c.x;
        EXPECT_EQ(T(w), c.want) << c.x;
    }
    // The error number sits in bytes 12-13 of the working form.
    obcd2 w = W("-inf");
    Cal_sqrts_OBC(&w);
    EXPECT_EQ(w.b[0], 0xF0);
    EXPECT_EQ(obcd2_expword(&w), 17);

    struct ShiftCase {
        const char* x;
        int16_t n;
        const char* want;
        uint16_t rc;
    };
    // Zero has no exponent to move and stays 0 even for 2000 places. A shift of 4 by 1999 passes
    // exponent 999 and gives an infinity with the operand's sign; by -1999 it falls below -999 and
    // gives 0. An operand that is already infinite is err8.
    const ShiftCase shiftCases[] = {
        {"+inf", 2, "err8", 8}, {"false", 2, "undef", 0}, {"0", 2000, "0", 0},
        {"4", 1999, "+inf", 0}, {"-4", 1999, "-inf", 0}, {"4", -1999, "0", 0},
    };
    for (const ShiftCase& c : shiftCases) {
        obcd2 v = W(c.x);
        EXPECT_EQ(Cal_shifts_OBC(&v, c.n), c.rc) << c.x << " by " << c.n;
        EXPECT_EQ(T(v), c.want) << c.x << " by " << c.n;
    }
}

TEST(CalWorking, ArcTangent) {
    struct Case {
        const char* x;
        int16_t unit;
        const char* want;
    };
    // Unit 7 is treated as grads, so -inf gives -1E2.
    const Case cases[] = {
        {"+inf", 0, "9E1"},  {"-inf", 0, "-9E1"}, {"+inf", 1, "1.5707963267949"},
        {"-inf", 1, "-1.5707963267949"}, {"+inf", 2, "1E2"}, {"-inf", 7, "-1E2"},
        {"true", 0, "undef"}, {"err6", 0, "err6"},
        // finite: grads converted by 0.9 or pi/200, not rounded
        {"1", 0, "4.5E1"}, {"-1", 0, "-4.5E1"}, {"1", 2, "5E1"},
        {"1", 1, "7.8539816339744830961565E-1"},
    };
    for (const Case& c : cases) {
        obcd2 w = W(c.x);
        Cal_atans_OBC(&w, c.unit);
        EXPECT_EQ(T(w), c.want) << c.x << " unit " << c.unit;
    }
}

// Finite operands keep all 23 digits: nothing is rounded.
TEST(CalWorking, FiniteResultsUnrounded) {
    // Beside a leading 1, 23 digits reach down to 1E-22, so that addend still shows in the last
    // place, while 1E-23 is lost.
    checkWorking("adds", Cal_adds_OBC,
                 {{"1", "1E-22", "1.0000000000000000000001", 0}, {"1", "1E-23", "1", 0}});
    checkWorking("subs", Cal_subs_OBC, {{"1", "1E-22", "9.999999999999999999999E-1", 0}, {"2", "2", "0", 0}});
    // 3E500 times 4E499 is 1.2E1000, one past the highest exponent, and so becomes +inf.
    checkWorking("muls", Cal_muls_OBC, {{"1.5", "-4", "-6", 0}, {"3E500", "4E499", "+inf", 0}});
    // The digits are cut, not rounded: 2 / 3 ends in 6 where rounding would give 7.
    checkWorking("divs", Cal_divs_OBC,
                 {{"1", "3", "3.3333333333333333333333E-1", 0}, {"2", "3", "6.6666666666666666666666E-1", 0}});
    // The second operand of a subtraction is left as it was.
    obcd2 a = W("5"), b = W("3");
    Cal_subs_OBC(&a, &b);
    EXPECT_EQ(T(b), "3");

    obcd2 r = W("2");
    EXPECT_EQ(Cal_sqrts_OBC(&r), 0);
    // The root of 2 continues with 88 after these digits, so the final 6 again shows cutting.
    EXPECT_EQ(T(r), "1.4142135623730950488016");
    obcd2 q = W("-1.5");
    EXPECT_EQ(Cal_squares_OBC(&q), 0);
    EXPECT_EQ(T(q), "2.25");
    obcd2 s = W("1.23");
    EXPECT_EQ(Cal_shifts_OBC(&s, 3), 0);
    EXPECT_EQ(T(s), "1.23E3");
}

TEST(CalRounding, IntegerTest) {
    // The answer is 0 for an integer and 1 for the rest, infinity and undef included. Exponent and
    // digit count decide together: 1.23456789012345E14 has its fifteenth digit at the units place,
    // but with E13 that digit falls after the point.
    const std::pair<const char*, int> cases[] = {
        {"3", 0},     {"-7", 0},     {"0", 0},       {"1E22", 0},        {"1.23456789012345E14", 0},
        {"2.5", 1},   {"-0.5", 1},   {"1.5E-999", 1}, {"1.23456789012345E13", 1},
        {"+inf", 1},  {"undef", 1},
    };
    for (const auto& [text, want] : cases) {
        obcd x = X(text);
        const obcd x0 = x;
        EXPECT_EQ(Cal_cmpint_OBC(&x), want) << text;
        EXPECT_EQ(hex(x), hex(x0)) << text;
    }
}

} // namespace cal_working_test
