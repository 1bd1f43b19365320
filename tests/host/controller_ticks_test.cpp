#include <gtest/gtest.h>

#include <QTimer>

#include <atomic>
#include <cstring>
#include <thread>

#include "HostTestSupport.h"
#include "host/CalculatorController.h"
#include "host/CalculatorThreadPort.h"
#include "host/QuandrelFile.h"
#include "runtime/CalculatorHooks.h"
#include "runtime/HandOver.h"
#include "runtime/Singleton.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitThing.h"

namespace controller_ticks_test {

using hosttest::WaitWithoutEvents;

// The controller's two clocks, its stop request and its busy test, on a
// controller of its own with no calculator thread; a stand-in thread parks
// in the idle wait where a parked calculator is needed.
struct ControllerTicks : ::testing::Test {
    void SetUp() override {
        hosttest::App();
        InstallCalculatorThreadPort();
        saved = calculatorHooks();
        std::memset(QDSYSGLOBAL, 0, 8);
        handOver().unsafe_global_CalcDispFlag = 0;
        batteryChecks = 0;
        calculatorHooks().batteryCheckDisp = [] { ++batteryChecks; };
        // Takes a wake-up that earlier posts may have left pending.
        UnlockQuandrelProcess();
        QuandrelProcessSingleMessage();
    }
    void TearDown() override {
        // A stand-in left waiting by a failed assertion is let go: a
        // std::thread destroyed while joinable ends the whole test program.
        if (calculator.joinable()) {
            UnlockQuandrelProcess();
            calculator.join();
        }
        calculatorHooks() = saved;
        std::memset(QDSYSGLOBAL, 0, 8);
        handOver().unsafe_global_CalcDispFlag = 0;
        KitThing::SetMessageQueuePtr(nullptr);
    }

    // A calculator parked in its idle wait until the next wake-up.
    void Park() {
        // A wake-up left over from the last one would let it through at once.
        ASSERT_FALSE(wakePending()) << "the calculator was woken twice: its next idle wait ends at once";
        left = false;
        calculator = std::thread([this] {
            QuandrelKitIdleWait();
            left = true;
        });
        ASSERT_TRUE(WaitWithoutEvents([] { return IsInKitIdleFunction() == 1; }));
    }

    static bool wakePending() {
        CalculatorParkScope held;
        return handOver().wakePending;
    }

