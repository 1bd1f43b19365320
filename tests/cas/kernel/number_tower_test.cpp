/*
 * Checks arithmetic on integers, fractions, reals and complex numbers, from building canonical
 * fractions up to powers and roots. Operations bring both operands to a common kind and reduce the
 * result to the simplest one, so most tests compare the printed result, and the exactness of a
 * value shows in its form. Exact products and powers that grow too large fall back to reals before
 * they end in an error. Two global switches, for complex results and for graph calculation, change
 * how powers are computed.
 */
#include <gtest/gtest.h>

#include <string>

#include "cas/support/CasFixture.h"
#include "cas/support/CasTestText.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/NumberTower.h"

using namespace castest;

class NumberTowerTest : public CasTest {
protected:
    void TearDown() override {
        // Tests here switch complex results off and graph calculation on. TearDown also runs after
        // a failed check, so the switches are put back in that case too.
        set_complex_result_ok(1);
        alg_clear_graph_calc_ok();
        CasTest::TearDown();
    }
    // Writes a power of ten as text, a 1 and n zeros, since the values needed exceed any built-in
    // integer.
    static std::string pow10(int n) { return "1" + std::string(n, '0'); }
};

TEST_F(NumberTowerTest, CanonicalRationals) {
    EXPECT_EQ(TextFree(alg_make_rational(Big("3"), Big("-6"))), "-3/6");  // no reduction
    // A denominator of 1 disappears and a negative sign moves to the numerator.
    EXPECT_EQ(TextFree(alg_make_rational(Big("7"), Big("1"))), "7");
    EXPECT_EQ(TextFree(alg_make_rational(Big("7"), Big("-1"))), "-7");
    EXPECT_EQ(TextFree(alg_make_rational(Big("0"), Big("5"))), "0");
    // Dividing a nonzero number by zero gives an unsigned infinity, and zero by zero the undefined
    // error 251.
    EXPECT_EQ(TextFree(alg_make_rational(Big("3"), Big("0"))), "(inf 0)");
    EXPECT_EQ(TextFree(alg_make_rational(Big("0"), Big("0"))), "(err 251)");
    alg_expr_node* r = alg_make_rational(Big("1"), Big("3"));
    EXPECT_EQ(r->flags, ALG_FINAL | ALG_NUMERIC);
    alg_delete(r);

    EXPECT_EQ(TextFree(alg_simplify_rational(Rat("2", "4"))), "1/2");
    // This one does reduce: 3/-6 has the common factor 3 and becomes -1/2, while 8/4 becomes a
    // plain integer.
    EXPECT_EQ(TextFree(alg_simplify_rational(Rat("3", "-6"))), "-1/2");
    EXPECT_EQ(TextFree(alg_simplify_rational(Rat("8", "4"))), "2");
    EXPECT_EQ(TextFree(alg_simplify_rational(Rat("0", "4"))), "0");
    EXPECT_EQ(TextFree(alg_simplify_rational(Rat("4", "0"))), "(inf 0)");
    alg_expr_node* entered = Rat("-10", "-4");
    entered->flags = 0;  // as the parser builds it
    EXPECT_EQ(TextFree(alg_evaluate(entered)), "5/2");
    EXPECT_EQ(TextFree(alg_rational_from_integers(Int("6"), Int("9"))), "2/3");
    // The denominator 1 is kept on purpose here, unlike in alg_make_rational, so that an integer
    // can be paired with a fraction.
    EXPECT_EQ(TextFree(alg_numeric_integer_to_rational(Int("4"))), "4/1");
    ip_integer *n, *d;
    alg_numerator_denominator(Rat("-5", "7"), &n, &d);
    EXPECT_EQ(DecFree(n) + "/" + DecFree(d), "-5/7");
    alg_expr_node* slot = Int("1");
    // The returned node replaces the old pointer. 300 is 0x012C, so the digit count becomes 2.
    slot = alg_set_integer_value(slot, Big("-300"));
    EXPECT_EQ(slot->count, 2);
    EXPECT_EQ(TextFree(slot), "-300");
}

