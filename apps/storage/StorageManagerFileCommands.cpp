// The Files dialog's commands that work on entries and leave it open:
// delete, lock and unlock, select and deselect all, and the counts and
// tests of checked and selected lines they share.
#include <cstring>
#include <string>

#include "apps/storage/CheckedFileVisitor.h"
#include "apps/storage/QDFileList.h"
#include "apps/storage/StorageManager.h"
#include "apps/storage/StorageManagerCommands.h"
#include "apps/storage/StorageNameChecks.h"
#include "core/streams/QDFileErrorStrings.h"
#include "core/streams/QDFileSystem.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/widgets/ConfirmationWindow.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace file_commands {

// Walks over the tree pass each child through this test, so the downcast happens only for things
// that IsLine accepts; null means "not a line".
QDLineItem* commandLine(KitThing* t) { return QDFileList::IsLine(t) ? static_cast<QDLineItem*>(t) : nullptr; }

void noItemsSelected() { ErrorWindow(GetLangText(340), GetLangText(1364), true); }

// Error 0 shows nothing. The text stays empty when there is no file system, or when it has no
// message for the code, and then ErrWin reports the bare number.
void showVisitorError(QDFileSystem* back, int error) {
    if (!error) return;
    QDString text;
    if (back) {
        // ErrorMessage is handed only the text to fill, so the code has to be stored in the file
        // system first.
        back->SetErrorCode(error);
        back->ErrorMessage(&text);
    }
    if (text.IsEmpty())
        ErrWin(error, 0);
    else
        ErrorWindow(GetLangText(340), text.Text(), true);
}

} // namespace file_commands

using file_commands::commandLine;

QDLineItem* StorageManager::GetCurrentSelection() {
    return tree ? commandLine(tree->GetSelected()) : nullptr;
}

bool StorageManager::IsListItem() {
    if (!tree) return false;
    for (KitThing* c = tree->first; c; c = c->next)
        if (commandLine(c)) return true;
    return false;
}

bool StorageManager::HasCheck() {
    if (!tree) return false;
    IsCheckedVisitor checks(tree);
    return checks.HasCheck();
}

bool StorageManager::HasCheckOrSelected() { return HasCheck() || GetCurrentSelection(); }

bool StorageManager::HasNonDirectoryCheck() {
    if (!tree) return false;
    IsCheckedVisitor checks(tree);
    return checks.HasNonDirectory();
}

// A checked file is enough by itself. The highlighted line is looked at only when no file is
// checked, and a highlighted folder does not count.
bool StorageManager::HasNonDirectoryCheckOrSelected() {
    if (HasNonDirectoryCheck()) return true;
    QDLineItem* line = GetCurrentSelection();
    return line && !line->IsDirectory();
}

// Counts checked lines, and for storage type 0 goes down into the folders' sublists. There a
// checked folder with two checked variables gives 2 + 1 = 3. The count parameter is how many were
// counted before this list, so that a name's index runs on from it.
int StorageManager::GetSelectNum(KitThing* list, int count, bool nested) {
    if (!list) return 0;
    int counted = 0;
    QDLineItem* selected = nullptr;
    for (KitThing* c = list->first; c; c = c->next) {
        QDLineItem* line = commandLine(c);
        if (!line) continue;
        if (line->IsSelected()) selected = line;
        if (storageType != 0) {
            if (!line->IsChecked()) continue;
            // CheckFile calls this twice: the first call sizes chosenNames, the second fills it.
            // With chosenCount 3 the indexes 0 to 2 are written; a further line would be counted
            // but not copied.
            if (action == 16 && chosenNames && count + counted < chosenCount) {
                std::strncpy(chosenNames[count + counted], line->secondName[0] ? line->secondName : line->GetName(),
                             529);
                // strncpy writes no terminator when the name has 529 bytes or more. CheckFile
                // allocates 530 bytes for each name, so index 529 is the last one.
                chosenNames[count + counted][529] = 0;
            }
            ++counted;
        } else if (line->subList) {
            // A folder counts its checked contents and itself.
            counted += GetSelectNum(line->subList, count + counted, true);
            if (line->IsChecked()) ++counted;
        } else if (line->IsChecked()) {
            ++counted;
        }
    }
    // With nothing checked, the highlighted line stands in. A type 0 folder then counts as the
    // lines it holds (five variables give 5, an empty folder 0), anything else as 1. Nested calls
    // skip this, or a folder's sublist would add its highlight to the checked count.
    if (counted == 0 && selected && !nested) {
        if (selected->subList && storageType == 0) {
            int lines = 0;
            for (KitThing* c = selected->subList->first; c; c = c->next) lines += commandLine(c) ? 1 : 0;
            return lines;
        }
        return 1;
    }
    return counted;
}

