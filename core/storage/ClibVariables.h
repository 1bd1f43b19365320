// Typed access to main memory by variable name. Without a folder, a name is
// resolved: system variables live in "system"; otherwise the active local
// folder, the current folder and (for reading) "library" are tried.
// Folder and name arguments marked "buffer" are caller buffers of at least
// 9 bytes that the resolution may rewrite.
#pragma once

#include <cstdint>

struct obcd;
struct cbcd;
struct MCSDirEntry;

// Resolves the folder for writing: 0, or 115 in local-only mode when the
// name is not in the active local folder.
int ClibSetFolderNameWrite(void* folderBuffer, void* nameBuffer);
// Resolves the folder for reading: 0 when found, else the search's error.
int ClibSetFolderNameRead(void* folderBuffer, void* nameBuffer);
// Resolves for reading and gives what BMCSSearchVariable gives for the
// variable found, in one search: 0 or the resolution's error.
int ClibSearchVariableRead(void* folderBuffer, void* nameBuffer, unsigned char* type, MCSDirEntry** entry,
                           unsigned char** data, uint32_t* size);
// Resolves for reading and searches: -1 when found in a local folder, 0 when
// found elsewhere, else the error.
int ClibCASSearchVariable(void* folderBuffer, void* nameBuffer, unsigned char* type, unsigned char** data,
                          uint32_t* size);

int ClibWriteValOBCD(void* folderBuffer, void* nameBuffer, const obcd* value);
int ClibReadValOBCD(void* folderBuffer, void* nameBuffer, obcd* value);
int ClibWriteValCBCD(void* folderBuffer, void* nameBuffer, const cbcd* value);
int ClibReadValCBCD(void* folderBuffer, void* nameBuffer, cbcd* value);
int ClibWriteValINT(void* folderBuffer, void* nameBuffer, int32_t value);
int ClibReadValINT(void* folderBuffer, void* nameBuffer, int32_t* value);
int ClibWriteValFLOAT(void* folderBuffer, void* nameBuffer, float value);
int ClibReadValFLOAT(void* folderBuffer, void* nameBuffer, float* value);

int ClibWriteVARIABLE(void* folderBuffer, void* nameBuffer, int type, uint32_t size, const void* data);
int ClibReadVARIABLE(void* folderBuffer, void* nameBuffer, unsigned char* type, uint32_t length,
                     void* destination);
int ClibWriteValData(void* folderBuffer, void* nameBuffer, uint32_t offset, uint32_t length, const void* source);
int ClibInsertValData(void* folderBuffer, void* nameBuffer, uint32_t offset, uint32_t length, const void* source);
int ClibDeleteValData(void* folderBuffer, void* nameBuffer, uint32_t offset, uint32_t length);
int ClibReadValData(void* folderBuffer, void* nameBuffer, uint32_t offset, uint32_t length, void* destination);

// Creates or replaces the variable (no resolution) with zero data.
int ClibCreateVariableArea(const void* folder, const void* name, int type, uint32_t size, unsigned char** data);
int ClibValExistChk(const void* folder, const void* name);
int ClibVariableLockChk(const void* folder, const void* name);
