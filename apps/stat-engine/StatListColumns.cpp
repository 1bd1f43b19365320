// The list editor's columns in "LISTSYS": which list each of the 99
// columns shows, and the highest column in use.
#include <cstdint>
#include <cstring>

#include "apps/stat-engine/StatRecordNames.h"
#include "apps/stat-engine/StatRecords.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"
#include "numbers/QDStringFunctions.h"

namespace {

const char kLcListSys[] = "LISTSYS";
// A 4-byte count and 99 entries of 16 bytes, 4 + 99 * 16 = 1588; each entry is an 8-byte folder
// followed by an 8-byte name.
constexpr uint32_t kLcListSysSize = 1588;
constexpr int kLcColumns = 99;

// The record's bytes when it has its full size; a damaged one counts as
// missing, so no column is read past its end.
unsigned char* lcListSys() {
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable(statrec::kSystem, kLcListSys, nullptr, nullptr, &data, &size) != 0 || size != kLcListSysSize)
        return nullptr;
    return data;
}

int32_t lcCount(const unsigned char* data) {
    int32_t n;
    std::memcpy(&n, data, 4);
    return n;
}

void lcSetCount(int32_t n) { BMCSOverWriteData(statrec::kSystem, kLcListSys, 0, 4, &n); }

// Column 1 starts at 4, just after the count, and column 99 at 1572, so its 16 bytes end exactly
// at 1588.
uint32_t lcFolderAt(int column) { return 16u * static_cast<uint32_t>(column) - 12; }

// The stored names of a column, whatever they name.
bool lcRawNames(int column, char* folder, char* name) {
    const unsigned char* data = lcListSys();
    if (!data || column < 1 || column > kLcColumns)
        return false;
    statrec::CopyName(folder, data + lcFolderAt(column));
    statrec::CopyName(name, data + lcFolderAt(column) + 8);
    return true;
}

bool lcIsList(const char* folder, const char* name) {
    unsigned char type = 0;
    return BMCSSearchVariable(folder, name, &type, nullptr, nullptr, nullptr) == 0 && type == MCS_TYPE_LIST;
}

} // namespace

// Only the size is checked, so an existing record of 1588 bytes is kept whatever its columns hold.
bool DispListData::MakeMCS() {
    uint32_t size = 0;
    if (BMCSSearchVariable(statrec::kSystem, kLcListSys, nullptr, nullptr, nullptr, &size) == 0 && size == kLcListSysSize)
        return true;
    unsigned char record[kLcListSysSize] = {};
    const int32_t six = 6;
    std::memcpy(record, &six, 4);
    for (int c = 1; c <= 6; ++c) {
        char list[3];
        statrec::SystemListName(c, list);
        statrec::PutName(record + lcFolderAt(c), statrec::kSystem);
        statrec::PutName(record + lcFolderAt(c) + 8, list);
    }
    // An item of another size may carry a type that refuses replacing.
    BMCSDeleteVariable(statrec::kSystem, kLcListSys);
    return BMCSCreateVariable(statrec::kSystem, kLcListSys, MCS_TYPE_MEM, kLcListSysSize, record) == 0;
}

bool DispListData::ReMakeMCS() {
    // Without the deletion MakeMCS would find a record of the right size and keep it.
    BMCSDeleteVariable(statrec::kSystem, kLcListSys);
    return MakeMCS();
}

// On true the buffers are not filled; the caller has to read the names from the record. On false,
// columns outside 1 to 6 get empty names.
bool DispListData::GetListNameNoMCS(int column, char* folder, char* name) {
    if (MakeMCS())
        return true;
    folder[0] = name[0] = 0;
    if (column >= 1 && column <= 6) {
        std::strcpy(folder, statrec::kSystem);
        statrec::SystemListName(column, name);
    }
    return false;
}

