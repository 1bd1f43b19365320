// The product's dialog base: a toolkit dialog with a title that remembers
// how the soft keypad should show while it is up. The creator sizes it.
#pragma once

#include "toolkit/kit/KitDialog.h"

class QDDialog : public KitDialog {
public:
    QDDialog(const char* title, KitThing* owner, unsigned short style, int keypadState);

    int keypadState = 0;
};
