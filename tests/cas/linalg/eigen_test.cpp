#include <gtest/gtest.h>

#include "LinalgEntry.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/linalg/Eigenvalues.h"

using EigenTest = LinalgEntryTest;

#define M7_DIAGONAL "[[2,0,0,0,0,0,0][0,3,0,0,0,0,0][0,0,4,0,0,0,0][0,0,0,5,0,0,0][0,0,0,0,6,0,0][0,0,0,0,0,7,0][0,0,0,0,0,0,8]]"
#define M7_TRIDIAGONAL \
    "[[2,1,0,0,0,0,0][1,3,1,0,0,0,0][0,1,4,1,0,0,0][0,0,1,5,1,0,0][0,0,0,1,6,1,0][0,0,0,0,1,7,1][0,0,0,0,0,1,8]]"
#define M7_CYCLE \
    "[[0,1,0,0,0,0,0][0,0,1,0,0,0,0][0,0,0,1,0,0,0][0,0,0,0,1,0,0][0,0,0,0,0,1,0][0,0,0,0,0,0,1][1,0,0,0,0,0,0]]"

// Guards eigVl: the diagonal of triangular matrices, the solved
// characteristic polynomial with its multiplicities, the iteration from
// 7 x 7 (symmetric, and complex pairs of a rotation), the descending order,
// error 17 in real mode and the refusals.
TEST_F(EigenTest, Eigenvalues) {
    ExpectShown({
        {"eigVl([[2,1][1,2]])", "{3,1}"},
        {"eigVl([[1,2][0,3]])", "{3,1}"},
        {"eigVl([[5]])", "{5}"},
        {"eigVl([[1,1][0,1]])", "{1,1}"},
        {"eigVl([[3,1,1][1,3,1][1,1,3]])", "{5,2,2}"},
        {"eigVl([[2,1,1,1][1,2,1,1][1,1,2,1][1,1,1,2]])", "{5,1,1,1}"},
        {"eigVl([[1,2,3][4,5,6][7,8,10]])", "{16.70749332,0.1982468634,-0.9057401795}"},
        {"eigVl(" M7_DIAGONAL ")", "{8,7,6,5,4,3,2}"},
        {"eigVl(" M7_TRIDIAGONAL ")",
         "{8.746194163,7.210673622,6.038725869,5,3.961274131,2.789326378,1.253805837}"},
        {"eigVl([[0,-1][1,0]])", "error 17"},
        {"eigVl(" M7_CYCLE ")", "error 17"},
        {"eigVl([[1,2,3][4,5,6]])", "error 9"},
        {"eigVl([[1,x][2,3]])", "error 43"},
        {"eigVl([[1,2][3,4]],1)", "error 45"},
    });
    ExpectShown({
                    {"eigVl([[0,-1][1,0]])", "{i,-i}"},
                    {"eigVl([[1,2,0][0,1,2][2,0,1]])", "{3,1.732050808·i,-1.732050808·i}"},
                    // Ten-digit decimals overflow the exact solve: the
                    // iteration answers instead (eigen_reference.py).
                    {"eigVl([[0.1234567891,0.2345678912,0.3456789123,0.4567891234,0.5678912345]"
                     "[0.6789123456,0.7891234567,0.8912345678,0.9123456789,0.1357913579]"
                     "[0.2468024680,0.3691215182,0.4826159371,0.5927384615,0.6038271605]"
                     "[0.7149382716,0.8250493827,0.9361504938,0.1472615049,0.2583726150]"
                     "[0.3694837261,0.4705948372,0.5816059483,0.6927160594,0.7038271605]])",
                     "{2.644077748,0.240736233,-0.01855772066+0.01189414536·i,-0.01855772066-0.01189414536·i,"
                     "-0.6014136913}"},
                    {"eigVl(" M7_CYCLE ")",
                     "{1,0.6234898019+0.7818314825·i,0.6234898019-0.7818314825·i,-0.222520934+0.9749279122·i,"
                     "-0.222520934-0.9749279122·i,-0.9009688679+0.4338837391·i,-0.9009688679-0.4338837391·i}"},
                },
                CplxMode);
}

