#include "host/CalculatorController.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMetaObject>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>

#include "host/CalculatorScreen.h"
#include "host/CoreThread.h"
#include "host/QuandrelFile.h"
#include "host/QuandrelMessageBox.h"
#include "host/QuandrelView.h"
#include "host/QuandrelWindow.h"
#include "host/StringResource.h"
#include "runtime/AppTable.h"
#include "runtime/CalculatorHooks.h"
#include "runtime/CalculatorUtilizer.h"
#include "runtime/HandOver.h"
#include "runtime/Singleton.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitThing.h"

namespace {
// How long FinishCalculator waits for the thread's final save.
constexpr int kFinishRounds = 10;
constexpr int kFinishRoundMs = 1000;

bool calculationRunning() { return SysGlobalGet(kSysBusyPhase) != 0; }

// A WakeClocks call is queued and has not run yet (for a timer started).
std::atomic<bool> clocksWakeQueued{false};
std::atomic<bool> timerStartQueued{false};

// The longest sleep of the toolkit clock, in ticks.
constexpr int kLongestClockSleep = 1000;
} // namespace

CalculatorController& TheCalculatorController() { return *Singleton<CalculatorController>::Instance(); }

CalculatorController::CalculatorController(QObject* parent) : QObject(parent) {}

CalculatorController::~CalculatorController() {
    delete displayTimer;
    delete calculatorTimer;
    if (thread && thread->isRunning()) {
        // Deleting a running thread would abort the program; it keeps its
        // objects until the process ends.
        qWarning("The calculator thread is still running; it is left to the end of the process");
        return;
    }
    delete core;
    delete thread;
}

void CalculatorController::Start() {
    if (thread) {
        thread->quit();
        while (!WaitForThread(kFinishRoundMs)) {
        }
    }
    // The desktop objects that the calculator thread reads belong to this
    // thread; they are made here, not on first use over there.
    Singleton<QuandrelWindow>::Instance();
    Singleton<QuandrelFile>::Instance();
    Singleton<QuandrelView>::Instance();
    TheCalculatorUtilizer().ResetForStart();
    QD_InitializeScreenImages();
    SetQuandrelRunning(1);
    {
        QMutexLocker lock(&mutex);
        finished = false;
    }
    finishing = false;

    auto* newThread = new QThread;
    delete thread;
    thread = newThread;
    auto* newCore = new CoreThread(this);
    delete core;
    core = newCore;

    core->moveToThread(thread);
    thread->setStackSize(kStackSize);
    thread->start(QThread::InheritPriority);

    connect(core, &CoreThread::screenUpdated, this, &CalculatorController::UpdateScreen, Qt::QueuedConnection);
    connect(core, &CoreThread::reloaded, this, &CalculatorController::Reload, Qt::BlockingQueuedConnection);
    connect(core, &CoreThread::warningNotSupporrted, this, &CalculatorController::ShowWarningNotSupportedMessage,
            Qt::BlockingQueuedConnection);
    connect(core, &CoreThread::calculatorStarted, this, &CalculatorController::calculatorStarted,
            Qt::QueuedConnection);
    QMetaObject::invokeMethod(core, "Start", Qt::AutoConnection);
    StartTimer();
}

void CalculatorController::StartTimer() {
    StopTimer();
    if (!calculatorTimer) {
        calculatorTimer = new QTimer(this);
        connect(calculatorTimer, &QTimer::timeout, this, &CalculatorController::UpdateQuandrelTimer);
    }
    if (!displayTimer) {
        displayTimer = new QTimer(this);
        connect(displayTimer, &QTimer::timeout, this, &CalculatorController::UpdateCalculatorTimer);
    }
    clocksOn = true;
    clockTicks = 1;
    if (calculatorTimer)
        calculatorTimer->start(kClockMs);
    if (displayTimer)
        displayTimer->start(kBusyDisplayMs);
}

void CalculatorController::StopTimer() {
    clocksOn = false;
    if (calculatorTimer && calculatorTimer->isActive())
        calculatorTimer->stop();
    if (displayTimer && displayTimer->isActive())
        displayTimer->stop();
}

void CalculatorController::WakeClocks(bool timerStarted) {
    clocksWakeQueued.store(false);
    timerStartQueued.store(false);
    if (!clocksOn)
        return;
    if (calculatorTimer && !calculatorTimer->isActive()) {
        clockTicks = 1;
        calculatorTimer->start(kClockMs);
    } else if (calculatorTimer && timerStarted) {
        // The new timer may be due before the clock wakes: it wakes at the
        // next tick instead, which counts the ticks slept until then for
        // the timers that ran before (the new one counts from that tick).
        const int left = ClockMsLeft();
        const int laterTicks = (left - 1) / kClockMs;
        if (laterTicks > 0) {
            clockTicks -= laterTicks;
            calculatorTimer->start(left - laterTicks * kClockMs);
        }
    }
    if (displayTimer && !displayTimer->isActive())
        displayTimer->start(kBusyDisplayMs);
}

int CalculatorController::ClockMsLeft() const { return calculatorTimer ? calculatorTimer->remainingTime() : 0; }

void WakeDesktopClocks(bool timerStarted) {
    if (!Singleton<CalculatorController>::Exists())
        return;
    std::atomic<bool>& queued = timerStarted ? timerStartQueued : clocksWakeQueued;
    if (queued.exchange(true))
        return;
    QMetaObject::invokeMethod(Singleton<CalculatorController>::Instance(), "WakeClocks", Qt::QueuedConnection,
                              Q_ARG(bool, timerStarted));
}

