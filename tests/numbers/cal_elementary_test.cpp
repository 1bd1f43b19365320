/*
 * Feeds decimal inputs, written as text, to the one-argument functions and compares both the text
 * of the result and the returned code. The functions overwrite their operand, so each case
 * converts its text into a fresh value first. Results that are infinite, or that vanish to zero,
 * come with code 0; a domain or bound error appears in the value and in the code with the same
 * number. All tests but the last run in whatever mode the thread already has. The last one
 * switches the mode and must put it back, or later tests on the thread would compute to fewer
 * digits.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "numbers/Cal.h"
#include "numbers/Primitives.h"
#include "support/BcdText.h"

namespace cal_elementary_test {

using namespace bcdtest;

using Unary = uint16_t (*)(obcd*);

// The match is on text, so want must be in the form T writes: one digit before the point and no
// trailing zeros. An input may be "0.5" or "100", but an expected value must read "5E-1" or "1E2".
struct Case {
    const char* x;
    const char* want;
    uint16_t rc;
};

void check(const char* name, Unary fn, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        obcd x = X(c.x);
        const uint16_t rc = fn(&x);
        // By now x holds the result, so the message has to name the input from c.x.
        EXPECT_EQ(T(x), c.want) << name << "(" << c.x << ")";
        EXPECT_EQ(rc, c.rc) << name << "(" << c.x << ")";
    }
}

struct Named {
    const char* name;
    Unary fn;
};

// Functions listed here share one error and non-number behaviour; a function that is added gets
// those checks without further code.
const Named kAll[] = {
    {"exp", Cal_exp_OBC},     {"exp10", Cal_exp10_OBC}, {"exp10s", Cal_exp10s_OBC},
    {"log", Cal_log_OBC},     {"log10", Cal_log10_OBC}, {"logs", Cal_logs_OBC},
    {"logs10", Cal_logs10_OBC}, {"sinh", Cal_sinh_OBC}, {"cosh", Cal_cosh_OBC},
    {"tanh", Cal_tanh_OBC},   {"asinh", Cal_asinh_OBC}, {"acosh", Cal_acosh_OBC},
    {"atanh", Cal_atanh_OBC},
};

// An error value keeps every byte and returns its number; true, false and
// undefined become undefined with 0.
TEST(CalElementaryFrame, ErrorsAndOtherKinds) {
    for (const Named& f : kAll) {
        obcd e = X("err40000");
        // The altered byte is not part of the error number, as the call must still return 40000.
        // It exposes a function that builds a new error from the number instead of leaving the
        // operand alone; comparing the text would not show that.
        e.b[4] = 0x5A;
        const obcd e0 = e;
        EXPECT_EQ(f.fn(&e), 40000) << f.name;
        EXPECT_EQ(hex(e), hex(e0)) << f.name;
        for (const char* other : {"true", "false", "undef"}) {
            obcd x = X(other);
            EXPECT_EQ(f.fn(&x), 0) << f.name << " " << other;
            EXPECT_EQ(T(x), "undef") << f.name << " " << other;
        }
    }
}

TEST(CalExponential, InfinitiesAndDomain) {
    check("exp", Cal_exp_OBC, {{"+inf", "+inf", 0}, {"-inf", "0", 0}, {"0", "1", 0}});
    check("exp10", Cal_exp10_OBC, {{"+inf", "+inf", 0}, {"-inf", "0", 0}, {"0", "1", 0}});
    // This is 10^x - 1, so the limit at -inf is -1 and zero maps to zero.
    check("exp10s", Cal_exp10s_OBC, {{"+inf", "+inf", 0}, {"-inf", "-1", 0}, {"0", "0", 0}});
    // Zero is the pole and gives -inf with code 0. Anything below it is error 17, even -1E-999,
    // which must not be taken for zero.
    check("log", Cal_log_OBC,
          {{"+inf", "+inf", 0}, {"-inf", "err17", 17}, {"0", "-inf", 0}, {"-1", "err17", 17},
           {"-1E-999", "err17", 17}});
    check("log10", Cal_log10_OBC,
          {{"+inf", "+inf", 0}, {"-inf", "err17", 17}, {"0", "-inf", 0}, {"-5", "err17", 17}});
    // The argument is shifted by one, ln(1 + x): the pole moves to -1, and the domain error starts
    // just below it.
    check("logs", Cal_logs_OBC,
          {{"+inf", "+inf", 0}, {"-inf", "err17", 17}, {"-1", "-inf", 0}, {"-1.0000000000001", "err17", 17},
           {"0", "0", 0}});
    check("logs10", Cal_logs10_OBC,
          {{"+inf", "+inf", 0}, {"-inf", "err17", 17}, {"-1", "-inf", 0}, {"-2", "err17", 17}});
}

// Finite values of the default back end, rounded once to 15 digits.
TEST(CalExponential, FiniteValues) {
    // e^3000 is about 10^1302.9, past the top exponent of 999, so it becomes +inf; its reciprocal
    // falls below the range and becomes 0.
    check("exp", Cal_exp_OBC,
          {{"1", "2.71828182845905", 0}, {"-1", "3.67879441171442E-1", 0}, {"3000", "+inf", 0},
           {"-3000", "0", 0}});
    check("exp10", Cal_exp10_OBC,
          {{"2", "1E2", 0}, {"-2", "1E-2", 0}, {"0.5", "3.16227766016838", 0}, {"1000", "+inf", 0},
           {"-1000", "0", 0}, {"999.99", "9.77237220955811E999", 0}});
    // For 1E-20 the result is x times ln 10. Forming 10^x first would round to 1 and leave 0 after
    // the subtraction.
    check("exp10s", Cal_exp10s_OBC,
          {{"0.5", "2.16227766016838", 0}, {"-0.5", "-6.83772233983162E-1", 0}, {"-2", "-9.9E-1", 0},
           {"2", "9.9E1", 0}, {"-2000", "-1", 0}, {"1E-20", "2.30258509299405E-20", 0}});
    // The last input is e rounded to 15 digits. Its logarithm differs from 1 by about 1.8E-15,
    // which is lost when the result is rounded.
    check("log", Cal_log_OBC, {{"10", "2.30258509299405", 0}, {"1", "0", 0}, {"2.71828182845905", "1", 0}});
    check("log10", Cal_log10_OBC,
          {{"2", "3.01029995663981E-1", 0}, {"100", "2", 0}, {"1", "0", 0}, {"0.5", "-3.01029995663981E-1", 0},
           {"0.001", "-3", 0}, {"123456789012345", "1.40915149772127E1", 0}, {"1E-999", "-9.99E2", 0}});
    check("logs", Cal_logs_OBC, {{"1", "6.93147180559945E-1", 0}, {"1E-20", "1E-20", 0}});
    check("logs10", Cal_logs10_OBC,
          {{"1E-20", "4.34294481903252E-21", 0}, {"-0.05", "-2.22763947111522E-2", 0},
           {"-0.5", "-3.01029995663981E-1", 0}, {"9", "1", 0}});
}

TEST(CalHyperbolic, InfinitiesBoundsAndDomain) {
    check("sinh", Cal_sinh_OBC, {{"+inf", "+inf", 0}, {"-inf", "-inf", 0}, {"0", "0", 0}});
    check("cosh", Cal_cosh_OBC, {{"+inf", "+inf", 0}, {"-inf", "+inf", 0}, {"0", "1", 0}});
    check("tanh", Cal_tanh_OBC, {{"+inf", "1", 0}, {"-inf", "-1", 0}, {"0", "0", 0}});
    // For large x, asinh is close to ln(2x), and twice 5E999 is 1E1000, past the range. The bound
    // applies to both signs, but infinities are answered before it.
    check("asinh", Cal_asinh_OBC,
          {{"+inf", "+inf", 0}, {"-inf", "-inf", 0}, {"5E999", "err16", 16}, {"-5E999", "err16", 16},
           {"9.99E999", "err16", 16}, {"0", "0", 0}});
    // The upper bound of acosh is tested on x itself: -6E999 is below 1.
    check("acosh", Cal_acosh_OBC,
          {{"+inf", "+inf", 0}, {"-inf", "err17", 17}, {"5E999", "err16", 16}, {"6E999", "err16", 16},
           {"-6E999", "err17", 17}, {"0.5", "err17", 17}, {"0.99999999999999", "err17", 17},
           {"1", "0", 0}});
    check("atanh", Cal_atanh_OBC,
          {{"+inf", "err17", 17}, {"-inf", "err17", 17}, {"1", "+inf", 0}, {"-1", "-inf", 0},
           {"1.0000000000001", "err17", 17}, {"-2", "err17", 17}, {"0", "0", 0}});
}

TEST(CalHyperbolic, FiniteValues) {
    // At 1E-5 the term x^3/6 still shows: 1E-5 + 1.667E-16 gives 1.00000000001667E-5. At 1E-7 it
    // is relatively 1.7E-15 and rounds away.
    check("sinh", Cal_sinh_OBC,
          {{"1", "1.1752011936438", 0}, {"-1", "-1.1752011936438", 0},
           {"1E-5", "1.00000000001667E-5", 0}, {"2301", "1.02464367539259E999", 0},
           {"3000", "+inf", 0}, {"-3000", "-inf", 0},
           // Small arguments take the series, which keeps their digits.
           {"1E-7", "1E-7", 0}, {"-3E-8", "-3E-8", 0}, {"1E-999", "1E-999", 0}});
    check("cosh", Cal_cosh_OBC,
          {{"1", "1.54308063481524", 0}, {"-2", "3.76219569108363", 0}, {"3000", "+inf", 0}});
    // For 1E-7, x - x^3/3 lies just below a power of ten, where the 15th digit is ten times finer,
    // so the small term remains visible.
    check("tanh", Cal_tanh_OBC,
          {{"1", "7.61594155955765E-1", 0}, {"-0.5", "-4.6211715726001E-1", 0}, {"3000", "1", 0},
           {"1E-7", "9.99999999999997E-8", 0}});
    // The largest finite input accepted is 4.99999999999999E999, one step below the bound; its
    // result is ln(1E1000), or 1000 times ln 10.
    check("asinh", Cal_asinh_OBC,
          {{"1", "8.81373587019543E-1", 0}, {"-1", "-8.81373587019543E-1", 0},
           {"1E30", "6.97706999703813E1", 0}, {"4.99999999999999E999", "2.30258509299405E3", 0},
           {"1E-7", "9.99999999999998E-8", 0}});
    check("acosh", Cal_acosh_OBC,
          {{"2", "1.31695789692482", 0}, {"1E30", "6.97706999703813E1", 0},
           {"4.99999999999999E999", "2.30258509299405E3", 0}});
    check("atanh", Cal_atanh_OBC,
          {{"0.5", "5.49306144334055E-1", 0}, {"-0.5", "-5.49306144334055E-1", 0},
           {"-1E-7", "-1E-7", 0}, {"0.99999999999999", "1.64646692412383E1", 0}});
}

// The double-precision mode reaches the same tables (the bounds are decided
// on the decimal digits) and computes finite values to about 13 digits.
TEST(CalElementaryDoubleMode, TablesAndValues) {
    // The call returns the mode it replaces, which is kept for the restore at the end. Failed
    // expectations in check do not leave the test, so that restore is still reached.
    const int saved = alg_set_obcd_mode(0);
    check("log", Cal_log_OBC, {{"0", "-inf", 0}, {"-1", "err17", 17}, {"-inf", "err17", 17}});
    check("exp", Cal_exp_OBC, {{"-inf", "0", 0}, {"0", "1", 0}, {"1", "2.718281828459", 0}});
    // Rounded to 13 digits, log10(2) is 3.010299956640E-1; the text drops the final zero.
    check("log10", Cal_log10_OBC, {{"100", "2", 0}, {"2", "3.01029995664E-1", 0}});
    check("logs", Cal_logs_OBC, {{"-1", "-inf", 0}, {"1E-20", "1E-20", 0}});
    check("asinh", Cal_asinh_OBC, {{"5E999", "err16", 16}, {"1", "8.813735870195E-1", 0}});
    check("acosh", Cal_acosh_OBC, {{"6E999", "err16", 16}, {"-6E999", "err17", 17}, {"0.5", "err17", 17}});
    check("atanh", Cal_atanh_OBC, {{"1", "+inf", 0}, {"1.0000000000001", "err17", 17}});
    check("tanh", Cal_tanh_OBC, {{"-inf", "-1", 0}, {"1", "7.615941559558E-1", 0}});
    alg_set_obcd_mode(saved);
}

} // namespace cal_elementary_test
