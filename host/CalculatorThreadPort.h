// The desktop shell's calculator port served by the calculator thread, its
// hand-over services and the shared key and pen state.
#pragma once

#include "host/CalculatorPort.h"

class CalculatorThreadPort final : public CalculatorPort {
public:
    bool IsInKitIdleFunction() override;
    bool EnterPark() override;
    void LeavePark() override;
    bool IsQueueEmpty() override;
    void RequestInputDrain(bool on) override;
    bool IsCalcBusy() override;
    bool IsCalcBusy_2() override;
    void SendMessage(KitMessage& m) override;
    void SendMessage(KitThing* thing, const KitMessage& m) override;
    QObject* Controller() override;
    void StartController() override;
    void StartTimer() override;
    void StopTimer() override;
    void StopController() override;
    bool IsCalculatorFinished() override;
    void FinishCalculator() override;
    bool IsCalculatorThreadEnded() override;
    bool IsCalculatorPausing() override;
    void ResumeCalculator() override;
    void ExitCalculator() override;
    void PowerOff() override;
    void EzettelToggleMath() override;
    void BuiltinExecute(int n) override;
    void RelayoutApplication() override;
    int GetCurrentApplication() override;
    int GetShiftState() override;
    int GetSoftkeyType() override;
    bool CheckExistQuarkel() override;
    bool CheckExistVexo2() override;
    void ClearScreen() override;

    void PenDown() override;
    void PenUp() override;
    void SetPenLocation(KitPoint p) override;
    void SetButtonPressed(int button, int pressed) override;

    bool HasMainFrame() override;
    bool MainFrameKeypadOn() override;
    void MainFrameHideKeypad() override;
    bool CheckModuleTypeForSideway() override;
    bool DialogRunning() override;
    int ActiveModuleType() override;
    KitThing* ActiveModuleWindow() override;
    void ActivateDropTarget(const char* text) override;
    void DeactivateDropTarget() override;
    QString ApplicationDisplayName() override;

    void InstallStandardKeypadFactory() override;
    void InstallResizableKeypadFactory() override;
    void ShowResizableKeypad() override;
    void HideResizableKeypad() override;
    KitRect KeyboardRectangle() override;

    void OnCaptureScreen() override;
    void OnCapturePanel() override;
    void OnEditPasteWindowsText() override;
    void SetCaptureScale(double scale) override;

private:
    // The add-ins' presence as last read from the parked calculator: a menu
    // built while the calculator computes still lists what is installed.
    bool quarkelPresent = false;
    bool vexoPresent = false;
};

// Installs the calculator thread's port for the desktop shell.
void InstallCalculatorThreadPort();
