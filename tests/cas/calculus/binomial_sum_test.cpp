#include <gtest/gtest.h>

#include "cas/support/EntryFixture.h"

using BinomialSumTest = EntryTest;

#define SUM "\xEE\x51"

// Sums of binomials with a symbolic top, the hockey-stick identity
// sum(nCr(t+i,t), i, 0, k) = nCr(k+t+1, t+1): Gosper's antidifference is
// right, but its check left 1 - 1/(t+1) - t/(t+1) apart and the sum stayed
// unevaluated. The answers are the binomial in factorials, (k+t)!·(k+t+1)
// over k!·(t+1)·t!. The lower bound 1 takes one term off; nCr(i,t) sums to
// a form in (-t)! that holds for a t that is not an integer. Reference
// values: sympy 1.14 summation(binomial(t+i,t),(i,0,k)) = binomial(k+t+1,
// k); mpmath at t = 0.5, 1.7, 2 and k = 3, 4, 6 gives the direct sums
// 6.5625, 27.6718375, 84 (5.5625, 26.6718375, 83 from i = 1), equal to the
// printed forms to 15 digits, and the nCr(i,t) row 5.644695314992555 at
// t = 0.5, k = 3 and 17.27546484806440 at t = 1.3, k = 5.
TEST_F(BinomialSumTest, HockeyStickSumsClose) {
    const char* stick = "(k+t)!*(k+t+1)/(k!*(t+1)*t!)";
    const char* fromOne = "-(t*k!*t!-k*(k+t)!-t*(k+t)!+k!*t!-(k+t)!)/(k!*(t+1)*t!)";
    const char* lower = "((k*k!+k!)*(-t)!+t*(k-t)!)/((k-t)!*(t+1)*t!*(-t)!)";
    ExpectPrinted({
        {SUM "(nCr(t+i,t),i,0,k)", stick, nullptr, stick, nullptr},
        {SUM "(nCr(t+i,i),i,0,k)", stick, nullptr, stick, nullptr},
        {SUM "((t+i)!/i!,i,0,k)", "(k+t)!*(k+t+1)/(k!*(t+1))", nullptr, "(k+t)!*(k+t+1)/(k!*(t+1))", nullptr},
        {SUM "(nCr(t+i,t),i,1,k)", fromOne, nullptr, fromOne, nullptr},
        {SUM "(nCr(i,t),i,0,k)", lower, nullptr, lower, nullptr},
    });
}
