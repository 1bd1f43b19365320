#include "cas/solve/SystemSolve.h"

#include <gtest/gtest.h>

#include <string>

#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/support/StartedCasFixture.h"

using namespace castest;

namespace {

class SystemSolve : public StartedCasTest {
protected:
    static alg_expr_node* E(const char* text) { return EvalText(text); }
    static std::string T(const char* text) { return TextFree(E(text)); }
    static alg_expr_node* Node(alg_expr_node* eqs, alg_expr_node* unknowns) { return N(TAG_SOLVE, {eqs, unknowns}); }
    static std::string Solve(const char* eqs, const char* unknowns, int* flag) {
        return TextFree(alg_solve_top_system(Node(E(eqs), E(unknowns)), flag));
    }
};

// Guards against wrong answers of systems and answers shown as solved that
// are not.
TEST_F(SystemSolve, Answers) {
    struct Row {
        const char* eqs;
        const char* unknowns;
        const char* answer;
        int flag;
    };
    for (const Row& r : {
             Row{"{x+y=3,x-y=1}", "{x,y}", "{x=2,y=1}", 0},
             Row{"{x+y=3,x-y=1}", "{y,x}", "{y=1,x=2}", 0},
             Row{"{x+y=1,x+y=2}", "{x,y}", "{}", 0},
             Row{"{x+y=1,2*x+2*y=2}", "{x,y}", "{x=1-y,y=y}", 0},
             Row{"{x/a+y=1,x-y=0}", "{x,y}", "{x=a/(a+1),y=a/(a+1)}", 0},
             Row{"{x=1,x*y=3}", "{x,y}", "{x=1,y=3}", 0},
             Row{"{sin(x)+y=1,x-y=0}", "{x,y}", "{sin(x)+y=1,x-y=0}", 1},
         }) {
        int flag = -1;
        EXPECT_EQ(Solve(r.eqs, r.unknowns, &flag), T(r.answer)) << r.eqs;
        EXPECT_EQ(flag, r.flag) << r.eqs;
    }
}

// Guards against a system with a not-equal reported as solved.
TEST_F(SystemSolve, NotEqualHandedBack) {
    alg_expr_node* eqs = N(TAG_LIST, {N(TAG_NOT_EQUAL, {Sym("x"), alg_one()}), E("y=2")});
    const std::string given = Text(eqs);
    int flag = 0;
    EXPECT_EQ(TextFree(alg_solve_top_system(Node(eqs, E("{x,y}")), &flag)), given);
    EXPECT_EQ(flag, 1);
}

// Guards against a repeated unknown or too many unknowns taken as a system.
TEST_F(SystemSolve, ArgumentErrors) {
    int flag = 0;
    alg_expr_node* r = alg_solve_top_system(Node(E("{x=1,x=1}"), E("{x,x}")), &flag);
    EXPECT_TRUE(alg_contains_error_number(r, 8)) << Text(r);
    alg_delete(r);
    r = alg_solve_top_system(Node(E("{x=1,y=1,z=1,w=1}"), E("{x,y,z,w,v}")), &flag);
    EXPECT_TRUE(alg_contains_error_number(r, 43)) << Text(r);
    alg_delete(r);
}

// Guards against solutions kept beside a general one that covers them,
// and against float noise keeping duplicates apart.
TEST_F(SystemSolve, PruningAndRounding) {
    EXPECT_EQ(TextFree(alg_remove_system_solutions(E("{{x=1,y=2},{x=1,y=y},{x=3,y=1}}"))), T("{{x=1,y=y},{x=3,y=1}}"));
    EXPECT_EQ(TextFree(alg_remove_system_solutions(E("{{x=1,y=2},{x=2,y=3}}"))), T("{{x=1,y=2},{x=2,y=3}}"));
    EXPECT_EQ(TextFree(alg_reset_floats(E("{x=1.23456789012345,y=pi}"))), T("{x=1.23456789,y=pi}"));
    EXPECT_EQ(TextFree(alg_check_system_ans_order(E("{y=1,x=2}"))), T("{x=2,y=1}"));
    EXPECT_EQ(TextFree(alg_remove_extra_vars_nonlinear(E("{{x=1,a=2,y=y},{x=2,b=y,y=y}}"), E("{x,y}"))),
              T("{{x=1,y=y},{x=2,b=y,y=y}}"));
}

// Guards against the check letting through a candidate that fails an
// equation, or refusing one that a free unknown can be fixed to satisfy.
TEST_F(SystemSolve, Checks) {
    alg_expr_node* u = E("{x,y}");
    alg_expr_node* r = alg_prune_system_solutions(E("{{x=1,y=2},{x=2,y=1}}"), E("{x+y-3,x-2*y}"), 1, u);
    EXPECT_EQ(TextFree(r), T("{{x=2,y=1}}"));
    r = alg_prune_system_solutions(E("{{x=1,y=y}}"), E("{x+y-3}"), 1, u);
    EXPECT_EQ(TextFree(r), T("{{x=1,y=2}}"));
    // Denominators: a vanishing one removes the candidate.
    r = alg_prune_system_solutions(E("{{x=1,y=2},{x=0,y=1}}"), E("{x}"), 0, u);
    EXPECT_EQ(TextFree(r), T("{{x=1,y=2}}"));
    alg_delete(u);
}

} // namespace