// Looks at the top level only, and a highlighted folder counts as 1 whatever it holds, unlike in
// GetSelectNum.
int StorageManager::GetStorageSelectNum() {
    if (!tree) return 0;
    int n = 0;
    for (KitThing* c = tree->first; c; c = c->next)
        if (QDLineItem* line = commandLine(c); line && line->IsChecked()) ++n;
    return n == 0 && GetCurrentSelection() ? 1 : n;
}

void StorageManager::OnDelete() {
    if (!tree) return;
    if (!HasCheckOrSelected()) {
        // Types 8, 9 and 10 return without a message. The other drive types tell an empty list
        // (error 145) from a list in which nothing is chosen.
        if (storageType == 8 || storageType == 9 || storageType == 10) return;
        if (storageType != 0 && !IsListItem())
            ErrWin(145, 0);
        else
            file_commands::noItemsSelected();
        return;
    }
    if (ConfirmationWindow(GetLangText(123), GetLangText(1356)) != 1002) return;
    // Set as soon as the user confirms, before any entry is touched, so it does not tell whether
    // the deletion succeeded.
    deleted = 1;
    FileDeleteCheckedVisitor visitor(tree, fileSystem, GetSelectNum(tree, 0, false));
    if (storageType != 0) {
        // The folder is copied with its terminator, at most 244 + 1 = 245 bytes. A longer one ends
        // the command before the visitor runs.
        if (std::strlen(storageFolder) > 244) return;
        std::memcpy(visitor.storageFolder, storageFolder, std::strlen(storageFolder) + 1);
        visitor.mode = storageType;
    }
    CalcBusyDispON();
    visitor.ApplyToContainer(tree);
    CalcBusyDispOFF();
    file_commands::showVisitorError(fileSystem, visitor.error);
    UpdateFilePrompt();
    if (storageType != 0) RemakeList(0);
    if (IsVisible()) Draw();
}

// Locks or unlocks by the value handed to the visitor. It asks for no confirmation, and the list
// is redrawn but not rebuilt.
void StorageManager::OnLock(int lock) {
    if (!tree) return;
    if (!HasCheckOrSelected()) {
        file_commands::noItemsSelected();
        return;
    }
    CalcBusyDispON();
    FileLockCheckedVisitor visitor(tree, fileSystem, lock);
    if (storageType == 8 && pathName) visitor.path = *pathName;
    visitor.ApplyToContainer(tree);
    CalcBusyDispOFF();
    file_commands::showVisitorError(fileSystem, visitor.error);
    UpdateFilePrompt();
    if (IsVisible()) Draw();
}

void StorageManager::SetAllChecked(int checked) {
    if (!tree) return;
    bool any = false;
    for (KitThing* c = tree->first; c; c = c->next) {
        QDLineItem* line = commandLine(c);
        if (!line) continue;
        any = true;
        // Folders also carry the state in bit 0 of pressFlags; the other bits keep their values.
        // Only top-level lines are visited, so the contents of a sublist are not changed here.
        if (line->IsDirectory())
            line->pressFlags = (unsigned char)(checked ? (line->pressFlags | 1) : (line->pressFlags & ~1));
        line->SetItemChecked(checked ? 1 : 0);
    }
    if (!any) ErrWin(145, 0);
}

// Rewrites the caller's buffer in place, so it needs room for up to 257 bytes: the path is cut at
// 256 and a terminator follows. The folder "docs" becomes \\fls0\docs, and an empty one becomes
// \\fls0.
char* StorageManager::ConvertPath(char* folder) {
    if (!folder) return folder;
    std::string converted = "\\\\fls0";
    if (folder[0]) converted += std::string("\\") + folder;
    if (converted.size() > 256) converted.resize(256);
    std::memcpy(folder, converted.c_str(), converted.size() + 1);
    return folder;
}

// Changes only the ASCII letters A to Z; other bytes stay as they are. A null text is accepted.
void StorageManager::String_ToLower(char* text) {
    for (char* p = text; p && *p; ++p)
        if (*p >= 'A' && *p <= 'Z') *p = (char)(*p - 'A' + 'a');
}

// An empty name is refused silently, a bad one with an error box. OnOpen tests for an empty name
// first, so its refusals come with the box.
bool StorageManager::CheckIconName(const char* name) {
    if (!name || !*name) return false;
    // The whole name check, not only the backslash: no name may reach
    // another folder.
    if (IsErrorName(name, 3)) {
        const char* text = FlashErrorString(-2);
        ErrorWindow(GetLangText(340), text ? text : GetLangText(399), true);
        return false;
    }
    return true;
}

// True only if this call opened a closed folder; false means that nothing changed.
bool StorageManager::OpenDirectory() {
    if (storageType == 8) return false;
    QDLineItem* line = GetCurrentSelection();
    if (!line || !line->IsDirectory() || line->IsExpanded()) return false;
    line->SetExpanded(1);
    return true;
}
