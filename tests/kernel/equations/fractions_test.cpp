/*
 * Checks fraction arithmetic that stays exact while it can and otherwise carries on with a value
 * marked as decimal. Operands and results are written as short texts, which the fixture turns into
 * fractions and back, so a comparison covers both the value and its exact or decimal mark. The
 * operations work in place on their first operand, which is why operands are built afresh before
 * most calls. A return code of 18 reports that no exact fraction was available.
 */
#include <gtest/gtest.h>

#include "cas/kernel/DecimalFraction.h"
#include "kernel/equations/Fractions.h"
#include "numbers/CalArith.h"
#include "numbers/CalRelations.h"
#include "support/KernelFixture.h"

using bcdtest::T;
using bcdtest::X;

namespace {

class Fractions : public KernelTest {
public:
    // "1/3" an exact fraction, "d:0.5" a decimal one.
    static CalFraction F(const std::string& text) {
        CalFraction f;
        // rfind with start position 0 can match only at the very beginning, so this is a prefix
        // test.
        if (text.rfind("d:", 0) == 0) {
            f.num = X(text.substr(2));
            f.den = X("1");
            Cal_wrfrac_FRA(&f, 1);
        } else {
            // An exact text needs its slash, even for a whole number, as in 0/1. Without one, find
            // returns npos, slash + 1 wraps to 0, and the whole text would become numerator and
            // denominator alike.
            const size_t slash = text.find('/');
            f.num = X(text.substr(0, slash));
            f.den = X(text.substr(slash + 1));
            Cal_wrfrac_FRA(&f, 0);
        }
        return f;
    }
    static std::string text(const CalFraction& f) {
        obcd n = f.num;
        // Cleared in the copy so that T prints the plain number, while f stays as it was for
        // Cal_jfrac_FRA on the next line.
        n.b[9] = 0;
        if (Cal_jfrac_FRA(&f)) return "d:" + T(n);
        return T(n) + "/" + T(f.den);
    }
};
KERNEL_TEST_MODES(Fractions);

TEST_P(Fractions, DecimalToFraction) {
    const struct {
        const char* x;
        uint16_t code;
        const char* whole;
        const char* fraction;
    } cases[] = {
        {"0.75", 0, "0", "3/4"},
        {"-2.5", 0, "-2", "-1/2"},
        {"3", 0, "3", "0/1"},
        {"0.333333333333333", 0, "0", "1/3"},
        {"1E-20", 18, "err18", ""},
    };
    for (const auto& c : cases) {
        // Cal_decfrac_OBC splits x in place: x keeps the whole part, cut towards zero, and the
        // fraction carries the sign too, so -2.5 becomes -2 and -1/2. On failure x itself turns
        // into the error value, and num and den are not looked at.
        obcd x = X(c.x), num, den;
        EXPECT_EQ(Cal_decfrac_OBC(&x, &num, &den), c.code) << c.x;
        EXPECT_EQ(T(x), c.whole) << c.x;
        if (c.code == 0) { EXPECT_EQ(T(num) + "/" + T(den), c.fraction) << c.x; }
    }
    obcd x = X("3.14159265358979"), num, den;
    ASSERT_EQ(Cal_decfrac_OBC(&x, &num, &den), 0);
    EXPECT_EQ(T(x), "3");
    // Within the accepted error of the 15-digit conversion.
    Cal_div_OBC(&num, &den);
    obcd target = X("0.14159265358979");
    Cal_sub_OBC(&num, &target);
    Cal_abs_OBC(&num);
    obcd tolerance = X("1E-14");
    EXPECT_NE(Cal_relat(&num, &tolerance), RGT) << T(num);
}

TEST_P(Fractions, ToAndFromDecimals) {
    CalFraction f;
    obcd x = X("0.5");
    EXPECT_EQ(Cal_obcto_FRA(&x, &f), 0);
    EXPECT_EQ(text(f), "1/2");
    x = X("1E13");
    // The code is 18, yet f is still usable: it holds the number as a decimal.
    EXPECT_EQ(Cal_obcto_FRA(&x, &f), 18);
    EXPECT_EQ(text(f), "d:1E13");
    x = X("-1.25");
    EXPECT_EQ(Cal_obcto_FRA(&x, &f), 0);
    EXPECT_EQ(text(f), "-5/4");
    f = F("d:0.2");
    EXPECT_EQ(Cal_refrac_FRA(&f), 0);
    EXPECT_EQ(text(f), "1/5");
    EXPECT_EQ(Cal_fracto_OBC(&f, &x), 0);
    EXPECT_EQ(T(x), "2E-1");
}

TEST_P(Fractions, ExactArithmeticFallsBackToDecimals) {
    const struct {
        uint16_t (*op)(CalFraction*, const CalFraction*);
        const char* a;
        const char* b;
        const char* result;
    } cases[] = {
        {Cal_add_FRA, "1/3", "1/6", "1/2"},
        {Cal_sub_FRA, "1/3", "1/2", "-1/6"},
        {Cal_mul_FRA, "-2/3", "9/4", "-3/2"},
        {Cal_div_FRA, "2/3", "-4/9", "-3/2"},
        {Cal_add_FRA, "1/3", "d:0.5", "d:8.33333333333333E-1"},
        {Cal_div_FRA, "1/2", "0/1", "d:undef"},
        {Cal_mul_FRA, "99999999999999/1", "99999999999999/1", "d:9.9999999999998E27"},
    };
    for (const auto& c : cases) {
        CalFraction a = F(c.a);
        const CalFraction b = F(c.b);
        // The return code is left unchecked, since the result shows the outcome: a decimal operand
        // makes the result decimal, and division by 0/1 gives a decimal undef.
        c.op(&a, &b);
        const std::string expected = c.result;
        // Binary mode passes values through 13-digit text, too short for the 14 digits of
        // 9.9999999999998E27.
        if (!decimalMode() && expected.rfind("d:9.99", 0) == 0) continue;
        // 5/6 has no finite decimal form, so its value is compared through sameValue instead of by
        // exact text, and the decimal mark is checked separately.
        if (expected.rfind("d:8.3", 0) == 0) {
            EXPECT_EQ(Cal_jfrac_FRA(&a), 1);
            obcd value = a.num;
            value.b[9] = 0;
            EXPECT_TRUE(sameValue(value, expected.substr(2)));
            continue;
        }
        EXPECT_EQ(text(a), expected) << c.a << " " << c.b;
    }
    CalFraction a = F("6/4");
    EXPECT_EQ(Cal_reduct_FRA(&a), 0);
    EXPECT_EQ(text(a), "3/2");
    a = F("d:1.5");
    EXPECT_EQ(Cal_reduct_FRA(&a), 18);
}

TEST_P(Fractions, ComplexQuotientStaysExact) {
    CalComplexFraction a{F("1/1"), F("2/1")}, b{F("3/1"), F("-4/1")};
    // (1 + 2i)(3 + 4i) / 25 = (-5 + 10i) / 25, which reduces to -1/5 + 2/5 i.
    EXPECT_EQ(Cal_div_CFRA(&a, &b), 0);
    EXPECT_EQ(text(a.re) + " " + text(a.im), "-1/5 2/5");
    // Purely imaginary divisor: a / (2i).
    a = {F("1/1"), F("3/1")};
    b = {F("0/1"), F("2/1")};
    EXPECT_EQ(Cal_div_CFRA(&a, &b), 0);
    EXPECT_EQ(text(a.re) + " " + text(a.im), "3/2 -1/2");
    a = {F("1/2"), F("1/3")};
    b = {F("1/1"), F("1/1")};
    EXPECT_EQ(Cal_mul_CFRA(&a, &b), 0);
    EXPECT_EQ(text(a.re) + " " + text(a.im), "1/6 5/6");
    a = {F("0/1"), F("-3/4")};
    // The modulus replaces re, and im becomes 0/1. With a zero real part it is just 3/4, so no
    // root is needed.
    EXPECT_EQ(Cal_abs_CFRA(&a), 0);
    EXPECT_EQ(text(a.re) + " " + text(a.im), "3/4 0/1");
    a = {F("0/1"), F("0/1")};
    // Here 1 means yes, the number is zero; it is not an error code.
    EXPECT_EQ(Cal_relateq0_CFRA(&a), 1);
}

} // namespace
