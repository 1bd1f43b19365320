// File names of the storage memory with their extension: a name typed
// without one (a picture named in a program) gets it appended.
#pragma once

// Appends the 4-character extension (".q2d") to name unless name already
// ends with it (its first character exactly, the other three in any letter
// case). name holds 256 bytes. False when the name is too long to take it.
bool CheckFileNameIsSetExtention(char* name, const char* extension);
