// A factorisation is kept only when it multiplies out to the sum it came
// from. The check on integer polynomials must say equal exactly when the
// product is the polynomial (big coefficients, powers of factors, several
// symbols) and leave every other form to multiplying the trees out.
#include <gtest/gtest.h>

#include "cas/kernel/Nodes.h"
#include "cas/solve/ProductCheck.h"
#include "cas/support/StartedCasFixture.h"

namespace {

class ProductCheckTest : public StartedCasTest {};

const char* verdictName(ProductCheck v) {
    return v == ProductCheck::Equal ? "equal" : v == ProductCheck::Different ? "different" : "not decided";
}

TEST_F(ProductCheckTest, VerdictsOnProductsAgainstPolynomials) {
    const struct {
        const char* product;
        const char* polynomial;
        ProductCheck want;
    } rows[] = {
        {"(x-1)*(x+1)*(x^2+1)", "x^4-1", ProductCheck::Equal},
        {"4*(x-1)*(x+1)", "4*x^2-4", ProductCheck::Equal},
        {"(x+1)^3*(x-2)", "x^4+x^3-3*x^2-5*x-2", ProductCheck::Equal},
        {"(x*y-2*z)*(x^2+y*z)", "x^3*y+x*y^2*z-2*x^2*z-2*y*z^2", ProductCheck::Equal},
        {"(1000000000000000000000000000000*x+1)*(x-1)",
         "1000000000000000000000000000000*x^2-999999999999999999999999999999*x-1", ProductCheck::Equal},
        {"factor(x^320-1)", "x^320-1", ProductCheck::Equal},
        // Off by a coefficient, a term, a symbol.
        {"(x-1)*(x+1)", "x^2+1", ProductCheck::Different},
        {"factor(x^320-1)", "x^320+1", ProductCheck::Different},
        // Off by multiples of the largest primes below 2^31, which residues
        // modulo those primes alone would take for equal.
        {"(x-1)*(x+1)", "x^2+2147483647*x-1", ProductCheck::Different},
        {"(x-1)*(x+1)", "x^2+4611685975477714963*x-1", ProductCheck::Different},
        {"(x+1)^3*(x-2)", "x^4+x^3-3*x^2-5*x", ProductCheck::Different},
        {"(x-1)*(x+1)", "x^2-1+y", ProductCheck::Different},
        // Forms left to the general way.
        {"(x-1)*(x+1)/2", "x^2/2-1/2", ProductCheck::NotDecided},
        {"(sin(y)+x)*(x-1)", "x^2-x", ProductCheck::NotDecided},
        {"(a+b+c+d+f+g+h)*(x-1)", "x", ProductCheck::NotDecided},
        {"(x+1)^100", "x", ProductCheck::NotDecided},
        {"(x-1)*(x+1)", "x^(1/2)", ProductCheck::NotDecided},
    };
    for (const auto& r : rows) {
        alg_expr_node* product = EvalText(r.product);
        alg_expr_node* polynomial = EvalText(r.polynomial);
        EXPECT_STREQ(verdictName(alg_product_check(product, polynomial)), verdictName(r.want))
            << r.product << " against " << r.polynomial;
        alg_delete(product);
        alg_delete(polynomial);
    }
}

} // namespace
