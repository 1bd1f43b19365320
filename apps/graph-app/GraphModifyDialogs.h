// How the graph window runs the dialogs of Modify, Dynamic Graph and the
// built-in functions. Tests put in their own runners.
#pragma once

#include "core/QDString.h"

struct GraphModifyDialogHooks {
    // Each answers the button that ended the dialog.
    unsigned short (*modify)() = nullptr;
    unsigned short (*modifyStep)() = nullptr;
    unsigned short (*builtin)(int index, QDString& text) = nullptr;
};

GraphModifyDialogHooks& graphModifyDialogHooks();

unsigned short RunModifyDialog();
unsigned short RunModifyDialog2();
unsigned short RunBuiltinDialog(int index, QDString& text);
