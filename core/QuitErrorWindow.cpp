#include "core/QuitErrorWindow.h"

// Until the message window exists the answer is Cancel, which keeps the
// application running rather than dropping its unsaved data.
int QuitErrorWindow(int) { return 1003; }
