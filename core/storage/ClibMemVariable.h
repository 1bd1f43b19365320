// Memory variables: application data of type 78, behind a header naming the
// application and the data type.
#pragma once

#include <cstdint>

// Header: L1, L2 (4 to 20, multiples of 4), 1, 0, the application name in
// L1 bytes and the data-type name in L2 bytes, each ending with a zero byte.
constexpr uint32_t MCS_MEM_HEADER_MAX = 44;

// 1 when the first size bytes of data start with a valid header.
int ClibMCSChkMemVariableHeader(const void* data, uint32_t size);
int ClibMCSCreateMemVariable(const void* folder, const void* name, uint32_t size, const void* data);
// The first 44 bytes (zero beyond a shorter variable).
int ClibMCSGetMemVariableHeader(const void* folder, const void* name, unsigned char* header);
int ClibMCSGetMemVariableAppName(const void* folder, const void* name, unsigned char* application,
                                 unsigned char* dataType);
// 1 when the variable exists with type 78 and begins with those bytes.
int ClibMCSCompMemVariableHeader(const void* folder, const void* name, uint32_t length, const void* bytes);

// The data operations with the offset counted from the end of the header.
int ClibMCSInsertMemArea(const void* folder, const void* name, uint32_t offset, uint32_t length, int fill,
                         uint32_t headerLength);
int ClibMCSInsertMemData(const void* folder, const void* name, uint32_t offset, uint32_t length,
                         const void* source, uint32_t headerLength);
int ClibMCSDeleteMemData(const void* folder, const void* name, uint32_t offset, uint32_t length,
                         uint32_t headerLength);
int ClibMCSOverWriteMemData(const void* folder, const void* name, uint32_t offset, uint32_t length,
                            const void* source, uint32_t headerLength);
int ClibMCSReadMemData(const void* folder, const void* name, uint32_t offset, uint32_t length,
                       void* destination, uint32_t headerLength);
