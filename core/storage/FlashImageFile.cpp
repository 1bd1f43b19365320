// The whole-state file of the flash image: "0002", the folder count, the
// folder records each followed by its file records, the main-memory record
// and the end record with the checksum. A save goes to a new file beside
// the document (beside the file a symbolic link in its folder names) that
// replaces it only when complete and on disk (UtlFile); a load is read and
// checked whole before it replaces anything.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/SystemHooks.h"
#include "core/storage/FlashFileSystem.h"
#include "core/storage/FlashImageSnapshot.h"
#include "core/storage/MCSStore.h"
#include "core/storage/UtlFile.h"
#include "core/storage/VqdMainMemory.h"
#include "numbers/QDStringFunctions.h"

namespace {

// Saves write this version. ReadImage also takes version 1, where it refuses main-memory and end
// records and the tags 5 and 6.
constexpr unsigned kVqdVersion = 2;
constexpr unsigned char kVqdMainMemoryTag = 3;
constexpr unsigned char kVqdEndTag = 4;

std::string vqdHostPath(const char* path) {
    std::string p(path ? path : "");
    std::replace(p.begin(), p.end(), '\\', '/');
    return p;
}

// Reads one main-memory record (after its tag) into a new block, relocated,
// in host order and checked. Null when anything is wrong.
unsigned char* vqdReadBlock(UtlFile& file) {
    uint32_t base = 0, length = 0, compressed = 0;
    file.ReadDword(&base);
    file.ReadDword(&length);
    file.ReadDword(&compressed);
    // The length must be exact, and the compressed size must be neither zero nor more than
    // kVqdStreamRoom.
    if (!file.IsValid() || length != MCS_TOTAL_SIZE || compressed == 0 || compressed > kVqdStreamRoom)
        return nullptr;
    // The claimed size is held against what is left of the file before the buffer is allocated, so
    // a damaged size field cannot ask for more memory than the file could fill.
    const long long left = file.BytesLeft();
    if (left < 0 || compressed > left)
        return nullptr;
    std::vector<unsigned char> stream(compressed);
    file.Read(stream.data(), compressed);
    if (!file.IsValid())
        return nullptr;
    // The block passes to the caller, which must hand it on to CommitBlock or release it with
    // std::free, as LoadedState does.
    return VqdInflateMainMemory(base, length, stream.data(), compressed);
}

FlashFolder* vqdFindIn(const std::vector<FlashFolder*>& folders, const char* name) {
    // The lower bound is only where the name would stand, so the comparison decides whether it is
    // there. The list must be sorted.
    const size_t at = FlashLowerBound(folders, name);
    return at < folders.size() && QD_StringCmp(folders[at]->Name(), name) == 0 ? folders[at] : nullptr;
}

} // namespace

// Owns a half-read image, so ReadImage can return false at any point without leaking. CommitImage
// swaps the folders out and sets block to null, which keeps the destructor from freeing main
// memory the image has taken over.
struct FlashFileSystem::LoadedState {
    unsigned short version = 0;
    std::vector<FlashFolder*> folders;
    unsigned char* block = nullptr;

    LoadedState() = default;
    LoadedState(const LoadedState&) = delete;
    LoadedState& operator=(const LoadedState&) = delete;
    ~LoadedState() {
        for (FlashFolder* f : folders)
            delete f;
        std::free(block);
    }
};

// ------------------------------------------------------------------ save

bool VqdWriteMainMemoryRecord(UtlFile& file, uint32_t topAddress, const std::vector<unsigned char>& stream) {
    // Tag, address, length, compressed size, stream: vqdReadBlock reads the fields in this order,
    // after ReadImage has consumed the tag.
    file.WriteByte(kVqdMainMemoryTag);
    file.WriteDword(topAddress);
    file.WriteDword(MCS_TOTAL_SIZE);
    file.WriteDword(static_cast<uint32_t>(stream.size()));
    file.Write(stream.data(), static_cast<uint32_t>(stream.size()));
    return file.IsValid();
}

