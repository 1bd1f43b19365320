/*
 * Runs one storage command over many entries by walking the tree of lines. The container methods
 * descend into folder lines and extend path on the way; ApplyToLine filters by check or selection
 * and hands the name to the command's ApplyToFile. The result of ApplyToFile decides in the base
 * ApplyToLine whether the line disappears, while failures travel separately in error, which the
 * walk outside main memory also reads to stop early. Import and export pass their results through
 * SharedAnswer first and handle only what it declines.
 */
#include "apps/storage/CheckedFileVisitor.h"

#include <cstring>
#include <string>

#include "apps/storage/DataExport.h"
#include "apps/storage/FlashFileDialog.h"
#include "apps/storage/GetSelectedFolderName.h"
#include "apps/storage/QDFileList.h"
#include "apps/storage/StorageManager.h"
#include "apps/storage/StoragePopup.h"
#include "apps/storage/UniversalProgressWindow.h"
#include "core/storage/EZettelNames.h"
#include "core/storage/StorageAPI.h"
#include "core/storage/StorageInternal.h"
#include "core/storage/cFile.h"
#include "core/streams/QDFileSystem.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/SmartKitWindow.h"

namespace checked_visitors {

QDLineItem* checkedLine(KitThing* t) { return QDFileList::IsLine(t) ? static_cast<QDLineItem*>(t) : nullptr; }

QDString checkedName(QDLineItem* line) { return QDString(line->secondName[0] ? line->secondName : line->GetName()); }

// The errors after which a walk over the drive stops.
bool walkStops(int error) { return error == 1 || error == 4 || error == 143 || error == 452 || error == 1003; }

// Null for a count of 0 or 1, so the visitors test progress before each update; their destructors
// delete it.
UniversalProgressWindow* checkedProgress(int count, int title) {
    if (count <= 1) return nullptr;
    auto* p = new UniversalProgressWindow();
    p->CreateProgressWindow(GetLangText(title), GetLangText(142), nullptr);
    return p;
}

void showBreakWindow() { ErrorWindow(GetLangText(907), GetLangText(376), false); }

} // namespace checked_visitors

using namespace checked_visitors;

CheckedFileVisitor::CheckedFileVisitor(KitThing* list, QDFileSystem* back) : LineItemVisitor(list), fileSystem(back) {
    // Asked once, before the walk: when a delete removes the checked lines one by one,
    // applyToSelected stays 0 and the selected line is not suddenly taken as well.
    IsCheckedVisitor checks(list);
    applyToSelected = checks.HasCheck() ? 0 : 1;
}

bool CheckedFileVisitor::ShouldApply(QDLineItem* line) {
    return line->IsChecked() || (applyToSelected && line->IsSelected());
}

void CheckedFileVisitor::AddToPath(const char* name) {
    if (!path.IsEmpty()) path += "\\";
    if (!fileSystem) {
        path += name;
        return;
    }
    // The name goes through the back end to get its stored form. This overwrites the back end's
    // own path, so each ApplyToFile that uses the back end sets name and path again before acting.
    fileSystem->SetPath(name);
    path += fileSystem->GetPath();
}

// Children come before their folder line, so in mode 0 a folder is applied after its contents. In
// mode 7 a folder line with a sub-list is only descended, not applied itself. Each level restores
// path after its descent, so siblings start from the same folder.
int CheckedFileVisitor::ApplyToContainer(KitThing* list) {
    for (KitThing* child = list ? list->first : nullptr; child;) {
        // Read before Apply, since ApplyToLine may remove this child from the list.
        KitThing* following = child->next;
        QDLineItem* line = checkedLine(child);
        bool apply = true;
        if (line && line->subList && (mode == 0 || mode == 7)) {
            const QDString saved = path;
            AddToPath(line->GetName());
            ApplyToContainer(line->subList);
            // Entries may have gone: stack what is left again.
            line->subList->PositionAndSize();
            if (mode == 0) line->SetExpanded(line->IsExpanded() ? 1 : 0);
            path = saved;
            apply = mode != 7;
        }
        if (apply) Apply(child);
        // The same test runs at each level, so an error that stops a sub-list also ends the lists
        // above it. In main memory the walk goes on past errors.
        if (mode != 0 && walkStops(error)) break;
        child = following;
    }
    return 0;
}

