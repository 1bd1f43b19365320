// Heap figures of the device. The desktop has no fixed heap: these keep the
// settings and report fixed figures.
#pragma once

#include <cstddef>
#include <cstdint>

void AppMemCheckPoint();
void AppMemUsed(uint32_t* current, uint32_t* maximum);
// The memory report text into a buffer of size bytes; its length.
int AppMemUsedString(char* buffer, size_t size);
// Shows the report in a host message box titled "Memory Info"; the box's
// answer.
int AppMemUsedMessageBox();
// Writes the report to the host's debug log.
void AppMemUsedOutputString();
// Stores the larger of size and 0x10000 and returns it.
uint32_t SetHeapSize(uint32_t size);
uint32_t GetHeapSize();
// Store the flag and return the previous one.
int SetHeapLimit(int on);
int GetHeapLimit();
int SetDisableHeapLimit(int on);
int GetDisableHeapLimit();
// 0xFFFFFFFF while the limit is off.
uint32_t AvailableHeapSize();
void SetHeapDisplayDirty(int value);
int GetHeapDisplayDirty();
// 1 for sizes below 2^31.
int CheckMalloc(uint32_t size);
void GetHeapInfo(uint32_t* info);
