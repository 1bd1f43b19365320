// The modal questions of the number table. Each is asked through this
// table, which the program leaves empty (the real dialogs run) and tests
// fill to answer without a dialog loop.
#pragma once

#include "numbers/obcd.h"

struct TableDialogHooks {
    // Delete Table's "Are you sure?": 1002 to go on.
    unsigned short (*confirmDelete)() = nullptr;
    // Clear All's confirmation.
    unsigned short (*confirmClearAll)() = nullptr;
    // The variable value typed for the cursor row, seeded with key: 1002
    // with value set.
    unsigned short (*enterValue)(const char* prompt, unsigned short key, obcd& value) = nullptr;
    // Table to List's folder and list name (9 bytes each): 1002 to store.
    unsigned short (*listName)(unsigned char* folder, unsigned char* name) = nullptr;
    // Whether to replace the existing list folder\name: 1002 to replace.
    unsigned short (*confirmReplace)(const unsigned char* folder, const unsigned char* name) = nullptr;
};

TableDialogHooks& tableDialogHooks();