bool VqdWriteImageFile(const char* path, const std::vector<FlashFolder*>& folders,
                       const std::function<bool(UtlFile&)>& mainMemory) {
    // The folder count is stored in 16 bits: 65,536 folders would be written as 0.
    if (!path || !*path || folders.size() > 0xFFFF)
        return false;
    UtlFile file(vqdHostPath(path).c_str(), 1);
    file.WriteWord(kVqdVersion);
    file.WriteWord(static_cast<unsigned>(folders.size()));
    bool ok = file.IsValid();
    for (size_t i = 0; ok && i < folders.size(); ++i)
        ok = folders[i]->Write(file);
    ok = ok && mainMemory(file);
    if (ok) {
        file.WriteByte(kVqdEndTag);
        // Calculated after the end tag is written and before the checksum byte itself. ReadImage
        // calculates its value at the same point, so the two calls must move together.
        file.WriteByte(file.CalculateChecksum());
    }
    // An unfinished save is dropped with the file: the document stays.
    return ok && file.Close(true);
}

bool FlashFileSystem::SaveMCS(UtlFile& file) {
    if (!mcsBlock)
        return false;
    // The compressor is given no block, so this image's block has to be the active one while it
    // runs. The scope also covers the read of topAddress, which must belong to the same block.
    MCSActiveBlockScope active(mcsBlock);
    std::vector<unsigned char> stream;
    if (!VqdDeflateMainMemory(stream))
        return false;
    return VqdWriteMainMemoryRecord(file, mcsState().topAddress, stream);
}

bool FlashFileSystem::SaveImage(const char* path) {
    // On failure the modified flag and the history stay as they were, so the image still counts as
    // unsaved.
    if (!VqdWriteImageFile(path, folders, [this](UtlFile& file) { return SaveMCS(file); }))
        return false;
    MarkSaved();
    return true;
}

void FlashFileSystem::MarkSaved() {
    modified = 0;
    MCSActiveBlockScope active(mcsBlock);
    UpdateHistory();
}

// ------------------------------------------------------------------ load

bool FlashFileSystem::ReadImage(const char* path, LoadedState& state) {
    // Everything read goes into state and no member of the image is touched, so a refused file
    // leaves the open image unchanged.
    if (!path)
        return false;
    UtlFile file(path, 0);
    file.ReadWord(&state.version);
    if (!file.IsValid() || (state.version != 1 && state.version != 2))
        return false;
    const bool v2 = state.version == 2;
    unsigned short folderCount = 0;
    file.ReadWord(&folderCount);
    if (!file.IsValid())
        return false;
    state.folders.reserve(folderCount);

    // The folder that the file records after it belong to.
    FlashFolder* current = nullptr;
    uint64_t units = 0, bytes = 0;
    bool ended = false;
    // Version 1 has no end record, so its loop stops at the end of the file.
    while (!ended && !file.AtEnd()) {
        unsigned char tag = 0;
        file.ReadByte(&tag);
        if (!file.IsValid())
            return false;
        switch (tag) {
        case FlashFolder::kTag: {
            auto* folder = new FlashFolder;
            if (!folder->Read(file)) {
                delete folder;
                return false;
            }
            // Records of one folder name merge into the first.
            if (FlashFolder* same = vqdFindIn(state.folders, folder->Name())) {
                // A repeated name adds no unit. With the records A, x, B, A, y, the file y joins x
                // in the first A.
                delete folder;
                current = same;
            } else {
                // Inserted in sorted position because vqdFindIn searches this list by lower bound
                // while it is still growing.
                state.folders.insert(state.folders.begin() +
                                         static_cast<long>(FlashLowerBound(state.folders, folder->Name())),
                                     folder);
                current = folder;
                ++units;
            }
            break;
        }
        case FlashFile::kTag: {
            if (!current)
                break;
            auto* entry = new FlashFile;
            if (!entry->Read(file)) {
                delete entry;
                return false;
            }
            // Counted before AddFile, so a duplicate that is then dropped still uses up capacity.
            // The sum is 64 bits wide, and a total of exactly FLASH_CAPACITY passes.
            bytes += entry->size;
            if (bytes > FLASH_CAPACITY) {
                delete entry;
                return false;
            }
            // A second file of one name in a folder is dropped.
            if (!current->AddFile(entry))
                delete entry;
            else
                ++units;
            break;
        }
        case kVqdMainMemoryTag:
            // A second main-memory record is refused; accepting it would lose the pointer to the
            // first block.
            if (!v2 || state.block)
                return false;
            state.block = vqdReadBlock(file);
            if (!state.block)
                return false;
            break;
        case kVqdEndTag: {
            if (!v2)
                return false;
            // Must come before the stored byte is read, to match the point where the save
            // calculated it.
            const unsigned char expected = file.CalculateChecksum();
            unsigned char stored = 0;
            file.ReadByte(&stored);
            if (!file.IsValid() || stored != expected)
                return false;
            ended = true;
            break;
        }
        // In version 2 these tags are passed over as single bytes, with nothing read after them.
        case 5:
        case 6:
            if (!v2)
                return false;
            break;
        default:
            return false;
        }
        // Folders and files count together, and one above the limit is still accepted: 65,536
        // pass, 65,537 do not.
        if (units > static_cast<uint64_t>(FLASH_UNIT_LIMIT) + 1)
            return false;
    }
    // Version 2 must have brought main memory; version 1 succeeds without it.
    return !v2 || state.block;
}

