/*
 * Checks the degree of expression trees in one variable or in a list of variables, on trees built
 * node by node without calling the evaluator, so a product or power is measured in the shape
 * written here.
 */
#include "cas/solve/Degree.h"

#include <gtest/gtest.h>

#include "cas/support/CasFixture.h"
#include "cas/support/CasTestText.h"

using namespace castest;

namespace {

class Degree : public CasTest {
protected:
    static alg_expr_node* N(uint8_t tag, std::initializer_list<alg_expr_node*> ops) {
        alg_expr_node* n = alg_create_tagged(tag, 0);
        for (alg_expr_node* op : ops) alg_append(n, op);
        return n;
    }
};

TEST_F(Degree, DegreesInAVariable) {
    alg_expr_node* x = Sym("x");
    struct Case {
        alg_expr_node* tree;
        int degree;
    };
    // In the second row x adds 1 and (x+1)^2 adds 2, giving 3. A negative or fractional exponent,
    // or x inside a sine, counts as 0.
    const Case cases[] = {
        {N(TAG_PLUS, {N(TAG_POWER, {Sym("x"), Int("3")}), N(TAG_TIMES, {Int("2"), Sym("x")}), Int("1")}), 3},
        {N(TAG_TIMES, {Sym("x"), N(TAG_POWER, {N(TAG_PLUS, {Sym("x"), Int("1")}), Int("2")})}), 3},
        {N(TAG_POWER, {Sym("x"), Int("-1")}), 0},
        {N(TAG_POWER, {Sym("x"), Rat("1", "2")}), 0},
        {N(TAG_SIN, {Sym("x")}), 0},
        {Sym("y"), 0},
        {Real("2.5"), 0},
        {Sym("x"), 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(alg_degree(c.tree, x), c.degree) << Text(c.tree);
        alg_delete(c.tree);
    }
    // 40000 is past the signed 16-bit range, so the expected degree stops at 32767.
    alg_expr_node* huge = N(TAG_POWER, {Sym("x"), Int("40000")});
    EXPECT_EQ(alg_degree_max(huge, x), 32767);
    alg_delete(huge);
    // A list of variables: any member counts.
    alg_expr_node* xy = N(TAG_LIST, {Sym("x"), Sym("y")});
    alg_expr_node* product = N(TAG_TIMES, {Sym("x"), Sym("y")});
    EXPECT_EQ(alg_degree(product, xy), 2);
    alg_delete(product);
    alg_delete(xy);
    alg_delete(x);
}

} // namespace
