/*
 * Builds a combo box with one entry for each list variable found in the memory directories, and
 * maps between an entry's position and the path it stands for. The constructor runs PopulateList,
 * which passes folder records to EnumerateFolder; that walks the directory and calls back AddItem
 * or AddSystemItem through a member pointer. One running count goes through all these calls, so
 * ids continue from folder to folder. GetPath and IndexOf work on the folder and name kept in each
 * ListPrompt, not on the text shown, which differs for system lists.
 */
#include "apps/financial/QDListSelection.h"

#include <cstring>
#include <string>

#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/McsFolderNames.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "mathedit/intermediate/InterMediateTable.h"

namespace {

constexpr unsigned short kListPromptStyle = 0xA041;
// Both ends are included, which makes six codes.
constexpr int kFirstSystemList = 0xE45D, kLastSystemList = 0xE462;

// A stored name: 8 bytes, terminated only when shorter.
std::string ls_name(const unsigned char* stored) {
    const void* end = std::memchr(stored, 0, MCS_NAME_LENGTH);
    const size_t length = end ? static_cast<size_t>(static_cast<const unsigned char*>(end) - stored) : MCS_NAME_LENGTH;
    return std::string(reinterpret_cast<const char*>(stored), length);
}

} // namespace

ListPrompt::ListPrompt(const char* text, unsigned short id, const char* folderName, const char* variableName)
    : KitComboBoxItemPrompt(KitRect(0, 0, 200, KitComboBoxItemPrompt::Height - 1), text, id, kListPromptStyle),
      folder(folderName), name(variableName) {}

QDListSelection::QDListSelection(const KitRect& rect, unsigned short id, unsigned short style)
    : KitComboBox(rect, id, style) {
    PopulateList();
    SetScrollMode(2);
}

QDListSelection::~QDListSelection() = default;

int QDListSelection::PopulateList() {
    // Ids start at 1 and advance only in AddItem, so a skipped variable leaves no gap.
    int count = 1;
    // The folder records lie below the work folder's, main's nearest; names
    // are read within their 8 bytes.
    for (int n = MCS_FOLDER_MAIN; n <= MCS_FOLDER_LAST_USER; ++n) {
        MCSFolderRecord* record = nullptr;
        if (GetFolderManagementAdr(n, &record) != 0 || !record || record->name[0] == 0) continue;
        EnumerateFolder(record, count, &QDListSelection::AddItem);
    }
    MCSFolderRecord* system = nullptr;
    // When this search fails, the entries already added from the user folders stay in the list.
    const int error = BMCSSearchFolder(CONST_MCS_SYSTEM_FOLDER_NAME, &system, nullptr);
    if (error != 0 || !system) return error;
    EnumerateFolder(system, count, &QDListSelection::AddSystemItem);
    return 0;
}

void QDListSelection::EnumerateFolder(const MCSFolderRecord* folder, int& count, ItemFunction item) {
    // With a count of 0 the end check below would test the address just before the area.
    if (!folder || folder->count == 0) return;
    // The directory must lie within main memory before it is read.
    const uint32_t bytes = static_cast<uint32_t>(folder->count) * MCS_ENTRY_SIZE;
    const unsigned char* first = QtMCSAddAddress(folder->area);
    // Tests the last byte, not the one after it: three entries test area + 3 * MCS_ENTRY_SIZE - 1,
    // so a directory that ends exactly at the end of memory still passes.
    if (!first || !QtMCSAddAddress(folder->area + bytes - 1)) return;
    const std::string folderName = ls_name(folder->name);
    for (uint32_t k = 0; k < folder->count; ++k) {
        MCSDirEntry entry;
        // Copied out, because the directory bytes need not be aligned for an MCSDirEntry.
        std::memcpy(&entry, first + k * MCS_ENTRY_SIZE, sizeof entry);
        if (entry.name[0] == 0 || entry.type != MCS_TYPE_LIST) continue;
        const std::string name = ls_name(entry.name);
        (this->*item)(folderName.c_str(), name.c_str(), folderName.c_str(), name.c_str(), count);
    }
}

void QDListSelection::AddItem(const char* textFolder, const char* textName, const char* folder, const char* name,
                              int& count) {
    // Folder "main" and name "abc" show as main\abc.
    const std::string text = textFolder[0] ? std::string(textFolder) + '\\' + textName : std::string(textName);
    AddToEnd(new ListPrompt(text.c_str(), static_cast<unsigned short>(count), folder, name), 0);
    ++count;
}

void QDListSelection::AddSystemItem(const char*, const char* textName, const char* folder, const char* name,
                                    int& count) {
    const int code = InterMediate_ReservedVarCheck(textName);
    if (code < kFirstSystemList || code > kLastSystemList) return;
    char reserved[INTERMEDIATE_WORD_MAX + 1] = {};
    InterMediate_ReverseCode(code, reserved);
    // The empty text folder shows the reserved name alone, while folder and name still carry the
    // stored path that GetPath hands out.
    AddItem("", reserved, folder, name, count);
}

void QDListSelection::GetPath(QDString& folder, QDString& name) {
    auto* item = dynamic_cast<ListPrompt*>(selected);
    if (!item) return;
    folder = item->folder;
    name = item->name;
}

short QDListSelection::IndexOf(const QDString& folder, const QDString& name) {
    // Text() may be null, and a std::string must not be built from a null pointer.
    const std::string f = folder.Text() ? folder.Text() : "", n = name.Text() ? name.Text() : "";
    if (n.empty()) return 0;
    short index = 0;
    for (KitThing* t = first; t; t = t->next) {
        // Non-client children are passed over uncounted, so that the index counts list entries
        // only.
        if (t->status & StatusNonClient) continue;
        auto* item = dynamic_cast<ListPrompt*>(t);
        if (item && f == (item->folder.Text() ? item->folder.Text() : "") && n == (item->name.Text() ? item->name.Text() : ""))
            return index;
        ++index;
    }
    return 0;
}
