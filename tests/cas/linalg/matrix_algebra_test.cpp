#include <gtest/gtest.h>

#include "LinalgEntry.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/linalg/Determinant.h"
#include "cas/linalg/MatrixGrid.h"
#include "cas/linalg/MatrixInverse.h"

using MatrixAlgebraTest = LinalgEntryTest;

#define M6(r1, r2, r3, r4, r5, r6) "[[" r1 "][" r2 "][" r3 "][" r4 "][" r5 "][" r6 "]]"

// Guards each way to a determinant: the closed forms in their term order,
// cofactors for 4 x 4, elimination from 6 x 6 with its row-exchange sign and
// its stop at a column without pivot, and the refusals.
TEST_F(MatrixAlgebraTest, Determinants) {
    ExpectShown({
        {"det([[a,b][c,d]])", "a·d-b·c"},
        {"det([[x]])", "x"},
        {"det([[a,b,c][d,e,f][g,h,k]])", "a·e·k-a·f·h-b·d·k+b·f·g+c·d·h-c·e·g"},
        {"det([[1,2,3,4][5,6,7,8][9,10,11,12][13,14,15,17]])", "0"},
        {"det([[a,1,2,3][b,4,5,6][c,7,8,10][d,1,1,1]])", "a-b+3·d"},
        // The same 4 x 4 bordered by an identity block, by elimination.
        {"det(" M6("a,1,2,3,0,0", "b,4,5,6,0,0", "c,7,8,10,0,0", "d,1,1,1,0,0", "0,0,0,0,1,0", "0,0,0,0,0,1") ")",
         "a-b+3·d"},
        {"det(ident(6))", "1"},
        {"det(" M6("0,1,0,0,0,0", "2,0,0,0,0,0", "0,0,3,0,0,0", "0,0,0,4,0,0", "0,0,0,0,5,0", "0,0,0,0,0,6") ")",
         "-720"},
        {"det(" M6("1,0,0,0,0,0", "2,0,0,0,0,0", "3,0,1,0,0,0", "4,0,0,1,0,0", "5,0,0,0,1,0", "6,0,0,0,0,1") ")",
         "0"},
        {"det([[0.5,1][1,1]])", "-1/2"},
        {"det([[1,2,3][4,5,6]])", "error 9"},
        {"det({1,2})", "error 43"},
        {"det([[1,2][3,4]],1)", "error 45"},
    });
}

// Guards the echelon forms: row order first, the zero first column set
// aside, the column case, the final normalisation, back elimination and
// the rank read from the last non-zero row of the exact form.
TEST_F(MatrixAlgebraTest, EchelonFormsAndRank) {
    ExpectShown({
        {"ref([[0,1][1,0]])", "[[1,0],[0,1]]"},
        {"ref([[0,0][0,1]])", "[[0,1],[0,0]]"},
        {"ref([[2][5][7]])", "[[1],[0],[0]]"},
        {"ref([[1,2][3,4]])", "[[1,2],[0,1]]"},
        {"rref([[1,2][3,4]])", "[[1,0],[0,1]]"},
        {"rref([[1,2,3][2,4,6][1,1,1]])", "[[1,0,-1],[0,1,2],[0,0,0]]"},
        {"rref([[a,1][1,1]])", "[[1,0],[0,1]]"},
        {"rref(x)", "error 43"},
        {"rank([[1,2][2,4]])", "1"},
        {"rank([[0,0][0,0]])", "0"},
        {"rank([[1.5,3][1,2]])", "1"},
        {"rank([[1,2,3][4,5,6][7,8,10]])", "3"},
        {"rank({1})", "error 43"},
    });
    ExpectShown({{"rref([[1.5,2,1][3,4.5,2]])", "[[1,0,0.6666666667],[0,1,0]]"}}, RealMode, Radian, true);
}

