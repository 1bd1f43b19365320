#include <gtest/gtest.h>

#include <utility>

#include "cas/algebra/CalcText.h"
#include "cas/linalg/MatrixConstruction.h"
#include "cas/linalg/MatrixShape.h"
#include "cas/support/EntryFixture.h"

using namespace castest;
using MatrixShapeTest = EntryTest;

#define M3 "[[1,2,3],[4,5,6],[7,8,9]]"

namespace {
// The tag of an entry line's result; 0 for a refused calculation.
int ResultTag(const char* text) {
    int code = 0;
    alg_expr_node* r = extern_evaluate_from_string(text, std::malloc, &code);
    if (!r) return 0;
    const int tag = r->tag;
    extern_delete(r, std::free);
    return tag;
}
} // namespace

// Guards the counts of dim, rowDim and colDim, decimal counts for decimal
// data, and the refusal of what is no list or matrix.
TEST_F(MatrixShapeTest, Dimensions) {
    ExpectRows({
        {"dim({})", "0", "0"},
        {"dim({a,b,c})", "3", "3"},
        {"dim([[1,2,3],[4,5,6]])", "(list 2 3)", "(list 2 3)"},
        {"dim(x)", "error 43", "error 43"},
        {"rowDim([[1,2,3],[4,5,6]])", "2", "2"},
        {"colDim([[1,2,3],[4,5,6]])", "3", "3"},
        {"rowDim({1,2})", "error 43", "error 43"},
        {"dim({1," CT_I "})", "error 17", "2"},
        {"colDim([[1," CT_I "]])", "error 17", "2"},
    });
    EXPECT_EQ(ResultTag("dim({1,2.5})"), TAG_REAL);
    EXPECT_EQ(ResultTag("dim({1,5/2})"), TAG_INTEGER);
    EXPECT_EQ(ResultTag("rowDim([[1,2.5]])"), TAG_REAL);
    EXPECT_EQ(ResultTag("dim([[1,2.5]])"), TAG_LIST);
}

// Guards ident's size: an integer-valued decimal is taken, anything else
// that is not a positive integer is refused.
TEST_F(MatrixShapeTest, Identity) {
    ExpectRows({
        {"ident(3.)", "(#129 (#129 1 0 0) (#129 0 1 0) (#129 0 0 1))", "(#129 (#129 1 0 0) (#129 0 1 0) (#129 0 0 1))"},
        {"ident(1)", "(#129 (#129 1))", "(#129 (#129 1))"},
        {"ident(0)", "error 16", "error 16"},
        {"ident(2.5)", "error 16", "error 16"},
        {"ident(x)", "error 16", "error 16"},
        {"ident({2})", "error 43", "error 43"},
    });
}

// Guards each form of fill and its refusals.
TEST_F(MatrixShapeTest, Fill) {
    ExpectRows({
        {"fill(7,3)", "(list 7 7 7)", "(list 7 7 7)"},
        {"fill(7,2,3)", "(#129 (#129 7 7 7) (#129 7 7 7))", "(#129 (#129 7 7 7) (#129 7 7 7))"},
        {"fill(x,{1,2})", "(list x x)", "(list x x)"},
        {"fill({a,b},{2,1})", "(list a a b)", "(list a a b)"},
        {"fill({a,b},{0,2.})", "(list b b)", "(list b b)"},
        {"fill(0,[[1,2],[3,4]])", "(#129 (#129 0 0) (#129 0 0))", "(#129 (#129 0 0) (#129 0 0))"},
        {"fill({a,b},{2,-1})", "error 16", "error 16"},
        {"fill({a,b},{1/2,1})", "error 16", "error 16"},
        {"fill({a},{1,2})", "error 9", "error 9"},
        {"fill({a},{40000})", "error 4", "error 4"},
        {"fill(1,{1,2},3)", "error 45", "error 45"},
        {"fill(1,[[1]],3)", "error 45", "error 45"},
        {"fill(7,0)", "error 16", "error 16"},
        {"fill(7,x)", "error 16", "error 16"},
        {"fill(7,2,0)", "error 16", "error 16"},
        {"fill(7,2,1.5)", "error 16", "error 16"},
        {"fill(x=1,2,2)", "error 43", "error 43"},
        {"fill({1},2,2)", "error 43", "error 43"},
        {"fill(1,40000)", "error 4", "error 4"},
    });
}

// Guards listToMat: lists as columns, and lists of other lengths or
// holding what cannot be an element.
TEST_F(MatrixShapeTest, ListsToMatrix) {
    ExpectRows({
        {"listToMat({1,2},{3,4})", "(#129 (#129 1 3) (#129 2 4))", "(#129 (#129 1 3) (#129 2 4))"},
        {"listToMat({1,2})", "(#129 (#129 1) (#129 2))", "(#129 (#129 1) (#129 2))"},
        {"listToMat({1,2},{3})", "error 9", "error 9"},
        {"listToMat({\"a\"})", "error 43", "error 43"},
        {"listToMat({1},{x=1})", "error 43", "error 43"},
        {"listToMat({1},2)", "error 43", "error 43"},
        {"listToMat({})", "error 43", "error 43"},
    });
}

