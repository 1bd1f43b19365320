/*
 * Hands alg_solve_inequality a relation whose two sides are evaluated but which is itself built
 * unevaluated, and compares the printed answer with a list of relations assembled by hand.
 * Comparison is by text, so the order of the intervals and the side x stands on both count.
 */
#include "cas/solve/Inequalities.h"

#include <gtest/gtest.h>

#include <string>

#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/support/StartedCasFixture.h"

using namespace castest;

namespace {

class Inequalities : public StartedCasTest {
protected:
    static alg_expr_node* E(const char* text) { return EvalText(text); }
    static std::string T(const char* text) { return TextFree(E(text)); }
    static alg_expr_node* Raw(uint8_t tag, alg_expr_node* a, alg_expr_node* b) { return alg_create_binary(tag, a, b); }
    // The relation passes to the solver, while x is only lent to it and is freed here after the
    // call.
    static std::string Solve(uint8_t tag, const char* left, const char* right) {
        alg_expr_node* x = Sym("x");
        std::string s = TextFree(alg_solve_inequality(Raw(tag, E(left), E(right)), x));
        alg_delete(x);
        return s;
    }
    static std::string List(std::initializer_list<alg_expr_node*> items) {
        alg_expr_node* l = alg_create_tagged(TAG_LIST, 0);
        for (alg_expr_node* i : items) alg_append(l, i);
        return TextFree(l);
    }
};

// Guards against inequalities answered with the wrong intervals, and
// against identities and contradictions shown as intervals.
TEST_F(Inequalities, OneSymbol) {
    alg_expr_node* x = Sym("x");
    auto X = [&] { return alg_copy(x); };
    EXPECT_EQ(Solve(TAG_GREATER, "1/x", "0"), List({Raw(TAG_GREATER, X(), alg_zero())}));
    // The left side is 0 for every x, so 0>=0 holds everywhere and is answered as x=x; the strict
    // 0>0 below never holds and gives the empty list.
    EXPECT_EQ(Solve(TAG_GREATER_EQUAL, "x-x", "0"), List({Raw(TAG_EQUAL, X(), X())}));
    EXPECT_EQ(Solve(TAG_GREATER, "x-x", "0"), T("{}"));
    EXPECT_EQ(Solve(TAG_LESS, "2*x", "6"), List({Raw(TAG_LESS, X(), E("3"))}));
    // The zero 1 is included and the pole -2 is not: x=-3 gives 4, x=0 gives -1/2, x=2 gives 1/4.
    EXPECT_EQ(Solve(TAG_GREATER_EQUAL, "(x-1)/(x+2)", "0"),
              List({Raw(TAG_LESS, X(), E("-2")), Raw(TAG_LESS_EQUAL, alg_one(), X())}));
    alg_delete(x);
}

// Guards against a coefficient of unknown sign used to divide, which could
// reverse the inequality.
TEST_F(Inequalities, SeveralSymbols) {
    alg_expr_node* x = Sym("x");
    EXPECT_EQ(Solve(TAG_GREATER, "a*x", "b"), List({Raw(TAG_GREATER, E("a*x"), E("b"))}));
    EXPECT_EQ(Solve(TAG_GREATER, "2*x-b", "0"), List({Raw(TAG_GREATER, alg_copy(x), E("b/2"))}));
    // Dividing by -2 turns the relation round: with b=6, -2*x+6>0 means x<3.
    EXPECT_EQ(Solve(TAG_GREATER, "-2*x+b", "0"), List({Raw(TAG_LESS, alg_copy(x), E("b/2"))}));
    alg_delete(x);
}

// Guards against an infinity taken as a number.
TEST_F(Inequalities, Infinity) {
    alg_expr_node* x = Sym("x");
    alg_expr_node* r = alg_solve_inequality(Raw(TAG_LESS, alg_copy(x), alg_infinity()), x);
    EXPECT_TRUE(alg_contains_error_number(r, 251)) << Text(r);
    alg_delete(r);
    alg_delete(x);
}

} // namespace