    static inline std::atomic<int> batteryChecks{0};
    CalculatorHooks saved;
    CalculatorController controller;
    std::thread calculator;
    std::atomic<bool> left{false};
};

TEST_F(ControllerTicks, TheBusyDisplayClockMarksOnlyARunningCalculation) {
    controller.UpdateCalculatorTimer();
    EXPECT_EQ(handOver().unsafe_global_CalcDispFlag.load(), 0);
    QDSYSGLOBAL[0] = 1;
    controller.UpdateCalculatorTimer();
    EXPECT_EQ(handOver().unsafe_global_CalcDispFlag.load(), 1);
}

TEST_F(ControllerTicks, TheClockLeavesAWorkingCalculatorAlone) {
    KitMessageQueue queue;
    KitThing::SetMessageQueuePtr(&queue);
    KitThing target(KitRect(0, 0, 1, 1), 1, 0);
    queue.SetTimer(&target, 7, 1, 0);
    QuandrelFile* file = Singleton<QuandrelFile>::Instance();
    file->SetKeyboardVisibleRequest(true);

    controller.UpdateQuandrelTimer();  // nobody parked: the calculator works
    KitMessage m;
    EXPECT_EQ(queue.PopNoIdle(&m), 0) << "toolkit timers stand still";
    EXPECT_EQ(batteryChecks, 0);
    EXPECT_TRUE(file->KeyboardVisibleRequest());

    Park();
    controller.UpdateQuandrelTimer();
    calculator.join();
    EXPECT_TRUE(left) << "the tick wakes the calculator";
    EXPECT_FALSE(wakePending()) << "the tick woke the calculator twice";
    EXPECT_NE(queue.PopNoIdle(&m), 0) << "the timer ran out in one tick";
    EXPECT_EQ(m.target, &target);
    EXPECT_EQ(batteryChecks, 1);
    EXPECT_FALSE(file->KeyboardVisibleRequest()) << "the keyboard request is taken";
}

// An idle calculator is woken only when a timer ran out (or a symbol
// refresh waits): a needless wake-up made it redraw its status symbols and
// hand a frame to the window at every tick.
TEST_F(ControllerTicks, TheClockWakesTheCalculatorOnlyForATimerThatRanOut) {
    KitMessageQueue queue;
    KitThing::SetMessageQueuePtr(&queue);
    KitThing target(KitRect(0, 0, 1, 1), 1, 0);
    queue.SetTimer(&target, 7, 2, 0);
    Park();
    controller.UpdateQuandrelTimer();
    {
        CalculatorParkScope park;
        EXPECT_TRUE(park.Parked());
        EXPECT_FALSE(handOver().wakePending) << "a tick with nothing to do woke the calculator";
    }
    controller.UpdateQuandrelTimer();
    calculator.join();
    EXPECT_TRUE(left);
    EXPECT_FALSE(wakePending()) << "the tick woke the calculator twice";
    KitMessage m;
    EXPECT_NE(queue.PopNoIdle(&m), 0);
}

// A controller whose clock's time left the test sets.
struct SteppedController : CalculatorController {
    int msLeft = 0;
    int ClockMsLeft() const override { return msLeft; }
};

// A timer started while the clock sleeps: the clock wakes at its next tick
// and counts the ticks slept for the timer that ran before, which runs out
// on its own tick; the new one counts from its start. The clock's
// timeouts are stepped by hand, their times added up from the intervals it
// asks for.
TEST_F(ControllerTicks, ATimerStartedWhileTheClockSleepsTakesNoTickFromAnother) {
    constexpr int tick = CalculatorController::kClockMs;
    KitMessageQueue queue;
    KitThing::SetMessageQueuePtr(&queue);
    KitThing first(KitRect(0, 0, 1, 1), 1, 0), second(KitRect(0, 0, 1, 1), 1, 0);
    SteppedController stepped;
    stepped.StartTimer();
    // The toolkit clock, made before the busy display's.
    QTimer* clock = stepped.findChildren<QTimer*>().value(0);
    ASSERT_TRUE(clock && clock->isActive());
    queue.SetTimer(&first, 1, 5, 0);
    ASSERT_NO_FATAL_FAILURE(Park());
    int now = clock->interval();
    stepped.UpdateQuandrelTimer();
    ASSERT_EQ(clock->interval(), 4 * tick) << "the clock sleeps until the timer is due";

    now += 137;
    queue.SetTimer(&second, 2, 3, 0);
    stepped.msLeft = clock->interval() - 137;
    stepped.WakeClocks(true);
    EXPECT_EQ(clock->interval(), 3 * tick - 137) << "the clock wakes at its next tick";

    int firstAt = 0, secondAt = 0;
    for (int timeout = 0; timeout < 10 && !(firstAt && secondAt); ++timeout) {
        now += clock->interval();
        stepped.UpdateQuandrelTimer();
        KitMessage m;
        bool any = false;
        while (queue.PopNoIdle(&m)) {
            any = true;
            (m.target == &first ? firstAt : secondAt) = now;
        }
        if (any) {
            calculator.join();
            ASSERT_TRUE(left);
            ASSERT_NO_FATAL_FAILURE(Park());
        }
    }
    EXPECT_EQ(firstAt, 5 * tick) << "the first timer runs out on its fifth tick";
    EXPECT_EQ(secondAt, 6 * tick) << "started at 192 ms, the second counts the ticks at 220, 275 and 330 ms";
    UnlockQuandrelProcess();
    calculator.join();
}

TEST_F(ControllerTicks, StopIsRefusedWhileACalculationRuns) {
    int finished = 0;
    QObject::connect(&controller, &CalculatorController::calculatorFinished, [&] { ++finished; });
    QDSYSGLOBAL[0] = 1;
    controller.Stop();
    EXPECT_EQ(finished, 0);
    QDSYSGLOBAL[0] = 0;
    controller.Stop();
    EXPECT_EQ(finished, 1);
}

TEST_F(ControllerTicks, BusyWhileCalculatingOrInACommandPause) {
    EXPECT_FALSE(controller.IsCalcBusy());
    calculatorHooks().commandPauseSymbolGet = [] { return 1; };
    EXPECT_TRUE(controller.IsCalcBusy());
    EXPECT_FALSE(controller.IsCalcBusy_2()) << "the second test does not look at the command pause";
    calculatorHooks().commandPauseSymbolGet = nullptr;
    QDSYSGLOBAL[0] = 1;
    EXPECT_TRUE(controller.IsCalcBusy());
    EXPECT_TRUE(controller.IsCalcBusy_2());
}

}  // namespace controller_ticks_test
