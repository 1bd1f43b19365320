/*
 * Checks the passage between decimal reals and exact numbers in both directions, on bare `obcd`
 * values as well as on whole expression trees. Most cases build a small tree, run one conversion
 * on it and compare the printed result. Trees handed to `TextFree` are not deleted again, while
 * those only inspected go to `alg_delete`. The outcome also hangs on state outside the trees,
 * namely the decimal setup flag, the decimal-calculation switch and the output-as-is flag, so the
 * fixture puts these back after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdElementary.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/DecimalFraction.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/support/CasFixture.h"
#include "cas/support/CasTestText.h"
#include "numbers/CalArith.h"
#include "system/SetupFlags.h"

using namespace castest;
using bcdtest::T;
using bcdtest::X;

// The decimal flag returns to the value found at set-up, while the other two switches are simply
// cleared. A test may therefore end with any of them on without changing what the next one
// computes.
class ApproximationTest : public CasTest {
protected:
    unsigned char savedCalc = 0;
    void SetUp() override {
        CasTest::SetUp();
        savedCalc = static_cast<unsigned char>(GetGSETUP_FLAG(GSETUP_DECIMAL));
    }
    void TearDown() override {
        SetGSETUP_FLAG(GSETUP_DECIMAL, savedCalc);
        set_decimal_calc_ok(0);
        set_output_as_is_flag(0);
        CasTest::TearDown();
    }
    // The two builders make bare nodes with the operands in the order given, which is why expected
    // texts such as (+ 1 2) keep that order.
    static alg_expr_node* sum(alg_expr_node* a, alg_expr_node* b) { return alg_create_binary(TAG_PLUS, a, b); }
    static alg_expr_node* product(alg_expr_node* a, alg_expr_node* b) { return alg_create_binary(TAG_TIMES, a, b); }
};

TEST_F(ApproximationTest, ExactFractionsOfReals) {
    struct Case { const char* real; const char* exact; };
    const Case cases[] = {{"0.125", "1/8"}, {"2.5", "5/2"}, {"7", "7"}, {"0", "0"},
                          {"0.333333333333333", "1/3"}, {"1.5E20", "150000000000000000000"},
                          {"0.75", "3/4"}, {"1E-20", "1/100000000000000000000"}};
    // Fifteen threes are enough to be taken as 1/3, not as a fraction over a power of ten, while
    // 1.5E20 becomes an integer with more digits than the real itself carries.
    for (const Case& c : cases) EXPECT_EQ(TextFree(alg_fraction3(X(c.real))), c.exact) << c.real;
    EXPECT_EQ(TextFree(alg_float_to_rational(Real("-2.5"))), "-5/2");
    EXPECT_EQ(TextFree(expression_from_real(X("-0.25"))), "-1/4");
    EXPECT_EQ(TextFree(expression_from_real(X("1.25E3"))), "1250");
    int k = -1;
    // The power of ten is left out of the result: 1.23E-5 gives the integer 123, with k = 3
    // matching its three digits. Zero has to set k as well, to 0.
    EXPECT_EQ(TextFree(expression_from_mantissa(X("1.23E-5"), &k)), "123");
    EXPECT_EQ(k, 3);
    EXPECT_EQ(TextFree(expression_from_mantissa(X("0"), &k)), "0");
    EXPECT_EQ(k, 0);
    // Beyond the finite range: the real itself under the built-in routines.
    EXPECT_EQ(TextFree(expression_from_real(real_9E999())), "9E999");
    // Decimal exponents past a byte keep their size; past 254 digits the
    // exact value overflows.
    EXPECT_EQ(TextFree(expression_from_real(X("1E300"))), "1" + std::string(300, '0'));
    EXPECT_EQ(TextFree(expression_from_real(X("-1E-300"))), "-1/1" + std::string(300, '0'));
    EXPECT_EQ(TextFree(expression_from_real(X("1E700"))), "(err 15)");
}

// A short decimal (at most four significant digits, 1E-4 to 9999) made
// exact is the fraction of its very own value: every one of them.
TEST_F(ApproximationTest, ShortDecimalsAreMadeTheFractionsOfTheirOwnValues) {
    int checked = 0;
    // With the exponent limited to -4 through 3, power -8 adds nothing, since even 9999E-8 is
    // 9.999E-5. A one-digit mantissa uses powers -4 to 3, a four-digit one -7 to 0.
    for (int power = -8; power <= 3; ++power) {
        for (int mantissa = 1; mantissa <= 9999; ++mantissa) {
            if (mantissa % 10 == 0) continue; // the same value as a shorter mantissa
            const std::string text = std::to_string(mantissa) + "E" + std::to_string(power);
            const obcd v = X(text.c_str());
            if (casbcd_sexpnt(&v) < -4 || casbcd_sexpnt(&v) > 3) continue;
            // Two separate routes must agree: the search for a fraction and the direct conversion
            // of the digits. For 125E-3 both have to print 1/8.
            const std::string fraction = TextFree(alg_fraction3(v)), exact = TextFree(expression_from_real(v));
            if (fraction != exact) ADD_FAILURE() << text << ": " << fraction << " for " << exact;
            ++checked;
        }
    }
    // Keeps the loop from passing by skipping nearly everything. 9000 mantissas do not end in 0
    // and each fits 8 decimal exponents, which makes 72000 values.
    EXPECT_GT(checked, 60000);
}

TEST_F(ApproximationTest, DecimalToFraction) {
    struct Case { const char *x, *whole, *num, *den; };
    const Case cases[] = {{"0.75", "0", "3", "4"},
                          {"-2.5", "-2", "-1", "2"},
                          {"3", "3", "0", "1"},
                          {"0.333333333333333", "0", "1", "3"},
                          {"12.125", "1.2E1", "1", "8"}};
    for (const Case& c : cases) {
        // `x` is input and output: it is left holding the whole part while the rest goes to `num`
        // and `den`. The whole part is cut towards zero and the numerator carries the sign, so
        // -2.5 becomes -2 and -1/2. An integer leaves 0/1.
        obcd x = X(c.x), num, den;
        EXPECT_EQ(Cal_decfrac_OBC(&x, &num, &den), 0) << c.x;
        EXPECT_EQ(T(x), c.whole) << c.x;
        EXPECT_EQ(T(num), c.num) << c.x;
        EXPECT_EQ(T(den), c.den) << c.x;
    }
    obcd x = X("1E-20"), num, den;
    // On failure the code comes back twice, as the return value and as an error value written over
    // `x`.
    EXPECT_EQ(Cal_decfrac_OBC2(&x, &num, &den, 15), 18);
    EXPECT_EQ(T(x), "err18");
    x = X("3.14159265358979");
    EXPECT_EQ(Cal_decfrac_OBC(&x, &num, &den), 0);
    EXPECT_EQ(T(x), "3");
    // No particular fraction is demanded for the decimals of pi. The quotient only has to lie
    // within 1.5E-15 of 0.14159265358979, so a different but equally close fraction passes.
    obcd q = num;
    Cal_div_OBC(&q, &den);
    obcd diff = q;
    obcd f = X("0.14159265358979");
    Cal_sub_OBC(&diff, &f);
    Cal_abs_OBC(&diff);
    EXPECT_TRUE(real_is_less(diff, X("1.5E-15"))) << T(num) << "/" << T(den);
}

TEST_F(ApproximationTest, FuzzifyTurnsExactNumbersIntoReals) {
    int changed = 0;
    EXPECT_EQ(TextFree(alg_fuzzify(sum(Rat("1", "3"), Sym("x")), &changed, 0)), "(+ 3.33333333333333E-1 x)");
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(TextFree(alg_fuzzify(Sym("x"), &changed, 0)), "x");
    // `changed` is written on every call, not just raised: the 1 left by the previous conversion
    // has to drop back to 0 for a lone symbol.
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(TextFree(alg_fuzzify(sum(Int("2"), Rat("1", "2")), &changed, 0)), "2.5");
    EXPECT_EQ(TextFree(alg_fuzzify(alg_pi(), &changed, 0)), "3.14159265358979");
    alg_expr_node* root = alg_create_binary(TAG_POWER, Int("2"), Rat("1", "2"));
    // The root of 2 to fifteen digits is 1.41421356237310, and the closing zero is not printed.
    EXPECT_EQ(TextFree(alg_fuzzify(root, &changed, 0)), "1.4142135623731");
    EXPECT_EQ(TextFree(alg_fuzzify(alg_pi(), &changed, 255)), "pi");
    EXPECT_EQ(changed, 0);
    alg_expr_node* absNode = alg_create_unary(TAG_ABS, Rat("-3", "4"));
    EXPECT_EQ(TextFree(alg_fuzzify(absNode, &changed, 0)), "7.5E-1");
    // In mode 1 an integer exponent stays exact.
    alg_expr_node* power = alg_create_binary(TAG_POWER, Rat("1", "2"), Int("2"));
    EXPECT_EQ(TextFree(alg_fuzzify(power, &changed, 1)), "2.5E-1");
    alg_expr_node* errorInside = alg_create_binary(TAG_LIST, Int("1"), alg_create_error_node(16));
    // An error anywhere among the operands replaces the whole list, so the 1 beside it is gone.
    EXPECT_EQ(TextFree(alg_fuzzify(errorInside, &changed, 0)), "(err 16)");
    EXPECT_EQ(TextFree(alg_approximate(product(Int("3"), Sym("y")))), "(* 3 y)");
    EXPECT_EQ(TextFree(alg_approximate_top(alg_create_unary(TAG_APPROX, Rat("1", "4")))), "2.5E-1");
}

TEST_F(ApproximationTest, WrappersAroundNothingStayAsTheyAre) {
    // Damaged input can hold them; taking the missing operand out would
    // leave a hole in the power above.
    for (uint8_t tag : {TAG_INERT, TAG_HELD, TAG_FIXED_PRODUCT}) {
        // The wrapper is created with no operands. The base 12 prints as 1.2E1 once it is real,
        // which shows that the power was still worked on around the empty node.
        alg_expr_node* t = alg_create_binary(TAG_POWER, Int("12"), alg_create_tagged(tag, 0));
        // The tag is a `uint8_t`, which a stream would print as a character, hence the conversion
        // to int in the failure message.
        EXPECT_EQ(TextFree(alg_approximate(t)), "(^ 1.2E1 (#" + std::to_string(tag) + "))") << int(tag);
    }
}

TEST_F(ApproximationTest, FuzzifyKeepsWhatModeOneFreezes) {
    int changed = 0;
    alg_expr_node* s = alg_fuzzify(Sym("z"), &changed, 1);
    // Mode 1 leaves the symbol as it is but marks it final; the logical node below gets the same
    // mark from the pass that runs after evaluation.
    EXPECT_TRUE(alg_is_final(s));
    alg_delete(s);
    alg_expr_node* logic = alg_create_binary(TAG_AND, Sym("a"), Int("1"));
    logic = alg_approximate_after_eval(logic);
    EXPECT_TRUE(alg_is_final(logic));
    alg_delete(logic);
    // With this flag on, 1+2 is neither added nor turned into reals. It is set last because it
    // would hold for any later conversion in the test.
    set_output_as_is_flag(1);
    EXPECT_EQ(TextFree(alg_fuzzify(sum(Int("1"), Int("2")), &changed, 0)), "(+ 1 2)");
}

TEST_F(ApproximationTest, CleaningTinyReals) {
    // The limit is strict: 1E-7 becomes a real zero that stays in the sum as 0.0, while 1E-6
    // itself survives. A complex number whose imaginary part is cleaned away comes back as a plain
    // real.
    EXPECT_EQ(TextFree(alg_clean_floats(sum(Real("1E-7"), Sym("x")))), "(+ 0.0 x)");
    EXPECT_EQ(TextFree(alg_clean_floats(sum(Real("1E-6"), Sym("x")))), "(+ 1E-6 x)");
    EXPECT_EQ(TextFree(alg_clean_floats(Cx(Real("2"), Real("-1E-9")))), "2");
    EXPECT_EQ(TextFree(alg_make_coeffs_floats(product(Rat("1", "2"), Sym("x")))), "(* 5E-1 x)");
    EXPECT_EQ(TextFree(alg_make_coeffs_rationals(product(Real("0.25"), Sym("x")))), "(* 1/4 x)");
}

TEST_F(ApproximationTest, ExactConversionOfTrees) {
    alg_expr_node* t = sum(product(Real("0.5"), Sym("x")), Real("0.25"));
    EXPECT_EQ(TextFree(alg_exact(t)), "(+ (* 1/2 x) 1/4)");
    alg_expr_node* withPi = product(Real("-0.5"), alg_pi());
    // Only the real coefficient is made exact; pi stays a symbol and is not drawn into the
    // fraction.
    EXPECT_EQ(TextFree(alg_exact(withPi)), "(* -1/2 pi)");
    EXPECT_EQ(TextFree(alg_exact_main(alg_create_unary(TAG_TOFRAC, Real("0.2")))), "1/5");
}

TEST_F(ApproximationTest, ExactOrApproximateByMode) {
    SetGSETUP_FLAG(GSETUP_DECIMAL, 0);
    EXPECT_EQ(TextFree(alg_exact_by_mode(sum(Real("0.5"), Sym("x")))), "(+ 1/2 x)");
    EXPECT_EQ(TextFree(alg_exact_by_flag(sum(Real("0.5"), Sym("x")), 2)), "(+ 1/2 x)");
    // Either switch is enough for decimals: here the setup flag is still 0, yet 0.5 stays real.
    // Exact results need both to be off.
    set_decimal_calc_ok(1);
    EXPECT_EQ(TextFree(alg_exact_by_mode(sum(Real("0.5"), Sym("x")))), "(+ 5E-1 x)");
    EXPECT_EQ(TextFree(alg_exact_by_flag(sum(Real("0.5"), Sym("x")), 0)), "(+ 5E-1 x)");
    set_decimal_calc_ok(0);
    SetGSETUP_FLAG(GSETUP_DECIMAL, 1);
    EXPECT_EQ(TextFree(alg_exact_by_mode(sum(Real("0.5"), Sym("x")))), "(+ 5E-1 x)");
    EXPECT_EQ(TextFree(alg_exact_by_flag(sum(Rat("1", "2"), Sym("x")), 2)), "(+ 5E-1 x)");
    alg_expr_node* gcd = alg_create_binary(TAG_GCD, Real("4"), Int("6"));
    // A gcd stays unevaluated with the operands 4 and 6 even in decimal mode.
    EXPECT_EQ(TextFree(alg_exact_by_mode(gcd)), "(#59 4 6)");
}
