// Folders and files of the flash image. Both own their name (a NUL-terminated
// byte string); a folder owns its files, kept in ascending QD_StringCmp order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class UtlFile;

class FlashBase {
public:
    FlashBase() = default;
    virtual ~FlashBase();
    FlashBase(const FlashBase&) = delete;
    FlashBase& operator=(const FlashBase&) = delete;

    // The record in the whole-state file; Read starts after the tag byte.
    virtual bool Write(UtlFile& file) const = 0;
    virtual bool Read(UtlFile& file) = 0;

    // A fresh copy; null leaves the name unchanged.
    void SetName(const char* text);
    const char* Name() const { return name ? name : ""; }

    char* name = nullptr;

protected:
    // Name length word and raw name bytes: 1 to 255 bytes, no zero byte,
    // valid as a flash name.
    bool ReadName(UtlFile& file);
    bool WriteName(UtlFile& file) const;
};

class FlashFile : public FlashBase {
public:
    static constexpr unsigned char kTag = 2;

    ~FlashFile() override;
    bool Write(UtlFile& file) const override;
    bool Read(UtlFile& file) override;

    // Replaces the bytes with an owned malloc buffer of n bytes (null for 0).
    void Adopt(unsigned char* bytes, uint32_t n);

    unsigned char type = 1;
    unsigned char attributes = 0;
    uint32_t size = 0;
    unsigned char* data = nullptr;
    int isOpen = 0;
};

class FlashFolder : public FlashBase {
public:
    static constexpr unsigned char kTag = 1;

    ~FlashFolder() override;
    // The folder record followed by one record per file.
    bool Write(UtlFile& file) const override;
    // The folder record only; the file count goes to fileCount.
    bool Read(UtlFile& file) override;

    FlashFile* FindFile(const char* fileName) const;
    // Inserts in name order; false when the name is taken or missing.
    bool AddFile(FlashFile* file);
    // Takes the file out without destroying it.
    bool RemoveFile(FlashFile* file);
    uint64_t GetUsedSpace() const;
    // The first file after the one named last (from the start when last is
    // null or gone) whose name matches pattern; null at the end.
    FlashFile* FindNextFile(const char* last, const char* pattern) const;
    bool HasOpenFile() const;

    std::vector<FlashFile*> files;
    unsigned short fileCount = 0;
};

// Position of the first entry whose name is not below text.
template <typename Entry>
size_t FlashLowerBound(const std::vector<Entry*>& list, const char* text);
