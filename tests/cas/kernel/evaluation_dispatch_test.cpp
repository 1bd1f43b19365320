#include <gtest/gtest.h>

#include <pthread.h>

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/support/CasFixture.h"
#include "cas/support/CasTestText.h"
#include "core/storage/MCSStore.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "system/SetupFlags.h"
#include "system/StackCheck.h"

using namespace castest;

// An empty main memory and a started CAS system, so that symbols are looked
// up and stay symbols.
class DispatchTest : public CasTest {
protected:
    void SetUp() override {
        CasTest::SetUp();
        ASSERT_EQ(BMCSInitial(), 0);
        QD_init_system();
        init_algebra_system();
        init_eval_modes();
    }
    void TearDown() override {
        alg_reset_callbacks();
        set_not_eval_piecewise(0);
        QD_destroy_system();
        BMCSFreeBlock();
        CasTest::TearDown();
    }
};

namespace {
int g_dispatchCount = 0;
int g_lnFlagAtDispatch = -1;
alg_expr_node* dispatchCounter(alg_expr_node* n) {
    ++g_dispatchCount;
    if (n->tag == TAG_LN) g_lnFlagAtDispatch = is_inside_ln_log();
    return nullptr;
}
int g_evalCalls = 0;
alg_expr_node* evalCounter(alg_expr_node*) {
    ++g_evalCalls;
    return nullptr;
}
} // namespace

TEST_F(DispatchTest, EveryTagHasAnEntry) {
    for (int tag = 0; tag < 256; ++tag) EXPECT_NE(alg_eval_handler_of(tag), nullptr) << tag;
    // Tags without rules come back unchanged, the very node.
    for (int tag = 245; tag <= 254; ++tag) {
        alg_expr_node* n = N(static_cast<uint8_t>(tag), {Int("1"), Sym("q")});
        alg_expr_node* r = alg_evaluate(n);
        EXPECT_EQ(r, n) << tag;
        alg_delete(r);
    }
}

TEST_F(DispatchTest, SequenceAndSumSeqHaveTheirHandlers) {
    auto list = [](std::initializer_list<const char*> values) {
        alg_expr_node* l = alg_create_tagged(TAG_LIST, 0);
        for (const char* v : values) alg_append(l, Int(v));
        return alg_compute_numeric_flag(l);
    };
    EXPECT_EQ(TextFree(alg_evaluate(N(41, {list({"1", "2", "3"}), list({"1", "4", "9"}), Sym("x")}))),
              "(^ x 2)");
    alg_expr_node* sums = alg_evaluate(N(42, {list({"1", "1", "1"}), Sym("n")}));
    EXPECT_EQ(TextFree(sums), "n");
}

TEST_F(DispatchTest, FatalErrorsInOperandsReplaceTheParent) {
    alg_expr_node* t = N(TAG_LIST, {N(TAG_SIN, {alg_create_error_node(16)}), Int("7")});
    EXPECT_EQ(TextFree(alg_evaluate(t)), "(err 16)");
    // No Solution (18) is no fatal error: the parent stays.
    t = N(TAG_LIST, {alg_create_error_node(18), Int("7")});
    EXPECT_EQ(TextFree(alg_evaluate(t)), "(list (err 18) 7)");
    // A fatal error below ln leaves the inside-ln flag clear.
    alg_delete(alg_evaluate(N(TAG_LN, {N(TAG_PLUS, {Int("1"), alg_create_error_node(16)})})));
    EXPECT_EQ(is_inside_ln_log(), 0);
    // The second operand is never evaluated after the first failed.
    g_evalCalls = 0;
    alg_set_eval_callback(evalCounter);
    alg_delete(alg_evaluate(
        N(TAG_LIST, {N(TAG_PLUS, {Int("1"), alg_create_error_node(16)}), N(TAG_SIN, {Sym("a")})})));
    EXPECT_EQ(g_evalCalls, 2);  // the list and its first operand (integers and errors are final)
}

TEST_F(DispatchTest, FinalNodesAndCallbacks) {
    g_evalCalls = 0;
    alg_set_eval_callback(evalCounter);
    alg_expr_node* frozen = N(TAG_PLUS, {Int("1"), Int("2")});
    frozen->flags |= ALG_FINAL;
    alg_delete(alg_evaluate(frozen));
    EXPECT_EQ(g_evalCalls, 0);
    alg_reset_callbacks();
    // ln's handler runs with its flag already clear.
    g_lnFlagAtDispatch = -1;
    alg_set_evalnode_callback(dispatchCounter);
    alg_delete(alg_evaluate(N(TAG_LN, {Sym("a")})));
    EXPECT_EQ(g_lnFlagAtDispatch, 0);
}

