/*
 * Checks the conversions between expression trees, decimal values (obcd), complex pairs of them
 * (cbcd) and the flat byte form of a tree. The fixture helpers take ownership of a tree, convert
 * it, free it and return the outcome as text, so an expectation can build its tree in place.
 * Conversions that can fail return a status, where 0 means the output holds a value and other
 * codes name the failure. Special values such as true, infinity and undef count as values, not as
 * failures.
 */
#include "cas/kernel/BcdTrees.h"

#include <gtest/gtest.h>

#include "cas/support/NumericFixture.h"
#include "numbers/Cal.h"

using namespace castest;
using bcdtest::T;
using bcdtest::X;

namespace {

class BcdTrees : public NumericTest {
protected:
    static alg_expr_node* Err(int code) { return alg_create_error_node(code); }
    static alg_expr_node* Tag(uint8_t tag) { return alg_create_tagged(tag, 0); }
    // The special value of a tree (freed), or "none".
    static std::string Special(alg_expr_node* t, int (*conv)(const alg_expr_node*, obcd*) = special_convert_OBCD) {
        // The value is turned into text after the tree is gone, so a converter must write a
        // self-contained result into v. A nonzero return means that a special value was found.
        obcd v{};
        const int found = conv(t, &v);
        alg_delete(t);
        return found ? T(v) : "none";
    }
    // expression_convert_OBCD3 with x and y: "status value".
    static std::string Rounded(alg_expr_node* t) {
        // The -7 is a marker: a conversion that reports 0 without writing its result shows up as
        // "0 -7". The tree goes in by address, so the delete below frees whatever t points to
        // after the call.
        obcd v = X("-7");
        const int st = expression_convert_OBCD2(&t, &v);
        alg_delete(t);
        return std::to_string(st) + (st ? "" : " " + T(v));
    }
    // Same scheme for both parts. With -7 preset in the imaginary part too, "0 1.5 0" proves that
    // converting a real number writes the zero.
    static std::string Complex(alg_expr_node* t) {
        cbcd v = Cb("-7", "-7");
        const int st = expression_convert_CBCD(t, &v);
        alg_delete(t);
        return std::to_string(st) + (st ? "" : " " + T(v.re) + " " + T(v.im));
    }
};

TEST_F(BcdTrees, BcdValuesBecomeNodes) {
    struct Case {
        const char* value;
        const char* node;
        int status;
    };
    // An error value gives no node, only a status: err17 keeps its own number, while err31 and
    // err0 both become 33. Undef is no error here and gets a node with status 0.
    const Case cases[] = {
        {"true", "#212", 0},   {"false", "#211", 0},   {"+inf", "(inf 1)", 0}, {"-inf", "(inf -1)", 0},
        {"2.5", "2.5", 0},     {"undef", "#85", 0},    {"err31", "null", 33},  {"err0", "null", 33},
        {"err17", "null", 17},
    };
    for (const Case& c : cases) {
        // Starts at -1 so that success has to store 0.
        int status = -1;
        alg_expr_node* n = convert_OBCD_to_expression(X(c.value), &status);
        // Leaves with a tag above TAG_STRING are shown by number, so true reads "#212". The null
        // test comes first because error values produce no node, and Text then prints "null".
        std::string text = n && alg_is_leaf(n) && n->tag > TAG_STRING ? "#" + std::to_string(n->tag) : Text(n);
        alg_delete(n);
        EXPECT_EQ(text, c.node) << c.value;
        EXPECT_EQ(status, c.status) << c.value;
    }
}

TEST_F(BcdTrees, TrueGoesToTheTrueNodeAndBack) {
    int status = -1;
    EXPECT_EQ(Special(convert_OBCD_to_expression(X("true"), &status)), "true");
    EXPECT_EQ(Special(convert_OBCD_to_expression(X("-inf"), &status)), "-inf");
}

// An ordinary number gives "none", since only special values are recognised here. A comparison
// counts once it can be decided: 1 < 2 is true, but x < 2 stays open.
TEST_F(BcdTrees, SpecialTrees) {
    EXPECT_EQ(Special(Err(296)), "true");
    EXPECT_EQ(Special(Err(297)), "false");
    EXPECT_EQ(Special(Err(18)), "false");
    EXPECT_EQ(Special(Tag(TAG_NO_SOLUTION)), "false");
    EXPECT_EQ(Special(Tag(TAG_FALSE)), "false");
    EXPECT_EQ(Special(alg_null_infinity()), "undef");
    EXPECT_EQ(Special(Tag(TAG_UNDEFINED)), "undef");
    EXPECT_EQ(Special(Err(251)), "undef");
    EXPECT_EQ(Special(N(TAG_LESS, {Int("1"), Int("2")})), "true");
    EXPECT_EQ(Special(N(TAG_LESS, {Sym("x"), Int("2")})), "none");
    EXPECT_EQ(Special(Real("3")), "none");
    // A fatal error is no value but a failure, reported by its code.
    EXPECT_EQ(Special(Err(15)), "none");
    // Factorials, delta and heaviside without symbols only in the second form.
    EXPECT_EQ(Special(N(TAG_FACTORIAL, {Int("-1")})), "none");
    EXPECT_EQ(Special(N(TAG_FACTORIAL, {Int("-1")}), special_convert_OBCD2), "undef");
    EXPECT_EQ(Special(N(226, {Real("0")}), special_convert_OBCD2), "undef");
    EXPECT_EQ(Special(N(TAG_FACTORIAL, {Sym("x")}), special_convert_OBCD2), "none");
}

TEST_F(BcdTrees, SpecialChecks) {
    // Each tree matches the entry of the same index in both tables. The complex number with two
    // real parts is the one case where the answers differ; an integer part makes both checks
    // refuse it.
    alg_expr_node* trees[] = {Real("1"), Cx(Real("1"), Real("2")), Cx(Int("1"), Real("2")), Tag(TAG_TRUE), Sym("x")};
    const int asReal[] = {1, 0, 0, 1, 0};
    const int asComplex[] = {1, 1, 0, 1, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(check_special_convert_OBCD(trees[i]), asReal[i]) << i;
        EXPECT_EQ(check_special_convert_CBCD(trees[i]), asComplex[i]) << i;
        alg_delete(trees[i]);
    }
}

TEST_F(BcdTrees, PlainConversionStatuses) {
    struct Case {
        alg_expr_node* tree;
        int status;
        const char* value;
    };
    // This conversion refuses a complex number with 17 even if its imaginary part is zero, unlike
    // the rounded conversion tested below. A free symbol gives 65 and the constant pi 27.
    const Case cases[] = {
        {Real("2.25"), 0, "2.25"},
        {Tag(TAG_UNDEFINED), 0, "undef"},
        {Cx(Real("1"), Real("0")), 17, ""},
        {alg_create_unary(TAG_INFINITY, Cx(Real("1"), Real("1"))), 17, ""},
        {Err(15), 15, ""},
        {N(TAG_PLUS, {Sym("x"), Int("1")}), 65, ""},
        {alg_pi(), 27, ""},
    };
    for (const Case& c : cases) {
        obcd v = X("-7");
        // The tree is only borrowed, and the failure message prints it, so it is deleted at the
        // end of the pass.
        EXPECT_EQ(expression_convert_OBCD(c.tree, &v), c.status) << Text(c.tree);
        if (c.status == 0) {
            EXPECT_EQ(T(v), c.value);
        }
        alg_delete(c.tree);
    }
}

TEST_F(BcdTrees, RoundedConversion) {
    // The last of the 15 digits is rounded away. The complex conversion below keeps the same
    // number in full.
    EXPECT_EQ(Rounded(Real("1.00000000000001")), "0 1");
    // Only an exactly zero imaginary part makes a complex number real; even 1E-20 is refused.
    EXPECT_EQ(Rounded(Cx(Real("2.5"), Real("1E-20"))), "17");
    EXPECT_EQ(Rounded(Cx(Real("2.5"), Real("0"))), "0 2.5");
    // An infinity around a real-valued complex direction takes its sign.
    EXPECT_EQ(Rounded(alg_create_unary(TAG_INFINITY, Cx(Real("3"), Real("0")))), "0 +inf");
    EXPECT_EQ(Rounded(alg_create_unary(TAG_INFINITY, Cx(Real("-3"), Real("0")))), "0 -inf");
    EXPECT_EQ(Rounded(alg_create_unary(TAG_INFINITY, Cx(Real("0"), Real("0")))), "0 undef");
    EXPECT_EQ(Rounded(alg_create_unary(TAG_INFINITY, Cx(Real("1"), Real("2")))), "17");
    EXPECT_EQ(Rounded(N(TAG_FACTORIAL, {Int("-1")})), "0 undef");
    EXPECT_EQ(Rounded(Err(15)), "15");
    EXPECT_EQ(Rounded(N(TAG_EQUAL, {Sym("x"), Int("1")})), "43");
    // Only the two names left: no number; any other symbol: undefined variable.
    EXPECT_EQ(Rounded(N(TAG_PLUS, {Sym("x"), Sym("y")})), "27");
    EXPECT_EQ(Rounded(N(TAG_PLUS, {Sym("x"), Sym("z")})), "65");
    EXPECT_EQ(Rounded(alg_pi()), "27");
}

TEST_F(BcdTrees, ComplexConversion) {
    EXPECT_EQ(Complex(Real("1.5")), "0 1.5 0");
    EXPECT_EQ(Complex(Cx(Real("1.00000000000001"), Real("-2"))), "0 1.00000000000001 -2");
    // A special value goes into the real part, and the imaginary part becomes 0.
    EXPECT_EQ(Complex(Tag(TAG_TRUE)), "0 true 0");
    EXPECT_EQ(Complex(N(TAG_FACTORIAL, {Int("-1")})), "0 undef 0");
    EXPECT_EQ(Complex(N(TAG_LESS, {Sym("x"), Int("1")})), "43");
    EXPECT_EQ(Complex(N(TAG_PLUS, {Sym("x"), Int("1")})), "65");
    EXPECT_EQ(Complex(Err(17)), "17");
}

TEST_F(BcdTrees, FlatTreesOfBcdValuesAndBack) {
    cbcd value = Cb("2", "-3");
    unsigned char* flat = nullptr;
    // The last argument selects the work: 1 builds a flat tree from both parts, 2 from the real
    // part alone, and 0 reads a flat tree back into the value.
    ASSERT_EQ(convert_flat_cbcd(&flat, &value, 1), 0);
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(Hex(std::vector<uint8_t>(flat, flat + alg_get_size_flat(flat))),
              Hex(FlatOf(Cx(Real("2"), Real("-3")))));
    cbcd back = Cb("0", "0");
    EXPECT_EQ(convert_flat_cbcd(&flat, &back, 0), 0);
    EXPECT_EQ(T(back.re), "2");
    EXPECT_EQ(T(back.im), "-3");

    unsigned char* realOnly = nullptr;
    ASSERT_EQ(convert_flat_cbcd(&realOnly, &value, 2), 0);
    EXPECT_EQ(Hex(std::vector<uint8_t>(realOnly, realOnly + alg_get_size_flat(realOnly))), Hex(FlatOf(Real("2"))));

    // A failing part builds nothing.
    unsigned char* untouched = nullptr;
    cbcd bad = Cb("1", "err31");
    EXPECT_EQ(convert_flat_cbcd(&untouched, &bad, 1), 33);
    EXPECT_EQ(untouched, nullptr);
}

TEST_F(BcdTrees, FlatTreesEvaluatedToBcdValues) {
    struct Case {
        alg_expr_node* tree;
        int status;
        const char* re;
    };
    const Case cases[] = {
        {Rat("1", "3"), 0, "3.33333333333333E-1"},
        {N(TAG_PLUS, {N(TAG_POWER, {Int("2"), Int("10")}), Int("1")}), 0, "1.025E3"},
        {N(TAG_PLUS, {Sym("x"), Int("1")}), 65, ""},
        {Tag(TAG_TRUE), 0, "true"},
        {N(TAG_LESS, {Sym("x"), Int("1")}), 43, ""},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = FlatOf(c.tree);
        // The vector keeps owning the bytes; flat merely points into them, so bytes must outlive
        // the call.
        unsigned char* flat = bytes.data();
        cbcd v = Cb("-7", "-7");
        EXPECT_EQ(convert_flat_cbcd(&flat, &v, 0), c.status) << Hex(bytes);
        if (c.status == 0) {
            EXPECT_EQ(T(v.re), c.re);
        }
    }
}

TEST_F(BcdTrees, DamagedFlatDataIsAStatusAndTheContextIsReset) {
    std::vector<uint8_t> bytes = FlatOf(N(TAG_PLUS, {Int("1"), Int("2")}));
    bytes[3] = 0x7F;  // an operand count far beyond the data
    unsigned char* flat = bytes.data();
    cbcd v = Cb("0");
    // The flags are raised first so that the zeros expected afterwards prove a reset. Starting
    // from 0, the test would pass even if the failing call left them alone.
    set_to_frac_flag(1);
    set_output_as_is_flag(1);
    alg_set_graph_calc_ok();
    // Any nonzero status will do, as the test does not fix which code damaged data produces.
    EXPECT_NE(convert_flat_cbcd(&flat, &v, 0), 0);
    EXPECT_EQ(get_to_frac_flag(), 0);
    EXPECT_EQ(get_output_as_is_flag(), 0);
    EXPECT_EQ(alg_get_graph_calc_ok(), 0);
    EXPECT_EQ(has_error_set(), 0);
}

} // namespace
