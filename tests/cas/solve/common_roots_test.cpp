#include "cas/solve/CommonRoots.h"

#include <gtest/gtest.h>

#include <string>

#include "cas/algebra/Collect.h"
#include "cas/support/StartedCasFixture.h"

using namespace castest;

namespace {

class CommonRoots : public StartedCasTest {
protected:
    static alg_expr_node* E(const char* text) { return EvalText(text); }
    static std::string T(const char* text) { return TextFree(E(text)); }
    static std::string Roots(const char* eqs, int prune, int* status) {
        alg_expr_node* x = Sym("x");
        std::string s = TextFree(alg_solve_system_single_variable(E(eqs), x, status, prune));
        alg_delete(x);
        return s;
    }
    static alg_expr_node* L(const char* text) {
        alg_expr_node* x = Sym("x");
        alg_expr_node* l = alg_coefficient_list(E(text), x);
        alg_delete(x);
        return l;
    }
};

// Guards against common roots that one of the equations does not have, or
// that are lost to the elimination step.
TEST_F(CommonRoots, Roots) {
    struct Row {
        const char* eqs;
        int prune;
        const char* roots;
    };
    for (const Row& r : {
             Row{"{x^2-1,x-1}", 1, "{x=1}"},
             Row{"{x^2-1,x-2}", 1, "{}"},
             Row{"{x^2-1,x-2}", 0, "{x=2}"},
             Row{"{x^2-1,x^2-2*x+1}", 1, "{x=1}"},
             Row{"{}", 0, "{x=x}"},
             Row{"{a*x}", 0, "{x=0,a=0}"},
             // A constant equation only checks: a nonzero one removes all.
             Row{"{x-1,3}", 1, "{}"},
             Row{"{x-1,3}", 0, "{x=1}"},
         }) {
        int status = -1;
        EXPECT_EQ(Roots(r.eqs, r.prune, &status), T(r.roots)) << r.eqs;
        EXPECT_EQ(status, 0) << r.eqs;
    }
}

// Guards against the combination of two equal-degree lists keeping their
// leading terms.
TEST_F(CommonRoots, LeadingTermsCancel) {
    alg_expr_node* groups = alg_create_tagged(TAG_LIST, 0);
    groups = alg_sssv_add_equation(groups, L("x^2-1"));
    groups = alg_sssv_add_equation(groups, L("x^2-2*x+1"));
    ASSERT_EQ(groups->count, 1);
    int status = 0;
    alg_expr_node* out = alg_sssv_eliminate(groups, &status);
    // Degree 1 first: -2x+2, then x^2-1 kept.
    ASSERT_EQ(out->count, 2);
    alg_expr_node* x = Sym("x");
    EXPECT_EQ(TextFree(alg_polynomial_from_coefficient_list(alg_copy(alg_operand(alg_operand(out, 1), 2)->first), alg_copy(x))),
              T("-2*x+2"));
    alg_delete(x);
    alg_delete(out);
}

// Guards against coefficients put out of exponent order when exponents are
// not integers.
TEST_F(CommonRoots, ExpressionExponents) {
    alg_expr_node* cl = alg_create_tagged(TAG_LIST, 0);
    cl = alg_cl_ex_set_coefficient_expression(cl, E("2"), E("a"));
    cl = alg_cl_ex_set_coefficient_expression(cl, E("1/2"), E("b"));
    cl = alg_cl_ex_set_coefficient_expression(cl, E("3"), E("c"));
    EXPECT_EQ(TextFree(alg_copy(cl)), T("{{3,c},{2,a},{1/2,b}}"));
    alg_expr_node* half = E("1/2");
    EXPECT_EQ(TextFree(alg_cl_ex_coefficient_expression(cl, half)), "b");
    alg_delete(half);
    cl = ex_cl_minus_cl_expression(cl, E("{{2,a},{0,1}}"));
    EXPECT_EQ(TextFree(cl), T("{{3,c},{1/2,b},{0,-1}}"));
}

} // namespace
