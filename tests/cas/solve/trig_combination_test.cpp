#include "cas/solve/TrigCombination.h"

#include <gtest/gtest.h>

#include <string>

#include "cas/kernel/Approximation.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/algebra/Builders.h"
#include "cas/solve/NonlinearElimination.h"
#include "cas/support/StartedCasFixture.h"

using namespace castest;

namespace {

// The inverse functions as the entry line spells them.
#define ATAN "tan\xED\xFC"
#define ASIN "sin\xED\xFC"
#define ACOS "cos\xED\xFC"

class TrigCombination : public StartedCasTest {
protected:
    static alg_expr_node* E(const char* text) { return EvalText(text); }
    static std::string T(const char* text) { return TextFree(E(text)); }
    static std::string Combine(const char* e) {
        alg_expr_node* x = Sym("x");
        std::string s = TextFree(alg_evaluate(try_combine_trig(E(e), x)));
        alg_delete(x);
        return s;
    }
    // 1 when a and b (borrowed) agree at x = v to rounding.
    static bool SameAt(const alg_expr_node* a, const alg_expr_node* b, const char* v) {
        alg_expr_node* t = alg_expression_minus_expression(alg_copy(a), alg_copy(b));
        alg_expr_node* x = Sym("x");
        alg_expr_node* value = E(v);
        alg_simple_subst_and_eval(&t, x, value);
        alg_delete(x);
        alg_delete(value);
        const bool same = alg_cleans_to_zero(t);
        alg_delete(t);
        return same;
    }
};

// Guards against rewrites that keep as many kernels, or change the value.
TEST_F(TrigCombination, FewerKernels) {
    EXPECT_EQ(Combine("sin(x)*cos(x)-sin(x)"), T("sin(x)*(cos(x)-1)"));
    EXPECT_EQ(Combine("sin(x)^2-cos(x)"), T("1-cos(x)^2-cos(x)"));
    EXPECT_EQ(Combine("sin(x)"), T("sin(x)"));
}

// Guards against sum-to-product identities with the wrong sign or
// argument, whichever term stands first.
TEST_F(TrigCombination, SumToProduct) {
    alg_expr_node* x = Sym("x");
    for (const char* e : {"sin(x)+sin(3*x)", "cos(x)-cos(3*x)", "cos(3*x)-cos(x)", "sin(x)-sin(3*x)", "cos(x)+cos(3*x)"}) {
        alg_expr_node* given = E(e);
        alg_expr_node* product = alg_evaluate(alg_try_combine_trig_additional_sin_plus_sin(alg_copy(given), x));
        EXPECT_EQ(product->tag, TAG_TIMES) << e;
        EXPECT_TRUE(SameAt(product, given, "0.3")) << e;
        EXPECT_TRUE(SameAt(product, given, "1.7")) << e;
        alg_delete(product);
        alg_delete(given);
    }
    EXPECT_EQ(TextFree(alg_evaluate(alg_try_combine_trig_additional_sin_plus_sin(E("sin(x)+sin(3*x)"), x))),
              T("2*sin(2*x)*cos(x)"));
    // An argument that is not linear in x: unchanged.
    EXPECT_EQ(TextFree(alg_try_combine_trig_additional_sin_plus_sin(E("sin(x^2)+sin(x)"), x)), T("sin(x^2)+sin(x)"));
    alg_delete(x);
}

// Guards against inverse-function differences rewritten to a different
// value.
TEST_F(TrigCombination, InverseTangents) {
    alg_expr_node* r = alg_try_combine_trig_additional_arctan_plus_arctan(E(ATAN "(x)-" ATAN "(1/x)"));
    EXPECT_EQ(TextFree(alg_evaluate(r)), T(ATAN "((x-1/x)/2)"));
    // arcsin(x) - arccos(x) is -pi/6 at x = 1/2.
    r = alg_evaluate(alg_try_combine_trig_additional_arctan_plus_arctan(E(ASIN "(x)-" ACOS "(x)")));
    alg_expr_node* expected = alg_expression_divided_by_expression(alg_pi(), alg_from_long(-6));
    EXPECT_TRUE(SameAt(r, expected, "1/2")) << Text(r);
    alg_delete(expected);
    alg_delete(r);
}

} // namespace
