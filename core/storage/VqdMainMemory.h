// The main-memory record of the whole-state file: main memory in the
// device's byte order, zlib-compressed, and the way back to a checked block
// in host order. The desktop's own documents and the backups on the storage
// drive share it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/storage/MCSStore.h"

// The longest stream a 512 KB block can need (zlib's bound, rounded up).
constexpr uint32_t kVqdStreamRoom = 0x8CCCC;

// Makes a block active for a while and puts the previous state back.
class MCSActiveBlockScope {
public:
    explicit MCSActiveBlockScope(unsigned char* block);
    ~MCSActiveBlockScope();
    MCSActiveBlockScope(const MCSActiveBlockScope&) = delete;
    MCSActiveBlockScope& operator=(const MCSActiveBlockScope&) = delete;

private:
    MCSState saved;
};

// A copy of the active block turned into the device's order (every variable
// by its type, then the head words and the folder records' area addresses)
// and back. The active block's base address is the one its words use. 0, or
// 255 when a variable is malformed (the copy is then unchanged).
int ConvertMCSStart(unsigned char* top);
int ConvertMCSFinish(unsigned char* top);

// The active main memory as the record's compressed bytes (default level,
// zlib stream). False when main memory is missing or malformed.
bool VqdDeflateMainMemory(std::vector<unsigned char>& stream);
// Its two steps, for a save that compresses elsewhere: a copy of the active
// main memory in the device's order (false when missing or malformed), and
// such a copy compressed, which touches no shared state and so may run on
// any thread.
bool VqdDeviceMainMemory(std::vector<unsigned char>& device);
bool VqdCompressMainMemory(const std::vector<unsigned char>& device, std::vector<unsigned char>& stream);

// The record's compressed bytes as a new block (malloc) in host order,
// relocated from base to the active base address and checked whole; null
// when the stream, the length or anything in the block is wrong.
unsigned char* VqdInflateMainMemory(uint32_t base, uint32_t length, const unsigned char* stream,
                                    uint32_t compressed);
