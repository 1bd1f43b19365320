/*
 * Builds the lists for main memory, add-ins and languages, and deletes their entries. Each of the
 * three constructors holds a local progress window, fills an array of items and then reads the
 * free space. Indices given to the DelFile methods are positions in that array. Main memory counts
 * free space in bytes, the other two in whole kilobytes.
 */
#include "apps/system/sysapp/MemoryLists.h"

#include <cstdint>
#include <string>
#include <strings.h>

#include "apps/shared/registry/Registry.h"
#include "apps/storage/StorageFreeSize.h"
#include "apps/system/LanguageInfo.h"
#include "core/storage/ClibFolders.h"
#include "core/storage/MCSStore.h"
#include "system/Messages.h"
#include "system/OsHooks.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/KitProgressWindow.h"

// The names are lookup keys as well as labels: GetBoxNo compares them and DelFile passes them to
// the registry, so their spelling, "Clipboad" included, has to stay as it is. The null name ends
// the search in GetBoxNo.
const MemoryBoxRow MemoryBoxTable[kMemoryBoxCount + 1] = {
    {58, "Setup"},          {1002, "Graph Sheet 2D"}, {1003, "Graph Sheet 3D"}, {1004, "Graph Summary"},
    {155, "View Window"},   {156, "View Window 3D"},  {675, "Factor"},          {21, "Table"},
    {1005, "Conics Eq"},    {4, "Sequence"},          {1581, "Diff Eq Graph"},  {1006, "Stat List"},
    {1007, "Stat Result"},  {1008, "Numeric Solve"},  {1009, "Ans Memory"},     {1010, "Random Value"},
    {1011, "Main History"}, {1012, "User Defined"},   {942, "Library"},         {0, "eZet"},
    {9, "Geometry"},        {1416, "Spreadsheet"},    {1522, "Finance"},        {12, "System"},
    {1013, "Clipboad"},     {0, nullptr},
};

namespace memory_lists {
// Position of "System" in the table, counted from 0; it has to move with that row.
constexpr int kSystemBox = 23;
} // namespace memory_lists

using memory_lists::kSystemBox;

// ------------------------------------------------------------------ progress

MemoryProgress::MemoryProgress(bool shown) {
    // Without a window, Update and the destructor do nothing, so callers need no test of their
    // own.
    if (!shown) return;
    const std::string title = std::string(GetLangText(138)) + "\xEE\x8F";
    const std::string text = std::string(GetLangText(142)) + "\xEE\x8F";
    // Style 0x2000: the window keeps its own copy of the text, made here for
    // the call.
    window = new KitProgressWindow(title.c_str(), text.c_str(), 0x2004, 0, 4354, nullptr, nullptr);
    window->SetPlainTitle();
    if (KitPresentationManager* pm = KitThing::Presentation()) pm->Add(window, 1);
}

MemoryProgress::~MemoryProgress() {
    if (!window) return;
    // Only an attached window is removed, and that comes before the delete so that the manager
    // does not keep a freed window.
    if (KitPresentationManager* pm = KitThing::Presentation(); pm && window->parent) pm->Remove(window, 1);
    delete window;
}

void MemoryProgress::Update(int percent) {
    if (window) window->Update(static_cast<short>(percent), 1);
}

// The division drops the remainder: 2047 bytes count as 1.
int StorageFreeKB() { return GetStorageFreeSize() / 1024; }

// --------------------------------------------------------------- main memory

MainMemory::MainMemory(bool progress) {
    MemoryProgress bar(progress);
    items = new MemoryItem[kMemoryBoxCount];
    for (int j = 0; j < kMemoryBoxCount; ++j) {
        items[j].SetType(MemoryItem::KindGroup);
        // "System" measures 0 here; MeasureSystem gives it the rest.
        items[j].SetItem(MemoryBoxTable[j].name, MemoryBoxTable[j].message);
        bar.Update(j * 100 / kMemoryBoxCount);
    }
    // Has to come after the loop, since it adds up the sizes the other items got there.
    MeasureSystem();
}

MainMemory::~MainMemory() { delete[] items; }

void MainMemory::MeasureSystem() {
    uint32_t total = 0, used = 0, freeSpace = 0;
    BMCSGetCapacity(&total, &used, &freeSpace);
    freeBytes = static_cast<int>(freeSpace);
    uint64_t others = 0;
    for (int j = 0; j < kMemoryBoxCount; ++j)
        if (j != kSystemBox) others += items[j].size;
    // System takes what the other boxes leave: 500000 used with 420000 in the others gives 80000.
    // The test gives 0 when the others exceed the used space, where the subtraction would wrap.
    items[kSystemBox].size = used > others ? static_cast<unsigned>(used - others) : 0;
    items[kSystemBox].protectedFlag = 1;
}

