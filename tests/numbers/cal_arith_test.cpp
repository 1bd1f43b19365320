/*
 * Tests the public Cal arithmetic functions, which take their first operand by pointer, overwrite
 * it with the result and return an error code. Rows of text operands go through checkBinary or
 * checkUnary, which compare both the resulting text and the code. The cases first cover errors
 * carried inside operands, then infinities, undef and logical values, then finite numbers with
 * rounding, overflow and underflow. Some tests switch the global number mode and have to restore
 * it, since later tests depend on it.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "numbers/Cal.h"
#include "numbers/Primitives.h"
#include "support/BcdText.h"

namespace cal_arith_test {

using namespace bcdtest;

using Binary = uint16_t (*)(obcd*, obcd*);
using Unary = uint16_t (*)(obcd*);

// In these tables rc is nonzero exactly where want is an error text, and the two numbers agree:
// err16 goes with 16. An undef or infinite result still returns 0.
struct BinCase {
    const char* a;
    const char* b;
    const char* want;
    uint16_t rc;
};

struct UnCase {
    const char* x;
    const char* want;
    uint16_t rc;
};

// Runs a table of cases; the second operand must come back unchanged.
void checkBinary(const char* name, Binary fn, std::initializer_list<BinCase> cases) {
    for (const BinCase& c : cases) {
        obcd a = X(c.a), b = X(c.b);
        // Taken before the call so that the comparison covers the raw bytes of b, including any
        // that its text would not show.
        const obcd b0 = b;
        const uint16_t rc = fn(&a, &b);
        EXPECT_EQ(T(a), c.want) << name << "(" << c.a << ", " << c.b << ")";
        EXPECT_EQ(rc, c.rc) << name << "(" << c.a << ", " << c.b << ")";
        EXPECT_EQ(hex(b), hex(b0)) << name << " changed its second operand";
    }
}

// Tests the value and the return code separately, because a function could store the right error
// in x and still return 0, or the reverse.
void checkUnary(const char* name, Unary fn, std::initializer_list<UnCase> cases) {
    for (const UnCase& c : cases) {
        obcd x = X(c.x);
        const uint16_t rc = fn(&x);
        EXPECT_EQ(T(x), c.want) << name << "(" << c.x << ")";
        EXPECT_EQ(rc, c.rc) << name << "(" << c.x << ")";
    }
}

// Pairs a function with a label, since a bare function pointer would not tell in a failure message
// which operation broke.
struct NamedBinary {
    const char* name;
    Binary fn;
};

// Lists the comparison and logic functions beside the arithmetic ones, because the same error
// rules hold for them. A binary operation added here is covered by the error test without further
// code.
const NamedBinary kFramed[] = {
    {"add", Cal_add_OBC}, {"sub", Cal_sub_OBC}, {"addrnd", Cal_addrnd_OBC},
    {"subrnd", Cal_subrnd_OBC}, {"mul", Cal_mul_OBC}, {"div", Cal_div_OBC},
    {"pow", Cal_pow_OBC}, {"mod", Cal_mod_OBC}, {"npr", Cal_npr_OBC},
    {"ncr", Cal_ncr_OBC}, {"req", Cal_req_OBC}, {"rne", Cal_rne_OBC},
    {"rlt", Cal_rlt_OBC}, {"rgt", Cal_rgt_OBC}, {"rle", Cal_rle_OBC},
    {"rge", Cal_rge_OBC}, {"and", Cal_and_OBC}, {"or", Cal_or_OBC},
    {"xor", Cal_xor_OBC},
};

// Steps 1 and 2 of the frame, for every binary operation: an error in the
// first operand wins and stays untouched; an error only in the second is
// copied into the first, all twelve bytes.
TEST(CalFrame, ErrorsTravelInBand) {
    for (const NamedBinary& f : kFramed) {
        // The two codes differ, so a result of 17 would show that the second operand had won.
        obcd a = X("err16"), b = X("err17");
        a.b[3] = 0x77; // leftover bytes must survive too
        const obcd a0 = a;
        EXPECT_EQ(f.fn(&a, &b), 16) << f.name;
        EXPECT_EQ(hex(a), hex(a0)) << f.name;

        // The first operands cover a number, undef, a logical value and an infinity. The error
        // must beat even undef, so undef with err17 gives err17.
        for (const char* first : {"2", "undef", "true", "+inf"}) {
            obcd c = X(first), e = X("err17");
            // This marker byte shows that the error operand is copied whole; a fresh error built
            // from code 17 would lack the 0x42.
            e.b[5] = 0x42;
            EXPECT_EQ(f.fn(&c, &e), 17) << f.name << " with " << first;
            EXPECT_EQ(hex(c), hex(e)) << f.name << " with " << first;
        }
    }
}

TEST(CalFrame, UnaryErrorsPassThrough) {
    const Unary fns[] = {Cal_minus_OBC, Cal_abs_OBC, Cal_sgn_OBC, Cal_inverse_OBC, Cal_square_OBC,
                         Cal_sqrt_OBC, Cal_fact_OBC, Cal_not_OBC};
    for (Unary fn : fns) {
        // 40000 does not fit a signed 16-bit integer, so a code handled as signed along the way
        // would come back wrong.
        obcd x = X("err40000");
        const obcd x0 = x;
        EXPECT_EQ(fn(&x), 40000);
        EXPECT_EQ(hex(x), hex(x0));
    }
    // Tested apart from the loop because the shift count gives this function a different
    // signature.
    obcd x = X("err9");
    EXPECT_EQ(Cal_shift_OBC(&x, 3), 9);
}

TEST(CalArithSpecial, AddAndSubtractTables) {
    // An infinity absorbs a finite number, opposite infinities give undef, and an undef or logical
    // operand gives undef even next to an infinity. These outcomes are values and not errors, so
    // the code stays 0.
    checkBinary("add", Cal_add_OBC,
                {{"+inf", "+inf", "+inf", 0}, {"+inf", "-inf", "undef", 0}, {"+inf", "2", "+inf", 0},
                 {"+inf", "undef", "undef", 0}, {"-inf", "+inf", "undef", 0}, {"-inf", "-inf", "-inf", 0},
                 {"-inf", "-2", "-inf", 0}, {"-inf", "true", "undef", 0}, {"2", "+inf", "+inf", 0},
                 {"2", "-inf", "-inf", 0}, {"2", "false", "undef", 0}, {"undef", "+inf", "undef", 0},
                 {"true", "-inf", "undef", 0}, {"false", "2", "undef", 0}, {"true", "true", "undef", 0}});
    // Here equal infinities cancel to undef, and an infinite second operand changes sign: 2 minus
    // +inf is -inf.
    checkBinary("sub", Cal_sub_OBC,
                {{"+inf", "+inf", "undef", 0}, {"+inf", "-inf", "+inf", 0}, {"+inf", "2", "+inf", 0},
                 {"+inf", "true", "undef", 0}, {"-inf", "+inf", "-inf", 0}, {"-inf", "-inf", "undef", 0},
                 {"-inf", "2", "-inf", 0}, {"2", "+inf", "-inf", 0}, {"2", "-inf", "+inf", 0},
                 {"2", "undef", "undef", 0}, {"undef", "2", "undef", 0}, {"false", "-inf", "undef", 0}});
    // The rounded variants share the tables.
    checkBinary("addrnd", Cal_addrnd_OBC,
                {{"+inf", "-inf", "undef", 0}, {"2", "-inf", "-inf", 0}, {"true", "2", "undef", 0}});
    checkBinary("subrnd", Cal_subrnd_OBC,
                {{"+inf", "+inf", "undef", 0}, {"2", "-inf", "+inf", 0}, {"-inf", "undef", "undef", 0}});
}

TEST(CalArithSpecial, MultiplyTable) {
    // The signs multiply as for finite numbers, so -inf times -2 is +inf. Zero times an infinity
    // has no value and gives undef in either order.
    checkBinary("mul", Cal_mul_OBC,
                {{"+inf", "+inf", "+inf", 0}, {"+inf", "-inf", "-inf", 0}, {"-inf", "+inf", "-inf", 0},
                 {"-inf", "-inf", "+inf", 0}, {"+inf", "2", "+inf", 0}, {"+inf", "-2", "-inf", 0},
                 {"+inf", "0", "undef", 0}, {"-inf", "2", "-inf", 0}, {"-inf", "-2", "+inf", 0},
                 {"-inf", "0", "undef", 0}, {"2", "+inf", "+inf", 0}, {"-2", "+inf", "-inf", 0},
                 {"0", "+inf", "undef", 0}, {"2", "-inf", "-inf", 0}, {"-2", "-inf", "+inf", 0},
                 {"0", "-inf", "undef", 0}, {"+inf", "undef", "undef", 0}, {"true", "2", "undef", 0},
                 {"2", "false", "undef", 0}});
}

TEST(CalArithSpecial, DivideTable) {
    // Dividing by zero gives undef with code 0, whatever the dividend. A finite number over an
    // infinity gives 0, but an infinity over an infinity is undef.
    checkBinary("div", Cal_div_OBC,
                {{"+inf", "+inf", "undef", 0}, {"+inf", "-inf", "undef", 0}, {"-inf", "-inf", "undef", 0},
                 {"+inf", "2", "+inf", 0}, {"+inf", "-2", "-inf", 0}, {"+inf", "0", "undef", 0},
                 {"-inf", "2", "-inf", 0}, {"-inf", "-2", "+inf", 0}, {"-inf", "0", "undef", 0},
                 {"5", "+inf", "0", 0}, {"-5", "-inf", "0", 0}, {"0", "+inf", "0", 0},
                 {"5", "0", "undef", 0}, {"0", "0", "undef", 0}, {"-5", "0", "undef", 0},
                 {"true", "2", "undef", 0}, {"2", "undef", "undef", 0}, {"+inf", "false", "undef", 0}});
    // Zero is all twelve bytes zero.
    obcd a = X("5"), b = X("-inf");
    // 5 over -inf has a negative quotient, so this case would expose a sign left in the exponent
    // word of the zero.
    Cal_div_OBC(&a, &b);
    EXPECT_EQ(hex(a), "000000000000000000000000");
}

TEST(CalArithSpecial, UnaryTables) {
    checkUnary("minus", Cal_minus_OBC,
               {{"+inf", "-inf", 0}, {"-inf", "+inf", 0}, {"0", "0", 0}, {"undef", "undef", 0},
                {"true", "undef", 0}});
    checkUnary("abs", Cal_abs_OBC,
               {{"+inf", "+inf", 0}, {"-inf", "+inf", 0}, {"-2.5", "2.5", 0}, {"false", "undef", 0}});
    checkUnary("sgn", Cal_sgn_OBC, {{"+inf", "1", 0}, {"-inf", "-1", 0}, {"undef", "undef", 0}});
    // Both infinities invert to 0, but 0 inverts to undef and not to an infinity, since its sign
    // would be open.
    checkUnary("inverse", Cal_inverse_OBC,
               {{"+inf", "0", 0}, {"-inf", "0", 0}, {"0", "undef", 0}, {"true", "undef", 0}});
    checkUnary("square", Cal_square_OBC, {{"+inf", "+inf", 0}, {"-inf", "+inf", 0}, {"undef", "undef", 0}});
    // A negative operand is error 17, and -inf counts as negative. A logical operand is no error
    // and gives undef.
    checkUnary("sqrt", Cal_sqrt_OBC,
               {{"+inf", "+inf", 0}, {"-inf", "err17", 17}, {"-4", "err17", 17}, {"0", "0", 0},
                {"false", "undef", 0}});
    checkUnary("fact", Cal_fact_OBC, {{"+inf", "+inf", 0}, {"-inf", "err16", 16}, {"undef", "undef", 0}});

    // Negating zero leaves the exponent word 0, never 0x5000.
    obcd z = X("0");
    Cal_minus_OBC(&z);
    EXPECT_EQ(hex(z), "000000000000000000000000");
    // An infinity's sign becomes a complete 1 or -1.
    obcd s = X("-inf");
    // Fills the seven mantissa bytes after the leading one with 9s, so that a sign function which
    // set just the first byte and the exponent would be caught.
    std::memset(s.b + 1, 0x99, 7);
    Cal_sgn_OBC(&s);
    EXPECT_EQ(hex(s), "010000000000000000000060");
}

TEST(CalArithSpecial, PowerTable) {
    // The magnitude of a decides for an infinite b: 0.5 to -inf grows to +inf, while 2 to -inf
    // shrinks to 0. With a negative base a shrinking power still tends to 0, but a growing one has
    // no settled sign and is undef, as for -0.5 to -inf. An infinite base to the power 0 gives 1,
    // whereas 0 to the power 0 is undef.
    checkBinary("pow", Cal_pow_OBC,
                {// a infinite
                 {"+inf", "+inf", "+inf", 0}, {"+inf", "-inf", "0", 0}, {"+inf", "2.5", "+inf", 0},
                 {"+inf", "0", "1", 0}, {"+inf", "-1", "0", 0}, {"-inf", "+inf", "undef", 0},
                 {"-inf", "-inf", "0", 0}, {"-inf", "0", "1", 0}, {"-inf", "-3", "0", 0},
                 // b infinite
                 {"2", "+inf", "+inf", 0}, {"2", "-inf", "0", 0}, {"1", "+inf", "1", 0},
                 {"1", "-inf", "1", 0}, {"0.5", "+inf", "0", 0}, {"0.5", "-inf", "+inf", 0},
                 {"-0.5", "+inf", "0", 0}, {"-0.5", "-inf", "undef", 0}, {"0", "+inf", "0", 0},
                 {"0", "-inf", "undef", 0}, {"-1", "+inf", "undef", 0}, {"-1", "-inf", "undef", 0},
                 {"-2", "+inf", "undef", 0}, {"-2", "-inf", "0", 0},
                 // finite special cases
                 {"0", "0", "undef", 0}, {"0", "-2", "undef", 0}, {"0", "3", "0", 0},
                 {"7", "0", "1", 0}, {"-8", "3.3333333333333E-1", "err16", 16},
                 // other kinds
                 {"true", "2", "undef", 0}, {"2", "undef", "undef", 0}, {"+inf", "false", "undef", 0}});
}

TEST(CalArithSpecial, ShiftTable) {
    struct Case {
        const char* x;
        int16_t n;
        const char* want;
        uint16_t rc;
    };
    // An infinity cannot be shifted and gives error 8, while zero stays zero for any count. The
    // two ends of the int16_t range check that adding the count to the exponent does not wrap: 3
    // shifted by -32768 is 0, and by 32767 it is +inf.
    const Case cases[] = {
        {"+inf", 1, "err8", 8},   {"-inf", -1, "err8", 8}, {"true", 1, "undef", 0},
        {"0", 5, "0", 0},         {"0", 2000, "0", 0},     {"3", 2000, "+inf", 0},
        {"-3", 1999, "-inf", 0},  {"-3", -1999, "0", 0},   {"3", -32768, "0", 0},
        {"3", 32767, "+inf", 0},
    };
    for (const Case& c : cases) {
        obcd x = X(c.x);
        EXPECT_EQ(Cal_shift_OBC(&x, c.n), c.rc) << c.x << " shifted by " << c.n;
        EXPECT_EQ(T(x), c.want) << c.x << " shifted by " << c.n;
    }
}

TEST(CalArithSpecial, RemainderChecks) {
    // The order of the checks shows in the last row: a zero dividend gives 0 even with the divisor
    // 2.5, which is error 16 for a dividend of 7. Operands of 1E23 are refused, although 1E22 is
    // still accepted in the finite tests.
    checkBinary("mod", Cal_mod_OBC,
                {{"7", "0", "undef", 0}, {"+inf", "3", "undef", 0}, {"7", "-inf", "undef", 0},
                 {"true", "3", "undef", 0}, {"0", "3", "0", 0}, {"7.5", "2", "err16", 16},
                 {"7", "2.5", "err16", 16}, {"1E23", "7", "err16", 16}, {"-1E23", "7", "err16", 16},
                 {"7", "1E23", "err16", 16}, {"0", "2.5", "0", 0}});
}

TEST(CalArithSpecial, PermutationAndCombinationChecks) {
    for (const NamedBinary& f : {NamedBinary{"npr", Cal_npr_OBC}, NamedBinary{"ncr", Cal_ncr_OBC}}) {
        // A bad second operand is an error even when the first is +inf: +inf with -2 or 2.5 gives
        // 16, and +inf with 3 gives undef. For a finite first operand, a larger finite second one
        // is error 16, but +inf gives undef. Choosing 0 gives 1, also from 0.
        checkBinary(f.name, f.fn,
                    {{"undef", "2", "undef", 0}, {"5", "true", "undef", 0}, {"false", "+inf", "undef", 0},
                     {"+inf", "-inf", "err16", 16}, {"+inf", "-2", "err16", 16}, {"+inf", "2.5", "err16", 16},
                     {"+inf", "+inf", "undef", 0}, {"+inf", "3", "undef", 0}, {"+inf", "0", "undef", 0},
                     {"-inf", "2", "err16", 16}, {"-inf", "+inf", "err16", 16}, {"1E10", "2", "err16", 16},
                     {"5.5", "2", "err16", 16}, {"-5", "2", "err16", 16}, {"5", "-inf", "err16", 16},
                     {"5", "+inf", "undef", 0}, {"5", "2.5", "err16", 16}, {"5", "-1", "err16", 16},
                     {"5", "7", "err16", 16}, {"5", "0", "1", 0}, {"0", "0", "1", 0}});
    }
    // Kept out of the shared table because the permutation count for 5 and 5 is 120.
    checkBinary("ncr", Cal_ncr_OBC, {{"5", "5", "1", 0}});
    // 1E10 is the first integer refused; 9999999999 is still accepted and overflows to +inf in the
    // finite tests.
    checkUnary("fact", Cal_fact_OBC,
               {{"1E10", "err16", 16}, {"0", "1", 0}, {"-1", "err16", 16}, {"2.5", "err16", 16}});
}

// The special-value tables do not depend on the number mode.
TEST(CalArithSpecial, SameTablesInDoubleMode) {
    const int previous = alg_set_obcd_mode(0);
    checkBinary("add", Cal_add_OBC, {{"+inf", "-inf", "undef", 0}, {"2", "-inf", "-inf", 0}});
    checkBinary("mul", Cal_mul_OBC, {{"-inf", "-inf", "+inf", 0}, {"+inf", "-inf", "-inf", 0}});
    checkBinary("div", Cal_div_OBC, {{"+inf", "-inf", "undef", 0}});
    checkUnary("sqrt", Cal_sqrt_OBC, {{"-inf", "err17", 17}});
    // EXPECT checks do not leave the test when they fail, so this line is reached and the mode
    // does not leak into later tests.
    alg_set_obcd_mode(previous);
    EXPECT_EQ(alg_get_obcd_mode(), previous);
}

// Finite operands: the primitive's result rounded once to 15 digits, half
// away from zero; overflow and underflow give an infinity or zero, no error.
TEST(CalArithFinite, FourOperations) {
    // With 15 digits, 1 + 1E-15 falls below the last place and stays 1, while 1 + 5E-15 is a half
    // unit of that place and rounds up to 1.00000000000001.
    checkBinary("add", Cal_add_OBC,
                {{"1", "2", "3", 0}, {"5", "5", "1E1", 0}, {"1E-1", "2E-1", "3E-1", 0},
                 {"1", "-1", "0", 0}, {"1", "1E-15", "1", 0}, {"1", "5E-15", "1.00000000000001", 0},
                 {"-1", "-5E-15", "-1.00000000000001", 0}, {"1.23456789012345E3", "-9.87654321098765E-2",
                 "1.23446912469134E3", 0}, {"9.99999999999999E999", "9.99999999999999E999", "+inf", 0},
                 {"-9.99999999999999E999", "-9.99999999999999E999", "-inf", 0}, {"0", "-7.5", "-7.5", 0}});
    // 1.2E-999 minus 1.1E-999 is 1E-1000, below the smallest exponent, so it becomes 0. The
    // difference of 1E-13 in the fifth case is kept here, unlike in the rounded variant.
    checkBinary("sub", Cal_sub_OBC,
                {{"3", "2", "1", 0}, {"1E5", "1.2E4", "8.8E4", 0}, {"1.2E-999", "1.1E-999", "0", 0},
                 {"2", "5", "-3", 0}, {"1", "9.999999999999E-1", "1E-13", 0}, {"0", "4", "-4", 0}});
    // 3E500 times 3E499 just fits as 9E999, but times 4E499 it would be 1.2E1000 and becomes +inf.
    // At the small end 12E-1000 normalizes to 1.2E-999 and survives, while 9E-1000 becomes 0.
    checkBinary("mul", Cal_mul_OBC,
                {{"-2", "3", "-6", 0}, {"1.5", "1.5", "2.25", 0}, {"-4", "-2.5", "1E1", 0},
                 {"3E500", "3E499", "9E999", 0}, {"3E500", "4E499", "+inf", 0}, {"-3E500", "4E499", "-inf", 0},
                 {"3E-500", "4E-500", "1.2E-999", 0}, {"3E-500", "3E-500", "0", 0}, {"0", "-5", "0", 0},
                 {"1.11111111111111", "9", "9.99999999999999", 0}, {"3.33333333333333", "3", "9.99999999999999", 0}});
    // 1E-999 over 2 is 5E-1000, which goes to 0 and is not rounded up to 1E-999.
    checkBinary("div", Cal_div_OBC,
                {{"1", "3", "3.33333333333333E-1", 0}, {"2", "3", "6.66666666666667E-1", 0},
                 {"-7", "2", "-3.5", 0}, {"0", "3", "0", 0}, {"1E999", "1E-1", "+inf", 0},
                 {"-1E999", "1E-1", "-inf", 0}, {"1E-999", "2", "0", 0}, {"6", "-3", "-2", 0}});
}

TEST(CalArithFinite, RoundedAddAndSubtract) {
    // A remainder below the 13th digit of the larger operand is cleared.
    checkBinary("subrnd", Cal_subrnd_OBC,
                {{"1", "9.999999999999E-1", "0", 0}, {"1", "9.99999999999E-1", "1E-12", 0},
                 {"1", "9.9999999999999E-1", "0", 0}, {"3", "2", "1", 0}, {"1E5", "1.2E4", "8.8E4", 0}});
    // The sum is 1E-13, below 1E-12, the place of the 13th digit of 1, so it is cleared to 0.
    checkBinary("addrnd", Cal_addrnd_OBC,
                {{"1", "-9.999999999999E-1", "0", 0}, {"2", "2", "4", 0}});

    // In the double-precision mode they still use the default back end,
    // and the mode is restored afterwards.
    const int previous = alg_set_obcd_mode(0);
    // Plain subtraction would give 1E-13 for these operands, so a 0 shows that the clearing took
    // place in this mode too.
    obcd a = X("1"), b = X("9.999999999999E-1");
    EXPECT_EQ(Cal_subrnd_OBC(&a, &b), 0);
    EXPECT_EQ(T(a), "0");
    // Checked before the test restores anything, so it proves that the function itself put mode 0
    // back.
    EXPECT_EQ(alg_get_obcd_mode(), 0);
    EXPECT_EQ(GetObcdApi(), nullptr);
    alg_set_obcd_mode(previous);
}

TEST(CalArithFinite, UnaryOperations) {
    checkUnary("minus", Cal_minus_OBC, {{"2.5", "-2.5", 0}, {"-1E-999", "1E-999", 0}});
    checkUnary("abs", Cal_abs_OBC, {{"-7E5", "7E5", 0}, {"3", "3", 0}, {"0", "0", 0}});
    checkUnary("sgn", Cal_sgn_OBC, {{"-7.25E-300", "-1", 0}, {"0", "0", 0}, {"3E5", "1", 0}});
    // The reciprocal of -5E-999 is -0.2E999, which normalizes to -2E998 and so stays in range.
    checkUnary("inverse", Cal_inverse_OBC,
               {{"4", "2.5E-1", 0}, {"3", "3.33333333333333E-1", 0}, {"-8", "-1.25E-1", 0},
                {"1E-999", "1E999", 0}, {"-5E-999", "-2E998", 0}});
    checkUnary("square", Cal_square_OBC,
               {{"1.5", "2.25", 0}, {"-3", "9", 0}, {"1E500", "+inf", 0}, {"1E-500", "0", 0}});
    // The root of 2 rounds to 1.41421356237310, and its text drops the final zero. For the odd
    // exponent in 1E-999 the root is taken of 10E-1000, which gives 3.16...E-500.
    checkUnary("sqrt", Cal_sqrt_OBC,
               {{"4", "2", 0}, {"2.5E1", "5", 0}, {"1E2", "1E1", 0}, {"2", "1.4142135623731", 0},
                {"1E-999", "3.16227766016838E-500", 0}, {"1E999", "3.16227766016838E499", 0}});

    // A complete 1 and -1, whatever digits the operand held.
    obcd s = X("-7.25E-300");
    Cal_sgn_OBC(&s);
    EXPECT_EQ(hex(s), "010000000000000000000060");
}

// a = -inf with b > 0: the sign of (-1)^b decides; b not an integer is error 16.
TEST(CalArithFinite, Powers) {
    // For a base of -inf the parity of b sets the sign, so 3 gives -inf and 2 gives +inf. 1E20 has
    // more integer digits than the 15 held and must still count as even.
    checkBinary("pow", Cal_pow_OBC,
                {{"2", "10", "1.024E3", 0}, {"-2", "3", "-8", 0}, {"-2", "2", "4", 0},
                 {"2", "5E-1", "1.4142135623731", 0}, {"4", "-5E-1", "5E-1", 0},
                 {"-inf", "3", "-inf", 0}, {"-inf", "2", "+inf", 0}, {"-inf", "1E20", "+inf", 0},
                 {"-inf", "2.5", "err16", 16}, {"-8", "3.3333333333333E-1", "err16", 16},
                 {"1E500", "2", "+inf", 0}});
}

// Damaged data can hold exponent words outside the coded form (words
// 0xA000-0xAFFF made the parity test shift by a negative count): the power
// refuses such an operand with error 16, whichever side it is on.
TEST(CalArithFinite, PowersRefuseMalformedExponentWords) {
    // Some words, such as 0x10A0 and 0x000F, hold nibbles above 9, which are no decimal digits;
    // others, such as 0x2000 and 0x7000, are decimal but out of range.
    for (const uint16_t word : {0xA000, 0xAFFF, 0x2000, 0x4FFF, 0x7000, 0xFFFF, 0x10A0, 0x000F}) {
        // Side 0 damages the base 3 and side 1 the exponent 3, there with the base -2, so that a
        // parity decision would be needed if the word were not refused first.
        for (int side = 0; side < 2; ++side) {
            obcd a = X(side ? "-2" : "3");
            obcd b = X(side ? "3" : "-2");
            obcd_setexpword(side ? &b : &a, word);
            EXPECT_EQ(Cal_pow_OBC(&a, &b), 16) << std::hex << word << " side " << side;
            // The error has to land in a, where the result belongs, even when b is the damaged
            // operand.
            EXPECT_EQ(T(a), "err16") << std::hex << word << " side " << side;
        }
    }
}

TEST(CalArithFinite, Shift) {
    struct Case {
        const char* x;
        int16_t n;
        const char* want;
    };
    // The limits are tested from both sides: 1E990 shifted by 9 reaches 1E999, and by 10 it
    // overflows. 9E-999 shifted by 1998 crosses the full exponent range and must still be exact.
    const Case cases[] = {
        {"1.23", 3, "1.23E3"},   {"1E990", 9, "1E999"},    {"1E990", 10, "+inf"},
        {"-1E990", 10, "-inf"},  {"1E-990", -9, "1E-999"}, {"1E-990", -10, "0"},
        {"1", -999, "1E-999"},   {"1", -1000, "0"},        {"1", 1000, "+inf"},
        {"-2.5", 1998, "-inf"},  {"9E-999", 1998, "9E999"},
    };
    for (const Case& c : cases) {
        obcd x = X(c.x);
        EXPECT_EQ(Cal_shift_OBC(&x, c.n), 0) << c.x << " shifted by " << c.n;
        EXPECT_EQ(T(x), c.want) << c.x << " shifted by " << c.n;
    }
}

TEST(CalArithFinite, Remainder) {
    // The remainder takes the sign of the dividend, so -7 and 3 give -1 while 7 and -3 give 1.
    // 1E22 with 7 gives 4, which needs exact integer arithmetic beyond 15 digits.
    checkBinary("mod", Cal_mod_OBC,
                {{"-7", "3", "-1", 0}, {"7", "-3", "1", 0}, {"7", "3", "1", 0}, {"-7", "-3", "-1", 0},
                 {"6", "3", "0", 0}, {"2", "5", "2", 0}, {"1E22", "7", "4", 0},
                 {"9.99999999999999E22", "1E22", "9.9999999999999E21", 0},
                 {"123456789012345", "1000", "3.45E2", 0}});
}

TEST(CalArithFinite, FactorialPermutationsCombinations) {
    // 70! passes 1E100 and is still an ordinary result, since exponents reach 999.
    checkUnary("fact", Cal_fact_OBC,
               {{"5", "1.2E2", 0}, {"1", "1", 0}, {"10", "3.6288E6", 0}, {"69", "1.71122452428141E98", 0},
                {"70", "1.19785716699699E100", 0}, {"9999999999", "+inf", 0}});
    // The last case is 9999999999 times 9999999998, or 99999999970000000002, which rounds to
    // 9.999999997E19 at 15 digits.
    checkBinary("npr", Cal_npr_OBC,
                {{"5", "2", "2E1", 0}, {"10", "3", "7.2E2", 0}, {"10", "10", "3.6288E6", 0},
                 {"7", "1", "7", 0}, {"9999999999", "2", "9.999999997E19", 0}});
    // Choosing 3 or 7 out of 10 must give the same 120, and 6 out of 7 the same as 1 out of 7. The
    // integer results must come out whole, without a residue from the divisions.
    checkBinary("ncr", Cal_ncr_OBC,
                {{"5", "2", "1E1", 0}, {"10", "3", "1.2E2", 0}, {"10", "7", "1.2E2", 0},
                 {"20", "10", "1.84756E5", 0}, {"49", "6", "1.3983816E7", 0}, {"30", "15", "1.5511752E8", 0},
                 {"100", "50", "1.00891344545564E29", 0}, {"7", "1", "7", 0}, {"7", "6", "7", 0}});
}

} // namespace cal_arith_test
