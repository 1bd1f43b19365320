// What the toolkit asks of the math editor above it: the soft keypad that
// the main frame shows, hides and places; the main frame's shared empty math
// object; the translation of a shifted key; and the warning shown when the
// running application cannot save on leaving. The math editor fills the
// entries when the program loads (mathedit/keyboard/KitHooksInstall.cpp).
// An empty entry does nothing: no keypad (an empty rectangle, never on), no
// translation, and the warning answers 1002 (leave without saving).
#pragma once

#include "toolkit/kit/KitRect.h"

class KitThing;
class QDKeyboardManager;
struct KitMessage;

struct KitHooks {
    KitRect (*keypadRectangle)() = [] { return KitRect(); };
    KitRect (*topAppKeypadRectangle)() = [] { return KitRect(); };
    bool (*isKeypadOn)() = [] { return false; };
    void (*showKeypad)() = [] {};
    void (*hideKeypad)() = [] {};
    void (*toggleKeypad)() = [] {};
    void (*forceToggleKeypad)() = [] {};
    KitThing* (*keypad)() = []() -> KitThing* { return nullptr; };
    void (*setKeypad)(QDKeyboardManager* keypad) = [](QDKeyboardManager*) {};
    void (*keypadDestroyed)(QDKeyboardManager* keypad) = [](QDKeyboardManager*) {};

    void (*createNullMathObject)() = [] {};
    void (*destroyNullMathObject)() = [] {};

    void (*shiftTranslatorInit)() = [] {};
    // Nonzero when the key was translated and delivered.
    int (*shiftTranslatorInterpret)(const KitMessage* key, KitThing* inputThing) =
        [](const KitMessage*, KitThing*) { return 0; };

    // 1002 leave without saving, 1008 view the memory usage, 1003 stay.
    int (*quitErrorWindow)(int quitCode) = [](int) { return 1002; };
};
KitHooks& kitHooks();
