#include <gtest/gtest.h>

#include <string>

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/FunctionCalls.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/Variables.h"
#include "cas/support/CasTestText.h"
#include "cas/support/StartedCasFixture.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "mathedit/intermediate/InterMediateProgram.h"
#include "system/SetupFlags.h"

using namespace castest;

// Calls that parse stored text: user-function bodies and the last answer.
class UserFunctionTest : public StartedCasTest {
protected:
    static std::string CurrentFolder() {
        char name[9] = {};
        BMCSGetCurrentFolder(name, nullptr, nullptr);
        return std::string(name, strnlen(name, 8));
    }
};

TEST_F(UserFunctionTest, TheLastAnswerIsParsedAgain) {
    ASSERT_EQ(store_answer("12"), 0);
    EXPECT_EQ(TextFree(alg_ans_main(alg_create_tagged(TAG_ANS, 0))), "12");
    // A stored ans symbol reads the same answer.
    EXPECT_EQ(Eval(N(TAG_PLUS, {Sym("ans"), Int("1")})), "13");
}

TEST_F(UserFunctionTest, CallsBindTheirArguments) {
    const std::string folder = CurrentFolder();
    unsigned char record[8] = {};
    int position = 0;
    ASSERT_EQ(InterMediate_ConvertMacro(folder.c_str(), "f", "x^2", "x", record, &position), 0);
    // Define refuses a body that calls its own function; the graph
    // editor's road stores one without the trial, as a document may hold.
    ASSERT_EQ(InterMediate_ConvertMacro(folder.c_str(), "h", "h(x)+1", "x", record, &position), 75);
    ASSERT_EQ(InterMediate_ConvertMacro2(folder.c_str(), "h", "h(x)+1", "x", record, &position), 0);
    ASSERT_EQ(InterMediate_ConvertMacro(folder.c_str(), "s", "x+y", "x,y", record, &position), 0);
    auto call = [](const char* name, std::initializer_list<alg_expr_node*> args) {
        return Eval(alg_function_from_name(name, Args(args)));
    };
    EXPECT_EQ(call("f", {Int("3")}), "9");
    EXPECT_EQ(call("f", {Sym("x")}), "(^ x 2)");
    // Arguments bind at once, so swapped names do not capture each other.
    EXPECT_EQ(call("s", {Sym("y"), Sym("x")}), "(+ y x)");
    EXPECT_EQ(call("s", {Int("1")}), "(err 45)");
    // No such variable: the call stays, final.
    alg_expr_node* g = alg_evaluate(alg_function_from_name("g", Args({Int("3")})));
    EXPECT_EQ(Text(g), "(#255 g (list 3))");
    EXPECT_TRUE(alg_is_final(g));
    alg_delete(g);
    // A body that calls itself.
    EXPECT_EQ(call("h", {Int("1")}), "(err 75)");
    EXPECT_EQ(alg_check_string_protection("h"), 0);
    // A stored list cannot be called.
    Store("lst", N(TAG_LIST, {Int("1")}));
    EXPECT_EQ(call("lst", {Int("1")}), "(err 68)");
}

// Calls of an undefined function nested in each other (as typed: g(g(g(1))))
// evaluate each level's arguments a bounded number of times, not twice more
// for every level above it.
TEST_F(UserFunctionTest, NestedUndefinedCallsStayLinear) {
    constexpr int kDepth = 30;
    alg_expr_node* call = Int("1");
    std::string expected = "1";
    for (int i = 0; i < kDepth; ++i) {
        call = alg_function_from_name("g", Args({call}));
        expected = "(#255 g (list " + expected + "))";
    }
    static long evaluations;
    evaluations = 0;
    alg_set_eval_callback([](alg_expr_node*) -> alg_expr_node* {
        // Cuts a runaway short so that a fault fails instead of hanging.
        return ++evaluations > 100000 ? alg_create_error_node(1) : nullptr;
    });
    const std::string result = Eval(call);
    alg_set_eval_callback(nullptr);
    EXPECT_LT(evaluations, 20 * kDepth);
    EXPECT_EQ(result, expected);
}
