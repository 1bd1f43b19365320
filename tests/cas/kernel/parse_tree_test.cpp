/*
 * Builds small expression trees by hand, passes them to the tree-building functions of the parser
 * and compares the result. Most checks compare the text that TextFree gives, and such trees are
 * not deleted afterwards. Trees whose tag or flags are read directly stay with the test, which
 * ends by calling alg_delete on them. Operands of a tree go with it, so pointers to inner nodes
 * are read before that call.
 */
#include <gtest/gtest.h>

#include "cas/kernel/Constants.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/ParseTree.h"
#include "cas/support/ParseFixture.h"

using namespace castest;

namespace {

class ParseTreeTest : public CasTest {
protected:
    static alg_expr_node* Eq(alg_expr_node* a, alg_expr_node* b) { return N(TAG_EQUAL, {a, b}); }
    // The flag goes on the name symbol alone, not on the call node or its one-element argument
    // list.
    static alg_expr_node* Call(const char* f, alg_expr_node* arg) {
        alg_expr_node* name = Sym(f);
        name->flags |= ALG_FINAL;
        return N(TAG_USERFUNC, {name, N(TAG_LIST, {arg})});
    }
};

TEST_F(ParseTreeTest, FlatteningKeepsOperandOrder) {
    alg_expr_node* ab = N(TAG_PLUS, {Sym("a"), Sym("b")});
    alg_expr_node* cd = N(TAG_PLUS, {Sym("c"), Sym("d")});
    // Both sums are dissolved into one node with four operands, so no sum is nested inside a sum.
    EXPECT_EQ(TextFree(alg_concat_tagged(ab, cd, TAG_PLUS)), "(+ a b c d)");
    // A left side that is not itself a product becomes the first operand, and the operands of the
    // right product follow it.
    EXPECT_EQ(TextFree(alg_concat_tagged(Sym("a"), N(TAG_TIMES, {Sym("b"), Sym("c")}), TAG_TIMES)), "(* a b c)");
    alg_expr_node* numeric = alg_concat_tagged(Int("1"), N(TAG_PLUS, {Int("2"), Int("3")}), TAG_PLUS);
    EXPECT_TRUE(numeric->flags & ALG_NUMERIC);
    alg_delete(numeric);
    alg_expr_node* mixed = alg_concat_tagged(N(TAG_PLUS, {Int("2"), Int("3")}), Sym("x"), TAG_PLUS);
    // The sum 2+3 is numeric by itself, but the joined x is not, so the flag must be worked out
    // for the joined node.
    EXPECT_FALSE(mixed->flags & ALG_NUMERIC);
    alg_delete(mixed);
}

TEST_F(ParseTreeTest, EvaluateAtCompletesADerivativeAtAPoint) {
    // diff(x^2,x,1)|x=3 as the checker leaves it: unprotect around diff.
    alg_expr_node* d = N(TAG_DIFF, {N(TAG_POWER, {Sym("x"), Int("2")}), Sym("x"), Int("1")});
    alg_expr_node* wrapped = alg_protect_wrapper(d, Sym("x"));
    // The condition names the variable of differentiation, so the point 3 becomes the fourth
    // operand of the derivative and no node 79 is left.
    EXPECT_EQ(TextFree(alg_create_evalat(wrapped, Eq(Sym("x"), Int("3")))),
              "(#117 (#34 (#116 (^ x 2) x) x 1 3) x)");
    // Another variable, or another condition, gives the evaluate-at node.
    alg_expr_node* d2 = N(TAG_DIFF, {Sym("y"), Sym("x"), Int("1")});
    // Here y is not the variable of differentiation, so the derivative stays whole and the
    // condition is kept beside it in node 79.
    EXPECT_EQ(TextFree(alg_create_evalat(d2, Eq(Sym("y"), Int("3")))),
              "(#117 (#79 (#116 (#34 y x 1) y) (#70 y 3)) y)");
    alg_expr_node* conditions = N(TAG_LIST, {Eq(Sym("a"), Int("1")), Eq(Sym("b"), Int("2")), Int("7")});
    // The protected variables are collected from the left sides of the equations. The bare 7 has
    // none, so it stays among the conditions but adds no name.
    EXPECT_EQ(TextFree(alg_create_evalat(Sym("e"), conditions)),
              "(#117 (#79 (#116 e (list a b)) (list (#70 a 1) (#70 b 2) 7)) (list a b))");
}

TEST_F(ParseTreeTest, InertNumbersAndCollapsedDerivatives) {
    alg_expr_node* sum = N(TAG_PLUS, {N(TAG_POWER, {Int("2"), Int("100")}), N(TAG_TIMES, {Int("3"), N(TAG_POWER, {Sym("x"), Int("2")})})});
    // Only the bases of the powers are wrapped, 2 and x. The exponents 100 and 2 and the factor 3
    // stay plain.
    EXPECT_EQ(TextFree(alg_make_inert_number(sum)), "(+ (^ (#89 2) 100) (* 3 (^ (#89 x) 2)))");

    // diff(integral(f,x),x) with order 1 gives f back.
    alg_expr_node* integral = alg_protect_wrapper(N(TAG_INTEGRAL, {Sym("f"), Sym("x")}), Sym("x"));
    alg_expr_node* d = N(TAG_DIFF, {integral, Sym("x"), Int("1")});
    // The address is passed because the root itself is replaced: d points to f afterwards.
    alg_diff_integrate(&d);
    EXPECT_EQ(TextFree(d), "f");
    alg_expr_node* other = N(TAG_DIFF, {alg_protect_wrapper(N(TAG_INTEGRAL, {Sym("f"), Sym("x")}), Sym("x")),
                                        Sym("y"), Int("1")});
    alg_diff_integrate(&other);
    EXPECT_EQ(other->tag, TAG_DIFF);
    alg_delete(other);
}

TEST_F(ParseTreeTest, DsolveConditionsOfASystem) {
    // The conditions follow the three fixed operands (equations, variable, list of functions) as
    // further operands of the node.
    auto system = [&](std::initializer_list<alg_expr_node*> conditions) {
        alg_expr_node* n = N(96, {N(TAG_LIST, {Eq(Sym("p"), Int("0")), Eq(Sym("q"), Int("0"))}), Sym("x"),
                                  N(TAG_LIST, {Sym("y"), Sym("z")})});
        for (alg_expr_node* c : conditions) alg_append(n, c);
        return n;
    };
    const std::string head = "(#96 (list (#70 p 0) (#70 q 0)) x (list y z) ";
    // The result holds two pairs, each with one function value and one point. The single x=0 is
    // therefore used twice, wherever it stood in the input; within a pair either part may come
    // first.
    EXPECT_EQ(TextFree(alg_check_dsolve_initial_list(system({Eq(Sym("x"), Int("0")), Eq(Sym("y"), Int("1")),
                                                               Eq(Sym("z"), Int("2"))}))),
              head + "(#70 x 0) (#70 y 1) (#70 z 2) (#70 x 0))");
    EXPECT_EQ(TextFree(alg_check_dsolve_initial_list(system({Eq(Sym("y"), Int("1")), Eq(Sym("x"), Int("0")),
                                                               Eq(Sym("z"), Int("2"))}))),
              head + "(#70 y 1) (#70 x 0) (#70 z 2) (#70 x 0))");
    EXPECT_EQ(TextFree(alg_check_dsolve_initial_list(system({Eq(Sym("y"), Int("1")), Eq(Sym("z"), Int("2")),
                                                               Eq(Sym("x"), Int("0"))}))),
              head + "(#70 y 1) (#70 x 0) (#70 x 0) (#70 z 2))");
    // A call carries its own point: z(5)=2 is split into z=2 and x=5, so the two functions may
    // have different points.
    EXPECT_EQ(TextFree(alg_check_dsolve_initial_list(system({Eq(Call("y", Int("0")), Int("1")),
                                                               Eq(Call("z", Int("5")), Int("2"))}))),
              head + "(#70 y 1) (#70 x 0) (#70 z 2) (#70 x 5))");
    // The name w is not in the list (y z), and an error node replaces the whole tree.
    EXPECT_EQ(TextFree(alg_check_dsolve_initial_list(system({Eq(Call("w", Int("0")), Int("1")),
                                                               Eq(Call("z", Int("5")), Int("2"))}))),
              "(err 43)");
    // One condition cannot serve two functions.
    EXPECT_EQ(TextFree(alg_check_dsolve_initial_list(system({Eq(Sym("y"), Int("1"))}))), "(err 45)");
}

TEST_F(ParseTreeTest, InnerTransformsOverTheSameVariableAreMarked) {
    // The two inner nodes differ in the last operand, s against u, and only the one that matches
    // the s passed in gets the flag. The search reaches operands inside the sum.
    alg_expr_node* inner = N(219, {Sym("f"), Sym("t"), Sym("s")});
    alg_expr_node* other = N(219, {Sym("g"), Sym("t"), Sym("u")});
    alg_expr_node* inv = N(222, {N(TAG_PLUS, {inner, N(TAG_TIMES, {Int("2"), other})}), Sym("s"), Sym("t")});
    alg_expr_node* s = Sym("s");
    alg_invlaplace_laplace(inv, s);
    EXPECT_TRUE(inner->flags & ALG_FINAL);
    EXPECT_FALSE(other->flags & ALG_FINAL);
    alg_delete(inv);
    alg_delete(s);

    alg_expr_node* f1 = N(228, {Sym("f"), Sym("t"), Sym("w"), Int("1")});
    // Only the last operand separates this node from f1, so the 1 passed in decides which is
    // marked.
    alg_expr_node* f2 = N(228, {Sym("f"), Sym("t"), Sym("w"), Int("2")});
    alg_expr_node* invf = N(229, {N(TAG_PLUS, {f1, f2}), Sym("w"), Sym("t")});
    alg_expr_node* w = Sym("w");
    alg_expr_node* t = Sym("t");
    alg_expr_node* one = Int("1");
    alg_invforier_fourier(invf, w, t, one);
    EXPECT_TRUE(f1->flags & ALG_FINAL);
    EXPECT_FALSE(f2->flags & ALG_FINAL);
    alg_delete(invf);
    alg_delete(w);
    alg_delete(t);
    alg_delete(one);
}

TEST_F(ParseTreeTest, SmallBuilders) {
    EXPECT_EQ(TextFree(alg_append_default_var(N(TAG_LIST, {Sym("e")}))), "(list e x)");
    alg_expr_node* eq = Eq(Sym("y"), Int("1"));
    EXPECT_EQ(is_dependent_var(eq), 1);
    alg_delete(eq);
    // The left side decides: with a number there the equation does not count as a dependent
    // variable, though it still counts as an extended container.
    alg_expr_node* notDependent = Eq(Int("1"), Sym("y"));
    EXPECT_EQ(is_dependent_var(notDependent), 0);
    EXPECT_EQ(alg_is_extended_container(notDependent), 1);
    alg_delete(notDependent);
    EXPECT_EQ(TextFree(alg_string_from_name("\"ab\"")), "\"ab\"");
    set_lite_parse_flag(1);
    // With the lite flag on, the node comes back without the protecting nodes 116 and 117. The
    // flag outlasts the call, so it is set back below.
    EXPECT_EQ(TextFree(alg_protect_wrapper(N(TAG_WITH, {Sym("a"), Sym("b")}), Sym("b"))), "(#79 a b)");
    set_lite_parse_flag(0);
}

// Constants written as 2-byte codes: the last answer becomes its own node
// (evaluated later), any other code without a constant a symbol of its bytes.
TEST_F(ParseTreeTest, ConstantCodesOfTheIntermediateText) {
    alg_expr_node* ans = alg_ex_from_internal(0xE4CF);
    ASSERT_NE(ans, nullptr);
    EXPECT_EQ(ans->tag, TAG_ANS);
    alg_delete(ans);
    alg_expr_node* pi = alg_ex_from_name("\xE4\x02");
    EXPECT_EQ(pi->tag, TAG_PI);
    alg_delete(pi);
    // This code lies directly beside that of the last answer, so a match on the first byte alone
    // would fail here.
    alg_expr_node* other = alg_ex_from_internal(0xE4CE);
    EXPECT_EQ(other->tag, TAG_SYMBOL);
    alg_delete(other);
}

} // namespace
