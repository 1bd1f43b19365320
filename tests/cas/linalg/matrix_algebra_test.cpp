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

#define ROW8(x) "[" x "," x "," x "," x "," x "," x "," x "," x "]"
#define COL8(x) "[[" x "][" x "][" x "][" x "][" x "][" x "][" x "][" x "]]"

// Guards products of integer matrices, which small ones take on machine
// integers in the nodes of an operand: the answer in the shape of the first
// operand, of the second, or of neither; signs and a sum of zero; entries
// and sides at the edge of that short way (three-digit entries, eight by
// eight) and past it; a product inside a longer product; decimal entries.
TEST_F(MatrixAlgebraTest, IntegerMatrixProducts) {
    ExpectShownInModes({
        {"[[1,2][3,4]]*[[5,6][7,8]]", "[[19,22],[43,50]]"},
        {"[[1,2][3,4][5,6]]*[[1,0][0,-1]]", "[[1,-2],[3,-4],[5,-6]]"},
        {"[[1,2][3,4]]*[[1][1]]", "[[3],[7]]"},
        {"[[1,2]]*[[1,2,3][4,5,6]]", "[[9,12,15]]"},
        {"[[1,-1]]*[[1][1]]", "[[0]]"},
        {"[[255,-256][0,1]]*[[255,1][-1,0]]", "[[65281,255],[-1,0]]"},
        {"[[0,1,2,3,4,5,6,7,8][1,2,3,4,5,6,7,8,9][2,3,4,5,6,7,8,9,10][3,4,5,6,7,8,9,10,11][4,5,6,7,8,9,10,11,12]"
         "[5,6,7,8,9,10,11,12,13][6,7,8,9,10,11,12,13,14][7,8,9,10,11,12,13,14,15][8,9,10,11,12,13,14,15,16]]*"
         "[[1][1][1][1][1][1][1][1][1]]",
         "[[36],[45],[54],[63],[72],[81],[90],[99],[108]]"},
        {"2*[[1,2][3,4]]*[[5,6][7,8]]", "[[38,44],[86,100]]"},
        {"[[1.5,2][3,4]]*[[2][2]]", "[[7],[14]]"},
        {"[[1,2][3,4]]*[[1,2]]", "error 9"},
    });
    // Decimal calculation shows these to ten digits.
    ExpectShown({
        {"[" ROW8("16777215") "]*" COL8("16777215"), "[[2251799545249800]]"},
        {"[" ROW8("-16777215") "]*" COL8("16777215"), "[[-2251799545249800]]"},
        {"[[16777216,1]]*[[16777216][1]]", "[[281474976710657]]"},
    });
}

#undef ROW8
#undef COL8

// Guards symbolic determinants from 6 x 6 on, which elimination divided
// into sums of fractions that never cancelled (Insufficient Memory after
// seconds): ones off the diagonal give every elementary symmetric product,
// a tridiagonal 8 x 8 its continuant, and a polynomial in one variable from
// 9 x 9 on takes the elimination with exact quotients.
TEST_F(MatrixAlgebraTest, SymbolicDeterminantsFromSixBySix) {
    ExpectShown({
        {"det(" M6("a,1,1,1,1,1", "1,b,1,1,1,1", "1,1,c,1,1,1", "1,1,1,d,1,1", "1,1,1,1,e,1", "1,1,1,1,1,f") ")",
         "a·b·c·d·e·f-a·b·c·d-a·b·c·e-a·b·c·f-a·b·d·e-a·b·d·f-a·b·e·f-a·c·d·e-a·c·d·f-a·c·e·f-a·d·e·f-b·c·d·e-b·c·d·f-"
         "b·c·e·f-b·d·e·f-c·d·e·f+2·a·b·c+2·a·b·d+2·a·b·e+2·a·b·f+2·a·c·d+2·a·c·e+2·a·c·f+2·a·d·e+2·a·d·f+2·a·e·f+"
         "2·b·c·d+2·b·c·e+2·b·c·f+2·b·d·e+2·b·d·f+2·b·e·f+2·c·d·e+2·c·d·f+2·c·e·f+2·d·e·f-3·a·b-3·a·c-3·a·d-3·a·e-"
         "3·a·f-3·b·c-3·b·d-3·b·e-3·b·f-3·c·d-3·c·e-3·c·f-3·d·e-3·d·f-3·e·f+4·a+4·b+4·c+4·d+4·e+4·f-5"},
        {"det([[a,1,0,0,0,0,0,0][1,b,1,0,0,0,0,0][0,1,c,1,0,0,0,0][0,0,1,d,1,0,0,0][0,0,0,1,f,1,0,0][0,0,0,0,1,g,1,0]"
         "[0,0,0,0,0,1,h,1][0,0,0,0,0,0,1,k]])",
         "a·b·c·d·f·g·h·k-a·b·c·d·f·g-a·b·c·d·f·k-a·b·c·d·h·k-a·b·c·g·h·k-a·b·f·g·h·k-a·d·f·g·h·k-c·d·f·g·h·k+a·b·c·d+"
         "a·b·c·g+a·b·c·k+a·b·f·g+a·b·f·k+a·b·h·k+a·d·f·g+a·d·f·k+a·d·h·k+a·g·h·k+c·d·f·g+c·d·f·k+c·d·h·k+c·g·h·k+"
         "f·g·h·k-a·b-a·d-a·g-a·k-c·d-c·g-c·k-f·g-f·k-h·k+1"},
        {"det([[x,1,0,0,0,0,0,0,2][1,x,1,0,0,0,0,0,0][0,1,x,1,0,0,0,0,0][0,0,1,x,1,0,0,0,0][0,0,0,1,x,1,0,0,0]"
         "[0,0,0,0,1,x,1,0,0][0,0,0,0,0,1,x,1,0][0,0,0,0,0,0,1,x,1][2,0,0,0,0,0,0,1,x]])",
         "x^9-12·x^7+45·x^5-60·x^3+21·x+4"},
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
