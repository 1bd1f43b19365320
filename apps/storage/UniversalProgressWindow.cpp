#include "apps/storage/UniversalProgressWindow.h"

#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/KitProgressWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"

UniversalProgressWindow::~UniversalProgressWindow() { CloseProgressWindow(); }

void UniversalProgressWindow::CreateProgressWindow(const char* title, const char* text, KitThing* parent) {
    if (window) return;
    window = new KitProgressWindow(title, text, 0, 0, 0x1100, nullptr, nullptr);
    window->AddStatus(KitThing::StatusAcceptsFocus);
    NoteFocusOwner();
    ShowProgressWindow(parent);
}

void UniversalProgressWindow::NoteFocusOwner() {
    KitPresentationManager* pm = KitThing::Presentation();
    if (!pm) return;
    KitThing* owner = pm->inputThing;
    while (owner && owner->parent && owner->parent != pm) owner = owner->parent;
    if (!owner || owner->parent != pm) return;
    pm->PushSavedStack(owner);
    focusOwnerNoted = true;
}

void UniversalProgressWindow::GiveFocusBack(bool shown) {
    if (!focusOwnerNoted) return;
    focusOwnerNoted = false;
    // The note comes off the stack even for a popup never shown, so the
    // stack is left as it was found.
    KitPresentationManager* pm = KitThing::Presentation();
    KitThing* owner = pm ? pm->PopSavedStack() : nullptr;
    // Only a focus the popup still held when it went, to a window still
    // on the screen: the move its closing asked for goes with it.
    if (!shown || !owner || !pm->focusMovePending || owner->parent != pm || !owner->IsVisible() ||
        !(owner->status & KitThing::StatusAcceptsFocus))
        return;
    pm->inputThing = owner;
    pm->SetFocus(owner);
}

void UniversalProgressWindow::ShowProgressWindow(KitThing* parent) {
    if (!window) return;
    KitPresentationManager* pm = KitThing::Presentation();
    KitRect over(3, 69, (short)(KIT_VIRTUAL_XSIZE - 4), (short)(KIT_VIRTUAL_YSIZE - 33));
    // Over the application's own area, not the frame's tool-bar strip.
    if (QDWindow::GetMainFrame())
        over = QDMainFrame::FullAppRectangle();
    else if (parent && IsSideway()) {
        over.top = parent->fullRect.top;
        over.bottom = parent->fullRect.bottom;
    }
    KitRect r = window->fullRect;
    r.Center(over, 3);
    window->Resize(r);
    window->SetPlainTitle();
    if (pm) pm->Add(window, 1);
}

void UniversalProgressWindow::UpdateProgressBar(int done, int total) {
    if (total <= 0 || !window) return;
    const int percent = done * 100 / total;
    if (percent == lastPercent) return;
    lastPercent = percent;
    window->Update((short)percent, 1);
}

void UniversalProgressWindow::CloseProgressWindow() {
    if (!window) return;
    KitPresentationManager* pm = KitThing::Presentation();
    const bool shown = pm && window->parent;
    if (shown) {
        pm->Remove(window, 1);
    }
    delete window;
    window = nullptr;
    GiveFocusBack(shown);
}
