#include "apps/storage/StorageReset.h"

#include <string>
#include <vector>

#include "apps/shared/registry/RegistryGroups.h"
#include "apps/storage/UniversalProgressWindow.h"
#include "core/storage/FlashNames.h"
#include "core/storage/cFile.h"
#include "mathedit/keyboard/ShiftTranslator.h"

namespace storage_reset {

std::vector<std::string> names(const std::string& pattern) {
    std::vector<std::string> found;
    cFileHandle handle = 0;
    unsigned char name[FLASH_NAME_MAX + 1] = {};
    int size = 0, type = 0;
    for (int r = cFile_FindFirst(pattern.c_str(), &handle, name, &size, &type); r == 0;
         r = cFile_FindNext(handle, name, &size, &type))
        found.emplace_back(reinterpret_cast<const char*>(name));
    if (handle) cFile_FindClose(handle);
    return found;
}

bool isAddin(const std::string& name) {
    return name.size() >= 4 && (name.compare(name.size() - 4, 4, ".Q2E") == 0 || name.compare(name.size() - 4, 4, ".q2e") == 0);
}

} // namespace storage_reset

using storage_reset::names;
using storage_reset::isAddin;

int DeleteAllFlashData(UniversalProgressWindow* window, int* counter, int total, int keepAddins) {
    int deleted = 0;
    auto count = [&] {
        ++deleted;
        if (counter) ++*counter;
        if (window && counter && total > 0) window->UpdateProgressBar(*counter, total);
    };
    // Names first: removing while a search is open would disturb it.
    for (const std::string& entry : names("*")) {
        const std::vector<std::string> inside = names(entry + "\\*");
        bool kept = false;
        for (const std::string& file : inside) {
            if (keepAddins && isAddin(file)) {
                kept = true;
                continue;
            }
            if (cFile_RemoveEntry((entry + "\\" + file).c_str()) == 0) count();
        }
        if (kept || (keepAddins && isAddin(entry))) continue;
        if (cFile_RemoveEntry(entry.c_str()) == 0) count();
    }
    return deleted;
}

void CreateSameConditionAfterInit::CreateSameConditionAfterInit_Main(int) {
    Resist_RuncasMake();
    ShiftTranslatorInit();
}
