// The host's side of the toolkit's desktop services: it fills the toolkit's
// hooks (idle wait, restart control, desktop clipboard) when the program
// loads, and draws the status symbol for the system's busy states.
#pragma once

#include "toolkit/kit/ToolkitHostServices.h"

// Redraws the status symbol: mode 1 only when the busy state changed since
// the last redraw; any other mode always.
int QD_SymbolDisp(int mode);
