#include <gtest/gtest.h>

#include "cas/algebra/Collect.h"
#include "cas/calculus/CoefficientListTests.h"
#include "cas/kernel/Nodes.h"
#include "cas/support/StartedCasFixture.h"

namespace {

using CoefficientListTestsTest = StartedCasTest;

// Guards the shape questions on the lists that collect builds (the linear
// and quadratic tests read the leading exponent and the length only; the
// polynomial test the rest), and that a list of anything but pairs is
// refused rather than read.
TEST_F(CoefficientListTestsTest, LinearQuadraticPolynomial) {
    struct Row {
        const char* expr;
        int linear, quadratic, polynomial;
    };
    const Row rows[] = {
        {"3*x+2", 1, 0, 1},     {"a*x", 1, 0, 1},         {"x^2+x+1", 0, 1, 1}, {"5*x^2", 0, 1, 1},
        {"x^3+x", 0, 0, 1},     {"x+1/x", 1, 0, 0},       {"x^2+x+1/x", 0, 1, 0}, {"7", 0, 0, 1},
        {"x*sin(x)+1", 1, 0, 0},
    };
    alg_expr_node* x = castest::Sym("x");
    for (const Row& r : rows) {
        alg_expr_node* list = alg_coefficient_list(EvalText(r.expr), x);
        EXPECT_EQ(alg_cl_is_linear(list), r.linear) << r.expr << " " << castest::Text(list);
        EXPECT_EQ(alg_cl_is_quadratic(list), r.quadratic) << r.expr;
        EXPECT_EQ(alg_cl_is_valid_polynomial(list, x), r.polynomial) << r.expr;
        alg_delete(list);
    }
    alg_expr_node* notPairs = EvalText("{1,2}");
    EXPECT_EQ(alg_cl_is_linear(notPairs), 0);
    EXPECT_EQ(alg_cl_is_quadratic(notPairs), 0);
    EXPECT_EQ(alg_cl_is_valid_polynomial(notPairs, x), 0);
    alg_delete(notPairs);
    alg_delete(x);
}

} // namespace
