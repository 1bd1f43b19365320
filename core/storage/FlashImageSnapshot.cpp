/*
 * Separates a save into a copy made while the image is held and a write that uses the copy alone.
 * Take copies main memory and its address under the image's active block, then every folder and
 * file, and marks the image saved. Write compresses the copied memory and passes it with the
 * copied folders to the same writer SaveImage uses. Take must have succeeded before Write does
 * anything.
 */
#include "core/storage/FlashImageSnapshot.h"

#include <cstdlib>
#include <cstring>

#include "core/storage/FlashEntries.h"
#include "core/storage/FlashFileSystem.h"
#include "core/storage/MCSStore.h"
#include "core/storage/VqdMainMemory.h"

namespace {

FlashFile* copyOf(const FlashFile& file) {
    auto* copy = new FlashFile;
    copy->SetName(file.Name());
    copy->type = file.type;
    copy->attributes = file.attributes;
    // An empty file gets no buffer, so a null result can only mean that memory ran out.
    if (file.size) {
        auto* bytes = static_cast<unsigned char*>(std::malloc(file.size));
        if (!bytes) {
            delete copy;
            return nullptr;
        }
        std::memcpy(bytes, file.data, file.size);
        copy->Adopt(bytes, file.size);
    }
    return copy;
}

FlashFolder* copyOf(const FlashFolder& folder) {
    auto* copy = new FlashFolder;
    copy->SetName(folder.Name());
    copy->files.reserve(folder.files.size());
    for (const FlashFile* file : folder.files) {
        FlashFile* one = copyOf(*file);
        if (!one) {
            delete copy;
            return nullptr;
        }
        // Already in order: appended as they come.
        copy->files.push_back(one);
    }
    return copy;
}

} // namespace

FlashImageSnapshot::~FlashImageSnapshot() {
    for (FlashFolder* folder : folders)
        delete folder;
}

bool FlashImageSnapshot::Take(FlashFileSystem& image) {
    for (FlashFolder* folder : folders)
        delete folder;
    folders.clear();
    // Stays false until everything is copied, so Write refuses a snapshot whose Take stopped
    // halfway.
    taken = false;
    if (!image.Block())
        return false;
    {
        MCSActiveBlockScope active(image.Block());
        if (!VqdDeviceMainMemory(device))
            return false;
        topAddress = mcsState().topAddress;
    }
    folders.reserve(image.Folders().size());
    for (const FlashFolder* folder : image.Folders()) {
        FlashFolder* copy = copyOf(*folder);
        if (!copy)
            return false;
        folders.push_back(copy);
    }
    taken = true;
    // Comes after the last step that can fail: a failed Take leaves the image's modified flag
    // alone.
    image.MarkSaved();
    return true;
}

bool FlashImageSnapshot::Write(const char* path) const {
    if (!taken)
        return false;
    return VqdWriteImageFile(path, folders, [this](UtlFile& file) {
        std::vector<unsigned char> stream;
        return VqdCompressMainMemory(device, stream) && VqdWriteMainMemoryRecord(file, topAddress, stream);
    });
}