// Returns 1 when the line was applied, whatever the outcome, and 0 when it was passed over.
int CheckedFileVisitor::ApplyToLine(QDLineItem* line) {
    if (!ShouldApply(line)) return 0;
    QDString name = checkedName(line);
    const QDString saved = path;
    if (line->IsDirectory() && mode == 0) {
        // A main-memory folder: the folder as path, no name.
        path = QDString();
        // With path just emptied no backslash is put in front: a folder "A" gives the back end's
        // form of "A" as path. The name is cleared only afterwards, as it is still needed here.
        AddToPath(name.Text());
        name = QDString();
    }
    // A failed delete returns its error code, so the line of an entry that still exists stays in
    // the list.
    if (ApplyToFile(name) == 0) RemoveLineItem(line);
    path = saved;
    return 1;
}

int CheckedFileVisitor::ApplyToEveryLine(KitThing* list) {
    for (KitThing* child = list ? list->first : nullptr; child;) {
        KitThing* following = child->next;
        if (QDLineItem* line = checkedLine(child); line && line->subList) {
            const QDString saved = path;
            AddToPath(line->GetName());
            // A virtual call: the lock and move visitors route it back to ApplyToEveryLine, which
            // carries the walk to any depth. Errors do not stop this walk.
            ApplyToContainer(line->subList);
            path = saved;
        }
        Apply(child);
        child = following;
    }
    return 0;
}

// True means the caller has nothing left to do for this file. Skipped files still advance the
// progress but leave error alone, so the batch continues; 24 and 1 set an error that walkStops
// knows and do not advance.
bool CheckedFileVisitor::SharedAnswer(int r, unsigned char& succeeded, const std::function<void()>& advance) {
    switch (r) {
    case 0:
        succeeded = 1;
        advance();
        return true;
    case 24:
        // Cancel at an overwrite question ends the command.
        error = 1003;
        return true;
    case 47:
    case 1009:
        advance();
        return true;
    case 1:
        error = 1;
        showBreakWindow();
        return true;
    default: return false;
    }
}

// ---- delete -------------------------------------------------------------

FileDeleteCheckedVisitor::FileDeleteCheckedVisitor(KitThing* list, QDFileSystem* back, int count)
    : CheckedFileVisitor(list, back), total(count), progress(checkedProgress(count, 123)) {}

FileDeleteCheckedVisitor::~FileDeleteCheckedVisitor() { delete progress; }

int FileDeleteCheckedVisitor::ApplyToFile(QDString& name) {
    if (fileSystem) {
        fileSystem->SetName(name.Text());
        fileSystem->SetPath(path.Text());
    }
    int r = 0;
    // Outside main memory the file is addressed by storageFolder and name; path plays no part in
    // the deletion.
    if (mode != 0) {
        StorageChar wide[StorageAPI::kPathUnits];
        r = DeleteStorageFile(GetSelectedFilepath(storageFolder, name.Text(), wide));
    } else {
        r = fileSystem ? fileSystem->Delete() : -1;
    }
    // Written only on failure: a later success does not erase an earlier error, and of several
    // failures the last one remains. The count below includes failures, so the bar still reaches
    // its total.
    if (r) error = r;
    ++done;
    if (progress) progress->UpdateProgressBar(done, total);
    return r;
}

int FileDeleteCheckedVisitor::DeleteStorageFile(const StorageChar* path16) {
    StorageAPI api;
    const int r = api.Efile_DeleteEntry(path16, mode, nullptr);
    // The resource fork goes only once its entry is gone, so a failed delete leaves both in place.
    // The result speaks for the entry alone.
    if (r == 0) {
        std::string bytes;
        if (storage_internal::toBytes(path16, bytes) && api.ExistResourceForkInFlash(bytes.c_str()))
            api.DeleteResourceForkFile(bytes.c_str());
    }
    return r;
}

