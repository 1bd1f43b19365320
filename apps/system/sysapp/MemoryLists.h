// The data behind the memory manager's pages: the 25 fixed boxes of main
// memory with their sizes and the free main memory, and the (on the
// desktop empty of deletable entries) lists of add-ins and languages.
#pragma once

#include "apps/storage/MemoryItem.h"

class KitProgressWindow;

struct MemoryBoxRow {
    int message;
    const char* name;
};

constexpr int kMemoryBoxCount = 25;
// The boxes in page order, ended by an empty row.
extern const MemoryBoxRow MemoryBoxTable[kMemoryBoxCount + 1];

class MainMemory {
public:
    // With progress a progress window is up while the sizes are measured.
    explicit MainMemory(bool progress);
    ~MainMemory();
    MainMemory(const MainMemory&) = delete;
    MainMemory& operator=(const MainMemory&) = delete;

    int GetItemCount() const { return count; }
    // The shown name (translated) or the registry name; "" past the table.
    const char* GetItemName(int i, bool translated) const;
    int GetItemLangNo(int i) const;
    // The box of that registry name (case does not matter), 25 for none.
    static int GetBoxNo(const char* name);
    void Reset();
    void ReSize(const char* boxName);
    MemoryItem* GetItem(int i) { return i >= 0 && i < count ? &items[i] : nullptr; }
    // Empties box i ("System" keeps everything); true.
    bool DelFile(int i);
    int FreeBytes() const { return freeBytes; }

    MemoryItem* items = nullptr;
    int count = kMemoryBoxCount;
    int freeBytes = 0;

private:
    // The "System" box: what is used and no other box accounts for.
    void MeasureSystem();
};

// The add-in applications in storage: none on the desktop.
class Strage {
public:
    explicit Strage(bool progress);
    ~Strage();
    Strage(const Strage&) = delete;
    Strage& operator=(const Strage&) = delete;

    void Reset();
    void ReLang() {}
    MemoryItem* GetItem(int i) { return items && i >= 0 && i < count ? &items[i] : nullptr; }
    int DelFile(int i);

    MemoryItem* items = nullptr;
    int count = 0;
    int freeKB = 0;
};

// The installed languages, every one protected on the desktop.
class LangMem {
public:
    explicit LangMem(bool progress);
    ~LangMem();
    LangMem(const LangMem&) = delete;
    LangMem& operator=(const LangMem&) = delete;

    int Reset();
    MemoryItem* GetItem(int i) { return items && i >= 0 && i < count ? &items[i] : nullptr; }
    int DelFile(int i);
    void ResetLangTable();

    MemoryItem* items = nullptr;
    int count = 0;
    int freeKB = 0;
};

// The free space of the storage drive in KB.
int StorageFreeKB();

// The "Now calculating" progress window of the memory lists, shown over
// everything; Close takes it down.
class MemoryProgress {
public:
    explicit MemoryProgress(bool shown);
    ~MemoryProgress();
    MemoryProgress(const MemoryProgress&) = delete;
    MemoryProgress& operator=(const MemoryProgress&) = delete;
    void Update(int percent);

private:
    KitProgressWindow* window = nullptr;
};