const char* MainMemory::GetItemName(int i, bool translated) const {
    if (i < 0 || i >= kMemoryBoxCount) return "";
    if (translated) return GetLangText(MemoryBoxTable[i].message);
    return MemoryBoxTable[i].name ? MemoryBoxTable[i].name : "";
}

int MainMemory::GetItemLangNo(int i) const { return i >= 0 && i < kMemoryBoxCount ? MemoryBoxTable[i].message : 0; }

int MainMemory::GetBoxNo(const char* name) {
    if (!name) return kMemoryBoxCount;
    for (int i = 0; MemoryBoxTable[i].name; ++i)
        if (strcasecmp(MemoryBoxTable[i].name, name) == 0) return i;
    // One past the last valid index means not found; ReSize tests for it.
    return kMemoryBoxCount;
}

void MainMemory::Reset() {
    uint32_t total = 0, used = 0, freeSpace = 0;
    BMCSGetCapacity(&total, &used, &freeSpace);
    freeBytes = static_cast<int>(freeSpace);
}

void MainMemory::ReSize(const char* boxName) {
    const int box = GetBoxNo(boxName);
    if (box < kMemoryBoxCount) items[box].ReSize(0);
    Reset();
}

bool MainMemory::DelFile(int i) {
    if (i < 0 || i >= kMemoryBoxCount) return true;
    const char* box = MemoryBoxTable[i].name;
    // Two boxes stand for folders and are cleared through storage calls. The others are registry
    // names and are initialised, except "System", whose content is left alone.
    if (strcasecmp(box, "User Defined") == 0) {
        ClibClearAllUserFolder();
    } else if (strcasecmp(box, "Library") == 0) {
        ClibDeleteValAll("library");
    } else if (strcasecmp(box, "System") != 0) {
        Registry registry;
        registry.Initialize(reinterpret_cast<const unsigned char*>(box));
    }
    ReSize(box);
    return true;
}

// ------------------------------------------------------------------ add-ins

Strage::Strage(bool progress) {
    MemoryProgress bar(progress);
    count = Glib_Strage_AddinNum();
    if (count > 0) {
        items = new MemoryItem[count];
        for (int i = 0; i < count; ++i) {
            items[i].SetType(MemoryItem::KindStorage);
            items[i].SetItemAddinApp(".PVA", i);
            bar.Update(100 * i / count);
        }
    } else {
        // A negative count becomes 0, so DelFile rejects every index.
        count = 0;
    }
    Reset();
}

Strage::~Strage() { delete[] items; }

void Strage::Reset() { freeKB = StorageFreeKB(); }

int Strage::DelFile(int i) {
    if (!items || i < 0 || i >= count) return 0;
    // The index is the number the constructor gave SetItemAddinApp; items and count are not
    // changed here.
    return Glib_AddinDelete(i);
}

// ---------------------------------------------------------------- languages

LangMem::LangMem(bool progress) {
    MemoryProgress bar(progress);
    QdLangInfo info{};
    count = Qd_GetLangInfo(&info);
    // A count outside 0 to kLangInfoSlots is treated as an empty list.
    if (count < 0 || count > kLangInfoSlots) count = 0;
    if (count > 0) {
        items = new MemoryItem[count];
        const int current = Qd_GetLangNo();
        for (int j = 0; j < count; ++j) {
            // j is the position in the shown order, at the slot that holds the data; a slot out of
            // range gives an empty name and size 0.
            const int at = info.sortedOrder[j];
            items[j].SetType(MemoryItem::KindLanguage);
            const bool known = at >= 0 && at < kLangInfoSlots;
            items[j].SetItem(known ? info.displayName[at] : "");
            items[j].ReSize(known ? static_cast<unsigned>(info.value[at]) : 0);
            // The built-in languages cannot be removed, nor the one in use.
            items[j].protectedFlag = j < info.count || j == current ? 1 : 0;
            bar.Update(100 * j / count);
        }
    }
    Reset();
}

LangMem::~LangMem() { delete[] items; }

int LangMem::Reset() { return freeKB = StorageFreeKB(); }

int LangMem::DelFile(int i) {
    // A protected entry answers 0 like a bad index; the file is deleted by name, not by position.
    if (!items || i < 0 || i >= count || items[i].protectedFlag) return 0;
    return Qd_DelLangFile(items[i].name);
}

void LangMem::ResetLangTable() { Qd_InitLangInfo(); }
