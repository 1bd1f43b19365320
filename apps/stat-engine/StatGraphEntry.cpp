// Reading and writing one 60-byte StatGraph entry of "STATSYS" and its
// flag word. Integers are in host order, names 8 zero-padded bytes.
#include <cstdint>
#include <cstring>

#include "apps/stat-engine/StatRecords.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSVariables.h"

namespace {

const char kSeSystem[] = "system";
const char kSeStatSys[] = "STATSYS";
// Entries follow a 4-byte head, which holds the 16-bit entry count at offset 0 and a 16-bit flag
// word at offset 2.
constexpr uint32_t kSeEntrySize = 60;

// A stored name of 8 bytes has no terminator, so the target needs 9 bytes and gets its own.
void seCopyName(char* to, const unsigned char* from) {
    std::memcpy(to, from, 8);
    to[8] = 0;
}

void sePutName(unsigned char* to, const char* from) {
    std::memset(to, 0, 8);
    std::memcpy(to, from, std::strlen(from) > 8 ? 8 : std::strlen(from));
}

// The record's bytes and the number of entries it really holds: its stated
// count, cut to what its size can carry. -1 when it is missing.
int seFindRecord(unsigned char** data, int* entries) {
    uint32_t size = 0;
    if (const int e = BMCSSearchVariable(kSeSystem, kSeStatSys, nullptr, nullptr, data, &size))
        return e;
    int16_t count = 0;
    if (size >= 2)
        std::memcpy(&count, *data, 2);
    // The size test keeps the unsigned subtraction from wrapping. A record of 364 bytes fits (364
    // - 4) / 60 = 6 entries, so a stated count of 10 is cut to 6.
    const int fit = size < 4 ? 0 : static_cast<int>((size - 4) / kSeEntrySize);
    *entries = count < 0 ? 0 : (count < fit ? count : fit);
    return 0;
}

} // namespace

void StatMCSSystemData::Init() {
    draw = 0;
    type = 1;
    std::strcpy(xFolder, kSeSystem);
    std::strcpy(yFolder, kSeSystem);
    std::strcpy(fFolder, kSeSystem);
    const char list1[3] = {'\xE4', '\x5D', 0}, list2[3] = {'\xE4', '\x5E', 0};
    std::strcpy(xName, list1);
    std::strcpy(yName, list2);
    fName[0] = 0;
    mark = 1;
}

// An entry out of range gives -1 and the defaults of Init, while an error finding the record
// returns at once and leaves the members unchanged.
int StatMCSSystemData::ReadMCS(int entry) {
    unsigned char* data = nullptr;
    int entries = 0;
    if (const int e = seFindRecord(&data, &entries))
        return e;
    if (entry < 0 || entry >= entries) {
        Init();
        return -1;
    }
    // Entry 2 starts at 4 + 60 * 2 = 124.
    const unsigned char* p = data + 4 + kSeEntrySize * static_cast<uint32_t>(entry);
    uint32_t word = 0;
    std::memcpy(&word, p, 4);
    // Any nonzero word reads as 1, and SaveMCS writes only 0 or 1 back.
    draw = word != 0 ? 1 : 0;
    std::memcpy(&type, p + 4, 4);
    seCopyName(xFolder, p + 8);
    seCopyName(xName, p + 16);
    seCopyName(yFolder, p + 24);
    seCopyName(yName, p + 32);
    seCopyName(fFolder, p + 40);
    seCopyName(fName, p + 48);
    std::memcpy(&mark, p + 56, 4);
    return 0;
}

// Replaces one existing entry in place; it neither adds entries nor creates the record. The
// offsets must match those in ReadMCS.
int StatMCSSystemData::SaveMCS(int entry) const {
    unsigned char* data = nullptr;
    int entries = 0;
    if (const int e = seFindRecord(&data, &entries))
        return e;
    if (entry < 0 || entry >= entries)
        return -1;
    // Zeroed first, so no undefined bytes can reach storage.
    unsigned char bytes[kSeEntrySize] = {};
    const uint32_t on = draw ? 1 : 0;
    std::memcpy(bytes, &on, 4);
    std::memcpy(bytes + 4, &type, 4);
    sePutName(bytes + 8, xFolder);
    sePutName(bytes + 16, xName);
    sePutName(bytes + 24, yFolder);
    sePutName(bytes + 32, yName);
    sePutName(bytes + 40, fFolder);
    sePutName(bytes + 48, fName);
    std::memcpy(bytes + 56, &mark, 4);
    return BMCSOverWriteData(kSeSystem, kSeStatSys, 4 + kSeEntrySize * static_cast<uint32_t>(entry), kSeEntrySize, bytes);
}

bool StatMCSSystemDataFlags::IsSelectedGraphFunc() {
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable(kSeSystem, kSeStatSys, nullptr, nullptr, &data, &size) != 0 || size < 4)
        return false;
    // Either byte of the flag word may be set, so the test doesn't depend on byte order.
    return data[2] != 0 || data[3] != 0;
}

bool StatMCSSystemDataFlags::GraphFuncSelected(bool on) {
    uint32_t size = 0;
    if (BMCSSearchVariable(kSeSystem, kSeStatSys, nullptr, nullptr, nullptr, &size) != 0 || size < 4)
        return false;
    // Two bytes written at offset 2 leave the entry count before them and the entries after them
    // unchanged.
    const int16_t word = on ? 1 : 0;
    return BMCSOverWriteData(kSeSystem, kSeStatSys, 2, 2, &word) == 0;
}
