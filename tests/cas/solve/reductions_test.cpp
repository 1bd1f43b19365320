#include "cas/solve/Reductions.h"

#include <gtest/gtest.h>

#include <string>

#include "cas/algebra/Expansion.h"
#include "cas/kernel/Constants.h"
#include "cas/solve/LogExpEquations.h"
#include "cas/support/StartedCasFixture.h"

using namespace castest;

namespace {

class Reductions : public StartedCasTest {
protected:
    static alg_expr_node* E(const char* text) { return EvalText(text); }
    static std::string T(const char* text) { return TextFree(E(text)); }
    // The working lists after one reduction of eq = 0 in x.
    struct Lists {
        std::string solutions;
        std::string pending;
        std::string conditions;
        int nonpolynomial = 0;
    };
    static Lists Reduce(const char* eq, int budget = 0, int pass = 0, bool expandPending = false) {
        alg_expr_node* x = Sym("x");
        alg_expr_node* solutions = alg_create_tagged(TAG_LIST, 0);
        alg_expr_node* pending = alg_create_tagged(TAG_LIST, 0);
        alg_expr_node* conditions = alg_create_tagged(TAG_LIST, 0);
        Lists out;
        alg_reduce_transcendentals(E(eq), x, &solutions, &pending, &out.nonpolynomial, budget, &conditions, pass);
        out.solutions = TextFree(solutions);
        out.pending = TextFree(expandPending ? alg_expand(pending) : pending);
        out.conditions = TextFree(conditions);
        alg_delete(x);
        return out;
    }
};

// Guards against sign cases that lose a root or keep one that breaks its
// sign condition, and against identities answered as points.
TEST_F(Reductions, AbsoluteValues) {
    Lists r = Reduce("abs(x-1)-x");
    EXPECT_EQ(r.solutions, T("{x=1/2}"));
    EXPECT_EQ(r.nonpolynomial, 1);
    r = Reduce("abs(x)-x");
    EXPECT_EQ(r.solutions, TextFree(N(TAG_LIST, {alg_create_binary(TAG_GREATER_EQUAL, Sym("x"), alg_zero())})));
    // Complex values, variables not assumed real: no case splitting.
    SetGSETUP_FLAG(GSETUP_COMPLEX, 2);
    alg_set_variablereal(0);
    r = Reduce("abs(x)-x-1");
    SetGSETUP_FLAG(GSETUP_COMPLEX, 0);
    EXPECT_EQ(r.solutions, TextFree(N(TAG_LIST, {alg_create_binary(TAG_EQUAL, E("abs(x)-x-1"), alg_zero())})));
    EXPECT_EQ(r.nonpolynomial, 0);
}

// Guards against a squared radical equation without its condition, and an
// equation dropped from the answer when the root has no single value.
TEST_F(Reductions, Radicals) {
    Lists r = Reduce("x^(1/2)-x+2", 0, 0, true);
    EXPECT_EQ(r.pending, T("{-x^2+5*x-4}"));
    EXPECT_EQ(r.conditions, TextFree(N(TAG_LIST, {alg_create_binary(TAG_GREATER_EQUAL, Sym("x"), alg_zero())})));
    EXPECT_EQ(r.nonpolynomial, 1);
    EXPECT_EQ(r.solutions, T("{}"));
}

// Guards against the half-angle substitution losing the family at u = pi.
TEST_F(Reductions, SinesAndCosines) {
    Lists r = Reduce("sin(x)+cos(x)+1");
    EXPECT_NE(r.solutions.find("#98"), std::string::npos) << r.solutions;
    EXPECT_NE(r.pending, T("{}"));
    r = Reduce("sin(x)+cos(x)-1");
    EXPECT_EQ(r.solutions, T("{}"));
    EXPECT_NE(r.pending, T("{}"));
}

// Guards against logarithm equations exponentiated without the conditions
// of their arguments.
TEST_F(Reductions, Logarithms) {
    Lists r = Reduce("ln(x)+ln(x-1)", 0, 0, true);
    EXPECT_EQ(r.pending, T("{(x-1)*x-1}"));
    EXPECT_EQ(r.nonpolynomial, 1);
    EXPECT_NE(r.conditions, T("{}"));
}

// Guards against expansions that change a value or miss a kernel merge.
TEST_F(Reductions, Expansions) {
    alg_expr_node* x = Sym("x");
    alg_expr_node* conds = alg_create_tagged(TAG_LIST, 0);
    EXPECT_EQ(TextFree(alg_log_expand(E("ln(x^2)"), x, &conds, 0)), T("2*ln(x)"));
    EXPECT_EQ(TextFree(alg_log_expand(E("ln(x^(1/2))"), x, &conds, 0)), T("ln(x^(1/2))"));
    EXPECT_EQ(TextFree(alg_log_expand(E("ln(2*x)"), x, &conds, 0)), T("ln(2)+ln(x)"));
    alg_delete(conds);
    // 8^x = (2^x)^3; 6^x keeps its base.
    alg_expr_node* p = alg_power_expand(E("8^x"));
    ASSERT_EQ(p->tag, TAG_POWER);
    EXPECT_EQ(Text(p->first), T("2^x"));
    EXPECT_EQ(Text(p->rest->operand), "3");
    alg_delete(p);
    EXPECT_EQ(TextFree(alg_power_expand(E("6^x"))), T("6^x"));
    alg_delete(x);
}

} // namespace
