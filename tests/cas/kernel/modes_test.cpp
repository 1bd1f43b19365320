/*
 * Checks the mode switches and the angle conversions that depend on them. Modes live partly in a
 * global flag buffer and partly in separate switches, so the base fixture saves the buffer before
 * a test and puts it back afterwards. The conversion tests set the angle mode first and then
 * compare the printed trees. A derived fixture adds variable storage, in which the angle settings
 * are rescaled when the mode stored there differs from the current one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cas/algebra/Builders.h"
#include "cas/commands/AssistEvaluate.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Modes.h"
#include "cas/support/CasFixture.h"
#include "cas/support/CasTestText.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"

using namespace castest;

class ModesTest : public CasTest {
protected:
    // Holds a copy of the whole flag buffer, because a flag changed by one test would otherwise
    // still be set in the next.
    unsigned char saved[GSETUP_FLAG_COPY_SIZE];
    void SetUp() override {
        CasTest::SetUp();
        std::memcpy(saved, GetGSETUP_FLAG_BUFFER(), sizeof saved);
    }
    void TearDown() override {
        std::memcpy(GetGSETUP_FLAG_BUFFER(), saved, sizeof saved);
        // The assistant switch is cleared separately, and the base fixture is torn down last, in
        // the reverse order of SetUp.
        alg_clear_assistant_calc_ok();
        CasTest::TearDown();
    }
};

TEST_F(ModesTest, SetupFlagAccessors) {
    alg_set_angle_mode(2);
    // Reading the raw flag as well ties the accessor to its index: 2 for the angle mode and 4 for
    // the calculation mode.
    EXPECT_EQ(GetGSETUP_FLAG(2), 2);
    EXPECT_EQ(alg_get_angle_mode(), 2);
    alg_set_result_mode(2);
    EXPECT_EQ(alg_get_result_mode(), 2);
    alg_set_calc_mode(1);
    EXPECT_EQ(GetGSETUP_FLAG(4), 1);
    EXPECT_EQ(alg_get_calc_mode(), 1);
}

TEST_F(ModesTest, EvaluateModeNeedsSwitching) {
    alg_clear_assistant_calc_ok();
    SetGSETUP_FLAG(5, 1);
    // Flag 5 holds 1, yet the getter answers 0 while the assistant switch is off. The setter then
    // refuses with 1. Once the switch is on, the stored flag shows through.
    EXPECT_EQ(alg_get_evaluate_mode(), 0);
    EXPECT_EQ(alg_is_algebra_mode_MCS(), 0);
    EXPECT_EQ(alg_set_evaluate_mode(0), 1);
    EXPECT_EQ(GetGSETUP_FLAG(5), 1);  // nothing written
    alg_set_assistant_calc_ok();
    EXPECT_EQ(alg_get_evaluate_mode(), 1);
    alg_set_evaluate_mode(0);
    EXPECT_EQ(GetGSETUP_FLAG(5), 0);
    EXPECT_EQ(alg_is_algebra_mode_MCS(), 1);
}

TEST_F(ModesTest, Switches) {
    EXPECT_EQ(alg_set_variablereal(1), 1);
    EXPECT_EQ(alg_get_variablereal(), 1);
    alg_set_variablereal(0);
    set_not_eval_piecewise(1);
    alg_set_graph_calc_ok();
    EXPECT_EQ(alg_get_graph_calc_ok(), 1);
    EXPECT_EQ(get_not_eval_piecewise(), 0);  // setting graph calculation clears it
    alg_clear_graph_calc_ok();
    // The call returns the address of the flag itself, so writing 0 through the pointer clears it.
    int* lite = set_lite_deparse_flag(1);
    EXPECT_EQ(*lite, 1);
    *lite = 0;
    EXPECT_EQ(get_lite_deparse_flag(), 0);
    set_integrate_power();
    EXPECT_EQ(is_integrate_power(), 1);
    clear_integrate_power();
    EXPECT_EQ(is_integrate_power(), 0);
    EXPECT_EQ(get_complex_result_ok(), 1);
    EXPECT_EQ(get_auto_insert_ans(), 1);
}

TEST_F(ModesTest, FinancialWarningIsBounded) {
    char out[CAS_FINCALC_MESSAGE_SIZE];
    // The argument decides whether warnings are available at all; the text is emptied either way,
    // as the two checks of a cleared warning show.
    alg_clear_fincalc_warning(1);
    EXPECT_EQ(alg_is_fincalc_warning_available(), 1);
    EXPECT_EQ(alg_is_fincalc_warning(out), 0);
    EXPECT_STREQ(out, "");
    alg_set_fincalc_warning("rate");
    EXPECT_EQ(alg_is_fincalc_warning(out), 1);
    EXPECT_STREQ(out, "rate");
    // A text longer than the message buffer is cut to one character less than its size, which
    // leaves room for the terminator.
    const std::string longText(1000, 'w');
    alg_set_fincalc_warning(longText.c_str());
    alg_is_fincalc_warning(out);
    EXPECT_EQ(std::strlen(out), static_cast<size_t>(CAS_FINCALC_MESSAGE_SIZE - 1));
    alg_clear_fincalc_warning(0);
    EXPECT_EQ(alg_is_fincalc_warning(out), 0);
}

TEST_F(ModesTest, DegreesToRadians) {
    alg_set_angle_mode(0);
    // Mode 0 counts 180 to a half turn, so 90 becomes 90/180 pi. Mode 2 counts 200, so 100 gives
    // the same angle.
    EXPECT_EQ(TextFree(alg_deg_to_rad(Int("90"))), "(* 1/2 pi)");
    alg_set_angle_mode(2);
    EXPECT_EQ(TextFree(alg_deg_to_rad(Int("100"))), "(* 1/2 pi)");
    alg_set_angle_mode(0);
    // A logical value is no angle and turns into error 43.
    alg_expr_node* logic = alg_create_binary(TAG_AND, Sym("a"), Sym("b"));
    EXPECT_EQ(TextFree(alg_deg_to_rad(logic)), "(err 43)");
    EXPECT_EQ(TextFree(alg_deg_to_rad(alg_create_tagged(TAG_TRUE, 0))), "(err 43)");
}

TEST_F(ModesTest, DegreesToRadiansInTheAssistantMode) {
    // The factor times the angle goes to the assistant evaluator as it is.
    alg_set_angle_mode(0);
    alg_set_assistant_calc_ok();
    SetGSETUP_FLAG(5, 1);
    alg_expr_node* factor = alg_expression_times_expression(alg_rational_from_shorts(1, 180), alg_pi());
    const std::string expected =
        TextFree(assist_evaluate(alg_create_binary_nonnumber(TAG_TIMES, factor, Int("90"))));
    // If the evaluator returned its input unchanged, the comparison below could not show that it
    // had been called.
    EXPECT_NE(expected, "(* (* 1/180 pi) 90)");
    EXPECT_EQ(TextFree(alg_deg_to_rad(Int("90"))), expected);
}

TEST_F(ModesTest, RadiansToDegrees) {
    alg_set_angle_mode(0);
    // pi/3 times 180/pi is 60, and in mode 2 pi/2 times 200/pi is 100.
    alg_expr_node* third = alg_create_binary(TAG_TIMES, alg_rational_from_shorts(1, 3), alg_pi());
    EXPECT_EQ(TextFree(alg_rad_to_deg(third)), "60");
    alg_set_angle_mode(2);
    alg_expr_node* half = alg_create_binary(TAG_TIMES, alg_half(), alg_pi());
    EXPECT_EQ(TextFree(alg_rad_to_deg(half)), "100");
}

TEST_F(ModesTest, DegreeTreesAroundAnEvaluation) {
    alg_set_angle_mode(0);
    alg_expr_node* sine = alg_create_unary(TAG_SIN, Int("90"));
    // #21 is how the sine prints. Its argument is converted to radians before the evaluation and
    // back to degrees after it.
    EXPECT_EQ(TextFree(preprocess_degree(sine)), "(#21 (* 1/2 pi))");
    alg_expr_node* back = alg_create_unary(TAG_SIN, alg_create_binary(TAG_TIMES, alg_half(), alg_pi()));
    EXPECT_EQ(TextFree(postprocess_degree(back)), "(#21 90)");
    alg_expr_node* arc = alg_create_unary(TAG_ARCSIN, Sym("x"));
    // For an inverse function the result is the angle, so the factor 180/pi goes around the call
    // and x stays as it is.
    EXPECT_EQ(TextFree(preprocess_degree(arc)), "(* 180 (^ pi -1) (#24 x))");
    alg_expr_node* leaf = Sym("x");
    // A leaf comes back as the same node, so it is deleted once.
    EXPECT_EQ(preprocess_degree(leaf), leaf);
    alg_delete(leaf);
}

TEST_F(ModesTest, ArcDetection) {
    alg_expr_node* p = alg_create_binary(TAG_TIMES, Int("2"), alg_create_unary(TAG_ARCSIN, Sym("x")));
    EXPECT_EQ(alg_times_contains_arc(p), 1);
    // The first operand is the plain factor 2; the arcsine is the second one.
    EXPECT_EQ(alg_times_contains_arc(p->first), 0);
    alg_delete(p);
}

class AngleUpdateTest : public ModesTest {
protected:
    void SetUp() override {
        ModesTest::SetUp();
        // Storage is set up after the base fixture and released before it in TearDown. A failure
        // here skips the test body.
        ASSERT_EQ(BMCSInitial(), 0);
    }
    void TearDown() override {
        BMCSFreeBlock();
        ModesTest::TearDown();
    }
    static void store(const char* name, const char* value) {
        const obcd v = bcdtest::X(value);
        ASSERT_EQ(BMCSCreateVariable("system", name, 1, sizeof v.b, v.b), 0);
    }
    static std::string read(const char* name) {
        obcd v;
        // A variable that cannot be read gives a text no number prints as, so the comparison fails
        // with a clear message.
        if (ReadSystemRealData(name, &v) != 0) return "missing";
        return bcdtest::T(v);
    }
};

TEST_F(AngleUpdateTest, RescalesTheAngleVariablesOnce) {
    alg_set_angle_mode(0);
    // No stored mode yet: it is created and nothing is rescaled.
    store("\xE4\x21", "180");
    EXPECT_EQ(alg_update_system_angles_from_mode(), 0);
    EXPECT_EQ(read("\xE4\xDB"), "0");
    EXPECT_EQ(read("\xE4\x21"), "1.8E2");
    EXPECT_EQ(alg_update_system_angles_from_mode(), 0);

    alg_set_angle_mode(2);
    // The stored mode is still 0 at this point, so the change to mode 2 has to rescale both
    // variables.
    store("\xE4\xD8", "-90");
    EXPECT_EQ(alg_update_system_angles_from_mode(), 1);
    // 180 times the 15-digit factor is 199.9999999999998, which rounds to 200 in 15 digits. 90
    // times it is 99.9999999999999, which fits as it is and keeps the small error.
    EXPECT_EQ(read("\xE4\x21"), "2E2");
    // 200/180 is 1.11111111111111 in 15 digits.
    EXPECT_EQ(read("\xE4\xD8"), "-9.99999999999999E1");
    EXPECT_EQ(read("\xE4\xDB"), "2");
    EXPECT_EQ(alg_update_system_angles_from_mode(), 0);  // a second call changes nothing
    EXPECT_EQ(read("\xE4\x21"), "2E2");
}
