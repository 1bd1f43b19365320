// Numeric evaluation tests: a CAS heap, an empty main memory and a started
// CAS system, radians and real results by default (the set-up is put back
// afterwards), plus builders of trees, flat trees and BCD values.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/Modes.h"
#include "cas/support/CasFixture.h"
#include "cas/support/CasTestText.h"
#include "cas/support/ParseFixture.h"
#include "core/storage/MCSStore.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "system/SetupFlags.h"

namespace castest {

class NumericTest : public CasTest {
protected:
    void SetUp() override {
        CasTest::SetUp();
        ASSERT_EQ(BMCSInitial(), 0);
        QD_init_system();
        for (int f = 2; f <= 5; ++f) savedFlags[f] = GetGSETUP_FLAG(f);
        SetGSETUP_FLAG(GSETUP_ANGLE, 1);
        SetGSETUP_FLAG(GSETUP_COMPLEX, 0);
        SetGSETUP_FLAG(GSETUP_DECIMAL, 0);
        SetGSETUP_FLAG(GSETUP_ASSISTANT, 0);
        init_algebra_system();
        init_eval_modes();
    }
    void TearDown() override {
        for (int f = 2; f <= 5; ++f) SetGSETUP_FLAG(f, savedFlags[f]);
        set_complex_result_ok(1);
        set_decimal_calc_ok(0);
        alg_set_verify_flag(0);
        alg_clear_graph_calc_ok();
        set_not_eval_piecewise(0);
        cleanup_algebra_system();
        QD_destroy_system();
        BMCSFreeBlock();
        CasTest::TearDown();
    }

    // A node of tag over the operands, with its numeric flag computed.

    // The flat form of a tree (consumed) in a buffer of the test's own.
    static std::vector<uint8_t> FlatOf(alg_expr_node* tree) {
        std::vector<uint8_t> out = Flat(tree);
        alg_delete(tree);
        return out;
    }

    // Simulates the user's break for the length of the scope.
    struct PendingBreak {
        PendingBreak() {
            QDSYSGLOBAL[0] = 1;
            SetQuandrelRunning(0);
        }
        ~PendingBreak() {
            SetQuandrelRunning(1);
            QDSYSGLOBAL[0] = 0;
            QDSYSGLOBAL[4] = 0;
        }
    };

private:
    int savedFlags[6] = {};
};

// A cbcd from the texts of its parts.
inline cbcd Cb(const std::string& re, const std::string& im = "0") { return cbcd{bcdtest::X(re), bcdtest::X(im)}; }

} // namespace castest
