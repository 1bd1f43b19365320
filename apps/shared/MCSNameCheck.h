// The check of a main-memory name that the store, modify and rename
// dialogs make before they use it: a refused name is shown in a message
// window with the reason.
#pragma once

// 1 when the name was refused (after the window), 0 when accepted.
int MCSNameCheck(const char* name);
// The message number of the window's reason line for the check's error.
int MCSNameCheckReason(int error);
