// A drawing window that owns its interaction mode outright: a replaced,
// cleared or pending mode is deleted by the window, and a mode that wants
// to hand over from inside its own handler installs a pending mode, which
// takes over before the next event.
#pragma once

#include <vector>

#include "mathedit/windows/SCMode.h"
#include "mathedit/windows/SCWindow.h"

class SCWindowWithMode : public SCWindow {
public:
    explicit SCWindowWithMode(const KitRect& rect);
    ~SCWindowWithMode() override;

    int ProcessEvent(SCEvent& event) override;
    void OnLButtonDownEvent(SCEvent& e) override;
    void OnLButtonUpEvent(SCEvent& e) override;
    void OnMouseMoveEvent(SCEvent& e) override;
    int OnKeyEvent(SCEvent& e) override;
    int OnExtendedKeyEvent(SCEvent& e) override;
    void LosingFocus() override;
    void OnMouseEnterEvent(SCEvent& e);
    void OnMouseExitEvent(SCEvent& e);

    // m becomes current, bound to this window; the old and the pending
    // mode are deleted.
    void SetMode(SCMode* m);
    // m waits to take over at the next event; an earlier pending mode is
    // deleted.
    void SetNextMode(SCMode* m);
    // m becomes current but stays its caller's: the window never deletes it.
    void NonOwnerSetMode(SCMode* m);
    void ClearMode();
    SCMode* GetMode() const { return mode; }
    // The current mode after any pending switch.
    SCMode* GetActiveMode();
    // Installs the pending mode, if any.
    void NextMode();

    SCMode* mode = nullptr;
    SCMode* nextMode = nullptr;

private:
    // Deletes m unless its caller owns it; a mode whose handler is running
    // is deleted when the handler returns.
    void discard(SCMode* m);
    // Runs f on the current mode with the mode kept alive until f returns.
    template <class F>
    auto forward(F f, decltype(f(nullptr)) none);

    // Installed by NonOwnerSetMode: not ours to delete.
    SCMode* borrowed = nullptr;
    // An owned mode that a borrowed one displaced, kept until it comes back
    // or the window goes.
    SCMode* displaced = nullptr;
    int running = 0;
    std::vector<SCMode*> doomed;
};
