/*
 * Builds small function trees, flattens them and checks what the graph code says about their
 * breaks: zeros of denominators, integer parts that jump, and the explicit form of a typed
 * equation. A search reads the flat bytes and returns a list that outlives do_free_all; the
 * interval questions then take that list with two bounds. Such lists belong to the test and are
 * released by extern_delete with std::free, whereas trees built with N live on the engine's heap
 * and go with its reset.
 */
#include "cas/kernel/GraphChecks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "cas/commands/ResultPrinter.h"
#include "cas/kernel/ExternCopy.h"
#include "cas/support/NumericFixture.h"

using namespace castest;
using bcdtest::X;

namespace {

class GraphChecks : public NumericTest {
protected:
    // The discontinuity list of the function (freed): its text, "null".
    static std::string Jumps(alg_expr_node* f, int index = 0, const char* var = "x") {
        std::vector<uint8_t> flat = FlatOf(f);
        alg_expr_node* list = extern_evaluate_find_discontinue_point(flat.data(), var, index);
        // The text has to be read before extern_delete releases the nodes it is made from.
        const std::string text = Text(list);
        extern_delete(list, std::free);
        do_free_all();  // the graph engine's reset after a curve
        return text;
    }
    static alg_expr_node* Reciprocal(alg_expr_node* d) { return N(TAG_DIVIDE, {Int("1"), d}); }
    static alg_expr_node* XPlus(const char* c) { return N(TAG_PLUS, {Sym("x"), Int(c)}); }
    // The printer's text of a tree (freed).
    static std::string Printed(alg_expr_node* t) {
        std::string out;
        // The frame catches an error raised while printing; out then stays empty, so the
        // comparison fails, and the tree is still deleted below.
        alg_run_guarded([&] {
            std::vector<char> buffer(alg_ex_string_length(t) + 1);
            alg_ex_as_string(t, buffer.data());
            out = buffer.data();
        });
        alg_delete(t);
        return out;
    }
    static std::string Explicit(const char* text, int space = 0) {
        const char* r = extern_graph_check_from_string(text, space);
        return r ? std::string(r) : "null";
    }
};

TEST_F(GraphChecks, DiscontinuitiesAreTheZerosOfTheDenominator) {
    EXPECT_EQ(Jumps(Reciprocal(XPlus("-1"))), "(list (#70 x 1))");
    // 2x - 4 = 0 gives x = 2; the numerator's own zero at 0 is not a break and must not be listed.
    EXPECT_EQ(Jumps(N(TAG_DIVIDE, {Sym("x"), N(TAG_PLUS, {N(TAG_TIMES, {Int("2"), Sym("x")}), Int("-4")})})),
              "(list (#70 x 2))");
    EXPECT_EQ(Jumps(N(TAG_POWER, {Sym("x"), Int("2")})), "null");
    // Every factor of a product of denominators, the first factor's first.
    EXPECT_EQ(Jumps(Reciprocal(N(TAG_TIMES, {XPlus("-1"), XPlus("2")}))), "(list (#70 x 1) (#70 x -2))");
    // One element of a list-valued function (built for each call: the
    // engine's reset after a curve frees every tree).
    const auto both = [] { return N(TAG_LIST, {Reciprocal(XPlus("-1")), Sym("x")}); };
    // A nonzero index counts from 1: element 1 is 1/(x-1) with its break at 1, element 2 is plain
    // x and has none. The calls that leave the index at 0 ask about the function as a whole.
    EXPECT_EQ(Jumps(both(), 1), "(list (#70 x 1))");
    EXPECT_EQ(Jumps(both(), 2), "null");
    EXPECT_EQ(Jumps(Reciprocal(XPlus("-1")), 0, "abcdefghi"), "null");
}

TEST_F(GraphChecks, ADiscontinuityBetweenTheBounds) {
    std::vector<uint8_t> flat = FlatOf(Reciprocal(XPlus("-1")));
    alg_expr_node* list = extern_evaluate_find_discontinue_point(flat.data(), "x", 0);
    ASSERT_NE(list, nullptr);
    // The reset comes before the questions on purpose: the list must not depend on the engine's
    // heap.
    do_free_all();
    EXPECT_EQ(is_discon_bound(list, X("0.5"), X("1.5")), 1);
    EXPECT_EQ(is_discon_bound(list, X("1.5"), X("0.5")), 1);
    // A break lying exactly on a bound counts as between the bounds, and the order of the bounds
    // makes no difference.
    EXPECT_EQ(is_discon_bound(list, X("1"), X("3")), 1);
    EXPECT_EQ(is_discon_bound(list, X("2"), X("3")), 0);
    EXPECT_EQ(is_discon_bound(nullptr, X("0"), X("3")), 0);
    {
        // The same bounds gave 1 above; while a break is pending the answer falls back to 0. The
        // braces end the pending state before the error check, which shows that no error is left
        // behind.
        PendingBreak pending;
        EXPECT_EQ(is_discon_bound(list, X("0.5"), X("1.5")), 0);
    }
    EXPECT_EQ(has_error_set(), 0);
    extern_delete(list, std::free);
}

TEST_F(GraphChecks, FirstSolutionInsideTheInterval) {
    // With bounds 2 and 1, given in reverse, x = 5 lies outside and the bare x is no equation, so
    // both are passed over. 3/2 comes next and is returned as a bare value, without its "x =".
    alg_expr_node* list = N(TAG_LIST, {N(TAG_EQUAL, {Sym("x"), Int("5")}), Sym("x"),
                                       N(TAG_EQUAL, {Sym("x"), Rat("3", "2")}),
                                       N(TAG_EQUAL, {Sym("x"), Int("1")})});
    EXPECT_EQ(TextFree(alg_check_ans_between_bound_graph(list, Real("2"), Real("1"))), "(list 3/2)");
    // A solution equal to a bound is accepted, here 0 in 0..1; with no solution inside, the answer
    // is null and not an empty list.
    alg_expr_node* zero = N(TAG_LIST, {N(TAG_EQUAL, {Sym("x"), Int("0")})});
    EXPECT_EQ(TextFree(alg_check_ans_between_bound_graph(zero, Int("0"), Real("1"))), "(list 0)");
    alg_expr_node* none = N(TAG_LIST, {N(TAG_EQUAL, {Sym("x"), Int("7")})});
    EXPECT_EQ(TextFree(alg_check_ans_between_bound_graph(none, Real("0"), Real("1"))), "null");
}

TEST_F(GraphChecks, IntegerPartsThatDependOnTheVariable) {
    // Only the node 181 is collected, with its argument 2x. The node 182 holds the constant 3 and
    // cannot change with x, and the last term x is no such node.
    alg_expr_node* f = N(TAG_PLUS, {N(181, {N(TAG_TIMES, {Int("2"), Sym("x")})}), N(182, {Int("3")}), Sym("x")});
    std::vector<uint8_t> flat = FlatOf(f);
    alg_expr_node* list = extern_evaluate_find_int_intg(flat.data(), "x", 0);
    EXPECT_EQ(Text(list), "(list (#181 (* 2 x)))");
    do_free_all();
    extern_delete(list, std::free);

    std::vector<uint8_t> plain = FlatOf(N(TAG_POWER, {Sym("x"), Int("2")}));
    EXPECT_EQ(extern_evaluate_find_int_intg(plain.data(), "x", 0), nullptr);

    // The walk creates the list through this pointer, so it has to start as null. The list is
    // freed by TextFree and the tree afterwards, so the two must not share nodes.
    alg_expr_node* nested = nullptr;
    alg_expr_node* tree = N(181, {N(182, {Sym("x")})});
    alg_expr_node* x = Sym("x");
    alg_check_int_intg_graph(tree, x, &nested);
    EXPECT_EQ(TextFree(nested), "(list (#181 (#182 x)))");  // the outermost only
    alg_delete(tree);
    alg_delete(x);
}

TEST_F(GraphChecks, IntegerPartJumpsBetweenTheBounds) {
    // The copies are made with malloc because the reset two lines down takes the engine's trees,
    // these originals included.
    alg_expr_node* changing = extern_copy(N(TAG_LIST, {N(TAG_TIMES, {Int("2"), Sym("x")})}), std::malloc);
    alg_expr_node* constant = extern_copy(N(TAG_LIST, {N(TAG_TIMES, {Int("0"), Sym("x")}), Int("4")}), std::malloc);
    do_free_all();
    // 2x runs from 1 to 3 over these bounds, so its integer part changes. In the constant list 0*x
    // stays 0 and 4 stays 4, which gives no jump.
    EXPECT_EQ(is_discon_bound_int_intg(changing, "x", X("0.5"), X("1.5")), 1);
    EXPECT_EQ(is_discon_bound_int_intg(constant, "x", X("0.5"), X("1.5")), 0);
    EXPECT_EQ(is_discon_bound_int_intg(nullptr, "x", X("0.5"), X("1.5")), 0);
    extern_delete(changing, std::free);
    extern_delete(constant, std::free);
}

TEST_F(GraphChecks, ExplicitFormsOfGraphEquations) {
    // As typed when y stands alone; solved otherwise.
    EXPECT_EQ(Explicit("y=2x+1"), Printed(N(TAG_PLUS, {N(TAG_TIMES, {Int("2"), Sym("x")}), Int("1")})));
    // y has the coefficient 2, so the equation is solved by dividing: x/2. A text without an
    // equals sign, as on the next line, is taken as the function itself.
    EXPECT_EQ(Explicit("2y=x"), "x/2");
    EXPECT_EQ(Explicit("x^2"), Printed(N(TAG_POWER, {Sym("x"), Int("2")})));
    EXPECT_EQ(Explicit("y^2=x"), "null");
    EXPECT_EQ(Explicit("y=x*y"), "null");  // the coefficient of y holds x
    // With space set to 1 the explicit variable is z, and y is an ordinary variable of the right
    // side.
    EXPECT_EQ(Explicit("z=x+y", 1), Printed(N(TAG_PLUS, {Sym("x"), Sym("y")})));
    EXPECT_EQ(Explicit("1+"), "null");
    EXPECT_EQ(Explicit(nullptr), "null");
    EXPECT_EQ(has_error_set(), 0);
}

TEST_F(GraphChecks, TheCallersTextStaysAsItIs) {
    // The unclosed bracket makes the input incomplete, and the writable array lets a change made
    // during parsing show up in the comparison.
    char text[] = "y=(x+1";
    char copy[sizeof text];
    std::memcpy(copy, text, sizeof text);
    extern_graph_check_from_string(text, 0);
    EXPECT_STREQ(text, copy);
}

} // namespace
