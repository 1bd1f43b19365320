// The table of the system's 26 application windows: id, name message,
// version and date, and its accessors.
#pragma once

#include <cstdint>

struct ModuleRecord {
    int32_t id;
    uint32_t name;    // a message number
    uint32_t version; // major in the low 16 bits, minor in the high 16 bits
    uint32_t date;    // year in bits 0-15, month in bits 16-23, day in bits 24-31
};
static_assert(sizeof(ModuleRecord) == 16, "a module record is 16 bytes");

// 26.
int GetModuleNum();
// The name of record index 0-25 in the current language; null for 26 and
// for any index outside the table.
const char* GetModuleName(int index);
// Copies record index into record and hands out the built-in picture
// block, each when its pointer is not null; nothing for an index outside
// 0-25.
void GetModuleVersion(int index, ModuleRecord* record, const unsigned char** picture);
// The size of the built-in picture block.
constexpr int kModuleRecordPictureBytes = 352;
