// Shared pieces of the fuzz targets: a temporary file for readers that open
// paths, a started CAS heap and a read-only back end over the input bytes.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cas/kernel/CasHeap.h"
#include "core/storage/FlashFileSystem.h"
#include "core/storage/MCSStore.h"
#include "core/storage/StorageAPI.h"
#include "core/storage/StorageState.h"
#include "core/storage/cFile.h"
#include "core/streams/QDFileSystem.h"

namespace fuzz {

// A path of this process in the temporary folder: in memory ("/dev/shm")
// where there is one, since most readers are handed a file for every input.
inline const std::string& tempPath() {
    static const std::string path = [] {
        const char* dir = std::getenv("TMPDIR");
        const std::string folder = dir && *dir ? dir : std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        return folder + "/qd-fuzz-" + std::to_string(getpid());
    }();
    return path;
}

// The bytes written to the file at tempPath(), removed at exit; returns
// its path.
inline const char* writeTemp(const uint8_t* data, size_t size) {
    static const bool removedAtExit = (std::atexit([] { std::remove(tempPath().c_str()); }), true);
    (void)removedAtExit;
    if (FILE* f = std::fopen(tempPath().c_str(), "wb")) {
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    return tempPath().c_str();
}

// An FNV-1a hash of an input's bytes: a way picked by it is the same for
// the same input every time.
inline uint32_t inputHash(const uint8_t* data, size_t size) {
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 16777619u;
    return h;
}

// Whether an input takes a costly further step: one in four, by its hash, so
// that most of the time goes to the reading the target is for.
inline bool oneInFour(const uint8_t* data, size_t size) { return (inputHash(data, size) & 3) == 0; }

// The CAS heap, bound once as the calculator does at start-up.
inline void startCasHeap() {
    static const bool started = [] {
        CAS_HEAP = std::malloc(CAS_HEAP_SIZE);
        malloc_ini();
        malloc_init();
        return true;
    }();
    (void)started;
}

// Main memory as it stands, kept to be put back over the active block for
// each input (a new block per input costs more than most readers).
inline std::vector<unsigned char>& keptMainMemory() {
    static std::vector<unsigned char> kept;
    return kept;
}
inline void keepMainMemory() {
    keptMainMemory().assign(mcsState().block, mcsState().block + MCS_TOTAL_SIZE);
}
inline void restoreMainMemory() {
    std::memcpy(mcsState().block, keptMainMemory().data(), MCS_TOTAL_SIZE);
    MCSForgetFolderIndex();
}

// A fresh main memory in the active block: built once and kept, then put
// back. False when it cannot be built.
inline bool freshMainMemory() {
    if (keptMainMemory().empty() || !mcsState().block) {
        if (BMCSInitial() != 0) return false;
        keepMainMemory();
        return true;
    }
    restoreMainMemory();
    return true;
}

// Every entry of the flash image, its folders and what they hold: path to
// size and type.
inline std::map<std::string, std::string> flashEntries() {
    const cFileEntryCallback collect = [](const unsigned char* name, int size, int type, void* user) {
        auto& out = *static_cast<std::map<std::string, std::string>*>(user);
        out[reinterpret_cast<const char*>(name)] = std::to_string(size) + "/" + std::to_string(type);
    };
    std::map<std::string, std::string> root, all;
    cFile_ForEachEntry("*", collect, &root);
    for (const auto& [name, what] : root) {
        all[name] = what;
        std::map<std::string, std::string> inside;
        cFile_ForEachEntry((name + "\\*").c_str(), collect, &inside);
        for (const auto& [file, size] : inside) all[name + "\\" + file] = size;
    }
    return all;
}

// A fresh flash image with its own main memory: made once (a new image
// costs far more than most readers), then put back for each input: main
// memory as kept, and whatever the last input added to the image removed,
// innermost first. An image that does not come back so is made anew.
inline void freshFlashImage() {
    static std::map<std::string, std::string> fresh;
    static bool made = false;
    if (made) {
        restoreMainMemory();
        const auto now = flashEntries();
        for (auto it = now.rbegin(); it != now.rend(); ++it)
            if (!fresh.count(it->first)) cFile_RemoveEntry(it->first.c_str());
        if (flashEntries() == fresh) return;
    }
    FlashFileSystem& image = *GetActiveFlashImage();
    image.DestroyImage();
    image.NewImage();
    keepMainMemory();
    fresh = flashEntries();
    made = true;
}

// Puts the storage drive into "Flash_Folder" of the host folder documents
// ("/" separators), made when missing; false when it cannot be made.
inline bool useFlashDrive(const std::string& documents) {
    static std::string text;
    text = documents;
    for (char& c : text)
        if (c == '/') c = '\\';
    storageAPIState().documentFolder = [](char* dst, size_t size) { std::snprintf(dst, size, "%s", text.c_str()); };
    StorageAPI api;
    const bool made = api.CreateFlashFolder() == 0;
    api.SetFlashFolderPath();
    return made;
}

// A storage drive of this process in a scratch folder ("/dev/shm" when
// there is one), removed at exit; the drive's host path.
inline std::string makeFlashDrive(const std::string& suffix) {
    namespace fs = std::filesystem;
    const std::string base = tempPath();
    const std::string documents = base + suffix;
    fs::create_directories(documents);
    static std::string removed;
    removed = documents;
    std::atexit([] {
        std::error_code e;
        fs::remove_all(removed, e);
    });
    if (!useFlashDrive(documents)) std::abort();
    return documents + "/Flash_Folder";
}

// A back end over the input bytes, read-only.
class InputBackEnd : public QDCompressableFileSystem {
public:
    InputBackEnd(const uint8_t* data, size_t size, bool staged)
        : QDCompressableFileSystem(true, staged), m_data(data), m_size(size) {}
    ~InputBackEnd() override { InputBackEnd::Close(); }

    void Open(int write, int) override {
        if (write) {
            SetErrorCode(-1);
            return;
        }
        m_position = 0;
        SetFlags(FlagOpen);
    }
    void Close() override { ClearFlags(FlagOpen); }
    int FileExists() override { return 1; }
    int FileSize() override { return static_cast<int>(m_size); }
    int ReadData(void* dst, int n) override {
        if (!IsOpen() || GetErrorCode() != 0) return 0;
        if (n < 0 || m_position + static_cast<size_t>(n) > m_size) {
            SetErrorCode(21);
            return 0;
        }
        if (n) std::memcpy(dst, m_data + m_position, static_cast<size_t>(n));
        m_position += static_cast<size_t>(n);
        return 1;
    }
    int WriteData(const void*, int) override {
        SetErrorCode(-1);
        return 0;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_position = 0;
};

// A back end that keeps what is written through it in memory (the bytes of
// the last writing open).
class OutputBackEnd : public QDCompressableFileSystem {
public:
    OutputBackEnd() : QDCompressableFileSystem(false, false) {}
    ~OutputBackEnd() override { OutputBackEnd::Close(); }

    void Open(int write, int) override {
        if (!write) {
            SetErrorCode(-1);
            return;
        }
        m_bytes.clear();
        SetFlags(FlagOpen);
    }
    void Close() override { ClearFlags(FlagOpen); }
    int FileExists() override { return 1; }
    int FileSize() override { return static_cast<int>(m_bytes.size()); }
    int ReadData(void*, int) override {
        SetErrorCode(-1);
        return 0;
    }
    int WriteData(const void* src, int n) override {
        if (!IsOpen() || GetErrorCode() != 0 || n < 0) return 0;
        const auto* s = static_cast<const uint8_t*>(src);
        m_bytes.insert(m_bytes.end(), s, s + n);
        return 1;
    }
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

} // namespace fuzz
