/*
 * Gathers the user functions of all folders into one flat table of fixed-size entries.
 * CatalogueUserFuncProcess takes the folder names, counts the functions to size the buffer, then
 * lets ClibGetTypeValListFolder write one folder after another at a moving position. Both passes
 * must see the same main memory, since the buffer has room for just what the first pass counted.
 */
#include "apps/system/UserFunctionList.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/storage/ClibFolders.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"

namespace {

constexpr unsigned char kFunctionType = 72;
constexpr int kMostPerFolder = 300;

std::string nameOf(const unsigned char* name8) {
    return std::string(reinterpret_cast<const char*>(name8), strnlen(reinterpret_cast<const char*>(name8), 8));
}

// The folders of main memory in record order.
std::vector<std::string> folderNames() {
    std::vector<std::string> names;
    for (int n = 1; n <= MCS_FOLDER_COUNT; ++n) {
        MCSFolderRecord* record = nullptr;
        if (GetFolderManagementAdr(n, &record) == 0 && record && record->name[0])
            names.push_back(nameOf(record->name));
    }
    return names;
}

} // namespace

int ClibGetTypeValListFolder(const unsigned char* folder, unsigned char type, unsigned char* out) {
    MCSFolderRecord* record = nullptr;
    unsigned char number = 0;
    if (!folder || BMCSSearchFolder(folder, &record, &number) != 0 || !record)
        return 0;
    unsigned char current[9] = {};
    MCSFolderRecord* currentRecord = nullptr;
    unsigned char currentNumber = 0;
    BMCSGetCurrentFolder(current, &currentRecord, &currentNumber);
    std::string prefix;
    if (std::strncmp(reinterpret_cast<const char*>(current), reinterpret_cast<const char*>(folder), 8) != 0)
        prefix = nameOf(folder) + "\\";
    // Names come back packed in steps of 9 bytes, so name i starts at 9 * i; the buffer has room
    // for one name beyond the 300.
    std::vector<unsigned char> names(9 * kMostPerFolder + 9, 0);
    const int count = ClibGetTypeValList(folder, type, names.data());
    for (int i = 0; i < count; ++i) {
        // A folder and a name have at most 8 bytes each, so the longest text is 8 + 1 + 8 = 17
        // bytes and the cut at 18 leaves it whole.
        const std::string text = (prefix + nameOf(&names[9 * i])).substr(0, kUserFunctionEntrySize - 1);
        unsigned char* entry = out + kUserFunctionEntrySize * i;
        std::memset(entry, 0, kUserFunctionEntrySize);
        std::memcpy(entry, text.data(), text.size());
    }
    return count;
}

char* CatalogueUserFuncProcess() {
    const std::vector<std::string> folders = folderNames();
    size_t total = 0;
    for (const std::string& f : folders) {
        const int n = ClibGetTypeCount(f.c_str(), kFunctionType);
        total += static_cast<size_t>(n < kMostPerFolder ? n : kMostPerFolder);
    }
    // calloc zeroes the one extra entry, which becomes the end mark; without functions the list is
    // that entry alone.
    auto* list = static_cast<unsigned char*>(std::calloc(total + 1, kUserFunctionEntrySize));
    if (!list)
        return nullptr;
    unsigned char* position = list;
    for (const std::string& f : folders) {
        unsigned char name[9] = {};
        // The names from folderNames have at most 8 bytes, so the ninth byte stays the terminator.
        std::memcpy(name, f.data(), f.size());
        position += kUserFunctionEntrySize * ClibGetTypeValListFolder(name, kFunctionType, position);
    }
    return reinterpret_cast<char*>(list);
}