void FlashFileSystem::CommitBlock(unsigned char* block) {
    // Decided before FreeBlock, while mcsBlock still holds the old pointer to compare with. Having
    // no active block at all also counts as active.
    const bool wasActive = !mcsState().block || mcsState().block == mcsBlock;
    FreeBlock();
    mcsBlock = block;
    {
        // The new block is active only for this scope, so an image that is not the active one can
        // be set up without taking over main memory for good.
        MCSActiveBlockScope active(mcsBlock);
        systemHooks().RegistInitializeNewDefaults();
        UpdateHistory();
    }
    if (wasActive) {
        ActivateMCS();
        systemHooks().GSETUP_MCS2GLB_FLAG();
    }
}

void FlashFileSystem::CommitImage(LoadedState& state) {
    DestroyFlash();
    folders.swap(state.folders);
    // A version 1 file brings no block, and CommitBlock is then skipped.
    if (state.block) {
        CommitBlock(state.block);
        state.block = nullptr;
    }
    modified = 0;
}

bool FlashFileSystem::OpenImage(const char* path) {
    LoadedState state;
    if (!ReadImage(path, state))
        return false;
    CommitImage(state);
    return true;
}

// Replaces main memory alone; the folders and the modified flag are not touched here. The file
// must stand just past the record's tag.
bool FlashFileSystem::LoadMCS(UtlFile& file) {
    unsigned char* block = vqdReadBlock(file);
    if (!block)
        return false;
    CommitBlock(block);
    return true;
}

bool FlashFileSystem::ImportLegacyMCS(const char*) { return false; }

// ------------------------------------------------------------- renaming

namespace {

// Gives an entry its converted name unless another entry of the list has
// it already; keeps the list sorted. True when the name changed.
template <typename Entry>
bool vqdConvertNames(FlashFileSystem& image, std::vector<Entry*>& list) {
    bool changed = false;
    for (Entry* e : std::vector<Entry*>(list)) {
        // A two-byte character becomes at most four characters, so a name of 255 bytes always fits
        // in these 1,021.
        char converted[4 * FLASH_NAME_MAX + 1];
        std::snprintf(converted, sizeof converted, "%s", e->Name());
        image.Convert2Char(converted, sizeof converted);
        if (std::strcmp(converted, e->Name()) == 0)
            continue;
        bool taken = false;
        // Compared with the names as they are now, including those already converted. If "a?" and
        // "a*" both become "a_", the first in the list gets it and the other keeps its old name.
        for (const Entry* other : list)
            taken = taken || std::strcmp(other->Name(), converted) == 0;
        if (taken || !FlashNameFits(converted))
            continue;
        e->SetName(converted);
        changed = true;
    }
    // New names can break the order that the lookups by lower bound depend on, so the list is
    // sorted again once all are set.
    std::sort(list.begin(), list.end(),
              [](const Entry* a, const Entry* b) { return QD_StringCmp(a->Name(), b->Name()) < 0; });
    return changed;
}

} // namespace

bool FlashFileSystem::RenameUnicodeChar(const char* path) {
    LoadedState state;
    if (!ReadImage(path, state))
        return false;
    // The old image is given up only after the file has been read and checked in full.
    DestroyImage();
    NewImage();
    CommitImage(state);
    bool changed = vqdConvertNames(*this, folders);
    // The call stands left of the "||" so that it runs for every folder; the other way round,
    // folders after the first change would be skipped.
    for (FlashFolder* folder : folders)
        changed = vqdConvertNames(*this, folder->files) || changed;
    if (!changed)
        return true;
    // Set before saving so that a failed save leaves the image marked as unsaved; a successful one
    // clears it through MarkSaved.
    modified = 1;
    return SaveImage(path);
}
