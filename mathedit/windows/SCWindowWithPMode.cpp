/*
 * Routes events, focus loss and drawing to the mode held in a counted handle. ProcessEvent puts
 * the pending mode in place before the base class dispatches, so one event is handled by one
 * starting mode. The handlers copy the handle first, which keeps the mode alive if it replaces
 * itself.
 */
#include "mathedit/windows/SCWindowWithPMode.h"

#include "toolkit/kit/KitScreen.h"

SCWindowWithPMode::~SCWindowWithPMode() {
    nextMode.DestroyObject();
    mode.DestroyObject();
}

void SCWindowWithPMode::TakePendingMode() {
    if (!nextMode)
        return;
    // The current handle takes the mode before the pending handle lets go of it.
    mode = nextMode.Get();
    nextMode.DestroyObject();
}

void SCWindowWithPMode::SetMode(SCWMode* m) {
    mode = m;
    if (m)
        m->SetScreen(this);
    // A mode still pending would otherwise replace m at the next event.
    nextMode.DestroyObject();
}

int SCWindowWithPMode::ProcessEvent(SCEvent& event) {
    TakePendingMode();
    return SCWindow::ProcessEvent(event);
}

// Each forward holds its own reference: the handler may replace the mode.
void SCWindowWithPMode::OnLButtonDownEvent(SCEvent& e) {
    if (PSCMode held = mode)
        held->OnLButtonDownEvent(e);
}

void SCWindowWithPMode::OnLButtonUpEvent(SCEvent& e) {
    if (PSCMode held = mode)
        held->OnLButtonUpEvent(e);
}

void SCWindowWithPMode::OnMouseMoveEvent(SCEvent& e) {
    if (PSCMode held = mode)
        held->OnMouseMoveEvent(e);
}

void SCWindowWithPMode::OnMouseEnterEvent(SCEvent& e) {
    if (PSCMode held = mode)
        held->OnMouseEnterEvent(e);
}

void SCWindowWithPMode::OnMouseExitEvent(SCEvent& e) {
    if (PSCMode held = mode)
        held->OnMouseExitEvent(e);
}

int SCWindowWithPMode::OnKeyEvent(SCEvent& e) {
    PSCMode held = mode;
    return held ? held->OnKeyEvent(e) : 0;
}

int SCWindowWithPMode::OnExtendedKeyEvent(SCEvent& e) {
    PSCMode held = mode;
    return held ? held->OnExtendedKeyEvent(e) : 0;
}

void SCWindowWithPMode::LosingFocus() {
    if (PSCMode held = mode)
        held->LosingFocus();
}

void SCWindowWithPMode::Draw() {
    KitScreen* screen = Screen();
    if (!screen)
        return;
    screen->BeginDraw(this);
    QDFrameWindow::Draw();
    // The mode draws after the frame, over it, inside the same drawing bracket.
    if (PSCMode held = mode)
        held->Draw();
    screen->EndDraw();
}
