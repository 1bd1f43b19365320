#include <gtest/gtest.h>

#include "cas/algebra/CalcText.h"
#include "cas/support/EntryFixture.h"

using namespace castest;
using DiffCommandsTest = EntryTest;

// Guards the tangent and normal lines as expressions in the variable,
// the horizontal normal of a vertical tangent, and lists of points and of
// expressions.
TEST_F(DiffCommandsTest, TangentAndNormalLines) {
    Store("p", N(TAG_LIST, {Int("1"), Int("2")}));
    ExpectRows({
        {"tanLine(x^3,x,1)", "(+ -2 (* 3 x))", "(+ -2 (* 3 x))"},
        {"tanLine(x^2,x,1)", "(+ -1 (* 2 x))", "(+ -1 (* 2 x))"},
        {"normal(x^2,x,1)", "(+ 3/2 (* -1/2 x))", "(+ 3/2 (* -1/2 x))"},
        {"normal(x^(1/3),x,0)", "0", "0"},
        {"tanLine(x^2,x,p)", "(list (+ -1 (* 2 x)) (+ -4 (* 4 x)))", "(list (+ -1 (* 2 x)) (+ -4 (* 4 x)))"},
        {"tanLine({x^2,x^3},x,1)", "(list (+ -1 (* 2 x)) (+ -2 (* 3 x)))", "(list (+ -1 (* 2 x)) (+ -2 (* 3 x)))"},
        {"normal(a*x,x,0)", "(* -1 (^ a -1) x)", "(* -1 (^ a -1) x)"},
    });
}

// Guards the refusals of tanLine and normal: relations, matrices,
// infinities, errors, and undefined functions left alone.
TEST_F(DiffCommandsTest, LineFailures) {
    ExpectRows({
        {"tanLine(x^2=1,x,1)", "error 43", "error 43"},
        {"normal([[x]],x,1)", "error 43", "error 43"},
        {"tanLine(x^2,x," CT_INF ")", "(#85)", "(#85)"},
        {"normal(x^2,x,-" CT_INF ")", "(#85)", "(#85)"},
        {"tanLine(f(x),x,1)", "(#67 (#255 f (list x)) x 1)", "(#67 (#255 f (list x)) x 1)"},
        {"tanLine(x^2,x,1/0)", "(#85)", "(#85)"},
    });
}

// Guards arcLen: the integrand handed to the integrator, and the bounds
// that may not hold the variable.
TEST_F(DiffCommandsTest, ArcLength) {
    ExpectRows({
        // The integral of sqrt(4x^2+1) taken between the bounds.
        {"arcLen(x^2,x,0,1)", "(+ (* 1/2 (^ 5 1/2)) (* -1/2 (#19 2)) (* 1/4 (#19 (+ 8 (* 4 (^ 5 1/2))))))",
         "(+ (* 1/2 (^ 5 1/2)) (* -1/2 (#19 2)) (* 1/4 (#19 (+ 8 (* 4 (^ 5 1/2))))))"},
        {"arcLen(x,x,0,x)", "error 46", "error 46"},
        {"arcLen(x,x,x^2,1)", "error 46", "error 46"},
        {"arcLen([[x]],x,0,1)", "error 43", "error 43"},
    });
}

// Guards impDiff: y' solved from an equation, the expression form, the
// equation left when no single slope is found, and its refusals.
TEST_F(DiffCommandsTest, ImplicitDerivatives) {
    ExpectRows({
        {"impDiff(x^2+y^2=1,x,y)", "(#70 (#93 y) (* -1 (^ y -1) x))", "(#70 (#93 y) (* -1 (^ y -1) x))"},
        {"impDiff(x^2+y^2,x,y)", "(+ (* 2 y (#93 y)) (* 2 x))", "(+ (* 2 y (#93 y)) (* 2 x))"},
        {"impDiff(x*y=1,x,y)", "(#70 (#93 y) (* -1 y (^ x -1)))", "(#70 (#93 y) (* -1 y (^ x -1)))"},
        {"impDiff(x=3,x,y)", "(#85)", "(#85)"},
        {"impDiff(f(y)=x,x,y)", "(#70 (+ -1 (* (#34 (#255 f (list y)) y) (#93 y))) 0)",
         "(#70 (+ -1 (* (#34 (#255 f (list y)) y) (#93 y))) 0)"},
        {"impDiff(x<y,x,y)", "error 43", "error 43"},
        {"impDiff(x" CT_NE "y,x,y)", "error 43", "error 43"},
        {"impDiff([[x]],x,y)", "error 43", "error 43"},
        {"impDiff({x^2=y,x=y^2},x,y)", "(list (#70 (#93 y) (* 2 x)) (#70 (#93 y) (* 1/2 (^ y -1))))",
         "(list (#70 (#93 y) (* 2 x)) (#70 (#93 y) (* 1/2 (^ y -1))))"},
    });
}

// The arc length's value: the integral of sqrt(1 + f'^2) between the bounds.
TEST_F(DiffCommandsTest, ArcLengthValue) {
    ExpectRows({{"arcLen(x,x,0,1)", "(^ 2 1/2)", "(^ 2 1/2)"}});
}