TEST_F(NumberTowerTest, AdditionAcrossKinds) {
    struct Case { alg_expr_node *a, *b; const char* sum; };
    // A real operand makes the sum a real: 1/3 + 0.5 prints as fifteen digits. A complex sum whose
    // imaginary part cancels becomes a plain number, and two errors are collected in one node.
    Case cases[] = {
        {Rat("1", "2"), Rat("1", "3"), "5/6"},
        {Rat("1", "2"), Rat("1", "2"), "1"},
        {Int("3"), Real("0.5"), "3.5"},
        {Rat("1", "3"), Real("0.5"), "8.33333333333333E-1"},
        {Int("2"), Cx(Int("1"), Int("2")), "(c 3 2)"},
        {Cx(Int("1"), Int("2")), Cx(Int("1"), Int("-2")), "2"},
        {Cx(Real("1"), Real("2")), Cx(Int("1"), Real("-2")), "2"},
        {Int("-5"), Int("5"), "0"},
        {Rat("1", "4"), Int("2"), "9/4"},
        {alg_create_error_node(18), Int("1"), "(err 18)"},
        {alg_create_error_node(18), alg_create_error_node(251), "(err 18 251)"},
    };
    for (Case& c : cases) EXPECT_EQ(TextFree(alg_numeric_add(c.a, c.b)), c.sum) << c.sum;
    alg_expr_node* one = alg_numeric_add(Rat("1", "2"), Rat("1", "2"));
    // A real 1 would print the same text, so the tag is checked to show that the sum is an exact
    // integer.
    EXPECT_EQ(one->tag, TAG_INTEGER);
    alg_delete(one);
}

TEST_F(NumberTowerTest, MultiplicationAcrossKinds) {
    struct Case { alg_expr_node *a, *b; const char* product; };
    // Worked through: (1+2i)(3-i) = 3 - i + 6i + 2 = 5+5i, and 2/3 times 9/4 = 18/12 = 3/2.
    Case cases[] = {
        {Rat("2", "3"), Rat("9", "4"), "3/2"},
        {Int("-4"), Rat("1", "8"), "-1/2"},
        {Cx(Int("1"), Int("2")), Cx(Int("3"), Int("-1")), "(c 5 5)"},
        {Cx(Int("0"), Int("1")), Cx(Int("0"), Int("1")), "-1"},
        {Real("1.5"), Int("4"), "6"},
        {Int("0"), Rat("5", "7"), "0"},
    };
    for (Case& c : cases) EXPECT_EQ(TextFree(alg_numeric_multiply(c.a, c.b)), c.product) << c.product;
}

TEST_F(NumberTowerTest, ExactOverflowFallsBackToReals) {
    // 10^300 x 10^400 needs more than 254 base-256 digits: the product of
    // the reals, which reach 9.99E999.
    EXPECT_EQ(TextFree(alg_numeric_multiply(Int(pow10(300)), Int(pow10(400)))), "1E700");
    // 10^610 still fits in 254 base-256 digits, so this product stays exact.
    EXPECT_EQ(TextFree(alg_numeric_multiply(Int(pow10(300)), Int(pow10(310)))), "1" + std::string(610, '0'));
    // Beyond the reals' range too: error 15.
    EXPECT_EQ(TextFree(alg_numeric_multiply(Int(pow10(600)), Int(pow10(500)))), "(err 15)");
    // With all digits at 0xFF this is the largest integer of that length, and adding 1 carries out
    // of the top digit.
    ip_integer* top = ip_new(IP_MAX_DIGITS);
    for (int i = 0; i < IP_MAX_DIGITS; ++i) top->digit[i] = 0xFF;
    alg_expr_node* big = exCreateInteger(top);
    EXPECT_EQ(alg_run_guarded([&] { alg_numeric_add(big, Int("1")); }), 15);  // sums raise
}

TEST_F(NumberTowerTest, NegationInversionAbsoluteValue) {
    EXPECT_EQ(TextFree(alg_numeric_neg(Int("0"))), "0");
    EXPECT_EQ(TextFree(alg_numeric_neg(Rat("3", "4"))), "-3/4");
    EXPECT_EQ(TextFree(alg_numeric_neg(Real("2.5"))), "-2.5");
    EXPECT_EQ(TextFree(alg_numeric_neg(Cx(Int("1"), Rat("-1", "2")))), "(c -1 1/2)");
    // A symbol has no number to negate, so a product with -1 is built; inverting it likewise
    // builds a power of -1.
    EXPECT_EQ(TextFree(alg_numeric_neg(Sym("x"))), "(* -1 x)");
    EXPECT_EQ(TextFree(alg_numeric_invert(Int("-4"))), "-1/4");
    // The integer zero inverts to the unsigned infinity, but the real zero to the positive one.
    EXPECT_EQ(TextFree(alg_numeric_invert(Int("0"))), "(inf 0)");
    EXPECT_EQ(TextFree(alg_numeric_invert(Rat("-2", "3"))), "-3/2");
    EXPECT_EQ(TextFree(alg_numeric_invert(Real("0"))), "(inf 1)");
    EXPECT_EQ(TextFree(alg_numeric_invert(Real("4"))), "2.5E-1");
    // 1/(1+i) is (1-i)/2, so both parts are exact fractions.
    EXPECT_EQ(TextFree(alg_numeric_invert(Cx(Int("1"), Int("1")))), "(c 1/2 -1/2)");
    EXPECT_EQ(TextFree(alg_numeric_invert(Sym("x"))), "(^ x -1)");
    int s = 0;
    // The absolute value is returned and the sign, -1 or 1, goes through the pointer.
    EXPECT_EQ(TextFree(alg_numeric_abs_signum(Rat("-2", "3"), &s)), "2/3");
    EXPECT_EQ(s, -1);
    EXPECT_EQ(TextFree(alg_numeric_abs_signum(Real("2"), &s)), "2");
    EXPECT_EQ(s, 1);
    EXPECT_EQ(TextFree(alg_numeric_abs_signum(alg_create_error_node(9), &s)), "(err 9)");
}