// ---- import -------------------------------------------------------------

FileImportCheckedVisitor::FileImportCheckedVisitor(KitThing* list, QDFileSystem* back, int count)
    : CheckedFileVisitor(list, back), total(count), progress(checkedProgress(count, 2304)) {}

FileImportCheckedVisitor::~FileImportCheckedVisitor() { delete progress; }

void FileImportCheckedVisitor::Advance() {
    ++done;
    if (progress) progress->UpdateProgressBar(done, total);
}

namespace checked_visitors {

// Whether the flash image holds a document folder at all.
bool hasDocumentFolder() {
    cFileHandle find = 0;
    unsigned char name[256] = {};
    int size = 0, type = 0, attributes = 0;
    bool found = false;
    if (cFile_FindFirstEx("*", &find, name, &size, &type, &attributes) == 0) {
        // The first search call has already filled name, hence the test at the loop's end. A hit
        // leaves through the condition, so the handle is closed in that case too.
        do {
            QDString s(reinterpret_cast<const char*>(name));
            if (RemoveFlashFolderName(s, 8)) found = true;
        } while (!found && cFile_FindNextEx(find, name, &size, &type, &attributes) == 0);
        cFile_FindClose(find);
    }
    return found;
}

} // namespace checked_visitors

// IseZetFile sorts the file first: kind 0 is refused with a message, kind 1 goes to a document
// folder, any other kind to a main-memory folder. Each target is asked for at the first file that
// needs it and kept for the batch, so three documents and two memory files bring up two dialogs at
// most, unless one is cancelled.
int FileImportCheckedVisitor::ApplyToFile(QDString& name) {
    std::string source = "\\\\fls0\\";
    if (storageFolder[0]) source += std::string(storageFolder) + "\\";
    source += name.Text();
    if (source.size() >= 512) source.resize(511);
    int err = 0;
    const int kind = importer.IseZetFile(source.c_str(), fileSystem, &err);
    if (kind == 0) {
        error = err;
        DispNameErrWin(GetLangText(340), name.Text(), GetLangText(GetLanNoFromErrorNo(err)), 3);
        Advance();
        return 1;
    }
    const char* destination = nullptr;
    if (kind == 1) {
        if (!documentFolderChosen) {
            if (!hasDocumentFolder()) {
                CalcBusyDispON();
                cFile_MkFolder("main.ZET");
            }
            QDString chosen;
            if (!SelectFolderNamePop(&chosen, 2304, 2307)) {
                error = 1003;
                return 1;
            }
            std::snprintf(documentFolder, sizeof documentFolder, "%s.ZET", chosen.Text());
            documentFolderChosen = 1;
            CalcBusyDispON();
        }
        destination = documentFolder;
    } else {
        if (!memoryFolderChosen) {
            char chosen[9] = {};
            SmartKitWindow ask(new GetSelectedFolderName3(chosen, GetLangText(2304), GetLangText(2306), 1));
            // Every answer but 1002 counts as a cancel and leaves memoryFolderChosen at 0.
            if (ask.DoModal() != 1002) {
                error = 1003;
                return 1;
            }
            std::snprintf(memoryFolder, sizeof memoryFolder, "%s", chosen);
            memoryFolderChosen = 1;
            CalcBusyDispON();
        }
        destination = memoryFolder;
    }
    const int r = importer.ImportFile(destination, source.c_str(), fileSystem, kind);
    if (SharedAnswer(r, imported, [this] { Advance(); })) {
        if (r == 1 && fileSystem) fileSystem->SetErrorCode(1);
        return 1;
    }
    if (fileSystem) fileSystem->SetErrorCode(r);
    DispNameErrWin(GetLangText(340), name.Text(), GetLangText(GetLanNoFromErrorNo(r)), 3);
    // 114 is not among the codes of walkStops, so it is turned into 4, which is. Other errors are
    // shown and counted but not put into error, so the next file gets its turn.
    if (r == 114 || r == 4) {
        // No room for more: the batch stops.
        error = 4;
    } else {
        CalcBusyDispON();
        Advance();
    }
    return 1;
}

