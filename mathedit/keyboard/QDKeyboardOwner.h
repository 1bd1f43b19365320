// The owner of the two keypads, upright and sideways. It builds both and
// owns each while it is not in the widget tree; showing adds the keypad of
// the current orientation to the presentation manager, hiding takes it out.
// The standard owner first has the main frame make room for the keypad.
#pragma once

#include "mathedit/keyboard/QDKeyboardInstance.h"

class QDKeyboardOwner : public QDKeyboardInstance {
public:
    QDKeyboardOwner(KitRect upright, KitRect sideways);
    virtual ~QDKeyboardOwner();
    QDKeyboardOwner(const QDKeyboardOwner&) = delete;
    QDKeyboardOwner& operator=(const QDKeyboardOwner&) = delete;

    virtual bool IsKeypadOn();
    virtual void ShowKeypad(int draw);
    virtual void HideKeypad();
    virtual void ForceToggleKeypad();

    void ToggleKeypad();
    QDKeyboardManager* Keypad();
    QDKeyboardManager* Keypad(int upright) { return upright ? uprightKeypad : sidewaysKeypad; }
    // Both slots take the keypad; each keypad it replaced is deleted once.
    void SetKeypad(QDKeyboardManager* keypad);
    void OnDestroyKeyboard(QDKeyboardManager* keypad);

    QDKeyboardManager* uprightKeypad = nullptr;
    QDKeyboardManager* sidewaysKeypad = nullptr;
};

class QDStandardKeyboardOwner : public QDKeyboardOwner {
public:
    using QDKeyboardOwner::QDKeyboardOwner;
    void ShowKeypad(int draw) override;
    void HideKeypad() override;

    static void InstallFactory();
};
