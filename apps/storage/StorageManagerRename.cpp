// The Files dialog's rename and move: one entry renamed through the
// popup (main memory) or the name input dialog (the drive, asked again
// after a refused name), and the checked entries moved into a folder the
// user chooses.
#include <cstring>
#include <string>

#include "apps/storage/CheckedFileVisitor.h"
#include "apps/storage/GetSelectedFolderName.h"
#include "apps/storage/QDFileList.h"
#include "apps/storage/RenameDialog.h"
#include "apps/storage/StorageArrowDialog.h"
#include "apps/storage/StorageManager.h"
#include "apps/storage/StorageManagerCommands.h"
#include "apps/storage/StorageNameChecks.h"
#include "core/storage/EZettelNames.h"
#include "core/storage/StorageAPI.h"
#include "core/storage/StorageState.h"
#include "core/storage/StorageString.h"
#include "core/streams/QDFileErrorStrings.h"
#include "core/streams/QDFileSystem.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/SmartKitWindow.h"

namespace {

// Shows the refusal under the title of text 187; a null text becomes an empty message, so callers
// may hand over a lookup result unchecked.
void cannotRename(const char* text) { ErrorWindow(GetLangText(187), text ? text : "", true); }

// Takes the message from the file system, so the error code has to be set there before this is
// called. Without a file system the window opens with an empty message.
void cannotRename(QDFileSystem* back) {
    QDString text;
    if (back) back->ErrorMessage(&text);
    cannotRename(text.Text());
}

// Folds only A to Z, so bytes of two-byte characters pass through unchanged whatever the locale.
// Null gives an empty string.
std::string lowered(const char* text) {
    std::string s = text ? text : "";
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
    return s;
}

// A drawing bracket around a change of several widgets.
struct DrawBracket {
    // The screen is remembered only when the thing is visible at the start. The destructor goes by
    // that pointer, not by the visibility at the end, so BeginDraw and EndDraw stay paired even
    // when the thing is hidden or shown in between.
    explicit DrawBracket(KitThing* t) : screen(t->IsVisible() ? t->Screen() : nullptr), thing(t) {
        if (screen) screen->BeginDraw(thing);
    }
    ~DrawBracket() {
        if (screen) screen->EndDraw();
    }
    KitScreen* screen;
    KitThing* thing;
};

} // namespace

// Answers 1 when the name may be used and 0 after showing the caller's error number, so callers
// just stop on 0. Both extensions come off first. The folder must then equal "main" exactly while
// the name is compared without regard to case: "EZettel Save" in "main" is refused, the same name
// in another folder passes.
int StorageManager::CheckEZetSaveFileName(const char* folder, const char* name, int error) {
    // The document the eZettel application keeps for itself lives in "main"
    // under that name; nothing else may take it there.
    static const char kReserved[] = "ezettel save";
    QDString bare(name ? name : "");
    StripFlashExtension(bare, eZetFileExtension);
    QDString where(folder ? folder : "");
    StripFlashExtension(where, eZetFolderExtension);
    if (std::strcmp(where.Text(), "main") != 0 || lowered(bare.Text()) != kReserved) return 1;
    ErrWin(error, 0);
    return 0;
}

// The chooser writes into name, which holds eight characters and a NUL and is declared first so
// that it outlives the window. Leaving with OK but no name counts as not chosen. A given result is
// always written, empty when nothing was chosen.
bool StorageManager::SelectFolderName(QDString* result) {
    char name[9] = {};
    SmartKitWindow chooser(new GetSelectedFolderName3(name, GetLangText(136), GetLangText(194), 0));
    const bool chosen = chooser.DoModal() == 1002 && name[0];
    if (result) *result = QDString(chosen ? name : "");
    return chosen;
}

