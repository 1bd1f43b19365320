#include "cas/algebra/GeneralisedCoefficientLists.h"

#include <gtest/gtest.h>

#include <string>

#include "cas/kernel/Constants.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/support/StartedCasFixture.h"

using namespace castest;

namespace {

class GeneralisedLists : public StartedCasTest {
protected:
    static alg_expr_node* Empty() { return alg_create_tagged(TAG_LIST, 0); }
    // An unevaluated sum of terms (x + k) y: five nodes a term.
    static alg_expr_node* Wide(int terms, bool withLog) {
        alg_expr_node* s = alg_create_tagged(TAG_PLUS, 0);
        for (int i = 0; i < terms; ++i) {
            alg_expr_node* f = withLog && i == 0 ? N(TAG_LN, {Sym("y")}) : Sym("y");
            alg_append(s, N(TAG_TIMES, {N(TAG_PLUS, {Sym("x"), Int(std::to_string(i + 1))}), f}));
        }
        return s;
    }
};

// Guards the order of fractional exponents and the removal of pairs whose
// coefficients cancel.
TEST_F(GeneralisedLists, OrderAndCancel) {
    alg_expr_node* l = Empty();
    l = alg_gcl_ex_set_coefficient(l, Rat("1", "3"), Sym("a"));
    l = alg_gcl_ex_set_coefficient(l, Int("-3"), Sym("c"));
    l = alg_gcl_ex_add_to_coefficient(l, Rat("1", "2"), Sym("b"));
    EXPECT_EQ(Text(l), "(list (list 1/2 b) (list 1/3 a) (list -3 c))");
    EXPECT_EQ(TextFree(alg_gcl_ex_degree(l)), "1/2");
    EXPECT_EQ(TextFree(alg_gcl_ex_coefficient(l, Int("0"))), "0");
    l = alg_gcl_ex_add_to_coefficient(l, Rat("1", "2"), N(TAG_TIMES, {Int("-1"), Sym("b")}));
    EXPECT_EQ(Text(l), "(list (list 1/3 a) (list -3 c))");
    EXPECT_EQ(alg_gcl_has_non_integer_exponent(l), 1);
    alg_delete(l);
    alg_expr_node* empty = Empty();
    EXPECT_EQ(alg_gcl_ex_degree(empty), nullptr);
    EXPECT_EQ(TextFree(alg_gcl_ex_leading_coefficient(empty)), "0");
    EXPECT_EQ(alg_gcl_has_non_integer_exponent(empty), 0);
    alg_delete(empty);
}

// Guards exponent arithmetic in the product: x^(1/2) x^(1/2) is x^1 with
// the integer exponent 1, so the list counts as integral again.
TEST_F(GeneralisedLists, ProductOfHalfPowers) {
    alg_expr_node* a = alg_gcl_ex_set_coefficient(Empty(), Rat("1", "2"), Int("1"));
    alg_expr_node* b = alg_gcl_ex_set_coefficient(Empty(), Rat("1", "2"), Int("1"));
    alg_expr_node* p = alg_gcl_ex_multiply(a, b);
    EXPECT_EQ(Text(p), "(list (list 1 1))");
    EXPECT_EQ(alg_gcl_has_non_integer_exponent(p), 0);
    alg_delete(p);
    EXPECT_EQ(TextFree(alg_gcl_ex_multiply(Empty(), alg_gcl_ex_set_coefficient(Empty(), Int("1"), Int("2")))), "(list)");
}

// Guards the size limits of the expansion: large coefficients, and
// middle-sized ones holding a logarithm, are stored as given.
TEST_F(GeneralisedLists, LargeCoefficientsStayUnexpanded) {
    struct Case {
        int terms;
        bool withLog;
        bool expanded;
    };
    // About 600 nodes; 300 with a logarithm; 150 with a logarithm.
    for (const Case c : {Case{120, false, false}, Case{60, true, false}, Case{30, true, true}}) {
        alg_expr_node* coef = Wide(c.terms, c.withLog);
        const int nodes = alg_nodecount(coef);
        const std::string given = Text(coef);
        alg_expr_node* l = alg_gcl_ex_set_coefficient(Empty(), Int("1"), coef);
        alg_expr_node* stored = alg_gcl_ex_leading_coefficient(l);
        EXPECT_EQ(Text(stored) != given, c.expanded) << nodes << " nodes";
        alg_delete(stored);
        alg_delete(l);
    }
}

} // namespace
