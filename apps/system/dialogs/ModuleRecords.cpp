/*
 * A fixed table of 26 records is read by zero-based position, which is not the record's id. Names
 * are looked up through the message table at the time of the call, so they follow the current
 * language, while the record itself is copied out unchanged. The picture does not depend on the
 * index: a valid request gets the address of one shared block, filled on first use.
 */
#include "apps/system/dialogs/ModuleRecords.h"

#include <cstring>

#include "system/Messages.h"

namespace {

// Packs as the record's version field expects: version(1, 2) gives 0x00020001.
constexpr uint32_t version(uint32_t major, uint32_t minor) { return major | (minor << 16); }
// The day sits in the top byte, so packed dates do not sort by time. date(2003, 2, 3) gives
// 0x030207D3.
constexpr uint32_t date(uint32_t y, uint32_t m, uint32_t d) { return y | (m << 16) | (d << 24); }

// Callers address rows by position, so reordering them changes what an index means. Index 4, for
// instance, is id 201 with message 0, so 0 is a real message number here. The bounds checks and
// GetModuleNum repeat the 26 and must change with the table.
constexpr ModuleRecord kModules[26] = {
    {207, 20, version(1, 0), date(2003, 2, 3)},    {209, 23, version(1, 0), date(2003, 2, 3)},
    {211, 25, version(1, 1), date(2003, 7, 1)},    {222, 33, version(1, 0), date(2003, 2, 3)},
    {201, 0, version(1, 2), date(2004, 4, 1)},     {206, 9, version(1, 2), date(2004, 4, 1)},
    {204, 19, version(1, 1), date(2003, 7, 1)},    {208, 22, version(1, 0), date(2003, 2, 3)},
    {212, 26, version(1, 1), date(2003, 7, 1)},    {203, 1, version(1, 2), date(2004, 4, 1)},
    {225, 1362, version(1, 0), date(2003, 2, 3)},  {217, 7, version(1, 0), date(2003, 2, 3)},
    {220, 10, version(1, 0), date(2003, 2, 3)},    {214, 28, version(1, 1), date(2003, 7, 1)},
    {213, 27, version(1, 0), date(2003, 2, 3)},    {215, 29, version(1, 0), date(2003, 2, 3)},
    {210, 24, version(1, 0), date(2003, 2, 3)},    {216, 30, version(1, 0), date(2003, 2, 3)},
    {228, 1416, version(1, 0), date(2004, 4, 1)},  {227, 1513, version(1, 0), date(2004, 4, 1)},
    {229, 1514, version(1, 0), date(2004, 4, 1)},  {221, 31, version(1, 1), date(2003, 7, 1)},
    {218, 262, version(1, 0), date(2003, 2, 3)},   {205, 21, version(1, 1), date(2003, 7, 1)},
    {226, 34, version(1, 0), date(2003, 2, 3)},    {230, 1409, version(1, 0), date(2004, 4, 1)},
};

// The block is handed out by address only; its content is a plain frame.
const unsigned char* pictureBlock() {
    static unsigned char block[kModuleRecordPictureBytes] = {};
    static bool filled = false;
    if (!filled) {
        // Bytes 0-7 and 344-351 become 0xFF. Between them every eighth byte, 8, 16 and so on up to
        // 336, becomes 0x80 and the rest stay 0.
        for (int i = 0; i < kModuleRecordPictureBytes; ++i)
            block[i] = static_cast<unsigned char>(i < 8 || i >= kModuleRecordPictureBytes - 8 ? 0xFF : (i % 8 == 0 ? 0x80 : 0));
        filled = true;
    }
    return block;
}

} // namespace

int GetModuleNum() { return 26; }

const char* GetModuleName(int index) {
    if (index < 0 || index >= 26)
        return nullptr;
    return GetLang(static_cast<int>(kModules[index].name));
}

void GetModuleVersion(int index, ModuleRecord* record, const unsigned char** picture) {
    // An index outside the table leaves both outputs untouched, so a caller must not read them
    // without a valid index.
    if (index < 0 || index >= 26)
        return;
    if (record)
        std::memcpy(record, &kModules[index], sizeof(ModuleRecord));
    if (picture)
        *picture = pictureBlock();
}
