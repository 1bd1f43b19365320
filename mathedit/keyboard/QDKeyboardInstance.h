// The soft keypad of the running calculator, as the main frame, the dialogs
// and the host reach it. The access point does not know how the keypad is
// shown: an installed factory makes the keypad's owner on first use (the
// standard factory when none is installed), and every show, hide and query
// goes to that owner. The owner holds two keypads, upright and sideways;
// the one of the current display orientation is the keypad.
#pragma once

#include "toolkit/kit/KitRect.h"

class KitThing;
class QDKeyboardManager;
class QDKeyboardOwner;

class QDKeyboardInstance {
public:
    class Factory {
    public:
        virtual ~Factory() = default;
        virtual QDKeyboardOwner* Create() = 0;
        virtual KitRect UprightRectangle() = 0;
        // The area an application window keeps above the keypad.
        virtual KitRect TopAppRectangle() = 0;
        virtual KitRect SidewaysRectangle() = 0;
    };

    // Takes the factory. Another factory replacing an installed one also
    // discards the owner, so that the next use makes one of the new kind.
    static void InstallFactory(Factory* factory);
    static void DestroyFactory();
    static Factory* LazyFactory();
    // The installed factory's keypad rectangle, sideways or upright, for
    // any thread: the read holds the lock under which the factory is
    // replaced and deleted. False when no factory is installed (none is
    // made here).
    static bool FactoryRectangle(bool sideways, KitRect* area);
    static QDKeyboardOwner* LazyInstance();
    // Hides the keypad and deletes the owner with both keypads.
    static void Destroy();

    static KitRect KeyboardRectangle();
    static KitRect TopAppKeyboardRectangle();

    static bool IsKeypadOn();
    static void ShowKeypad();
    static void HideKeypad();
    static void ToggleKeypad();
    // Toggles; a shown keypad is added without drawing.
    static void ForceToggleKeypad();
    // The keypad of the current orientation, or of the upright display
    // (non-zero) or the sideways one.
    static QDKeyboardManager* Keypad();
    static QDKeyboardManager* Keypad(int upright);
    // Replaces both keypads by the given one.
    static void SetKeypad(QDKeyboardManager* keypad);
    // Shows or hides the keypad over a dialog; keep > 0 then keeps it in
    // front (status bit 0x4000), keep < 0 lets it go behind.
    static void ShowKeypadOverlay(int keep);
    static void HideKeypadOverlay(int keep);
    static void ToggleKeypadOverlay(int keep);
    // A keypad's destructor reports here: the owner forgets it and, unless
    // the keypads are being exchanged, is discarded.
    static void OnDestroyKeyboard(QDKeyboardManager* keypad);

    // The Line latch of the soft keyboards, one for all of them; a new
    // keypad clears it.
    static int m_lineMode;
    static QDKeyboardOwner* m_keyboard_instance;
    static Factory* m_instance_factory;
    static unsigned char m_modifying_instance;

private:
    static void KeepInFront(int keep);
};
