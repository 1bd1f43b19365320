#include <gtest/gtest.h>

#include "CalcText.h"
#include "cas/support/EntryFixture.h"
#include "numbers/Primitives.h"

using namespace castest;
using FactorialTest = EntryTest;

// Guards exact factorials up to the largest that fits and the refused and
// symbolic arguments.
TEST_F(FactorialTest, ExactAndSymbolic) {
    ExpectRows({
        {"0!", "1", "1"},
        {"5!", "120", "120"},
        {"x!", "(#33 x)", "(#33 x)"},
        {"(5/2)!", "(#33 5/2)", "(#33 5/2)"},
        {"(-1)!", "error 16", "error 16"},
        {CT_INF "!", "(inf 1)", "(inf 1)"},
        {"(-" CT_INF ")!", "(#85)", "(#85)"},
        {"299!", "(#33 299)", "(#33 299)"},
        {"[[1]]!", "error 43", "error 43"},
    });
    const std::string f298 = Entry("298!");
    EXPECT_EQ(f298.substr(0, 12), "341201239929");
    EXPECT_EQ(f298.size(), 610u);
}

// Guards the approximate factorials: decimals from 299! to 449!, 450! kept
// as a factorial, and the number back end the calculation had left as it
// was.
TEST_F(FactorialTest, Approximate) {
    EXPECT_EQ(EntryIn("5.0!", RealMode, Radian, true), "1.2E2");
    EXPECT_EQ(EntryIn("299!", RealMode, Radian, true), "1.02019170738816E612");
    EXPECT_EQ(EntryIn("449!", RealMode, Radian, true), "3.85193051802821E997");
    EXPECT_EQ(EntryIn("450!", RealMode, Radian, true), "(#33 4.5E2)");
    EXPECT_EQ(EntryIn("2.5!", RealMode, Radian, true), "(#33 2.5)");
    const int saved = alg_set_obcd_mode(0);
    EXPECT_EQ(EntryIn("300!", RealMode, Radian, true).substr(0, 8), "3.060575");
    EXPECT_EQ(alg_get_obcd_mode(), 0);
    alg_set_obcd_mode(saved);
}

// Guards nCr and nPr: exact through the factorials, the first failing
// factorial ends them, relations refused, lists element by element.
TEST_F(FactorialTest, CombinationsAndPermutations) {
    ExpectRows({
        {"nCr(5,2)", "10", "10"},
        {"nPr(5,2)", "20", "20"},
        {"nCr(5,-1)", "error 16", "error 16"},
        {"nCr(n,2)", "(* 1/2 (^ (#33 (+ -2 n)) -1) (#33 n))", "(* 1/2 (^ (#33 (+ -2 n)) -1) (#33 n))"},
        {"nCr(x=1,2)", "error 43", "error 43"},
        {"nCr({4,5},2)", "(list 6 10)", "(list 6 10)"},
    });
}

// Guards the shortening of factorials a few steps apart on plain evaluation:
// (a+k)!/a! becomes the rising product, a!/(a+k)! its reciprocal, while
// factorials further apart, numeric ones and the quotients nCr and nPr
// answer with stay as they were.
TEST_F(FactorialTest, NearbyFactorialQuotients) {
    ExpectRows({
        {"(n+2)!/n!", "(* (+ 1 n) (+ 2 n))", "(* (+ 1 n) (+ 2 n))"},
        {"n!/(n-1)!", "n", "n"},
        {"n!/(n+1)!", "(^ (+ 1 n) -1)", "(^ (+ 1 n) -1)"},
        {"n!/(n+2)!", "(* (^ (+ 1 n) -1) (^ (+ 2 n) -1))", "(* (^ (+ 1 n) -1) (^ (+ 2 n) -1))"},
        {"(n+3)!/(n+1)!", "(* (+ 2 n) (+ 3 n))", "(* (+ 2 n) (+ 3 n))"},
        {"(2n+1)!/(2n)!", "(+ 1 (* 2 n))", "(+ 1 (* 2 n))"},
        {"x*(n+6)!/n!", "(* (+ 1 n) (+ 2 n) (+ 3 n) (+ 4 n) (+ 5 n) (+ 6 n) x)", "(* (+ 1 n) (+ 2 n) (+ 3 n) (+ 4 n) (+ 5 n) (+ 6 n) x)"},
        {"(n+7)!/n!", "(* (#33 (+ 7 n)) (^ (#33 n) -1))", "(* (#33 (+ 7 n)) (^ (#33 n) -1))"},
        {"n!/(n+7)!", "(* (^ (#33 (+ 7 n)) -1) (#33 n))", "(* (^ (#33 (+ 7 n)) -1) (#33 n))"},
        {"(n+1/2)!/n!", "(* (#33 (+ 1/2 n)) (^ (#33 n) -1))", "(* (#33 (+ 1/2 n)) (^ (#33 n) -1))"},
        {"7!/5!", "42", "42"},
        {"nCr(n,2)", "(* 1/2 (^ (#33 (+ -2 n)) -1) (#33 n))", "(* 1/2 (^ (#33 (+ -2 n)) -1) (#33 n))"},
        {"nPr(n,3)", "(* (^ (#33 (+ -3 n)) -1) (#33 n))", "(* (^ (#33 (+ -3 n)) -1) (#33 n))"},
    });
}
