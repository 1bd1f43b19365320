/*
 * Evaluates expression trees that the caller owns, most of them at a decimal value of x, and reads
 * the result as text. Trees are built on the CAS heap, copied into malloc memory, passed to the
 * extern_ calls and released with extern_delete and the matching free. A callback records the
 * modes in force during an evaluation, so the tests can compare them with the settings before and
 * after the call.
 */
#include "cas/kernel/EvalAtBcd.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "cas/support/NumericFixture.h"
#include "numbers/Cal.h"

using namespace castest;
using bcdtest::T;
using bcdtest::X;

namespace {

// What the set-up looked like while the CAS evaluated.
int g_seenResultMode = -1;
int g_seenComplexOk = -1;
int g_seenGeometry = -1;
int g_seenVerify = -1;
// Notes the settings seen from inside an evaluation. Returning nullptr lets the evaluation carry
// on as usual: the tests that install this callback still get 3 and 8 as results.
alg_expr_node* recordContext(alg_expr_node*) {
    g_seenResultMode = GetGSETUP_FLAG(GSETUP_COMPLEX);
    g_seenComplexOk = get_complex_result_ok();
    g_seenGeometry = get_geometry_graphing();
    g_seenVerify = alg_is_verify_flag();
    return nullptr;
}

class EvalAtBcd : public NumericTest {
protected:
    void SetUp() override {
        NumericTest::SetUp();
        // Kept in malloc memory because an error in the outermost frame resets the CAS heap, which
        // would take a heap node with it.
        x = extern_copy(Sym("x"), std::malloc);
    }
    void TearDown() override {
        extern_delete(x, std::free);
        NumericTest::TearDown();
    }
    // A caller-owned copy of the tree (the heap tree is freed).
    static alg_expr_node* Owned(alg_expr_node* t) {
        // The copy has to be made before the heap tree is deleted. The caller releases it with
        // extern_delete and std::free.
        alg_expr_node* c = extern_copy(t, std::malloc);
        alg_delete(t);
        return c;
    }
    // Takes over the heap tree and evaluates it at x = value, with the value given as decimal
    // text. The result is turned into text before the copy is freed; x stays with the fixture. A
    // null code means that the reason for a failure is not wanted.
    std::string At(alg_expr_node* tree, const std::string& value, int* code = nullptr) {
        alg_expr_node* owned = Owned(tree);
        const std::string r = T(extern_eval_at_OBCD_werr(owned, x, X(value), code));
        extern_delete(owned, std::free);
        return r;
    }
    alg_expr_node* x = nullptr;
};

TEST_F(EvalAtBcd, EvaluatesACallerOwnedCopy) {
    alg_expr_node* tree = Owned(N(TAG_PLUS, {N(TAG_POWER, {Int("2"), Int("10")}), Int("1")}));
    alg_expr_node* r = extern_evaluate(tree, std::malloc);
    EXPECT_EQ(Text(r), "1025");
    EXPECT_EQ(Text(tree), "(+ (^ 2 10) 1)");  // the caller's tree is left alone
    extern_delete(r, std::free);
    EXPECT_EQ(extern_evaluate(nullptr, std::malloc), nullptr);

    // An error comes back as its error node.
    {
        // The break is pending just inside these braces, so the clean-up below runs without it.
        PendingBreak pending;
        r = extern_evaluate(tree, std::malloc);
    }
    EXPECT_EQ(Text(r), "(err 1)");
    extern_delete(r, std::free);
    extern_delete(tree, std::free);
}

TEST_F(EvalAtBcd, AnErrorInsideAnotherCalculationGoesToItsFrame) {
    alg_expr_node* tree = Owned(N(TAG_PLUS, {Sym("x"), Int("1")}));
    int code = 0;
    // A frame is already open around the call, so the error is both stored in code and passed on
    // to that frame. The tree is declared outside the body and can still be freed after the error
    // has left it.
    const int raised = alg_run_guarded([&] {
        PendingBreak pending;
        extern_eval_at_OBCD_werr(tree, x, X("1"), &code);
    });
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(has_error_set(), 0);
    extern_delete(tree, std::free);
}

TEST_F(EvalAtBcd, ValuesAtAPoint) {
    int code = -1;
    // Works out as -1 times 3 squared, which is -9.
    EXPECT_EQ(At(N(TAG_TIMES, {Int("-1"), N(TAG_POWER, {Sym("x"), Int("2")})}), "3", &code), "-9");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(At(N(TAG_PLUS, {Sym("x"), Rat("1", "4")}), "0.5"), "7.5E-1");
    EXPECT_EQ(At(Real("2.5"), "7"), "2.5");  // a real leaf needs no CAS
    EXPECT_EQ(At(N(TAG_UNARY_MINUS, {Real("4")}), "7"), "-4");
    // No number: undefined, with the reason.
    EXPECT_EQ(At(N(TAG_PLUS, {Sym("x"), Sym("q")}), "1", &code), "undef");
    EXPECT_EQ(code, 65);
    // An error result is never the number 0, with or without the code.
    EXPECT_EQ(At(alg_create_error_node(17), "1", &code), "undef");
    EXPECT_EQ(code, 17);
    EXPECT_EQ(At(alg_create_error_node(17), "1"), "undef");
    // A missing tree or a missing variable yields the error value err4 and no evaluation result.
    EXPECT_EQ(T(extern_eval_at_OBCD_werr(nullptr, x, X("1"), &code)), "err4");
    EXPECT_EQ(T(extern_eval_at_OBCD(x, nullptr, X("1"))), "err4");
}

TEST_F(EvalAtBcd, GraphingSwitchesToRealResultsForTheCall) {
    // These values differ from the ones expected during the call, so both the switch and the
    // return to the old settings can be seen.
    SetGSETUP_FLAG(GSETUP_COMPLEX, 2);
    set_complex_result_ok(1);
    set_decimal_calc_ok(0);
    alg_expr_node* tree = Owned(N(TAG_PLUS, {Sym("x"), Int("1")}));
    alg_set_eval_callback(recordContext);
    EXPECT_EQ(T(extern_graph_at_OBCD(tree, x, X("2"), 1)), "3");
    EXPECT_EQ(g_seenResultMode, 1);
    EXPECT_EQ(g_seenComplexOk, 0);
    EXPECT_EQ(g_seenVerify, 1);
    EXPECT_EQ(GetGSETUP_FLAG(GSETUP_COMPLEX), 2);
    EXPECT_EQ(get_complex_result_ok(), 1);
    EXPECT_EQ(get_decimal_calc_ok(), 0);

    alg_set_eval_callback(recordContext);
    // With 0 as the last argument nothing is switched: the callback sees the 2 and the 1 set
    // above.
    EXPECT_EQ(T(extern_graph_at_OBCD(tree, x, X("2"), 0)), "3");
    EXPECT_EQ(g_seenResultMode, 2);
    EXPECT_EQ(g_seenComplexOk, 1);
    extern_delete(tree, std::free);
}

TEST_F(EvalAtBcd, GeometryGraphingForTheCallWithoutTheVerifyFlag) {
    alg_expr_node* tree = Owned(N(TAG_TIMES, {Int("2"), Sym("x")}));
    set_geometry_graphing(0);
    alg_set_eval_callback(recordContext);
    EXPECT_EQ(T(extern_eval_at_OBCD_for_geometry(tree, x, X("4"))), "8");
    EXPECT_EQ(g_seenGeometry, 1);
    EXPECT_EQ(g_seenVerify, 0);
    EXPECT_EQ(get_geometry_graphing(), 0);
    alg_set_eval_callback(recordContext);
    EXPECT_EQ(T(extern_graph_at_OBCD_for_geometry(tree, x, X("4"), 1)), "8");
    EXPECT_EQ(g_seenGeometry, 1);
    EXPECT_EQ(g_seenResultMode, 1);
    {
        // The geometry setting must also go back to 0 when the evaluation is broken off, not just
        // after a normal result.
        PendingBreak pending;
        EXPECT_EQ(T(extern_eval_at_OBCD_for_geometry(tree, x, X("4"))), "err4");
    }
    EXPECT_EQ(get_geometry_graphing(), 0);
    extern_delete(tree, std::free);
}

} // namespace
