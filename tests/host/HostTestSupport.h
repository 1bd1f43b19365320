// The desktop side of the host tests: one application object for the whole
// test program, with the settings in a private folder, and waits on
// conditions with generous time-outs instead of fixed sleeps.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <memory>
#include <thread>

#include "host/StartUpFonts.h"
#include "runtime/CalculatorHooks.h"
#include "runtime/HandOver.h"

namespace hosttest {

constexpr int kGenerousMs = 60000;

// Made on first use and kept until the process ends: taking it down among
// the static destructors leaves the platform's screen behind.
inline QApplication* App() {
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return existing;
    // Removed with the other statics when the tests end.
    static QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "host_test";
    static char* argv[] = {name, nullptr};
    auto* app = new QApplication(argc, argv);
    // The program's own fonts before any text is measured, as its start
    // adds them: a font measured earlier keeps fallbacks without them.
    QdAddShippedFonts();
    return app;
}

// Serves the desktop thread's events until the condition holds; false when
// it did not hold in time.
template <class Condition>
bool WaitWithEvents(Condition condition, int timeoutMs = kGenerousMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

// Parks the calculator for the caller's scope, trying for a few seconds: it
// parks only between its events (a cursor blink is one), so a single try can
// miss under load. Null when it could not be parked.
inline std::unique_ptr<CalculatorParkScope> ParkWhenIdle() {
    std::unique_ptr<CalculatorParkScope> park;
    WaitWithEvents(
        [&] {
            park = std::make_unique<CalculatorParkScope>();
            if (park->Parked()) return true;
            park.reset();
            return false;
        },
        5000);
    return park;
}

// A page makes its context menu and tool windows after its first frame
// with the calculator's screen: waits until it has.
inline bool WaitForLateParts(QObject* page) {
    return page && WaitWithEvents([page] { return page->property("latePartsMade").toBool(); });
}

// Waits without serving the desktop thread's events (its timers stay
// still meanwhile); false when the condition did not hold in time.
template <class Condition>
bool WaitWithoutEvents(Condition condition, int timeoutMs = kGenerousMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        std::this_thread::yield();
    }
    return true;
}

// The calculator hooks as their owners filled them when the program
// loaded, before any test put its own in place: what a test puts back
// (a fresh table would drop the owners' entries too).
inline const CalculatorHooks kLoadedCalculatorHooks = calculatorHooks();

} // namespace hosttest
