#include "cas/commands/OutputForm.h"

#include <gtest/gtest.h>

#include <string>

#include "cas/support/CasFixture.h"
#include "cas/support/CasTestText.h"

using namespace castest;

namespace {

using OutputForm = CasTest;

// Wrappers that kept parts of a result unevaluated must not stay in what
// the user is shown or stores: the output form drops them at every depth.
TEST_F(OutputForm, WrappersGoAtEveryDepth) {
    struct Case {
        alg_expr_node* tree;
        std::string text;
    };
    const Case cases[] = {
        {N(TAG_MOD, {N(TAG_POWER, {N(TAG_INERT, {Int("2")}), Int("3")}), Int("7")}), "(#115 (^ 2 3) 7)"},
        {N(TAG_LIST, {N(TAG_PROTECT, {N(TAG_UNPROTECT, {Sym("x")})}), N(TAG_HELD, {Int("1")})}), "(list x 1)"},
        {N(TAG_PLUS, {N(TAG_RESULT_WRAPPER, {N(TAG_FIXED_PRODUCT, {Int("2"), N(TAG_INERT, {Sym("y")})})}),
                      Int("1")}),
         "(+ (* 2 y) 1)"},
        // Below the rational tag the top node is a number or symbol.
        {Int("5"), "5"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextFree(alg_clean_for_output(c.tree, 1)), c.text);
}

} // namespace
