// Selection, cursor and lock marks that the variable manager shows. Folder
// marks apply to named folders 2 to 89 ("main" and the user folders).
#pragma once

int ClibVariableSelectOn(const void* folder, const void* name);
int ClibVariableSelectOff(const void* folder, const void* name);
int ClibVariableSelectOnAll(const void* folder);
int ClibVariableSelectOffAll(const void* folder);
void ClibValSelectFlagAllClear();
// Number of selected variables of the folder.
int ClibValSelectChk(const void* folder);
// These stop at the first failure, keeping what they did before it.
int ClibDeleteSelectVal(const void* folder);
int ClibLockOnSelectVal(const void* folder);
int ClibLockOffSelectVal(const void* folder);
int ClibFolderSelectOn(const void* folder);
int ClibFolderSelectOff(const void* folder);
void ClibFolderSelectOnAll();
void ClibFolderSelectOffAll();
// Deletes the folder's selected variables, then the folder (69 when
// unselected ones remain).
int ClibDeleteFolder(const void* folder);
int ClibDeleteSelectFolder();
int ClibLockOnSelectFolder();
int ClibLockOffSelectFolder();
int ClibFolderLockOn(const void* folder);
int ClibFolderLockOff(const void* folder);
int ClibFolderCursorOn(const void* folder);
void ClibFolderCursorOffAll();
int ClibVariableCursorOn(const void* folder, const void* name);
int ClibVariableCursorOffAll(const void* folder);
// The first variable with the cursor mark into a zeroed 9-byte buffer; 48
// when none.
int ClibGetCursorValName(const void* folder, void* name);
// The folder with the cursor mark (the last met) into a zeroed 9-byte
// buffer; returns the number of selected folders.
int ClibChkFolderDsipState(void* name);
