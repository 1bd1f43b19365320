#include <gtest/gtest.h>

#include "cas/solve/FloatCleaning.h"
#include "cas/support/CasFixture.h"
#include "cas/support/CasTestText.h"

using namespace castest;
using FloatCleaningTest = CasTest;

TEST_F(FloatCleaningTest, NegligibleRealsBecomeZero) {
    EXPECT_EQ(TextFree(alg_clean_floats_solve(Real("1E-11"))), "0.0");
    EXPECT_EQ(TextFree(alg_clean_floats_solve(Real("1E-10"))), "1E-10");
    alg_expr_node* z = Cx(Real("3"), Real("-2E-12"));
    EXPECT_EQ(TextFree(alg_clean_floats_solve(z)), "3");
    alg_expr_node* sum = alg_create_binary(TAG_PLUS, Real("2"), Real("1E-13"));
    EXPECT_EQ(TextFree(alg_clean_floats_solve(sum)), "2");
    alg_expr_node* clean = alg_create_binary(TAG_PLUS, Sym("x"), Real("2"));
    EXPECT_EQ(TextFree(alg_clean_floats_solve(clean)), "(+ x 2)");
}
