#include <gtest/gtest.h>

#include "cas/support/EntryFixture.h"

using DeterminantTrigTest = EntryTest;

// A rotation's determinant expands to cos(t)^2 + sin(t)^2, which the sum's
// order keeps as cos before sin; the same for a multiple of a rotation
// (the cofactor a^2 on both squares) and the hyperbolic rotation,
// cosh^2 - sinh^2. Each came out as the expanded sum. Pairs that are not
// the identity (cos^2 - sin^2, two different angles) stay as they are.
// Reference values: sympy 1.14 simplify(Matrix(...).det()) gives 1, a**2,
// 1, 2, 1, cos(2*t) for the first six rows.
TEST_F(DeterminantTrigTest, PythagoreanPairsOfARotationComeOutOne) {
    ExpectPrinted({
        {"det([[cos(t),-sin(t)],[sin(t),cos(t)]])", "1", nullptr, "1", nullptr},
        {"det([[a*cos(t),-a*sin(t)],[a*sin(t),a*cos(t)]])", "a^2", nullptr, "a^2", nullptr},
        {"det([[cos(2t),sin(2t)],[-sin(2t),cos(2t)]])", "1", nullptr, "1", nullptr},
        {"det([[cos(t),-sin(t),0],[sin(t),cos(t),0],[0,0,2]])", "2", nullptr, "2", nullptr},
        {"det([[cosh(u),sinh(u)],[sinh(u),cosh(u)]])", "1", nullptr, "1", nullptr},
        {"det([[cos(t),sin(t)],[sin(t),cos(t)]])", "(cos(t))^2-(sin(t))^2", nullptr, "(cos(t))^2-(sin(t))^2",
         nullptr},
        {"det([[cos(t),-sin(t)],[sin(s),cos(s)]])", "cos(s)*cos(t)+sin(s)*sin(t)", nullptr,
         "cos(s)*cos(t)+sin(s)*sin(t)", nullptr},
    });
}

// A rotation times its transpose, and the lengths norm and unitV take of a
// rotation's entries, sum cos(t)^2 + sin(t)^2 pairs, which came out as
// those sums. In complex mode the angle may be complex and the lengths hold
// abs(cos(t))^2 + abs(sin(t))^2, which is no identity (27.31 at t = 1+2i),
// so they stay; a product takes no absolute values and comes out 1 there
// too. Pairs of two angles and the square of a rotation (cos(2t) written
// out) stay as they are. Reference values: sympy 1.14 with t real,
// simplify(R*R.T) = eye(2), simplify(R.norm()) = sqrt(2),
// simplify(Matrix([[c*cos(t), c*sin(t)]]).normalized()) = [[cos(t), sin(t)]]
// for c = 1, 3, and the hyperbolic product eye(2).
TEST_F(DeterminantTrigTest, RotationProductsAndLengthsComeOutOne) {
    ExpectPrinted({
        {"[[cos(t),-sin(t)],[sin(t),cos(t)]]*[[cos(t),sin(t)],[-sin(t),cos(t)]]", "[[1,0],[0,1]]", nullptr,
         "[[1,0],[0,1]]", nullptr},
        {"[[cos(t),sin(t)]]*[[cos(t)],[sin(t)]]", "[[1]]", nullptr, "[[1]]", nullptr},
        {"[[cosh(u),sinh(u)],[sinh(u),cosh(u)]]*[[cosh(u),-sinh(u)],[-sinh(u),cosh(u)]]", "[[1,0],[0,1]]", nullptr,
         "[[1,0],[0,1]]", nullptr},
        {"[[cos(t),sin(t)],[sin(t),cos(t)]]^2", "[[1,2*cos(t)*sin(t)],[2*cos(t)*sin(t),1]]", nullptr,
         "[[1,2*cos(t)*sin(t)],[2*cos(t)*sin(t),1]]", nullptr},
        {"[[cos(t),-sin(t)],[sin(t),cos(t)]]^2",
         "[[(cos(t))^2-(sin(t))^2,-2*cos(t)*sin(t)],[2*cos(t)*sin(t),(cos(t))^2-(sin(t))^2]]", nullptr,
         "[[(cos(t))^2-(sin(t))^2,-2*cos(t)*sin(t)],[2*cos(t)*sin(t),(cos(t))^2-(sin(t))^2]]", nullptr},
        {"norm([[cos(t),-sin(t)],[sin(t),cos(t)]])", "2^(1/2)", "(2*(abs(cos(t)))^2+2*(abs(sin(t)))^2)^(1/2)",
         "1.414213562", "(2*(abs(cos(t)))^2+2*(abs(sin(t)))^2)^0.5"},
        {"norm([cos(t),sin(t)])", "1", "((abs(cos(t)))^2+(abs(sin(t)))^2)^(1/2)", "1",
         "((abs(cos(t)))^2+(abs(sin(t)))^2)^0.5"},
        {"unitV([cos(t),sin(t)])", "[[cos(t),sin(t)]]",
         "[[cos(t)/((abs(cos(t)))^2+(abs(sin(t)))^2)^(1/2),sin(t)/((abs(cos(t)))^2+(abs(sin(t)))^2)^(1/2)]]",
         "[[cos(t),sin(t)]]",
         "[[cos(t)/((abs(cos(t)))^2+(abs(sin(t)))^2)^0.5,sin(t)/((abs(cos(t)))^2+(abs(sin(t)))^2)^0.5]]"},
        {"unitV([3*cos(t),3*sin(t)])", "[[cos(t),sin(t)]]",
         "[[3*cos(t)/(9*(abs(cos(t)))^2+9*(abs(sin(t)))^2)^(1/2),3*sin(t)/(9*(abs(cos(t)))^2+9*(abs(sin(t)))^2)^(1/"
         "2)]]",
         "[[cos(t),sin(t)]]",
         "[[3*cos(t)/(9*(abs(cos(t)))^2+9*(abs(sin(t)))^2)^0.5,3*sin(t)/(9*(abs(cos(t)))^2+9*(abs(sin(t)))^2)^0.5]]"},
        {"norm([cos(t),sin(s)])", "((sin(s))^2+(cos(t))^2)^(1/2)", "((abs(sin(s)))^2+(abs(cos(t)))^2)^(1/2)",
         "((sin(s))^2+(cos(t))^2)^0.5", "((abs(sin(s)))^2+(abs(cos(t)))^2)^0.5"},
    });
}
