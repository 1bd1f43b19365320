// The C file interface of the storage drive: flat calls on the active flash
// image. Results are 0 or a non-negative value on success and a negative
// flash code on failure. File and search handles are positive 64-bit ids
// that the image checks; a closed or unknown handle is refused with -2.
#pragma once

#include <cstdint>

using cFileHandle = int64_t;
using cFileEntryCallback = void (*)(const unsigned char* name, int size, int type, void* user);

cFileHandle cFile_Open(const char* path, int mode);
// A writer whose content replaces the file's only when it is closed with
// cFile_Close; cFile_Abandon closes it leaving the old content. Codes as
// cFile_Open.
cFileHandle cFile_OpenForReplace(const char* path);
int cFile_Close(cFileHandle handle);
int cFile_Abandon(cFileHandle handle);
int cFile_CreateEntry(const char* path, int size);
int cFile_CreateEntry2(const char* path, int size, int allowLast);
int cFile_ChangeEntry(const char* path, int attributes);
int cFile_Read(cFileHandle handle, void* buffer, int length);
int cFile_Write(cFileHandle handle, const void* buffer, int length);
int Bfile_OverWriteFile(cFileHandle handle, const void* buffer, int length, int position);
int cFile_Seek(cFileHandle handle, int offset, int whence);
int cFile_RemoveEntry(const char* path);
int cFile_Rename(const char* oldPath, const char* newPath);
int cFile_MkFolder(const char* name);
int cFile_FileLength(cFileHandle handle);
int cFile_GetFreeSize();
int cFile_GetFileInfo(const char* path, int* size, int* type, int* attributes);
// Name buffers hold 256 bytes.
int cFile_FindFirst(const char* pattern, cFileHandle* handle, unsigned char* name, int* size, int* type);
int cFile_FindFirstEx(const char* pattern, cFileHandle* handle, unsigned char* name, int* size, int* type,
                      int* attributes);
int cFile_FindNext(cFileHandle handle, unsigned char* name, int* size, int* type);
int cFile_FindNextEx(cFileHandle handle, unsigned char* name, int* size, int* type, int* attributes);
int cFile_FindClose(cFileHandle handle);
int cFile_ForEachEntry(const char* pattern, cFileEntryCallback callback, void* user);
int cFile_isExistEntry(const char* name);
int GeteZetCount();
int cFile_StartDisk();
int cFile_StartDiskEx();
int cFile_GarbageCollection();
int cFile_Guide();
int cFile_Perr2Cerr(int code);
