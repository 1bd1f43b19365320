// One entry of the memory-usage screens: a main-memory group (kind 0), an
// eZettel document (1), a storage item (2) or a language (3), with its name
// and its size in bytes.
#pragma once

class MemoryItem {
public:
    enum : int { KindGroup = 0, KindDocument = 1, KindStorage = 2, KindLanguage = 3 };

    explicit MemoryItem(int kind = KindGroup) : kind(kind) {}
    ~MemoryItem();
    MemoryItem(const MemoryItem&) = delete;
    MemoryItem& operator=(const MemoryItem&) = delete;

    void SetType(int k) { kind = k; }
    // Copies the name, then measures (ReSize(0)).
    void SetItem(const char* itemName);
    void SetItem(const char* itemName, int itemValue);
    // Nothing to measure: there are no add-in applications here.
    void SetItemAddinApp(const char*, int) {}
    // Kind 1: bytes rounded up to 512; kinds 2 and 3: bytes; kind 0 by the
    // group's name ("System" bytes, "Library" and "User Defined" their
    // folders, any other the group's system data).
    void ReSize(unsigned bytes);

    unsigned char protectedFlag = 0;
    unsigned char secondFlag = 0;
    int kind = KindGroup;
    char* name = nullptr;
    int value = -1;
    unsigned size = 0;
};
