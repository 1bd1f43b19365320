// Reloading the global copy of the set-up flags from their main-memory
// records, after the records were replaced behind the flags' back.
#pragma once

// 40 bytes of "StupFLG1" (folder "system") into flags 0-39 and 12 bytes of
// "StupFLG2" (folder "@REV3") into flags 40-51; the two read results OR-ed.
int GSETUP_MCS2GLB_FLAG();
