// The keypad the system shows: the keyboard notebook with its nine pages.
// Upright: Math1, Math2, Math3, Trig, Var, abc, Catalog, Advance, Number;
// sideways: Number first and abc eighth.
#pragma once

#include "mathedit/keyboard/QDKeyboardManager.h"

class QDKeypad : public QDKeyboardManager {
public:
    QDKeypad(KitRect rect, int portrait);
};
