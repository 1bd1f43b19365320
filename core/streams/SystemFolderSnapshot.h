// Snapshots of main memory's "system" folder (the system data of all
// applications) in one main-memory variable of type 78: a compression flag,
// the size n and n bytes of the folder's data area in the stored byte order
// (compressed when the flag is 3), then the item count with its two bytes
// exchanged and an int 0. Results are main-memory or stream error numbers.
#pragma once

// Set by callers restoring snapshots of the older form, whose item table
// is in host order and whose count is stored as it is.
extern bool gbFolderByteSwapHack;

int CompressSystemFolder(const unsigned char* folder, const unsigned char* name);
// Checks the whole snapshot before anything of "system" changes; the
// variable "eScreen" of "system" keeps its value.
int UncompressSystemFolder(const unsigned char* folder, const unsigned char* name);

extern "C" void ResetStaticGlobals();
