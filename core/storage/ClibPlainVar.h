// Variables named without a folder, found through a table of the names used
// last. A running program reads and writes the same few names at every turn
// of a loop, and resolving a name (system names, the active local folder,
// the current folder) and searching its folder costs more than the value's
// own work. While main memory's change count (MCSState::changes) has not
// moved since a place was checked, a use compares the header's words (the
// block, the current folder, the local level and the local-only switch)
// and the entry's name, offset and size. After any change the place is
// checked in full against main memory as it is now (the folder record's
// name, the entry's name, the data's bounds, and that the local folder
// still holds no variable of that name); a place that fails a check is
// resolved again.
#pragma once

#include <cstdint>

struct MCSDirEntry;

// Finds the variable where reading and writing both resolve the name: the
// active local folder when it holds it, else the current folder. 0 with
// the folder's name (9 bytes, may be null), the entry and its data; -1
// when this way does not serve the name (a system variable's name, a name
// in neither folder, an empty or too long name, a damaged block): the
// caller resolves it as before.
int ClibFindPlainVar(const void* name, char* folder, MCSDirEntry** entry, unsigned char** data);
// Finds the variable of a folder as BMCSSearchVariable does, through a
// place kept and checked the same way: 0 with the entry and its data, -1
// when not found (the caller asks BMCSSearchVariable for its error).
int ClibFindFolderVar(const void* folder, const void* name, MCSDirEntry** entry, unsigned char** data);
// Forgets every place kept (a test compares both ways).
void ClibForgetPlainVars();
