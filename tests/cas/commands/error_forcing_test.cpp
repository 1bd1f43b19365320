#include <gtest/gtest.h>

#include "cas/commands/ErrorForcing.h"
#include "cas/support/CasFixture.h"
#include "cas/support/CasTestText.h"

using namespace castest;
using ErrorForcingTest = CasTest;

TEST_F(ErrorForcingTest, ErrorNodesBecomeTheirValues) {
    struct Case { int code; const char* text; };
    const Case cases[] = {{251, "(#85)"}, {18, "(#83)"}, {106, "(#220)"}, {291, "(#82)"},
                          {296, "(#212)"}, {297, "(#211)"}, {15, "(#84)"}};
    for (const Case& c : cases) {
        int code = -1;
        EXPECT_EQ(TextFree(alg_force_errors2(alg_create_error_node(c.code), &code)), c.text) << c.code;
        EXPECT_EQ(code, 0) << c.code;
    }
    int code = -1;
    alg_expr_node* list = alg_create_binary(TAG_LIST, alg_create_error_node(18), alg_create_error_node(43));
    EXPECT_EQ(TextFree(alg_force_errors2(list, &code)), "(list (#83) (err 43))");
    EXPECT_EQ(code, 43);
    EXPECT_EQ(TextFree(alg_force_errors2(Int("5"), &code)), "5");
    EXPECT_EQ(code, 0);
}
