#include <gtest/gtest.h>

#include <string>

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/support/CasFixture.h"
#include "cas/support/CasTestText.h"
#include "core/storage/MCSStore.h"
#include "system/SetupFlags.h"

using namespace castest;

class SystemSetupTest : public CasTest {
protected:
    void SetUp() override {
        CasTest::SetUp();
        ASSERT_EQ(BMCSInitial(), 0);
        QD_init_system();
        savedAngle = GetGSETUP_FLAG(2);
        savedCalc = GetGSETUP_FLAG(4);
        SetGSETUP_FLAG(2, 1);  // radians: no degree conversion around apply
        SetGSETUP_FLAG(4, 0);
        init_algebra_system();
        init_eval_modes();
    }
    void TearDown() override {
        SetGSETUP_FLAG(2, savedAngle);
        SetGSETUP_FLAG(4, savedCalc);
        set_decimal_calc_ok(0);
        set_not_eval_piecewise(0);
        QD_destroy_system();
        BMCSFreeBlock();
        CasTest::TearDown();
    }
    static alg_expr_node* Apply(alg_expr_node* x) { return N(TAG_APPLY, {x}); }
    int savedAngle = 0;
    int savedCalc = 0;
};

TEST_F(SystemSetupTest, SetUpResetsTheCalculationState) {
    g_cas.variables.firstDefineFunc = 7;
    g_cas.system.try_gcd = 0;
    alg_set_sort_numbers(3);
    set_const_number(9);
    set_nconst_number(9);
    set_complex_r_theta_mode(1);
    set_not_eval_piecewise(1);
    set_inside_solve();
    set_lite_parse_flag(2);
    init_algebra_system();
    EXPECT_EQ(g_cas.variables.firstDefineFunc, -1);
    EXPECT_EQ(g_cas.system.try_gcd, 1);
    EXPECT_EQ(alg_get_sort_numbers(), 0);
    EXPECT_EQ(get_const_number(), 1);
    EXPECT_EQ(get_nconst_number(), 1);
    EXPECT_EQ(get_complex_r_theta_mode(), 0);
    EXPECT_EQ(get_not_eval_piecewise(), 0);
    EXPECT_EQ(is_inside_solve(), 0);
    EXPECT_EQ(get_lite_parse_flag(), 0);
    EXPECT_EQ(alg_get_output_sort_variable(), GetGSETUP_FLAG(32));

    // The evaluation modes: numeric checks off and the protections gone.
    alg_increment_protection("q");
    set_numeric_poly_check();
    EXPECT_EQ(Is_numeric_poly_check(), 1);
    init_eval_modes();
    EXPECT_EQ(Is_numeric_poly_check(), 0);
    EXPECT_EQ(alg_check_string_protection("q"), 0);
    set_numeric_calc_check();
    EXPECT_EQ(Is_numeric_poly_check(), 0);
    set_numeric_poly_check();
    unset_numeric_calc_check();
    EXPECT_EQ(Is_numeric_poly_check(), 0);

    // The assistant set-up parses and prints lightly.
    init_assistant_system();
    EXPECT_EQ(get_lite_parse_flag(), 1);
    EXPECT_EQ(get_lite_deparse_flag(), 1);
    init_algebra_system();

    // Clean-up resets the heap, the callbacks and the ans insertion; the
    // second form also ends program calls.
    alg_set_eval_callback([](alg_expr_node*) -> alg_expr_node* { return nullptr; });
    set_auto_insert_ans(0);
    g_cas.variables.CAS_Prog = 1;
    cleanup_algebra_system();
    EXPECT_EQ(alg_get_eval_callback(), nullptr);
    EXPECT_EQ(get_auto_insert_ans(), 1);
    EXPECT_EQ(g_cas.variables.CAS_Prog, 1);
    cleanup_algebra_system2();
    EXPECT_EQ(g_cas.variables.CAS_Prog, 0);
}

