#include <gtest/gtest.h>

#include "cas/support/EntryFixture.h"

using LinearAnswerFormTest = EntryTest;

// A linear equation with a parameter: the answer is the quotient of the
// coefficients, which came out expanded into terms over one denominator
// (m/(m-3) - 2/(m-3)) when it was too small for the light simplification's
// factoring; it is written over that denominator. Reference values: sympy
// 1.14 solve(Eq(m*x + 2, 3*x + m), x) = [(m - 2)/(m - 3)], for m the
// answer (3*x - 2)/(x - 1), and (a - 3)/(2*a - 1) for the last row.
TEST_F(LinearAnswerFormTest, AnswerOverOneDenominator) {
    ExpectPrinted({
        {"solve(m*x+2=3x+m,x)", "{x=(m-2)/(m-3)}", nullptr, "{x=(m-2)/(m-3)}", nullptr},
        {"solve(m*x-3x=m-2,x)", "{x=(m-2)/(m-3)}", nullptr, "{x=(m-2)/(m-3)}", nullptr},
        {"solve(m*x+2=3x+m,m)", "{m=(3*x-2)/(x-1)}", nullptr, "{m=(3*x-2)/(x-1)}", nullptr},
        {"solve(2a*x+3=x+a,x)", "{x=(a-3)/(2*a-1)}", nullptr, "{x=(a-3)/(2*a-1)}", nullptr},
        {"solve(a*x+b=c*x,x)", "{x=-b/(a-c)}", nullptr, "{x=-b/(a-c)}", nullptr},
    });
}
