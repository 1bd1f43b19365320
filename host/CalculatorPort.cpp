#include "host/CalculatorPort.h"

#include <atomic>

#include "host/QuandrelWindow.h"
#include "runtime/Singleton.h"

CalculatorPort::~CalculatorPort() = default;

namespace {
class DetachedCalculatorPort final : public CalculatorPort {
public:
    bool IsInKitIdleFunction() override { return true; }
    // Succeeds without counting, since LeavePark has nothing to undo; a ShellParkScope on this
    // port therefore reports Parked() as true.
    bool EnterPark() override { return true; }
    void LeavePark() override {}
    bool IsQueueEmpty() override { return true; }
    void RequestInputDrain(bool) override {}
    bool IsCalcBusy() override { return false; }
    bool IsCalcBusy_2() override { return false; }
    void SendMessage(KitMessage&) override {}
    void SendMessage(KitThing*, const KitMessage&) override {}
    QObject* Controller() override { return nullptr; }
    void StartController() override {}
    void StartTimer() override {}
    void StopTimer() override {}
    void StopController() override {}
    bool IsCalculatorFinished() override { return true; }
    bool IsCalculatorThreadEnded() override { return true; }
    // With no thread to quit, only the saving of the window settings remains to be done.
    void FinishCalculator() override { Singleton<QuandrelWindow>::Instance()->AutoSaveSettings(); }
    bool IsCalculatorPausing() override { return false; }
    void ResumeCalculator() override {}
    void ExitCalculator() override {}
    void PowerOff() override {}
    void EzettelToggleMath() override {}
    void BuiltinExecute(int) override {}
    // The inherited RelayoutApplication passes this 0 to BuiltinExecute, which ignores it here.
    int GetCurrentApplication() override { return 0; }
    int GetShiftState() override { return 0; }
    int GetSoftkeyType() override { return 1; }
    bool CheckExistQuarkel() override { return false; }
    bool CheckExistVexo2() override { return false; }
    void ClearScreen() override {}
    void PenDown() override {}
    void PenUp() override {}
    void SetPenLocation(KitPoint) override {}
    void SetButtonPressed(int, int) override {}
    bool HasMainFrame() override { return false; }
    bool MainFrameKeypadOn() override { return false; }
    void MainFrameHideKeypad() override {}
    bool CheckModuleTypeForSideway() override { return true; }
    bool DialogRunning() override { return false; }
    int ActiveModuleType() override { return 0; }
    KitThing* ActiveModuleWindow() override { return nullptr; }
    void ActivateDropTarget(const char*) override {}
    void DeactivateDropTarget() override {}
    QString ApplicationDisplayName() override { return QString(); }
    void InstallStandardKeypadFactory() override {}
    void InstallResizableKeypadFactory() override {}
    void ShowResizableKeypad() override {}
    void HideResizableKeypad() override {}
    // Edges are inclusive: columns 0 to 315 and rows -211 to -1 give 316 x 211, the keypad image's
    // size.
    KitRect KeyboardRectangle() override { return KitRect(0, -211, 315, -1); }
    void OnCaptureScreen() override {}
    void OnCapturePanel() override {}
    void OnEditPasteWindowsText() override {}
    void SetCaptureScale(double) override {}
};

DetachedCalculatorPort& detachedPort() {
    static DetachedCalculatorPort port;
    return port;
}

std::atomic<CalculatorPort*>& installedPort() {
    // Being local to the function, the pointer is initialised before its first use, even by
    // another file's static initialiser.
    static std::atomic<CalculatorPort*> port{nullptr};
    return port;
}
}

CalculatorPort& TheCalculatorPort() {
    // Loaded once, so the null test and the dereference see the same pointer even if another
    // thread installs a port in between.
    CalculatorPort* p = installedPort().load(std::memory_order_acquire);
    return p ? *p : detachedPort();
}

// The release store pairs with the acquire load: a thread that sees the new pointer also sees the
// port's construction.
void InstallCalculatorPort(CalculatorPort* port) { installedPort().store(port, std::memory_order_release); }