TEST_F(SystemSetupTest, ApplyEvaluatesOnlyTheMarkedParts) {
    int relation = -1;
    // The sum around the marked parts stays as it is.
    alg_expr_node* t = N(TAG_PLUS, {Apply(N(TAG_PLUS, {Sym("x"), Int("1")})), Apply(N(TAG_PLUS, {Sym("x"), Int("1")}))});
    t = apply_system(t, &relation);
    EXPECT_EQ(TextFree(t), "(+ (+ x 1) (+ x 1))");
    EXPECT_EQ(relation, 0);
    // An apply inside an apply is the same apply.
    t = apply_system(Apply(Apply(N(TAG_PLUS, {Int("2"), Int("3")}))), &relation);
    EXPECT_EQ(TextFree(t), "5");
    // A marked difference evaluates and comes back in output form (a plus
    // the unary minus of b); a relation in a sum goes into parentheses.
    t = apply_system(N(TAG_TIMES, {Apply(N(TAG_MINUS, {Sym("a"), Sym("b")})), Sym("c")}), &relation);
    EXPECT_EQ(TextFree(t), "(* (+ a (#120 b)) c)");
    t = apply_system(N(TAG_PLUS, {Apply(N(TAG_EQUAL, {Sym("x"), Int("1")})), Sym("y")}), &relation);
    EXPECT_EQ(TextFree(t), "(+ (#125 (#70 x 1)) y)");
    t = apply_system(N(TAG_EQUAL, {Apply(N(TAG_PLUS, {Int("1"), Int("1")})), Sym("y")}), &relation);
    EXPECT_EQ(TextFree(t), "(#70 2 y)");
    EXPECT_EQ(relation, 1);
    // Unmarked parts are left alone entirely.
    t = apply_system(N(TAG_PLUS, {Int("1"), Int("1")}), &relation);
    EXPECT_EQ(TextFree(t), "(+ 1 1)");
}

TEST_F(SystemSetupTest, ResultsPrintIntoTheKernelText) {
    char* text = g_cas.text.outputBuffer;
    ASSERT_NE(text, nullptr);
    alg_expr_node* sum = N(TAG_PLUS, {Sym("x"), Int("1")});
    char* end = alg_ex_to_korax_string(&sum, text, 0);
    EXPECT_STREQ(text, "x+1");
    EXPECT_EQ(end, text + 3);
    EXPECT_EQ(sum, nullptr);
    // A fatal error prints as its message.
    alg_expr_node* error = alg_create_error_node(16);
    alg_ex_to_korax_string(&error, text, 0);
    EXPECT_EQ(std::string(text).find("Domain"), std::string(text).size() - 6) << text;
    EXPECT_EQ(error, nullptr);
}

TEST_F(SystemSetupTest, ApplyErrors) {
    EXPECT_EQ(alg_run_guarded([&] { alg_apply_main(N(TAG_APPLY, {Int("1"), Int("2")})); }), 45);
    EXPECT_EQ(alg_run_guarded([&] { alg_apply_main(N(TAG_APPLY, {})); }), 45);
    EXPECT_EQ(alg_run_guarded([&] { apply_remove_inner_apply(N(TAG_APPLY, {})); }), 45);
    // LU and QR only at the root of the marked part.
    EXPECT_EQ(alg_run_guarded([&] {
                  apply_evaluate_in_apply(N(TAG_PLUS, {N(TAG_LU, {Sym("m"), Sym("l"), Sym("u")}), Int("1")}));
              }),
              2);
    // A complex result where only real ones are allowed.
    set_complex_result_ok(0);
    alg_expr_node* r = apply_evaluate_in_apply(N(TAG_PLUS, {Cx(Int("1"), Int("2")), Int("1")}));
    set_complex_result_ok(1);
    EXPECT_EQ(TextFree(r), "(err 17)");
}

TEST_F(SystemSetupTest, StrongSubstitutionAndSearch) {
    alg_expr_node* t = N(TAG_LIST, {N(TAG_SIN, {Sym("a")}), N(TAG_INERT, {N(TAG_SIN, {Sym("a")})}), Sym("a")});
    alg_expr_node* old = N(TAG_SIN, {Sym("a")});
    alg_expr_node* with = Int("0");
    EXPECT_EQ(alg_strong_subst(&t, old, with), 1);
    EXPECT_EQ(Text(t), "(list 0 (#89 (#21 a)) a)");
    alg_delete(t);
    alg_delete(old);
    alg_delete(with);
    // The search passes user-function calls and inert forms by.
    t = N(TAG_LIST, {N(TAG_USERFUNC, {Sym("f"), N(TAG_LIST, {Apply(Int("1"))})}), N(TAG_INERT, {Apply(Int("2"))}),
                     N(TAG_SIN, {Apply(Int("3"))})});
    alg_expr_node* found = apply_find_term(t);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(Text(found), "(#179 3)");
    alg_delete(t);
}
