#include <gtest/gtest.h>

#include <csetjmp>
#include <cstring>

#include "apps/system/SystemTestSupport.h"
#include "core/storage/MCSPrimitives.h"
#include "runtime/SystemState.h"

namespace system_state_tests {

class SystemState : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    static void clear() {
        SetSysGlobal(0, 0);
        SetQuitOK();
        PreCaptFlagInfo(0);
        QD_RunPostedSymbolDisp();
    }
};

// Busy periods do not nest: an inner start must not restart the clock or
// count a second break check.
TEST_F(SystemState, BusyPeriodsDoNotNest) {
    systest::Toolkit kit;
    ASSERT_EQ(CalcBusyDispON(), 1);
    const SysGlobalBytes started = GetSysGlobal();
    const uint32_t count = GetBreakCheckCountUpNumber();
    EXPECT_EQ(started.b[kSysBusyPhase], 1);
    EXPECT_EQ(count, 1u);

    EXPECT_EQ(CalcBusyDispON(), 0);
    EXPECT_EQ(GetBreakCheckCountUpNumber(), count);
    EXPECT_EQ(GetSysGlobal().b[kSysBusySecond], started.b[kSysBusySecond]);

    BreakCheckDisableSet(1);
    SysGlobalSet(kSysBreakSeen, 1);
    EXPECT_EQ(CalcBusyDispOFF(), 1);
    const SysGlobalBytes ended = GetSysGlobal();
    EXPECT_EQ(ended.b[kSysBusyPhase], 0);
    EXPECT_EQ(ended.b[kSysBreakDisable], 0);
    EXPECT_EQ(ended.b[kSysBreakSeen], 0);
    // Outside a busy period the end still lifts the break-check disable.
    BreakCheckDisableSet(1);
    EXPECT_EQ(CalcBusyDispOFF(), 0);
    EXPECT_EQ(BreakCheckDisableGet(), 0);
}

// The clock check steps the busy phase only while a calculation runs.
TEST_F(SystemState, ClockCheckOnlyWhileBusy) {
    EXPECT_EQ(QD_SymbolDispTimeSetCheck(0), 0);
    EXPECT_EQ(QD_SymbolDispTimeSetCheck(1), 0);  // idle
    SysGlobalSet(kSysBusyPhase, 1);
    SysGlobalSet(kSysBusySecond, 99);  // no real second: it must differ
    SysGlobalSet(kSysBusyMinute, 99);
    EXPECT_EQ(QD_SymbolDispTimeSetCheck(1), 3);
    EXPECT_EQ(SysGlobalGet(kSysBusyPhase), 2);
    EXPECT_EQ(GetBreakCheckCountUpNumber(), 3u);
}

// The desktop's battery tick runs on its own thread: it must never draw,
// only leave the refresh for the calculator thread, once.
TEST_F(SystemState, BatteryTickLeavesTheRedrawToTheCalculatorThread) {
    systest::Toolkit kit;
    AppTopInitialize();
    kit.screen->symbolRedraws = 0;
    QD_BatteryCheckDisp();  // 120 -> 121: refresh due at once
    EXPECT_EQ(kit.screen->symbolRedraws, 0);
    EXPECT_EQ(SysGlobalGet(kSysBatteryTick), 0);
    QD_RunPostedSymbolDisp();
    EXPECT_EQ(kit.screen->symbolRedraws, 1);
    QD_RunPostedSymbolDisp();
    EXPECT_EQ(kit.screen->symbolRedraws, 1);

    for (int tick = 0; tick < 120; ++tick)
        QD_BatteryCheckDisp();
    QD_RunPostedSymbolDisp();
    EXPECT_EQ(kit.screen->symbolRedraws, 1);  // 120 ticks: not yet
    QD_BatteryCheckDisp();
    QD_RunPostedSymbolDisp();
    EXPECT_EQ(kit.screen->symbolRedraws, 2);
}

// Symbols are redrawn when the shift state changes, not when it is set
// to what it already is.
TEST_F(SystemState, ShiftStateRedrawsOnlyOnChange) {
    systest::Toolkit kit;
    EXPECT_EQ(SetShiftState(3), 3);
    EXPECT_EQ(GetShiftState(), 3);
    EXPECT_EQ(kit.screen->symbolRedraws, 1);
    SetShiftState(3);
    EXPECT_EQ(kit.screen->symbolRedraws, 1);
    SetShiftState(0);
    EXPECT_EQ(kit.screen->symbolRedraws, 2);
}

