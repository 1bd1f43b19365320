#include "cas/solve/SystemSolve.h"

#include <gtest/gtest.h>

#include <string>

#include "cas/kernel/AlgebraSystem.h"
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
             // Consistent only for one value of the parameter: it is stated.
             Row{"{x+y=a,2*x+2*y=2}", "{x,y}", "{x=1-y,y=y,a=1}", 0},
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

// Guards against rounding noise of large values failing a true solution,
// while a wrong one still fails.
TEST_F(SystemSolve, RelativeResidual) {
    alg_expr_node* u = E("{x,y}");
    alg_expr_node* r = alg_prune_system_solutions(E("{{x=10000.00000001,y=1}}"), E("{x^2=10^8,y=1}"), 1, u);
    EXPECT_EQ(TextFree(r), T("{{x=10000.00000001,y=1}}"));
    r = alg_prune_system_solutions(E("{{x=10000.01,y=1}}"), E("{x^2=10^8,y=1}"), 1, u);
    EXPECT_EQ(TextFree(r), T("{}"));
    // A residual below 1 fails unless it is small relative to the sides.
    r = alg_prune_system_solutions(E("{{x=1.5,y=1}}"), E("{x=2,y=1}"), 1, u);
    EXPECT_EQ(TextFree(r), T("{}"));
    alg_delete(u);
}

// Guards against a free unknown fixed by one equation in a way that breaks
// another, and against an undecided check read as a pass.
TEST_F(SystemSolve, RefinedSolutionsAreChecked) {
    alg_expr_node* u = E("{x,y}");
    struct Row {
        const char* solution;
        const char* equations;
        int fails;
        int undetermined;
        const char* refined;
    };
    for (const Row& row : {
             Row{"{x=1,y=y}", "{x+y=3,x*y=2}", 0, 0, "{x=1,y=2}"},
             Row{"{x=1,y=y}", "{x+y=3,x*y=5}", 1, 0, "{x=1,y=2}"},
             // y cancels from the ratio of the sides: the difference fixes it.
             Row{"{x=1,y=y}", "{2*y=y}", 0, 0, "{x=1,y=0}"},
             Row{"{x=1,y=y}", "{x+y=3,x*y=b}", 1, 1, "{x=1,y=2}"},
             Row{"{x=1,y=2}", "{x+y=b}", 1, 1, "{x=1,y=2}"},
         }) {
        alg_expr_node* s = E(row.solution);
        alg_expr_node* eqs = E(row.equations);
        int undetermined = 0;
        EXPECT_EQ(alg_is_solution_or_error(&s, eqs->first, 1, u, &undetermined, eqs), row.fails) << row.equations;
        EXPECT_EQ(undetermined, row.undetermined) << row.equations;
        EXPECT_EQ(TextFree(s), T(row.refined)) << row.equations;
        alg_delete(eqs);
    }
    alg_delete(u);
}

// Guards against a residual in parameters only deciding the check: it is
// undecided, unless the root finder's looser check is on.
TEST_F(SystemSolve, ParameterResidualWithNumericCheck) {
    alg_expr_node* u = E("{x,y}");
    alg_expr_node* eqs = E("{x+y=b}");
    for (const int check : {0, 1}) {
        if (check) set_numeric_poly_check();
        else unset_numeric_poly_check();
        alg_expr_node* s = E("{x=1,y=2}");
        int undetermined = 0;
        EXPECT_EQ(alg_is_solution_or_error(&s, eqs->first, 1, u, &undetermined, eqs), check ? 0 : 1);
        alg_delete(s);
    }
    unset_numeric_poly_check();
    alg_delete(eqs);
    alg_delete(u);
}

// Guards against the whole-system check of a refined solution: every
// equation must vanish; what hangs on a parameter or a constn is undecided.
TEST_F(SystemSolve, SolutionChecker) {
    struct Row {
        const char* solution;
        const char* fixed;
        const char* equations;
        int verdict;
    };
    for (const Row& row : {
             Row{"{x=1}", "{y=2}", "{x+y=3,x*y=2}", 0},
             Row{"{x=1}", "{y=5}", "{x+y=3}", 1},
             Row{"{x=1}", "{y=2}", "{x+y=c}", 2},
             Row{"{x=1}", "{y=2}", "{x^2+y^2=c^2+1}", 2},
             Row{"{x=1}", "{y=2}", "{x+y=c,x-y=c}", 2},
             Row{"{x=1}", "{y=2}", "{x+y=c,x-y=2}", 1},
             Row{"{x=1}", "{y=2}", "{x/(y-2)=1}", 1},
         }) {
        alg_expr_node* s = E(row.solution);
        alg_expr_node* fixed = E(row.fixed);
        alg_expr_node* eqs = E(row.equations);
        EXPECT_EQ(alg_solution_checker(s, fixed, eqs), row.verdict) << row.equations;
        alg_delete(s);
        alg_delete(fixed);
        alg_delete(eqs);
    }
}

} // namespace
