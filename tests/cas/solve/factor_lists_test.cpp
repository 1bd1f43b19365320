/*
 * Checks the helpers that measure, split, re-sign, substitute in and map over polynomial
 * expressions. Most cases evaluate an input text, run one helper and compare the printed result
 * with that of an evaluated expected text, so both sides have the evaluator's term order. Trees
 * that a helper only reads, such as the variable x, stay with the test and are deleted by it.
 */
#include "cas/solve/FactorLists.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cas/kernel/Parser.h"
#include "cas/solve/Degree.h"
#include "cas/solve/VarList.h"
#include "cas/support/StartedCasFixture.h"

using namespace castest;

namespace {

class FactorLists : public StartedCasTest {
protected:
    static int PolyDegree(const char* text) {
        alg_expr_node* e = EvalText(text);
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
    // Zero gets -32767, which keeps it apart from a nonzero constant at 0 and from a true negative
    // degree such as -2. The fractional power of x counts as 0.
    const struct {
        const char* e;
        int degree;
    } rows[] = {
        {"0", -32767}, {"x^(-2)", -2}, {"x^(1/2)", 0}, {"x^300", 300}, {"(x^2+1)*x^3", 5}, {"y", 0}, {"3", 0}, {"x^2+x", 2},
    };
    for (const auto& row : rows) EXPECT_EQ(PolyDegree(row.e), row.degree) << row.e;
    // The degrees add to 20000 + 20000 = 40000, which must stop at 32767.
    EXPECT_EQ(PolyDegree("(x+1)^20000*(x+2)^20000"), 32767);
    alg_expr_node* e = EvalText("3*x^2*y+x");
    alg_expr_node* x = Sym("x");
    EXPECT_EQ(TextFree(alg_leading_coefficient(e, x)), EvalTextString("3*y"));
    alg_delete(e);
    alg_delete(x);
}

// Guards against factor lists that keep multiplicities or lose factors.
TEST_F(FactorLists, FactorListsAndMinusSigns) {
    // The repeated factor x-1 is listed once here, without its exponent; the variant below keeps
    // it as (x-1)^2.
    EXPECT_EQ(TextFree(alg_expression_as_factor_list(EvalText("(x-1)^2*(x+2)"))), TextFree(N(TAG_LIST, {EvalText("x-1"), EvalText("x+2")})));
    EXPECT_EQ(TextFree(alg_expression_as_factor_list(EvalText("x+1"))), TextFree(N(TAG_LIST, {EvalText("x+1")})));
    EXPECT_EQ(TextFree(alg_expression_as_factor_list_multiplicities_intact(EvalText("(x-1)^2*(x+2)"))),
              TextFree(N(TAG_LIST, {EvalText("(x-1)^2"), EvalText("x+2")})));
    // Two negated factors cancel their signs; with only one, as in the next check, a minus stays
    // in front of the product.
    EXPECT_EQ(TextFree(alg_cancel_minuses(EvalText("(-x+1)*(-x-2)"))), EvalTextString("(x-1)*(x+2)"));
    EXPECT_EQ(TextFree(alg_cancel_minuses(EvalText("(-x+1)*(x+2)"))), EvalTextString("-(x-1)*(x+2)"));
    alg_expr_node* s = EvalText("-x-1");
    // The tree is passed by address because the call replaces it: s must be read again afterwards,
    // and 1 reports that a sign was taken out.
    EXPECT_EQ(alg_extracted_minus(&s), 1);
    EXPECT_EQ(TextFree(s), EvalTextString("x+1"));
}

// Guards against leading coefficients lost when they are made 1.
TEST_F(FactorLists, UnitLeadingCoefficients) {
    // With the single symbol x the 2 comes out, but the sum in x, y and z below must come back
    // unchanged.
    EXPECT_EQ(TextFree(alg_make_unit_lc(EvalText("2*x+4"))), EvalTextString("2*(x+2)"));
    EXPECT_EQ(TextFree(alg_make_unit_lc(EvalText("2*x+4*y+z"))), EvalTextString("2*x+4*y+z"));
}

// Guards against substitution reaching inside functions or radicals.
TEST_F(FactorLists, PolynomialSubstitution) {
    alg_expr_node* x = Sym("x");
    alg_expr_node* y = Sym("y");
    alg_expr_node* r = alg_poly_subst(EvalText("x^2+sin(x)+x^(1/2)"), x, y);
    EXPECT_EQ(TextFree(alg_evaluate(r)), EvalTextString("y^2+sin(x)+x^(1/2)"));
    alg_delete(x);
    alg_delete(y);
}

// Guards the in-place maps: every operand replaced, leaves left alone.
TEST_F(FactorLists, MapsWithExtraArguments) {
    alg_expr_node* a = Sym("a");
    alg_expr_node* b = Int("2");
    // The callback builds u into its result but copies p and q, because the same two trees serve
    // every operand and the test deletes them at the end.
    auto times = [](alg_expr_node* u, alg_expr_node* p, alg_expr_node* q) {
        return N(TAG_TIMES, {u, alg_copy(p), alg_copy(q)});
    };
    EXPECT_EQ(TextFree(alg_map3_nd(N(TAG_LIST, {Sym("x"), Sym("y")}), times, a, b)), "(list (* x a 2) (* y a 2))");
    alg_expr_node* leaf = Sym("x");
    // A leaf comes back as the same pointer, so it is deleted just once.
    EXPECT_EQ(alg_map3_nd(leaf, times, a, b), leaf);
    alg_delete(leaf);
    auto power = [](alg_expr_node* u, alg_expr_node*, int n) { return N(TAG_POWER, {u, Int(std::to_string(n))}); };
    alg_expr_node* l = alg_map2_plus_int_nd(N(TAG_LIST, {Sym("x"), Sym("y")}), power, a, 3);
    EXPECT_EQ(TextFree(l), "(list (^ x 3) (^ y 3))");
    alg_delete(a);
    alg_delete(b);
}

// Guards the choice of the kernels that hold the unknown.
TEST_F(FactorLists, KernelsContainingAVariable) {
    alg_expr_node* x = Sym("x");
    alg_expr_node* e = EvalText("x^2+sin(2*x)+y*cos(y)+abs(x-1)");
    // Only x itself and the functions with x in their argument are listed; y and cos(y) are left
    // out.
    EXPECT_EQ(TextFree(alg_var_list_containing(e, x)), "(list (#16 (+ -1 x)) (#21 (* 2 x)) x)");
    alg_delete(e);
    e = EvalText("y^2+1");
    EXPECT_EQ(TextFree(alg_var_list_containing(e, x)), "(list)");
    alg_delete(e);
    alg_delete(x);
}

} // namespace
