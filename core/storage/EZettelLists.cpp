/*
 * Builds sorted lists from searches of the flash image and compares and unpacks storage list
 * entries. The folder and tree listings collect what a search finds, keep the entries with the
 * right extension, cut that extension and pass the rest through insertionSort. Names are ordered
 * by compareNames, which folds case first, while the two qsort comparisons fold case on names
 * inside raw entries. The list-entry functions all reach the packed word through one index scheme,
 * in which digits and flags share the range 0 to 13.
 */
#include "core/storage/EZettelLists.h"

#include <algorithm>
#include <cstring>

#include "core/SystemHooks.h"
#include "core/storage/FileValidater.h"
#include "core/storage/EZettelNames.h"
#include "core/storage/FlashNames.h"
#include "core/storage/StorageState.h"
#include "core/storage/cFile.h"

namespace {
constexpr int kNameOffset = 29;

bool endsWithExtension(const std::string& name, const char* extension) {
    const size_t n = std::strlen(extension);
    // The name must be longer than the extension, so a bare ".ZET" does not match and cutting the
    // extension leaves at least one byte. Case counts.
    return name.size() > n && name.compare(name.size() - n, n, extension) == 0;
}

std::string lowered(const char* name) {
    std::string s = name;
    // StringToLower works in place on a terminated string, so it gets a copy with its own zero
    // byte.
    std::vector<char> buffer(s.begin(), s.end());
    buffer.push_back(0);
    StringToLower(buffer.data());
    return buffer.data();
}

// The dialog's order: the lower-cased names in the file-list order, then
// the names as they are.
int compareNames(const char* a, const char* b) {
    const int folded = StorageString::flib_cdcmp_sort(lowered(a).c_str(), lowered(b).c_str());
    // The second comparison gives names that differ only in case, such as "Abc" and "abc", a
    // settled order.
    return folded != 0 ? folded : StorageString::flib_cdcmp_sort(a, b);
}

// Inserts each record before the first one that compares greater.
template <typename Record, typename NameOf>
void insertionSort(std::vector<Record>& records, NameOf nameOf) {
    std::vector<Record> sorted;
    sorted.reserve(records.size());
    for (Record& record : records) {
        // Only a strictly greater record stops the search, so equal records keep their order. For
        // b, A, c: b goes in, A lands before it, c finds nothing greater and goes to the end.
        auto at = std::find_if(sorted.begin(), sorted.end(),
                               [&](const Record& r) { return compareNames(nameOf(r), nameOf(record)) > 0; });
        // The record is moved only after the search, because nameOf points into it during the
        // comparisons.
        sorted.insert(at, std::move(record));
    }
    records = std::move(sorted);
}

std::vector<std::string> folderNames(const char* prefix) {
    std::vector<std::string> names;
    const std::string pattern = std::string(prefix ? prefix : "") + "*";
    cFileHandle handle = 0;
    unsigned char name[FLASH_NAME_MAX + 1] = {};
    int size = 0, type = 0;
    for (int r = cFile_FindFirst(pattern.c_str(), &handle, name, &size, &type); r == 0;
         r = cFile_FindNext(handle, name, &size, &type)) {
        const std::string found = reinterpret_cast<const char*>(name);
        // The pattern limits only the beginning of the name, so documents can turn up as well and
        // are dropped here.
        if (endsWithExtension(found, eZetFolderExtension))
            names.push_back(found);
    }
    if (handle)
        cFile_FindClose(handle);
    return names;
}
} // namespace

int GeteZettelFileCnt(const char* prefix) { return static_cast<int>(folderNames(prefix).size()); }

void SorteZettelFile(const char* prefix, QDString* names, int* count) {
    std::vector<std::string> found = folderNames(prefix);
    for (std::string& name : found)
        name.resize(name.size() - std::strlen(eZetFolderExtension));
    insertionSort(found, [](const std::string& s) { return s.c_str(); });
    for (const std::string& name : found)
        names[(*count)++] = QDString(name.c_str());
}

void eZetListSort(std::vector<eZetSortData>& records) {
    insertionSort(records, [](const eZetSortData& r) { return r.name; });
}

