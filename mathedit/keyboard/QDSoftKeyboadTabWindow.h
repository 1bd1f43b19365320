// One page of the keypad: a keyboard of the given type (0 Math1, 1 Math2,
// 2 Math3, 3 Trig, 4 Var, 6 catalogue, 7 Advance, 8 Number, any other
// Math1), upright with the row of tool keys below it.
#pragma once

#include "mathedit/keyboard/QDKeyboard.h"

class QDSoftKeyboad_tabwindow : public QDKeyboard {
public:
    QDSoftKeyboad_tabwindow(const KitRect& rect, short type, int portrait, unsigned short style);
    // White, with grey lines along the top, right and bottom; the side by
    // the tabs stays open.
    void DrawFrame(int fill) override;

    QDKeyboard* keyboard = nullptr;
};
