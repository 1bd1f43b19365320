/*
 * Gathers the names of the folders the mode allows, sorts them by byte value, so "Z" comes before
 * "a", and copies them into the caller's cleared array.
 */
#include "apps/storage/FolderDispList.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/storage/MCSStore.h"

namespace {

// Skips numbers without a record or with an empty name, so gaps leave no blank entries.
void addFolder(std::vector<std::string>& names, int number) {
    MCSFolderRecord* record = nullptr;
    if (GetFolderManagementAdr(number, &record) || !record || !record->name[0]) return;
    // The length is bounded because a name may fill its field without a terminator.
    names.emplace_back(reinterpret_cast<const char*>(record->name),
                       strnlen(reinterpret_cast<const char*>(record->name), sizeof record->name));
}

} // namespace

int MakeFolderDispList(_FOLDERDISPLISTSTRUCT* list, unsigned short mode) {
    if (!list) return 0;
    // Cleared before the memory check, so a return of 0 still leaves a valid empty list.
    std::memset(list, 0, sizeof(_FOLDERDISPLISTSTRUCT) * kFolderDispListEntries);
    if (!MCSGetMCSTopAddress()) return 0;
    std::vector<std::string> names;
    if (mode == 2) {
        for (int level = 1; level <= MCS_LOCAL_LEVEL_MAX; ++level) addFolder(names, MCS_FOLDER_LOCAL_BASE + level);
    } else {
        for (int n = MCS_FOLDER_MAIN; n <= MCS_FOLDER_LAST_USER; ++n) addFolder(names, n);
        if (mode == 1) addFolder(names, MCS_FOLDER_LIBRARY);
    }
    std::sort(names.begin(), names.end());
    // "library" beside 88 folders would be one entry too many: the last
    // entry stays the end of the list.
    const int count = std::min<int>(static_cast<int>(names.size()), kFolderDispListEntries - 1);
    // Copies no terminator; the zeros from the memset end each name.
    for (int i = 0; i < count; ++i) std::memcpy(list[i].name, names[i].data(), names[i].size());
    return count;
}
