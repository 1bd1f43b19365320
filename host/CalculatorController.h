// Owns the calculator thread (a QThread with a 4 MiB stack running a
// CoreThread), its two desktop timers (the 55 ms toolkit clock and the
// 125 ms busy display), relays the thread's signals to the desktop, and
// shuts the thread down in order. Lives on the desktop thread.
//
// Neither clock wakes an idle program. The toolkit clock stops once it
// finds the calculator idle with no toolkit timer running, and while one
// runs it sleeps until that timer is due, counting the ticks it slept as
// one tick each (a blinking caret wakes the program twice a second, not
// eighteen times). The busy display stops once it finds nothing
// calculated. A toolkit timer started, or a calculation begun, starts them
// again (WakeClocks); a timer started while the clock sleeps wakes it at
// the next tick, so that no timer loses the ticks slept.
#pragma once

#include <QMutex>
#include <QObject>

class QThread;
class QTimer;
class CoreThread;

class CalculatorController : public QObject {
    Q_OBJECT
public:
    static constexpr int kStackSize = 0x400000;
    static constexpr int kClockMs = 55;
    static constexpr int kBusyDisplayMs = 125;

    explicit CalculatorController(QObject* parent = nullptr);
    ~CalculatorController() override;

    // Starts the calculator thread; a thread already there is quit and
    // waited for first.
    void Start();
    void StartTimer();
    void StopTimer();
    // Quits the thread and waits until it has finished its final save;
    // saves the window settings. A thread that never finishes is not
    // deleted while it runs.
    void FinishCalculator();
    // Set by the calculator thread as its very last step.
    bool IsFinished();
    void SetFinished();
    bool HasThread() const { return thread != nullptr; }

signals:
    void screenUpdated();
    void calculatorFinished();
    void calculatorStarted();

public slots:
    void UpdateScreen();
    void UpdateQuandrelTimer();
    void UpdateCalculatorTimer();
    bool IsCalcBusy();
    bool IsCalcBusy_2();
    void Reload();
    void ShowWarningNotSupportedMessage();
    // Ends the program when no calculation runs.
    void Stop();
    // Starts the clocks again where they rested, unless StopTimer holds
    // them; each stops at its next tick when it is not needed. With
    // timerStarted a sleeping toolkit clock wakes at its next tick.
    void WakeClocks(bool timerStarted = false);

protected:
    // Milliseconds until the toolkit clock's timeout.
    virtual int ClockMsLeft() const;

private:
    bool WaitForThread(int milliseconds);
    static void FinalSaveFromDesktop();

    QMutex mutex;
    QThread* thread = nullptr;
    CoreThread* core = nullptr;
    QTimer* calculatorTimer = nullptr;
    QTimer* displayTimer = nullptr;
    bool finished = false;  // under mutex
    bool finishing = false; // desktop thread only
    // Between StartTimer and StopTimer (desktop thread).
    bool clocksOn = false;
    // The ticks that the toolkit clock's next timeout stands for.
    int clockTicks = 1;
};

CalculatorController& TheCalculatorController();

// WakeClocks from any thread, queued to the controller's; nothing without
// a controller. Calls made before the queued one runs fold into it.
void WakeDesktopClocks(bool timerStarted);
