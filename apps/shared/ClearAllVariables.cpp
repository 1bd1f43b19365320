/*
 * Deletes the variables of a fixed set of types in each listed folder except Presystm, after a
 * question when started from the popup. The folder list is made once, and each folder is then
 * swept type by type: names are listed in batches of up to 300 and deleted, until a batch comes
 * back short or nothing in it goes.
 */
#include "apps/shared/ClearAllVariables.h"

#include <cstring>
#include <vector>

#include "core/storage/ClibFolders.h"
#include "core/storage/MCSVariables.h"
#include "system/FolderDispList.h"
#include "system/Messages.h"
#include "toolkit/widgets/KitMessageWindow.h"

namespace clear_all_variables {

constexpr unsigned char kClearedTypes[] = {1, 2, 5, 6, 10, 12, 18};
constexpr int kMostNames = 300;

bool kept(const unsigned char* name) {
    return std::strncmp(reinterpret_cast<const char*>(name), "FilKanri", 8) == 0 ||
           std::strncmp(reinterpret_cast<const char*>(name), "FilNumbr", 8) == 0;
}

// Deletes the folder's variables of the type; the names are listed first,
// so deleting never skips the variable that moves up.
void clearType(const char* folder, unsigned char type) {
    // Names lie 9 bytes apart, so name i starts at byte 9 * i.
    std::vector<unsigned char> names(9 * kMostNames + 9);
    for (;;) {
        std::fill(names.begin(), names.end(), 0);
        const int n = ClibGetTypeValList(folder, type, names.data());
        int deleted = 0;
        for (int i = 0; i < n; ++i) {
            unsigned char* name = &names[9 * static_cast<size_t>(i)];
            // Kept names do not count as deleted, so a full list of nothing else ends the loop.
            if (!kept(name) && BMCSDeleteVariable(folder, name) == 0) ++deleted;
        }
        // A full list may have left more behind; stop once nothing goes.
        if (n < kMostNames || deleted == 0) return;
    }
}

} // namespace clear_all_variables

void ClearAllVariables() {
    std::vector<_FOLDERDISPLISTSTRUCT> folders(kFolderDispListEntries);
    const int count = MakeFolderDispList(folders.data(), 0);
    for (int i = 0; i < count && i < kFolderDispListEntries && folders[i].name[0]; ++i) {
        // The ninth byte stays zero and ends a name that fills all eight.
        char folder[9] = {};
        std::memcpy(folder, folders[i].name, 8);
        if (std::strncmp(folder, "Presystm", 8) == 0) continue;
        for (unsigned char type : clear_all_variables::kClearedTypes) clear_all_variables::clearType(folder, type);
    }
}

bool ClearAllVariablesPopup() {
    KitMessageWindow ask(GetLangText(1572), GetLangText(1573), 0x422, 0, nullptr, nullptr);
    if (ask.Execute() != 1002) return false;
    ClearAllVariables();
    return true;
}
