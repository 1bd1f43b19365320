// Folder-wide operations of the typed access layer: emptying and clearing
// folders, sizes, name checks, the work folder, type counts and flags.
#pragma once

#include <cstdint>

// Removes every variable of a folder at once, locked and in-use ones too.
int ClibDeleteValAll(const void* folder);
int ClibDeleteFolderAndContents(const void* folder);
int ClibFolderUseOff(const void* folder);
// Empties and deletes every user folder, then empties "main"; the OR of all
// results.
int ClibClearAllUserFolder();
uint32_t ClibGetUserFolderSize();
uint32_t ClibGetLibraryFolderSize();
// 1 for "main", "system", "library" and "eZet".
int ClibSytemFolderNameChk(const void* name);
// Checks a text (a 9-byte buffer) as a variable name; a one-character
// variable written with a two-byte code is replaced by its stored form.
int ClibMCSNameChk(void* text);
// Deletes everything in "@APLWORK" but "Answer", "History" and "ClipData".
int ClibCleanAPLWORKFolder();
int ClibGetTypeCount(const void* folder, int type);
// Names of the variables of a type into consecutive 9-byte slots (at most
// 300) of a zeroed buffer; returns how many.
int ClibGetTypeValList(const void* folder, int type, unsigned char* names);
// Reads and clears the redraw flag of an application window.
uint32_t ClibReDrawCheck(int moduleType);
// Clears the mask bits of every folder's and every variable's attributes.
void ClibMCSFlagClear(unsigned char mask);
