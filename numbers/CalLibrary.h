// The optional external arithmetic library of number mode 2. It is loaded
// only from the file configured with SetCalLibraryPath (Primitives.h), never
// by name through the library search path, and only a table it fills
// completely is ever installed. Safe to call from any thread.
#pragma once

#include "numbers/Primitives.h"

// Fills table from the library (loading it on the first success) and
// answers whether the table is usable. Once a library has filled a table it
// stays loaded until exit and later calls answer true at once. On failure
// the table is all null.
bool LoadExternalObcdApi(TOBCDAPI* table);

// Loads the configured library file into gCLib. The path must be absolute;
// a folder stands for the file "CAL.dll" inside it.
bool LoadCalLibrary();

// Unloads the library and forgets the table it filled. Run at exit; before
// that only while no thread is in mode 2, whose table would point nowhere.
void UnloadCalLibrary();

// The library's table setter, as exported under "SetTOBCDAPI".
using SetTOBCDAPIFunc = void (*)(TOBCDAPI* table);

// Lets setTable fill the zeroed table and accepts it only with all 67
// entries set; otherwise the table is cleared again.
bool FillObcdApiTable(SetTOBCDAPIFunc setTable, TOBCDAPI* table);
