// Main-memory variables: search, create, delete, copy, move, rename,
// attributes, locks and the in-use and used marks. Variables are named by
// folder name, then variable name; results are error numbers (0 success).
#pragma once

#include <cstdint>

#include "core/storage/MCSStore.h"

int BMCSSearchVariable(const void* folder, const void* name, unsigned char* type, MCSDirEntry** entry,
                       unsigned char** data, uint32_t* size);
// Index of the name in the folder's directory when present (returns 0), else
// the number of entries before it and the last comparison; 1 and position 0
// for an empty folder.
int GetVariableEntryPosition(const void* name, MCSFolderRecord* record, uint32_t* position);
// The search on a block half-way through byte-order conversion: its counts,
// entry offsets and sizes are in device order, its area addresses in host
// order. Gives the data pointer and the size in host order.
int BMCSSearchVariable2(const void* folder, const void* name, unsigned char* type, MCSDirEntry** entry,
                        unsigned char** data, uint32_t* size, unsigned char* block);

// Creates the variable, or replaces an existing one in place keeping its
// attribute byte. A null data pointer gives zero bytes.
int BMCSCreateVariable(const void* folder, const void* name, int type, uint32_t size, const void* data);
// Replaces a variable a search has just given (entry and data, main memory
// unchanged since) by a value of its own size, as BMCSCreateVariable would:
// the same refusals, the redraw flag and the new type; 16 for another size.
int BMCSReplaceFound(MCSDirEntry* entry, unsigned char* data, int type, uint32_t size, const void* value);
int BMCSDeleteVariable(const void* folder, const void* name);
int BMCSCopyVariable(const void* fromFolder, const void* fromName, const void* toFolder, const void* toName);
int BMCSMoveVariable(const void* folder, const void* name, const void* toFolder, const void* toName);
int BMCSRenameVariable(const void* folder, const void* name, const void* newName);

int BMCSSetVariableAttribute(const void* folder, const void* name, unsigned char attr);
int BMCSGetVariableAttribute(const void* folder, const void* name, unsigned char* attr);
int BMCSVariableLockOn(const void* folder, const void* name);
int BMCSVariableLockOff(const void* folder, const void* name);
int BMCSVariableUsingOn(const void* folder, const void* name);
int BMCSVariableUsingOff(const void* folder, const void* name);
int BMCSVariableUsedOn(const void* folder, const void* name);
int BMCSVariableUsedOff(const void* folder, const void* name);
void BMCSValUsedFlagAllClear();

// Binary search over the first n bytes; the last entry probed is copied
// (8 bytes) into name.
int BMCSSearchVal2(const void* folder, const void* prefix, unsigned char* name, int n);
// First entry in directory order whose first n bytes match; 48 and the
// pointer just past the directory when none does.
int BMCSSearchVal3(const void* folder, const void* prefix, MCSDirEntry** entry, int n);
