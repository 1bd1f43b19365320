/*
 * Creates, replaces and reads three records of "system": the StatGraph settings, the last
 * calculation's type and flags, and one stored real. Writers first search for the record and keep
 * it or overwrite it in place when it has the expected form; otherwise they delete it and create
 * it again. Readers check the size before copying and fall back to 0 or false. Apart from the name
 * buffers of listName, nothing is held between calls but the records themselves.
 */
#include "apps/stat-engine/StatRecords.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "apps/shared/registry/Registry.h"
#include "core/storage/ClibMarks.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"

namespace {

const char kSystem[] = "system";
constexpr uint32_t kEntrySize = 60;

void put32(unsigned char* p, uint32_t v) { std::memcpy(p, &v, 4); }

void putName(unsigned char* p, const char* name) {
    std::memset(p, 0, 8);
    std::memcpy(p, name, std::strlen(name) > 8 ? 8 : std::strlen(name));
}

// Each list has its own static buffer, so a result stays intact when another name is asked for; n
// must be 1 to 6.
const char* listName(int n) {
    static char names[6][3];
    names[n - 1][0] = static_cast<char>(0xE4);
    names[n - 1][1] = static_cast<char>(0x5C + n);
    names[n - 1][2] = 0;
    return names[n - 1];
}

} // namespace

int StatMCSSystemData::NewMCS(int count) {
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable(kSystem, "STATSYS", nullptr, nullptr, &data, &size) == 0 && size >= 2) {
        int16_t have;
        std::memcpy(&have, data, 2);
        // Only the count is compared, so existing settings survive the call.
        if (have == count)
            return 0;
    }
    // A record of another count is replaced.
    BMCSDeleteVariable(kSystem, "STATSYS");
    // Ten entries, for example, need 4 + 60 * 10 = 604 bytes.
    const uint32_t bytes = 4 + kEntrySize * static_cast<uint32_t>(count);
    std::vector<unsigned char> record(bytes, 0);
    const auto n = static_cast<int16_t>(count);
    std::memcpy(record.data(), &n, 2);
    for (int i = 0; i < count; ++i) {
        unsigned char* e = record.data() + 4 + kEntrySize * static_cast<uint32_t>(i);
        // Only entry 1 has 1 in its first word; the second word is 0 for entry 0 and 1 for the
        // others.
        put32(e, i == 1 ? 1 : 0);
        put32(e + 4, i == 0 ? 0 : 1);
        putName(e + 8, kSystem);
        putName(e + 16, listName(1));
        putName(e + 24, kSystem);
        putName(e + 32, listName(2));
        // The 8 bytes at offset 48 stay zero, so the third list has a folder but no name.
        putName(e + 40, kSystem);
        put32(e + 56, 1);
    }
    return BMCSCreateVariable(kSystem, "STATSYS", MCS_TYPE_MEM, bytes, record.data());
}

int StatMCSSystemData::ReMakeMCS(int count) {
    // Otherwise NewMCS would keep a record that has the same count.
    BMCSDeleteVariable(kSystem, "STATSYS");
    return NewMCS(count);
}

bool StatCalcData::SetCalcType(int type, int flags) {
    unsigned char record[8];
    put32(record, static_cast<uint32_t>(type));
    put32(record + 4, static_cast<uint32_t>(flags));
    // A record of another size or type is replaced, never patched.
    unsigned char kind = 0;
    uint32_t size = 0;
    if (BMCSSearchVariable(kSystem, "STATCALC", &kind, nullptr, nullptr, &size) == 0 && kind == MCS_TYPE_MEM &&
        size == sizeof record)
        return BMCSOverWriteData(kSystem, "STATCALC", 0, sizeof record, record) == 0;
    BMCSDeleteVariable(kSystem, "STATCALC");
    return BMCSCreateVariable(kSystem, "STATCALC", MCS_TYPE_MEM, sizeof record, record) == 0;
}

namespace {

// Word i of "STATCALC", 0 when the record is missing or too short.
int calcWord(uint32_t i) {
    unsigned char* data = nullptr;
    uint32_t size = 0;
    // Word 1 needs 8 bytes, so a 4-byte record still gives its type but 0 for the flags.
    if (BMCSSearchVariable(kSystem, "STATCALC", nullptr, nullptr, &data, &size) != 0 || size < 4 * (i + 1))
        return 0;
    int32_t word;
    std::memcpy(&word, data + 4 * i, 4);
    return word;
}

} // namespace

// A missing record reads the same as one written by NoCalc.
int StatCalcData::GetCalcType() { return calcWord(0); }
int StatCalcData::GetCalcFlag() { return calcWord(1); }

unsigned StatCalcData::GetFileSize() { return Registry::SizeFile(kSystem, "STATCALC"); }
void StatCalcData::SetLinkFlag() { ClibVariableSelectOn(kSystem, "STATCALC"); }

// A 12-byte real is overwritten in place; a variable of any other type or size is deleted first.
bool SystemStatOBCDdata::SetData(const obcd* value) {
    unsigned char type = 0;
    uint32_t size = 0;
    if (BMCSSearchVariable(kSystem, "STATANS", &type, nullptr, nullptr, &size) == 0 && type == MCS_TYPE_REAL &&
        size == 12)
        return BMCSOverWriteData(kSystem, "STATANS", 0, 12, value->b) == 0;
    BMCSDeleteVariable(kSystem, "STATANS");
    return BMCSCreateVariable(kSystem, "STATANS", MCS_TYPE_REAL, 12, value->b) == 0;
}

// On false *value is left as it was.
bool SystemStatOBCDdata::GetData(obcd* value) {
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable(kSystem, "STATANS", &type, nullptr, &data, &size) != 0 || type != MCS_TYPE_REAL ||
        size < 12)
        return false;
    std::memcpy(value->b, data, 12);
    return true;
}

void SystemStatOBCDdata::DelFile() { BMCSDeleteVariable(kSystem, "STATANS"); }
unsigned SystemStatOBCDdata::GetFileSize() { return Registry::SizeFile(kSystem, "STATANS"); }
void SystemStatOBCDdata::SetLinkFlag() { ClibVariableSelectOn(kSystem, "STATANS"); }
