#include "system/FolderDispList.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/storage/MCSStore.h"
#include "system/Messages.h"

namespace {

constexpr int kVarsText = 183;
constexpr int kModeTwoRecords = 45;  // "@LOCAL1" through "system"

bool nameBefore(const _FOLDERDISPLISTSTRUCT& a, const _FOLDERDISPLISTSTRUCT& b) {
    return std::strncmp(a.name, b.name, 8) < 0;
}

void fillEntry(_FOLDERDISPLISTSTRUCT& e, const MCSFolderRecord& r, bool withSecond, size_t countBytes) {
    std::memcpy(e.name, r.name, 8);
    e.attribute = r.attr;
    e.secondAttribute = withSecond ? r.zero : 0;
    char text[40];
    std::snprintf(text, sizeof text, "%u%s", static_cast<unsigned>(r.count), GetLang(kVarsText));
    std::memcpy(e.countText, text, strnlen(text, countBytes));
}

} // namespace

void FolderListSort(int first, int last, _FOLDERDISPLISTSTRUCT* list) {
    if (!list || first >= last) return;
    // strncmp compares as unsigned bytes and puts a prefix first.
    std::sort(list + first, list + last + 1, nameBefore);
}

unsigned short MakeFolderDispList(_FOLDERDISPLISTSTRUCT* list, unsigned short mode) {
    if (!list) return 0;
    std::memset(list, 0, sizeof(_FOLDERDISPLISTSTRUCT) * kFolderDispListEntries);
    if (!MCSGetMCSTopAddress()) return 0;
    const int from = mode == 2 ? MCS_FOLDER_LOCAL_BASE + 1 : MCS_FOLDER_MAIN;
    const int to = mode == 2 ? from + kModeTwoRecords - 1 : MCS_FOLDER_LAST_USER;
    int count = 0;
    for (int n = from; n <= to && count < kFolderDispListEntries; ++n) {
        MCSFolderRecord* r = nullptr;
        if (GetFolderManagementAdr(n, &r) || !r || !r->name[0]) continue;
        fillEntry(list[count++], *r, true, 10);
    }
    // The array holds 89 records: "library" beside 88 folders fills the
    // last one, and nothing is written past it.
    MCSFolderRecord* library = nullptr;
    if (mode == 1 && count < kFolderDispListEntries && !GetFolderManagementAdr(MCS_FOLDER_LIBRARY, &library) &&
        library && library->name[0])
        fillEntry(list[count++], *library, false, 8);
    FolderListSort(0, count - 1, list);
    return static_cast<unsigned short>(count);
}
