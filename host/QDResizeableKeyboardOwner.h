// The class-wide keypad state of the resizable and landscape windows: whether
// the keypad image should show. Both threads read and write it, one access at
// a time under the class mutex.
#pragma once

class QDResizeableKeyboardOwner {
public:
    // Clears the showing flag and installs the resizable keypad owner.
    static void InstallFactory();
    static bool IsResizeableKeypadShowing();
    static void ShowResizeableKeypad();
    static void HideResizeableKeypad();
    static void ForceToggleResizeableKeypad(bool showing);
    // The calculator's keypad key in the resizable and landscape windows.
    static void ForceToggleKeypad();
    static bool IsKeypadOn() { return IsResizeableKeypadShowing(); }

    static void SetShowing(bool on);
};
