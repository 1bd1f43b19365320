#include "system/AddinPresence.h"

#include <cstring>
#include <vector>

#include "core/storage/StorageAPI.h"

namespace {

constexpr int kBlock = 4096;
constexpr int kSumField = 32;
constexpr int kSizeField = 92;
constexpr int kHeaderBytes = kSizeField + 4;

AddinExpectation gExpected[2];

uint32_t bigEndian32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           p[3];
}

std::vector<StorageChar> drivePath(const char* bytes) {
    std::vector<StorageChar> units;
    for (const char* p = bytes; *p; ++p)
        units.push_back(static_cast<unsigned char>(*p));
    units.push_back(0);
    return units;
}

int checkAddin(AddinKind kind, const char* path) {
    const std::vector<StorageChar> units = drivePath(path);
    StorageAPI storage;
    const int handle = storage.Dfile_OpenFile(units.data(), 1);
    if (handle < 0)
        return 0;
    uint32_t size = 0, sum = 0;
    const bool whole = AddinFileIsWhole(storage, units.data(), handle, &size, &sum);
    storage.Dfile_CloseFile(handle);
    const AddinExpectation& e = gExpected[kind];
    return whole && size == e.size && sum == e.sum ? 1 : 0;
}

} // namespace

void SetAddinExpectation(AddinKind kind, AddinExpectation expected) { gExpected[kind] = expected; }

AddinExpectation GetAddinExpectation(AddinKind kind) { return gExpected[kind]; }

bool AddinFileIsWhole(StorageAPI& storage, const StorageChar* path, int handle, uint32_t* size, uint32_t* sum) {
    unsigned char block[kBlock] = {};
    // A file too short to hold the header's fields is not an add-in file.
    if (storage.Dfile_ReadFile(handle, block, kBlock, 0) < kHeaderBytes)
        return false;
    const uint32_t stated = bigEndian32(block + kSizeField);
    const int real = storage.Dfile_GetFileSize(handle, path);
    if (real < 0 || stated != static_cast<uint32_t>(real))
        return false;
    *size = stated;
    const uint32_t blocks = (stated + kBlock - 1) / kBlock;
    uint32_t total = 0, stored = 0, storedBytes = 0;
    for (uint32_t i = 0; i < blocks; ++i) {
        if (i == blocks - 1)
            std::memset(block, 0, sizeof block);  // a short last block counts zeros
        if (storage.Dfile_ReadFile(handle, block, kBlock, static_cast<int>(i * kBlock)) < 0)
            return false;
        if (i == 0) {
            stored = bigEndian32(block + kSumField);
            for (int k = 0; k < 4; ++k)
                storedBytes += block[kSumField + k];
            std::memset(block + kSumField, 0, 4);
        }
        for (unsigned char b : block)
            total += b;
    }
    *sum = stored;
    return total - storedBytes == stored;
}

int CheckExistVexo2() { return checkAddin(AddinVexo2, "\\\\fls0\\vexo2.Q2E"); }
int CheckExistQuarkel() { return checkAddin(AddinQuarkel, "\\\\fls0\\quarkel.Q2E"); }
int QDP_CheckExistVexo2() { return CheckExistVexo2(); }
int QDP_CheckExistQuarkel() { return CheckExistQuarkel(); }
