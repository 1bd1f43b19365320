// The keypad owner of the resizable and landscape windows. Its keypad stays
// in the widget tree for the whole run, below the frame buffer's rows that
// the LCD shows, where the screen hand-over copies it into the keypad image
// of the soft-keyboard window. Whether that window shows is a class-wide
// flag that both threads read and write, one access at a time under the
// class mutex.
#pragma once

#include "mathedit/keyboard/QDKeyboardOwner.h"

class QDResizeableKeyboardOwner : public QDKeyboardOwner {
public:
    // Adds the keypad of the current orientation to the presentation
    // manager.
    QDResizeableKeyboardOwner(KitRect upright, KitRect sideways);
    ~QDResizeableKeyboardOwner() override;

    bool IsKeypadOn() override { return IsResizeableKeypadShowing(); }
    using QDKeyboardOwner::ShowKeypad;
    // The keypad stays where it is; the soft-keyboard window hides.
    void HideKeypad() override {}
    // The calculator's keypad key: the window shows or hides its keypad.
    void ForceToggleKeypad() override;
    virtual void ShowKeypad() {}

    // Clears the showing flag and installs the resizable keypad owner.
    static void InstallFactory();
    static bool IsResizeableKeypadShowing();
    static void ShowResizeableKeypad();
    static void HideResizeableKeypad();
    static void ForceToggleResizeableKeypad(bool showing);
    static void SetShowing(bool on);

    // The factory itself, installed on the calculator thread (or before it
    // runs).
    static void InstallResizableFactory();
    // 316 x 211 at the bottom left of the presentation manager: (0, 1932)-
    // (315, 2142) of the 2144-row frame buffer.
    static KitRect UprightRectangle();
};

// Fills the calculator hooks of the keypad: the keypad for a run, its
// destruction after the run and at the end of the thread, and the frame
// buffer's keypad rectangle.
void InstallKeypadHooks();
