// A calculator port for the shell's tests: answers from plain fields and
// records what the shell asks of the calculator side.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "host/CalculatorPort.h"

namespace host_test {

// One message as record() saw it, copied field by field so a test can read it after the sender's
// own message is gone. The target stays a plain pointer: compare it, but follow it only while that
// widget lives.
struct SentMessage {
    unsigned short type = 0;
    unsigned short data = 0;
    KitThing* target = nullptr;
    int32_t number = 0;
    KitPoint point;
    bool direct = false;
};

// Stands in for the calculator side in three ways: queries return the plain fields a test sets
// beforehand, commands append to a list or bump a counter, and a few setters keep just their
// latest value. Commands mostly leave the query fields alone, so a test moves the state on by
// itself; FinishCalculator, for instance, is logged but does not change finished.
class FakeCalculatorPort : public CalculatorPort {
public:
    bool idle = true;
    bool queueEmpty = true;
    bool drainRequested = false;
    bool busy = false;
    bool busy2 = false;
    bool finished = true;
    bool pausing = false;
    int currentApplication = 1;
    int shiftState = 0;
    int softkeyType = 1;
    bool quarkel = false;
    bool vexo = false;
    bool hasMainFrame = false;
    bool keypadOn = false;
    bool sidewayAllowed = true;
    bool dialogRunning = false;
    int moduleType = 0;
    KitThing* moduleWindow = nullptr;
    // Left, top, right, bottom.
    KitRect keyboardRect{2, 1932, 317, 2142};

    std::vector<SentMessage> sent;
    std::vector<int> executed;
    std::vector<std::pair<int, int>> buttons;
    // Argument-less commands by method name, in call order. Messages, executed numbers and buttons
    // go to lists of their own, so the order between a call here and an entry there is not kept.
    QStringList calls;
    double captureScale = 0;
    int penDowns = 0;
    int penUps = 0;
    KitPoint penLocation;
    // Text of the toolkit clipboard seen by each direct send.
    QStringList directClipboardTexts;
    bool recordClipboard = false;

    bool IsInKitIdleFunction() override { return idle; }
    // Parking succeeds exactly when idle is set; clear idle to take the shell down its refused
    // path. No lock is held, so LeavePark has nothing to undo.
    bool EnterPark() override { return idle; }
    void LeavePark() override {}
    bool IsQueueEmpty() override { return queueEmpty; }
    // Keeps the last request only: on followed by off reads as false.
    void RequestInputDrain(bool on) override { drainRequested = on; }
    bool IsCalcBusy() override { return busy; }
    bool IsCalcBusy_2() override { return busy2; }
    void SendMessage(KitMessage& m) override { record(m, false); }
    void SendMessage(KitThing*, const KitMessage& m) override;
    QObject* Controller() override { return nullptr; }
    void StartController() override { calls << "StartController"; }
    void StartTimer() override { calls << "StartTimer"; }
    void StopTimer() override { calls << "StopTimer"; }
    void StopController() override { calls << "StopController"; }
    bool IsCalculatorFinished() override { return finished; }
    void FinishCalculator() override { calls << "FinishCalculator"; }
    bool IsCalculatorThreadEnded() override { return true; }
    bool IsCalculatorPausing() override { return pausing; }
    // Clears the flag as well as logging, so a shell that asks again after resuming sees the
    // calculator running.
    void ResumeCalculator() override { calls << "ResumeCalculator"; pausing = false; }
    void ExitCalculator() override { calls << "ExitCalculator"; }
    void PowerOff() override { calls << "PowerOff"; }
    void EzettelToggleMath() override { calls << "EzettelToggleMath"; }
    void BuiltinExecute(int n) override { executed.push_back(n); }
    int GetCurrentApplication() override { return currentApplication; }
    int GetShiftState() override { return shiftState; }
    int GetSoftkeyType() override { return softkeyType; }
    bool CheckExistQuarkel() override { return quarkel; }
    bool CheckExistVexo2() override { return vexo; }
    void ClearScreen() override { calls << "ClearScreen"; }
    void PenDown() override { ++penDowns; }
    void PenUp() override { ++penUps; }
    void SetPenLocation(KitPoint p) override { penLocation = p; }
    void SetButtonPressed(int b, int on) override { buttons.emplace_back(b, on); }
    bool HasMainFrame() override { return hasMainFrame; }
    bool MainFrameKeypadOn() override { return keypadOn; }
    // Later MainFrameKeypadOn queries answer false, as the keypad is now hidden.
    void MainFrameHideKeypad() override { calls << "MainFrameHideKeypad"; keypadOn = false; }
    bool CheckModuleTypeForSideway() override { return sidewayAllowed; }
    bool DialogRunning() override { return dialogRunning; }
    int ActiveModuleType() override { return moduleType; }
    KitThing* ActiveModuleWindow() override { return moduleWindow; }
    // The text is joined to the name, so dropping "12" is logged as "ActivateDropTarget:12".
    void ActivateDropTarget(const char* text) override { calls << QString("ActivateDropTarget:") + text; }
    void DeactivateDropTarget() override { calls << "DeactivateDropTarget"; }
    QString ApplicationDisplayName() override { return "Spreadsheet"; }
    void InstallStandardKeypadFactory() override { calls << "InstallStandardKeypadFactory"; }
    void InstallResizableKeypadFactory() override { calls << "InstallResizableKeypadFactory"; }
    void ShowResizableKeypad() override { calls << "ShowResizableKeypad"; }
    void HideResizableKeypad() override { calls << "HideResizableKeypad"; }
    KitRect KeyboardRectangle() override { return keyboardRect; }
    void OnCaptureScreen() override { calls << "OnCaptureScreen"; }
    void OnCapturePanel() override { calls << "OnCapturePanel"; }
    void OnEditPasteWindowsText() override { calls << "OnEditPasteWindowsText"; }
    void SetCaptureScale(double scale) override { captureScale = scale; }

    void record(const KitMessage& m, bool direct) {
        SentMessage s;
        s.type = m.type;
        s.data = m.data;
        s.target = m.target;
        s.number = m.number;
        s.point = m.point;
        s.direct = direct;
        sent.push_back(s);
    }
    // Types of the posted and sent messages, in order.
    std::vector<int> types() const {
        std::vector<int> t;
        for (const SentMessage& s : sent) t.push_back(s.type);
        return t;
    }
    // Data words of the key messages (type 31), in order.
    std::vector<int> keys() const {
        // Posted and direct messages both count. With types 31, 1, 31 and data 5, 0, 7 the result
        // is 5, 7.
        std::vector<int> k;
        for (const SentMessage& s : sent)
            if (s.type == 31) k.push_back(s.data);
        return k;
    }
};

// Installs a fresh fake for the scope of a test and puts the detached port
// back afterwards.
class ScopedFakePort {
public:
    // The port member is fully built before this body runs, and the destructor's body runs before
    // it is destroyed, so the installed pointer never outlives the fake. Scopes do not nest: the
    // inner one's end installs null, not the outer fake.
    ScopedFakePort() { InstallCalculatorPort(&port); }
    ~ScopedFakePort() { InstallCalculatorPort(nullptr); }
    FakeCalculatorPort port;
};

}  // namespace host_test