void StorageManager::OnMove() {
    if (!tree) return;
    if (!HasNonDirectoryCheckOrSelected()) {
        file_commands::noItemsSelected();
        return;
    }
    QDString chosen;
    if (!SelectFolderName(&chosen)) return;
    // The choice goes through the dialog's own path and is read back, so the check, the move and
    // the later comparison all use the form GetPathName answers.
    SetPathName(chosen.Text());
    const QDString destination = GetPathName();
    if (storageType == kEZettelStorageType &&
        !CheckEZetSaveFileName(destination.Text(), fileName ? fileName->Text() : "", 24))
        return;
    CalcBusyDispON();
    FileMoveCheckedVisitor visitor(tree, fileSystem, destination.Text());
    // The visitor gets its own record of the source folder, since storageFolder is overwritten
    // further down when the dialog follows the moved entries.
    if (storageType == kEZettelStorageType) visitor.sourceFolder = QDString(storageFolder);
    visitor.ApplyToContainer(tree);
    CalcBusyDispOFF();
    // The busy sign is taken down before an error window can open. The path is then set again from
    // the kept copy, so the dialog shows the destination whatever happened during the visit.
    file_commands::showVisitorError(fileSystem, visitor.error);
    SetPathName(destination.Text());
    if (storageType == kEZettelStorageType) {
        QDString folder = destination;
        RemoveFlashFolderName(folder, storageType);
        // Only a destination other than the folder on display changes the view: the folder, its
        // level and the path line are set first, then the list is rebuilt from them. Choosing the
        // folder already shown leaves the list alone.
        if (std::strcmp(folder.Text(), storageFolder) != 0) {
            std::snprintf(storageFolder, sizeof storageFolder, "%s", folder.Text());
            SetFolderLevel(storageFolder);
            if (nameLine) nameLine->DataSet(MakePathName());
            {
                DrawBracket bracket(this);
                RemakeList(1);
            }
            // The moved entry is looked up by the name the file system holds after the visit, with
            // folder and extension conventions removed. If no line matches, nothing is selected.
            QDString moved(fileSystem ? fileSystem->GetName() : "");
            RemoveFlashFileName(moved, storageType);
            SetFileName(moved.Text());
            if (QDLineItem* line = SearchStorageFile(moved.Text())) tree->SelectItem(line);
        }
    } else {
        if (storageType == 0)
            SetDirectory("");
        else
            RemakeList(0);
        // The focus goes to the name row where there is one, else to the name line; with neither
        // it stays put.
        if (KitThing* focus = nameRow ? static_cast<KitThing*>(nameRow) : nameLine) MoveFocusTree(focus);
        UpdateFilePrompt();
    }
    if (IsVisible()) Draw();
}

// Needs a selected line; the checked marks play no part here. Main memory asks once, the drive
// asks until a name is accepted or the dialog is left.
void StorageManager::OnRename() {
    if (!tree) return;
    QDLineItem* line = GetCurrentSelection();
    if (!line) {
        if (storageType != 0 && !IsListItem()) ErrWin(145, 0);
        return;
    }
    SetFileAndPath(line);
    const bool folder = line->IsDirectory();
    const char* title = GetLangText(folder ? 186 : 175);
    // On the drive the line's second name takes precedence and the displayed name serves only when
    // that is empty. RenameItem makes the same choice, so both work from one old name.
    const char* old = storageType != 0 && line->secondName[0] ? line->secondName : line->GetName();
    if (!old || !*old) return;
    char buffer[265] = {};
    if (storageType == 0) {
        const int limit = MaxNameLength();
        std::strncpy(buffer, old, (size_t)limit);
        SmartKitWindow popup(new RenameDialog(title, old, buffer, limit));
        if (popup.DoModal() != 1002) return;
        // The popup is destroyed before the rename so that error windows and redraws do not meet
        // it. The typed name survives because buffer belongs to this method. A refused name ends
        // the rename here, as the result is not looked at.
        popup.Destroy();
        RenameItem(buffer, line, folder);
        return;
    }
    if (storageType != kEZettelStorageType) {
        // Files keep their names on the drive; only folders are renamed.
        if (!folder) return;
        // Outside eZettel a folder at level 3 or deeper is refused before any name is asked for;
        // levels 0 to 2 go on.
        if (folderLevel >= 3) {
            ErrorWindow(GetLangText(340), GetLangText(2320), true);
            return;
        }
    }
    const std::string oldName = old;
    std::strncpy(buffer, oldName.c_str(), (size_t)nameLimit);
    // The buffer is not reset between rounds, so a refused name comes back for correction, while
    // oldName keeps naming the entry as it still stands. Any result but 1002 leaves without
    // renaming.
    for (;;) {
        SmartKitWindow popup(new StorageArrowDialog(title, oldName.c_str(), buffer, StorageArrowDialog::TypeRename,
                                                    nameLimit, KeypadPage0 + 5, storageType == 2 || storageType == 3));
        if (popup.DoModal() != 1002) return;
        popup.Destroy();
        if (RenameItem(buffer, line, folder)) return;
    }
}

