// The set-up dialogs' tests: a started CAS over a fresh main memory, a
// headless toolkit, the set-up flags put back afterwards, and error boxes
// recorded instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "apps/system/dialogs/DialogRun.h"
#include "cas/support/NumericFixture.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/ToolkitHostServices.h"

namespace setuptest {

class SetupTest : public castest::NumericTest {
protected:
    void SetUp() override {
        NumericTest::SetUp();
        for (int f = 0; f < GSETUP_FLAG_COUNT; ++f)
            saved[f] = GetGSETUP_FLAG(f);
        kit = std::make_unique<kittest::Toolkit>();
        recorder = std::make_unique<dialogtest::ErrorRecorder>();
    }
    void TearDown() override {
        recorder.reset();
        kit.reset();
        QD_SetDisplayOrientation(0, 0);
        for (int f = 0; f < GSETUP_FLAG_COUNT; ++f)
            if (GetGSETUP_FLAG(f) != saved[f])
                SetGSETUP_FLAG(f, saved[f]);
        NumericTest::TearDown();
    }
    static void Flags(std::initializer_list<std::pair<int, int>> values) {
        for (const auto& [flag, value] : values)
            SetGSETUP_FLAG(flag, value);
    }

    int saved[GSETUP_FLAG_COUNT] = {};
    std::unique_ptr<kittest::Toolkit> kit;
    std::unique_ptr<dialogtest::ErrorRecorder> recorder;
};

} // namespace setuptest