// ---- export -------------------------------------------------------------

FileExportCheckedVisitor::FileExportCheckedVisitor(KitThing* list, QDFileSystem* back, int count)
    : CheckedFileVisitor(list, back), total(count), progress(checkedProgress(count, 2305)) {}

FileExportCheckedVisitor::~FileExportCheckedVisitor() { delete progress; }

void FileExportCheckedVisitor::Advance() {
    ++done;
    if (progress) progress->UpdateProgressBar(done, total);
}

int FileExportCheckedVisitor::ApplyToFile(QDString& name) {
    if (!fileSystem) return 1;
    fileSystem->SetName(name.Text());
    // With a sourceFolder all names come from that one folder, and the path of the walk is
    // ignored.
    if (!sourceFolder.IsEmpty()) {
        fileSystem->SetPath(sourceFolder.Text());
    } else {
        // A tree of folders: the walk has built the folder as the back end
        // keeps it.
        const std::string stored = fileSystem->GetName();
        fileSystem->Set(stored.c_str(), path.Text(), true);
    }
    const std::string backName = fileSystem->GetName();
    const std::string backPath = fileSystem->GetPath();
    StorageAPI storage;
    const int r =
        DataExport(storage).StorageActionExport_eZet(backPath.c_str(), backName.c_str(), destination.Text(), fileSystem);
    if (SharedAnswer(r, exported, [this] { Advance(); })) return 1;
    switch (r) {
    // 143 is a code of walkStops, so the batch ends here and the progress is not advanced; the
    // default case leaves error alone and goes on.
    case 143: {
        error = 143;
        const std::string shown = std::string(name.Text()) + "-(eZettel).xqd";
        DispNameErrWin(GetLangText(340), shown.c_str(), GetLangText(GetLanNoFromErrorNo(143)), 3);
        break;
    }
    default: {
        fileSystem->SetErrorCode(r);
        const std::string shown = std::string(name.Text()) + "-(eZettel).xqd";
        DispNameErrWin(GetLangText(340), shown.c_str(), GetLangText(GetLanNoFromErrorNo(r)), 3);
        CalcBusyDispON();
        Advance();
    }
    }
    return 1;
}

// ---- lock and move --------------------------------------------------------

int FileLockCheckedVisitor::ApplyToContainer(KitThing* list) { return ApplyToEveryLine(list); }

int FileLockCheckedVisitor::ApplyToLine(QDLineItem* line) {
    if (!ShouldApply(line) || line->IsDirectory()) return 0;
    line->SetLocked(lockValue);
    QDString name = checkedName(line);
    // Here 0 means done and removes nothing, unlike in the base ApplyToLine.
    return ApplyToFile(name) == 0 ? 1 : 0;
}

int FileLockCheckedVisitor::ApplyToFile(QDString& name) {
    if (!fileSystem) return 0;
    fileSystem->SetName(name.Text());
    fileSystem->SetPath(path.Text());
    // A failure is only noted: the walk continues and error keeps the latest one.
    if (fileSystem->Lock(lockValue) != 0) error = fileSystem->GetErrorCode();
    return 0;
}

int MoveCheckedVisitor::ApplyToContainer(KitThing* list) { return ApplyToEveryLine(list); }

int MoveCheckedVisitor::ApplyToLine(QDLineItem* line) {
    if (!ShouldApply(line) || line->IsDirectory()) return 0;
    QDString name = checkedName(line);
    return ApplyToFile(name) == 0 ? 1 : 0;
}

int FileMoveCheckedVisitor::ApplyToFile(QDString& name) {
    if (!fileSystem) return 1;
    fileSystem->SetName(name.Text());
    // A sourceFolder outranks the folder built by the walk, as in the export.
    fileSystem->SetPath(sourceFolder.IsEmpty() ? path.Text() : sourceFolder.Text());
    if (fileSystem->Move(destination.Text()) != 0) error = fileSystem->GetErrorCode();
    return 1;
}
