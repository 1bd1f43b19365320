#include <gtest/gtest.h>

#include "LinalgEntry.h"

using VectorCommandsTest = LinalgEntryTest;

// Guards unitV: the input's shape kept, Undefined elements for a zero
// vector, refusals of what is no vector.
TEST_F(VectorCommandsTest, UnitVector) {
    ExpectShown({
        {"unitV([[3,4]])", "[[3/5,4/5]]"},
        {"unitV([[3][4]])", "[[3/5],[4/5]]"},
        {"unitV([[1,1]])", "[[2^(1/2)/2,2^(1/2)/2]]"},
        {"unitV([[0,0]])", "[[Undefined,Undefined]]"},
        {"unitV([[1,2][3,4]])", "error 43"},
        {"unitV(x)", "error 43"},
    });
}

// Guards crossP and dotP: every accepted pairing of rows and columns, the
// result's shape, the conjugated second vector, and error 9 for shapes or
// lengths that do not fit.
TEST_F(VectorCommandsTest, CrossAndDotProducts) {
    ExpectShown({
        {"crossP([[1,0,0]],[[0,1,0]])", "[[0,0,1]]"},
        {"crossP([[1][0]],[[0][1]])", "[[0],[0],[1]]"},
        {"crossP([[a,b,c]],[[d][e][f]])", "[[b·f-c·e,-a·f+c·d,a·e-b·d]]"},
        {"crossP([[1,2,3,4]],[[1,2,3,4]])", "error 9"},
        {"crossP([[1,2]],[[1,2,3]])", "error 9"},
        {"crossP([[1]],[[2]])", "error 9"},
        {"crossP({1,2},[[1,2]])", "error 43"},
        {"dotP([[1,2]],[[3,4]])", "11"},
        {"dotP([[1][2]],[[3,4]])", "11"},
        {"dotP([[a,b]],[[c,d]])", "a·c+b·d"},
        {"dotP([[1,2]],[[3,4,5]])", "error 9"},
        {"dotP({1},[[1]])", "error 43"},
        {"dotP([[1,2]])", "error 45"},
    });
    ExpectShown({{"dotP([[\xEE\x01,1]],[[\xEE\x01,1]])", "2"}}, CplxMode);
}

// Guards angle in each unit, the opposite and equal vectors, the zero
// vector and unequal lengths.
TEST_F(VectorCommandsTest, Angle) {
    ExpectShown({
        {"angle([[1,0]],[[0,1]])", "pi/2"},
        {"angle([[1][0]],[[0][1]])", "pi/2"},
        {"angle([[1,0]],[[-1,0]])", "pi"},
        {"angle([[1,0]],[[1,0]])", "0"},
        {"angle([[0,0]],[[0,0]])", "Undefined"},
        {"angle([[1,2]],[[1,2,3]])", "error 9"},
        {"angle(x,[[1,2]])", "error 43"},
    });
    ExpectShown({{"angle([[1,0]],[[0,1]])", "90"}, {"angle([[1,0]],[[-1,0]])", "180"}, {"angle([[1,1]],[[0,1]])", "45"}},
                RealMode, Degree);
    ExpectShown({{"angle([[1,0]],[[0,1]])", "100"}, {"angle([[1,0]],[[-1,0]])", "200"}}, RealMode, Grad);
}
