// Names of a folder's variables of one type, as many as the caller makes
// room for.
#pragma once

// Writes the names of the folder's variables of the type, in directory
// order, into consecutive 9-byte slots of names (8 bytes and a zero) and
// returns how many; at most maxCount. 0 when the folder is missing.
int ClibGetTypeValNames(const void* folder, int type, unsigned char* names, int maxCount);
