// The eZettel page of the memory manager: one memory entry per eZettel
// document (its display name and its size in 512-byte blocks) and the
// free storage in KB.
#pragma once

class MemoryItem;
class UniversalProgressWindow;
class eZetFile;

class eZet {
public:
    // With showProgress a progress window is up while the list is built.
    explicit eZet(bool showProgress);
    ~eZet();
    eZet(const eZet&) = delete;
    eZet& operator=(const eZet&) = delete;

    void Reset();
    // n from 1; true when the document was deleted (count goes down).
    bool DelFile(int n);
    // Every listed document, then every eZettel folder.
    void DelAll();
    // As DelAll, counting each deleted document in *done on the window's
    // bar; nothing for a total of 0.
    void DelAllWithProgress(UniversalProgressWindow* window, int* done, int total);
    // index from 0; null past the entries.
    MemoryItem* GetItem(int index);
    int GetFileNum() const;

    MemoryItem* items = nullptr;
    int count = 0;
    int freeKB = 0;
    eZetFile* files = nullptr;
};
