/*
 * Tracks which folder the program application works in and fills the two combo boxes from it. One
 * shared record holds the folder name and a change flag; the name is refreshed from the main
 * memory on each read unless it is "library". Counts and name lists both start from that folder,
 * so callers set it first and refill the file combo afterwards. Both boxes keep their own array in
 * the order of their items, which lets a selected index be turned back into a name.
 */
#include "apps/program/ProgLists.h"

#include <cstring>
#include <string>

#include "apps/program/ProgramVariables.h"
#include "core/storage/ClibFolders.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"
#include "system/FolderDispList.h"

namespace {

constexpr unsigned short kPlItemStyle = 0x8041;

struct PlCurrentFolder {
    char name[9] = {};
    bool changed = false;
};

PlCurrentFolder& plCurrent() {
    static PlCurrentFolder c;
    return c;
}

// Comparing 8 bytes includes the terminator of the 7-letter word, so "library2" doesn't match.
bool plIsLibrary(const char* f) { return std::strncmp(f, "library", 8) == 0; }

// Names of one main-memory type in the current folder (at most 300).
std::vector<std::string> plNamesOfType(const char* folder, int type) {
    // Entries are 9 bytes apart, so name i starts at 9 * i. Reading is bounded to 8 bytes for each
    // name.
    std::vector<unsigned char> buffer(9 * (PROG_LIST_MAX + 1), 0);
    const int n = ClibGetTypeValList(folder, type, buffer.data());
    std::vector<std::string> out;
    for (int i = 0; i < n && i < PROG_LIST_MAX; ++i)
        out.emplace_back(reinterpret_cast<const char*>(buffer.data() + 9 * i), strnlen(reinterpret_cast<const char*>(buffer.data() + 9 * i), 8));
    return out;
}

// Like plNamesOfType, but picks programs by header word: 1 for normal, 0 for text.
std::vector<std::string> plProgramsOfWord(const char* folder, int word) {
    std::vector<unsigned char> buffer(9 * (PROG_LIST_MAX + 1), 0);
    const int n = GetProgTypeCountValList(folder, word, buffer.data(), 1, PROG_LIST_MAX);
    std::vector<std::string> out;
    for (int i = 0; i < n && i < PROG_LIST_MAX; ++i)
        out.emplace_back(reinterpret_cast<const char*>(buffer.data() + 9 * i), strnlen(reinterpret_cast<const char*>(buffer.data() + 9 * i), 8));
    return out;
}

// Item ids start at 1, so the item at position 0 has id 1.
KitComboBoxItemPrompt* plItem(const char* text, int position) {
    return new KitComboBoxItemPrompt(KitRect(0, 0, 200, KitComboBoxItemPrompt::Height - 1), text,
                                     static_cast<unsigned short>(position + 1), kPlItemStyle);
}

} // namespace

// Copies 9 bytes, so the caller's buffer must hold that many. If the stored name is "main" and the
// main memory has moved to "games", the stored name becomes "games" here without raising the
// change flag. When the main memory can't tell its folder, the result is an empty name.
void ProgGetCurrentFolder(char* folder) {
    PlCurrentFolder& c = plCurrent();
    if (!plIsLibrary(c.name)) {
        char now[9] = {};
        if (BMCSGetCurrentFolder(now, nullptr, nullptr) != 0) now[0] = 0;
        if (std::strncmp(now, c.name, 8) != 0) std::memcpy(c.name, now, 9);
    }
    std::memcpy(folder, c.name, 9);
}

int ProgSetCurrentFolder(char* folder) {
    char was[9] = {};
    ProgGetCurrentFolder(was);
    // Compared with the folder asked for, before any fallback: going from "main" to a missing
    // folder raises the flag even though the result is "main" again.
    if (std::strncmp(was, folder, 8) != 0) plCurrent().changed = true;
    int e = BMCSSetCurrentFolder(folder, nullptr, nullptr);
    // The fallback writes into the caller's buffer, so that and the stored name agree afterwards.
    // For "library" an error is returned but the name is still stored, which lets the application
    // stay there.
    if (e && !plIsLibrary(folder)) {
        std::strcpy(folder, "main");
        e = BMCSSetCurrentFolder(folder, nullptr, nullptr);
    }
    std::memset(plCurrent().name, 0, 9);
    std::strncpy(plCurrent().name, folder, 8);
    return e;
}

// Goes back to the main memory's current folder, or to "main" if it reports none, leaving
// "library" if that was stored. The flag is raised last, so a change is reported even when the
// folder is the same.
void ProgInitCurrentFolder() {
    std::memset(plCurrent().name, 0, 9);
    char folder[9] = {};
    if (BMCSGetCurrentFolder(folder, nullptr, nullptr) != 0 || !folder[0]) std::strcpy(folder, "main");
    ProgSetCurrentFolder(folder);
    plCurrent().changed = true;
}

// The flag stays up until it is cleared, which refilling the file combo does by itself.
void ProgCurrentFolderChangeFlagSet() { plCurrent().changed = true; }
int ProgCurrentFolderChangeFlagGet() { return plCurrent().changed ? 1 : 0; }
void ProgCurrentFolderChangeFlagClr() { plCurrent().changed = false; }

