#include <gtest/gtest.h>

#include "cas/kernel/AlgebraSystem.h"
#include "cas/solve/FloatCleaning.h"
#include "cas/support/CasFixture.h"
#include "cas/support/CasTestText.h"

using namespace castest;
using FloatCleaningTest = CasTest;

// Guards against float noise kept as a value, and against values of the
// size of a polished root's error taken for noise outside the root finder.
TEST_F(FloatCleaningTest, NegligibleRealsBecomeZero) {
    unset_numeric_poly_check();
    EXPECT_EQ(TextFree(alg_clean_floats_solve(Real("0.000005"))), "0.0");
    EXPECT_EQ(TextFree(alg_clean_floats_solve(Real("-0.000009"))), "0.0");
    EXPECT_EQ(TextFree(alg_clean_floats_solve(Real("0.00001"))), "1E-5");
    EXPECT_EQ(TextFree(alg_clean_floats_solve(Real("0.00005"))), "5E-5");
    set_numeric_poly_check();
    EXPECT_EQ(TextFree(alg_clean_floats_solve(Real("0.00005"))), "0.0");
    EXPECT_EQ(TextFree(alg_clean_floats_solve(Real("0.0001"))), "1E-4");
    unset_numeric_poly_check();
    alg_expr_node* z = Cx(Real("3"), Real("-2E-12"));
    EXPECT_EQ(TextFree(alg_clean_floats_solve(z)), "3");
    alg_expr_node* sum = alg_create_binary(TAG_PLUS, Real("2"), Real("1E-13"));
    EXPECT_EQ(TextFree(alg_clean_floats_solve(sum)), "2");
    alg_expr_node* clean = alg_create_binary(TAG_PLUS, Sym("x"), Real("2"));
    EXPECT_EQ(TextFree(alg_clean_floats_solve(clean)), "(+ x 2)");
}
