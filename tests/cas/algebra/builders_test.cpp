/*
 * Calls the functions that build, read and edit expression trees directly and checks printed
 * trees, return values and out parameters. Nodes handed to a builder become part of its result and
 * are not deleted separately, while nodes that are only read stay with the test. The error cases
 * run inside alg_run_guarded, which returns the code the function unwound with.
 */
#include <gtest/gtest.h>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/support/EntryFixture.h"

using namespace castest;
using BuildersTest = EntryTest;

// Guards the builders: whatever they build is already canonical.
TEST_F(BuildersTest, ArithmeticBuilders) {
    EXPECT_EQ(TextFree(alg_expression_minus_expression(Sym("x"), Sym("x"))), "0");
    EXPECT_EQ(TextFree(alg_expression_divided_by_expression(Int("6"), Int("4"))), "3/2");
    // Division by zero raises no error here: it leaves an infinity with operand 0, where signed
    // infinities carry 1 or -1.
    EXPECT_EQ(TextFree(alg_expression_divided_by_expression(Sym("x"), Int("0"))), "(* (inf 0) x)");
    EXPECT_EQ(TextFree(alg_expression_plus_expression(Sym("x"), Sym("x"))), "(* 2 x)");
    EXPECT_EQ(TextFree(alg_expression_times_expression(Sym("x"), Sym("x"))), "(^ x 2)");
    EXPECT_EQ(TextFree(alg_expression_to_power(Int("4"), Rat("1", "2"))), "2");
    // Adding a decimal zero leaves the integer exact.
    EXPECT_EQ(TextFree(alg_expression_plus_expression(Int("2"), Real("0"))), "2");
    EXPECT_EQ(TextFree(alg_distribute(Int("3"), N(TAG_PLUS, {Sym("a"), Int("1")}))), "(+ 3 (* 3 a))");
    EXPECT_EQ(TextFree(alg_distribute(N(TAG_PLUS, {Sym("a"), Int("1")}), N(TAG_PLUS, {Sym("b"), Int("1")}))),
              "(+ 1 b (* b a) a)");
}

// Guards the 16-bit integer extraction: each function unwinds with its own
// code beyond the range, and the bounds convert.
TEST_F(BuildersTest, MachineIntegers) {
    struct Case {
        int (*f)(const alg_expr_node*);
        int code;
    };
    const Case cases[] = {{alg_integer_value, 16}, {alg_number, 15}, {alg_number2, 4}};
    for (const Case& c : cases) {
        // The error resets the heap, and that frees the node with the rest.
        alg_expr_node* big = Int("40000");
        EXPECT_EQ(alg_run_guarded([&] { c.f(big); }), c.code);
        // A symbol has no integer value and fails with the same code as a number out of range.
        alg_expr_node* s = Sym("x");
        EXPECT_EQ(alg_run_guarded([&] { c.f(s); }), c.code);
        // Made only after both failing calls, because the heap reset of an error would free these
        // nodes as well.
        alg_expr_node* lo = Int("-32767");
        alg_expr_node* hi = Int("32767");
        alg_expr_node* r = Real("-12.7");
        EXPECT_EQ(c.f(lo), -32767);
        EXPECT_EQ(c.f(hi), 32767);
        // The fraction is cut off towards zero: -12.7 gives -12, not -13.
        EXPECT_EQ(c.f(r), -12);
        alg_delete(lo);
        alg_delete(hi);
        alg_delete(r);
    }
}

// Guards the operand access helpers, numbered from 0.
TEST_F(BuildersTest, OperandAccess) {
    alg_expr_node* n = N(TAG_LIST, {Sym("a"), Sym("b"), Sym("c"), Sym("d")});
    EXPECT_EQ(Text(alg_expression_element(n, 0)), "a");
    EXPECT_EQ(Text(alg_expression_element(n, 2)), "c");
    // An index past the end gives the node itself, not null, so a caller cannot detect it by a
    // null test.
    EXPECT_EQ(alg_expression_element(n, 9), n);
    // Setting an element does not free the one it replaces, so the old operand is fetched first
    // and deleted afterwards.
    alg_expr_node* old = alg_expression_element(n, 1);
    alg_set_expression_element(n, 1, Sym("q"));
    alg_delete(old);
    alg_remove_first_element(n);
    EXPECT_EQ(Text(n), "(list q c d)");
    // The first operand is not part of the rest chain: with (q c d), n->rest is the link of c.
    // Removing that link returns the link of d, which is then n->rest.
    alg_link_node* second = n->rest;
    EXPECT_EQ(alg_previous_link(n, second->next), second);
    EXPECT_EQ(alg_remove_element(n, second), n->rest);
    EXPECT_EQ(TextFree(n), "(list q d)");
    EXPECT_EQ(TextFree(alg_par_main(N(198, {Int("50")}))), "1/2");
    // Two integers become a fraction that is not reduced, unlike 6/4 above, which came out as 3/2.
    // With a symbol a division node is made instead.
    EXPECT_EQ(TextFree(create_divide(Int("2"), Int("4"))), "2/4");
    EXPECT_EQ(TextFree(create_divide(Sym("x"), Int("4"))), "(#122 x 4)");
    // The flag must start at 0 and be passed on from call to call. The first call has no product
    // to extend yet; the later ones add factors in call order, without sorting or merging.
    int started = 0;
    alg_expr_node* acc = alg_multiply_or_make(nullptr, Sym("x"), &started);
    acc = alg_multiply_or_make(acc, Sym("y"), &started);
    acc = alg_multiply_or_make(acc, Sym("z"), &started);
    EXPECT_EQ(TextFree(acc), "(* x y z)");
}

