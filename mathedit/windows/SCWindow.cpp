#include "mathedit/windows/SCWindow.h"

SCWindow::SCWindow(unsigned short k, int, unsigned short s) : KitWindow(KitRect(0, 0, 0, 0), s), kind(k) {}

// Math objects have no box display of their own yet: every mode draws them
// plainly.
void SetBoxMode(CLinearMathObject&, int, bool) {}