// Guards every shown digit of the eigenvalues of matrices that are not
// symmetric: the iteration deflates at 1E-6 and left about 7 right digits,
// the solved characteristic polynomial (6 x 6) about 10; a final Newton step
// on the determinant sets them to the last shown digit. References:
// eigen_reference.py (the characteristic polynomial in exact fractions and
// Newton's method on the determinant, at 60 digits).
TEST_F(EigenTest, NonsymmetricToTheLastShownDigit) {
    ExpectShown({
                    {"eigVl([[-1.5,1,0,-1,1.5,0.5][0,-0.74,1.52,0.5,-0.49,-1.48][1.5,0.52,0.01,-1.5,1.02,0.01]"
                     "[-0.5,-1.5,1,0.75,-1,1.5][1,0.01,-0.98,1.5,1.51,-0.48][-1,1.52,0.51,-0.5,-1.48,2.26]])",
                     "{2.286318175+1.859220701·i,2.286318175-1.859220701·i,1.140325228,-0.6335601885+2.126074823·i,"
                     "-0.6335601885-2.126074823·i,-2.155841202}"},
                    {"eigVl([[-1.5,1,0,-1,1.5,0.5,-0.5][0,-0.74,1.52,0.5,-0.49,-1.48,1]"
                     "[1.5,0.52,0.01,-1.5,1.02,0.01,-1][-0.5,-1.5,1,0.75,-1,1.5,0.5]"
                     "[1,0.01,-0.98,1.5,1.51,-0.48,-1.5][-1,1.52,0.51,-0.5,-1.48,2.26,0]"
                     "[0.5,-0.5,-1.5,1,0,-1,3.0]])",
                     "{3.74697477,2.211819424+2.107216953·i,2.211819424-2.107216953·i,0.7946098357,"
                     "-0.7205246545+2.103940842·i,-0.7205246545-2.103940842·i,-2.234174144}"},
                    {"eigVl([[2,-0.05,0.9,-0.9,0.05,0.5,-0.8,0.15][-0.65,3.8,-0.5,0.95,0.15,1.1,0.3,-1]"
                     "[-0.3,-0.6,3.85,0.55,-0.25,-0.55,1.4,0.6][0.05,-0.25,-0.05,3.15,-0.15,0.05,-0.25,-0.05]"
                     "[0.4,0.6,1.3,-0.75,2.95,0.65,0.85,-0.7][0.25,-0.8,0.4,1.1,0.05,3.75,-0.3,0.9]"
                     "[0.6,0.05,-1,0.7,0.15,-0.9,3.8,-0.25][0.95,0.9,0.35,0.3,-0.25,-0.3,-0.35,2.1]])",
                     "{4.256215686+1.19852479·i,4.256215686-1.19852479·i,3.576425484,3.084817776+1.171286125·i,"
                     "3.084817776-1.171286125·i,2.456955853+0.8866979286·i,2.456955853-0.8866979286·i,"
                     "2.227595887}"},
                },
                CplxMode);
}

// Guards the clean-up: a real just above an integer is cut to it, one just
// below is left; negligible imaginary and real parts are dropped.
TEST_F(EigenTest, CleanUp) {
    std::string text;
    const int code = alg_run_guarded([&] {
        alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
        for (const char* v : {"2.0000000004", "1.9999999996", "-3.0000000001", "2.5"})
            alg_append(list, castest::Real(v));
        alg_append(list, exCreateRealComplex(bcdtest::X("4"), bcdtest::X("0.00000001")));
        alg_append(list, exCreateRealComplex(bcdtest::X("0.000000001"), bcdtest::X("2")));
        list = alg_rset_eigval_with_marume(list);
        EXPECT_EQ(list->first->tag, TAG_REAL);
        text = castest::TextFree(list);
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(text, "(list 2 1.9999999996 -3 2.5 4 (c 0.0 2))");
}

// Guards eigVc: unit columns in eigenvalue order, the zero case's unit
// vectors, one vector twice where the null space has one dimension, and
// different vectors for a repeated eigenvalue where it has more.
TEST_F(EigenTest, Eigenvectors) {
    ExpectShown({
        {"eigVc([[2,0][0,3]])", "[[0,1],[1,0]]"},
        {"eigVc([[1,1][0,1]])", "[[1,1],[0,0]]"},
        {"eigVc([[1,0][0,1]])", "[[1,0],[0,1]]"},
        {"eigVc(ident(3))", "[[1,0,0],[0,1,0],[0,0,1]]"},
        {"eigVc([[4]])", "[[1]]"},
        {"eigVc([[2,1][1,2]])", "[[0.7071067812,-0.7071067812],[0.7071067812,0.7071067812]]"},
        {"eigVc([[3,1,1][1,3,1][1,1,3]])",
         "[[0.5773502692,-0.8164965809,0],[0.5773502692,0.4082482905,0.7071067812],"
         "[0.5773502692,0.4082482905,-0.7071067812]]"},
        {"eigVc([[2,1,1,1][1,2,1,1][1,1,2,1][1,1,1,2]])",
         "[[0.5,-0.8660254038,-0.5,0.5],[0.5,0.2886751346,0.5,0.5],[0.5,0.2886751346,0.5,-0.5],"
         "[0.5,0.2886751346,-0.5,-0.5]]"},
        {"eigVc([[1,x][2,3]])", "error 43"},
        {"eigVc({1,2})", "error 43"},
        {"eigVc([[0,-1][1,0]])", "error 17"},
    });
    ExpectShown({{"eigVc([[0,-1][1,0]])", "[[0.7071067812·i,-0.7071067812·i],[0.7071067812,0.7071067812]]"}},
                CplxMode);
}

// Guards the matrix functions that diagonalise through the eigenvectors.
TEST_F(EigenTest, MatrixFunctions) {
    ExpectShown({
        {"[[2,1][1,2]]^0.5", "[[1.366025404,0.3660254038],[0.3660254038,1.366025404]]"},
        {"2^([[1,2][2,1]])", "[[4.25,3.75],[3.75,4.25]]"},
    });
}
