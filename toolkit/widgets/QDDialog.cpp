/*
 * Passes title, owner and style to KitDialog and stores the keypad state.
 */
#include "toolkit/widgets/QDDialog.h"

QDDialog::QDDialog(const char* title, KitThing* owner, unsigned short style, int keypad)
    : KitDialog(title, owner, style), keypadState(keypad) {}
