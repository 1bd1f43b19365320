#include <gtest/gtest.h>

#include "runtime/SystemState.h"
#include "core/QDBreakCheckDisable.h"

class BreakCheck : public ::testing::Test {
protected:
    void SetUp() override { BreakCheckDisableSet(0); }
    void TearDown() override { BreakCheckDisableSet(0); }
};

TEST_F(BreakCheck, SetAndStateAnswersThePreviousValue) {
    EXPECT_EQ(BreakCheckDisableSetAndState(1), 0);
    EXPECT_EQ(BreakCheckDisableGet(), 1);
    EXPECT_EQ(QDSYSGLOBAL[1], 1); // the byte the host's break test reads
    EXPECT_EQ(BreakCheckDisableSetAndState(0), 1);
    EXPECT_EQ(BreakCheckDisableGet(), 0);
}

TEST_F(BreakCheck, GuardsNestAndRestore) {
    BreakCheckDisableSet(2);
    {
        QDBreakCheckDisable outer;
        EXPECT_EQ(outer.GetLastState(), 2);
        {
            QDBreakCheckDisable inner;
            EXPECT_EQ(inner.GetCurrentState(), 1);
            EXPECT_EQ(inner.GetLastState(), 1);
        }
        EXPECT_EQ(outer.GetCurrentState(), 1);
        {
            QDBreakCheckDisable allow(0);
            EXPECT_EQ(allow.GetCurrentState(), 0);
        }
        EXPECT_EQ(BreakCheckDisableGet(), 1);
    }
    EXPECT_EQ(BreakCheckDisableGet(), 2);
}

TEST_F(BreakCheck, BusyEndAndRunStartClearTheFlags) {
    BreakCheckDisableSet(1);
    CalcBusyDispOFF();
    EXPECT_EQ(BreakCheckDisableGet(), 0);
    SetDebugInformationDisplayFlag(1);
    EXPECT_EQ(GetDebugInformationDisplayON(), 1);
    AppTopInitialize();
    EXPECT_EQ(GetDebugInformationDisplayON(), 0);
}
