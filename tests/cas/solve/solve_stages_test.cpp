#include <gtest/gtest.h>

#include "../algebra/CalcText.h"
#include "cas/support/EntryFixture.h"

namespace {

#define CIRCLE_LINE                                                                                       \
    "(list (list (#70 x (* -1/2 (^ 2 1/2))) (#70 y (* -1/2 (^ 2 1/2))))"                                \
    " (list (#70 x (* 1/2 (^ 2 1/2))) (#70 y (* 1/2 (^ 2 1/2)))))"
#define FREE_Y                                                                                            \
    "(list (list (#70 x (* -1 (^ (+ 1 (* -1 y)) 1/2))) (#70 y y))"                                      \
    " (list (#70 x (^ (+ 1 (* -1 y)) 1/2)) (#70 y y)))"

class SolveStages : public EntryTest {};

// Guards against inequalities answered with wrong intervals through the
// solve command (complex mode hands symbolic ones back).
TEST_F(SolveStages, Inequalities) {
    ExpectRows({
        {"solve(1/x>0,x)", "(list (#72 x 0))", "(list (#72 (^ x -1) 0))"},
        {"solve(x^2-1<0,x)", "(list (#71 (#71 -1 x) 1))", "(list (#71 (+ -1 (^ x 2)) 0))"},
        {"solve(x-x" CT_GE "0,x)", "(list (#70 x x))", "(list (#70 x x))"},
        {"solve(ln(x)" CT_GE "0,x)", "(list (#74 x 1))", "(list (#74 (#19 x) 0))"},
        {"solve(2x-b>0,x)", "(list (#72 x (* 1/2 b)))", "(list (#72 (+ (* -1 b) (* 2 x)) 0))"},
    });
}

// Guards against reductions that lose a root or keep a false one. An
// absolute value against x holds for real x only, in complex mode too.
TEST_F(SolveStages, ReducedEquations) {
    ExpectRows({
        {"solve(abs(x-1)=x,x)", "(list (#70 x 1/2))", "(list (#70 x 1/2))"},
        {"solve(abs(x)=x,x)", "(list (#74 x 0))", "(list (#74 x 0))"},
        {"solve(x^(1/2)=x-2,x)", "(list (#70 x 4))", "(list (#70 x 4))"},
        {"solve(x^(1/3)+x=0,x)", "(list (#70 x 0))", "(list (#70 x 0.0))"},
        {"solve(" CT_E "^(2x)-3*" CT_E "^x+2=0,x)", "(list (#70 x 0) (#70 x (#19 2)))", "(list (#70 x 0) (#70 x (#19 2)))"},
        {"solve(ln(x)+ln(x-1)=0,x)", "(list (#70 x (* 1/2 (+ 1 (^ 5 1/2)))))", "(list (#70 x (* 1/2 (+ 1 (^ 5 1/2)))))"},
        {"solve(sin(x)+cos(x)=1,x)", "(list (#70 x (* 2 (#98 1) pi)) (#70 x (+ (* 2 (#98 1) pi) (* 1/2 pi))))",
         "(list (#70 x (* 2 (#98 1) pi)) (#70 x (+ (* 2 (#98 1) pi) (* 1/2 pi))))"},
    });
}

// Guards against systems answered wrongly, or shown as solved when not.
TEST_F(SolveStages, Systems) {
    ExpectRows({
        {"solve({x+y=3,x-y=1},{x,y})", "(list (#70 x 2) (#70 y 1))", "(list (#70 x 2) (#70 y 1))"},
        {"solve({x+y=1,x+y=2},{x,y})", "(#83)", "(#83)"},
        // Consistent only for b = a: the answer says so.
        {"solve({x+y=a,x+y=b},{x,y})", "(list (#70 x (+ a (* -1 y))) (#70 y y) (#70 b a))",
         "(list (#70 x (+ a (* -1 y))) (#70 y y) (#70 b a))"},
        {"solve({x^2+y^2=1,x=y},{x,y})", CIRCLE_LINE, CIRCLE_LINE},
        {"solve({x^2+y=1,2x^2+2y=2},{x,y})", FREE_Y, FREE_Y},
        {"solve({x" CT_NE "1,y=2},{x,y})", "error 27", "error 27"},
        {"solve({x=1,x=1},{x,x})", "error 8", "error 8"},
    });
}

} // namespace
