// A fixture for the numeric kernel: a fresh main memory, the number mode of
// the test's parameter (1 the decimal arithmetic, 0 binary floating point),
// a scripted break test that answers 1 on its k-th call, and a record of
// the set-up flag writes. Everything is put back after each test.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/storage/MCSStore.h"
#include "kernel/common/KernelState.h"
#include "numbers/Primitives.h"
#include "system/SetupFlags.h"

struct KernelScript {
    int breakOn = 0; // 0: never break
    int breakCalls = 0;
    std::vector<std::pair<int, int>> flagWrites;

    static KernelScript& get() {
        static KernelScript s;
        return s;
    }
    static unsigned short breakCheck() {
        KernelScript& s = get();
        ++s.breakCalls;
        return s.breakOn != 0 && s.breakCalls == s.breakOn ? 1 : 0;
    }
    static int writeFlag(int n, int value) {
        get().flagWrites.emplace_back(n, value);
        return SetGSETUP_FLAG(n, value);
    }
    static void busyOn() {}
};

class KernelTest : public ::testing::TestWithParam<int> {
public:
    void SetUp() override {
        ASSERT_EQ(BMCSInitial(), 0);
        savedMode = alg_set_obcd_mode(GetParam());
        savedState = kernelState();
        KernelScript::get() = KernelScript{};
        kernelState().breakCheck = &KernelScript::breakCheck;
        kernelState().writeSetupFlag = &KernelScript::writeFlag;
        kernelState().busyOn = &KernelScript::busyOn;
    }
    void TearDown() override {
        kernelState() = savedState;
        alg_set_obcd_mode(savedMode);
        BMCSFreeBlock();
    }

    // Answers 1 on the k-th break test from now on (0: never).
    static void breakOnCall(int k) {
        KernelScript::get().breakOn = k;
        KernelScript::get().breakCalls = 0;
    }
    static int breakCalls() { return KernelScript::get().breakCalls; }
    static std::vector<std::pair<int, int>>& flagWrites() { return KernelScript::get().flagWrites; }
    static bool decimalMode() { return GetParam() == 1; }

private:
    int savedMode = 1;
    KernelState savedState;
};

// Runs a KernelTest suite in number modes 1 and 0.
#define KERNEL_TEST_MODES(Suite)                                                                              \
    INSTANTIATE_TEST_SUITE_P(Modes, Suite, ::testing::Values(1, 0),                                           \
                             [](const ::testing::TestParamInfo<int>& i) { return "mode" + std::to_string(i.param); })
