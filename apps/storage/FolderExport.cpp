// The folder export of the variable manager: whole main-memory folders
// into one folder of the storage drive, each variable into its own
// exported-data file, with a progress window from two variables on. Which
// folders go is read from the check and cursor marks main memory keeps in
// the folders' attribute bytes.
#include "apps/storage/VariableManager.h"

#include <cstring>
#include <vector>

#include "apps/storage/DataExport.h"
#include "apps/storage/StoragePopup.h"
#include "apps/storage/UniversalProgressWindow.h"
#include "apps/storage/VariableDispList.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/StorageAPI.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace folder_export {

constexpr unsigned char kChecked = 0x80;
constexpr unsigned char kCursor = 0x40;

bool folderChosen(const MCSFolderRecord* r, int checkedMode) {
    return r && r->name[0] && (r->attr & (checkedMode ? kChecked : kCursor));
}

// Calls f(record) for every folder the export takes, "main" first; the
// cursor folder is the only one without checkedMode. The record number
// where the walk stopped.
template <class F>
int eachChosen(int checkedMode, F f) {
    int n = MCS_FOLDER_MAIN;
    for (; n <= MCS_FOLDER_LAST_USER; ++n) {
        MCSFolderRecord* r = nullptr;
        if (GetFolderManagementAdr(n, &r) || !folderChosen(r, checkedMode)) continue;
        if (!f(r)) break;
        if (!checkedMode) break;
    }
    return n;
}

} // namespace folder_export

using namespace folder_export;

int VariableManagerMain::GetCheckItemCount(int checkedMode, int* stoppedAt) {
    int total = 0;
    const int n = eachChosen(checkedMode, [&](MCSFolderRecord* r) {
        total += r->count;
        return true;
    });
    if (stoppedAt) *stoppedAt = n;
    return total;
}

int VariableManagerMain::SelectedFolderDataAllExportEx(const MCSFolderRecord* folder, const MCSDirEntry* variables, int count,
                                  const char* destination, UniversalProgressWindow* progress, int total, int* done,
                                  bool* exported) {
    if (!folder || !variables || count <= 0) return 0;
    char folderName[9] = {};
    std::memcpy(folderName, folder->name, 8);
    // The directory may move while files are written: work on a copy.
    const std::vector<MCSDirEntry> entries(variables, variables + count);
    int result = 0;
    StorageAPI storage;
    DataExport exporter(storage);
    for (const MCSDirEntry& e : entries) {
        char name[9] = {};
        std::memcpy(name, e.name, 8);
        result = exporter.StorageActionExport_variable(folderName, name, destination);
        switch (result) {
        case 0:
            if (exported) *exported = true;
            break;
        case 47:
        case 1009: break;
        case 1:
            ErrorWindow(GetLangText(907), GetLangText(376), false);
            return 1;
        case 24: return 24;
        default: {
            MCSDirEntry* entry = nullptr;
            if (BMCSSearchVariable(folderName, name, nullptr, &entry, nullptr, nullptr) != 0 || !entry) {
                ErrWin(result, 0);
            } else {
                ImportExportErrWin(name, result, DataExport::GetExportType(entry, folderName), 1);
            }
            if (result == 143) return 143;
        }
        }
        if (done) ++*done;
        if (progress && done) progress->UpdateProgressBar(*done, total);
    }
    return result;
}

int VariableManagerMain::SelectedFolderDataAllExport(const char* destination, int checkedMode, bool* exported) {
    const int total = GetCheckItemCount(checkedMode, nullptr);
    if (total == 0) return 21;
    if (exported) *exported = false;
    UniversalProgressWindow progress;
    if (total >= 2) progress.CreateProgressWindow(GetLangText(2305), GetLangText(142), nullptr);
    UniversalProgressWindow* shown = total >= 2 ? &progress : nullptr;
    int done = 0;
    int stop = 0;
    eachChosen(checkedMode, [&](MCSFolderRecord* r) {
        uint32_t count = 0;
        const MCSDirEntry* entries = FolderDirectory(r, count);
        const int result = SelectedFolderDataAllExportEx(r, entries, (int)count, destination, shown, total, &done,
                                                         exported);
        if (result == 1 || result == 24 || result == 143) {
            stop = result;
            return false;
        }
        return true;
    });
    if (stop) {
        progress.CloseProgressWindow();
        return stop;
    }
    if (shown) progress.UpdateProgressBar(1, 1);
    progress.CloseProgressWindow();
    return 0;
}
