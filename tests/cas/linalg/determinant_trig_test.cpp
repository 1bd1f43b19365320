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
