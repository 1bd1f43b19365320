// The Files dialog's import and export, and its form as the folder choice
// of an export: the checked files of the drive go into main memory or the
// documents; Export asks for a drive folder, whose OK exports whole
// main-memory folders (storage type 4), the variable screen's variables
// (5) or the first dialog's files (6) into it and closes the dialog.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "apps/storage/CheckedFileVisitor.h"
#include "apps/storage/DataExport.h"
#include "apps/storage/FlashFileDialog.h"
#include "apps/storage/QDFileList.h"
#include "apps/storage/StorageManager.h"
#include "apps/storage/StoragePopup.h"
#include "apps/storage/UniversalProgressWindow.h"
#include "apps/storage/VariableDispList.h"
#include "apps/storage/VariableManager.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/StorageAPI.h"
#include "core/streams/QDFileSystem.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/SmartKitWindow.h"

void StorageManager::CompletePop(const char* title) { ErrorWindow(title, GetLangText(120), false); }

// The result travels through CloseWith as a click of the OK button, so the int returned is what
// that click answers, which need not equal code.
int StorageManager::CloseStorageWindow(int code) { return CloseWith(IdOpen, (unsigned short)code); }

// Builds the destination from the folder being shown plus the selected line. With "A" shown and
// "B" selected the buffer gets "A\B"; at the top it gets "B", and without a selection just "A".
// The buffer must hold 265 bytes.
void StorageManager::SetExportPath(char* buffer) {
    QDLineItem* line = GetCurrentSelection();
    // A line's secondName wins when it has one; GetName is only the fallback.
    const char* chosen = line ? (line->secondName[0] ? line->secondName : line->GetName()) : "";
    std::string path = storageFolder;
    if (line) path = path.empty() ? std::string(chosen) : path + "\\" + chosen;
    std::snprintf(buffer, 265, "%s", path.c_str());
}

int StorageManager::DoOpen_Export() {
    // At level 3 a selected folder would put the destination one level deeper, so it is refused
    // and the 0 leaves the dialog open for another choice. Without a selection the level 3 folder
    // itself is still accepted.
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
            // The completion box needs at least one export reported through the flag, and results
            // 1 and 452 suppress it even then.
            CompletePop(GetLangText(2305));
        }
        // The dialog closes with 1002 whatever the export's result was; types 5 and 6 pass on the
        // code their own export returns.
        return CloseStorageWindow(1002);
    }
    // The export runs to its end as the argument, so its boxes appear while this dialog is still
    // open.
    if (storageType == 5) return CloseStorageWindow(ExportVariables(destination));
    if (storageType == 6) return CloseStorageWindow(ExportFiles(destination));
    return 0;
}

namespace storage_export {

// One variable of the variable screen's folder into destination, its
// failure shown: the export's result.
int exportOne(DataExport& exporter, QDFileSystem* back, const char* folder, const char* name,
              const char* destination) {
    // The codes listed below come back without a box from here, leaving the caller to act on them;
    // any other failure is shown before it is returned.
    const int r = exporter.StorageActionExport_variable(folder, name, destination);
    switch (r) {
    case 0: case 1: case 24: case 47: case 1009: return r;
    default: break;
    }
    CalcBusyDispOFF();
    if (back) back->SetErrorCode(r);
    // The variable is looked up again just to learn its type for the detailed error box. If it
    // can't be found, the plain box with the code alone is used.
    MCSDirEntry* entry = nullptr;
    if (BMCSSearchVariable(folder, name, nullptr, &entry, nullptr, nullptr) != 0 || !entry)
        ErrWin(r, 0);
    else
        ImportExportErrWin(name, r, DataExport::GetExportType(entry, folder), 1);
    return r;
}

} // namespace storage_export

// Returns the code the dialog closes with: 1002 when a run over several variables stops on 1 or
// 143, otherwise 1043, also when there was nothing to export.
int StorageManager::ExportVariables(const char* destination) {
    VariableDispMain* source = variableScreen;
    if (!source || !source->list) return 1043;
    StorageAPI storage;
    DataExport exporter(storage);
    const char* folder = source->folderName;
    if (!several) {
        const std::string name = VariableDispMain::StoredNameOf(source->exportName);
        if (name.empty()) return 1043;
        CalcBusyDispON();
        const int r = storage_export::exportOne(exporter, fileSystem, folder, name.c_str(), destination);
        CalcBusyDispOFF();
        if (r == 0) CompletePop(GetLangText(2305));
        if (r == 1) ErrorWindow(GetLangText(907), GetLangText(376), false);
        if (r == 143) ErrorWindow(GetLangText(2305), GetLangText(2314), false);
        return 1043;
    }
    // The names first: the screen's list is rebuilt while the files are
    // written.
    std::vector<std::string> names;
    // Bit 0x80 of the attribute picks the entries to export. The names are copied as strings, so
    // they stay valid when the list changes.
    for (int i = 0; i < source->listedCount; ++i)
        if (source->list[i].attribute & 0x80) names.push_back(VariableDispMain::StoredNameOf(source->list[i].name));
    const int total = (int)names.size();
    UniversalProgressWindow progress;
    if (total >= 2) progress.CreateProgressWindow(GetLangText(2305), GetLangText(142), nullptr);
    CalcBusyDispON();
    bool exported = false;
    int done = 0;
    for (const std::string& name : names) {
        // An entry without a stored name gets 32, which none of the tests below match: it is
        // passed over but still moves the bar.
        const int r = name.empty() ? 32 : storage_export::exportOne(exporter, fileSystem, folder, name.c_str(), destination);
        if (r == 0) exported = true;
        if (r == 1) {
            progress.CloseProgressWindow();
            ErrorWindow(GetLangText(907), GetLangText(376), false);
            return 1002;
        }
        // Code 24 ends the loop but not the method, so variables exported before it still earn the
        // completion box, unlike the early returns for 1 and 143.
        if (r == 24) break;
        if (r == 143) {
            progress.CloseProgressWindow();
            ErrorWindow(GetLangText(2305), GetLangText(2314), false);
            return 1002;
        }
        if (total >= 2) progress.UpdateProgressBar(++done, total);
    }
    if (total >= 2) progress.UpdateProgressBar(1, 1);
    progress.CloseProgressWindow();
    CalcBusyDispOFF();
    if (exported) CompletePop(GetLangText(2305));
    return 1043;
}

