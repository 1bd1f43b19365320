// What the desktop shell asks of the calculator side: the calculator thread
// and its hand-over (idle test, busy tests, posting and direct sends, pause,
// restart, timers, shut-down), the shared key and pen state, the running
// application's main frame and the keypad owners, and the capture and
// clipboard commands. The shell talks only to the port that is installed;
// until the calculator thread is plugged in, a detached port stands in: no
// calculation ever runs, so the shell may act at once, and posted messages go
// nowhere.
#pragma once

#include <QString>

class QObject;

#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitRect.h"

class KitThing;

class CalculatorPort {
public:
    virtual ~CalculatorPort();

    // Calculator thread and hand-over.
    virtual bool IsInKitIdleFunction() = 0;
    // Holds the calculator at its idle wait until the matching LeavePark
    // (calls nest on one thread); true when it is parked there, so that the
    // calling thread may use calculator objects. Use ShellParkScope.
    virtual bool EnterPark() = 0;
    virtual void LeavePark() = 0;
    // No message waits in the calculator's queue (asked while parked): input
    // handed over now comes after all input before it.
    virtual bool IsQueueEmpty() = 0;
    // While on, the calculator asks the desktop thread for the input that
    // waits (QuandrelView::DrainInput) each time it begins to wait for
    // input.
    virtual void RequestInputDrain(bool on) = 0;
    virtual bool IsCalcBusy() = 0;
    virtual bool IsCalcBusy_2() = 0;
    // Posts through the queue and wakes the calculator.
    virtual void SendMessage(KitMessage& m) = 0;
    // Delivers at once on the calling thread (the calculator is parked).
    virtual void SendMessage(KitThing* thing, const KitMessage& m) = 0;
    // The controller object whose signals screenUpdated(), calculatorFinished()
    // and calculatorStarted() the application object connects; may be null.
    virtual QObject* Controller() = 0;
    virtual void StartController() = 0;
    virtual void StartTimer() = 0;
    virtual void StopTimer() = 0;
    // Ends the program when no calculation runs.
    virtual void StopController() = 0;
    virtual bool IsCalculatorFinished() = 0;
    // Quits the calculator thread, waiting for it, and saves the window
    // settings.
    virtual void FinishCalculator() = 0;
    // No calculator thread runs: none was started, or it has ended.
    virtual bool IsCalculatorThreadEnded() = 0;
    virtual bool IsCalculatorPausing() = 0;
    virtual void ResumeCalculator() = 0;
    virtual void ExitCalculator() = 0;
    virtual void PowerOff() = 0;
    virtual void EzettelToggleMath() = 0;
    // Ends the running application and starts application n (0..19).
    virtual void BuiltinExecute(int n) = 0;
    // Ends the running application and starts it again laid out for the new
    // window mode or size; it shows again what it showed.
    virtual void RelayoutApplication() { BuiltinExecute(GetCurrentApplication()); }
    virtual int GetCurrentApplication() = 0;
    virtual int GetShiftState() = 0;
    // Calculator settings the menus and the soft keyboard ask for: the soft
    // keyboard's type (1 to 4) and whether the two add-ins are installed.
    virtual int GetSoftkeyType() = 0;
    virtual bool CheckExistQuarkel() = 0;
    virtual bool CheckExistVexo2() = 0;
    virtual void ClearScreen() = 0;

    // Shared key and pen state.
    virtual void PenDown() = 0;
    virtual void PenUp() = 0;
    virtual void SetPenLocation(KitPoint p) = 0;
    virtual void SetButtonPressed(int button, int pressed) = 0;

    // The running application's main frame.
    virtual bool HasMainFrame() = 0;
    virtual bool MainFrameKeypadOn() = 0;
    virtual void MainFrameHideKeypad() = 0;
    virtual bool CheckModuleTypeForSideway() = 0;
    // A dialog or box of the calculator runs over its application (in a
    // message loop of its own).
    virtual bool DialogRunning() = 0;
    // Type byte of the active module window; 0 without one.
    virtual int ActiveModuleType() = 0;
    virtual KitThing* ActiveModuleWindow() = 0;
    // The main frame's drop handler takes the text (calculator bytes) of a
    // desktop drag over the screen; nothing without a main frame.
    virtual void ActivateDropTarget(const char* text) = 0;
    virtual void DeactivateDropTarget() = 0;
    virtual QString ApplicationDisplayName() = 0;

    // Keypad owners: the calculator-drawn keypad of the fixed window, or the
    // keypad image shown by the soft-keyboard window.
    virtual void InstallStandardKeypadFactory() = 0;
    virtual void InstallResizableKeypadFactory() = 0;
    virtual void ShowResizableKeypad() = 0;
    virtual void HideResizableKeypad() = 0;
    virtual KitRect KeyboardRectangle() = 0;

    // Capture and clipboard commands.
    virtual void OnCaptureScreen() = 0;
    virtual void OnCapturePanel() = 0;
    virtual void OnEditPasteWindowsText() = 0;
    virtual void SetCaptureScale(double scale) = 0;
};

// The installed port (the detached one until another is installed).
CalculatorPort& TheCalculatorPort();
// Installs port (not owned); null puts the detached port back.
void InstallCalculatorPort(CalculatorPort* port);

// The shell's hold on a parked calculator: toolkit objects (the
// presentation manager, the screen, their things) are touched from the
// desktop thread only inside a scope that found the calculator parked.
// A scope that did not find it parked posts nothing and sends nothing
// before it ends: the working calculator may be waiting for the hold.
class ShellParkScope {
public:
    ShellParkScope() : port(TheCalculatorPort()), parked(port.EnterPark()) {}
    ~ShellParkScope() { port.LeavePark(); }
    ShellParkScope(const ShellParkScope&) = delete;
    ShellParkScope& operator=(const ShellParkScope&) = delete;
    bool Parked() const { return parked; }

private:
    CalculatorPort& port;
    bool parked;
};
