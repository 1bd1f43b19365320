// Packing the area of folder "system" into one variable (type 83) and
// restoring it from there.
#pragma once

// The area's S bytes, then the 32-bit variable count and a 32-bit 0.
int ClibPackSystemFolder(const void* folder, const void* name);
// Checks the packed image before anything changes, replaces "system" with
// it and reloads the set-up flags.
int ClibUnPackSystemFolder(const void* folder, const void* name);
