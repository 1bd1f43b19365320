// The notice that graph functions have changed (a store into one of them, a
// loaded program, the default set-up).
#pragma once

// Clears the CAS's graph-function-changed flag; the graph editor re-reads and
// redraws its functions on this notice once it is built.
void GraphCom_FuncChange();
