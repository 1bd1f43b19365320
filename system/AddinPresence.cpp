#include "system/AddinPresence.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "core/storage/StorageAPI.h"

namespace {

constexpr int kBlock = 4096;
constexpr int kSumField = 32;
constexpr int kSizeField = 92;
constexpr int kHeaderBytes = kSizeField + 4;

AddinExpectation gExpected[2];

constexpr int kNameField = 16;
constexpr int kNameBytes = 16;
constexpr int kSpareField = 36;

void put32(std::vector<unsigned char>& f, size_t at, uint32_t v) {
    for (int k = 0; k < 4; ++k)
        f[at + k] = static_cast<unsigned char>(v >> (24 - 8 * k));
}

uint32_t byteSum(uint32_t v) { return (v >> 24) + (v >> 16 & 0xFF) + (v >> 8 & 0xFF) + (v & 0xFF); }

uint32_t bigEndian32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           p[3];
}

std::vector<StorageChar> driveUnits(const char* bytes) {
    std::vector<StorageChar> units;
    for (const char* p = bytes; *p; ++p)
        units.push_back(static_cast<unsigned char>(*p));
    units.push_back(0);
    return units;
}

int checkAddin(AddinKind kind, const char* path) {
    const std::vector<StorageChar> units = driveUnits(path);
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

std::vector<unsigned char> MakeAddinFile(std::string_view name, std::string_view payload) {
    std::vector<unsigned char> f(kHeaderBytes + payload.size(), 0);
    static const char kTag[] = "QDADDIN";
    std::memcpy(f.data(), kTag, sizeof kTag - 1);
    for (size_t i = 0; i < name.size() && i < kNameBytes; ++i)
        f[kNameField + i] = static_cast<unsigned char>(name[i]);
    if (!payload.empty())
        std::memcpy(f.data() + kHeaderBytes, payload.data(), payload.size());
    put32(f, kSizeField, static_cast<uint32_t>(f.size()));
    // The check wants S with (sum of the other bytes) - bytes(S) == S, which
    // not every total allows: the spare byte moves the total until one does.
    for (int spare = 0; spare < 256; ++spare) {
        f[kSpareField] = static_cast<unsigned char>(spare);
        put32(f, kSumField, 0);
        uint32_t rest = 0;
        for (unsigned char b : f)
            rest += b;
        for (uint32_t s = rest > 1020 ? rest - 1020 : 0; s <= rest; ++s)
            if (s + byteSum(s) == rest) {
                put32(f, kSumField, s);
                return f;
            }
    }
    return f;  // not reached: some spare value always fits
}

int ProvideAddinFile(AddinKind kind, const char* drivePath, const std::vector<unsigned char>& contents) {
    if (contents.size() < static_cast<size_t>(kHeaderBytes))
        return DFILE_ERR_ARGUMENT;
    gExpected[kind] = {static_cast<uint32_t>(contents.size()), bigEndian32(contents.data() + kSumField)};
    const std::vector<StorageChar> units = driveUnits(drivePath);
    StorageAPI storage;
    const int existing = storage.Dfile_OpenFile(units.data(), 1);
    if (existing >= 0) {
        storage.Dfile_CloseFile(existing);
        return 0;
    }
    int size = 0;
    if (const int created = storage.Dfile_CreateEntry(units.data(), 1, &size))
        return created == DFILE_ERR_EXISTS ? 0 : created;
    const int h = storage.Dfile_OpenFile(units.data(), 2);
    if (h < 0) {
        storage.Dfile_DeleteEntry(units.data());
        return h;
    }
    const int n = static_cast<int>(contents.size());
    const int written = storage.Dfile_WriteFile(h, contents.data(), n);
    const int closed = storage.Dfile_CloseFile(h);
    // A cut file would never pass the check: none is better than that.
    if (written != n || closed < 0) {
        storage.Dfile_DeleteEntry(units.data());
        return written < 0 ? written : DFILE_ERR_FULL;
    }
    return 0;
}

int CheckExistVexo2() { return checkAddin(AddinVexo2, "\\\\fls0\\vexo2.Q2E"); }
int CheckExistQuarkel() { return checkAddin(AddinQuarkel, "\\\\fls0\\quarkel.Q2E"); }
int QDP_CheckExistVexo2() { return CheckExistVexo2(); }
int QDP_CheckExistQuarkel() { return CheckExistQuarkel(); }