// Guards matToList, subMat, diag and trn: the positions filled in from
// the matrix's extent, and the refusals of each.
TEST_F(MatrixShapeTest, CuttingAndTurning) {
    ExpectRows({
        {"matToList([[1,2],[3,4]],2)", "(list 2 4)", "(list 2 4)"},
        {"matToList([[1,2],[3,4]],1.0)", "(list 1 3)", "(list 1 3)"},
        {"matToList([[1,2],[3,4]],3)", "error 16", "error 16"},
        {"matToList([[1,2],[3,4]],0)", "error 16", "error 16"},
        {"matToList([[1,2],[3,4]],x)", "error 16", "error 16"},
        {"matToList({1,2},1)", "error 43", "error 43"},
        {"subMat(" M3 ",2)", "(#129 (#129 4 5 6) (#129 7 8 9))", "(#129 (#129 4 5 6) (#129 7 8 9))"},
        {"subMat(" M3 ",2,3)", "(#129 (#129 6) (#129 9))", "(#129 (#129 6) (#129 9))"},
        {"subMat(" M3 ",1,2,2)", "(#129 (#129 2 3) (#129 5 6))", "(#129 (#129 2 3) (#129 5 6))"},
        {"subMat(" M3 ",2,1,3,2)", "(#129 (#129 4 5) (#129 7 8))", "(#129 (#129 4 5) (#129 7 8))"},
        {"subMat([[1,2],[3,4]])", "(#129 (#129 1 2) (#129 3 4))", "(#129 (#129 1 2) (#129 3 4))"},
        {"subMat(" M3 ",2,2,1)", "error 16", "error 16"},
        {"subMat(" M3 ",1,1,4,1)", "error 16", "error 16"},
        {"subMat(" M3 ",0)", "error 16", "error 16"},
        {"subMat(" M3 ",x)", "error 16", "error 16"},
        {"subMat({1,2},1)", "error 43", "error 43"},
        {"diag([[1,2],[3,4]])", "(#129 (#129 1 4))", "(#129 (#129 1 4))"},
        {"diag([[1,2,3],[4,5,6]])", "error 9", "error 9"},
        {"diag({1})", "error 43", "error 43"},
        {"trn([[1,2,3],[4,5,6]])", "(#129 (#129 1 4) (#129 2 5) (#129 3 6))", "(#129 (#129 1 4) (#129 2 5) (#129 3 6))"},
        {"trn({1,2})", "error 43", "error 43"},
        {"diag([[1," CT_I "],[2,3]])", "error 17", "(#129 (#129 1 3))"},
    });
}

// Guards the matrix node's own rule: strings and logical values are no
// elements.
TEST_F(MatrixShapeTest, MatrixNode) {
    ExpectRows({
        {"[[1,2],[3,4]]", "(#129 (#129 1 2) (#129 3 4))", "(#129 (#129 1 2) (#129 3 4))"},
        {"[[\"a\"]]", "error 43", "error 43"},
        {"[[1,1<2]]", "error 43", "error 43"},
    });
    // Angle notation is made rectangular only for a vector of 2 or 3.
    auto polar = [] { return N(TAG_POLAR_ANGLE, {Int("2"), Int("1")}); };
    alg_expr_node* square = N(TAG_MATRIX, {N(TAG_MATRIX, {Int("1"), polar()}), N(TAG_MATRIX, {Int("3"), Int("4")})});
    EXPECT_EQ(TextFree(alg_initial_mat(square)), "(err 16)");
    alg_expr_node* row = alg_initial_mat(N(TAG_MATRIX, {N(TAG_MATRIX, {Int("1"), polar()})}));
    // Handed to toRect, which keeps a vector without ∠θ components.
    EXPECT_EQ(TextFree(row), "(#129 (#129 1 (#188 2 1)))");
    // Elements the entry syntax stops before the node sees them, as trees:
    // logical operators and truth values at any depth are refused, but not
    // a logical operator inside a closed node such as a piecewise.
    auto andXY = [] { return N(TAG_AND, {Sym("x"), Sym("y")}); };
    const std::pair<alg_expr_node*, const char*> elements[] = {
        {andXY(), "(err 43)"},
        {N(TAG_PLUS, {Int("1"), N(TAG_NOT, {Sym("x")})}), "(err 43)"},
        {N(TAG_TIMES, {Int("2"), N(TAG_TRUE, {})}), "(err 43)"},
        {N(TAG_PIECEWISE, {andXY(), Int("1")}), "(#129 (#129 1 (#206 (#75 x y) 1)))"},
    };
    for (const auto& [element, want] : elements)
        EXPECT_EQ(TextFree(alg_initial_mat(N(TAG_MATRIX, {N(TAG_MATRIX, {Int("1"), element})}))), want);
}

// Guards handlers given fewer operands than they read: a tree built
// without the input syntax's checks is refused, not read past its end.
TEST_F(MatrixShapeTest, TooFewOperands) {
    EXPECT_EQ(TextFree(alg_mlist_main(N(TAG_MAT_TO_LIST, {N(TAG_MATRIX, {N(TAG_MATRIX, {Int("1")})})}))), "(err 45)");
    EXPECT_EQ(TextFree(alg_fill_main(N(TAG_FILL, {Int("1")}))), "(err 45)");
    EXPECT_EQ(TextFree(alg_fill_main(N(TAG_FILL, {}))), "(err 45)");
}
