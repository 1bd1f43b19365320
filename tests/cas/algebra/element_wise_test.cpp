/*
 * Runs operators over lists, relations and matrices, and pins both the computed results and the
 * error codes of refused operands. Typed input goes through ExpectRows, where a row holds the
 * input and two expected results, which are equal throughout these tables. The other checks build
 * trees by hand and call one routine directly, so a refusal can be tied to that routine rather
 * than to evaluation as a whole. A hand-built tree is used up by TextFree or released with
 * alg_delete.
 */
#include <gtest/gtest.h>

#include "CalcText.h"
#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/ElementWise.h"
#include "cas/kernel/Constants.h"
#include "cas/support/EntryFixture.h"

using namespace castest;
using ElementWiseTest = EntryTest;

namespace {
// A matrix is a TAG_MATRIX node whose children are rows, themselves TAG_MATRIX nodes. The entries
// become part of the new tree, so callers free only the result. Row lengths are not compared here.
alg_expr_node* Mat(std::initializer_list<std::initializer_list<alg_expr_node*>> rows) {
    alg_expr_node* m = alg_create_tagged(TAG_MATRIX, 0);
    for (auto row : rows) {
        alg_expr_node* r = alg_create_tagged(TAG_MATRIX, 0);
        for (alg_expr_node* x : row) alg_append(r, x);
        // The flag is computed once a row has its entries, and for the rows before the matrix that
        // holds them.
        alg_append(m, alg_compute_numeric_flag(r));
    }
    return alg_compute_numeric_flag(m);
}
} // namespace

// Guards the argument checks: strings and logical values refused with their
// codes, an error operand makes the result that error.
TEST_F(ElementWiseTest, ArgumentChecks) {
    ExpectRows({
        {"\"a\"+1", "error 43", "error 43"},
        {"(x and y)+1", "error 2", "error 2"},
        {"TRUE+1", "error 2", "error 2"},
    });
    // The checks take the address of the tree: on 1, n holds the error node that replaces it.
    alg_expr_node* n = N(TAG_SIN, {exCreateString("a")});
    EXPECT_EQ(core_unary_simplify(&n), 1);
    EXPECT_EQ(TextFree(n), "(err 43)");
    n = N(TAG_PLUS, {Sym("x"), alg_create_error_node(16), Sym("y")});
    EXPECT_EQ(core_general_simplify(&n), 1);
    EXPECT_EQ(TextFree(n), "(err 16)");
    // Unlike the check above, which passes code 16 through, this one answers 43 for an error
    // operand, so the 18 does not survive.
    n = N(TAG_TIMES, {Sym("x"), alg_create_error_node(18)});
    EXPECT_EQ(basic_general_simplify(&n), 1);
    EXPECT_EQ(TextFree(n), "(err 43)");
    n = N(TAG_GCD, {N(TAG_EQUAL, {Sym("x"), Int("1")}), Int("2")});
    EXPECT_EQ(alg_binary_simplify_no_eqns(&n), 1);
    EXPECT_EQ(TextFree(n), "(err 43)");
    // With 0 nothing was refused and n is still the sum, so it has to be deleted here.
    n = N(TAG_PLUS, {Sym("x"), Sym("y")});
    EXPECT_EQ(core_general_simplify(&n), 0);
    alg_delete(n);
    // The answer is the tag of the inequality found, not a plain 1.
    n = N(TAG_PLUS, {Sym("x"), N(TAG_LESS, {Sym("y"), Int("1")})});
    EXPECT_EQ(alg_member_has_inequality(n), TAG_LESS);
    alg_delete(n);
}

// Guards lists and relations element by element, with the length and
// emptiness checks.
TEST_F(ElementWiseTest, ListsAndRelations) {
    // A scalar joins every element: {1,2}+x+{3,4} gives 1+x+3 and 2+x+4. Equations add side by
    // side, so the right side is 1+2 = 3.
    ExpectRows({
        {"{1,2}+3", "(list 4 5)", "(list 4 5)"},
        {"{1,2}*{3,4}", "(list 3 8)", "(list 3 8)"},
        {"{1,2,3}+{1,2}", "error 9", "error 9"},
        {"{}+1", "error 43", "error 43"},
        {"{1,2}+x+{3,4}", "(list (+ 4 x) (+ 6 x))", "(list (+ 4 x) (+ 6 x))"},
        {"(x=1)+(y=2)", "(#70 (+ y x) 3)", "(#70 (+ y x) 3)"},
        {"2^{1,2}", "(list 2 4)", "(list 2 4)"},
    });
    // Lists pair up by position while x is shared: the first derivative of x^2 is 2x, the second
    // of x^3 is 6x.
    alg_expr_node* n = N(TAG_DIFF, {N(TAG_LIST, {N(TAG_POWER, {Sym("x"), Int("2")}), N(TAG_POWER, {Sym("x"), Int("3")})}),
                                   Sym("x"), N(TAG_LIST, {Int("1"), Int("2")})});
    EXPECT_EQ(TextFree(alg_distribute_lists(n, TAG_LIST)), "(list (* 2 x) (* 6 x))");
    // A list of one element is not stretched to match two orders.
    n = N(TAG_DIFF, {N(TAG_LIST, {Sym("a")}), Sym("x"), N(TAG_LIST, {Int("1"), Int("2")})});
    EXPECT_EQ(TextFree(alg_distribute_lists(n, TAG_LIST)), "(err 9)");
}

