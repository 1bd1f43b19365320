// Main-memory folders: find, create, delete, rename, the current folder,
// attributes and locks. Results are error numbers (0 success).
#pragma once

#include "core/storage/MCSStore.h"

int BMCSSearchFolder(const void* name, MCSFolderRecord** record, unsigned char* number);
int BMCSCreateFolder(const void* name, unsigned char* number);
int BMCSDeleteFolder(const void* name);
int BMCSRenameFolder(const void* name, const void* newName);
int BMCSSetCurrentFolder(const void* name, MCSFolderRecord** record, unsigned char* number);
// Copies the current folder's name over 8 bytes (terminated only when
// shorter: pass a zeroed 9-byte buffer).
int BMCSGetCurrentFolder(void* name, MCSFolderRecord** record, unsigned char* number);
int BMCSSetFolderAttribute(const void* name, unsigned char attr);
int BMCSGetFolderAttribute(const void* name, unsigned char* attr);
int BMCSFolderLockOn(const void* name);
int BMCSFolderLockOff(const void* name);
