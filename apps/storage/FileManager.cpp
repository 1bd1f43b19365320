#include "apps/storage/FileManager.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "apps/storage/UniversalProgressWindow.h"
#include "core/QDString.h"
#include "core/storage/EZettelLists.h"
#include "core/storage/EZettelNames.h"
#include "numbers/QDStringFunctions.h"
#include "system/Messages.h"

namespace {
constexpr int kUnits = StorageAPI::kPathUnits;
constexpr int kSpare = 9;

std::string narrow(const StorageChar* s) {
    std::string out;
    for (int i = 0; s[i] && s[i] != 0xFFFF && i < kUnits; ++i) out += static_cast<char>(s[i] & 0xFF);
    return out;
}

void widen(StorageChar* out, const std::string& s) {
    StorageString::flib_scstowcs(out, s.c_str(), kUnits);
    out[kUnits - 1] = 0;
}

// The path up to and including its last "\".
std::string folderPart(const std::string& path) {
    const size_t at = path.rfind('\\');
    return at == std::string::npos ? std::string() : path.substr(0, at + 1);
}

// Cuts the last "." and what follows it, when that is in the last name.
void removeExtension(char* name) {
    char* dot = std::strrchr(name, '.');
    if (dot && !std::strchr(dot, '\\')) *dot = 0;
}

void copyShort(char* out, const char* longName) {
    std::memset(out, 0, 13);
    std::memcpy(out, longName, strnlen(longName, 12));
}

const char* patternOf(int kind) {
    switch (kind) {
    case 2:
    case 3: return "*.vqd";
    case 8: return "*.eze";
    case 9: return "*.q2d";
    case 10: return "*.q2k";
    case 11: return "*.csv";
    default: return "*.*";
    }
}
} // namespace

void FileManager::ListInit(tagFileMngList* list, unsigned char kind) {
    list->kind = kind;
    list->count = 0;
    list->records = nullptr;
    std::memset(list->cleared, 0, sizeof list->cleared);
    std::memset(list->ones, 0xFF, sizeof list->ones);
    list->freeSpace = 0;
    list->state = 0;
}

int FileManager::ListCalloc(tagFileMngList* list) {
    for (int n = kCapacity; n >= 1; n -= 2) {
        if (void* p = std::calloc(static_cast<size_t>(n + kSpare), sizeof(LISTDSECT))) {
            list->records = static_cast<LISTDSECT*>(p);
            list->count = static_cast<uint16_t>(n);
            return n;
        }
    }
    list->records = nullptr;
    list->count = 0;
    return 0;
}

void FileManager::ListClear(tagFileMngList* list, unsigned char kind) {
    ListFree(list);
    ListInit(list, kind);
    ListCalloc(list);
}

void FileManager::ListFree(tagFileMngList* list) {
    std::free(list->records);
    list->records = nullptr;
}

void FileManager::GetFunctionMenu(int kind, int, StorageChar* path) {
    if (!path || !path[0]) return;
    std::string s = narrow(path);
    widen(path, folderPart(s) + patternOf(kind));
}

int FileManager::Check2ByteCode(const char* name) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; ++p)
        if (*p < 0x20 || *p > 0x7E) return 1;
    return 0;
}

bool FileManager::RemoveEZetFlashName(char* name, StorageChar* wideName, int isFolder) {
    QDString s(name);
    const bool cut = isFolder ? RemoveFlashFolderName(s, kEZettelStorageType) : RemoveFlashFileName(s, kEZettelStorageType);
    if (!cut) return false;
    std::strcpy(name, s.Text());
    widen(wideName, name);
    return true;
}