// Guards the row operations: results, the checks in their order, and the
// operand count that the handlers read.
TEST_F(MatrixAlgebraTest, RowOperations) {
    ExpectShown({
        {"swap([[1,2][3,4][5,6]],1,3)", "[[5,6],[3,4],[1,2]]"},
        {"swap([[1,2][3,4]],2,2)", "[[1,2],[3,4]]"},
        {"swap([[1,2][3,4][5,6]],0,1)", "error 16"},
        {"swap([[1,2][3,4][5,6]],1,4)", "error 16"},
        {"swap([[1,2][3,4][5,6]],1.5,2)", "error 16"},
        {"swap([[1,2][3,4][5,6]],{1},2)", "error 43"},
        {"swap({1,2},1,2)", "error 43"},
        {"mRow(2,[[1,2][3,4]],2)", "[[1,2],[6,8]]"},
        {"mRow(x,[[1,2][3,4]],1)", "[[x,2·x],[3,4]]"},
        {"mRow({2},[[1,2][3,4]],1)", "error 43"},
        {"mRow(2,[[1,2][3,4]],3)", "error 16"},
        {"mRow(2,{1,2},1)", "error 43"},
        {"mRowAdd(-3,[[1,2][3,4]],1,2)", "[[1,2],[0,-2]]"},
        {"mRowAdd(-3,[[1,2][3,4]],0,2)", "error 16"},
        {"rowAdd([[1,2][3,4]],2,1)", "[[4,6],[3,4]]"},
        {"rowAdd([[1,2][3,4]],2,x)", "error 16"},
        {"swap([[1,2]],1)", "error 45"},
        {"mRow(2,[[1,2]])", "error 45"},
        {"mRowAdd(2,[[1,2]],1)", "error 45"},
        {"rowAdd([[1,2]],1)", "error 45"},
    });
}

// Guards the norms: numeric elements only, the larger sum kept.
TEST_F(MatrixAlgebraTest, Norms) {
    ExpectShown({
        {"colNorm([[1,-2][3,4]])", "6"},
        {"rowNorm([[1,-2][3,4]])", "7"},
        {"colNorm([[x,1]])", "error 43"},
        {"rowNorm({1,2})", "error 43"},
        {"norm([[3,4]])", "5"},
        {"norm([[1,2][2,4]])", "5"},
        {"norm(x)", "error 43"},
    });
}

// Guards both ways to the inverse: the adjugate for small or symbolic
// matrices, Gauss-Jordan with its column order restored after a row
// exchange, and Undefined for singular matrices, a near-singular decimal
// one included.
TEST_F(MatrixAlgebraTest, Inverse) {
    ExpectShown({
        {"[[2]]^-1", "[[1/2]]"},
        {"[[1,2][3,4]]^-1", "[[-2,1],[3/2,-1/2]]"},
        {"[[1,2][2,4]]^-1", "Undefined"},
        {"[[2,1,1][1,3,2][1,0,0]]^-1", "[[0,0,1],[-2,1,3],[3,-1,-5]]"},
        {"[[0,1,2][1,0,3][4,-3,8]]^-1", "[[-9/2,7,-3/2],[-2,4,-1],[3/2,-2,1/2]]"},
        {"[[0,1,2][0,0,3][0,-3,8]]^-1", "Undefined"},
        {"[[x,1,0][0,1,0][0,0,2]]^-1", "[[1/x,-1/x,0],[0,1,0],[0,0,1/2]]"},
    });
    ExpectShown({{"[[1.,2,3][4,5,6][7,8,9.000000000001]]^-1", "Undefined"},
                 {"[[1.,2,3][4,5,6][7,8,10]]^-1", "[[-0.6666666667,-1.333333333,1],[-0.6666666667,3.666666667,-2],[1,-2,1]]"}},
                RealMode, Radian, true);
}

// Guards the homogeneous-system mode after a column without pivot: the row
// with an entry further right takes that column into the pivot's place
// (never a zero pivot that the next step would divide by), and the columns
// come back in the argument's order.
TEST_F(MatrixAlgebraTest, EliminationAfterSkippedColumn) {
    alg_expr_node* m = EvalText("[[0,0,0,0,0],[0,0,0,x,0],[0,y,0,0,0],[0,0,0,z,0]]");
    int singular = 0, sign = 0;
    m = alg_fraction_free_gauss(m, 4, 5, &singular, &sign, 1, 0);
    EXPECT_EQ(singular, 0);
    EXPECT_EQ(sign, -1);
    EXPECT_EQ(castest::TextFree(m), "(#129 (#129 0 y 0 0 0) (#129 0 0 0 (* y x) 0) (#129 0 0 0 0 0) (#129 0 0 0 0 0))");
}
