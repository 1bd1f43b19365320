// The storage manager's main-memory form: folders in table order with
// their variables of the dialog's data type, and the selection that
// follows the chosen folder and name.
#include <cstring>
#include <string>
#include <vector>

#include "apps/storage/LineItemVisitor.h"
#include "apps/storage/QDFileList.h"
#include "apps/storage/StorageManager.h"
#include "apps/storage/VariableDispList.h"
#include "core/storage/FileValidater.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "numbers/QDStringFunctions.h"

namespace {
constexpr unsigned short kMainMemoryLineStyle = 0xA041;
// Bounds the walk in PopulateMainMemory: the 88 folder numbers that follow MCS_FOLDER_APLWORK.
constexpr int kWalkedFolders = 88;

// Stored names fill up to 8 bytes and need not end in a zero. The ninth byte supplies it, so a
// name of eight letters stays whole.
std::string mainMemoryName(const unsigned char* bytes) {
    char text[9] = {};
    std::memcpy(text, bytes, 8);
    return text;
}

// The folder of eZettel documents is never listed, in any case.
bool IsNotEZetFolder(const std::string& name) { return QD_StringCmpi(name.c_str(), "eZet") != 0; }
} // namespace

// Works on two levels. Without a folder it adds a line for each folder and has PopulateFileList
// fill its sublist; with a folder it adds that folder's variables. The id is a reference, so
// numbering goes on from call to call. A folder that is not found gives 1, the same as a listed
// one.
int StorageManager::PopulateMainMemory(QDFileList* list, const char* folder, int& id, int indent) {
    if (!folder || !*folder) {
        int r = 1;
        for (int n = MCS_FOLDER_APLWORK + 1; n <= MCS_FOLDER_APLWORK + kWalkedFolders; ++n) {
            MCSFolderRecord* record = nullptr;
            // Numbers without a record or with an empty name are unused places in the table and
            // get no line.
            if (GetFolderManagementAdr(n, &record) || !record || !record->name[0]) continue;
            const std::string name = mainMemoryName(record->name);
            if (!IsNotEZetFolder(name)) continue;
            if (validator && !validator->ValidFolder(name.c_str())) continue;
            auto* line = new QDLineItem(name.c_str(), static_cast<unsigned short>(id++), 0, kMainMemoryLineStyle, 0);
            line->SetLocked(record->attr & MCS_ATTR_LOCKED);
            line->SetIndent(indent);
            list->AddToEnd(line, 0);
            auto* sub = new QDFileList(list->fullRect, this, 1, 1);
            // Through the virtual slot, as a subclass lists a folder.
            r = PopulateFileList(sub, name.c_str(), id, indent + 1);
            sub->PositionAndSize();
            // The sublist is filled and laid out before it is attached to its folder line.
            line->SetDirectory(sub);
        }
        return r;
    }
    MCSFolderRecord* record = nullptr;
    if (BMCSSearchFolder(folder, &record, nullptr) != 0 || !record) return 1;
    uint32_t count = 0;
    const MCSDirEntry* entries = FolderDirectory(record, count);
    // Copied first: a validator may look variables up.
    const std::vector<MCSDirEntry> copy(entries, entries + count);
    for (const MCSDirEntry& e : copy) {
        // Data type 0 lists variables of every type.
        if (dataType != 0 && dataType != e.type) continue;
        const std::string name = mainMemoryName(e.name);
        // Both tests must accept the variable; without a validator nothing is filtered here.
        if (validator && (!validator->ValidVariable(folder, name.c_str()) || !validator->ValidName(folder, name.c_str())))
            continue;
        auto* line = new QDLineItem(name.c_str(), static_cast<unsigned short>(id++), 0, kMainMemoryLineStyle, 0);
        line->SetLocked(e.attr & MCS_ATTR_LOCKED);
        line->SetIndent(indent);
        list->AddToEnd(line, 0);
    }
    return 1;
}

QDLineItem* StorageManager::SelectedLine() {
    return tree && QDFileList::IsLine(tree->selected) ? static_cast<QDLineItem*>(tree->selected) : nullptr;
}

// Needs an existing tree. An empty or unknown path falls back to "main". If the name is not found,
// the folder is left open and the selection is not changed.
void StorageManager::SelectMainMemoryPath() {
    const QDString path = GetUserPathName();
    QDLineItem* folder = path.IsEmpty() ? nullptr : tree->FindString(path.Text(), false, false, 1);
    if (!folder) folder = tree->FindString("main", false, false, 1);
    if (!folder || !folder->IsDirectory()) return;
    folder->OnExpanded(1);
    const QDString name = GetUserFileName();
    QDLineItem* line = name.IsEmpty() || !folder->subList ? nullptr : folder->subList->FindString(name.Text(), false, false);
    if (line) tree->SelectItem(line);
}

void StorageManager::ClearFileList(QDFileList* list) {
    if (!list) return;
    ClearAllVisitor clear(list);
    clear.ApplyToContainer(list);
}

// Name and path are stored even if there is no tree or no folder to select. The line is looked up
// only after SetDirectory, because that call may replace the lines.
void StorageManager::ActivateDirectory(const char* name, const char* folder) {
    SetFileName(name);
    SetPathName(folder);
    SetDirectory("");
    if (!tree || !folder || !*folder) return;
    if (QDLineItem* line = tree->FindString(folder, true, false)) tree->SelectItem(line);
}

// ClearFileName comes last, so that the empty name and "main" hold whatever the selection did to
// them.
void StorageManager::SetHomeDirectory() {
    ActivateDirectory("", "main");
    ClearFileName();
}

void StorageManager::ClearFileName() {
    SetFileName("");
    SetPathName("main");
    UpdateFilePrompt();
}

int StorageManager::RepopulateFileList() {
    // Only the drive and the storage form have a current folder; main memory is listed from its
    // top.
    const QDString folder = storageForm || storageType != 0 ? QDString(storageFolder) : QDString();
    const int r = SetDirectory(folder.Text());
    if (tree) MoveFocusTree(tree);
    if (IsVisible()) Draw();
    return r;
}

// Makes sure that the path names a listed folder. A path that already does is kept; otherwise the
// first line decides, by its own name if it is a folder, or else by that of the folder holding it.
void StorageManager::VerifyUserPath() {
    if (!tree) return;
    const bool mainMemory = !storageForm && storageType == 0;
    const QDString path = GetPathName();
    QDLineItem* named = path.IsEmpty() ? nullptr : tree->FindString(path.Text(), true, false);
    if (named && named->IsDirectory()) return;
    KitThing* first = tree->first;
    while (first && !QDFileList::IsLine(first)) first = first->next;
    if (!first) {
        if (mainMemory) SetPathName("main");
        return;
    }
    auto* line = static_cast<QDLineItem*>(first);
    // Outside main memory the path is replaced only if that first line is the selected one.
    if (!mainMemory && !line->IsSelected()) return;
    if (line->IsDirectory()) {
        // Main memory folders go by the name shown, drive folders by secondName.
        SetPathName(mainMemory ? line->GetName() : line->secondName);
    } else if (QDLineItem* holder = line->GetFolder()) {
        SetPathName(mainMemory ? holder->GetName() : holder->secondName);
    }
}