TEST_F(NumberTowerTest, SignsAndComparisons) {
    alg_expr_node* half = Rat("1", "2");
    alg_expr_node* realHalf = Real("0.5");
    alg_expr_node* z = Cx(Int("1"), Int("1"));
    alg_expr_node* minus = Rat("-7", "2");
    alg_expr_node* pi = alg_pi();
    // The answers are 0 for equal, 1 for greater, 2 for less and 3 for values without an order. A
    // complex number gives 3 even when compared with itself.
    EXPECT_EQ(alg_numeric_compare(half, realHalf), 0);
    EXPECT_EQ(alg_numeric_compare(half, z), 3);
    EXPECT_EQ(alg_numeric_compare(z, z), 3);
    EXPECT_EQ(alg_numeric_compare(minus, half), 2);
    // Without signs 7/2 is greater than 1/2, so the answer changes from 2 to 1.
    EXPECT_EQ(alg_numeric_unsigned_compare(minus, half), 1);
    EXPECT_EQ(alg_numeric_sign(minus), -1);
    // The constant pi is not a number node, but its sign is known to be positive.
    EXPECT_EQ(alg_numeric_sign(pi), 1);
    EXPECT_EQ(alg_numeric_is_minus(pi), 0);
    EXPECT_EQ(alg_numeric_is_minus(minus), 1);
    EXPECT_EQ(alg_numeric_unsigned_gt_one(minus), 1);
    EXPECT_EQ(alg_numeric_unsigned_lt_one(realHalf), 1);
    for (alg_expr_node* n : {half, realHalf, z, minus, pi}) alg_delete(n);
    // In the assistant mode a denominator may be negative.
    alg_expr_node* raw = alg_create_binary(TAG_RATIONAL, Int("1"), Int("-2"));
    EXPECT_EQ(alg_numeric_sign(raw), -1);
    alg_delete(raw);
}

TEST_F(NumberTowerTest, FloorRoundsDown) {
    struct Case { alg_expr_node* n; const char* floor; };
    // The floor goes towards minus infinity: -7/2 is -3.5 and gives -4. The unreduced -8/2 divides
    // evenly and must not drop to -5.
    Case cases[] = {{Rat("7", "2"), "3"},     {Rat("-7", "2"), "-4"}, {Rat("-8", "2"), "-4"},
                    {Real("3.5"), "3"},       {Real("-3.5"), "-4"},   {Int("-9"), "-9"},
                    {alg_create_error_node(16), "(err 16)"}};
    for (Case& c : cases) EXPECT_EQ(TextFree(alg_numeric_floor(c.n)), c.floor) << c.floor;
    EXPECT_EQ(TextFree(alg_numeric_floor_approximate(Rat("-7", "2"))), "-4");
    // For a complex number the floor of the real part is taken: 5/2 gives 2 and the imaginary part
    // is dropped.
    EXPECT_EQ(TextFree(alg_numeric_floor_approximate(Cx(Rat("5", "2"), Int("3")))), "2");
}

