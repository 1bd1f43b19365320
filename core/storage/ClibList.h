// Lists (type 10) and matrices (type 12) in main memory: a head, one
// descriptor per element and the elements' data. Element types: 1 Real,
// 2 Complex, 5 String (lists only), 6 Expression, 18 TreeStructure.
#pragma once

#include <cstdint>

struct MCSDirEntry;

// The descriptor's kind bits (top byte) for a type, and the type back.
uint32_t SetListMatDataType(int type);
int ConvertListMatType2Norm(uint32_t descriptor);

// Creators resolve their folder for writing (9-byte buffers).
int ClibCreateList(void* folderBuffer, void* nameBuffer, uint32_t elementSize, uint32_t count, int type);
int ClibGetListInfo(const void* folder, const void* name, uint32_t* size, unsigned char** data,
                    MCSDirEntry** entry, uint32_t* count);
int ClibGetListElementInfo(const void* folder, const void* name, uint32_t index, uint32_t* size,
                           unsigned char** data, int* type);
// An element read in place from the entry and data that ClibGetListInfo
// gave: a whole list is read with one search. The checks and results of the
// call by name; valid while main memory is not changed.
int ClibGetListElementInfoIn(MCSDirEntry* entry, unsigned char* data, uint32_t index, uint32_t* size,
                             unsigned char** element, int* type);
int ClibGetListData(const void* folder, const void* name, uint32_t length, uint32_t index, int* type,
                    void* destination);
int ClibSetListData(const void* folder, const void* name, uint32_t length, uint32_t index, int type,
                    const void* data);
int ClibReSizeListElement(const void* folder, const void* name, uint32_t newSize, uint32_t index, int type);
// An insertion that fails part-way leaves the list as it was.
int ClibInsListData(const void* folder, const void* name, uint32_t elementSize, uint32_t index, int type);
int ClibDelListData(const void* folder, const void* name, uint32_t index);
// The OR of the kind bits present.
int ClibChkListState(const void* folder, const void* name, unsigned char* state);

int ClibCreateMatrix(void* folderBuffer, void* nameBuffer, uint32_t elementSize, uint32_t rows, uint32_t columns,
                     int type);
int ClibGetMatInfo(const void* folder, const void* name, uint32_t* size, unsigned char** data, MCSDirEntry** entry,
                   uint32_t* rows, uint32_t* columns);
int ClibGetMatElementInfo(const void* folder, const void* name, uint32_t row, uint32_t column, uint32_t* size,
                          unsigned char** data, int* type);
// The same for a matrix from what ClibGetMatInfo gave.
int ClibGetMatElementInfoIn(MCSDirEntry* entry, unsigned char* data, uint32_t row, uint32_t column,
                            uint32_t* size, unsigned char** element, int* type);
int ClibGetMatData(const void* folder, const void* name, uint32_t length, uint32_t row, uint32_t column, int* type,
                   void* destination);
int ClibSetMatData(const void* folder, const void* name, uint32_t length, uint32_t row, uint32_t column, int type,
                   const void* data);
int ClibReSizeMatElement(const void* folder, const void* name, uint32_t newSize, uint32_t row, uint32_t column,
                         int type);
int ClibInsMatRow(const void* folder, const void* name, uint32_t elementSize, uint32_t row, int type);
int ClibDelMatRow(const void* folder, const void* name, uint32_t row);
int ClibChkMatState(const void* folder, const void* name, unsigned char* state);
