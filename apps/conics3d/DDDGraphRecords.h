// The stored 3D graph functions in "system" and the default sheet names.
#pragma once

// Deletes "z", "Xst", "Yst" and "Zst" followed by n; a missing one is
// passed over. Answers the result of the last deletion.
int DDDDeleteMCSGraph(int n);
// The default name of sheet n: the localised word for sheet and n (out
// holds at least 16 bytes; the name is cut to 15).
void SetSheetName(int n, unsigned char* name);