TEST_F(NumberTowerTest, PromotionPairsKinds) {
    alg_expr_node* a = Int("2");
    alg_expr_node* b = Rat("1", "3");
    // The simpler operand is raised to the other's kind and replaced through its pointer. Both
    // nodes still belong to the caller, which deletes them.
    alg_numeric_equalize_types(&a, &b);
    EXPECT_EQ(Text(a), "2/1");
    alg_delete(a);
    alg_delete(b);
    a = Rat("1", "4");
    b = Cx(Real("1"), Int("0"));
    alg_numeric_equalize_types(&a, &b);
    EXPECT_EQ(Text(a), "(c 1/4 0)");
    alg_delete(a);
    alg_delete(b);
    a = Real("1");
    b = Cx(Int("1"), Int("1"));
    alg_numeric_equalize_types(&a, &b);
    // The imaginary zero added to a real is itself a real, printed 0.0, while the fraction above
    // received an exact 0.
    EXPECT_EQ(Text(a), "(c 1 0.0)");
    alg_delete(a);
    alg_delete(b);
    EXPECT_EQ(TextFree(alg_numeric_to_real(Rat("1", "8"))), "1.25E-1");
    EXPECT_EQ(TextFree(alg_numeric_to_real(Rat("1", "0"))), "(inf 0)");
    EXPECT_EQ(TextFree(alg_number_to_complex(Int("5"))), "(c 5 0)");
}

TEST_F(NumberTowerTest, IntegerAndRationalPowers) {
    struct Case { alg_expr_node *a, *b; const char* power; };
    // Roots are simplified by pulling out perfect powers: 12 is 4 times 3, so its square root is 2
    // times the root of 3, and 72 is 8 times 9. A negative exponent moves the root to the
    // numerator, so 2^(-1/2) becomes 1/2 times 2^(1/2), and 2^(3/4) is written as 8^(1/4).
    Case cases[] = {
        {Int("0"), Int("0"), "1"},
        {Int("2"), Int("10"), "1024"},
        {Int("2"), Int("-3"), "1/8"},
        {Int("-3"), Int("3"), "-27"},
        {Int("2"), Int("300"), "2037035976334486086268445688409378161051468393665936250636140449354381299763336706183397376"},
        {Rat("-2", "3"), Int("3"), "-8/27"},
        {Rat("2", "3"), Int("-2"), "9/4"},
        {Cx(Int("1"), Int("1")), Int("2"), "(c 0 2)"},
        {Cx(Int("1"), Int("1")), Int("-2"), "(c 0 -1/2)"},
        {Real("2"), Int("-2"), "2.5E-1"},
        {Int("12"), Rat("1", "2"), "(* 2 (^ 3 1/2))"},
        {Int("8"), Rat("2", "3"), "4"},
        {Int("16"), Rat("3", "4"), "8"},
        {Int("4"), Rat("-1", "2"), "1/2"},
        {Int("2"), Rat("-1", "2"), "(* 1/2 (^ 2 1/2))"},
        {Int("2"), Rat("3", "4"), "(^ 8 1/4)"},
        {Int("72"), Rat("1", "3"), "(* 2 (^ 9 1/3))"},
        {Rat("4", "9"), Rat("1", "2"), "2/3"},
        {Int("-4"), Rat("1", "2"), "(c 0 2)"},
        {Int("1"), Rat("5", "7"), "1"},
        // The outer power passes a byte: 256^(65/2) is 2^260.
        {Int("256"), Rat("65", "2"),
         "1852673427797059126777135760139006525652319754650249024631321344126610074238976"},
    };
    for (Case& c : cases) EXPECT_EQ(TextFree(alg_numeric_power(c.a, c.b)), c.power) << c.power;
    // Too large for an exact power: the power of the reals, up to their range.
    EXPECT_EQ(TextFree(alg_numeric_power(Int("10"), Int("700"))), "1E700");
    EXPECT_EQ(TextFree(alg_numeric_power(Int("10"), Int("1000"))), "(err 15)");
}

TEST_F(NumberTowerTest, RealAndComplexExponents) {
    EXPECT_EQ(TextFree(alg_numeric_power(Real("2"), Real("0.5"))), "1.4142135623731");
    EXPECT_EQ(TextFree(alg_numeric_power(Int("2"), Real("0.5"))), "1.4142135623731");
    EXPECT_EQ(TextFree(alg_numeric_power(Real("2"), Rat("1", "3"))), "1.25992104989487");
    // 1.0986841134678099660 + 0.45508986056222734130 i (mpmath, 30 digits).
    EXPECT_EQ(TextFree(alg_numeric_power(Cx(Int("1"), Int("1")), Real("0.5"))),
              "(c 1.09868411346781 4.55089860562227E-1)");
    set_complex_result_ok(0);
    // With complex results off, a negative base and the exponent 1/3 give the real cube root.
    EXPECT_EQ(TextFree(alg_numeric_power(Real("-8"), Rat("1", "3"))), "-2");
}

