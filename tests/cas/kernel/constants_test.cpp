/*
 * Checks the constructors of constant nodes and the predicates that classify expression trees,
 * from exact tests on a number's stored form to tests that judge an expression by its value in the
 * current mode. Most tests run a table of small trees through several predicates at once, so that
 * neighbouring predicates can be told apart by the rows where they differ. The trees are built on
 * the CAS heap by the helpers, and a tree made from others owns them, so deleting the root is
 * enough. Predicates only read their argument; the integer conversions change the tree they are
 * given.
 */
#include <gtest/gtest.h>

#include <string>

#include "cas/support/CasFixture.h"
#include "cas/support/CasTestText.h"
#include "cas/kernel/Constants.h"

using namespace castest;
using ConstantsTest = CasTest;

namespace {
// The sign flag is set by hand on a zero integer to get a form that differs from plain 0 only in
// its sign. The caller owns the node.
alg_expr_node* negativeZero() {
    alg_expr_node* z = Int("0");
    alg_integer_of(z)->flags = IP_SIGN;
    return z;
}
} // namespace

TEST_F(ConstantsTest, Constructors) {
    struct Case { alg_expr_node* (*make)(); const char* text; };
    // Each function makes a new tree. TextFree also disposes of it, so no alg_delete follows,
    // whereas trees shown with Text are deleted separately.
    const Case cases[] = {{alg_zero, "0"}, {alg_one, "1"}, {alg_minus_one, "-1"}, {alg_two, "2"},
                          {alg_three, "3"}, {alg_five, "5"}, {alg_minus_two, "-2"}, {alg_ten, "10"},
                          {alg_180, "180"}, {alg_real_zero, "0.0"}, {alg_smallnumber, "1E-6"},
                          {alg_half, "1/2"}, {alg_minus_half, "-1/2"}, {alg_i, "(c 0 1)"}, {alg_minus_i, "(c 0 -1)"},
                          {alg_pi, "pi"}, {alg_e, "e"}, {alg_half_pi, "(* 1/2 pi)"}, {alg_two_pi, "(* 2 pi)"},
                          {alg_pi_i, "(* (c 0 1) pi)"}, {alg_null_infinity, "(inf 0)"}, {alg_infinity, "(inf 1)"},
                          {alg_minus_infinity, "(inf -1)"}};
    for (const Case& c : cases) EXPECT_EQ(TextFree(c.make()), c.text) << c.text;
    // The constant prints by its name, but its first child holds the real approximation, here to
    // 15 digits.
    alg_expr_node* pi = alg_pi();
    EXPECT_EQ(pi->flags, ALG_FINAL | ALG_NUMERIC);
    EXPECT_EQ(bcdtest::T(alg_real_of(pi->first)), "3.14159265358979");
    alg_delete(pi);
    alg_expr_node* e = alg_e();
    EXPECT_EQ(bcdtest::T(alg_real_of(e->first)), "2.71828182845904");
    alg_delete(e);
    alg_expr_node* h = alg_half();
    EXPECT_EQ(h->flags, ALG_FINAL | ALG_NUMERIC);
    alg_delete(h);
    // Unlike pi and one half, the imaginary unit does not carry ALG_FINAL.
    alg_expr_node* i = alg_i();
    EXPECT_EQ(i->flags, ALG_NUMERIC);
    alg_delete(i);
    EXPECT_EQ(TextFree(alg_num(200)), "200");
    // The sign moves to the numerator and the fraction is not reduced: 6 over -4 gives -6/4, not
    // -3/2.
    EXPECT_EQ(TextFree(alg_rational_from_shorts(6, -4)), "-6/4");
}

