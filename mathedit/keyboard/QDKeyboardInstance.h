// The soft keypad of the running application, as the main frame and the
// dialogs see it. The keypad itself is not built yet: this stand-in keeps
// only whether it is shown, and lets the frame make room for it and take
// the room back exactly as the keypad's owner will.
#pragma once

#include "toolkit/kit/KitRect.h"

class KitThing;
class QDKeyboardManager;

class QDKeyboardInstance {
public:
    static bool IsKeypadOn();
    static void ShowKeypad();
    static void HideKeypad();
    static void ToggleKeypad();
    // Toggles even while a dialog holds the keypad.
    static void ForceToggleKeypad();
    // The keypad widget; none while it is a stand-in.
    static KitThing* Keypad();
    static void SetKeypad(QDKeyboardManager* keypad);
    static void OnDestroyKeyboard(QDKeyboardManager* keypad);
    // Removes the keypad: it is hidden without a layout change.
    static void Destroy();
    // (2, 285, 317, 495), or (2, 177, 464, 317) in the turned display.
    static KitRect KeyboardRectangle();
    static KitRect TopAppKeyboardRectangle();

    // The Line latch of the soft keyboards, one for all of them; a new
    // keypad clears it.
    static int m_lineMode;
};
