// What the exports and imports of single items share: the question before
// an item is replaced, what already stands at a drive path, the room for a
// replacement, and the guard that keeps an exported variable's marks.
#pragma once

#include <cstdint>

#include "core/storage/StorageString.h"

// The storage popup "WARNING!" over the file name (the part of path after
// its last "\") and "Overwrite?"; buttons 1 OK, Skip and Cancel, 2 OK and
// Cancel. 1002 OK, 1009 Skip, 24 Cancel or closed otherwise.
int OverWritePop(const char* path, int buttons);
// What stands at the drive path: 0 nothing, 38 a folder, 47 a read-only
// file, 24 another file. The flag is not read.
int CheckAlreadyExistEntry(const char* path, int flag);
int CheckAlreadyExistEntry(const StorageChar* path16);
// Bytes free on the storage drive ("\\fls0\"); 0 when it cannot tell.
uint32_t StorageDriveFree();
// 0 when the drive's free space and the existing file at path together
// hold needed bytes, else 143.
int IsEnableOverwrite(const char* path, uint32_t needed);
// True when folder, name and two separators fit a 265-byte path.
bool IsPathLengthInRange(const char* folder, const char* name);
// Makes the export file of folder/name ready: 32 for a missing or
// unexportable variable; an existing file is asked about (Cancel 24, Skip
// 0 leaving it, OK deletes it, 32 when that fails); then an empty file is
// made (143 for a full drive, else 32 on failure).
int CheckFileIsExist(const char* destinationFolder, const char* folder, const char* name);
// Writes length bytes as the whole file path16 (replace deletes an old one
// first): 0, 143 for a full drive, 32 for any other failure. text is not
// read.
int ExportDataSaveMain(const StorageChar* path16, const char* text, const void* data, int length, int replace);

// Clears the in-use and used marks of a variable while it is exported and
// puts its attribute byte back afterwards.
class ExportMCSVariable {
public:
    ExportMCSVariable(const char* folder, const char* name);
    ~ExportMCSVariable();
    ExportMCSVariable(const ExportMCSVariable&) = delete;
    ExportMCSVariable& operator=(const ExportMCSVariable&) = delete;

private:
    char folder_[9] = {};
    char name_[9] = {};
    unsigned char saved_ = 0;
    bool found_ = false;
};
