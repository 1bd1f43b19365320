// A drawing window that hands its events to a replaceable mode. A mode
// replaced while it handles an event stays alive to its end; a pending
// mode takes over at the start of the next event.
#pragma once

#include "mathedit/windows/SCWMode.h"
#include "mathedit/windows/SCWindow.h"

class SCWindowWithPMode : public SCWindow {
public:
    using SCWindow::SCWindow;
    ~SCWindowWithPMode() override;

    void Draw() override;
    int ProcessEvent(SCEvent& event) override;
    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    int OnKeyEvent(SCEvent& e) override;
    int OnExtendedKeyEvent(SCEvent& e) override;
    void LosingFocus() override;
    void OnMouseEnterEvent(SCEvent& e);
    void OnMouseExitEvent(SCEvent& e);

    // Installs the pending mode, if any.
    void TakePendingMode();
    // Makes m current now, bound to this window.
    void SetMode(SCWMode* m);

    PSCMode mode;
    PSCMode nextMode;
};
