// The numeric solver's search bounds in "system".
#pragma once

// Sets "SolveUpr" to 9E999 and "SolveLwr" to -9E999, creating them when
// missing; shows error 4 when that fails. Answers 0 or the main-memory error.
int InitNumSolve();