TEST_F(ConstantsTest, ValuePredicates) {
    // A zero with its sign set does not count as numeric zero, although its magnitude is 0.
    alg_expr_node* mz = negativeZero();
    EXPECT_EQ(alg_is_numeric_zero(mz), 0);
    alg_delete(mz);
    struct Case { alg_expr_node* n; int zero, one, minusOne, half, minusHalf; };
    // Integers and reals of the same value answer alike. A fraction is judged by its stored parts:
    // 1/2 is a half but the unreduced 2/4 is not, so fractions should be in lowest terms before
    // these predicates are asked.
    Case cases[] = {
        {Int("0"), 1, 0, 0, 0, 0},        {Real("0"), 1, 0, 0, 0, 0},
        {Int("1"), 0, 1, 0, 0, 0},        {Real("1"), 0, 1, 0, 0, 0},
        {Int("-1"), 0, 0, 1, 0, 0},       {Real("-1"), 0, 0, 1, 0, 0},
        {Rat("1", "2"), 0, 0, 0, 1, 0},   {Rat("2", "4"), 0, 0, 0, 0, 0},
        {Real("0.5"), 0, 0, 0, 1, 0},     {Rat("-1", "2"), 0, 0, 0, 0, 1},
        {Real("-0.5"), 0, 0, 0, 0, 1},    {Sym("x"), 0, 0, 0, 0, 0},
    };
    for (Case& c : cases) {
        // The text is taken before the checks so that a failure message can name the row's tree.
        const std::string t = Text(c.n);
        EXPECT_EQ(alg_is_numeric_zero(c.n), c.zero) << t;
        EXPECT_EQ(alg_is_numeric_one(c.n), c.one) << t;
        EXPECT_EQ(alg_is_numeric_minus_one(c.n), c.minusOne) << t;
        EXPECT_EQ(alg_is_half(c.n), c.half) << t;
        EXPECT_EQ(alg_is_minus_half(c.n), c.minusHalf) << t;
        alg_delete(c.n);
    }
    alg_expr_node* third = Rat("1", "3");
    alg_expr_node* thirdReal = Real("0.3333333333333333333");
    alg_expr_node* minusTwoThird = Rat("-2", "3");
    EXPECT_EQ(alg_is_onethird(third), 1);
    EXPECT_EQ(alg_is_onethird(thirdReal), 1);
    EXPECT_EQ(alg_is_minus_twothird(minusTwoThird), 1);
    EXPECT_EQ(alg_is_twothird(minusTwoThird), 0);
    for (alg_expr_node* n : {third, thirdReal, minusTwoThird}) alg_delete(n);

    alg_expr_node* five = Int("5");
    alg_expr_node* minusFive = Int("-5");
    EXPECT_EQ(alg_sameas_byte(five, 5), 1);
    // The sign counts: -5 is not the same as the byte 5, but it is the minus of it.
    EXPECT_EQ(alg_sameas_byte(minusFive, 5), 0);
    EXPECT_EQ(alg_isminus_byte(minusFive, 5), 1);
    alg_expr_node* three = Int("3");
    EXPECT_EQ(alg_compare_to_byte(three, 100), -1);
    EXPECT_EQ(alg_compare_to_byte(three, 3), 0);
    // A null node compares as less, so -1 alone does not prove that there is a number.
    EXPECT_EQ(alg_compare_to_byte(nullptr, 1), -1);
    alg_expr_node* r = Real("3");
    EXPECT_EQ(alg_compare_to_byte(r, 1), 1);
    EXPECT_EQ(alg_is_integer_value(r), 1);
    // This value lies just below 1, close enough for the approximate test but not for the exact
    // one.
    alg_expr_node* approx = Real("0.999999999999");
    EXPECT_EQ(alg_is_real_approx_one(approx), 1);
    EXPECT_EQ(alg_is_real_one(approx), 0);
    for (alg_expr_node* n : {five, minusFive, three, r, approx}) alg_delete(n);
}

TEST_F(ConstantsTest, ImaginaryAndInfinity) {
    struct Case { alg_expr_node* n; int imaginary, i; };
    // An imaginary number needs a zero real part and a nonzero imaginary part. A real 0 serves as
    // the zero, but the negative zero does not, so that row fails although its imaginary part is
    // 2.
    Case cases[] = {
        {Cx(Int("0"), Int("0")), 0, 0},       {Cx(Int("0"), Rat("1", "2")), 1, 0},
        {Cx(negativeZero(), Int("2")), 0, 0}, {Cx(Real("0"), Int("-3")), 1, 0},
        {Cx(Int("0"), Int("1")), 1, 1},       {Cx(Int("1"), Int("1")), 0, 0},
        {Cx(Int("0"), Real("0")), 0, 0},
    };
    for (Case& c : cases) {
        EXPECT_EQ(alg_is_imaginary(c.n), c.imaginary) << Text(c.n);
        EXPECT_EQ(alg_is_i(c.n), c.i) << Text(c.n);
        alg_delete(c.n);
    }
    alg_expr_node* plus = alg_infinity();
    alg_expr_node* minus = alg_minus_infinity();
    alg_expr_node* none = alg_null_infinity();
    EXPECT_EQ(alg_is_infinity(plus), 1);
    EXPECT_EQ(alg_is_minus_infinity(minus), 1);
    EXPECT_EQ(alg_is_null_infinity(none), 1);
    EXPECT_EQ(alg_is_real_infinity(minus), 1);
    EXPECT_EQ(alg_is_real_infinity(none), 0);
    EXPECT_EQ(alg_contains_undef(plus), 0);
    // The infinity without a sign counts as undefined, while plus infinity does not. In a list, an
    // undefined element is enough.
    EXPECT_EQ(alg_contains_undef(none), 1);
    alg_expr_node* list = alg_create_binary(TAG_LIST, Int("1"), alg_create_tagged(TAG_UNDEFINED, 0));
    EXPECT_EQ(alg_contains_undef(list), 1);
    // This function takes the operand chain itself, here what follows the first element, and not a
    // whole tree.
    EXPECT_EQ(alg_llist_contains_infinity(list->rest), 0);
    for (alg_expr_node* n : {plus, minus, none, list}) alg_delete(n);
}

