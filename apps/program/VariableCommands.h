// The program commands that manage main memory's variables and folders:
// DelFolder, DelVar, GetFolder, GetType, Lock, MoveVar, NewFolder, Rename,
// SetFolder, Unlock, CopyVar, LockFolder, UnlockFolder and Clear_a_z. Each
// reads its arguments from the statement and returns a program error
// number (0 success).
#pragma once

// The program error of a main-memory error: 48 to 95 through the table,
// anything else 104.
int ConvMCSErr2ErrWin(int error);

int Com_DelFolder(void* holder);
int Com_DelVar(void* holder);
int Com_GetFolder(void* holder);
int Com_GetType(void* holder);
int Com_Lock(void* holder);
int Com_MoveVar(void* holder);
int Com_NewFolder(void* holder);
int Com_Rename(void* holder);
int Com_SetFolder(void* holder);
int Com_Unlock(void* holder);
int Com_CopyVar(void* holder);
int Com_LockFolder(void* holder);
int Com_UnlockFolder(void* holder);
int Com_Clear_a_z(void* holder);
