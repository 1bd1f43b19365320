// The soft keypad of the running application, as the main frame and the
// dialogs see it. Until the keypad's owners exist this access point keeps
// one keypad, set with SetKeypad, for both orientations. Without a keypad
// it keeps only whether the keypad is shown, and lets the frame make room
// for it and take the room back exactly as the keypad's owner will.
#pragma once

#include "toolkit/kit/KitRect.h"

class KitThing;
class QDKeyboardManager;

class QDKeyboardInstance {
public:
    // With a keypad: whether it is in the widget tree.
    static bool IsKeypadOn();
    static void ShowKeypad();
    static void HideKeypad();
    static void ToggleKeypad();
    // Toggles even while a dialog holds the keypad.
    static void ForceToggleKeypad();
    // The keypad of the current orientation, or of the upright display
    // (non-zero) or the turned one; null while none is set.
    static QDKeyboardManager* Keypad();
    static QDKeyboardManager* Keypad(int upright);
    // Replaces the keypad; the old one is taken out and deleted.
    static void SetKeypad(QDKeyboardManager* keypad);
    // A keypad's destructor reports here.
    static void OnDestroyKeyboard(QDKeyboardManager* keypad);
    // Shows or hides the keypad over a dialog; keep > 0 then keeps it in
    // front (status bit 0x4000), keep < 0 lets it go behind.
    static void ShowKeypadOverlay(int keep);
    static void HideKeypadOverlay(int keep);
    // Removes the keypad: it is hidden without a layout change and deleted.
    static void Destroy();
    // (2, 285, 317, 495), or (2, 177, 464, 317) in the turned display.
    static KitRect KeyboardRectangle();
    static KitRect TopAppKeyboardRectangle();

    // The Line latch of the soft keyboards, one for all of them; a new
    // keypad clears it.
    static int m_lineMode;
};
