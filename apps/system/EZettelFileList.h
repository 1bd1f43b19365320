// The eZettel documents of the flash image as the memory manager lists
// them: every "<folder>.ZET\<name>.EZE" with its size, addressed from 1,
// folder by folder in the order the flash image's search gives them.
#pragma once

class stFileData {
public:
    stFileData(const char* folder, const char* fileName, unsigned size);
    ~stFileData();
    stFileData(const stFileData&) = delete;
    stFileData& operator=(const stFileData&) = delete;

    void SetFolder(const char* name);
    void SetName(const char* name);
    // Folder and file name with the separator (0 when both are empty).
    int GetFileNameLen() const;
    // The same without the two four-byte extensions.
    int GetDispFileNameLen() const;
    // "<folder>\<file>"; false without a folder or a file name.
    bool GetFileName(char** out);
    // "<folder>\<file>" without ".ZET" and ".EZE".
    bool GetDispFileName(char** out);

    char* folder = nullptr;
    char* fileName = nullptr;
    char* fullName = nullptr;
    char* dispName = nullptr;
    unsigned size = 0;
};

class eZetFile {
public:
    eZetFile();
    ~eZetFile();
    eZetFile(const eZetFile&) = delete;
    eZetFile& operator=(const eZetFile&) = delete;

    int GetFileCount() const { return count; }
    // n from 1; false for a deleted or missing entry.
    bool GetFileName(int n, char** out);
    bool GetDispFileName(int n, char** out);
    unsigned GetFileSize(int n);
    // True when the document was removed; the entry is then gone.
    bool KillFile(int n);
    // Removes every eZettel folder of the flash image.
    void KillFolder();

    stFileData** entries = nullptr;
    int count = 0;

private:
    stFileData* Entry(int n) const { return n >= 1 && n <= count ? entries[n - 1] : nullptr; }
};