// Lists one level and calls itself for each accepted folder while this level's search is still
// open. Lines are appended to what the caller's vector already holds. Numbers are given in search
// order, before sorting: a folder found first at index 0 with two documents takes 0, they take 1
// and 2, and the next root entry gets 3. Sorted lines can therefore carry numbers out of sequence.
void PopulateFlashLines(const char* folder, FileValidater& validator, std::vector<eZetLine>& lines, int& index,
                        int indent) {
    const std::string level = folder ? folder : "";
    const std::string pattern = level.empty() ? "*" : level + "\\*";
    cFileHandle handle = 0;
    unsigned char name[FLASH_NAME_MAX + 1] = {};
    int size = 0, type = 0, attributes = 0;
    std::vector<eZetLine> found;
    for (int r = cFile_FindFirstEx(pattern.c_str(), &handle, name, &size, &type, &attributes); r == 0;
         r = cFile_FindNextEx(handle, name, &size, &type, &attributes)) {
        const std::string stored = reinterpret_cast<const char*>(name);
        eZetLine line;
        line.locked = (attributes & 1) != 0;
        line.indent = indent;
        if (endsWithExtension(stored, eZetFolderExtension) && validator.ValidFolder(stored.c_str())) {
            line.name = stored.substr(0, stored.size() - std::strlen(eZetFolderExtension));
            line.folder = true;
            line.index = index++;
            PopulateFlashLines(stored.c_str(), validator, line.children, index, indent + 1);
        } else if (endsWithExtension(stored, eZetFileExtension) && validator.ValidName(level.c_str(), stored.c_str())) {
            line.name = stored.substr(0, stored.size() - std::strlen(eZetFileExtension));
            line.index = index++;
        } else {
            // Entries of other kinds and those the validator refuses use up no number.
            continue;
        }
        found.push_back(std::move(line));
    }
    if (handle)
        cFile_FindClose(handle);
    // Sorting is per level; the children were sorted by their own call.
    insertionSort(found, [](const eZetLine& l) { return l.name.c_str(); });
    for (eZetLine& line : found)
        lines.push_back(std::move(line));
}

int CreateFlashFolder(const char* name) {
    if (!name || !*name)
        return FLASH_ERR_GENERAL;
    // The user's name is tested before the extension is added.
    if (systemHooks().IsErrorName(name, 1))
        return FLASH_ERR_INVALID_NAME;
    QDString stored(name);
    stored += eZetFolderExtension;
    return cFile_MkFolder(stored.Text());
}

int CDFileMngCmp(const void* a, const void* b) {
    const char* x = static_cast<const char*>(a) + kNameOffset;
    const char* y = static_cast<const char*>(b) + kNameOffset;
    return StorageString::flib_cdcmp_sort(lowered(x).c_str(), lowered(y).c_str());
}

int CDFileMngCmp_noExtension(const void* a, const void* b) {
    std::string x = lowered(static_cast<const char*>(a) + kNameOffset);
    std::string y = lowered(static_cast<const char*>(b) + kNameOffset);
    // Cuts a dot and three characters when something stands before them: "ab.txt" becomes "ab",
    // while ".txt" stays whole. Equal stems fall through to the comparison with extensions.
    const auto stem = [](const std::string& s) {
        return s.size() > 4 && s[s.size() - 4] == '.' ? s.substr(0, s.size() - 4) : s;
    };
    const int r = StorageString::flib_cdcmp_sort(stem(x).c_str(), stem(y).c_str());
    return r != 0 ? r : StorageString::flib_cdcmp_sort(x.c_str(), y.c_str());
}

void VZAPPfList::SetfListData(uint32_t* entry, int index, int value) {
    // An index outside 0 to 13 changes nothing; GetfListData answers 0 for it.
    if (index < 0 || index > 13)
        return;
    if (index <= 5) {
        // Index 2 with value 7 clears bits 8 to 11 and sets 0x700. Only the low four bits of value
        // count, so 16 stores 0.
        const int shift = 4 * index;
        *entry = (*entry & ~(0xFu << shift)) | (static_cast<uint32_t>(value & 0xF) << shift);
    } else {
        // For a flag, each nonzero value sets the bit.
        const uint32_t bit = 1u << (24 + index - 6);
        *entry = value ? *entry | bit : *entry & ~bit;
    }
}

int VZAPPfList::GetfListData(const uint32_t* entry, int index) {
    if (index < 0 || index > 13)
        return 0;
    if (index <= 5)
        return static_cast<int>((*entry >> (4 * index)) & 0xF);
    return static_cast<int>((*entry >> (24 + index - 6)) & 1);
}

void VZAPPfList::MakeDispBufSize(const uint32_t* entry, char* text) {
    if (GetfListData(entry, 5) == 10) {
        std::strcpy(text, "######");
        return;
    }
    // Index 5 is the leftmost character, so 1234 with 15 in the two top digits gives two spaces
    // and "1234".
    for (int i = 5; i >= 0; --i) {
        const int digit = GetfListData(entry, i);
        text[5 - i] = digit == 15 ? ' ' : static_cast<char>('0' + digit);
    }
    text[6] = 0;
}

int VZAPPfList::GetfListType(uint32_t type, StorageChar* path) {
    StorageString::flib_scstowcs(path, "\\\\fls0\\", 265);
    // Shifting by 28 leaves 0 to 15: 0x30000000 gives 3.
    return static_cast<int>(type >> 28);
}

int VZAPPfList::GetFileDataSize(const uint32_t* entry) {
    int size = 0;
    for (int i = 5; i >= 0; --i) {
        const int digit = GetfListData(entry, i);
        // With digits 15, 15, 1, 2, 3, 4 from the top, size runs 0, 0, 1, 12, 123, 1234. A top
        // digit of 10 counts as ten, giving at least 1000000.
        size = size * 10 + (digit == 15 ? 0 : digit);
    }
    return size;
}
