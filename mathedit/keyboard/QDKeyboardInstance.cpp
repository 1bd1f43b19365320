#include "mathedit/keyboard/QDKeyboardInstance.h"

#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

bool gKeypadOn = false;

} // namespace

int QDKeyboardInstance::m_lineMode = 0;

bool QDKeyboardInstance::IsKeypadOn() { return gKeypadOn; }

// The frame moves its windows while the keypad still reads as hidden, as it
// does when the keypad's owner shows it.
void QDKeyboardInstance::ShowKeypad() {
    if (gKeypadOn)
        return;
    if (QDMainFrame* frame = QDWindow::GetMainFrame())
        frame->ReallyShowKeypad();
    gKeypadOn = true;
}

void QDKeyboardInstance::HideKeypad() {
    if (!gKeypadOn)
        return;
    if (QDMainFrame* frame = QDWindow::GetMainFrame())
        frame->ReallyHideKeypad();
    gKeypadOn = false;
}

void QDKeyboardInstance::ToggleKeypad() {
    if (gKeypadOn)
        HideKeypad();
    else
        ShowKeypad();
}

void QDKeyboardInstance::ForceToggleKeypad() { ToggleKeypad(); }

KitThing* QDKeyboardInstance::Keypad() { return nullptr; }

void QDKeyboardInstance::SetKeypad(QDKeyboardManager*) {}

void QDKeyboardInstance::OnDestroyKeyboard(QDKeyboardManager*) { gKeypadOn = false; }

void QDKeyboardInstance::Destroy() { gKeypadOn = false; }

KitRect QDKeyboardInstance::KeyboardRectangle() {
    return IsHorizontalDispRotation() ? KitRect(2, 177, 464, 317) : KitRect(2, 285, 317, 495);
}

KitRect QDKeyboardInstance::TopAppKeyboardRectangle() { return KeyboardRectangle(); }