// Guards the printer's sign helpers: the sign comes out of numbers, unary
// minus nodes and leading -1 factors; numerator and denominator split.
TEST_F(BuildersTest, OutputFormHelpers) {
    int sign = 0;
    EXPECT_EQ(TextFree(alg_expression_abs_signum(Int("-3"), &sign)), "3");
    EXPECT_EQ(sign, -1);
    EXPECT_EQ(TextFree(alg_expression_abs_signum(N(TAG_TIMES, {Int("-1"), Sym("x")}), &sign)), "x");
    EXPECT_EQ(sign, -1);
    // Only the sign leaves the number, so -2 stays behind as 2, whereas a factor of -1 disappears
    // altogether.
    EXPECT_EQ(TextFree(alg_expression_abs_signum(N(TAG_TIMES, {Int("-2"), Sym("x")}), &sign)), "(* 2 x)");
    EXPECT_EQ(sign, -1);
    EXPECT_EQ(TextFree(alg_expression_abs_signum(Cx(Int("0"), Int("-2")), &sign)), "(c 0 2)");
    EXPECT_EQ(sign, -1);
    EXPECT_EQ(TextFree(alg_expression_abs_signum(alg_minus_infinity(), &sign)), "(inf 1)");
    EXPECT_EQ(sign, -1);
    EXPECT_EQ(TextFree(alg_expression_abs_signum(Sym("x"), &sign)), "x");
    // The sign describes how the expression is written, not its value: a plain x reports 1
    // although its value is unknown.
    EXPECT_EQ(sign, 1);
    EXPECT_EQ(TextFree(insert_unary_minuses(N(TAG_PLUS, {Sym("a"), N(TAG_TIMES, {Int("-1"), Sym("b")})}))),
              "(+ a (#120 b))");
    alg_expr_node *num, *den;
    // The parts are gathered across all factors: 2/3 gives 2 and 3, x goes on top, y/z gives y and
    // z. Without any division the denominator is 1, not null.
    alg_expression_numerator_denominator(N(TAG_TIMES, {Rat("2", "3"), Sym("x"), N(TAG_DIVIDE, {Sym("y"), Sym("z")})}),
                                         &num, &den);
    EXPECT_EQ(TextFree(num), "(* 2 x y)");
    EXPECT_EQ(TextFree(den), "(* 3 z)");
    alg_expression_numerator_denominator(Sym("x"), &num, &den);
    EXPECT_EQ(TextFree(num), "x");
    EXPECT_EQ(TextFree(den), "1");
}

// Guards the removal of i from imaginary numbers, infinities and products.
TEST_F(BuildersTest, RemoveI) {
    alg_expr_node* x = Cx(Int("0"), Int("3"));
    EXPECT_EQ(remove_i(&x), 1);
    EXPECT_EQ(TextFree(x), "3");
    // The direction -i turns into -1, so the result is the negative real infinity.
    x = alg_create_unary_number(TAG_INFINITY, Cx(Int("0"), Int("-1")));
    EXPECT_EQ(remove_i(&x), 1);
    EXPECT_EQ(TextFree(x), "(inf -1)");
    // Taking i out leaves a factor of 1, and the product collapses to its other operand. With 2i
    // below, the 2 stays as a factor.
    x = N(TAG_TIMES, {Cx(Int("0"), Int("1")), Sym("x")});
    EXPECT_EQ(remove_i(&x), 1);
    EXPECT_EQ(TextFree(x), "x");
    x = N(TAG_TIMES, {Cx(Int("0"), Int("2")), Sym("x"), Sym("y")});
    EXPECT_EQ(remove_i(&x), 1);
    EXPECT_EQ(TextFree(x), "(* 2 x y)");
    x = Sym("x");
    // With no i to remove the return value is 0 and the tree is left as it was.
    EXPECT_EQ(remove_i(&x), 0);
    EXPECT_EQ(TextFree(x), "x");
}
