#include "cas/solve/FactorLists.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cas/kernel/Parser.h"
#include "cas/solve/Degree.h"
#include "cas/support/StartedCasFixture.h"

using namespace castest;

namespace {

class FactorLists : public StartedCasTest {
protected:
    static alg_expr_node* E(const char* text) { return EvalText(text); }
    static std::string T(const char* text) { return TextFree(E(text)); }
    static int PolyDegree(const char* text) {
        alg_expr_node* e = E(text);
        alg_expr_node* x = Sym("x");
        const int d = alg_poly_degree(e, x);
        alg_delete(e);
        alg_delete(x);
        return d;
    }
};

// Guards against large powers read as constants and wrong degrees of
// products, negative powers and zero.
TEST_F(FactorLists, PolynomialDegrees) {
    const struct {
        const char* e;
        int degree;
    } rows[] = {
        {"0", -32767}, {"x^(-2)", -2}, {"x^(1/2)", 0}, {"x^300", 300}, {"(x^2+1)*x^3", 5}, {"y", 0}, {"3", 0}, {"x^2+x", 2},
    };
    for (const auto& row : rows) EXPECT_EQ(PolyDegree(row.e), row.degree) << row.e;
    EXPECT_EQ(PolyDegree("(x+1)^20000*(x+2)^20000"), 32767);
    alg_expr_node* e = E("3*x^2*y+x");
    alg_expr_node* x = Sym("x");
    EXPECT_EQ(TextFree(alg_leading_coefficient(e, x)), T("3*y"));
    alg_delete(e);
    alg_delete(x);
}

// Guards against factor lists that keep multiplicities or lose factors.
TEST_F(FactorLists, FactorListsAndMinusSigns) {
    EXPECT_EQ(TextFree(alg_expression_as_factor_list(E("(x-1)^2*(x+2)"))), TextFree(N(TAG_LIST, {E("x-1"), E("x+2")})));
    EXPECT_EQ(TextFree(alg_expression_as_factor_list(E("x+1"))), TextFree(N(TAG_LIST, {E("x+1")})));
    EXPECT_EQ(TextFree(alg_expression_as_factor_list_multiplicities_intact(E("(x-1)^2*(x+2)"))),
              TextFree(N(TAG_LIST, {E("(x-1)^2"), E("x+2")})));
    EXPECT_EQ(TextFree(alg_cancel_minuses(E("(-x+1)*(-x-2)"))), T("(x-1)*(x+2)"));
    EXPECT_EQ(TextFree(alg_cancel_minuses(E("(-x+1)*(x+2)"))), T("-(x-1)*(x+2)"));
    alg_expr_node* s = E("-x-1");
    EXPECT_EQ(alg_extracted_minus(&s), 1);
    EXPECT_EQ(TextFree(s), T("x+1"));
}

// Guards against leading coefficients lost when they are made 1.
TEST_F(FactorLists, UnitLeadingCoefficients) {
    EXPECT_EQ(TextFree(alg_make_unit_lc(E("2*x+4"))), T("2*(x+2)"));
    EXPECT_EQ(TextFree(alg_make_unit_lc(E("2*x+4*y+z"))), T("2*x+4*y+z"));
}

// Guards against substitution reaching inside functions or radicals.
TEST_F(FactorLists, PolynomialSubstitution) {
    alg_expr_node* x = Sym("x");
    alg_expr_node* y = Sym("y");
    alg_expr_node* r = alg_poly_subst(E("x^2+sin(x)+x^(1/2)"), x, y);
    EXPECT_EQ(TextFree(alg_evaluate(r)), T("y^2+sin(x)+x^(1/2)"));
    alg_delete(x);
    alg_delete(y);
}

} // namespace
