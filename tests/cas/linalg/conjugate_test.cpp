#include <gtest/gtest.h>

#include "cas/support/EntryFixture.h"

using namespace castest;
using ConjugateTest = EntryTest;

#define CT_I "\xEE\x01"
#define CT_INF "\xEE\x05"

// Guards the conjg command, once left unevaluated whatever its argument:
// numbers and sums are conjugated, unknowns are real in real mode, lists,
// matrices and equations go element by element, other relations are refused.
TEST_F(ConjugateTest, Command) {
    ExpectRows({
        {"conjg(-1)", "-1", "-1"},
        {"conjg(3+4" CT_I ")", "error 17", "(c 3 -4)"},
        {"conjg(x)", "x", "(#106 x)"},
        {"conjg(conjg(x))", "x", "x"},
        {"conjg(x+" CT_I "y)", "error 17", "(+ (* (c 0 -1) (#106 y)) (#106 x))"},
        {"conjg({1+" CT_I ",2})", "error 17", "(list (c 1 -1) 2)"},
        {"conjg([[1,2][3," CT_I "]])", "error 17", "(#129 (#129 1 2) (#129 3 (c 0 -1)))"},
        {"conjg(z=3+4" CT_I ")", "error 17", "(#70 (#106 z) (c 3 -4))"},
        {"conjg(x<1)", "error 43", "error 43"},
        {"conjg(\"a\")", "error 43", "error 43"},
        {"conjg(-" CT_INF ")", "(inf -1)", "(inf -1)"},
    });
}
