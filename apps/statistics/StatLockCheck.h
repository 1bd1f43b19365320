// The protection test of a list that a sort would change.
#pragma once

// 1 when sorting may not change the variable: in folder "system" (any
// case) everything but the six standard lists; elsewhere a locked list.
// A variable that does not exist gives 0.
int StatLockCheck(const char* folder, const char* name);