TEST_F(ConstantsTest, KindsOfNodes) {
    struct Case { alg_expr_node* n; int number, nonComplex, nonComplex2, exact, exactOrConst, container; };
    // The rows separate close relatives. A complex number is exact only while both parts are: 1+2i
    // passes as exact number or constant, but not with a real 1. Pi is no number, yet it passes
    // the second non-complex test and the exact-or-constant one.
    Case cases[] = {
        {Int("2"), 1, 1, 1, 1, 1, 0},
        {Real("2"), 1, 1, 1, 0, 0, 0},
        {Rat("1", "3"), 1, 1, 1, 1, 1, 0},
        {Cx(Int("1"), Int("2")), 1, 0, 0, 0, 1, 0},
        {Cx(Real("1"), Int("2")), 1, 0, 0, 0, 0, 0},
        {alg_pi(), 0, 0, 1, 0, 1, 0},
        {alg_create_binary(TAG_LESS, Sym("x"), Int("1")), 0, 0, 0, 0, 0, 1},
        {alg_create_binary(TAG_XOR, Sym("a"), Sym("b")), 0, 0, 0, 0, 0, 1},
        {alg_create_tagged(TAG_MATRIX, 0), 0, 0, 0, 0, 0, 1},
    };
    for (Case& c : cases) {
        const std::string t = Text(c.n);
        EXPECT_EQ(alg_is_number(c.n), c.number) << t;
        EXPECT_EQ(alg_is_non_complex_number(c.n), c.nonComplex) << t;
        EXPECT_EQ(alg_is_non_complex_number2(c.n), c.nonComplex2) << t;
        EXPECT_EQ(alg_is_exact_real_number(c.n), c.exact) << t;
        EXPECT_EQ(alg_is_exact_number_or_constant(c.n), c.exactOrConst) << t;
        EXPECT_EQ(alg_is_container(c.n), c.container) << t;
        alg_delete(c.n);
    }
    EXPECT_EQ(tag_is_inequality(74), 1);
    EXPECT_EQ(tag_is_inequality(70), 0);
    alg_expr_node* noSolution = alg_create_error_node(18);
    // The node counts as a solution and as a general equation type, but not as an equation itself.
    EXPECT_EQ(alg_is_eqn_solution_type(noSolution), 1);
    EXPECT_EQ(alg_is_general_eqn_type(noSolution), 1);
    EXPECT_EQ(alg_is_eqn_type(noSolution), 0);
    alg_delete(noSolution);
    alg_expr_node* notNode = alg_create_unary(TAG_NOT, Sym("a"));
    // The two logical tests differ on the unary not: only the first accepts it.
    EXPECT_EQ(alg_is_logical_operator(notNode), 1);
    EXPECT_EQ(alg_is_logical_operator2(notNode), 0);
    alg_delete(notNode);

    alg_expr_node* power = alg_create_binary(TAG_POWER, Int("2"), Int("-3"));
    EXPECT_EQ(alg_is_exact_number_or_constant_type(power), 1);
    // The comma expression deletes the old exponent first and then yields the new one, so the slot
    // never keeps a deleted node and the old exponent is not leaked. An integer exponent keeps
    // 2^-3 exact; with 1/2 the power no longer counts.
    power->rest->operand = (alg_delete(power->rest->operand), Rat("1", "2"));
    EXPECT_EQ(alg_is_exact_number_or_constant_type(power), 0);
    alg_expr_node* sum = alg_create_binary(TAG_PLUS, alg_pi(), Int("1"));
    EXPECT_EQ(alg_is_exact_number_or_constant_type(sum), 1);
    for (alg_expr_node* n : {power, sum}) alg_delete(n);
}

