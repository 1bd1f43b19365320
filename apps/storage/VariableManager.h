// The variable manager, run modally: the user looks through main memory
// and frees it. Its window comes with the storage manager; until then a
// stand-in ends at once with a chosen button id, and tests put their own
// run in its place.
#pragma once

using VariableManagerRun = int (*)();

// Runs the manager; 1000 for Close, 1022 for INPUT.
int VariableManagerMain();
// Null restores the stand-in (which answers 1000). Answers the previous run.
VariableManagerRun SetVariableManagerRun(VariableManagerRun run);
