/*
 * Stores small settings as items of one main-memory folder and reads them back, with a default
 * where an item is absent. Most are four-byte numbers written high byte first, and their readers
 * accept either byte order. The imaginary letter and the Ans echo also pass through a cache that
 * their setters fill, so main memory is normally read once until ResetModeFlags.
 */
#include "apps/shared/PersonalSettings.h"

#include <cstdint>
#include <cstring>

#include "core/storage/MCSData.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "system/OsHooks.h"

namespace {

constexpr char kFolder[] = "@REV3";

// Kept values, -1 until known; calculator thread only.
struct PersonalSettingsCache {
    int fontSet = -1;
    int imaginaryChar = -1;
    int echoAns = -1;
};

PersonalSettingsCache& cache() {
    static PersonalSettingsCache c;
    return c;
}

uint32_t UtlSwapDword(uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0xFF00) | ((v << 8) & 0xFF0000) | (v << 24);
}

// The stored word as the host reads it; false when there is no such item.
bool readWord(const char* name, uint32_t* word) {
    if (!MCSGetMCSTopAddress())
        return false;
    unsigned char bytes[4];
    if (BMCSReadData(kFolder, name, 0, 4, bytes) != 0)
        return false;
    // The bytes are taken in host order, so on a little-endian host an item stored as 00 00 00 01
    // arrives as 0x01000000; callers must allow for that.
    std::memcpy(word, bytes, 4);
    return true;
}

// Overwrites the item, or makes it (also in place of one too short).
int storeBytes(const char* name, const void* bytes, uint32_t size) {
    // Overwriting comes first because it fails when the item is absent or too short; only then is
    // the item created, and that call's error is the result.
    if (BMCSOverWriteData(kFolder, name, 0, size, bytes) == 0)
        return 0;
    return BMCSCreateVariable(kFolder, name, MCS_TYPE_MEM, size, bytes);
}

int storeBigEndian(const char* name, int v) {
    const uint32_t u = static_cast<uint32_t>(v);
    const unsigned char bytes[4] = {static_cast<unsigned char>(u >> 24), static_cast<unsigned char>(u >> 16),
                                    static_cast<unsigned char>(u >> 8), static_cast<unsigned char>(u)};
    return storeBytes(name, bytes, 4);
}

// A stored 0 or 1 in either byte order; anything else reads as 0.
int zeroOrOne(uint32_t word) {
    if (word < 2)
        return static_cast<int>(word);
    return word == 0x01000000u ? 1 : 0;
}

// The kept value, or the item read (fallback when absent). Nothing is kept
// while there is no main memory, so a later one is still read.
int cachedFlag(int& kept, const char* name, int fallback) {
    // A value given to a setter also ends here, without a read.
    if (kept >= 0)
        return kept;
    if (!MCSGetMCSTopAddress())
        return fallback;
    uint32_t word = 0;
    kept = readWord(name, &word) ? zeroOrOne(word) : fallback;
    return kept;
}

} // namespace

int SetSoftkeyType(int type) { return storeBigEndian("softkey", type); }

int GetSoftkeyType() {
    // The USA model has a fixed layout, so a stored one is ignored.
    if (ModelTypeUSA())
        return 4;
    uint32_t word = 0;
    if (!readWord("softkey", &word))
        return 1;
    if (word >= 1 && word <= 4)
        return static_cast<int>(word);
    // A stored 00 00 00 03 read as 0x03000000 is out of range until swapped, which gives 3.
    const uint32_t swapped = UtlSwapDword(word);
    return swapped >= 1 && swapped <= 4 ? static_cast<int>(swapped) : 1;
}

int IsSoftKeyData(int v) { return v >= 1 && v <= 4 ? 1 : 0; }

int SetImaginaryCharInfo(int v) {
    // The cache is set before the store, so the new value holds for this run even if the store
    // fails.
    cache().imaginaryChar = v;
    return storeBigEndian("imgchar", v);
}

int GetImaginaryCharInfo() { return cachedFlag(cache().imaginaryChar, "imgchar", 0); }

unsigned short GetImaginaryChar() { return GetImaginaryCharInfo() ? 0xEEAF : 0xEE01; }

int SetEchoAns(int v) {
    cache().echoAns = v;
    return storeBigEndian("echoans", v);
}

int GetEchoAns() { return cachedFlag(cache().echoAns, "echoans", 1); }

int SetFontInfo(int v) {
    cache().fontSet = v;
    return storeBigEndian("fontset", v);
}

int GetFontInfo() {
    if (cache().fontSet == -1)
        cache().fontSet = 0;
    return cache().fontSet;
}

int SetPowerSaveMode(int mode) {
    // Unlike the other numbers this one is stored in host byte order, and GetPowerSaveMode returns
    // it unswapped; change both together.
    const int32_t native = mode;
    const int result = storeBytes("pow_save", &native, 4);
    SetDramOFFTime(mode == 6 ? 1 : 0);
    return result;
}

int GetPowerSaveMode() {
    uint32_t word = 0;
    return readWord("pow_save", &word) ? static_cast<int>(word) : 3;
}

int SetModeFlag(const char* name, int v) { return storeBigEndian(name, v); }

int GetModeFlagEx(const char* name) {
    uint32_t word = 0;
    return readWord(name, &word) ? zeroOrOne(word) : -1;
}

int GetModeFlag() { return 0; }

int GetIconData(unsigned char* buffer) { return BMCSReadData(kFolder, "ICONBOOT", 0, 8, buffer); }

int SetIconData(const unsigned char* buffer) { return BMCSOverWriteData(kFolder, "ICONBOOT", 0, 8, buffer); }

void ResetModeFlags() {
    cache().fontSet = -1;
    cache().imaginaryChar = -1;
    cache().echoAns = -1;
}