TEST_F(DispatchTest, SymbolsStayInTheAssistantMode) {
    alg_set_assistant_calc_ok();
    const int before = GetGSETUP_FLAG(5);
    alg_set_evaluate_mode(1);
    alg_expr_node* s = alg_evaluate(Sym("u"));
    EXPECT_EQ(Text(s), "u");
    EXPECT_FALSE(alg_is_final(s));
    alg_delete(s);
    alg_set_evaluate_mode(before);
    alg_clear_assistant_calc_ok();
}

TEST_F(DispatchTest, ReevaluationRunsOnlyAboveSubstitutions) {
    // (a + 1) + sin(b): substituting a re-dispatches the inner sum and the
    // root, not sin.
    alg_expr_node* t = alg_evaluate(N(TAG_LIST, {N(TAG_PLUS, {Sym("a"), Int("1")}), N(TAG_SIN, {Sym("b")})}));
    alg_expr_node* a = Sym("a");
    alg_expr_node* two = Int("2");
    ASSERT_EQ(alg_simple_subst(&t, a, two), 1);
    g_dispatchCount = 0;
    alg_set_evalnode_callback(dispatchCounter);
    t = alg_reevaluate(t);
    EXPECT_EQ(Text(t), "(list 3 (#21 b))");
    EXPECT_EQ(g_dispatchCount, 3);  // the integer 2, the sum, the list
    alg_delete(t);
    alg_delete(a);
    alg_delete(two);
}

TEST_F(DispatchTest, HeldPiecewiseNodesAreNotDispatched) {
    alg_expr_node* pw = N(TAG_PIECEWISE, {N(TAG_GREATER, {Sym("x"), Int("0")}), N(TAG_PLUS, {Sym("x"), Int("1")}), Int("0")});
    alg_expr_node* t = N(TAG_LIST, {pw, Sym("y")});
    alg_expr_node* x = Sym("x");
    alg_expr_node* five = Int("5");
    ASSERT_EQ(alg_simple_subst(&t, x, five), 1);
    set_not_eval_piecewise(1);
    g_dispatchCount = 0;
    alg_set_evalnode_callback(dispatchCounter);
    t = alg_reevaluate(t);
    // The branch sum is folded, the piecewise node itself stays, the list
    // above it is dispatched again.
    EXPECT_EQ(Text(t), "(list (#206 (#72 5 0) 6 0) y)");
    // Two integers 5, the relation, the difference its rule evaluates, the
    // sum, the list.
    EXPECT_EQ(g_dispatchCount, 6);
    alg_delete(t);
    alg_delete(x);
    alg_delete(five);
}

namespace {
struct DeepRun {
    int depth;
    int code = -1;
};

// Evaluates a chain of abs nodes `depth` deep inside a guarded frame.
void* deepEvaluation(void* arg) {
    auto* run = static_cast<DeepRun*>(arg);
    run->code = alg_run_guarded([&] {
        alg_expr_node* t = Sym("x");
        for (int i = 0; i < run->depth; ++i) t = alg_create_unary(TAG_ABS, t);
        t = alg_evaluate(t);
        // Reached only when the stack sufficed; the heap reset frees it.
        (void)t;
        do_error(250);
    });
    return nullptr;
}

int runOnStack(size_t stackBytes, int depth) {
    DeepRun run{depth};
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, stackBytes);
    pthread_t thread;
    if (pthread_create(&thread, &attr, deepEvaluation, &run) != 0) return -2;
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
    return run.code;
}
} // namespace

TEST_F(DispatchTest, DeepNestingEndsWithTheStackError) {
    // A thread of 1 MiB cannot hold 20,000 nested evaluations: the stack
    // check stops them with error 7 instead of overflowing.
    EXPECT_EQ(runOnStack(1 << 20, 20000), 7);
    // A shallow tree evaluates on the same stack.
    EXPECT_EQ(runOnStack(1 << 20, 200), 250);
    EXPECT_GT(StkSizeReserve(), 0u);
}

TEST_F(DispatchTest, UserBreakBecomesErrorOne) {
    // A calculation marked as running and a calculator that is stopping:
    // the break check reports a break.
    QDSYSGLOBAL[0] = 1;
    SetQuandrelRunning(0);
    const int code = alg_run_guarded([] { alg_delete(alg_evaluate(Int("1"))); });
    const int direct = alg_run_guarded([] { CASBreakCheck0(); });
    SetQuandrelRunning(1);
    QDSYSGLOBAL[0] = 0;
    QDSYSGLOBAL[4] = 0;
    EXPECT_EQ(code, 1);
    EXPECT_EQ(direct, 1);
    EXPECT_EQ(alg_run_guarded([] { CASBreakCheck0(); }), 0);
    EXPECT_EQ(alg_run_guarded([] { EXPECT_EQ(CASBreakCheck(), 0); }), 0);
}
