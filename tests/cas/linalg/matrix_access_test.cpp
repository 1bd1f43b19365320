#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cas/kernel/Constants.h"
#include "cas/kernel/Modes.h"
#include "cas/linalg/MatrixAccess.h"
#include "cas/linalg/MatrixScans.h"
#include "cas/support/StartedCasFixture.h"

using namespace castest;
using MatrixAccessTest = StartedCasTest;

namespace {
// A matrix of integers, row by row.
alg_expr_node* Mat(const std::vector<std::vector<int>>& rows) {
    alg_expr_node* m = alg_create_tagged(TAG_MATRIX, 0);
    for (const auto& r : rows) {
        alg_expr_node* row = alg_create_tagged(TAG_MATRIX, 0);
        for (int v : r) alg_append(row, alg_from_long(v));
        alg_append(m, row);
    }
    return m;
}
alg_expr_node* Row(std::initializer_list<alg_expr_node*> items) {
    alg_expr_node* row = alg_create_tagged(TAG_MATRIX, 0);
    for (alg_expr_node* x : items) alg_append(row, x);
    return row;
}
const std::vector<std::vector<int>> k3x3 = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
} // namespace

// Guards element access by 1-based row and column and 0-based list
// position, and the copies it hands out.
TEST_F(MatrixAccessTest, ElementAccess) {
    alg_expr_node* m = Mat({{1, 2}, {3, 4}});
    EXPECT_EQ(TextFree(alg_get_mat(m, 2, 1)), "3");
    EXPECT_EQ(TextFree(alg_get_mat_n_row(m, 2)), "(#129 3 4)");
    EXPECT_EQ(TextFree(alg_get_mat_n_col2(m, 2)), "(#129 (#129 2 4))");
    alg_rset_mat(m, Sym("x"), 1, 2);
    EXPECT_EQ(TextFree(m), "(#129 (#129 1 x) (#129 3 4))");
    alg_expr_node* l = N(TAG_LIST, {Int("5"), Int("6"), Int("7")});
    EXPECT_EQ(TextFree(alg_get_list(l, 0)), "5");
    EXPECT_EQ(TextFree(alg_get_list(l, 2)), "7");
    alg_delete(l);
}

// Guards the rebuilders: rows and columns dropped, the minor, exchanged
// rows, truncations with their Domain refusals, blocks and the transpose.
TEST_F(MatrixAccessTest, Rebuilding) {
    alg_expr_node* m = Mat(k3x3);
    EXPECT_EQ(TextFree(alg_remake_mat(m, 1)), "(#129 (#129 4 5 6) (#129 7 8 9))");
    EXPECT_EQ(TextFree(alg_remake_mat(m, 2)), "(#129 (#129 2 3) (#129 5 6) (#129 8 9))");
    EXPECT_EQ(TextFree(alg_remake_mat2(m, 2, 2)), "(#129 (#129 1 3) (#129 7 9))");
    EXPECT_EQ(Text(m), "(#129 (#129 1 2 3) (#129 4 5 6) (#129 7 8 9))");  // borrowed, intact
    alg_delete(m);
    EXPECT_EQ(TextFree(alg_remake_mat5(Mat(k3x3), 1, 3)), "(#129 (#129 7 8 9) (#129 4 5 6) (#129 1 2 3))");
    EXPECT_EQ(TextFree(alg_del_row(Mat(k3x3), 3)), "(#129 (#129 1 2 3) (#129 4 5 6))");
    EXPECT_EQ(TextFree(alg_del_row(Mat(k3x3), 4)), "(#129 (#129 1 2 3) (#129 4 5 6) (#129 7 8 9))");
    EXPECT_EQ(TextFree(alg_del_row(Mat(k3x3), 1)), "(err 16)");
    EXPECT_EQ(TextFree(alg_del_col(Mat(k3x3), 2)), "(#129 (#129 1) (#129 4) (#129 7))");
    EXPECT_EQ(TextFree(alg_del_col(Mat(k3x3), 0)), "(err 16)");
    EXPECT_EQ(TextFree(alg_submat(Mat(k3x3), 2, 3, 1, 2)), "(#129 (#129 4 5) (#129 7 8))");
    EXPECT_EQ(TextFree(alg_submat(Mat(k3x3), 2, 3, 1, 4)), "(err 16)");
    EXPECT_EQ(TextFree(alg_submat(Mat(k3x3), 2, 1, 1, 1)), "(err 16)");
    EXPECT_EQ(TextFree(alg_trn(Mat({{1, 2, 3}, {4, 5, 6}}))), "(#129 (#129 1 4) (#129 2 5) (#129 3 6))");
}

