#include "cas/solve/ExpressionCoefficientLists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cas/algebra/Collect.h"
#include "cas/algebra/Expansion.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Parser.h"
#include "cas/linalg/ListSets.h"
#include "cas/solve/PolynomialGcd.h"
#include "cas/solve/PseudoDivision.h"
#include "cas/solve/VarList.h"
#include "cas/solve/VarListNoSort.h"
#include "cas/support/StartedCasFixture.h"

using namespace castest;

namespace {

class ExpressionLists : public StartedCasTest {
protected:
    // The coefficient list of the text in x.
    static alg_expr_node* L(const char* text) {
        alg_expr_node* x = Sym("x");
        alg_expr_node* l = alg_coefficient_list(EvalText(text), x);
        alg_delete(x);
        return l;
    }
    // The list as its polynomial in x, in the evaluator's text.
    static std::string P(alg_expr_node* list) {
        return TextFree(alg_polynomial_from_coefficient_list(list, Sym("x")));
    }
};

// Guards against a pseudo-remainder that forgets the multiplier lc^(m-n+1).
TEST_F(ExpressionLists, PseudoRemainderAndDivision) {
    int failed = 1;
    EXPECT_EQ(P(alg_cl_ex_pseudo_remainder(L("x^3+1"), L("2*x+1"), &failed)), "7");
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(P(alg_cl_ex_pseudo_remainder(L("x^3+y*x+1"), L("x"), &failed)), "1");
    EXPECT_EQ(P(alg_cl_ex_pseudo_remainder(L("x^2+1"), L("5"), &failed)), "0");
    // Integer coefficients past a machine word, and of both signs.
    EXPECT_EQ(P(alg_cl_ex_pseudo_remainder(L("x^3-10^20*x+7"), L("3*x-10^12"), &failed)),
              "999100000000000000000000000000000189");
    EXPECT_EQ(failed, 0);

    alg_expr_node* r = nullptr;
    alg_expr_node* m = nullptr;
    EXPECT_EQ(P(alg_cl_extended_pseudo_qr(L("x^2+3*x+2"), L("x+1"), &r, &m)), EvalTextString("x+2"));
    EXPECT_EQ(P(r), "0");
    EXPECT_EQ(TextFree(m), "1");
    // By a constant 3: q = 3^deg(a) a and m = 3^(deg(a)+1).
    EXPECT_EQ(P(alg_cl_extended_pseudo_qr(L("x^2+1"), L("3"), &r, &m)), EvalTextString("9*x^2+9"));
    EXPECT_EQ(P(r), "0");
    EXPECT_EQ(TextFree(m), "27");
    // m*a = q*b + r with a non-monic divisor, through the expression form.
    alg_expr_node* x = Sym("x");
    alg_expr_node* q = nullptr;
    ASSERT_TRUE(alg_extended_pseudo_qr(EvalText("x^3+x+1"), EvalText("2*x+1"), x, &q, &r, &m));
    alg_delete(x);
    alg_expr_node* check = N(TAG_PLUS, {N(TAG_TIMES, {m, EvalText("x^3+x+1")}), N(TAG_TIMES, {alg_minus_one(), q, EvalText("2*x+1")}),
                                        N(TAG_TIMES, {alg_minus_one(), r})});
    EXPECT_EQ(TextFree(alg_expand(alg_evaluate(check))), "0");
}

// Guards against wrong exact quotients (a divisor equal to the dividend
// too) and a silent answer for a divisor of higher degree.
TEST_F(ExpressionLists, ExactQuotients) {
    const struct {
        const char* a;
        const char* b;
        const char* q;
    } rows[] = {
        {"x^2-1", "x-1", "x+1"},
        {"6*x+4", "2", "3*x+2"},
        {"x", "y", "x/y"},
        {"x^2*y-y", "x*y+y", "x-1"},
        {"(x+1)*(y+2)", "y+2", "x+1"},
        {"(x-10^15)*(x^2+10^20*x-3)", "x-10^15", "x^2+10^20*x-3"},
        {"2*x^2+5*x+2", "4*x+2", "x/2+1"},
        // A polynomial over itself, and over itself negated.
        {"x-1", "x-1", "1"},
        {"expand((x*y+1)^2)", "expand((x*y+1)^2)", "1"},
        {"x-1", "1-x", "-1"},
    };
    for (const auto& row : rows) EXPECT_EQ(TextFree(alg_quotient(EvalText(row.a), EvalText(row.b))), EvalTextString(row.q)) << row.a << " / " << row.b;
    alg_expr_node* e = alg_cl_ex_quotient(L("x"), L("x^2"));
    EXPECT_EQ(e->tag, TAG_ERROR);
    EXPECT_EQ(alg_get_first_error(e), 4);
    alg_delete(e);
}

// Guards against a content that leaves a common factor in the coefficients.
TEST_F(ExpressionLists, ContentAndPrimitivePart) {
    alg_expr_node* l = alg_create_tagged(TAG_LIST, 0);
    alg_append(l, alg_create_binary(TAG_LIST, Int("2"), EvalText("6*y")));
    alg_append(l, alg_create_binary(TAG_LIST, Int("0"), EvalText("4*y^2")));
    EXPECT_EQ(TextFree(alg_content_primitive_list(l)), EvalTextString("2*y"));
    EXPECT_EQ(P(l), EvalTextString("3*x^2+2*y"));
    alg_expr_node* empty = alg_create_tagged(TAG_LIST, 0);
    EXPECT_EQ(TextFree(alg_content_primitive_list(empty)), "1");
    alg_delete(empty);
}

// Guards against coefficient edits that leave zero pairs or break the order.
TEST_F(ExpressionLists, SettingCoefficients) {
    alg_expr_node* l = L("x^3+y");
    alg_cl_ex_set_coefficient(l, 1, EvalText("z"));
    alg_cl_ex_set_coefficient(l, 3, alg_zero());
    EXPECT_EQ(alg_cl_ex_degree(l), 1);
    EXPECT_EQ(TextFree(alg_cl_ex_coefficient(l, 0)), "y");
    EXPECT_EQ(TextFree(alg_cl_ex_coefficient(l, 2)), "0");
    EXPECT_EQ(alg_cl_ex_degree_equal_n(l, 2), 2);
    EXPECT_EQ(P(ex_cl_minus_cl(l, L("z*x+y"))), "0");
    EXPECT_EQ(P(alg_cl_ex_multiply(L("x+y"), L("x-y"))), EvalTextString("x^2-y^2"));
}

// Guards against wrong gcds in each layer: structural, polynomial, integer.
TEST_F(ExpressionLists, GcdLayers) {
    const struct {
        const char* a;
        const char* b;
        const char* g;
    } rows[] = {
        {"x^5", "x^2*y", "x^2"},
        {"x^2-1", "x^2+2*x+1", "x+1"},
        {"2*x+2", "4*x+4", "2*x+2"},
        {"-x-1", "x+1", "x+1"},
        {"0", "x", "1"},
        {"0", "6", "6"},
        {"6", "4*x+2", "2"},
        {"x", "y", "1"},
        {"1/2", "1/3", "1/6"},
        // Read in the first kernel of the canonical order, y, with a positive
        // leading coefficient.
        {"x^3-y^3", "x^2-y^2", "y-x"},
        // The constants are kernels too: pi divides both.
        {"\xEE\x04*x^2", "\xEE\x04^2*x", "\xEE\x04*x"},
        {"x^2-\xEE\x04^2", "x+\xEE\x04", "x+\xEE\x04"},
    };
    for (const auto& row : rows) EXPECT_EQ(TextFree(alg_gcd(EvalText(row.a), EvalText(row.b))), EvalTextString(row.g)) << row.a << ", " << row.b;
    EXPECT_EQ(TextFree(alg_gcd_noexpand(EvalText("0"), EvalText("x"))), "x");
    // The structural layer leaves the cofactors behind.
    alg_expr_node* a = EvalText("x^5");
    alg_expr_node* b = EvalText("x^2*y");
    EXPECT_EQ(TextFree(alg_remove_gcd_term_term(&a, &b)), EvalTextString("x^2"));
    EXPECT_EQ(TextFree(a), EvalTextString("x^3"));
    EXPECT_EQ(TextFree(b), "y");
    alg_expr_node* sum = EvalText("6*x+4*y");
    EXPECT_EQ(DecFree(ip_integer_content(sum)), "2");
}

// Guards against kernels that leave out the constants, read x^(-n) as x,
// or take numbers, sums and products for indeterminates.
TEST_F(ExpressionLists, Kernels) {
    const struct {
        const char* e;
        std::vector<const char*> kernels;
    } rows[] = {
        {"2*x^2*sin(y)+\xEE\x50(z)", {"x", "sin(y)", "\xEE\x50(z)"}},
        {"x^(-1)+x", {"x", "x^(-1)"}},
        {"3*x^(-2)*y^0+1/2+2.5", {"x^(-2)"}},
        {"\xEE\x04*x+\xEE\x02^y+\xEE\x02", {"x", "\xEE\x04", "\xEE\x02^y", "\xEE\x02"}},
        {"(x+\xEE\x04)^3", {"x", "\xEE\x04"}},
        {"7", {}},
    };
    for (const auto& row : rows) {
        alg_expr_node* expected = alg_create_tagged(TAG_LIST, 0);
        for (const char* k : row.kernels) expected = alg_sorted_list_add(expected, EvalText(k));
        alg_expr_node* e = EvalText(row.e);
        EXPECT_EQ(TextFree(alg_var_list(e)), TextFree(expected)) << row.e;
        alg_delete(e);
    }
    // Built by hand, as the evaluator would fold them: infinities and lists.
    alg_expr_node* raw = N(TAG_PLUS, {Sym("x"), alg_infinity(), N(TAG_TIMES, {N(TAG_LIST, {Sym("y"), Int("1")}), Sym("y")})});
    alg_expr_node* expected = N(TAG_LIST, {Sym("x")});
    expected = alg_sorted_list_add(expected, alg_infinity());
    expected = alg_sorted_list_add(expected, N(TAG_LIST, {Sym("y"), Int("1")}));
    expected = alg_sorted_list_add(expected, Sym("y"));
    EXPECT_EQ(TextFree(alg_var_list(raw)), TextFree(expected));
    alg_delete(raw);
}

// Guards against the unsorted kernel list merging repeats or losing order,
// and the adding forms dropping what the list already held.
TEST_F(ExpressionLists, KernelsInOrderAndAdded) {
    alg_expr_node* e = alg_create_binary(TAG_PLUS, alg_create_unary(TAG_SIN, Sym("y")),
                                         alg_create_binary(TAG_TIMES, Sym("x"), alg_create_unary(TAG_SIN, Sym("y"))));
    EXPECT_EQ(TextFree(alg_var_list_no_sort(e)), "(list (#21 y) x (#21 y))");
    EXPECT_EQ(TextFree(alg_recursive_var_list(e, N(TAG_LIST, {Sym("a")}))), "(list a (#21 y) x)");
    EXPECT_EQ(TextFree(alg_recursive_var_list_no_sort(e, N(TAG_LIST, {Sym("z")}))), "(list z (#21 y) x (#21 y))");
    alg_delete(e);
}

} // namespace
