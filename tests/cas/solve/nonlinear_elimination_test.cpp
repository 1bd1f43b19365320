#include "cas/solve/NonlinearElimination.h"

#include <gtest/gtest.h>

#include <string>

#include "cas/algebra/Collect.h"
#include "cas/support/StartedCasFixture.h"

using namespace castest;

namespace {

class NonlinearElimination : public StartedCasTest {
protected:
    static alg_expr_node* E(const char* text) { return EvalText(text); }
    static std::string T(const char* text) { return TextFree(E(text)); }
    // The subsets of the system in the unknowns, as texts, and the status.
    static std::vector<std::string> Elim(const char* eqs, const char* unknowns, int* status) {
        alg_expr_node* u = E(unknowns);
        const int n = u->count;
        std::vector<alg_expr_node*> subsets(static_cast<size_t>(n), nullptr);
        alg_nonlinear_elim(E(eqs), u, subsets.data(), status);
        std::vector<std::string> out;
        for (alg_expr_node* s : subsets) out.push_back(TextFree(s));
        alg_delete(u);
        return out;
    }
    static alg_expr_node* L(const char* text) {
        alg_expr_node* x = Sym("x");
        alg_expr_node* l = alg_coefficient_list(E(text), x);
        alg_delete(x);
        return l;
    }
};

// Guards against a triangular form that loses the eliminated equation or
// keeps equations that add nothing.
TEST_F(NonlinearElimination, Subsets) {
    int status = -1;
    // Both equations are polynomials in x: the resultant, not a substitution.
    std::vector<std::string> s = Elim("{x-y,x^2+y^2-1}", "{x,y}", &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(s[0], T("{x-y,x^2+y^2-1}"));
    EXPECT_EQ(s[1], T("{2*y^2-1}"));

    // A common factor in x: the resultant is zero and nothing reaches y.
    s = Elim("{(x-1)*(x-y),(x-1)*(x+y)}", "{x,y}", &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(s[1], T("{}")) << s[0];

    // A multiple of an equation already there makes no pair.
    s = Elim("{x+y-1,2*x+2*y-2,x-y}", "{x,y}", &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(s[0], T("{x+y-1,x-y}"));
    EXPECT_EQ(s[1], T("{1-2*y}"));

    // An equation free of the unknowns is dropped.
    s = Elim("{x-1,a}", "{x}", &status);
    EXPECT_EQ(s[0], T("{x-1}"));
}

// Guards against an inconsistent system passed on as solvable.
TEST_F(NonlinearElimination, Inconsistent) {
    int status = -1;
    Elim("{x-2,x-1}", "{x}", &status);
    EXPECT_EQ(status, 4);
    // Another nonzero constant is dropped and the elimination goes on.
    Elim("{x-1,x-2}", "{x}", &status);
    EXPECT_EQ(status, 0);
}

// Guards against a subset chosen by an unknown hidden in a function when a
// polynomial one is there.
TEST_F(NonlinearElimination, SubsetChoice) {
    alg_expr_node* u = E("{x,y}");
    const alg_expr_node* v = nullptr;
    alg_expr_node* e = E("sin(x)+y^2");
    EXPECT_EQ(alg_nonlinear_elim_find_subset(e, u, &v), 1);
    alg_delete(e);
    e = E("sin(x)");
    EXPECT_EQ(alg_nonlinear_elim_find_subset(e, u, &v), 0);
    alg_delete(e);
    e = E("a+1");
    EXPECT_EQ(alg_nonlinear_elim_find_subset(e, u, &v), -1);
    alg_delete(e);
    e = E("x*y^3+y");
    alg_expr_node* lowest = alg_choose_lowest_degree(e, u);
    EXPECT_EQ(TextFree(lowest), "x");
    alg_delete(e);
    alg_delete(u);
}

// Guards against Bezout rows in the wrong columns and a determinant that is
// not the resultant.
TEST_F(NonlinearElimination, Bezout) {
    alg_expr_node* f = L("x^3+2*x+5");
    alg_expr_node* g = L("3*x+7");
    expression_matrix m = bezout_matrix(f, g);
    ASSERT_EQ(m.rows, 3);
    ASSERT_EQ(m.columns, 3);
    // Sylvester rows: 7, 3 at columns 0-1 and 1-2.
    EXPECT_EQ(Text(em_component(m, 0, 0)), "7");
    EXPECT_EQ(Text(em_component(m, 0, 1)), "3");
    EXPECT_EQ(Text(em_component(m, 0, 2)), "0");
    EXPECT_EQ(Text(em_component(m, 1, 0)), "0");
    EXPECT_EQ(Text(em_component(m, 1, 1)), "7");
    EXPECT_EQ(Text(em_component(m, 1, 2)), "3");
    free_expression_matrix(m);
    alg_delete(f);
    alg_delete(g);

    alg_expr_node* x = Sym("x");
    // Up to sign: res(x^2-2, x-1) = -1 and res(x^3+2x+5, 3x+7) = 334.
    std::string r = TextFree(resultant_using_bezout(E("x^2-2"), E("x-1"), x));
    EXPECT_TRUE(r == "-1" || r == "1") << r;
    r = TextFree(resultant_using_bezout(E("x^3+2*x+5"), E("3*x+7"), x));
    EXPECT_TRUE(r == "-334" || r == "334") << r;
    r = TextFree(resultant_using_bezout(E("x^2+a*x+b"), E("2*x+a"), x));
    EXPECT_TRUE(r == T("4*b-a^2") || r == T("a^2-4*b")) << r;
    alg_delete(x);
}

} // namespace
