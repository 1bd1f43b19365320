// Resetting main memory from the System application: everything goes but
// the soft-keyboard layout, the font set and the launcher's start-up
// record, which survive in "@REV3".
#pragma once

// Resets main memory in place; answers 0 or the main-memory error.
int Glib_ClearMcsAreaAndSave();
// The same, then back to the launcher.
void Glib_McsAreaClearAndGotoICONMENU();