int FileManager::CheckLongNameInFileList(tagFileMngList* list, int index, const StorageChar* searchPath,
                                         const StorageChar* wideName, int isFolder, int kind) {
    const std::string name = narrow(wideName);
    const std::string full = folderPart(narrow(searchPath)) + name;
    if (full.size() + 1 > static_cast<size_t>(kUnits)) return 0;
    StorageChar wideFull[kUnits];
    widen(wideFull, full);
    tagFindEntry info;
    if (storage.Efile_GetFileInfo(wideFull, kind, &info) < 0) return 0;
    if (isFolder) {
        if (info.type & 0x1F) return 0;
    } else {
        const int low = info.type & 0xF;
        if (low == 9 || low == 10 || (info.type & 7) == 0 || (info.type & 0x10)) return 0;
    }
    for (int i = 0; i < index; ++i)
        if (QD_StringCmpi(list->records[i].longName, name.c_str()) == 0) return 0;
    if (info.protect) VZAPPfList::SetfListData(&list->records[index].word, LockedFlag, 1);
    return 1;
}

void FileManager::GetShorteningFileName(tagFileMngList* list, int index, StorageChar* out) {
    const char* longName = list->records[index].longName;
    const char* dot = CcodeRChr(longName, '.');
    std::string base = dot ? std::string(longName, dot) : std::string(longName);
    const std::string extension = dot ? std::string(dot).substr(0, 4) : std::string();
    std::string result;
    if (base.size() <= 8) {
        result = base + extension;
    } else {
        const std::string eight = base.substr(0, 8);
        for (int n = 1;; ++n) {
            const std::string number = std::to_string(n);
            const size_t keep = n < 10 ? 6 : n < 100 ? 5 : n < 1000 ? 4 : 3;
            std::string candidate = eight.substr(0, keep) + "~" + number + extension;
            bool clash = false;
            for (int i = 0; i < list->count && !clash; ++i) {
                const LISTDSECT& r = list->records[i];
                clash = std::strncmp(r.longName, candidate.c_str(), 12) == 0 ||
                        std::strncmp(r.shortName, candidate.c_str(), 12) == 0;
            }
            if (!clash) {
                result = candidate;
                break;
            }
        }
    }
    widen(out, result);
}

void FileManager::SetFileSize(LISTDSECT* record, uint32_t size) {
    for (int i = 0; i <= 5; ++i) VZAPPfList::SetfListData(&record->word, i, 15);
    uint32_t shown = size;
    int unit = -1;
    if (size >= 10000) {
        if (size < 0x100000) {
            shown = size / 1024;
            unit = 10;
        } else if (size < 0x40000000) {
            shown = size / 1048576;
            unit = 11;
        } else {
            shown = size / 1073741824;
            unit = 12;
        }
    }
    int place = 0;
    if (unit >= 0) VZAPPfList::SetfListData(&record->word, place++, unit);
    do {
        VZAPPfList::SetfListData(&record->word, place++, static_cast<int>(shown % 10));
        shown /= 10;
    } while (shown && place <= 4);
}

int FileManager::MakeList(const StorageChar* path, tagFileMngList* list, int kind, int reserved, int reserveFirst,
                          int foldersOnly, int filesOnly, int shorten, int keepExtension, KitThing* owner,
                          int titleMessage) {
    UniversalProgressWindow progress;
    std::string text = GetLangText(142);
    text += "\xEE\x8F";
    progress.CreateProgressWindow(GetLangText(titleMessage), text.c_str(), (kind == 2 || kind == 3) ? owner : nullptr);
    const int r = MakeListMain(path, list, kind, reserved, reserveFirst, foldersOnly, filesOnly, shorten,
                               keepExtension, &progress);
    progress.UpdateProgressBar(1, 1);
    progress.CloseProgressWindow();
    return r;
}

