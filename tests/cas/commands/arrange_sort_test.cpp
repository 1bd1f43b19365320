#include "cas/commands/ArrangeSort.h"

#include <gtest/gtest.h>

#include "cas/support/CasFixture.h"
#include "cas/support/CasTestText.h"
#include "cas/support/OutputText.h"

using namespace castest;

namespace {

using ArrangeSort = CasTest;

// The arrange command must show divisions where the factors stand and order
// terms with equal weight by their written form.
TEST_F(ArrangeSort, DivisionsAndTies) {
    auto inv = [](alg_expr_node* b) { return N(TAG_POWER, {b, Int("-1")}); };
    // b^-1 divides the factor written before it.
    EXPECT_EQ(outtest::Print(normalize_divides(N(TAG_PLUS, {N(TAG_TIMES, {Sym("a"), inv(Sym("b"))}), Sym("c")}))),
              "a/b+c");
    EXPECT_EQ(outtest::Print(normalize_divides(N(TAG_TIMES, {Sym("x"), inv(Sym("y")), Sym("z")}))), "x/y·z");
    EXPECT_EQ(outtest::Print(normalize_divides(N(TAG_TIMES, {Sym("a"), Sym("b"), inv(Sym("c"))}))), "a·b/c");
    // a/b against a*b^-1: equal once prepared, the division first.
    alg_expr_node* division = N(TAG_DIVIDE, {Sym("a"), Sym("b")});
    alg_expr_node* product = N(TAG_TIMES, {Sym("a"), inv(Sym("b"))});
    EXPECT_EQ(alg_arrange_compare_PLUS_for_output(division, product), -1);
    EXPECT_EQ(alg_arrange_compare_PLUS_for_output(product, division), 1);
    alg_delete(division);
    alg_delete(product);
    // -x against x: the unary minus after the other.
    alg_expr_node* minus = N(TAG_UNARY_MINUS, {Sym("x")});
    alg_expr_node* plain = N(TAG_TIMES, {Int("-1"), Sym("x")});
    EXPECT_EQ(alg_arrange_compare_PLUS_for_output(minus, plain), 1);
    alg_delete(minus);
    alg_delete(plain);
}

} // namespace
