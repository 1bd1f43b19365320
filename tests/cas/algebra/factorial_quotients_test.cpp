#include <gtest/gtest.h>

#include "cas/algebra/FactorialQuotients.h"
#include "cas/kernel/Evaluator.h"
#include "cas/support/EntryFixture.h"

using namespace castest;
using FactorialQuotientsTest = EntryTest;

// Guards the grouping of factorials whose arguments differ by integers,
// by an integer term or by the difference test, and what stays ungrouped.
TEST_F(FactorialQuotientsTest, Groups) {
    ExpectRows({
        {"simplify((n+2)!/n!)", "(* (+ 1 n) (+ 2 n))", "(* (+ 1 n) (+ 2 n))"},
        {"simplify(n!/(n-1)!)", "n", "n"},
        {"simplify((n+1)!*n!)", "(* (^ (+ 1 n) -1) (^ (#33 (+ 1 n)) 2))", "(* (^ (+ 1 n) -1) (^ (#33 (+ 1 n)) 2))"},
        {"simplify((x+3/2)!/(x+1/2)!)", "(+ 3/2 x)", "(+ 3/2 x)"},
        {"simplify(n!*m!)", "(* (#33 n) (#33 m))", "(* (#33 n) (#33 m))"},
    });
}

// Guards the pass alone: a single factorial is rebuilt as it was, a
// non-integer power of a factorial is not grouped, neither is a partner
// with an exponent past 32767.
TEST_F(FactorialQuotientsTest, Ungrouped) {
    auto fact = [](alg_expr_node* a) { return N(TAG_FACTORIAL, {a}); };
    auto n1 = [] { return N(TAG_PLUS, {Int("1"), Sym("n")}); };
    alg_expr_node* single = alg_evaluate(N(TAG_TIMES, {Sym("y"), fact(Sym("n"))}));
    const std::string singleText = Text(single);
    EXPECT_EQ(TextFree(alg_simplify_factorial(single)), singleText);
    alg_expr_node* half = alg_evaluate(N(TAG_TIMES, {N(TAG_POWER, {fact(n1()), Rat("1", "2")}), fact(Sym("n"))}));
    const std::string halfText = Text(half);
    EXPECT_EQ(TextFree(alg_simplify_factorial(half)), halfText);
    // The partner after n! is raised past 32767: the product stays (the
    // pass keeps the factors' order).
    alg_expr_node* big = N(TAG_TIMES, {fact(Sym("n")), N(TAG_POWER, {fact(n1()), Int("40000")})});
    const std::string bigText = Text(big);
    EXPECT_EQ(TextFree(alg_simplify_factorial(big)), bigText);
}
