#include "cas/solve/Resultants.h"

#include <gtest/gtest.h>

#include <string>

#include "cas/algebra/Collect.h"
#include "cas/support/StartedCasFixture.h"

using namespace castest;

namespace {

class Resultants : public StartedCasTest {
protected:
    static alg_expr_node* E(const char* text) { return EvalText(text); }
    static std::string T(const char* text) { return TextFree(E(text)); }
    static std::string Res(const char* p, const char* q, const char* var = "x") {
        alg_expr_node* x = Sym(var);
        std::string s = TextFree(alg_resultant(E(p), E(q), x));
        alg_delete(x);
        return s;
    }
    static std::string PolyRes(const char* p, const char* q) {
        alg_expr_node* x = Sym("x");
        std::string s = TextFree(alg_poly_resultant(E(p), E(q), x));
        alg_delete(x);
        return s;
    }
    struct Row {
        const char* p;
        const char* q;
        const char* result;
    };
};

// Guards against a wrong subresultant sequence: signs of odd degrees, the
// final power of h, swapped operands and symbolic coefficients.
TEST_F(Resultants, Values) {
    for (const Row& r : {
             Row{"x^2-2", "x-1", "-1"},
             Row{"x-1", "x^2-2", "-1"},
             Row{"2*x^3+x+1", "2*x^2+1", "8"},
             Row{"x^2+y^2", "x-y", "2*y^2"},
             Row{"3", "7", "1"},
             Row{"x^2+1", "3", "9"},
             Row{"3", "x^2+1", "9"},
             Row{"x+1", "x+1", "0"},
             Row{"x^2-1", "x^2+3*x+2", "0"},
             Row{"x^3-1", "x", "1"},
             Row{"x", "x^3-1", "-1"},
             Row{"x^2+a*x+b", "2*x+a", "4*b-a^2"},
             Row{"x^4+1", "x^2+2", "25"},
             Row{"x^5-x+1", "x^2-x-1", "16"},
         }) {
        EXPECT_EQ(Res(r.p, r.q), T(r.result)) << r.p << ", " << r.q;
    }
}

// Guards against the special value of a two-term polynomial and a constant
// leaking to callers that want the true resultant.
TEST_F(Resultants, TwoTermsAndAConstant) {
    EXPECT_EQ(Res("3*x^2+5", "5"), "25");
    EXPECT_EQ(Res("3*x^2-5", "5"), "25");

    unsigned char flag = 0;
    alg_expr_node* x = Sym("x");
    EXPECT_EQ(TextFree(alg_resultant_nonlinear(E("3*x^2+5"), E("5"), x, &flag)), "45");
    EXPECT_EQ(flag, 1);
    flag = 0;
    EXPECT_EQ(TextFree(alg_resultant_nonlinear(E("3*x^2+x+5"), E("5"), x, &flag)), "25");
    EXPECT_EQ(flag, 0);
    alg_delete(x);
}

// Guards against denominators left in or divided out with the wrong power.
TEST_F(Resultants, Denominators) {
    EXPECT_EQ(Res("(x+1)/2", "x-1"), "-1");
    // res(x, x^2-2) = -2 and the denominator 2 counts once per root of x^2-2.
    EXPECT_EQ(Res("x/2", "x^2-2"), T("-1/2"));
    EXPECT_EQ(Res("x^2+1/3", "x"), T("1/3"));
    // The polynomial form takes the operands as they stand.
    EXPECT_EQ(PolyRes("x^2-2", "x-1"), "-1");
}

// Guards against decimals and other kernels broken up by the list code.
TEST_F(Resultants, InertParts) {
    EXPECT_EQ(Res("x^2-2^(1/2)", "x-1"), T("1-2^(1/2)"));
    EXPECT_EQ(Res("x-y^(1/2)", "x+1"), T("1+y^(1/2)"));
}

// Guards against list-level results in the wrong shape.
TEST_F(Resultants, Lists) {
    alg_expr_node* x = Sym("x");
    alg_expr_node* r = alg_cl_ex_resultant(alg_coefficient_list(E("x^2-2"), x), alg_coefficient_list(E("x-1"), x));
    EXPECT_EQ(TextFree(r), TextFree(alg_coefficient_list(E("-1"), x)));
    r = alg_cl_ex_resultant(alg_coefficient_list(E("x+1"), x), alg_coefficient_list(E("2*x+2"), x));
    EXPECT_EQ(r->tag, TAG_LIST);
    EXPECT_EQ(r->count, 0);
    alg_delete(r);
    alg_delete(x);
}

} // namespace