void CalculatorController::Stop() {
    if (IsCalcBusy_2())
        return;
    StopTimer();
    emit calculatorFinished();
}

bool CalculatorController::IsCalcBusy() {
    if (calculationRunning())
        return true;
    if (auto pauseSymbol = calculatorHooks().commandPauseSymbolGet; pauseSymbol && pauseSymbol())
        return true;
    // The application's windows are read only while the calculator is
    // parked; a working calculator is not inside such a state.
    CalculatorParkScope park;
    return park.Parked() && Qt_GetAppExecuteType(0) != 0;
}

bool CalculatorController::IsCalcBusy_2() {
    if (calculationRunning())
        return true;
    CalculatorParkScope park;
    return park.Parked() && Qt_GetAppExecuteType(1) != 0;
}

void CalculatorController::UpdateScreen() { emit screenUpdated(); }

void CalculatorController::Reload() {
    if (finishing)
        return;
    StopTimer();
    if (auto reload = calculatorHooks().reloadDocument)
        reload();
    StartTimer();
}

void CalculatorController::ShowWarningNotSupportedMessage() {
    if (finishing)
        return;
    StopTimer();
    // The calculator thread waits for the box: its language may be read.
    const int language = Qd_GetLangNo();
    QuandrelMessageBox::warning(StringResource::messageInCalculatorLanguage(180, language),
                                QGuiApplication::applicationDisplayName(), 290,
                                StringResource::messageInCalculatorLanguage(135, language));
    StartTimer();
}

void CalculatorController::UpdateQuandrelTimer() {
    bool wake = false;
    int next = 0;
    {
        CalculatorParkScope park;
        // A working calculator is asked again a tick later, for the ticks
        // this timeout stands for.
        if (!park.Parked()) {
            if (calculatorTimer)
                calculatorTimer->start(kClockMs);
            return;
        }
        if (Singleton<QuandrelFile>::Exists()) {
            QuandrelFile* file = Singleton<QuandrelFile>::Instance();
            if (file->KeyboardVisibleRequest()) {
                Singleton<QuandrelWindow>::Instance()->ChangeKeyboardVisible();
                file->SetKeyboardVisibleRequest(false);
            }
        }
        const int ticks = std::max(clockTicks, 1);
        if (auto battery = calculatorHooks().batteryCheckDisp)
            for (int i = 0; i < ticks; ++i)
                battery();
        if (KitMessageQueue* queue = KitThing::MessageQueue()) {
            wake = queue->TimerTicks(ticks);
            next = std::min(queue->TicksToNextTimer(), kLongestClockSleep);
        }
        // The calculator is woken only for what it has to do: each needless
        // wake-up redrew the status symbols and handed a frame to the
        // window.
        wake = wake || QD_SymbolDispPosted();
        // Woken while still held, so that the wake-up and the one the
        // park's end gives for the messages it queued are one: given after
        // the park, a calculator that had already taken the first found the
        // second pending and its next idle wait ended at once.
        if (wake)
            UnlockQuandrelProcess();
    }
    if (!calculatorTimer)
        return;
    clockTicks = std::max(next, 1);
    if (next == 0)
        calculatorTimer->stop();
    else
        calculatorTimer->start(next * kClockMs);
}

void CalculatorController::UpdateCalculatorTimer() {
    if (calculationRunning())
        handOver().unsafe_global_CalcDispFlag = 1;
    else if (displayTimer)
        displayTimer->stop();
}

bool CalculatorController::IsFinished() {
    QMutexLocker lock(&mutex);
    return finished;
}

void CalculatorController::SetFinished() {
    QMutexLocker lock(&mutex);
    finished = true;
}

// Waits for the thread; meanwhile the calls that it makes into this thread
// and waits for (reload, warning) are answered, so neither side waits for
// the other.
bool CalculatorController::WaitForThread(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!thread->wait(10)) {
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        if (clock.elapsed() >= milliseconds)
            return false;
    }
    return true;
}

void CalculatorController::FinishCalculator() {
    if (!thread)
        return;
    finishing = true;
    thread->quit();
    bool done = false;
    for (int round = 0; round < kFinishRounds && !done; ++round)
        done = WaitForThread(kFinishRoundMs);
    if (done) {
        delete core;
        core = nullptr;
        delete thread;
        thread = nullptr;
    } else {
        qWarning("The calculator thread did not finish in time; it is not deleted while it runs");
        FinalSaveFromDesktop();
    }
    if (Singleton<QuandrelWindow>::Exists())
        Singleton<QuandrelWindow>::Instance()->AutoSaveSettings();
    const CalculatorHooks& hooks = calculatorHooks();
    if (hooks.isInvalidDocument && hooks.saveDocumentAs && hooks.isInvalidDocument())
        hooks.saveDocumentAs();
}

// The thread never reached its final save: when it is parked at a safe
// point the save runs here, holding it there; a thread that computes on
// cannot be saved safely.
void CalculatorController::FinalSaveFromDesktop() {
    auto autoSave = calculatorHooks().autoSave;
    if (!autoSave)
        return;
    CalculatorParkScope park;
    if (park.Parked())
        autoSave(true);
    else
        qWarning("The final auto-save is skipped: the calculator does not respond");
}
