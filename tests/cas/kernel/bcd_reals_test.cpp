/*
 * Exercises decimal reals from their stored bytes up to their display text. Failures take three
 * forms here: a special value such as undef or err17 with a code in an out parameter, a raised
 * error that `alg_run_guarded` turns into its return value, and an error node in a result tree.
 * Which form applies depends on the layer called, so the same bad input is often tried on more
 * than one. Setup flags and the permission for complex results are shared state that the fixture
 * restores.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cas/kernel/BcdReals.h"
#include "cas/kernel/CasStrings.h"
#include "cas/kernel/Modes.h"
#include "cas/support/CasFixture.h"
#include "cas/support/CasTestText.h"
#include "system/SetupFlags.h"

using namespace castest;
using bcdtest::T;
using bcdtest::X;

class BcdRealsTest : public CasTest {
protected:
    // Holds the whole flag buffer, so a test may change any setup flag. It has to remain an array,
    // because both copies take their length from `sizeof saved`.
    unsigned char saved[GSETUP_FLAG_COPY_SIZE];
    void SetUp() override {
        CasTest::SetUp();
        std::memcpy(saved, GetGSETUP_FLAG_BUFFER(), sizeof saved);
    }
    void TearDown() override {
        std::memcpy(GetGSETUP_FLAG_BUFFER(), saved, sizeof saved);
        set_DisplayFlagFor2D(0);
        set_complex_result_ok(1);
        CasTest::TearDown();
    }
};

TEST_F(BcdRealsTest, NamedConstantsByteForByte) {
    // The constants are compared as bytes, so two encodings that merely print alike would still be
    // told apart.
    struct Case { obcd value; const char* hex; };
    const Case cases[] = {
        {real_zero, "000000000000000000000000"},
        {real_one, "010000000000000000000010"},
        {real_minus_one, "010000000000000000000060"},
        {real_ten, "010000000000000000000110"},
        {real_Half, "050000000000000000009909"},
        {real_Pi, "031415926535897900000010"},
        {real_2pi, "062831853071795800000010"},
        {real_E, "027182818284590400000010"},
        {real_onethird, "033333333333333333339909"},
        {real_twothird, "066666666666666666669909"},
        {real_smallnumber, "010000000000000000009409"},
        {real_verysmallnumber, "010000000000000000008209"},
        {real_morelargenumber, "010000000000000000001010"},
        {real_9E999(), "090000000000000000009919"},
        {real_minus_9E999(), "090000000000000000009969"},
    };
    for (const Case& c : cases) EXPECT_EQ(bcdtest::hex(c.value), c.hex) << c.hex;
    EXPECT_EQ(T(real_digit()), "1.6E1");
    EXPECT_EQ(T(real_short_max()), "3.2768E4");
    EXPECT_EQ(T(coeff_bound_constant()), "6.430370685E-1");
    EXPECT_EQ(T(real_half()), "5E-1");
    EXPECT_EQ(T(farmoresmallnumber()), "1E-14");
}

TEST_F(BcdRealsTest, ErrorMapping) {
    struct Case { const char* value; int code; };
    // Ordinary numbers map to 0 and undef has its own code, 251. Infinities and truth values count
    // as overflow, 15. Among the error values err17 keeps its number, err3 falls to 15, and err0
    // becomes 33 so that it cannot be mistaken for success.
    const Case cases[] = {{"1.5", 0},   {"undef", 251}, {"+inf", 15},  {"-inf", 15}, {"true", 15},
                          {"err3", 15}, {"err17", 17},  {"err0", 33}};
    for (const Case& c : cases) EXPECT_EQ(check_real_overflow_error(X(c.value)), c.code) << c.value;
    int err = -1;
    EXPECT_EQ(T(real_div(X("1"), X("0"), &err)), "undef");
    EXPECT_EQ(err, 251);
    EXPECT_EQ(T(real_mult(X("9E999"), X("10"), &err)), "+inf");
    EXPECT_EQ(err, 15);
    EXPECT_EQ(T(real_sqrt(X("-4"), &err)), "err17");
    EXPECT_EQ(err, 17);
    // Decimal digits make 0.1 + 0.2 exactly 0.3. The code must also go back to 0 here, since `err`
    // still holds 17 from the square root.
    EXPECT_EQ(T(real_add(X("0.1"), X("0.2"), &err)), "3E-1");
    EXPECT_EQ(err, 0);
    // The rounding subtraction drops what lies below the 13th digit.
    EXPECT_EQ(T(real_sub(X("1"), X("0.999999999999999"), &err)), "0");
    EXPECT_EQ(T(real_sub(X("1"), X("0.9999"), &err)), "1E-4");
    EXPECT_EQ(T(real_inverse(X("8"), &err)), "1.25E-1");
    EXPECT_EQ(T(real_pow(X("2"), X("10"), &err)), "1.024E3");
    EXPECT_EQ(err, 0);
    // Zero and negative arguments fail differently: ln(0) is an infinity reported as 15, ln(-1) an
    // error value reported as 17.
    EXPECT_EQ(T(real_ln(X("0"), &err)), "-inf");
    EXPECT_EQ(err, 15);
    EXPECT_EQ(T(real_ln(X("-1"), &err)), "err17");
    EXPECT_EQ(err, 17);
    EXPECT_EQ(T(real_exp(X("1"), &err)), "2.71828182845905");
    EXPECT_EQ(T(real_arctan(X("1"), &err)), "7.85398163397448E-1");  // always radians
    EXPECT_EQ(T(real_cos(X("0"), &err)), "1");
    EXPECT_EQ(T(real_tan(X("1E10"), &err)), "err16");
    EXPECT_EQ(err, 16);
}

TEST_F(BcdRealsTest, RaisingWrappers) {
    EXPECT_EQ(T(real_fabs(X("-2.5"))), "2.5");
    // The fractional part keeps the sign of its argument, so -2.75 gives -0.75 and not 0.25.
    EXPECT_EQ(T(real_fp(X("-2.75"))), "-7.5E-1");
    EXPECT_EQ(alg_run_guarded([] { check_real_error(X("err17")); }), 17);
    EXPECT_EQ(alg_run_guarded([] { check_real_error(X("+inf")); }), 15);
    // An error number 0 is no success.
    EXPECT_EQ(alg_run_guarded([] { check_real_error(X("err0")); }), 33);
    // Even taking an absolute value checks its operand first, so an error value is raised instead
    // of being passed on.
    EXPECT_EQ(alg_run_guarded([] { real_fabs(X("err0")); }), 33);
    EXPECT_EQ(alg_run_guarded([] { check_real_error(X("4")); }), 0);
    // Runs outside `alg_run_guarded`, so this call has to come back without raising.
    VALID_ZERO_CHECK(X("0"));
}

TEST_F(BcdRealsTest, FloorAndIntegers) {
    struct Case { const char *in, *floor; };
    // Rounds towards minus infinity, not towards zero: -0.25 gives -1 and -2.5 gives -3, while
    // integers stay put.
    const Case cases[] = {{"-2.5", "-3"}, {"2.5", "2"}, {"-2", "-2"}, {"0", "0"}, {"-0.25", "-1"}, {"7", "7"}};
    for (const Case& c : cases) EXPECT_EQ(T(real_floor(X(c.in))), c.floor) << c.in;
    // The accepted range is that of a signed 16-bit integer, with -32768 still inside and 32768
    // raising 15. Unlike the floor above, the conversion drops the decimals, 12.9 giving 12.
    EXPECT_EQ(real_to_int(X("-32768")), -32768);
    EXPECT_EQ(real_to_int(X("12.9")), 12);
    EXPECT_EQ(alg_run_guarded([] { real_to_int(X("32768")); }), 15);
    EXPECT_EQ(alg_run_guarded([] { real_to_int(X("undef")); }), 15);
    obcd r;
    int_to_real(-7, &r);
    EXPECT_EQ(T(r), "-7");
    EXPECT_EQ(T(real_factorial(X("10"))), "3.6288E6");
    EXPECT_EQ(T(real_factorial(X("0"))), "1");
    // 500! has more than 1100 digits, far past the largest exponent of 999.
    EXPECT_EQ(alg_run_guarded([] { real_factorial(X("500")); }), 15);
    EXPECT_EQ(real_sign(X("-3")), -1);
    EXPECT_EQ(real_sign(X("0")), 0);
    EXPECT_EQ(T(real_neg(X("4"))), "-4");
}

TEST_F(BcdRealsTest, Predicates) {
    // The bound itself does not count as tiny, but the next smaller fifteen-digit value does. The
    // sign is ignored, as -9E-7 shows.
    EXPECT_EQ(is_tiny(X("1E-6")), 0);
    EXPECT_EQ(is_tiny(X("9.99999999999999E-7")), 1);
    EXPECT_EQ(is_tiny(X("-9E-7")), 1);
    EXPECT_EQ(is_more_tiny(X("1E-10")), 0);
    EXPECT_EQ(is_far_more_tiny(X("1E-15")), 1);
    EXPECT_EQ(is_very_tiny(X("1E-18")), 0);
    EXPECT_EQ(real_is_zero(X("0")), 1);
    EXPECT_EQ(real_is_equal(X("0.5"), real_Half), 1);
    EXPECT_EQ(real_is_greater(X("2"), X("1")), 1);
    // A comparison with undef answers 0 instead of raising, so a 0 here does not mean that the
    // opposite relation holds.
    EXPECT_EQ(real_is_less(X("undef"), X("1")), 0);
    EXPECT_EQ(real_is_greater_equal(X("1"), X("1")), 1);
    EXPECT_EQ(real_is_integer(X("-4")), 1);
    EXPECT_EQ(real_is_integer(X("4.5")), 0);
    EXPECT_EQ(real_is_one(X("1")), 1);
    EXPECT_EQ(real_is_minus_one(X("-1")), 1);
    obcd a = X("0.999999999999");
    // On success the argument itself is overwritten with an exact 1, which is why it is passed by
    // address. A value that is not close enough, such as 0.9999, is left untouched.
    EXPECT_EQ(real_is_approx_one(&a), 1);
    EXPECT_EQ(T(a), "1");
    obcd b = X("0.9999");
    EXPECT_EQ(real_is_approx_one(&b), 0);
    EXPECT_EQ(T(b), "9.999E-1");
}

TEST_F(BcdRealsTest, Powers) {
    EXPECT_EQ(T(real_power_byte(X("3"), 0)), "1");
    EXPECT_EQ(T(real_power_byte(X("-2"), 5)), "-3.2E1");
    EXPECT_EQ(T(real_power_byte(X("10"), 200)), "1E200");
    // 1E4 to the 255th would be 1E1020, and the overflow is returned as an infinite value.
    // `real_power_real` below reports the same kind of overflow, 10^1000, as an error node.
    EXPECT_EQ(T(real_power_byte(X("1E4"), 255)), "+inf");
    // An integer exponent keeps a negative base real, with the sign following its parity: -512 for
    // 3, 64 for 2.
    EXPECT_EQ(TextFree(real_power_real(X("-8"), X("3"))), "-5.12E2");
    EXPECT_EQ(TextFree(real_power_real(X("-8"), X("2"))), "6.4E1");
    EXPECT_EQ(TextFree(real_power_real(X("4"), X("0.5"))), "2");
    // A negative base with a fractional exponent: r e^(b ln(-1)).
    EXPECT_EQ(TextFree(real_power_real(X("-8"), X("0.5"))), "(c 0.0 2.82842712474619)");
    EXPECT_EQ(TextFree(real_power_real(X("10"), X("1000"))), "(err 15)");
}

TEST_F(BcdRealsTest, TowerMembers) {
    // Each operand is still in range; only the sum, 1.8E1000, is not.
    EXPECT_EQ(TextFree(alg_numeric_add_real(Real("9E999"), Real("9E999"))), "(err 15)");
    EXPECT_EQ(TextFree(alg_numeric_multiply_real(Real("1.5"), Real("-2"))), "-3");
    // Inverting zero gives an infinity node here, whereas `real_div` answers undef with code 251
    // for 1/0.
    EXPECT_EQ(TextFree(alg_numeric_invert_real(Real("0"))), "(inf 1)");
    EXPECT_EQ(TextFree(alg_numeric_neg_real(Real("2"))), "-2");
    int s = 0;
    EXPECT_EQ(TextFree(alg_numeric_abs_signum_real(Real("-0.5"), &s)), "5E-1");
    EXPECT_EQ(s, -1);
    alg_expr_node *a = Real("1"), *b = Real("2");
    // The result is not the usual negative, zero or positive: 1 says the first operand is greater,
    // 2 the second, 0 that they are equal. The operands survive the call and are deleted by hand
    // afterwards.
    EXPECT_EQ(alg_numeric_compare_real(a, b), 2);
    EXPECT_EQ(alg_numeric_compare_real(b, a), 1);
    EXPECT_EQ(alg_numeric_compare_real(a, a), 0);
    alg_delete(a);
    alg_delete(b);
    EXPECT_EQ(TextFree(alg_numeric_floor_real(Real("-3.5"))), "-4");
    EXPECT_EQ(TextFree(alg_numeric_real_power_real(Real("-2"), Real("3"))), "-8");
    EXPECT_EQ(TextFree(alg_numeric_real_power_real(Real("-2"), Int("2"))), "4");
    EXPECT_EQ(TextFree(alg_numeric_real_power_real(Real("-8"), Real("0.5"))), "(c 0.0 2.82842712474619)");
    // (-8)^0.2 = 1.2262404609625573486 + 0.89091584445019546459 i (mpmath, 30 digits); the
    // imaginary part's 15th digit follows the 15-digit angle 0.2 * 3.14159265358979.
    EXPECT_EQ(TextFree(alg_numeric_real_power_real(Real("-8"), Real("0.2"))), "(c 1.22624046096256 8.90915844450196E-1)");
    // From here on a result with an imaginary part is not allowed, so the same power that gave a
    // complex number above must give a real one or an error.
    set_complex_result_ok(0);
    // Real mode: 0.2 is 1/5, an odd denominator, so (-8)^0.2 is -(8^0.2).
    EXPECT_EQ(TextFree(alg_numeric_real_power_real(Real("-8"), Real("0.2"))), "-1.5157165665104");
    EXPECT_EQ(TextFree(alg_numeric_real_power_real(Real("-8"), Real("-0.2"))), "-6.59753955386447E-1");
    // 0.25 is 1/4, an even root of a negative number, which has no real value.
    EXPECT_EQ(TextFree(alg_numeric_real_power_real(Real("-8"), Real("0.25"))), "(err 17)");
    EXPECT_EQ(TextFree(alg_numeric_real_power_real(Real("-8"), Real("3.14159265358979"))), "(err 17)");
    set_complex_result_ok(1);
}

TEST_F(BcdRealsTest, DisplayTextFollowsTheSetup) {
    // Static so that the lambdas below can use the buffer without capturing it.
    static char out[CAS_CHAR_BUFFER_SIZE];
    // The count is running state, so it is cleared first; the 4 checked below is then the length
    // of 3.14 alone.
    set_output_char_count(0);
    SetGSETUP_FLAG(GSETUP_NUMBER_FORMAT, 1);
    SetGSETUP_FLAG(GSETUP_NUMBER_DIGITS, 2);
    char* end = real_to_string(X("3.14159"), out);
    EXPECT_STREQ(out, "3.14");
    EXPECT_EQ(end, out + 4);
    EXPECT_EQ(get_output_char_count(), 4);
    set_DisplayFlagFor2D(1);
    // With the 2D flag on, all three decimals appear although the setup still asks for two.
    real_to_string(X("0.125"), out);
    EXPECT_STREQ(out, "0.125");
    // Undef raises 15 here, not the 251 that `check_real_overflow_error` gives for it; err16 keeps
    // its own number.
    EXPECT_EQ(alg_run_guarded([] { real_to_string(X("undef"), out); }), 15);
    EXPECT_EQ(alg_run_guarded([] { real_to_string(X("err16"), out); }), 16);
    EXPECT_EQ(T(real_from_string("-12.5")), "-1.25E1");
    // The literal is split before the 3 because a hex escape takes in every hex digit that follows
    // it.
    EXPECT_EQ(T(real_from_string("2\xE4\x04" "3")), "2E3");
}
