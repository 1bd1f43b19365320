#include "cas/kernel/NumericSubstitution.h"

#include <gtest/gtest.h>

#include <vector>

#include "cas/kernel/BcdTrees.h"
#include "cas/support/NumericFixture.h"
#include "numbers/Cal.h"

using namespace castest;
using bcdtest::T;
using bcdtest::X;

namespace {

class NumericSubstitution : public NumericTest {
protected:
    static alg_expr_node* With(alg_expr_node* e, alg_expr_node* condition) {
        return N(TAG_WITH, {e, condition});
    }
    // The value at var = value through the given entry point: "status re".
    static std::string At(alg_expr_node* expr, const std::string& value,
                          int (*entry)(const unsigned char*, const unsigned char*, cbcd*) = Cbcd_expression_substitute,
                          const char* var = "x") {
        std::vector<uint8_t> e = FlatOf(expr);
        std::vector<uint8_t> v = FlatOf(Sym(var));
        cbcd z = Cb(value);
        const int st = entry(e.data(), v.data(), &z);
        return std::to_string(st) + " " + T(z.re);
    }
    // expression_substitute inside a frame: the result's text, or "status N".
    static std::string Tree(alg_expr_node* expr, const char* var, alg_expr_node* value) {
        std::vector<uint8_t> e = FlatOf(expr);
        std::string out;
        const int code = alg_run_guarded([&] {
            int st = -1;
            alg_expr_node* r = expression_substitute(e.data(), var, value, 0, &st, 0, 0, 0);
            out = r ? Text(r) : "status " + std::to_string(st);
            alg_delete(r);
        });
        return code ? "raised " + std::to_string(code) : out;
    }
};

TEST_F(NumericSubstitution, PolynomialAtAPoint) {
    alg_expr_node* xSquaredPlusOne = N(TAG_PLUS, {N(TAG_POWER, {Sym("x"), Int("2")}), Int("1")});
    EXPECT_EQ(At(alg_copy(xSquaredPlusOne), "2"), "0 5");
    EXPECT_EQ(At(alg_copy(xSquaredPlusOne), "-1.5"), "0 3.25");
    EXPECT_EQ(At(xSquaredPlusOne, "2", Cbcd_expression_substituteSolve), "0 5");
    // Exact first: 2 stays an integer, so 1/3 is added exactly.
    EXPECT_EQ(At(N(TAG_PLUS, {N(TAG_POWER, {Sym("x"), Int("2")}), Rat("1", "3")}), "2",
                 Cbcd_expression_substituteExact),
              "0 4.33333333333333");
}

// The rounded sums take a difference below the 13th digit of its terms for
// exactly 0; the solvers' second look keeps its digits and names the term
// that cancelled, and leaves the sums rounded after it.
TEST_F(NumericSubstitution, FullSumsKeepWhatTheRoundedOnesCancel) {
    alg_expr_node* sinMinusX = N(TAG_PLUS, {N(TAG_SIN, {Sym("x")}), N(TAG_TIMES, {Int("-1"), Sym("x")})});
    EXPECT_EQ(At(alg_copy(sinMinusX), "1.4474E-6", Cbcd_expression_substituteSolve), "0 0");
    std::vector<uint8_t> e = FlatOf(sinMinusX);
    std::vector<uint8_t> v = FlatOf(Sym("x"));
    cbcd z = Cb("1.4474E-6");
    obcd cancelled{};
    ASSERT_EQ(Cbcd_expression_substituteFull(e.data(), v.data(), &z, &cancelled), 0);
    // sin(1.4474E-6) to 15 digits is 1.44739999999949E-6.
    EXPECT_EQ(T(z.re), "-5.1E-19");
    EXPECT_EQ(T(cancelled), "1.4474E-6");
    // Nothing cancelled: the term is 0.
    z = Cb("0.5");
    ASSERT_EQ(Cbcd_expression_substituteFull(e.data(), v.data(), &z, &cancelled), 0);
    EXPECT_EQ(T(cancelled), "0");
    z = Cb("1.4474E-6");
    EXPECT_EQ(Cbcd_expression_substituteSolve(e.data(), v.data(), &z), 0);
    EXPECT_EQ(T(z.re), "0");
}

TEST_F(NumericSubstitution, ConditionsOfTheWithOperator) {
    alg_expr_node* positive = With(Sym("x"), N(TAG_GREATER, {Sym("x"), Int("0")}));
    EXPECT_EQ(Tree(alg_copy(positive), "x", Real("-1")), "(#85)");  // the Undefined marker
    EXPECT_EQ(At(alg_copy(positive), "-1"), "0 undef");
    EXPECT_EQ(At(positive, "2"), "0 2");
    // A relation as the expression is no graph function.
    EXPECT_EQ(At(With(N(TAG_EQUAL, {Sym("x"), Int("1")}), N(TAG_GREATER, {Sym("x"), Int("0")})), "1"), "2 err2");
    // Neither a relation nor a logical operator.
    EXPECT_EQ(At(With(Sym("x"), Sym("x")), "1"), "2 err2");
}

TEST_F(NumericSubstitution, AtMostFourConditions) {
    auto nested = [](int n) {
        alg_expr_node* e = Sym("x");
        for (int i = 0; i < n; ++i) e = With(e, N(TAG_GREATER, {Sym("x"), Int(std::to_string(-i))}));
        return e;
    };
    EXPECT_EQ(At(nested(4), "3"), "0 3");
    EXPECT_EQ(At(nested(5), "3"), "2 err2");
}

TEST_F(NumericSubstitution, ConditionsOnThePartnerAreCheckedAgainstTheResult) {
    // y = x^2 - 5 | y > 0
    alg_expr_node* f = With(N(TAG_PLUS, {N(TAG_POWER, {Sym("x"), Int("2")}), Int("-5")}),
                            N(TAG_GREATER, {Sym("y"), Int("0")}));
    EXPECT_EQ(At(alg_copy(f), "2"), "0 undef");
    EXPECT_EQ(At(f, "3"), "0 4");
}

TEST_F(NumericSubstitution, RelationsEvaluateToTruthValues) {
    EXPECT_EQ(Tree(N(TAG_EQUAL, {Sym("x"), Int("1")}), "x", Real("2")), "(#211)");
    EXPECT_EQ(Tree(N(TAG_EQUAL, {Sym("x"), Int("1")}), "x", Real("1")), "(#212)");
}

TEST_F(NumericSubstitution, ListsAreSubstitutedElementByElement) {
    EXPECT_EQ(Tree(N(TAG_LIST, {Sym("x"), N(TAG_TIMES, {Int("2"), Sym("x")})}), "x", Real("1.5")), "(list 1.5 3)");
    // A list that carries conditions is refused.
    EXPECT_EQ(Tree(N(TAG_LIST, {With(Sym("x"), N(TAG_GREATER, {Sym("x"), Int("0")}))}), "x", Real("1")), "status 2");
}

TEST_F(NumericSubstitution, NamesOfNineCharactersAreRefused) {
    EXPECT_EQ(Tree(Sym("x"), "abcdefghi", Real("1")), "status 39");
    EXPECT_EQ(Tree(Sym("abcdefgh"), "abcdefgh", Real("1")), "1");
}

TEST_F(NumericSubstitution, FactorialExpressionsGiveUndefinedValuesInsteadOfErrors) {
    EXPECT_EQ(At(N(TAG_FACTORIAL, {Sym("x")}), "-1"), "0 undef");
}

TEST_F(NumericSubstitution, NonRealResultsBecomeUndefined) {
    // x^(1/2) at -1 with complex results off: a fatal 17 makes the value undefined.
    set_complex_result_ok(0);
    EXPECT_EQ(At(N(TAG_POWER, {Sym("x"), Rat("1", "2")}), "-1"), "0 undef");
}

TEST_F(NumericSubstitution, FailuresAreErrorValuesAndFlagsComeBack) {
    std::vector<uint8_t> v = FlatOf(Sym("x"));
    cbcd z = Cb("1");
    EXPECT_EQ(Cbcd_expression_substitute(nullptr, v.data(), &z), 2);
    EXPECT_EQ(T(z.re), "err2");
    EXPECT_EQ(get_decimal_calc_ok(), 0);

    std::vector<uint8_t> e = FlatOf(N(TAG_PLUS, {Sym("x"), Int("1")}));
    z = Cb("1");
    {
        PendingBreak pending;
        EXPECT_EQ(Cbcd_expression_substitute(e.data(), v.data(), &z), 1);
    }
    EXPECT_EQ(T(z.re), "err1");
    EXPECT_EQ(get_decimal_calc_ok(), 0);
    EXPECT_EQ(has_error_set(), 0);

    // An error value as the point.
    z = Cb("err31");
    EXPECT_EQ(Cbcd_expression_substitute(e.data(), v.data(), &z), 33);

    // Another variable stays a symbol: undefined variable.
    z = Cb("1");
    std::vector<uint8_t> other = FlatOf(N(TAG_PLUS, {Sym("x"), Sym("q")}));
    EXPECT_EQ(Cbcd_expression_substitute(other.data(), v.data(), &z), 65);
}

TEST_F(NumericSubstitution, GraphFlagIsClearedDuringTheEvaluationAndSetAgain) {
    alg_set_graph_calc_ok();
    EXPECT_EQ(At(N(TAG_PLUS, {Sym("x"), Int("1")}), "1"), "0 2");
    EXPECT_EQ(alg_get_graph_calc_ok(), 1);
    EXPECT_EQ(get_not_eval_piecewise(), 0);
    alg_clear_graph_calc_ok();
}

} // namespace
