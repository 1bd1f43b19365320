// The shell over a real calculator thread whose launcher is a test's own
// start function: the settings and the home folder are fresh, the document
// service is set up, and the calculator is parked in its idle wait before
// the test begins. Work on calculator objects goes through Held.
#pragma once

#include <gtest/gtest.h>

#include <atomic>

#include "HostTestSupport.h"
#include "ShellTestSupport.h"
#include "host/CalculatorController.h"
#include "host/CalculatorPort.h"
#include "host/CalculatorThreadPort.h"
#include "host/QuandrelFile.h"
#include "host/QuandrelSettings.h"
#include "runtime/AppTable.h"
#include "runtime/CalculatorHooks.h"
#include "runtime/HandOver.h"
#include "runtime/Singleton.h"
#include "runtime/ToolkitHostServices.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitWindow.h"

namespace host_test {

// An application frame that closes as the calculator asks it to.
class PlainFrame : public KitWindow {
public:
    explicit PlainFrame(const KitRect& r) : KitWindow(r, BorderNone) {}
    unsigned short Message(const KitMessage& m) override {
        if (m.type == MsgClose) {
            Destroy(this);
            return 0;
        }
        return KitWindow::Message(m);
    }
};

class RunningShell : public ::testing::Test {
protected:
    // Settings and home folder, before anything reads them.
    void Prepare() {
        resetShellState();
        QuandrelSettings::Initialize();
        home = useHomeFolder();
    }
    // Starts the calculator with start as its launcher; runs counts the
    // starts.
    void Start(KitAppStartFunction start, std::atomic<int>& runs) {
        calculatorHooks() = hosttest::kLoadedCalculatorHooks;
        savedLauncher = gAppTable[0];
        gAppTable[0] = start;
        ChooseApplication(0);
        InstallCalculatorThreadPort();
        file()->Initialize(false);
        const int before = runs;
        TheCalculatorController().Start();
        ASSERT_TRUE(hosttest::WaitWithEvents([&] { return runs > before && IsInKitIdleFunction() == 1; }));
    }
    // Ends the calculator as the program's exit does.
    void Stop() {
        CalculatorController& controller = TheCalculatorController();
        if (controller.HasThread()) {
            file()->OnAppExit();
            EXPECT_TRUE(hosttest::WaitWithEvents([&] { return controller.IsFinished(); }));
            controller.FinishCalculator();
        }
    }
    // What Start changed goes back, and the open request an imported item
    // left for an application that never started.
    void Restore() {
        if (savedLauncher)
            gAppTable[0] = savedLauncher;
        KitAppSetInitPath(nullptr, nullptr);
        calculatorHooks() = hosttest::kLoadedCalculatorHooks;
        Singleton<QuandrelFile>::Destroy();
        InstallCalculatorPort(nullptr);
        ChooseApplication(0);
    }

    static QuandrelFile* file() { return Singleton<QuandrelFile>::Instance(); }
    template <class Work>
    static void Held(Work work) {
        file()->RunWithCalculatorHeld(work);
    }

    QString home;
    KitAppStartFunction savedLauncher = nullptr;
};

} // namespace host_test