// Guards the in-place edits and the diagonal matrix of a value.
TEST_F(MatrixAccessTest, BuildingAndEditingInPlace) {
    EXPECT_EQ(TextFree(alg_ident_e(Sym("a"), 3)), "(#129 (#129 a 0 0) (#129 0 a 0) (#129 0 0 a))");
    alg_expr_node* m = Mat({{1, 2}, {3, 4}});
    alg_mat_zero_prepend(m);
    alg_mat_zero_append(m);
    EXPECT_EQ(Text(m), "(#129 (#129 0 1 2 0) (#129 0 3 4 0))");
    alg_swap_columns(m, 1, 3);
    EXPECT_EQ(TextFree(m), "(#129 (#129 2 1 0 0) (#129 4 3 0 0))");
}

// Guards the scans that refuse infinite, undefined or decimal entries:
// pi and e are not decimal although they carry a decimal value.
TEST_F(MatrixAccessTest, ElementScans) {
    alg_expr_node* pix = N(TAG_TIMES, {alg_pi(), Sym("x")});
    alg_expr_node* halfx = N(TAG_TIMES, {Real("0.5"), Sym("x")});
    alg_expr_node* complexDecimal = N(TAG_PLUS, {Sym("x"), Cx(Int("1"), Real("0.5"))});
    EXPECT_EQ(alg_has_fuzzy_type(pix), 0);
    EXPECT_EQ(alg_has_fuzzy_type(halfx), 1);
    EXPECT_EQ(alg_has_fuzzy_type(complexDecimal), 1);
    alg_expr_node* l = N(TAG_LIST, {alg_copy(pix), alg_copy(halfx)});
    EXPECT_EQ(alg_list_has_fuzzy(l), 1);
    alg_expr_node* m = alg_append(alg_create_tagged(TAG_MATRIX, 0), Row({pix, Int("1")}));
    EXPECT_EQ(alg_mat_has_fuzzy(m), 0);
    EXPECT_EQ(alg_mat_has_infinity_type(m), 0);
    alg_append(m, Row({halfx, N(TAG_PLUS, {Sym("y"), alg_create_error_node(16)})}));
    EXPECT_EQ(alg_mat_has_fuzzy(m), 1);
    EXPECT_EQ(alg_mat_has_infinity_type(m), 1);
    alg_expr_node* undefined = N(TAG_SIN, {alg_create_tagged(TAG_UNDEFINED, 0)});
    EXPECT_EQ(alg_has_infinity_type(undefined), 1);
    EXPECT_EQ(alg_has_infinity_type(complexDecimal), 0);
    for (alg_expr_node* n : {l, m, undefined, complexDecimal}) alg_delete(n);
}

// Guards the zero test of the elimination routines in each tolerance mode.
TEST_F(MatrixAccessTest, AlmostZero) {
    struct Case {
        alg_expr_node* x;
        int mode0, mode1, mode2;
    };
    const Case cases[] = {
        {Real("1E-8"), 0, 1, 0},   {Real("1E-12"), 0, 1, 1}, {Real("0"), 1, 1, 1},
        {Int("0"), 1, 1, 1},       {Int("1"), 0, 0, 0},      {Rat("1", "1000000000"), 0, 0, 0},
        {Cx(Real("1E-12"), Real("1E-8")), 0, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(alg_is_numeric_almost_zero(c.x, 0), c.mode0) << Text(c.x);
        EXPECT_EQ(alg_is_numeric_almost_zero(c.x, 1), c.mode1) << Text(c.x);
        EXPECT_EQ(alg_is_numeric_almost_zero(c.x, 2), c.mode2) << Text(c.x);
        alg_delete(c.x);
    }
}

// Guards the norm's refusal of what is no matrix, and its sum of squares.
TEST_F(MatrixAccessTest, FrobeniusNorm) {
    EXPECT_EQ(TextFree(alg_norm_body(N(TAG_LIST, {Int("3")}))), "(err 43)");
    EXPECT_EQ(TextFree(alg_norm_body(nullptr)), "(err 43)");
    EXPECT_EQ(TextFree(alg_norm_body(Mat({{3, 4}}))), "5");
    EXPECT_EQ(TextFree(alg_norm_body(Mat({{1, 2}, {2, 4}}))), "5");
    EXPECT_EQ(TextFree(alg_norm_body(Row({Int("3"), Int("4")}))), "5");
}

// Guards the norm of complex entries: their absolute values, exact.
TEST_F(MatrixAccessTest, FrobeniusNormOfComplexEntries) {
    EXPECT_EQ(TextFree(alg_norm_body(alg_append(alg_create_tagged(TAG_MATRIX, 0), Row({Int("1"), alg_i()})))), "(^ 2 1/2)");
}