int FileManager::MakeListMain(const StorageChar* path, tagFileMngList* list, int kind, int, int reserveFirst,
                              int foldersOnly, int filesOnly, int shorten, int keepExtension,
                              UniversalProgressWindow* progress) {
    list->state = 0x600;
    const int capacity = list->count;
    const std::string pathText = narrow(path);
    std::string currentFolder;
    if (pathText.size() >= 10) currentFolder = pathText.substr(7, pathText.size() - 9);
    StorageChar searchPath[kUnits];
    widen(searchPath, folderPart(pathText) + "*.*");
    const int first = reserveFirst ? 1 : 0;
    if (filesOnly && foldersOnly == 1) {
        // Nothing listed: the count says so rather than the capacity.
        list->count = static_cast<uint16_t>(first);
        return 0;
    }

    int n = first, looked = 0, result = 0;
    const auto full = [&] { return reserveFirst ? n + 1 > capacity : n + 1 >= capacity; };

    // One pass over the folder with a pattern; accept decides per entry
    // type, fill writes the record.
    const auto pass = [&](const StorageChar* pattern, int passKind, bool folders) {
        long long handle = 0;
        DfileSearchState state;
        StorageChar wideName[kUnits] = {};
        tagFindEntry entry;
        for (int r = storage.Efile_FindFirst(pattern, &handle, passKind, wideName, &entry, state); r >= 0;
             r = storage.Efile_FindNext(handle, passKind, wideName, &entry, state)) {
            const bool isFolder = (entry.type & 0x1F) == 0;
            const int low = entry.type & 0xF;
            if (folders ? !isFolder : (low == 0 || low == 8 || low == 9 || low == 10 || (entry.type & 0x10)))
                continue;
            ++looked;
            if (progress) progress->UpdateProgressBar(looked, looked + 6);
            char name[257] = {};
            std::snprintf(name, sizeof name, "%s", narrow(wideName).c_str());
            if (Check2ByteCode(name)) continue;
            if (passKind == kEZettelStorageType) {
                if (!RemoveEZetFlashName(name, wideName, folders ? 1 : 0)) continue;
                if (!folders && currentFolder == "main" && std::strcmp(name, "eZettel Save") == 0) continue;
            }
            if (full()) {
                result = -1;
                break;
            }
            if (!CheckLongNameInFileList(list, n, pattern, wideName, folders ? 1 : 0, passKind)) continue;
            LISTDSECT& record = list->records[n];
            std::snprintf(record.longName, sizeof record.longName, "%s", name);
            copyShort(record.shortName, name);
            if (folders) {
                std::memcpy(record.secondShort, record.shortName, sizeof record.secondShort);
                VZAPPfList::SetfListData(&record.word, FolderFlag, 1);
            } else {
                if (!keepExtension) {
                    removeExtension(record.longName);
                    removeExtension(record.shortName);
                }
                std::memset(record.secondShort, 0, sizeof record.secondShort);
                SetFileSize(&record, entry.dataSize);
                record.size = entry.dataSize;
            }
            ++n;
        }
        storage.Efile_FindClose(handle, passKind);
    };
    const auto shortenRange = [&](int from, int to, bool folders) {
        if (shorten != 1) return;
        for (int i = from; i < to; ++i) {
            StorageChar wide[kUnits];
            GetShorteningFileName(list, i, wide);
            const std::string s = narrow(wide);
            copyShort(list->records[i].shortName, s.c_str());
            if (folders && list->records[i].secondShort[0])
                std::memcpy(list->records[i].secondShort, list->records[i].shortName, 12);
        }
    };

    if (!list->records) return -1;
    if (!filesOnly) {
        pass(searchPath, kind, true);
        list->count = static_cast<uint16_t>(n);
        shortenRange(first, n, true);
        std::qsort(list->records + first, static_cast<size_t>(n - first), sizeof(LISTDSECT), CDFileMngCmp);
    }
    if (foldersOnly == 1) return result;
    const int files = n;
    StorageChar filePattern[kUnits];
    StorageString::flib_wcscpy(filePattern, searchPath);
    GetFunctionMenu(kind, 0, filePattern);
    pass(filePattern, kind, false);
    if (kind == 10) {
        GetFunctionMenu(9, 0, filePattern);
        pass(filePattern, 9, false);
    }
    list->count = static_cast<uint16_t>(n);
    shortenRange(files, n, false);
    std::qsort(list->records + files, static_cast<size_t>(n - files), sizeof(LISTDSECT),
               keepExtension == 1 ? CDFileMngCmp_noExtension : CDFileMngCmp);
    StorageChar drive[kUnits];
    widen(drive, "\\\\fls0\\");
    int freeBytes = 0;
    if (storage.Dfile_GetMediaFree(drive, &freeBytes) == 0) list->freeSpace = static_cast<uint32_t>(freeBytes);
    return result;
}