// Run-loop start resets the per-pass bytes and keeps the rest.
TEST_F(SystemState, RunLoopStartResetsThePassBytes) {
    SetSysGlobal(0x0101010101010101ull, 0x0101010101010101ull);
    PreCaptFlagInfo(1);
    EXPECT_EQ(AppTopInitialize(), 1);
    EXPECT_EQ(PreCaptFlagInfo(-1), 0);
    const SysGlobalBytes s = GetSysGlobal();
    const unsigned char expected[12] = {0, 0, 0, 120, 1, 0, 1, 1, 1, 0, 1, 1};
    EXPECT_EQ(std::memcmp(s.b, expected, sizeof expected), 0);
    EXPECT_EQ(GetBreakCheckCountUpNumber(), 0x01010101u);
}

// Read-only queries must not change the flags they read.
TEST_F(SystemState, FlagQueriesAndQuitCodes) {
    EXPECT_EQ(PreCaptFlagInfo(1), 0);
    EXPECT_EQ(PreCaptFlagInfo(-1), 1);
    EXPECT_EQ(PreCaptFlagInfo(255), 1);
    EXPECT_EQ(PreCaptFlagInfo(0), 1);
    EXPECT_EQ(PreCaptFlagInfo(-1), 0);

    EXPECT_EQ(HardIconDisableSet(1), 1);
    EXPECT_EQ(HardIconDisableSet(255), 1);
    EXPECT_EQ(HardIconDisableSet(0), 0);

    QD_Disable_OhpTrans();
    EXPECT_EQ(QD_Get_OhpTransFlag(), 2);
    QD_Enable_OhpTrans();
    EXPECT_EQ(QD_Get_OhpTransFlag(), 0);

    QD_Disable_SymbolUpdate();
    QD_Control_StatusUpdateFlags(0);
    QD_Enable_SymbolUpdate();
    EXPECT_EQ(QD_Control_StatusUpdateFlags(1), 1);
    QD_Enable_SymbolUpdate();

    CancelQuit();
    EXPECT_EQ(GetQuitCode(), -1);
    EXPECT_EQ(CanQuit(), 0);
    SetQuitCode(4);
    EXPECT_EQ(CanQuit(), 0);
    SetQuitOK();
    EXPECT_EQ(CanQuit(), 1);
}

int gWaited = 0;

// Power-off ends the calculation, shows the ending screen for a second and
// leaves main memory's redraw flags as they were.
TEST_F(SystemState, PowerOffKeepsTheRedrawFlags) {
    systest::MainMemory mcs;
    systest::Toolkit kit;
    const SystemWaitFunction wait = SetPowerOffWait([](int ms) {
        gWaited = ms;
        return 1;
    });
    const uint32_t flags[4] = {0x12345678, 0, 0xFFFFFFFF, 0x80000001};
    BMCSWriteReDrawFlag(flags);
    CalcBusyDispON();
    const int before = QD_PowerOffCount();
    POWEROFF_APPLICATION();
    uint32_t after[4];
    BMCSReadReDrawFlag(after);
    EXPECT_EQ(std::memcmp(after, flags, sizeof flags), 0);
    EXPECT_EQ(SysGlobalGet(kSysBusyPhase), 0);
    EXPECT_EQ(QD_PowerOffCount(), before + 1);
    EXPECT_EQ(gWaited, 1000);
    SetPowerOffWait(wait);
}

// The CAS break mark: only its first owner clears it, and a return jumps
// back with the code.
TEST_F(SystemState, BreakMarkJumpsToItsOwner) {
    AlgMarkFlagClear();
    EXPECT_EQ(AlgMarkReturn(5), 0);  // no mark: no jump
    ASSERT_EQ(AlgMarkFirstSetPRE(), 1);
    EXPECT_EQ(AlgMarkFirstSetPRE(), 0);
    volatile int jumped = 0;
    if (const int code = setjmp(ALGSETJMP_BUF()))
        jumped = code;
    else
        AlgMarkReturn(0x10007);
    EXPECT_EQ(jumped, 7);  // a 16-bit code
    AlgMarkFirstSetAFTER(0);
    std::jmp_buf save;
    EXPECT_EQ(AlgMarkSetPRE(&save), 1);
    AlgMarkFirstSetAFTER(1);
    EXPECT_EQ(AlgMarkSetPRE(&save), 0);
}

// No service hands out a device address as a host pointer.
TEST_F(SystemState, NoDeviceAddressesAndGuardedAllocation) {
    int size = 0;
    EXPECT_EQ(GetLangAddress(&size), nullptr);
    EXPECT_EQ(size, 65536);
    void* block = malloc_no_abort(64);
    EXPECT_NE(block, nullptr);
    std::free(block);
    EXPECT_EQ(HeapErrorDisplay(), 0);
}

} // namespace system_state_tests
