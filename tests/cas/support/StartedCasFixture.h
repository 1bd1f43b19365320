// A started CAS over an empty main memory, in radians and exact mode, with
// builders for the trees the tests evaluate.
#pragma once

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/FunctionCalls.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Parser.h"
#include "cas/kernel/Variables.h"
#include "cas/support/CasFixture.h"
#include "cas/support/CasTestText.h"
#include "core/storage/MCSStore.h"
#include "system/SetupFlags.h"

class StartedCasTest : public CasTest {
protected:
    void SetUp() override {
        CasTest::SetUp();
        ASSERT_EQ(BMCSInitial(), 0);
        QD_init_system();
        savedAngle = GetGSETUP_FLAG(2);
        SetGSETUP_FLAG(2, 1);
        init_algebra_system();
        init_eval_modes();
    }
    void TearDown() override {
        // Parsing sets the result-mode switches; later tests expect the
        // defaults.
        set_complex_result_ok(1);
        alg_set_variablereal(0);
        SetGSETUP_FLAG(2, savedAngle);
        alg_reset_callbacks();
        QD_destroy_system();
        BMCSFreeBlock();
        CasTest::TearDown();
    }
    static alg_expr_node* Args(std::initializer_list<alg_expr_node*> ops) { return N(86, ops); }
    static void Store(const char* name, alg_expr_node* value) {
        alg_expr_node* s = castest::Sym(name);
        ASSERT_EQ(store_as_variable(value, s), 0) << name;
        alg_delete(s);
    }
    static std::string Eval(alg_expr_node* t) { return castest::TextFree(alg_evaluate(t)); }
    // The evaluated tree of a line of linear input.
    static alg_expr_node* EvalText(const char* text) {
        std::vector<char> buf(text, text + std::strlen(text) + 1);
        int position = 0;
        int16_t code = 0;
        alg_expr_node* t = alg_evaluate_parse(buf.data(), &position, &code);
        EXPECT_NE(t, nullptr) << text;
        return alg_evaluate(t);
    }
    static std::string EvalTextString(const char* text) { return castest::TextFree(EvalText(text)); }

private:
    int savedAngle = 0;
};
