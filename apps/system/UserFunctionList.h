// The list of every user-defined function of main memory, as the command
// catalogue shows it on its page of user functions and as the desktop
// offers it.
#pragma once

constexpr int kUserFunctionEntrySize = 19;

// Writes the 19-byte entries of the folder's variables of the type at out
// (a function outside the current folder as "folder\name", at most 18 bytes
// of text) and returns how many; 0 when the folder does not exist. At most
// 300 for one folder.
int ClibGetTypeValListFolder(const unsigned char* folder, unsigned char type, unsigned char* out);
// A new list (malloc; the caller frees it) of 19-byte entries for the
// functions (type 72) of every folder, ended by an entry of 19 zero bytes;
// null when memory is short.
char* CatalogueUserFuncProcess();
