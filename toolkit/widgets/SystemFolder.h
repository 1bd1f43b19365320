// The system folder of main memory as a whole: rebuilding it from the
// registry's defaults (keeping the Main history, the eZettel screen and the
// set-up flags of "@REV3"), and swapping it for an eZettel document's own
// while that document is open. A step that fails puts back what the
// earlier steps moved aside. Results are main-memory error numbers.
#pragma once

// Uncompresses "@REV2" / "InitSys" when it was made by the running
// registry version; otherwise rebuilds "system" and stores a new image.
int InitSystemFolder();
// 80 when the free memory cannot hold a second system folder and 10240
// bytes more.
int IsEnableUnpack();
// Packs the application's system folder into "@REV2" / "PackData", keeps
// the current folder, rebuilds "system" and makes "eZet" current.
int Open_eZetMCS();
// Unpacks the application's system folder again, restores the current
// folder, empties "@REV2" and "@REV1" (keeping "eZetSave") and deletes
// "eZet". Nothing is changed when the packed folder cannot be unpacked.
int Close_eZetMCS();
