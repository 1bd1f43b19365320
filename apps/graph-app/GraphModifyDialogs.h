// How the graph window runs the dialogs of Modify, Dynamic Graph and the
// built-in functions. Tests put in their own runners.
#pragma once

#include "core/QDString.h"

// The entries of Draw Shade, kept from one round of the dialog to the next;
// expression is what OK built from them.
struct ShadeEntries {
    QDString lower, upper, xMin, xMax, expression;
    int type = 0;
    unsigned short colour = 0x633F;
};

struct GraphModifyDialogHooks {
    // Each answers the button that ended the dialog.
    unsigned short (*modify)() = nullptr;
    unsigned short (*modifyStep)() = nullptr;
    unsigned short (*builtin)(int index, QDString& text) = nullptr;
    unsigned short (*shade)(ShadeEntries& entries) = nullptr;
};

GraphModifyDialogHooks& graphModifyDialogHooks();

unsigned short RunModifyDialog();
unsigned short RunModifyDialog2();
unsigned short RunBuiltinDialog(int index, QDString& text);
// Draw Shade's dialog over the entries; on OK they and the expression are
// updated.
unsigned short RunDrawShadePopUp(ShadeEntries& entries);