// Counts are not capped at 300, unlike the lists from ProgListNames. Both must select the same
// variables for a list type, because ReSetFileDataComboBox compares them.
int GetProgDataNumber(int listType) {
    char folder[9] = {};
    ProgGetCurrentFolder(folder);
    switch (listType) {
    case PROG_LIST_ALL: return ClibGetTypeCount(folder, 71) + ClibGetTypeCount(folder, 72);
    case PROG_LIST_PROGRAMS: return ClibGetTypeCount(folder, 71);
    case PROG_LIST_FUNCTIONS: return ClibGetTypeCount(folder, 72);
    case PROG_LIST_NORMAL: return GetProgTypeCountValList(folder, 1, nullptr, 0, 0);
    case PROG_LIST_TEXT: return GetProgTypeCountValList(folder, 0, nullptr, 0, 0);
    default: return 0;
    }
}

std::vector<std::string> ProgListNames(int listType) {
    char folder[9] = {};
    ProgGetCurrentFolder(folder);
    switch (listType) {
    case PROG_LIST_ALL: {
        // With 200 programs and 100 functions all 300 names are listed; with 101 functions only
        // the 200 programs are.
        std::vector<std::string> out = plNamesOfType(folder, 71);
        // Functions only while both together fit the list.
        if (GetProgDataNumber(PROG_LIST_ALL) <= PROG_LIST_MAX)
            for (std::string& n : plNamesOfType(folder, 72)) out.push_back(std::move(n));
        return out;
    }
    case PROG_LIST_PROGRAMS: return plNamesOfType(folder, 71);
    case PROG_LIST_FUNCTIONS: return plNamesOfType(folder, 72);
    case PROG_LIST_NORMAL: return plProgramsOfWord(folder, 1);
    case PROG_LIST_TEXT: return plProgramsOfWord(folder, 0);
    default: return {};
    }
}

// -------------------------------------------------------------- folder combo

ProgFolderComboBox::ProgFolderComboBox(const KitRect& rect, unsigned short id, unsigned short style)
    : KitComboBox(rect, id, style), list(new _FOLDERDISPLISTSTRUCT[kFolderDispListEntries]) {}

// Defined here because delete[] needs the full struct, which the header only declares.
ProgFolderComboBox::~ProgFolderComboBox() { delete[] list; }

void ProgFolderComboBox::ReSetFolderDataComboBox() {
    count = MakeFolderDispList(list, 1);
    // Keeps the loop below inside the array should more folders be reported than it holds.
    if (count > kFolderDispListEntries) count = kFolderDispListEntries;
    Clear();
    int shown = 0;
    while (shown < count && list[shown].name[0]) {
        AddToEnd(plItem(list[shown].name, shown), 0);
        ++shown;
    }
    // From here on count is the number of items shown, so a combo index is also a valid index into
    // list.
    count = shown;
    char folder[9] = {};
    ProgGetCurrentFolder(folder);
    // If the current folder isn't listed, no selection is made here.
    for (int i = 0; i < count; ++i)
        if (std::strncmp(list[i].name, folder, 8) == 0) {
            SetSelected(static_cast<short>(i));
            break;
        }
}

std::string ProgFolderComboBox::GetFolderComboData() {
    const short i = GetSelectedIndex();
    if (i < 0 || i >= count) return {};
    return std::string(list[i].name, strnlen(list[i].name, 8));
}

// ---------------------------------------------------------------- file combo

void SetSelectionByString(KitComboBox* combo, const char* string) {
    if (!combo) return;
    short index = 0, chosen = 0;
    for (KitThing* c = combo->first; c; c = c->next) {
        // Children that are not items must not be counted, or the index would no longer match the
        // one SetSelected expects.
        if (c->status & KitThing::StatusNonClient) continue;
        auto* item = dynamic_cast<KitPrompt*>(c);
        if (item && item->GetText() && string && std::strcmp(item->GetText(), string) == 0) {
            chosen = index;
            break;
        }
        ++index;
    }
    combo->SetSelected(chosen);
}

ProgFileComboBox::ProgFileComboBox(const KitRect& rect, unsigned short id, unsigned short style, int type)
    : KitComboBox(rect, id, style), listType(type) {}

// Refills the list for the current folder and selects the kept name, or the first item if it is
// gone. On a 95 the names that were found are still shown.
int ProgFileComboBox::ReSetFileDataComboBox(int type, const char* keepName) {
    std::string keep;
    // Read before the clearing below, which would lose the old selection. Before the first fill
    // there is nothing to keep, and keepName is ignored as well.
    if (filled) keep = keepName && *keepName ? keepName : GetFileComboData();
    ProgCurrentFolderChangeFlagClr();
    Clear();
    listType = type;
    int counted = GetProgDataNumber(type);
    if (counted > PROG_LIST_MAX) counted = PROG_LIST_MAX;
    // Expects what ProgListNames does when functions are left out: 250 programs and 80 functions
    // make 330, so 250 names are due and the result is 0, not 95.
    if (type == PROG_LIST_ALL && GetProgDataNumber(PROG_LIST_ALL) > PROG_LIST_MAX)
        counted = std::min(GetProgDataNumber(PROG_LIST_PROGRAMS), PROG_LIST_MAX);
    names = ProgListNames(type);
    filled = true;
    for (size_t i = 0; i < names.size(); ++i) AddToEnd(plItem(names[i].c_str(), static_cast<int>(i)), 0);
    if (!names.empty()) SetSelectionByString(this, keep.substr(0, 8).c_str());
    return static_cast<int>(names.size()) == counted ? 0 : 95;
}

// Relies on the items having been added in the order of names. Gives an empty string when nothing
// is selected.
std::string ProgFileComboBox::GetFileComboData() {
    const short i = GetSelectedIndex();
    if (i < 0 || static_cast<size_t>(i) >= names.size()) return {};
    return names[static_cast<size_t>(i)];
}