// A line with a sub-list is never counted itself, whatever its check; its contents are counted
// instead. One checked file beside a folder holding two checked files adds 3. The count is added
// to, so callers start it at 0.
void StorageManager::GetCheckedFileNum(KitThing* list, int& count) {
    for (KitThing* c = list ? list->first : nullptr; c; c = c->next) {
        if (!QDFileList::IsLine(c)) continue;
        auto* line = static_cast<QDLineItem*>(c);
        if (line->subList) {
            GetCheckedFileNum(line->subList, count);
            continue;
        }
        if (line->IsChecked()) ++count;
    }
}

int StorageManager::ExportFiles(const char* destination) {
    if (!exportFileSystem || !exportTree) return 1043;
    int count = 0;
    GetCheckedFileNum(exportTree, count);
    if (count == 0) {
        QDLineItem* line = nullptr;
        // Without checks the selection stands in, searched among the tree's top lines only.
        for (KitThing* c = exportTree->first; c && !line; c = c->next)
            if (QDFileList::IsLine(c) && static_cast<QDLineItem*>(c)->IsSelected()) line = static_cast<QDLineItem*>(c);
        if (!line) return 1043;
        if (line->subList) {
            // A folder selected alone goes whole.
            line->ToggleCheck();
            // Only direct lines are counted, so a folder with three files and one subfolder gives
            // 4.
            for (KitThing* c = line->subList->first; c; c = c->next)
                if (QDFileList::IsLine(c)) ++count;
        } else {
            count = 1;
        }
    }
    CalcBusyDispON();
    FileExportCheckedVisitor visitor(exportTree, exportFileSystem, count);
    visitor.mode = 7;
    visitor.destination = QDString(destination);
    // The source is the first dialog's folder; this dialog's own storageFolder is where the user
    // browsed for the destination.
    visitor.sourceFolder = exportSourceFolder;
    visitor.ApplyToContainer(exportTree);
    CalcBusyDispOFF();
    // These three errors end the export without a completion box, even if some files were written.
    // The progress window closes first so that it doesn't stay up behind the error box.
    if (visitor.error == 1 || visitor.error == 143 || visitor.error == 452) {
        if (visitor.progress) visitor.progress->CloseProgressWindow();
        if (visitor.error == 143) ErrorWindow(GetLangText(2305), GetLangText(2314), false);
        return 1043;
    }
    if (visitor.progress) {
        visitor.progress->UpdateProgressBar(1, 1);
        visitor.progress->CloseProgressWindow();
    }
    if (visitor.exported) CompletePop(GetLangText(2305));
    return 1043;
}

// True means the folder choice was shown, not that files were exported: cancelling it gives true
// as well.
bool StorageManager::OnExport() {
    if (!tree || !HasCheckOrSelected()) return false;
    if (storageType == kEZettelStorageType && folderLevel == 0) {
        ErrWin(150, 0);
        return false;
    }
    QDString name, folder(storageFolder);
    auto* chooser = new FlashFileDialog(&name, &folder, 9, 2335, 6, this);
    // The chooser works on this dialog's own back end and tree through plain pointers, which
    // ExportFiles reads. They must stay valid until DoModal returns, as must the local name and
    // folder strings.
    chooser->exportFileSystem = fileSystem;
    chooser->exportTree = tree;
    chooser->exportSourceFolder = QDString(storageFolder);
    PutStatusBarBack();
    SmartKitWindow run(chooser);
    run.DoModal();
    return true;
}

bool StorageManager::OnImport() {
    if (!tree || !HasCheckOrSelected()) return false;
    // A folder path of 245 or more characters is turned down before the visitor is built, with the
    // same false as an empty choice.
    if (std::strlen(storageFolder) > 244) return false;
    FileImportCheckedVisitor visitor(tree, fileSystem, GetSelectNum(tree, 0, false));
    visitor.mode = storageType;
    std::snprintf(visitor.storageFolder, sizeof visitor.storageFolder, "%s", storageFolder);
    visitor.ApplyToContainer(tree);
    // Error 4 has its own box, while 1 and 452 end without one here. After any other error the
    // completion box still appears if something was imported.
    if (visitor.error == 4)
        ErrorWindow(GetLangText(2304), GetLangText(2313), false);
    else if (visitor.imported && visitor.error != 1 && visitor.error != 452)
        CompletePop(GetLangText(2304));
    return true;
}
