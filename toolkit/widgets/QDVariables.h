// Variable services of the applications over main memory: clearing a
// folder, renaming, copying and writing variables so that a missing source
// never touches the destination, keeping the current folder aside, and
// clearing the answer. Results are main-memory error numbers (0 success).
#pragma once

#include <cstdint>

struct MCSDirEntry;

// Deletes every variable of the folder (unlocked first with unlock): 64 for
// an empty name or a missing folder, else the last failed deletion's error.
int QDClearFolder(const unsigned char* folder, bool unlock);
// The same, keeping the variable of that name.
int QDClearFolderExcept(const unsigned char* folder, const unsigned char* keep, bool unlock);
int QDSearchVariable(const void* folder, const void* name, unsigned char* type, MCSDirEntry** entry,
                     unsigned char** data, uint32_t* size);
// Replaces a variable of the new name.
int QDRenameVariable(const unsigned char* folder, const unsigned char* name, const unsigned char* newName);
// Replaces the destination.
int QDCopyVariable(const unsigned char* folder, const unsigned char* name, const unsigned char* toFolder,
                   const unsigned char* toName);
// The variable holds length bytes of data, zero-padded to a multiple of 4;
// an existing one of that size and type is overwritten in place.
int QDWriteVariable(const unsigned char* folder, const unsigned char* name, unsigned char type, unsigned int length,
                    const unsigned char* data);

// The current folder's name kept as "@REV3" / "SaveCtxt", and made current
// again ("main" when it is gone, answering that error).
int SaveContext();
int RestoreContext();

// Stores 0 as the answer; without redraw the redraw flags stay as they
// were, so the change asks for no redraw.
void ClearAns(bool redraw);
