// Telling the open editors and graph windows that graph functions changed.
#pragma once
#include "toolkit/kit/KitSignal.h"

// Command codes the editors take: rebuild after the set of functions or the
// current sheet changed, refresh after flags or types changed.
constexpr unsigned short kCommandRebuildEditor = 3188;
constexpr unsigned short kCommandRefreshEditor = 3121;
// The message a graph or table window takes to reload its functions.
constexpr unsigned short kMessageFunctionsChanged = 3881;

// The toolkit's message type of command code.

// rebuild non-zero: the functions or the current sheet changed (the editors
// rebuild); zero: flags or types changed (the editors refresh).
void GraphFunctionChanged(int rebuild);
