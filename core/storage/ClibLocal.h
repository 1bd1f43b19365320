// Local folders of program and function calls: each call opens one level
// (at most 40) whose locals live in "@LOCAL" + level.
#pragma once

// When "@LOCAL40" exists, empties every local folder and sets the level to 0.
int ClibInitLocalFolder();
// Raises the level: 112 at level 40; otherwise the new folder's name (9-byte
// buffer), the level before and the folder number, and the search's result.
int ClibCreateLocalFolder(void* name, int* previousLevel, unsigned char* number);
// "@LOCAL" + n (the digit 0 for n above 40) into a 9-byte buffer.
void ClibSetLocalFolderName(void* name, int n);
// The name of a local folder in its record; level 0 means the active level
// (written back). 68 above 40, 113 when no level results.
int ClibGetActiveLocalFolder(unsigned char** name, int* level);
// Declares a local in the active local folder: a Real holding error 31.
int ClibCreateLocalVal(const void* name, int* level, unsigned char* number);
// Empties a local folder; level 0 means the active one, which then closes.
int ClibDeleteLocalFolder(int level);
void ClibSetLocalOn();
void ClibSetLocalOff();
int ClibChkLocalOnOff();
// "@argv" + n into a 9-byte buffer; 114 above 64.
int ClibSetArgvName(void* name, int n);
