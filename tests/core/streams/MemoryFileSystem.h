// A compressable back end over named byte vectors in memory, for the stream
// tests: files keep their bytes and lock attribute, a writing open takes the
// announced size and refuses bytes beyond it, and reads past the end fail.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/streams/QDFileSystem.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

namespace streamtest {

using Bytes = std::vector<unsigned char>;

// Back ends hold this by reference, so it must outlive them. The contents survive any one back
// end, which lets a test write with one and read with another.
struct MemoryStore {
    struct Entry {
        Bytes data;
        bool locked = false;
    };
    std::map<std::string, Entry> files;
    // Counts the opens that pass the name check, including a reading open that then finds no file.
    int opens = 0;
    int lastOpenSize = -1;
};

constexpr int kNotFound = -1;
constexpr int kExists = -13;
constexpr int kPastEnd = 21;
constexpr int kBadName = -2;

class MemoryFileSystem : public QDCompressableFileSystem {
public:
    MemoryFileSystem(MemoryStore& store, bool reading, bool staged = false)
        : QDCompressableFileSystem(reading, staged), m_store(store) {}
    ~MemoryFileSystem() override { MemoryFileSystem::Close(); }

    std::string Key() const { return Key(m_name.Text(), m_path.Text()); }
    // Builds the map key as folder, backslash, name; a null part counts as empty. Name "t" in
    // folder "f" gives f\t.
    static std::string Key(const char* name, const char* path) {
        return std::string(path ? path : "") + "\\" + (name ? name : "");
    }

    void Open(int write, int size) override {
        // The name check replaces any earlier error code, so an open with valid names starts clear
        // of old errors. A bad name leaves before the open is counted.
        SetErrorCode(ValidateNames());
        if (GetErrorCode() != 0) return;
        ++m_store.opens;
        m_position = 0;
        if (write) {
            m_store.lastOpenSize = size;
            // When writing, the announced size becomes the limit that WriteData enforces; when
            // reading, m_size is the stored length.
            m_size = size;
            // Creates the entry if there is none. For an existing one the bytes go at once, while
            // its lock attribute stays.
            m_store.files[Key()].data.clear();
        } else {
            auto it = m_store.files.find(Key());
            if (it == m_store.files.end()) {
                SetErrorCode(kNotFound);
                return;
            }
            m_size = static_cast<int>(it->second.data.size());
        }
        SetFlags(FlagOpen);
    }
    void Close() override { ClearFlags(FlagOpen); }
    int FileExists() override { return m_store.files.count(Key()) ? 1 : 0; }
    // During a write this answers the announced size, not the number of bytes stored so far.
    int FileSize() override {
        if (IsOpen()) return m_size;
        auto it = m_store.files.find(Key());
        return it == m_store.files.end() ? 0 : static_cast<int>(it->second.data.size());
    }
    int ReadData(void* dst, int n) override {
        if (!IsOpen() || GetErrorCode() != 0) return 0;
        Bytes& d = m_store.files[Key()].data;
        // A read is all or nothing. At position 3 of 5 bytes a request for 3 fails, as 6 exceeds
        // 5, and neither the buffer nor the position changes. The error code then blocks later
        // reads.
        if (n < 0 || m_position + static_cast<size_t>(n) > d.size()) {
            SetErrorCode(kPastEnd);
            return 0;
        }
        std::copy(d.begin() + static_cast<long>(m_position), d.begin() + static_cast<long>(m_position) + n,
                  static_cast<unsigned char*>(dst));
        m_position += static_cast<size_t>(n);
        return 1;
    }
    int WriteData(const void* src, int n) override {
        if (!IsOpen() || GetErrorCode() != 0) return 0;
        Bytes& d = m_store.files[Key()].data;
        // The sum is formed in long long so that a large n cannot overflow an int. With 10
        // announced and 8 stored, 2 more bytes pass and 3 are refused whole.
        if (n < 0 || static_cast<long long>(d.size()) + n > m_size) {
            SetErrorCode(kPastEnd);
            return 0;
        }
        const unsigned char* s = static_cast<const unsigned char*>(src);
        d.insert(d.end(), s, s + n);
        return 1;
    }
    int NameCheck(const char* name) override { return name && *name && name[0] != '?' ? 0 : kBadName; }
    int Rename(const char* name, const char* path) override {
        SetErrorCode(0);
        // Both keys are built before the base Rename runs, so the lookup uses the names held on
        // entry. A null path keeps the current folder.
        const std::string from = Key();
        const std::string to = Key(name, path ? path : m_path.Text());
        auto it = m_store.files.find(from);
        if (it == m_store.files.end()) return kNotFound;
        // Renaming a file to its present name also ends here, since its own key is found.
        if (m_store.files.count(to)) return kExists;
        const int r = QDFileSystem::Rename(name, path);
        if (r != 0) return r;
        // The entry is copied before the erase, which invalidates the iterator. The copy takes the
        // lock attribute along with the bytes.
        MemoryStore::Entry e = it->second;
        m_store.files.erase(it);
        m_store.files[to] = e;
        return 0;
    }
    int Delete() override {
        auto it = m_store.files.find(Key());
        if (it == m_store.files.end()) return kNotFound;
        if (it->second.locked) return 50;
        m_store.files.erase(it);
        return 0;
    }
    int Lock(int on) override {
        auto it = m_store.files.find(Key());
        if (it == m_store.files.end()) return kNotFound;
        it->second.locked = on != 0;
        return 0;
    }
    // A file that does not exist is reported as unlocked, with 0 as the result.
    int IsLocked(int& locked) override {
        auto it = m_store.files.find(Key());
        locked = it != m_store.files.end() && it->second.locked;
        return 0;
    }

private:
    MemoryStore& m_store;
    size_t m_position = 0;
    int m_size = 0;
};

// A reader over the given stored bytes (file "t" in folder "f").
struct Reader {
    // Declared before file so that it is built first and destroyed last; the back end inside file
    // refers to it.
    MemoryStore store;
    QDReadFile file;
    explicit Reader(const Bytes& bytes, bool staged = false) : file(new MemoryFileSystem(store, true, staged)) {
        store.files[MemoryFileSystem::Key("t", "f")].data = bytes;
        file.Set("t", "f");
    }
    QDCompression& compressor() { return *file.GetCompressor(); }
};

// Runs both passes of a saver and answers the stored bytes.
template <typename Content>
Bytes WriteTwoPass(Content content, MemoryStore* storeOut = nullptr, bool staged = false) {
    // The content runs twice: before Realize to count its bytes, then to store them. It must
    // produce the same output both times, as bytes beyond the counted size are refused.
    MemoryStore local;
    MemoryStore& store = storeOut ? *storeOut : local;
    QDWriteFile file(new MemoryFileSystem(store, false, staged));
    file.Set("t", "f");
    content(file);
    file.Realize();
    // If Realize did not lead to an open file, the second pass is skipped and the result is empty.
    if (!file.IsWriting() || !file.IsOpen()) return {};
    content(file);
    return store.files[MemoryFileSystem::Key("t", "f")].data;
}

// Gives one byte per character in the same order, including embedded zeros.
inline Bytes Repeat(const std::string& s) { return Bytes(s.begin(), s.end()); }

} // namespace streamtest
