// The Files dialog's import, and its form as the folder choice of the
// variable manager's export: the checked files of the drive go into main
// memory or the documents; OK in storage type 4 exports whole folders
// into the folder chosen and closes the dialog.
#include <cstdio>
#include <cstring>
#include <string>

#include "apps/storage/CheckedFileVisitor.h"
#include "apps/storage/QDFileList.h"
#include "apps/storage/StorageManager.h"
#include "apps/storage/VariableManager.h"
#include "core/streams/QDFileSystem.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/widgets/ErrorWindow.h"

void StorageManager::CompletePop(const char* title) { ErrorWindow(title, GetLangText(120), false); }

int StorageManager::CloseStorageWindow(int code) { return CloseWith(IdOpen, (unsigned short)code); }

void StorageManager::SetExportPath(char* buffer) {
    QDLineItem* line = GetCurrentSelection();
    const char* chosen = line ? (line->secondName[0] ? line->secondName : line->GetName()) : "";
    std::string path = storageFolder;
    if (line) path = path.empty() ? std::string(chosen) : path + "\\" + chosen;
    std::snprintf(buffer, 265, "%s", path.c_str());
}

int StorageManager::DoOpen_Export() {
    if (GetCurrentSelection() && folderLevel == 3) {
        ErrorWindow(GetLangText(340), GetLangText(2320), true);
        return 0;
    }
    char destination[265] = {};
    SetExportPath(destination);
    if (storageType == 4) {
        bool exported = false;
        CalcBusyDispON();
        const int r = VariableManagerMain::SelectedFolderDataAllExport(destination, several, &exported);
        CalcBusyDispOFF();
        if (r == 143) {
            if (fileSystem) fileSystem->SetErrorCode(143);
            ErrorWindow(GetLangText(2305), GetLangText(2314), false);
        } else if (exported && r != 1 && r != 452) {
            CompletePop(GetLangText(2305));
        }
        return CloseStorageWindow(1002);
    }
    return 0;
}

bool StorageManager::OnImport() {
    if (!tree || !HasCheckOrSelected()) return false;
    if (std::strlen(storageFolder) > 244) return false;
    FileImportCheckedVisitor visitor(tree, fileSystem, GetSelectNum(tree, 0, false));
    visitor.mode = storageType;
    std::snprintf(visitor.storageFolder, sizeof visitor.storageFolder, "%s", storageFolder);
    visitor.ApplyToContainer(tree);
    if (visitor.error == 4)
        ErrorWindow(GetLangText(2304), GetLangText(2313), false);
    else if (visitor.imported && visitor.error != 1 && visitor.error != 452)
        CompletePop(GetLangText(2304));
    return true;
}