// Answers true only once the entry is renamed and the line and list show it. A false leaves the
// line untouched, which lets the loop in OnRename use it again.
bool StorageManager::RenameItem(const char* newName, QDLineItem* line, bool folder) {
    if (!line || !newName) return false;
    const std::string oldName = storageType != 0 && line->secondName[0] ? line->secondName : line->GetName();
    if (storageType != 0) {
        if (IsErrorName(newName, 3)) {
            if (fileSystem) fileSystem->SetErrorCode(-2);
            const char* text = FlashErrorString(-2);
            cannotRename(text ? text : GetLangText(399));
            return false;
        }
        if (storageType == kEZettelStorageType && !CheckEZetSaveFileName(storageFolder, newName, 38)) return false;
    }
    int r = 0;
    if (storageType != 0) {
        // Names on the drive: the whole new path must stay within its
        // bounds before anything is renamed.
        std::string whole = std::string("\\\\fls0\\") + (storageFolder[0] ? std::string(storageFolder) + "\\" : "") + newName;
        // The limit counts the seven characters of the drive prefix and the separator. In folder
        // "main" the prefix part takes 7 + 4 + 1 = 12, so a name of 252 characters just passes and
        // one of 253 gives 146.
        if (whole.size() > 264) {
            r = 146;
        } else {
            StorageChar from[StorageAPI::kPathUnits], to[StorageAPI::kPathUnits];
            // Both paths are built on the same folder, so this call changes the last part of the
            // path and never moves the entry.
            GetSelectedFilepath(storageFolder, oldName.c_str(), from);
            GetSelectedFilepath(storageFolder, newName, to);
            StorageAPI api;
            r = api.Efile_RenameEntry(from, to, storageType, nullptr, folder ? 1 : 0);
            const std::string oldPath =
                std::string("\\\\fls0\\") + (storageFolder[0] ? std::string(storageFolder) + "\\" : "") + oldName;
            // The resource fork follows only after the entry itself was renamed, and is looked for
            // under the old path, where it still stands. Its result does not affect the answer.
            // eZettel entries skip this step.
            if (r == 0 && storageType != kEZettelStorageType && api.ExistResourceForkInFlash(oldPath.c_str()))
                api.RenameResourceForkFolder(oldPath.c_str(), whole.c_str(), folder ? 1 : 0);
        }
        if (r) {
            if (r == 146)
                ErrWin(146, 0);
            else
                cannotRename(FlashErrorString(r) ? FlashErrorString(r) : GetLangText(190));
            return false;
        }
    } else {
        if (!fileSystem) return false;
        CalcBusyDispON();
        if (folder) {
            // For a folder the first argument stays empty and the name goes second, in Set as in
            // Rename; a file gives its name first and its folder second. Set picks the old entry,
            // Rename then supplies only the new names.
            fileSystem->Set("", oldName.c_str());
            if (const int e = fileSystem->PathCheck(newName)) {
                fileSystem->SetErrorCode(e);
                cannotRename(fileSystem);
                return false;
            }
            r = fileSystem->Rename("", newName);
        } else {
            const QDString where(line->GetFolderName());
            fileSystem->Set(oldName.c_str(), where.Text());
            if (const int e = fileSystem->ValidateNames(newName, where.Text())) {
                fileSystem->SetErrorCode(e);
                cannotRename(fileSystem);
                return false;
            }
            r = fileSystem->Rename(newName, where.Text());
        }
        CalcBusyDispOFF();
        if (r) {
            cannotRename(fileSystem);
            return false;
        }
    }
    if (folder)
        SetPathName(newName);
    else
        SetFileName(newName);
    {
        DrawBracket bracket(this);
        line->DataSet(newName);
        // The second name must change along with the displayed one, because the next rename reads
        // it first as the old name.
        if (storageType != 0) std::snprintf(line->secondName, sizeof line->secondName, "%s", newName);
        if (line->IsVisible()) line->Draw();
        UpdateFilePrompt();
        // Rebuilding the list comes last; line is not used after it, and code added below should
        // not use it either.
        if (storageType != 0) RemakeList(0);
    }
    return true;
}
