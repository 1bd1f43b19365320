// The export of whole main-memory folders into one folder of the storage
// drive: every variable of the checked folders (or of the folder under the
// cursor), each into its own exported-data file, with a progress window
// from two variables on. Which folders go is read from the check and
// cursor marks main memory keeps in the folders' attribute bytes.
#pragma once

struct MCSFolderRecord;
struct MCSDirEntry;
class UniversalProgressWindow;

// 0 done, 21 nothing to export; 1 break, 24 cancelled, 143 storage full
// stop the export at once (the files written stay). exported is set when a
// variable was written.
int SelectedFolderDataAllExport(const char* destination, int checkedMode, bool* exported);
// One folder's variables (count entries of its directory, in directory
// order); done counts on over the whole export for the progress bar.
// Errors other than 1, 24 and 143 are shown and the next variable goes.
int SelectedFolderDataAllExportEx(const MCSFolderRecord* folder, const MCSDirEntry* variables, int count,
                                  const char* destination, UniversalProgressWindow* progress, int total, int* done,
                                  bool* exported);
// The variable count of the checked folders (checkedMode) or of the folder
// under the cursor; *stoppedAt the folder record where the count stopped.
int GetCheckItemCount(int checkedMode, int* stoppedAt);
