// Searches of the flash image: over the files of one folder (a pattern with
// "<folder>.ZET\") or over the folders. Each step resumes after the name it
// reported last, so entries may come and go between steps.
#pragma once

#include <cstdint>

class FlashFileSystem;
class FlashFolder;

class FlashSearchHandle {
public:
    explicit FlashSearchHandle(const char* pattern);
    virtual ~FlashSearchHandle();
    FlashSearchHandle(const FlashSearchHandle&) = delete;
    FlashSearchHandle& operator=(const FlashSearchHandle&) = delete;

    // The next match: its name (room for 256 bytes), size, type and
    // attributes. The base reports nothing and answers whether all four
    // pointers are given.
    virtual bool FindNext(unsigned char* name, int* size, int* type, int* attributes);
    void SetLastItem(const char* name);

    char* pattern = nullptr;
    char* lastItem = nullptr;
    int64_t id = 0;

protected:
    // Copies a reported name (at most 255 bytes) and remembers it.
    void Report(const char* found, unsigned char* name);
};

class FlashFileSearchHandle : public FlashSearchHandle {
public:
    FlashFileSearchHandle(const char* pattern, FlashFolder* folder, const char* filePattern);
    ~FlashFileSearchHandle() override;
    bool FindNext(unsigned char* name, int* size, int* type, int* attributes) override;

    // Cleared by the image when the folder is destroyed.
    FlashFolder* folder;
    char* filePattern = nullptr;
};

class FlashFolderSearchHandle : public FlashSearchHandle {
public:
    FlashFolderSearchHandle(const char* pattern, FlashFileSystem* image);
    bool FindNext(unsigned char* name, int* size, int* type, int* attributes) override;

    FlashFileSystem* image;
};
