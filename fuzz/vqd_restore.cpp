// The restore of a whole-state backup from the storage drive, over any
// bytes: the checking pass changes nothing at all, a file it passes is
// then restored on a fresh state by merging and by replacing, main memory
// stays consistent, and nothing outside the flash image and main memory
// changes (the drive's folder and the folder around it are compared entry
// by entry). A fresh state is made again only after a restore changed it:
// the checking pass leaves it as it was, which is checked on every input. A
// file the merging check finds damaged is not checked the replacing way.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "apps/storage/BackupRestore.h"
#include "core/storage/FlashFileSystem.h"
#include "core/storage/MCSCheck.h"
#include "core/storage/MCSStore.h"
#include "core/storage/cFile.h"

namespace {

namespace fs = std::filesystem;

const std::string& flashFolder() {
    static const std::string flash = fuzz::makeFlashDrive("-restore");
    return flash;
}

// Every entry of the folder around the drive with its kind, size and time.
std::string hostListing() {
    std::string s;
    std::error_code e;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(flashFolder()).parent_path(), e)) {
        s += entry.path().string() + (entry.is_directory(e) ? "/" : "");
        if (entry.is_regular_file(e))
            s += " " + std::to_string(entry.file_size(e)) + " " +
                 std::to_string(entry.last_write_time(e).time_since_epoch().count());
        s += "\n";
    }
    return s;
}

// The flash image's tree, byte for byte.
std::string flashState() {
    std::string s;
    for (const FlashFolder* folder : GetActiveFlashImage()->Folders()) {
        s += std::string(folder->Name()) + "{";
        for (const FlashFile* file : folder->files) {
            s += std::string(file->Name()) + ":" + std::to_string(file->attributes) + ":";
            if (file->data) s.append(reinterpret_cast<const char*>(file->data), file->size);
            s += ";";
        }
        s += "}";
    }
    return s;
}

// The state a check starts from: the flash image's tree and a copy of main
// memory, taken once and compared in place after each check.
struct Snapshot {
    std::string flash;
    std::string memory;

    void Take() {
        flash = flashState();
        const unsigned char* block = mcsState().block;
        memory = block ? std::string(reinterpret_cast<const char*>(block), MCS_TOTAL_SIZE) : std::string();
    }
    bool Same() const {
        const unsigned char* block = mcsState().block;
        if (!block) return memory.empty() && flashState() == flash;
        return memory.size() == MCS_TOTAL_SIZE && std::memcmp(block, memory.data(), MCS_TOTAL_SIZE) == 0 &&
               flashState() == flash;
    }
};

void freshState() {
    FlashFileSystem& image = *GetActiveFlashImage();
    image.DestroyImage();
    image.NewImage();
    cFile_MkFolder("old.ZET");
    cFile_CreateEntry("old.ZET\\kept.EZE", 4);
}

bool knownAnswer(int r) {
    switch (r) {
    case 0: case 1: case 4: case 32: case 91: case 94: case 114: case 120: return true;
    default: return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4 * 1024 * 1024) return 0;
    const std::string& flash = flashFolder();
    {
        std::ofstream f(flash + "/in.vqd", std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const std::string host = hostListing();
    // The state every check starts from.
    static Snapshot fresh;
    static const bool made = (freshState(), fresh.Take(), true);
    (void)made;
    for (int kind : {BackupRestore::Merge, BackupRestore::Replace}) {
        int total = 0;
        const int checked = BackupRestore(kind).RestoreVQDSub("\\\\fls0", "in.vqd", 0, &total, nullptr, nullptr);
        if (!knownAnswer(checked) || !fresh.Same()) std::abort();
        // Both ways read the file alike and differ only in what they count
        // before it ends: a damaged file is damaged for both.
        if (checked == 32) break;
        if (checked != 0) continue;
        freshState();
        const int restored = BackupRestore(kind).RestoreVQDSub("\\\\fls0", "in.vqd", 1, &total, nullptr, nullptr);
        if (!knownAnswer(restored) || BMCSMemoryCheck(nullptr) != 0) std::abort();
        freshState();
        fresh.Take();
    }
    if (hostListing() != host) std::abort();
    return 0;
}
