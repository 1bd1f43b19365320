#include <gtest/gtest.h>

#include "CalcText.h"
#include "cas/support/EntryFixture.h"

using namespace castest;
using PeriodicParametersTest = EntryTest;

#define ARCSIN "sin\xED\xFC"
#define N1 "constn(1)"

// Guards the whole periods of a periodic parameter: dropped from sin, cos
// and tan, kept where they are not whole periods or a decimal is present.
TEST_F(PeriodicParametersTest, WholePeriods) {
    ExpectRows({
        {"sin(x+2" CT_PI N1 ")", "(#21 x)", "(#21 x)"},
        {"tan(x+" CT_PI N1 ")", "(#23 x)", "(#23 x)"},
        {"cos(4" CT_PI N1 ")", "1", "1"},
        {"sin(" CT_PI N1 ")", "0", "0"},
        {"sin(x+" CT_PI N1 ")", "(#21 (+ (* (#98 1) pi) x))", "(#21 (+ (* (#98 1) pi) x))"},
    });
}

// Guards the integer value that keeps an inverse function real: one value
// is put in, several keep the parameter, none is Non-Real.
TEST_F(PeriodicParametersTest, ParametersOfInverseFunctions) {
    EXPECT_EQ(Entry(ARCSIN "(2" N1 "+1/3)"), "(#24 1/3)");
    EXPECT_EQ(Entry(ARCSIN "(3" N1 "-2)"), "(* 1/2 pi)");
    EXPECT_EQ(Entry(ARCSIN "(5" N1 "+5/2)"), "error 17");
    EXPECT_EQ(Entry(ARCSIN "(" N1 "/3)"), "(#24 (* 1/3 (#98 1)))");
}
