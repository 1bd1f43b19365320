// Whole-state backups on the storage drive: the eZettel documents of the
// flash image and the whole of main memory saved into one ".vqd" file of
// "\\fls0\", in the format of the desktop's own documents, and restored
// from such a file by merging (mode 200) or replacing everything (201).
//
// A restore reads and checks the whole file before it changes anything,
// and does so again in its second pass before the first change: the
// structure, every count, size and name, the main-memory image and the
// checksum. An existing document or variable is replaced only once its new
// copy is complete.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class KitThing;
class UniversalProgressWindow;

class BackupRestore {
public:
    enum : int { Merge = 200, Replace = 201 };

    explicit BackupRestore(int kind) : kind(kind) {}

    // Backs up into folderPath\fileName (".vqd" added when the name lacks
    // it). replace set: an existing backup is replaced without asking;
    // clear: it is asked about first. 0, or the error number: 38 for a path
    // outside "\\fls0", 146 for a name too long, 143 for a full drive, 24
    // when the question was cancelled, 1 on break, 94 on a low battery.
    // A failed write keeps the old backup.
    int BackupVQD(const char* folderPath, const char* fileName, int replace);
    // The record stream: with measure set only its size is counted, else
    // it is written to the drive path. compressedSize is the length of
    // main memory's compressed image.
    int BackupVQDEx(const char* path, bool measure, uint32_t* size, uint32_t* compressedSize,
                    UniversalProgressWindow* window);
    int GetVQDDataSize(uint32_t* size, uint32_t* compressedSize);

    // Restores folderPath\fileName under a progress window of the given
    // title and busyText; parent is the window the clearing popup of mode 201
    // appears over (none: the clearing runs without it). 0, or the error
    // number: 32 for a damaged or refused file, 114 too many entries, 120
    // too little memory to read it, 4 no room, 91 too many folders, 1 on
    // break, 94 on a low battery.
    int RestoreVQD(const char* folderPath, const char* fileName, const char* title, const char* busyText,
                   KitThing* parent);
    // One pass: 0 checks the file and counts its items into *total; 1
    // checks it again and restores it.
    int RestoreVQDSub(const char* folderPath, const char* fileName, int pass, int* total,
                      UniversalProgressWindow* window, KitThing* parent);

    // A name of at least 5 bytes ending in ".EZE" or ".ZET".
    static bool IseZetData(const char* name);
    // The eZettel folders and their documents in the flash image.
    static void GeteZetDataNum(int* folders, int* files);
    // The documents of one eZettel folder.
    static int GeteZetCountInFolder(const char* folder);
    // 0 when a variable of folder is never taken from a backup (the
    // start-up, keyboard, font and set-up records of "system" and
    // "@REV3"), else 1.
    static int UnnecessityImportDataCheck(const char* folder, const char* name);
    // True when the drive path names the desktop's open document.
    static bool CheckInputFileIsMyself(const char* path);

    // What the break key and the battery are asked between documents: 1
    // for a break, 1 for a low battery. Tests put their own.
    using Check = int (*)();
    static Check breakCheck;
    static Check lowBatteryCheck;

    int kind;
};

// The number of variables in main memory.
int GetMcsDataCount();

// Deletes every eZettel document and folder of the flash image and resets
// main memory, under the "Reset" popup over parent; dummyMenu as
// CreateSameConditionAfterInit_Main takes it. Without a parent nothing is
// shown.
void CleareZetandMCS(KitThing* parent, UniversalProgressWindow* window, int dummyMenu);