bool DispListData::GetListName(int column, char* folder, char* name, bool* locked) {
    folder[0] = name[0] = 0;
    if (locked)
        *locked = false;
    if (column < 1 || column > kLcColumns)
        return false;
    const unsigned char* data = lcListSys();
    if (!data || lcCount(data) >= 100) {
        if (!GetListNameNoMCS(column, folder, name))
            return true; // the defaults stand in for a record that cannot be made
    }
    // Looks the record up afresh, because data was fetched before GetListNameNoMCS may have
    // created the record.
    if (!lcRawNames(column, folder, name))
        return false;
    // Only the folder has to exist here, so a column can still name a list that is gone. With
    // locked given, a failed attribute read gives false as well.
    if (!name[0] || !folder[0] || BMCSSearchFolder(folder, nullptr, nullptr) != 0)
        return false;
    if (locked) {
        unsigned char attr = 0;
        if (BMCSGetVariableAttribute(folder, name, &attr) != 0)
            return false;
        *locked = (attr & 1) != 0;
        if (!*locked)
            *locked = LockCheck(folder, name);
    }
    return true;
}

bool DispListData::SetListName(int column, const char* folder, const char* name) {
    unsigned char* data = lcListSys();
    if (!data || column < 1 || column > kLcColumns)
        return false;
    unsigned char bytes[16];
    statrec::PutName(bytes, folder);
    statrec::PutName(bytes + 8, name);
    if (BMCSOverWriteData(statrec::kSystem, kLcListSys, lcFolderAt(column), 16, bytes) != 0)
        return false;
    // The count only rises here: from 6, setting column 9 makes it 9 and setting column 3 leaves
    // it. DelListMCS lowers it.
    if (lcCount(data) < column)
        lcSetCount(column);
    return true;
}

void DispListData::DelListMCS(int column) {
    const unsigned char* data = lcListSys();
    if (!data || column < 1 || column > kLcColumns || column > lcCount(data))
        return;
    const unsigned char zeros[16] = {};
    BMCSOverWriteData(statrec::kSystem, kLcListSys, lcFolderAt(column), 16, zeros);
    if (column != lcCount(data))
        return;
    // The highest column was cleared, so the count falls to the next lower one that GetListName
    // accepts: with 6 cleared, 5 empty and 4 in use it becomes 4, and it becomes 0 when none is
    // left.
    int highest = column - 1;
    char folder[9], name[9];
    while (highest > 0 && !GetListName(highest, folder, name))
        --highest;
    lcSetCount(highest);
}

int DispListData::NowMaxList() {
    const unsigned char* data = lcListSys();
    return data ? lcCount(data) : 0;
}

bool DispListData::Check() {
    bool cleared = false;
    for (int c = 1; c <= kLcColumns; ++c) {
        char folder[9], name[9];
        // The raw names are used because GetListName rejects a column whose folder is gone, and
        // just such a column has to be cleared.
        if (!lcRawNames(c, folder, name) || (!folder[0] && !name[0]))
            continue;
        // Columns above the count are never cleared, so never reported.
        if (!SearchName(folder, name) && c <= NowMaxList()) {
            // This may lower the count, which is why NowMaxList is asked again for each column.
            DelListMCS(c);
            cleared = true;
        }
    }
    return cleared;
}

bool DispListData::SearchName(const char* folder, const char* name) { return lcIsList(folder, name); }

// Stricter than GetListName, as the variable itself must exist and be a list.
bool DispListData::SearchName(int column) {
    char folder[9], name[9];
    return GetListName(column, folder, name) && lcIsList(folder, name);
}

bool DispListData::LockCheck(const char* folder, const char* name) {
    // In "system" the name alone decides: list1 to list6 count as open and all other names as
    // locked, whatever their attribute.
    if (QD_StringCmpi(folder, statrec::kSystem) == 0)
        return !statrec::IsSystemList(name);
    unsigned char attr = 0;
    if (BMCSGetVariableAttribute(folder, name, &attr) != 0)
        return false;
    return (attr & 1) != 0;
}

bool DispListData::LockCheck(int column) {
    char folder[9], name[9];
    bool locked = false;
    if (!GetListName(column, folder, name, &locked))
        return false;
    // GetListName returns with locked still false when it falls back to the default names, so the
    // check by name is repeated here.
    return locked || LockCheck(folder, name);
}
