/*
 * Walks the entries of the storage drive's root, to add up the slots they take or to delete them
 * one by one, and puts back the launcher's record. Counting and deleting both work on a list
 * gathered beforehand, so no directory search is under way while entries vanish. Names and paths
 * are 0-terminated vectors of StorageChar units. The read-only flag is set through static calls,
 * not per object, so the wipe puts it back before it returns.
 */
#include "apps/storage/StorageReset.h"

#include <cstring>
#include <string>
#include <vector>

#include "apps/shared/registry/SystemDataRegistry.h"
#include "apps/storage/StorageErrors.h"
#include "apps/storage/UniversalProgressWindow.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/StorageAPI.h"
#include "mathedit/keyboard/ShiftTranslator.h"

namespace storage_reset {

const char kDrive[] = "\\\\fls0\\";

// Goes through unsigned char so that a byte of 0x80 or more does not turn negative before it is
// widened. The drive's 7 bytes give 8 units with the closing 0.
std::vector<StorageChar> units(const std::string& bytes) {
    std::vector<StorageChar> out;
    for (unsigned char c : bytes)
        out.push_back(c);
    out.push_back(0);
    return out;
}

struct RootEntry {
    std::vector<StorageChar> name; // 0-terminated
    bool folder = false;
};

// The root's entries other than "." and "..", as they were when the
// search began.
std::vector<RootEntry> rootEntries(StorageAPI& api) {
    std::vector<RootEntry> found;
    DfileSearchState state;
    StorageChar name[StorageAPI::kPathUnits] = {};
    tagFindEntry entry;
    const std::vector<StorageChar> pattern = units(std::string(kDrive) + "*");
    for (int r = api.Dfile_FindFirst(pattern.data(), state, name, &entry, 1); r == 0;
         r = api.Dfile_FindNext(state, name, &entry)) {
        const int type = entry.type & 0x0F;
        if (type == 8 || type == 9)
            continue;
        RootEntry e;
        size_t n = 0;
        // Bounded as well, since a name filling the buffer may carry no 0; the 0 is added below.
        while (n < StorageAPI::kPathUnits && name[n])
            ++n;
        e.name.assign(name, name + n);
        e.name.push_back(0);
        e.folder = type == 0;
        found.push_back(std::move(e));
    }
    return found;
}

// Characters of a drive name: a unit of 0x80 or more starts a two-byte
// character.
size_t characters(const std::vector<StorageChar>& name) {
    size_t count = 0;
    // The bounds leave out the closing 0 and keep a lead unit standing last from swallowing it:
    // 0x83 0x41 0x42 0 counts as 2.
    for (size_t i = 0; i + 1 < name.size(); ++i, ++count)
        if (name[i] >= 0x80 && i + 2 < name.size())
            ++i;
    return count;
}

} // namespace storage_reset

using storage_reset::RootEntry;
using storage_reset::rootEntries;
using storage_reset::units;

bool IsMakeFile(const char* check, const char* path) {
    StorageAPI api;
    std::vector<char> folder(static_cast<size_t>(api.GetFlashImageFolder(nullptr)));
    api.GetFlashImageFolder(folder.data());
    return IsMakeFileIn(folder.data(), check, path);
}

bool IsMakeFileIn(const char* hostFolder, const char* check, const char* path) {
    if (!check || !*check || !hostFolder || std::strlen(hostFolder) > 3)
        return true;
    StorageAPI api;
    size_t used = 0;
    for (const RootEntry& e : rootEntries(api))
        used += storage_reset::characters(e.name) > 12 ? 2 : 1;
    if (used <= 509)
        return true;
    if (used > 510)
        return false;
    // Exactly 510 slots are in use here. The drive prefix takes 7 bytes, so a path of 19 bytes
    // leaves 12 and fits, one of 20 leaves 13 and does not.
    const size_t length = path ? std::strlen(path) : 0;
    return (length > 7 ? length - 7 : 0) < 13;
}

int DeleteAllFlashData(UniversalProgressWindow* window, int* count, int total, int keepAddins) {
    StorageAPI api;
    const int readOnlyFlag = StorageAPI::Dfile_GetROnlyEnableFlag();
    StorageAPI::Dfile_SetROnlyEnableFlag(0);
    int failed = 0;
    bool addinMet = false;
    for (const RootEntry& e : rootEntries(api)) {
        std::vector<StorageChar> path = units(storage_reset::kDrive);
        // Joined before the path's own 0 and without the name's, so that a single 0 ends the
        // result.
        path.insert(path.end() - 1, e.name.begin(), e.name.end() - 1);
        int r = 0;
        // Folders are never tested as add-ins. Meeting an add-in rules out the format below even
        // when it is deleted here.
        if (!e.folder && CheckIsAddinData(e.name.data())) {
            addinMet = true;
            if (!keepAddins)
                r = api.Dfile_DeleteEntry(path.data());
        } else {
            r = api.Dfile_DeleteEntry(path.data());
        }
        // Only the first error is kept; the loop goes on to the remaining entries.
        if (r < 0 && !failed)
            failed = r;
        if (count) {
            ++*count;
            if (window)
                window->UpdateProgressBar(*count, total);
        }
    }
    StorageAPI::Dfile_SetROnlyEnableFlag(readOnlyFlag);
    // A format after a failed deletion would take what the deletion was
    // refused, and the caller would hear of no failure.
    if (failed || addinMet)
        return failed;
    const std::vector<StorageChar> drive = units(storage_reset::kDrive);
    if (const int r = api.Dfile_ResetDevice(drive.data()))
        return r;
    return api.Dfile_MountDevice(drive.data());
}

CreateSameConditionAfterInit::CreateSameConditionAfterInit() : words{0, 1, 1} {}

void CreateSameConditionAfterInit::CreateSameConditionAfterInit_Main(int dummyMenu) {
    Resist_CheckMakeFile();
    if (dummyMenu)
        MakeDummyIconMenuData();
    ShiftTranslatorInit();
}

int CreateSameConditionAfterInit::MakeDummyIconMenuData() {
    // The search answers 0 when the variable exists, and it is then left as it is.
    if (BMCSSearchVariable("@REV3", "ICONMENP", nullptr, nullptr, nullptr, nullptr) == 0)
        return 0;
    unsigned char bytes[sizeof words];
    std::memcpy(bytes, words, sizeof words);
    return BMCSCreateVariable("@REV3", "ICONMENP", 78, sizeof bytes, bytes) == 0 ? 1 : 0;
}