namespace {
bool isListedFolder(const tagFindEntry& e) { return (e.type & 0x1F) == 0; }
bool isListedFile(const tagFindEntry& e) {
    const int low = e.type & 0xF;
    return !(low == 0 || low == 8 || low == 9 || low == 10 || (e.type & 0x10));
}
} // namespace

int FileManager::GetListDataCount(const StorageChar* path, tagFileMngList* list, int kind, int, int reserveFirst,
                                  int foldersOnly, int filesOnly, int* outCount) {
    const int capacity = list ? list->count : 0;
    int n = reserveFirst ? 1 : 0, result = 0;
    const auto full = [&] { return reserveFirst ? n + 1 > capacity : n + 1 >= capacity; };
    const std::string pathText = narrow(path);
    const auto pass = [&](const std::string& pattern, bool folders) {
        StorageChar wide[kUnits], name[kUnits];
        widen(wide, pattern);
        DfileSearchState state;
        tagFindEntry entry;
        for (int r = storage.Dfile_FindFirst(wide, state, name, &entry, 1); r >= 0 && result == 0;
             r = storage.Dfile_FindNext(state, name, &entry)) {
            if (folders ? !isListedFolder(entry) : !isListedFile(entry)) continue;
            if (full()) {
                result = -1;
                break;
            }
            ++n;
        }
    };
    if (!(filesOnly && foldersOnly == 1)) {
        if (!filesOnly) pass(folderPart(pathText) + "*.*", true);
        if (foldersOnly != 1) {
            pass(folderPart(pathText) + patternOf(kind), false);
            if (kind == 10) pass(folderPart(pathText) + patternOf(9), false);
        }
    }
    if (outCount) *outCount = n;
    StorageChar drive[kUnits];
    widen(drive, "\\\\fls0\\");
    int freeBytes = 0;
    if (list && storage.Dfile_GetMediaFree(drive, &freeBytes) == 0) list->freeSpace = static_cast<uint32_t>(freeBytes);
    return result;
}

int FileManager::FileSearch(const char* name) {
    if (!name || !*name) return 0;
    StorageChar wide[kUnits], found[kUnits];
    widen(wide, "\\\\fls0\\*.*");
    DfileSearchState state;
    tagFindEntry entry;
    for (int r = storage.Dfile_FindFirst(wide, state, found, &entry, 1); r >= 0;
         r = storage.Dfile_FindNext(state, found, &entry)) {
        const std::string entryName = narrow(found);
        if (Check2ByteCode(entryName.c_str()) || entryName != name) continue;
        if (isListedFolder(entry)) return 1;
        if (isListedFile(entry)) return 2;
    }
    return 0;
}

void FileManager::GetFolderFromFileSpec(const StorageChar* spec, char* out) {
    std::memset(out, 0, 13);
    std::string path = spec ? narrow(spec) : std::string();
    const std::string drive = "\\\\fls0\\";
    if (path.compare(0, drive.size(), drive) == 0) path = path.substr(drive.size());
    const size_t last = path.rfind('\\');
    if (last == std::string::npos) return;
    const size_t before = last == 0 ? std::string::npos : path.rfind('\\', last - 1);
    const std::string folder = path.substr(before == std::string::npos ? 0 : before + 1,
                                           last - (before == std::string::npos ? 0 : before + 1));
    std::memcpy(out, folder.c_str(), folder.size() < 12 ? folder.size() : 12);
}
