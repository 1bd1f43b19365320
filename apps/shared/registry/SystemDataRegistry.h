// The system data registry as main memory's owners see it: the registry
// files of the six application groups, the system data they define, and
// the version of that data, the real "_osver" in "system".
#pragma once

#include "numbers/obcd.h"

// Rebuilds the six registry files (Setup, Graph, Stat, Solve, Runcas,
// Calc); 0, or 1 when a file could not be written.
int Resist_CheckMakeFile();
// Initialises every group's system data, writes the version 3.0005 and
// resets the geometry application's static state; answers 0.
int RegistryDataInitialize();

// The version of data written by this system, 3.0005, and the older 3.0004.
obcd RegistCurrentVersion();
obcd V_3_0004();
// Creates "_osver" with the 12 bytes given, or overwrites it.
bool RegistCreateVersionFlag(const void* version);
bool RegistInitVersionFlag();
bool RegistDeleteVersionFlag();
// The stored version, or 2 without one.
void GetRegVersion(obcd* out);
