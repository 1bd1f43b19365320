#include <gtest/gtest.h>

#include "cas/commands/ErrorForcing.h"
#include "cas/kernel/Constants.h"
#include "cas/support/CasFixture.h"
#include "cas/support/CasTestText.h"

using namespace castest;
using ErrorForcingTest = CasTest;

// A result must show its display value, and the caller must learn which
// outcomes print as messages and which are failures.
TEST_F(ErrorForcingTest, ErrorNodesBecomeTheirValues) {
    struct Case { int code; const char* text; int reported; };
    const Case cases[] = {{251, "(#85)", 0},   {18, "(#83)", 18},   {106, "(#220)", 106},
                          {291, "(#82)", 291}, {296, "(#212)", 0},  {297, "(#211)", 0},
                          {15, "(err 15)", 15}, {43, "(err 43)", 43}, {299, "(err 299)", 299}};
    for (const Case& c : cases) {
        int code = -1;
        EXPECT_EQ(TextFree(alg_force_errors2(alg_create_error_node(c.code), &code)), c.text) << c.code;
        EXPECT_EQ(code, c.reported) << c.code;
    }
    int code = -1;
    EXPECT_EQ(TextFree(alg_force_errors2(alg_create_tagged(TAG_ERROR, 0), &code)), "(#85)");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(TextFree(alg_force_errors2(Int("5"), &code)), "5");
    EXPECT_EQ(code, 0);
    // The kernel's doors take only the fatal codes as failures.
    EXPECT_EQ(TextFree(alg_force_errors_fatal(alg_create_error_node(18), &code)), "(#83)");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(TextFree(alg_force_errors_fatal(alg_create_error_node(17), &code)), "(err 17)");
    EXPECT_EQ(code, 17);
}

// Undefined must take over the expression that holds it, but not an
// equation or a container, whose other parts stay meaningful.
TEST_F(ErrorForcingTest, UndefinedSpreadsOverWhatHoldsIt) {
    int code = -1;
    EXPECT_EQ(TextFree(alg_force_errors2(N(TAG_PLUS, {Sym("x"), alg_create_error_node(251)}), &code)), "(#85)");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(TextFree(alg_force_errors2(N(TAG_EQUAL, {Sym("x"), alg_create_error_node(251)}), &code)),
              "(#70 x (#85))");
    EXPECT_EQ(TextFree(alg_force_errors2(N(TAG_LIST, {Int("1"), alg_create_error_node(251)}), &code)),
              "(list 1 (#85))");
    // 1/0, the unsigned infinity, is Undefined; a piecewise keeps it.
    EXPECT_EQ(TextFree(alg_force_errors2(N(TAG_TIMES, {Int("2"), alg_null_infinity()}), &code)), "(#85)");
    EXPECT_EQ(TextFree(alg_force_errors2(N(TAG_PIECEWISE, {Sym("c"), Int("1"), alg_null_infinity()}), &code)),
              "(#206 c 1 (inf 0))");
    EXPECT_EQ(code, 0);
}

// A failing element must replace its container, so that the caller prints
// the message rather than a list with an error inside.
TEST_F(ErrorForcingTest, AFailingElementReplacesItsContainer) {
    int code = -1;
    alg_expr_node* list = N(TAG_LIST, {alg_create_error_node(297), alg_create_error_node(43)});
    EXPECT_EQ(TextFree(alg_force_errors2(list, &code)), "(err 43)");
    EXPECT_EQ(code, 43);
    EXPECT_EQ(TextFree(alg_force_errors2(N(TAG_AND, {Sym("a"), alg_create_error_node(18)}), &code)), "(#83)");
    EXPECT_EQ(code, 18);
    EXPECT_EQ(TextFree(alg_force_errors2(N(TAG_SIN, {alg_create_error_node(16)}), &code)), "(err 16)");
    EXPECT_EQ(code, 16);
}