TEST_F(NumberTowerTest, GraphCalculationUsesReals) {
    alg_set_graph_calc_ok();
    // Both operands are exact, yet the answer prints in the form of a real, 1.024E3 and not 1024.
    EXPECT_EQ(TextFree(alg_numeric_power(Int("2"), Int("10"))), "1.024E3");
    EXPECT_EQ(TextFree(alg_numeric_power(Rat("1", "2"), Int("3"))), "1.25E-1");
    alg_clear_graph_calc_ok();
}

TEST_F(NumberTowerTest, NegativeBasesInRealMode) {
    set_complex_result_ok(0);
    EXPECT_EQ(TextFree(alg_numeric_power(Int("-8"), Rat("1", "3"))), "-2");
    // In real mode an odd denominator allows a real root: the fifth root of -1 is -1 and its
    // seventh power is -1 again. For -8 the exponent 2/3 squares the cube root -2 to 4.
    EXPECT_EQ(TextFree(alg_numeric_power(Int("-1"), Rat("7", "5"))), "-1");
    EXPECT_EQ(TextFree(alg_numeric_power(Int("-8"), Rat("2", "3"))), "4");
    set_complex_result_ok(1);
    EXPECT_EQ(TextFree(alg_numeric_power(Int("-1"), Rat("1", "2"))), "(c 0 1)");
    EXPECT_EQ(TextFree(alg_numeric_power(Int("-1"), Rat("3", "2"))), "(c 0 -1)");
    // With complex results on, the exponent is split: 7/5 is 1 + 2/5, the whole part gives the
    // factor -1 and the remainder stays as a power.
    EXPECT_EQ(TextFree(alg_numeric_power(Int("-1"), Rat("7", "5"))), "(* -1 (^ -1 2/5))");
}

TEST_F(NumberTowerTest, PowersOfMinusOne) {
    struct Case { int p, q; const char* value; };
    // Whole parts of p/q give just a sign: 9/7 is 1 + 2/7 and leaves a factor -1, while 16/7 is 2
    // + 2/7 and leaves none. Denominators 2, 3 and 4 have closed forms, such as 1/2 + i/2 times
    // the root of 3 for 1/3; sevenths remain powers.
    const Case cases[] = {
        {1, 2, "(c 0 1)"},
        {3, 2, "(c 0 -1)"},
        {-1, 2, "(c 0 -1)"},
        {1, 3, "(+ 1/2 (* (c 0 1/2) (^ 3 1/2)))"},
        {2, 3, "(+ -1/2 (* (c 0 1/2) (^ 3 1/2)))"},
        {1, 4, "(* (c 1/2 1/2) (^ 2 1/2))"},  // like terms merged
        {5, 7, "(^ -1 5/7)"},
        {9, 7, "(* -1 (^ -1 2/7))"},
        {16, 7, "(^ -1 2/7)"},
    };
    for (const Case& c : cases) {
        alg_expr_node* e = alg_make_rational(ip_integer_from_long(c.p), ip_integer_from_long(c.q));
        EXPECT_EQ(TextFree(rational_power_of_minus_one(e)), c.value) << c.p << "/" << c.q;
        // The exponent is left to the caller, so it is deleted here.
        alg_delete(e);
    }
}

TEST_F(NumberTowerTest, ComplexSquareRoots) {
    // (2+i) squared is 3+4i, so the root is exact. For 4i the root is (1+i) times the root of 2,
    // since (1+i) squared is 2i.
    EXPECT_EQ(TextFree(alg_numeric_power(Cx(Int("3"), Int("4")), Rat("1", "2"))), "(c 2 1)");
    EXPECT_EQ(TextFree(alg_numeric_power(Cx(Int("3"), Int("-4")), Rat("1", "2"))), "(c 2 -1)");
    EXPECT_EQ(TextFree(alg_numeric_power(Cx(Int("0"), Int("4")), Rat("1", "2"))),
              "(* (c 1 1) (^ 2 1/2))");
}

TEST_F(NumberTowerTest, RootsOfUnity) {
    // With 1 as the second argument just the real roots are listed: 1 and -1 for the fourth, 1
    // alone for the third. With 0 the complex ones are included, which makes three cube roots.
    EXPECT_EQ(TextFree(complex_roots_of_one(Int("4"), 1)), "(list 1 -1)");
    EXPECT_EQ(TextFree(complex_roots_of_one(Int("3"), 1)), "(list 1)");
    alg_expr_node* cube = complex_roots_of_one(Int("3"), 0);
    EXPECT_EQ(cube->count, 3);
    alg_delete(cube);
}