TEST_F(ConstantsTest, UnevaluatedFunctions) {
    // A null tree counts as unevaluated, so callers cannot take 1 as proof that a node exists.
    EXPECT_EQ(alg_is_unevaluated_function(nullptr), 1);
    EXPECT_EQ(alg_any_unevaluated_functions(nullptr), 1);
    alg_expr_node* lim = alg_create_unary(TAG_LIM, Sym("x"));
    // The sum gets its own copy of the limit, because both trees are deleted at the end.
    alg_expr_node* sum = alg_create_binary(TAG_PLUS, Int("1"), alg_copy(lim));
    EXPECT_EQ(alg_is_unevaluated_function(lim), 1);
    // The contains test looks below the root only: the limit alone gives 0, and the same limit
    // inside a sum gives 1.
    EXPECT_EQ(alg_contains_unevaluated_function(lim), 0);
    EXPECT_EQ(alg_contains_unevaluated_function(sum), 1);
    EXPECT_EQ(alg_any_unevaluated_functions(sum), 1);
    alg_expr_node* plain = alg_create_binary(TAG_PLUS, Int("1"), Sym("x"));
    EXPECT_EQ(alg_any_unevaluated_functions(plain), 0);
    for (alg_expr_node* n : {lim, sum, plain}) alg_delete(n);
}

TEST_F(ConstantsTest, IntegerValuedRealsBecomeIntegers) {
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    alg_append(list, Real("3"));
    alg_append(list, Real("2.5"));
    alg_append(list, Int("7"));
    // The index starts at 0, and the result says whether that operand is an integer afterwards: 3
    // is converted, 2.5 stays, 7 already was one, and index 3 is past the end and gives 0.
    EXPECT_EQ(alg_make_integer_value(list, 0), 1);
    EXPECT_EQ(alg_make_integer_value(list, 1), 0);
    EXPECT_EQ(alg_make_integer_value(list, 2), 1);
    EXPECT_EQ(alg_make_integer_value(list, 3), 0);
    EXPECT_EQ(Text(list), "(list 3 2.5 7)");
    // The tag has to be checked as well, since a whole real prints without a decimal point and the
    // text alone would not show the conversion.
    EXPECT_EQ(list->first->tag, TAG_INTEGER);
    alg_append(list, Cx(Real("4"), Real("-1")));
    // The returned tree replaces the old pointer. This version covers every operand and also
    // reaches into the parts of a complex number.
    list = alg_make_integer_values(list);
    EXPECT_EQ(Text(list), "(list 3 2.5 7 (c 4 -1))");
    EXPECT_EQ(alg_operand(list, 4)->first->tag, TAG_INTEGER);
    alg_delete(list);
}

TEST_F(ConstantsTest, TestsAsTheModeSeesThem) {
    // The sum is passed unevaluated, so the test must work out its value: the two terms cancel to
    // zero.
    alg_expr_node* tiny = alg_create_binary(TAG_PLUS, Real("1E-12"), Real("-1E-12"));
    EXPECT_EQ(alg_is_zero_in_this_mode(tiny), 1);
    alg_delete(tiny);
    // The imaginary part of 1E-13 is small enough to be ignored here, so the number counts as one.
    alg_expr_node* noisyOne = Cx(Real("1"), Real("1E-13"));
    EXPECT_EQ(alg_is_numeric_one_in_this_mode(noisyOne), 1);
    EXPECT_EQ(Text(noisyOne), "(c 1 1E-13)");  // the argument stays
    alg_delete(noisyOne);
    alg_expr_node* minusOne = Int("-1");
    EXPECT_EQ(alg_is_minus_one_in_this_mode(minusOne), 1);
    alg_delete(minusOne);

    // With the variable in it, the question is whether e = 0 has a solution.
    alg_expr_node* x = Sym("x");
    alg_expr_node* linear = alg_create_binary(TAG_PLUS, Sym("x"), Int("1"));
    EXPECT_EQ(alg_is_one_in_this_mode(linear, x), 0);
    EXPECT_EQ(Text(linear), "(+ x 1)");  // the argument stays
    alg_expr_node* one = Int("1");
    // A constant 1 is still recognized when a variable is given, and the variable may also be
    // null, as the next check shows.
    EXPECT_EQ(alg_is_one_in_this_mode(one, x), 1);
    EXPECT_EQ(alg_is_one_in_this_mode(linear, nullptr), 0);
    alg_delete(one);
    alg_delete(linear);
    alg_delete(x);
}