// Guards matrix arithmetic: products by the row-column rule, sums of equal
// shapes, scalars times matrices, and the refusals.
TEST_F(ElementWiseTest, MatrixArithmetic) {
    ExpectRows({
        {"[[1,2][3,4]]*[[1][1]]", "(#129 (#129 3) (#129 7))", "(#129 (#129 3) (#129 7))"},
        {"[[1,2]]*[[1,2]]", "error 9", "error 9"},
        {"[[1,2][3,4]]+1", "error 43", "error 43"},
        {"2*[[1,2][3,4]]", "(#129 (#129 2 4) (#129 6 8))", "(#129 (#129 2 4) (#129 6 8))"},
        {"[[1,2][3,4]]+[[1,1][1,1]]", "(#129 (#129 2 3) (#129 4 5))", "(#129 (#129 2 3) (#129 4 5))"},
        {"[[1,2][3,4]]+[[1,1]]", "error 9", "error 9"},
        {"[[1,2][3,4]]*[[5,6][7,8]]", "(#129 (#129 19 22) (#129 43 50))", "(#129 (#129 19 22) (#129 43 50))"},
    });
}

// Guards matrix powers: repeated products, the identity for 0 (Undefined
// for a singular matrix), the inverse for negative exponents, decimal
// diagonal roots, and the refusal of symbolic non-integer powers.
TEST_F(ElementWiseTest, MatrixPowers) {
    // For the exponent -2, the square has determinant 7*22-10*15 = 4, hence 22/4 = 11/2 in the
    // corner. In 2^[[1,0][0,2]] the zeros off the diagonal stay 0 instead of becoming 2^0 = 1.
    ExpectRows({
        {"[[1,2][3,4]]^2", "(#129 (#129 7 10) (#129 15 22))", "(#129 (#129 7 10) (#129 15 22))"},
        {"[[1,2][3,4]]^-1", "(#129 (#129 -2 1) (#129 3/2 -1/2))", "(#129 (#129 -2 1) (#129 3/2 -1/2))"},
        {"[[1,2][3,4]]^(-2)", "(#129 (#129 11/2 -5/2) (#129 -15/4 7/4))",
         "(#129 (#129 11/2 -5/2) (#129 -15/4 7/4))"},
        {"[[1,2][3,4]]^0", "(#129 (#129 1 0) (#129 0 1))", "(#129 (#129 1 0) (#129 0 1))"},
        {"[[1,1][1,1]]^0", "(#85)", "(#85)"},
        {"[[2,0][0,3]]^0.5", "(#129 (#129 1.4142135623731 0) (#129 0 1.73205080756888))",
         "(#129 (#129 1.4142135623731 0) (#129 0 1.73205080756888))"},
        {"[[x,0][0,1]]^(1/2)", "error 16", "error 16"},
        {"[[1,2,3]]^2", "error 9", "error 9"},
        {"2^[[1,0][0,2]]", "(#129 (#129 2 0) (#129 0 4))", "(#129 (#129 2 0) (#129 0 4))"},
    });
    // The fifth power has the binomials 1, 5 and 10 in its first row.
    alg_expr_node* m = Mat({{Int("1"), Int("1"), Int("0")}, {Int("0"), Int("1"), Int("1")}, {Int("0"), Int("0"), Int("1")}});
    EXPECT_EQ(TextFree(alg_binary_apply_to_mat(N(TAG_POWER, {m, Int("5")}), TAG_MATRIX)),
              "(#129 (#129 1 5 10) (#129 0 1 5) (#129 0 0 1))");
}

// Guards the mended faults: an operation without a matrix rule never drops
// its second matrix (it is refused), and an exponent beyond 16 bits is
// refused rather than wrapped.
TEST_F(ElementWiseTest, MatrixRefusals) {
    alg_expr_node* n = N(TAG_GCD, {Mat({{Int("1")}}), Mat({{Int("2")}})});
    EXPECT_EQ(TextFree(alg_binary_apply_to_mat(n, TAG_MATRIX)), "(err 43)");
    n = N(TAG_POWER, {Mat({{Int("1"), Int("2")}, {Int("3"), Int("4")}}), Mat({{Int("1")}})});
    EXPECT_EQ(TextFree(alg_binary_apply_to_mat(n, TAG_MATRIX)), "(err 43)");
    // Cut to 16 bits, 65537 would be 1 and the base would come back unchanged.
    n = N(TAG_POWER, {Mat({{Int("1"), Int("1")}, {Int("0"), Int("1")}}), Int("65537")});
    EXPECT_EQ(TextFree(alg_binary_apply_to_mat(n, TAG_MATRIX)), "(err 15)");
    // The corner entry of this power equals the exponent, so it shows that 32767 was applied in
    // full.
    n = N(TAG_POWER, {Mat({{Int("1"), Int("1")}, {Int("0"), Int("1")}}), Int("32767")});
    EXPECT_EQ(TextFree(alg_binary_apply_to_mat(n, TAG_MATRIX)), "(#129 (#129 1 32767) (#129 0 1))");
    EXPECT_EQ(Entry("[[1,2][3,4]]^40000"), "error 15");
}

// Guards the matrix predicates.
TEST_F(ElementWiseTest, MatrixPredicates) {
    alg_expr_node* d = Mat({{Int("2"), Int("0")}, {Int("0"), Sym("x")}});
    // The second row is twice the first, which makes the rows dependent.
    alg_expr_node* f = Mat({{Int("1"), Int("2")}, {Int("2"), Int("4")}});
    alg_expr_node* r = Mat({{Int("1"), Int("2")}});
    EXPECT_EQ(alg_is_diagonal_mat(d), 1);
    EXPECT_EQ(alg_is_diagonal_mat(f), 0);
    EXPECT_EQ(alg_is_diagonal_mat(r), 0);
    EXPECT_EQ(alg_is_linearly_dependent(f), 1);
    EXPECT_EQ(alg_is_linearly_dependent(d), 0);
    alg_delete(d);
    alg_delete(f);
    alg_delete(r);
}
