#include "mathedit/keyboard/QDKeyboardInstance.h"

#include "mathedit/keyboard/QDKeyboardManager.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

// Calculator thread only.
bool gKeypadOn = false;
QDKeyboardManager* gKeypad = nullptr;

} // namespace

int QDKeyboardInstance::m_lineMode = 0;

bool QDKeyboardInstance::IsKeypadOn() { return gKeypad ? gKeypad->parent != nullptr : gKeypadOn; }

// The frame moves its windows while the keypad still reads as hidden, as it
// does when the keypad's owner shows it.
void QDKeyboardInstance::ShowKeypad() {
    if (IsKeypadOn())
        return;
    if (QDMainFrame* frame = QDWindow::GetMainFrame())
        frame->ReallyShowKeypad();
    if (gKeypad) {
        if (KitPresentationManager* pm = KitThing::Presentation())
            pm->Add(gKeypad, 1);
    }
    gKeypadOn = true;
}

void QDKeyboardInstance::HideKeypad() {
    if (!IsKeypadOn())
        return;
    if (QDMainFrame* frame = QDWindow::GetMainFrame())
        frame->ReallyHideKeypad();
    if (gKeypad && gKeypad->parent)
        gKeypad->parent->Remove(gKeypad, 1);
    gKeypadOn = false;
}

void QDKeyboardInstance::ToggleKeypad() {
    if (IsKeypadOn())
        HideKeypad();
    else
        ShowKeypad();
}

void QDKeyboardInstance::ForceToggleKeypad() { ToggleKeypad(); }

QDKeyboardManager* QDKeyboardInstance::Keypad() { return gKeypad; }

QDKeyboardManager* QDKeyboardInstance::Keypad(int) { return gKeypad; }

void QDKeyboardInstance::SetKeypad(QDKeyboardManager* keypad) {
    QDKeyboardManager* old = gKeypad;
    if (old == keypad)
        return;
    const bool wasOn = IsKeypadOn();
    gKeypad = keypad;
    if (old) {
        if (old->parent)
            old->parent->Remove(old, 0);
        delete old;
    }
    gKeypadOn = keypad ? keypad->parent != nullptr : wasOn;
}

void QDKeyboardInstance::OnDestroyKeyboard(QDKeyboardManager* keypad) {
    if (keypad != gKeypad)
        return;
    gKeypad = nullptr;
    gKeypadOn = false;
}

void QDKeyboardInstance::ShowKeypadOverlay(int keep) {
    ShowKeypad();
    if (keep > 0 && gKeypad)
        gKeypad->AddStatus(KitThing::StatusInFront);
    else if (keep < 0 && gKeypad)
        gKeypad->RemoveStatus(KitThing::StatusInFront);
}

void QDKeyboardInstance::HideKeypadOverlay(int keep) {
    HideKeypad();
    if (keep > 0 && gKeypad)
        gKeypad->AddStatus(KitThing::StatusInFront);
    else if (keep < 0 && gKeypad)
        gKeypad->RemoveStatus(KitThing::StatusInFront);
}

void QDKeyboardInstance::Destroy() {
    if (QDKeyboardManager* k = gKeypad) {
        if (k->parent)
            k->parent->Remove(k, 0);
        delete k;  // reports back, clearing the slot
    }
    gKeypad = nullptr;
    gKeypadOn = false;
}

KitRect QDKeyboardInstance::KeyboardRectangle() {
    return IsHorizontalDispRotation() ? KitRect(2, 177, 464, 317) : KitRect(2, 285, 317, 495);
}

KitRect QDKeyboardInstance::TopAppKeyboardRectangle() { return KeyboardRectangle(); }
